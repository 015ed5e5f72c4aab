#pragma once
// The casts that must raise when they fail. A strict cast that fails raises
// the cast failure (VEKSystemException_22, error number 2010000000 + status,
// "Cast from interface VEK.VEKIService to <interface> failed..."), and that
// failure has to reach the caller; a lenient cast that fails leaves its
// pointer empty and the code goes on without the object. Code that catches a
// strict cast's failure, or asks leniently where it must ask strictly, looks
// the same as correct code until a loop fails the cast and asks which it was:
//
//   const StrictCast* strict = findStrictCast(libraryStrictCasts(), failedInterface);
//   // non-null: the failure must arrive at the caller
//
// A module that tests its own code with InjectionLoop passes its own table
// (its strict casts and those of the code it calls).
#include "kernel/VEKFrameworkObject.h"

#include <vector>

namespace bpu::test {

struct StrictCast {
    // The interface asked for, by dotted name and id.
    const char* interfaceName;
    VEK::VEKInterfaceId id;
    // The objects the code asks for it, and where (for failure messages).
    const char* objects;
};

using StrictCasts = std::vector<StrictCast>;

// Of BasePluginUtilities: every cast the library makes to one of these
// interfaces is strict, whatever object it asks, and the library casts to no
// other interface strictly.
const StrictCasts& libraryStrictCasts();

// The row of `id`, null when a cast to it is not strict.
const StrictCast* findStrictCast(const StrictCasts& casts, const VEK::VEKInterfaceId& id) noexcept;

} // namespace bpu::test
