// Loads one shared library by path in a process that links nothing of the
// project, so that the library must find its own dependencies.
#include "TestPlatform.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <shared library>\n", argv[0]);
        return 2;
    }
    bpu::test::platform::LoadedLibrary library(argv[1]);
    if (!library.isOpen()) {
        std::fprintf(stderr, "load-alone: %s\n", bpu::test::platform::lastLoadError().c_str());
        return 1;
    }
    // Left loaded: unloading is the load tests' subject, and this process
    // would unload the stand-in kernel with it, which the platform never does.
    library.keepLoaded();
    std::printf("load-alone: loaded %s\n", argv[1]);
    return 0;
}
