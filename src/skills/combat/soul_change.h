#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class CVaelmoor_Musa;
class MyStage;

static_assert(sizeof(FieldMsg609) == 24);

// MyStage::OnSoulChange (field 609): one step of a character's soul-warrior change, by the kind
// at 14: 1 the change begins (its effect and the soul state machine), 2 the soul form, 3 the soul
// dress (id at 16), 4 the release, any other the return from the dress or the form. For the own
// character the soul form also swaps the skill quick slots between the normal and the soul set
// and hides the windows whose contents depend on the form. The change and release effects are
// owned by the character; a new one replaces (and deletes) the one before. Nothing without a
// scene with its map view or, for the own index, without the own character. Main thread.
void OnSoulChange(MyStage& stage, const FieldMsg609& message);

// The seven avatar parts of the soul form, each reset.
void ResetSoulParts(CVaelmoor_Musa& soul);

}  // namespace vaelmoor
