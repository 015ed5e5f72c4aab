#pragma once
// The framework exception "zel.quill.appfw.UndoRedoFWException",
// created by name through the framework's registry while this library is
// loaded. Its detail is a VEKResult_22_9 (counted shared data).
#include "exceptions/FrameworkUserException.h"
#include "kernel/VEKResult_22_9.h"

namespace zel::quill::appfw {
class UndoRedoFWException;
} // namespace zel::quill::appfw

// Declared before the class derives from it, so that the export reaches the
// one instantiation, which the library defines.
extern template class BASEPLUGINUTILITIES_API
    ::VEK::FrameworkUserException<zel::quill::appfw::UndoRedoFWException, VEK::VEKResult_22_9>;

namespace zel::quill::appfw {

class BASEPLUGINUTILITIES_API UndoRedoFWException final
    : public ::VEK::FrameworkUserException<UndoRedoFWException, VEK::VEKResult_22_9> {
public:
    static constexpr const char* dottedName() noexcept { return "zel.quill.appfw.UndoRedoFWException"; }

    using FrameworkUserException::FrameworkUserException;
};

} // namespace zel::quill::appfw
