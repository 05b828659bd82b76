#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The cash shop's catalogue as the field server sends it (messages 284 to 299): fixed tables
// written only by those messages, read by the cash shop and the item search. Each list holds
// 300 entries of 32 bytes whose first i32 is an item id. Blocks stored whole keep the 12-byte
// header in front. Main thread.
struct CashShopCatalogue {
  static constexpr size_t kListBytes = 9600;
  static constexpr size_t kTableBytes = 58800;

  std::array<uint8_t, 38412> block1{};
  std::array<uint8_t, 38412> block2{};
  std::array<uint8_t, 57612> block3{};
  std::array<uint8_t, 64012> block4{};
  std::array<std::array<uint8_t, kListBytes>, 4> lists5{};
  std::array<std::array<uint8_t, kListBytes>, 4> lists6{};
  std::array<uint8_t, kListBytes> list7{};
  std::array<std::array<uint8_t, kTableBytes>, 5> tables8to12{};
  std::array<uint8_t, 28812> block13{};
  std::array<uint8_t, 57612> block14{};
  std::array<uint8_t, 28812> block15{};

  // Stores catalogue message `id` (284..299; others are ignored). Each id copies its fixed
  // length; bytes the message does not hold are left zero, never read past it.
  void Store(uint32_t id, const uint8_t* message, size_t available);
};

// The one catalogue, put back to zero by ResetFieldState.
CashShopCatalogue& GetCashShopCatalogue();
void ResetCashShopCatalogue();

}  // namespace vaelmoor
