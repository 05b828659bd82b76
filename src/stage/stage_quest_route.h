#pragma once

#include "gui/quest_route_port.h"

namespace vaelmoor {

// The quest trees' routes: the stage's route flag is its pending route target, the quest
// choices go to the stage's quest-destination routes, and the game masters' shortcut names the
// target and searches the route. The stage keeps no table of named places yet, so the shortcut
// finds no place of that name and the target map stays as it was.
class StageQuestRoute final : public QuestRoutePort {
 public:
  bool RouteFlag() override;
  void SetRouteFlag(bool on) override;
  void RouteToNamedPlace(const std::u16string& placeName,
                         const std::u16string& targetName) override;
  void ShowQuestRoute(int32_t kind, int32_t questId, bool questList) override;
  void ShowQuestGuide(const std::u16string& text) override;
};

}  // namespace vaelmoor
