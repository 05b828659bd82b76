#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

class CGUIControl;

// Which feature filled the shared event dialog 24100 last (700100: the daily missions' reward
// window). Main thread.
struct EventPanelState {
  uint32_t SharedPanelContent = 0;
  // The wish dialog's item: its pocket and cell, set by the item that opens dialog 24201.
  uint32_t PendingItemPocket = 0;
  int32_t WishItemCell = -1;
  // Set once the premium window was closed.
  uint8_t PremiumWindowDismissed = 0;
  // The event integration window 73001: per tab (first to seventh) whether its page's request
  // went out, and the fourth tab's answered flag.
  std::array<uint8_t, 7> EventPageRequested{};
  uint8_t EventPageRefreshed = 0;
};

EventPanelState& GetEventPanelState();

// kGuidePocketAOkButton and kGuidePocketBOkButton: message 473 with 1 or 2 when pocket 3 has a free
// cell, else box 110021.
void OnGuidePocketOk1();
void OnGuidePocketOk2();
// kReturningGiftOkButton: hides the events dialog and sends message 605 with the first selected
// of rows 0-4 of list kEventList, or -1.
void OnEventListOk();
// kEncyclopediaToggleYesButton of the box of kind 24310: the encyclopedia follows the stage's open
// flag: created on its home page when the flag is set and none exists, deleted (with its web
// window) when it is clear.
void OnEncyclopediaToggleConfirm();
// kMobileEventBagRewardButton: message 363 only when pockets 3 and 1 both have a free cell (each
// full one shows its box).
void OnEventBagRewardButton();
// 24231 of the quest dialog: hides that dialog, empties dialog 24100 and opens the daily
// missions' reward window in it, or closes the window when it was open.
void OnEventPanelToggle(CGUIControl* control);
// 24202: the wish dialog's title and text (quotes and backslashes made underscores) in message
// 220 for the wish item; boxes 1010169 and 1140078 refuse an empty title or text.
void OnWishMessageSend(CGUIControl* control);

}  // namespace vaelmoor
