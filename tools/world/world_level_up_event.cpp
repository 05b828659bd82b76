/*
 * Supplies the level-up rewards, packs one into its table record and reports their states; the
 * states take their count from the same list, so a reward added there also gains a state, up to
 * ten.
 */
#include "world/world_level_up_event.h"

#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "world/world_cash_shop.h"
#include "world/world_field_map.h"
#include "world/world_settings.h"

namespace vaelmoor::world {

std::vector<WorldLevelUpReward> WorldLevelUpRewards(const WorldSettings& settings) {
  return {{10, kCashShopItem, 1, 300, 0},
          {20, kFieldNpcWeapons[0].first, 1, 300, 0},
          {30, settings.field_buff_item, 5, 0, 0},
          {40, settings.field_potion, 5, 0, 0},
          {50, kFieldNpcWeapons[1].first, 1, 300, 0},
          {60, settings.field_donation_item, 10, 0, 0}};
}

std::array<uint8_t, 31> WorldLevelUpRecord(uint32_t key, const WorldLevelUpReward& reward) {
  // Bytes not written below (12 to 16, 18 to 21 and 30) stay zero.
  std::array<uint8_t, 31> r{};
  PutLe32(r.data(), key);
  PutLe32(r.data() + 4, reward.level);
  PutLe32(r.data() + 8, static_cast<uint32_t>(reward.item));
  r[17] = reward.count;
  PutLe32(r.data() + 22, reward.durability);
  PutLe32(r.data() + 26, reward.expiry);
  return r;
}

std::vector<uint8_t> WorldLevelUpEventStates(const WorldSettings& settings) {
  std::vector<uint8_t> m(kWorldLevelUpEventStatesBytes, 0);
  WriteFieldMsgHeader(m.data(), kWorldLevelUpEventStatesType,
                      static_cast<uint16_t>(kWorldLevelUpEventStatesBytes), 0);
  const size_t rewards = WorldLevelUpRewards(settings).size();
  // With six rewards, bytes 12 to 17 become 2, 1, 1, 1, 1, 1 and 18 to 21 stay 0.
  for (size_t i = 0; i < 10 && i < rewards; ++i) m[12 + i] = i == 0 ? 2 : 1;
  return m;
}

}  // namespace vaelmoor::world
