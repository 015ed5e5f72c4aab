/*
 * Puts names in order and drops repeats by passing them through a sorted set of UTF-16 strings,
 * and refreshes the markers by switching them off, then on.
 */
#include "partlist/PartList.h"

#include "Utilities/UStringLessCompare.h"

#include <set>

namespace partlist {

std::vector<std::string> sortedPartNames(const std::vector<std::string>& names)
{
    std::set<icu::UnicodeString, zel::quill::plugin::baseplugin::UStringLessCompare> ordered;
    for (const std::string& name : names) ordered.insert(icu::UnicodeString::fromUTF8(name));
    std::vector<std::string> result;
    for (const icu::UnicodeString& name : ordered) {
        std::string text;
        // toUTF8String appends to its argument, so each pass needs a fresh string.
        result.push_back(name.toUTF8String(text));
    }
    return result;
}

void refreshMarkers(zel::quill::plugin::baseplugin::Utilities& utilities)
{
    utilities.showDressUpVisibilityControlMarker(false);
    utilities.showDressUpVisibilityControlMarker(true);
}

} // namespace partlist
