// Friend requests, results and notices; whispers received and the whisper command.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "gui/auction_ids.h"
#include "gui/chat_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "messenger_link_fixture.h"
#include "net/messenger_friends.h"
#include "net/net_state.h"
#include "support/text_check_port_fake.h"

namespace vaelmoor {
namespace {

using test::Line;
using test::Msg;
using ChatLine = test::MessengerStagePortFake::ChatLine;

// Builds a message that carries a name at byte 2, right behind the 16-bit id. The copy stops at 20
// bytes, the width of the name field, so a 20-character name fills bytes 2 to 21 and leaves no
// terminator. The length must leave room for the name: 22 bytes hold the longest one.
std::vector<uint8_t> FriendMsg(uint16_t id, size_t length, const std::string& name) {
  auto m = Msg(id, length);
  std::memcpy(m.data() + 2, name.data(), std::min<size_t>(name.size(), 20));
  return m;
}

// The chat dialog 20000 with its list box 20002, and the friend texts.
class MessengerFriendsTest : public test::MessengerLinkFixture {
 protected:
  // The base fixture starts first, since the text filter and the chat window are laid over what it
  // sets up. The assert returns from here if the list box can't be made, so the dialog joins the
  // global manager only once list_ points at a real box.
  void SetUp() override {
    MessengerLinkFixture::SetUp();
    SetTextCheckPort(&filter_);
    chat_.id = kChatWindowDialogId;
    chat_.visible = 1;
    ASSERT_TRUE(chat_.AddListBox(kChatList, 0, 0, 300, 100, nullptr, 0, 0, &list_));
    GUIManager.dialogList.Add(&chat_);
  }
  // The manager and the text check port are global and point at members of this fixture. Both let
  // go of them here, before the members are destroyed; the base class, started first, ends last.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    SetTextCheckPort(nullptr);
    MessengerLinkFixture::TearDown();
  }
  // Texts come back in list order from index 0, so comparing the result with an expected vector
  // checks the order and the number of lines as well as their wording.
  std::vector<std::u16string> ListTexts() const {
    std::vector<std::u16string> texts;
    for (int32_t i = 0; i < list_->GetItemCount(); ++i) texts.push_back(list_->GetItem(i)->text);
    return texts;
  }
  // Puts the three auction windows up as visible dialogs. They stay in the manager until TearDown,
  // so one call covers the rest of a test. On their own they don't hold a friend question back;
  // friendQuestionFlags must be set as well.
  void ShowAuctions() {
    const uint32_t ids[] = {kAuctionBuyDialogId, kAuctionSellDialogId, kAuctionSearchDialogId};
    for (int i = 0; i < 3; ++i) {
      auctions_[i].id = ids[i];
      auctions_[i].visible = 1;
      GUIManager.dialogList.Add(&auctions_[i]);
    }
  }

