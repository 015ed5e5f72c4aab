/*
 * Orders whole strings by UTF-16 code unit; equal strings give false.
 */
#include "ExportedLess.h"

namespace bpu::bench {

bool exportedCodeUnitLess(const icu::UnicodeString& a, const icu::UnicodeString& b)
{
    return a.compare(0, a.length(), b, 0, b.length()) < 0;
}

} // namespace bpu::bench
