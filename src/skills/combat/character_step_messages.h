#pragma once

#include <cstddef>
#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// Relay message 1830: the pet owner's character index at 12, the pet's state byte at 16.
struct PetStateMsg : FieldMsgBytes<20> {};
static_assert(sizeof(PetStateMsg) == 20 && sizeof(FieldMsg204) == 20 && sizeof(FieldMsg1044) == 28);

// MyStage::OnEmoticonChat (relay 204): the emoticon (id at 16) over the character at 12, for 200
// updates, 30 pixels ahead of it and 70 above. Nothing without a scene with its map view, for an
// index nobody has, or when the effect cannot be attached. Main thread.
void OnEmoticonChat(MyStage& stage, const FieldMsg204& message);
// MyStage::OnPositionCorrect (field 1044): facing and speed of the character at 12 (every slot
// with that index); its position is snapped to the message's only when it drifted more than 200
// pixels in x.
void OnPositionCorrect(MyStage& stage, const FieldMsg1044& message);
// MyStage::OnPetStateRelay (relay 1830): the state byte of the owner's pet.
void OnPetStateRelay(MyStage& stage, const PetStateMsg& message);

// The relay's handlers of 204 and 1830: a copy shorter than the message is refused.
void OnRelayEmoticonChat(const uint8_t* record, size_t size);
void OnRelayPetState(const uint8_t* record, size_t size);

}  // namespace vaelmoor
