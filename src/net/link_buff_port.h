#pragma once

#include <cstdint>

namespace vaelmoor {

// The link buffs as the folders before them ask: the character-info object reads every
// character-list answer after the list's own handling (the link buffs recompute their rates
// from its characters), and the character list shows the buff information box for the selected
// character while the select screen draws. Main thread.
// Implemented by: features/
class LinkBuffPort {
 public:
  virtual ~LinkBuffPort() = default;
  // The whole answer, kCharListAnswerSize bytes.
  virtual void Take(const uint8_t* message) = 0;
  // Draws the box with its top-left corner at (x, y).
  virtual void DrawBuffInfo(int32_t x, int32_t y) = 0;
};

// Installed until the owner installs its own: the dialog sees nothing and no box is drawn.
class NullLinkBuffPort final : public LinkBuffPort {
 public:
  // Waits for: what the character-info dialog does with the character list it takes (nothing
  // gives the steps of CharacterInfoDialog::TakeCharList).
  void Take(const uint8_t*) override {}
  void DrawBuffInfo(int32_t, int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetLinkBuffPort(LinkBuffPort* port);
LinkBuffPort& GetLinkBuffPort();

}  // namespace vaelmoor
