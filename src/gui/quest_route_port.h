#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The stage's route to a quest's place, as the quest trees start it. Implemented by the stage;
// main thread.
// Implemented by: stage/
class QuestRoutePort {
 public:
  virtual ~QuestRoutePort() = default;
  // The stage's route flag.
  virtual bool RouteFlag() = 0;
  virtual void SetRouteFlag(bool on) = 0;
  // The game masters' shortcut: the target name becomes the route target's name, the place's
  // two position words (when the named-place table has it) its position; then the route flag
  // is set and the route from the current map searched.
  virtual void RouteToNamedPlace(const std::u16string& placeName,
                                 const std::u16string& targetName) = 0;
  // The route action for a quest chosen in the quest dialog, or in dialog 15335 (`questList`).
  virtual void ShowQuestRoute(int32_t kind, int32_t questId, bool questList) = 0;
  // A started guide quest's guide: the NPC search (list 24342 of dialog 24337) with the text,
  // its selection back on the first row, and that row's guide shown.
  virtual void ShowQuestGuide(const std::u16string& text) = 0;
};

// Installed until the stage installs its own: no route flag, no route.
class NullQuestRoutePort final : public QuestRoutePort {
 public:
  bool RouteFlag() override { return false; }
  void SetRouteFlag(bool) override {}
  void RouteToNamedPlace(const std::u16string&, const std::u16string&) override {}
  void ShowQuestRoute(int32_t, int32_t, bool) override {}
  void ShowQuestGuide(const std::u16string&) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetQuestRoutePort(QuestRoutePort* port);
QuestRoutePort& GetQuestRoutePort();

}  // namespace vaelmoor
