#include "stage/stage_quest_route.h"

#include "stage/my_stage.h"
#include "stage/my_stage_routes_data.h"

namespace vaelmoor {

bool StageQuestRoute::RouteFlag() {
  return g_pMyStage != nullptr && g_pMyStage->RoutesData().NpcTargetActive != 0;
}

void StageQuestRoute::SetRouteFlag(bool on) {
  if (g_pMyStage != nullptr) g_pMyStage->RoutesData().NpcTargetActive = on ? 1 : 0;
}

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

}  // namespace vaelmoor
