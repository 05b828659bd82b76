// The level-up event window's list message (976): the entry states and both reward lists.

#include <algorithm>

#include "gui/event_integration_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "state/my_info_state.h"
#include "state/state_state.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {

void OnLevelUpEventStates(const uint8_t* m, size_t size) {
  auto& states = g_StateState.levelUpEventStates;
  // The states follow a 12-byte header, one byte each. A shorter message changes nothing.
  if (m == nullptr || size < 12 + states.size()) return;
  // Stored before the window is looked up, so the states are kept even when the window doesn't
  // exist.
  std::copy_n(m + 12, states.size(), states.begin());
  LevelUpEventTbl& table = CreateAndLoad(g_pLevelUpEventTbl);
  CGUIDialog* window = FindDialog(kEventIntegrationDialogId);
  CGUIListBoxMCol* first =
      window != nullptr ? window->GetListBoxMCol(kEventFirstIconStrip) : nullptr;
  CGUIListBoxMCol* rest =
      window != nullptr ? window->GetListBoxMCol(kEventSecondIconStrip) : nullptr;
  if (first != nullptr) first->RemoveAllIconEntriesA();
  if (rest != nullptr) rest->RemoveAllIconEntriesB();
  // Every record counts toward the first five, also one that gives no row.
  int32_t n = 0;
  for (const auto& [key, row] : table.Records()) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(row);
    // A record gets a row when any of its bytes 8 to 11 is set.
    const bool listed = (bytes[8] | bytes[9] | bytes[10] | bytes[11]) != 0;
    if (listed) {
      if (n < 5 && first != nullptr) first->AddIconEntryA(0, bytes);
      if (n >= 5 && rest != nullptr) rest->AddIconEntryB(0, bytes);
    }
    // The position in the table decides the list, not the number of rows. If record 2 gives no
    // row, the first list holds at most four and record 5 still goes to the second.
    ++n;
  }
  if (first != nullptr) first->visible = 1;
  if (rest != nullptr) rest->visible = 1;
}

}  // namespace vaelmoor
