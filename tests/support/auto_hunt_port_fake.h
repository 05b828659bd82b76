#pragma once

// Installed while it lives; answers `running`, the item numbers held back and the window values
// and skills set, counts the warnings.

#include <array>
#include <functional>
#include <set>

#include "device/auto_hunt_port.h"

namespace vaelmoor::test {

class AutoHuntPortFake final : public AutoHuntPort {
 public:
  AutoHuntPortFake() { SetAutoHuntPort(this); }
  ~AutoHuntPortFake() override { SetAutoHuntPort(nullptr); }
  AutoHuntPortFake(const AutoHuntPortFake&) = delete;
  AutoHuntPortFake& operator=(const AutoHuntPortFake&) = delete;

  bool AutoHuntRunning() const override { return running; }
  bool AllowsItemMessage(uint32_t itemNumber) const override {
    return heldBack.count(itemNumber) == 0;
  }
  AutoHuntWindowView WindowView() const override { return view; }
  void ShowLowPointsWarning() override { ++warnings; }
  void DrawRunningIcon(int32_t x, int32_t y) override {
    iconX = x;
    iconY = y;
    ++icons;
    if (onDraw) onDraw("hunt");
  }
  void DrawRunningIcon(int32_t frame, int32_t x, int32_t y) override {
    ++otherIcons;
    otherIcon = {frame, x, y};
  }
  void OnSkillSlotClick(int32_t slot, bool rightButton) override {
    clickedSlot = slot;
    clickedRight = rightButton;
  }
  void TrackPercentRow(int32_t mouseY) override { trackedY = mouseY; }
  void OnPercentListClick() override { ++percentClicks; }
  void OnStageRightButton() override { ++rightButtons; }
  void SetRunning(bool on) override { running = on; }
  bool UpdateTicketTime() override {
    ++ticketUpdates;
    return ticketShown;
  }
  int32_t SkillSlotId(int32_t slot) const override {
    return slot >= 0 && slot < 8 ? skills[static_cast<size_t>(slot)] : -1;
  }

  bool running = false;
  // The item numbers AllowsItemMessage refuses.
  std::set<uint32_t> heldBack;
  AutoHuntWindowView view;
  int warnings = 0;
  int icons = 0;
  // Called at the running icon's drawing, for tests of the order of a pass.
  std::function<void(const char*)> onDraw;
  int32_t iconX = 0;
  int32_t iconY = 0;
  // Another character's icons: how many, and the last one's frame, x and y.
  int otherIcons = 0;
  std::array<int32_t, 3> otherIcon = {};
  int32_t clickedSlot = -1;
  bool clickedRight = false;
  int32_t trackedY = -1;
  int percentClicks = 0;
  int rightButtons = 0;
  bool ticketShown = false;
  int ticketUpdates = 0;
  std::array<int32_t, 8> skills = {-1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace vaelmoor::test
