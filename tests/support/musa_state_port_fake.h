/*
 * Plays the surroundings of the soul state: queries read public fields, and writes go to fields, a
 * map or vectors that a test inspects. Soul points go both ways, so a value set through the port
 * is the one the next query returns. Skills are held by entry with the latest write winning, while
 * equip notices and attached effects are kept in full as sequences.
 */
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "objects/musa_state_port.h"

namespace vaelmoor::test {

// Answers from its fields and records what the soul state writes. Installs itself for its
// lifetime.
class MusaStatePortFake final : public MusaStatePort {
 public:
  struct SoulSkill {
    int32_t id = 0;
    int32_t level = 0;
  };
  struct OtherEquip {
    int32_t index = 0;
    int32_t soulId = 0;
    uint8_t action = 0;
  };

  MusaStatePortFake() { SetMusaStatePort(this); }
  ~MusaStatePortFake() override { SetMusaStatePort(nullptr); }
  MusaStatePortFake(const MusaStatePortFake&) = delete;
  MusaStatePortFake& operator=(const MusaStatePortFake&) = delete;

  int32_t SoulLevel() override { return soulLevel; }
  uint8_t GradeByte() override { return grade; }
  uint8_t FactionByte() override { return faction; }
  bool QuestCompleted(int32_t questId) override { return completedQuests.count(questId) != 0; }
  bool OnWhisperOfMonsterMap() override { return whisperMap; }
  // Writing the same entry again replaces the pair: entry 2 set to skill 7 level 1 and then level
  // 3 leaves one record with level 3.
  void SetSoulSkill(int32_t entry, int32_t skillId, int32_t level) override {
    soulSkills[entry] = {skillId, level};
  }
  void SetTotalSoulExp(uint32_t exp) override { totalSoulExp = exp; }
  // Any negative cardElement means no card, and then the output is not written. Element 0 counts
  // as a bound card.
  bool BoundSeanceCardElement(int32_t* element) override {
    if (cardElement < 0) return false;
    *element = cardElement;
    return true;
  }
  bool WorldLoaded() override { return worldLoaded; }
  // Null until the test sets it; the pointer is not owned, so the player must outlive its use
  // through the port.
  jObject_MyPlayer* LocalPlayer() override { return player; }
  // Repeated notices for one index are all kept, in arrival order.
  void OnOtherSoulEquip(int32_t index, int32_t soulId, uint8_t action) override {
    others.push_back({index, soulId, action});
  }
  void AttachOwnSoulWeaponEffect(int32_t kind) override { attachedKinds.push_back(kind); }
  void OpenSoulWindow() override { ++soulWindowOpened; }
  bool AutoHuntRunning() override { return autoHunt; }
  int32_t CurrentMapTheme() override { return mapTheme; }
  int32_t SoulPoints() override { return soulPoints; }
  // Stores the value as given, with no lower or upper limit, so a negative total is returned
  // unchanged.
  void SetSoulPoints(int32_t points) override { soulPoints = points; }
  bool SoulDrainStopped() override { return drainStopped; }

  int32_t soulLevel = 0;
  uint8_t grade = 10;
  uint8_t faction = 0;
  std::set<int32_t> completedQuests;
  bool whisperMap = false;
  int32_t cardElement = -1;  // -1: no bound card
  bool worldLoaded = true;
  jObject_MyPlayer* player = nullptr;
  std::map<int32_t, SoulSkill> soulSkills;
  uint32_t totalSoulExp = 0;
  std::vector<OtherEquip> others;
  std::vector<int32_t> attachedKinds;
  int32_t soulWindowOpened = 0;
  bool autoHunt = false;
  int32_t mapTheme = -1;
  int32_t soulPoints = 0;
  bool drainStopped = false;
};

}  // namespace vaelmoor::test
