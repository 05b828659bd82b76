// The movement step of the key pass: the move locks, the defence stance and the drop-down, the
// guild-war key, the jump's strength, the skill long and second jumps with their MP cost and
// report, the battle map's jumps and speeds, the walking speeds and the windows walking closes.
#include <gtest/gtest.h>

#include "core/core_state.h"

#include "gamedata/text_routines.h"

#include "core/text_buffers.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/exchange_shop_ids.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_control.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_processing_ids.h"
#include "gui/item_work_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/shop_state.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "net/wire_bytes.h"
#include "objects/object_fixtures.h"
#include "platform/input_keys.h"
#include "platform/rect.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_npc_text.h"
#include "stage/my_stage_war_maps.h"
#include "stage/my_stage_windows_data.h"
#include "stage_link_fixture.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "support/auto_hunt_port_fake.h"
#include "support/event_map_port_fake.h"
#include "support/player_own_state_port_fake.h"
#include "support/stage_click_port_fake.h"
#include "support/stage_frame_event_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/tutorial_guide_port_fake.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

class MovementKeysTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    player_.motionSet = motions_.get();
    player_.inUse = 1;
    player_.SetAction(0);
  }
  void TearDown() override {
    TestServerMode = 0;
    AccountLevel = 0;
    MyCharacterId = savedCharacterId_;
    stage_->Actions().PreviewRunMode = 0;
    ShopPurchase = {};
    StageLinkTest::TearDown();
  }
  // One poll holding exactly `keys` after the last, then the key pass: a key held in both
  // polls is held but not pressed.
  void Hold(std::initializer_list<uint8_t> keys) {
    KeyboardState state{};
    for (uint8_t k : keys) state[k] = 0x80;
    HeadlessInput::SetKeyboardState(state);
    input_->Update();
    ProcessStageKeys(*stage_, &player_);
  }
  // On the ground and idle, facing right, standing still.
  void Idle() {
    player_.SetAction(0);
    player_.m_airState = 0;
    player_.SetSpeed(0.0f);
    player_.moveSpeed = 0.0f;
    player_.SetDirection(1);
    player_.SetSkillStep(0);
    player_.SetLockState(0);
    player_.PendingMove = 0;
    player_.m_holdByte = 0;
    stage_->Actions().PlayerActionCode = 0;
  }
  void EquipWeapon() { info_->Pockets().equipment[0].itemId = 1010001; }
  std::vector<std::vector<uint8_t>> SentOfType(uint16_t type) {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (GetLe16(m.data() + 2) == type) out.push_back(m);
    return out;
  }
  static double DoubleAt(const std::vector<uint8_t>& m, size_t at) {
    double v = 0.0;
    std::memcpy(&v, m.data() + at, sizeof v);
    return v;
  }
  // The guild war on, with the stage effect held by the own character in its state 10.
  void GuildWarKeyReady() {
    MyCharacterId = 77;
    GetStageState().GuildWarPhase = 2;
    stage_->WarMaps().StageEffectA.OwnerId = 77;
    stage_->WarMaps().StageEffectA.State = 10;
    stage_->Frame().AckLockActive = 0;
  }
  // The first-form jump skill 2 at `level` in skill tab 0, and the skill table's record whose
  // per-level MP cost is 15 at every level.
  void LearnJumpSkill(int8_t level) {
    std::vector<uint8_t> file;
    AddSkillField(file, u"1");
    for (const char16_t* v :
         {u"3", u"-20", u"30", u"4", u"2", u"Jump", u"1", u"7", u"0", u"0", u"0", u"1", u"15"})
      AddSkillField(file, v);
    for (int i = 0; i < 40; ++i) AddSkillField(file, u"15");
    file.insert(file.end(), 256, 0);
    for (const char16_t* v : {u"1", u"15", u"16", u"0", u"18", u"19", u"20"})
      AddSkillField(file, v);
    WriteBytes("M000011.spr", file);
    ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
    info_->Skills().skillTab0[0].id = 2;
    info_->Skills().skillTab0[0].level = level;
  }
  void TakePremiumItem() {
    info_->Pockets().pockets[3][5].itemId = 8950150;
    info_->Pockets().pockets[3][5].Locked = 0;
  }
  // One skill record per id: the class value, the kind byte message 118 carries, an MP cost of
  // L at level L and a second-jump speed of -(20 + L).
  struct JumpRecord {
    int32_t id;
    int32_t classValue;
    int32_t kind;
  };
  void LoadJumpRecords(std::initializer_list<JumpRecord> records) {
    auto text = [](double v) {
      std::u16string t;
      for (char c : std::to_string(v)) t.push_back(static_cast<char16_t>(c));
      return t;
    };
    std::vector<uint8_t> file;
    AddSkillField(file, text(static_cast<double>(records.size())));
    for (const JumpRecord& r : records) {
      AddSkillField(file, u"3");
      AddSkillField(file, text(r.classValue));
      for (const char16_t* v : {u"30", u"4"}) AddSkillField(file, v);
      AddSkillField(file, text(r.id));
      AddSkillField(file, u"Jump");
      AddSkillField(file, u"1");
      AddSkillField(file, text(r.kind));
      for (const char16_t* v : {u"0", u"0", u"0", u"2"}) AddSkillField(file, v);
      AddSkillField(file, u"0");
      for (int level = 1; level <= 40; ++level) AddSkillField(file, text(level));
      AddSkillField(file, u"0");
      for (int level = 1; level <= 40; ++level) AddSkillField(file, text(-(20 + level)));
      file.insert(file.end(), 256, 0);
      for (const char16_t* v : {u"1", u"15", u"16", u"0", u"18", u"19", u"20"})
        AddSkillField(file, v);
    }
    WriteBytes("M000011.spr", file);
    GetSkillTable().Clear();
    ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
  }
  // In the air after a plain jump, ready for the second.
  void Airborne() {
    player_.m_airState = 1;
    player_.SetSpeed(-3.0f);
  }
  std::vector<std::vector<uint8_t>> Sent118() {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (GetLe16(m.data() + 2) == 118) out.push_back(m);
    return out;
  }

  int32_t savedCharacterId_ = MyCharacterId;
  std::unique_ptr<jMotionSet> motions_ = MakeUniformMotionSet(32);
  StringTableFixture texts_{{1062004, 1073109, 1090073}};
};

