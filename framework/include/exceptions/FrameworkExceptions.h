#pragma once
/// \file
/// The seven framework exception classes that this library defines and whose
/// creators it registers while it is loaded, all expanded from one table
/// (FrameworkExceptions.def). Each is a distinct final class in its own
/// namespace, derived from FrameworkUserException<Self, Detail>, so a raised
/// one is caught as itself, as VEKUserException_22 and as VEKException_22:
///
/// \code
///   try { VEK::EOM::EOMException::newInstance()->throwit("VEKException"); }
///   catch (const VEK::EOM::EOMException& e) { e.detail(); }   // the std::int32_t detail
///
///   VEK::EOM::EOMException::dottedName()                     // "VEK.EOM.EOMException"
///   VEK::EOM::EOMException::DetailType                        // std::int32_t
/// \endcode
///
/// Each class's explicit instantiation of the template is declared exported
/// before the class derives from it, so that the export reaches the one
/// instantiation, which the library defines.
///
/// The table it expands:
/// \include exceptions/FrameworkExceptions.def
#include "exceptions/FrameworkUserException.h"
#include "kernel/VEKResult_22_9.h"

#include <unicode/unistr.h>

#include <cstdint>
#include <string>

#define FRAMEWORK_EXCEPTION(ns, Class, Detail, dotted) \
  namespace ns { \
  class Class; \
  } \
  extern template class BASEPLUGINUTILITIES_API ::VEK::FrameworkUserException<ns::Class, Detail>;
#include "exceptions/FrameworkExceptions.def"

// One class per row. Laid out by hand: the formatter would put the access
// specifier of a class inside a macro in the first column.
// clang-format off
#define FRAMEWORK_EXCEPTION(ns, Class, Detail, dotted)                                                \
  namespace ns {                                                                                    \
  class BASEPLUGINUTILITIES_API Class final : public ::VEK::FrameworkUserException<Class, Detail> { \
  public:                                                                                           \
      static constexpr const char* dottedName() noexcept { return dotted; }                         \
      using FrameworkUserException::FrameworkUserException;                                         \
  };                                                                                                \
  }
// clang-format on
#include "exceptions/FrameworkExceptions.def"
