#include "AvailableMemory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace bpu::demo {
namespace {

// The first number in `path`, nullopt when it cannot be read ("max" included).
std::optional<double> numberIn(const char* path)
{
    std::ifstream file(path);
    double value = 0;
    if (file >> value) return value;
    return std::nullopt;
}

// "MemAvailable: N kB" of /proc/meminfo.
std::optional<double> kernelAvailable()
{
    std::ifstream file("/proc/meminfo");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("MemAvailable:", 0) != 0) continue;
        std::istringstream fields(line.substr(13));
        double kib = 0;
        if (fields >> kib) return kib * 1024;
    }
    return std::nullopt;
}

// Limit minus usage of the memory control group (version 2, then 1). An
// unlimited group gives a huge number, which the minimum below ignores.
std::optional<double> groupAvailable()
{
    const char* const pairs[][2] = {
        {"/sys/fs/cgroup/memory.max", "/sys/fs/cgroup/memory.current"},
        {"/sys/fs/cgroup/memory/memory.limit_in_bytes", "/sys/fs/cgroup/memory/memory.usage_in_bytes"},
    };
    for (const auto& pair : pairs) {
        const std::optional<double> limit = numberIn(pair[0]);
        const std::optional<double> used = numberIn(pair[1]);
        if (limit && used) return *limit > *used ? *limit - *used : 0.0;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> availableMemory()
{
    const std::optional<double> kernel = kernelAvailable();
    const std::optional<double> group = groupAvailable();
    if (kernel && group) return *kernel < *group ? *kernel : *group;
    return kernel ? kernel : group;
}

} // namespace bpu::demo
