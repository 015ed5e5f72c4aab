#pragma once
/// \file
/// FrameworkUserException<Self, Detail>: the one definition behind this
/// library's framework exception classes (FrameworkExceptions.h expands them
/// from one table). Each class derives from it, names itself as `Self`, and
/// gives its dotted type name through a static `dottedName()`:
///
/// \code
///   class FileNoAccessException final
///       : public FrameworkUserException<FileNoAccessException, icu::UnicodeString> { ... };
/// \endcode
///
/// What every class of the family guarantees:
///  - newInstance() is the creator the framework registers: a fresh heap object
///    with the heap flag set and a value-initialised detail (empty strings, a
///    result with code 0 and no data, 0 for a 32-bit integer).
///  - throwit() applies the error policy and always raises a Self. A heap
///    object frees itself first, so the handler holds the only object left; a
///    stack object stays where it is.
///  - clone() gives a new Self on the heap, owned by the caller; its heap flag
///    is whatever the kernel's copy constructor gives (the stand-in clears it,
///    so throwit() on a clone leaves the freeing to the caller). copyData()
///    assigns the framework base's data and the detail of another Self.
///
/// Only newInstance() can make a heap object: the constructor that sets the
/// heap flag is private and takes a tag that only the template can name, so
/// no caller can hand throwit() a stack object to delete.
///
/// Every member is defined out of line, in the library, beside the explicit
/// instantiations: users see the declarations only, so each class has one
/// vtable and one set of creators, those of the library. (GCC for MinGW would
/// neither export nor emit in the importer an in-class inline member of a
/// dllexported explicit instantiation.) FrameworkExceptions.h declares each
/// instantiation exported before its class derives from it: the template
/// itself carries no export, because an instantiation would otherwise take the
/// visibility of its detail type (icu::UnicodeString is not marked on Linux).
///
/// Across modules: a creator's object and a clone are allocated by this
/// library's operator new and freed by whichever module deletes them (the
/// framework, or throwit() here), so all modules must share one C++ runtime.
#include "BasePluginUtilitiesExport.h"
#include "kernel/VEKUserException_22.h"

#include <string>

namespace VEK {

/// The common definition of the library's framework exception classes; `Self`
/// is the class deriving from it, `Detail` the type of its detail value (see
/// the file's notes for what every class guarantees).
template <class Self, class Detail>
class FrameworkUserException : public VEKUserException_22 {
    /// Names the heap-object constructor. Only this template can make one, so
    /// only newInstance() makes objects that throwit() may free.
    class HeapObject {
        friend class FrameworkUserException;
        explicit HeapObject() = default;
    };

public:
    /// The type of the class's detail value.
    using DetailType = Detail;

    /// The class's creator, as the framework registers it: a heap object with
    /// the heap flag set, owned by the caller.
    static VEKException_22* newInstance();

    /// An object with the heap flag clear: throwit() raises a copy of it and
    /// leaves it where it is.
    FrameworkUserException();
    /// Copies the framework base's data and the detail; the heap flag is the
    /// kernel copy constructor's.
    FrameworkUserException(const FrameworkUserException& other);
    /// Not assignable: copyData() is the framework's way to copy into an object.
    FrameworkUserException& operator=(const FrameworkUserException&) = delete;
    /// Destroys the detail; the kernel base releases its data.
    ~FrameworkUserException() override;

    /// The class's type code, by its dotted type name (a kernel call).
    VEKTypeCode_22_9 getTypeCode() const override;
    /// Applies the error policy `policy`, then raises a Self; never returns.
    /// A heap object frees itself before the raise.
    [[noreturn]] void throwit(const std::string& policy) override;
    /// A new Self on the heap, owned by the caller.
    VEKUserException_22* clone() const override;

    /// The detail value, value-initialised in a new object.
    ///@{
    const Detail& detail() const noexcept;
    Detail& detail() noexcept;
    ///@}

protected:
    /// `other` must be a Self (checked in debug builds).
    void copyData(const VEKException_22& other) override;

private:
    explicit FrameworkUserException(HeapObject);

    Self& self() noexcept;
    const Self& self() const noexcept;

    /// Value-initialised: the copy constructor and clone() read it, so a
    /// creator's 32-bit detail must not be left indeterminate.
    Detail detail_{};
};

} // namespace VEK
