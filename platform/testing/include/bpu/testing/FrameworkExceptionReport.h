#pragma once
// What a framework exception that leaves a test was. The framework's
// exception family does not derive from std::exception, so GoogleTest can
// only say "Unknown C++ exception thrown in the test body."; with the report
// installed the failure is followed by the exception's class, error number
// and message:
//
//   unknown file: Failure
//   Unknown C++ exception thrown in the test body.
//   [ escaped  ] MarkerScopeTest.Shows: VEK::VEKSystemException_22, error number 2090000001,
//                message "Injected failure in VEKIEventManagerInterface.raiseEvent"
//
// ReferenceBalanceTest installs it in its SetUp, so every test of a fixture
// derived from it has it, under GoogleTest's own main too; a program whose
// tests do not derive from it calls reportEscapingFrameworkExceptions() in its
// main, before RUN_ALL_TESTS.
#include "kernel/VEKException_22.h"

#include <string>

namespace bpu::test {

// Installs the report among GoogleTest's listeners; once per process, however
// often it is called.
void reportEscapingFrameworkExceptions();

// "VEK::VEKSystemException_22, error number 5, message \"five\"": the class
// the exception is (not the one it was caught as), its number and its message.
std::string describeFrameworkException(const VEK::VEKException_22& exception);

} // namespace bpu::test