// The plain jump rises with the own character's jump strength, which the character's
// information message sets.
TEST_F(MovementKeysTest, TheJumpRisesWithTheOwnJumpStrength) {
  struct Case {
    uint8_t input;
    float speed;
  };
  for (const Case c : {Case{1, -24.0f}, Case{2, -22.0f}, Case{3, -20.0f}, Case{0, -7.0f}}) {
    player_.SetAction(0);
    player_.m_airState = 0;
    player_.SetSpeed(0.0f);
    info_->Combat().moveInputs = {c.input, c.input};
    Press({DIK_UP});
    EXPECT_EQ(player_.speed, c.speed) << int{c.input};
    EXPECT_EQ(player_.m_airState, 1) << int{c.input};
    EXPECT_EQ(player_.GetMotion(), 5) << int{c.input};
  }
}

TEST_F(MovementKeysTest, UpWithRightHeldJumpsWithoutChangingTheWalk) {
  player_.moveSpeed = 0.0f;
  Press({DIK_UP, DIK_RIGHT});
  EXPECT_EQ(player_.m_airState, 1);
  EXPECT_EQ(player_.moveSpeed, 0.0f);
}

TEST_F(MovementKeysTest, ThePreviewStageRunsAtNineWhileItsRunModeIsSet) {
  GetStageState().CurrentTheme = 0;
  info_->Combat().moveInputs = {2, 2};
  for (const uint8_t run : {uint8_t{1}, uint8_t{0}}) {
    stage_->Actions().PreviewRunMode = run;
    player_.SetAction(0);
    player_.moveSpeed = 0.0f;
    Press({DIK_RIGHT});
    EXPECT_EQ(player_.moveSpeed, run != 0 ? 9.0f : 3.6f) << int{run};
    EXPECT_EQ(player_.GetDirection(), 1);
  }
}

TEST_F(MovementKeysTest, StartingToWalkClosesTheDialogueAndTheRewardWindow) {
  CGUIDialog& npc = AddDialog(kNpcDialogId, true);
  npc.AddTextButton(kNpcSayCompleteButton, 0, 0, u"next", 0, nullptr);
  CGUIControl* next = npc.GetControlById(kNpcSayCompleteButton);
  ASSERT_NE(next, nullptr);
  CGUIDialog& reward = AddDialog(kQuestRewardDialogId, true);

  // Both arrows held stop the player and close nothing.
  next->mouseOver = 1;
  player_.moveSpeed = 5.0f;
  Press({DIK_LEFT, DIK_RIGHT});
  EXPECT_EQ(player_.moveSpeed, 0.0f);
  EXPECT_EQ(npc.visible, 1);
  EXPECT_EQ(reward.visible, 1);
  EXPECT_EQ(next->mouseOver, 1);

  Press({DIK_LEFT});
  EXPECT_EQ(npc.visible, 0);
  EXPECT_EQ(reward.visible, 0);
  EXPECT_EQ(next->mouseOver, 0);
  EXPECT_EQ(player_.GetDirection(), -1);

  // The next button loses its mark also while the dialogue is already hidden.
  next->mouseOver = 1;
  Press({DIK_RIGHT});
  EXPECT_EQ(next->mouseOver, 0);
}

TEST_F(MovementKeysTest, TheSkillLongJumpPaysItsCostAndReportsTheUse) {
  struct Case {
    int8_t level;
    float speed;
  };
  for (const Case c : {Case{1, -27.0f}, Case{4, -33.0f}, Case{5, -36.0f}, Case{6, -37.0f},
                       Case{7, -38.0f}, Case{8, -41.0f}}) {
    ASSERT_NO_FATAL_FAILURE(LearnJumpSkill(c.level));
    info_->Stats().mp = 100;
    player_.SetAction(0);
    player_.m_airState = 0;
    player_.SetSpeed(0.0f);
    Press({DIK_LCONTROL, DIK_UP});
    EXPECT_EQ(player_.speed, c.speed) << int{c.level};
    EXPECT_EQ(player_.m_airState, 2) << int{c.level};
    EXPECT_EQ(info_->Stats().mp, 85) << int{c.level};
    const auto sent = Sent118();
    ASSERT_EQ(sent.size(), 1u) << int{c.level};
    EXPECT_EQ(sent[0][12], 0);  // tab 0
    EXPECT_EQ(sent[0][13], 0);  // index 0
    EXPECT_EQ(sent[0][14], static_cast<uint8_t>(c.level));
    EXPECT_EQ(sent[0][15], 7);  // the record's kind byte
  }
}

TEST_F(MovementKeysTest, WithoutEnoughMpTheSkillLongJumpIsRefusedWithItsNotice) {
  ASSERT_NO_FATAL_FAILURE(LearnJumpSkill(5));
  info_->Stats().mp = 10;
  Press({DIK_LCONTROL, DIK_UP});
  EXPECT_EQ(player_.m_airState, 0);
  EXPECT_EQ(player_.speed, 0.0f);
  EXPECT_EQ(info_->Stats().mp, 10);
  EXPECT_EQ(Notices(), std::vector<int32_t>{1062004});
  EXPECT_TRUE(Sent118().empty());

  // Any other test-server mode refuses silently.
  MainNoticeLines.count = 0;
  TestServerMode = 2;
  Press({DIK_LCONTROL, DIK_UP});
  EXPECT_EQ(player_.m_airState, 0);
  EXPECT_TRUE(Notices().empty());

  // Without the jump skill nothing happens at all.
  TestServerMode = 0;
  info_->Skills().skillTab0[0].id = 0;
  info_->Stats().mp = 100;
  Press({DIK_LCONTROL, DIK_UP});
  EXPECT_EQ(player_.m_airState, 0);
  EXPECT_TRUE(Notices().empty());
}

