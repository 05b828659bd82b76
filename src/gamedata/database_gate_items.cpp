#include "gamedata/database_gate_items.h"

#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_records.h"

namespace vaelmoor {

std::optional<BuffItemInfo> DatabaseGateItems::BuffItem(int32_t item_id) {
  const ItemRecord<6>* record = GetItemDatabase().FindSection6(item_id);
  if (record == nullptr) return std::nullopt;
  BuffItemInfo info;
  info.kind = static_cast<int32_t>(ReadItemField(6, record->bytes, kSection6UseKindField, true));
  info.grade = static_cast<int32_t>(ReadItemField(6, record->bytes, kSection6ValueField, true));
  return info;
}

int32_t DatabaseGateItems::CheckItemUse(int32_t item_id) {
  return GetItemDatabase().CheckItemUse(item_id);
}

}  // namespace vaelmoor
