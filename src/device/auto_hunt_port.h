#pragma once

#include <cstdint>

namespace vaelmoor {

class jSprite;

// What the assistant's window statics read: its points (0 to 1,000,000), the milliseconds left
// in the current hour, the selected list row (-1 none, else 0-8) and the rows' highlight sprite
// (may be null).
struct AutoHuntWindowView {
  int32_t points = 0;
  int32_t hourTimeLeft = 0;
  int32_t selectedRow = -1;
  jSprite* rowHighlight = nullptr;
};

// The auto-hunt assistant: while it runs, real key presses set no flags and its radio buttons
// refuse presses; its window's statics draw its values and ask for its low-points warning.
// Main thread.
// Implemented by: features/
class AutoHuntPort {
 public:
  virtual ~AutoHuntPort() = default;
  // The assistant exists and runs.
  virtual bool AutoHuntRunning() const = 0;
  // AutoHunt::AllowsItemMessage: whether the item pick-up message 76 may carry this item number
  // (the running bot keeps its own numbers back).
  virtual bool AllowsItemMessage(uint32_t itemNumber) const = 0;
  virtual AutoHuntWindowView WindowView() const = 0;
  // Text 111105 as a tooltip below the main window's start button, or in the settings dialog
  // while only that one is shown; the statics ask for it while the points are below 21 %.
  virtual void ShowLowPointsWarning() = 0;
  // The blinking running icon 110 pixels above the local player's screen point (x, y); the
  // scene draws it every frame while the bot runs.
  virtual void DrawRunningIcon(int32_t x, int32_t y) = 0;
  // Frame `frame` of the same icon at (x, y - 110): another character's running icon, which
  // steps its own frame; nothing without the assistant or its sprite.
  virtual void DrawRunningIcon(int32_t frame, int32_t x, int32_t y) = 0;
  // The skill id of skill position `slot` (0-7) of the window's cells; below 0 for none.
  virtual int32_t SkillSlotId(int32_t slot) const = 0;
  // A button pressed on the cell of skill position `slot`: the assistant's drag and drop rules.
  virtual void OnSkillSlotClick(int32_t slot, bool rightButton) = 0;
  // The mouse over the window's percentage list (screen y) and a press on it.
  virtual void TrackPercentRow(int32_t mouseY) = 0;
  virtual void OnPercentListClick() = 0;
  // The stage's right button down: a skill dragged from a slot and let go off the slots.
  virtual void OnStageRightButton() = 0;
  // The server's running byte of the own character's record (a map change gives 0).
  virtual void SetRunning(bool on) = 0;
  // AutoHunt::UpdateTicketTime: true while pocket 4 holds an unlocked ticket with an expiry,
  // whose time the window's ticket static then shows (emptied when there is none).
  virtual bool UpdateTicketTime() = 0;
};

// Installed until the owner installs its own: not running, every item number allowed, no points,
// no row, no warning, no skills.
class NullAutoHuntPort final : public AutoHuntPort {
 public:
  bool AutoHuntRunning() const override { return false; }
  bool AllowsItemMessage(uint32_t) const override { return true; }
  AutoHuntWindowView WindowView() const override { return {}; }
  void ShowLowPointsWarning() override {}
  void DrawRunningIcon(int32_t, int32_t) override {}
  void DrawRunningIcon(int32_t, int32_t, int32_t) override {}
  int32_t SkillSlotId(int32_t) const override { return -1; }
  void OnSkillSlotClick(int32_t, bool) override {}
  void TrackPercentRow(int32_t) override {}
  void OnPercentListClick() override {}
  void OnStageRightButton() override {}
  bool UpdateTicketTime() override { return false; }
  void SetRunning(bool) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetAutoHuntPort(AutoHuntPort* port);
AutoHuntPort& GetAutoHuntPort();

}  // namespace vaelmoor
