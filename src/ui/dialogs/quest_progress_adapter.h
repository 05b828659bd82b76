#pragma once

#include "world/quest_progress_port.h"

namespace vaelmoor {

// Quest 1100's state as the quest tree's filling last recorded it.
class QuestProgressAdapter final : public QuestProgressPort {
 public:
  uint32_t Quest1100State() override;
};

}  // namespace vaelmoor
