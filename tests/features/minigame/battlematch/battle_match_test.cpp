#include "features/minigame/battlematch/battle_match.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <tuple>
#include <vector>

#include "../../features_test_fixture.h"
#include "core/code_page_fonts.h"
#include "features/features_state.h"
#include "field/field_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/stage_state.h"
#include "support/recording_sound_player.h"

namespace vaelmoor {
namespace {

// A stage in its scratch folder, which the recorded sound files go into.
class BattleMatchTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 5;
    stage_->LocalPlayer = &own_;  // the fight begins only with one
  }
  void TearDown() override {
    stage_->LocalPlayer = nullptr;
    FeaturesTest::TearDown();
  }
  static BattleMatch& M() { return GetBattleMatch(); }
  // The stage's countdown: it decreases the frames left, then updates the match.
  static void Frames(int32_t frames) {
    for (int32_t i = 0; i < frames && Duel.countdownA > 0; ++i) {
      --Duel.countdownA;
      M().Update(Duel.countdownA, Duel.countdownB);
    }
  }

  jObject_MyPlayer own_;
};

TEST_F(BattleMatchTest, ASixtySecondCountdownBeginsTheFightAt2159AndResetsWithoutAResult) {
  test::RecordingSoundPlayer sounds({"sound/ETC/fightstart.wav"});
  Duel.countdownA = Duel.countdownB = 60 * 40;
  M().nameA[0] = 'a';
  M().pvpCounters = {4, 9};
  Frames(240);
  EXPECT_EQ(M().fightStarts, 0);
  EXPECT_EQ(M().PvpFightOn, 0);
  Frames(1);
  EXPECT_EQ(Duel.countdownA, 2159);
  EXPECT_EQ(M().fightStarts, 1);
  EXPECT_EQ(M().PvpFightOn, 1);
  ASSERT_EQ(sounds.Started().size(), 1u);
  EXPECT_EQ(sounds.Started()[0].id, 461);
  Frames(2158);
  EXPECT_EQ(M().fightStarts, 1) << "the start sound plays once";
  EXPECT_EQ(M().PvpFightOn, 1);
  Frames(1);
  EXPECT_EQ(Duel.countdownA, 0);
  EXPECT_EQ(Duel.countdownB, 0) << "reset when the time ran out";
  EXPECT_EQ(M().PvpFightOn, 0);
  EXPECT_EQ(M().pvpCounters, (std::array<int32_t, 2>{0, 0}));
  EXPECT_EQ(M().nameA[0], 0);
}

TEST_F(BattleMatchTest, AResultEndsTheFightAtZeroAndKeepsRulesOnArenaMaps) {
  GetStageState().CurrentTheme = 110;
  GetStageState().CurrentStage = 65;
  M().PvpFightOn = 1;
  Duel.resultKind = 3;
  M().pvpCounters = {2, 3};
  M().Update(10, 2400);
  EXPECT_EQ(M().PvpRulesOn, 1);
  EXPECT_EQ(M().duelTarget, -1);
  EXPECT_EQ(M().pvpCounters[1], 3) << "kept while the result shows";
  M().Update(0, 2400);
  EXPECT_EQ(M().PvpFightOn, 0);
  EXPECT_EQ(M().pvpCounters, (std::array<int32_t, 2>{0, 0}));
  EXPECT_EQ(Duel.resultKind, 0);
  EXPECT_EQ(M().PvpRulesOn, 1);
  GetStageState().CurrentTheme = 1;
  Duel.resultKind = 1;
  M().Update(5, 2400);
  EXPECT_EQ(M().PvpRulesOn, 0);
}

TEST_F(BattleMatchTest, PairingAndResultNamesStayWithinTheirFields) {
  std::array<uint8_t, BattleMatch::kPairingBytes> p{};
  std::memset(p.data() + 13, 'x', 20);  // fills its field and runs into the padding
  std::memcpy(p.data() + 40, "bee", 3);
  PutLe32(p.data() + 36, 7);
  PutLe32(p.data() + 60, 9);
  PutLe32(p.data() + 64, 3);
  M().OnPairing(p.data(), p.size());
  EXPECT_EQ(std::strlen(M().nameA.data()), 19u);
  EXPECT_STREQ(M().nameB.data(), "bee");
  EXPECT_EQ(M().valueA, 7);
  EXPECT_EQ(M().valueB, 9);
  EXPECT_EQ(M().pairingState, 3);

  std::array<uint8_t, BattleMatch::kResultBytes> r{};
  r[12] = 1;            // a short result keeps the names
  Duel.resultKind = 1;  // as the dispatcher stores it
  std::memcpy(r.data() + 13, "won", 3);
  M().OnResult(r.data(), r.size());
  EXPECT_STREQ(M().nameB.data(), "bee");
  r[12] = 4;
  Duel.resultKind = 4;
  PutLe32(r.data() + 56, 12);
  M().OnResult(r.data(), r.size());
  EXPECT_STREQ(M().nameA.data(), "won");
  EXPECT_EQ(M().resultValueA, 12);
}