// The walking rule away from the preview stage, the cash shop and the battle map: walk skill
// level 3, a base walking speed of 3.6 and a current speed of 2.0 that some rows keep.
TEST_F(MovementKeysTest, TheWalkingRuleFollowsFormSkillConditionEffectsAndPremium) {
  struct Case {
    bool second;
    bool skill;
    bool on;
    bool premium;
    bool effect;
    uint8_t condition;
    float speed;
  };
  const Case cases[] = {
      // Second form: skill 101 need not be switched on; the premium bonus does not count.
      {true, true, false, false, false, 8, 5.0f},
      {true, true, false, false, true, 12, 5.0f},
      {true, true, false, true, false, 0, 10.0f},
      {true, true, false, false, true, 0, 3.6f},
      {true, false, false, false, false, 8, 2.0f},
      {true, false, false, false, false, 0, 2.0f},
      {true, false, false, false, true, 0, 3.6f},
      // First form with skill 1 switched on.
      {false, true, true, false, false, 28, 4.0f},
      {false, true, true, true, false, 8, 4.5f},
      {false, true, true, true, true, 8, 2.25f},
      {false, true, true, false, true, 8, 2.0f},
      {false, true, true, false, false, 0, 8.0f},
      {false, true, true, true, false, 0, 8.5f},
      {false, true, true, true, true, 0, 3.6f},
      // First form otherwise (skill 1 switched off counts as none).
      {false, true, false, true, false, 8, 1.8f},
      {false, false, false, false, true, 12, 0.9f},
      {false, false, false, true, false, 0, 3.6f},
      {false, false, false, false, true, 0, 3.6f},
  };
  info_->Combat().moveInputs = {2, 2};
  for (const Case& c : cases) {
    info_->Skills().skillTab0[1] = {};
    info_->Skills().skillTab5[1] = {};
    SkillData& walk = c.second ? info_->Skills().skillTab5[1] : info_->Skills().skillTab0[1];
    if (c.skill) {
      walk.id = c.second ? 101 : 1;
      walk.level = 3;
      walk.on = c.on ? 1 : 0;
    }
    info_->Pockets().pockets[3][5] = {};
    if (c.premium) TakePremiumItem();
    player_.m_soulForm = c.second ? 1 : 0;
    player_.m_nCondition = c.condition;
    player_.WalkEffectB = c.effect ? 1 : 0;
    player_.SetAction(0);
    player_.moveSpeed = 2.0f;
    Press({DIK_RIGHT});
    EXPECT_FLOAT_EQ(player_.moveSpeed, c.speed)
        << "second " << c.second << " skill " << c.skill << " on " << c.on << " premium "
        << c.premium << " effect " << c.effect << " condition " << int{c.condition};
  }
}

TEST_F(MovementKeysTest, WalkingOnTheSpecialStageTellsItsGuideTheDirection) {
  StageFrameEventPortFake events;
  GetStageState().CurrentStage = 91;
  Press({DIK_RIGHT});
  Press({DIK_LEFT});
  EXPECT_EQ(events.calls, (std::vector<std::string>{"tutorial notify 2,1", "tutorial notify 1,1"}));

  // Not with the slow condition, a walk effect, in the second form or on another map.
  events.calls.clear();
  player_.m_nCondition = 8;
  Press({DIK_RIGHT});
  player_.m_nCondition = 0;
  player_.WalkEffectC = 1;
  Press({DIK_RIGHT});
  player_.WalkEffectC = 0;
  player_.m_soulForm = 1;
  Press({DIK_RIGHT});
  player_.m_soulForm = 0;
  GetStageState().CurrentStage = 90;
  Press({DIK_RIGHT});
  EXPECT_TRUE(events.calls.empty());
}

// While the tutorial guide holds the player, the use key, the jump key and the walk are not
// read on its maps; the guide's lock means nothing elsewhere.
TEST_F(MovementKeysTest, TheTutorialGuidesPlayerLockHoldsTheUseKeyTheJumpAndTheWalk) {
  StageFrameEventPortFake events;
  TutorialGuidePortFake guide;
  guide.runs = true;
  guide.playerLock = 1;
  EquipWeapon();
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 91;
  Idle();
  Press({DIK_DOWN});
  EXPECT_EQ(player_.PendingMove, 0);
  Idle();
  Press({DIK_UP});
  EXPECT_EQ(player_.m_airState, 0);
  EXPECT_EQ(player_.speed, 0.0f);
  Idle();
  Press({DIK_LEFT});
  EXPECT_EQ(player_.GetDirection(), 1);
  EXPECT_EQ(player_.moveSpeed, 0.0f);
  EXPECT_TRUE(events.calls.empty());

  // Let go, the same keys act.
  guide.playerLock = 0;
  Idle();
  Press({DIK_DOWN});
  EXPECT_EQ(player_.PendingMove, 1);
  Idle();
  Press({DIK_UP});
  EXPECT_EQ(player_.m_airState, 1);
  Idle();
  Press({DIK_LEFT});
  EXPECT_EQ(player_.GetDirection(), -1);
  EXPECT_GT(player_.moveSpeed, 0.0f);

  // Off the tutorial maps the lock is not read.
  guide.playerLock = 1;
  GetStageState().CurrentStage = 90;
  Idle();
  Press({DIK_LEFT});
  EXPECT_EQ(player_.GetDirection(), -1);
  EXPECT_GT(player_.moveSpeed, 0.0f);
}

