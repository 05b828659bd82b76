// The character-deletion check, the guide and help closes, and the message-box answers that move
// to the event map, confirm message 823, reset the emoticon shortcuts or use an asked-about item.
#include "ui/events/small_window_case.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/launch_forms.h"
#include "gamedata/inventory_port.h"
#include "gui/emoticon_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message_ids.h"
#include "objects/musa_window.h"
#include "state/emoticon_cheat_table.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_inventory.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/npc_service_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/events/npc_warp_state.h"
#include "ui/inventory/bag_consumable_questions.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Clicks buttons of small windows and of the message box, then checks the packets sent and the
// state each answer leaves behind. select_ stands for the deletion window with its entry and two
// buttons, while box_ stands for the message box and gets its reply button from ReplyButton. Tests
// that need another window build it locally, add it to the GUI manager and take it out again
// before they return. Tests that expect packets connect first, and Sent() returns what was sent
// since its last call.
class SmallWindowCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    // The account id is a global that the deletion check compares with, so the old value is kept
    // for TearDown.
    saved_login_ = LoginAccountId;
    LoginAccountId = u"Hero01";
    select_.id = kSmallInputDialogId;
    select_.visible = 1;
    select_.AddIMEEditBox(kSmallInputEntry, u"", 48, 0, 0, 0, 80, 16, 1, nullptr);
    select_.AddButton(18607, 0, 0, nullptr, 0, 1, nullptr);
    select_.AddButton(18608, 0, 0, nullptr, 0, 1, nullptr);
  }
  void TearDown() override {
    LoginAccountId = saved_login_;
    GetEmoticonCheatTable().ClearAll();
    UiCaseTest::TearDown();
  }
  CGUIIMEEditBox& Edit() { return *select_.GetIMEEditBox(kSmallInputEntry); }
  // Prepares the box for one answer and returns its button. An earlier button with the same id is
  // removed first, so repeated calls do not pile up duplicates, and the box is shown again because
  // answers hide it.
  CGUIControl* ReplyButton(uint32_t id) {
    box_.id = kSystemMessageDialogId;
    box_.visible = 1;
    box_.RemoveControl(id);
    box_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr);
    return box_.GetButton(id);
  }

  CGUIDialog select_;
  CGUIDialog box_;
  std::u16string saved_login_;
  test::StringTableFixture strings_{{1022094, 1010192}};
};

TEST_F(SmallWindowCaseTest, TheDeletionCheckIgnoresCaseButNotALongerText) {
  // The text starts with the account id in another case and has one letter more, so a comparison
  // that stopped at the id's length would wrongly accept it.
  Edit().buffer.SetText(u"hero01x", 7);
  Click(select_.GetButton(18607));
  ASSERT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1010192"});
  EXPECT_EQ(RecentSystemMessages()[0].kind, kPlainNoticeKind);
  EXPECT_EQ(Edit().buffer.text, u"hero01x") << "the typed text is kept";
  EXPECT_TRUE(select_.visible);
  ClearRecentSystemMessages();
  // The full id in other case passes: the question replaces the plain notice, the entry is emptied
  // and the window closes.
  Edit().buffer.SetText(u"HERO01", 6);
  Click(select_.GetButton(18607));
  ASSERT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1022094"});
  EXPECT_EQ(RecentSystemMessages()[0].kind, kDeleteQuestionKind);
  EXPECT_EQ(Edit().buffer.text, u"");
  EXPECT_FALSE(select_.visible);
}

TEST_F(SmallWindowCaseTest, TheCancelEmptiesTheEntryAndCloses) {
  Edit().buffer.SetText(u"abc", 3);
  Click(select_.GetButton(18608));
  EXPECT_EQ(Edit().buffer.text, u"");
  EXPECT_FALSE(select_.visible);
}

