/*
 * Sends shout messages through OnMobKingNotice and checks its three results: a chat line, an
 * avatar request to the stage and the global g_ShoutRecord that describes the panel. Shout builds
 * the message with a recognisable value in each field, so a wrong offset shows up as a wrong
 * number. The chat line depends on channel and text, while the panel also depends on the shout's
 * kind and the stage's theme. A text over the limit stops all three.
 */
#include "field/shout_messages.h"

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "field_test_support.h"
#include "support/notice_chat_port_fake.h"
#include "support/shout_stage_port_fake.h"

namespace vaelmoor::test {
namespace {

// Channel at 12, name from 13, text from 33, kind at 234. The name is cut to 19 bytes so a zero
// follows it, but the text may take 200, one more than the handler accepts, which the limit test
// needs.
std::vector<uint8_t> Shout(int8_t channel, std::string_view name, std::string_view text,
                           int16_t kind = 1) {
  std::vector<uint8_t> m(440, 0);
  WriteFieldMsgHeader(m.data(), 251, 440, 0);
  m[12] = static_cast<uint8_t>(channel);
  std::copy_n(name.begin(), std::min<size_t>(name.size(), 19), m.begin() + 13);
  std::copy_n(text.begin(), std::min<size_t>(text.size(), 200), m.begin() + 33);
  PutLe16(m.data() + 234, static_cast<uint16_t>(kind));
  // Thirteen words with the values 100 to 112, so a value minus 100 is its index.
  for (int i = 0; i < 13; ++i) PutLe32(m.data() + 236 + 4 * i, static_cast<uint32_t>(100 + i));
  PutLe32(m.data() + 288, 8010002);
  for (int i = 0; i < 11; ++i) m[292 + i] = static_cast<uint8_t>(i + 1);
  PutLe32(m.data() + 336, 77);
  PutLe16(m.data() + 346, 9);
  std::memcpy(m.data() + 348, "TwentyBytesOfItemTxt", 20);  // no terminator in its field
  PutLe32(m.data() + 436, 5);
  return m;
}

class ShoutMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    ClientCodePage = 949;
  }
  void TearDown() override {
    ClientCodePage = 0;
    FieldTest::TearDown();
  }
  static void Dispatch(const std::vector<uint8_t>& m) { OnMobKingNotice(m.data(), m.size()); }

  StringTableFixture texts_{{},
                            {{140004, "Herald"},
                             {1140388, "The king rises"},
                             {1140389, "The king falls"},
                             {1044053, "ch"}}};
  NoticeChatPortFake chat_;
  ShoutStagePortFake stage_;
};

// Channel -1 means no channel: the line has type 16 and no prefix. A real channel gives type 17
// and a prefix made from the number and the table's "ch", as in "[3ch]".
TEST_F(ShoutMessagesTest, ChatLinesByChannel) {
  Dispatch(Shout(-1, "Mira", "hello all"));
  ASSERT_EQ(chat_.chat_lines.size(), 1u);
  EXPECT_EQ(chat_.chat_lines[0], (std::pair<int32_t, std::u16string>{16, u"Mira : hello all"}));
  EXPECT_EQ(ShoutFromChannel, 0);
  Dispatch(Shout(3, "Mira", "hello three"));
  ASSERT_EQ(chat_.chat_lines.size(), 2u);
  EXPECT_EQ(chat_.chat_lines[1],
            (std::pair<int32_t, std::u16string>{17, u"[3ch]Mira : hello three"}));
  EXPECT_EQ(ShoutFromChannel, 1);
  EXPECT_EQ(ShoutChannel, 3);
  // The markers replace name and text only as the whole text, and only on a channel.
  Dispatch(Shout(2, "Mira", "!@MobKing2@!"));
  Dispatch(Shout(2, "Mira", "!@MobKing1@! and more"));
  Dispatch(Shout(-1, "Mira", "!@MobKing1@!"));
  ASSERT_EQ(chat_.chat_lines.size(), 5u);
  EXPECT_EQ(chat_.chat_lines[2].second, u"[2ch]Herald : The king falls");
  EXPECT_EQ(chat_.chat_lines[3].second, u"[2ch]Mira : !@MobKing1@! and more");
  EXPECT_EQ(chat_.chat_lines[4].second, u"Mira : !@MobKing1@!");
}

