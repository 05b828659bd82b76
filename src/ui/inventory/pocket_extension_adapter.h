#pragma once

#include <cstdint>

#include "state/pocket_extension_port.h"

namespace vaelmoor {

// The extensions of a pocket as the bag grid (list 11007 of dialog 11000) keeps them, looked up
// each time; 0 while the grid does not exist. Main thread.
class PocketExtensionAdapter final : public PocketExtensionPort {
 public:
  int32_t ExtensionCount(int32_t pocket) override;
};

}  // namespace vaelmoor
