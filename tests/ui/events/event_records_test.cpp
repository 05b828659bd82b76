// The records and accessors the event cases share.
#include "ui/events/event_records.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gui/gui_dialog.h"
#include "net/wire_bytes.h"
#include "objects/shop_npc_object.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Checks the small shared helpers by value, without a window or a connection: initialisers and
// resets are run over records filled with other values, and accessors are asked at and past their
// ends. The 0x5A fill makes a byte that Init leaves out show up, since a zero in the result can
// then only have been written.
TEST(EventRecords, MessengerInitialisersWriteTheirIdsAndDefaults) {
  MessengerMsg3204 m;
  std::memset(&m, 0x5A, sizeof(m));
  const auto* bytes = reinterpret_cast<const uint8_t*>(&MessengerMsg3204::Init(m));
  EXPECT_EQ(GetLe16(bytes), 3204);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(bytes + 4)), -1);
  EXPECT_EQ(GetLe32(bytes + 8), 4u);
  for (size_t i = 12; i < sizeof(m); ++i) EXPECT_EQ(bytes[i], 0) << i;
  MessengerMsg3514 n;
  std::memset(&n, 0x5A, sizeof(n));
  MessengerMsg3514::Init(n);
  EXPECT_EQ(n.id, 3514);
  for (uint8_t b : n.body) EXPECT_EQ(b, 0);
}

TEST(EventRecords, ReferenceResetsKeepTheirKeptFields) {
  ReferenceRecordA a{7, 1, 9, 5, 1, 2};
  // The starting values differ from the reset ones, so a field that still reads 7 or 9 was kept
  // and the others were written.
  ReferenceRecordA::Reset(a);
  EXPECT_EQ(a.kept16, 7);
  EXPECT_EQ(a.kept8, 9);
  EXPECT_EQ(a.byte, 255);
  EXPECT_EQ(a.value, 0);
  EXPECT_EQ(a.first, 0xFFFF);
  EXPECT_EQ(a.second, 0xFFFF);
  ReferenceRecordB b{7, 1, 9, 5, 3, {1, 2, 3, 4}, 6};
  ReferenceRecordB::Reset(b);
  EXPECT_EQ(b.kept16, 7);
  EXPECT_EQ(b.value, -1);
  EXPECT_EQ(b.word, 0);
  EXPECT_EQ(b.marks[3], 0xFFFF);
  EXPECT_EQ(b.last, 0);
}

TEST(EventRecords, UserValuesAndShopNpcsStopAtTheirEnds) {
  CGUIDialog d;
  // Eleven values are filled so that index 10 really holds 110; the 0 read back for it comes from
  // the limit of ten, not from an empty slot.
  for (int32_t n = 0; n < 11; ++n) d.gameValues[n] = 100 + n;
  EXPECT_EQ(GetUserValue(d, 9), 109);
  EXPECT_EQ(GetUserValue(d, 10), 0);
  // This is -1 as an unsigned index, which the limit has to catch too.
  EXPECT_EQ(GetUserValue(d, 0xFFFFFFFFu), 0);
  ClearUserValues(d);
  EXPECT_EQ(GetUserValue(d, 9), 0);

  CreateWorldScene();
  EXPECT_EQ(GetShopNpc(g_pProject, 39), g_pProject->shopNpcs.At(39));
  EXPECT_NE(GetShopNpc(g_pProject, 39), nullptr);
  // Slots run from 0 to 39, so 40 is the first index past the end.
  EXPECT_EQ(GetShopNpc(g_pProject, 40), nullptr);
  ReleaseWorldScene();
  EXPECT_EQ(GetShopNpc(nullptr, 0), nullptr);
  EXPECT_TRUE(IsPairSet(0, 3));
  EXPECT_FALSE(IsPairSet(-1, 3));
}

}  // namespace
}  // namespace vaelmoor
