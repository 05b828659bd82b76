#pragma once

#include <cstdint>

namespace vaelmoor {

// The gamble mini-game (GambleSystem) the NPC dialog's gamble buttons open: its state reset, its
// mode (20, 21 or 22), its step, the window of the mode (caption, shown, centred, focused), the
// source id and the ticket slot the source asks for; and for the window's buttons its busy byte,
// its counter (the start waits for 255) and GambleSystem::Start, which sends message 509. Main
// thread.
// Implemented by: features/
class GambleSystemPort {
 public:
  virtual ~GambleSystemPort() = default;
  virtual void ResetGamble() = 0;
  virtual void SetGambleMode(int32_t mode) = 0;
  virtual void SetGambleStep(int32_t step) = 0;
  virtual void OpenGambleWindow() = 0;
  virtual void SetGambleSource(uint32_t source) = 0;
  virtual void PickGambleTicketSlot() = 0;
  virtual bool GambleBusy() = 0;
  virtual uint32_t GambleCounter() = 0;
  virtual void StartGamble() = 0;
};

// No gamble yet: nothing opens, and a counter of 0 never starts.
class NullGambleSystemPort final : public GambleSystemPort {
 public:
  void ResetGamble() override {}
  void SetGambleMode(int32_t) override {}
  void SetGambleStep(int32_t) override {}
  void OpenGambleWindow() override {}
  void SetGambleSource(uint32_t) override {}
  void PickGambleTicketSlot() override {}
  bool GambleBusy() override { return false; }
  uint32_t GambleCounter() override { return 0; }
  void StartGamble() override {}
};

// Not owned; null restores the null port.
void SetGambleSystemPort(GambleSystemPort* port);
GambleSystemPort& GetGambleSystemPort();

}  // namespace vaelmoor
