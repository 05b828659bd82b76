#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

// The caster's name in the report of a skill id without a skill record (bytes 20 to 39 of
// FieldMsg759): narrow text in the client's code page, cut to 19 bytes on a whole character
// and always followed by its zero. A null name is empty.
void SetFieldMsg759Name(FieldMsg759& message, const char16_t* name);

}  // namespace vaelmoor