// Walking ends the item service window's first running mode with its cells, combo box and
// companion windows, unless the service is busy or one of the modes that outlive a walk runs.
TEST_F(MovementKeysTest, WalkingEndsTheItemServiceWindowsFirstRunningMode) {
  const std::vector<CaptionEntry> before = CaptionEntryList;
  struct Case {
    const char* what;
    uint32_t also;  // a second running mode
    uint8_t busy;
    bool closes;
  };
  const Case cases[] = {
      {"plain", 500009, 0, true},
      {"service busy", 500009, 1, false},
      {"mode 500014 runs", 500014, 0, false},
      {"mode 500015 runs", 500015, 0, false},
      {"mode 500021 runs", 500021, 0, false},
  };
  CGUIDialog& service = AddDialog(kCaptionsDialogId, true);
  CGUISlot* cell = nullptr;
  ASSERT_TRUE(service.AddSlot(kCaptionsCell7, 0, 0, 0, 34, 34, 0, &cell));
  CGUIComboBox* combo = nullptr;
  ASSERT_TRUE(service.AddComboBox(kCaptionsCombo, 0, 0, 100, 20, nullptr, 0, 0, &combo));
  CGUIDialog& bar = AddDialog(kUnificationBarDialogId, true);
  CGUIDialog& cash = AddDialog(kRecommendCashDialogId, true);
  for (const Case& c : cases) {
    service.visible = bar.visible = cash.visible = 1;
    cell->SetContent(8000101, 3, 4);
    combo->RemoveAllItems();
    combo->AddItem(1, u"one", 0);
    CaptionEntryList = before;
    CaptionEntryList.push_back(CaptionEntry{500002, 0});
    CaptionEntryList.push_back(CaptionEntry{500004, 1});
    CaptionEntryList.push_back(CaptionEntry{c.also, 1});
    info_->Display().service.serviceBusy = c.busy;
    info_->Display().displayState.modeFlags[3] = 1;
    Idle();
    Press({DIK_LEFT});
    EXPECT_EQ(service.visible, c.closes ? 0 : 1) << c.what;
    EXPECT_EQ(bar.visible, c.closes ? 0 : 1) << c.what;
    EXPECT_EQ(cash.visible, c.closes ? 0 : 1) << c.what;
    EXPECT_EQ(cell->ContentId, c.closes ? -1 : 8000101) << c.what;
    EXPECT_EQ(combo->GetItemCount(), c.closes ? 0 : 1) << c.what;
    EXPECT_EQ(CaptionEntryList[before.size() + 1].active, c.closes ? 0 : 1) << c.what;
    EXPECT_EQ(CaptionEntryList[before.size() + 2].active, 1) << c.what;
    EXPECT_EQ(info_->Display().displayState.modeFlags[3], c.closes ? 0 : 1) << c.what;
    EXPECT_EQ(player_.GetDirection(), -1) << c.what;
  }
  // A hidden window is left as it is.
  service.visible = 0;
  CaptionEntryList = before;
  CaptionEntryList.push_back(CaptionEntry{500004, 1});
  info_->Display().service.serviceBusy = 0;
  Idle();
  Press({DIK_RIGHT});
  EXPECT_EQ(CaptionEntryList.back().active, 1);
  EXPECT_EQ(service.visible, 0);
  CaptionEntryList = before;
}

// Walking closes the mixture window unless the item service is busy.
TEST_F(MovementKeysTest, WalkingClosesTheMixtureWindowUnlessTheServiceIsBusy) {
  CGUIDialog& mixture = AddDialog(kTorvaMixtureDialogId, true);
  info_->Display().service.serviceBusy = 1;
  Idle();
  Press({DIK_LEFT});
  EXPECT_EQ(mixture.visible, 1);
  info_->Display().service.serviceBusy = 0;
  Idle();
  Press({DIK_RIGHT});
  EXPECT_EQ(mixture.visible, 0);
}

// The premium bonus raises the jump skill's level by 2 for its cost and its height; the report
// still carries the learnt level.
TEST_F(MovementKeysTest, ThePremiumBonusLengthensTheSkillLongJump) {
  ASSERT_NO_FATAL_FAILURE(LoadJumpRecords({{2, 1, 7}}));
  info_->Skills().skillTab0[0] = {};
  info_->Skills().skillTab0[0].id = 2;
  info_->Skills().skillTab0[0].level = 5;
  for (const bool premium : {false, true}) {
    info_->Pockets().pockets[3][5] = {};
    if (premium) TakePremiumItem();
    info_->Stats().mp = 100;
    player_.SetAction(0);
    player_.m_airState = 0;
    player_.SetSpeed(0.0f);
    Press({DIK_LCONTROL, DIK_UP});
    EXPECT_EQ(player_.speed, premium ? -38.0f : -36.0f) << premium;
    EXPECT_EQ(info_->Stats().mp, premium ? 93 : 95) << premium;
    const auto sent = Sent118();
    ASSERT_EQ(sent.size(), 1u) << premium;
    EXPECT_EQ(sent[0][14], 5) << premium;
  }
}

// The second jump pays the skill's cost at its level and reports it with the skill's tab and
// place: the area skill of the own job line in tab 2, skill 107 in tab 5 in the second form.
TEST_F(MovementKeysTest, TheSkillSecondJumpPaysAndReportsItsSkill) {
  ASSERT_NO_FATAL_FAILURE(LoadJumpRecords({{21203, 3, 9}, {107, 0, 6}}));
  struct Case {
    bool second;
    int32_t tab;
    int32_t index;
    int8_t level;
    uint8_t on;
  };
  for (const Case c : {Case{false, 2, 3, 4, 1}, Case{true, 5, 2, 6, 0}}) {
    info_->Character().job2 = 2;
    SkillData& skill = c.second ? info_->Skills().skillTab5[2] : info_->Skills().skillTab2[3];
    skill.id = c.second ? 107 : 21203;
    skill.level = c.level;
    skill.on = c.on;
    player_.m_soulForm = c.second ? 1 : 0;
    info_->Stats().mp = 50;
    Airborne();
    Press({DIK_UP});
    EXPECT_EQ(player_.m_airState, 6) << c.tab;
    EXPECT_EQ(player_.speed, -(20.0f + c.level)) << c.tab;
    EXPECT_EQ(info_->Stats().mp, 50 - c.level) << c.tab;
    const auto sent = Sent118();
    ASSERT_EQ(sent.size(), 1u) << c.tab;
    EXPECT_EQ(sent[0][12], c.tab);
    EXPECT_EQ(sent[0][13], c.index);
    EXPECT_EQ(sent[0][14], static_cast<uint8_t>(c.level));
    EXPECT_EQ(sent[0][15], c.second ? 6 : 9);  // the record's kind byte
    EXPECT_EQ(sent[0][16], c.on);
    skill = {};
  }
}

