// The parcel service dialog's three pages, its tabs and reset, the emoticon windows' buttons, and
// the event integration dialog's page reset, over dialogs the tests lay out.
#include "ui/static/parcel_page_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gui/gui_check_box.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "support/item_rules_port_fake.h"
#include "support/key_config_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/emoticon_list_dialogs.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/events/emoticon_parcel_case.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Drives the parcel service dialog, the emoticon windows and the event dialog's reset through
// clicks and direct page calls, then reads back the controls and the shared page state. The parcel
// fixture builds a dialog with the real control ids and fills some fields, so that emptying them
// can be seen. The code under test finds its dialogs through the shared dialog list, so each one
// must be registered before a click and taken out before it is destroyed. Tests that expect a
// message connect first and read it with Sent.
class ParcelPageTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    GetParcelPageState() = {};
    parcel_.id = kParcelServiceDialogId;
    parcel_.visible = 1;
    for (uint32_t id : {kParcelSendTab, kParcelReceiveTab, kParcelPetTab})
      parcel_.AddRadioButton(id, 3, 0, 0, nullptr, 0, 1, 0, nullptr);
    for (uint32_t id : {kParcelSendCell, kParcelPetCell})
      parcel_.AddSlot(id, 0, 0, 0, 32, 32, 1, nullptr);
    // The received cells have consecutive ids, so the loop builds the whole run from its two ends.
    for (uint32_t id = kParcelFirstReceivedCell; id <= kParcelLastReceivedCell; ++id)
      parcel_.AddSlot(id, 0, 0, 0, 32, 32, 1, nullptr);
    parcel_.AddCheckBox(kParcelSendCheck, 0, 0, nullptr, 0, 1, 0, nullptr);
    for (uint32_t id : {kParcelSenderEdit, kParcelRecipientEdit})
      parcel_.AddIMEEditBox(id, u"", 40, 0, 0, 0, 80, 16, 1, nullptr);
    for (uint32_t id : {kParcelSendText, kParcelReceivedText1, kParcelReceivedText2,
                        kParcelReceivedText3, kParcelPetText})
      parcel_.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
    for (uint32_t id :
         {kParcelSendButton, kParcelReceiveButton, kParcelResetButton, kParcelDeleteButton})
      parcel_.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
    GUIManager.dialogList.Add(&parcel_);
    // The send fields start filled. Without this a page switch that emptied nothing would still
    // pass.
    Slot(kParcelSendCell)->SetContent(5, 2, 3);
    Static(kParcelSendText)->SetTextNoResize(u"120");
    Edit(kParcelSenderEdit)->buffer.SetText(u"bob", 3);
  }
  void TearDown() override {
    // The list holds pointers and the dialog is a member of the fixture, so its entry has to go
    // before the fixture does. Walking from the end keeps the indices still to be visited valid
    // after a removal.
    for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
      if (GUIManager.dialogList.GetAt(i) == &parcel_) GUIManager.dialogList.Remove(i);
    GetParcelPageState() = {};
    UiCaseTest::TearDown();
  }
  CGUISlot* Slot(uint32_t id) { return parcel_.GetSlot(id); }
  CGUIStatic* Static(uint32_t id) { return parcel_.GetStatic(id); }
  CGUIIMEEditBox* Edit(uint32_t id) { return parcel_.GetIMEEditBox(id); }
  bool Shown(uint32_t id) { return parcel_.GetControlById(id)->visible != 0; }

  CGUIDialog parcel_;
};

