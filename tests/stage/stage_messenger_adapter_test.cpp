// What the messenger's messages ask of the stage, through the installed adapter.
#include "stage/stage_messenger_adapter.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

#include "gamedata/gamedata_state.h"
#include "gamedata/shared_lookups.h"
#include "net/messenger_stage_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_windows_data.h"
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

// The chat room's two flags are the stage's: hidden (inRoom) and new message; no stage, no flags.
TEST_F(StageMessengerAdapterTest, TheChatRoomFlagsAreTheStagesChatFlags) {
  MessengerStagePort& stage = GetMessengerStagePort();
  stage.SetChatRoomInRoom(1);
  EXPECT_EQ(stage.ChatRoomInRoom(), 0);
  auto my_stage = std::make_unique<MyStage>();
  g_pMyStage = my_stage.get();
  stage.SetChatRoomInRoom(1);
  stage.SetChatRoomNewMessage(stage.ChatRoomInRoom());
  EXPECT_EQ(my_stage->Chat().ChatRoomFlags, (std::array<uint8_t, 2>{1, 1}));
  stage.SetChatRoomInRoom(0);
  EXPECT_EQ(stage.ChatRoomInRoom(), 0);
  EXPECT_EQ(my_stage->Chat().ChatRoomFlags[0], 0);
  g_pMyStage = nullptr;
}

// The requests answer themselves while a web window or the cash shop is open.
TEST_F(StageMessengerAdapterTest, APendingWindowIsAWebWindowOrTheCashShop) {
  MessengerStagePort& stage = GetMessengerStagePort();
  EXPECT_FALSE(stage.PendingWindowOpen()) << "no stage";
  auto my_stage = std::make_unique<MyStage>();
  g_pMyStage = my_stage.get();
  const struct {
    uint32_t web;
    uint8_t shop;
    bool pending;
  } cases[] = {{0, 0, false}, {7, 0, true}, {0, 1, true}};
  for (const auto& c : cases) {
    my_stage->WindowsData().WebWindow = c.web;
    my_stage->WindowsData().CashShopOpen = c.shop;
    EXPECT_EQ(stage.PendingWindowOpen(), c.pending) << c.web << " " << int{c.shop};
  }
  g_pMyStage = nullptr;
}

}  // namespace
}  // namespace vaelmoor
