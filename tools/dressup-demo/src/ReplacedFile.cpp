#include "dressup/ReplacedFile.h"

#include <filesystem>
#include <random>
#include <system_error>

#ifndef _WIN32
#  include <sys/stat.h>
#endif

namespace bpu::demo {
namespace fs = std::filesystem;
namespace {

std::string reason(const std::error_code& error) { return error.message(); }

// A name beside `target` that no file has yet. Not exclusive against a
// concurrent writer of the same name; the random part makes a clash unlikely.
std::string freeNameBeside(const std::string& target)
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = target + ".tmp-" + std::to_string(random() % 1000000000);
        std::error_code ignored;
        if (!fs::exists(fs::symlink_status(name, ignored))) return name;
    }
    throw OutputError("no free name for a temporary file beside it");
}

} // namespace

ReplacedFile::ReplacedFile(const std::string& target) : target_(target)
{
    std::error_code error;
    // Through any links: a device or a pipe (/dev/stdout) is written as named.
    const fs::file_status status = fs::status(target_, error);
    direct_ = fs::exists(status) && !fs::is_regular_file(status);
    if (!direct_ && fs::is_symlink(fs::symlink_status(target_, error))) {
        const fs::path resolved = fs::weakly_canonical(target_, error);
        if (error) throw OutputError(reason(error));
        target_ = resolved.string();
    }
    written_ = direct_ ? target_ : freeNameBeside(target_);
    out_.open(written_, std::ios::binary | std::ios::trunc);
    if (!out_) throw OutputError("cannot create " + written_);
    if (!direct_ && fs::exists(status)) {
        // The replacement keeps the permissions of the file it replaces.
        fs::permissions(written_, status.permissions(), error);
    }
}

ReplacedFile::~ReplacedFile()
{
    if (committed_ || direct_) return;
    out_.close();
    std::error_code ignored;
    fs::remove(written_, ignored);
}

void ReplacedFile::commit()
{
    out_.close();
    if (!out_) {
        throw OutputError(direct_ ? std::string("the write failed")
                                  : "the write failed; " + target_ + " holds what it held before");
    }
    if (direct_) {
        committed_ = true;
        return;
    }
    std::error_code error;
    fs::rename(written_, target_, error);
    if (error) throw OutputError("cannot rename " + written_ + " over it: " + reason(error));
    committed_ = true;
}

bool sameFile(const std::string& first, const std::string& second)
{
#ifndef _WIN32
    // By device and inode, which std::filesystem::equivalent refuses to
    // compare for two files of other types (two FIFOs, two devices).
    struct stat one {};
    struct stat other {};
    if (::stat(first.c_str(), &one) != 0 || ::stat(second.c_str(), &other) != 0) return false;
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
#else
    std::error_code error;
    const bool same = fs::equivalent(first, second, error);
    return !error && same;
#endif
}

} // namespace bpu::demo
