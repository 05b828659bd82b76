// The result messages (217, 355) and the stage's two skill tests.
#include "features/field_handlers/action_results.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "../resources/resource_test_files.h"
#include "features/features_test_fixture.h"
#include "features/features_wiring.h"
#include "features/field_handlers/skill_presence.h"
#include "features/minigame/raid/boss_time_sprite.h"
#include "features/npc_scene/ie_dialog.h"
#include "field/field_state.h"
#include "field/timed_events_port.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/skill_tables.h"
#include "gui/captions_window_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_state.h"
#include "gui/hud_bar_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "platform/paths.h"
#include "skills/dialog_rules_port.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_results.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "support/scoped_resource_path_table.h"
#include "tables/resource_path_tbl.h"

namespace vaelmoor::test {
namespace {

// Feeds hand-built 217 and 355 messages to their handlers and checks what they leave behind: the
// stage's result fields, the banner text, the windows' controls and the notices shown. A 217
// carries its kind and sub-kind in bytes 12 and 13 and two values at 16 and 20, whose meaning
// depends on the kind. A second fixture builds a small skill table and a buff bar to test which
// shown skills guard against which kinds. Much of the state is global, so both fixtures reset it
// around each test, and tests that register a local window take it off the list before it goes out
// of scope.
FieldMsg217 Result(uint8_t kind, uint8_t sub_kind, int32_t a = 0, int32_t b = 0) {
  FieldMsg217 m;
  m.Init();
  m.SetU8(12, kind);
  m.SetU8(13, sub_kind);
  m.SetU32(16, static_cast<uint32_t>(a));
  m.SetU32(20, static_cast<uint32_t>(b));
  return m;
}
FieldMsg355 FormResult(int32_t result) {
  FieldMsg355 m;
  m.Init();
  m.SetU32(12, static_cast<uint32_t>(result));
  return m;
}

// The base fixture is set up first and torn down last, because the resets in between run while its
// stage still exists.
class ActionResultsTest : public FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ResetGuiState();
    ClearRecentSystemMessages();
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ClearRecentSystemMessages();
    ResetGuiState();
    ResetGameDataState();
    FeaturesTest::TearDown();
  }
  // Returns the texts of one notice kind in the order they were recorded. A text shown under
  // another kind is left out, so a test that expects a different kind has to name it.
  static std::vector<std::u16string> Boxes(int32_t kind = kPlainNoticeKind) {
    std::vector<std::u16string> texts;
    for (const SystemMessageRecord& r : RecentSystemMessages())
      if (r.kind == kind) texts.push_back(r.text);
    return texts;
  }
  MyStageResults& R() { return stage_->Results(); }

  // Ids in the first list read as "T" and their number, so an expected text shows which id the
  // handler chose. The two in the second list need real formats, because the handler fills them
  // in: "got %d" with 12 becomes "got 12".
  StringTableFixture texts_{{110021, 1012086, 1081001, 1140324, 1140325, 1140326, 1140327, 1140328,
                             1064138, 1064139, 1074167, 1074230, 1074284, 1074169, 1042009},
                            {{1071007, "got %d"}, {1074017, "%s x %d"}}};
};

TEST_F(ActionResultsTest, KindsZeroAndOneShowTheirBoxes) {
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(0, 8010001, u"Gem"), 0);
  const auto bytes = file.Bytes();
  // Sub-kind 4 names an item, so the item has to be in the database before the message arrives:
  // 8010001 with a count of 12 gives "Gem x 12".
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  struct Case {
    uint8_t kind, sub;
    std::u16string text;
  };
  for (const Case& c : {Case{0, 5, u"T110021"}, Case{1, 1, u"got 12"}, Case{1, 2, u"T1012086"},
                        Case{1, 3, u"T1081001"}, Case{1, 4, u"Gem x 12"}}) {
    // Without this, the texts of earlier cases would still be in the record and the comparison
    // with a single text would fail.
    ClearRecentSystemMessages();
    OnActionResult(*stage_, Result(c.kind, c.sub, 12, 8010001));
    EXPECT_EQ(Boxes(), std::vector<std::u16string>{c.text}) << int(c.kind) << "/" << int(c.sub);
  }
}

