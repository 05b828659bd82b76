// The chat room's two flags as the toolkit's drawing reads them from the stage.
#include "stage/stage_flags.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "field/own_state_messages.h"
#include "gui/npc_sell_list.h"
#include "gui/stage_flags_port.h"
#include "objects/game_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_hud_data.h"
#include "stage/stage_state.h"
#include "stage/stage_wiring.h"
#include "state/my_info_state.h"
#include "state/stage_hint_port.h"
#include "state/state_wiring.h"

namespace vaelmoor {
namespace {

class StageFlagsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetStageState(); }
  void TearDown() override {
    g_pMyStage = nullptr;
    g_pMyInfoState = nullptr;
    SetStageFlagsPort(nullptr);
    ResetStageState();
  }
};

TEST_F(StageFlagsTest, TheChatRoomFlagsComeFromTheStageAndAreClearWithoutOne) {
  StageFlags flags;
  g_pMyStage = nullptr;
  EXPECT_FALSE(flags.ChatRoomHidden());
  EXPECT_FALSE(flags.ChatRoomHasNewMessage());
  auto stage = std::make_unique<MyStage>();
  g_pMyStage = stage.get();
  const struct {
    std::array<uint8_t, 2> set;
    bool hidden, fresh;
  } cases[] = {
      {{0, 0}, false, false}, {{1, 0}, true, false}, {{0, 1}, false, true}, {{1, 1}, true, true}};
  for (const auto& c : cases) {
    stage->Chat().ChatRoomFlags = c.set;
    EXPECT_EQ(flags.ChatRoomHidden(), c.hidden) << +c.set[0] << +c.set[1];
    EXPECT_EQ(flags.ChatRoomHasNewMessage(), c.fresh) << +c.set[0] << +c.set[1];
  }
}

// The menu button's tooltip shows the money the field's money message (107) last set.
TEST_F(StageFlagsTest, TheShownMoneyIsWhatTheMoneyMessageSet) {
  InstallState();
  InstallStage();
  EXPECT_EQ(GetStageFlagsPort().DisplayedMoney(), 0);  // no own state yet
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->OnStageEnter();
  const struct {
    int64_t amount;
    int32_t shown;
  } cases[] = {{1234567, 1234567}, {0, 0}, {int64_t{5} << 32, INT32_MAX}, {-7, -7}};
  for (const auto& c : cases) {
    uint8_t message[28] = {107, 0, 0, 0, sizeof(message)};  // type and size in the header
    for (int i = 0; i < 8; ++i) message[12 + i] = static_cast<uint8_t>(c.amount >> (8 * i));
    OnOwnStateMessage(107, message, sizeof(message));
    EXPECT_EQ(GetStageFlagsPort().DisplayedMoney(), c.shown) << c.amount;
  }
}

// The balloon the stage shows counts down while its on flag is 1, shows the chosen help-say entry
// and follows its anchor object; without a stage or an anchor it reads as absent.
TEST_F(StageFlagsTest, TheHelperBalloonIsTheStagesBalloon) {
  InstallStage();
  StageFlagsPort& flags = GetStageFlagsPort();
  double x = -1.0;
  double y = -1.0;
  EXPECT_FALSE(flags.HelperAnchorPosition(&x, &y));  // no stage
  auto stage = std::make_unique<MyStage>();
  g_pMyStage = stage.get();
  EXPECT_EQ(flags.HelperSayIndex(), -1);
  ShowHelperBalloon(*stage, 7, 1);
  EXPECT_EQ(flags.HelperBalloonCountdown(), 1200);
  EXPECT_EQ(flags.HelperSayIndex(), 7);
  EXPECT_FALSE(flags.HelperOn());
  stage->HudData().HelperOnFlag = 1;
  EXPECT_TRUE(flags.HelperOn());
  flags.SetHelperBalloonCountdown(3);
  EXPECT_EQ(stage->HudData().HelperBalloonCountdown, 3);
  EXPECT_FALSE(flags.HelperAnchorPosition(&x, &y));
  jObject anchor;
  anchor.SetPos(120.0, 340.0);
  stage->HudData().HelperBalloonAnchor = &anchor;
  ASSERT_TRUE(flags.HelperAnchorPosition(&x, &y));
  EXPECT_DOUBLE_EQ(x, 120.0);
  EXPECT_DOUBLE_EQ(y, 340.0);
  stage->HudData().HelperBalloonAnchor = nullptr;
}

// The own state's help tips show their help-say entry in the helper balloon for the frames asked.
TEST_F(StageFlagsTest, AHelpTipIsTheHelperBalloonsEntry) {
  InstallStage();
  GetStageHintPort().ShowHint(5, 1200);  // no stage: nothing
  auto stage = std::make_unique<MyStage>();
  g_pMyStage = stage.get();
  GetStageHintPort().ShowHint(6, 900);
  EXPECT_EQ(GetStageFlagsPort().HelperSayIndex(), 6);
  EXPECT_EQ(GetStageFlagsPort().HelperBalloonCountdown(), 900);
  SetStageHintPort(nullptr);
}

// Opening an NPC sell list clears the stage's request flag and sets its shop flag.
TEST_F(StageFlagsTest, OpeningAnNpcSellListSetsTheStagesShopFlags) {
  InstallStage();
  auto stage = std::make_unique<MyStage>();
  g_pMyStage = stage.get();
  stage->HudData().NpcRequestPending = 1;
  OpenNpcSellList(4000001);
  EXPECT_EQ(stage->HudData().NpcRequestPending, 0);
  EXPECT_EQ(stage->HudData().NpcShopOpen, 1);
}

}  // namespace
}  // namespace vaelmoor
