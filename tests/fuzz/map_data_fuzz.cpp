// Map data files (the two cell layers of a map), then the grid's corners read back.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "world/map_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vaelmoor::fuzz::WriteInput("input.map", data, size);
  vaelmoor::jMapData map;
  if (!map.Load(u"input.map")) return 0;
  const int32_t columns = map.GetColumns(), rows = map.GetRows();
  for (const int32_t layer : {1, 2}) {
    for (const int32_t column : {-1, 0, columns - 1, columns}) {
      for (const int32_t row : {-1, 0, rows - 1, rows}) {
        const bool inside = column >= 0 && column < columns && row >= 0 && row < rows;
        if ((map.GetCell(layer, column, row) != nullptr) != inside) __builtin_trap();
      }
    }
  }
  return 0;
}