TEST_F(MovementKeysTest, TheSkillSecondJumpIsRefusedWithoutItsSkillOrItsConditions) {
  ASSERT_NO_FATAL_FAILURE(LoadJumpRecords({{21203, 3, 9}}));
  SkillData& area = info_->Skills().skillTab2[0];
  for (const char* what :
       {"no area skill", "switched off", "another job line", "action busy", "too little MP"}) {
    const std::string refusal = what;
    area = {};
    area.id = refusal == "no area skill" ? 0 : 21203;
    area.level = 4;
    area.on = refusal == "switched off" ? 0 : 1;
    info_->Character().job2 = refusal == "another job line" ? 3 : 2;
    info_->Stats().mp = refusal == "too little MP" ? 3 : 50;
    player_.m_actionLatch = refusal == "action busy" ? 1 : 0;
    Airborne();
    Press({DIK_UP});
    EXPECT_EQ(player_.m_airState, 1) << what;
    EXPECT_EQ(player_.speed, -3.0f) << what;
    EXPECT_TRUE(Sent118().empty()) << what;
    EXPECT_TRUE(Notices().empty()) << what;
  }

  // The free-jump value and cafe grade 2 jump without the MP and without a report.
  player_.m_actionLatch = 0;
  info_->Stats().mp = 3;
  player_.m_flagI = 1;
  Airborne();
  Press({DIK_UP});
  EXPECT_EQ(player_.m_airState, 6);
  player_.m_flagI = 0;
  PlayerOwnStatePortFake own;
  own.pc_bang_type = 2;
  Airborne();
  Press({DIK_UP});
  EXPECT_EQ(player_.m_airState, 6);
  EXPECT_EQ(info_->Stats().mp, 3);
  EXPECT_TRUE(Sent118().empty());
}

TEST_F(MovementKeysTest, TheSecondJumpIsRefusedOnTheDuelStagesOfTheme102) {
  ASSERT_NO_FATAL_FAILURE(LoadJumpRecords({{21203, 3, 9}}));
  info_->Character().job2 = 2;
  info_->Skills().skillTab2[0].id = 21203;
  info_->Skills().skillTab2[0].level = 4;
  info_->Skills().skillTab2[0].on = 1;
  GetStageState().CurrentTheme = 102;
  for (const int32_t stage : {51, 58, 59, 60, 61, 64, 65}) {
    const bool refused = (stage >= 51 && stage <= 58) || (stage >= 61 && stage <= 64);
    GetStageState().CurrentStage = stage;
    MainNoticeLines.count = 0;
    info_->Stats().mp = 50;
    Airborne();
    Press({DIK_UP});
    EXPECT_EQ(player_.m_airState, refused ? 1 : 6) << stage;
    EXPECT_EQ(info_->Stats().mp, refused ? 50 : 46) << stage;
    EXPECT_EQ(Notices(), refused ? std::vector<int32_t>{1090073} : std::vector<int32_t>{}) << stage;
  }
}

// The reversed arrows of status bytes 4 and 12: Up becomes the use key (with action 11 it drops
// the player through the floor), Down jumps and Left faces right.
TEST_F(MovementKeysTest, ReversedArrowsSwapTheUseKeyTheJumpAndTheFacing) {
  for (const uint8_t status : {uint8_t{0}, uint8_t{4}, uint8_t{12}}) {
    const bool reversed = status != 0;
    stage_->Actions().OwnStatusByte = status;
    const uint8_t use = reversed ? DIK_UP : DIK_DOWN;
    const uint8_t jump = reversed ? DIK_DOWN : DIK_UP;
    player_.SetAction(0);
    player_.m_airState = 0;
    player_.SetSpeed(0.0f);
    Press({DIK_LCONTROL, use});
    EXPECT_EQ(player_.m_airState, 3) << int{status};
    EXPECT_EQ(player_.speed, -10.0f) << int{status};

    player_.SetAction(0);
    player_.m_airState = 0;
    player_.SetSpeed(0.0f);
    Press({jump});
    EXPECT_EQ(player_.m_airState, 1) << int{status};

    player_.SetAction(0);
    player_.m_airState = 0;
    Press({DIK_LEFT});
    EXPECT_EQ(player_.GetDirection(), reversed ? 1 : -1) << int{status};
  }
}

// Any move lock leaves only the turn: no walk, no jump, no drop-down and no late key.
TEST_F(MovementKeysTest, AMoveLockOnlyTurnsThePlayer) {
  AccountLevel = 1;
  // Without a lock the late keys run after the movement.
  Idle();
  Press({DIK_LCONTROL, DIK_F10});
  EXPECT_EQ(GetStageState().HudHidden, 1);
  GetStageState().HudHidden = 0;
  for (uint8_t jObject_MyPlayer::*lock :
       {&jObject_MyPlayer::MoveLockA, &jObject_MyPlayer::MoveLockB, &jObject_MyPlayer::MoveLockC}) {
    player_.MoveLockA = player_.MoveLockB = player_.MoveLockC = 0;
    player_.*lock = 1;
    Idle();
    player_.moveSpeed = 2.0f;
    Press({DIK_LEFT});
    EXPECT_EQ(player_.GetDirection(), -1);
    EXPECT_EQ(player_.moveSpeed, 2.0f);
    Press({DIK_RIGHT});
    EXPECT_EQ(player_.GetDirection(), 1);
    Press({DIK_UP});
    EXPECT_EQ(player_.m_airState, 0);
    Press({DIK_LCONTROL, DIK_DOWN});
    EXPECT_EQ(player_.m_airState, 0);
    EXPECT_EQ(player_.speed, 0.0f);
    Press({DIK_LCONTROL, DIK_F10});
    EXPECT_EQ(GetStageState().HudHidden, 0);
  }
}

TEST_F(MovementKeysTest, AMoveLockedPlayerDoesNotTurnWhileBusy) {
  struct Case {
    const char* what;
    void (*set)(jObject_MyPlayer&, MyStage&);
  };
  const Case cases[] = {
      {"motion 5", [](jObject_MyPlayer& p, MyStage&) { p.SetAction(5); }},
      {"motion 8", [](jObject_MyPlayer& p, MyStage&) { p.SetAction(8); }},
      {"skill step", [](jObject_MyPlayer& p, MyStage&) { p.SetSkillStep(1); }},
      {"action code", [](jObject_MyPlayer&, MyStage& s) { s.Actions().PlayerActionCode = 3; }},
      {"defence stance", [](jObject_MyPlayer& p, MyStage&) { p.PendingMove = 1; }},
  };
  for (const Case& c : cases) {
    Idle();
    player_.MoveLockB = 1;
    c.set(player_, *stage_);
    Press({DIK_LEFT});
    EXPECT_EQ(player_.GetDirection(), 1) << c.what;
  }
}

