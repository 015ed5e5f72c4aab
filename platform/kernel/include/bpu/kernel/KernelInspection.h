#pragma once
// What the stand-in kernel records of what the framework would see. For tests
// and the host program only; the library never includes this header.
//
// The records of calls (creator calls, applied policies, type-code lookups)
// keep at least the 4096 most recent entries, at most twice as many: a
// process that loads and unloads the library over and over stays bounded.
#include "kernel/VEKAny_22_9.h"
#include "kernel/VEKException_22.h"
#include "kernel/VEKFrameworkObject.h"
#include "kernel/VEKKernelExport.h"
#include "kernel/VEKResult_22_9.h"
#include "kernel/VEKTypeCode_22_9.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VEK::standin {

// Dotted names under which the kernel knows the two event payload types.
inline constexpr const char* entityEventDataTypeName = "VEK.Framework.EntityEventData";
inline constexpr const char* namedPropertyTypeName = "VEK.Framework.NamedProperty";

// --- exception creators ---------------------------------------------------
struct CreatorCall {
    bool registration; // false: an unregistration
    std::string typeName;
    VEKException_22::Creator creator;
};
VEK_KERNEL_API std::vector<CreatorCall> creatorCalls();
VEK_KERNEL_API void clearCreatorCalls();
// Registrations in force, counted with multiplicity.
VEK_KERNEL_API std::size_t registeredCreatorCount();

// --- exceptions -----------------------------------------------------------
// Policy texts handed to applyErrorPolicy, in order.
VEK_KERNEL_API std::vector<std::string> appliedPolicies();
VEK_KERNEL_API void clearAppliedPolicies();
// VEKException_22 objects constructed and not yet destroyed.
VEK_KERNEL_API long liveExceptionCount();

// --- sequence storage -----------------------------------------------------
// Blocks handed out by allocSeqData_22_9 and not yet returned.
VEK_KERNEL_API long outstandingSeqBlocks();

// --- results --------------------------------------------------------------
// A result holding one reference to fresh shared data.
VEK_KERNEL_API VEKResult_22_9 makeResultWithData(std::int32_t code);
// References on the result's data; 0 when it has none.
VEK_KERNEL_API long resultDataReferences(const VEKResult_22_9& result);
// Result data blocks alive.
VEK_KERNEL_API long liveResultData();

// --- type codes -----------------------------------------------------------
// References held on the named type by handles outside the registry.
VEK_KERNEL_API long typeCodeReferences(const std::string& typeName);
// Names of the type codes handed out by getCachedTypeCode_22_9 and
// getCachedTypeCodeInit_22_9, in call order.
VEK_KERNEL_API std::vector<std::string> typeCodeLookups();
// The names among them that getCachedTypeCode_22_9 was asked for with its
// second argument true, which would register an unknown name as a new type.
VEK_KERNEL_API std::vector<std::string> registeringTypeCodeLookups();
VEK_KERNEL_API void clearTypeCodeLookups();

// --- marshalled payloads --------------------------------------------------
struct MarshalToken {
    enum class Kind { TypeCode, ObjectReference, Length, String, Any };
    Kind kind;
    std::string typeName;                 // TypeCode: the type's dotted name
    VEKFrameworkObject* object = nullptr; // ObjectReference (may be null)
    std::uint32_t length = 0;             // Length
    std::string text;                     // String
    VEKAny_22_9 any;                      // Any: a copy of the inserted value
};
// The writes recorded in the stream that setData installed into `any`, in
// order; empty when the Any holds no marshalled payload.
VEK_KERNEL_API std::vector<MarshalToken> recordedStream(const VEKAny_22_9& any);

} // namespace VEK::standin
