/*
 * Finds an item's record in section 6 or 14 and copies one four-byte field out as a float.
 */
#include "gamedata/item_duration.h"

#include <cstring>

#include "gamedata/item_database.h"
#include "gamedata/item_records.h"

namespace vaelmoor {
namespace {

constexpr int kDurationField = 4;

template <int S>
bool ReadDuration(const ItemRecord<S>* record, float* seconds) {
  if (record == nullptr) return false;
  const auto bits = static_cast<uint32_t>(ReadItemField(S, record->bytes, kDurationField));
  // The field's bits are copied, not converted: 0x40000000 gives 2.0. A null pointer merely tests
  // whether the record exists.
  if (seconds != nullptr) std::memcpy(seconds, &bits, sizeof *seconds);
  return true;
}

}  // namespace

bool FindSection6Duration(int32_t itemId, float* seconds) {
  return ReadDuration(GetItemDatabase().FindSection6(itemId), seconds);
}

bool FindSection14Duration(int32_t itemId, float* seconds) {
  return ReadDuration(GetItemDatabase().FindSection<14>(itemId), seconds);
}

}  // namespace vaelmoor
