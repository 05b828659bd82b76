#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;
class jObject_Effect;

// A character's special mode: 12 i16 id (sign-extended); 14 u16 mode (0 normal, 1 anger, 3
// monster form, 6 soul form or plain body, other values as 0); 16 u8 form; 17..19 padding.
using TransformMsg = FieldMsg99;
static_assert(sizeof(TransformMsg) == 20);

// MyStage::OnTransform (99): the named character, or every player slot with the id, takes the
// mode and the form byte, and then: anger grows effect 2114 at it (the own anger also sounds);
// a monster or pet form of mode 3 takes the form's sprite files (a form that does not load
// changes nothing more), form 6 of mode 3 only the stance 2; mode 6 forms 1 and 2 give the soul
// body with its growing effect 2519, forms 3 and 4 the boy or girl body in fixed clothes; any
// other mode or form restores the normal body (a soul body stays), after modes 2 to 5 from the
// start of the motion. For the own character the windows' two copies (OwnAvatarA, OwnAvatarB)
// and the own state's mode values follow. Nothing without a scene with its map view.
void OnTransform(MyStage& stage, const TransformMsg& message);

// A spawned effect grows by `step` of scale each update (none when it was not created).
void GrowEffect(jObject_Effect* effect, float step);

}  // namespace vaelmoor
