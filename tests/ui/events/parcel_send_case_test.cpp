// The parcel service's send button on the item and pet tabs, and the name check it leaves
// pending for the field's answer.
#include "ui/events/parcel_send_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/parcel_dialog_port.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/item_drag_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/static/parcel_page_layout.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Presses the send button on the item tab, the pet tab and neither, and checks which refusal
// appears or that a name check goes out. The item has to be in two places: the pocket record
// carries its flags, and the dialog's slot says which pocket and cell to look in. Hold sets up
// both, Receiver fills in the name, and Press clicks and turns the outcome into one string. Most
// tests start from a refused state and repair one fault per press, so the order of the presses
// shows the order of the checks.
class ParcelSendCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    g_pMyInfoState->loaded = 1;
    std::u16string name = u"Hero";
    std::copy(name.begin(), name.end(), g_pMyInfoState->Character().characterName);
    d_.id = kParcelServiceDialogId;
    d_.visible = 1;
    d_.AddRadioButton(kParcelSendTab, 1, 0, 0, nullptr, 0, 1, 0, &item_tab_);
    d_.AddRadioButton(kParcelPetTab, 1, 0, 10, nullptr, 0, 1, 0, &pet_tab_);
    d_.AddIMEEditBox(kParcelRecipientEdit, u"", 40, 0, 0, 0, 80, 16, 1, nullptr);
    d_.AddSlot(kParcelSendCell, 0, 0, 0, 34, 34, 1, &item_slot_);
    d_.AddSlot(kParcelPetCell, 0, 0, 0, 34, 34, 1, &pet_slot_);
    d_.AddComboBox(kParcelPetCombo, 0, 0, 80, 16, nullptr, 0, 0, &combo_);
    d_.AddButton(kParcelSendButton, 0, 0, nullptr, 0, 1, nullptr);
    GUIManager.dialogList.Add(&d_);
  }
  void TearDown() override {
    for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
      if (GUIManager.dialogList.GetAt(i) == &d_) GUIManager.dialogList.Remove(i);
    UiCaseTest::TearDown();
  }
  // The item of (pocket, slot), shown in `slot`.
  static ItemData& Hold(CGUISlot* slot, int32_t pocket, int32_t index, int32_t item) {
    // Pockets count from 1 and cells from 0, so (2, 3) is pockets[1][3]. A pocket of 0 would wrap
    // to a huge index here.
    ItemData& d = g_pMyInfoState->Pockets()
                      .pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(index)];
    d = {};
    d.itemId = item;
    d.Count = 1;
    slot->SetContent(item, pocket, index);
    return d;
  }
  void Receiver(const std::u16string& name) {
    d_.GetIMEEditBox(kParcelRecipientEdit)
        ->buffer.SetText(name.c_str(), static_cast<int32_t>(name.size()));
  }
  // The refusal of one press: the box text, or "" when a name check went out.
  std::u16string Press() {
    // Old boxes are dropped first, so boxes[0] belongs to this press.
    ClearRecentSystemMessages();
    Click(d_.GetButton(kParcelSendButton));
    const auto sent = Sent();
    const auto boxes = BoxTexts();
    if (!sent.empty()) {
      EXPECT_TRUE(boxes.empty());
      last_ = sent.back();
      return u"";
    }
    // A press with no box and no message gives "nothing", which keeps it apart from the empty
    // string of a press that sent.
    return boxes.empty() ? u"nothing" : boxes[0];
  }

  CGUIDialog d_;
  CGUIRadioButton* item_tab_ = nullptr;
  CGUIRadioButton* pet_tab_ = nullptr;
  CGUISlot* item_slot_ = nullptr;
  CGUISlot* pet_slot_ = nullptr;
  CGUIComboBox* combo_ = nullptr;
  std::vector<uint8_t> last_;
  test::StringTableFixture strings_{
      {1074331, 1130095, 1075006, 1073084, 1016077, 1045003, 1010212, 1016101}};
};

