/*
 * Turns four field messages into changes on two pools of ground items, the dropped ones and the
 * instant ones. A handler checks ItemSceneReady, picks the pool with IsInstantItemId, spawns
 * through that pool's helper and then sets motion, value and lifetime on the item it gets back.
 * Removal goes the other way: it looks an item up by the server id stored at spawn, together with
 * its item id. The spawn helpers call SetFalling before they return, so whatever a handler sets
 * afterwards overrides the falling state; the hovering loot depends on that order.
 */
#include "features/field_handlers/item_drop_handlers.h"

#include <algorithm>

#include "field/field_msg_numbers.h"
#include "field/field_state.h"
#include "objects/instant_item_object.h"
#include "objects/item_object.h"
#include "resources/resource_id_maps.h"
#include "skills/effect_attachment.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
#include "stage/stage_state.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr int32_t kItemLifetime = 1400;
constexpr int32_t kSparkleKind = 167;
constexpr int32_t kMaxListedItems = 200;
constexpr float kVanishStep = -6.0f;

struct IdRange {
  int32_t first;
  int32_t last;
};

// Both ends of a range count as inside, so a single id can be written as a range with equal ends.
bool InAny(int32_t id, std::initializer_list<IdRange> ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [id](const IdRange& r) { return id >= r.first && id <= r.last; });
}

bool NeverExpires(int32_t id) {
  return id == 8990078 || id == 8990079 || id == 8990081;
}

// Gives -1 for the three ids of NeverExpires and 1400 for the rest. Instant items do not pass
// through here; their handlers assign kItemLifetime directly.
int32_t LifetimeOf(int32_t id) {
  return NeverExpires(id) ? -1 : kItemLifetime;
}

// What every creating handler sets on its spawn: the server's id, and falling, unsnapped.
void SetFalling(jObject& item, int32_t serverId) {
  item.SetServerId(serverId);
  item.workA = 0;
  item.workFlagD = 1;
  item.workFlagC = 1;
}

// The spawns at the message's point.
jObject_Item* SpawnDroppedItem(MyStage& stage, int32_t serverId, int32_t id, int16_t x, int16_t y) {
  // The result is null when no item could be created, and callers must test it before setting
  // anything on it.
  jObject_Item* item =
      CreateDroppedItem(stage, GetItemIconSprite(id), GetEffectSpriteOfItem(id), id, 0, x, y, 1);
  if (item != nullptr) SetFalling(*item, serverId);
  return item;
}

jObject_Instantly_Item* SpawnInstantItem(MyStage& stage, int32_t serverId, int32_t id, int16_t x,
                                         int16_t y) {
  jObject_Instantly_Item* item =
      CreateInstantItem(stage, GetItemIconSprite(id), GetEffectSpriteOfItem(id), id, 0, x, y, 1);
  if (item != nullptr) SetFalling(*item, serverId);
  return item;
}

void AttachSparkle(MyStage& stage, jObject_Instantly_Item& item) {
  EffectAttachment::AttachEffectToItem(stage, &item, LoadEffectSprite(kSparkleKind),
                                       GetEffectSprite(kSparkleKind), kSparkleKind, 0);
}

// The signs matter: the launches in this file use negative vertical speeds, while the horizontal
// speed stays positive and the facing, -1 or 1, carries the side.
void SetMotion(jObject& item, float vertical, float horizontal, int8_t facing) {
  item.SetSpeed(vertical);
  item.moveSpeed = horizontal;
  item.SetDirection(facing);
}

