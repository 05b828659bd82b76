#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// One of the shop's places: grid cells 0..9, the lower list's cells 10..19 and the page numbers
// 20..24, relative to the shop's origin while it is closed.
struct ShopPosition {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const ShopPosition&) const = default;
};
using ShopPositionTable = std::array<ShopPosition, 25>;

inline constexpr ShopPositionTable kRelativeShopPositions = {{
    {87, 187},  {320, 187}, {87, 271},  {320, 271}, {87, 355},  {320, 355}, {87, 439},
    {320, 439}, {87, 523},  {320, 523}, {562, 491}, {600, 491}, {638, 491}, {676, 491},
    {714, 491}, {562, 529}, {600, 529}, {638, 529}, {676, 529}, {714, 529}, {242, 580},
    {259, 580}, {276, 580}, {293, 580}, {310, 580},
}};

}  // namespace vaelmoor
