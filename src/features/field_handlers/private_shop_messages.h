#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;

// The private shop's field handlers (MyStage::OnPrivateShopSetup and the rest) over window
// 15000 and the shop signs of the characters. Each takes the dispatcher's local copy of its
// message (206: 16 bytes, 208: 60, 209: 16, 210: 324, 212: 1856), while a stage runs
// (OnStageFieldRecord). Main thread.
void OnPrivateShopSetup(MyStage& stage, const uint8_t* message);
void OnPrivateShopOpened(MyStage& stage, const uint8_t* message);
void OnPrivateShopClosed(MyStage& stage, const uint8_t* message);
void OnPrivateShopSale(MyStage& stage, const uint8_t* message);
void OnPrivateShopGoods(MyStage& stage, const uint8_t* message);

}  // namespace vaelmoor
