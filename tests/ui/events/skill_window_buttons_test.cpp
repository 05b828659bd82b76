// The skill window's row buttons: the tree rules of a level-up, the reset questions and the
// second-bar toggle; the soul window's tabs.
#include "ui/events/skill_window_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "field/field_state.h"
#include "gamedata/inventory_port.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gui/gui_button.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "net/wire_bytes.h"
#include "platform/wide_text.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/state_inventory.h"
#include "state/state_state.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/events/message_box_reply_case.h"
#include "ui/ui_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Drives the skill window's row buttons through real dialog clicks and compares what comes out:
// packets, notice lines and message boxes. A test checks one tab radio, fills records in state_,
// scrolls the list where the row matters, then presses a button. Sent() hands over the packets
// since its last call, so a later empty result means the latest press sent nothing. Notice lines
// pile up instead, and tests that need a fresh count clear MainNoticeLines themselves. The item
// database, the id table, the stat block and the skill marker are shared globals, which is why
// TearDown puts them back.
class SkillWindowButtonsTest : public test::UiCaseTest {
 protected:
  // The connection comes first, because a fatal failure there leaves SetUp before the rest runs.
  // Three skill points let the level-up tests reach the later rules, and the missing tab radios
  // are added because Check dereferences all seven.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    BuildSkillDialog();
    Window().SetVisible(1);
    state_->loaded = 1;
    state_->Stats().skillPoints = 3;
    // The port points at a member of this fixture, so TearDown has to clear it before the fixture
    // is destroyed.
    SetInventoryPort(&inventory_);
    for (uint32_t id : {kSkillTab0Radio, kSkillTab1Radio, kSkillTab2Radio, kSkillTab3Radio,
                        kSkillTab4Radio, kSkillTab11Radio, kSkillTab12Radio})
      if (Window().GetRadioButton(id) == nullptr)
        Window().AddRadioButton(id, 3, 10, 10, nullptr, 0, 1, 0, nullptr);
  }
  void TearDown() override {
    SetInventoryPort(nullptr);
    GetItemDatabase() = ItemDatabase{};
    GetBuiltinIdTable() = BuiltinIdTable{};
    PlayerStatBlock = {};
    // The marker is a pair of tab and record. 255, 255 matches no row used in these tests, so a
    // toggle starts out as switching on.
    g_StateState.skillMarker = {255, 255};
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Window() { return GetInventoryDialogs().SkillDialog; }
  // Writes the checked flags directly instead of clicking, so no tab event runs and the list keeps
  // its rows. Passing one of the seven ids leaves exactly that radio checked.
  static void Check(uint32_t radio) {
    for (uint32_t id : {kSkillTab0Radio, kSkillTab1Radio, kSkillTab2Radio, kSkillTab3Radio,
                        kSkillTab4Radio, kSkillTab11Radio, kSkillTab12Radio})
      Window().GetRadioButton(id)->checked = id == radio ? 1 : 0;
  }
  // The list holds ten rows and shows them from `top`.
  static void Scroll(int32_t top) {
    auto* list = dynamic_cast<CGUIListBoxSCol*>(Window().GetControlById(kSkillWindowList));
    // A failed assertion here returns from Scroll alone; the calling test would carry on.
    ASSERT_NE(list, nullptr);
    while (list->GetItemCount() < 10) list->AddItem(1);
    list->scrollBar.position = top;
  }
  static void Press(uint32_t id) {
    CGUIButton* b = Window().GetButton(id);
    // A button the window lacks is created on the spot, and AddButton stores it through &b so that
    // Click gets the new one.
    if (b == nullptr) Window().AddButton(id, 10, 10, nullptr, 0, 1, &b);
    Click(b);
  }
  // Writes entry 0 of the table each time, so a second call replaces the earlier limit.
  static void RaiseLimit(int32_t skill, uint8_t limit) {
    GetBuiltinIdTable().entries[0].skillId = skill;
    GetBuiltinIdTable().entries[0].raiseLimit = limit;
  }
  // Section-6 records of (id, class, subclass).
  static void Items(std::initializer_list<std::array<int32_t, 3>> items) {
    // The class goes into field 4 and the subclass into field 5. Each item gets the name Reset,
    // which is why the third reset question below reads "Reset with Reset".
    test::ItemFileWriter file;
    for (const auto& i : items)
      file.Add(test::ItemRecordWriter(6, i[0], u"Reset")
                   .Field(4, static_cast<uint32_t>(i[1]))
                   .Field(5, static_cast<uint32_t>(i[2])),
               6);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }
  // Turns the notice lines back into string ids. The fixture's texts are a T followed by the id,
  // so skipping one character of "T1010070" gives 1010070; a line without digits there would make
  // stoi throw.
  std::vector<int32_t> Notices() const {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < MainNoticeLines.count; ++i)
      out.push_back(std::stoi(Utf16ToUtf8(MainNoticeLines.texts[i] + 1)));
    return out;
  }

  StateInventory inventory_;
  // Ids in the first list get a text made from the id itself. The second list gives its own text,
  // needed where a %s is filled in.
  test::StringTableFixture strings_{{1010070, 1074250, 1090020, 1090116, 1090003, 1090004, 1090124,
                                     1090126, 1090127, 1090146, 1010056, 1074114, 1074065, 1015244},
                                    {{1073118, "Reset with %s"}}};
};

