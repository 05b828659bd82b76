/*
 * Checks how the scene turns sprites, motions, type records and placements into objects in its
 * fixed slots. The base fixture writes a small sprite and motion to disk and loads them through
 * the scene; the derived fixtures add type records naming the same files. The tests call a creator
 * and then look at the returned object, the slot it landed in and, for NPCs, the global index and
 * the scripts that were run. Failing calls must return null, and several tests check that the slot
 * stays free. Records and configuration put into global state are taken out again by the test that
 * put them there.
 */
#include "world/object_creation.h"

#include <gtest/gtest.h>

#include "core/resource_config.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "objects/effect_object.h"
#include "objects/equip_npc_object.h"
#include "objects/instant_item_object.h"
#include "objects/item_object.h"
#include "objects/map_object.h"
#include "objects/monster_object.h"
#include "objects/npc_object.h"
#include "objects/other_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/seance_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "scene_test_support.h"
#include "support/equip_npc_parts_port_fake.h"
#include "support/npc_script_port_fake.h"

namespace vaelmoor {
namespace {

// Loads the sprite and motion in the constructor, so they are ready before a derived fixture's
// constructor or a test body runs. The resource name has no extension: the same stem serves the
// .spr and the .mot file.
class CreationTest : public test::SceneTest {
 protected:
  CreationTest() {
    test::WriteTestResources("/Data/OBJ/thing");
    sprite = scene().GetObjectSprite(u"/Data/OBJ/thing.spr");
    motions = scene().GetObjectMotion(u"/Data/OBJ/thing.mot");
  }
  jSprite* sprite = nullptr;
  jMotionSet* motions = nullptr;
};

// One creator's result with the two values in which the creators differ. secondStatus is compared
// with the object's active field.
struct Expect {
  const char* what;
  jObject* object;
  uint8_t secondStatus;
  uint8_t movementFlag;
};

TEST_F(CreationTest, EveryCreatorSetsTheCommonFieldsAndItsOwnFlags) {
  jProject& s = scene();
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(motions, nullptr);
  // All creators run while this array is being filled, before the first check. They share type 11,
  // motion 2, layer 1, direction -1 and scale 1.5, so one loop can check them all. The extra 7 for
  // the map object picks mapObjects7 and stands before the layer.
  const Expect rows[] = {
      {"player", s.CreatePlayer(sprite, motions, 11, 2, 10.04, 20.0, 1, -1, 1.5f), 0, 1},
      {"shadow", s.CreatePlayerShadow(sprite, motions, 11, 2, 10.04, 20.0, 1, -1, 1.5f, 0), 0, 1},
      {"effect", s.CreateEffect(sprite, motions, 11, 2, 10.04, 20.0, 1, -1, 1.5f, 9), 0, 0},
      {"item", s.CreateItem(sprite, motions, 11, 2, 10.04, 20.0, 1, -1, 1.5f), 0, 0},
      {"instant", s.CreateInstantItem(sprite, motions, 11, 2, 10.04, 20.0, 1, -1, 1.5f), 0, 0},
      {"map object", s.CreateMapObjectEx(sprite, motions, 11, 2, 10.04, 20.0, 7, 1, -1, 1.5f), 0,
       1},
      {"other", s.CreateOtherEx(sprite, motions, 11, 2, 10.04, 20.0, 1, -1, 1.5f), 0, 1},
  };
  for (const Expect& row : rows) {
    ASSERT_NE(row.object, nullptr) << row.what;
    const jObject& o = *row.object;
    EXPECT_EQ(o.inUse, 1) << row.what;
    EXPECT_EQ(o.sprite, sprite) << row.what;
    EXPECT_EQ(o.motionSet, motions) << row.what;
    EXPECT_EQ(o.GetTypeId(), 11) << row.what;
    EXPECT_EQ(o.GetMotion(), 2) << row.what;
    EXPECT_EQ(o.GetFrame(), 0) << row.what;
    EXPECT_EQ(o.GetDirection(), -1) << row.what;
    EXPECT_FLOAT_EQ(o.GetScale(), 1.5f) << row.what;
    // The creators were given 10.04; the fraction of 0.04 is dropped from the stored position.
    EXPECT_NEAR(o.x, 10.0, 1e-9) << row.what;
    EXPECT_EQ(o.IsVisible(), 1) << row.what;
    EXPECT_EQ(o.active, row.secondStatus) << row.what;
    EXPECT_EQ(GetMovementFlag(o), row.movementFlag) << row.what;
    EXPECT_EQ(o.layer, 1) << row.what;
    EXPECT_EQ(o.color, -1) << row.what;
  }
  EXPECT_EQ(s.effects[0].kindFlag, 9);  // the option byte
  EXPECT_EQ(s.mapObjects7[0].inUse, 1);
  EXPECT_EQ(s.playerShadows[1].inUse, 1);  // slot 0 is the own shadow's
}

TEST_F(CreationTest, MissingResourcesCreateNothing) {
  jProject& s = scene();
  EXPECT_EQ(s.CreatePlayer(nullptr, motions, 1, 0, 0, 0, 1, 1, 1.0f), nullptr);
  EXPECT_EQ(s.CreateEffect(sprite, nullptr, 1, 0, 0, 0, 1, 1, 1.0f, 0), nullptr);
  EXPECT_EQ(s.CreatePet(nullptr, motions, 1, 0, 1, 1, 1.0f, 1), nullptr);
  // Both resources are there, but 9 names no map object list.
  EXPECT_EQ(s.CreateMapObjectEx(sprite, motions, 1, 0, 0, 0, 9, 1, 1, 1.0f), nullptr);
  // Slot 0 is where each of these creators would have put its first object, so a slot claimed
  // before the resource check would show here.
  EXPECT_EQ(s.players[0].inUse, 0);
  EXPECT_EQ(s.effects[0].inUse, 0);
  EXPECT_EQ(s.pets[0].inUse, 0);
}

// The own pet goes to slot 0 even while that slot is in use, so a second call replaces the first
// pet and returns the same address. Pointers kept from the first call then see the new pet.
TEST_F(CreationTest, OwnPetReusesSlotZeroAndIsNotPositioned) {
  jProject& s = scene();
  jObject_PET* first = s.CreatePet(sprite, motions, 9210001, 0, 1, 1, 1.0f, 1);
  ASSERT_EQ(first, &s.pets[0]);
  EXPECT_EQ(first->active, 1);
  first->SetPos(300.0, 400.0);
  jObject_PET* again = s.CreatePet(sprite, motions, 9210002, 0, 1, 1, 1.0f, 1);
  EXPECT_EQ(again, &s.pets[0]);
  EXPECT_EQ(again->GetTypeId(), 9210002);
  EXPECT_EQ(again->x, 0.0);  // reset, and the creator leaves the position to its caller
  // With own = 0 the pet goes to slot 1 although slot 0 of this pool is still free: slot 0 is kept
  // for the own pet.
  EXPECT_EQ(s.CreatePetB(sprite, motions, 1, 0, 1, 1, 1.0f, 0), &s.petsB[1]);
}

// The walking step lets gravity act only while the movement flag is set.
TEST_F(CreationTest, EveryPetCreatorSwitchesGravityOn) {
  jProject& s = scene();
  // Covers the own slot and the slots for others, since the two are chosen in different ways.
  for (uint8_t own : {1, 0}) {
    jObject_PET* a = s.CreatePet(sprite, motions, 9210011, 0, 1, 1, 1.0f, own);
    jObject_PET* b = s.CreatePetB(sprite, motions, 9231011, 0, 1, 1, 1.0f, own);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->workFlagC, 1) << "pool A, own " << int{own};
    EXPECT_EQ(b->workFlagC, 1) << "pool B, own " << int{own};
  }
  // A reset slot loses it again, so only the creator gives it.
  s.pets[0].Reset();
  EXPECT_EQ(s.pets[0].workFlagC, 0);
}

TEST_F(CreationTest, SpiritGetsItsScriptPathTrailFlagAndSlot) {
  jProject& s = scene();
  ResourceConfiguration config;
  const std::u16string folder = u"./KR/Script";
  std::copy(folder.begin(), folder.end(), config.script_folder.begin());
  ResourceConfiguration* previous = ResourceConfig;
  // The scene reads the script folder through this global. config is a local, so the old pointer
  // must be back before the test returns.
  ResourceConfig = &config;
  ItemRecord<19> record{};
  const uint32_t id = 6810003;
  // The id goes in low byte first: 6810003 is 0x67E993, which gives the bytes 93, E9, 67, 00.
  for (int i = 0; i < 4; ++i) record.bytes[i] = static_cast<uint8_t>(id >> (8 * i));
  record.bytes[612] = 1;  // leaves after-images
  ASSERT_TRUE(GetItemDatabase().Section<19>().Append(record));

  jObject_Seance* own = s.CreateSeance(sprite, motions, 6000005, 0, 1, 1, 1.0f, 1);
  ASSERT_EQ(own, &s.seances[0]);
  // "./" is put before the configured folder, which already starts with "./", hence the doubled
  // prefix. Type 6000005 gives the script number 5.
  EXPECT_EQ(own->scriptPath, "././KR/Script/npc_5.luc");
  // No record was added for type 6000005, so the trail stays off; 6810003 below has one with the
  // byte set.
  EXPECT_EQ(own->trailEnabled, 0);
  EXPECT_EQ(own->active, 1);
  EXPECT_EQ(GetMovementFlag(*own), 1);
  // Position and alpha are changed so that the next call has something to reset. Without this the
  // zeros below would prove nothing about a reused slot.
  own->SetPos(300.0, 400.0);
  own->alpha = 90.0f;
  jObject_Seance* again = s.CreateSeance(sprite, motions, 6810003, 0, 1, -1, 1.0f, 1);
  EXPECT_EQ(again, &s.seances[0]);
  EXPECT_FLOAT_EQ(again->alpha, 0.0f);  // reset first
  EXPECT_EQ(again->x, 0.0);             // the caller positions it
  EXPECT_EQ(again->trailEnabled, 1);
  EXPECT_EQ(again->GetDirection(), -1);
  EXPECT_EQ(s.CreateSeance(sprite, motions, 6810001, 0, 1, 1, 1.0f, 0), &s.seances[1]);
  EXPECT_EQ(s.CreateSeance(nullptr, motions, 6810001, 0, 1, 1, 1.0f, 0), nullptr);

  ResourceConfig = previous;
  // Removes the appended record, which would otherwise stay in the global item database for later
  // tests.
  ResetGameDataState();
}

class TypeCreationTest : public CreationTest {
 protected:
  // A map object type whose files exist. The movement flag is 0, unlike the 1 that
  // CreateMapObjectEx gives, so a test can see that the type's flag is the one used.
  ObjectTypeRecord ObjectType(int32_t value) {
    ObjectTypeRecord type;
    type.typeId = 3100001;
    type.spriteFile.Assign(u"/Data/OBJ/thing.spr");
    type.motionFile.Assign(u"/Data/OBJ/thing.mot");
    type.motionIndex = 3;
    type.walkSpeed = 2.5f;
    type.value = value;
    type.movementFlag = 0;
    return type;
  }
};

TEST_F(TypeCreationTest, MapObjectFromATypeTakesItsValues) {
  jProject& s = scene();
  ObjectTypeRecord type = ObjectType(70000);
  // The list number 4 comes after the layer here, while CreateMapObjectEx takes it before the
  // layer. Swapping the two still compiles, as both are integers.
  jObject_Object* object = s.CreateMapObject(&type, 5.0, 6.0, 1, 4, 1, 1.0f);
  ASSERT_EQ(object, &s.mapObjects4[0]);
  EXPECT_EQ(object->recordValue, 4464);  // the low 16 bits of 70000
  EXPECT_EQ(object->GetMotion(), 3);
  EXPECT_EQ(GetMovementFlag(*object), 0);
  EXPECT_FLOAT_EQ(object->speed, 2.5f);

  // An unknown list and a missing type each give null, and neither call uses up slot 1, the next
  // free one after the object above.
  EXPECT_EQ(s.CreateMapObject(&type, 0, 0, 1, 9, 1, 1.0f), nullptr);
  EXPECT_EQ(s.CreateMapObject(nullptr, 0, 0, 1, 4, 1, 1.0f), nullptr);
  EXPECT_EQ(s.mapObjects4[1].inUse, 0);
}

TEST_F(TypeCreationTest, PlacedObjectStandsAtThePlacementsIntegerPosition) {
  jProject& s = scene();
  ObjectTypeRecord type = ObjectType(1);
  ObjectPlacement placement;
  placement.objectType = &type;
  placement.x = 100;
  placement.y = 250;
  placement.direction = -1;
  placement.scale = 0.5f;
  // The 2 picks mapObjects2. Position, direction and scale come from the placement, the files and
  // the motion from its type.
  jObject_Object* object = s.CreatePlacedObject(&placement, 2, 1);
  ASSERT_EQ(object, &s.mapObjects2[0]);
  EXPECT_EQ(object->x, 100.0);
  EXPECT_EQ(object->y, 250.0);
  EXPECT_EQ(object->GetDirection(), -1);
  EXPECT_FLOAT_EQ(object->GetScale(), 0.5f);
  // A placement may carry no type, so the creator has to check this pointer before it reads the
  // files' names.
  placement.objectType = nullptr;  // no type matched its id
  EXPECT_EQ(s.CreatePlacedObject(&placement, 2, 1), nullptr);
}

TEST_F(TypeCreationTest, MonsterWhoseSpriteDoesNotLoadLeavesItsSlotFree) {
  jProject& s = scene();
  MonsterTypeRecord type;
  type.typeId = 1000101;
  type.spriteFile.Assign(u"/Data/OBJ/Monster/none.spr");
  type.motionFile.Assign(u"/Data/OBJ/thing.mot");
  // The motion file exists, so the sprite alone makes this fail. The successful call further down
  // then gets slot 0, which shows that nothing was left behind in it.
  EXPECT_EQ(s.CreateMonster(&type, 1, 2, 1, 2, 1), nullptr);
  EXPECT_EQ(s.monsters[0].inUse, 0);

  test::WriteTestResources("/Data/OBJ/Monster/m");
  type.spriteFile.Assign(u"/Data/OBJ/Monster/m.spr");
  type.motionFile.Assign(u"/Data/OBJ/Monster/m.mot");
  // Each value is wider than the field it goes to and keeps only its low bits: 0x12345 becomes
  // 0x2345 in 16 bits, 0x1FF becomes 0xFF and 0x203 becomes 0x03 in 8 bits.
  type.typeValue = 0x12345;
  type.firstTypeValue = 0x1FF;
  type.secondTypeValue = 0x203;
  jObject_Monster* monster = s.CreateMonster(&type, 1, 2, 1, 2, -1);
  ASSERT_EQ(monster, &s.monsters[0]);
  EXPECT_EQ(monster->GetServerId(), 0);
  EXPECT_EQ(monster->layer, 2);
  EXPECT_FLOAT_EQ(monster->GetScale(), 1.0f);
  EXPECT_EQ(monster->techPower, 0x2345);
  EXPECT_EQ(monster->moveKind, 0xFF);
  EXPECT_EQ(monster->attackKind, 0x03);
  // From the monster lists, not the object lists.
  EXPECT_NE(s.FindMonsterSprite(u"/Data/OBJ/Monster/m.spr"), nullptr);
  EXPECT_EQ(s.FindObjectSprite(u"/Data/OBJ/Monster/m.spr"), nullptr);
}

TEST_F(TypeCreationTest, PlacedOtherCopiesItsTwoValues) {
  jProject& s = scene();
  OtherTypeRecord type;
  type.spriteFile.Assign(u"/Data/OBJ/thing.spr");
  type.motionFile.Assign(u"/Data/OBJ/thing.mot");
  type.firstValue = 77;
  // One bit above the 16 that are kept, so 0x10005 arrives as 5.
  type.value = 0x10005;
  ObjectPlacement placement;
  placement.otherType = &type;
  jObject_Other* other = s.CreatePlacedOther(&placement, 6);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->recordValueA, 77);
  EXPECT_EQ(other->recordValueB, 5);
  EXPECT_EQ(other->drawMode, 6);
}

