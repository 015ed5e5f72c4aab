#include "RuntimeImports.h"

#if defined(_WIN32)
#  ifndef WIN32_LEAN_AND_MEAN
#    define WIN32_LEAN_AND_MEAN
#  endif
#  include <windows.h>
// After windows.h, which it needs.
#  include <psapi.h>

#  include <algorithm>
#  include <cstring>
#  include <iterator>
#endif

namespace bpu::test::detail {

#if defined(_WIN32)

// Runs from a static initialiser, inside operator new's own library: nothing
// here allocates through operator new (the module list is on the stack).
void replaceRuntimeFunctionsOfLoadedLibraries(const RuntimeReplacement* replacements, std::size_t count) noexcept
{
    const HMODULE program = GetModuleHandleA(nullptr);
    HMODULE modules[1024];
    DWORD needed = 0;
    if (!EnumProcessModules(GetCurrentProcess(), modules, static_cast<DWORD>(sizeof modules), &needed)) return;
    const std::size_t loaded = std::min<std::size_t>(std::size(modules), needed / sizeof(HMODULE));
    for (std::size_t m = 0; m < loaded; ++m) {
        const HMODULE module = modules[m];
        if (module == program) continue;
        auto* base = reinterpret_cast<unsigned char*>(module);
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (imports.VirtualAddress == 0) continue;
        for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
             library->Name != 0; ++library) {
            if (library->OriginalFirstThunk == 0) continue; // no names to match by
            const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
            auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
            for (; names->u1.AddressOfData != 0; ++names, ++slots) {
                if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
                const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
                const char* name = reinterpret_cast<const char*>(byName->Name);
                for (std::size_t i = 0; i < count; ++i) {
                    if (std::strcmp(name, replacements[i].mangledName) != 0) continue;
                    DWORD protection = 0;
                    VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &protection);
                    slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacements[i].function);
                    VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection, &protection);
                }
            }
        }
    }
}

#else

void replaceRuntimeFunctionsOfLoadedLibraries(const RuntimeReplacement*, std::size_t) noexcept
{
    // The program's definitions interpose: the libraries call them already.
}

#endif

} // namespace bpu::test::detail
