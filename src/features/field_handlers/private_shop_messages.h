#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;

// The private shop's field handlers (MyStage::OnPrivateShopSetup and the rest) over window
// 15000 and the shop signs of the characters. Each takes the dispatcher's local copy of its
// message (206: 16 bytes, 208: 60, 209: 16, 210: 324, 212: 1856). Main thread.
void OnPrivateShopSetup(MyStage& stage, const uint8_t* message);
void OnPrivateShopOpened(MyStage& stage, const uint8_t* message);
void OnPrivateShopClosed(MyStage& stage, const uint8_t* message);
void OnPrivateShopSale(MyStage& stage, const uint8_t* message);
void OnPrivateShopGoods(MyStage& stage, const uint8_t* message);

// The field dispatcher's entry of one of them: the local copy of message `Id` (`Size` bytes,
// a short message padded from the layout's defaults) to the handler, while a stage runs.
void RunPrivateShopMessage(void (*handler)(MyStage&, const uint8_t*), uint16_t id, size_t size,
                           const uint8_t* message, size_t available);
template <void (*Handler)(MyStage&, const uint8_t*), uint16_t Id, size_t Size>
void OnPrivateShopMessage(const uint8_t* message, size_t available) {
  RunPrivateShopMessage(Handler, Id, Size, message, available);
}

}  // namespace vaelmoor