  // Ids in the first list read back as "T" and their number, so 1044031 shows as "T1044031". Those
  // in the second carry a format, which lets a test see the name put in its place.
  test::StringTableFixture strings_{
      {1140301, 1044031, 1044037, 1044038, 1044016, 1044036, 1061092, 1061091, 1044055, 1044056},
      {{1044002, "Befriend %s?"},
       {1044007, "%s is a friend"},
       {1051007, "%s changed"},
       {1140087, "Not now: %s"},
       {1050959, "Mentor %s?"}}};
  test::TextCheckPortFake filter_;
  CGUIDialog chat_;
  CGUIDialog auctions_[3];
  CGUIListBox* list_ = nullptr;
};

// The first space ends the name and everything behind it is the message: "Bob  two  spaces " sends
// Bob and " two  spaces ", with the second space and the last one kept. A second quote ends the
// name too, so "Bob" hi counts as a missing message and ""Bob hi as a missing name.
TEST_F(MessengerFriendsTest, TheWhisperCommandSendsNameAndMessageOrSaysInRedWhatIsMissing) {
  const std::u16string long_name(25, u'n');
  const struct {
    std::u16string line;
    // False means the line doesn't start with a quote and isn't a whisper at all. A whisper that
    // lacks its name or message still counts as handled.
    bool handled;
    const char16_t* red;  // the line added to the chat list, or none
    std::string name;     // the whisper sent, or none when empty
    std::string text;
  } cases[] = {
      {u"\"Bob hi there", true, nullptr, "Bob", "hi there"},
      {u"\"Bob  two  spaces ", true, nullptr, "Bob", " two  spaces "},
      {u"\"Bob", true, u"T1044056", "", ""},
      {u"\"Bob ", true, u"T1044056", "", ""},
      {u"\" word", true, u"T1044055", "", ""},
      {u"\"", true, u"T1044055", "", ""},
      {u"\"Bob\" hi", true, u"T1044056", "", ""},
      {u"\"\"Bob hi", true, u"T1044055", "", ""},
      {u"\"" + long_name + u" hi", true, nullptr, std::string(19, 'n'), "hi"},
      {u"\"Bob " + std::u16string(230, u'm'), true, nullptr, "Bob", std::string(199, 'm')},
      // 199 two-byte characters keep the 100 that fit 200 bytes.
      {u"\"Bob " + std::u16string(230, u'\u00e9'), true, nullptr, "Bob",
       [] {
         // Each character here takes two bytes in UTF-8, so 100 of them fill the 200-byte text
         // field to its end.
         std::string s;
         for (int i = 0; i < 100; ++i) s += "\xC3\xA9";
         return s;
       }()},
      {u"Bob hi", false, nullptr, "", ""},
      {u"", false, nullptr, "", ""},
  };
  // The command sends through the process's messenger link.
  test::LoopbackServer whispers;
  ASSERT_TRUE(whispers.ok());
  // This connection is separate from the fixture's link_. It has to be connected, accepted and
  // allowed to send before the first case runs, as the cases send straight away.
  ASSERT_EQ(GetMessengerServer().Connect(0, 100, "127.0.0.1", whispers.port_text()), 1);
  ASSERT_TRUE(whispers.WaitAccepted(1));
  GetMessengerServer().SetSendAllowed(true);
  std::vector<std::u16string> reds;
  std::vector<std::pair<std::string, std::string>> sends;
  for (const auto& c : cases) {
    // The count before the command is also the index of the line it may add: with 2 lines in the
    // list, a new one sits at index 2 and the count becomes 3.
    const int32_t before = list_->GetItemCount();
    EXPECT_EQ(ParseWhisperCommand(c.line), c.handled);
    if (c.red != nullptr) {
      reds.push_back(c.red);
      ASSERT_EQ(list_->GetItemCount(), before + 1);
      EXPECT_EQ(list_->GetItem(before)->colour, 0xFFFF0000u);
    } else {
      EXPECT_EQ(list_->GetItemCount(), before) << "no chat-list line";
    }
    // Expected frames are gathered in case order and compared after the loop, so the i-th frame
    // received belongs to the i-th case that sends. Five of the cases do.
    if (!c.name.empty()) sends.emplace_back(c.name, c.text);
  }
  EXPECT_EQ(ListTexts(), reds);
  const std::vector<std::vector<uint8_t>> sent = test::WaitMessengerFrames(whispers, sends.size());
  // The link belongs to the whole process, so it is closed before the asserts below can leave the
  // test early.
  GetMessengerServer().Disconnect();
  ASSERT_EQ(sent.size(), sends.size());
  for (size_t i = 0; i < sent.size(); ++i) {
    // 222 bytes are 2 for the id, 20 for the name and 200 for the text.
    ASSERT_EQ(sent[i].size(), 222u);
    EXPECT_EQ(GetLe16(sent[i].data()), 3632);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[i].data() + 2),
                          strnlen(reinterpret_cast<const char*>(sent[i].data() + 2), 20)),
              sends[i].first);
    // strnlen stops at the field's width because a full text has no terminator: the case of 100
    // two-byte characters uses all 200 bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[i].data() + 22),
                          strnlen(reinterpret_cast<const char*>(sent[i].data() + 22), 200)),
              sends[i].second);
  }
}

