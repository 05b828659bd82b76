/*
 * Unpacks each beauty shop record from its raw cells into a BeautyRow; the bytes are copied with
 * memcpy because fields such as the count at offset 17 are not aligned for a direct read.
 */
#include "ui/events/beauty_shop_rows.h"

#include <cstring>

#include "tables/table_catalogue.h"
#include "tables/table_records.h"

namespace vaelmoor {

std::vector<BeautyRow> BeautyShopRows() {
  std::vector<BeautyRow> rows;
  if (!g_pBeautyshopTbl) return rows;
  for (const auto& entry : g_pBeautyshopTbl->Records()) {
    const TB_BEAUTYSHOP& r = *entry.second;
    BeautyRow row;
    std::memcpy(&row.item, r.cells04 + 0, 4);
    std::memcpy(&row.tab, r.cells04 + 4, 4);
    std::memcpy(&row.kind, r.cells04 + 8, 4);
    row.enabled = r.cells04[12] != 0;
    // Four bytes follow the enabled byte, then the count.
    std::memcpy(&row.count, r.cells04 + 17, 2);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace vaelmoor
