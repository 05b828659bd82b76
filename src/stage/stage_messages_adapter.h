#pragma once

#include "field/stage_messages_port.h"

namespace vaelmoor {

// The stage messages the stage handles so far: its field handlers, the pet B value (445), and
// the soul change (609) and position correction (1044) handed to the combat code.
class StageMessagesAdapter final : public StageMessagesPort {
 public:
  void OnStageMessage(uint32_t id, const uint8_t* record, size_t size) override;
  bool SuppressFieldEffects() override;
  void SetWindowValue(int32_t, int32_t) override;
  void LoadBigHitSprite() override;
  std::optional<FieldMsg38> OwnSync() override;
};

}  // namespace vaelmoor
