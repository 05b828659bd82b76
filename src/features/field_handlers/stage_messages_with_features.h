#pragma once

#include "field/stage_messages_port.h"
#include "stage/stage_messages_adapter.h"

namespace vaelmoor {

// The stage messages with the feature folder's handlers: the party options (418, 924), the
// player information (567), the best
// times (450), the server's acknowledgement (717), the battle value (718) and the aura and
// stance messages (478, 701, 702, 779, 835, 842, 958, 959), the item service window's replies
// 569, 571, 715, 961 and 988, the mixture's (466) and the refine's (964), the summoning item's
// end (726); every other call goes to the stage.
class StageMessagesWithFeatures final : public StageMessagesPort {
 public:
  void OnStageMessage(uint32_t id, const uint8_t* record, size_t size) override;
  bool SuppressFieldEffects() override { return stage_.SuppressFieldEffects(); }
  void SetWindowValue(int32_t value, int32_t state) override {
    stage_.SetWindowValue(value, state);
  }
  void LoadBigHitSprite() override { stage_.LoadBigHitSprite(); }
  std::optional<FieldMsg38> OwnSync() override { return stage_.OwnSync(); }

 private:
  StageMessagesAdapter stage_;
};

}  // namespace vaelmoor
