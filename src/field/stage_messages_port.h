#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

// The stage's handlers of the stage, character and window messages (MyStage, the soul-warrior
// window, the item notice object and the windows the dispatcher opens). Implemented by the
// stage's owner; main thread, inside a receive step.
// Implemented by: stage/
class StageMessagesPort {
 public:
  virtual ~StageMessagesPort() = default;
  // The handler of message `id` with its local record (`size` bytes): the table of forwarded
  // messages, and the party value (418), the pet leaving (446), the character information
  // (567), the growth look (607), the IE window's reset (666) and the list window (756).
  virtual void OnStageMessage(uint32_t id, const uint8_t* record, size_t size) = 0;
  // The stage's byte that keeps the growth look (607) quiet.
  virtual bool SuppressFieldEffects() = 0;
  // MyInfoState's window value and state (messages 448 and 451).
  virtual void SetWindowValue(int32_t value, int32_t state) = 0;
  // The big hit (542): MyStage::LoadBigHitSprite, then the own player's PlayerSync (server id,
  // position, sync float, facing, sync counter + 1, the bonus-and-effect word at 118) from the
  // stage's one builder of it; none without an own player.
  virtual void LoadBigHitSprite() = 0;
  virtual std::optional<FieldMsg38> OwnSync() = 0;
};

// Installed until the owner installs its own: nothing handled, effects not suppressed, no
// own player to sync.
class NullStageMessagesPort final : public StageMessagesPort {
 public:
  void OnStageMessage(uint32_t, const uint8_t*, size_t) override {}
  bool SuppressFieldEffects() override { return false; }
  void SetWindowValue(int32_t, int32_t) override {}
  void LoadBigHitSprite() override {}
  std::optional<FieldMsg38> OwnSync() override { return std::nullopt; }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetStageMessagesPort(StageMessagesPort* port);
StageMessagesPort& GetStageMessagesPort();

}  // namespace vaelmoor
