#include "ui/events/gamble_window_buttons.h"

#include <cstdint>

#include "gamedata/item_gates.h"
#include "ui/gamble_system_port.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kGambleReadyCounter = 255;

}  // namespace

void OnGambleStart() {
  // Only for its box: a full bag does not stop the start.
  static_cast<void>(HasInventoryRoomForItem(0));
  GambleSystemPort& gamble = GetGambleSystemPort();
  if (gamble.GambleBusy() || gamble.GambleCounter() < kGambleReadyCounter) return;
  gamble.StartGamble();
}

void OnGambleReset() {
  GambleSystemPort& gamble = GetGambleSystemPort();
  if (!gamble.GambleBusy()) gamble.ResetGamble();
}

}  // namespace vaelmoor
