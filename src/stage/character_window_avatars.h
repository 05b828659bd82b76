#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class CSpriteInstance;
class MyStage;
class jObject_MyPlayer;
struct PlayerEquipIds;

// The appearance record's part values on the two weapon-side layers and the dress layer: value A
// (when `flagA`, else 0) and the part byte on the weapon-side ones, value B (when `flagB`, else
// left) on the dress layer, and (`pcBangType`, the record's grade) on all three.
void ApplyAppearancePartLayers(CSpriteInstance& weapon, CSpriteInstance& weapon2,
                               CSpriteInstance& dress, const FieldMsg30& m, bool flagA, bool flagB,
                               uint8_t pcBangType);

// The own appearance's mirror step: CharacterWindowSoulAvatar and CharacterWindowAvatar take the
// own character's body, name, look bytes, visibility, forms, equipment look (the ids already
// masked and with the riding costume), part values and soul values; the window's figure also its
// monster form or soul body. Nothing for a missing figure. Main thread.
void DressCharacterWindowAvatars(MyStage& stage, const FieldMsg30& message,
                                 const PlayerEquipIds& ids, const jObject_MyPlayer& own);

// The own look change for CharacterWindowAvatar: the new equipment look and, while the own
// character is in none of its forms, the body of `baseLook`.
void ChangeCharacterWindowAvatarLook(MyStage& stage, const PlayerEquipIds& ids, int32_t baseLook,
                                     const jObject_MyPlayer& own);

}  // namespace vaelmoor