// The first row of the loot table that the id falls in gives its flight out of the burst.
void SetLootMotion(jObject_Item& item, int32_t id) {
  // The bounds leave small gaps between neighbouring ranges. 8009999 and 8010001 both match here,
  // but 8010000 matches no row and takes the last branch, straight up at -14. Check the edges when
  // adding a range.
  if (InAny(id, {{8010001, 8099998},
                 {9300001, 9399998},
                 {8110001, 8209998},
                 {18110000, 18209999},
                 {7930001, 7939998},
                 {7940001, 7949998},
                 {7991011, 7992255},
                 {8000001, 8004999},
                 {8005000, 8009999},
                 {8100000, 8109999},
                 {18010000, 18089999},
                 {17930000, 17949999},
                 {17991011, 17992255},
                 {7910000, 7929999},
                 {17950000, 17959999}})) {
    SetMotion(item, -10.0f, 4.0f, -1);
  } else if (InAny(id, {{8210001, 8309998},
                        {8310001, 8409998},
                        {7520001, 7529998},
                        {7200001, 7299998},
                        {7530002, 7530998}})) {
    SetMotion(item, -10.0f, 4.0f, 1);
  } else if (InAny(id, {{8800001, 8909998}, {1100001, 1199998}, {1200001, 1299998}})) {
    // From 8890114 on these keep the vertical speed they were created with.
    if (id < 8890114) item.SetSpeed(-11.0f);
    // The instant ids 8899000 to 8899099 lie inside this row too, but OnItemLoot handles them
    // before it calls this function and gives them their own motion.
    item.moveSpeed = 2.5f;
    item.SetDirection(-1);
  } else if (InAny(id, {{8510001, 8609998}})) {
    SetMotion(item, -11.0f, 2.5f, 1);
  } else if (InAny(id, {{8910001, 8999998}})) {
    SetMotion(item, -12.0f, 1.0f, 1);
  } else if (InAny(id, {{9800001, 9809998}})) {
    SetMotion(item, -12.0f, 1.0f, -1);
  } else if (InAny(id, {{9900001, 9909998}})) {
    // Floating items hover where they appear.
    item.SetSpeed(0.0f);
    // These two undo what SetFalling switched on at the spawn, so this function has to run after
    // SpawnDroppedItem. The facing is not touched in this branch. OnItemPickup treats the same id
    // range as floating pickups.
    item.workFlagD = 0;
    item.workFlagC = 0;
    item.moveSpeed = 1.4f;
    item.bobOffset = 3.0f;
    item.accel = 1.0f;
  } else {
    // Ids outside the table go straight up, with no sideways speed.
    SetMotion(item, -14.0f, 0.0f, 1);
  }
}

}  // namespace

bool ItemSceneReady() {
  return g_pProject != nullptr && g_pProject->GetMapView() != nullptr;
}

// The range holds 100 ids, both ends included. Spawning and removal must agree on it: an id that
// changed sides between the two would be searched for in the wrong pool and stay on the ground.
bool IsInstantItemId(int32_t itemId) {
  return itemId >= 8899000 && itemId <= 8899099;
}

// Both ids must match on a slot in use. The pointer leads into the project's own pool, so the
// caller must not delete it, and a slot that is later reused would show a different item through
// it.
jObject_Item* FindDroppedItem(int32_t serverId, int32_t itemId) {
  if (g_pProject == nullptr) return nullptr;
  for (jObject_Item& item : g_pProject->items) {
    if (item.inUse != 0 && item.serverId == serverId && item.typeId == itemId) return &item;
  }
  return nullptr;
}

jObject_Instantly_Item* FindInstantItem(int32_t serverId, int32_t itemId) {
  if (g_pProject == nullptr) return nullptr;
  for (jObject_Instantly_Item& item : g_pProject->instantItems) {
    if (item.inUse != 0 && item.serverId == serverId && item.typeId == itemId) return &item;
  }
  return nullptr;
}

// A single item pops straight up at -12 and comes down at its own point. An item id below 1 means
// there is nothing to drop.
void OnItemDrop(MyStage& stage, const FieldMsg78& m) {
  if (!ItemSceneReady()) return;
  const auto server_id = static_cast<int32_t>(m.ServerId());
  const int32_t id = m.ItemId();
  const int16_t x = m.ItemX();
  const int16_t y = m.ItemY();
  if (id < 1) return;
  if (IsInstantItemId(id)) {
    jObject_Instantly_Item* item = SpawnInstantItem(stage, server_id, id, x, y);
    if (item == nullptr) return;
    SetMotion(*item, -12.0f, 0.0f, 1);
    item->dropValue = static_cast<int32_t>(m.ValueWord());
    item->lifetime = kItemLifetime;
    AttachSparkle(stage, *item);
    return;
  }
  jObject_Item* item = SpawnDroppedItem(stage, server_id, id, x, y);
  if (item == nullptr) return;
  SetMotion(*item, -12.0f, 0.0f, 1);
  item->dropValue = static_cast<int32_t>(m.ValueWord());
  item->lifetime = LifetimeOf(id);
}

