// The module's program: prints its arguments (or four sample names) once
// each, in the order of the library's comparator. It needs no Utilities
// object, so it runs without the application; the library, loaded with it,
// still needs the platform's libraries.
#include "partlist/PartList.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::vector<std::string> names(argv + 1, argv + argc);
    if (names.empty()) names = {"hub", "Rim", "Bolt", "Rim"};
    for (const std::string& name : partlist::sortedPartNames(names)) std::printf("%s\n", name.c_str());
    return 0;
}
