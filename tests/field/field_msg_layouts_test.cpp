/*
 * Builds messages from their layouts with Init or InitFieldLayout and compares the resulting bytes
 * with fixed expectations. One test walks the whole layout table and derives header, serial and
 * defaults from each row, while the others pin chosen messages to literal offsets and values so
 * that a wrong row also shows. Named setters and getters are checked against raw access at the
 * same offsets. The tests share the global SendSerial, which must be set before Init because the
 * layouts that copy it do so at that moment.
 */
#include "field/field_msg_layouts.h"

#include <gtest/gtest.h>

#include <vector>

namespace vaelmoor {
namespace {

// SendSerial outlives a single test, so the fixture puts it back to 1 and no test inherits the
// serial another one chose.
class FieldMsgLayoutsTest : public ::testing::Test {
 protected:
  void TearDown() override { SendSerial = 1; }
};

TEST_F(FieldMsgLayoutsTest, HeaderOnlyMessageCarriesTheSerialOfItsBuild) {
  SendSerial = 0x12345678;
  FieldMsg215 m;
  m.Init();
  const std::vector<uint8_t> expected = {0x05, 0x01, 0xD7, 0x00, 0x0C, 0x00,
                                         0xE8, 0x01, 0x78, 0x56, 0x34, 0x12};
  EXPECT_EQ(std::vector<uint8_t>(m.data(), m.data() + 12), expected);
  SendSerial = 9;
  EXPECT_EQ(m.U32(8), 0x12345678u);  // built, not sent: the serial stays
}

// Every layout of the table: header words, serial rule and each default in place.
TEST_F(FieldMsgLayoutsTest, EveryLayoutWritesItsHeaderAndDefaults) {
  SendSerial = 0xA5A5F00D;
  // A lower bound on the table's size, since the loop below would pass without checking anything
  // if the table were empty.
  ASSERT_GT(AllFieldLayouts().size(), 600u);
  for (const FieldLayout* layout : AllFieldLayouts()) {
    SCOPED_TRACE(layout->name);
    ASSERT_GE(layout->bytes, layout->size);
    // The buffer starts as 0xCC, so a byte that InitFieldLayout fails to write cannot pass for a
    // zero.
    std::vector<uint8_t> m(layout->bytes, 0xCC);
    InitFieldLayout(*layout, m.data());
    // Type and marker are read as one little-endian word: type 215 gives 0x00D70105, stored as 05
    // 01 D7 00.
    EXPECT_EQ(GetLe32(m.data()), layout->type * 65536u + 0x0105u);
    EXPECT_EQ(GetLe16(m.data() + 4), layout->size);
    // A kHeaderPartial layout leaves its check and serial words unwritten, so they still hold the
    // 0xCC fill and are not compared. For the others the check is the sum of marker, type and size
    // cut to 16 bits: 0x105 + 0xD7 + 0x0C = 0x1E8 for type 215.
    if (layout->serial != kHeaderPartial) {
      EXPECT_EQ(GetLe32(m.data() + 4) >> 16, (0x105u + layout->type + layout->size) & 0xFFFFu);
      EXPECT_EQ(GetLe32(m.data() + 8), layout->serial == kSerialCopied ? 0xA5A5F00Du : 0u);
    }
    std::vector<bool> has_default(layout->bytes, false);
    for (uint32_t f = 0; f < layout->fill_count; ++f) {
      const FieldFill& fill = layout->fills[f];
      // A fill width of 0 stands for an entry without a plain value to compare, so its whole
      // stride counts as covered. The inner loop then only marks those bytes, which keeps the zero
      // check further down from judging them.
      const uint32_t width = fill.width == 0 ? fill.stride : fill.width;
      for (uint32_t i = 0; i < fill.count; ++i) {
        const uint32_t at = fill.offset + i * fill.stride;
        // This has to stop the test before the loop below, which uses the same positions to index
        // m and has_default.
        ASSERT_LE(at + width, layout->bytes) << "default outside the structure";
        for (uint32_t b = 0; b < width; ++b) {
          if (fill.width != 0) {
            EXPECT_EQ(m[at + b], static_cast<uint8_t>(static_cast<uint32_t>(fill.value) >> (8 * b)))
                << "at " << at + b;
          }
          has_default[at + b] = true;
        }
      }
    }
    // The scan runs to layout->bytes and not to layout->size, because a structure can be longer
    // than its size word says and the tail must be initialised too.
    for (uint32_t at = 12; at < layout->bytes; ++at)
      if (!has_default[at]) {
        ASSERT_EQ(m[at], 0) << "body byte " << at << " not zero";
      }
  }
}

// A request that is the head of a longer answer shares its id; the lookup by id stays the answer's.
TEST_F(FieldMsgLayoutsTest, TheLookupByIdFindsTheAnswerBesideItsShortRequest) {
  const FieldLayout* found = FindFieldLayout(707);
  ASSERT_NE(found, nullptr);
  // The addresses are compared, so the lookup has to return the message's own kLayout row and not
  // an equal copy.
  EXPECT_EQ(found, &FieldMsg707::kLayout);
  EXPECT_EQ(found->bytes, 9652u);
  const FieldMsg707Request request = FieldMsg707Request().Init().SetFoundIndex(-1);
  EXPECT_EQ(GetLe16(request.data() + 2), 707);
  EXPECT_EQ(GetLe16(request.data() + 4), 16);
  EXPECT_EQ(GetLe32(request.data() + 12), 0xFFFFFFFFu);
}

TEST_F(FieldMsgLayoutsTest, PlayerMoveLayoutHasItsDefaults) {
  SendSerial = 77;
  FieldMsg39 m;
  m.Init();
  EXPECT_EQ(FieldMsg39::kBytes, 48u);
  EXPECT_EQ(m.U32(8), 77u);
  EXPECT_EQ(m.U32(12), 0u);
  EXPECT_EQ(m.F32(16), 0.0f);
  EXPECT_EQ(m.U32(32), 0xFFFFFFFFu);
  EXPECT_EQ(m.U16(36), 0xFFFFu);
  EXPECT_EQ(m.U32(40), 0u);
  EXPECT_EQ(m.U8(44), 0u);
}

TEST_F(FieldMsgLayoutsTest, ReceiveOnlyLayoutsKeepTheirSpecialHeaders) {
  FieldMsg938 partial;
  // The 0xEE fill goes in before Init, so the header words Init leaves alone can be told from
  // words it set to zero.
  std::memset(partial.data(), 0xEE, FieldMsg938::kBytes);
  partial.Init();
  EXPECT_EQ(partial.U16(4), 32u);
  EXPECT_EQ(partial.U16(6), 0xEEEEu);  // check word untouched
  EXPECT_EQ(partial.U32(8), 0xEEEEEEEEu);
  EXPECT_EQ(partial.U32(28), 0xFFFFFFFFu);

  FieldMsg1855 wide;
  // The size word says 16 although the structure has 100 bytes, and the defaults lie beyond those
  // 16. Bytes 27 and 28 and the words at 92 and 96 mark the two edges of the 0xFF stretch.
  wide.Init();
  EXPECT_EQ(FieldMsg1855::kBytes, 100u);
  EXPECT_EQ(wide.U16(4), 16u);
  EXPECT_EQ(wide.U8(27), 0u);
  EXPECT_EQ(wide.U8(28), 0xFFu);
  EXPECT_EQ(wide.U8(91), 0xFFu);
  EXPECT_EQ(wide.U32(92), 0xFFFFFFFFu);
  EXPECT_EQ(wide.U32(96), 0u);

  // Two more receive-only layouts whose defaults reach past their size word.
  FieldMsg1863 longer;
  longer.Init();
  EXPECT_EQ(longer.U16(4), 16u);
  EXPECT_EQ(longer.U32(20), 0xFFFFFFFFu);
}

TEST_F(FieldMsgLayoutsTest, TypeWithTwoLayoutsHasBoth) {
  FieldMsg325Bare bare;
  FieldMsg325 full;
  bare.Init();
  full.Init();
  EXPECT_EQ(bare.U16(4), 12u);
  EXPECT_EQ(full.U16(4), 16u);
  EXPECT_EQ(full.U32(12), 0xFFFFFFFFu);
  // With two layouts for type 325, the lookup by id yields the 12-byte one; the 16-byte form is
  // reached through its own class. An id without a layout, such as 1, yields nullptr.
  EXPECT_EQ(FindFieldLayout(325)->size, 12u);
  EXPECT_EQ(FindFieldLayout(24)->bytes, 432u);
  EXPECT_EQ(FindFieldLayout(21)->bytes, 256u);
  EXPECT_EQ(FindFieldLayout(1), nullptr);
}

// Marks the first and last byte of a 184-byte record, so a wrong start or stride shows at either
// end.
void MarkItemRecord(uint8_t* record) {
  record[0] = 0x42;
  record[183] = 0x24;
}

TEST_F(FieldMsgLayoutsTest, EmbeddedRecordsAreBuiltByTheirConstructor) {
  SetFieldRecordConstructor(kItemDataRecord, &MarkItemRecord);
  auto m = std::make_unique<FieldMsg170>();
  m->Init();
  // The constructor is registered per record kind and not per message, so it is cleared as soon as
  // this message is built; otherwise later Init calls in other tests would run it too.
  SetFieldRecordConstructor(kItemDataRecord, nullptr);
  EXPECT_EQ(m->U32(12), 0xFFFFFFFFu);
  EXPECT_EQ(m->U8(16), 0x42);
  // Forty records follow each other from byte 16: the last starts at 16 + 184 * 39 = 7192 and ends
  // at byte 7375.
  EXPECT_EQ(m->U8(16 + 184 * 39), 0x42);
  EXPECT_EQ(m->U8(16 + 184 * 40 - 1), 0x24);
}

TEST_F(FieldMsgLayoutsTest, PrefilledMessagesCarryTheStartSerial) {
  EXPECT_EQ(PrefilledMsg108.U32(8), 1u);
  EXPECT_EQ(PrefilledMsg108.U32(12), 0xFFFFFFFFu);
  EXPECT_EQ(PrefilledMsg125.U32(8), 1u);
  EXPECT_EQ(PrefilledMsg239.U32(12), 0xFFFFFFFFu);
  EXPECT_EQ(PrefilledMsg352.U32(32), 0xFFFFFFFFu);
}

TEST_F(FieldMsgLayoutsTest, ReceivedCopyTakesNoMoreThanSizeAvailableOrLayout) {
  std::vector<uint8_t> message(60, 0xAB);
  WriteFieldMsgHeader(message.data(), 19, 60, 0);
  struct Case {
    uint16_t size_word;
    size_t available;
    size_t copied;
  };
  // The expected count is the smallest of size word, available bytes and the layout's 36. The last
  // case offers 8 bytes, less than the 12-byte header, and nothing is copied.
  for (const Case c : {Case{60, 60, 36}, Case{20, 60, 20}, Case{60, 24, 24}, Case{60, 8, 0}}) {
    // Only the size word changes, so the check word still belongs to size 60; the copy length does
    // not depend on the two agreeing.
    PutLe16(message.data() + 4, c.size_word);
    FieldMsg19 record;
    record.Init();
    EXPECT_EQ(record.CopyReceived(message.data(), c.available), c.copied);
    if (c.copied >= 16) {
      EXPECT_EQ(record.U8(c.copied - 1), 0xAB);
    } else {
      EXPECT_EQ(record.U32(12), 0xFFFFFFFFu);  // the default stays
    }
    // The first byte after the copied part must still be the 0 from Init and not the message's
    // 0xAB. A full copy of 36 is left out because byte 36 would lie past the record.
    if (c.copied < 36 && c.copied > 0) {
      EXPECT_EQ(record.U8(c.copied), 0u);
    }
  }
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(FieldMsgLayoutsTest, TheStagesAppearanceLayoutStartsWithItsDefaults) {
  SendSerial = 41;
  FieldMsg30 m;
  m.Init();
  EXPECT_EQ(FieldMsg30::kBytes, 416u);
  // The check word again: 261 + 30 + 416 = 707, which is 0x02C3.
  EXPECT_EQ(m.U16(6), 0x02C3u);
  EXPECT_EQ(m.U32(8), 41u);
  EXPECT_EQ(m.I32(12), -1);
  EXPECT_EQ(m.U8(71), 255);
  EXPECT_EQ(m.U8(72), 255);
  for (size_t at = 217; at <= 224; ++at) EXPECT_EQ(m.U8(at), 1) << at;
  EXPECT_EQ(m.I32(244), -1);
  EXPECT_EQ(m.U16(260), 65535u);
  EXPECT_EQ(m.U8(262), 255);
  EXPECT_EQ(m.I32(300), -1);
  EXPECT_EQ(m.I32(328), -1);
  EXPECT_EQ(m.I32(332), -1);
  EXPECT_EQ(m.U8(360), 1);
  EXPECT_EQ(m.U8(361), 1);
  EXPECT_EQ(m.I32(384), -1);
  EXPECT_EQ(m.I32(408), -1);
  EXPECT_EQ(m.U8(64), 0);
  EXPECT_EQ(m.U32(132), 0u);
}

TEST_F(FieldMsgLayoutsTest, StageMessageLayoutsKnownAnswers) {
  SendSerial = 5;
  struct Case {
    uint16_t type;
    uint16_t size;
    uint32_t serial;
    std::vector<std::pair<size_t, uint8_t>> bytes;  // body bytes other than 0
  };
  const std::vector<Case> cases = {
      {29, 24, 5, {{12, 0xFF}, {13, 0xFF}, {14, 0xFF}, {15, 0xFF}}},
      {77,
       40,
       5,
       {{12, 0xFF},
        {13, 0xFF},
        {14, 0xFF},
        {15, 0xFF},
        {16, 0xFF},
        {17, 0xFF},
        {18, 0xFF},
        {19, 0xFF},
        {26, 0xFF},
        {27, 0xFF},
        {28, 0xFF}}},
      {204, 20, 0, {}},
      {367, 20, 0, {{12, 0xFF}, {13, 0xFF}}},
      // The inspected character's id starts as none.
      {533, 16, 0, {{12, 0xFF}, {13, 0xFF}, {14, 0xFF}, {15, 0xFF}}},
      {566, 16, 0, {{12, 0xFF}, {13, 0xFF}, {14, 0xFF}, {15, 0xFF}}},
      {702, 24, 0, {{12, 0xFF}, {13, 0xFF}, {14, 0xFF}, {15, 0xFF}, {20, 1}}},
      // The 32-bit field of 724 sits at byte 18, after the byte at 16.
      {724, 24, 0, {{16, 0xFF}}},
      {757, 24, 0, {{20, 0xFF}}},
      {1024, 28, 0, {}},
  };
  for (const Case& c : cases) {
    const FieldLayout* layout = FindFieldLayout(c.type);
    ASSERT_NE(layout, nullptr) << c.type;
    std::vector<uint8_t> m(layout->bytes, 0xCC);
    InitFieldLayout(*layout, m.data());
    EXPECT_EQ(GetLe16(m.data() + 4), c.size) << c.type;
    EXPECT_EQ(GetLe32(m.data() + 8), c.serial) << c.type;
    // The expected body starts as zeros and takes the listed bytes, whose offsets count from the
    // start of the message, hence the 12 subtracted for the header. A row with an empty list, such
    // as 204, therefore demands an all-zero body.
    std::vector<uint8_t> expected(c.size - 12u, 0);
    for (const auto& [at, value] : c.bytes) expected[at - 12] = value;
    EXPECT_EQ(std::vector<uint8_t>(m.begin() + 12, m.begin() + c.size), expected) << c.type;
  }
}

TEST_F(FieldMsgLayoutsTest, TheStagesLargeRecordHasItsSeventyEntries) {
  FieldMsg588 m;
  m.Init();
  EXPECT_EQ(FieldMsg588::kBytes, 8132u);
  EXPECT_EQ(m.U16(6), 8981u);
  for (size_t at = 12; at < 5892; ++at) ASSERT_EQ(m.U8(at), 0) << at;
  for (size_t r = 0; r < 70; ++r) {
    // The 70 entries of 32 bytes fill the rest of the message exactly: 5892 + 70 * 32 = 8132, the
    // value of kBytes.
    const size_t at = 5892 + r * 32;
    EXPECT_EQ(m.U16(at), 0u);
    EXPECT_EQ(m.I32(at + 4), 1) << r;
    EXPECT_EQ(m.I32(at + 8), 0);
    EXPECT_EQ(m.I32(at + 12), 0);
    EXPECT_EQ(m.I32(at + 16), -1) << r;
    for (size_t b = 20; b < 32; ++b) EXPECT_EQ(m.U8(at + b), 0);
  }
}

// Named fields start from the row's defaults and write only their own bytes, little-endian.
TEST_F(FieldMsgLayoutsTest, NamedFieldsSitAtTheirOffsets) {
  FieldMsg168 m;
  m.Init();
  EXPECT_EQ(m.Row(), 0xFFFF);
  EXPECT_EQ(m.Content(), -1);
  EXPECT_EQ(m.Index(), 0xFFFF);
  EXPECT_EQ(m.Form(), 0);
  const std::vector<uint8_t> before(m.data(), m.data() + FieldMsg168::kBytes);
  // Each setter returns the message itself, which is what lets calls be chained; the address check
  // below would fail if one returned a copy.
  FieldMsg168& same = m.SetTab(0x1234).SetForm(9);
  EXPECT_EQ(&same, &m);
  for (size_t at = 0; at < FieldMsg168::kBytes; ++at) {
    const uint8_t expected = at == 20 ? 0x34 : at == 21 ? 0x12 : at == 24 ? 9 : before[at];
    EXPECT_EQ(m.data()[at], expected) << "byte " << at;
  }
  FieldMsg111 use;
  use.Init();
  EXPECT_EQ(use.Pocket(), 255);
  EXPECT_EQ(use.Slot(), 255);
}

// A 64-bit field is two little-endian words, low first; a run's entry i sits i widths after its
// start, and an index past the run reads 0 and writes nothing.
TEST_F(FieldMsgLayoutsTest, WideFieldsAndRunsOfFieldsSitAtTheirOffsets) {
  FieldMsg107 money;
  money.Init();
  money.SetNewMoney(-2).SetExtraAmount(0x0102030405060708);
  EXPECT_EQ(money.U32(12), 0xFFFFFFFEu);
  EXPECT_EQ(money.U32(16), 0xFFFFFFFFu);
  EXPECT_EQ(money.U32(20), 0x05060708u);
  EXPECT_EQ(money.U32(24), 0x01020304u);
  EXPECT_EQ(money.NewMoney(), -2);
  EXPECT_EQ(money.ExtraAmount(), 0x0102030405060708);

  FieldMsg74 loot;
  loot.Init();
  EXPECT_EQ(loot.OwnerCharacterId(), 0xFFFFFFFFu);
  const std::vector<uint8_t> before(loot.data(), loot.data() + FieldMsg74::kBytes);
  // Item ids start at byte 40, so id 6 sits at 64 and an id 7 would land at 68, just past the run.
  // The two writes with index 7 must leave no trace, which the loop below confirms byte by byte.
  loot.SetItemId(6, 8010001).SetItemY(1, -3).SetItemId(7, 99).SetItemY(7, 5);
  for (size_t at = 0; at < FieldMsg74::kBytes; ++at) {
    if (at >= 64 && at < 68) continue;   // item 6's id
    if (at == 84 || at == 85) continue;  // item 1's y
    EXPECT_EQ(loot.data()[at], before[at]) << "byte " << at;
  }
  EXPECT_EQ(loot.I32(64), 8010001);
  EXPECT_EQ(loot.U16(84), 0xFFFD);
  EXPECT_EQ(loot.ItemId(6), 8010001);
  EXPECT_EQ(loot.ItemY(1), -3);
  EXPECT_EQ(loot.ItemId(7), 0);
  EXPECT_EQ(FieldMsg74::kItemIdCount, 7u);

  FieldMsg79 list;
  list.SetFacing(199, 0xFF).SetHorizontalSpeed(199, 2.5f);
  // The last facing byte is at 4215, directly before the speeds begin at 4216, so a run one entry
  // too long would overwrite the first speed.
  EXPECT_EQ(list.U8(4016 + 199), 0xFF);
  EXPECT_EQ(list.F32(4216 + 4 * 199), 2.5f);
}

TEST_F(FieldMsgLayoutsTest, TypedAccessOfEachWidthAndSign) {
  FieldMsgBytes<24> m;
  m.Set<float>(12, 1.5f);
  EXPECT_EQ(m.U32(12), 0x3FC00000u);
  EXPECT_EQ(m.Get<float>(12), 1.5f);
  m.Set<int16_t>(16, -2);
  EXPECT_EQ(m.U16(16), 0xFFFE);
  EXPECT_EQ(m.Get<int16_t>(16), -2);
  EXPECT_EQ(m.Get<uint16_t>(16), 0xFFFE);
  m.Set<int8_t>(18, -1);
  EXPECT_EQ(m.Get<int8_t>(18), -1);
  EXPECT_EQ(m.Get<uint8_t>(18), 255);
  m.Set<int32_t>(20, -5);
  EXPECT_EQ(m.U32(20), 0xFFFFFFFBu);
  EXPECT_EQ(m.Get<int32_t>(20), -5);
  // Byte 19 lies between the one-byte write at 18 and the four-byte write at 20, so it shows that
  // neither spilled over. No Init ran here, so the storage itself starts out as zero.
  EXPECT_EQ(m.U8(19), 0);
}
}  // namespace
}  // namespace vaelmoor
