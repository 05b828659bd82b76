#pragma once

#include <cstdint>

#include "world/quest_progress_port.h"

namespace vaelmoor::test {

// Answers the state the test sets. Installs itself for its lifetime.
class QuestProgressPortFake final : public QuestProgressPort {
 public:
  QuestProgressPortFake() { SetQuestProgressPort(this); }
  ~QuestProgressPortFake() override { SetQuestProgressPort(nullptr); }
  QuestProgressPortFake(const QuestProgressPortFake&) = delete;
  QuestProgressPortFake& operator=(const QuestProgressPortFake&) = delete;

  uint32_t Quest1100State() override { return state; }

  uint32_t state = 0;
};

}  // namespace vaelmoor::test
