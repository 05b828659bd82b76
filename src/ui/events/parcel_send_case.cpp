/*
 * Checks a parcel before it is sent and starts the server's check of the receiver's name. The
 * checked tab picks the path: SendItem tests the item cell and the typed name, SendPet the chosen
 * name, the pet and the money. The first failed test shows its box and ends the click. Both paths
 * meet in SendNameCheck, which marks the check as pending and sends message 631.
 */
#include "ui/events/parcel_send_case.h"

#include <string>

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/item_drag_state.h"
#include "platform/wide_text.h"
#include "resources/text_codec.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/static/parcel_page_layout.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kParcelDialog = kParcelServiceDialogId;
constexpr size_t kReceiverUnits = 47;

bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

bool Checked(const CGUIDialog& d, uint32_t id) {
  const CGUIRadioButton* r = d.GetRadioButton(id);
  return r != nullptr && r->checked != 0;
}

ItemData RecordOf(const CGUISlot& slot) {
  ItemData record{};
  // Without a player state the record stays at its default values and the callers test those.
  if (g_pMyInfoState != nullptr)
    g_pMyInfoState->GetItemRecord(record, slot.SourceList, slot.SourceIndex);
  return record;
}

void SendNameCheck(const std::u16string& receiver) {
  const FieldMsg631 m = BuildFieldMsg631(receiver);
  ParcelPageState& page = GetParcelPageState();
  // Both flags are set before the packet goes out, so the parcel check is marked as the pending
  // one and a friend check is not.
  page.ParcelNameCheckPending = 1;
  page.FriendNameCheckPending = 0;
  GetFieldServer().SendPacket(m.data(), FieldMsg631::kSize);
}

// The item tab's refusal text for the chosen item; 0 when it may go.
int32_t ItemRefusal(const CGUISlot& slot) {
  const int32_t id = slot.ContentId;
  const ItemDatabase& items = GetItemDatabase();
  const ItemData record = RecordOf(slot);
  const bool bound = record.Locked != 0;
  // Bound items in these two ranges may go although CheckItemUse returns 2. Item 9510000 passes
  // that test when its Locked is set and is refused with 1130033 when it is not.
  const bool exception = (In(id, 9510000, 9609999) || In(id, 8610000, 8689999)) && bound;
  // The tests run in a fixed order and the first that applies gives the text, so moving one
  // changes which box the player sees for an item that fails several.
  if (items.CheckItemUse2(id)) return 1074262;
  if (items.CheckItemUse(id) == 2 && !exception) return 1130033;
  if (items.IsItemKind6(id)) return 1073058;
  if (items.IsItemKind7(id)) return 1045017;
  if (record.Restriction == 1) return 1130095;
  if (record.LockCounter > 0) {
    // The held item goes back with the refusal.
    HeldItemRef.Clear();
    return 1075006;
  }
  // Item 8990078 is refused whether bound or not. Any other item passes here if it is bound or if
  // IsItemFlag2 accepts it.
  if (id == 8990078 || (!bound && !items.IsItemFlag2(id))) return 1074331;
  // Source lists 1 to 5 may send. List 0 gets 1073084, and list 6 gets 1016077.
  if (slot.SourceList == 0) return 1073084;
  if (slot.SourceList > 5) return 1016077;
  return 0;
}

void SendItem(CGUIDialog& d) {
  const CGUIIMEEditBox* edit = d.GetIMEEditBox(kParcelRecipientEdit);
  std::u16string receiver = edit != nullptr ? edit->buffer.text : std::u16string();
  // A longer name is cut and not refused: of 50 characters the first 47 are used.
  if (receiver.size() > kReceiverUnits) receiver.resize(kReceiverUnits);
  // An empty cell skips the item tests, so a parcel without an item needs just a receiver.
  if (const CGUISlot* slot = d.GetSlot(kParcelSendCell); slot != nullptr && slot->ContentId > 0) {
    if (const int32_t refusal = ItemRefusal(*slot); refusal != 0) {
      ShowTextBox(refusal);
      return;
    }
  }
  if (receiver.empty()) {
    ShowTextBox(1045003);
    return;
  }
  SendNameCheck(receiver);
}

void SendPet(CGUIDialog& d) {
  auto* combo = static_cast<CGUIComboBox*>(d.GetControl(kParcelPetCombo, kGuiComboBox));
  const ComboBoxItem* chosen = combo != nullptr ? combo->GetSelectedItem() : nullptr;
  const std::u16string receiver = chosen != nullptr ? std::u16string(chosen->text) : u"";
  const std::u16string own =
      g_pMyInfoState != nullptr ? std::u16string(g_pMyInfoState->Character().characterName) : u"";
  // The comparison ignores case, so the player's own name is refused however it is capitalised.
  if (WcsICmp(receiver, own) == 0) {
    ShowTextBox(1010212);
    return;
  }
  const CGUISlot* slot = d.GetSlot(kParcelPetCell);
  if (slot == nullptr) return;
  const ItemData record = RecordOf(*slot);
  if (slot->SourceList == 0) {
    ShowTextBox(1073084);
    return;
  }
  if (record.LockCounter > 0) {
    ShowTextBox(1075006);
    return;
  }
  const int32_t id = slot->ContentId;
  // Two ranges remain for pets: 9210000 to 9220010 and 9230000 to 9299999. Item 9220011 already
  // falls in the gap and is refused.
  if (!In(id, 9210000, 9299999) || In(id, 9220011, 9229999)) {
    ShowTextBox(1074331);
    return;
  }
  // A locked pet costs a tenth of the fee of an unlocked one. The money is only compared here and
  // not reduced: 4999999 is too little for an unlocked pet but enough for a locked one.
  const int64_t fee = record.Locked != 0 ? 500000 : 5000000;
  const int64_t money = g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
  if (money < fee) {
    ShowTextBox(1016101);
    return;
  }
  SendNameCheck(receiver);
}

}  // namespace

void OnParcelSendButton() {
  CGUIDialog* d = FindDialog(kParcelDialog);
  if (d == nullptr) return;
  // With neither tab checked the click does nothing.
  if (Checked(*d, kParcelSendTab)) {
    SendItem(*d);
  } else if (Checked(*d, kParcelPetTab)) {
    SendPet(*d);
  }
}

bool ParcelSendCase::OnGuiEvent(GuiEvent&) {
  OnParcelSendButton();
  return true;
}

}  // namespace vaelmoor
