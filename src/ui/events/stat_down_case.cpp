/*
 * Runs stat lowering in two steps. The OK button hands the four typed numbers to ApplyStatDown and
 * raises question 24334; the answer then either sends a FieldMsg692 and hides the form (24335) or
 * goes back through ResetStatPoints (24336). What must last between the steps lives in the my-info
 * state and in the form's gameValues[0], so the handler itself keeps nothing.
 */
#include "ui/events/stat_down_case.h"

#include <string>

#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/text_routines.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/events/case_helpers.h"
#include "ui/events/messenger_recruit_board.h"

namespace vaelmoor {
namespace {

// Refused while a messenger window request waits; a box holding anything but digits stops it.
void OnStateDownOk() {
  if (RecruitmentBoardBusy()) return ShowTextBox(1050933);
  CGUIDialog* dialog = FindDialog(kAllStateDownDialogId);
  if (dialog == nullptr || g_pMyInfoState == nullptr) return;
  constexpr size_t kBoxUnits = 63;  // a 64-character buffer with its terminator
  // Filled completely before ApplyStatDown runs, so a bad third box returns with the first two
  // numbers still unapplied.
  int32_t values[4] = {};
  for (uint32_t k = 0; k < 4; ++k) {
    const CGUIIMEEditBox* box = dialog->GetIMEEditBox(kAllStateDownFirstStatEntry + k);
    std::u16string text = box != nullptr ? box->buffer.text : std::u16string();
    // A box of 64 or more units is treated as an empty one, not cut to its first 63.
    if (text.size() > kBoxUnits) text.clear();
    if (!IsDigitsOnly(text.c_str())) return ShowTextBox(1010117);
    values[k] = static_cast<int32_t>(ReadEnteredNumber(text));
  }
  g_pMyInfoState->ApplyStatDown(values[0], values[1], values[2], values[3]);
  ShowTextBox(1022026, 24334);
}

// The stat-reset dialog's mode byte and the five stat-point words, then the dialog goes.
void OnAllStatsDownReply() {
  CGUIDialog* reset = FindDialog(kAllStateDownDialogId);
  FieldMsg692 m;
  m.Init();
  if (reset != nullptr) m.SetResetItemSlot(static_cast<uint8_t>(reset->gameValues[0]));
  if (g_pMyInfoState != nullptr) {
    // The words come from the stats state, not from the form's boxes, and there are five although
    // the player types four.
    const auto& words = g_pMyInfoState->Stats().statAdds;
    for (size_t k = 0; k < 5 && k < words.size(); ++k)
      m.SetStatPoints(k, static_cast<uint16_t>(words[k]));
  }
  GetFieldServer().SendPacket(m.data(), FieldMsg692::kSize);
  if (reset != nullptr) reset->SetVisible(0);
}

}  // namespace

bool StatDownCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kAllStateDownOkButton:
      OnStateDownOk();
      return true;
    case 24335:
      HideOwnerDialogResetHover(event.control);
      OnAllStatsDownReply();
      return true;
    case 24336:
      if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetStatPoints();
      HideOwnerDialogResetHover(event.control);
      return true;
    default:
      return true;
  }
}

}  // namespace vaelmoor