TEST_F(ShoutMessagesTest, TheTextLimitIs199Bytes) {
  // At 200 bytes the shout is dropped whole, not shortened: no line, no avatar, no panel.
  Dispatch(Shout(-1, "Mira", std::string(200, 'x')));
  EXPECT_TRUE(chat_.chat_lines.empty());
  EXPECT_TRUE(stage_.avatars.empty());
  EXPECT_EQ(g_ShoutRecord.shown, 0);
  Dispatch(Shout(-1, "Mira", std::string(199, 'x')));
  ASSERT_EQ(chat_.chat_lines.size(), 1u);
  EXPECT_EQ(chat_.chat_lines[0].second, u"Mira : " + std::u16string(199, u'x'));
}

TEST_F(ShoutMessagesTest, AvatarAndPanelRecord) {
  Dispatch(Shout(-1, "Mira", "look", 1));
  ASSERT_EQ(stage_.avatars.size(), 1u);
  EXPECT_EQ(stage_.avatars[0].name, u"Mira");
  // The first twelve looks become the equipment and the thirteenth, 100 + 12, the separate avatar
  // part.
  EXPECT_EQ(stage_.avatars[0].avatarPart, 112);
  EXPECT_EQ(stage_.avatars[0].equipment[0], 100);
  EXPECT_EQ(stage_.avatars[0].equipment[11], 111);
  EXPECT_EQ(stage_.item_shown, std::vector<uint8_t>{0});
  // A reference to the global, so the later checks through r see each new shout.
  const ShoutRecord& r = g_ShoutRecord;
  EXPECT_EQ(r.showTime, 400);
  // Centres the panel, 560 wide: on a screen 1024 wide, x would be 232.
  EXPECT_EQ(r.x, (GetScreenWidth() - 560) / 2);
  EXPECT_EQ(r.y, 0);
  EXPECT_EQ(r.shown, 1);
  EXPECT_EQ(r.kind, 1);
  EXPECT_EQ(r.text, u"look");
  EXPECT_EQ(r.senderName, u"Mira");
  EXPECT_EQ(r.looks[12], 112);
  EXPECT_EQ(r.itemId, 0) << "kind 1 carries no item";

  // Kind 2 resets the record first and takes the item.
  g_ShoutRecord.itemValue340 = 1234;
  Dispatch(Shout(-1, "Mira", "with item", 2));
  EXPECT_EQ(stage_.item_shown, (std::vector<uint8_t>{0, 1}));
  EXPECT_EQ(r.kind, 2);
  EXPECT_EQ(r.itemId, 8010002);
  EXPECT_EQ(r.itemBytes11[10], 11);
  EXPECT_EQ(r.itemValue336, 77);
  EXPECT_EQ(r.itemValue340, 0) << "reset before the fill";
  EXPECT_EQ(r.itemValue346, 9);
  // The field arrives full, without a zero, so the last of its 20 bytes gives way to the
  // terminator.
  EXPECT_EQ(std::string(r.itemText348.data()), "TwentyBytesOfItemTx") << "19 bytes and the end";
  EXPECT_EQ(r.itemValue436, 5);

  // On theme 77 there is no panel: the record stays, the chat line still comes.
  stage_.theme77 = true;
  // Clears the shown mark left by the previous shout; otherwise the check after the next one could
  // not tell whether the panel was opened again.
  g_ShoutRecord.Reset();
  EXPECT_EQ(r.itemValue336, -1);
  EXPECT_EQ(r.itemValue346, 0xFFFF);
  EXPECT_EQ(r.panelWidth, 560);
  Dispatch(Shout(-1, "Mira", "theme 77"));
  EXPECT_EQ(r.shown, 0);
  EXPECT_EQ(chat_.chat_lines.back().second, u"Mira : theme 77");
}

}  // namespace
}  // namespace vaelmoor::test
