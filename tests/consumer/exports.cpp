// Links the library through its package and uses an exported functor, a
// vocabulary constant and an exception class.
#include "Utilities/UStringLessCompare.h"
#include "exceptions/FrameworkExceptions.h"
#include "vocabulary/ApplicationServiceIds.h"

#include <cstdio>

static_assert(__cplusplus >= 201703L, "the package's targets carry the C++17 requirement");

int main()
{
    const zel::quill::plugin::baseplugin::UStringLessCompare less;
    const bool ordered = less(icu::UnicodeString(u"B"), icu::UnicodeString(u"a"));
    const bool named = zel::quill::vocabulary::entityServiceId == "zel.quill.appfw.Entity";
    const bool dotted = std::string(VEK::EOM::EOMException::dottedName()) == "VEK.EOM.EOMException";
    std::printf("consumer: %s\n", ordered && named && dotted ? "ok" : "wrong");
    return ordered && named && dotted ? 0 : 1;
}
