#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;
class CGUIDialog;

// The event window (dialog 73001). Main thread.

// Shows the window centred 50 pixels above the screen's centre and stacks the buttons of the
// active events (place 13 or lower) from y 74, 42 apart; the first event's button is pressed and
// its panel shown at (161, 47).
void OpenCenteredDialog();
// Each frame while the donation panel is shown: the date, the gauge width and the percentage of
// the current third, placed under its third (hidden when full).
void UpdateDonateStonePanel(MyStage& stage);
// 957, 941 and 852, each the message's local record: the ranking list, the attendance rewards
// and claim button, and the event points with their claim button.
void OnEventRankingList(MyStage& stage, const uint8_t* message, size_t size);
void OnAttendanceState(MyStage& stage, const uint8_t* message, size_t size);
void OnEventPointState(MyStage& stage, const uint8_t* message, size_t size);

}  // namespace vaelmoor
