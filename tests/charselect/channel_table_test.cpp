/*
 * Checks the channel table at three levels: filled from a map of groups, overwritten from a raw
 * message, and used through a created chapter. Channel and AddGroup build the input maps, Fill
 * turns map order into server and channel indices, CopyFromMessage writes the same records from
 * bytes, and Find is the bounds-checked lookup that most checks read through. Between them stand
 * two tests of the loader for the experience rows, which read table files written on the spot. The
 * chapter tests add shared state around the table, such as the chosen indices, ChapterPhase and
 * the log.
 */
#include "charselect/channel_table.h"

#include <gtest/gtest.h>

#include <cstring>

#include "charselect/channel_exp_table.h"
#include "gamedata/gamedata_test_files.h"
#include "net/wire_bytes.h"
#include "platform/message_box.h"
#include "select_test_fixture.h"

namespace vaelmoor::test {
namespace {

// The fields get values that differ from one another, so a field copied from the wrong source
// shows up. The port follows from the id: channel 40 listens on 7040.
std::unique_ptr<ServerInfo> Channel(uint16_t id, uint8_t state, uint32_t users = 5,
                                    uint32_t capacity = 100,
                                    const std::string& address = "10.0.0.1") {
  auto s = std::make_unique<ServerInfo>();
  s->server_id = id;
  s->value5 = state;
  s->value1 = users;
  s->value2 = capacity;
  s->value3 = 0x1234;  // kind
  s->value4 = 0x56;    // flags
  s->port = 7000 + id;
  s->second_word = 0xBEEF;
  s->address = address;
  return s;
}

// Key and id are separate arguments so that a test can tell map order from identity. The reference
// is taken before the move empties g, and it holds while the map owns the group. The key must be
// unused: emplace inserts nothing for a taken key, and the group would be destroyed.
GroupInfo& AddGroup(ServerGroups& groups, int key, uint16_t id) {
  auto g = std::make_unique<GroupInfo>();
  g->group_id = id;
  GroupInfo& ref = *g;
  groups.emplace(key, std::move(g));
  return ref;
}

TEST(ChannelTableTest, PlacesGroupsAndChannelsByOrdinalNotById) {
  ServerGroups groups;
  // Key and id are both 7, yet as the first group it belongs at server index 0. Channels 40, 41
  // and 45 likewise become indices 0, 1 and 2.
  GroupInfo& only = AddGroup(groups, 7, 7);
  only.servers.emplace(40, Channel(40, 1, 12, 300));
  only.servers.emplace(41, Channel(41, 2));
  only.servers.emplace(45, Channel(45, 0));
  ChannelTable table;
  table.Fill(groups, 0, 0);

  EXPECT_EQ(table.group_count(), 1);
  const ChannelRecord* first = table.Find(0, 0);
  EXPECT_EQ(first->groupId, 7);
  EXPECT_EQ(first->channelId, 40);
  EXPECT_EQ(first->state, 1);
  EXPECT_EQ(first->userCount, 12u);
  EXPECT_EQ(first->capacity, 300);
  EXPECT_EQ(first->port, 7040);
  EXPECT_EQ(first->word1, 0xBEEF);
  EXPECT_EQ(first->kind, 0x1234);
  EXPECT_EQ(first->flags, 0x56);
  EXPECT_STREQ(first->address, "10.0.0.1");
  EXPECT_EQ(table.Find(0, 2)->channelId, 45);
  // A group of 3 channels leaves the rest of its server closed and zero.
  for (int c = 3; c < kChannelsPerServer; ++c) {
    const ChannelRecord* r = table.Find(0, c);
    EXPECT_EQ(r->state, 0);
    EXPECT_EQ(r->groupId, 0);
    EXPECT_EQ(r->port, 0);
  }
  // Nothing landed at server index 7.
  EXPECT_EQ(table.Find(7, 0)->groupId, 0);
  // After a fill with 0, 0 this global holds the group's id, 7, and not its position, 0.
  EXPECT_EQ(SelectedServerId, 7);
}

TEST(ChannelTableTest, EmptyEntriesKeepTheirOrdinalAndExtrasAreDropped) {
  ServerGroups groups;
  // 14 groups of 20 channels overrun the 12 x 18 table both ways. Ids start at 100 to keep them
  // apart from the keys, so key 11 shows up as group 111.
  for (int g = 0; g < 14; ++g) {
    GroupInfo& group = AddGroup(groups, g, static_cast<uint16_t>(100 + g));
    for (int c = 0; c < 20; ++c) group.servers.emplace(c, Channel(static_cast<uint16_t>(c), 1));
  }
  groups[1] = nullptr;              // a group without data still takes server index 1
  groups[2]->servers[0] = nullptr;  // a channel without data still takes channel index 0
  ChannelTable table;
  table.Fill(groups, -1, -1);

  // The count is that of the list, not of the stored servers: it stays 14 with room for 12, and
  // the empty group counts too.
  EXPECT_EQ(table.group_count(), 14);
  EXPECT_EQ(table.Find(1, 0)->groupId, 0);
  EXPECT_EQ(table.Find(2, 0)->state, 0);
  EXPECT_EQ(table.Find(2, 1)->channelId, 1);
  EXPECT_EQ(table.Find(11, 17)->groupId, 111);
  EXPECT_EQ(table.Find(11, 17)->channelId, 17);
  // One past either end, or below zero, gives null, so a caller with an unchecked index must test
  // the pointer.
  EXPECT_EQ(table.Find(12, 0), nullptr);
  EXPECT_EQ(table.Find(0, 18), nullptr);
  EXPECT_EQ(table.Find(-1, 0), nullptr);
}

TEST(ChannelTableTest, LongAddressIsCutTo19Characters) {
  ServerGroups groups;
  // 26 letters go in and 19, a to s, come out. With the terminator they fill the 20 bytes left
  // after offset 16 of a 36-byte record.
  AddGroup(groups, 1, 1).servers.emplace(1, Channel(1, 1, 0, 10, "abcdefghijklmnopqrstuvwxyz"));
  ChannelTable table;
  table.Fill(groups, 0, 0);
  EXPECT_STREQ(table.Find(0, 0)->address, "abcdefghijklmnopqrs");
}

TEST(ChannelTableTest, RefillZeroesWhatTheNewListLacks) {
  ServerGroups big;
  GroupInfo& g = AddGroup(big, 1, 1);
  for (int c = 0; c < 5; ++c) g.servers.emplace(c, Channel(static_cast<uint16_t>(c), 1));
  ChannelTable table;
  table.Fill(big, 0, 0);
  ServerGroups small;
  // Channel indices 1 to 4 existed in the first list and not in this one. If Fill wrote just what
  // it was given, index 4 would keep its state 1.
  AddGroup(small, 1, 1).servers.emplace(0, Channel(0, 2));
  table.Fill(small, 0, 0);
  EXPECT_EQ(table.Find(0, 0)->state, 2);
  EXPECT_EQ(table.Find(0, 4)->state, 0);
}

TEST(ChannelTableTest, RawMessageReplacesTheTableAtTheWireOffsets) {
  std::vector<uint8_t> message(kChannelTableMessageBytes, 0);
  // 12 header bytes, then records of 36 bytes, 18 to a server: server 3, channel 5 is record 59,
  // at 12 + 59 * 36 = 2136.
  uint8_t* record = message.data() + 12 + (18 * 3 + 5) * 36;  // server 3, channel 5
  PutLe32(record + 0, 0x00012345);
  PutLe16(record + 4, 9001);
  PutLe16(record + 6, 77);
  record[8] = 1;
  record[9] = 4;
  record[10] = 9;
  record[11] = 2;
  PutLe16(record + 12, 3);
  // Stored as 0xFFFE. The capacity is signed, so it reads back as -2 and not as 65534.
  PutLe16(record + 14, static_cast<uint16_t>(-2));
  std::memcpy(record + 16, "192.168.0.10", 12);

  ChannelTable table;
  // Set beforehand where the message holds zeros, so the last check shows that the table is
  // replaced and not merged.
  table.Find(0, 0)->state = 1;
  ASSERT_TRUE(table.CopyFromMessage(message.data(), message.size()));
  const ChannelRecord* r = table.Find(3, 5);
  EXPECT_EQ(r->userCount, 0x00012345u);
  EXPECT_EQ(r->port, 9001);
  EXPECT_EQ(r->word1, 77);
  EXPECT_EQ(r->state, 1);
  EXPECT_EQ(r->groupId, 4);
  EXPECT_EQ(r->channelId, 9);
  EXPECT_EQ(r->flags, 2);
  EXPECT_EQ(r->kind, 3);
  EXPECT_EQ(r->capacity, -2);
  EXPECT_STREQ(r->address, "192.168.0.10");
  EXPECT_EQ(table.Find(0, 0)->state, 0);
}

TEST(ChannelTableTest, RawMessageThatIsShortOrNullChangesNothing) {
  ChannelTable table;
  table.Find(2, 2)->state = 1;
  std::vector<uint8_t> message(kChannelTableMessageBytes - 1, 0);
  EXPECT_FALSE(table.CopyFromMessage(message.data(), message.size()));
  EXPECT_FALSE(table.CopyFromMessage(nullptr, kChannelTableMessageBytes));
  EXPECT_EQ(table.Find(2, 2)->state, 1);
}

TEST(ChannelTableTest, RawAddressWithoutTerminatorStaysTerminated) {
  // With 'x' in the whole message the 20 address bytes hold no terminator. The copy has to put one
  // in the last byte, which leaves 19 characters.
  std::vector<uint8_t> message(kChannelTableMessageBytes, 'x');
  ChannelTable table;
  ASSERT_TRUE(table.CopyFromMessage(message.data(), message.size()));
  EXPECT_EQ(std::strlen(table.Find(0, 0)->address), 19u);
}

class ChannelExpTest : public ScratchDirTest {};

TEST_F(ChannelExpTest, ReadsRowsInFileOrderWithTruncatedWidths) {
  EtbWriter etb(2, 1);
  etb.IntColumn(u"A");
  for (const char16_t* c : {u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I"}) etb.IntColumn(c);
  etb.TextColumn(u"J");
  // Two values too big for their fields: 70001 keeps its low 16 bits, 4465, and 300 its low 8
  // bits, 44.
  etb.Set(0, 0, u"A", 70001).Set(0, 0, u"B", 150).Set(0, 0, u"E", 300).Set(0, 0, u"I", 9);
  etb.Set(0, 0, u"J", std::u16string(80, u'q'));
  etb.Set(1, 0, u"A", 2).Set(1, 0, u"C", 100).Set(1, 0, u"J", u"second");
  etb.Save("tables/ChannelExp.etb");

  // Starts with five stale rows; the loader must leave the file's two, not seven.
  std::vector<ChannelExpRow> rows(5);
  ASSERT_TRUE(LoadChannelExpRows(u"tables/ChannelExp.etb", rows));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].key, static_cast<uint16_t>(70001));
  EXPECT_EQ(rows[0].values[0], 150);
  EXPECT_EQ(rows[0].values[3], static_cast<uint8_t>(300));
  EXPECT_EQ(rows[0].values[7], 9);
  EXPECT_EQ(rows[0].text.size(), kChannelExpTextChars);
  EXPECT_EQ(rows[1].key, 2);
  EXPECT_EQ(rows[1].values[1], 100);
  EXPECT_EQ(rows[1].text, u"second");
}

TEST_F(ChannelExpTest, MissingFileShowsTheBoxAndLeavesNoRows) {
  RecordedMessageBoxes boxes;
  // The rows are emptied on failure as well, so a caller cannot count on its old ones after a
  // false.
  std::vector<ChannelExpRow> rows(3);
  EXPECT_FALSE(LoadChannelExpRows(u"tables/ChannelExp.etb", rows));
  EXPECT_TRUE(rows.empty());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"error_Excel_channel");
  EXPECT_EQ(boxes.boxes()[0].caption, u"");
}

// The chapter's operations over the table.
using ChapterTableTest = CharSelectTest;

TEST_F(ChapterTableTest, SelectionAnswerPatchesOnlyTheSelectedRecord) {
  auto chapter = CreatedChapter();
  Record(*chapter, 1, 2, 1, 40, 200);
  // The setters below write to the record at the current indices, so both indices must be set
  // first.
  chapter->SetServerIndex(1);
  chapter->SetChannelIndex(2);
  chapter->SetSelectedChannelAddress("127.0.0.9");
  chapter->SetSelectedChannelPort(8123);
  chapter->SetSelectedChannelWord1(55);
  const ChannelRecord& r = *chapter->channel_table().Find(1, 2);
  EXPECT_EQ(chapter->GetSelectedChannelAddress(), "127.0.0.9");
  EXPECT_EQ(chapter->GetSelectedChannelPort(), 8123);
  EXPECT_EQ(chapter->GetSelectedChannelWord1(), 55);
  EXPECT_EQ(r.state, 1);
  EXPECT_EQ(r.userCount, 40u);
  EXPECT_EQ(r.capacity, 200);
}

TEST_F(ChapterTableTest, SettersAndGettersIgnoreIndicesOutsideTheTable) {
  auto chapter = CreatedChapter();
  // Both ends of both indices, each broken on its own.
  const struct {
    int32_t server;
    int32_t channel;
  } cases[] = {{0, -1}, {-1, 0}, {12, 0}, {0, 18}};
  for (const auto& c : cases) {
    chapter->SetServerIndex(c.server);
    chapter->SetChannelIndex(c.channel);
    chapter->SetSelectedChannelPort(9);
    chapter->SetSelectedChannelWord1(9);
    chapter->SetSelectedChannelAddress("1.2.3.4");
    EXPECT_EQ(chapter->GetSelectedChannelPort(), 0);
    EXPECT_EQ(chapter->GetSelectedChannelWord1(), 0);
    EXPECT_EQ(chapter->GetSelectedChannelAddress(), "");
  }
  // Looks through the whole table because an unchecked index can land on a neighbour: in a flat
  // array, server 0 with channel 18 is the place of server 1, channel 0.
  for (const ChannelRecord& r : chapter->channel_table().records()) EXPECT_EQ(r.port, 0);
}

TEST_F(ChapterTableTest, FillMovesTheWaitingChapterOnAndHidesTopObjects) {
  auto chapter = CreatedChapter();
  jObject* top = scene.Add(555, {}, kTopObjectKind);
  ChapterPhase = 2;
  ServerGroups groups;
  AddGroup(groups, 3, 3).servers.emplace(1, Channel(1, 1));
  chapter->FillChannelTable(groups);
  EXPECT_EQ(ChapterPhase.load(), 3);
  EXPECT_EQ(top->visible, 0);
  EXPECT_EQ(chapter->listed_server_count(), 1);

  // The list moves the phase on from 2 alone here. A list that comes again in phase 4 must not
  // throw the chapter back to 3.
  ChapterPhase = 4;
  chapter->FillChannelTable(groups);
  EXPECT_EQ(ChapterPhase.load(), 4);
}

TEST_F(ChapterTableTest, CopyChannelTableKeepsTheGroupCount) {
  auto chapter = CreatedChapter();
  ServerGroups groups;
  AddGroup(groups, 3, 3).servers.emplace(1, Channel(1, 1));
  AddGroup(groups, 4, 4).servers.emplace(1, Channel(1, 1));
  chapter->FillChannelTable(groups);
  std::vector<uint8_t> message(kChannelTableMessageBytes, 0);
  // The records become zero while the count from the last fill stays 2. The null message further
  // down is dropped without a log line, unlike the short one.
  chapter->CopyChannelTable(message.data(), message.size());
  EXPECT_EQ(chapter->listed_server_count(), 2);
  EXPECT_EQ(chapter->channel_table().Find(0, 0)->state, 0);
  chapter->CopyChannelTable(nullptr, 0);
  EXPECT_TRUE(Log().empty());
  // A short message is refused with a log line.
  chapter->CopyChannelTable(message.data(), message.size() - 1);
  EXPECT_EQ(Log(), std::vector<std::u16string>{u"Channel table message too short; dropped"});
}

// A channel's record is copied whole; outside the 12 x 18 table nothing is written.
TEST_F(ChapterTableTest, GetChannelRecordCopiesOneRecordInsideTheTable) {
  auto chapter = CreatedChapter();
  ChannelRecord& stored = *chapter->channel_table().Find(11, 17);
  stored.port = 7001;
  stored.state = 3;
  ChannelRecord out{};
  ASSERT_TRUE(chapter->GetChannelRecord(out, 11, 17));
  EXPECT_EQ(std::memcmp(&out, &stored, sizeof(ChannelRecord)), 0);
  struct Case {
    int32_t server, channel;
  };
  for (const Case c : {Case{12, 0}, Case{0, 18}, Case{-1, 0}, Case{0, -1}}) {
    SCOPED_TRACE(testing::Message() << c.server << "/" << c.channel);
    ChannelRecord untouched{};
    // A marker to show that a refused call leaves the output as it was, so callers must go by the
    // result.
    untouched.port = 55;
    EXPECT_FALSE(chapter->GetChannelRecord(untouched, c.server, c.channel));
    EXPECT_EQ(untouched.port, 55);
  }
}

TEST_F(ChapterTableTest, LoadChannelTableReplacesTheRows) {
  auto chapter = CreatedChapter();
  EtbWriter etb(1, 1);
  etb.IntColumn(u"A").TextColumn(u"J");
  etb.Set(0, 0, u"A", 4);
  etb.Save("ChannelExp.etb");
  // Loaded twice on purpose: the second load must replace the one row, not add another. The file
  // also lacks columns B to I, which does not stop the load.
  chapter->LoadChannelTable("ChannelExp.etb");
  chapter->LoadChannelTable("ChannelExp.etb");
  ASSERT_EQ(chapter->channel_exp_rows().size(), 1u);
  EXPECT_EQ(chapter->channel_exp_rows()[0].key, 4);
  chapter->ResetList();
  EXPECT_TRUE(chapter->channel_exp_rows().empty());
}

}  // namespace
}  // namespace vaelmoor::test