TEST_F(ActionResultsTest, SubKindNineStartsOverlayAForKindOneAndOverlayBForOthers) {
  OnActionResult(*stage_, Result(1, 9));
  EXPECT_EQ(R().OverlayAOn, 1);
  EXPECT_EQ(R().OverlayAFrames, 240);
  EXPECT_EQ(R().OverlayBOn, 0);
  EXPECT_EQ(TheIEDialog().dialog.visible, 1);
  EXPECT_EQ(TheIEDialog().sceneId, 4300001);
  EXPECT_TRUE(Boxes().empty());

  // Any kind but 1 would do here; sub-kind 9 alone selects the overlay, and the kind decides
  // between A and B and which scene the dialog gets.
  OnActionResult(*stage_, Result(5, 9));
  EXPECT_EQ(R().OverlayBOn, 1);
  EXPECT_EQ(R().OverlayBFrames, 240);
  EXPECT_EQ(TheIEDialog().sceneId, 4300113);
  OnActionResult(*stage_, Result(5, 8));  // any other sub-kind of another kind: nothing
  EXPECT_TRUE(Boxes().empty());
  // The dialog does not belong to the fixture, so the test hides it and clears the scene itself.
  TheIEDialog().dialog.SetVisible(0);
  TheIEDialog().sceneId = 0;
}

// The messages run one after another on the same stage, so their order matters: flag B is set by
// sub-kind 7, survives 12 and is cleared by 4, while flag A is set by 4 and cleared by 2.
TEST_F(ActionResultsTest, TheBossRaidKindSetsItsStatesAndClearsTheTimerByteFirst) {
  OnActionResult(*stage_, Result(101, 7, 55, 90));
  EXPECT_EQ(R().BossRaidFlagA, 0);
  EXPECT_EQ(R().BossRaidFlagB, 1);
  // The second value arrives in seconds and is kept in milliseconds: 90 becomes 90000.
  EXPECT_EQ(R().BossRaidTimeLimitMs, 90000);
  EXPECT_EQ(R().BossRaidValue, 55);
  EXPECT_EQ(R().BossRaidTimerByte, 1);

  OnActionResult(*stage_, Result(101, 12));
  EXPECT_EQ(R().BossRaidTimerByte, 0) << "sub-kind 12: only the timer byte clears";
  EXPECT_EQ(R().BossRaidFlagB, 1);

  OnActionResult(*stage_, Result(101, 4));
  EXPECT_EQ(R().BossRaidFlagA, 1);
  EXPECT_EQ(R().BossRaidFlagB, 0);
  EXPECT_EQ(R().BossRaidDrawWord, 320);

  OnActionResult(*stage_, Result(101, 2));
  EXPECT_EQ(R().BossRaidFlagA, 0);
  EXPECT_EQ(stage_->OverlaysData().BannerText, u"T1140325");
  EXPECT_EQ(R().BannerMode, 2);

  OnActionResult(*stage_, Result(101, 10));
  EXPECT_EQ(stage_->OverlaysData().BannerText, u"T1140327");
  EXPECT_EQ(stage_->OverlaysData().BigHitActive, 1);
}

// The timed sub-kinds load the boss timer's digits, which its drawing needs.
TEST_F(ActionResultsTest, TheTimedBossRaidKindsLoadTheBossTimersSprite) {
  test::ScopedResourcePathTable paths({"BossTime.spr"}, "Raid");
  std::u16string path;
  // The sprite is written to the path the resource table itself produces, so the loader looks in
  // the same place. The narrowing copy on the next line works only for plain ASCII paths.
  g_pResourcePathTbl->MakeUiPath(path, u"BossTime.spr");
  test::WriteTestSprite(std::string(path.begin(), path.end()), "/BossTime.spr");
  ClearPathCache();
  // The sprite is global and another test may have loaded it; without the release, the null check
  // after the untimed sub-kind could fail for that reason.
  raid::GetBossTimeSprite().Release();
  OnActionResult(*stage_, Result(101, 4));
  EXPECT_EQ(raid::GetBossTimeSprite().sprite, nullptr) << "the untimed sub-kinds load nothing";
  OnActionResult(*stage_, Result(101, 6, 1, 60));
  EXPECT_NE(raid::GetBossTimeSprite().sprite, nullptr);
  raid::GetBossTimeSprite().Release();
}