TEST_F(ParcelSendCaseTest, TheItemTabChecksTheItemBeforeTheReceiver) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  item_tab_->SetChecked(1, 1, 0);
  Receiver(u"Friend");
  ItemData& item = Hold(item_slot_, 2, 3, 8990078);
  // The item is bound, which item 8990077 below needs in order to pass, so this refusal comes from
  // the item id alone.
  item.Locked = 1;
  EXPECT_EQ(Press(), u"T1074331") << "8990078 never goes";
  item.itemId = 8990077;
  // The slot has its own copy of the item id, so it has to follow the change in the pocket record.
  item_slot_->SetContent(8990077, 2, 3);
  item.Restriction = 1;
  EXPECT_EQ(Press(), u"T1130095");
  item.Restriction = 0;
  item.LockCounter = 1;
  // The same item is put on the cursor, to show that this refusal also empties the hand.
  HeldItemRef.Set(8990077, 2, 3);
  EXPECT_EQ(Press(), u"T1075006");
  EXPECT_EQ(+HeldItemRef.itemId, -1) << "the held item goes back";
  item.LockCounter = 0;
  item.Locked = 0;
  EXPECT_EQ(Press(), u"T1074331") << "unbound and not tradable";
  item.Locked = 1;
  // Only now is the item acceptable. An empty receiver is reported last, so an item problem hides
  // a missing name.
  Receiver(u"");
  EXPECT_EQ(Press(), u"T1045003");
  Receiver(u"Friend");
  EXPECT_EQ(Press(), u"");
  // 32 bytes are a 12-byte header and a 20-byte name field.
  ASSERT_EQ(last_.size(), 32u);
  EXPECT_EQ(GetLe16(last_.data() + 2), 631);
  EXPECT_EQ(GetLe16(last_.data() + 8), 0) << "serial 0";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(last_.data() + 12)), "Friend");
  EXPECT_TRUE(GetParcelDialogPort().ParcelNameCheckPending());
  EXPECT_FALSE(GetParcelDialogPort().FriendNameCheckPending());
}

TEST_F(ParcelSendCaseTest, WithoutAnItemOnlyTheReceiverIsTestedAndLongNamesAreCut) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  item_tab_->SetChecked(1, 1, 0);
  Receiver(u"");
  EXPECT_EQ(Press(), u"T1045003");
  // 30 letters do not fit the 20-byte field. 19 are kept, in bytes 12 to 30, and byte 31 stays
  // zero to end the name.
  Receiver(std::u16string(30, u'n'));
  EXPECT_EQ(Press(), u"");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(last_.data() + 12)), std::string(19, 'n'));
  EXPECT_EQ(last_[31], 0);
}

TEST_F(ParcelSendCaseTest, ThePetTabChecksReceiverPetAndFee) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  pet_tab_->SetChecked(1, 1, 0);
  // On this tab the receiver is the name picked in the combo box, not the edit box. The own name
  // is Hero, so HERO matches only if case is ignored.
  combo_->AddItemWithData(u"HERO", 0);
  combo_->AddItemWithData(u"Friend", 1);
  combo_->SetSelectedByIndex(0);
  ItemData& pet = Hold(pet_slot_, 5, 2, 9220010);
  EXPECT_EQ(Press(), u"T1010212") << "the own name in any case";
  combo_->SetSelectedByIndex(1);
  pet.Locked = 1;
  // One short of the fee for a bound pet, so this and the next press fix the limit exactly: 499999
  // is refused and 500000 is enough.
  g_pMyInfoState->Pockets().money = 499999;
  EXPECT_EQ(Press(), u"T1016101");
  g_pMyInfoState->Pockets().money = 500000;
  EXPECT_EQ(Press(), u"") << "a bound pet costs 500000";
  pet.Locked = 0;
  EXPECT_EQ(Press(), u"T1016101") << "an unbound one 5000000";
  g_pMyInfoState->Pockets().money = 5000000;
  EXPECT_EQ(Press(), u"");
  pet.itemId = 9220011;
  pet_slot_->SetContent(9220011, 5, 2);
  EXPECT_EQ(Press(), u"T1074331");
  // The item id is a valid pet again, but pocket 0 is no pocket, so the slot counts as empty.
  pet_slot_->SetContent(9220010, 0, 2);
  EXPECT_EQ(Press(), u"T1073084");
}

TEST_F(ParcelSendCaseTest, NeitherTabSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Receiver(u"Friend");
  EXPECT_EQ(Press(), u"nothing");
}

}  // namespace
}  // namespace vaelmoor
