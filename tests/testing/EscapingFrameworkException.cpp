// A test program whose tests let a framework exception leave them, run by
// CTest, which reads the report of each from the output: the class, error
// number and message of what escaped, under GoogleTest's own main. An
// exception caught inside a test, with an assertion failing in its handler,
// escaped nothing and gets no report.
#include "bpu/testing/ReferenceBalanceTest.h"

#include "kernel/VEKSystemException_22.h"

#include <gtest/gtest.h>

namespace {

class EscapingFrameworkException : public bpu::test::ReferenceBalanceTest {};

TEST_F(EscapingFrameworkException, FromTheTestBody)
{
    VEK::VEKSystemException_22 failure(2090000001, "Injected failure in VEKIEventManagerInterface.raiseEvent", false);
    failure.throwit("VEKException");
}

TEST_F(EscapingFrameworkException, CaughtInsideTheTest)
{
    try {
        VEK::VEKSystemException_22 failure(5, "caught", false);
        failure.throwit("VEKException");
    } catch (const VEK::VEKException_22& caught) {
        ADD_FAILURE() << "an assertion in the handler of " << caught.message();
    }
}

} // namespace
