#include "gui/growable_array.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gui/gui_utilities.h"

namespace vaelmoor {
namespace {

TEST(GrowableArrayTest, AddsDoubleTheCapacityFromSixteen) {
  GrowableArray<int*> a;
  std::vector<int32_t> capacities;
  for (intptr_t i = 0; i < 130; ++i) {
    ASSERT_EQ(a.Add(reinterpret_cast<int*>(i + 1)), S_OK);
    if (capacities.empty() || capacities.back() != a.GetCapacity())
      capacities.push_back(a.GetCapacity());
  }
  EXPECT_EQ(capacities, (std::vector<int32_t>{16, 32, 64, 128, 256}));
  EXPECT_EQ(a.GetSize(), 130);
  EXPECT_EQ(a.GetAt(129), reinterpret_cast<int*>(130));
}

TEST(GrowableArrayTest, SetCapacityRules) {
  GrowableArray<int*> a;
  EXPECT_EQ(a.SetCapacity(-1), E_INVALIDARG);
  EXPECT_EQ(a.SetCapacity(5), S_OK);
  EXPECT_EQ(a.GetCapacity(), 16);
  EXPECT_EQ(a.SetCapacity(16), S_OK);
  EXPECT_EQ(a.GetCapacity(), 16);
  EXPECT_EQ(a.SetCapacity(40), S_OK);  // more than double: exactly what was asked
  EXPECT_EQ(a.GetCapacity(), 40);
  EXPECT_EQ(a.GetSize(), 0);
}

TEST(GrowableArrayTest, InsertAndRemoveCheckTheirIndexAndKeepOrder) {
  GrowableArray<int*> a;
  int v[4];
  EXPECT_EQ(a.Insert(1, &v[0]), E_INVALIDARG);
  EXPECT_EQ(a.Insert(0, &v[1]), S_OK);
  EXPECT_EQ(a.Insert(0, &v[0]), S_OK);
  EXPECT_EQ(a.Insert(a.GetSize(), &v[3]), S_OK);  // at count appends
  EXPECT_EQ(a.Insert(2, &v[2]), S_OK);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.GetAt(i), &v[i]);
  EXPECT_EQ(a.Remove(4), E_INVALIDARG);
  EXPECT_EQ(a.Remove(-1), E_INVALIDARG);
  EXPECT_EQ(a.GetSize(), 4);
  EXPECT_EQ(a.Remove(1), S_OK);
  EXPECT_EQ(a.GetAt(1), &v[2]);
  EXPECT_EQ(a.GetSize(), 3);
  EXPECT_EQ(a.GetCapacity(), 16);  // removal never shrinks
  EXPECT_EQ(a.GetAt(3), nullptr);  // checked read past the end
}

TEST(GrowableArrayTest, RemoveAllFreesSoTheNextAddStartsAtSixteen) {
  GrowableArray<int*> a;
  ASSERT_EQ(a.SetCapacity(100), S_OK);
  ASSERT_EQ(a.Add(nullptr), S_OK);
  EXPECT_EQ(a.RemoveAll(), S_OK);
  EXPECT_EQ(a.GetData(), nullptr);
  EXPECT_EQ(a.GetSize(), 0);
  EXPECT_EQ(a.GetCapacity(), 0);
  ASSERT_EQ(a.Add(nullptr), S_OK);
  EXPECT_EQ(a.GetCapacity(), 16);
}

TEST(GrowableArrayTest, TheGenerationMovesWithEveryChangeOfTheItemsOnly) {
  GrowableArray<int*> a;
  int v[2];
  uint64_t seen = a.Generation();
  auto moved = [&] {
    const bool m = a.Generation() != seen;
    seen = a.Generation();
    return m;
  };
  EXPECT_TRUE((a.Add(&v[0]), moved()));
  EXPECT_TRUE((a.Insert(0, &v[1]), moved()));
  EXPECT_FALSE((a.SetCapacity(100), moved()));  // room only
  EXPECT_FALSE((a.Insert(5, &v[0]), moved()));  // refused
  EXPECT_FALSE((a.Remove(2), moved()));         // refused
  EXPECT_FALSE((a.GetAt(0), a.IndexOf(&v[0]), moved()));
  EXPECT_TRUE((a.Remove(0), moved()));
  EXPECT_TRUE((a.RemoveAll(), moved()));
  EXPECT_TRUE((a.Add(&v[0]), moved()));
}

TEST(GuiUtilitiesTest, BracketTagStartKeepsTagsWhole) {
  const struct {
    const char* text;
    int32_t expected;
  } cases[] = {
      {"", 0},
      {"plain words", 0},
      {"closed [tag] here", 0},  // a ']' met first: nothing open
      {"cut before [open", 11},  // an unclosed tag moves to the next line
      {"[whole line open", 0},   // cutting at 0 would leave an empty line
      {"a [b] then [c", 11},
  };
  for (const auto& c : cases) EXPECT_EQ(FindBracketTagStart(c.text), c.expected) << c.text;
  EXPECT_EQ(FindBracketTagStart(nullptr), 0);
}

TEST(GuiUtilitiesTest, ListItemRecordResetMarksItsTwoEmptyFields) {
  ListItemRecord r;
  std::memset(r.bytes, 0x5A, sizeof(r.bytes));
  r.Reset();
  for (int i = 0; i < 120; ++i) {
    const bool minusOne = (i >= 36 && i < 40) || (i >= 64 && i < 66);
    EXPECT_EQ(r.bytes[i], minusOne ? 0xFF : 0) << i;
  }
}

}  // namespace
}  // namespace vaelmoor
