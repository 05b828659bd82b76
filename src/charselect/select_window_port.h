#pragma once

namespace vaelmoor {

// The main window as the character selection needs it. Implemented by the window's owner; main
// thread.
// Implemented by: app/
class SelectWindowPort {
 public:
  virtual ~SelectWindowPort() = default;
  // Gives the main window the keyboard focus.
  virtual void FocusMainWindow() = 0;
};

// The focus stays where it is.
class NullSelectWindowPort final : public SelectWindowPort {
 public:
  void FocusMainWindow() override {}
};

// The installed SelectWindowPort (not owned); null restores the null one. Main thread.
void SetSelectWindowPort(SelectWindowPort* port);
SelectWindowPort& GetSelectWindowPort();

}  // namespace vaelmoor
