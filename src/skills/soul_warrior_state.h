/*
 * Implements the port through which the soul-warrior state reaches the rest of the client; it has
 * no fields, so each call reads the current globals.
 */
#pragma once

#include "objects/musa_state_port.h"

namespace vaelmoor {

// The soul-warrior state's view of the own character, the stage and the world. Main thread.
class SoulWarriorState final : public MusaStatePort {
 public:
  int32_t SoulLevel() override;
  uint8_t GradeByte() override;
  uint8_t FactionByte() override;
  bool QuestCompleted(int32_t questId) override;
  bool OnWhisperOfMonsterMap() override;
  // An entry outside the skill tab is ignored.
  void SetSoulSkill(int32_t entry, int32_t skillId, int32_t level) override;
  void SetTotalSoulExp(uint32_t exp) override;
  bool BoundSeanceCardElement(int32_t* element) override;
  bool WorldLoaded() override;
  // Null while there is no stage, so callers must test it.
  jObject_MyPlayer* LocalPlayer() override;
  // Applies to other players in the project's list, matched by server id.
  void OnOtherSoulEquip(int32_t index, int32_t soulId, uint8_t action) override;
  void AttachOwnSoulWeaponEffect(int32_t kind) override;
  void OpenSoulWindow() override;
  bool AutoHuntRunning() override;
  int32_t CurrentMapTheme() override;
  int32_t SoulPoints() override;
  void SetSoulPoints(int32_t points) override;
  bool SoulDrainStopped() override;
};

}  // namespace vaelmoor
