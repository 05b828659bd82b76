#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject;

// What the pet modes ask of the stage, its dialogs and the feature windows: the map and war
// rules that refuse modes, the field mode, the players' combat-zone flag and death value, and
// the two places that show the own pet's mode (StagePetMode and the pet window's mode button).
// It also releases a player's pet at the end of its fade-out (ReleasePetOfOwner, or
// ReleasePetBOfOwner for pool B), which resets it and hides the own pet windows. The null twin
// answers no rule (0, false), not dead, lock 0, shows and releases nothing. Main thread.
// Implemented by: stage/
class PetModeRulesPort {
 public:
  virtual ~PetModeRulesPort() = default;
  // GuildWarState: 2 while a guild war battle runs.
  virtual int32_t GuildWarState() = 0;
  virtual bool IsFactionZoneEventMap(int32_t side) = 0;
  virtual bool IsChaosWarMap(int32_t theme, int32_t stage) = 0;
  virtual bool IsChaosServerWarStage(int32_t theme, int32_t stage) = 0;
  virtual bool IsChaosServerWarLobby(int32_t theme, int32_t stage) = 0;
  virtual bool IsInfinityDungeonMap() = 0;
  // FieldMode: 1 refuses the mode cycle key.
  virtual uint8_t FieldMode() = 0;
  // FieldModeOverride: while set, field mode 1 lets the pets' motion routines run.
  virtual uint8_t FieldModeOverride() = 0;
  // The player object's combat-zone flag and whether its death value is 1.
  virtual bool InCombatZone(const jObject& player) = 0;
  virtual bool IsDead(const jObject& player) = 0;
  // Another player's lock value (0 free).
  virtual int32_t LockValue(const jObject& player) = 0;
  virtual void ReleasePetOfOwner(int32_t ownerId, bool poolB) = 0;
  // StagePetMode and the image of the pet window's mode button (control 18402).
  virtual void SetStagePetMode(int32_t mode) = 0;
  virtual void ShowModeButton(int32_t mode) = 0;
  // The on/off state of check box 18512 of the pet option window.
  virtual uint8_t PetOptionChecked() = 0;
};

class NullPetModeRulesPort final : public PetModeRulesPort {
 public:
  int32_t GuildWarState() override { return 0; }
  bool IsFactionZoneEventMap(int32_t) override { return false; }
  bool IsChaosWarMap(int32_t, int32_t) override { return false; }
  bool IsChaosServerWarStage(int32_t, int32_t) override { return false; }
  bool IsChaosServerWarLobby(int32_t, int32_t) override { return false; }
  bool IsInfinityDungeonMap() override { return false; }
  uint8_t FieldMode() override { return 0; }
  uint8_t FieldModeOverride() override { return 0; }
  bool InCombatZone(const jObject&) override { return false; }
  bool IsDead(const jObject&) override { return false; }
  int32_t LockValue(const jObject&) override { return 0; }
  void ReleasePetOfOwner(int32_t, bool) override {}
  void SetStagePetMode(int32_t) override {}
  void ShowModeButton(int32_t) override {}
  uint8_t PetOptionChecked() override { return 0; }
};

// The installed port (main thread); null restores NullPetModeRulesPort. Not owned.
void SetPetModeRulesPort(PetModeRulesPort* port);
PetModeRulesPort& GetPetModeRulesPort();

}  // namespace vaelmoor
