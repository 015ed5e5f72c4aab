// Rules of the handles, the sequence, the exception family and the
// comparators that hold at compile time: which conversions are explicit,
// which copies and moves never throw. Compiling this file is the check.
#include "Utilities/EntityCompare.h"
#include "Utilities/EntityReferenceCompare.h"
#include "Utilities/UStringLessCompare.h"
#include "eom/IEOMModelInterface.h"
#include "eom/IEOMPartInterface.h"
#include "exceptions/FrameworkExceptions.h"
#include "handle/VEKIService.h"
#include "handle/VEKSmartPointer.h"
#include "kernel/VEKResult_22_9.h"
#include "kernel/VEKTypeCode_22_9.h"
#include "persistence/EntityReference.h"
#include "sequence/FrameworkSequence.h"

#include <type_traits>

namespace {

using VEK::VEKIService;
using VEK::VEKSmartPointer;
using Model = VEKSmartPointer<VEK::EOM::IEOMModelInterface>;
using Part = VEKSmartPointer<VEK::EOM::IEOMPartInterface>;

// A cast is always written out: from the untyped handle and between typed
// pointers only explicit construction (the strict cast) or assign() get in.
static_assert(!std::is_convertible_v<const VEKIService&, Model>,
              "a VEKIService must not become a typed pointer without a visible cast");
static_assert(!std::is_convertible_v<VEKIService&&, Model>,
              "a VEKIService must not become a typed pointer without a visible cast");
static_assert(std::is_constructible_v<Model, const VEKIService&>, "explicit construction is the strict cast");
static_assert(!std::is_convertible_v<const Model&, Part>,
              "one typed pointer must not become another without a visible cast");
static_assert(!std::is_convertible_v<Model&&, Part>,
              "one typed pointer must not become another without a visible cast");
static_assert(std::is_constructible_v<Part, const Model&>, "explicit construction is the strict cast");
// Assigning another handle is the strict cast as well; it may throw.
static_assert(std::is_assignable_v<Part&, const Model&>);
static_assert(!std::is_nothrow_assignable_v<Part&, const Model&>);
// Going up needs no cast: a typed pointer is a handle.
static_assert(std::is_convertible_v<const Model&, const VEKIService&>);
// No implicit way out to a raw interface pointer or to bool.
static_assert(!std::is_convertible_v<const Model&, VEK::EOM::IEOMModelInterface*>);
static_assert(!std::is_convertible_v<const VEKIService&, bool>);
static_assert(std::is_constructible_v<bool, const VEKIService&>);

// Same-type copies and moves only count references: never a cast, never a throw.
template <class H>
constexpr bool countsWithoutThrowing =
    std::is_nothrow_default_constructible_v<H>&& std::is_nothrow_copy_constructible_v<H>&&
        std::is_nothrow_move_constructible_v<H>&& std::is_nothrow_destructible_v<H>;
static_assert(countsWithoutThrowing<VEKIService>);
static_assert(countsWithoutThrowing<Model>);
static_assert(std::is_nothrow_copy_assignable_v<Model> && std::is_nothrow_move_assignable_v<Model>,
              "same-type assignment of a typed pointer never casts");

// A sequence copy shares the block and a move hands it over.
using Sequence = VEK::FrameworkSequence<Model>;
static_assert(std::is_nothrow_copy_constructible_v<Sequence> && std::is_nothrow_move_constructible_v<Sequence>);
static_assert(std::is_nothrow_copy_assignable_v<Sequence> && std::is_nothrow_move_assignable_v<Sequence>);
static_assert(std::is_nothrow_destructible_v<Sequence>);

// The kernel's values: copies count, moves hand over.
static_assert(std::is_nothrow_copy_constructible_v<VEK::VEKResult_22_9> &&
              std::is_nothrow_copy_assignable_v<VEK::VEKResult_22_9>);
static_assert(std::is_nothrow_copy_constructible_v<VEK::VEKTypeCode_22_9> &&
              std::is_nothrow_move_constructible_v<VEK::VEKTypeCode_22_9> &&
              std::is_nothrow_copy_assignable_v<VEK::VEKTypeCode_22_9> &&
              std::is_nothrow_move_assignable_v<VEK::VEKTypeCode_22_9>);
static_assert(std::is_nothrow_default_constructible_v<VEK::PersistenceFW::CAEData::EntityReference> &&
              std::is_nothrow_move_constructible_v<VEK::PersistenceFW::CAEData::EntityReference>);

// The comparators move without throwing, so containers move them instead of copying.
static_assert(std::is_nothrow_move_assignable_v<zel::quill::plugin::baseplugin::EntityCompare>);
static_assert(std::is_nothrow_move_assignable_v<zel::quill::plugin::baseplugin::EntityReferenceCompare>);
static_assert(std::is_nothrow_move_assignable_v<zel::quill::plugin::baseplugin::UStringLessCompare>);

// Every class of the exception family: a final class of its own that derives
// from both framework bases, made on the stack with the heap flag clear and
// never given the heap flag from outside (only its creator sets it).
#define FRAMEWORK_EXCEPTION(ns, Class, Detail, dotted) \
  static_assert(std::is_final_v<ns::Class>); \
  static_assert(std::is_base_of_v<VEK::VEKUserException_22, ns::Class> && \
                std::is_base_of_v<VEK::VEKException_22, ns::Class>); \
  static_assert(std::is_same_v<ns::Class::DetailType, Detail>); \
  static_assert(std::is_default_constructible_v<ns::Class> && std::is_copy_constructible_v<ns::Class>); \
  static_assert(!std::is_constructible_v<ns::Class, bool>, "only the creator makes a heap-flagged object"); \
  static_assert(!std::is_copy_assignable_v<ns::Class>);
#include "exceptions/FrameworkExceptions.def"

} // namespace
