// The chat room's two flags as the toolkit's drawing reads them from the stage.
#include "stage/stage_flags.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "field/own_state_messages.h"
#include "gui/stage_flags_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_state.h"
#include "stage/stage_wiring.h"
#include "state/my_info_state.h"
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

}  // namespace
}  // namespace vaelmoor
