#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// One reply's target, gate, fee and argument rule.
struct WarpConfirmRow {
  uint32_t reply;
  int32_t gate;  // 0: none
  int16_t theme, stage, x, y;
  uint32_t fee;  // 0: none
  bool argument;
  // The handler rows hide the message box only after they sent, and keep it after a refusal.
  bool closeAfter = false;
};

inline constexpr int32_t kWarpGateAny = 1010181;
inline constexpr int32_t kWarpGateHigh = 1010144;
inline constexpr WarpConfirmRow kWarpConfirmRows[] = {
    {37047, 0, 13, 21, 70, 4125, 0, true},
    {37049, 0, 14, 21, 110, 835, 0, false},
    {37071, 0, 27, 21, 755, 560, 0, true},
    {37072, 0, 27, 22, 300, 560, 0, true},
    {37710, kWarpGateAny, 42, 2, 1886, 610, 1000, true},
    {37712, kWarpGateAny, 46, 2, 1400, 936, 1500, true},
    {37714, kWarpGateAny, 39, 1, 970, 1160, 30000, true},
    {37838, kWarpGateHigh, 53, 4, 3479, 1377, 55000, true},
    {37841, 0, 52, 19, 479, 1026, 0, true},
    {37844, 0, 51, 19, 512, 1014, 0, true},
    {37850, kWarpGateHigh, 2, 3, 930, 530, 0, true},
    {37944, kWarpGateHigh, 56, 0, 510, 627, 300000, true},
    {37971, kWarpGateHigh, 18, 13, 1190, 650, 10000, true},
    {37962, kWarpGateHigh, 100, 9, 90, 710, 0, true},
    {37963, kWarpGateHigh, 1, 4, 150, 1420, 0, true},
    {37042, kWarpGateHigh, 1, 1, 975, 1480, 1000, true, true},
    {37043, kWarpGateHigh, 10, 3, 1645, 870, 1500, true, true},
    {37044, kWarpGateHigh, 16, 1, 1985, 1080, 1500, true, true},
    {37045, kWarpGateHigh, 12, 1, 1040, 745, 3000, true, true},
    {37073, kWarpGateHigh, 25, 1, 3510, 1276, 18000, true, true},
    {37074, kWarpGateHigh, 26, 13, 1819, 990, 25000, true, true},
    {37075, kWarpGateHigh, 27, 1, 2399, 1325, 1200, true, true},
    {37063, kWarpGateAny, 20, 70, 55, 600, 3000, true, true},
    {37064, kWarpGateHigh, 15, 2, 3580, 1035, 5000, true, true},
    {37766, kWarpGateHigh, 50, 1, 735, 790, 30000, true, true},
};

// The second band of warp yes-replies: each sends one map-move request (message 133) to its
// row's target after its gate and fee, and the NPC dialog's two village buttons that move
// without a question. Main thread.
class WarpConfirmCase final : public GuiEventHandler {
 public:
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