TEST_F(SmallWindowCaseTest, TheEventMapAnswerGoesTo23Stage1WhereverThePlayerIs) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Click(ReplyButton(kSystemMessageEventMapButton));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 133);
  // The target is four 16-bit values from byte 12 on: map 23, stage 1, then x 1340 and y 1040. The
  // same four are kept as the pending move.
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 23);
  EXPECT_EQ(GetLe16(sent[0].data() + 14), 1);
  EXPECT_EQ(GetLe16(sent[0].data() + 16), 1340);
  EXPECT_EQ(GetLe16(sent[0].data() + 18), 1040);
  ASSERT_EQ(sent[0].size(), 28u);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 0u) << "no fee";
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 1u) << "the warp argument";
  EXPECT_EQ(GetNpcWarpState().PendingMapMove, (std::array<int16_t, 4>{23, 1, 1340, 1040}))
      << "the target stays pending for the map change";
  EXPECT_FALSE(box_.visible);
  // A different answer on the same box: it sends message 823 with the value 1 and no map target.
  Click(ReplyButton(kSystemMessageServerQuestionYesButton));
  const auto confirm = Sent();
  ASSERT_EQ(confirm.size(), 1u);
  EXPECT_EQ(Type(confirm[0]), 823);
  EXPECT_EQ(GetLe32(confirm[0].data() + 12), 1u);
  EXPECT_EQ(GetLe16(confirm[0].data() + 8), 0) << "serial 0";
}

TEST_F(SmallWindowCaseTest, TheSoulAnswersSendTheBoxModeAndClose) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  test::StringTableFixture strings({1131013});
  // The box's first game value travels with the answer. This 7 comes back in byte 13 of message
  // 612, and the 9 set later in byte 12 of message 617.
  box_.gameValues[0] = 7;
  g_MusaWindow.m_bSelectNewSlot = 0;
  Click(ReplyButton(18046));
  // The registration's answer selects the new soul.
  EXPECT_EQ(g_MusaWindow.m_bSelectNewSlot, 1);
  // Cleared again so that the check at the end can show that the second answer does not select a
  // new slot.
  g_MusaWindow.m_bSelectNewSlot = 0;
  box_.gameValues[0] = 9;
  Click(ReplyButton(18048));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 612);
  EXPECT_EQ(sent[0][12], 0xFF);
  EXPECT_EQ(sent[0][13], 7);
  EXPECT_EQ(Type(sent[1]), 617);
  EXPECT_EQ(sent[1][12], 9);
  EXPECT_EQ(g_MusaWindow.m_bSelectNewSlot, 0);
  EXPECT_FALSE(box_.visible);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1131013"});
  // Without a control the soul window's answer leaves at once.
  ClearRecentSystemMessages();
  // The id is the same as in the click above, but with a null control there is neither a packet
  // nor a box.
  OnGUIEvent(kGuiEventClicked, 18048, nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(SmallWindowCaseTest, TheInventorysItemAnswersUseTheCellItKept) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  StateInventory inventory;
  // The port points at a local object here, so it is cleared at the end of the test.
  SetInventoryPort(&inventory);
  state_->loaded = 1;
  state_->Pockets().pockets[2][4].itemId = 8851021;
  state_->Pockets().pockets[2][4].Count = 1;
  state_->Pockets().pockets[2][6].itemId = 8849009;
  state_->Pockets().pockets[2][6].Count = 1;
  // Each pair joins a reply button to the cell its question is about: 19041 to cell 4 and 29309 to
  // cell 6.
  for (const auto& [reply, cell] : {std::pair{19041u, 4}, std::pair{29309u, 6}}) {
    // The inventory's question about the cell's item gives the cell to its yes.
    const ItemData& asked = state_->Pockets().pockets[2][static_cast<size_t>(cell)];
    // Asking has to come before the click, because it stores the cell that the yes uses.
    ASSERT_TRUE(AskAboutPocket3Item(cell, asked, 0, false)) << reply;
    Click(ReplyButton(reply));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << reply;
    EXPECT_EQ(Type(sent[0]), 111);
    // The packet counts pockets from one, so index 2 in the state is sent as 3. The cell is sent
    // as it stands.
    EXPECT_EQ(sent[0][12], 3);
    EXPECT_EQ(sent[0][13], cell) << reply;
    EXPECT_FALSE(box_.visible) << reply;
    // The first yes uses up the stored cell, so pressing the button again without a new question
    // sends nothing.
    Click(ReplyButton(reply));
    EXPECT_TRUE(Sent().empty()) << "answered once " << reply;
  }
  SetInventoryPort(nullptr);
}

