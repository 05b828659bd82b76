#pragma once

#include <cstdint>

namespace vaelmoor {

// The soul time the character window shows for another character, which the soul-warrior
// drain counts down with the own one. Main thread.
// Implemented by: ui/
class ViewedSoulTimePort {
 public:
  virtual ~ViewedSoulTimePort() = default;
  // The character window shows another character.
  virtual bool ViewingOtherPlayer() = 0;
  // Seconds of soul form left in the viewed character's record.
  virtual int32_t ViewedSoulTime() = 0;
  virtual void SetViewedSoulTime(int32_t seconds) = 0;
};

// Without the character window nobody is viewed and nothing is counted down.
class NullViewedSoulTimePort final : public ViewedSoulTimePort {
 public:
  bool ViewingOtherPlayer() override { return false; }
  int32_t ViewedSoulTime() override { return 0; }
  void SetViewedSoulTime(int32_t) override {}
};

// Null restores the null port; the port is not owned.
void SetViewedSoulTimePort(ViewedSoulTimePort* port);
ViewedSoulTimePort& GetViewedSoulTimePort();

}  // namespace vaelmoor
