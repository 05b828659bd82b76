#pragma once

#include "state/personal_shop_window_port.h"

namespace vaelmoor {

// The seller's layout of the personal-shop window, rebuilt from the own state's goods rows and
// money; nothing without a stage. Main thread.
class PersonalShopWindowAdapter final : public PersonalShopWindowPort {
 public:
  void RebuildPersonalShopWindow() override;
};

}  // namespace vaelmoor
