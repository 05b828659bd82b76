#pragma once

// Enchanted equipment sheds particles: each update tick a sprite instance with a particle
// manager emits, for every collision box of its current frame, one particle of the enchant
// effect that fits its effect kind and enchant level. Main thread.

#include <cstdint>
#include <span>
#include <vector>

#include "device/enchant_particle_port.h"
#include "tables/table_records.h"

namespace vaelmoor {

class CSpriteInstance;
struct Particle;

// The enchant-effect records in the table's key order, filled by the data start-up.
extern std::vector<TB_ENCHANTEFFECT> EnchantEffectRecords;
void FillEnchantEffectRecords();

// The effect kind of an instance's enchant bytes: e4 gives 2; e2 with e1 = 2 or with e3 gives
// 1; else 3 when e0 is at least 1, otherwise 4.
int32_t EnchantEffectKind(const CSpriteInstance& instance);
// The first record of that kind whose level range holds the level; null when none does.
const TB_ENCHANTEFFECT* FindEnchantEffect(std::span<const TB_ENCHANTEFFECT> records, int32_t kind,
                                          int32_t level);

class EnchantParticleEmitter final : public EnchantParticlePort {
 public:
  void EmitEnchantParticles(CSpriteInstance& instance, int32_t count) override;
};

}  // namespace vaelmoor
