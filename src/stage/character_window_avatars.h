#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;
class jObject_MyPlayer;
struct PlayerEquipIds;

// The own appearance's mirror step: CharacterWindowSoulAvatar and CharacterWindowAvatar take the
// own character's body, name, look bytes, forms and equipment look (the ids already masked and
// with the riding costume). Nothing for a missing figure. Main thread.
void DressCharacterWindowAvatars(MyStage& stage, const FieldMsg30& message,
                                 const PlayerEquipIds& ids, const jObject_MyPlayer& own);

// The own look change for CharacterWindowAvatar: the new equipment look and, while the own
// character is in none of its forms, the body of `baseLook`.
void ChangeCharacterWindowAvatarLook(MyStage& stage, const PlayerEquipIds& ids, int32_t baseLook,
                                     const jObject_MyPlayer& own);

}  // namespace vaelmoor
