#include "dressup/ReplacedFile.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <streambuf>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#  include <io.h>
#else
#  include <csignal>
#  include <climits>
#  include <unistd.h>
#endif

namespace bpu::demo {
namespace {

#ifdef _WIN32
constexpr int closeOnExec = 0;
constexpr int binary = O_BINARY;
constexpr int createMode = _S_IREAD | _S_IWRITE;
#else
constexpr int closeOnExec = O_CLOEXEC;
constexpr int binary = 0;
constexpr int createMode = 0666; // less the umask, as a shell creates files
#endif

std::string reason(int error) { return std::strerror(error); }

// A stream buffer over a file descriptor that keeps the first error a write
// met (errno), so that the message can say why.
class DescriptorBuffer : public std::streambuf {
public:
    void attach(int descriptor) noexcept { descriptor_ = descriptor; }
    int error() const noexcept { return error_; }

protected:
    int_type overflow(int_type c) override
    {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain() noexcept
    {
        if (error_ != 0) return false;
        const char* next = pbase();
        while (next < pptr()) {
            const auto wrote = ::write(descriptor_, next, static_cast<unsigned>(pptr() - next));
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) {
                error_ = wrote < 0 ? errno : ENOSPC;
                return false;
            }
            next += wrote;
        }
        setp(space_.data(), space_.data() + space_.size());
        return true;
    }

