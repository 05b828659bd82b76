#pragma once

#include <cstdint>
#include <vector>

namespace vaelmoor {

// A beauty shop table row as the look lists read it: the look's item, its tab (1 eyes, 2 hair,
// 3 skin), the character kind it fits (0 in tab 2: every kind), whether it is offered and the
// number of currency items it costs.
struct BeautyRow {
  uint32_t item = 0;
  uint32_t tab = 0;
  uint32_t kind = 0;
  bool enabled = false;
  uint16_t count = 0;
};

// Every row of the beauty shop table in key order (loading it on first use); empty without
// the table. Main thread.
std::vector<BeautyRow> BeautyShopRows();

}  // namespace vaelmoor
