#include "world/world_trade.h"

#include "net/wire_bytes.h"
#include "world/world_message.h"

namespace vaelmoor::world {
namespace {

constexpr uint16_t kTradeRequestType = 146;
constexpr uint16_t kTradeRequestBytes = 16;
constexpr uint16_t kTradeOfferType = 154;
constexpr uint16_t kTradeOfferBytes = 2812;
// The offer's two sides, twelve item records of 116 bytes each from bytes 28 and 1420: the
// first side's (the own) stays empty.
constexpr size_t kSecondSideAt = 1420;
// An item record's id, level byte and two value words.
constexpr size_t kRecordIdAt = 0;
constexpr size_t kRecordLevelAt = 32;
constexpr size_t kRecordValue1At = 36;
constexpr size_t kRecordValue2At = 68;

}  // namespace

std::vector<uint8_t> TradeRequestMessage(uint32_t requester) {
  std::vector<uint8_t> m = BlankFieldMessage(kTradeRequestType, kTradeRequestBytes);
  PutLe32(m.data() + 12, requester);
  return m;
}

std::vector<uint8_t> TradeOpenMessage(uint32_t partner) {
  std::vector<uint8_t> m = BlankFieldMessage(kTradeAnswerType, kTradeAnswerBytes);
  PutLe32(m.data() + 12, 1);
  PutLe32(m.data() + 16, partner);
  return m;
}

std::vector<uint8_t> TradeOfferMessage(uint32_t own, uint32_t partner,
                                       const WorldSettings& settings) {
  std::vector<uint8_t> m = BlankFieldMessage(kTradeOfferType, kTradeOfferBytes);
  PutLe32(m.data() + 12, own);
  PutLe32(m.data() + 16, partner);
  uint8_t* pet = m.data() + kSecondSideAt;
  PutLe32(pet + kRecordIdAt, static_cast<uint32_t>(settings.field_pet_id));
  pet[kRecordLevelAt] = kTradePetLevel;
  PutLe32(pet + kRecordValue1At, static_cast<uint32_t>(kTradePetValue1));
  PutLe32(pet + kRecordValue2At, static_cast<uint32_t>(kTradePetValue2));
  return m;
}

}  // namespace vaelmoor::world
