/*
 * Drives MyInfoState::UpdateFrame one call at a time and checks what a frame does: counters step
 * down, buffs end, notices appear, effects fade and a delayed request goes out. A frame works
 * through its steps in a fixed order, and one of them can end it early, so some tests check which
 * steps ran. Countdowns are in frames, and the spoken ones use 40 frames to a second. Much of the
 * state is global, so the fixture resets it before and after, and it records sent messages and
 * buff icons for comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/field_state.h"
#include "field/own_state_messages.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/system_message.h"
#include "gui/user_info_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_display.h"
#include "state/own_pets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/own_war.h"
#include "state/state_sends.h"
#include "state/state_state.h"
#include "state/state_test_items.h"
#include "support/buff_bar_port_fake.h"
#include "support/faction_zone_event_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/preview_figure_port_fake.h"
#include "support/property_inventory_port_fake.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

// The attack wait that TryRestartDelay sets runs out in stage frames, so the next basic attack
// may start; before, a wait once set was never counted and every later attack was refused.
TEST(MyInfoStateFrameTest, TheAttackWaitRunsOutFrameByFrame) {
  auto state = std::make_unique<MyInfoState>();
  state->OnStageEnter();
  state->Combat().attackSpeed = 2;
  ASSERT_TRUE(state->TryRestartDelay());
  // The wait is read back instead of written as a number, so the test does not depend on the speed
  // table.
  const int32_t wait = state->Combat().attackDelay;
  ASSERT_GT(wait, 0);
  for (int32_t frame = 1; frame < wait; ++frame) {
    state->UpdateFrame();
    // The refused call must also leave the count alone; if it restarted the wait, the count would
    // not reach 0 on the last frame.
    EXPECT_FALSE(state->TryRestartDelay()) << "frame " << frame;
  }
  state->UpdateFrame();
  EXPECT_EQ(state->Combat().attackDelay, 0);
  state->UpdateFrame();
  EXPECT_EQ(state->Combat().attackDelay, 0) << "the wait went below 0";
  EXPECT_TRUE(state->TryRestartDelay());
}

// Covers counters of different widths in one go. The byte 200 is -56 when read as signed, so a
// step that runs only above 0 passes it by.
TEST(MyInfoStateFrameTest, CountersStepDownAndStopAtZero) {
  auto state = std::make_unique<MyInfoState>();
  state->OnStageEnter();
  state->Character().guiByte = 2;
  state->Character().guiValue = 1;
  state->SetLastValue(1);
  state->UpdateFrame();
  EXPECT_EQ(state->Character().guiByte, 1);
  EXPECT_EQ(state->Character().guiValue, 0);
  EXPECT_FALSE(state->HasTailValue());
  state->UpdateFrame();
  state->UpdateFrame();
  EXPECT_EQ(state->Character().guiByte, 0);
  EXPECT_EQ(state->Character().guiValue, 0);
  // A byte above 127 is negative as the step reads it, and stays.
  state->Character().guiByte = 200;
  state->UpdateFrame();
  EXPECT_EQ(state->Character().guiByte, 200);
}

TEST(MyInfoStateFrameTest, NothingMovesBeforeTheStateIsLoaded) {
  // OnStageEnter is left out on purpose here: until it has run, UpdateFrame returns without
  // touching a counter.
  auto state = std::make_unique<MyInfoState>();
  state->Combat().attackDelay = 5;
  state->Character().guiValue = 5;
  state->UpdateFrame();
  EXPECT_EQ(state->Combat().attackDelay, 5);
  EXPECT_EQ(state->Character().guiValue, 5);
}

class FrameUpdateTest : public test::ScratchDirTest {
 protected:
  FrameUpdateTest() {
    // The globals are cleared before OnStageEnter, so the state enters its stage with nothing left
    // over from another test.
    ResetFieldState();
    ResetStateState();
    ResetGuiState();
    ClearRecentSystemMessages();
    state_->OnStageEnter();
    SetStateSendLog(&sent_);
  }
  void TearDown() override {
    // The log is a global pointer to sent_, a member of this fixture, so it must be cleared before
    // the member is gone.
    SetStateSendLog(nullptr);
    ResetFieldState();
    ResetStateState();
    ResetGuiState();
    ClearRecentSystemMessages();
  }
  void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) state_->UpdateFrame();
  }
  // The records stay until ResetGuiState() clears them, so a test that wants the notices of one
  // frame has to reset in between.
  std::vector<std::u16string> NoticeTexts() const {
    std::vector<std::u16string> out;
    for (const test::NoticeRecord& r : test::NoticeRecords()) out.push_back(r.text);
    return out;
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::vector<std::vector<uint8_t>> sent_;
  test::BuffBarPortFake bar_;
};

// The buff of message 639 shows its icon on the first frame and takes it away once its 24000
// frames have run down.
TEST_F(FrameUpdateTest, TheBuffOf639ShowsItsIconAndRemovesItWhenItsTimeIsUp) {
  uint8_t m[20] = {};
  WriteFieldMsgHeader(m, 639, sizeof(m), 0);
  // The payload follows the 12-byte header; this 1 switches the buff on.
  PutLe32(m + 12, 1);
  OnOwnStateMessage(639, m, sizeof(m));
  ASSERT_EQ(Buff8871471Cooldown, 24000);
  // The first frame both adds the icon and counts, leaving 23999. The next 23998 frames bring it
  // to 1, and one more ends the buff, which makes 24000 in total.
  state_->UpdateFrame();
  ASSERT_EQ(bar_.adds, std::vector<uint32_t>{8871471});
  EXPECT_EQ(bar_.durations, std::vector<int32_t>{0});
  Frames(23998);
  EXPECT_EQ(bar_.Count(8871471), 1u);
  EXPECT_EQ(Buff8871471Active, 1);
  EXPECT_TRUE(bar_.removes.empty());
  state_->UpdateFrame();
  EXPECT_EQ(bar_.Count(8871471), 0u);
  EXPECT_EQ(bar_.removes, std::vector<uint32_t>{8871471});
  EXPECT_EQ(Buff8871471Active, 0);
  EXPECT_EQ(Buff8871471Cooldown, 0);
  // Further frames at 0 must neither add the icon again nor remove it twice.
  Frames(5);
  EXPECT_EQ(bar_.adds.size(), 1u);
  EXPECT_EQ(bar_.removes.size(), 1u);
}

TEST_F(FrameUpdateTest, AWarCountdownShowsItsMinuteAndLastSecondNotices) {
  test::StringTableFixture strings(
      {}, {{1061060, "one minute"}, {1061017, "%d s"}, {1061042, "%d min"}});
  state_->War().warState = 1;
  // The count steps before it is compared: 2401 becomes 2400, which is 60 seconds of 40 frames, so
  // the notice comes in this very frame.
  state_->War().warValue = 2401;
  state_->UpdateFrame();
  EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{u"one minute"});
  ResetGuiState();
  std::vector<std::u16string> seen;
  for (int32_t frame = 0; frame < 2400; ++frame) {
    state_->UpdateFrame();
    for (const std::u16string& text : NoticeTexts()) seen.push_back(text);
    // Clearing after a hit keeps one notice from being collected again in later frames, so the
    // list shows that each second was announced once.
    if (!NoticeTexts().empty()) ResetGuiState();
  }
  std::vector<std::u16string> expected;
  for (int32_t s = 10; s >= 1; --s) expected.push_back(FormatW(u"%d s", s));
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(state_->War().warValue, 0);

  ResetGuiState();
  state_->War().warState = 2;
  // 24001 steps to 24000, exactly 600 seconds, and is shown in minutes.
  state_->War().warValue = 600 * 40 + 1;
  state_->UpdateFrame();
  EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{u"10 min"});

  state_->War().warState = 3;
  state_->War().warValue = 2;
  Frames(5);
  EXPECT_EQ(state_->War().warValue, 1) << "state 3 holds its countdown at 1";
}

// Every timed slot counts down and is cleared, with its value, the frame its time reaches 0.
TEST_F(FrameUpdateTest, BuffSlotsAreClearedWhenTheirTimeRunsOut) {
  MyInfoState& s = *state_;
  OwnBuffs& b = s.Buffs();
  BuffSlot* slots[] = {&b.slot87,   &b.slot88,   &b.slot89,   &b.slot507, &b.slot508,
                       &b.hpBonusA, &b.hpBonusB, &b.mpBonusA, &b.mpBonusB};
  // The fields are bonus, time and value in that order, so 2 is the time and the slot lives for
  // two frames.
  for (BuffSlot* slot : slots) *slot = BuffSlot{7, 2, 9};
  // These are bare counters without a bonus or value beside them, spread over several parts of the
  // state; some are reached through accessors.
  int32_t* values[] = {
      &b.areaValues[6],  &b.slot750[0],    &s.Stats().timedValue, &s.value843(),
      &s.value1828(),    &b.buffArray[0],  &b.buffArray[4],       &b.areaTimes[7],
      &b.areaValues[0],  &s.msg712First(), &b.slot711.value,      &s.msg712Second(),
      &s.msg711Second(), &s.value713(),    &b.slot975.value,      &b.areaTimes[6]};
  // All start at 2, so one frame shows the step to 1 and the next the stop at 0.
  for (int32_t* v : values) *v = 2;
  b.inventoryValue = 1;
  s.UpdateFrame();
  for (BuffSlot* slot : slots) {
    EXPECT_EQ(slot->time, 1);
    EXPECT_EQ(slot->bonus, 7);
  }
  for (int32_t* v : values) EXPECT_EQ(*v, 1);
  s.UpdateFrame();
  for (BuffSlot* slot : slots) {
    EXPECT_EQ(slot->time, 0);
    EXPECT_EQ(slot->bonus, 0);
    EXPECT_EQ(slot->value, 0);
  }
  for (int32_t* v : values) EXPECT_EQ(*v, 0);
  EXPECT_EQ(b.inventoryValue, 0u);
  // A negative time is not counted.
  b.slot87 = BuffSlot{7, -3, 9};
  s.UpdateFrame();
  EXPECT_EQ(b.slot87.time, -3);
  EXPECT_EQ(b.slot87.bonus, 7);
}

TEST_F(FrameUpdateTest, ATorchWithATimeOfZeroIsClearedOnTheNextFrame) {
  // The fields are light and time. The light decides whether the torch is handled: lit with no
  // time left it goes out, while unlit it keeps its 5.
  state_->Buffs().torch = TorchState{2, 0};
  state_->UpdateFrame();
  EXPECT_EQ(state_->Buffs().torch.light, 0);
  EXPECT_EQ(state_->Buffs().torch.time, 0);
  state_->Buffs().torch = TorchState{0, 5};
  state_->UpdateFrame();
  EXPECT_EQ(state_->Buffs().torch.time, 5) << "an unlit torch does not count";
}

TEST_F(FrameUpdateTest, TheLowGaugeFlagFollowsTwentyPercentOfTheWholeHundreds) {
  struct Case {
    int32_t hp, maxHp;
    uint8_t low;
  };
  // The limit is maxHp / 100 in whole numbers, times 20. For 199 that is 1 * 20 = 20, so 21 is not
  // low although it is well under a fifth. A maximum of 0 gives the limit 0, which a gauge of 0
  // still meets.
  for (Case c : {Case{20, 100, 1}, Case{21, 100, 0}, Case{21, 199, 0}, Case{20, 199, 1},
                 Case{0, 0, 1}, Case{1, 0, 0}}) {
    state_->Stats().hp = c.hp;
    state_->Stats().maxHp = c.maxHp;
    state_->UpdateFrame();
    EXPECT_EQ(state_->Display().lowHpFlag, c.low) << c.hp << " of " << c.maxHp;
  }
  // While low, the first pulse rises by 10 up to 200 and turns.
  state_->Stats().hp = 1;
  state_->Stats().maxHp = 100;
  // The cases above ran low frames too, so the pulse is set back first. Twenty steps of 10 reach
  // 200 and flip the direction flag; the way down goes by 8, hence 192.
  state_->Skills().gaugePulses[0] = {0, 0};
  Frames(20);
  EXPECT_EQ(state_->Skills().gaugePulses[0][0], 200);
  EXPECT_EQ(state_->Skills().gaugePulses[0][1], 1);
  state_->UpdateFrame();
  EXPECT_EQ(state_->Skills().gaugePulses[0][0], 192);
}

// A missing "mask.spr" shows its box and ends the frame: the steps after the mask wait.
TEST_F(FrameUpdateTest, AMissingMaskSpriteSkipsTheRestOfTheFrame) {
  test::StringTableFixture strings({1150014});
  MyInfoState& s = *state_;
  // This map state with a value above 0 needs the mask, and the scratch directory has no such
  // file.
  s.Stats().mapState = 3;
  s.Stats().mapStateValues[0] = 50;
  // The two counters stand on either side of the mask step: the attack delay is counted before it,
  // guiValue after it.
  s.Combat().attackDelay = 4;
  s.Character().guiValue = 4;
  // With the countdown at 1, a frame that runs to its end would send 124, so an empty log shows
  // that the send was not reached.
  s.SetLevelPair(1);
  s.Display().displayState.levelPair[1] = 1;
  s.UpdateFrame();
  EXPECT_EQ(s.Combat().attackDelay, 3) << "steps before the mask ran";
  EXPECT_EQ(s.Character().guiValue, 4) << "steps after the mask did not";
  EXPECT_TRUE(sent_.empty());
  EXPECT_EQ(s.Stats().mapStateValues[0], 50);
  const auto boxes = RecentSystemMessages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"T1150014");
  // Once the state is over, the frame runs through again.
  s.Stats().mapState = 0;
  s.Stats().mapStateValues[0] = 0;
  s.UpdateFrame();
  EXPECT_EQ(s.Character().guiValue, 3);
  // The request was held back, not lost: its countdown did not move in the short frame and ends in
  // this one.
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(GetLe16(sent_[0].data() + 2), 124);
}

TEST_F(FrameUpdateTest, TheDelayedRequestSends124WithTheTargetMarkWhenItsCountdownEnds) {
  MyInfoState& s = *state_;
  // The countdown takes two frames, so the first must send nothing.
  s.SetLevelPair(2);
  s.Display().displayState.targetMark = 4321;
  s.Display().displayState.levelPair[1] = 2;
  s.UpdateFrame();
  EXPECT_TRUE(sent_.empty());
  s.UpdateFrame();
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].size(), 24u);
  EXPECT_EQ(GetLe16(sent_[0].data() + 2), 124);
  // The mark is the first field after the 12-byte header and is read back as 16 bits. It is
  // cleared once sent, and the frame after that sends nothing more.
  EXPECT_EQ(GetLe16(sent_[0].data() + 12), 4321);
  EXPECT_EQ(s.Display().displayState.targetMark, 0u);
  s.UpdateFrame();
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(FrameUpdateTest, AreaTimesFadeTheirEffectsInAndANegativeTimeLeavesItsAlpha) {
  MyInfoState& s = *state_;
  // A reference into the global effect state, so the checks below see what the frame wrote.
  auto& alpha = TheAreaEffectState().areaEffectAlpha;
  s.Buffs().areaTimes[0] = 2;   // kind 1
  s.Buffs().areaTimes[3] = -4;  // kind 5
  alpha[3] = 40.0f;
  // The index of a time is not always that of its alpha: time 5 drives alpha 7, while times 0 and
  // 3 drive alphas 0 and 3.
  s.Buffs().areaTimes[5] = 0;  // the named effect
  alpha[7] = 90.0f;
  s.UpdateFrame();
  EXPECT_EQ(alpha[0], 3.0f);
  EXPECT_EQ(alpha[3], 40.0f);
  EXPECT_EQ(alpha[7], 0.0f);
  // Alpha gains 3 in each counted frame, including the one where the time reaches 0, so it stands
  // at 6 here. The next frame finds the time at 0 and clears the alpha.
  s.UpdateFrame();
  EXPECT_EQ(s.Buffs().areaTimes[0], 0);
  EXPECT_EQ(alpha[0], 6.0f);
  s.UpdateFrame();
  EXPECT_EQ(alpha[0], 0.0f);
  EXPECT_EQ(s.Buffs().areaTimes[3], -4);
}

TEST_F(FrameUpdateTest, TheRideDelayAndTheNumberPopupRunDown) {
  MyInfoState& s = *state_;
  s.Pets().ridePetDelay = 2;
  s.Pets().pet1State.numberPopupLife = 2;
  s.Pets().pet1State.numberPopupValue = 77;
  s.UpdateFrame();
  EXPECT_EQ(s.Pets().ridePetDelay, 1);
  // The popup keeps its number while it has life left; the number goes back to 0 when the life is
  // used up.
  EXPECT_EQ(s.Pets().pet1State.numberPopupValue, 77);
  s.UpdateFrame();
  s.UpdateFrame();
  EXPECT_EQ(s.Pets().ridePetDelay, 0);
  EXPECT_EQ(s.Pets().pet1State.numberPopupLife, 0);
  EXPECT_EQ(s.Pets().pet1State.numberPopupValue, 0);
}

// The bars' widths divide by the gauge maxima; a maximum of 0 has no bar instead of a division
// by zero.
TEST(FilledBarWidthTest, AMaximumOfZeroGivesNoWidth) {
  int32_t w = -1;
  EXPECT_TRUE(FilledBarWidth(100, 5, 10, w));
  EXPECT_EQ(w, 50);
  // 99 * 1 / 3 is 33.
  EXPECT_TRUE(FilledBarWidth(99, 1, 3, w));
  EXPECT_EQ(w, 33);
  // The -1 is a marker: on a false return the function must leave the output untouched, even when
  // value and maximum are both 0.
  w = -1;
  EXPECT_FALSE(FilledBarWidth(100, 5, 0, w));
  EXPECT_EQ(w, -1);
  EXPECT_FALSE(FilledBarWidth(100, 0, 0, w));
}

// The faction zone's countdown starts at 2400 from its reset value and says its last ten
// seconds; in state 4 the second countdown speaks unless the event's counter is 2.
TEST_F(FrameUpdateTest, TheFactionZoneCountdownSaysItsLastSeconds) {
  test::StringTableFixture strings({}, {{1063002, "A%d"}, {1063001, "B%d"}});
  test::FactionZoneEventPortFake zone;
  zone.state = 23;
  // This frame only sets the countdown to 2400. Counting begins with the next one, so the loop of
  // 2400 frames ends exactly at 0.
  state_->UpdateFrame();
  EXPECT_EQ(zone.countdowns[0], 2400);
  std::vector<std::u16string> seen;
  for (int32_t frame = 0; frame < 2400; ++frame) {
    state_->UpdateFrame();
    for (const std::u16string& text : NoticeTexts()) seen.push_back(text);
    if (!NoticeTexts().empty()) ResetGuiState();
  }
  std::vector<std::u16string> expected;
  for (int32_t s = 10; s >= 1; --s) expected.push_back(FormatW(u"A%d", s));
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(zone.countdowns[0], 0);
  EXPECT_EQ(zone.countdowns[1], -1) << "the second countdown waits for state 4";

  zone.state = 4;
  // 81 steps to 80 in the silent frame, the point where two seconds would be said. Forty more
  // frames bring it to 40, which gives "B1" alone.
  zone.countdowns[1] = 81;
  zone.counter = 2;
  state_->UpdateFrame();
  EXPECT_TRUE(NoticeTexts().empty()) << "counter 2 keeps it quiet";
  zone.counter = 0;
  Frames(40);
  EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{u"B1"});
  // State 7 leaves the second countdown at 40, so it pauses instead of resetting.
  zone.state = 7;
  Frames(3);
  EXPECT_EQ(zone.countdowns[1], 40) << "other states count nothing";
}

// The property inventory's steps run in their places: its timers before the mask (so also in a
// frame the missing mask cuts short), its animations after the item services.
TEST_F(FrameUpdateTest, ThePropertyInventoryStepsRunInTheirPlaces) {
  test::PropertyInventoryPortFake property;
  state_->UpdateFrame();
  // The fake adds a letter for each call: t for the timers, a for the animations. The frame that
  // is cut short adds a t without an a.
  EXPECT_EQ(property.frame_calls, "ta");
  test::StringTableFixture strings({1150014});
  state_->Stats().mapState = 3;
  state_->Stats().mapStateValues[0] = 50;
  state_->UpdateFrame();
  EXPECT_EQ(property.frame_calls, "tat");
}

// The second charge record breathes and sparkles like the worn charge item, through its own
// pulse and its own particle manager.
TEST_F(FrameUpdateTest, TheSecondChargeRecordBreathesWhenFull) {
  test::StateItemFile file;
  // Sets the item's full charge to 250. A progress of 249 is 99.6 percent, cut to 99, which does
  // not count as full.
  file.Add(7, test::ItemRecordWriter(7, 8510005).Field(4, 250));
  file.Load();
  ItemData& record = g_StateState.secondChargeRecord;
  record = test::StateItem(8510005);
  record.Progress = 249;
  auto& pulses = state_->Display().chargePulses;
  state_->UpdateFrame();
  EXPECT_EQ(pulses[2][0], 0) << "99 % is not full";
  record.Progress = 250;
  Frames(3);
  // Three frames at 8 each give 24. Index 2 belongs to this record and index 1 to the worn item,
  // so the two must not mix.
  EXPECT_EQ(pulses[2][0], 24);
  EXPECT_EQ(pulses[1][0], 0) << "the worn item's pulse stays";
  // The file holds 8510005 alone. With an unknown id there is no full charge to compare with, so
  // the pulse stays at 24 instead of going on.
  record.itemId = 8510006;
  state_->UpdateFrame();
  EXPECT_EQ(pulses[2][0], 24) << "an item without a record stops its pulse";
}

// The preview figure runs only while one of its two windows shows it.
TEST_F(FrameUpdateTest, ThePreviewFigureRunsWhileItsWindowShows) {
  jObject_Player figure;
  test::PreviewFigurePortFake preview;
  preview.figure = &figure;
  CGUIDialog window;
  window.id = kMessengerUserInfoDialogId;
  GUIManager.dialogList.Add(&window);
  for (const uint8_t shown : {uint8_t{0}, uint8_t{1}}) {
    window.visible = shown;
    figure.tickTime = 5;
    // 77 is a marker: when the figure runs, its tickTime of 5 is copied over it, so the field
    // tells whether the figure was updated.
    figure.prevTickTime = 77;
    state_->UpdateFrame();
    EXPECT_EQ(figure.prevTickTime, shown != 0 ? 5u : 77u) << int{shown};
  }
  // The window is a local variable, so the manager has to drop its pointer before the test
  // returns.
  GUIManager.dialogList.RemoveAll();
}

}  // namespace
}  // namespace vaelmoor