TEST_F(SkillWindowButtonsTest, TheFirstTabCapsEachBaseSkillAtItsOwnLevel) {
  struct Row {
    int32_t skill;
    int8_t level;
    int32_t refusal;  // 0: raised
  };
  // Each base skill is tried on one or both sides of its cap: skill 1 goes up from 4 but not from
  // 5, skill 9 from 19 but not from 20. Skills 5 and 2500 are refused even at level 0, with a
  // different notice.
  const Row rows[] = {{1, 4, 0},       {1, 5, 1010070},    {1001, 0, 0}, {1001, 1, 1010070},
                      {3, 5, 0},       {7, 6, 1010070},    {9, 19, 0},   {9, 20, 1010070},
                      {5, 0, 1074250}, {2500, 0, 1074250}, {3038, 19, 0}};
  Check(kSkillTab0Radio);
  for (const Row& r : rows) {
    MainNoticeLines = CNoticeLines{};
    state_->Skills().skillTab0[1] = SkillData{};
    state_->Skills().skillTab0[1].id = r.skill;
    state_->Skills().skillTab0[1].level = r.level;
    Press(kSkillFirstLevelUpButton + 1);
    const auto sent = Sent();
    if (r.refusal == 0) {
      ASSERT_EQ(sent.size(), 1u) << r.skill << " at " << int{r.level};
      EXPECT_EQ(Type(sent[0]), 116);
      // Byte 12 is the tab and byte 13 the record within it, here record 1 because the second
      // row's button was pressed.
      EXPECT_EQ(sent[0][12], 0);
      EXPECT_EQ(sent[0][13], 1);
      EXPECT_TRUE(Notices().empty());
    } else {
      EXPECT_TRUE(sent.empty()) << r.skill << " at " << int{r.level};
      EXPECT_EQ(Notices(), std::vector<int32_t>{r.refusal}) << r.skill;
    }
  }
}

