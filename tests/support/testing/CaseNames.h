#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>

namespace testing_support {

// A test name made from the text a case is about: ASCII letters and digits
// stay, spaces and punctuation become '_', control characters and characters
// outside ASCII become their code point ("U000A", "U00E9") and invalid UTF-8 a
// byte ("XFF"). An empty text reads "empty". Several parts are joined with
// "__". Texts that differ only in punctuation give the same name, which
// GoogleTest refuses at start: such a table names its cases itself.
std::string readableName(std::initializer_list<std::string_view> parts);

// Names each case of a table after its own `name` field.
struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

} // namespace testing_support
