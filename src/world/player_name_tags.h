#pragma once

#include "platform/rect.h"

namespace vaelmoor {

class jProject;
class jObject_Player;
struct PlayerEffectRecord;

// What stands above and beside another player once its body is drawn: the title, the name-plate
// emblem, the name box with the name or the rolling tag (clipped to the box by the depth
// buffer), the guild line and the display record. Part of the scene's player draw; main thread.
// On the TraGr map only the event's count is drawn and the answer is false: the player's draw
// ends there.
bool DrawPlayerNameTags(jProject& scene, jObject_Player& player, const Rect& view);

// A character's kite display, wire and kite, where its anchor last put them; nothing when not
// shown.
void DrawKiteDisplay(PlayerEffectRecord& record);
// The name-plate emblem's anchor of a rider of its pool-A pet (`ownerId`): the pet's screen place,
// lowered by 10 or 40 by its kind; false when no such pet is ridden and shown, or its kind keeps
// the emblem by the rider.
bool RiddenPetAnchor(jProject& scene, int32_t ownerId, const Rect& view, int32_t* x, int32_t* y);

// The name box colour of another player by the first rule that holds; 0 means no box.
uint32_t PlayerNameBoxColour(jProject& scene, const jObject_Player& player, int32_t teamMark);

}  // namespace vaelmoor
