#pragma once

#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;
class jObject_Item;
class jObject_Instantly_Item;

// Items lying on the ground: the loot burst (74), one dropped item (78), the map's item list on
// arrival (79) and the removal of one item (75). Each does nothing before the scene is ready.
// Main thread, inside a receive step.
void OnItemLoot(MyStage& stage, const FieldMsg74& message);
void OnItemDrop(MyStage& stage, const FieldMsg78& message);
void OnItemDropList(MyStage& stage, const FieldMsg79& message);
void OnItemVanish(MyStage& stage, const FieldMsg75& message);

// The scene exists and has its map view.
bool ItemSceneReady();
// Instant items are exactly these ids; every other item lies in the dropped-item pool.
bool IsInstantItemId(int32_t itemId);
// The lowest dropped (or instant) item slot in use with that server id and item id, or null.
jObject_Item* FindDroppedItem(int32_t serverId, int32_t itemId);
jObject_Instantly_Item* FindInstantItem(int32_t serverId, int32_t itemId);

}  // namespace vaelmoor
