/*
 * Checks the character-select link in two halves: the exact bytes that the request builders
 * produce, and what CCharSelServer does with the answers it receives. The fixture connects a link
 * to a loopback server but puts answers straight into its receive buffer. A typical test feeds a
 * message and one trailing byte, calls ProcessPackets, then reads the outcome from recording
 * fakes, the system messages and the global chapter index and phase. Unread bytes stay in the
 * buffer, so looping tests call ResetRecv between messages. The ports are process-wide pointers,
 * so a fake local to a test is unhooked before it goes out of scope.
 */
#include "net/char_sel_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "gui/system_message_ids.h"
#include "net/char_select_messages.h"
#include "net_test_support.h"
#include "platform/message_box.h"
#include "support/character_names_port_fake.h"
#include "support/link_buff_port_fake.h"
#include "support/loopback_server.h"

namespace vaelmoor {
namespace {

using test::CharacterNamesPortFake;
using test::CharSelectPortFake;
using test::LinkBuffPortFake;
using test::LoopbackServer;
using test::NetHooksTest;

// The 268 bytes are a 12-byte header and a 256-byte text field. Header numbers are little-endian:
// the size 268 is 0x010C and goes out as 0C 01, and the check 0x0105 + 8 + 268 = 0x0219 goes out
// as 19 02.
TEST(CharSelectMessagesTest, ListRequestIs268BytesWithTheTextAt12) {
  const auto m = BuildCharListRequest("player1", 0x01020304);
  const std::vector<uint8_t> head{0x05, 0x01, 0x08, 0x00, 0x0C, 0x01,
                                  0x19, 0x02, 0x04, 0x03, 0x02, 0x01};
  EXPECT_EQ(std::vector<uint8_t>(m.begin(), m.begin() + 12), head);
  // Eight bytes are compared for seven letters so that the NUL is covered too, which is why the
  // zero scan starts at 12 + 8 = 20.
  EXPECT_EQ(std::memcmp(m.data() + 12, "player1", 8), 0);
  for (size_t i = 20; i < m.size(); ++i) ASSERT_EQ(m[i], 0) << i;

  // A text longer than the field is cut, not refused: of 400 letters the first 255 stay, at bytes
  // 12 to 266, and byte 267 holds the NUL.
  const std::string long_text(400, 'z');
  const auto cut = BuildCharListRequest(long_text, 1);
  EXPECT_EQ(cut[12 + 254], 'z');
  EXPECT_EQ(cut[12 + 255], 0) << "255 bytes and a NUL";
}

// Covers the filler as well as the fields: the mode request follows its one-byte value with three
// 0xFF bytes and the move request ends in two, so a builder that zeroed them would fail. The move
// request takes no serial and carries 0 in the header.
TEST(CharSelectMessagesTest, RequestLayouts) {
  const auto mode = BuildCreationModeRequest(1, 3, 9);
  EXPECT_EQ(ReadFieldMsgHeader(mode.data()).size, 20);
  EXPECT_EQ(std::vector<uint8_t>(mode.begin() + 12, mode.end()),
            (std::vector<uint8_t>{1, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0}));

  const auto move = BuildSlotMoveRequest(4, 3);
  EXPECT_EQ(ReadFieldMsgHeader(move.data()).type, 1032);
  EXPECT_EQ(ReadFieldMsgHeader(move.data()).serial, 0u);
  EXPECT_EQ(std::vector<uint8_t>(move.begin() + 12, move.end()),
            (std::vector<uint8_t>{4, 3, 0xFF, 0xFF}));

  // The name field is 20 bytes, 12 to 31, so the 26-letter name is cut to 19 letters, 'a' to 's',
  // and a NUL. Gender is a single byte at 32, and the four-byte numbers start at 36.
  CreateCharacterFields f;
  f.name = "abcdefghijklmnopqrstuvwxyz";
  f.gender = 2;
  f.eye_id = 9150942;
  f.job_code = 7;
  const auto create = BuildCreateRequest(f, 5);
  EXPECT_EQ(create.size(), 56u);
  EXPECT_EQ(create[12 + 18], 's');
  EXPECT_EQ(create[12 + 19], 0);
  EXPECT_EQ(create[32], 2);
  EXPECT_EQ(GetLe32(create.data() + 36), 9150942u);
  EXPECT_EQ(GetLe32(create.data() + 52), 7u);

  const auto page = BuildPageRequest(2);
  // The check sums marker, type and size, here 261 + 1030 + 16 = 1307; serial and body play no
  // part in it.
  EXPECT_EQ(ReadFieldMsgHeader(page.data()).check, 0x0105 + 1030 + 16);
  EXPECT_EQ(GetLe32(page.data() + 12), 2u);
  const auto del = BuildDeleteRequest(5, 1, 3);
  EXPECT_EQ(GetLe32(del.data() + 12), 5u);
  EXPECT_EQ(GetLe32(del.data() + 16), 1u);
}

// Every request byte for byte: the header (marker, type, size, check, serial) and each field
// at its offset, every other byte zero, as the character-select server reads them.
TEST(CharSelectMessagesTest, EachRequestMatchesItsWholeKnownBytes) {
  // One run of bytes laid over the zeroed message. The offset counts from the start of the
  // message, so the body begins at 12.
  struct Poke {
    size_t at;
    std::vector<uint8_t> bytes;
  };
  // Builds the wanted message by hand instead of calling the header writer under test, so a
  // mistake there cannot appear on both sides of the comparison. Offsets are not checked: each
  // poke has to end within size.
  auto expected = [](uint16_t type, uint16_t size, uint32_t serial, std::vector<Poke> pokes) {
    std::vector<uint8_t> m(size, 0);
    // The cast keeps the low 16 bits. The largest sum in this table is 261 + 1031 + 384 = 1676, so
    // none of them wraps.
    const uint16_t check = static_cast<uint16_t>(0x0105 + type + size);
    const uint8_t head[12] = {0x05,
                              0x01,
                              static_cast<uint8_t>(type),
                              static_cast<uint8_t>(type >> 8),
                              static_cast<uint8_t>(size),
                              static_cast<uint8_t>(size >> 8),
                              static_cast<uint8_t>(check),
                              static_cast<uint8_t>(check >> 8),
                              static_cast<uint8_t>(serial),
                              static_cast<uint8_t>(serial >> 8),
                              static_cast<uint8_t>(serial >> 16),
                              static_cast<uint8_t>(serial >> 24)};
    std::memcpy(m.data(), head, 12);
    for (const Poke& p : pokes) std::copy(p.bytes.begin(), p.bytes.end(), m.begin() + p.at);
    return m;
  };
  auto whole = [](const auto& a) { return std::vector<uint8_t>(a.begin(), a.end()); };

  CreateCharacterFields f;
  f.name = "Walker";
  f.gender = 1;
  f.eye_id = 0x01020304;
  f.hair_id = 0x0A0B0C0D;
  f.weapon_id = 0x11223344;
  f.costume_id = 0x55667788;
  f.job_code = 0x99AABBCC;
  // Multi-byte values are made of differing bytes, so a wrong byte order or two swapped fields
  // show up. The list case passes five characters with a NUL in the middle and wants only "ab" in
  // the message: the text ends at the first NUL even though the view is longer. The page answer
  // has three 120-byte records from offset 16, each with its byte 112 set to 1.
  const struct {
    const char* what;
    std::vector<uint8_t> got;
    std::vector<uint8_t> want;
  } cases[] = {
      {"list 8", whole(BuildCharListRequest(std::string_view("ab\0cd", 5), 0xA1B2C3D4)),
       expected(8, 268, 0xA1B2C3D4, {{12, {'a', 'b', 0}}})},
      {"create 10", whole(BuildCreateRequest(f, 0x00000102)),
       expected(10, 56, 0x102,
                {{12, {'W', 'a', 'l', 'k', 'e', 'r', 0}},
                 {32, {1}},
                 {36, {4,    3,    2,    1,    0x0D, 0x0C, 0x0B, 0x0A, 0x44, 0x33,
                       0x22, 0x11, 0x88, 0x77, 0x66, 0x55, 0xCC, 0xBB, 0xAA, 0x99}}})},
      {"mode 11", whole(BuildCreationModeRequest(2, 0x01020304, 7)),
       expected(11, 20, 7, {{12, {2, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1}}})},
      {"name check 12", whole(BuildNameCheckRequest("Mira", 0xFFFFFFFF)),
       expected(12, 32, 0xFFFFFFFF, {{12, {'M', 'i', 'r', 'a', 0}}})},
      {"delete 14", whole(BuildDeleteRequest(0x0102, 1, 9)),
       expected(14, 20, 9, {{12, {2, 1, 0, 0, 1, 0, 0, 0}}})},
      {"page 1030", whole(BuildPageRequest(0x0A0B0C0D)),
       expected(1030, 16, 0, {{12, {0x0D, 0x0C, 0x0B, 0x0A}}})},
      {"move 1032", whole(BuildSlotMoveRequest(0, 5)),
       expected(1032, 16, 0, {{12, {0, 5, 0xFF, 0xFF}}})},
      {"page answer 1031", whole(DefaultPageAnswer()),
       expected(1031, 384, 0, {{16 + 112, {1}}, {16 + 120 + 112, {1}}, {16 + 240 + 112, {1}}})},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// The size goes into both the buffer length and the header, so the two agree even when a test asks
// for a size the link refuses. The body stays zero until the caller writes to it from offset 12
// on.
std::vector<uint8_t> Answer(uint16_t type, uint16_t size) {
  std::vector<uint8_t> m(size, 0);
  WriteFieldMsgHeader(m.data(), type, size, 0);
  return m;
}

// The result is followed by 120-byte records from offset 16, so the twelfth starts at 16 + 120 *
// 11 = 1336. Naming the first and the last record is enough to catch a wrong stride, and the
// zeroed buffer ends each name with a NUL.
std::vector<uint8_t> ListAnswer(int32_t result) {
  auto m = Answer(kCharListAnswerType, kCharListAnswerSize);
  PutLe32(m.data() + 12, static_cast<uint32_t>(result));
  std::memcpy(m.data() + 16, "Alpha", 5);
  std::memcpy(m.data() + 16 + 120 * 11, "Twelfth", 7);
  return m;
}

// server_ is declared before link_, so the link is destroyed while its peer still exists. The
// reference members alias counters and lists inside the fakes, so they show the current values
// without being refreshed.
class CharSelServerTest : public NetHooksTest {
 protected:
  void SetUp() override {
    NetHooksTest::SetUp();
    ASSERT_TRUE(server_.ok());
    ASSERT_EQ(link_.Connect(0, 100, "127.0.0.1", server_.port_text()), 1);
    SetCharacterNamesPort(&names_port_);
    SetLinkBuffPort(&info_port_);
  }
  void TearDown() override {
    // The global ports would otherwise keep pointing at members of a fixture that is about to be
    // destroyed.
    SetCharacterNamesPort(nullptr);
    SetLinkBuffPort(nullptr);
    NetHooksTest::TearDown();
  }
  // Goes round the socket, so a test needs no waiting and can split a message at any byte. A
  // failed ASSERT leaves only this helper; the calling test runs on.
  void Feed(const std::vector<uint8_t>& bytes) {
    ASSERT_EQ(link_.AppendRecv(bytes.data(), static_cast<int32_t>(bytes.size())), 1);
  }

  LoopbackServer server_;
  CCharSelServer link_;
  CharacterNamesPortFake names_port_;
  LinkBuffPortFake info_port_;
  const int& lists_ = char_select_.lists;
  const int& info_ = info_port_.takes;
  const int& created_ = char_select_.created;
  const int& refused_ = char_select_.refused;
  std::vector<int32_t>& pages_ = char_select_.deleted_pages;
  const std::array<std::u16string, 12>& names_ = names_port_.names;
};

// Twelve fills every slot and is still taken, while the next test sees 13 refused. Taking the list
// moves the chapter to phase 3 and leaves the link open.
TEST_F(CharSelServerTest, ListOfTwelveIsTakenAndNamesStored) {
  Feed(ListAnswer(12));
  Feed({0});  // a message is only examined with a byte behind it
  link_.ProcessPackets();
  EXPECT_EQ(lists_, 1);
  EXPECT_EQ(info_, 1);
  EXPECT_EQ(ChapterIndex.load(), 3);
  EXPECT_EQ(ChapterPhase.load(), 3);
  EXPECT_EQ(names_[0], u"Alpha");
  EXPECT_EQ(names_[11], u"Twelfth");
  EXPECT_TRUE(link_.IsActive());
}

// 13 is one more than the slots can hold, and the negative results have texts of their own. All
// three end alike: one plain notice, chapter 2 at phase 0 and a closed link.
TEST_F(CharSelServerTest, ListErrorsShowTheirTextAndCloseTheLink) {
  struct Case {
    int32_t result;
    std::u16string text;
    int32_t kind;
  };
  for (const Case& c : std::vector<Case>{{13, u"T1150068", kPlainNoticeKind},
                                         {-1, u"T1150075", kPlainNoticeKind},
                                         {-2, u"T1150053", kPlainNoticeKind}}) {
    ClearRecentSystemMessages();
    // The pass before closed the link, and the first pass starts on the connection from SetUp, so
    // each pass connects afresh.
    link_.Disconnect();
    ASSERT_EQ(link_.Connect(0, 100, "127.0.0.1", server_.port_text()), 1);
    // Starts at 3 so that the 2 expected below has to come from the handling of the answer.
    ChapterIndex = 3;
    Feed(ListAnswer(c.result));
    Feed({0});
    link_.ProcessPackets();
    ASSERT_EQ(Messages().size(), 1u) << c.result;
    EXPECT_EQ(Messages()[0].text, c.text) << c.result;
    EXPECT_EQ(Messages()[0].kind, c.kind) << c.result;
    EXPECT_EQ(ChapterIndex.load(), 2) << c.result;
    EXPECT_EQ(ChapterPhase.load(), 0) << c.result;
    EXPECT_FALSE(link_.IsActive()) << c.result;
  }
  EXPECT_EQ(lists_, 0);
  EXPECT_EQ(info_, 3) << "the info dialog gets every list answer";
}

// Unlike -1 and -2, this result leaves the link open and the chapter at 3, phase 2, and its notice
// is of the quit kind, not the plain one. It must not be folded into the other negative results.
TEST_F(CharSelServerTest, AListAnswerOfMinusTenShowsItsTextAndKeepsTheLinkAndTheChapter) {
  ClearRecentSystemMessages();
  ASSERT_TRUE(link_.IsActive());
  ChapterIndex = 3;
  ChapterPhase = 2;
  Feed(ListAnswer(-10));
  Feed({0});
  link_.ProcessPackets();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, u"T1150064");
  EXPECT_EQ(Messages()[0].kind, kQuitNoticeKind);
  EXPECT_EQ(ChapterIndex.load(), 3);
  EXPECT_EQ(ChapterPhase.load(), 2);
  EXPECT_TRUE(link_.IsActive());
  EXPECT_EQ(lists_, 0);
  EXPECT_EQ(info_, 1) << "the info dialog gets the answer too";
}

// A result from 1 to 12 is the deleted slot, and the chapter is told the page it lies on. The
// expected pages fit three slots to a page: (12 - 1) / 3 + 1 = 4, (4 - 1) / 3 + 1 = 2 and (1 - 1)
// / 3 + 1 = 1. Zero and the listed high values are refusals, each with its own text and no page.
TEST_F(CharSelServerTest, DeleteAnswersUseSlotsOneToTwelve) {
  struct Case {
    uint8_t result;
    int32_t page;  // 0: refused
    std::u16string text;
  };
  const std::vector<Case> cases = {{12, 4, u""},
                                   {4, 2, u""},
                                   {1, 1, u""},
                                   {0, 0, u"T1022046"},
                                   {0xFF, 0, u"T1022068"},
                                   {0xFE, 0, u"T1051053"},
                                   {0xFD, 0, u"T1075010"}};
  for (const Case& c : cases) {
    ClearRecentSystemMessages();
    pages_.clear();
    auto m = Answer(kDeleteAnswerType, kDeleteAnswerSize);
    m[12] = c.result;
    Feed(m);
    Feed({0});
    link_.ProcessPackets();
    // Drops the trailing byte, which would otherwise stand in front of the next message and shift
    // its header by one.
    link_.ResetRecv();
    if (c.page != 0) {
      EXPECT_EQ(pages_, std::vector<int32_t>{c.page}) << int(c.result);
      EXPECT_TRUE(Messages().empty());
    } else {
      EXPECT_TRUE(pages_.empty()) << int(c.result);
      ASSERT_EQ(Messages().size(), 1u) << int(c.result);
      EXPECT_EQ(Messages()[0].text, c.text);
    }
  }
}

// Codes 11 and 13 have no text of their own here, so level 1 sees the raw number and level 0 sees
// nothing. Both answers are handled in one ProcessPackets call, in the order they were fed, which
// fixes the order of the two notices.
TEST_F(CharSelServerTest, RawRefusalCodesShowOnlyToGameMasters) {
  for (int level : {0, 1}) {
    AccountLevel = level;
    ClearRecentSystemMessages();
    auto create = Answer(kCreationModeType, kCreationModeSize);
    create[12] = 11;
    auto del = Answer(kDeleteAnswerType, kDeleteAnswerSize);
    del[12] = 13;
    Feed(create);
    Feed(del);
    Feed({0});
    link_.ProcessPackets();
    link_.ResetRecv();
    if (level == 0) {
      EXPECT_TRUE(Messages().empty());
    } else {
      ASSERT_EQ(Messages().size(), 2u);
      EXPECT_EQ(Messages()[0].text, u"stCreateMyCharAck_ERROR[11]");
      EXPECT_EQ(Messages()[1].text, u"stDeleteMyCharAck_ERROR[13]");
    }
  }
  // Neither the counter nor the phase is reset in the loop, so these values are the outcome of
  // both passes together.
  EXPECT_EQ(refused_, 2);
  EXPECT_EQ(ChapterPhase.load(), 4);
}

TEST_F(CharSelServerTest, CreateAnswersChooseTheirPath) {
  auto ok = Answer(kCreationModeType, kCreationModeSize);
  ok[12] = 3;
  auto full = Answer(kCreationModeType, kCreationModeSize);
  full[12] = 0xFC;
  Feed(ok);
  // No extra zero byte is fed here: the partial message that follows already puts bytes behind
  // this one.
  Feed(full);
  // A partial third waits for the next notification.
  auto name = Answer(kNameCheckAnswerType, kNameCheckAnswerSize);
  name[12] = 1;
  // The cut falls inside the serial at bytes 8 to 11, so not even the header is complete. The link
  // has to keep these ten bytes, not drop them.
  Feed(std::vector<uint8_t>(name.begin(), name.begin() + 10));
  link_.ProcessPackets();
  EXPECT_EQ(created_, 1);
  EXPECT_EQ(refused_, 1);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, u"T1150100");
  EXPECT_EQ(link_.RecvUsed(), 10);

  // Has to land directly behind the ten bytes that were kept, so the buffer must not be reset in
  // between.
  Feed(std::vector<uint8_t>(name.begin() + 10, name.end()));
  Feed({0});
  link_.ProcessPackets();
  EXPECT_EQ(char_select_.name_checks, std::vector<bool>{true});
  EXPECT_EQ(Messages().back().text, u"T1022043");
}

// The size has to match exactly, so each type is tried both too short and too long.
TEST_F(CharSelServerTest, ListAndPageOfAnyOtherSizeAreRefused) {
  struct PageRecorder : CharSelectPortFake {
    // Only a pointer is handed over, so the bytes are copied for comparison after the call.
    void OnCharPage(const uint8_t* m) override { pages.emplace_back(m, m + kPageAnswerSize); }
    std::vector<std::vector<uint8_t>> pages;
  } recorder;
  SetCharSelectPort(&recorder);
  struct Case {
    uint16_t type;
    int32_t size;
    const char* line;
  };
  for (const Case& c : std::vector<Case>{
           {kCharListAnswerType, 100, "Character-select message 9 of 100 bytes, not 1584; dropped"},
           {kCharListAnswerType, 1600,
            "Character-select message 9 of 1600 bytes, not 1584; dropped"},
           {kPageAnswerType, 200, "Character-select message 1031 of 200 bytes, not 384; dropped"},
           {kPageAnswerType, 400,
            "Character-select message 1031 of 400 bytes, not 384; dropped"}}) {
    link_.ResetRecv();
    Feed(Answer(c.type, c.size));
    Feed({0});
    link_.ProcessPackets();
    EXPECT_TRUE(Logged(c.line)) << c.line;
  }
  // A wrong size stops a list before it reaches the info port, whereas a list of the right size
  // gets there even when its result is an error.
  EXPECT_EQ(recorder.lists, 0);
  EXPECT_EQ(info_, 0);
  EXPECT_TRUE(recorder.pages.empty());

  // A page of exactly 384 bytes reaches the chapter as it came.
  link_.ResetRecv();
  auto page = Answer(kPageAnswerType, kPageAnswerSize);
  page[16] = 'P';
  // Byte 112 of the third record, at 16 + 240 + 112 = 368 of 384, so a page handed over without
  // its last record would be noticed.
  page[16 + 120 * 2 + 112] = 1;
  Feed(page);
  Feed({0});
  link_.ProcessPackets();
  ASSERT_EQ(recorder.pages.size(), 1u);
  EXPECT_EQ(recorder.pages[0], std::vector<uint8_t>(page.begin(), page.end()));
  // The recorder is local to this test, so the global port has to go back to the fixture's fake
  // before the test returns.
  SetCharSelectPort(&char_select_);
}

TEST_F(CharSelServerTest, ListRequestSendsAfterAPauseAndNullSendsNothing) {
  const auto start = std::chrono::steady_clock::now();
  // A null request has to return before any pause; the upper bound of 50 ms is what shows it.
  link_.SendCharListReq(nullptr);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
  const auto request = BuildCharListRequest("acct", 1);
  link_.SendCharListReq(request.data());
  // Comparing everything received with one request also covers the null call: bytes sent by it
  // would have arrived first.
  ASSERT_TRUE(server_.WaitReceived(268));
  const auto sent = server_.received();
  EXPECT_EQ(sent, std::vector<uint8_t>(request.begin(), request.end()));
}

// Uses a link of its own because the fixture's is already connected. The link remembers the
// failure, so the second Connect returns 0 although its port is live, and it takes Disconnect to
// clear that state.
TEST_F(CharSelServerTest, FailedConnectKeepsRefusingUntilDisconnect) {
  RecordedMessageBoxes boxes;
  CCharSelServer link;
  const std::string dead = std::to_string(test::UnusedLoopbackPort());
  EXPECT_EQ(link.Connect(0, 100, "127.0.0.1", dead), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"CharSelServerConnectFail");
  EXPECT_EQ(boxes.boxes()[0].caption, u"connectFail");
  EXPECT_EQ(link.Connect(0, 100, "127.0.0.1", server_.port_text()), 0);
  EXPECT_EQ(boxes.size(), 1u) << "refused without a new attempt";
  link.Disconnect();
  EXPECT_EQ(link.Connect(0, 100, "127.0.0.1", server_.port_text()), 1);
  EXPECT_EQ(link.SendRaw(nullptr, 0), 0);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// Every character list of the right size goes on to the character-info object after the
// list's own handling; a list of another size does not.
TEST_F(CharSelServerTest, AListGoesOnToTheCharacterInfoAfterItsOwnHandling) {
  // Keeps the value of the list counter at the moment of each Take, which makes the order of the
  // two steps visible: 1 means the list was already counted, 0 would mean that Take came first.
  struct Recorder final : LinkBuffPort {
    explicit Recorder(const int& lists) : lists_(lists) {}
    void Take(const uint8_t* message) override {
      lists_when_called.push_back(lists_);
      first_name.assign(reinterpret_cast<const char*>(message + 16), 5);
    }
    void DrawBuffInfo(int32_t, int32_t) override {}
    const int& lists_;
    std::vector<int> lists_when_called;
    std::string first_name;
  } recorder(lists_);
  SetLinkBuffPort(&recorder);
  Feed(Answer(kCharListAnswerType, 100));
  Feed({0});
  link_.ProcessPackets();
  EXPECT_TRUE(recorder.lists_when_called.empty()) << "a list of the wrong size";
  link_.ResetRecv();
  Feed(ListAnswer(12));
  Feed({0});
  link_.ProcessPackets();
  // Unhooked before the checks, as the recorder lives only as long as this test.
  SetLinkBuffPort(nullptr);
  EXPECT_EQ(recorder.lists_when_called, std::vector<int>{1}) << "after the list was taken";
  EXPECT_EQ(recorder.first_name, "Alpha");
}

}  // namespace
}  // namespace vaelmoor
