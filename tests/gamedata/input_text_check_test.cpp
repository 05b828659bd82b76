// The input text check: a text the client's code page cannot hold, a forbidden word, a plain one.
#include "gamedata/input_text_check.h"

#include <gtest/gtest.h>

#include "gamedata/word_filter.h"

namespace vaelmoor {
namespace {

class InputTextCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildChatFilterListFrom({"blade"}); }
  void TearDown() override { BuildChatFilterListFrom({}); }
};

TEST_F(InputTextCheckTest, RefusesBrokenCharactersBeforeWordsAndWordsOnlyWithTheFilter) {
  EXPECT_EQ(CheckInputText("sword", true), 1);
  EXPECT_EQ(CheckInputText("", true), 1);
  EXPECT_EQ(CheckInputText("longblade", true), -1);
  EXPECT_EQ(CheckInputText("longblade", false), 1);
  // A lead byte without its trail byte is no character of the code page.
  EXPECT_EQ(CheckInputText("blade\xB0", true), -6);
}

}  // namespace
}  // namespace vaelmoor
