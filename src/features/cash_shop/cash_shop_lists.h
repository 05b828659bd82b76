#pragma once

#include <cstdint>
#include <cstring>

namespace vaelmoor {

#pragma pack(push, 1)
// Message 230: the cash storage, up to 80 bought items waiting for the inventory.
struct CashStorageList {
  uint8_t header[12] = {};
  int32_t anItemId[80] = {};
  uint8_t abyKind[80] = {};
  int8_t achLevel[80][10] = {};
  int32_t anValue[80] = {};
  uint16_t awCount[80] = {};
  uint8_t abyMarked[80] = {};
  uint8_t abyTakeKind[80] = {};
  uint8_t aOption[80][20] = {};
  uint16_t wReminder = 0;
  uint8_t unread[2] = {};
  int32_t anExtra[5][80] = {};

  // FieldMsg230::Init: header of 230 and every slot empty.
  void Init();
};
static_assert(sizeof(CashStorageList) == 5056);

// Message 460: the gift box, up to 30 received gifts.
struct GiftBoxList {
  uint8_t header[12] = {};
  int32_t anItemId[30] = {};
  uint16_t awCount[30] = {};
  int32_t anSerial[30] = {};
  int32_t anValue[30] = {};
  uint8_t abyMarked[30] = {};
  uint8_t unread[30] = {};
  int32_t anExtra[5][30] = {};

  // FieldMsg460::Init, then -1 serials.
  void Init();
};
static_assert(sizeof(GiftBoxList) == 1092);

// Message 242: the mileage balance, the currency of main category 1107.
struct MileageBalance {
  uint8_t header[12] = {};
  int32_t m_nMileage = 0;
  void Init();
};
static_assert(sizeof(MileageBalance) == 16);

// Message 243: the two cash balances; a purchase spends the second first.
struct CashBalances {
  uint8_t header[12] = {};
  int32_t m_nCash = 0;
  int32_t m_nSecondCash = 0;
  void Init();
};
static_assert(sizeof(CashBalances) == 20);
#pragma pack(pop)

// A list as the field dispatcher's copy of its message holds it (null: the empty list).
template <typename Record>
Record CopiedShopRecord(const uint8_t* bytes) {
  Record record;
  record.Init();
  if (bytes != nullptr) std::memcpy(&record, bytes, sizeof(Record));
  return record;
}

}  // namespace vaelmoor
