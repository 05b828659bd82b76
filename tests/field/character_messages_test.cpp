/*
 * Sends hand-built messages through the field server's packet entry, so both the dispatch by id
 * and the handler behind it are exercised. Results are read from recording port fakes and from
 * globals such as MainNoticeLines and InspectRecord. The fixture makes character 7 the own one,
 * and many cases send the same message for 7 and for another character to see the two paths part.
 * Within a test the messages build on each other, so their order matters.
 */
#include "field/character_messages.h"

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "field/field_server.h"
#include "field_test_support.h"
#include "gamedata/item_data.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "gui/system_message_ids.h"
#include "support/character_state_port_fake.h"
#include "support/field_own_player_port_fake.h"
#include "support/field_own_state_port_fake.h"
#include "support/inventory_port_fake.h"
#include "support/map_objects_port_fake.h"
#include "support/quick_slots_port_fake.h"

namespace vaelmoor::test {
namespace {

class CharacterMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    SetFieldOwnStatePort(&own_);
    ConnectTo(server_);
    MyCharacterId = 7;
    ClientCodePage = 949;
  }
  void TearDown() override {
    AccountLevel = 0;
    ClientCodePage = 0;
    GUIManager.dialogList.RemoveAll();
    SetFieldOwnStatePort(nullptr);
    FieldTest::TearDown();
  }
  // `available` is the number of bytes that arrived and may be less than the message's size word
  // claims. Zero stands for the whole vector, so an empty arrival cannot be expressed. The id is
  // read from bytes 2 and 3 of the header.
  static void Receive(const std::vector<uint8_t>& m, size_t available = 0) {
    GetFieldServer().OnPacket(GetLe16(m.data() + 2), m.data(),
                              available != 0 ? available : m.size());
  }

  // The ids in the first list have no text of their own and show up as "T" plus the id, for
  // example T1010111. The second list gives real formats, needed where the inserted numbers or
  // names are checked.
  StringTableFixture texts_{
      {1010111, 110021, 1140153, 1140097, 1052017, 1052018, 1074242, 1074195, 1074181},
      {{193005, "%d min"}, {193006, "%d min %d s"}, {193004, "[%s]"}}};
  FieldOwnStatePortFake own_;
  FieldOwnPlayerPortFake player_;
  CharacterStatePortFake port_;
  MapObjectsPortFake objects_;
  QuickSlotsPortFake slots_;
  InventoryPortFake inventory_;
  LoopbackServer server_;
};

TEST_F(CharacterMessagesTest, CountNoticesAndModeClearsWaitForTheLoadedMap) {
  stage_.map_load_pending = true;
  Receive(WordMessage(135, 20, {8000100, 3}));
  Receive(WordMessage(136, 20, {7, 0}));
  // Both messages are dropped while the map loads, not queued: the calls compared below come from
  // the four later ones alone.
  EXPECT_TRUE(port_.calls.empty());
  stage_.map_load_pending = false;
  Receive(WordMessage(135, 20, {0, 3}));        // no item: the stage's part only
  Receive(WordMessage(135, 20, {6800001, 3}));  // no record of that item: an empty line
  Receive(WordMessage(136, 20, {3, 0}));
  Receive(WordMessage(136, 20, {7, 0}));
  // Character 3 gets just OnPlayerModeClear, while the own character 7 has its own value cleared
  // first and then takes the same call.
  EXPECT_EQ(port_.calls,
            (std::vector<std::string>{"OnItemCountNotice", "OnItemCountNotice", "OnPlayerModeClear",
                                      "ClearOwnModeValue", "OnPlayerModeClear"}));
  // A single line: item 0 adds none, the item without a record adds an empty one.
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[0]), u"");
  EXPECT_EQ(MainNoticeLines.green[0], 175);
}

