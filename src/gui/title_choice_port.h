#pragma once

#include <cstdint>

namespace vaelmoor {

// A click that selects a row of the title window's list (800101) asks for the chosen title's
// details: its bonus, its two texts, its progress and the equip or clear button. The title rows
// and their table belong to later folders. Main thread, inside the list's button-down.
// Implemented by: ui/
class TitleChoicePort {
 public:
  virtual ~TitleChoicePort() = default;
  virtual void ShowChosenTitle(int32_t row) = 0;
};

// Installed until the owner installs its own: the window keeps the texts it has.
class NullTitleChoicePort final : public TitleChoicePort {
 public:
  void ShowChosenTitle(int32_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetTitleChoicePort(TitleChoicePort* port);
TitleChoicePort& GetTitleChoicePort();

}  // namespace vaelmoor
