/*
 * Turns clicks in the wedding dialogs into field messages and changes of the shared wedding
 * system. A handled button returns true; an unknown id, or any click without a wedding system,
 * returns false. Closing a dialog through the common helper also nulls the event's control, so
 * code after the handler cannot use a removed one.
 */
#include "features/minigame/wedding/wedding_dialog_callback.h"

#include "features/minigame/wedding/wedding_system.h"
#include "field/field_server.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

void SendWeddingMessage(const uint8_t* m, size_t size) {
  GetFieldServer().SendPacket(m, static_cast<int32_t>(size));
}

// Focus cleared, hidden, non-fixed controls removed; the common exit then refreshes nothing.
void CloseDialog(CGUIDialog& d, CGUIControl*& control) {
  // The hover pointer and the caller's control may refer to something RemoveNonFixedControls takes
  // out, so both are emptied here.
  GUIHoverControl = nullptr;
  CGUIDialog::ClearFocus();
  d.SetVisible(0);
  d.RemoveNonFixedControls();
  control = nullptr;
}

CGUIIMEEditBox* NameBox(WeddingSystem& w, int32_t i) {
  return w.cardDialog.GetIMEEditBox(kWeddingCardFirstName + static_cast<uint32_t>(i));
}

void OnCardOk(WeddingSystem& w) {
  // OK hides the card before sending, so a second OK on the hidden card sends nothing.
  if (w.cardDialog.visible == 0) return;
  for (int32_t i = 0; i < WeddingSystem::kGuests; ++i) {
    auto& slot = w.guestNames[static_cast<size_t>(i)];
    slot.fill(0);
    if (CGUIIMEEditBox* box = NameBox(w, i)) {
      // The name is cut to one unit less than the slot, and the slot was zeroed first, so a
      // terminating zero remains even after an overlong name.
      const std::u16string name = box->buffer.text.substr(0, slot.size() - 1);
      std::copy(name.begin(), name.end(), slot.begin());
      box->buffer.Clear();
    }
  }
  w.cardDialog.SetVisible(0);
  const auto m = w.CardMessage();
  SendWeddingMessage(m.data(), m.size());
}

int32_t OwnRole() {
  if (g_pMyStage == nullptr || g_pMyStage->LocalPlayer == nullptr) return 0;
  const int32_t role = g_pMyStage->LocalPlayer->m_weddingRole;
  // Roles other than 1 and 2 are sent as 0.
  return role == 1 || role == 2 ? role : 0;
}

}  // namespace

bool WeddingDialogCallback::OnGuiEvent(GuiEvent& event) {
  WeddingSystem* wedding = GetWeddingSystem();
  if (wedding == nullptr) return false;
  WeddingSystem& w = *wedding;
  switch (event.id) {
    case kWeddingCardOk:
      OnCardOk(w);
      return true;
    case kWeddingCardCancel:
      for (int32_t i = 0; i < WeddingSystem::kGuests; ++i)
        if (CGUIIMEEditBox* box = NameBox(w, i)) box->buffer.Clear();
      // Cancel empties the stored names along with the boxes, so nothing from an earlier OK
      // remains.
      for (auto& name : w.guestNames) name.fill(0);
      CloseDialog(w.cardDialog, event.control);
      return true;
    case kWeddingReceivedCancel:
      CloseDialog(w.receivedCardDialog, event.control);
      return true;
    case kWeddingReceivedOk: {
      auto m = NewFieldMessage<16>(654);
      // The wedding id fills bytes 12 to 15, the end of the 16-byte message.
      PutLe32(m.data() + 12, w.weddingId);
      SendWeddingMessage(m.data(), m.size());
      if (g_pMyStage != nullptr) SwitchOffActiveSkills(*g_pMyStage, 0);
      CloseDialog(w.receivedCardDialog, event.control);
      return true;
    }
    case kWeddingCollectGifts: {
      auto m = NewFieldMessage<20>(656);
      // The role fills bytes 16 to 19; bytes 12 to 15 stay as NewFieldMessage made them.
      PutLe32(m.data() + 16, static_cast<uint32_t>(OwnRole()));
      CloseDialog(w.giftListDialog, event.control);
      w.ClearReceivedGifts();
      SendWeddingMessage(m.data(), m.size());
      return true;
    }
    default:
      break;
  }
  if (event.id >= kWeddingFirstPageButton &&
      event.id < kWeddingFirstPageButton + WeddingSystem::kPages) {
    const size_t page = event.id - kWeddingFirstPageButton;
    // Works like radio buttons: the third button gives page 2, so entry 2 becomes 1 and the others
    // 0.
    for (size_t k = 0; k < w.pageSelected.size(); ++k) w.pageSelected[k] = k == page ? 1 : 0;
    return true;
  }
  return false;
}

}  // namespace vaelmoor
