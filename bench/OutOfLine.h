#pragma once
// Baselines for the library's exported lookups and comparisons: the same work
// behind a call the compiler cannot inline or see through, as a call into the
// library is. They live in their own translation unit (OutOfLine.cpp), and
// the project builds without link-time optimisation.
#include <unicode/unistr.h>

#include <map>
#include <string>

namespace bpu::bench {

// std::map::find of `name`; 0 when absent.
long long findDomainId(const std::map<std::string, long long>& cache, const std::string& name);

// ICU's code-unit comparison of all of `a` with all of `b`, negative as less.
bool icuCodeUnitLess(const icu::UnicodeString& a, const icu::UnicodeString& b);

} // namespace bpu::bench
