// ".etb" tables (version 1 plain, version 2 sealed and packed) as the data loaders open them,
// then every cell read back by its column name.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "tables/etb_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vaelmoor::fuzz::WriteInput("input.etb", data, size);
  vaelmoor::CEtbTable table;
  if (!table.Load(u"input.etb")) return 0;
  // A loaded table holds what its counts promise; reading walks a bounded corner of it.
  const int32_t rows = table.RowCount() < 64 ? table.RowCount() : 64;
  const int32_t sub_rows = table.SubRowCount() < 8 ? table.SubRowCount() : 8;
  for (int32_t row = -1; row <= rows; ++row) {
    for (int32_t sub = -1; sub <= sub_rows; ++sub) {
      for (const char16_t* column : {u"A", u"B", u"C", u"AA", u"ZZ"}) {
        table.GetInt(row, sub, column);
        table.GetFloat(row, sub, column);
        if (table.GetString(row, sub, column) == nullptr) __builtin_trap();
      }
    }
  }
  return 0;
}
