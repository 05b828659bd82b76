#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vaelmoor {

// What the field senders read of the own player object (jObject_MyPlayer).
struct FieldOwnPlayer {
  float x = 0;
  float y = 0;
  int32_t value = 0;       // the numeric value message 118 reports
  uint8_t direction = 0;   // jObject::GetDirection
  uint8_t mode = 0;        // 1 or 2 keep item 8843012 from being used
  int32_t index = -1;      // the character index the scene's player object reports
  int32_t counter = 0;     // the status message's first test (above 0)
  int32_t statusByte = 0;  // the status message's second test (above 0)
  // The soul-warrior form: the live quick-slot bar then holds the second bar's set.
  uint8_t soulForm = 0;
  int32_t state = 0;            // the status value: 0 lets the death message act
  uint8_t deathSound = 0;       // 1 picks the first death sound
  uint8_t soulPartsHidden = 0;  // the soul dress is worn over the soul form
  int32_t countValue = 0;       // theme 77's first status flag (above 0)
  int32_t flagI = 0;            // jObject_MyPlayer::GetFlagI
  uint8_t specialMode = 0;      // theme 77's second status flag (2)
  uint8_t captureByte = 0;      // keeps players from the level-capped stages
  uint8_t reportFlag = 0;       // an accepted map change first frees the item request (314)
};

struct FieldPetPosition {
  float x = 0;
  float y = 0;
};

// The own player object and the scene's pets, for the field's reports. Implemented by the
// scene's owner; main thread.
// Implemented by: world/
class FieldOwnPlayerPort {
 public:
  virtual ~FieldOwnPlayerPort() = default;
  // Nullopt while the object does not exist.
  virtual std::optional<FieldOwnPlayer> OwnPlayer() = 0;
  // The positions of the live pets of the scene's 250 whose owner has this character index,
  // in pool order.
  virtual std::vector<FieldPetPosition> PetsOf(int32_t owner_index) = 0;
  // jObject_MyPlayer::SetDeathState, and the revive countdown (in frames).
  virtual void SetDeathState(int32_t state) = 0;
  virtual void SetReviveCountdown(int32_t frames) = 0;
  // The object's mode int.
  virtual void SetMode(int32_t mode) = 0;
};

// Installed until the owner installs its own: no own player, no pets, nothing set.
class NullFieldOwnPlayerPort final : public FieldOwnPlayerPort {
 public:
  std::optional<FieldOwnPlayer> OwnPlayer() override { return std::nullopt; }
  std::vector<FieldPetPosition> PetsOf(int32_t) override { return {}; }
  void SetDeathState(int32_t) override {}
  void SetReviveCountdown(int32_t) override {}
  void SetMode(int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetFieldOwnPlayerPort(FieldOwnPlayerPort* port);
FieldOwnPlayerPort& GetFieldOwnPlayerPort();

}  // namespace vaelmoor
