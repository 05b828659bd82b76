/*
 * Builds one object of each listed kind through a factory, dirties the fields that mark a slot as
 * taken, and checks that Reset puts them back. The kinds share no state, and one loop handles them
 * through jObject pointers, so a new kind needs only a row in the table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objects/effect_object.h"
#include "objects/equip_npc_object.h"
#include "objects/instant_item_object.h"
#include "objects/item_object.h"
#include "objects/map_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/npc_object.h"
#include "objects/other_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/seance_object.h"
#include "objects/shop_npc_object.h"

namespace vaelmoor {
namespace {

// The name is streamed into the expectations, because the shared loop would otherwise not show
// which kind failed.
struct Kind {
  std::string name;
  // Yields a fresh object per call; the lambdas return a pointer to the derived type, which
  // converts to the jObject pointer.
  std::function<std::unique_ptr<jObject>()> make;
};

// Every pooled kind is born as a free slot and goes back to one on Reset.
TEST(ObjectKindsTest, EveryKindResetsToAFreeSlot) {
  const std::vector<Kind> kinds = {
      {"Player", [] { return std::make_unique<jObject_Player>(); }},
      {"PlayerShadow", [] { return std::make_unique<jObject_PlayerShadow>(); }},
      {"MyPlayer", [] { return std::make_unique<jObject_MyPlayer>(); }},
      {"Effect", [] { return std::make_unique<jObject_Effect>(); }},
      {"Item", [] { return std::make_unique<jObject_Item>(); }},
      {"Instantly_Item", [] { return std::make_unique<jObject_Instantly_Item>(); }},
      {"PET", [] { return std::make_unique<jObject_PET>(); }},
      {"Seance", [] { return std::make_unique<jObject_Seance>(); }},
      {"Monster", [] { return std::make_unique<jObject_Monster>(); }},
      {"NPC", [] { return std::make_unique<jObject_NPC>(); }},
      {"SHOPNPC", [] { return std::make_unique<jObject_SHOPNPC>(); }},
      {"EquipNPC", [] { return std::make_unique<jObject_EquipNPC>(); }},
      {"Object", [] { return std::make_unique<jObject_Object>(); }},
      {"Other", [] { return std::make_unique<jObject_Other>(); }},
  };
  for (const Kind& kind : kinds) {
    std::unique_ptr<jObject> o = kind.make();
    EXPECT_EQ(o->inUse, 0) << kind.name;
    EXPECT_EQ(o->typeId, 0) << kind.name;
    // These values differ from the free state (0, 0 and -1), so a Reset that left one of the
    // fields alone would fail below.
    o->inUse = 1;
    o->typeId = 1234;
    o->serverId = 5;
    o->Reset();  // through the slot, as the scene's take does
    EXPECT_EQ(o->inUse, 0) << kind.name;
    EXPECT_EQ(o->typeId, 0) << kind.name;
    EXPECT_EQ(o->serverId, -1) << kind.name;
  }
}

}  // namespace
}  // namespace vaelmoor
