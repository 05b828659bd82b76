#pragma once

#include <cstdint>

namespace vaelmoor {

// The pocket window's dialog and controls.
// Here rather than beside the window because ui's cells, tooltips and statics reach them too.
enum PocketItemTableControl : uint32_t {
  kPocketTableDialog = 19028,
  kPocketTableClose = 19029,
  kPocketTableFirstSlot = 19030,
  kPocketTableLastSlot = 19038,
  kPocketTableTitle = 19039,
};

}  // namespace vaelmoor
