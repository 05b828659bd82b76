#pragma once

#include <cstdint>

namespace vaelmoor {

// What the field protocol asks of the stage (the own player and the map's rules; where the
// player is comes from the tables' map-location port). Every call
// runs on the main thread, inside a receive step or a send.
class FieldStagePort {
 public:
  virtual ~FieldStagePort() = default;
  // The F12 switch of game-master notices.
  virtual bool GmNoticesOn() = 0;
  // Whether players may attack each other on this map.
  virtual bool CanAttackPlayer() = 0;
  // The own player's state value.
  virtual int32_t OwnPlayerState() = 0;
  // The stage's look-up after the pair requests (messages 122 and 124).
  virtual void FindRecordByPair(int16_t key, int32_t a, int32_t b) = 0;
  // Removes a player from the scene (the character left the server).
  virtual void HidePlayer(int32_t index) = 0;
};

// Installed until the owner installs its own: notices off, no attacks,
// state 0, nothing looked up or hidden.
class NullFieldStagePort final : public FieldStagePort {
 public:
  bool GmNoticesOn() override { return false; }
  bool CanAttackPlayer() override { return false; }
  int32_t OwnPlayerState() override { return 0; }
  void FindRecordByPair(int16_t, int32_t, int32_t) override {}
  void HidePlayer(int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetFieldStagePort(FieldStagePort* port);
FieldStagePort& GetFieldStagePort();

}  // namespace vaelmoor
