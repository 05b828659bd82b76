#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vaelmoor {

class jSprite;
class jMotionSet;
class jObject;
class jObject_MyPlayer;
class jObject_Player;
class jObject_PlayerShadow;
class jObject_Effect;
class jObject_Item;
class jObject_Instantly_Item;
class jObject_Object;
class jObject_Monster;
class jObject_Seance;
class jObject_PET;
class MyStage;

// Object creation and effect spawning on the stage.
jObject_Effect* CreateEffectObject(MyStage& stage, jSprite* sprite, jMotionSet* motions,
                                   int32_t typeId, int32_t motion, double x, double y, uint8_t flag,
                                   int8_t direction);
jObject_Item* CreateDroppedItem(MyStage& stage, jSprite* sprite, jMotionSet* motions,
                                int32_t typeId, int32_t motion, double x, double y,
                                int8_t direction);
// A floating item of `typeId` that rises 30 px above (x, y) and flies to the object `link`
// names, as the spirit's pick and a thrown item do; null when none could be made.
jObject_Item* CreateFloatingItem(MyStage& stage, int32_t typeId, double x, double y, int32_t link);
jObject_Instantly_Item* CreateInstantItem(MyStage& stage, jSprite* sprite, jMotionSet* motions,
                                          int32_t typeId, int32_t motion, double x, double y,
                                          int8_t direction);
jObject_Player* CreatePlayer(MyStage& stage, jSprite* sprite, jMotionSet* motions, int32_t typeId,
                             int32_t motion, double x, double y, int8_t direction);
jObject_MyPlayer* CreateMyPlayer(MyStage& stage, jSprite* sprite, jMotionSet* motions,
                                 int32_t typeId, int32_t motion, double x, double y,
                                 int8_t direction);
jObject_PlayerShadow* CreatePlayerShadow(MyStage& stage, jSprite* sprite, jMotionSet* motions,
                                         int32_t typeId, int32_t motion, double x, double y,
                                         int8_t direction, jObject* owner,
                                         uint8_t own);  // owner: a pooled player or the local one
jObject_Object* CreateMapObject(MyStage& stage, int32_t typeId, int32_t motion, double x, double y,
                                uint8_t kind, int8_t direction);
jObject_Monster* CreateMonster(MyStage& stage, int32_t typeId, int32_t motion, double x, double y,
                               uint8_t mode, int8_t direction);
void SpawnPetEffect(MyStage& stage, int32_t kind);
// A pool effect of a kind in 8000..8999 at the spirit of that owner, filled from the spirit;
// its attack sound plays near the local player. Null without a loaded world, for another kind,
// without such a spirit or a free effect.
jObject_Effect* SpawnSeanceEffect(MyStage& stage, int32_t ownerId, int32_t kind, int32_t value);
// The spirit's element effect of the kind (140..143), replacing the one it held; nothing for
// a kind without an effect sprite.
void AttachEffectToSeanceA(MyStage& stage, jObject_Seance& spirit, int32_t kind);
// A pool effect of a kind in 3001..4000 or 6001..7000 at the monster of that server id (kind
// 3418 at (0, 1000) with the monster turned right; 3424 with the monster turned to the map's
// middle), marked as the monster's and carrying `value`. Null without a loaded world, for
// another kind, without such a monster or a free effect.
jObject_Effect* SpawnMonsterEffect(MyStage& stage, int32_t serverId, int32_t kind, int32_t value);
// A heap effect of the kind into the monster's first or second slot, replacing the one held;
// null (the slot kept) for a kind without an effect sprite.
jObject_Effect* AttachEffectToMonsterA(MyStage& stage, jObject_Monster& monster, int32_t kind);
jObject_Effect* AttachEffectToMonsterB(MyStage& stage, jObject_Monster& monster, int32_t kind);
// The companions of a character; null when none was made.
jObject_Seance* SpawnSeance(MyStage& stage, int32_t itemId, uint8_t level, jObject* owner,
                            bool own);
jObject_PET* SpawnPet(MyStage& stage, int32_t petId, std::u16string_view name, uint8_t level,
                      int32_t value1, int32_t value2, uint32_t amount, uint32_t decorationId,
                      uint32_t option, uint8_t flag, jObject* owner, bool own);
jObject_PET* SpawnPetB(MyStage& stage, int32_t petId, std::u16string_view name, uint8_t level,
                       int32_t value1, int32_t value2, uint32_t amount, uint32_t decorationId,
                       uint32_t option, uint8_t flag, jObject* owner, bool own);
// A row of digit particles over a target; false when hidden or for a kind above 10.
bool SpawnDamageNumber(MyStage& stage, int32_t kind, int32_t value, int32_t x, int32_t y, float vx,
                       float vy, int8_t style);

}  // namespace vaelmoor
