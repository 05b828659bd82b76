#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;
class jObject;
class jObject_Effect;
class jObject_MyPlayer;
class jObject_Player;

// MyStage::PlayItemSkill: the look and sound of the skill an item carries, used by `caster` (the
// local player or another player) at the message's map position (x, y). Skill 9001 shows two
// sparks, 9004 the screen burst (reseeding the game's random draws from the clock and
// reshuffling the burst offsets); other ids show nothing. A skill without a record shows game
// masters of levels 1 to 3 "Not Exist in Table". No damage, target or message. Main thread.
void PlayItemSkill(MyStage& stage, jObject* caster, int32_t skillId, int32_t level, double x,
                   double y);

// MyStage::CreateOwnItemEffect and MyStage::CreateOtherItemEffect: a pool effect of `kind` at the
// owner in motion 6 facing `facing` (255 left, 1 right), with the owner's id, facing and mode
// values and `param`. `flag` is the callers' and not read. Null without a map, for kind 0,
// without the kind's sprite or a free pool effect.
jObject_Effect* CreateOwnItemEffect(MyStage& stage, jObject_MyPlayer* owner, int32_t kind,
                                    int32_t param, uint8_t facing, uint8_t flag);
jObject_Effect* CreateOtherItemEffect(MyStage& stage, jObject_Player* owner, int32_t kind,
                                      int32_t param, uint8_t facing, uint8_t flag);
// MyStage::CreateScreenEffect: a pool effect of `kind` at (x, y) in motion 6, with `ownerId` and
// `facing`; null as above.
jObject_Effect* CreateScreenEffect(MyStage& stage, int32_t ownerId, int32_t kind, double x,
                                   double y, uint8_t flag, uint8_t facing);

}  // namespace vaelmoor