// Down held asks for the defence stance of an idle player with a weapon or in the second form
// while the auto-hunt assistant is stopped.
TEST_F(MovementKeysTest, HoldingDownRequestsTheDefenceStance) {
  AutoHuntPortFake hunt;
  struct Case {
    const char* what;
    bool weapon;
    bool second;
    bool hunting;
    void (*set)(jObject_MyPlayer&, MyStage&);
    int32_t pending;
  };
  const auto none = [](jObject_MyPlayer&, MyStage&) {};
  const Case cases[] = {
      {"weapon", true, false, false, none, 1},
      {"second form", false, true, false, none, 1},
      {"bare hands", false, false, false, none, 0},
      {"auto-hunt running", true, false, true, none, 0},
      {"skill step", true, false, false, [](jObject_MyPlayer& p, MyStage&) { p.SetSkillStep(1); },
       0},
      {"action code", true, false, false,
       [](jObject_MyPlayer&, MyStage& s) { s.Actions().PlayerActionCode = 3; }, 0},
      {"in the air", true, false, false,
       [](jObject_MyPlayer& p, MyStage&) {
         p.m_airState = 1;
         p.SetSpeed(-3.0f);
       },
       0},
      {"lock state", true, false, false, [](jObject_MyPlayer& p, MyStage&) { p.SetLockState(1); },
       0},
  };
  for (const Case& c : cases) {
    Idle();
    info_->Pockets().equipment[0].itemId = c.weapon ? 1010001 : 0;
    player_.m_soulForm = c.second ? 1 : 0;
    hunt.running = c.hunting;
    c.set(player_, *stage_);
    Press({DIK_DOWN});
    EXPECT_EQ(player_.PendingMove, c.pending) << c.what;
    EXPECT_NE(player_.m_airState, 3) << c.what;
  }
}

// Releasing Down clears the request unless the hold byte keeps it; the hold byte itself goes
// once the player stands (motion 0 or 9).
TEST_F(MovementKeysTest, ReleasingDownClearsTheDefenceStanceUnlessItIsHeld) {
  EquipWeapon();
  Idle();
  Press({DIK_DOWN});
  ASSERT_EQ(player_.PendingMove, 1);
  Hold({DIK_DOWN});
  EXPECT_EQ(player_.PendingMove, 1);
  Hold({});
  EXPECT_EQ(player_.PendingMove, 0);

  struct Case {
    int32_t motion;
    bool kept;
  };
  for (const Case c : {Case{2, true}, Case{0, false}, Case{9, false}}) {
    Idle();
    player_.PendingMove = 1;
    player_.m_holdByte = 1;
    player_.m_holdValue = 4.0f;
    player_.SetAction(c.motion);
    Hold({});
    EXPECT_EQ(player_.PendingMove, c.kept ? 1 : 0) << c.motion;
    EXPECT_EQ(player_.m_holdByte, c.kept ? 1 : 0) << c.motion;
    EXPECT_EQ(player_.m_holdValue, c.kept ? 4.0f : 0.0f) << c.motion;
  }
}

// The cash shop takes the keys: with no arrow held the player stops and the stance goes unless
// the hold byte keeps it.
TEST_F(MovementKeysTest, TheCashShopClearsTheDefenceStanceUnlessItIsHeld) {
  stage_->WindowsData().CashShopOpen = 1;
  for (const uint8_t hold : {uint8_t{0}, uint8_t{1}}) {
    Idle();
    player_.PendingMove = 1;
    player_.m_holdByte = hold;
    player_.moveSpeed = 3.0f;
    Hold({});
    EXPECT_EQ(player_.moveSpeed, 0.0f) << int{hold};
    EXPECT_EQ(player_.PendingMove, hold != 0 ? 1 : 0) << int{hold};
  }
  stage_->WindowsData().CashShopOpen = 0;
}

// In the defence stance the player neither walks nor jumps, from the frame that asks for it;
// the frame that releases Down walks again.
TEST_F(MovementKeysTest, TheDefenceStanceHoldsThePlayerInPlace) {
  EquipWeapon();
  Idle();
  Press({DIK_DOWN, DIK_LEFT});
  ASSERT_EQ(player_.PendingMove, 1);
  EXPECT_EQ(player_.GetDirection(), 1);
  EXPECT_EQ(player_.moveSpeed, 0.0f);
  Press({DIK_DOWN, DIK_LEFT});
  EXPECT_EQ(player_.GetDirection(), 1);
  EXPECT_EQ(player_.moveSpeed, 0.0f);
  Press({DIK_DOWN, DIK_UP});
  EXPECT_EQ(player_.m_airState, 0);
  EXPECT_EQ(player_.speed, 0.0f);
  Press({DIK_LEFT});
  EXPECT_EQ(player_.PendingMove, 0);
  EXPECT_EQ(player_.GetDirection(), -1);
  EXPECT_GT(player_.moveSpeed, 0.0f);
}

TEST_F(MovementKeysTest, CtrlWithDownDropsThroughTheFloorInsteadOfTheDefence) {
  EquipWeapon();
  Idle();
  Press({DIK_LCONTROL, DIK_DOWN});
  EXPECT_EQ(player_.m_airState, 3);
  EXPECT_EQ(player_.speed, -10.0f);
  EXPECT_EQ(player_.PendingMove, 0);
  // Held on, it drops no further and asks for no stance in the air.
  Hold({DIK_LCONTROL, DIK_DOWN});
  EXPECT_EQ(player_.PendingMove, 0);
}

// In the guild war, the holder of the stage effect in its state 10 sends its place with Down.
TEST_F(MovementKeysTest, TheGuildWarKeySendsThePlayersPlace) {
  GuildWarKeyReady();
  Idle();
  player_.SetPos(321, 287);
  Press({DIK_DOWN});
  const auto sent = SentOfType(716);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 28u);
  EXPECT_EQ(DoubleAt(sent[0], 12), 321.0);
  EXPECT_EQ(DoubleAt(sent[0], 20), 287.0);
}

