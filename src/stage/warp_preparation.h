#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;

// The stage's readiness for a server-ordered move and its one timed text.
// The key of the timed text's entry: the tutorial NPC's speech.
inline constexpr int32_t kTimedTextKey = 4314022;
// The tutorial starts at step 1 with its key counts cleared; the live quick-slot bank goes into
// the backup, and the live bank's first 20 entries are emptied (the last four stay).
void PrepareWarp(MyStage& stage);
// The timed text's entry gets the text for 300 frames, fading in from 0; nothing for a null text.
void SetTimedText(MyStage& stage, const char16_t* text);

}  // namespace vaelmoor