// Adds a complete NPC type and a placement that points at it. Tests change type in place before
// they call the creator, and the placement sees the change through its pointer. The index value 0
// is enough for the NPC to be registered and its script run.
class NpcCreationTest : public TypeCreationTest {
 protected:
  NpcCreationTest() {
    type.typeId = 4000123;
    type.indexValue = 0;
    type.name.Assign(u"Guard");
    type.spriteFile.Assign(u"/Data/OBJ/thing.spr");
    type.motionFile.Assign(u"/Data/OBJ/thing.mot");
    type.walkMode = 2;
    type.walkRange = 40;
    type.walkSpeed = 1.5f;
    placement.npcType = &type;
    placement.x = 64;
    placement.y = 96;
  }
  NpcTypeRecord type;
  ObjectPlacement placement;
  test::NpcScriptPortFake npcScripts_;
  // Another name for the fake's list of runs, each a script path with the type id. It is declared
  // after npcScripts_, which it refers to.
  std::vector<std::pair<std::string, int32_t>>& scripts = npcScripts_.runs;
};

TEST_F(NpcCreationTest, NpcGetsItsScriptsIndexEntryAndWalkValues) {
  jProject& s = scene();
  jObject_NPC* npc = s.CreatePlacedNPC(&placement, 6);
  ASSERT_EQ(npc, &s.npcs[0]);
  EXPECT_EQ(npc->displayName.view(), u"Guard");
  EXPECT_EQ(npc->scriptPath, "/npc_123.luc");  // no script folder configured in the test
  EXPECT_EQ(npc->chatScriptPath, "/chat.luc");
  // The walk mode ends up in kindState and the walk range in roamRange.
  EXPECT_EQ(npc->kindState, 2);
  EXPECT_EQ(npc->roamRange, 40);
  // Roaming walks at the base speed; the vertical speed starts still.
  EXPECT_FLOAT_EQ(npc->baseSpeed, 1.5f);
  EXPECT_FLOAT_EQ(npc->speed, 0.0f);
  EXPECT_EQ(npc->spawnX, 64.0);
  EXPECT_EQ(npc->spawnY, 96.0);
  EXPECT_EQ(npc->drawMode, 6);
  // The index is keyed by the full type id, while the script name uses only its last part, 123.
  EXPECT_EQ(NpcIndex.at(4000123), npc);
  ASSERT_EQ(scripts.size(), 1u);
  EXPECT_EQ(scripts[0].first, "/npc_123.luc");
  EXPECT_EQ(scripts[0].second, 4000123);

  // A second NPC of the type takes the index entry.
  jObject_NPC* second = s.CreatePlacedNPC(&placement, 6);
  EXPECT_EQ(NpcIndex.at(4000123), second);
}

