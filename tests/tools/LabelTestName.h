#pragma once
// Names the cases of a parameterised test after their labels: letters and
// digits are kept, anything else becomes '_' (a test name takes no more).
//
//   INSTANTIATE_TEST_SUITE_P(Models, SomeTest, ::testing::ValuesIn(cases), LabelTestName());
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace bpu::test {

struct LabelTestName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        std::string name;
        for (const char c : std::string(info.param.label)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    }
};

} // namespace bpu::test
