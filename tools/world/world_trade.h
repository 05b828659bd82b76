#pragma once

#include <cstdint>
#include <vector>

#include "world/world_settings.h"

namespace vaelmoor::world {

// The other character's trade: on its chat line the field role asks for a trade in the other
// character's name (146); the client's yes (147 with 1) opens the window (147 back with the
// partner) and the partner's offer fills it (154): the world's pet, at this level, with value
// words the window's tooltip must not show (it shows the level's own values).
inline constexpr uint8_t kTradePetLevel = 3;
inline constexpr int32_t kTradePetValue1 = 7;
inline constexpr int32_t kTradePetValue2 = 11;
inline constexpr uint16_t kTradeAnswerType = 147;
inline constexpr size_t kTradeAnswerBytes = 20;

// 146: the request of the character `requester`.
std::vector<uint8_t> TradeRequestMessage(uint32_t requester);
// 147: the trade opens with `partner`.
std::vector<uint8_t> TradeOpenMessage(uint32_t partner);
// 154: the own offer empty, the partner's the world's pet.
std::vector<uint8_t> TradeOfferMessage(uint32_t own, uint32_t partner,
                                       const WorldSettings& settings = GetWorldSettings());

}  // namespace vaelmoor::world
