/*
 * Feeds messages to the field server's packet entry and checks what the stage handlers do: pass a
 * record to the port, run the timed window, open or close a dialog, broadcast a hit or store a
 * flag per character. Receive takes the id from the message itself, so the dispatch by id is
 * tested along with the handler. The window's state is global and is read directly, and a fixed
 * clock makes its start times exact.
 */
#include "field/stage_messages.h"

#include <algorithm>
#include <vector>

#include "field/udp_client.h"
#include "field_test_support.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/quest_timer_ids.h"
#include "support/field_own_state_port_fake.h"
#include "support/stage_messages_port_fake.h"

namespace vaelmoor::test {
namespace {

class StageMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    SetFieldOwnStatePort(&own_);
    ConnectTo(server_);
    // A fixed start at 5000 ms, from which the expected window start is worked out below.
    SetTestClock(5000, LocalTime{});
    // Above level 10, so the window is not reset for its level in tests that are about something
    // else.
    own_.level = 20;
  }
  void TearDown() override {
    ClearTestClock();
    GUIManager.dialogList.RemoveAll();
    // The port is a fixture member, so the global pointer to it must be cleared before the fixture
    // goes away.
    SetFieldOwnStatePort(nullptr);
    FieldTest::TearDown();
  }
  static void Receive(const std::vector<uint8_t>& m) {
    GetFieldServer().OnPacket(GetLe16(m.data() + 2), m.data(), m.size());
  }
  // A message 758 with its switch, three flags and kind.
  static std::vector<uint8_t> Window(uint32_t on, uint8_t a, uint8_t b, uint8_t c, uint8_t kind) {
    // Switch at 12, flags at 36 to 38 and kind in the last byte, 39; bytes 16 to 35 stay zero.
    std::vector<uint8_t> m(40);
    WriteFieldMsgHeader(m.data(), 758, 40, 0);
    PutLe32(m.data() + 12, on);
    m[36] = a;
    m[37] = b;
    m[38] = c;
    m[39] = kind;
    return m;
  }

  StringTableFixture texts_{{}, {{1131001, "%u of %u"}}};
  FieldOwnStatePortFake own_;
  StageMessagesPortFake port_;
  LoopbackServer server_;
};

// Each pair is a message id and its record size. The messages go in first and are compared
// afterwards in order, so a lost, doubled or wrongly sized record shows up with its id.
TEST_F(StageMessagesTest, ForwardedMessagesReachTheStageWithTheirRecordSize) {
  const std::pair<uint16_t, uint16_t> cases[] = {
      {411, 24},   {419, 24}, {436, 20},  {445, 20},  {450, 252},  {457, 28}, {466, 24},
      {468, 60},   {478, 24}, {482, 16},  {483, 16},  {485, 16},   {537, 28}, {547, 80},
      {548, 16},   {550, 16}, {552, 160}, {553, 24},  {556, 36},   {569, 24}, {571, 24},
      {588, 8132}, {595, 16}, {597, 16},  {598, 20},  {606, 20},   {609, 24}, {613, 128},
      {616, 24},   {618, 20}, {687, 16},  {688, 268}, {691, 28},   {701, 24}, {702, 24},
      {704, 16},   {710, 16}, {715, 16},  {717, 16},  {718, 16},   {726, 20}, {736, 16},
      {765, 1012}, {779, 20}, {418, 16},  {446, 16},  {567, 2236}, {666, 12}, {756, 1128},
      {607, 20}};
  for (const auto& [id, size] : cases) Receive(PlainMessage(id, size));
  ASSERT_EQ(port_.handled.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(port_.handled[i].id, cases[i].first);
    EXPECT_EQ(port_.handled[i].record, PlainMessage(cases[i].first, cases[i].second));
  }
  port_.handled.clear();
  // Message 607 reached the stage in the table above; with suppress set, the same message must
  // leave no record.
  port_.suppress = true;
  Receive(PlainMessage(607, 20));
  Receive(PlainMessage(464, 16));  // accepted and ignored
  EXPECT_TRUE(port_.handled.empty());
  EXPECT_TRUE(handled_.empty());
}