TEST_F(MovementKeysTest, TheGuildWarKeyIsSilentOutsideItsConditions) {
  struct Case {
    const char* what;
    void (*set)(jObject_MyPlayer&, MyStage&);
    bool ctrl;
  };
  const Case cases[] = {
      {"phase 1", [](jObject_MyPlayer&, MyStage&) { GetStageState().GuildWarPhase = 1; }, false},
      {"another owner",
       [](jObject_MyPlayer&, MyStage& s) { s.WarMaps().StageEffectA.OwnerId = 78; }, false},
      {"state 9", [](jObject_MyPlayer&, MyStage& s) { s.WarMaps().StageEffectA.State = 9; }, false},
      {"ack lock", [](jObject_MyPlayer&, MyStage& s) { s.Frame().AckLockActive = 1; }, false},
      {"falling", [](jObject_MyPlayer& p, MyStage&) { p.SetSpeed(2.0f); }, false},
      {"drop-down", [](jObject_MyPlayer&, MyStage&) {}, true},
  };
  for (const Case& c : cases) {
    GuildWarKeyReady();
    Idle();
    c.set(player_, *stage_);
    if (c.ctrl)
      Press({DIK_LCONTROL, DIK_DOWN});
    else
      Press({DIK_DOWN});
    EXPECT_TRUE(SentOfType(716).empty()) << c.what;
  }
  // Down held on is no new press.
  GuildWarKeyReady();
  Idle();
  Hold({DIK_DOWN});
  Hold({DIK_DOWN});
  EXPECT_TRUE(SentOfType(716).empty());
}

TEST_F(MovementKeysTest, NoJumpWhileBusy) {
  struct Case {
    const char* what;
    void (*set)(jObject_MyPlayer&, MyStage&);
  };
  const Case cases[] = {
      {"skill step", [](jObject_MyPlayer& p, MyStage&) { p.SetSkillStep(1); }},
      {"action code", [](jObject_MyPlayer&, MyStage& s) { s.Actions().PlayerActionCode = 3; }},
      {"held defence stance",
       [](jObject_MyPlayer& p, MyStage&) {
         p.PendingMove = 1;
         p.m_holdByte = 1;
         p.SetAction(2);
       }},
  };
  for (const Case& c : cases) {
    Idle();
    c.set(player_, *stage_);
    Press({DIK_UP});
    EXPECT_EQ(player_.m_airState, 0) << c.what;
    EXPECT_EQ(player_.speed, 0.0f) << c.what;
  }
}

TEST_F(MovementKeysTest, NoWalkingWhileBusy) {
  struct Case {
    const char* what;
    void (*set)(jObject_MyPlayer&, MyStage&);
  };
  const Case cases[] = {
      {"motion 5", [](jObject_MyPlayer& p, MyStage&) { p.SetAction(5); }},
      {"motion 8", [](jObject_MyPlayer& p, MyStage&) { p.SetAction(8); }},
      {"skill step", [](jObject_MyPlayer& p, MyStage&) { p.SetSkillStep(1); }},
      {"action code", [](jObject_MyPlayer&, MyStage& s) { s.Actions().PlayerActionCode = 3; }},
      {"skill 115", [](jObject_MyPlayer& p, MyStage&) { p.SetSkillId(115); }},
      {"NPC text",
       [](jObject_MyPlayer&, MyStage& s) {
         s.NpcText().NpcTextTimer = 40;
         s.NpcText().NpcTextKind = 2;
       }},
  };
  CGUIDialog& reward = AddDialog(kQuestRewardDialogId);
  for (const Case& c : cases) {
    Idle();
    stage_->NpcText().NpcTextTimer = -1;
    c.set(player_, *stage_);
    player_.moveSpeed = 2.0f;
    reward.visible = 1;
    Press({DIK_LEFT});
    EXPECT_EQ(player_.GetDirection(), 1) << c.what;
    EXPECT_EQ(player_.moveSpeed, 2.0f) << c.what;
    EXPECT_EQ(reward.visible, 0) << c.what << ": the windows close first";
    player_.SetSkillId(0);
  }
  stage_->NpcText().NpcTextTimer = -1;
}

// The battle map's own jumps and speeds, asked of the event maps.
TEST_F(MovementKeysTest, TheBattleMapHasItsOwnJumpsAndSpeeds) {
  EventMapPortFake maps;
  maps.whisper_battle = true;
  GetStageState().CurrentTheme = 7;  // the event maps decide, not the map number
  for (const uint8_t form : {uint8_t{0}, uint8_t{1}}) {
    player_.m_soulForm = form;
    Idle();
    Press({DIK_LCONTROL, DIK_UP});
    EXPECT_EQ(player_.m_airState, 2) << int{form};
    EXPECT_EQ(player_.speed, -38.0f) << int{form};
    Airborne();
    Press({DIK_UP});
    EXPECT_EQ(player_.m_airState, 6) << int{form};
    EXPECT_EQ(player_.speed, form != 0 ? -24.0f : -20.0f) << int{form};
    for (const uint8_t condition : {uint8_t{0}, uint8_t{28}}) {
      Idle();
      player_.m_nCondition = condition;
      Press({DIK_RIGHT});
      const float expected =
          condition != 0 ? (form != 0 ? 5.5f : 4.5f) : (form != 0 ? 11.0f : 9.5f);
      EXPECT_EQ(player_.moveSpeed, expected) << int{form} << " " << int{condition};
    }
    player_.m_nCondition = 0;
  }
  EXPECT_TRUE(Sent118().empty());
}

// On the battle map the left Alt is the guardian's action key, asked of the event; while the
// battle's start holds the keys, the character does not walk.
TEST_F(MovementKeysTest, TheBattleMapsGuardianKeyActsAndItsStartHoldsTheWalk) {
  EventMapPortFake maps;
  maps.whisper_battle = true;
  StageClickPortFake whisper;
  Idle();
  Press({DIK_LMENU});
  EXPECT_EQ(whisper.calls, std::vector<std::string>{"guardian key"});
  whisper.calls.clear();
  whisper.whisperBlocked = true;
  Idle();
  Press({DIK_RIGHT});
  EXPECT_EQ(player_.moveSpeed, 0.0f) << "the held start let the character walk";
  whisper.whisperBlocked = false;
  Idle();
  Press({DIK_RIGHT});
  EXPECT_GT(player_.moveSpeed, 0.0f);
  // Off the battle map Alt asks nothing.
  maps.whisper_battle = false;
  Idle();
  Press({DIK_LMENU});
  EXPECT_TRUE(whisper.calls.empty());
}

