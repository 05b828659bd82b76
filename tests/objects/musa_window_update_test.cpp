/*
 * Drives MusaWindow::Update one call at a time under a hand-set clock and checks the equip
 * cooldown overlay, the alpha pulses, the soul drain and the queue of level effects. The fixture
 * starts the clock at 100000 ms and links the state fake to its own player, so tests write start
 * times on the window, move the clock with At and then update. Cooldown and drain go by elapsed
 * milliseconds, while pulses and queued effects advance once per Update call even when the clock
 * stands still.
 */
#include <gtest/gtest.h>

#include "field/field_server.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "platform/clock.h"
#include "support/musa_effect_port_fake.h"
#include "support/musa_state_port_fake.h"
#include "support/viewed_character_port_fake.h"

namespace vaelmoor {
namespace {

class MusaWindowUpdateTest : public ::testing::Test {
 protected:
  // The objects state is reset before the clock is set and again after each test, because the
  // window and the player work on shared globals such as ViewingOtherPlayer.
  void SetUp() override {
    ResetObjectsState();
    SetTestClock(100000, LocalTime{});
    state_.player = &player_;
  }
  void TearDown() override {
    ClearTestClock();
    ResetObjectsState();
  }
  static void At(uint32_t ms) { SetTestClock(ms, LocalTime{}); }

