#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;
class jObject_NPC;
class jObject_Object;

// The burning ruins of theme 63 crackle now and then, whatever map object is processed.
void PlayThemeAmbience();

// The map-object kinds that sound or emit by chance each frame: waterfalls (3085008 at the
// object, 3677110 and 3677111 flat), sparkles (3105012, 3105026 to 3105028), drifting particles
// (3130301 to 3130303, 3203001) and the war-side markers (3900000, 3900008 to 3900010, 3900018 to
// 3900020). False for every other kind, which this leaves alone. Main thread.
bool PlayMapObjectAmbience(MyStage& stage, jObject_Object& object, int32_t pool);

// MyStage::PlayNpcAmbientSound: two NPC kinds make their own noises while in view. Nothing
// without a started stage, a scene or an in-use NPC. Main thread.
void PlayNpcAmbientSound(MyStage& stage, jObject_NPC* npc);

}  // namespace vaelmoor
