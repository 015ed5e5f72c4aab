#pragma once
// What the tests need of the operating system, in one place: loading and
// unloading a shared library, the memory mapping that holds an address,
// running part of a test in a process of its own, and a pipe with a name. POSIX (dlopen,
// /proc/self/maps, fork) and Windows (LoadLibrary, VirtualQuery, a re-run of
// the test program) behind one interface.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace bpu::test::platform {

// One reference on a shared library, dropped at the latest on destruction.
// `path` as the loader takes it: on Windows a bare file name is searched for
// (first beside the program), and a path is loaded with the library's own
// folder searched first for its dependencies, as dlopen uses a run path.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* path);
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    ~LoadedLibrary();

    bool isOpen() const noexcept { return handle_ != nullptr; }
    // The address of an exported symbol; nullptr when there is none.
    void* symbol(const char* name) const;
    // Drops the reference; true when the loader accepted it (and when nothing was open).
    bool close();
    // Gives the reference up without dropping it: the library stays loaded.
    void keepLoaded() noexcept;

private:
    void* handle_;
};

// True while the library is loaded in this process; takes no reference.
bool isResident(const char* path);

// The loader's last error, for failure messages.
std::string lastLoadError();

// The mapping of this process that holds an address: whether it can be
// written, and the file it maps (empty for anonymous memory).
struct Mapping {
    bool writable = false;
    std::string path;
};
std::optional<Mapping> mappingOf(const void* address);

// Runs `body` in a process of its own that starts as this test program
// started, and returns the process's exit status (body's result, 0..255), or
// -1 when it did not end by returning. POSIX forks; Windows runs the program
// again for the current test only, where this call runs `body` and ends the
// process. Call it from the test body only, and keep the test free of side
// effects before the call that the child must not repeat.
int exitStatusOfChild(int (*body)());

// A file name that reads as a stream with no size, fed by a thread of this
// process: a FIFO on POSIX, a named pipe on Windows. The writer sends `bytes`
// bytes of blanks, or blanks without end when `bytes` is 0, and stops early
// when the reader closes its end. Open the name once, for reading.
class FedPipe {
public:
    explicit FedPipe(std::size_t bytes);
    FedPipe(const FedPipe&) = delete;
    FedPipe& operator=(const FedPipe&) = delete;
    // Waits for the writer, which ends once the reader has closed or read all
    // (or at once when nobody opened the pipe).
    ~FedPipe();

    const std::string& path() const noexcept;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// A device that reads without end and reports no size: /dev/zero on POSIX.
// Windows has no such device; an endless fed pipe stands for it there.
class EndlessDevice {
public:
    EndlessDevice();
    ~EndlessDevice();
    const std::string& path() const noexcept { return path_; }

private:
    std::unique_ptr<FedPipe> pipe_; // Windows only
    std::string path_;
};

} // namespace bpu::test::platform
