/*
 * Turns quest-window choices into the stage's route data and starts the matching route search.
 * Without a stage the setters and searches do nothing and the flag reads false. The target name
 * and the active flag live in the stage's RoutesData.
 */
#include "stage/stage_quest_route.h"

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/parcel_search_ids.h"
#include "stage/my_stage.h"
#include "stage/my_stage_routes_data.h"

namespace vaelmoor {

bool StageQuestRoute::RouteFlag() {
  return g_pMyStage != nullptr && g_pMyStage->RoutesData().NpcTargetActive != 0;
}

void StageQuestRoute::SetRouteFlag(bool on) {
  if (g_pMyStage != nullptr) g_pMyStage->RoutesData().NpcTargetActive = on ? 1 : 0;
}

// The place name is ignored. Name and flag are stored first because FindAreaRoute is handed only
// the stage.
void StageQuestRoute::RouteToNamedPlace(const std::u16string&, const std::u16string& targetName) {
  if (g_pMyStage == nullptr) return;
  g_pMyStage->RoutesData().NpcTargetName = targetName;
  g_pMyStage->RoutesData().NpcTargetActive = 1;
  FindAreaRoute(*g_pMyStage);
}

// The quest dialog's tree routes from the first destination table, dialog 15335's from the
// second.
void StageQuestRoute::ShowQuestRoute(int32_t kind, int32_t questId, bool questList) {
  if (g_pMyStage == nullptr) return;
  if (questList)
    RouteToListQuestDestination(*g_pMyStage, kind, questId);
  else
    RouteToQuestDestination(*g_pMyStage, kind, questId);
}

void StageQuestRoute::ShowQuestGuide(const std::u16string& text) {
  if (g_pMyStage == nullptr) return;
  SearchNpcsByText(*g_pMyStage, text);
  // Row 0, the first hit, is chosen in the route data and, if the dialog and its list are found,
  // in the list too, so both agree before the route starts.
  g_pMyStage->RoutesData().SearchRowPending = 0;
  if (CGUIDialog* window = FindDialog(kNpcSearchDialogId))
    if (auto* list = dynamic_cast<CGUIListControl*>(
            window->GetControl(kNpcSearchResultList, kGuiListControl)))
      list->selected = 0;
  RouteToSearchResult(*g_pMyStage);
}

}  // namespace vaelmoor
