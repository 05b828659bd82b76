#pragma once

#include <string>
#include <vector>

namespace vaelmoor {

// The world map's area names, which name the quest journal's group nodes (entries 0-22).
// Main thread; the list stays valid until the world map loads its table again.
// Implemented by: features/
class QuestAreaNamesPort {
 public:
  virtual ~QuestAreaNamesPort() = default;
  virtual const std::vector<std::u16string>& AreaNames() = 0;
};

// No world map: no area names, so the journal has no group nodes.
class NullQuestAreaNamesPort final : public QuestAreaNamesPort {
 public:
  const std::vector<std::u16string>& AreaNames() override { return none_; }

 private:
  std::vector<std::u16string> none_;
};

// Not owned; null restores the null port. Main thread.
void SetQuestAreaNamesPort(QuestAreaNamesPort* port);
QuestAreaNamesPort& GetQuestAreaNamesPort();

}  // namespace vaelmoor
