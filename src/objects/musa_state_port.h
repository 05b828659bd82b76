#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_MyPlayer;

// What the soul-warrior state reads and writes outside the objects: the own character's soul
// values, grade and faction, quest progress, the map, the soul skill tab, the seance card and
// the other characters and effects of the world. Main thread.
// Implemented by: skills/
class MusaStatePort {
 public:
  virtual ~MusaStatePort() = default;
  // The own soul level (the last of the soul stats' six values).
  virtual int32_t SoulLevel() = 0;
  virtual uint8_t GradeByte() = 0;
  // 255 when the character has none.
  virtual uint8_t FactionByte() = 0;
  virtual bool QuestCompleted(int32_t questId) = 0;
  // Either whisper-of-monster map kind is loaded.
  virtual bool OnWhisperOfMonsterMap() = 0;
  // Entry 0..7 of the soul skill tab.
  virtual void SetSoulSkill(int32_t entry, int32_t skillId, int32_t level) = 0;
  virtual void SetTotalSoulExp(uint32_t exp) = 0;
  // The element of the seance card in album equip slot 1 when its third value is above 2.
  virtual bool BoundSeanceCardElement(int32_t* element) = 0;
  // The world scene exists and is loaded.
  virtual bool WorldLoaded() = 0;
  // Null while the stage has no local player.
  virtual jObject_MyPlayer* LocalPlayer() = 0;
  // Another character's soul equip (1) or unequip (other) for every shown player of the index.
  virtual void OnOtherSoulEquip(int32_t index, int32_t soulId, uint8_t action) = 0;
  virtual void AttachOwnSoulWeaponEffect(int32_t kind) = 0;
  // The soul window opened as a right click on the soul icon opens it.
  virtual void OpenSoulWindow() = 0;
  virtual bool AutoHuntRunning() = 0;
  // The theme of the map the map rules hold; -1 without them.
  virtual int32_t CurrentMapTheme() = 0;
  // The own soul points, drained by one a second in soul form.
  virtual int32_t SoulPoints() = 0;
  virtual void SetSoulPoints(int32_t points) = 0;
  // A buff that stops the drain is on.
  virtual bool SoulDrainStopped() = 0;
};

// No stage: no soul level, grade 0, no faction, nothing loaded.
class NullMusaStatePort final : public MusaStatePort {
 public:
  int32_t SoulLevel() override { return 0; }
  uint8_t GradeByte() override { return 0; }
  uint8_t FactionByte() override { return 255; }
  bool QuestCompleted(int32_t) override { return false; }
  bool OnWhisperOfMonsterMap() override { return false; }
  void SetSoulSkill(int32_t, int32_t, int32_t) override {}
  void SetTotalSoulExp(uint32_t) override {}
  bool BoundSeanceCardElement(int32_t*) override { return false; }
  bool WorldLoaded() override { return false; }
  jObject_MyPlayer* LocalPlayer() override { return nullptr; }
  void OnOtherSoulEquip(int32_t, int32_t, uint8_t) override {}
  void AttachOwnSoulWeaponEffect(int32_t) override {}
  void OpenSoulWindow() override {}
  bool AutoHuntRunning() override { return false; }
  int32_t CurrentMapTheme() override { return -1; }
  int32_t SoulPoints() override { return 0; }
  void SetSoulPoints(int32_t) override {}
  bool SoulDrainStopped() override { return false; }
};

// Not owned; null restores the null port.
void SetMusaStatePort(MusaStatePort* port);
MusaStatePort& GetMusaStatePort();

}  // namespace vaelmoor
