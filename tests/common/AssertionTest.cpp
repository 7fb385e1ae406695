/*
 * Checks that a failed verify logs one line with the caller's file, function and line, and a
 * passed one nothing.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "contract/Assertion.h"
#include "tests/support/Stage.h"

namespace common {
namespace {

TEST(Assertion, WritesOneLineThatNamesTheCallersPlace) {
    test::Stage stage;
    EXPECT_TRUE(verify(&stage));
    // The failing call must stay on the very next line.
    const int line = __LINE__ + 1;
    EXPECT_FALSE(verify(false));

    EXPECT_EQ(stage.countLogged("function:"), 1);
    EXPECT_EQ(
        stage.countLogged(fmt::format("tests/common/AssertionTest.cpp function:TestBody line:{}", line)), 1);
}

}  // namespace
}  // namespace common
