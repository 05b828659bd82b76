#pragma once

#include <string_view>

namespace vaelmoor {

// The follow window's name field, filled from a list-box line that is clicked while the window
// (dialog 37770) is shown (the stage implements it). Main thread, inside the list box's mouse
// handling; the line is the item's text, copied by the callee.
// Implemented by: stage/
class FollowWindowPort {
 public:
  virtual ~FollowWindowPort() = default;
  virtual void FillFollowNameFromLine(std::u16string_view line) = 0;
};

// Installed until the stage installs its own: the name field stays as it is.
class NullFollowWindowPort final : public FollowWindowPort {
 public:
  void FillFollowNameFromLine(std::u16string_view) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetFollowWindowPort(FollowWindowPort* port);
FollowWindowPort& GetFollowWindowPort();

}  // namespace vaelmoor
