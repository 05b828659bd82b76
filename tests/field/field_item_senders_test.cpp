/*
 * Drives the field server's item, report and message-76 senders with hand-built messages and
 * checks which of them go out, which open a box or a red line, and which vanish silently. A test
 * first sets the conditions a sender reads: fake inventory, own player, map, mode flags and loaded
 * item tables. It then calls the sender and reads the sent messages back in order, so a refusal
 * shows up as a missing entry. Much of that state is global or held by the fixture, so tests that
 * try several conditions in turn reset it between calls.
 */
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "field_sender_test.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gamedata/keyed_tables.h"
#include "support/auto_hunt_port_fake.h"
#include "support/item_cooldown_port_fake.h"

namespace vaelmoor::test {
namespace {

// Builds the two things an item sender looks at: a message naming a pocket and slot, and an
// inventory record at that place. Nothing ties the two together, so a test can send a slot that
// holds no record.
class FieldItemSenderTest : public FieldCheckedSenderTest {
 protected:
  // A message of `type` and `size` with the pocket and slot bytes at `at`.
  static std::vector<uint8_t> ItemMessage(uint16_t type, uint16_t size, size_t at, uint8_t pocket,
                                          int8_t slot) {
    std::vector<uint8_t> m(size);
    WriteFieldMsgHeader(m.data(), type, size, 0);
    // The offset differs by message: 11 for types 281 and 250, 12 for 220 and 111, 16 for 112. The
    // slot takes the byte after it, so `at + 1` must be below `size`. A slot of -1 is stored as
    // 0xFF.
    m[at] = pocket;
    m[at + 1] = static_cast<uint8_t>(slot);
    return m;
  }
  void PutItem(int32_t pocket, int32_t slot, int32_t id, uint8_t confirm = 0,
               uint16_t variant = 0) {
    ItemData item{};
    item.itemId = id;
    item.Locked = confirm;
    item.Restriction = variant;
    // A second call for the same pocket and slot replaces the record, which lets a table of cases
    // reuse one place.
    inventory_.items[{pocket, slot}] = item;
  }
  // Loads section-6 records (id, kind) and cooldown rows (id, time, group).
  void LoadItems(std::initializer_list<std::pair<int32_t, uint32_t>> kinds,
                 std::initializer_list<std::array<int32_t, 3>> cools = {}) {
    constexpr int kind_field = 4;  // the kind at byte 68 of the aligned record
    ItemFileWriter file;
    for (const auto& [id, kind] : kinds)
      file.Add(ItemRecordWriter(6, id).Field(kind_field, kind), 6);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    // Without cooldown rows the function ends here and does not touch the cooldown table.
    if (cools.size() == 0) return;
    EtbWriter cool(static_cast<int32_t>(cools.size()), 1);
    cool.TextColumn(u"A").IntColumn(u"B").IntColumn(u"C").IntColumn(u"D");
    int32_t row = 0;
    for (const auto& c : cools) {
      // Column A is never filled. The row {8800100, 3, 2} puts the id in B, 3 seconds in C and
      // group 2 in D.
      cool.Set(row, 0, u"B", c[0]).Set(row, 0, u"C", c[1]).Set(row, 0, u"D", c[2]);
      ++row;
    }
    cool.Save("spendcool.etb");
    // A failed ASSERT leaves only this helper, so the calling test would still run on.
    ASSERT_TRUE(LoadItemCooldownTable(u"spendcool.etb"));
  }
};

TEST_F(FieldItemSenderTest, SlotsOutsideThePocketSendNothingAndShowNothing) {
  // One value below zero, 72, and the largest int8_t, so both ends of the range are tried.
  for (const int8_t slot : {int8_t{-1}, int8_t{72}, int8_t{127}}) {
    SCOPED_TRACE(static_cast<int>(slot));
    GetFieldServer().SendItemAction(ItemMessage(281, 16, 11, 0, slot).data());
    GetFieldServer().SendMsg220(ItemMessage(220, 880, 12, 3, slot).data());
    GetFieldServer().SendMsg250(ItemMessage(250, 216, 11, 0, slot).data());
    GetFieldServer().SendItemAction20(ItemMessage(112, 20, 16, 3, slot).data());
    GetFieldServer().SendItemUse(ItemMessage(111, 16, 12, 3, slot).data());
  }
  GetFieldServer().SendItemAction(nullptr);
  GetFieldServer().SendItemUse(nullptr);
  EXPECT_TRUE(SentBeforeMarker().empty());
  EXPECT_TRUE(Boxes().empty());
  // A kind of -1 means that no confirmation is waiting; a bad slot must not leave one behind.
  EXPECT_EQ(PendingItemConfirm.kind, -1);
}

TEST_F(FieldItemSenderTest, AnItemThatAsksFirstOpensTheConfirmationAndWaits) {
  CurrentInventoryPocket = 2;
  PutItem(2, 5, 8000001, 1, 1);  // the shown pocket: action kind 5, variant 1
  PutItem(3, 6, 8000002, 1, 0);  // pocket 3: kind 3, the other text
  // The message's pocket byte is 0, yet the record in pocket 2 is found: this sender goes by the
  // shown pocket. Message 220 below goes by its own pocket byte, 3.
  GetFieldServer().SendItemAction(ItemMessage(281, 16, 11, 0, 5).data());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"T1073014");
  EXPECT_EQ(Boxes()[0].kind, 37525);
  EXPECT_EQ(PendingItemConfirm.kind, 5);
  EXPECT_EQ(PendingItemConfirm.slot, 5);

