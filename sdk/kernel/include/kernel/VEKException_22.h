#pragma once
/// \file
/// Root of the framework's exception family. Exceptions are raised only through
/// throwit(), which applies the framework's error policy and never returns.
///
/// Virtual slot order of every exception class: destructor, what, getTypeCode,
/// throwit, log, clone, copyData.
#include "kernel/VEKKernelExport.h"
#include "kernel/VEKResult_22_9.h"
#include "kernel/VEKTypeCode_22_9.h"

#include <cstdint>
#include <string>

namespace VEK {

/// The root of the framework's exceptions: an error code and a message (see
/// the file's notes on raising and the table's order).
class VEK_KERNEL_API VEKException_22 {
public:
    /// A creator: makes a new heap object of one exception class, owned by the caller.
    using Creator = VEKException_22* (*)();

    /// Copies code and message; the copy is no heap object and not thrown.
    VEKException_22(const VEKException_22& other);
    /// Not assignable: copyData() copies into an existing object.
    VEKException_22& operator=(const VEKException_22&) = delete;
    /// Virtual: exceptions are owned and deleted through this base.
    virtual ~VEKException_22();

    /// The message, or a text naming the code when the message is empty.
    virtual std::string what() const;
    /// The type code of the exception's class.
    virtual VEKTypeCode_22_9 getTypeCode() const = 0;
    /// Applies the error policy `policy`, then raises the exception as its own
    /// class; never returns.
    [[noreturn]] virtual void throwit(const std::string& policy) = 0;
    /// Writes the exception to the framework's log; `verbose` and `level`
    /// choose the detail.
    virtual VEKResult_22_9 log(bool verbose, int level) const;
    /// A new heap copy of the same class, owned by the caller.
    virtual VEKException_22* clone() const = 0;

protected:
    /// Copies the data of `other` (code and message here; derived classes add
    /// their own) into this object.
    virtual void copyData(const VEKException_22& other);

public:
    /// Hands the exception to the framework's error policy named `policy`.
    VEKResult_22_9 applyErrorPolicy(const std::string& policy);

    /// The framework's registry of creators by dotted type name.
    ///@{
    static void registerCreator(std::string typeName, Creator creator);
    static void unregisterCreator(std::string typeName, Creator creator);
    ///@}
    /// A new heap object made by the creator registered under `typeName`, or
    /// null when none is registered. The caller owns it.
    static VEKException_22* create(const std::string& typeName);

    /// The error code.
    std::int32_t code() const noexcept { return code_; }
    /// The message, possibly empty.
    const std::string& message() const noexcept { return message_; }
    /// True only for objects a creator made; copies and clones are false, so a
    /// clone is freed by its owner, never by its own throwit.
    bool isHeapObject() const noexcept { return onHeap_; }
    /// True once throwit() raised this object (set on the copy that is raised).
    bool isThrown() const noexcept { return thrown_; }

protected:
    /// For derived classes: `onHeap` says whether a creator made the object.
    VEKException_22(std::int32_t code, std::string message, bool onHeap);
    /// Marks the object as raised; throwit() calls it.
    void setThrow() noexcept { thrown_ = true; }

private:
    std::int32_t code_ = 0;
    std::string message_;
    bool onHeap_ = false;
    bool thrown_ = false;
};

} // namespace VEK
