/*
 * Checks PerformTravelOrStanceSkill, which returns whether it handles a skill id and reports
 * separately, in the case's performed flag, whether the skill was carried out. Use prepares a
 * fresh player, empties the notices and runs one skill; ExpectNotice then inspects the refusal
 * text that was left behind. Job and readiness refusals are silent, while place, war, event and
 * inventory refusals leave one notice. The conditions live in shared stage, skill and account
 * state and in port fakes, so a test sets them before Use and puts them back before it checks the
 * next one.
 */
#include "skills/travel_stance_skills.h"

#include <gtest/gtest.h>

#include <functional>

#include "line_strike_fixture.h"
#include "stage/my_stage_combat.h"
#include "support/dialog_rules_port_fake.h"
#include "support/event_games_port_fake.h"
#include "support/feature_window_port_fake.h"
#include "support/pet_mode_rules_port_fake.h"
#include "support/ride_map_port_fake.h"
#include "tables/string_tbl.h"

namespace vaelmoor::test {
namespace {

class TravelStanceSkillsTest : public LineStrikeTest {
 protected:
  void TearDown() override {
    // The skills state is global. An event mode or event state left over from the place tests
    // would refuse skills in whichever test runs next.
    GetSkillsState() = {};
    LineStrikeTest::TearDown();
  }
  // A fresh use of `id`; whether it was performed.
  bool Use(int32_t id) {
    Fresh();
    // Emptied before every use, so ExpectNotice can demand exactly one record and a silent refusal
    // can be told from one with a text.
    MainNoticeLines = CNoticeLines{};
    SkillCase c = Case(id);
    EXPECT_TRUE(PerformTravelOrStanceSkill(c)) << id;
    return c.performed;
  }
  // The one notice of the last use: its text id must be `text`.
  void ExpectNotice(int32_t text, int32_t r, int32_t g, int32_t life, const char* what) {
    // The assertion leaves only this helper, not the calling test, but it keeps the index 0 reads
    // below from touching an empty list.
    ASSERT_EQ(NoticeRecords().size(), 1u) << what;
    EXPECT_EQ(NoticeTexts()[0], StringText(text)) << what << ": " << text;
    EXPECT_EQ(NoticeRecords()[0].r, r) << what;
    EXPECT_EQ(NoticeRecords()[0].g, g) << what;
    EXPECT_EQ(NoticeRecords()[0].life, life) << what;
  }

