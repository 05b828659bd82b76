#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "device/sprite_instance.h"
#include "objects/effect_object.h"

namespace vaelmoor {

class PlayerReportSink;

// The soul-warrior part of a player character: the seven soul avatar parts, the soul objects
// the part owns and the state machine of the soul-warrior change (curtains close, particles
// rise, the change request goes to the field server, the curtains open). Main thread only.
class CVaelmoor_Musa {
 public:
  // The soul parts in member order.
  enum SoulPart : int32_t {
    kSoulDress,
    kSoulEye,
    kSoulFace,
    kSoulHair,
    kSoulMantle,
    kSoulWeapon,
    kSoulHair2,
    kSoulPartCount
  };
  // Frames of the change's steps, the curtain's steps and the pause after a change.
  static constexpr int32_t kGatherFrames = 10;
  static constexpr int32_t kCloseFrames = 40;
  static constexpr int32_t kOpenFrames = 15;
  static constexpr int32_t kCloseStep = 60;
  static constexpr int32_t kOpenStep = 50;
  static constexpr int32_t kCooldownFrames = 200;

  CVaelmoor_Musa() = default;
  virtual ~CVaelmoor_Musa();
  CVaelmoor_Musa(const CVaelmoor_Musa&) = delete;
  CVaelmoor_Musa& operator=(const CVaelmoor_Musa&) = delete;

  // The hook the soul-warrior change runs on each frame of its closing step.
  virtual void EmitSoulParticles() {}

  // The soul state block back to idle; the owned soul objects are deleted.
  void Reset();
  void ReleaseSoulWeaponEffect() { m_soulEffectB.reset(); }
  // The soul-warrior skill ids, body ids and effect ids.
  static bool IsMusaSkillId(int32_t skillId);
  static bool IsMusaBodyId(int32_t id) { return id >= 1075 && id <= 1078; }
  static bool IsMusaRangeId(int32_t id) { return id >= 1600 && id <= 1700; }

  CSpriteInstance& SoulPartLayer(SoulPart which) { return m_soulParts[static_cast<size_t>(which)]; }
  // The part of an avatar part kind 66..72; null for any other kind.
  CSpriteInstance* GetPart(int32_t kind);

  // One frame of the change (both player kinds run it from their action step).
  void UpdateSoulState();
  // The two curtain halves over the screen while the change runs (the stage's draw, own player).
  void DrawSoulCurtain();
  // Stores of the soul state block: the state, the change's target, the pause, the frame count,
  // the second value and the alpha; the soul-form byte; the equipped soul and the soul dress.
  void SetSoulState(int32_t value) { m_soulState = value; }
  void SetSoulTargetId(int32_t value) { m_soulTargetId = value; }
  void SetSoulCooldown(int32_t value) { m_soulCooldown = value; }
  void SetSoulFrames(int32_t value) { m_soulFrames = value; }
  void SetSoulValue2(int32_t value) { m_soulValue2 = value; }
  void SetSoulAlpha(int32_t value) { m_soulAlpha = value; }
  void SetSoulForm(uint8_t value) { m_soulForm = value; }
  void SetSoulWeaponId(int32_t value) { m_soulWeaponId = value; }
  void SetSoulDressIndex(int32_t value) { m_soulDressIndex = value; }
  // One frame of the pause after a change.
  void StepSoulCooldown() {
    if (m_soulCooldown > 0) --m_soulCooldown;
  }

  std::array<CSpriteInstance, kSoulPartCount> m_soulParts;
  std::unique_ptr<SpriteParticles> m_soulParticles;  // created when first used
  // The soul object that shows the change (active once the curtains have closed) and the soul
  // weapon's effect; both owned here.
  std::unique_ptr<jObject_Effect> m_soulEffectA;
  std::unique_ptr<jObject_Effect> m_soulEffectB;
  int32_t m_soulState = -1;  // -1 idle, 0 to 5 the steps of the change
  int32_t m_soulTargetId = -1;
  int32_t m_soulCooldown = 0;
  int32_t m_soulFrames = 0;
  float m_soulValue = 0.0f;
  int32_t m_soulValue2 = 0;
  int32_t m_soulAlpha = 255;
  int32_t m_curtainOffset = 0;
  int32_t m_soulLevel = -1;
  int32_t m_soulExtra = -1;
  // The soul-warrior form, and the soul dress worn over it (the dress flag: its body replaces the
  // soul parts, which are then not drawn). The field's reports call the pair the second-bar byte
  // and the byte after it, the stage's keys the form flag and the second-form byte.
  uint8_t m_soulForm = 0;
  uint8_t m_soulPartsHidden = 0;
  int32_t m_soulWeaponId = 0;  // the item id of the equipped soul
  float m_soulExtraA = 0.0f;
  float m_soulExtraB = 0.0f;
  int32_t m_nSpellValueA = 0;
  int32_t m_nSpellValueB = -1;
  int32_t m_nBonusSkillId = -1;
  int32_t m_nBonusDamage = 0;
  // The soul dress id worn or last worn (the growth level is m_soulLevel, 1..200).
  int32_t m_soulDressIndex = 0;

 protected:
  // Where the change request goes; the own player's tests install their own sink.
  virtual PlayerReportSink& SoulSink();
};

}  // namespace vaelmoor