TEST_F(MessengerFriendsTest, AFriendRequestAsksWithTheNameKeepsItAndSetsTheAutoAnswer) {
  On(FriendMsg(3602, 22, "Bob"));
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, u"Befriend Bob?");
  // The kind sets this question apart from others shown the same way; a master request uses 37964.
  EXPECT_EQ(messages[0].kind, 37504);
  EXPECT_EQ(messages[0].centre, 0);
  EXPECT_EQ(g_NetState.messengerQuestions.inviteName, u"Bob");
  EXPECT_EQ(stage_.autoAnswer, 400);

  // A second request replaces the first; an empty name changes nothing.
  On(FriendMsg(3602, 22, "Cyd"));
  On(FriendMsg(3602, 22, ""));
  EXPECT_EQ(g_NetState.messengerQuestions.inviteName, u"Cyd");
  // Bob's and Cyd's questions make two; the message with the empty name added none and left Cyd's
  // name in place.
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(MessengerFriendsTest, AFriendRequestInSpecialModeIsRefusedInRedAndOneHeldBackIsNotAsked) {
  // Special mode comes first in this test because the empty name and the zero auto answer prove
  // something only while no request has been let through.
  stage_.specialMode = true;
  On(FriendMsg(3602, 22, "Bob"));
  // The notice is string 1140087, "Not now: %s", with the text of string 1140301 put into it.
  EXPECT_EQ(Line(MainNoticeLines), u"Not now: T1140301");
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(g_NetState.messengerQuestions.inviteName.empty());
  EXPECT_EQ(stage_.autoAnswer, 0);
  EXPECT_TRUE(Sent().empty()) << "no answer";

  // All five flags hold the question back; the name is still kept for the auto answer.
  stage_.specialMode = false;
  ShowAuctions();
  stage_.friendQuestionFlags = true;
  On(FriendMsg(3602, 22, "Bob"));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(g_NetState.messengerQuestions.inviteName, u"Bob");
  EXPECT_EQ(stage_.autoAnswer, 400);
  // Four of them do not.
  stage_.friendQuestionFlags = false;
  // The auction windows are still up here; dropping friendQuestionFlags alone is enough for the
  // question to appear.
  On(FriendMsg(3602, 22, "Bob"));
  EXPECT_EQ(Messages().size(), 1u);
}

// A master request is put as a friend request is, with its own question and kept name.
TEST_F(MessengerFriendsTest, AMasterRequestAsksWithTheNameUnderTheFriendRequestsRules) {
  On(FriendMsg(3919, 22, "Ida"));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, u"Mentor Ida?");
  EXPECT_EQ(Messages()[0].kind, 37964);
  EXPECT_EQ(link_.masterRequesterName, u"Ida");
  // The two kinds of request keep their names apart: a master request fills masterRequesterName
  // and leaves the friend request's name empty.
  EXPECT_TRUE(g_NetState.messengerQuestions.inviteName.empty());
  EXPECT_EQ(stage_.autoAnswer, 400);

  stage_.specialMode = true;
  On(FriendMsg(3919, 22, "Jo"));
  EXPECT_EQ(Line(MainNoticeLines), u"Not now: T1140301");
  // A request refused in special mode doesn't touch the kept name, so Ida stays, while one merely
  // held back, as below, replaces it with Jo.
  EXPECT_EQ(link_.masterRequesterName, u"Ida");
  EXPECT_EQ(Messages().size(), 1u);

  stage_.specialMode = false;
  ShowAuctions();
  stage_.friendQuestionFlags = true;
  On(FriendMsg(3919, 22, "Jo"));
  EXPECT_EQ(Messages().size(), 1u);  // held back, the name kept for the auto answer
  EXPECT_EQ(link_.masterRequesterName, u"Jo");
}

// The result is a 32-bit value at byte 4. Values 0 to 6 each have a notice; 7 lies just past them,
// and 0xFFFFFFFF shows that a value with every bit set isn't taken for one of them.
TEST_F(MessengerFriendsTest, FriendResultsShowTheirNoticeAndOthersNothing) {
  const struct {
    uint32_t result;
    const char16_t* text;
  } cases[] = {{0, u"T1044031"}, {1, u"T1044037"}, {2, u"T1044038"},
               {3, u"T1044016"}, {4, u"T1044036"}, {5, u"T1061092"},
               {6, u"T1061091"}, {7, nullptr},     {0xFFFFFFFFu, nullptr}};
  for (const auto& c : cases) {
    // Without this, lines from earlier cases would still be there and the comparison with a single
    // line would fail.
    ClearRecentSystemMessages();
    auto m = Msg(3603, 8);
    PutLe32(m.data() + 4, c.result);
    On(m);
    const auto shown = Shown();
    if (c.text == nullptr) {
      EXPECT_TRUE(shown.empty()) << c.result;
    } else {
      EXPECT_EQ(shown, std::vector<std::u16string>{c.text}) << c.result;
    }
  }
}