TEST_F(CharacterMessagesTest, AQuickSlotListFollowsTheInventoryItIsGiven) {
  ItemData in3{};
  in3.itemId = 8800777;
  inventory_.items[{3, 4}] = in3;
  auto m = WordMessage(169, 208, {});
  // Entries are 8 bytes from offset 12: the id, then pocket and slot as 16-bit values. Twenty-four
  // of them end at 204, where the byte that selects the bar sits.
  auto put = [&m](int32_t i, int32_t id, uint16_t pocket, uint16_t slot) {
    PutLe32(m.data() + 12 + 8 * i, static_cast<uint32_t>(id));
    PutLe16(m.data() + 16 + 8 * i, pocket);
    PutLe16(m.data() + 18 + 8 * i, slot);
  };
  put(0, 90000, 0, 0);     // a skill id: kept
  put(1, 90001, 0, 0);     // outside the converted ranges: kept
  put(2, 8800001, 3, 4);   // takes the id the inventory holds there
  put(3, 8800002, 3, 5);   // nothing there: cleared
  put(4, 7810000, 5, 1);   // pocket 5, nothing there: cleared
  put(20, 8800003, 3, 6);  // converted too in the live bank
  Receive(m);
  const auto& live = slots_.banks[QuickSlotsPort::kLive];
  EXPECT_EQ(live[0].itemId, 90000);
  EXPECT_EQ(live[1].itemId, 90001);
  // The id sent was 8800001; the inventory's 8800777 at pocket 3, slot 4 wins over it.
  EXPECT_EQ(live[2].itemId, 8800777);
  EXPECT_EQ(live[3].itemId, -1);
  EXPECT_EQ(live[4].itemId, -1);
  EXPECT_EQ(live[20].itemId, -1);
  EXPECT_EQ(port_.calls, std::vector<std::string>{"ClearDisabledQuickSlots"});
  // The second bar: only its first 18 entries are converted, the live bank is left alone.
  m[204] = 1;
  Receive(m);
  const auto& second = slots_.banks[QuickSlotsPort::kSecondBar];
  EXPECT_EQ(second[2].itemId, 8800777);
  // Entry 20 lies past the first 18, so it keeps the id it was sent with although its slot is
  // empty; in the live bank the same entry became -1.
  EXPECT_EQ(second[20].itemId, 8800003);
  EXPECT_EQ(live[3].itemId, -1);
}

TEST_F(CharacterMessagesTest, MarkerRecordsFollowTheSizeWordAndStayInsideTheMessage) {
  player_.player = FieldOwnPlayer{};
  auto markers = [](uint16_t size_word, size_t bytes) {
    std::vector<uint8_t> m(bytes);
    WriteFieldMsgHeader(m.data(), 316, size_word, 0);
    // A record takes 20 bytes, with its character id at 12 and its value at 16; the first one
    // shares its bytes with the header. Record 1 carries the own id 7.
    for (size_t k = 0; k * 20 + 20 <= bytes; ++k) {
      PutLe32(m.data() + 20 * k + 12, static_cast<uint32_t>(k == 1 ? 7 : 100 + k));
      PutLe32(m.data() + 20 * k + 16, static_cast<uint32_t>(k));
    }
    return m;
  };
  // The record count is the size word divided by 20, rounded down: 39 gives one record even though
  // 40 bytes arrived, and 40 gives two.
  Receive(markers(39, 40));
  EXPECT_EQ(port_.markers, (std::vector<std::array<int32_t, 2>>{{100, 0}}));
  port_.markers.clear();
  Receive(markers(40, 40));
  EXPECT_EQ(port_.markers.size(), 1u);
  // The own character's record goes to a separate call and is missing from the others' list, which
  // is why that list still has one entry.
  EXPECT_EQ(port_.own_markers, std::vector<int32_t>{1});
  port_.markers.clear();
  // A size word promising 3000 records over 6100 bytes: 300 at most.
  Receive(markers(60000, 6100));
  // The 6100 bytes would hold 305 whole records, so the limit of 300 decides here and not the
  // length.
  EXPECT_EQ(port_.markers.size(), 299u);  // 300 records, one of them the own character's
  port_.markers.clear();
  // More promised than arrived: only what arrived is read.
  auto cut = markers(200, 200);
  Receive(cut, 60);
  // 60 bytes hold three records, and one of them is the own character's.
  EXPECT_EQ(port_.markers.size(), 2u);
}

