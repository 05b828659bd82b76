#include "objects/vaelmoor_musa.h"

namespace vaelmoor {

CVaelmoor_Musa::~CVaelmoor_Musa() = default;

void CVaelmoor_Musa::Reset() {
  for (CSpriteInstance& part : m_soulParts) part.Reset();
  m_soulEffectA.reset();
  m_soulEffectB.reset();
  m_soulState = -1;
  m_soulForm = 0;
  m_soulPartsHidden = 0;
  m_soulWeaponId = 0;
}

bool CVaelmoor_Musa::IsMusaSkillId(int32_t skillId) {
  // Eight bands of eight: 2010..2017 up to 2040..2047 and 3010..3017 up to 3040..3047.
  for (int32_t base : {2010, 2020, 2030, 2040, 3010, 3020, 3030, 3040})
    if (skillId >= base && skillId <= base + 7) return true;
  return false;
}

}  // namespace vaelmoor
