// The answers to the guild requests' questions and the messenger's target question.
#include "ui/events/messenger_guild_replies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/system_message.h"
#include "messenger_case_fixture.h"
#include "ui/events/messenger_window_state.h"

namespace vaelmoor {
namespace {

class MessengerGuildRepliesTest : public test::MessengerCaseTest {
 protected:
  // The box is marked visible by hand before the click, so a 0 afterwards proves that the reply
  // closed it.
  static void ClickReply(uint32_t id) {
    SystemMessageDialog.visible = 1;
    ClickIn(SystemMessageDialog, id);
  }
  // Reads up to the first zero byte, so the name field in the request has to be terminated within
  // the message.
  static std::string NameAt(const std::vector<uint8_t>& m, size_t offset) {
    return std::string(reinterpret_cast<const char*>(m.data() + offset));
  }
};

TEST_F(MessengerGuildRepliesTest, EachReplyClosesItsBoxAndSendsItsRequestWithTheKeptName) {
  struct Case {
    uint32_t reply;
    uint16_t request;
    size_t size;
    size_t name_at;    // 0: no name
    size_t answer_at;  // 0: no answer word
    uint32_t answer;
  };
  // Each request opens with its two-byte number, so one that carries nothing else is 2 bytes long.
  // 3160 adds a 20-byte name (2 + 20 = 22), and 3401 puts an answer word at 4 and the name at 8 (8
  // + 20 = 28). Replies 37595 and 37596 share request 3403 and differ only in the answer, 0 or 1.
  const Case cases[] = {{37586, 3160, 22, 2, 0, 0}, {37590, 3402, 2, 0, 0, 0},
                        {37593, 3401, 28, 8, 4, 1}, {37595, 3403, 8, 0, 4, 0},
                        {37596, 3403, 8, 0, 4, 1},  {37638, 3130, 24, 2, 0, 0},
                        {37685, 3516, 2, 0, 0, 0},  {37688, 3518, 2, 0, 0, 0}};
  for (const Case& c : cases) {
    // Both names are set again on each pass and differ, so a reply that took the wrong one would
    // be noticed.
    GetMessengerWindowState().PendingGuildRequestName = u"Ravens";
    GetMessengerWindowState().KeptMessengerTarget = u"Ada";
    ClickReply(c.reply);
    EXPECT_EQ(SystemMessageDialog.visible, 0) << c.reply;
    const auto sent = Requests();
    ASSERT_EQ(sent.size(), 1u) << c.reply;
    EXPECT_EQ(GetLe16(sent[0].data()), c.request) << c.reply;
    ASSERT_EQ(sent[0].size(), c.size) << c.reply;
    if (c.name_at != 0) {
      EXPECT_EQ(NameAt(sent[0], c.name_at), c.reply == 37638 ? "Ada" : "Ravens") << c.reply;
    }
    if (c.answer_at != 0) {
      EXPECT_EQ(GetLe32(sent[0].data() + c.answer_at), c.answer) << c.reply;
    }
    if (c.reply == 37638) {
      EXPECT_EQ(sent[0][22], 1) << "the target question's confirm flag";
    }
  }
  // Read after the whole table has run, so the replies that follow 37590 must leave the flag set.
  EXPECT_EQ(GetMessengerWindowState().GuildRequestSent3402, 1);
}

TEST_F(MessengerGuildRepliesTest, TheCastleWarRepliesSendTheirIdAndDismissTheBox) {
  for (uint32_t id : {37664u, 37667u}) {
    SystemMessageDialog.gameValues[0] = 5;
    ClickReply(id);
    EXPECT_EQ(SystemMessageDialog.visible, 0) << id;
    EXPECT_EQ(SystemMessageDialog.gameValues[0], 0) << id;
    const auto sent = Requests();
    ASSERT_EQ(sent.size(), 1u) << id;
    // The request is its number alone, low byte first: B4 0D is 0x0DB4, or 3508, and B6 0D is
    // 3510.
    EXPECT_EQ(sent[0],
              (std::vector<uint8_t>{static_cast<uint8_t>(id == 37664 ? 0xB4 : 0xB6), 0x0D}))
        << id;
  }
}

TEST_F(MessengerGuildRepliesTest, TheTargetReplySendsNothingWithoutAKeptTarget) {
  ClickReply(37638);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  // Requests waits for its own marker, so an empty list means nothing was sent, not that it had
  // yet to arrive.
  EXPECT_TRUE(Requests().empty());
}

}  // namespace
}  // namespace vaelmoor
