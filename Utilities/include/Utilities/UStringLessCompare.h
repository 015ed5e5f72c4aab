#pragma once
/// \file
/// Strict less-than over ICU strings by UTF-16 code units: no normalisation, no
/// case folding, no locale; a proper prefix orders first.
#include "BasePluginUtilitiesExport.h"

#include <unicode/unistr.h>

#include <functional>

namespace zel::quill::plugin::baseplugin {

// std::binary_function is deprecated and gone from some standard libraries;
// where it is missing the same three names are declared directly.
#if defined(_LIBCPP_VERSION) && _LIBCPP_STD_VER > 14 && !defined(_LIBCPP_ENABLE_CXX17_REMOVED_UNARY_BINARY_FUNCTION)
#  define BPU_HAS_BINARY_FUNCTION 0
#elif defined(_MSVC_STL_VERSION) && _HAS_CXX17 && !_HAS_AUTO_PTR_ETC
#  define BPU_HAS_BINARY_FUNCTION 0
#else
#  define BPU_HAS_BINARY_FUNCTION 1
#endif

/// Orders ICU strings for sorted containers, e.g.
/// `std::map<icu::UnicodeString, int, UStringLessCompare>`. Carries the
/// argument and result type names of `std::binary_function`.
#if BPU_HAS_BINARY_FUNCTION
#  if defined(__GNUC__)
#    pragma GCC diagnostic push
#    pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#  endif
struct BASEPLUGINUTILITIES_API UStringLessCompare
    : public std::binary_function<icu::UnicodeString, icu::UnicodeString, bool> {
#  if defined(__GNUC__)
#    pragma GCC diagnostic pop
#  endif
#else
struct BASEPLUGINUTILITIES_API UStringLessCompare {
    using first_argument_type = icu::UnicodeString;
    using second_argument_type = icu::UnicodeString;
    using result_type = bool;
#endif
    /// The functor holds no state: every object orders alike. The assignments
    /// are exported, out of line.
    ///@{
    UStringLessCompare() = default;
    UStringLessCompare(const UStringLessCompare&) = default;
    UStringLessCompare(UStringLessCompare&&) = default;
    UStringLessCompare& operator=(const UStringLessCompare&);
    UStringLessCompare& operator=(UStringLessCompare&&) noexcept;
    ///@}

    /// True when `a` orders before `b` by UTF-16 code units. Raises nothing.
    bool operator()(const icu::UnicodeString& a, const icu::UnicodeString& b) const;
};

#undef BPU_HAS_BINARY_FUNCTION

} // namespace zel::quill::plugin::baseplugin
