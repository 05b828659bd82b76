#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;

// The stage's small notice handlers; each takes the message's local record (header included).
// Fields beyond `size` read as zero. Main thread.

// 485: a positive value is shown in text 1064025, a negative one as its result code's text (an
// unknown code shows an empty box); 0 shows nothing.
void OnCodeNotice(MyStage& stage, const uint8_t* message, size_t size);
// 541: the counted dungeon text once (and its notice line once) until a count of 0 re-arms them.
void OnCountNotice(MyStage& stage, const uint8_t* message, size_t size);
// 796: the label flag of the character with that id: the local player's, or every shown player's.
void OnPlayerLabelFlag(MyStage& stage, const uint8_t* message, size_t size);
// 797: the messenger window's state texts by the messenger's state (0 to 3).
void OnMessengerNotice(MyStage& stage, const uint8_t* message, size_t size);

}  // namespace vaelmoor
