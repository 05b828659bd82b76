/*
 * Forwards each port call to the one GambleSystem, which Wheel creates when none exists yet, so
 * even a query such as GambleBusy can bring it into being.
 */
#include "features/minigame/gamble_system_adapter.h"

#include "features/minigame/gamble_system.h"

namespace vaelmoor {
namespace {

GambleSystem& Wheel() {
  GambleSystem* wheel = GetGambleSystem();
  return wheel != nullptr ? *wheel : CreateGambleSystem();
}

}  // namespace

void GambleSystemAdapter::ResetGamble() {
  Wheel().Reset();
}

void GambleSystemAdapter::SetGambleMode(int32_t mode) {
  // Writes the wheel's kind; its separate mode field stays untouched.
  Wheel().SetKind(mode);
}

void GambleSystemAdapter::SetGambleStep(int32_t step) {
  Wheel().SetState(step);
}

void GambleSystemAdapter::OpenGambleWindow() {
  // The idle ring of a fresh opening, in the kind the opener chose.
  GambleSystem& wheel = Wheel();
  // Read before PrepareOpen and put back after it, so the opener's choice holds whatever
  // PrepareOpen does to the field.
  const int32_t kind = wheel.kind;
  wheel.PrepareOpen();
  wheel.SetKind(kind);
  wheel.Open();
}

void GambleSystemAdapter::SetGambleSource(uint32_t source) {
  Wheel().itemId = source;
}

void GambleSystemAdapter::PickGambleTicketSlot() {
  Wheel().ChooseUseSlot();
}

bool GambleSystemAdapter::GambleBusy() {
  return Wheel().startRequested != 0;
}

uint32_t GambleSystemAdapter::GambleCounter() {
  return static_cast<uint32_t>(Wheel().pieceAlpha);
}

void GambleSystemAdapter::StartGamble() {
  Wheel().SendRequest();
}

}  // namespace vaelmoor