TEST_F(ParcelPageTest, EachPageShowsItsControlsAndEmptiesItsFields) {
  // The two lists name controls that tell the pages apart, not all the controls of a page. The pet
  // text, for example, is checked on page 2 but is not listed as hidden for pages 0 and 1.
  struct Row {
    int32_t page;
    std::vector<uint32_t> shown;
    std::vector<uint32_t> hidden;
    uint32_t checkedTab;
  };
  const Row rows[] = {
      {0,
       {kParcelSendCell, kParcelSendCheck, kParcelSenderEdit, kParcelSendText, kParcelRecipientEdit,
        kParcelSendButton, kParcelResetButton},
       {kParcelFirstReceivedCell, kParcelLastReceivedCell, kParcelReceivedText1,
        kParcelReceiveButton, kParcelPetCell, kParcelDeleteButton},
       kParcelSendTab},
      {1,
       {kParcelFirstReceivedCell, kParcelLastReceivedCell, kParcelReceivedText1,
        kParcelReceivedText2, kParcelReceiveButton, kParcelReceivedText3, kParcelDeleteButton},
       {kParcelSendCell, kParcelRecipientEdit, kParcelSendButton, kParcelResetButton,
        kParcelPetCell},
       kParcelReceiveTab},
      {2,
       {kParcelSendButton, kParcelResetButton, kParcelPetCell, kParcelPetText},
       {kParcelSendCell, kParcelRecipientEdit, kParcelFirstReceivedCell, kParcelReceiveButton,
        kParcelDeleteButton},
       kParcelPetTab},
  };
  // The rows share one dialog, so each page also has to hide what the one before it showed. Going
  // from row 0 to row 1, the send cell must disappear and the received cells must come back. The
  // marker is set again for every row because each switch clears it.
  for (const Row& row : rows) {
    GetParcelPageState().AttachedItemMarker = 9;
    ShowParcelPage(row.page);
    EXPECT_EQ(GetParcelPageState().CurrentPage, row.page);
    EXPECT_EQ(GetParcelPageState().AttachedItemMarker, 0);
    for (uint32_t id : row.shown) EXPECT_TRUE(Shown(id)) << row.page << " " << id;
    for (uint32_t id : row.hidden) EXPECT_FALSE(Shown(id)) << row.page << " " << id;
    for (uint32_t tab : {kParcelSendTab, kParcelReceiveTab, kParcelPetTab})
      EXPECT_EQ(parcel_.GetRadioButton(tab)->checked != 0, tab == row.checkedTab) << row.page;
  }
}

TEST_F(ParcelPageTest, TheSendPageEmptiesItsFieldsAndFocusesTheMessage) {
  // The box is cleared first to show that opening the send page ticks it. The reset button does
  // the opposite and leaves it cleared.
  parcel_.GetCheckBox(kParcelSendCheck)->SetCheck(0);
  ShowParcelPage(0);
  EXPECT_EQ(Slot(kParcelSendCell)->ContentId, -1);
  EXPECT_EQ(std::u16string(Static(kParcelSendText)->text), u"");
  EXPECT_EQ(Edit(kParcelSenderEdit)->buffer.text, u"");
  EXPECT_TRUE(parcel_.GetCheckBox(kParcelSendCheck)->checked);
  EXPECT_TRUE(Edit(kParcelRecipientEdit)->focus);
}

TEST_F(ParcelPageTest, AnotherPageChangesNoControlButClearsTheMarker) {
  ShowParcelPage(1);
  GetParcelPageState().AttachedItemMarker = 4;
  // 3 is past the last page, 2. The stored page and the tab stay on 1, but the marker goes from 4
  // to 0, so it is cleared even for a page number that is not accepted.
  ShowParcelPage(3);
  EXPECT_EQ(GetParcelPageState().CurrentPage, 1);
  EXPECT_EQ(GetParcelPageState().AttachedItemMarker, 0);
  EXPECT_TRUE(Shown(kParcelReceiveButton));
  EXPECT_TRUE(parcel_.GetRadioButton(kParcelReceiveTab)->checked);
}

TEST_F(ParcelPageTest, TheReceivedTabAsksForTheListAndEmptiesItsSlots) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // A filled cell and a chosen index stand for an older list. Both have to go when the new list is
  // asked for, or the choice of 2 could point at a different parcel once the answer arrives.
  Slot(kParcelFirstReceivedCell)->SetContent(7, 1, 1);
  GetParcelPageState().SelectedParcelIndex = 2;
  Click(parcel_.GetRadioButton(kParcelReceiveTab));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 722);
  EXPECT_EQ(sent[0].size(), 12u) << "a header only";
  EXPECT_EQ(GetLe16(sent[0].data() + 8), 0) << "serial 0";
  EXPECT_EQ(Slot(kParcelFirstReceivedCell)->ContentId, -1);
  EXPECT_EQ(GetParcelPageState().SelectedParcelIndex, -1);
}

