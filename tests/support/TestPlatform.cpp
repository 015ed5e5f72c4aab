/*
 * Gives the tests one interface over two operating systems for loading libraries, looking up the
 * memory behind an address, running code in a child process and reading from a fed stream. The
 * preprocessor picks one of two sets of definitions, Windows API or POSIX, and both report failure
 * the same way: null, false, an empty optional or -1. A null library handle means there is nothing
 * to unload, so closing, keeping and destroying may follow in any order. A pipe's constructor
 * starts a writer thread that its destructor joins, so the test's own reader must be closed before
 * the pipe is destroyed.
 */
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#if defined(_WIN32)
#  ifndef WIN32_LEAN_AND_MEAN
#    define WIN32_LEAN_AND_MEAN
#  endif
#  include <windows.h>
#else
#  include <dlfcn.h>
#  include <fcntl.h>
#  include <sys/stat.h>
#  include <sys/wait.h>
#  include <unistd.h>

#  include <cerrno>
#  include <csignal>

#  include <cstdint>
#  include <fstream>
#  include <sstream>
#endif

namespace bpu::test::platform {

#if defined(_WIN32)

namespace {
// The environment variable that tells a re-run program which test it runs as
// a child: the test's full name.
constexpr const char* childVariable = "BPU_TEST_CHILD";

// Empty outside a running test. The Suite.Test form serves both as the value of childVariable and
// as the --gtest_filter argument.
std::string currentTestName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info == nullptr ? std::string() : std::string(info->test_suite_name()) + "." + info->name();
}

std::wstring programPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        // A buffer that is too small gets a truncated path and a return value equal to its size,
        // so only a shorter length proves the path complete: 260 returned for 260 characters means
        // another try with 520.
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// Widens char by char without a code page conversion, so the text has to be ASCII.
std::wstring widened(const std::string& text) { return std::wstring(text.begin(), text.end()); }
} // namespace