TEST_F(SmallWindowCaseTest, TheSecondEventWindowsRadiosMarkTheRowBesideThem) {
  CGUIDialog second;
  second.id = kEvent2DialogId;
  second.visible = 1;
  CGUIListControl* list = nullptr;
  ASSERT_TRUE(second.AddListControl(kEvent2ChoiceList, 0, 0, 100, 60, 1, nullptr, 0, 0, &list));
  for (const char16_t* row : {u"a", u"b", u"c"}) list->AddRow(row, 0xFFFFFFFFu, 0, 0);
  // With row 1 at the top, radio 0 belongs to row 1 and radio 1 to row 2.
  list->scrollBar.position = 1;
  CGUIRadioButton* radios[2] = {};
  for (uint32_t k = 0; k < 2; ++k)
    second.AddRadioButton(kEvent2FirstRadio + k, 5, 0, 0, nullptr, 0, 1, 0, &radios[k]);
  GUIManager.dialogList.Add(&second);
  radios[1]->SetChecked(1, 1, 0);
  Click(radios[1]);
  EXPECT_EQ(list->GetRow(2)->selectedFlag, 1) << "the second visible row";
  EXPECT_EQ(list->GetRow(1)->selectedFlag, 0);
  radios[0]->SetChecked(1, 1, 0);
  // The mark moves rather than adds up: row 1 gains it, row 2 loses it, and the other radio ends
  // unchecked.
  Click(radios[0]);
  EXPECT_EQ(list->GetRow(1)->selectedFlag, 1);
  EXPECT_EQ(list->GetRow(2)->selectedFlag, 0);
  EXPECT_EQ(radios[1]->checked, 0);
  // Empties the manager's whole list, which also drops its pointer to the local dialog.
  GUIManager.dialogList.RemoveAll();
}

TEST_F(SmallWindowCaseTest, TheSkillListLearnsTheSelectedRowOrRefuses) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  test::StringTableFixture strings({1090053});
  CGUIDialog learning;
  learning.id = kLearnSkillDialogId;
  learning.visible = 1;
  CGUIListControl* list = nullptr;
  ASSERT_TRUE(learning.AddListControl(kLearnSkillList, 0, 0, 100, 60, 1, nullptr, 0, 0, &list));
  list->AddRow(u"one", 0xFFFFFFFFu, 0, 1);
  list->AddRow(u"two", 0xFFFFFFFFu, 0, 1);
  // The row carries its skill id as four little-endian bytes: 0x39, 0x30 read as 0x3039, which is
  // 12345, the value expected in the packet.
  list->GetRow(1)->userData = {0x39, 0x30, 0, 0};
  learning.AddButton(kLearnSkillLearnButton, 0, 0, nullptr, 0, 1, nullptr);
  learning.AddButton(kLearnSkillCloseButton, 0, 0, nullptr, 0, 1, nullptr);
  GUIManager.dialogList.Add(&learning);
  Click(learning.GetButton(kLearnSkillLearnButton));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1090053"}) << "no row chosen";
  // The selection counts from zero, so 1 is the second row, the one with the id.
  list->selected = 1;
  Click(learning.GetButton(kLearnSkillLearnButton));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 603);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 12345u);
  // Closing also clears the rows, so the next opening does not start with the old ones.
  Click(learning.GetButton(kLearnSkillCloseButton));
  EXPECT_EQ(list->GetRowCount(), 0);
  EXPECT_FALSE(learning.visible);
  // Finds the local dialog by pointer wherever it stands in the list. Going backwards keeps the
  // remaining indexes valid after a removal.
  for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
    if (GUIManager.dialogList.GetAt(i) == &learning) GUIManager.dialogList.Remove(i);
}

