#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The auction's buy, sell and item search windows, their message-box replies and the recycle
// window's start button. The search window asks before its action and before registering a
// pocket-3 item; the rest forward to the auction's handlers. Main thread.
class AuctionRecycleCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      70690, 70691, 70701, 70702, 70704, 70705, 70706, 70707, 70708, 70709, 70719, 70725, 70727,
      70729, 70731, 70733, 70734, 70735, 70736, 70737, 70739, 70740, 70741, 70752, 70754, 70756,
      70780, 70781, 70783, 70784, 70787, 70788, 70789, 70790, 70792, 70794, 70796};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
