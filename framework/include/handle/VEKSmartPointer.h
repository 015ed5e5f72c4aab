#pragma once
/// \file
/// VEKSmartPointer<T>: the typed handle for interface T.
///
/// Two ways in from another handle, and the call site says which:
/// \code
///   VEKSmartPointer<IEOMModelInterface> view(object);   // strict: raises VEKSystemException_22
///   instance.assign(entity, false);                      // lenient: empty when T is missing
///   if (instance) ...
/// \endcode
/// Both give an empty pointer, without a query, for an empty source.
///
/// Same-type copies and moves never cast and never carry an InterfaceInfo
/// record; a record, when present, replaces T's default name and id.
///
/// T must derive from VEKFrameworkObject and carry VEK_INTERFACE_DEFAULTS.
///
/// Across modules: the framework may attach an InterfaceInfo record made in
/// another module; the pointer frees it with the standard delete of the module
/// that destroys the pointer, so all modules of the process must share one C++
/// runtime.
#include "handle/InterfaceInfo.h"
#include "handle/VEKIService.h"
#include "handle/detail/CastFailure.h"

#include <memory>
#include <string>
#include <utility>

namespace VEK {

/// The typed handle for interface T: a VEKIService whose attach() performs
/// the checked cast (see the file's notes on the strict and the lenient cast).
template <class T>
class VEKSmartPointer : public VEKIService {
public:
    /// Empty.
    VEKSmartPointer() noexcept = default;
    /// One more reference on the same object; no record.
    VEKSmartPointer(const VEKSmartPointer& other) noexcept : VEKSmartPointer(other.heldObject(), Share{}) {}
    /// Takes the object over; other ends empty; no record.
    VEKSmartPointer(VEKSmartPointer&& other) noexcept : VEKIService(std::move(other)) {}
    /// Strict cast from a handle of any type.
    explicit VEKSmartPointer(const VEKIService& source)
    {
        // The empty source returns early: tested the other way round, the
        // compiler lays the query out as the branch taken, which lengthens the
        // cast's common path (handle_bench's cast, counted with callgrind).
        VEKFrameworkObject* object = source.heldObject();
        if (!object) return;
        castFrom(object, defaultId_, true);
    }

    ~VEKSmartPointer() override = default; ///< Frees the record; then the base releases the object.

    /// Same type: no-op for the same object, else release and share; no cast;
    /// the record stays as it was.
    VEKSmartPointer& operator=(const VEKSmartPointer& other) noexcept
    {
        VEKFrameworkObject* source = other.heldObject();
        if (heldObject() == source) return *this;
        release();
        object_.store(source, std::memory_order_release);
        if (source) source->addReference();
        return *this;
    }

    /// Same type: the two handles exchange their objects; no count changes.
    VEKSmartPointer& operator=(VEKSmartPointer&& other) noexcept
    {
        VEKFrameworkObject* mine = heldObject();
        VEKFrameworkObject* theirs = other.object_.exchange(mine, std::memory_order_acq_rel);
        object_.store(theirs, std::memory_order_release);
        return *this;
    }

    /// Another type: the strict cast (no-op when the same object is held).
    VEKSmartPointer& operator=(const VEKIService& source)
    {
        VEKIService::operator=(source);
        return *this;
    }

    /// Always releases, then casts `source`'s object; with throwOnFailure false
    /// a missing interface leaves the pointer empty. The source is read after
    /// the release: another handle still holds its object, and assigning a
    /// pointer to itself ends empty instead of casting a released object.
    void assign(const VEKIService& source, bool throwOnFailure)
    {
        release();
        attach(source.heldObject(), throwOnFailure);
    }

    /// The checked cast. Overwrites without releasing, like the base: the
    /// pointer must be empty (checked in debug builds).
    void attach(VEKFrameworkObject* object, bool throwOnFailure) override
    {
        assertEmptyForAttach();
        if (object) castFrom(object, interfaceInfo_ ? interfaceInfo_->id : defaultId_, throwOnFailure);
    }

    /// The dotted name the pointer asks for: the record's, else T's default.
    std::string getInterfaceName() const
    {
        return interfaceInfo_ ? interfaceInfo_->name : std::string(T::defaultInterfaceName());
    }

    /// For the framework: ask under another name and id from now on.
    void setInterfaceInfo(std::unique_ptr<InterfaceInfo> info) noexcept { interfaceInfo_ = std::move(info); }
    /// The record set by setInterfaceInfo(), or null.
    const InterfaceInfo* interfaceInfo() const noexcept { return interfaceInfo_.get(); }

    /// The interface, or null when empty; no count changes. Dereferencing an
    /// empty pointer is undefined.
    ///@{
    T* get() const noexcept { return static_cast<T*>(heldObject()); }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    ///@}

private:
    // The copy: the count is taken in this body, on the pointer just read from
    // the source, once the virtual table and the record are set; with no call
    // between them the base's virtual table store is dead and the compiler
    // drops it (handle_bench's copy, counted with callgrind; the figures of
    // the cast and the copy are in docs/performance.md).
    struct Share {};
    VEKSmartPointer(VEKFrameworkObject* object, Share) noexcept : VEKIService(object, Adopt{})
    {
        if (object) object->addReference();
    }

    // The query of a pointer that is empty (attach's precondition, so a miss
    // stores nothing) for `id`. The strict constructor passes T's default id
    // itself: a pointer being made has no record, and asking for it again
    // after the source's atomic load costs a load, a test and a branch. The
    // answer is kept in a register: read back from `found` after the atomic
    // store it costs one load more (handle_bench's cast).
    void castFrom(VEKFrameworkObject* object, const VEKInterfaceId& id, bool throwOnFailure)
    {
        VEKFrameworkObject* found = nullptr;
        const std::int32_t status = object->queryInterface(&id, &found);
        if (status == 0) {
            VEKFrameworkObject* const answer = found;
            object_.store(answer, std::memory_order_release);
            answer->addReference();
            return;
        }
        if (throwOnFailure) raiseFailure(status);
    }

    // Out of line and cold, so that the query's caller keeps no register
    // for the failure's message across the query (handle_bench's cast).
    [[noreturn, gnu::noinline, gnu::cold]] void raiseFailure(std::int32_t status) const
    {
        detail::raiseCastFailure(status, getInterfaceName());
    }

    // T's default id as a constant the query reads in place, not built afresh
    // on the stack for every cast (handle_bench's cast).
    static constexpr VEKInterfaceId defaultId_ = T::defaultInterfaceId();

    std::unique_ptr<InterfaceInfo> interfaceInfo_;
};

} // namespace VEK
