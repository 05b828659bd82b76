/*
 * Turns sprites, motion sets and type or placement records into live scene objects. A creator
 * checks its input, takes an object from one of the scene's pools, gathers the common settings in
 * a CreationValues and has ApplyCreation write them; fields particular to a kind are set around
 * that step. Creators that receive loaded resources test them before the take, while those working
 * from a record take first and load afterwards. Since inUse is set in ApplyCreation, a failure
 * before it leaves the object unmarked by this code. A null result means nothing was created.
 * Placed NPCs are finally indexed by type and may have their script run.
 */
#include "world/object_creation.h"

#include <string>

#include "core/resource_config.h"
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
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/text_codec.h"
#include "world/equip_npc_parts_port.h"
#include "world/npc_script_port.h"
#include "world/scene_project.h"

namespace vaelmoor {

// Writes the state common to all object kinds over whatever the slot held before. Fields that
// belong to one kind are not touched, so each creator has to set its own.
void ApplyCreation(jObject& object, const CreationValues& values) {
  object.sprite = values.sprite;
  object.motionSet = values.motionSet;
  object.typeId = values.typeId;
  // The drawing code skips objects whose inUse is 0, so this is what makes the object count as
  // live.
  object.inUse = 1;
  object.SetDirection(values.direction);
  object.SetScale(values.scale);
  SetSecondStatus(object, values.secondStatus);
  object.SetVisible(1);
  object.SetMotion(values.motion);
  object.SetFrame(0);
  // Without a position the object keeps the coordinates it has, and the caller must place it.
  if (values.hasPosition) object.SetPos(values.x, values.y);
  SetMoveStep(object, 0.0f);
  object.drawMode = values.drawMode;
  object.ResetTimestamps();
  SetDrawLayer(object, values.drawLayer);
  SetMovementFlag(object, values.movementFlag);
  // As an unsigned value -1 is 0xFFFFFFFF, opaque white, so no tint remains from an earlier use.
  object.color = -1;
}
// Leaves secondStatus, drawLayer and hasPosition at the defaults of CreationValues. A creator that
// needs other values changes them on the result before it is applied.
CreationValues MakeCreationValues(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                  int32_t motion, double x, double y, int32_t drawMode,
                                  int8_t direction, float scale, uint8_t movementFlag) {
  CreationValues values;
  values.sprite = sprite;
  values.motionSet = motionSet;
  values.typeId = typeId;
  values.motion = motion;
  values.x = x;
  values.y = y;
  values.drawMode = drawMode;
  values.direction = direction;
  values.scale = scale;
  values.movementFlag = movementFlag;
  return values;
}

// Prepares a figure the caller owns, outside the pools. Reset has to come first, or it would wipe
// the values applied after it.
void MakeWindowFigure(jObject& figure, int32_t bodyLook) {
  figure.Reset();
  ApplyCreation(figure, MakeCreationValues(LoadAvatarPart(bodyLook), GetAvatarPart(bodyLook), 1001,
                                           0, 100.0, 100.0, kDrawModeWorld, 1, 1.0f, 1));
  figure.active = 1;
  figure.SetAction(0);
}

namespace {

template <class T>
T* Create(T* object, const CreationValues& values) {
  // Passes null through, so a creator can hand over the result of a take without testing it.
  if (object == nullptr) return nullptr;
  ApplyCreation(*object, values);
  return object;
}

// Slot 0 of a pool belongs to the own character's companion: reset and used directly.
template <class T>
T* OwnOrFree(ObjectPool<T>& pool, uint8_t own) {
  // With own set, slot 0 is reused even if it is occupied: its old contents are reset and the
  // result is not null. With own at zero the result of the pool's take is passed on.
  if (own == 0) return pool.Take();
  pool[0].Reset();
  return &pool[0];
}

std::u16string ScriptFolderText() {
  return ResourceConfig != nullptr ? ResourceFolderText(ResourceConfig->script_folder)
                                   : std::u16string();
}

// Allows four bytes for each UTF-16 unit and four more: a path of 20 units gets 84.
std::string NarrowPath(const std::u16string& path) {
  return EncodeText(path, path.size() * 4 + 4);
}

std::string ChatScriptPath() {
  return NarrowPath(FormatW(u"%s/%s", ScriptFolderText(), u"chat.luc"));
}

// The file number is the type id without its 4000000 base: type 4300105 uses npc_300105.luc.
std::string NpcScriptPath(int32_t typeId) {
  return NarrowPath(FormatW(u"%s/npc_%d.luc", ScriptFolderText(), typeId - 4000000));
}

// Spirits count from 6000000, so type 6000012 uses npc_12.luc. A type id from the other range
// would give a wrong number without any error.
std::string SeanceScriptPath(int32_t typeId) {
  return NarrowPath(FormatW(u"./%s/npc_%d.luc", ScriptFolderText(), typeId - 6000000));
}

// The spirit record's flag (offset 612) that gives a spirit its after-images.
uint8_t SeanceTrailFlag(int32_t typeId) {
  const ItemRecord<19>* record = GetItemDatabase().FindSection19(typeId);
  if (record == nullptr) return 0;
  // The four bytes form one 32-bit field that is only tested for being non-zero. Joining them byte
  // by byte gives the same answer in either byte order and needs no aligned read. An unknown type
  // id counts as no trail.
  const uint8_t* b = record->bytes + 612;
  return (b[0] | b[1] | b[2] | b[3]) != 0 ? 1 : 0;
}

}  // namespace

jObject_Player* jProject::CreatePlayer(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                       int32_t motion, double x, double y, int32_t drawMode,
                                       int8_t direction, float scale) {
  // Tested before the pool is asked, so a missing resource does not take a slot.
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  // The final 1 is the movement flag. Players, shadows, pets, map objects, others and spirits
  // created from loaded resources pass 1, while effects and both item kinds pass 0.
  return Create(GetFreePlayer(), MakeCreationValues(sprite, motionSet, typeId, motion, x, y,
                                                    drawMode, direction, scale, 1));
}

jObject_PlayerShadow* jProject::CreatePlayerShadow(jSprite* sprite, jMotionSet* motionSet,
                                                   int32_t typeId, int32_t motion, double x,
                                                   double y, int32_t drawMode, int8_t direction,
                                                   float scale, uint8_t own) {
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  // A non-zero own puts the shadow in slot 0 and replaces the one already there.
  return Create(
      OwnOrFree(playerShadows, own),
      MakeCreationValues(sprite, motionSet, typeId, motion, x, y, drawMode, direction, scale, 1));
}

namespace {

// Common path of CreatePet and CreatePetB; the pool is the only difference between them. The
// coordinates given are placeholders that ApplyCreation ignores.
jObject_PET* CreatePetIn(ObjectPool<jObject_PET>& pool, jSprite* sprite, jMotionSet* motionSet,
                         int32_t typeId, int32_t motion, int32_t drawMode, int8_t direction,
                         float scale, uint8_t own) {
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  CreationValues values = MakeCreationValues(sprite, motionSet, typeId, motion, 0.0, 0.0, drawMode,
                                             direction, scale, 1);
  values.hasPosition = false;  // the caller positions the pet
  values.secondStatus = 1;
  // The movement flag is the gravity switch of a walking pet's step: without it the pet never
  // falls or lands.
  return Create(OwnOrFree(pool, own), values);
}

}  // namespace

// The own pet goes to slot 0 of this pool, which is where DrawOwnPetA looks for it.
jObject_PET* jProject::CreatePet(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                 int32_t motion, int32_t drawMode, int8_t direction, float scale,
                                 uint8_t own) {
  return CreatePetIn(pets, sprite, motionSet, typeId, motion, drawMode, direction, scale, own);
}

// Slot 0 of petsB is separate from slot 0 of pets, so an own pet can stand in each pool at once.
jObject_PET* jProject::CreatePetB(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                  int32_t motion, int32_t drawMode, int8_t direction, float scale,
                                  uint8_t own) {
  return CreatePetIn(petsB, sprite, motionSet, typeId, motion, drawMode, direction, scale, own);
}

jObject_Effect* jProject::CreateEffect(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                       int32_t motion, double x, double y, int32_t drawMode,
                                       int8_t direction, float scale, uint8_t option) {
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  jObject_Effect* effect = Create(
      GetFreeEffect(),
      MakeCreationValues(sprite, motionSet, typeId, motion, x, y, drawMode, direction, scale, 0));
  // ApplyCreation does not know this field, so it is written afterwards, and only if an effect was
  // obtained.
  if (effect != nullptr) effect->kindFlag = option;
  return effect;
}

jObject_Item* jProject::CreateItem(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                   int32_t motion, double x, double y, int32_t drawMode,
                                   int8_t direction, float scale) {
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  return Create(GetFreeItem(), MakeCreationValues(sprite, motionSet, typeId, motion, x, y, drawMode,
                                                  direction, scale, 0));
}

jObject_Instantly_Item* jProject::CreateInstantItem(jSprite* sprite, jMotionSet* motionSet,
                                                    int32_t typeId, int32_t motion, double x,
                                                    double y, int32_t drawMode, int8_t direction,
                                                    float scale) {
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  return Create(GetFreeInstantItem(), MakeCreationValues(sprite, motionSet, typeId, motion, x, y,
                                                         drawMode, direction, scale, 0));
}

jObject_Object* jProject::CreateMapObjectEx(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                            int32_t motion, double x, double y, int32_t kind,
                                            int32_t drawMode, int8_t direction, float scale) {
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  // The kind is handed to GetFreeObject and is not stored on the object here.
  return Create(GetFreeObject(kind), MakeCreationValues(sprite, motionSet, typeId, motion, x, y,
                                                        drawMode, direction, scale, 1));
}

jObject_Other* jProject::CreateOtherEx(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                       int32_t motion, double x, double y, int32_t drawMode,
                                       int8_t direction, float scale) {
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  return Create(GetFreeOther(), MakeCreationValues(sprite, motionSet, typeId, motion, x, y,
                                                   drawMode, direction, scale, 1));
}

// Builds a map object from its type record: resources are looked up by the record's file names,
// and motion, movement flag and walk speed come from the record too.
jObject_Object* jProject::CreateMapObject(ObjectTypeRecord* type, double x, double y,
                                          int32_t drawMode, int32_t kind, int8_t direction,
                                          float scale) {
  if (type == nullptr) return nullptr;
  jObject_Object* object = GetFreeObject(kind);
  if (object == nullptr) return nullptr;
  jSprite* sprite = GetObjectSprite(type->spriteFile.view());
  jMotionSet* motionSet = GetObjectMotion(type->motionFile.view());
  // The object has been taken by now but not written to, so inUse is still what the take left.
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  ApplyCreation(*object, MakeCreationValues(sprite, motionSet, type->typeId, type->motionIndex, x,
                                            y, drawMode, direction, scale, type->movementFlag));
  SetWalkSpeed(*object, type->walkSpeed);
  // Only the low 16 bits are kept: 0x12345 is stored as 0x2345.
  object->recordValue = static_cast<uint16_t>(type->value & 0xFFFF);
  return object;
}

namespace {

// Shared by both monster creators, so a new type value added here reaches spawned and placed
// monsters alike.
void CopyMonsterType(jObject_Monster& monster, const MonsterTypeRecord& type) {
  SetTypeWalkSpeed(monster, type.walkSpeed);
  monster.techPower = type.TypeValue16();
  monster.moveKind = type.FirstTypeByte();
  monster.attackKind = type.SecondTypeByte();
}

}  // namespace

// Creates a monster at a given point, with its draw layer chosen by the caller and the scale fixed
// at 1.0. CreatePlacedMonster instead takes direction and scale from the placement and leaves the
// draw layer at its default.
jObject_Monster* jProject::CreateMonster(MonsterTypeRecord* type, double x, double y,
                                         int32_t drawMode, uint8_t drawLayer, int8_t direction) {
  if (type == nullptr) return nullptr;
  jObject_Monster* monster = GetFreeMonster();
  if (monster == nullptr) return nullptr;
  // This path uses the monster lookups, while CreatePlacedMonster uses the object lookups for the
  // same record fields.
  jSprite* sprite = GetMonsterSprite(type->spriteFile.view());
  jMotionSet* motionSet = GetMonsterMotion(type->motionFile.view());
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  CreationValues values = MakeCreationValues(sprite, motionSet, type->typeId, type->motionIndex, x,
                                             y, drawMode, direction, 1.0f, type->movementFlag);
  values.drawLayer = drawLayer;
  ApplyCreation(*monster, values);
  CopyMonsterType(*monster, *type);
  return monster;
}

jObject_Object* jProject::CreatePlacedObject(ObjectPlacement* placement, int32_t kind,
                                             int32_t drawMode) {
  if (placement == nullptr) return nullptr;
  // A placement without an object type is caught by the null test in CreateMapObject.
  return CreateMapObject(placement->objectType, placement->x, placement->y, drawMode, kind,
                         placement->direction, placement->scale);
}

// The type comes from the spawn's pointer and the position from the placement embedded in it; both
// are read during the call and the spawn is not kept.
jObject_Monster* jProject::CreatePlacedMonster(MonsterSpawn* spawn, int32_t drawMode) {
  if (spawn == nullptr || spawn->monsterType == nullptr) return nullptr;
  MonsterTypeRecord& type = *spawn->monsterType;
  const ObjectPlacement& at = spawn->placement;
  jObject_Monster* monster = GetFreeMonster();
  if (monster == nullptr) return nullptr;
  jSprite* sprite = GetObjectSprite(type.spriteFile.view());
  jMotionSet* motionSet = GetObjectMotion(type.motionFile.view());
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  ApplyCreation(*monster,
                MakeCreationValues(sprite, motionSet, type.typeId, type.motionIndex, at.x, at.y,
                                   drawMode, at.direction, at.scale, type.movementFlag));
  CopyMonsterType(*monster, type);
  return monster;
}

// Same order as the other placed creators: record tests, take, resources, common values, then the
// values of this kind.
jObject_Other* jProject::CreatePlacedOther(ObjectPlacement* placement, int32_t drawMode) {
  if (placement == nullptr || placement->otherType == nullptr) return nullptr;
  OtherTypeRecord& type = *placement->otherType;
  jObject_Other* other = GetFreeOther();
  if (other == nullptr) return nullptr;
  jSprite* sprite = GetObjectSprite(type.spriteFile.view());
  jMotionSet* motionSet = GetObjectMotion(type.motionFile.view());
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  ApplyCreation(*other,
                MakeCreationValues(sprite, motionSet, type.typeId, type.motionIndex, placement->x,
                                   placement->y, drawMode, placement->direction, placement->scale,
                                   type.movementFlag));
  SetWalkSpeed(*other, type.walkSpeed);
  other->recordValueA = type.firstValue;
  // Drops the upper 16 bits, whereas firstValue is copied as it is.
  other->recordValueB = type.value & 0xFFFF;
  return other;
}

namespace {

// The NPC steps shared by both NPC kinds after the take and the resources.
template <class Npc, class Type>
void PlaceNpc(Npc& npc, const Type& type, const ObjectPlacement& at, jSprite* sprite,
              jMotionSet* motionSet, int32_t drawMode, uint8_t secondStatus, int32_t walkMode,
              int32_t walkRange) {
  // Name, chat script and state values lie outside ApplyCreation, so they are overwritten here to
  // keep a reused slot from showing its previous NPC's. The chat script is the same file for every
  // NPC.
  npc.displayName = type.name;
  npc.chatScriptPath = ChatScriptPath();
  npc.stateValue16 = 0;
  npc.stateValue32 = 0;
  CreationValues values =
      MakeCreationValues(sprite, motionSet, type.typeId, type.motionIndex, at.x, at.y, drawMode,
                         at.direction, at.scale, type.movementFlag);
  values.secondStatus = secondStatus;
  ApplyCreation(npc, values);
  SetTypeWalkSpeed(npc, type.walkSpeed);
  npc.kindState = walkMode;
  npc.roamRange = walkRange;
  // Has to follow ApplyCreation, because it reads the position set there. Earlier it would record
  // the place of the slot's previous use as the spawn point.
  npc.SetSpawnPosition(npc.GetX(), npc.GetY());
}

// A negative index value keeps the NPC out of the index and its script unrun; zero counts as
// valid. The index holds one plain pointer per type id, so a second NPC of the same type replaces
// the first.
void RegisterNpc(jObject& npc, int32_t typeId, int32_t indexValue, const std::string& script) {
  if (indexValue < 0) return;
  NpcIndex[typeId] = &npc;
  if (script.empty()) return;
  // The index entry is already in place when the script starts.
  GetNpcScriptPort().RunNpcScript(script, typeId);
}

}  // namespace

jObject_NPC* jProject::CreatePlacedNPC(ObjectPlacement* placement, int32_t drawMode) {
  if (placement == nullptr || placement->npcType == nullptr) return nullptr;
  NpcTypeRecord& type = *placement->npcType;
  jObject_NPC* npc = GetFreeNPC();
  if (npc == nullptr) return nullptr;
  jSprite* sprite = GetObjectSprite(type.spriteFile.view());
  jMotionSet* motionSet = GetObjectMotion(type.motionFile.view());
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  npc->scriptPath = NpcScriptPath(type.typeId);
  npc->scriptFlag = type.indexValue;
  // The 0 is the second status; equipped NPCs pass 1 at this point.
  PlaceNpc(*npc, type, *placement, sprite, motionSet, drawMode, 0, type.walkMode, type.walkRange);
  // Registration comes last because it may run the script, which then meets an NPC with its
  // position, name and walk values set.
  RegisterNpc(*npc, type.typeId, type.indexValue, npc->scriptPath);
  return npc;
}

jObject_EquipNPC* jProject::CreatePlacedEquipNPC(ObjectPlacement* placement, int32_t drawMode) {
  if (placement == nullptr || placement->equipNpcType == nullptr) return nullptr;
  EquipNpcTypeRecord& type = *placement->equipNpcType;
  jObject_EquipNPC* npc = GetFreeEquipNPC();
  if (npc == nullptr) return nullptr;
  jSprite* sprite = GetObjectSprite(type.spriteFile.view());
  jMotionSet* motionSet = GetObjectMotion(type.motionFile.view());
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  npc->npcScriptPath = NpcScriptPath(type.typeId);
  npc->questFlag = type.indexValue;
  // The file's 16-bit walk values are signed.
  PlaceNpc(*npc, type, *placement, sprite, motionSet, drawMode, 1,
           static_cast<int16_t>(type.walkMode), static_cast<int16_t>(type.walkRange));
  // The script is run here, before the parts below are reset and set up.
  RegisterNpc(*npc, type.typeId, type.indexValue, npc->npcScriptPath);

  // Clears parts a reused slot may still carry before the new ones are given.
  for (int32_t part = 0; part < jObject_EquipNPC::kResetPartCount; ++part) npc->ResetPart(part);
  // The part values in the order of their file offsets 416, 408, 412, 420, 400, 404, 388, 392, 396,
  // then one the file does not carry, then 424.
  const int32_t* v = type.partValues;
  // The index follows from the offset as (offset - 388) / 4: 416 is v[7] and 424 is v[9]. The
  // receiver gets the values by position, so this order must not change.
  const std::array<int32_t, 11> parts = {
      v[7], v[5], v[6], v[8], v[3], v[4], v[0], v[1], v[2], type.partValues[10], v[9]};
  GetEquipNpcPartsPort().SetupEquipNpcParts(*npc, parts);
  return npc;
}

jObject_Seance* jProject::CreateSeance(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                       int32_t motion, int32_t drawMode, int8_t direction,
                                       float scale, uint8_t own) {
  if (sprite == nullptr || motionSet == nullptr) return nullptr;
  // The fields below are set after this call, because its Reset of slot 0 comes first.
  jObject_Seance* spirit = OwnOrFree(seances, own);
  if (spirit == nullptr) return nullptr;
  // The path is only stored; unlike for placed NPCs, no script is run during creation.
  spirit->scriptPath = SeanceScriptPath(typeId);
  if (SeanceTrailFlag(typeId) != 0) spirit->trailEnabled = 1;
  CreationValues values = MakeCreationValues(sprite, motionSet, typeId, motion, 0.0, 0.0, drawMode,
                                             direction, scale, 1);
  values.hasPosition = false;  // the caller positions the spirit
  values.secondStatus = 1;
  // The spirit is known to be non-null here, so Create just applies the values and returns it.
  return Create(spirit, values);
}

}  // namespace vaelmoor
