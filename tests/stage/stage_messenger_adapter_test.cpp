// What the messenger's messages ask of the stage, through the installed adapter.
#include "stage/stage_messenger_adapter.h"

#include <gtest/gtest.h>

#include <utility>

#include "gamedata/gamedata_state.h"
#include "gamedata/shared_lookups.h"
#include "net/messenger_stage_port.h"
#include "stage/stage_state.h"
#include "stage/stage_wiring.h"

namespace vaelmoor {
namespace {

class StageMessengerAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStageState();
    ResetGameDataState();
    InstallStage();
  }
  void TearDown() override {
    SetMessengerStagePort(nullptr);
    ResetGameDataState();
    ResetStageState();
  }
};

// The trade request's line names the item by the name table's two names.
TEST_F(StageMessengerAdapterTest, TheItemNamesAreTheNameTablesTwoNames) {
  MessengerStagePort& stage = GetMessengerStagePort();
  NameTable = {{0, 5, {u"Ari", u"Bow", u"Cap"}}, {0, 9, {u"Dun", u"Elm", u"Fir"}}};
  NameTableCount = 2;
  EXPECT_EQ(stage.ItemNameById(9), u"Dun");
  EXPECT_EQ(stage.ItemNameById2(9), u"Elm");
  EXPECT_EQ(stage.ItemNameById(7), u"");
}

TEST_F(StageMessengerAdapterTest, OnlyThemeSeventySevenIsTheCashShopsMap) {
  MessengerStagePort& stage = GetMessengerStagePort();
  for (const auto& [theme, shop] : {std::pair{77, true}, {1, false}, {76, false}}) {
    GetStageState().CurrentTheme = theme;
    EXPECT_EQ(stage.Theme77Map(), shop) << theme;
  }
}

}  // namespace
}  // namespace vaelmoor
