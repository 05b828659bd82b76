// The messenger link's kept records and the list answers' parsing.
#include "net/messenger_records.h"

#include <gtest/gtest.h>

#include <vector>

#include "messenger_link_fixture.h"
#include "net/wire_bytes.h"

namespace vaelmoor {
namespace {

// A list answer whose entries carry their index + 1 in every byte.
std::vector<uint8_t> ListAnswer(uint16_t id, uint32_t count, size_t entryBytes, size_t bytes) {
  std::vector<uint8_t> m(8 + bytes, 0);
  PutLe16(m.data(), id);
  m[2] = 0xAB;
  PutLe32(m.data() + 4, count);
  for (size_t i = 0; i < bytes; ++i) m[8 + i] = static_cast<uint8_t>(i / entryBytes + 1);
  return m;
}

TEST(MessengerListParserTest, EntriesAreCopiedNoFurtherThanTheCountTheRecordOrTheMessageAllow) {
  const struct {
    uint16_t id;
    uint32_t count;
    size_t bytes;  // entry bytes the message holds
    uint32_t copied;
  } cases[] = {
      {3107, 3, 3 * 52, 3},        // as the server said
      {3107, 5000, 2 * 52, 2},     // a count promising more than the bytes hold
      {3319, 200, 200 * 32, 180},  // more than the record holds
      {3601, 2, 2 * 36 + 10, 2},   // bytes past the count are not read
      {3103, 0, 4 * 32, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const MessengerListShape* shape = FindMessengerList(c.id);
    ASSERT_NE(shape, nullptr);
    const auto size = static_cast<size_t>(shape->entrySize);
    const auto m = ListAnswer(c.id, c.count, size, c.bytes);
    const auto record = ParseMessengerList(*shape, m.data(), static_cast<int32_t>(m.size()));
    ASSERT_EQ(record.size(), 8 + size * static_cast<size_t>(shape->capacity));
    EXPECT_EQ(GetLe16(record.data()), c.id);
    EXPECT_EQ(record[2], 0xAB);
    EXPECT_EQ(GetLe32(record.data() + 4), c.copied);
    for (uint32_t i = 0; i < c.copied; ++i) EXPECT_EQ(record[8 + size * i + size - 1], i + 1);
  }
}

TEST(MessengerListParserTest, ACutShortDirectoryEntryIsZeroFilledAndTheRestKeepTheirDefaults) {
  const MessengerListShape& shape = *FindMessengerList(3107);
  const auto m = ListAnswer(3107, 4, 52, 52 + 10);  // one whole entry and ten bytes of a second
  const auto record = ParseMessengerList(shape, m.data(), static_cast<int32_t>(m.size()));
  EXPECT_EQ(GetLe32(record.data() + 4), 2u);
  const uint8_t* second = record.data() + 8 + 52;
  EXPECT_EQ(second[9], 2);
  EXPECT_EQ(second[10], 0);
  EXPECT_EQ(GetLe32(second + 44), 0u);  // zero, not the default -1
  const uint8_t* third = record.data() + 8 + 2 * 52;
  EXPECT_EQ(GetLe32(third), 0xFFFFFFFFu);
  EXPECT_EQ(GetLe32(third + 44), 0xFFFFFFFFu);

  const uint8_t tiny[3] = {0x33, 0x0C, 0};
  const auto empty = ParseMessengerList(shape, tiny, 3);
  EXPECT_EQ(GetLe32(empty.data() + 4), 0u);
  EXPECT_EQ(GetLe32(empty.data() + 8), 0xFFFFFFFFu);
}

TEST(MessengerRecordsTest, DefaultsResetAndTheReturnToCharacterSelection) {
  MessengerRecords r;
  EXPECT_EQ(GetLe32(r.guildDirectory.data()), 0xFFFFFFFFu);
  EXPECT_EQ(GetLe32(r.allianceTable.data() + 44), 0xFFFFFFFFu);
  EXPECT_EQ(r.memberSlots[29], 0xFF);
  EXPECT_EQ(GetLe32(r.masterInfo.data() + 26), 1u);
  EXPECT_EQ(GetLe32(r.relatedListsB.data() + 160), 0xFFFFFFFFu);
  EXPECT_EQ(r.word256, 256u);
  EXPECT_EQ(r.wordsC[3], 0xFFFFFFFFu);

  r.word256 = 0;
  r.guildDirectory[100] = 9;
  r.masterCounters[9] = 5;
  r.Reset();
  EXPECT_EQ(r.memberSlots[29], 0);
  EXPECT_EQ(GetLe16(r.masterInfo.data()), 0);
  EXPECT_EQ(GetLe16(r.masterCounters.data()), 0);
  EXPECT_EQ(r.masterCounters[9], 5);  // only the first 8 bytes go
  EXPECT_EQ(r.word256, 256u);
  EXPECT_EQ(r.guildDirectory[100], 9);  // answers stay over a reset

  PutLe32(r.relatedListsB.data() + 4, 7);
  r.ClearData();
  EXPECT_EQ(GetLe32(r.relatedListsB.data() + 4), 0xFFFFFFFFu);
  EXPECT_EQ(GetLe32(r.guildDirectory.data()), 0u);
}

using MessengerListDispatchTest = test::MessengerLinkFixture;

TEST_F(MessengerListDispatchTest, AListAnswerReachesItsHandlerParsedAndTheGuildInfoClears) {
  On(ListAnswer(3601, 1000, 36, 3 * 36));
  ASSERT_EQ(port_.payloads.size(), 1u);
  EXPECT_EQ(port_.payloads[0].size(), 8u + 50 * 36);
  EXPECT_EQ(GetLe32(port_.payloads[0].data() + 4), 3u);

  link_.guildInfo.fill(7);
  link_.ClearData();
  EXPECT_EQ(GetLe16(link_.guildInfo.data()), 3113);
  EXPECT_EQ(GetLe32(link_.guildInfo.data() + 4), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace vaelmoor
