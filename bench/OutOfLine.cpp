/*
 * Performs one map lookup or one full-length string comparison per call; a stored 0 reads like an
 * absent name.
 */
#include "OutOfLine.h"

namespace bpu::bench {

long long findDomainId(const std::map<std::string, long long>& cache, const std::string& name)
{
    const auto found = cache.find(name);
    return found == cache.end() ? 0 : found->second;
}

bool icuCodeUnitLess(const icu::UnicodeString& a, const icu::UnicodeString& b)
{
    return a.compare(0, a.length(), b, 0, b.length()) < 0;
}

} // namespace bpu::bench
