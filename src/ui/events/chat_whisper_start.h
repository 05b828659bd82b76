#pragma once

#include <string>

namespace vaelmoor {

class MyStage;

// The whisper start of the buttons that name a player (the player window's, the friend list's
// and the guild messenger's): the whole name becomes the whisper target and only the caption
// beside the chat line is cut to its 76 pixels; the whisper tab with its own channel flag set,
// the filter boxes on that tab's preset, and the chat line focused for typing. Main thread.
void StartWhisperToName(MyStage& stage, const std::u16string& name);

}  // namespace vaelmoor
