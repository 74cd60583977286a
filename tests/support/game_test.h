// The fixtures of tests that play the game. A missing resource or text fails whichever test meets it.
#pragma once

#include "foundation/ui/build.h"
#include "support/game_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vantor::test {

class GameTest : public testing::Test, public GameDriver {
protected:
    using GameDriver::GameDriver;

    void TearDown() override { EXPECT_THAT(missing, testing::IsEmpty()); }
};

class BilingualGameTest : public GameTest, public testing::WithParamInterface<Language> {
protected:
    BilingualGameTest() : GameTest(GetParam()) {}
};

inline std::string languageName(const testing::TestParamInfo<Language>& info) {
    return info.param == Language::french ? "fr" : "en";
}

} // namespace vantor::test

/// Runs every TEST_P of a suite, which derives from BilingualGameTest, in English and in French.
#define IN_BOTH_LANGUAGES(Suite)                                                                             \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Language::english, Language::french), languageName)
