#pragma once
// ReplacedFile: a file written whole or not at all. The text goes to a
// temporary file beside the target (same directory, so the same file system)
// and is renamed over the target only by commit(), once every byte was
// written and the file closed without error; a write that fails part way (a
// full disk, a file-size limit) leaves what the target held before. A
// ReplacedFile that is not committed removes its temporary file on every
// path, and so does SIGINT, SIGTERM or SIGHUP arriving while it exists (the
// signal then ends the process as it would have).
//
//   ReplacedFile graph("model.dot");       // throws OutputError when it cannot start
//   printDot(graph.stream(), ...);
//   graph.commit();                        // throws OutputError; the old file stays
//
// Only what the user could overwrite is replaced: a target they may not
// write is refused ("Permission denied", as a shell's redirection is), and so
// is one with other hard links, which a rename would leave holding the old
// text. A symbolic link, dangling or not, is followed to where it points (the
// link stays a link). A target that exists and is no regular file (a device,
// a pipe, /dev/stdout) has nothing to keep and cannot be renamed over: it is
// written directly. The temporary file is created exclusively, under a short
// name that fits wherever the target does; a new file gets the permissions a
// plain create would give it (the umask's), a replaced one keeps its own.
// OutputError's text names no temporary file: only the target, as given,
// means anything to the user.
//
// sameFile(a, b): whether two paths name one file (device and inode, so a
// hard link or a symbolic link to it counts); false when either does not
// exist. standardOutputIs(path): whether standard output is a regular file
// and the file at `path`.
#include <memory>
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

    std::ostream& stream() noexcept;
    // Writes out what the stream holds, closes the temporary file and renames
    // it over the target.
    void commit();

private:
    struct Output;
    std::unique_ptr<Output> output_;
};

bool sameFile(const std::string& first, const std::string& second);
bool standardOutputIs(const std::string& path);

} // namespace bpu::demo
