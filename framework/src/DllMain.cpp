// Windows entry point. Load-time work is done by the constants' initialisers;
// the entry point only asks the loader to stop the per-thread attach and
// detach calls, which the library has no use for.
//
// The request is only a saving, and it is refused for this DLL: every
// MinGW-w64 module gets a static TLS directory from the C runtime, and the
// loader (Windows, and Wine alike) refuses DisableThreadLibraryCalls for a
// module with static TLS. The call then returns FALSE and the thread
// notifications keep coming. That is harmless: they reach the branch that does
// nothing and returns TRUE, and the library keeps no per-thread state that
// would need them.
#ifdef _WIN32
#  ifndef WIN32_LEAN_AND_MEAN
#    define WIN32_LEAN_AND_MEAN
#  endif
#  include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    static_cast<void>(reserved);
    // The result is not needed: either way the notifications are answered below.
    if (reason == DLL_PROCESS_ATTACH) static_cast<void>(DisableThreadLibraryCalls(instance));
    return TRUE;
}
#endif
