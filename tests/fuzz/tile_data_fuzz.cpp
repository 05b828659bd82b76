// Tile data files (a map's tile sheet: lead word, image flag, image record).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "world/tile_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vaelmoor::fuzz::WriteInput("input.tle", data, size);
  vaelmoor::jTileData tiles;
  tiles.Load(u"input.tle");
  return 0;
}
