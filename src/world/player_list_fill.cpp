// The minimap's list of the players on the map.
#include <string>

#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/minimap_ids.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "resources/job_growth_text.h"
#include "world/scene_project.h"

namespace vaelmoor {

void jProject::FillPlayerList() {
  CGUIDialog* dialog = FindDialog(kMinimapAreaListDialogId);
  CGUIListControl* list = dialog != nullptr ? dialog->GetListControl(kMinimapAreaList) : nullptr;
  if (list == nullptr) return;
  list->RemoveAllRows();
  for (jObject_Player& player : players) {
    // The player's level is its number here: a player whose level is not known yet is left out.
    const uint8_t number = player.m_marks.level;
    if (player.inUse == 0 || number == 0) continue;
    if (player.name.view().find(u"GM") != std::u16string_view::npos) continue;
    std::u16string job;
    FormatJobGrowthName(job, player.m_jobClass, player.m_jobGrowth[0], player.m_jobGrowth[1],
                        player.m_jobGrowth[2]);
    if (Failed(list->AddRow(FormatW(u"%d", number), 0xFFFFFFFFu, 0, 1))) break;
    const int32_t row = list->GetRowCount() - 1;
    list->SetCellText(row, 1, std::u16string(player.name.view()));
    list->SetCellText(row, 2, job);
  }
  list->UpdateRects();
}

}  // namespace vaelmoor