// The type's movement flag is what monsters and NPCs follow the floors by.
TEST_F(NpcCreationTest, TheTypesMovementFlagIsTheFloorFollowingFlag) {
  jProject& s = scene();
  test::WriteTestResources("/Data/OBJ/Monster/m");
  MonsterTypeRecord beetle;
  beetle.spriteFile.Assign(u"/Data/OBJ/Monster/m.spr");
  beetle.motionFile.Assign(u"/Data/OBJ/Monster/m.mot");
  // Both values are tried, because a creator that always set the flag, or never did, would pass
  // with one of them.
  for (const uint8_t flag : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(int{flag});
    beetle.movementFlag = flag;
    jObject_Monster* monster = s.CreateMonster(&beetle, 1, 2, 1, 1, 1);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->workFlagC, flag);
    type.movementFlag = flag;
    jObject_NPC* npc = s.CreatePlacedNPC(&placement, 6);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->workFlagC, flag);
  }
}

// A negative index value leaves the NPC created and visible but keeps it out of NpcIndex and runs
// no script for it. The check for an empty index needs it to start without entries from earlier
// tests.
TEST_F(NpcCreationTest, NegativeIndexValueIsNeitherRegisteredNorRun) {
  type.indexValue = -1;
  jObject_NPC* npc = scene().CreatePlacedNPC(&placement, 6);
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->IsVisible(), 1);
  EXPECT_TRUE(NpcIndex.empty());
  EXPECT_TRUE(scripts.empty());
}

