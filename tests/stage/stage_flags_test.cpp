// The chat room's two flags as the toolkit's drawing reads them from the stage.
#include "stage/stage_flags.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

class StageFlagsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetStageState(); }
  void TearDown() override {
    g_pMyStage = nullptr;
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

}  // namespace
}  // namespace vaelmoor