// The shop windows go with the count dialog 33000; the repurchase window 27006 takes the shop
// 27000 along, empties both lists and forgets the pending purchase.
TEST_F(MovementKeysTest, WalkingClosesTheShopWindows) {
  CGUIDialog& count = AddDialog(kCountBoxDialogId, true);
  CGUIDialog& shop = AddDialog(kNpcShopDialogId, true);
  CGUIListBoxMCol* shopList = nullptr;
  ASSERT_TRUE(shop.AddListBoxMCol(kShopGoodsList, 0, 0, 100, 20, 5, &shopList));
  shopList->AddItem(5, 1, 0, 0);
  shopList->selected = 0;
  Idle();
  Press({DIK_RIGHT});
  EXPECT_EQ(count.visible, 0);
  EXPECT_EQ(shop.visible, 0);
  EXPECT_EQ(shopList->selected, -1);
  EXPECT_EQ(shopList->ItemPairRows.GetSize(), 1) << "the shop's list keeps its rows";

  CGUIDialog& goods = AddDialog(kShopRepurchaseDialogId, true);
  CGUIListBoxMCol* goodsList = nullptr;
  ASSERT_TRUE(goods.AddListBoxMCol(kShopRepurchaseList, 0, 0, 100, 20, 5, &goodsList));
  goodsList->AddItem(6, 1, 0, 0);
  count.visible = 1;
  ShopPurchase = {3, 8800001, 500};
  Idle();
  Press({DIK_LEFT});
  EXPECT_EQ(count.visible, 0);
  EXPECT_EQ(goods.visible, 0);
  EXPECT_EQ(goodsList->ItemPairRows.GetSize(), 0);
  EXPECT_EQ(shopList->ItemPairRows.GetSize(), 0);
  EXPECT_EQ(ShopPurchase.npcId, 0);
  EXPECT_EQ(ShopPurchase.itemId, 0);
  EXPECT_EQ(ShopPurchase.unitPrice, 0);

  for (const uint32_t id : {27010u, 24000u}) {
    CGUIDialog& window = AddDialog(id, true);
    count.visible = 1;
    Idle();
    Press({DIK_RIGHT});
    EXPECT_EQ(window.visible, 0) << id;
    EXPECT_EQ(count.visible, 0) << id;
  }
  // The count dialog alone stays.
  count.visible = 1;
  Press({DIK_LEFT});
  EXPECT_EQ(count.visible, 1);
}

TEST_F(MovementKeysTest, WalkingClosesTheExchangeWindowsAndUnselectsTheirLists) {
  struct Window {
    uint32_t id, list;
  };
  for (const Window w : {Window{kBloodSeedExchangeDialogId, kBloodSeedExchangeList},
                         Window{kHellExchangeDialogId, kHellExchangeList},
                         Window{kSuyohwaTradeDialogId, kSuyohwaTradeList}}) {
    CGUIDialog& d = AddDialog(w.id, true);
    CGUIListBoxMCol* list = nullptr;
    ASSERT_TRUE(d.AddListBoxMCol(w.list, 0, 0, 100, 20, 5, &list));
    list->AddItem(5, 1, 0, 0);
    list->selected = 0;
    Idle();
    Press({DIK_RIGHT});
    EXPECT_EQ(d.visible, 0) << w.id;
    EXPECT_EQ(list->selected, -1) << w.id;
  }
}

// While the arrows are reversed Up is the use key, but only Down takes a portal: Up held opens
// none and Down jumps.
TEST_F(MovementKeysTest, ReversedArrowsOpenNoPortalWithUp) {
  WarpRecord warp;
  warp.area = Rect{250, 250, 350, 350};
  warp.targetTheme = g_pProject->theme;
  warp.targetStage = g_pProject->stage;
  warp.targetX = 500;
  warp.targetY = 400;
  g_pProject->warps = {warp};
  g_pProject->warpCount = 1;
  stage_->Actions().OwnStatusByte = 4;
  Idle();
  Press({DIK_UP});
  EXPECT_EQ(player_.x, 300.0);
  EXPECT_EQ(player_.m_airState, 0);
  Press({DIK_DOWN});
  EXPECT_EQ(player_.x, 300.0);
  EXPECT_EQ(player_.m_airState, 1);

  // Unreversed, Down takes it.
  stage_->Actions().OwnStatusByte = 0;
  Idle();
  Press({DIK_DOWN});
  EXPECT_EQ(player_.x, 500.0);
  EXPECT_EQ(player_.y, 400.0);
  g_pProject->warps.clear();
  g_pProject->warpCount = 0;
}

// The game masters' late keys: Ctrl+F10 hides the interface and the view-flag dialogs with it,
// the slash starts the traffic recording under its test title.
TEST_F(MovementKeysTest, TheGameMastersLateKeysHideTheViewFlagDialogsAndStartTheRecording) {
  AccountLevel = 1;
  g_CoreState.textBuffers = TextBuffers{};
  Idle();
  Press({DIK_LCONTROL, DIK_F10});
  EXPECT_EQ(GetStageState().HudHidden, 1);
  EXPECT_EQ(ViewFlagDialogsHidden, 1);
  Press({DIK_LCONTROL, DIK_F10});
  EXPECT_EQ(GetStageState().HudHidden, 0);
  EXPECT_EQ(ViewFlagDialogsHidden, 0);
  AccountLevel = 0;
  Press({DIK_SLASH});
  EXPECT_FALSE(GetTextBuffers().Allocated()) << "players do not record";
  AccountLevel = 3;
  Press({DIK_SLASH});
  EXPECT_TRUE(GetTextBuffers().Allocated());
  EXPECT_EQ(GetTextBuffers().title, u"testfile");
  g_CoreState.textBuffers = TextBuffers{};
  AccountLevel = 0;
}

}  // namespace
}  // namespace vaelmoor::test