  GetFieldServer().SendMsg220(ItemMessage(220, 880, 12, 3, 6).data());
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].text, u"T1073013");
  // There is one pending confirmation, so the second request overwrites kind 5, slot 5 with kind
  // 3, slot 6.
  EXPECT_EQ(PendingItemConfirm.kind, 3);
  EXPECT_EQ(PendingItemConfirm.slot, 6);

  // The same requests on places without the flag go out whole.
  const auto action = ItemMessage(281, 16, 11, 0, 4);
  // Neither slot 4 of the shown pocket nor slot 7 of pocket 3 has a record, so an empty place
  // counts as one that does not ask.
  const auto m220 = ItemMessage(220, 880, 12, 3, 7);
  GetFieldServer().SendItemAction(action.data());
  GetFieldServer().SendMsg220(m220.data());
  const auto sent = SentBeforeMarker();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], action);
  EXPECT_EQ(sent[1], m220);
  EXPECT_EQ(Boxes().size(), 2u);
}

// The text starts at byte 13, which leaves 203 bytes in a message of 216. With 200 characters the
// terminator would still fit, at byte 213, but the message is refused: the limit is the text
// length of 199, not the space left.
TEST_F(FieldItemSenderTest, TheTextOfMessage250MayHold199Characters) {
  auto with_text = [](size_t length) {
    std::vector<uint8_t> m(216);
    WriteFieldMsgHeader(m.data(), 250, 216, 0);
    m[12] = 3;
    std::memset(m.data() + 13, 'a', length);
    return m;
  };
  const auto fits = with_text(199);
  GetFieldServer().SendMsg250(fits.data());
  GetFieldServer().SendMsg250(with_text(200).data());
  // No terminator inside the message at all: refused, never read past it.
  auto unterminated = with_text(0);
  // Fills bytes 13 to 215, so a search for the terminator has to stop at the message's end.
  std::memset(unterminated.data() + 13, 'b', 216 - 13);
  GetFieldServer().SendMsg250(unterminated.data());
  const auto sent = SentBeforeMarker();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], fits);
}

// The message names pocket 3 both times. It goes out while pocket 4 is shown and opens the
// confirmation once pocket 3 is shown, so the shown pocket decides.
TEST_F(FieldItemSenderTest, ItemUseAsksAboutTheShownPocketsRecordOnly) {
  PutItem(3, 9, 8000003, 1);  // pocket 3 asks first
  PutItem(4, 9, 8000004, 0);  // pocket 4 does not
  const auto use = ItemMessage(111, 16, 12, 3, 9);
  CurrentInventoryPocket = 4;
  GetFieldServer().SendItemUse(use.data());
  EXPECT_TRUE(Boxes().empty());
  CurrentInventoryPocket = 3;
  GetFieldServer().SendItemUse(use.data());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(PendingItemConfirm.kind, 3);
  const auto sent = SentBeforeMarker();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], use);
  // Slot 9 appears twice because the kind-47 check also ran for the use that ended in a
  // confirmation.
  EXPECT_EQ(own_.kind47_slots, (std::vector<int32_t>{9, 9}));
}