TEST_F(CharacterMessagesTest, TheTimedModeTextCountsMinutesAndSeconds) {
  auto timed = [](uint32_t character, int32_t seconds, int32_t kind, const char* text) {
    // The three words land at 12, 16 and 20, and the text follows at 24.
    auto m = WordMessage(358, 56,
                         {character, static_cast<uint32_t>(seconds), static_cast<uint32_t>(kind)});
    std::memcpy(m.data() + 24, text, std::strlen(text));
    return m;
  };
  Receive(timed(7, 120, 1, ""));
  Receive(timed(7, 130, 1, ""));
  Receive(timed(7, 0, 1, ""));
  Receive(timed(7, 5, 2, "camp"));
  Receive(timed(7, 5, 2, ""));
  Receive(timed(3, 0, 1, ""));
  Receive(timed(4, 0, 1, "busy"));  // a text: not ended
  // 120 seconds is an even two minutes and uses the format without seconds; 130 gives 2 min 10 s.
  // Kind 2 ignores the seconds and puts the name in brackets, and without a name it shows no text.
  EXPECT_EQ(port_.timed_texts, (std::vector<std::u16string>{u"2 min", u"2 min 10 s", u"[camp]"}));
  // Only the counted minutes set the mode byte; the named mode's text leaves it.
  EXPECT_EQ(port_.timed_counting, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(port_.calls, (std::vector<std::string>{"EndTimedMode", "EndTimedMode"}));
  // Character 4 also has zero seconds left but is not listed, because its message carries a text.
  EXPECT_EQ(port_.ended_players, std::vector<int32_t>{3});
}

TEST_F(CharacterMessagesTest, TheInspectionIsKeptForAllButOpenedOnlyForGameMasters) {
  CGUIDialog inventory;
  inventory.id = kInventoryDialogId;
  inventory.visible = 1;
  GUIManager.dialogList.Add(&inventory);
  auto record = PlainMessage(256, 30820);
  AccountLevel = 3;
  Receive(record);
  // The record is stored before the account level matters: level 3 keeps it but opens nothing.
  EXPECT_EQ(InspectRecord, record);
  EXPECT_TRUE(port_.calls.empty());
  EXPECT_EQ(ViewingOtherPlayer, 0);
  AccountLevel = 1;
  Receive(record, 100);  // cut short: the rest of the record stays zero
  // The buffer has its full size although 100 bytes arrived, so reading a later offset gives zero
  // and stays inside it.
  EXPECT_EQ(InspectRecord.size(), 30820u);
  EXPECT_EQ(InspectRecord[99], record[99]);
  EXPECT_EQ(InspectRecord[100], 0);
  EXPECT_EQ(port_.calls, std::vector<std::string>{"ShowInspection"});
  EXPECT_EQ(ViewingOtherPlayer, 1);
}

TEST_F(CharacterMessagesTest, ResultCodesShowTheirBoxesAndLines) {
  struct Case {
    uint16_t id;
    uint32_t result;
    std::u16string box;
    uint32_t kind;
  };
  const Case cases[] = {
      {330, 1, u"T1010111", kPlainNoticeKind},
      {330, 2, u"", 0},
      {333, 3, u"T110021", kPlainNoticeKind},
      {360, 1, u"T1140153", kPlainNoticeKind},
      {360, 0, u"T1140097", kPlainNoticeKind},
      {360, 2, u"", 0},
      {362, 0, u"T1052017", 70335},
      {362, 5, u"T1052018", kPlainNoticeKind},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << c.result);
    // Boxes pile up in global state; without the reset the count of one would fail from the second
    // box on.
    ResetSystemMessageState();
    Receive(WordMessage(c.id, 16, {c.result}));
    // An empty text in the table means that the code must open no box at all.
    if (c.box.empty()) {
      EXPECT_TRUE(Boxes().empty());
    } else {
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].text, c.box);
      EXPECT_EQ(Boxes()[0].kind, c.kind);
    }
  }
  // For id 333, result 2 stores the state and writes a notice line, while result 3 sets the state
  // back to 0.
  MainNoticeLines = CNoticeLines{};
  Receive(WordMessage(333, 16, {2}));
  EXPECT_EQ(ProcessingResultState, 2);
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[0]), u"T1074195");
  Receive(WordMessage(333, 16, {3}));
  EXPECT_EQ(ProcessingResultState, 0);
}

TEST_F(CharacterMessagesTest, MoneyOptionsRosterAndLockReachTheirOwners) {
  auto money = WordMessage(171, 20, {0x00000001, 0x00000002});
  Receive(money);
  // The low word comes first: 1 + 2 * 2^32 = 8589934593.
  EXPECT_EQ(port_.stored_money, (int64_t{2} << 32) | 1);
  auto options = PlainMessage(283, 64);
  options[42] = 1;
  Receive(options);  // no player: only the state's copy
  player_.player = FieldOwnPlayer{};
  options[42] = 0;
  Receive(options);
  // The own state receives both messages, but the display option is passed on once, for the
  // message that came after the player existed.
  EXPECT_EQ(own_.messages.size(), 2u);
  EXPECT_EQ(port_.display_options, std::vector<bool>{false});
  auto roster = PlainMessage(304, 2424);
  Receive(roster);
  EXPECT_EQ(EventRoster, roster);
  Receive(WordMessage(377, 16, {0}));
  Receive(WordMessage(377, 16, {3}));
  // Value 0 is not passed on; the single entry comes from the second message.
  EXPECT_EQ(port_.lock_states, std::vector<int32_t>{3});
  Receive(PlainMessage(170, 7380));
  EXPECT_EQ(port_.storage_pages.size(), 1u);
  EXPECT_TRUE(handled_.empty());
}

}  // namespace
}  // namespace vaelmoor::test