// The end of a result's display resets the match where the stage counts and the link reads it:
// the countdown stops, the result goes, and neither the pairing's leave nor the registration
// outlives it.
TEST_F(BattleMatchTest, ResetStopsTheStagesCountdownAndForgetsThePairingAndTheRegistration) {
  Duel.countdownA = 500;
  Duel.countdownB = 2400;
  Duel.resultKind = 3;
  Duel.DuelRequestOpen = 1;
  Msg677Pending = 1;
  M().Reset();
  EXPECT_EQ((std::tuple{Duel.countdownA, Duel.countdownB, Duel.resultKind}), (std::tuple{0, 0, 0}));
  EXPECT_EQ(Duel.DuelRequestOpen, 0);
  EXPECT_EQ(Msg677Pending, 0);
}

TEST_F(BattleMatchTest, MatchListRowsTakeLevelsSixtyTo194AndDropLaterOddEntries) {
  ClientCodePage = 949;
  CGUIDialog window;
  window.id = BattleMatch::kMatchListDialog;
  ASSERT_TRUE(
      window.AddListControl(BattleMatch::kMatchList, 0, 0, 400, 200, 6, nullptr, 0, 0, nullptr));
  GUIManager.dialogList.Add(&window);
  std::vector<uint8_t> m(BattleMatch::kMatchListBytes);
  const auto entry = [&](int i, int32_t level, const char* name) {
    uint8_t* e = m.data() + 12 + 48 * i;
    e[0] = 1;
    std::memcpy(e + 1, name, std::strlen(name));
    PutLe32(e + 44, static_cast<uint32_t>(level));
  };
  entry(0, 59, "low");
  entry(1, 60, "ok");
  entry(2, 100, "mid");
  entry(3, 194, "top");
  entry(4, 195, "over");
  entry(5, 70, "late");
  M().OnMatchList(m.data(), m.size());
  CGUIListControl* list = window.GetListControl(BattleMatch::kMatchList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(window.visible, 1);
  // Entry 0 (level 59) adds no row, so entry 1's cells, addressed to row 0, are dropped;
  // entry 2 becomes row 0 and entry 3's cells, addressed to row 1, are dropped as well; entry 4
  // is above 194.
  ASSERT_EQ(list->rows.size(), 1u) << "only entry 2 of the even entries shows";
  EXPECT_EQ(list->visible, 1);
  GUIManager.dialogList.RemoveAll();
  ClientCodePage = 0;
}

TEST_F(BattleMatchTest, NumberDigitsByStyle) {
  std::array<BattleMatch::Digit, 3> d{};
  ASSERT_EQ(BattleMatch::NumberDigits(0, 5, d), 1);
  EXPECT_EQ(d[0].frame, 5);
  EXPECT_EQ(d[0].dx, 0);
  ASSERT_EQ(BattleMatch::NumberDigits(0, 12, d), 2);
  EXPECT_EQ(d[0].frame, 1);
  EXPECT_EQ(d[0].dx, -20);
  EXPECT_EQ(d[1].frame, 2);
  EXPECT_EQ(d[1].dx, 20);
  ASSERT_EQ(BattleMatch::NumberDigits(0, 105, d), 3);
  EXPECT_EQ(d[0].dx, -40);
  EXPECT_EQ(d[1].frame, 0);
  EXPECT_EQ(d[2].dx, 40);
  ASSERT_EQ(BattleMatch::NumberDigits(1, 12, d), 2);
  EXPECT_EQ(d[0].dx, -15);
  ASSERT_EQ(BattleMatch::NumberDigits(1, 0, d), 1);
  EXPECT_EQ(d[0].frame, 0);
}

}  // namespace
}  // namespace vaelmoor
