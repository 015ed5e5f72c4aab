#include "bpu/testing/FrameworkExceptionReport.h"

#include "bpu/testing/FrameworkThrow.h"

#include <gtest/gtest.h>

#include <exception>
#include <iostream>
#include <mutex>
#include <typeinfo>

namespace bpu::test {

namespace {

// GoogleTest reports an exception that left a test from inside its own catch
// block, as a fatal failure without a file: while the listeners hear of it,
// the exception is the one being handled, and can be asked what it is.
// A failure with a file is an assertion's, possibly inside a test's own catch
// block: that exception did not escape.
// The test's name is kept from its start: GoogleTest holds the lock that
// current_test_info() takes while it reports a failure.
class EscapingExceptionReport : public ::testing::EmptyTestEventListener {
public:
    explicit EscapingExceptionReport(const ::testing::TestInfo* current)
    {
        if (current) OnTestStart(*current);
    }

    void OnTestStart(const ::testing::TestInfo& test) override
    {
        test_ = std::string(test.test_suite_name()) + "." + test.name();
    }

    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (!result.fatally_failed() || result.file_name() != nullptr) return;
        const std::exception_ptr escaping = std::current_exception();
        if (!escaping) return;
        try {
            std::rethrow_exception(escaping);
        } catch (const VEK::VEKException_22& exception) {
            std::cout << "[ escaped  ] " << test_ << ": " << describeFrameworkException(exception) << std::endl;
        } catch (...) {
            // Not of the family: GoogleTest has said what it knows.
        }
    }

private:
    std::string test_;
};

} // namespace

void reportEscapingFrameworkExceptions()
{
    static std::once_flag installed;
    // The listener list owns what it is given.
    std::call_once(installed, [] {
        ::testing::UnitTest& unitTest = *::testing::UnitTest::GetInstance();
        // Installed from a test's SetUp, it has missed that test's start.
        unitTest.listeners().Append(new EscapingExceptionReport(unitTest.current_test_info()));
    });
}

std::string describeFrameworkException(const VEK::VEKException_22& exception)
{
    return typeName(typeid(exception)) + ", error number " + std::to_string(exception.code()) + ", message \"" +
           exception.message() + "\"";
}

} // namespace bpu::test
