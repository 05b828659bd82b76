// The timed quest: its count starts on arrival, draws the minutes and seconds left, reports
// the time-out to the field server once and is parked without a message when the player leaves.
#include "features/timers/runtime_quest_dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "../features_test_fixture.h"
#include "features/field_handlers/stage_leave.h"
#include "features/field_handlers/stage_skill_tests.h"
#include "features/minigame/stage_frame_event_adapter.h"
#include "gui/gui_manager.h"
#include "net/wire_bytes.h"
#include "support/loopback_server.h"

namespace vaelmoor {
namespace {

// Ticks the timed quest through the stage's frame adapter and checks its fields, its dialog and
// what a loopback field server receives. The timer counts updates, 40 to a second, down from
// 24000. Running out puts Mode to -1 and sends one report, while leaving puts Mode to 1 and stops
// the count silently. quest_ does not own the quest; it points at the one CreateRuntimeQuestDialog
// returned.
class RuntimeQuestDialogTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
    quest_ = &CreateRuntimeQuestDialog();
  }
  void TearDown() override {
    // A newly created quest is stopped and hidden, so a count begun here does not run on into the
    // next test.
    CreateRuntimeQuestDialog();
    GUIManager.dialogList.RemoveAll();
    FeaturesTest::TearDown();
  }
  // Picks out the time-out reports by the word 0x0202 at offset 2.
  std::vector<std::vector<uint8_t>> TimeUps(size_t bytes) {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& m : test::ClientMessages(server_, bytes))
      if (m.size() >= 4 && GetLe16(m.data() + 2) == 0x0202) out.push_back(m);
    return out;
  }
  static void Updates(int32_t n) {
    StageFrameEventAdapter stage;
    for (int32_t i = 0; i < n; ++i) stage.UpdateRuntimeQuestTimer();
  }

  test::LoopbackServer server_;
  RuntimeQuestDialog* quest_ = nullptr;
};

TEST_F(RuntimeQuestDialogTest, ArrivalStartsATenMinuteCount) {
  EXPECT_EQ(quest_->Stopped, 1);
  EXPECT_FALSE(quest_->Dialog.visible);
  Updates(10);
  EXPECT_EQ(quest_->Timer, 0) << "a stopped count does not run";
  StageFrameEventAdapter().BeginRuntimeQuest();
  EXPECT_EQ(quest_->Mode, 0);
  // 24000 updates at 40 a second are 600 seconds, or ten minutes.
  EXPECT_EQ(quest_->Timer, 24000);
  EXPECT_EQ(quest_->Running, 1);
  EXPECT_TRUE(quest_->Dialog.visible);
  EXPECT_EQ(quest_->Dialog.y, 10);
  EXPECT_TRUE(StageSkillTests().RuntimeQuestRunning());
  Updates(100);
  EXPECT_EQ(quest_->Timer, 23900);
  StageFrameEventAdapter().BeginRuntimeQuest();
  EXPECT_EQ(quest_->Timer, 24000) << "a new arrival restarts the count";
}

TEST_F(RuntimeQuestDialogTest, TheTimeOutIsReportedOnce) {
  quest_->Begin();
  Updates(24000);
  EXPECT_EQ(quest_->Mode, -1);
  EXPECT_FALSE(quest_->Dialog.visible);
  // The quest has already timed out, so these extra updates would expose a second report.
  Updates(50);
  const auto sent = TimeUps(16);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x05, 0x01, 0x02, 0x02, 0x10, 0x00, 0x17, 0x03, 0, 0, 0,
                                           0, 0x01, 0, 0, 0}));
}

TEST_F(RuntimeQuestDialogTest, LeavingParksTheCountWithoutAMessage) {
  quest_->Begin();
  Updates(500);
  StageLeave().ResetRuntimeQuestDialog();
  EXPECT_EQ(quest_->Mode, 1);
  EXPECT_EQ(quest_->Running, 0);
  EXPECT_EQ(quest_->Stopped, 1);
  EXPECT_FALSE(quest_->Dialog.visible);
  EXPECT_FALSE(StageSkillTests().RuntimeQuestRunning());
  // As many updates as a full count takes: a parked quest that still ran would time out and report
  // here.
  Updates(24000);
  EXPECT_TRUE(TimeUps(0).empty());
}

TEST_F(RuntimeQuestDialogTest, TheDigitsShowMinutesAndSeconds) {
  // Whole seconds are timer / 40, rounded down: 61 * 40 + 39 gives 61 seconds, shown as 0, 1, 0,
  // 1, and 39 gives zero. Ten minutes appear as 10 in the second place, with the first still 0.
  const struct {
    int32_t timer;
    std::array<int32_t, 4> digits;
  } cases[] = {{59 * 40, {0, 0, 5, 9}},
               {24000, {0, 10, 0, 0}},
               {61 * 40 + 39, {0, 1, 0, 1}},
               {39, {0, 0, 0, 0}}};
  for (const auto& c : cases) EXPECT_EQ(RuntimeQuestDialog::Digits(c.timer), c.digits) << c.timer;
}

}  // namespace
}  // namespace vaelmoor
