/*
 * Sorts item ids into kinds by walking a constant table of number ranges, and tests ids against a
 * short fixed list. Both lookups depend on the id alone and read no shop state.
 */
#include <algorithm>

#include "features/cash_shop/cash_shop.h"

namespace vaelmoor {

namespace {

struct KindRange {
  int32_t first;
  int32_t last;
};
struct KindRow {
  int32_t kind;
  // Refers to an array that lives as long as the table row it initialises; a row built from a
  // temporary list would be left dangling.
  std::initializer_list<KindRange> ranges;
};

// First row holding the id decides; bounds inclusive. Row 8 gives 17 inside 9231011..9239999.
const KindRow kKindRows[] = {
    {0,
     {{7910000, 7929999},
      {7930001, 7939998},
      {7940001, 7949998},
      {7991011, 7992255},
      {8000001, 8099999},
      {17930000, 17959999},
      {17991011, 17992255},
      {18010000, 18089999}}},
    {1, {{8110000, 8209999}, {18110000, 18209999}}},
    {2, {{8410000, 8509999}}},
    {3, {{8610000, 8689999}}},
    {4, {{8710000, 8799999}}},
    {5, {{9010000, 9109999}}},
    {6, {{9110000, 9209999}}},
    {7, {{9210000, 9220010}, {9230000, 9299999}, {7850001, 7859999}}},
    {8, {{9410000, 9509999}}},
    {9, {{9510000, 9609999}}},
    {10, {{7810000, 7909999}}},
    {11, {{8210000, 8309999}}},
    {12, {{8310000, 8409999}}},
    {13, {{8510000, 8609999}}},
    {14, {{8800000, 8909999}}},
    {15, {{8910000, 8999999}}},
    {16, {{9220011, 9229999}}},
    {18, {{8699001, 8699999}}},
    {19, {{7300001, 7399999}}},
    {20, {{7410000, 7419999}}},
    {24, {{1200000, 1299999}}},
};

// Searched from front to back, so the order is free.
constexpr int32_t kSpecialShopItems[] = {8990084, 9610611, 9610621, 8843162,
                                         9231101, 7410023, 9232151};

}  // namespace

// Inside the range 9230000..9299999, 9231010 gives 7, 9231011 gives 17 and 9240000 gives 7 again;
// kind 17 has no row of its own. An id in a gap, such as 7930000, gives -1.
int32_t CashShop::ItemTypeOfId(int32_t id) {
  for (const KindRow& row : kKindRows)
    for (const KindRange& range : row.ranges)
      if (id >= range.first && id <= range.last)
        return row.kind == 7 && id >= 9231011 && id <= 9239999 ? 17 : row.kind;
  return -1;
}

bool CashShop::IsSpecialShopItem(int32_t id) {
  return std::find(std::begin(kSpecialShopItems), std::end(kSpecialShopItems), id) !=
         std::end(kSpecialShopItems);
}

}  // namespace vaelmoor
