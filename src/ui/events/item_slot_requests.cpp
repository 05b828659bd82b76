/*
 * Checks the item placed in the second enchant window and sends the confirmed requests of both
 * twin windows. The two replies share one template and differ only in message type, flag and
 * target. Flags and targets come from the single state object defined here, which other handlers
 * also read.
 */
#include "ui/events/item_slot_requests.h"

#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// The words of the service window's slot 800001; false without the slot.
bool ServiceSlotWords(uint32_t& pocket, uint32_t& cell) {
  // The outputs stay untouched when the slot is missing.
  const CGUISlot* slot = CaptionsDialog().GetSlot(kCaptionsCell1);
  if (slot == nullptr) return false;
  pocket = static_cast<uint32_t>(slot->SourceList);
  cell = static_cast<uint32_t>(slot->SourceIndex);
  return true;
}

// Message must offer Init, SetU32, data and kSize, and have room for three words from byte 12 on.
template <typename Message>
void SendSlotRequest(uint8_t flag, uint32_t target) {
  uint32_t pocket = 0;
  uint32_t cell = 0;
  // A cleared flag and a missing slot end in the same box. The slot's content is not tested, so a
  // source of -1 would go out as 0xFFFFFFFF.
  if (flag == 0 || !ServiceSlotWords(pocket, cell)) {
    ShowTextBox(1010188);
    return;
  }
  Message m;
  m.Init();
  m.SetU32(12, pocket);
  m.SetU32(16, cell);
  m.SetU32(20, target);
  GetFieldServer().SendPacket(m.data(), Message::kSize);
}

}  // namespace

ItemSlotRequestState& GetItemSlotRequestState() {
  static ItemSlotRequestState state;
  return state;
}

void OnSlotItemCheckButton() {
  CGUIDialog* window = FindDialog(kEnchantInit2DialogId);
  const CGUISlot* slot = window != nullptr ? window->GetSlot(kEnchantInit2Slot) : nullptr;
  if (slot == nullptr || slot->ContentId <= 0) {
    AddTextNotice(1073101, 255, 50, 50, 2000);
    return;
  }
  if (slot->SourceList != 1) return;
  const int32_t cell = slot->SourceIndex;
  // The array below is indexed directly, so the cell must be inside the pocket first. Pocket
  // numbers start at 1 but the array at 0, which is why pocket 1 is read from pockets[0].
  if (g_pMyInfoState == nullptr || cell < 0 || cell >= kPocketSlots) return;
  const ItemData& item = g_pMyInfoState->Pockets().pockets[0][static_cast<size_t>(cell)];
  // Byte 136 of the record is the third option word.
  if (item.OptionWords[2] > 100)
    ShowTextBox(1080068, 70218);
  else
    AddTextNotice(1073101, 255, 50, 50, 2000);
}

void OnCaptionSlotReplyA() {
  const ItemSlotRequestState& s = GetItemSlotRequestState();
  SendSlotRequest<FieldMsg329>(s.CaptionSlotFlagA, s.InventoryTargetA);
}

void OnCaptionSlotReplyB() {
  const ItemSlotRequestState& s = GetItemSlotRequestState();
  SendSlotRequest<FieldMsg734>(s.CaptionSlotFlagB, s.InventoryTargetB);
}

}  // namespace vaelmoor