TEST_F(ParcelPageTest, TheResetButtonEmptiesTheSendPage) {
  Slot(kParcelPetCell)->SetContent(3, 1, 1);
  parcel_.GetCheckBox(kParcelSendCheck)->SetCheck(1);
  // The fixture has no pet combo box, so tests that need one add it themselves. The second name is
  // selected here, so that the return to index 0 is a visible change.
  CGUIComboBox* pets = nullptr;
  ASSERT_TRUE(parcel_.AddComboBox(kParcelPetCombo, 0, 0, 120, 20, nullptr, 0, 0, &pets));
  pets->AddItemWithData(u"Rex", 0);
  pets->AddItemWithData(u"Fido", 1);
  pets->SetSelectedByIndex(1);
  // The remembered item is state beside the slot's content, and the reset has to clear both.
  GetParcelPageState().ParcelSendItem = 12;
  Click(parcel_.GetButton(kParcelResetButton));
  EXPECT_EQ(pets->GetItemCount(), 2) << "the offered names stay";
  EXPECT_EQ(pets->selected, 0);
  EXPECT_EQ(GetParcelPageState().ParcelSendItem, 0);
  EXPECT_EQ(Slot(kParcelSendCell)->ContentId, -1);
  EXPECT_EQ(Slot(kParcelPetCell)->ContentId, -1);
  EXPECT_FALSE(parcel_.GetCheckBox(kParcelSendCheck)->checked);
  EXPECT_EQ(Edit(kParcelSenderEdit)->buffer.text, u"");
  EXPECT_EQ(std::u16string(Static(kParcelSendText)->text), u"");
}

TEST_F(ParcelPageTest, TheEventDialogResetHidesWhatExistsAndClearsTheFlags) {
  // This dialog lives on the test's stack, so it has to leave the list before the test returns.
  CGUIDialog events;
  events.id = kEventIntegrationDialogId;
  // 73901 to 73908 are missing but for one.
  events.AddStatic(kEventSpecialAttendancePicture, 0, 0, nullptr, 0, 1, nullptr);
  // Only four controls are built, so the reset has to get past ids that the dialog does not have.
  // They are taken from different groups, and the bingo one lies ten after the first cell to show
  // that the reset covers more than the start of that run.
  events.AddButton(kEventComebackTab, 0, 0, nullptr, 0, 1, nullptr);
  events.AddSlot(kEventRewardCell3, 0, 0, 0, 32, 32, 1, nullptr);
  events.AddButton(kEventBingoFirstCell + 10, 0, 0, nullptr, 0, 1, nullptr);
  // A hidden button that kept its hover state would still look pointed at when shown again, so the
  // reset has to drop this flag too.
  events.GetButton(kEventComebackTab)->mouseOver = 1;
  GUIManager.dialogList.Add(&events);
  GetParcelPageState().EventPageFlags = {1, 1, 1, 1, 1, 1, 1, 1};
  HideEventDialogPages();
  for (uint32_t id :
       std::initializer_list<uint32_t>{kEventSpecialAttendancePicture, kEventComebackTab,
                                       kEventRewardCell3, kEventBingoFirstCell + 10})
    EXPECT_FALSE(events.GetControlById(id)->visible) << id;
  EXPECT_FALSE(events.GetButton(kEventComebackTab)->mouseOver);
  EXPECT_EQ(GetParcelPageState().EventPageFlags, (std::array<uint8_t, 8>{}));
  // The event dialog was added last, so the last entry is the one to remove, and the parcel dialog
  // stays for TearDown.
  GUIManager.dialogList.Remove(GUIManager.dialogList.GetSize() - 1);
}