  test::MusaStatePortFake state_;
  jObject_MyPlayer player_;
  MusaWindow musa_;
};

TEST_F(MusaWindowUpdateTest, TheEquipCooldownUnlocksAfterFiveWholeSeconds) {
  musa_.m_nEquipRequestTime = 100000;
  musa_.m_nCooldownFrame = 0;  // the server confirmed the request
  At(100000);
  musa_.Update();
  EXPECT_EQ(musa_.m_nCooldownFrame, 1) << "frame 0 is due at once";
  musa_.Update();
  EXPECT_EQ(musa_.m_nCooldownFrame, 1) << "frame 1 waits 83 ms";
  At(100084);
  musa_.Update();
  EXPECT_EQ(musa_.m_nCooldownFrame, 2);
  // 3916 ms have passed since the last frame, room for dozens of 83 ms frames, yet the counter
  // moves only from 2 to 3.
  At(104000);
  musa_.Update();
  EXPECT_EQ(musa_.m_nCooldownFrame, 3) << "at most one frame an update";
  // Elapsed time counts in whole seconds: 4999 / 1000 gives 4 and keeps the request, while 5000 /
  // 1000 gives 5, which zeroes the request time and jumps the frame to 60.
  At(104999);
  musa_.Update();
  EXPECT_NE(musa_.m_nEquipRequestTime, 0u) << "4.999 s are not five whole seconds";
  At(105000);
  musa_.Update();
  EXPECT_EQ(musa_.m_nEquipRequestTime, 0u);
  EXPECT_EQ(musa_.m_nCooldownFrame, 60);
}

TEST_F(MusaWindowUpdateTest, AnUnansweredRequestKeepsTheOverlayAtItsLastFrame) {
  musa_.m_nEquipRequestTime = 100000;
  // The loop runs past the five-second mark at 105000, so the limit of 60 is checked while the
  // request is pending and also after it has expired.
  for (uint32_t t = 100000; t <= 106000; t += 100) {
    At(t);
    musa_.Update();
    EXPECT_LE(musa_.m_nCooldownFrame, 60);
  }
  EXPECT_EQ(musa_.m_nCooldownFrame, 60);
  EXPECT_EQ(musa_.m_nEquipRequestTime, 0u);
}

TEST_F(MusaWindowUpdateTest, PulsesRiseByFourToTwoHundredAndFallByTwo) {
  musa_.m_bElementBonus = 1;
  // 196 + 4 reaches the top of 200, and the direction flips in that same update, so the next call
  // already falls by 2 to 198.
  musa_.m_nElementPulse = 196;
  musa_.Update();
  EXPECT_EQ(musa_.m_nElementPulse, 200);
  EXPECT_EQ(musa_.m_bElementPulseUp, 0);
  musa_.Update();
  EXPECT_EQ(musa_.m_nElementPulse, 198);
  musa_.m_bElementBonus = 0;
  musa_.Update();
  EXPECT_EQ(musa_.m_nElementPulse, 198) << "it keeps its last alpha when the bonus goes off";

  musa_.m_bIconPulse = 1;
  musa_.m_bIconPulseUp = 0;
  // From 1 a fall of 2 would give -1. The value is held at 0 and the direction turns up, so the
  // next update gives 4.
  musa_.m_nIconPulse = 1;
  musa_.Update();
  EXPECT_EQ(musa_.m_nIconPulse, 0);
  EXPECT_EQ(musa_.m_bIconPulseUp, 1);
  musa_.Update();
  EXPECT_EQ(musa_.m_nIconPulse, 4);
}

TEST_F(MusaWindowUpdateTest, SoulFormDrainsAPointASecond) {
  player_.m_soulForm = 1;
  state_.soulPoints = 3;
  musa_.m_nDrainTime = 100000;
  At(100999);
  musa_.Update();
  EXPECT_EQ(state_.soulPoints, 3);
  At(101000);
  musa_.Update();
  EXPECT_EQ(state_.soulPoints, 2);
  EXPECT_EQ(musa_.m_nDrainTime, 101000u);

  // The pause leaves the drain time at 101000. When the buff ends with the clock still at 105000,
  // a full second is long past and a point goes in that very update, but only one for the four
  // seconds.
  state_.drainStopped = true;
  At(105000);
  musa_.Update();
  EXPECT_EQ(state_.soulPoints, 2) << "a drain-stopping buff pauses it";
  state_.drainStopped = false;
  musa_.Update();
  EXPECT_EQ(state_.soulPoints, 1) << "and it resumes at once";

  state_.soulPoints = 0;
  At(110000);
  musa_.Update();
  EXPECT_EQ(state_.soulPoints, 0) << "nothing to drain";
  player_.m_soulForm = 0;
  state_.soulPoints = 5;
  At(120000);
  musa_.Update();
  EXPECT_EQ(state_.soulPoints, 5) << "only in soul form";
}

// While the character window shows another character, the soul points it shows for it run down
// a point a second of soul form too; the own drain's clock paces both.
TEST_F(MusaWindowUpdateTest, TheViewedCharactersShownPointsDrainWithTheOwn) {
  test::ViewedCharacterPortFake viewed;
  player_.m_soulForm = 1;
  state_.soulPoints = 5;
  viewed.shown = 2;
  musa_.m_nDrainTime = 100000;
  At(101000);
  musa_.Update();
  EXPECT_EQ(viewed.shown, 2) << "not while the window shows the own character";
  EXPECT_EQ(state_.soulPoints, 4);

  // This flag is a global, so the test sets it back to 0 at its end.
  ViewingOtherPlayer = 1;
  At(101999);
  musa_.Update();
  EXPECT_EQ(viewed.shown, 2) << "less than a second since the last drain";
  At(102000);
  musa_.Update();
  EXPECT_EQ(viewed.shown, 1);
  EXPECT_EQ(state_.soulPoints, 3);
  // The shown points go from 1 to 0 at 103000 and stay there at 104000, while the own points keep
  // falling from 3 to 1.
  At(103000);
  musa_.Update();
  At(104000);
  musa_.Update();
  EXPECT_EQ(viewed.shown, 0) << "it stops at 0";
  EXPECT_EQ(state_.soulPoints, 1);

  player_.m_soulForm = 0;
  viewed.shown = 3;
  At(106000);
  musa_.Update();
  EXPECT_EQ(viewed.shown, 3) << "only in soul form";
  ViewingOtherPlayer = 0;
}

TEST_F(MusaWindowUpdateTest, QueuedLevelChangesPlayInOrder) {
  musa_.m_EffectQueue = {1, 2};
  musa_.Update();
  EXPECT_EQ(musa_.m_bEffectRunning, 1) << "the first update starts the head";
  int32_t upUpdates = 0;
  // The cap of 500 makes a queue that never pops fail the count below instead of hanging the test.
  while (musa_.m_EffectQueue.size() == 2 && upUpdates < 500) {
    musa_.Update();
    ++upUpdates;
  }
  // 71 steps of 2 take the time past 140; the next update pops it.
  EXPECT_EQ(upUpdates, 72);
  ASSERT_EQ(musa_.m_EffectQueue.size(), 1u);
  EXPECT_EQ(musa_.m_bEffectRunning, 1) << "the down effect starts on the update that pops";
  EXPECT_FLOAT_EQ(musa_.m_fEffectTime, 0.0f);
  int32_t downUpdates = 0;
  while (!musa_.m_EffectQueue.empty() && downUpdates < 500) {
    musa_.Update();
    ++downUpdates;
    // The spread has a ceiling of 40.2 during the down effect; the extra 0.01 only absorbs float
    // rounding.
    EXPECT_LE(musa_.m_fEffectSpread, 40.2f + 0.01f);
  }
  EXPECT_EQ(downUpdates, 122) << "121 steps of 1 past 120, then the pop";
  EXPECT_EQ(musa_.m_bEffectRunning, 0);
}

TEST_F(MusaWindowUpdateTest, OnlyThePlayingHeadHasAParticleSystem) {
  test::MusaEffectPortFake effects;
  musa_.m_EffectQueue = {1, 2};
  musa_.Update();
  EXPECT_EQ(effects.calls, (std::vector<std::string>{"up"}));
  // These are the 72 updates an up effect needs until its pop. The down system must start in the
  // same update as that pop, not one later.
  for (int i = 0; i < 72; ++i) musa_.Update();
  EXPECT_EQ(effects.calls, (std::vector<std::string>{"up", "pop", "down"}));
  musa_.Reset();
  EXPECT_EQ(effects.calls.back(), "clear") << "a new session drops every effect";
  EXPECT_TRUE(musa_.m_EffectQueue.empty());
}

}  // namespace
}  // namespace vaelmoor