TEST_F(ActionResultsTest, TheEventKindSwitchesTheFlagAndTheNpcWindowsButton) {
  CGUIDialog npc;
  npc.id = kNpcDialogId;
  auto* button = new CGUISlot(&npc);
  // The handler switches the control with this id in the window with the NPC dialog's id, so both
  // must match and the window must be on the manager's list.
  button->id = 49418;
  npc.AddControl(button);
  GUIManager.dialogList.Add(&npc);
  OnActionResult(*stage_, Result(102, 1));
  EXPECT_EQ(R().EventFlag, 1);
  EXPECT_EQ(button->visible, 1);
  EXPECT_EQ(stage_->OverlaysData().BannerText, u"T1064138");
  OnActionResult(*stage_, Result(102, 2));
  EXPECT_EQ(R().EventFlag, 0);
  EXPECT_EQ(button->visible, 0);
  EXPECT_EQ(stage_->OverlaysData().BannerText, u"T1064139");
  // The list holds a pointer to the local window, which must be gone from it before the window is
  // destroyed.
  GUIManager.dialogList.RemoveAll();
}

TEST_F(ActionResultsTest, KindMFillsThePropertyWindowsRewardSlotAndEmptiesTheOthers) {
  CGUIDialog window;
  window.id = kCaptionsDialogId;
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell6; ++id) {
    window.AddSlot(id, 0, 0, 0, 34, 34, 1, nullptr);
    // Every cell starts filled, so the -1 found later in cells 1 to 5 was written by the handler
    // and is not a slot's starting value.
    window.GetSlot(id)->SetContent(5, 5, 5);
  }
  GUIManager.dialogList.Add(&window);
  // The kind is the character's code, 77. The sub-kind becomes the slot's source index and the
  // second value its content.
  OnActionResult(*stage_, Result('M', 3, 0, 7001));
  EXPECT_EQ(window.GetSlot(kCaptionsCell6)->ContentId, 7001);
  EXPECT_EQ(window.GetSlot(kCaptionsCell6)->SourceList, 4);
  EXPECT_EQ(window.GetSlot(kCaptionsCell6)->SourceIndex, 3);
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell5; ++id)
    EXPECT_EQ(window.GetSlot(id)->ContentId, -1) << id;
  GUIManager.dialogList.RemoveAll();
}

// Result 0 leaves the state at 0 and the others tried here at -1. Result 1 shows its text under
// notice kind 36027 instead of the plain one, and 7 shows no plain notice but still changes the
// state.
TEST_F(ActionResultsTest, TheFormsStateTakesTheResultAndEndsFreeExceptAfterZero) {
  struct Case {
    int32_t result;
    int32_t state_after;
    int32_t box_kind;
    std::vector<std::u16string> boxes;
  };
  for (const Case& c :
       {Case{0, 0, kPlainNoticeKind, {u"T1074167"}}, Case{1, -1, 36027, {u"T1074230"}},
        Case{3, -1, kPlainNoticeKind, {u"T1074169"}}, Case{4, -1, kPlainNoticeKind, {u"T1042009"}},
        Case{7, -1, kPlainNoticeKind, {}}}) {
    ClearRecentSystemMessages();
    // A value that no case expects, so a handler that left the state alone would be caught.
    R().NameFormState = -2;
    OnFormResult36018(*stage_, FormResult(c.result));
    EXPECT_EQ(R().NameFormState, c.state_after) << c.result;
    EXPECT_EQ(Boxes(c.box_kind), c.boxes) << c.result;
  }
}

TEST_F(ActionResultsTest, FormResultTwoClearsTheKeptTextAndBothEditBoxes) {
  CGUIDialog form;
  form.id = kNameEditDialogId;
  for (uint32_t id : {36019u, 36021u})
    form.AddIMEEditBox(id, u"Rook", 20, 90, 0, 0, 80, 13, 1, nullptr);
  GUIManager.dialogList.Add(&form);
  // One character is enough: the check compares all 20, so the whole array has to be zero
  // afterwards.
  R().NameFormText[0] = u'R';
  OnFormResult36018(*stage_, FormResult(2));
  EXPECT_EQ(R().NameFormText, (std::array<char16_t, 20>{}));
  for (uint32_t id : {36019u, 36021u})
    EXPECT_EQ(form.GetIMEEditBox(id)->buffer.GetLength(), 0) << id;
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{u"T1074284"});
  GUIManager.dialogList.RemoveAll();
}