TEST_F(FieldItemSenderTest, ItemUseRefusalsTellThePlayerWhy) {
  // Item 8800303 is left out on purpose: a case below needs an item without a record, which the
  // war maps refuse just like kind 4.
  LoadItems({{8800301, 4}, {8800302, 5}, {8843012, 0}});
  struct Case {
    const char* name;
    int32_t theme, stage;
    int32_t item;
    int32_t counter;
    uint8_t mode;
    std::u16string box;   // a refusal box, or empty
    std::u16string line;  // a red line, or empty
  };
  const Case cases[] = {
      {"use counter keeps the listed ids", 1, 1, 8871611, 1, 0, u"T1074484", u""},
      {"use counter, last listed id", 1, 1, 8871671, 2, 0, u"T1074484", u""},
      {"use counter, id past the list", 1, 1, 8871672, 1, 0, u"", u""},
      {"no counter", 1, 1, 8871611, 0, 0, u"", u""},
      {"chaos war kind 4", 301, 1, 8800301, 0, 0, u"", u"T1065207"},
      {"chaos war lobby kind 4", 310, 0, 8800301, 0, 0, u"", u"T1065207"},
      {"chaos war kind 5", 301, 2, 8800302, 0, 0, u"", u""},
      {"chaos war without an item record", 305, 3, 8800303, 0, 0, u"", u"T1065207"},
      {"kind 4 outside the war", 300, 1, 8800301, 0, 0, u"", u""},
      {"mode 1 keeps 8843012", 1, 1, 8843012, 0, 1, u"", u"T1020043"},
      {"mode 2 keeps 8843012", 1, 1, 8843012, 0, 2, u"", u"T1020043"},
      {"mode 3 lets it go", 1, 1, 8843012, 0, 3, u"", u""},
  };
  FieldOwnPlayer player;
  size_t expected_sends = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Boxes and notice lines are cleared for each case, or an earlier refusal would be counted
    // again. Sent messages pile up over the whole loop and are counted once at the end.
    ResetSystemMessageState();
    MainNoticeLines = CNoticeLines{};
    map_.theme = c.theme;
    map_.stage = c.stage;
    own_.use_counter = c.counter;
    player.mode = c.mode;
    player_.player = player;
    PutItem(3, 2, c.item);
    GetFieldServer().SendItemUse(ItemMessage(111, 16, 12, 3, 2).data());
    if (c.box.empty()) {
      EXPECT_TRUE(Boxes().empty());
    } else {
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].text, c.box);
    }
    if (c.line.empty()) {
      EXPECT_EQ(MainNoticeLines.count, 0);
    } else {
      const Line line = NewestLine();
      EXPECT_EQ(line.text, c.line);
      EXPECT_EQ(line.r, 255);
      EXPECT_EQ(line.g, 0);
      EXPECT_EQ(MainNoticeLines.life[MainNoticeLines.count - 1], 1000);
    }
    // A use goes out exactly when neither refusal is expected, which holds for five of the twelve
    // cases.
    if (c.box.empty() && c.line.empty()) ++expected_sends;
  }
  EXPECT_EQ(SentBeforeMarker().size(), expected_sends);
}

// Adds a fake for the cooldown groups that records each start and lets a test end a running group
// by hand.
class FieldItemCooldownTest : public FieldItemSenderTest {
 protected:
  ItemCooldownPortFake cooldowns_;
};

