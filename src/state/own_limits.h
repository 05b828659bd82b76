#pragma once

#include <cstdint>

namespace vaelmoor {

// The sizes of the own state's item areas and effect slots.
inline constexpr int32_t kEquipmentSlots = 25;
inline constexpr int32_t kPocketSlots = 72;
inline constexpr int32_t kInventoryPockets = 5;  // pockets 1..5; pocket 0 is the equipment
inline constexpr int32_t kStoredItems = 12;
inline constexpr int32_t kTradeItems = 12;
inline constexpr int32_t kWarehouseTabs = 4;
inline constexpr int32_t kWarehouseTabSlots = 40;
inline constexpr int32_t kWarehouseSlots = kWarehouseTabs * kWarehouseTabSlots;
inline constexpr int32_t kParticleManagerCount = 7;
inline constexpr int32_t kStateEffectObjects = 20;
// The particle manager the stage entry leaves in place (the fifth).
inline constexpr int32_t kKeptParticleManager = 4;

}  // namespace vaelmoor