// Fixture for the emoticon window and the emoticon list. Buttons on the list open and close the
// window or ask the reset question, and buttons on the window close it or open the key
// configuration. The string fixture answers an id with T and its number, so a test can tell which
// message was used without the real texts.
class EmoticonButtonsTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    window_.id = kEmoticonDialogId;
    window_.AddButton(kEmoticonCloseButton, 0, 0, nullptr, 0, 1, nullptr);
    window_.AddButton(kEmoticonKeyConfigButton, 0, 0, nullptr, 0, 1, nullptr);
    list_.id = kEmoticonListDialogId;
    list_.visible = 1;
    list_.AddButton(kEmoticonListKeyButton, 0, 0, nullptr, 0, 1, nullptr);
    list_.AddButton(kEmoticonListDefaultButton, 0, 0, nullptr, 0, 1, nullptr);
    GUIManager.dialogList.Add(&window_);
    GUIManager.dialogList.Add(&list_);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    UiCaseTest::TearDown();
  }
  CGUIDialog window_;
  CGUIDialog list_;
  test::StringTableFixture strings_{{160300, 1}};
};

TEST_F(EmoticonButtonsTest, TheListToggleTwiceReturnsTheWindowToItsFirstState) {
  Click(list_.GetButton(kEmoticonListKeyButton));
  EXPECT_TRUE(window_.visible);
  EXPECT_TRUE(window_.focus);
  // One button both opens and closes: the first press shows the window and gives it the focus, and
  // the second hides it again.
  Click(list_.GetButton(kEmoticonListKeyButton));
  EXPECT_FALSE(window_.visible);
}

TEST_F(EmoticonButtonsTest, TheKeyConfigurationOpensOnlyWhileNoMessageBoxIsOpen) {
  // The fake is not handed to anyone, so it has to exist before the click for the call to reach
  // it. It keeps a list of its calls.
  test::KeyConfigPortFake keys;
  window_.SetVisible(1);
  Click(window_.GetButton(kEmoticonKeyConfigButton));
  EXPECT_EQ(keys.calls, std::vector<std::string>{"open"});
  Click(list_.GetButton(kEmoticonListDefaultButton));
  ASSERT_EQ(BoxTexts(), std::vector<std::u16string>{u"T160300"});
  EXPECT_EQ(RecentSystemMessages()[0].kind, kEmoticonResetQuestionKind);
  // The test sets the flag by hand around the click, which ties the guard to the message box being
  // visible and not to a question having been asked.
  SystemMessageDialog.visible = 1;
  Click(window_.GetButton(kEmoticonKeyConfigButton));
  SystemMessageDialog.visible = 0;
  // The list still holds the one call from the first press, so the second press added nothing.
  EXPECT_EQ(keys.calls, std::vector<std::string>{"open"}) << "nothing while the box is open";
}

TEST_F(EmoticonButtonsTest, TheCloseButtonHidesTheWindow) {
  window_.SetVisible(1);
  Click(window_.GetButton(kEmoticonCloseButton));
  EXPECT_FALSE(window_.visible);
}

// A received parcel of `item` at list index `index`.
void PutParcel(size_t index, uint32_t item) {
  // The item id is the first four bytes of a parcel record, and the receive button reads it from
  // there. The rest of the record stays as it was.
  PutLe32(GetParcelPageState().ReceivedParcels[index].data(), item);
}

