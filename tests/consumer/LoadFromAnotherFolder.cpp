// A Windows host in a folder of its own that loads BasePluginUtilities.dll by
// its full path and calls it, in each of the ways a host can make the loader
// find the DLL's own dependencies (the compiler's runtime DLLs and the
// platform's, which lie beside it), and in the plain way, which does not:
//
//   load-from-another-folder <way> <path of BasePluginUtilities.dll>
//     altered-search-path   LoadLibraryExA(path, LOAD_WITH_ALTERED_SEARCH_PATH)
//     dll-directory         SetDllDirectoryA(folder), then LoadLibraryA(path)
//     user-directory        SetDefaultDllDirectories + AddDllDirectory(folder),
//                           then LoadLibraryExA(path, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS)
//     plain                 LoadLibraryA(path): error 126, a dependency not found
//
// The program is linked statically: it needs no DLL of its own, and shares no
// C++ runtime with the library, so it passes it no C++ object and frees
// nothing the library made.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The exported creator of one of the library's exception classes: a plain
// call with no arguments, whose result only the library's own code may free.
constexpr const char* creatorName = "_ZN3VEK22FrameworkUserExceptionINS_3EOM12EOMExceptionEiE11newInstanceEv";

std::string fullPath(const char* path)
{
    char full[MAX_PATH * 4];
    const DWORD length = GetFullPathNameA(path, static_cast<DWORD>(sizeof full), full, nullptr);
    return length == 0 || length >= sizeof full ? std::string() : std::string(full, length);
}

HMODULE load(const std::string& way, const std::string& path)
{
    const std::string folder = path.substr(0, path.find_last_of("\\/"));
    if (way == "altered-search-path") return LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (way == "dll-directory") return SetDllDirectoryA(folder.c_str()) ? LoadLibraryA(path.c_str()) : nullptr;
    if (way == "user-directory") {
        const std::wstring wide(folder.begin(), folder.end());
        if (!SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS) || AddDllDirectory(wide.c_str()) == nullptr)
            return nullptr;
        return LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    }
    return LoadLibraryA(path.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s altered-search-path|dll-directory|user-directory|plain <dll>\n", argv[0]);
        return 2;
    }
    const std::string way = argv[1];
    const std::string path = fullPath(argv[2]);
    const HMODULE module = load(way, path);
    if (module == nullptr) {
        std::printf("load-from-another-folder: %s: error %lu\n", way.c_str(), GetLastError());
        return 1;
    }
    using Creator = void* (*)();
    const auto creator = reinterpret_cast<Creator>(reinterpret_cast<void*>(GetProcAddress(module, creatorName)));
    if (creator == nullptr) {
        std::printf("load-from-another-folder: %s: no %s\n", way.c_str(), creatorName);
        return 1;
    }
    const bool made = creator() != nullptr;
    std::printf("load-from-another-folder: %s: loaded and called, %s\n", way.c_str(), made ? "made" : "made nothing");
    return made ? 0 : 1;
}
