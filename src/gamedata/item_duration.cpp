#include "gamedata/item_duration.h"

#include <cstring>

#include "gamedata/item_database.h"
#include "gamedata/item_records.h"

namespace vaelmoor {
namespace {

constexpr int kDurationField = 4;

}  // namespace

bool FindSection6Duration(int32_t itemId, float* seconds) {
  const ItemRecord<6>* record = GetItemDatabase().FindSection6(itemId);
  if (record == nullptr) return false;
  const auto bits = static_cast<uint32_t>(ReadItemField(6, record->bytes, kDurationField));
  if (seconds != nullptr) std::memcpy(seconds, &bits, sizeof *seconds);
  return true;
}

}  // namespace vaelmoor
