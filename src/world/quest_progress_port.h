#pragma once

#include <cstdint>

namespace vaelmoor {

// What the scene's NPC drawing asks of the quest windows: the progress state of quest 1100 as
// the quest tree last recorded it (2: done, which hides the click hint over its NPC). Without
// the quest windows the null twin answers 0, so the hint shows. Main thread.
// Implemented by: ui/
class QuestProgressPort {
 public:
  virtual ~QuestProgressPort() = default;
  virtual uint32_t Quest1100State() = 0;
};

class NullQuestProgressPort final : public QuestProgressPort {
 public:
  uint32_t Quest1100State() override { return 0; }
};

// The installed port (main thread); null restores NullQuestProgressPort. Not owned.
void SetQuestProgressPort(QuestProgressPort* port);
QuestProgressPort& GetQuestProgressPort();

}  // namespace vaelmoor