// A castle-war message cut short keeps its initialiser's fields past its bytes: 411's target
// (at 18) and 419's (at 20) read 65535, no target.
TEST_F(StageMessagesTest, ACastleWarMessageCutShortKeepsNoTarget) {
  // The cut falls exactly before the target field, so no byte of it arrives and both its bytes
  // must come from the initialiser.
  Receive(PlainMessage(411, 18));
  Receive(PlainMessage(419, 20));
  ASSERT_EQ(port_.handled.size(), 2u);
  EXPECT_EQ(GetLe16(port_.handled[0].record.data() + 18), 0xFFFFu);
  // The test message holds the value 17 at offset 17, the last byte that came.
  EXPECT_EQ(port_.handled[0].record[17], 17) << "the bytes that came are kept";
  EXPECT_EQ(GetLe16(port_.handled[1].record.data() + 20), 0xFFFFu);
}

// The state passes from one message to the next, so the order matters: kind 1 with clear flags
// sets a pending mark, and the next kind 0 message uses it up to start phase 1.
TEST_F(StageMessagesTest, TheTimedWindowStartsItsPhasesByKindAndClearFlags) {
  // All flags clear with kind 1: phase 4, and the clear flags wait for a kind-0 message.
  Receive(Window(1, 0, 0, 0, 1));
  EXPECT_EQ(Window758.NoticeState, 4);
  EXPECT_EQ(Window758.NoticeDelay, 0u);
  EXPECT_EQ(AllFlagsClearPending, 1);
  AdvanceTestClock(100);
  Receive(Window(1, 1, 1, 0, 0));  // its own flags are not all clear
  EXPECT_EQ(Window758.NoticeState, 1);
  EXPECT_EQ(Window758.NoticeDelay, 7000u);
  // The clock started at 5000 and moved on by 100; the 7000 ms delay runs from there.
  EXPECT_EQ(Window758.NoticeStart, 5100u);
  EXPECT_EQ(AllFlagsClearPending, 0);
  // A value the handler does not set in this test, so finding it again proves that no phase was
  // started.
  Window758.NoticeState = 9;
  Receive(Window(1, 1, 0, 0, 0));  // kind 0 without the pending flags: nothing starts
  EXPECT_EQ(Window758.NoticeState, 9);
  EXPECT_EQ(Window758.message.data()[36], 1);  // the copy is kept
  // All three flags are clear here, yet the pending mark stays 0, because the switch is looked at
  // first.
  Receive(Window(0, 0, 0, 0, 0));              // switched off: copied, nothing else
  EXPECT_EQ(AllFlagsClearPending, 0);
  EXPECT_EQ(Window758.NoticeState, 9);
}

// Level 10 resets and 11 does not. Theme and stage count as a pair: 64/82 and 64/97 reset, while
// 64/88 with the same theme does not.
TEST_F(StageMessagesTest, TheTimedWindowResetsBelowLevel11AndOnTheExcludedMaps) {
  struct Case {
    int32_t level, theme, stage;
    bool reset;
  };
  const Case cases[] = {{10, 5, 5, true},   {11, 5, 5, false},   {20, 1, 91, true},
                        {20, 64, 82, true}, {20, 64, 88, false}, {20, 64, 97, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.theme << "/" << c.stage);
    // Set to 3 in each round, so a reset to 0 can be told from a message that changed nothing.
    Window758.NoticeState = 3;
    own_.level = c.level;
    map_.theme = c.theme;
    map_.stage = c.stage;
    Receive(Window(1, 1, 1, 1, 2));  // kind 2 changes nothing beyond the copy
    EXPECT_EQ(Window758.NoticeState, c.reset ? 0u : 3u);
    // The id is 758 either way, since the empty template has a header too; the kind byte tells
    // them apart, 0 after a reset and 2 when the message was kept.
    EXPECT_EQ(GetLe16(Window758.message.data() + 2), 758);
    EXPECT_EQ(Window758.message.data()[39], c.reset ? 0 : 2);
  }
}