TEST_F(MessengerFriendsTest, AFriendNoticeOfState0AsksForTheListAgainOthersOnlyShowTheLine) {
  auto m = FriendMsg(3610, 24, "Bob");
  // The state is a 16-bit value behind the 20-byte name, at 2 + 20 = 22, which makes the message
  // 24 bytes long.
  PutLe16(m.data() + 22, 1);
  On(m);
  EXPECT_EQ(Line(MainNoticeLines), u"Bob changed");
  PutLe16(m.data() + 22, 0);
  On(m);
  EXPECT_EQ(Line(MainNoticeLines), u"Bob is a friend");
  // Two notices have come in by now, but one frame is expected: state 1 showed its line and sent
  // nothing, state 0 sent 3600, a bare id of 2 bytes.
  const auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3600);
  EXPECT_EQ(sent[0].size(), 2u);

  const int lines = test::Lines(MainNoticeLines);
  On(FriendMsg(3610, 24, ""));
  EXPECT_EQ(test::Lines(MainNoticeLines), lines) << "an empty name shows nothing";
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(MessengerFriendsTest, AWhisperIsAChatLineOfKind1FilteredAndBoundedToItsFields) {
  // With no terminator, a reader that missed the field's end would run on from byte 22 into the
  // text and show it as part of the name.
  auto m = FriendMsg(3632, 222, std::string(20, 'b'));  // no terminator in the name field
  std::memcpy(m.data() + 22, "bad day", 7);
  filter_.filteredWord = u"bad";
  On(m);
  ASSERT_EQ(stage_.chatLines.size(), 1u);
  EXPECT_EQ(stage_.chatLines[0], (ChatLine{1, std::u16string(20, u'b') + u" : *** day"}));

  // A text filling its 200 bytes is read no further than the message.
  stage_.chatLines.clear();
  // The text now reaches the last byte of the 222-byte message, with no terminator behind it.
  std::memset(m.data() + 22, 'x', 200);
  On(m);
  ASSERT_FALSE(stage_.chatLines.empty());
  std::u16string joined;
  // A long whisper may be split over several chat lines, so the pieces are joined first: 20
  // characters of name, 3 of separator and 200 of text.
  for (const ChatLine& l : stage_.chatLines) joined += l.text;
  EXPECT_EQ(joined, std::u16string(20, u'b') + u" : " + std::u16string(200, u'x'));

  // Without the chat list nothing is shown.
  stage_.chatLines.clear();
  GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&chat_));
  On(m);
  EXPECT_TRUE(stage_.chatLines.empty());
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

using WhisperRequestTest = test::MessengerLinkFixture;

// Each whisper sender cuts its own name and line; the one builder keeps each inside its field,
// and the send writes 3632 first.
TEST_F(WhisperRequestTest, NameAndLineStayInsideTheirFields) {
  // The three cases are a short pair, the longest pair that still leaves a terminator (19 and
  // 199), and an overlong pair, where 25 and 250 bytes are cut to the full 20 and 200.
  const struct {
    std::string name;
    std::string text;
    std::string nameSent;
    std::string textSent;
  } kCases[] = {
      {"Rival", "hi", "Rival", "hi"},
      {std::string(19, 'n'), std::string(199, 't'), std::string(19, 'n'), std::string(199, 't')},
      {std::string(25, 'n'), std::string(250, 't'), std::string(20, 'n'), std::string(200, 't')},
  };
  for (const auto& c : kCases)
    EXPECT_TRUE(link_.SendMsg<3632>(NewWhisperRequest(c.name, c.text).data()));
  const auto sent = Sent(std::size(kCases));
  ASSERT_EQ(sent.size(), std::size(kCases));
  for (size_t i = 0; i < sent.size(); ++i) {
    const std::vector<uint8_t>& m = sent[i];
    ASSERT_EQ(m.size(), kWhisperRequestBytes);
    EXPECT_EQ(GetLe16(m.data()), 3632);
    // A full name field has no terminator: the name ends at the field's end.
    EXPECT_EQ(std::string(m.begin() + 2, std::find(m.begin() + 2, m.begin() + 22, uint8_t{0})),
              kCases[i].nameSent);
    // When no zero byte is found the search ends at the message's end, so a text of 200 bytes is
    // read whole.
    EXPECT_EQ(std::string(m.begin() + 22, std::find(m.begin() + 22, m.end(), uint8_t{0})),
              kCases[i].textSent);
  }
}

}  // namespace
}  // namespace vaelmoor