TEST_F(SkillWindowButtonsTest, TheSecondTabNeedsEighteenBasePointsAndRoomBelowTheLimit) {
  Check(kSkillTab1Radio);
  // With row 2 at the top, button 1 stands for record 3, the one filled here.
  Scroll(2);
  state_->Skills().skillTab1[3].id = 21101;
  state_->Skills().skillTab1[3].level2 = 1;
  RaiseLimit(21101, 5);
  // A base skill counts as its level2 minus one. 18 gives 17, one short of the needed 18, and
  // skill 2 at level2 2 further down adds the missing point.
  state_->Skills().skillTab0[0] = {.id = 1, .level2 = 18};  // 17 points
  Press(kSkillFirstLevelUpButton + 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), (std::vector<int32_t>{1090020, 1090116}));

  MainNoticeLines = CNoticeLines{};
  state_->Skills().skillTab0[1] = {.id = 9, .level2 = 40};  // not a base skill: no points
  state_->Skills().skillTab0[2] = {.id = 2, .level2 = 2};   // 18 points
  Press(kSkillFirstLevelUpButton + 1);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][12], 1);
  EXPECT_EQ(sent[0][13], 3) << "the list's top row plus the button's row";

  // The base points still suffice, so this refusal comes from the limit of 5 set above.
  state_->Skills().skillTab1[3].level2 = 5;
  Press(kSkillFirstLevelUpButton + 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices().back(), 1010070);
}

TEST_F(SkillWindowButtonsTest, WithoutSkillPointsNothingIsCheckedOrSent) {
  state_->Stats().skillPoints = 0;
  Check(kSkillTab0Radio);
  // Skill 5 would bring notice 1074250 if its rule were reached, so an empty notice list shows
  // that the points are checked before it.
  state_->Skills().skillTab0[0].id = 5;
  Press(kSkillFirstLevelUpButton);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(MainNoticeLines.count, 0);
}

TEST_F(SkillWindowButtonsTest, TheResetButtonAsksWithTheItemItsTabTakes) {
  Items({{8800001, 19, 1}, {8800002, 19, 2}, {8841019, 0, 0}});
  state_->Skills().skillTab0[0] = {.id = 1, .level = 3};
  state_->Skills().skillTab1[0] = {.id = 21101, .level = 2};
  state_->Skills().skillTab3[0] = {.id = 31101, .level = 4};
  struct Row {
    uint32_t tab;
    int32_t item;
    int32_t kind;
    std::u16string text;
    uint32_t reply;
    int32_t message;
  };
  const Row rows[] = {{kSkillTab0Radio, 8800001, 37540, u"T1074114", 37052, 249},
                      {kSkillTab1Radio, 8800002, 37541, u"T1074065", 37053, 249},
                      {kSkillTab3Radio, 8841019, 70926, u"Reset with Reset", 70927, 780}};
  for (const Row& r : rows) {
    ClearRecentSystemMessages();
    // The pocket is emptied for each row, leaving a single item in cell 4. That 4 is what the
    // answer packets must bring back.
    state_->Pockets().pockets[2] = {};
    state_->Pockets().pockets[2][4].itemId = r.item;
    state_->Pockets().pockets[2][4].Count = 1;
    Check(r.tab);
    Press(kSkillFirstResetButton);
    const auto boxes = RecentSystemMessages();
    ASSERT_EQ(boxes.size(), 1u) << r.tab;
    EXPECT_EQ(boxes[0].kind, r.kind);
    EXPECT_EQ(boxes[0].text, r.text);
    // The answer carries the row's record (0) and, for the group, its tab code (3).
    ASSERT_TRUE(RunMessageBoxAnswer(r.reply)) << r.tab;
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << r.tab;
    EXPECT_EQ(Type(sent[0]), r.message);
    if (r.message == 249) {
      // Message 249 holds the item's cell and then the record, both 16-bit. Message 780 uses
      // single bytes in the order tab code, record, cell.
      EXPECT_EQ(GetLe16(sent[0].data() + 12), 4u);
      EXPECT_EQ(GetLe16(sent[0].data() + 14), 0u);
    } else {
      EXPECT_EQ(sent[0][12], 3);
      EXPECT_EQ(sent[0][13], 0);
      EXPECT_EQ(sent[0][14], 4);
    }
  }

  // A skill at level 1 has nothing to reset: no question and no answer.
  ClearRecentSystemMessages();
  // The third tab and its item are still in place from the loop's last turn, so the level alone
  // stops this question.
  state_->Skills().skillTab3[1] = {.id = 31102, .level = 1};
  Press(kSkillFirstResetButton + 1);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_TRUE(GetMessageBoxReplyState().answer == nullptr);
}

