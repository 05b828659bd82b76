#pragma once

#include <cstddef>
#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// The leave reply (message 201, from the server or built locally with result 1): a granted
// return starts the stage's leave countdown (character selection when the player asked for it,
// otherwise the quit), closes the field and messenger links and saves the viewed quests; a
// refusal only shows its box. Main thread.
void OnReturnToCharSelectReply(MyStage& stage, const FieldMsg201& message);

// The field dispatcher's entry for 201: the received bytes copied into the message first.
void OnReturnToCharSelectMessage(const uint8_t* message, size_t available);

}  // namespace vaelmoor