TEST_F(ParcelPageTest, ReceivingNeedsAChosenParcelAndRoomForItsItem) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  test::StringTableFixture strings({1045004, 1015561});
  test::ItemRulesPortFake rules;
  // The fake puts every item asked about in pocket 2, which is where the receive button has to
  // look for room.
  rules.pocket = 2;
  Click(parcel_.GetButton(kParcelReceiveButton));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1045004"}) << "nothing chosen";
  PutParcel(2, 4100);
  GetParcelPageState().SelectedParcelIndex = 2;
  // An item id other than zero marks a cell as taken. Filling every pocket leaves no free cell, so
  // the refusal does not depend on how pockets are numbered.
  for (auto& pocket : state_->Pockets().pockets)
    for (ItemData& cell : pocket) cell.itemId = 1;
  Click(parcel_.GetButton(kParcelReceiveButton));
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1015561");
  EXPECT_EQ(std::get<4>(NewestNotice()), 1000);
  // This covers both presses so far: the one without a choice and the one without room.
  EXPECT_TRUE(Sent().empty()) << "a full pocket sends nothing";
  // A refusal keeps the choice, so the player can make room and press again. Only the press that
  // sends clears it to -1.
  EXPECT_EQ(GetParcelPageState().SelectedParcelIndex, 2);
  // Item 9800006 needs no room.
  PutParcel(2, 9800006);
  Click(parcel_.GetButton(kParcelReceiveButton));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 721);
  ASSERT_EQ(sent[0].size(), 16u);
  // Byte 12 is the list index and byte 13 the action. Receiving sends 0 there, while the delete
  // question sends the same type, 721, with 1.
  EXPECT_EQ(sent[0][12], 2);
  EXPECT_EQ(sent[0][13], 0);
  EXPECT_EQ(GetParcelPageState().SelectedParcelIndex, -1);
}

TEST_F(ParcelPageTest, ThePetTabOffersEveryNamedPetButTheOwnCharacters) {
  CGUIComboBox* combo = nullptr;
  ASSERT_TRUE(parcel_.AddComboBox(kParcelPetCombo, 0, 0, 120, 20, nullptr, 0, 0, &combo));
  // An entry left from earlier, which has to be gone afterwards. If the tab only appended, the
  // count below would be 3 and not 2.
  combo->AddItemWithData(u"old", 9);
  std::u16string(u"Me").copy(state_->Character().characterName, 2);
  ParcelPageState& state = GetParcelPageState();
  // The four records cover each case: a pet to offer, the own character, an empty name, and
  // another pet after the two that are skipped.
  const char* names[] = {"Rex", "Me", "", "Fido"};
  // The copy writes no terminator, so the names end properly only because SetUp has just reset the
  // state.
  for (size_t i = 0; i < 4; ++i)
    std::memcpy(state.ParcelPetNames[i].data(), names[i], std::strlen(names[i]));
  state.ParcelPetNameCount = 4;
  Click(parcel_.GetRadioButton(kParcelPetTab));
  ASSERT_EQ(combo->GetItemCount(), 2);
  EXPECT_EQ(std::u16string(combo->GetItem(0)->text), u"Rex");
  EXPECT_EQ(combo->GetItem(0)->data, 0u);
  EXPECT_EQ(std::u16string(combo->GetItem(1)->text), u"Fido");
  // Fido is record 3 but gets data 1, so this number cannot be used as an index into the pet
  // names.
  EXPECT_EQ(combo->GetItem(1)->data, 1u) << "numbered among the added names";
  EXPECT_EQ(combo->selected, 0);
  EXPECT_EQ(state.CurrentPage, 2);
}

TEST_F(ParcelPageTest, TheDeleteButtonAsksOnlyForAChosenParcel) {
  CGUIDialog confirm;
  confirm.id = kParcelDeleteConfirmDialogId;
  GUIManager.dialogList.Add(&confirm);
  // Nothing has been chosen since SetUp reset the state, so this press also shows that the default
  // index counts as no choice.
  Click(parcel_.GetButton(kParcelDeleteButton));
  EXPECT_FALSE(confirm.visible);
  // 0 is the first parcel and a valid choice. A test for a nonzero index would wrongly refuse it.
  GetParcelPageState().SelectedParcelIndex = 0;
  Click(parcel_.GetButton(kParcelDeleteButton));
  EXPECT_TRUE(confirm.visible);
  EXPECT_TRUE(confirm.focus);
  // The confirmation is a local of this test, and TearDown removes only the parcel dialog, so it
  // has to be taken out here.
  for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
    if (GUIManager.dialogList.GetAt(i) == &confirm) GUIManager.dialogList.Remove(i);
}

}  // namespace
}  // namespace vaelmoor
