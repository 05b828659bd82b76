#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;

// MyStage::OnEventNotice: an event's text in the dungeon text display, or one of the two event
// countdowns started, by (group, kind); any other pair does nothing.
void OnEventNotice(MyStage& stage, uint8_t kind, uint16_t group);
// MyStage::OnBonusEnd: the timed bonus ends: its state, clock and time text are cleared and its
// end is announced on the top notice lines. Nothing without a world and its view.
void OnBonusEnd(MyStage& stage);

// Field message 736: the kind byte at 12 and the group word at 14.
void OnEventNoticeMessage(MyStage& stage, const uint8_t* message, size_t size);

}  // namespace vaelmoor