TEST_F(SkillWindowButtonsTest, TheFirstTabsFixedSkillsCannotBeReset) {
  Items({{8800001, 19, 1}});
  state_->Pockets().pockets[2][0].itemId = 8800001;
  // Level 3 is above the level 1 that has nothing to reset, so the refusal depends on the skill.
  // Skill 5 is also one that the level-up refuses at level 0.
  state_->Skills().skillTab0[0] = {.id = 5, .level = 3};
  Check(kSkillTab0Radio);
  Press(kSkillFirstResetButton);
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(Notices(), std::vector<int32_t>{1010056});
  EXPECT_TRUE(GetMessageBoxReplyState().answer == nullptr);
}

TEST_F(SkillWindowButtonsTest, TheToggleSwitchesTheRowsSkillOnOrOff) {
  Check(kSkillTab1Radio);
  // Top row 1 plus button 1 gives record 2, expected in byte 13.
  Scroll(1);
  Press(kSkillFirstToggleButton + 1);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 693);
  EXPECT_EQ(sent[0][12], 1);
  EXPECT_EQ(sent[0][13], 2);
  EXPECT_EQ(sent[0][14], 1) << "switched on";
  EXPECT_EQ(Window().GetButton(kSkillFirstToggleButton + 1)->mouseOver, 0);

  // The marker now names tab 1, record 2, the very row pressed, so the same button asks for off
  // instead of on.
  g_StateState.skillMarker = {1, 2};
  Press(kSkillFirstToggleButton + 1);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][14], 0) << "the active skill is switched off";

  Check(kSkillTab2Radio);
  Press(kSkillFirstToggleButton + 1);
  EXPECT_TRUE(Sent().empty()) << "only the second tab's skills";

  Check(kSkillTab1Radio);
  // The marker still names this row, so even switching off is refused in this state, with a
  // message box instead of a packet.
  PlayerStatBlock[4] = 2;
  Press(kSkillFirstToggleButton + 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1015244"});
}

TEST_F(SkillWindowButtonsTest, TheSoulWindowsTabsListTabsFiveAndSix) {
  CGUIDialog soul;
  soul.id = kSoulWindowDialogId;
  soul.AddListBoxSCol(kSkillWindowList, 0, 0, 10, 10, 7, nullptr);
  // The manager keeps a pointer to this local dialog, so it must be taken out before the test
  // returns. The removal at the end takes the last entry and relies on nothing being added after
  // it.
  GUIManager.dialogList.Add(&soul);
  state_->Skills().skillTab5[1].id = 51001;
  state_->Skills().skillTab6[0].id = 61001;
  state_->Skills().skillTab6[3].id = 61004;
  const auto listed = [&] {
    std::vector<uint32_t> out;
    auto* list = dynamic_cast<CGUIListBoxSCol*>(soul.GetControlById(kSkillWindowList));
    for (int32_t i = 0; i < list->GetItemCount(); ++i) out.push_back(list->items.GetAt(i)->data);
    return out;
  };
  OnSoulSkillTabButton(kSkillSoulTab5Button);
  EXPECT_EQ(listed(), std::vector<uint32_t>{51001});
  // The second tab replaces the rows of the first, and the unfilled records between 0 and 3 give
  // no rows.
  OnSoulSkillTabButton(kSkillSoulTab6Button);
  EXPECT_EQ(listed(), (std::vector<uint32_t>{61001, 61004}));
  GUIManager.dialogList.Remove(GUIManager.dialogList.GetSize() - 1);
}

}  // namespace
}  // namespace vaelmoor
