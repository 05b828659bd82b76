#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The NPC dialog's theme warp and service buttons that ask first (their yes-replies are the warp
// cases), the Hwangchun warp, which goes at once, and the three direct warp buttons (49360 and
// 49361 with the script's warp argument, 49390 with the value its button carries). Main thread.
class NpcWarpAskCase final : public GuiEventHandler {
 public:
  struct Ask {
    uint32_t button;
    int32_t kind;
    int32_t text;
  };
  static constexpr Ask kAsks[] = {
      {49025, 37533, 1100119}, {49026, 37534, 1100048}, {49027, 37535, 1100101},
      {49028, 37536, 1100085}, {49100, 37612, 1100068}, {49101, 37613, 1100086},
      {49084, 37690, 1100018}, {49085, 37691, 1100111}, {49086, 37692, 1100116},
      {49221, 37765, 1100034}, {49093, 37709, 1100127}, {49094, 37711, 1100026},
      {49095, 37713, 1100028}, {49125, 37715, 1100082}, {49126, 37717, 1100029},
      {49205, 37745, 1100125}, {49175, 37954, 1100137}, {49176, 37956, 1100138},
      {49177, 37958, 1100139}, {49178, 37960, 1100140}, {49029, 37537, 1100058},
      {49030, 37538, 1100171}, {49092, 37707, 1100128}, {49061, 37635, 1100001},
      {49062, 37636, 1100002}, {49298, 37886, 1100019}, {49299, 37888, 1100059},
      {49300, 37890, 1100053}, {49301, 37892, 1012139}, {49302, 37894, 1012138}};
  static constexpr uint32_t kHwangchunWarp = 49096;
  static constexpr uint32_t kDirectWarps[] = {49360, 49361, 49390};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
