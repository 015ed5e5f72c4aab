#pragma once
// ReplacedFile: a file written whole or not at all. The text goes to a
// temporary file beside the target (same directory, so the same file system)
// and is renamed over the target only by commit(), once every byte was
// written and the file closed without error; a write that fails part way (a
// full disk, a file-size limit)
// leaves what the target held before. A ReplacedFile that is not committed
// removes its temporary file on every path.
//
//   ReplacedFile graph("model.dot");       // throws OutputError when it cannot start
//   printDot(graph.stream(), ...);
//   graph.commit();                        // throws OutputError; the old file stays
//
// A target that is a symbolic link is replaced where the link points (the
// link stays a link). A target that exists and is no regular file (a device,
// a pipe, /dev/stdout) has nothing to keep and cannot be renamed over: it is
// written directly. A new file gets the permissions a plain create would
// give it; a replaced one keeps its own.
//
// sameFile(a, b): whether two paths name one file (device and inode, so a
// hard link or a symbolic link to it counts); false when either does not
// exist.
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace bpu::demo {

// An output that cannot be written; what() says why.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ReplacedFile {
public:
    explicit ReplacedFile(const std::string& target);
    ~ReplacedFile();
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    std::ostream& stream() noexcept { return out_; }
    // Closes the temporary file and renames it over the target.
    void commit();

private:
    std::string target_;  // where the text ends up (a link resolved)
    std::string written_; // the temporary file, or the target itself when written directly
    bool direct_ = false;
    bool committed_ = false;
    std::ofstream out_;
};

bool sameFile(const std::string& first, const std::string& second);

} // namespace bpu::demo