TEST_F(NpcCreationTest, EquipmentNpcHandsItsPartsOverInTheirFileOffsetOrder) {
  test::EquipNpcPartsPortFake equipParts;
  EquipNpcTypeRecord equip;
  equip.typeId = 4000200;
  equip.indexValue = 1;
  equip.spriteFile.Assign(u"/Data/OBJ/thing.spr");
  equip.motionFile.Assign(u"/Data/OBJ/thing.mot");
  // Ten different values, from 388 to 424, so that each one can be recognised in the order checked
  // below.
  for (int32_t i = 0; i < 10; ++i) equip.partValues[i] = 388 + 4 * i;  // each its file offset
  // Read as a signed 16-bit number this is -1, which kindState must show instead of 65535.
  equip.walkMode = 0xFFFF;  // the 16-bit values are signed
  ObjectPlacement at;
  at.equipNpcType = &equip;
  jObject_EquipNPC* npc = scene().CreatePlacedEquipNPC(&at, 6);
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->active, 1);
  EXPECT_EQ(npc->kindState, -1);
  EXPECT_EQ(npc->npcScriptPath, "/npc_200.luc");
  EXPECT_EQ(NpcIndex.at(4000200), npc);
  // Written as indexes into partValues the order is 7, 5, 6, 8, 3, 4, 0, 1, 2, then a fixed -1,
  // then 9. The first entry, for example, is partValues[7] = 388 + 4 * 7 = 416. The -1 comes from
  // no field of the type, which is why ten values make eleven entries.
  const std::array<int32_t, 11> want = {416, 408, 412, 420, 400, 404, 388, 392, 396, -1, 424};
  // The parts are handed over once for the NPC, not once for each part.
  ASSERT_EQ(equipParts.parts.size(), 1u);
  EXPECT_EQ(equipParts.npcs[0], npc);
  EXPECT_EQ(equipParts.parts[0], want);
}

}  // namespace
}  // namespace vaelmoor