TEST_F(ActionResultsTest, TheMessagesReachTheirHandlers) {
  // Connects the handlers to the port and to message delivery; the tests above call them directly
  // and do not need it.
  InstallFeatures();
  const FieldMsg217 result = Result(0, 0);
  // The 217 comes in through the timed events port as raw bytes, while the 355 goes through normal
  // delivery.
  GetTimedEventsPort().OnEventReward(result.data());
  const FieldMsg355 form = FormResult(3);
  Deliver(355, form);
  // Carries the same result as the 355 before it, so if it were handled alike, T1074169 would
  // appear twice below.
  Deliver(368, form);  // 368 shows nothing
  EXPECT_EQ(Boxes(), (std::vector<std::u16string>{u"T110021", u"T1074169"}));
}

// ---- the skill tests ----

class SkillPresenceTest : public FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ResetGuiState();
    info_->loaded = 1;
    g_pMyInfoState = info_.get();
    buffs_.id = kBuffBarDialogId;
    GUIManager.dialogList.Add(&buffs_);
    std::vector<uint8_t> file;
    // The number of skill records that follow; it has to match the list of ids in the loop, so a
    // fourth id would need "4" here.
    AddSkillField(file, u"3");
    for (const char16_t* id : {u"10205", u"11207", u"31202"}) {
      // Fields are read in sequence, so their number and order matter: four values, the id, the
      // name, seven values, 40 level fields, 256 raw bytes and seven more values. One field too
      // few would shift everything after it.
      for (const char16_t* v : {u"0", u"0", u"0", u"0"}) AddSkillField(file, v);
      AddSkillField(file, id);
      AddSkillField(file, u"Skill");
      for (const char16_t* v : {u"3", u"0", u"1.0", u"0", u"0", u"1", u"0"}) AddSkillField(file, v);
      for (int32_t level = 1; level <= 40; ++level) AddSkillField(file, u"0");
      // Raw zero bytes and not a text field, so they are appended without AddSkillField.
      file.insert(file.end(), 256, 0);
      for (const char16_t* v : {u"0", u"-1", u"-1", u"0", u"0", u"0", u"0"}) AddSkillField(file, v);
    }
    WriteFileBytes("M000011.spr", file);
    GetSkillTable().Clear();
    ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
    g_pMyInfoState = nullptr;
    GetSkillTable().Clear();
    FeaturesTest::TearDown();
  }
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  CGUIDialog buffs_;
};

TEST_F(SkillPresenceTest, GuardSkillsHoldOffKindsTwoAndNineAnd31202HoldsOffAll) {
  EXPECT_FALSE(HasGuardSkill(*stage_, 2));
  // The guard depends on the shown icon alone: no skill is learned in this test, and the answer
  // still turns true.
  AddBuffIcon(*stage_, 10205, 100);
  EXPECT_TRUE(HasGuardSkill(*stage_, 2));
  EXPECT_TRUE(HasGuardSkill(*stage_, 9));
  EXPECT_FALSE(HasGuardSkill(*stage_, 3)) << "10205 guards only kinds 2 and 9";
  // Each icon is removed before the next is added, so every answer comes from a single skill.
  RemoveBuffIcon(*stage_, 10205);
  AddBuffIcon(*stage_, 11207, 100);
  EXPECT_TRUE(HasGuardSkill(*stage_, 9));
  RemoveBuffIcon(*stage_, 11207);
  AddBuffIcon(*stage_, 31202, 100);
  for (int32_t kind : {0, 3, 7, 12}) EXPECT_TRUE(HasGuardSkill(*stage_, kind)) << kind;
}

TEST_F(SkillPresenceTest, TheElementImmunityNeeds31202ShownAboveLevelTen) {
  InstallFeatures();
  info_->Skills().skillTab0[0].id = 31202;
  // The lowest level that counts. Level and icon are both required, and the checks take each away
  // in turn: 11 without the icon fails, 11 with it passes, and 10 with it fails.
  info_->Skills().skillTab0[0].level = 11;
  EXPECT_FALSE(GetDialogRulesPort().IsElementStatusImmune()) << "its icon is not shown";
  AddBuffIcon(*stage_, 31202, 100);
  EXPECT_TRUE(GetDialogRulesPort().IsElementStatusImmune());
  EXPECT_TRUE(GetDialogRulesPort().HasGuardSkill(4));
  info_->Skills().skillTab0[0].level = 10;
  EXPECT_FALSE(GetDialogRulesPort().IsElementStatusImmune());
}

}  // namespace
}  // namespace vaelmoor::test