namespace {
// A path (not a bare file name) is loaded as dlopen loads one: the library's
// own folder is searched first for what it needs.
HMODULE load(const char* path)
{
    if (std::strpbrk(path, "/\\") == nullptr) return LoadLibraryA(path);
    char full[MAX_PATH * 4];
    const DWORD length = GetFullPathNameA(path, static_cast<DWORD>(sizeof full), full, nullptr);
    // Zero means failure, and a length at or above the buffer size means the path did not fit.
    // Both count as a failed load.
    if (length == 0 || length >= sizeof full) return nullptr;
    return LoadLibraryExA(full, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
} // namespace

LoadedLibrary::LoadedLibrary(const char* path) : handle_(load(path)) {}

LoadedLibrary::~LoadedLibrary() { close(); }

void* LoadedLibrary::symbol(const char* name) const
{
    return handle_ == nullptr ? nullptr : reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

// Forgets the handle without unloading, so the destructor's close() does nothing and the library
// stays in the process. symbol() returns null from then on.
void LoadedLibrary::keepLoaded() noexcept { handle_ = nullptr; }

bool LoadedLibrary::close()
{
    // The handle is cleared before the library is freed, so a second close(), or the destructor
    // after it, cannot release it twice. Nothing to close counts as success.
    return handle_ == nullptr || FreeLibrary(static_cast<HMODULE>(std::exchange(handle_, nullptr))) != 0;
}

bool isResident(const char* path)
{
    HMODULE module = nullptr;
    return GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, path, &module) != 0;
}

std::string lastLoadError()
{
    // Read first, because later API calls may overwrite the thread's last error.
    const DWORD code = GetLastError();
    char* text = nullptr;
    // With ALLOCATE_BUFFER the function stores a pointer to its own buffer in text, hence the cast
    // and the LocalFree below. text stays null when the system has no message for the code.
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = "error " + std::to_string(code);
    if (text != nullptr) {
        message += ": ";
        message += text;
        LocalFree(text);
    }
    return message;
}

std::optional<Mapping> mappingOf(const void* address)
{
    MEMORY_BASIC_INFORMATION info{};
    if (VirtualQuery(address, &info, sizeof info) == 0 || info.State != MEM_COMMIT) return std::nullopt;
    constexpr DWORD writable = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    Mapping mapping;
    mapping.writable = (info.Protect & writable) != 0;
    // For an image mapping the allocation base is also the module handle, which gives the file's
    // path. Other memory gets no path.
    if (info.Type == MEM_IMAGE) {
        char path[MAX_PATH * 4] = {};
        const DWORD length =
            GetModuleFileNameA(static_cast<HMODULE>(info.AllocationBase), path, static_cast<DWORD>(sizeof path));
        mapping.path.assign(path, length);
    }
    return mapping;
}

// Without fork, the program starts itself again, filtered to the current test. The child repeats
// the test from its beginning and runs body when it reaches this call, so whatever the test does
// before the call happens in both processes.
int exitStatusOfChild(int (*body)())
{
    const std::string test = currentTestName();
    if (const char* role = std::getenv(childVariable); role != nullptr && test == role) {
        const int status = body();
        std::fflush(nullptr);
        // As _exit after fork: no static destructors, no library detach code.
        TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
    }

    std::wstring commandLine = L"\"" + programPath() + L"\" --gtest_filter=" + widened(test) + L" --gtest_brief=1";
    // The child inherits a copy of the environment, so the variable must be set before the process
    // is created. It is removed straight afterwards, or the parent's next call in this test would
    // take itself for the child.
    SetEnvironmentVariableA(childVariable, test.c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const BOOL started =
        CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    SetEnvironmentVariableA(childVariable, nullptr);
    if (!started) {
        std::fprintf(stderr, "exitStatusOfChild: CreateProcess failed: %s\n", lastLoadError().c_str());
        return -1;
    }
    CloseHandle(process.hThread);
    DWORD status = static_cast<DWORD>(-1);
    const bool ended = WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
                       GetExitCodeProcess(process.hProcess, &status) != 0;
    CloseHandle(process.hProcess);
    // Codes above 255 are taken as a crash: an access violation ends the child with 0xC0000005 and
    // yields -1.
    if (ended && status <= 255) return static_cast<int>(status);
    std::fprintf(stderr, "exitStatusOfChild: the child ended with code 0x%08lx\n", static_cast<unsigned long>(status));
    return -1;
}

namespace {
std::atomic<unsigned> pipeSerial{0};
} // namespace

struct FedPipe::State {
    std::string path;
    HANDLE pipe = INVALID_HANDLE_VALUE;
    std::thread writer;
};

namespace {
// Writes `bytes` bytes (endlessly for 0) once a reader connects; stops when
// the reader goes.
void feed(HANDLE pipe, std::size_t bytes)
{
    // A reader that connected between the pipe's creation and this call makes it fail with
    // ERROR_PIPE_CONNECTED, which is as good as success.
    if (!ConnectNamedPipe(pipe, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED) return;
    const std::vector<char> chunk(4096, ' ');
    // The last chunk is cut to what remains: 10000 bytes go out as 4096, 4096 and 1808.
    for (std::size_t sent = 0; bytes == 0 || sent < bytes;) {
        const std::size_t size = bytes == 0 ? chunk.size() : std::min(chunk.size(), bytes - sent);
        DWORD written = 0;
        if (!WriteFile(pipe, chunk.data(), static_cast<DWORD>(size), &written, nullptr)) return;
        sent += written;
    }
}
} // namespace

FedPipe::FedPipe(std::size_t bytes) : state_(std::make_unique<State>())
{
    state_->path = "\\\\.\\pipe\\bpu-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                   std::to_string(pipeSerial.fetch_add(1));
    state_->pipe = CreateNamedPipeA(state_->path.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 1 << 16,
                                    1 << 16, 0, nullptr);
    // No writer is started here, and the destructor tells this case by the thread not being
    // joinable.
    if (state_->pipe == INVALID_HANDLE_VALUE) return;
    // The writer owns the pipe's handle from here and closes it when done.
    state_->writer = std::thread([pipe = state_->pipe, bytes] {
        feed(pipe, bytes);
        // Closed, not disconnected: the reader still reads what is buffered,
        // then the end of the stream, where a disconnected pipe would give it
        // a read error.
        CloseHandle(pipe);
    });
}

FedPipe::~FedPipe()
{
    if (state_->writer.joinable()) {
        // A writer still waiting for its reader gets one that closes at once.
        const HANDLE reader = CreateFileA(state_->path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        // The open fails when the pipe's single instance is already taken or closed. The writer is
        // then past waiting for a connection, and the join needs no help.
        if (reader != INVALID_HANDLE_VALUE) CloseHandle(reader);
        state_->writer.join();
    } else if (state_->pipe != INVALID_HANDLE_VALUE) {
        CloseHandle(state_->pipe);
    }
}

const std::string& FedPipe::path() const noexcept { return state_->path; }

#else

// RTLD_NOW makes an unresolved function fail the load here rather than at its first call.
// RTLD_LOCAL keeps the library's symbols from serving libraries loaded later.
LoadedLibrary::LoadedLibrary(const char* path) : handle_(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}

LoadedLibrary::~LoadedLibrary() { close(); }

void* LoadedLibrary::symbol(const char* name) const { return handle_ == nullptr ? nullptr : dlsym(handle_, name); }

void LoadedLibrary::keepLoaded() noexcept { handle_ = nullptr; }

bool LoadedLibrary::close() { return handle_ == nullptr || dlclose(std::exchange(handle_, nullptr)) == 0; }

bool isResident(const char* path)
{
    void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    dlclose(handle); // drop the reference RTLD_NOLOAD took
    return true;
}

std::string lastLoadError()
{
    // dlerror clears the message it returns, so a second call in a row gives the fallback text.
    const char* error = dlerror();
    return error == nullptr ? std::string("no loader error") : std::string(error);
}

std::optional<Mapping> mappingOf(const void* address)
{
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, path;
        fields >> range >> permissions >> offset >> device >> inode;
        // Takes the rest of the line, so a path with spaces stays whole. Anonymous mappings leave
        // it empty.
        std::getline(fields >> std::ws, path);
        const std::size_t dash = range.find('-');
        const std::uintptr_t begin = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        // The end is exclusive: for the range 1000-3000, address 0x2fff matches and 0x3000 belongs
        // to whatever comes next.
        if (begin <= at && at < end) return Mapping{permissions.find('w') != std::string::npos, path};
    }
    return std::nullopt;
}

int exitStatusOfChild(int (*body)())
{
    std::fflush(nullptr); // the child must not write the parent's buffered output again
    const pid_t child = fork();
    if (child == -1) return -1;
    // _exit skips static destructors and exit handlers, and also stdio flushing, so body must
    // flush output it wants seen. Only the low eight bits reach the parent: 256 arrives as 0.
    if (child == 0) _exit(body());
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    // A child ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {
std::atomic<unsigned> fifoSerial{0};
} // namespace

// Shared with the writer thread through a plain pointer, so it must outlive that thread. opened is
// atomic because the writer sets it while the destructor polls it.
struct FedPipe::State {
    std::string path;
    std::thread writer;
    std::atomic<bool> opened{false};
    void (*previousSigpipe)(int) = SIG_DFL;
};

FedPipe::FedPipe(std::size_t bytes) : state_(std::make_unique<State>())
{
    state_->path = ::testing::TempDir() + "bpu-test-fifo-" + std::to_string(getpid()) + "-" +
                   std::to_string(fifoSerial.fetch_add(1));
    // mkfifo fails on an existing name, so a leftover from an earlier process with the same id is
    // removed first.
    std::remove(state_->path.c_str());
    if (mkfifo(state_->path.c_str(), 0600) != 0) return;
    // The reader may give up first: the next write then fails with EPIPE
    // instead of ending the process.
    state_->previousSigpipe = std::signal(SIGPIPE, SIG_IGN);
    state_->writer = std::thread([state = state_.get(), bytes] {
        const int fd = open(state->path.c_str(), O_WRONLY); // waits for the reader
        // Set even when the open failed, since the destructor spins until it is true.
        state->opened = true;
        if (fd == -1) return;
        const std::vector<char> chunk(4096, ' ');
        for (std::size_t sent = 0; bytes == 0 || sent < bytes;) {
            const std::size_t size = bytes == 0 ? chunk.size() : std::min(chunk.size(), bytes - sent);
            const ssize_t written = write(fd, chunk.data(), size);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) break; // reader gone
            sent += static_cast<std::size_t>(written);
        }
        close(fd);
    });
}

FedPipe::~FedPipe()
{
    if (state_->writer.joinable()) {
        // A writer still waiting for its reader gets one, held until the
        // writer has opened its end, then closed: its next write fails.
        if (!state_->opened) {
            // O_NONBLOCK lets a read end open at once without waiting for a writer, and its
            // presence releases the writer's blocked open.
            const int reader = open(state_->path.c_str(), O_RDONLY | O_NONBLOCK);
            while (!state_->opened) std::this_thread::yield();
            if (reader != -1) close(reader);
        }
        state_->writer.join();
        // The handler is process-wide, so pipes that are alive together must be destroyed in
        // reverse order of creation to bring back the original one.
        std::signal(SIGPIPE, state_->previousSigpipe);
    }
    std::remove(state_->path.c_str());
}

const std::string& FedPipe::path() const noexcept { return state_->path; }

#endif

#if defined(_WIN32)
// Zero bytes asks for an endless feed. path_ is read from pipe_, so pipe_ has to be initialised
// first.
EndlessDevice::EndlessDevice() : pipe_(std::make_unique<FedPipe>(0)), path_(pipe_->path()) {}
#else
// This device yields zero bytes where the Windows pipe yields spaces, so a test may rely on the
// stream not ending but not on its content.
EndlessDevice::EndlessDevice() : path_("/dev/zero") {}
#endif

EndlessDevice::~EndlessDevice() = default;

} // namespace bpu::test::platform
