/*
 * Lets the GUI's follow window port reach the stage without holding a stage pointer itself.
 */
#pragma once

#include "gui/follow_window_port.h"

namespace vaelmoor {

class StageFollowWindow final : public FollowWindowPort {
 public:
  void FillFollowNameFromLine(std::u16string_view line) override;
};

}  // namespace vaelmoor