  PetModeRulesPortFake maps_;
  DialogRulesPortFake dialogs_;
};

TEST_F(TravelStanceSkillsTest, EachSkillStartsItsActionWithItsKind) {
  struct Row {
    int32_t id;
    int16_t kind;
    int16_t step;
  };
  // Value 1 becomes the action step of 10308, 11308, 13309 and 14309, hence the 7 in their rows;
  // the other skills set the step to 0.
  SetValue(1, 7.0f);
  for (const Row r :
       {Row{10308, 2212, 7}, Row{11308, 2212, 7}, Row{13309, 2731, 7}, Row{14309, 2731, 7},
        Row{10309, 2213, 0}, Row{11309, 2213, 0}, Row{10310, 2214, 0}, Row{11310, 2214, 0},
        Row{10311, 2539, 0}, Row{11311, 2539, 0}, Row{13310, 2732, 0}, Row{14310, 2732, 0},
        Row{31102, 2215, 0}, Row{31202, 2216, 0}, Row{32102, 2217, 0}, Row{32202, 2218, 0},
        Row{31206, 2513, 0}, Row{32206, 2512, 0}, Row{31304, 2505, 0}, Row{32304, 2506, 0}}) {
    // These start values differ from the expected ones, so a skill that forgets to write the
    // second effect kind or the step fails. The skill id is the opposite case: its -3 has to
    // survive.
    own_->m_effectKind2 = 5;
    own_->SetSkillId(-3);
    SetActionStep(*own_, 9);
    ASSERT_TRUE(Use(r.id)) << r.id;
    EXPECT_EQ(own_->m_effectKind, r.kind) << r.id;
    EXPECT_EQ(own_->m_effectKind2, 0) << r.id;
    EXPECT_EQ(GetActionStep(*own_), r.step) << r.id;
    EXPECT_EQ(SkillActState(*own_), 2) << r.id;
    EXPECT_EQ(SkillRelayKind(*own_), 2) << r.id;
    EXPECT_EQ(own_->m_hitCount, 3) << r.id;
    EXPECT_EQ(own_->m_nUseSkillId, r.id);
    EXPECT_EQ(own_->GetSkillId(), -3) << r.id << ": no action value";
    EXPECT_EQ(own_->GetSkillStep(), 0) << r.id;
  }
  EXPECT_EQ(damage_, -7);
  EXPECT_TRUE(tests_.calls.empty());
  // Use empties the notices each time, so this looks at the last row only.
  EXPECT_TRUE(NoticeRecords().empty());
  // An id from outside the group returns false, which is different from a handled skill that was
  // refused.
  EXPECT_FALSE([&] {
    SkillCase other = Case(31105);
    return PerformTravelOrStanceSkill(other);
  }());
}

TEST_F(TravelStanceSkillsTest, JobTestsAndReadinessRefuseSilentlyExceptForGameMasters) {
  info_->Character().job2 = 4;
  EXPECT_FALSE(Use(31102)) << "job line";
  info_->Character().job2 = 0;
  info_->Character().profileByte3 = 3;
  EXPECT_FALSE(Use(31102)) << "job grade";
  EXPECT_TRUE(Use(10309)) << "lines 10 to 14 have no job-line test";
  info_->Character().job1 = 4;
  EXPECT_FALSE(Use(10309)) << "job";
  info_->Character().job2 = 4;
  // All three job fields hold refusing values at this point, so only the account level can let
  // 31102 through.
  AccountLevel = 1;
  EXPECT_TRUE(Use(31102)) << "a game master uses it whatever the job";
  AccountLevel = 0;
  info_->Character().job1 = 2;
  info_->Character().job2 = 0;
  info_->Character().profileByte3 = 0;
  // The job fields are valid again and the account level is back at 0, so the running timer is the
  // only reason left to refuse.
  skill_.timerA = 3;
  EXPECT_FALSE(Use(31102));
  skill_.timerA = 0;
  Fresh();
  // Set after Fresh and run without Use, because Use would call Fresh again before the skill sees
  // the air state.
  own_->m_airState = 1;
  SkillCase busy = Case(31102);
  ASSERT_TRUE(PerformTravelOrStanceSkill(busy));
  EXPECT_FALSE(busy.performed) << "R0";
  EXPECT_TRUE(NoticeRecords().empty());
}

TEST_F(TravelStanceSkillsTest, TheTravelSkillsInThemeOneHundredTwo) {
  GetStageState().CurrentTheme = 102;
  stage_->Combat().PlayerCombatOn = 1;
  EXPECT_FALSE(Use(31304));
  ExpectNotice(1065060, 0, 255, 1000, "31304, combat on");
  EXPECT_FALSE(Use(32304));
  // Theme and combat both apply here, and 32304 answers with its combat text. Once combat is off,
  // the same skill gives 1065060 for the theme, which shows the order of its two tests.
  ExpectNotice(1065058, 0, 255, 1000, "32304, combat on");
  EXPECT_EQ(SkillActState(*own_), 0);
  EXPECT_EQ(own_->m_nUseSkillId, 0) << "no refusal writes the pending action";
  stage_->Combat().PlayerCombatOn = 0;
  EXPECT_FALSE(Use(32304));
  ExpectNotice(1065060, 0, 255, 1000, "32304 tests theme 102 after the combat");
}

TEST_F(TravelStanceSkillsTest, TheInfinityDungeonAndThemeOneThousand) {
  maps_.infinity_dungeon = true;
  EXPECT_FALSE(Use(31304));
  // Both skills use the same text here, so only the colour tells their refusals apart.
  ExpectNotice(1074285, 0, 255, 1600, "31304 green");
  EXPECT_FALSE(Use(32304));
  ExpectNotice(1074285, 255, 0, 1600, "32304 red");
  maps_.infinity_dungeon = false;
  GetStageState().CurrentTheme = 1000;
  EXPECT_FALSE(Use(31304));
  ExpectNotice(1010139, 0, 255, 1000, "31304 theme 1000");
  EXPECT_TRUE(Use(32304));
  EXPECT_TRUE(NoticeRecords().empty());
}

TEST_F(TravelStanceSkillsTest, ThePlaceTestsRefuseInTheirOrderWithTheirTexts) {
  EventGamesPortFake games;
  RideMapPortFake ride;
  FeatureWindowPortFake windows;
  struct Place {
    const char* name;
    std::function<void()> set;
    // The text expected from 31304; 0 means that it passes, as in the row with the chaos server
    // war on.
    int32_t first;
    int32_t second;  // 0: 32304 passes
  };
  StageState& s = GetStageState();
  // Each row sets one place condition on top of a neutral state. Some need two values: the chaos
  // war map alone stops 31304, but 32304 is stopped only when the ride port reports the war as
  // well.
  const Place places[] = {
      {"theme 23 stage 16", [&] { s.CurrentTheme = 23, s.CurrentStage = 16; }, 1090121, 1090121},
      {"theme 1950", [&] { s.CurrentTheme = 1950; }, 1090072, 1090072},
      {"theme 35 stage 3", [&] { s.CurrentTheme = 35, s.CurrentStage = 3; }, 1074418, 1074418},
      {"theme 66 stage 6", [&] { s.CurrentTheme = 66, s.CurrentStage = 6; }, 1090007, 1090006},
      {"theme 110 stage 63", [&] { s.CurrentTheme = 110, s.CurrentStage = 63; }, 1100064, 1100063},
      {"theme 35 stage 4, combat pending",
       [&] { s.CurrentTheme = 35, s.CurrentStage = 4, stage_->Combat().PlayerCombatPending = 1; },
       1065060, 1065058},
      {"event mode", [&] { GetSkillsState().EventMode = 3; }, 1030027, 1030027},
      {"event state 2", [&] { GetSkillsState().OwnEventState = 2; }, 1061029, 1061026},
      {"faction zone", [&] { maps_.faction_zone = true; }, 1063027, 1063024},
      {"chaos war map", [&] { maps_.chaos_war = true; }, 1065197, 0},
      {"chaos war map at war", [&] { maps_.chaos_war = true, ride.chaos_war = 1; }, 1065197,
       1065197},
      {"chaos server war stage", [&] { maps_.chaos_server_stage = true; }, 1065207, 1065207},
      {"chaos server war on", [&] { windows.warState = 1; }, 0, 1065207},
      {"war state 2", [&] { info_->War().warState = 2; }, 1060034, 1060032},
      {"property inventory 1", [&] { dialogs_.inventory_busy = 1; }, 1082015, 1082015},
      {"property inventory 2", [&] { dialogs_.inventory_busy = 2; }, 1080046, 1080045},
  };
  for (const Place& place : places) {
    for (const bool first : {true, false}) {
      // Everything a row can set is put back before the row is applied, since both skills and all
      // rows share this state. A new row that touches another field needs its reset here, or it
      // leaks into the rows after it.
      s.CurrentTheme = 1;
      s.CurrentStage = 1;
      stage_->Combat().PlayerCombatPending = 0;
      GetSkillsState() = {};
      maps_.faction_zone = maps_.chaos_war = maps_.chaos_server_stage = false;
      ride.chaos_war = 0;
      windows.warState = 0;
      info_->War().warState = 0;
      dialogs_.inventory_busy = 0;
      place.set();
      const int32_t text = first ? place.first : place.second;
      const bool performed = Use(first ? 31304 : 32304);
      if (text == 0) {
        EXPECT_TRUE(performed) << place.name << (first ? " 31304" : " 32304");
        EXPECT_TRUE(NoticeRecords().empty()) << place.name;
      } else {
        EXPECT_FALSE(performed) << place.name;
        ExpectNotice(text, 0, 255, 1000, place.name);
        EXPECT_EQ(SkillActState(*own_), 0) << place.name;
      }
    }
  }
}

TEST_F(TravelStanceSkillsTest, TheChanceRollSetsTheSpecialFlag) {
  for (const auto& [chance, flag] : {std::pair{100.0f, 1}, std::pair{0.0f, 0}}) {
    SetValue(1, chance);
    for (int32_t i = 0; i < 20; ++i) {
      // Starts from the opposite flag, so each use has to write it. Chances of 100 and 0 make the
      // roll certain, and 20 uses alternate between both skills.
      own_->SetSpecialFlag(static_cast<uint8_t>(1 - flag));
      ASSERT_TRUE(Use(i % 2 == 0 ? 31304 : 32304));
      EXPECT_EQ(own_->GetSpecialFlag(), flag) << chance;
      EXPECT_EQ(own_->GetSpecialValue(), chance);
    }
  }
  // The last loop pass left a special value of 0, so a 100 would show up if 31102 stored its
  // chance.
  SetValue(1, 100.0f);
  ASSERT_TRUE(Use(31102));
  EXPECT_EQ(own_->GetSpecialValue(), 0.0f) << "the last travel use's chance: 31102 sets none";
}

TEST_F(TravelStanceSkillsTest, TheFateRefusalOf10310AndThePropertyInventory) {
  EventGamesPortFake games;
  GetStageState().CurrentTheme = 102;
  Fresh();
  SkillActState(*own_) = 0;
  EXPECT_FALSE(Use(10310));
  ExpectNotice(1015440, 255, 0, 1600, "10310 in theme 102");
  EXPECT_TRUE(Use(10309)) << "10309 has no place test";
  GetStageState().CurrentTheme = 1;
  games.fate_war = true;
  EXPECT_FALSE(Use(11310));
  ExpectNotice(1015440, 255, 0, 1600, "11310 during the fate war");
  games.fate_war = false;
  // The two inventory states have different texts: 2 gives 10308 the text 1080044, and 1 gives
  // 14309 the text 1082015.
  dialogs_.inventory_busy = 2;
  EXPECT_FALSE(Use(10308));
  ExpectNotice(1080044, 0, 255, 1000, "10308, second flag");
  EXPECT_EQ(SkillActState(*own_), 0);
  EXPECT_EQ(GetActionStep(*own_), 0) << "before the action step";
  dialogs_.inventory_busy = 1;
  EXPECT_FALSE(Use(14309));
  ExpectNotice(1082015, 0, 255, 1000, "14309, first flag");
  EXPECT_TRUE(Use(31102)) << "the plain skills do not look at it";
}

}  // namespace
}  // namespace vaelmoor::test
