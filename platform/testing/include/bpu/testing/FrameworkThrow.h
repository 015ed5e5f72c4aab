#pragma once
// EXPECT_FRAMEWORK_THROW(statement, Class, errorNumber, message) and
// ASSERT_FRAMEWORK_THROW(...), which ends the test on a failure: the
// statement raises an exception of exactly `Class` (a class of the
// framework's exception family) carrying that error number and that message.
// One check for the three, so that a test cannot check the class and forget
// the text:
//
//   EXPECT_FRAMEWORK_THROW(VEKSmartPointer<IEntityInterface> entity(part), VEK::VEKSystemException_22, 2010000001,
//                          "Cast from interface VEK.VEKIService to zel.quill.appfw.IEntity failed. "
//                          "Object does not implement the desired interface.");
//
// A failure says what arrived instead: nothing, another class of the family
// (with its number and message), another number or message, or an exception
// from outside the family. A derived class of `Class` is another class: the
// check is for the class the caller will see, not for one it could catch.
#include "kernel/VEKException_22.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace bpu::test {

// The readable name of a type, for failure messages.
std::string typeName(const std::type_info& type);

namespace detail {

struct FrameworkThrowExpectation {
    const char* statement;
    const char* className;
    const std::type_info& type;
    std::int32_t errorNumber;
    std::string message;
};

// What arrived, against the expectation. Exactly one of `raised` and
// `outside` is set when something arrived; `outside` describes an exception
// from outside the family.
::testing::AssertionResult frameworkThrowResult(const FrameworkThrowExpectation& expected,
                                                const VEK::VEKException_22* raised, const std::string* outside);

template <class Class, class Statement>
::testing::AssertionResult frameworkThrow(Statement&& statement, const FrameworkThrowExpectation& expected)
{
    static_assert(std::is_base_of_v<VEK::VEKException_22, Class>,
                  "EXPECT_FRAMEWORK_THROW checks a class of the framework's exception family; use EXPECT_THROW");
    try {
        statement();
    } catch (const VEK::VEKException_22& raised) {
        return frameworkThrowResult(expected, &raised, nullptr);
    } catch (const std::exception& other) {
        const std::string outside = typeName(typeid(other)) + " (\"" + other.what() + "\")";
        return frameworkThrowResult(expected, nullptr, &outside);
    } catch (...) {
        const std::string outside = "an exception of an unknown type";
        return frameworkThrowResult(expected, nullptr, &outside);
    }
    return frameworkThrowResult(expected, nullptr, nullptr);
}

} // namespace detail
} // namespace bpu::test

// One body for both forms; `on_failure` is GoogleTest's way of reporting a
// non-fatal or a fatal failure. The result's name stands outside the
// arguments: no argument may stand in for it.
#define BPU_FRAMEWORK_THROW_(statement, Class, errorNumber, text, on_failure) \
  GTEST_AMBIGUOUS_ELSE_BLOCKER_ \
  if (const ::testing::AssertionResult bpu_framework_throw_ = ::bpu::test::detail::frameworkThrow<Class>( \
          [&] { statement; }, {#statement, #Class, typeid(Class), (errorNumber), (text)})) \
    ; \
  else on_failure(bpu_framework_throw_.message())

#define EXPECT_FRAMEWORK_THROW(statement, Class, errorNumber, text) \
  BPU_FRAMEWORK_THROW_(statement, Class, errorNumber, text, GTEST_NONFATAL_FAILURE_)
#define ASSERT_FRAMEWORK_THROW(statement, Class, errorNumber, text) \
  BPU_FRAMEWORK_THROW_(statement, Class, errorNumber, text, GTEST_FATAL_FAILURE_)