TEST_F(SmallWindowCaseTest, TheShortcutResetEmptiesEveryList) {
  // One stored shortcut in list 1, so that finding the list empty afterwards proves something.
  GetEmoticonCheatTable().Add(1, EmoticonCheat(3, u"hi"));
  CGUIDialog editor;
  editor.id = kEmoticonListDialogId;
  CGUICheckBox* editing = nullptr;
  ASSERT_TRUE(editor.AddCheckBox(kEmoticonListEditCheck, 0, 0, nullptr, 0, 1, 1, &editing));
  CGUIListBoxMCol* rows = nullptr;
  ASSERT_TRUE(editor.AddListBoxMCol(kEmoticonListRows, 0, 20, 152, 42, 7, &rows));
  // Each row holds two emoticons with their own shortcuts. Of the four, the one for nod is empty
  // from the start; the other three have to be wiped while the names remain.
  rows->AddEmoticonRow(3, u"wave", u"hi", 4, u"bow", u"yo");
  rows->AddEmoticonRow(5, u"nod", u"", 6, u"cry", u"sob");
  CGUIIMEEditBox* typed = nullptr;
  ASSERT_TRUE(
      editor.AddIMEEditBox(kEmoticonListShortcutEdit, nullptr, 10, 90, 0, 60, 110, 16, 1, &typed));
  // A half-typed shortcut must go as well, not just the stored ones.
  typed->buffer.SetText(u"half", 4);
  GUIManager.dialogList.Add(&editor);
  Click(ReplyButton(kSystemMessageEmoticonResetYesButton));
  EXPECT_TRUE(GetEmoticonCheatTable().List(1).empty());
  EXPECT_FALSE(box_.visible);
  EXPECT_EQ(editing->checked, 0);
  for (int32_t i = 0; i < 2; ++i) {
    const MColEmoticonRow* row = rows->GetNamedItem(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::u16string(row->shortcutA), u"") << "row " << i;
    EXPECT_EQ(std::u16string(row->shortcutB), u"") << "row " << i;
    EXPECT_NE(std::u16string(row->nameA), u"") << "the names stay";
  }
  EXPECT_TRUE(typed->buffer.text.empty());
  for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
    if (GUIManager.dialogList.GetAt(i) == &editor) GUIManager.dialogList.Remove(i);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(SmallWindowCaseTest, TheChoiceWindowMovesToItsCheckedPlace) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  test::StringTableFixture strings({1010105});
  CGUIDialog choice;
  choice.id = kChoiceDialogId;
  choice.visible = 1;
  CGUIRadioButton* first = nullptr;
  CGUIRadioButton* second = nullptr;
  ASSERT_TRUE(choice.AddRadioButton(kChoiceFirstRadio, 1, 0, 0, nullptr, 0, 1, 0, &first));
  ASSERT_TRUE(choice.AddRadioButton(kChoiceSecondRadio, 1, 0, 20, nullptr, 0, 1, 0, &second));
  choice.AddButton(kChoiceOkButton, 0, 40, nullptr, 0, 1, nullptr);
  GUIManager.dialogList.Add(&choice);
  // Neither radio is checked yet, so this press brings the notice and leaves the window open for
  // another try.
  Click(choice.GetButton(kChoiceOkButton));
  EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(u"T1010105"), 255, 0, 0, 1000))
      << "neither checked: red, for a second";
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(choice.visible);
  struct Row {
    CGUIRadioButton* radio;
    uint16_t theme, stage, x, y;
  };
  // Each radio has a fixed target, sent in the same message 133 as the event map's answer: the
  // first goes to map 1, stage 1, the second to map 42, stage 2.
  for (const Row& row : {Row{first, 1, 1, 2611, 1144}, Row{second, 42, 2, 1114, 608}}) {
    // The previous OK hid the window, so it is shown again for the second turn. The first radio
    // was checked in the turn before, and the second one's target must still win.
    choice.visible = 1;
    row.radio->SetChecked(1, 1, 0);
    Click(choice.GetButton(kChoiceOkButton));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << row.theme;
    EXPECT_EQ(Type(sent[0]), 133);
    EXPECT_EQ(GetLe16(sent[0].data() + 12), row.theme);
    EXPECT_EQ(GetLe16(sent[0].data() + 14), row.stage);
    EXPECT_EQ(GetLe16(sent[0].data() + 16), row.x);
    EXPECT_EQ(GetLe16(sent[0].data() + 18), row.y);
    EXPECT_FALSE(choice.visible);
  }
  // Takes the local dialog out of the manager by pointer before it goes out of scope.
  for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
    if (GUIManager.dialogList.GetAt(i) == &choice) GUIManager.dialogList.Remove(i);
}

}  // namespace
}  // namespace vaelmoor
