#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "resources/item_icon_record.h"

namespace vaelmoor {

class jSprite;
class jMotionSet;

// Numbers to pack sprites and motion sets in the effect groups. Every Load... returns the
// entry's sprite (read from its pack on first use), every Get... the motion set of the matching
// motion entry; ids outside every range, missing groups and missing entries give null. Main
// thread.

// Effect ids (101 to 8999 in their ranges).
jSprite* LoadEffectSprite(int32_t id);
jMotionSet* GetEffectSprite(int32_t id);
// Emoticons 6110001 to 6140006 in their four packs.
jSprite* LoadEmoticonSprite(int32_t id);
jMotionSet* GetEmoticonMotion(int32_t id);
// Avatar parts by item id.
jSprite* LoadAvatarPart(int32_t itemId);
jMotionSet* GetAvatarPart(int32_t itemId);
// The second avatar form: the caller names the group (66 to 74); the entry's index is written
// to `entryIndex` on success.
jSprite* LoadJQVAvatarPart(int32_t& entryIndex, int32_t itemId, int32_t group);
jMotionSet* GetJQVAvatarPart(int32_t& entryIndex, int32_t itemId, int32_t group);
// Pet decorations (group 75): the sprite entry must also have the kind and subKind.
jSprite* LoadPetDecoSprite(int32_t id, int32_t kind, int32_t subKind);
jMotionSet* GetPetDecoSprite(int32_t id, int32_t kind, int32_t subKind);
// Notices of kind 1, 2 and 3.
jSprite* LoadNoticeSprite(int32_t id, int32_t kind);
jMotionSet* GetNoticeMotion(int32_t id, int32_t kind);

// Item icons through the item icon index.
jSprite* GetItemIconSprite(int32_t itemId);
jSprite* LoadOtherSpendSprite(int32_t itemId);
jMotionSet* GetEffectSpriteOfItem(int32_t itemId);
// Set by the callers that draw the spend-item icons; consumed by GetItemIconSprite.
void SetOtherSpendIconFlag(bool on);
bool OtherSpendIconFlag();
const std::map<int32_t, ItemIconRecord>& ItemIconIndex();
// Loads one item icon group (sprites lazily, motions of the first kind) and indexes its ids.
bool LoadItemIconGroup(int32_t index, const std::u16string& spritePack,
                       const std::u16string& motionPack);

// Entries by position: the number sprites (80), the sunshine (81) and the monster signs (82).
jSprite* GetEffectSpriteOfGroup80(int32_t index);
jMotionSet* GetEffectSpriteOfGroup80Fast(int32_t index);
jSprite* GetSunshineSprite(int32_t index);
jMotionSet* GetSunshineMotion(int32_t index);
jSprite* GetMobSignSprite(int32_t index);

}  // namespace vaelmoor
