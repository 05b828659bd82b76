#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "objects/game_object.h"

namespace vaelmoor {

class jObject_Effect;
class jMotionSet;
class jSprite;
class PlayerReportSink;

// A summoned spirit, one slot of the scene's spirit pool (slot 0 is the local player's). It fades
// in with a summon effect, floats beside its owner copying its facing and layer, plays the
// actions the skill code starts (motions 2 and 3) whose frames spawn effects, relays the own
// spirit's actions and leaves after-images. Main thread.
//
// The owner is held by its character id: every update finds the owner's player object again
// (`owner` then points at it for that frame), and a spirit whose owner is gone is reset.
class jObject_Seance : public jObject {
 public:
  static constexpr int32_t kTargetIds = 6;
  static constexpr int32_t kRelayTargets = 10;
  static constexpr size_t kNameCapacity = 64;
  static constexpr size_t kRelayMessageBytes = 92;

  struct TrailRecord {
    int32_t x = 0;
    int32_t y = 0;
    uint8_t alpha = 0;
    uint8_t step = 0;
  };

  jObject_Seance();
  ~jObject_Seance() override;

  // The whole per-frame update; the view is not used. False when the spirit has no owner (it is
  // reset then).
  bool ProcessInView(const Rect& view) override;
  bool Process() override { return true; }
  void Reset() override;

  // Binds the spirit to its owner and starts the summon; false, changing nothing, when the
  // owner, the spirit's record, its motion set, sprite set or first image is missing.
  bool Summon(jObject* newOwner);
  void DrawSpirit(const Rect& view);
  void DrawWithTrail(const Rect& view, int32_t colour, bool withTrail);
  bool GetTrailScreenPos(const Rect& view, int32_t* sx, int32_t* sy, int32_t tx, int32_t ty) const;
  void UpdateTrail();
  void StepFrame();
  void SetQuestMark(int32_t kind);
  void ShowQuestMark(bool show);
  void DeleteElementEffect();
  void DeleteQuestMark();
  uint8_t GetRelayTarget(int32_t index) const;
  // The skill the spirit's next report carries: slot `index` (0..5) of the six target ids
  // (other indexes are ignored), the two effect kinds, and the skill id with its level.
  void SetTargetId(int32_t index, int16_t id) {
    if (index >= 0 && index < kTargetIds) targetIds[static_cast<size_t>(index)] = id;
  }
  void SetEffectKind(uint16_t kind) { relayKind = kind; }
  void SetEffectKind2(uint16_t kind) { secondEffectKind = kind; }
  void SetSkill(int32_t skill, uint8_t level) {
    effectSkillId = skill;
    effectSkillFlag = level;
  }
  // The rest of what the next report carries: the target kind, the effect state and mode, the
  // relay mode (1 and 2 make the update send the report), the skill level, the effect float and
  // the linked skill; and the owner object.
  void SetTargetKind(uint8_t kind) { targetKind = kind; }
  void SetEffectState(uint8_t value) { effectState = value; }
  void SetEffectMode(int8_t value) { effectMode = static_cast<uint8_t>(value); }
  void SetRelayMode(uint8_t value) { relayMode = value; }
  void SetSkillLevel(uint8_t level) { skillLevel = level; }
  void SetOwner(jObject* object) { owner = object; }
  jObject* GetOwner() const { return owner; }
  void SetEffectFloat(float value) { effectFloat = value; }
  void SetLinkedSkillId(int32_t id) { linkedSkillId = id; }
  int32_t GetActionValue() const { return actionValue; }
  void SetRelayedActionId(int32_t id) { relayedActionId = id; }
  void SetSpiritName(const char16_t* text);
  // Where relayed actions go; null restores the default (the UDP client). Not owned.
  void SetReportSink(PlayerReportSink* sink);

  // Behaviour steps of the update.
  void UpdateActions();
  void UpdateStand();
  void UpdateFollow();
  void UpdateAttack();
  void UpdateSecondAttack();
  void FollowOwner();

  // The element effect kind of the spirit's element (0 for none).
  int32_t ElementEffectKind() const;
  // The owner's player object found by the owner's id, or null.
  jObject* FindOwner() const;

  int32_t actionId = 0;
  int32_t relayedActionId = 0;
  int32_t actionValue = 0;
  uint8_t targetKind = 0;
  uint8_t m_bySummonActKind = 0;  // the commanded action kind; a summon command clears it
  std::array<int16_t, kTargetIds> targetIds{-1, -1, -1, -1, -1, -1};
  uint16_t relayKind = 0;
  uint16_t secondEffectKind = 0;
  uint8_t effectState = 0;
  int32_t effectSkillId = 0;
  uint8_t effectSkillFlag = 1;
  uint8_t effectMode = 0;
  uint8_t relayMode = 0;
  uint8_t skillLevel = 0;
  uint16_t trailCounter = 0;
  jObject* owner = nullptr;  // the owner's object of this frame; not owned
  int32_t ownerId = -1;      // the owner's character id
  uint8_t trailEnabled = 0;  // the item flag of the spirit's record
  std::array<TrailRecord, 3> trail{};
  float alpha = 0.0f;  // opacity 0..255
  int32_t fadeMode = 0;
  float drawScale = 0.0f;
  int32_t followFlag = 0;
  int32_t ownerValueA = -1;
  int32_t spawnValueA = -1;
  int32_t spawnValueB = -1;
  uint8_t spawnByteA = 255;
  uint8_t spawnByteB = 255;
  uint8_t spawnByteC = 255;
  float effectFloat = 0.0f;
  int32_t linkedSkillId = 0;
  uint8_t recordByteA = 0;
  uint8_t element = 0;
  uint16_t recordShort = 0;
  std::array<char16_t, kNameCapacity> spiritName{};
  uint8_t recordByteB = 0;
  int32_t recordIntA = 0;
  int32_t recordIntB = 0;
  uint8_t recordLevel = 0;
  std::array<uint8_t, kRelayTargets> relayTargets{255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  int32_t ownerValueB = -1;
  std::string scriptPath;         // narrow text; kept by Reset
  std::u16string lastSpokenText;  // the spirit's dialogue script's last words
  // Owned objects drawn with the spirit: the summon effect in front, the element effect under
  // it, the quest mark. Reset deletes only the quest mark.
  std::unique_ptr<jSprite> summonSprite;
  std::unique_ptr<jMotionSet> summonMotionSet;
  std::unique_ptr<jObject> summonEffect;
  std::unique_ptr<jObject_Effect> elementEffect;
  std::unique_ptr<jObject> questMark;

 private:
  void SpawnFrameEffects(int32_t kind);
  void SendRelay();
  void EndAction();
  // The action fields back to idle (no action, targets, relay or effect values).
  void ClearAction();

  PlayerReportSink* sink_ = nullptr;
};

}  // namespace vaelmoor
