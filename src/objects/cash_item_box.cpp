/*
 * Puts the delivery's counters, box and optional courier back to their starting values; the field
 * handlers' updates then play it from there.
 */
#include "objects/cash_item_box.h"

#include "objects/game_object.h"
#include "platform/clock.h"

namespace vaelmoor {

void CashItemBox::RestartDelivery() {
  dropX = 0;
  dropY = 0;
  glowAlpha = 0.0f;
  box.scaleStep = 0.1f;
  clickable = 0;
  pulseAlpha = 255;
  landCount = 0;
  started = 0;

  box.drawMode = kDrawModeScreen;
  box.inUse = 0;
  box.SetMotion(0);
  box.SetFrame(0);
  boxAirborne = 0;

  if (courier != nullptr) {
    courier->SetDirection(-1);
    courier->kindFlag = 1;
    courier->SetMotion(0);
    courier->moveSpeed = 3.0f;
    courier->drawMode = kDrawModeScreen;
    // One reading serves all three timestamps, so the courier starts with no elapsed time between
    // them.
    const uint32_t now = TickCount();
    courier->createdTime = now;
    courier->prevTickTime = now;
    courier->tickTime = now;
    courierFloorCheck = 1;
    courier->inUse = 0;
    courier->SetFrame(0);
    courier->dirX = 0.0f;
    courier->dirY = -1.0f;
    courier->dirZ = 0.0f;
  }

  // A box whose first delivery has not begun keeps counting toward it.
  if (state != kWaiting) {
    state = 0;
    waitCount = 0;
    glowCount = 0;
    glowOn = 0;
  }
}

// The state is left alone, so a box already in its countdown simply counts from 0 again.
void CashItemBox::RestartOpenWait() {
  countdown = 0;
  clickable = 0;
}

}  // namespace vaelmoor
