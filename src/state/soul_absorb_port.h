#pragma once

#include <cstdint>

namespace vaelmoor {

// The local player's soul absorption as the own state computes it: whether the player exists,
// its absorb amount and kind, the soul slot of its current soul card, the global soul option and
// the per-theme soul value; main thread.
// Implemented by: none yet, waiting for what nothing defines: `CVaelmoor_Musa::FindSoulSlot`,
// the player's absorb fields, the soul option and the per-theme table (stage/ would answer).
class SoulAbsorbPort {
 public:
  virtual ~SoulAbsorbPort() = default;
  virtual bool PlayerExists() = 0;
  virtual void SetPlayerAbsorb(int32_t amount, int32_t kind) = 0;
  // False when the current soul card has no soul slot; else its kind.
  virtual bool CurrentSoulSlotKind(int32_t& kind) = 0;
  virtual bool SoulOption() = 0;
  virtual int32_t ThemeSoulValue(int32_t theme) = 0;
};

// No local player: nothing absorbed.
class NullSoulAbsorbPort final : public SoulAbsorbPort {
 public:
  // Waits for: the local player's absorb amount and kind fields and CVaelmoor_Musa::FindSoulSlot
  // (neither is built), a name for the global soul option and the per-theme soul value table
  // (neither is given).
  bool PlayerExists() override { return false; }
  void SetPlayerAbsorb(int32_t, int32_t) override {}
  bool CurrentSoulSlotKind(int32_t& /*kind*/) override { return false; }
  bool SoulOption() override { return false; }
  int32_t ThemeSoulValue(int32_t /*theme*/) override { return 0; }
};

// Null restores the null implementation; the port is not owned.
void SetSoulAbsorbPort(SoulAbsorbPort* port);
SoulAbsorbPort& GetSoulAbsorbPort();

}  // namespace vaelmoor
