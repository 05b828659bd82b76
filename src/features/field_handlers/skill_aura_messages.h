#pragma once

#include "field/skill_aura_port.h"

namespace vaelmoor {

// The field dispatcher's aura messages (367 to 404) to the stage's aura and stance handlers.
class SkillAuraMessages final : public SkillAuraPort {
 public:
  void OnSkillAuraState(uint32_t id, AuraHandler handler, const uint8_t* record,
                        size_t size) override;
  // 383 is a character's kite (CharacterStateNotices::OnKiteState).
  void OnAnchoredEffect(const uint8_t* record) override;
  void OnEffect2516(const uint8_t* record) override;
};

}  // namespace vaelmoor
