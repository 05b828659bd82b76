/*
 * Gives each shop record the empty state of the field message it mirrors, by initialising that
 * message and copying its bytes over the record.
 */
#include "features/cash_shop/cash_shop_lists.h"

#include <cstring>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

namespace {

// The record as its message's own initialiser builds it.
template <typename Message, typename Record>
void InitFrom(Record& record) {
  Message message;
  message.Init();
  static_assert(sizeof(Record) == Message::kSize);
  std::memcpy(&record, message.data(), sizeof(Record));
}

}  // namespace

void CashStorageList::Init() {
  InitFrom<FieldMsg230>(*this);
}

void GiftBoxList::Init() {
  InitFrom<FieldMsg460>(*this);
  // Must follow InitFrom, which overwrites the whole record, serials included.
  for (int32_t& serial : anSerial) serial = -1;
}

void MileageBalance::Init() {
  InitFrom<FieldMsg242>(*this);
}

void CashBalances::Init() {
  InitFrom<FieldMsg243>(*this);
}

}  // namespace vaelmoor
