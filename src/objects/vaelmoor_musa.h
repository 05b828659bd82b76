#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "device/sprite_instance.h"
#include "objects/effect_object.h"

namespace vaelmoor {

// The soul-warrior part of a player character: the seven soul avatar parts, the two soul effects
// the part owns and the state of the soul-warrior change. Main thread only.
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

  CVaelmoor_Musa() = default;
  virtual ~CVaelmoor_Musa();
  CVaelmoor_Musa(const CVaelmoor_Musa&) = delete;
  CVaelmoor_Musa& operator=(const CVaelmoor_Musa&) = delete;

  // The hook the soul-warrior change runs on each of its ticks.
  virtual void EmitSoulParticles() {}

  // The soul state block back to idle; the soul effects are deleted.
  void Reset();
  void ReleaseSoulEffectB() { m_soulEffectB.reset(); }
  // The soul-warrior skill ids.
  static bool IsMusaSkillId(int32_t skillId);

  CSpriteInstance& SoulPartLayer(SoulPart which) { return m_soulParts[static_cast<size_t>(which)]; }

  std::array<CSpriteInstance, kSoulPartCount> m_soulParts;
  std::unique_ptr<SpriteParticles> m_soulParticles;  // created when first used
  std::unique_ptr<jObject_Effect> m_soulEffectA;
  std::unique_ptr<jObject_Effect> m_soulEffectB;
  int32_t m_soulState = -1;  // -1 idle, 0 to 5 the steps of the change
  uint8_t m_soulForm = 0;
  uint8_t m_soulPartsHidden = 0;
  int32_t m_soulWeaponId = 0;
};

}  // namespace vaelmoor
