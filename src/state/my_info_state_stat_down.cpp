/*
 * Splits stat points anew among four stats. ResetStatPoints puts 3 into each of the first four
 * places of statAdds and the points left to spend into the fifth; ApplyStatDown then takes the
 * entered amounts from that fifth place, so the reset has to come first.
 */
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/parcel_search_ids.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"

namespace vaelmoor {
namespace {

constexpr int32_t kStats = 4;

// Writes "0" into edit box 24327 + k of the stat-down dialog (when it exists).
void ZeroStatBox(CGUIDialog* dialog, int32_t k) {
  if (dialog == nullptr) return;
  if (CGUIIMEEditBox* box =
          dialog->GetIMEEditBox(kAllStateDownFirstStatEntry + static_cast<uint32_t>(k))) {
    box->buffer.Clear();
    box->buffer.SetText(u"0", 1);
  }
}

}  // namespace

void MyInfoState::ResetStatPoints() {
  int32_t total = 0;
  for (int32_t k = 0; k < kStats; ++k) {
    Stats().statAdds[static_cast<size_t>(k)] = 3;
    total +=
        Stats().baseStats[static_cast<size_t>(k)] - Stats().statusValuesB[static_cast<size_t>(k)];
  }
  // The 12 is the four 3s just given out: a sum of 40 with 5 free points leaves 33.
  Stats().statAdds[kStats] = static_cast<int16_t>(total - 12 + Stats().statPoints);
  CGUIDialog* dialog = FindDialog(kAllStateDownDialogId);
  for (int32_t k = 0; k < kStats; ++k) ZeroStatBox(dialog, k);
}

void MyInfoState::ApplyStatDown(int32_t a, int32_t b, int32_t c, int32_t d) {
  int16_t& total = Stats().statAdds[kStats];
  if (total < 0) return;
  const int32_t entries[kStats] = {a, b, c, d};
  for (int32_t k = 0; k < kStats; ++k)
    Stats().statAdds[static_cast<size_t>(k)] = static_cast<int16_t>(entries[k]);
  // Amounts are taken in order until the pool runs short. With 10 points and entries 4, 5, 3, 2
  // the pool goes 6, 1, -2, so the last two entries and the pool become 0.
  for (int32_t k = 0; k < kStats; ++k) {
    total = static_cast<int16_t>(total - Stats().statAdds[static_cast<size_t>(k)]);
    if (total >= 0) continue;
    CGUIDialog* dialog = FindDialog(kAllStateDownDialogId);
    for (int32_t later = k; later < kStats; ++later) {
      Stats().statAdds[static_cast<size_t>(later)] = 0;
      ZeroStatBox(dialog, later);
    }
    total = 0;
    if (dialog != nullptr)
      if (CGUIStatic* shown = dialog->GetStatic(kAllStateDownTotal)) shown->SetText(u"0");
    return;
  }
}

}  // namespace vaelmoor
