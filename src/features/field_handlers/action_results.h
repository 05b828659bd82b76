#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// MyStage::OnActionResult: the multi-purpose result 217 (boxes, the property window's reward
// slot, the boss raid's states, the banners and the two event overlays).
void OnActionResult(MyStage& stage, const FieldMsg217& message);
// MyStage::OnFormResult36018: the answer 355 to the name form's request; the form's state word
// takes the result and ends at -1 (0 stays).
void OnFormResult36018(MyStage& stage, const FieldMsg355& message);

}  // namespace vaelmoor
