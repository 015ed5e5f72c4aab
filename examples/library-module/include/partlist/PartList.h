#pragma once
// A module's own code on top of BasePluginUtilities: part names in the order
// the library's sorted containers use, and the dress-up markers refreshed
// through the Utilities object the base plug-in hands to the module.
#include "Utilities/Utilities.h"

#include <unicode/unistr.h>

#include <string>
#include <vector>

#if defined(_WIN32)
#  if defined(partlist_EXPORTS)
#    define PARTLIST_API __declspec(dllexport)
#  else
#    define PARTLIST_API __declspec(dllimport)
#  endif
#else
#  define PARTLIST_API __attribute__((visibility("default")))
#endif

namespace partlist {

// The names, each once, ordered as UStringLessCompare orders them (by UTF-16
// code units: "Rim" before "hub").
PARTLIST_API std::vector<std::string> sortedPartNames(const std::vector<std::string>& names);

// Hides the dress-up markers of the current model and shows them again, so
// that they follow a changed model. A framework failure passes through.
PARTLIST_API void refreshMarkers(zel::quill::plugin::baseplugin::Utilities& utilities);

} // namespace partlist
