#include "Utilities/UStringLessCompare.h"

namespace zel::quill::plugin::baseplugin {

// Defined here so that the library emits and exports them; the comparator is
// empty, so assigning changes nothing. The implicit assignments of the
// std::binary_function base are trivial inline members of a standard template:
// no portable declaration makes a library emit or export them, so they stay
// with the standard library.
UStringLessCompare& UStringLessCompare::operator=(const UStringLessCompare&) = default;
UStringLessCompare& UStringLessCompare::operator=(UStringLessCompare&&) noexcept = default;

// UTF-16 code units, position by position; a proper prefix orders first.
bool UStringLessCompare::operator()(const icu::UnicodeString& a, const icu::UnicodeString& b) const
{
    return a.compare(0, a.length(), b, 0, b.length()) < 0;
}

} // namespace zel::quill::plugin::baseplugin
