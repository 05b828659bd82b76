#pragma once

#include <cstdint>

#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/title_nickname_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The title window's track buttons: start sends the selected held title (800108), stop sends
// -1 (800109); both wait out the 200-frame cool-down (line 1010156).
void OnTrackStartButton();
void OnTrackStopButton();

// The item service window's clear button (800015), which empties its slots and puts back the
// active mode's help texts, its three offer buttons (800028-800030), which open the mode's
// recommended cash offer, and the title window's two track buttons. Main thread.
class CaptionsClearCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kCaptionsCancelButton,         kRecommendCashFirstBuyButton,
                                      kRecommendCashSecondBuyButton, kRecommendCashThirdBuyButton,
                                      kTitleNickNameEquipButton,     kTitleNickNameClearButton};
  static constexpr int32_t kTrackCooldown = 200;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
