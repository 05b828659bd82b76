// Field message 733: the caption dialog's result.
#include "gamedata/item_id_rules.h"
#include "gui/button_drawing.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/state_message_bytes.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// A slot that OnCaptionResult has emptied holds -1, -1, -1 and fails here, because ContentId must
// be above 0. SourceIndex may be 0, the first place in its list.
bool Holds(const CGUISlot* slot) {
  return slot != nullptr && slot->ContentId > 0 && slot->SourceList > 0 && slot->SourceIndex >= 0;
}

bool Remains(const ItemData* item) {
  return item != nullptr && item->itemId > 0 && ItemStackCount(*item) > 0;
}

}  // namespace

// The window is brought in line with the pockets first and the notice is built afterwards, since
// code -6 prints the fee text worked out in the window part. With the window closed the notice
// still appears.
void MyInfoState::OnCaptionResult(const uint8_t* m, size_t size) {
  if (m == nullptr || size < 32) return;
  std::u16string fee_text;
  CGUIDialog* dialog = FindDialog(kCaptionsDialogId);
  if (dialog != nullptr && dialog->visible != 0 && IsDialogVisible(500043)) {
    CGUIStatic* fee = dialog->GetStatic(kCaptionsHelpLine);
    const bool fee_shown = fee != nullptr && fee->visible != 0;
    CGUISlot* equipment = dialog->GetSlot(kCaptionsCell1);
    if (Holds(equipment) && equipment->SourceList == 1) {
      const auto id = equipment->ContentId;
      const auto index = equipment->SourceIndex;
      // The slot only remembers where the item came from, so list 1 is asked again whether it is
      // still there. If it is not, the else branch empties the slot.
      if (Remains(ItemAt(1, index))) {
        const int32_t factor = GetSlotItemFactor(id, 1, index);
        if (IsListedClassCode(1) && PassesItemIdRule(id) && IsItemValueAtLeast30(id) &&
            factor > 0 && fee_shown) {
          Pockets().captionFee = factor;
          fee_text = FormatNumberWithCommas(Pockets().captionFee);
          fee->SetTextNoResize(FormatW(StringText(1083031), fee_text).c_str());
        }
      } else {
        SetSlotContent(equipment, -1, -1, -1);
        if (fee_shown) fee->SetTextNoResize(StringText(1083032));
      }
    }
    for (uint32_t id = kCaptionsCell2; id <= kCaptionsCell4; ++id) {
      CGUISlot* material = dialog->GetSlot(id);
      if (Holds(material) && !Remains(ItemAt(3, material->SourceIndex)))
        SetSlotContent(material, -1, -1, -1);
    }
  }

  const int32_t code = MsgI8(m, 12);
  const uint32_t first = MsgU32(m, 24);
  const uint32_t second = MsgU32(m, 28);
  std::u16string text;
  // Codes map to consecutive text ids: code 3 gives 1083016 + 3 = 1083019 and code -4 gives
  // 1083025 + 4 = 1083029. The codes with a branch of their own fill values into the text.
  if (code == 1)
    text = FormatW(StringText(1083017), second);
  else if (code >= 2 && code <= 4)
    text = StringText(1083016 + code);
  else if (code == 5)
    text = FormatW(StringText(1083021), first, second);
  else if (code >= 6 && code <= 8)
    text = StringText(1083016 + code);
  else if (code == 9)
    text = FormatW(StringText(1083025), second);
  else if (code >= -5 && code <= -1)
    text = StringText(1083025 - code);
  else if (code == -6)
    text = FormatW(StringText(1083031), fee_text);
  else if (code >= -10 && code <= -7)
    text = StringText(1083025 - code);
  // Code 0 and codes outside -10 to 9 leave the text empty, and then no line is added.
  if (!text.empty()) MainNoticeLines.AddLine(text, 255, 255, 255, 5000);
}

}  // namespace vaelmoor
