#pragma once
// FrameworkUserException<Self, Detail>: the one definition behind this
// library's framework exception classes. Each class derives from it, names
// itself as `Self`, and gives its dotted type name through a static
// `dottedName()`:
//
//   class FileNoAccessException final
//       : public FrameworkUserException<FileNoAccessException, icu::UnicodeString> { ... };
//
// What every class of the family guarantees:
//  - newInstance() is the creator the framework registers: a fresh heap object
//    with the heap flag set and a value-initialised detail (empty strings, a
//    result with code 0 and no data, 0 for a 32-bit integer).
//  - throwit() applies the error policy and always raises a Self. A heap
//    object frees itself first, so the handler holds the only object left; a
//    stack object stays where it is.
//  - clone() gives a new Self on the heap, owned by the caller; its heap flag
//    is whatever the kernel's copy constructor gives (the stand-in clears it,
//    so throwit() on a clone leaves the freeing to the caller). copyData()
//    assigns the framework base's data and the detail of another Self.
//
// Member definitions and the explicit instantiations live in the library;
// users see the declarations only, so each class has one vtable and one set
// of creators, those of the library. Each class's header declares its
// instantiation exported before the class derives from it: the template
// itself carries no export, because an instantiation would otherwise take the
// visibility of its detail type (icu::UnicodeString is not marked on Linux).
#include "BasePluginUtilitiesExport.h"
#include "kernel/VEKUserException_22.h"

#include <string>

namespace VEK {

template <class Self, class Detail>
class FrameworkUserException : public VEKUserException_22 {
public:
    using DetailType = Detail;

    // The class's creator, as the framework registers it.
    static VEKException_22* newInstance();

    // `onHeap` is true only for objects that the framework owns and that
    // throwit() may free.
    explicit FrameworkUserException(bool onHeap = false);
    FrameworkUserException(const FrameworkUserException& other);
    FrameworkUserException& operator=(const FrameworkUserException&) = delete;
    ~FrameworkUserException() override;

    VEKTypeCode_22_9 getTypeCode() const override;
    [[noreturn]] void throwit(const std::string& policy) override;
    VEKUserException_22* clone() const override;

    const Detail& detail() const noexcept { return detail_; }
    Detail& detail() noexcept { return detail_; }

protected:
    // `other` must be a Self.
    void copyData(const VEKException_22& other) override;

private:
    Self& self() noexcept { return static_cast<Self&>(*this); }
    const Self& self() const noexcept { return static_cast<const Self&>(*this); }

    // Value-initialised: the copy constructor and clone() read it, so a
    // creator's 32-bit detail must not be left indeterminate.
    Detail detail_{};
};

} // namespace VEK
