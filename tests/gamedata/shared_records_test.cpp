/*
 * Pins down what "empty" means for the shared records: message buffer, references, member list,
 * quest and pickup lists, text slots and counters. Some tests read the globals as they stand at
 * program start, others overwrite a record and check that its initialiser brings the same state
 * back. Empty is often not zero: identifiers are all ones, and some flags start at 1. Because the
 * start-state checks use the same globals, a test that writes one has to initialise it again.
 */
#include "gamedata/shared_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>

namespace vaelmoor {
namespace {

bool AllBytes(const void* p, size_t n, uint8_t value) {
  const auto* b = static_cast<const uint8_t*>(p);
  for (size_t i = 0; i < n; ++i)
    if (b[i] != value) return false;
  return true;
}

TEST(SharedRecordsTest, MessageBufferStartsWithAValidHeaderAndAnEmptyBody) {
  const FieldMsgHeader h = ReadFieldMsgHeader(FieldMsg256.bytes);
  EXPECT_EQ(h.marker, 0x0105);
  EXPECT_EQ(h.type, 256);
  EXPECT_EQ(h.size, 30820);
  EXPECT_EQ(h.check, 31337);
  // With these values the check equals the sum of the other three: 261 + 256 + 30820 = 31337.
  EXPECT_EQ(h.check, FieldMsgCheck(h.marker, h.type, h.size));
  EXPECT_EQ(h.serial, 0u);
  EXPECT_EQ(FieldMsg256.bytes[59], 0xFF);
  // The body starts after the 12 header bytes. Byte 59 is the one that is not zero, so the check
  // is split around it.
  EXPECT_TRUE(AllBytes(FieldMsg256.bytes + 12, 59 - 12, 0));
  EXPECT_TRUE(AllBytes(FieldMsg256.bytes + 60, sizeof(FieldMsg256.bytes) - 60, 0));
}

// A buffer the handlers have written over comes back whole: header, identifier byte, zero body.
TEST(SharedRecordsTest, ReinitialisingAWrittenMessageBufferRestoresItsEmptyState) {
  auto dirty = std::make_unique<FieldMsg256Buffer>();
  // 0x5A is neither 0 nor 0xFF, the two values an empty buffer's body uses, so a body byte the
  // initialiser skips shows up.
  std::memset(dirty->bytes, 0x5A, sizeof(dirty->bytes));
  InitFieldMsg256(*dirty);
  EXPECT_EQ(std::memcmp(dirty->bytes, FieldMsg256.bytes, sizeof(dirty->bytes)), 0);
  EXPECT_EQ(ReadFieldMsgHeader(dirty->bytes).size, 30820);
  EXPECT_EQ(dirty->bytes[kFieldMsg256IdByteOffset], 0xFF);
  EXPECT_TRUE(AllBytes(dirty->bytes + 60, sizeof(dirty->bytes) - 60, 0));
}

TEST(SharedRecordsTest, ReferencesResetToNothing) {
  ItemRef ref{8800100, 3, 7};
  ResetItemRef(ref);
  EXPECT_EQ(ref.itemId, -1);
  // The cast lets the comparison hold whether the field is signed or not: a stored 0xFF reads as
  // -1.
  EXPECT_EQ(static_cast<int8_t>(ref.container), -1);
  EXPECT_EQ(static_cast<int8_t>(ref.cell), -1);

  EXPECT_EQ(StageSlotRef.id, 0xFFFFFFFFu);
  EXPECT_EQ(StageSlotRef.first, 0xFFFF);
  EXPECT_EQ(StageSlotRef.second, 0xFFFF);
  SlotRef slot{5, 1, 2};
  slot.Reset();
  // Compares the object's raw bytes, so every one of them has to be 0xFF after the reset.
  EXPECT_TRUE(AllBytes(&slot, sizeof(slot), 0xFF));
}

// The unary plus passes a copy of each field, so EXPECT_EQ does not bind a reference to the field
// itself, which a packed layout would not allow. Texts are judged by their first character alone;
// whatever follows it is not checked.
void CheckMemberListEmpty(const ChatEntrySet& set) {
  for (const ChatEntry& m : set.members) {
    EXPECT_EQ(+m.id, -1);
    EXPECT_EQ(+m.value, 0);
    EXPECT_EQ(+m.name[0], 0);
    EXPECT_TRUE(AllBytes(m.words, sizeof(m.words), 0));
    EXPECT_EQ(+m.word, 0);
    EXPECT_EQ(+m.texts[0][0], 0);
    EXPECT_EQ(+m.texts[1][0], 0);
    EXPECT_EQ(+m.tail[0], -1);
    EXPECT_EQ(+m.tail[1], -1);
  }
  for (const ChatExtraEntry& e : set.extras) {
    EXPECT_EQ(+e.id, -1);
    EXPECT_EQ(+e.value, 0);
    EXPECT_TRUE(AllBytes(e.fields, sizeof(e.fields), 0));
    EXPECT_TRUE(AllBytes(e.marks, sizeof(e.marks), 0xFF));
  }
  EXPECT_EQ(set.trailing[0], 0u);
  EXPECT_EQ(set.trailing[1], 0u);
}

TEST(SharedRecordsTest, MemberListStartsEmptyAndInitForgetsMembers) {
  CheckMemberListEmpty(MemberList);
  ChatEntrySet set;
  // Overwriting the raw bytes is valid only while ChatEntrySet is trivially copyable; a
  // std::string member would break this.
  std::memset(&set, 0x5A, sizeof(set));
  set.members[3].name[0] = u'A';
  set.Init();
  CheckMemberListEmpty(set);
  ChatEntry one;
  std::memset(&one, 0x33, sizeof(one));
  one.Init();
  EXPECT_EQ(+one.id, -1);
  EXPECT_EQ(+one.name[0], 0);
}

TEST(SharedRecordsTest, InitPutsWrittenQuestAndPickupEntriesBackToEmpty) {
  // Covers the first slot, one in between and the last. PickupList is indexed with the quest
  // table's bound, so it needs at least as many entries.
  for (int32_t slot : {0, 41, kQuestTableEntries - 1}) {
    QuestTable.entries[slot].questNumber = 3;
    QuestTable.entries[slot].title[0] = u'Q';
    PickupList.entries[slot].id = 4;
    PickupList.entries[slot].texts[1][0] = u'P';
  }
  QuestTable.count = 3;
  PickupList.count = 3;
  InitQuestTable(QuestTable);
  InitPickupList(PickupList);
  EXPECT_EQ(QuestTable.count, 0u);
  EXPECT_EQ(PickupList.count, 0u);
  for (int32_t slot : {0, 41, kQuestTableEntries - 1}) {
    const QuestTableEntry& q = std::as_const(QuestTable).entries[slot];
    const PickupEntry& p = std::as_const(PickupList).entries[slot];
    EXPECT_EQ(+q.questNumber, 0xFFFF);
    EXPECT_EQ(+q.title[0], 0);
    EXPECT_EQ(+p.id, 0xFFFF);
    EXPECT_EQ(+p.texts[1][0], 0);
  }
}

TEST(SharedRecordsTest, ListsStartWithNoEntriesAndIdentifiersOfMinusOne) {
  EXPECT_EQ(QuestTable.count, 0u);
  for (int32_t i = 0; i < kQuestTableEntries; ++i) {
    const QuestTableEntry& e = std::as_const(QuestTable).entries[i];
    // ASSERT stops at the first bad entry instead of reporting a failure for each one in the
    // table.
    ASSERT_EQ(+e.questNumber, 0xFFFF);
    ASSERT_EQ(+e.linkedQuest, 0xFFFF);
    // The flag starts at 1, so filling an entry with zeros is no substitute for the initialiser.
    ASSERT_EQ(+e.flag, 1);
    ASSERT_EQ(+e.title[0], 0);
    ASSERT_EQ(+e.text[0], 0);
    for (size_t k = 0; k < sizeof(e.notes) / sizeof(e.notes[0]); ++k) ASSERT_EQ(+e.notes[k][0], 0);
  }
  EXPECT_EQ(PickupList.count, 0u);
  for (int32_t i = 0; i < kPickupListEntries; ++i) {
    const PickupEntry& e = std::as_const(PickupList).entries[i];
    ASSERT_EQ(+e.id, 0xFFFF);
    ASSERT_EQ(+e.itemId, 0xFFFF);
    ASSERT_EQ(+e.flag, 1);
    ASSERT_EQ(+e.texts[0][0], 0);
    ASSERT_EQ(+e.texts[1][0], 0);
  }
  EXPECT_EQ(ThreeSlotTexts.value, 0u);
  for (const ThreeSlotEntry& e : ThreeSlotTexts.entries) {
    EXPECT_EQ(e.ids[0], 0xFFFF);
    EXPECT_EQ(e.ids[1], 0xFFFF);
    EXPECT_EQ(e.values[0], 0);
    EXPECT_EQ(e.values[1], 0);
    EXPECT_TRUE(AllBytes(e.text, sizeof(e.text), 0));
  }
  EXPECT_TRUE(AllBytes(&SharedCounters, sizeof(SharedCounters), 0));
}

}  // namespace
}  // namespace vaelmoor
