#pragma once
// Root of the framework's exception family. Exceptions are raised only through
// throwit(), which applies the framework's error policy and never returns.
//
// Virtual slot order of every exception class: destructor, what, getTypeCode,
// throwit, log, clone, copyData.
#include "kernel/VEKKernelExport.h"
#include "kernel/VEKResult_22_9.h"
#include "kernel/VEKTypeCode_22_9.h"

#include <cstdint>
#include <string>

namespace VEK {

class VEK_KERNEL_API VEKException_22 {
public:
    using Creator = VEKException_22* (*)();

    VEKException_22(const VEKException_22& other);
    VEKException_22& operator=(const VEKException_22&) = delete;
    virtual ~VEKException_22();

    virtual std::string what() const;
    virtual VEKTypeCode_22_9 getTypeCode() const = 0;
    [[noreturn]] virtual void throwit(const std::string& policy) = 0;
    virtual VEKResult_22_9 log(bool verbose, int level) const;
    virtual VEKException_22* clone() const = 0;

protected:
    virtual void copyData(const VEKException_22& other);

public:
    // Hands the exception to the framework's error policy named `policy`.
    VEKResult_22_9 applyErrorPolicy(const std::string& policy);

    // The framework's registry of creators by dotted type name.
    static void registerCreator(std::string typeName, Creator creator);
    static void unregisterCreator(std::string typeName, Creator creator);
    // A new heap object made by the creator registered under `typeName`, or
    // null when none is registered. The caller owns it.
    static VEKException_22* create(const std::string& typeName);

    std::int32_t code() const noexcept { return code_; }
    const std::string& message() const noexcept { return message_; }
    // True only for objects a creator made; copies and clones are false, so a
    // clone is freed by its owner, never by its own throwit.
    bool isHeapObject() const noexcept { return onHeap_; }
    bool isThrown() const noexcept { return thrown_; }

protected:
    VEKException_22(std::int32_t code, std::string message, bool onHeap);
    void setThrow() noexcept { thrown_ = true; }

private:
    std::int32_t code_ = 0;
    std::string message_;
    bool onHeap_ = false;
    bool thrown_ = false;
};

} // namespace VEK