void OnItemLoot(MyStage& stage, const FieldMsg74& m) {
  if (!ItemSceneReady()) return;
  constexpr size_t kPlaces = FieldMsg74::kItemIdCount;
  // The flag is set once one of the places holds an id from 8890110 to 8890114. This pass stands
  // apart from the spawning, so the flag does not depend on whether an item could be created.
  for (size_t i = 0; i < kPlaces; ++i) {
    const int32_t id = m.ItemId(i);
    if (id >= 8890110 && id <= 8890114) SetOtherSpendIconFlag(true);
  }
  // One owner covers the whole burst, so the comparison with the own character is made once and
  // the result is stored on the items created below.
  const uint8_t mine = static_cast<int32_t>(m.OwnerCharacterId()) == MyCharacterId ? 1 : 0;
  for (size_t i = 0; i < kPlaces; ++i) {
    const int32_t id = m.ItemId(i);
    // Unused places carry an id below 1. Skipping with continue, here and after a failed spawn,
    // lets the remaining places of the burst still appear.
    if (id < 1) continue;
    const auto server_id = static_cast<int32_t>(m.ServerId(i));
    const int16_t x = m.ItemX(i);
    const int16_t y = m.ItemY(i);
    const auto value = static_cast<int32_t>(m.ValueWord(i));
    if (IsInstantItemId(id)) {
      jObject_Instantly_Item* item = SpawnInstantItem(stage, server_id, id, x, y);
      if (item == nullptr) continue;
      // For an instant item the ownership mark goes into itemFlagA, for a dropped item into
      // isMine. On dropped items itemFlagA has another use: OnItemPickup sets it once the refusal
      // notice has been shown.
      item->itemFlagA = mine;
      item->dropValue = value;
      item->lifetime = kItemLifetime;
      SetMotion(*item, -11.0f, 2.5f, -1);
      AttachSparkle(stage, *item);
      continue;
    }
    jObject_Item* item = SpawnDroppedItem(stage, server_id, id, x, y);
    if (item == nullptr) continue;
    item->lifetime = LifetimeOf(id);
    item->isMine = mine;
    item->dropValue = value;
    SetLootMotion(*item, id);
  }
}

void OnItemDropList(MyStage& stage, const FieldMsg79& m) {
  if (!ItemSceneReady()) return;
  const StageState& s = GetStageState();
  // A list for another map than the one now loaded is dropped whole, so its items cannot appear at
  // coordinates that belong elsewhere.
  if (g_pProject->theme != s.WarpTheme || g_pProject->stage != s.WarpStage) return;
  // The message holds 200 entries; a count beyond them reads no further.
  const int32_t count = std::min(m.Count(), kMaxListedItems);
  // The two rolling items carry their speeds; one out of range refuses the whole list.
  for (int32_t i = 0; i < count; ++i) {
    const int32_t id = m.ItemId(i);
    if ((id == 8846119 || id == 8890328) &&
        (!SpeedInRange(79, m.VerticalSpeed(i)) || !SpeedInRange(79, m.HorizontalSpeed(i))))
      return;
  }
  for (int32_t i = 0; i < count; ++i) {
    const auto server_id = static_cast<int32_t>(m.ServerId(i));
    const int32_t id = m.ItemId(i);
    const int16_t x = m.ItemX(i);
    const int16_t y = m.ItemY(i);
    const auto value = static_cast<int32_t>(m.ValueWord(i));
    if (IsInstantItemId(id)) {
      jObject_Instantly_Item* item = SpawnInstantItem(stage, server_id, id, x, y);
      // A failed spawn ends the list, unlike in OnItemLoot; the items created before it stay.
      if (item == nullptr) return;
      item->SetSpeed(0.0f);
      item->moveSpeed = 0.0f;
      item->dropValue = value;
      item->lifetime = kItemLifetime;
      AttachSparkle(stage, *item);
      continue;
    }
    jObject_Item* item = SpawnDroppedItem(stage, server_id, id, x, y);
    if (item == nullptr) return;
    // Listed items are already lying on the map, so they start without speed. The two rolling ids
    // get theirs back below, which is why that block must follow these lines.
    item->SetSpeed(0.0f);
    item->moveSpeed = 0.0f;
    item->dropValue = value;
    if (id == 8846119 || id == 8890328) {
      item->SetSpeed(m.VerticalSpeed(i));
      item->moveSpeed = m.HorizontalSpeed(i);
      item->SetDirection(static_cast<int8_t>(m.Facing(i)));
    }
    item->lifetime = LifetimeOf(id);
  }
}

// The item is only set fading here and its slot stays in use, so a lookup can still find it for
// now. A pair that matches nothing is ignored.
void OnItemVanish(MyStage&, const FieldMsg75& m) {
  if (!ItemSceneReady()) return;
  const auto server_id = static_cast<int32_t>(m.ServerId());
  const int32_t id = m.ItemId();
  if (IsInstantItemId(id)) {
    if (jObject_Instantly_Item* item = FindInstantItem(server_id, id)) {
      item->fading = 1;
      item->alphaStep = kVanishStep;
    }
    return;
  }
  if (jObject_Item* item = FindDroppedItem(server_id, id)) {
    item->fading = 1;
    item->alphaStep = kVanishStep;
  }
}

}  // namespace vaelmoor
