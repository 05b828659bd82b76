#include "core/lazy_record_slots.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vaelmoor