// Items 8800100 and 8800101 share group 2, so using the first blocks the second. Item 8800200 has
// length 0 and goes out without starting group 4.
TEST_F(FieldItemCooldownTest, ACooldownGroupLetsOneUseThroughUntilItIsFree) {
  LoadItems({{8800100, 0}, {8800101, 0}, {8800200, 0}},
            {{8800100, 3, 2}, {8800101, 3, 2}, {8800200, 0, 4}});
  PutItem(3, 0, 8800100);
  PutItem(3, 1, 8800101);
  PutItem(3, 2, 8800200);
  GetFieldServer().SendItemUse(ItemMessage(111, 16, 12, 3, 0).data());
  ASSERT_EQ(cooldowns_.started.size(), 1u);
  EXPECT_EQ(cooldowns_.started[0], std::make_pair(2, 3)) << "group 2 for the table's 3 seconds";
  // Another item of the group while it runs: silent.
  GetFieldServer().SendItemUse(ItemMessage(111, 16, 12, 3, 1).data());
  // No length: no group to wait for.
  GetFieldServer().SendItemUse(ItemMessage(111, 16, 12, 3, 2).data());
  // Plays the end of the cooldown; `started` keeps its history, so the next use makes it two
  // entries.
  cooldowns_.running.clear();
  GetFieldServer().SendItemUse(ItemMessage(111, 16, 12, 3, 1).data());
  const auto sent = SentBeforeMarker();
  ASSERT_EQ(sent.size(), 3u);
  // Byte 13 is the slot. The order 0, 2, 1 shows that the first try with slot 1 was dropped, not
  // delayed.
  EXPECT_EQ(sent[0][13], 0);
  EXPECT_EQ(sent[1][13], 2);
  EXPECT_EQ(sent[2][13], 1);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(cooldowns_.started.size(), 2u);
}

// The table's lengths are seconds and reach the groups as they stand, however long.
TEST_F(FieldItemCooldownTest, TheCooldownLengthReachesTheGroupInSeconds) {
  // 2147484 is the first number of seconds whose milliseconds no longer fit an int32_t (2147484000
  // against 2147483647), so a conversion on the way would show.
  for (const int32_t seconds : {1, 30, 2147484, std::numeric_limits<int32_t>::max()}) {
    SCOPED_TRACE(seconds);
    cooldowns_.started.clear();
    // Group 3 would otherwise still be running from the previous length and hold the next use
    // back.
    cooldowns_.running.clear();
    LoadItems({{8800100, 0}}, {{8800100, seconds, 3}});
    PutItem(3, 0, 8800100);
    GetFieldServer().SendItemUse(ItemMessage(111, 16, 12, 3, 0).data());
    ASSERT_EQ(cooldowns_.started.size(), 1u);
    EXPECT_EQ(cooldowns_.started[0], std::make_pair(3, seconds));
  }
}

TEST_F(FieldItemSenderTest, APendingItemRequestOrAFailedKind47CheckKeepsTheUse) {
  SetItemRequestFlag(1);
  GetFieldServer().SendItemUse(ItemMessage(111, 16, 12, 3, 1).data());
  GetFieldServer().SendItemAction20(ItemMessage(112, 20, 16, 3, 1).data());
  // The pending request stops the use before the kind-47 check is asked.
  EXPECT_TRUE(own_.kind47_slots.empty());
  SetItemRequestFlag(0);
  own_.kind47_allowed = false;
  GetFieldServer().SendItemUse(ItemMessage(111, 16, 12, 3, 1).data());
  EXPECT_EQ(own_.kind47_slots, std::vector<int32_t>{1});
  const auto a20 = ItemMessage(112, 20, 16, 3, 1);
  // The failed kind-47 check still stands here, yet message 112 goes out: that check holds back
  // message 111 alone, while the request flag holds both.
  GetFieldServer().SendItemAction20(a20.data());
  const auto sent = SentBeforeMarker();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], a20);
}

