/*
 * Sends skill uses through SkillUse::Use and checks which are refused, with which notice, and what
 * a performed one changes. The fixture starts in a state where a plain skill passes, and a test
 * then breaks one condition. Past the checks the perform port is asked. Only if it performs are
 * costs taken, timers started and message 118 reported. Most tests record these calls with fakes,
 * while a few use a loopback field server, the real skill frame or the stage's timer pass, where
 * 40 frames make a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../field/field_test_support.h"
#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "field/field_server.h"
#include "gamedata/gamedata_state.h"
#include "gui/gui_services.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "skills/skill_frame.h"
#include "skills/skill_use.h"
#include "skills/skills_state.h"
#include "skills_test_fixture.h"
#include "stage/my_stage_combat.h"
#include "stage/stage_skill_port.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/state_test_items.h"
#include "support/dialog_rules_port_fake.h"
#include "support/event_games_port_fake.h"
#include "support/event_map_port_fake.h"
#include "support/field_own_player_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/own_state_stage_port_fake.h"
#include "support/skill_perform_port_fake.h"
#include "support/skill_use_port_fake.h"
#include "support/soul_warrior_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kTab = 3;
constexpr int32_t kIndex = 5;

// Notices pile up in this global, so a test with several cases empties it before each one to see
// only its own.
void ClearNoticeLines() {
  MainNoticeLines = CNoticeLines{};
}

// A loaded own state with a weapon and a second item worn, HP and MP 100, and the slot (3, 5).
class SkillUseTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    ResetGuiState();
    ResetSystemMessageState();
    ResetSkillsState();
    ResetGameDataState();
    // Launch form 0 refuses a use that is short of MP, while form 1 makes that depend on a switch.
    LoginKind = "0";
    info_ = &InstallOwnInfo();
    info_->Stats().hp = info_->Stats().maxHp = 100;
    info_->Stats().mp = info_->Stats().maxMp = 100;
    // Outside the soul form an ordinary skill needs both a fitting weapon in place 0 and an item
    // in place 1. Without them nearly every use here would stop at the equipment checks.
    info_->Pockets().equipment[0].itemId = 8040001;
    info_->Pockets().equipment[1].itemId = 8110001;
    // The fakes go in after the base SetUp, since its installer would otherwise replace them.
    SetSkillUsePort(&use_);  // the installer put the stage's own in
    // And its skill frame.
    SetSkillPerformPort(&perform_);
  }
  void TearDown() override {
    // These two are plain globals, so they are put back here even when a test leaves early on a
    // failed assertion.
    LoginKind.clear();
    AccountLevel = 0;
    ResetGameDataState();
    ResetSkillsState();
    ResetSystemMessageState();
    ResetGuiState();
    SkillsTest::TearDown();
  }

  // Puts `id` into slot (3, 5) and the skill table (with its rows), ready to use.
  SkillData& Learn(int32_t id, std::vector<std::pair<int32_t, float>> rows = {}, int8_t level = 1) {
    // EXPECT is used because ASSERT cannot return from a function with a result. In the rows, kind
    // 0 is the HP cost, kind 1 the MP cost and kind 19 the buff duration.
    EXPECT_TRUE(LoadTestSkills("M000011.spr", {{.id = id, .coolDown = 2.0f, .rows = rows}}));
    SkillData& slot = *info_->GetSlot(kTab, kIndex);
    // Assigning the whole record also clears the timers and the on state. A test can therefore
    // learn the same skill again and use it at once, without the cool-down of the last case.
    slot = SkillData{.id = id, .level = level};
    return slot;
  }

  static std::vector<std::u16string> NoticeTexts() {
    std::vector<std::u16string> out;
    for (const NoticeRecord& r : NoticeRecords()) out.push_back(r.text);
    return out;
  }

  // Each listed text reads as T and its number, so an expected notice names the string it came
  // from.
  StringTableFixture strings_{{1022035, 1010080, 1090045, 1120021, 1090017, 1090071, 1022064,
                               1062004, 1034006, 1034009, 1090073, 1020024, 1081009, 1052004,
                               1052012, 1010195, 1074120, 1010062, 1090072}};
  MyInfoState* info_ = nullptr;
  SkillPerformPortFake perform_;
  SkillUsePortFake use_;
  OwnStateStagePortFake icons_;
};

TEST_F(SkillUseTest, SpecialStateSendsItsSkillToTheFieldServerByteForByte) {
  LoopbackServer server;
  ASSERT_NO_FATAL_FAILURE(ConnectFieldServer(server));
  SendSerial = 300;  // the message itself carries serial 0

  // In this state skill 10408 goes straight to the field server and skips the normal path, so no
  // perform call is expected even for the skill that is sent.
  own_->m_specialStates[0] = 1;
  Learn(10408);
  GetStageSkillPort().UseSkill(kTab, kIndex, 0);  // through the stage's port
  Learn(10101);                                   // another skill in that state: nothing at all
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);

  // Both uses are over by now, so a single message proves that the second sent nothing.
  const std::vector<std::vector<uint8_t>> sent = SentBeforeMarker(server);
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t> expected{0x05, 0x01, 0x96, 0x01, 0x14, 0x00, 0xAF, 0x02, 0x00, 0x00,
                                      0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00};
  EXPECT_EQ(sent[0], expected);
  EXPECT_TRUE(perform_.calls.empty());
  EXPECT_TRUE(NoticeRecords().empty());
  GetFieldServer().Disconnect();
}

TEST_F(SkillUseTest, SecondAndThirdSpecialStatesSendOnlyTheirOwnSkill) {
  struct Case {
    size_t state;
    int32_t skill;
  };
  // The first two cases pair a state with its own skill, the last two with the skill of another
  // state. None of them may reach the normal perform path.
  for (const Case c : {Case{1, 11208}, Case{2, 11408}, Case{1, 10408}, Case{2, 11208}}) {
    own_->m_specialStates = {};
    own_->m_specialStates[c.state] = 1;
    Learn(c.skill);
    SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
    EXPECT_TRUE(perform_.calls.empty()) << c.skill;
  }
}

TEST_F(SkillUseTest, CoolDownOfOneRefusesSilentlyAndZeroGoesOn) {
  SkillData& slot = Learn(10101);
  // One remaining frame is enough to refuse, and the refusal leaves neither a notice nor a box.
  slot.timerA = 1;
  slot.timerB2 = 0;
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  EXPECT_TRUE(perform_.calls.empty());
  EXPECT_TRUE(NoticeRecords().empty());
  EXPECT_TRUE(RecentSystemMessages().empty());

  slot.timerA = 0;
  slot.timerB2 = 40;  // a timed skill's running time is no cool-down
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  ASSERT_EQ(perform_.calls.size(), 1u);
  EXPECT_EQ(perform_.calls[0].skillId, 10101);
  EXPECT_EQ(perform_.calls[0].tab, kTab);
  EXPECT_EQ(perform_.calls[0].index, kIndex);
}

TEST_F(SkillUseTest, PerformedUseTakesItsCostsStartsTheCoolDownAndReports) {
  // The row of kind 1 costs 30 MP, which leaves 70 of the 100.
  SkillData& slot = Learn(10101, {{1, 30.0f}});
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  ASSERT_EQ(perform_.calls.size(), 1u);
  EXPECT_EQ(info_->Stats().mp, 70);
  EXPECT_EQ(slot.timerA, 80);  // 2 seconds of 40 frames
  EXPECT_EQ(slot.timerA2, 80);
  EXPECT_EQ(slot.timerB2, 80);
  ASSERT_EQ(use_.sent118.size(), 1u);
  EXPECT_EQ(use_.sent118[0][0], kTab);
  EXPECT_EQ(use_.sent118[0][1], kIndex);

  // In the cool-down a second use does nothing.
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  EXPECT_EQ(perform_.calls.size(), 1u);
  EXPECT_EQ(use_.sent118.size(), 1u);
}

// The stage's frames run the timers down: 2 seconds later the skill goes again.
TEST_F(SkillUseTest, PerformedSkillIsUsedAgainOnceTheFramesRanItsTimersDown) {
  // The timer pass does nothing until this flag is set, and the loop below would run into its
  // limit.
  g_pProject->loaded = 1;
  SkillData& slot = Learn(31101);
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  ASSERT_EQ(perform_.calls.size(), 1u);
  EXPECT_EQ(slot.on, 1);
  int32_t frames = 0;
  // A use is tried after every frame, so the count is the first frame at which the skill passes.
  // After 79 frames timerA is 1 and refuses, and the 80th brings it to 0. The limit of 200 stops a
  // skill that stays refused.
  while (perform_.calls.size() == 1u && frames < 200) {
    GetStageSkillPort().UpdateSkillTimers();
    ++frames;
    SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  }
  EXPECT_EQ(frames, 80);
  EXPECT_EQ(perform_.calls.size(), 2u);
  EXPECT_EQ(use_.sent118.size(), 2u);
}

// Whatever the skill's timed handling in its list, the use waits only for the cool-down the frames
// run down: an untimed skill of tab 3, the sample world's strike in tab 0, and its aura in tab 3
// that the field server switched off again before its time was out.
TEST_F(SkillUseTest, SecondUseAfterTheCoolDownPerformsInEveryTab) {
  struct Case {
    int32_t tab;
    int32_t id;
    float coolDown;
    bool switchedOffByTheServer;
    int32_t frames;
  };
  g_pProject->loaded = 1;
  for (const Case c : {Case{3, 10101, 2.0f, false, 80}, Case{0, 4, 2.0f, false, 80},
                       Case{3, 33107, 1.0f, true, 40}, Case{3, 31101, 1.0f, true, 40}}) {
    SCOPED_TRACE(c.id);
    perform_.calls.clear();
    // Learn is not used here, as it fixes both the cool-down and the slot, and this table varies
    // them.
    ASSERT_TRUE(LoadTestSkills("M000011.spr", {{.id = c.id, .coolDown = c.coolDown, .rows = {}}}));
    SkillData& slot = *info_->GetSlot(c.tab, 0);
    slot = SkillData{.id = c.id, .level = 1};
    SkillUse::Use(g_pMyStage, c.tab, 0, 0);
    ASSERT_EQ(perform_.calls.size(), 1u);
    // Clearing only the on state leaves the cool-down running, so the use must still wait the full
    // 40 frames.
    if (c.switchedOffByTheServer) slot.on = 0;
    int32_t frames = 0;
    while (perform_.calls.size() == 1u && frames < 400) {
      GetStageSkillPort().UpdateSkillTimers();
      ++frames;
      SkillUse::Use(g_pMyStage, c.tab, 0, 0);
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(perform_.calls.size(), 2u);
    // The next case may use another tab, and a record left here would go on being run by the timer
    // pass.
    slot = SkillData{};
  }
}

// The sample world's strike (skill 4, 2 s) in tab 3 through the real skill frame: a second use
// while the cool-down runs is refused, one after it is performed again.
TEST_F(SkillUseTest, TheStrikeIsPerformedAgainByTheSkillFrameAfterItsCoolDown) {
  g_pProject->loaded = 1;
  SkillFrame frame;
  // The port now points to a local object, which is why the last line of the test puts the fake
  // back.
  SetSkillPerformPort(&frame);
  // Value 1 the damage factor, value 3 the step; row kinds outside the cost kinds.
  ASSERT_TRUE(LoadTestSkills(
      "M000011.spr",
      {{.id = 4, .coolDown = 2.0f, .rows = {{50, 0.0f}, {50, 100.0f}, {50, 0.0f}, {50, 10.0f}}}}));
  // Learn would put the skill into slot (3, 5) with a different set of rows, so the slot is filled
  // by hand.
  SkillData& slot = *info_->GetSlot(3, 0);
  slot = SkillData{.id = 4, .level = 1};
  // The real skill frame marks the player as acting, and no action is played out here. Without
  // this reset the second use could be refused for the player's state instead of the cool-down.
  const auto endAction = [this] {
    // What the action's end leaves: no pending step, act state or skill.
    own_->SetSkillStep(0);
    own_->m_nSpellSerial = 0;
    own_->m_nUseSkillId = 0;
  };
  SkillUse::Use(g_pMyStage, 3, 0, 0);
  ASSERT_TRUE(g_pMyStage->Combat().m_bSkillPerformed);
  ASSERT_EQ(use_.sent118.size(), 1u);
  endAction();
  // 79 of the 80 frames leave timerA at 1. The single pass further down brings it to 0.
  for (int32_t frame_no = 0; frame_no < 79; ++frame_no) GetStageSkillPort().UpdateSkillTimers();
  SkillUse::Use(g_pMyStage, 3, 0, 0);
  EXPECT_EQ(use_.sent118.size(), 1u) << "one frame of the cool-down is left";
  GetStageSkillPort().UpdateSkillTimers();
  SkillUse::Use(g_pMyStage, 3, 0, 0);
  EXPECT_TRUE(g_pMyStage->Combat().m_bSkillPerformed);
  EXPECT_EQ(use_.sent118.size(), 2u);
  SetSkillPerformPort(&perform_);
}

TEST_F(SkillUseTest, PerformedUseSendsMessage118ToTheFieldServerOnceInItsCoolDown) {
  LoopbackServer server;
  ASSERT_NO_FATAL_FAILURE(ConnectFieldServer(server));
  SendSerial = 300;
  FieldOwnPlayerPortFake own_player;
  own_player.player = FieldOwnPlayer{.x = 400.0f, .y = 300.0f, .direction = 1};
  // The installer sets the perform port too, so the fake has to be put back after it. In the other
  // order the use would run the real skill frame.
  InstallSkills();  // the stage's own skill-use side: message 118 goes to the field server
  SetSkillPerformPort(&perform_);

  Learn(10101);
  GetStageSkillPort().UseSkill(kTab, kIndex, 0);
  GetStageSkillPort().UseSkill(kTab, kIndex, 0);  // in the cool-down: nothing

  const auto sent = SentBeforeMarker(server);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 32u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 118);
  // The tab and the index take one byte each.
  EXPECT_EQ(sent[0][12], kTab);
  EXPECT_EQ(sent[0][13], kIndex);
  EXPECT_EQ(GetSkillsState().GlobalCoolDown, 120);
  GetFieldServer().Disconnect();
}

TEST_F(SkillUseTest, RefusedPerformTakesNoCosts) {
  Learn(10101, {{1, 30.0f}});
  // The port is still asked once, but its answer decides the rest: MP stays at 100 and nothing is
  // reported.
  perform_.performed = false;
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  EXPECT_EQ(perform_.calls.size(), 1u);
  EXPECT_EQ(info_->Stats().mp, 100);
  EXPECT_TRUE(use_.sent118.empty());
}

TEST_F(SkillUseTest, HpCostMustStayBelowTheHpAndMpCostMayEqualTheMp) {
  struct Case {
    int32_t skill;
    float hpCost, mpCost;
    int32_t hp, mp;
    bool performed;
  };
  // Paying 50 of 50 HP would leave 0, so the HP must be greater than the cost, while the MP may be
  // spent down to 0.
  const Case cases[] = {
      {10101, 50.0f, 0.0f, 50, 100, false},  // equal HP refuses
      {10101, 50.0f, 0.0f, 51, 100, true},
      {10101, 0.0f, 30.0f, 100, 30, true},   // equal MP passes
      {10101, 0.0f, 30.0f, 100, 29, false},  // launch form 0: refused
      {31106, 500.0f, 0.0f, 2, 100, true},   // 31106 only needs 2 HP
      {31106, 1.0f, 0.0f, 1, 100, false},
      {21103, 500.0f, 500.0f, 1, 1, true},  // area skills test no cost
      {102, 500.0f, 500.0f, 1, 1, true},    // nor the listed soul skills
  };
  for (const Case& c : cases) {
    ClearNoticeLines();
    perform_.calls.clear();
    std::vector<std::pair<int32_t, float>> rows;
    // A cost of 0 gets no row at all, so such a case runs without that kind of cost.
    if (c.hpCost != 0.0f) rows.push_back({0, c.hpCost});
    if (c.mpCost != 0.0f) rows.push_back({1, c.mpCost});
    Learn(c.skill, rows);
    info_->Stats().hp = c.hp;
    info_->Stats().mp = c.mp;
    SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
    EXPECT_EQ(perform_.calls.size(), c.performed ? 1u : 0u) << c.skill << " " << c.hp;
    if (!c.performed) {
      ASSERT_EQ(NoticeRecords().size(), 1u);
      const NoticeRecord notice = NoticeRecords()[0];
      // The refused cases have one cost each, so the cost that is not 0 tells which notice to
      // expect.
      EXPECT_EQ(notice.text, c.hpCost != 0.0f ? u"T1022064" : u"T1062004");
      EXPECT_EQ(notice.r, 255);
      EXPECT_EQ(notice.g, 50);
      EXPECT_EQ(notice.b, 50);
      EXPECT_EQ(notice.life, 1600);
    }
  }
}

TEST_F(SkillUseTest, HpCostWithoutAValueAtLevelTwentyIsNotTested) {
  // Rows hold one value at every level, so a zero at level 20 is a zero cost everywhere: the
  // entry takes no part even at 1 HP.
  Learn(10101, {{0, 0.0f}});
  info_->Stats().hp = 1;
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  EXPECT_EQ(perform_.calls.size(), 1u);
}

TEST_F(SkillUseTest, ShortMpUnderLaunchFormOneFollowsTheSkillUseSwitch) {
  Learn(10101, {{1, 30.0f}});
  info_->Stats().mp = 10;
  LoginKind = "1";
  SkillsState& skills = GetSkillsState();
  // Both values start away from 0 so that the refusal can be seen to clear them.
  skills.MpCheckFlag = 1;
  skills.MpCheckCountdown = 90;
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  EXPECT_TRUE(perform_.calls.empty());
  EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{u"T1062004"});
  EXPECT_EQ(skills.MpCheckFlag, 0);
  EXPECT_EQ(skills.MpCheckCountdown, 0);

  // The MP is still 10 against a cost of 30. With the switch at 0 that no longer refuses the use.
  skills.SkillUseSwitch = 0;
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  EXPECT_EQ(perform_.calls.size(), 1u);
}

TEST_F(SkillUseTest, NormalFormEquipmentChecksGiveTheirNotices) {
  struct Case {
    int32_t skill;
    int32_t weapon, second;
    const char16_t* notice;  // null: performed
  };
  // Each refused case has one thing wrong, so its notice shows which check stopped it. Weapon
  // 8090015 appears three times: skills 10101 and 2 are refused with it, while skill 3 passes.
  const Case cases[] = {
      {10101, 0, 8110001, u"T1022035"},
      {21103, 0, 8110001, nullptr},  // area skills need no weapon
      {10101, 8040001, 0, u"T1010080"},
      {10101, 9300011, 8110001, u"T1090045"},
      {10101, 8090015, 8110001, u"T1120021"},
      {10101, 8090161, 8110001, u"T1090017"},
      {10101, 9300500, 8110001, u"T1090071"},
      {3, 8090015, 8110001, nullptr},  // skills 1 and 3 take any weapon
      {2, 8090015, 8110001, u"T1120021"},
  };
  for (const Case& c : cases) {
    ClearNoticeLines();
    perform_.calls.clear();
    Learn(c.skill);
    // The worn items are overwritten in each round, so no case inherits the equipment of the one
    // before.
    info_->Pockets().equipment[0].itemId = c.weapon;
    info_->Pockets().equipment[1].itemId = c.second;
    SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
    if (c.notice == nullptr) {
      EXPECT_EQ(perform_.calls.size(), 1u) << c.skill << " " << c.weapon;
      EXPECT_TRUE(NoticeRecords().empty());
    } else {
      EXPECT_TRUE(perform_.calls.empty()) << c.skill << " " << c.weapon;
      EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{c.notice}) << c.skill;
    }
  }
}

TEST_F(SkillUseTest, SilentRefusalsOfStateAndMap) {
  struct Case {
    const char* what;
    // Lambdas without captures convert to a plain function pointer, so the player and the own
    // state come in as parameters.
    void (*arrange)(jObject_MyPlayer&, MyInfoState&);
  };
  const Case cases[] = {
      {"busy", [](jObject_MyPlayer& p, MyInfoState&) { p.m_busy = 1; }},
      {"status 18", [](jObject_MyPlayer&, MyInfoState& s) { s.Combat().stateByte = 18; }},
      {"status 26", [](jObject_MyPlayer&, MyInfoState& s) { s.Combat().stateByte = 26; }},
      {"stage mode", [](jObject_MyPlayer&, MyInfoState&) { GetSkillsState().StageModeValue = 1; }},
      {"battle mode 3", [](jObject_MyPlayer& p, MyInfoState&) { p.m_battleMode = 3; }},
      {"mode 6 with a lower area skill",
       [](jObject_MyPlayer& p, MyInfoState& s) {
         p.m_modeValue = 6;
         s.Skills().skillTab1[0] = SkillData{.id = 21103, .level = 5, .on = 1};
       }},
  };
  for (const Case& c : cases) {
    own_->m_busy = 0;
    own_->m_battleMode = 0;
    own_->m_modeValue = 0;
    info_->Combat().stateByte = 0;
    GetSkillsState().StageModeValue = 0;
    Learn(10101);
    c.arrange(*own_, *info_);
    SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
    EXPECT_TRUE(perform_.calls.empty()) << c.what;
    EXPECT_TRUE(NoticeRecords().empty()) << c.what;
  }
}

TEST_F(SkillUseTest, SpiritUseWithoutASpiritNamesTheCardState) {
  EventGamesPortFake cards;
  Learn(10101);
  // The last argument asks for the use by the spirit, which is refused here even though the skill
  // itself is ready.
  SkillUse::Use(g_pMyStage, kTab, kIndex, 1);
  EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{u"T1034009"});
  EXPECT_EQ(NoticeRecords()[0].r, 233);

  ClearNoticeLines();
  // A card in place 1 changes only the wording of the refusal, and the skill is still not
  // performed.
  cards.cards[1] = 7001;
  SkillUse::Use(g_pMyStage, kTab, kIndex, 1);
  EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{u"T1034006"});
  EXPECT_TRUE(perform_.calls.empty());
}

TEST_F(SkillUseTest, SoulWarriorTabNeedsASoulAndPassesItsLevelCheck) {
  SoulWarriorPortFake soul;
  // This provides the table record for skill 101. The slot of tab 7 is filled by hand below, once
  // the layout has that tab.
  Learn(101);
  SkillUse::Use(g_pMyStage, 7, 0, 0);  // no tab 7 in this layout: nothing
  EXPECT_TRUE(NoticeRecords().empty());

  info_->Skills().altSkillLayout = 1;  // the soul-warrior tab exists in this one

  info_->Skills().skillTab7[2] = SkillData{.id = 101, .level = 1};
  SkillUse::Use(g_pMyStage, 7, 2, 0);
  EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{u"T1020024"});

  soul.selected = 3;
  // The answers 0, 2 and 3 refuse, each with its own notice, and only 1 lets the use go on.
  const std::pair<int32_t, const char16_t*> checks[] = {
      {0, u"T1081009"}, {2, u"T1052004"}, {3, u"T1052012"}};
  for (const auto& [answer, text] : checks) {
    ClearNoticeLines();
    soul.level_check = answer;
    SkillUse::Use(g_pMyStage, 7, 2, 0);
    EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{text});
  }
  soul.level_check = 1;
  own_->m_soulForm = 1;
  SkillUse::Use(g_pMyStage, 7, 2, 0);
  ASSERT_EQ(perform_.calls.size(), 1u);
  EXPECT_EQ(soul.checked.back(), 2);
}

TEST_F(SkillUseTest, SoulFormNeedsTheSoulWeaponForOtherSkills) {
  // The normal weapon and second item are still worn, but in this form they do not count: place 17
  // must hold the soul weapon.
  own_->m_soulForm = 1;
  DialogRulesPortFake dialogs;
  Learn(10101);
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{u"T1074120"});

  ClearNoticeLines();
  info_->Pockets().equipment[17].itemId = 8990001;
  // The weapon is right now, so the running quest is the only reason left to refuse.
  dialogs.quest_running = true;
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{u"T1010195"});

  dialogs.quest_running = false;
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  EXPECT_EQ(perform_.calls.size(), 1u);
}

TEST_F(SkillUseTest, SkillMissingFromTheTableShowsABoxToGameMastersOnly) {
  Learn(10101);
  // The slot keeps the skill id while its record is gone, so the use gets as far as the lookup and
  // fails there.
  GetSkillTable().Clear();
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  EXPECT_TRUE(RecentSystemMessages().empty());
  // Account level 0 saw nothing at all. Level 2 gets the box, but the skill is not performed for
  // it either.
  AccountLevel = 2;
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"Not Exist in Table");
  EXPECT_EQ(RecentSystemMessages()[0].kind, kPlainNoticeKind);
  EXPECT_TRUE(perform_.calls.empty());
}

TEST_F(SkillUseTest, BuffSkillsShowTheirIconsWithTheBuffDuration) {
  struct Case {
    int32_t skill;
    std::vector<std::pair<int32_t, float>> rows;
    bool icons;
  };
  // Kind 19 gives the duration, 3 x 40 = 120 frames, and without it there are no icons. A row of
  // kind 18 suppresses them, except for listed skills such as 10110.
  const Case cases[] = {
      {10101, {{19, 3.0f}}, true},
      {10101, {{19, 3.0f}, {18, 1.0f}}, false},
      {10110, {{19, 3.0f}, {18, 1.0f}}, true},  // listed: icons despite the marker
      {10101, {}, false},
  };
  for (const Case& c : cases) {
    // The fake collects over all cases, so it is emptied for the count to belong to this one.
    icons_.added_buffs.clear();
    Learn(c.skill, c.rows);
    SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
    ASSERT_EQ(icons_.added_buffs.size(), c.icons ? 1u : 0u) << c.skill;
    if (c.icons) {
      EXPECT_EQ(icons_.added_buffs[0][0], static_cast<uint32_t>(c.skill));
      EXPECT_EQ(icons_.added_buffs[0][1], 120u);  // 3 seconds
    }
  }
}

TEST_F(SkillUseTest, MapRefusals) {
  Learn(10101);
  GetStageState().CurrentTheme = 102;
  GetStageState().CurrentStage = 61;
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{u"T1090073"});

  ClearNoticeLines();
  // This refusal depends on the dungeon state and comes as a box, while the one before was a
  // notice line.
  Learn(10308);
  GetStageState().CurrentTheme = 1105;
  GetSkillsState().DungeonState[0] = 3;
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1090072");

  EventMapPortFake events;
  events.ox_quiz = true;
  // The dungeon state is cleared so that the quiz map alone refuses 10308. The player stays in
  // theme 1105.
  GetSkillsState().DungeonState[0] = 0;
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  EXPECT_TRUE(perform_.calls.empty());
  Learn(1);
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);  // skill 1 works on the quiz map
  EXPECT_EQ(perform_.calls.size(), 1u);
}

TEST_F(SkillUseTest, GambleWindowRefusesSkill91014WithABoxBesideTheCentre) {
  EventGamesPortFake games;
  games.gamble_open = true;
  Learn(91014);
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1010062");
  EXPECT_TRUE(perform_.calls.empty());

  // With the window closed, the player's action state is enough to refuse the same skill.
  games.gamble_open = false;
  own_->m_actionStateValue = 1;
  SkillUse::Use(g_pMyStage, kTab, kIndex, 0);
  EXPECT_TRUE(perform_.calls.empty());
}

}  // namespace
}  // namespace vaelmoor::test
