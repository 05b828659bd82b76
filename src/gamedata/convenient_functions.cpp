/*
 * Reads fields out of raw convenient-function records and copies the listed ones into the panel's
 * slots.
 */
#include "gamedata/convenient_functions.h"

#include <cstring>

#include "core/client_log.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {

// Joins the bytes lowest first, independent of alignment: 1, 2, 0, 0 gives 513.
uint32_t ConvenientFunctionRecord::ControlId() const {
  return static_cast<uint32_t>(bytes[4]) | static_cast<uint32_t>(bytes[5]) << 8 |
         static_cast<uint32_t>(bytes[6]) << 16 | static_cast<uint32_t>(bytes[7]) << 24;
}

uint32_t ConvenientFunctionRecord::Amount() const {
  return static_cast<uint32_t>(bytes[12]) | static_cast<uint32_t>(bytes[13]) << 8 |
         static_cast<uint32_t>(bytes[14]) << 16 | static_cast<uint32_t>(bytes[15]) << 24;
}

void FillConvenientFunctionSlots() {
  if (!g_pConvenientFunctionTbl) return;
  for (const auto& [key, record] : g_pConvenientFunctionTbl->Records()) {
    static_assert(sizeof(*record) == sizeof(ConvenientFunctionRecord));
    ConvenientFunctionRecord copy;
    std::memcpy(copy.bytes.data(), record, copy.bytes.size());
    // Read as signed, so a byte of 200 becomes -56 and is skipped silently, while 20 to 127 reach
    // the logged refusal below.
    const int8_t slot = static_cast<int8_t>(copy.bytes[10]);
    if (copy.bytes[8] == 0 || copy.bytes[9] == 255 || slot < 0) continue;
    if (static_cast<size_t>(slot) >= kConvenientFunctionSlotCount) {
      g_ClientLog.WriteLine("tb_ConvenientFunction.tbl: record %d names slot %d; refused", key,
                            static_cast<int32_t>(slot));
      continue;
    }
    // Slots that no record names keep their earlier content.
    ConvenientFunctionSlots[static_cast<size_t>(slot)] = copy;
  }
}

}  // namespace vaelmoor
