#pragma once

#include "device/sprite_instance.h"
#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;
class jObject_MyPlayer;
struct PlayerEquipIds;

// The appearance record's (or the look change's) part values on the two weapon-side layers and
// the dress layer: value A (when `flagA`, else 0) and the part byte on the weapon-side ones,
// value B (when `flagB`, else left) on the dress layer, and (`pcBangType`, the record's grade) on
// all three.
template <typename Message>
void ApplyAppearancePartLayers(CSpriteInstance& weapon, CSpriteInstance& weapon2,
                               CSpriteInstance& dress, const Message& m, bool flagA, bool flagB,
                               uint8_t pcBangType) {
  const int32_t value_a = flagA ? m.PartValueA() : 0;
  weapon.SetPartValue(value_a);
  weapon2.SetPartValue(value_a);
  if (flagB) dress.SetPartValue(m.PartValueB());
  weapon.SetEnchantFlag(m.PartByte());
  weapon2.SetEnchantFlag(m.PartByte());
  for (CSpriteInstance* layer : {&weapon, &weapon2, &dress})
    layer->SetPartFlags(pcBangType, m.PcBangGrade());
}

// The own appearance's mirror step: CharacterWindowSoulAvatar and CharacterWindowAvatar take the
// own character's body, name, look bytes, visibility, forms, equipment look (the ids already
// masked and with the riding costume), part values and soul values; the window's figure also its
// monster form or soul body. Nothing for a missing figure. Main thread.
void DressCharacterWindowAvatars(MyStage& stage, const FieldMsg30& message,
                                 const PlayerEquipIds& ids, const jObject_MyPlayer& own);

// The own look change for CharacterWindowAvatar: the new equipment look with the change's part
// values and, while the own character is in none of its forms, the body of `baseLook`.
void ChangeCharacterWindowAvatarLook(MyStage& stage, const FieldMsg92& change,
                                     const PlayerEquipIds& ids, int32_t baseLook,
                                     const jObject_MyPlayer& own);

}  // namespace vaelmoor