TEST_F(StageMessagesTest, TheTimedWindowsKeptMessageStartsAsAnEmptyTemplateWithSerialZero) {
  const Window758State fresh;
  std::vector<uint8_t> expected(40, 0);
  const std::vector<uint8_t> header{0x05, 0x01, 0xF6, 0x02, 40, 0, 0x23, 0x04, 0, 0, 0, 0};
  std::copy(header.begin(), header.end(), expected.begin());
  const auto* bytes = fresh.message.data();
  // All 40 bytes are compared, so everything past the 12-byte header must be zero.
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 40), expected);
  EXPECT_EQ(fresh.NoticeState, 0);
}

// Message 448 opens the dialog with focus and passes its value 31 to the port; 451 closes it and
// passes -1. Message 764 puts its two words, 3 and 9, into the "%u of %u" text.
TEST_F(StageMessagesTest, TheWindowValueOpensAndClosesItsDialog) {
  CGUIDialog window;
  window.id = kRunTimeDialogId;
  GUIManager.dialogList.Add(&window);
  std::vector<uint8_t> open(16);
  WriteFieldMsgHeader(open.data(), 448, 16, 0);
  PutLe32(open.data() + 12, 31);
  Receive(open);
  EXPECT_EQ(window.visible, 1);
  EXPECT_EQ(window.focus, 1);
  Receive(PlainMessage(451, 12));
  EXPECT_EQ(window.visible, 0);
  EXPECT_EQ(port_.window_values, (std::vector<std::array<int32_t, 2>>{{31, 2}, {-1, 0}}));
  std::vector<uint8_t> notice(20);
  WriteFieldMsgHeader(notice.data(), 764, 20, 0);
  PutLe32(notice.data() + 12, 3);
  PutLe32(notice.data() + 16, 9);
  Receive(notice);
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[0]), u"3 of 9");
}

// The sprite is shown in both cases, but the broadcast needs an own player, so the first message
// leaves no record.
TEST_F(StageMessagesTest, TheBigHitIsBroadcastAsTheOwnPlayersSync) {
  Receive(PlainMessage(542, 12));  // no own player: the sprite only
  EXPECT_EQ(port_.big_hit_sprites, 1);
  EXPECT_TRUE(records_.empty());
  port_.has_player = true;
  port_.sync_id = 7;
  MyCharacterId = 7;
  net_stage_.own_player = true;
  Receive(PlainMessage(542, 12));
  EXPECT_EQ(port_.big_hit_sprites, 2);
  // No peer listens; the broadcast still reaches the own character's relay handling.
  ASSERT_EQ(records_.size(), 1u);
  // The sync is message 38 with 124 bytes: the character id, 7, at 12 and the big-hit mark at 120.
  ASSERT_EQ(records_[0].size(), 124u);
  EXPECT_EQ(GetLe16(records_[0].data() + 2), 38);
  EXPECT_EQ(GetLe32(records_[0].data() + 12), 7u);
  EXPECT_EQ(records_[0][120], 1);
}

// The flag is a signed byte, so 0xFF reads back as -1, and an id with no flag gives 0. The id
// 70000 does not fit in 16 bits, so a narrower key would fail here.
TEST_F(StageMessagesTest, APeerFlagIsKeptPerCharacterId) {
  auto flag = [](uint32_t character, uint8_t value) {
    auto m = WordMessage(745, 20, {character});
    m[16] = value;
    return m;
  };
  Receive(flag(12, 0xFF));
  Receive(flag(70000, 3));
  EXPECT_EQ(GetUdpClient().PeerFlag(12), -1);
  EXPECT_EQ(GetUdpClient().PeerFlag(70000), 3);
  EXPECT_EQ(GetUdpClient().PeerFlag(13), 0);
  auto cut = flag(12, 5);
  // Only 16 bytes are announced, and the flag lies at offset 16, although the buffer holds a 5
  // there. The old value, -1, must survive.
  GetFieldServer().OnPacket(745, cut.data(), 16);  // the flag byte did not arrive
  EXPECT_EQ(GetUdpClient().PeerFlag(12), -1);
}

}  // namespace
}  // namespace vaelmoor::test
