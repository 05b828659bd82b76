#include "core/lazy_record_slots.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace vaelmoor {
namespace {

struct Row {
  int32_t id = -1;
  uint8_t flag = 1;
  char16_t name[4] = {};
};
using Rows = LazyRecordSlots<Row, 12, 4>;

bool IsDefault(const Row& r) {
  return r.id == -1 && r.flag == 1 && r.name[0] == 0 && r.name[3] == 0;
}

TEST(LazyRecordSlotsTest, UnwrittenSlotsReadTheirDefaultsAndWritesLandInTheirOwnSlot) {
  Rows rows;
  for (int32_t i = 0; i < Rows::size(); ++i) EXPECT_TRUE(IsDefault(std::as_const(rows)[i])) << i;
  rows[5].id = 50;
  rows[5].name[0] = u'a';
  rows[11].id = 110;
  for (int32_t i = 0; i < Rows::size(); ++i) {
    const Row& r = std::as_const(rows)[i];
    if (i == 5) {
      EXPECT_EQ(r.id, 50);
      EXPECT_EQ(r.name[0], u'a');
    } else if (i == 11) {
      EXPECT_EQ(r.id, 110);
    } else {
      EXPECT_TRUE(IsDefault(r)) << i;  // block neighbours and other blocks alike
    }
  }
  rows.Clear();
  for (int32_t i = 0; i < Rows::size(); ++i) EXPECT_TRUE(IsDefault(std::as_const(rows)[i])) << i;
}

TEST(LazyRecordSlotsTest, SlotsOutsideTheTableReadDefaultsAndKeepNoWrite) {
  Rows rows;
  for (int32_t slot : {-1, 12, 1000}) {
    rows[slot].id = 7;
    EXPECT_TRUE(IsDefault(std::as_const(rows)[slot])) << slot;
    EXPECT_TRUE(IsDefault(rows[slot])) << "a write outside is not kept for the next one";
  }
  for (int32_t i = 0; i < Rows::size(); ++i) EXPECT_TRUE(IsDefault(std::as_const(rows)[i])) << i;
}

// Records that cannot be copied or moved (sprites), held by pointer elsewhere.
struct Held {
  Held() = default;
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  std::unique_ptr<int32_t> value;
};

TEST(LazyRecordSlotsTest, MadeSlotsKeepTheirAddressAndUnmovableRecordsWork) {
  LazyRecordSlots<Held, 10, 5> slots;
  Held* first = &slots[0];
  Held* last = &slots[9];
  first->value = std::make_unique<int32_t>(3);
  for (int32_t i = 1; i < 9; ++i) slots[i].value = std::make_unique<int32_t>(i);
  EXPECT_EQ(&slots[0], first);
  EXPECT_EQ(&slots[9], last);
  ASSERT_NE(slots[0].value, nullptr);
  EXPECT_EQ(*slots[0].value, 3);
  EXPECT_EQ(slots[9].value, nullptr);
  // Outside the table: a fresh record every time.
  slots[10].value = std::make_unique<int32_t>(1);
  EXPECT_EQ(slots[10].value, nullptr);
  EXPECT_EQ(slots[-1].value, nullptr);
}

}  // namespace
}  // namespace vaelmoor