    std::array<char, std::size_t{1} << 16> space_{};
    int descriptor_ = -1;
    int error_ = 0;
};

#ifndef _WIN32
// The temporary file a terminating signal removes before it ends the process
// (the host writes one file at a time). Read by the handler, so a plain
// pointer behind an atomic: the handler may only call async-signal-safe
// functions (unlink, sigaction, raise).
std::atomic<const char*> removedOnSignal{nullptr};
constexpr std::array<int, 3> endingSignals{SIGINT, SIGTERM, SIGHUP};

extern "C" void removeAndEnd(int signal)
{
    // The handler returns (the signal is delivered once it has): errno is
    // left as the interrupted code had it.
    const int interrupted = errno;
    if (const char* path = removedOnSignal.load()) ::unlink(path);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    // Delivered once the handler returns: the process ends by the signal,
    // with the status a shell reports as 128 + its number.
    ::raise(signal);
    errno = interrupted;
}

// The signals that end the process, blocked while the temporary file is
// created and registered, so that none comes between the two.
class BlockedSignals {
public:
    BlockedSignals() noexcept
    {
        sigset_t blocked;
        sigemptyset(&blocked);
        for (const int signal : endingSignals) sigaddset(&blocked, signal);
        sigprocmask(SIG_BLOCK, &blocked, &before_);
    }
    ~BlockedSignals() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    BlockedSignals(const BlockedSignals&) = delete;
    BlockedSignals& operator=(const BlockedSignals&) = delete;

private:
    sigset_t before_{};
};

// Where writing `path` lands, as open(2) would find it: symbolic links
// followed, a dangling one to the name it points at.
std::string resolvedTarget(std::string path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        std::array<char, PATH_MAX> pointed{};
        const ssize_t length = ::readlink(path.c_str(), pointed.data(), pointed.size());
        if (length < 0) throw OutputError(reason(errno));
        std::string next(pointed.data(), static_cast<std::size_t>(length));
        const std::size_t slash = path.rfind('/');
        // A relative link is read from the link's own folder.
        if (next.front() != '/' && slash != std::string::npos) next.insert(0, path, 0, slash + 1);
        path = std::move(next);
    }
    throw OutputError(reason(ELOOP));
}
#endif

// The folder part of `path`, with its slash ("" for a name alone).
std::string folderOf(const std::string& path)
{
#ifdef _WIN32
    const std::size_t slash = path.find_last_of("/\\");
#else
    const std::size_t slash = path.rfind('/');
#endif
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

struct ReplacedFile::Output {
    std::string shown;     // the target as given: what messages name
    std::string target;    // where the text ends up (links followed)
    std::string temporary; // empty when the target is written directly
    int descriptor = -1;
    bool committed = false;
    bool handling[3] = {false, false, false};
#ifndef _WIN32
    struct sigaction before[3]{};
#endif
    DescriptorBuffer buffer;
    std::ostream stream{&buffer};

    // Opens a fresh temporary beside the target, exclusively: a file of the
    // same name, made meanwhile by anyone, is never taken over. The name is
    // short whatever the target's, so it fits wherever the target fits.
    void createTemporary()
    {
        std::random_device seed;
        std::mt19937 random(seed());
        const std::string folder = folderOf(target);
        for (int attempt = 0; attempt < 100; ++attempt) {
            char name[32];
            std::snprintf(name, sizeof name, ".dressup-%08x", static_cast<unsigned>(random()));
            std::string candidate = folder + name;
#ifndef _WIN32
            const BlockedSignals blocked;
#endif
            descriptor = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | closeOnExec | binary, createMode);
            if (descriptor >= 0) {
                temporary = std::move(candidate);
                removeOnSignal();
                return;
            }
            if (errno != EEXIST) throw OutputError("cannot create a file in its folder: " + reason(errno));
        }
        throw OutputError("no free name for a file in its folder");
    }

    // While the temporary exists a terminating signal removes it first. A
    // signal the process ignores (nohup) stays ignored.
    void removeOnSignal() noexcept
    {
#ifndef _WIN32
        removedOnSignal.store(temporary.c_str());
        struct sigaction handler {};
        handler.sa_handler = removeAndEnd;
        sigemptyset(&handler.sa_mask);
        for (std::size_t i = 0; i < endingSignals.size(); ++i) {
            if (sigaction(endingSignals[i], nullptr, &before[i]) != 0 || before[i].sa_handler == SIG_IGN) continue;
            handling[i] = sigaction(endingSignals[i], &handler, nullptr) == 0;
        }
#endif
    }

    void restoreSignals() noexcept
    {
#ifndef _WIN32
        for (std::size_t i = 0; i < endingSignals.size(); ++i) {
            if (handling[i]) sigaction(endingSignals[i], &before[i], nullptr);
            handling[i] = false;
        }
        removedOnSignal.store(nullptr);
#endif
    }

    ~Output()
    {
        if (descriptor >= 0) ::close(descriptor);
        if (!temporary.empty() && !committed) ::unlink(temporary.c_str());
        restoreSignals();
    }
};

ReplacedFile::ReplacedFile(const std::string& target) : output_(std::make_unique<Output>())
{
    Output& out = *output_;
    out.shown = target;
    out.target = target;
    // The kernel's own view first: /dev/stdout leads through a link whose
    // text ("pipe:[...]") names nothing, and is opened as given.
    struct stat status {};
    const bool exists = ::stat(out.target.c_str(), &status) == 0;
#ifndef _WIN32
    if (!exists || S_ISREG(status.st_mode)) out.target = resolvedTarget(target);
#endif
    if (exists && !S_ISREG(status.st_mode)) {
        out.descriptor = ::open(out.target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | closeOnExec | binary, createMode);
        if (out.descriptor < 0) throw OutputError(reason(errno));
        out.buffer.attach(out.descriptor);
        return;
    }
#ifndef _WIN32
    if (exists) {
        // As a shell's "> target" would be refused (root may write anything).
        if (::access(out.target.c_str(), W_OK) != 0) throw OutputError(reason(errno));
        // A rename gives this name a new file; the other names would keep the
        // old text, silently.
        if (status.st_nlink > 1) {
            const auto others = static_cast<unsigned long>(status.st_nlink - 1);
            throw OutputError("it has " + std::to_string(others) +
                              (others == 1 ? " other hard link" : " other hard links") +
                              ", which replacing it would leave with the old text");
        }
    }
#endif
    out.createTemporary();
    out.buffer.attach(out.descriptor);
    if (exists) {
        // The replacement keeps the permissions of the file it replaces.
        std::error_code ignored;
        std::filesystem::permissions(out.temporary, static_cast<std::filesystem::perms>(status.st_mode & 07777),
                                     ignored);
    }
}

ReplacedFile::~ReplacedFile() = default;

std::ostream& ReplacedFile::stream() noexcept { return output_->stream; }

void ReplacedFile::commit()
{
    Output& out = *output_;
    out.stream.flush();
    int error = out.buffer.error();
    if (::close(out.descriptor) != 0 && error == 0) error = errno;
    out.descriptor = -1;
    if (error != 0) {
        if (out.temporary.empty()) throw OutputError("the write failed: " + reason(error));
        throw OutputError("the write failed: " + reason(error) + "; " + out.shown + " holds what it held before");
    }
    if (out.temporary.empty()) {
        out.committed = true;
        return;
    }
    std::error_code renamed;
    std::filesystem::rename(out.temporary, out.target, renamed);
    if (renamed) throw OutputError("cannot replace it: " + renamed.message());
    out.committed = true;
    out.restoreSignals();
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
    const bool same = std::filesystem::equivalent(first, second, error);
    return !error && same;
#endif
}

bool standardOutputIs(const std::string& path)
{
#ifndef _WIN32
    struct stat output {};
    struct stat other {};
    if (::fstat(STDOUT_FILENO, &output) != 0 || !S_ISREG(output.st_mode)) return false;
    if (::stat(path.c_str(), &other) != 0) return false;
    return output.st_dev == other.st_dev && output.st_ino == other.st_ino;
#else
    (void)path;
    return false;
#endif
}

} // namespace bpu::demo
