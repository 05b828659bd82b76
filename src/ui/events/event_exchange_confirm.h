#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The event item of the exchange menu opened last; the confirm buttons of the "current" item
// exchange it, the others set it to their own. Main thread.
struct EventExchangeState {
  uint32_t EventExchangeItemId = 0;
  // The open exchange menu's code, which the event dialog's drawing reads.
  uint32_t EventMenuCode = 0;
  // The returning players' gift event: its grade (1 to 4 open the gift list) and whether it is
  // blocked; the event's field handlers set them.
  uint8_t EventMenuGrade = 0;
  uint8_t EventMenuBlocked = 0;
};

EventExchangeState& GetEventExchangeState();

// The events dialog 24100 that holds list 24122 and the exchange menus.
CGUIDialog& EventsDialog();

// The apply buttons of the exchange pages (kEventOkButton, the pages' apply buttons and 49071,
// 49074, 49165, 49230, 49243): the chosen amount of the event item from
// pocket 4 in message 216, or the shortage static when the player holds too few. Other ids do
// nothing.
void OnEventExchangeConfirm(uint32_t controlId);
// 49244: the mark menu's shortage static when none of its four items is held, else 49245.
void OnEventFourItemCheck();
// kEventPageHApplyButton: the grade item of the chosen row, at least 100 of it, in message 307.
void OnEventGradeExchangeConfirm();
// The shortage buttons: kEventPageShortageLine (added at (30, 186) when missing) in place of
// kEventPageTooFewLine.
void OnEventShortageButton();

}  // namespace vaelmoor