TEST_F(FieldItemSenderTest, TheOwnReportCarriesThePlayersRoundedPositionAndFacing) {
  SendSerial = 33;
  FieldOwnPlayer player;
  // Rounding to one decimal comes before the fraction is cut. Cutting 100.96 directly would give
  // 100 instead of 101.
  player.x = 100.96f;  // 101.0 after rounding
  player.y = 49.94f;   // 49.9, then 49
  player.value = 4242;
  player.direction = 1;
  player_.player = player;
  GetFieldServer().SendMsg118(1, 2, 3, 4, 5, 6);
  FieldReportsPaused = 1;
  GetFieldServer().SendMsg118(7, 0, 0, 0, 0, 0);
  FieldReportsPaused = 0;
  player_.player.reset();
  GetFieldServer().SendMsg118(8, 0, 0, 0, 0, 0);  // no player object: nothing
  player_.player = player;
  LoginKind = "1";
  GetFieldServer().SendMsg118(9, 0, 0, 0, 0, 0);  // kind 1 needs the chat switch
  ChatReportsEnabled = 1;
  GetFieldServer().SendMsg118(10, 0, 0, 0, 0, 0);
  LoginKind = "2";
  GetFieldServer().SendMsg118(11, 0, 0, 0, 0, 0);  // other kinds never report
  const auto sent = SentBeforeMarker();
  // The calls starting with 1, 7 and 10 arrive; 8, 9 and 11 are held back.
  ASSERT_EQ(sent.size(), 3u);
  const auto& first = sent[0];
  ASSERT_EQ(first.size(), 32u);
  EXPECT_EQ(GetLe16(first.data() + 2), 118);
  EXPECT_EQ(std::vector<uint8_t>(first.begin() + 12, first.begin() + 18),
            (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(GetLe16(first.data() + 20), 101);
  EXPECT_EQ(GetLe16(first.data() + 22), 49);
  EXPECT_EQ(GetLe32(first.data() + 24), 4242u);
  EXPECT_EQ(first[28], 1);
  const auto& paused = sent[1];
  EXPECT_EQ(paused[12], 7);
  // While reports are paused the message still goes out with the caller's six bytes, but position
  // and value are filled with one-bits and the facing is 0.
  EXPECT_EQ(GetLe16(paused.data() + 20), 0xFFFF);
  EXPECT_EQ(GetLe16(paused.data() + 22), 0xFFFF);
  EXPECT_EQ(GetLe32(paused.data() + 24), 0xFFFFFFFFu);
  EXPECT_EQ(paused[28], 0);
  EXPECT_EQ(sent[2][12], 10);
}

float FloatAt(const std::vector<uint8_t>& m, size_t at) {
  // The bits are copied rather than read through a float pointer, which the language's aliasing
  // rules forbid for bytes.
  const uint32_t bits = GetLe32(m.data() + at);
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

TEST_F(FieldItemSenderTest, ThePositionReportAddsTheLastLivePetOfThePlayer) {
  ItemFileWriter file;
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  MyCharacterId = 12;
  GetFieldServer().SendPositionReport();  // no player: nothing
  FieldOwnPlayer player;
  player.x = 10.04f;
  player.y = 20.06f;
  player_.player = player;
  player_.pets[12] = {{1, 2}, {3, 4}};
  // Two pets are listed for character 12, so the empty `asked_owners` below shows that a pet id of
  // 0 ends the search before it starts.
  own_.pet_id = 0;  // no pet: the pets are not looked at
  GetFieldServer().SendPositionReport();
  const auto sent = SentBeforeMarker();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 967);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
  // Positions are rounded to a tenth and stay floats here, 20.06 becoming 20.1, whereas message
  // 118 cuts them to whole numbers.
  EXPECT_FLOAT_EQ(FloatAt(sent[0], 12), 10.0f);
  EXPECT_FLOAT_EQ(FloatAt(sent[0], 16), 20.1f);
  EXPECT_EQ(FloatAt(sent[0], 20), 0.0f);
  EXPECT_TRUE(player_.asked_owners.empty());
}

TEST_F(FieldItemSenderTest, Message76GoesOutOnlyForItemNumbersTheAutoHuntAllows) {
  auto m76 = [](uint32_t value) {
    std::vector<uint8_t> m(24);
    WriteFieldMsgHeader(m.data(), 76, 24, 0);
    PutLe32(m.data() + 16, value);
    return m;
  };
  // The position report sent ahead of message 76 needs a player; without one it sends nothing.
  player_.player = FieldOwnPlayer{};
  test::AutoHuntPortFake hunt;
  // The assistant's own answer decides, whether it runs or not.
  hunt.heldBack = {1100001, 42};
  GetFieldServer().SendMsg76(m76(1100001).data());
  GetFieldServer().SendMsg76(m76(42).data());
  GetFieldServer().SendMsg76(m76(1199999).data());
  hunt.heldBack.clear();
  GetFieldServer().SendMsg76(m76(1100001).data());
  const auto sent = SentBeforeMarker();
  // Each message 76 let through is preceded by a position report, 967. The two held back at first
  // leave neither.
  ASSERT_EQ(Types(sent), (std::vector<uint32_t>{967, 76, 967, 76}));
  EXPECT_EQ(GetLe32(sent[1].data() + 16), 1199999u);
  EXPECT_EQ(GetLe32(sent[3].data() + 16), 1100001u);
}

}  // namespace
}  // namespace vaelmoor::test
