#pragma once

#include <cstdint>

namespace vaelmoor {

class MyInfoState;

// MyStage::OnTradeContents: both offers of the running trade from the 2812 bytes of message 154.
// Both character ids must be 0 or more and exactly one the own; the own side's money and 12
// records become the own offer, the other's the partner's.
void OnTradeContents(MyInfoState& state, const uint8_t* message);

}  // namespace vaelmoor
