/*
 * Takes the place of the quest route port, keeping what callers asked for in three separate lists,
 * one each for named places, quest routes and guide texts. Order is therefore known within a list
 * but not between them.
 */
#pragma once

// Installed while it lives; keeps the route flag and records the routes asked for.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gui/quest_route_port.h"

namespace vaelmoor::test {

class QuestRoutePortFake final : public QuestRoutePort {
 public:
  struct Route {
    int32_t kind;
    int32_t questId;
    bool questList;
  };

  QuestRoutePortFake() { SetQuestRoutePort(this); }
  ~QuestRoutePortFake() override { SetQuestRoutePort(nullptr); }
  QuestRoutePortFake(const QuestRoutePortFake&) = delete;
  QuestRoutePortFake& operator=(const QuestRoutePortFake&) = delete;

  bool RouteFlag() override { return routeFlag; }
  void SetRouteFlag(bool on) override { routeFlag = on; }
  // Raises the route flag as well as recording the place, which ShowQuestRoute does not do; the
  // flag stays up until SetRouteFlag(false) or the test clears it.
  void RouteToNamedPlace(const std::u16string& placeName,
                         const std::u16string& targetName) override {
    places.emplace_back(placeName, targetName);
    routeFlag = true;
  }
  void ShowQuestRoute(int32_t kind, int32_t questId, bool questList) override {
    routes.push_back({kind, questId, questList});
  }
  void ShowQuestGuide(const std::u16string& text) override { guides.push_back(text); }

  bool routeFlag = false;
  std::vector<std::pair<std::u16string, std::u16string>> places;
  std::vector<Route> routes;
  std::vector<std::u16string> guides;
};

}  // namespace vaelmoor::test
