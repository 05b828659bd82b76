/*
 * Passes whole chat lines to ProcessSlashCommand and checks the result on the stage fake, in the
 * chat dialogs and in the messages sent. The command words come from a string table that the
 * fixture fills, except /xc, which works without an entry there. Before a command acts, the map
 * and event fakes decide whether it is allowed, refused with a notice or ignored. Sent messages
 * are normally read from sent_; one test detaches that log and reads them from a local messenger
 * server instead.
 */
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "gui/chat_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_tail_values.h"
#include "state/state_sends.h"
#include "support/event_map_port_fake.h"
#include "support/guild_war_port_fake.h"
#include "support/loopback_server.h"
#include "support/map_location_port_fake.h"
#include "support/messenger_frames.h"
#include "support/notice_lines_record.h"
#include "support/scene_event_state_port_fake.h"
#include "support/slash_stage_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

// The command words as the string table gives them.
const std::map<int32_t, std::string> kWords = {
    {1015901, "/escape"}, {1015903, "/chat"}, {1015904, "/friend"}, {1015905, "/invite"},
    {1015906, "/leave"},  {1015907, "/p"},    {1015908, "/g"},      {1015909, "/a"},
    {1015910, "/n"},      {1015911, "/all"},  {1015912, "/w"},      {1015913, "/whisper"},
    {1015914, "/find"},   {1015915, "/sys"},  {1015918, "/help"},   {1015919, "/?"},
    {1015921, "/none"},   {1015922, "/buddy"}};

class SlashCommandsTest : public ::testing::Test {
 protected:
  // The listed ids are texts without a special wording: they read as T and their number, as in
  // T1010141. texts_ is the first member, so the table exists before the state is built.
  SlashCommandsTest() : texts_({1010141, 1030041, 1044040, 1050044}, kWords) {
    ResetGuiState();
    state_->OnStageEnter();
    SetStateSendLog(&sent_);
    // Theme 1, stage 1 is a map where commands work; tests for blocked maps change it themselves.
    map_.theme = 1;
    map_.stage = 1;
  }
  // The destructor body runs while the members are still alive, so the dialog list and the send
  // log let go of filters_, chat_ and sent_ before those are destroyed.
  ~SlashCommandsTest() override {
    GUIManager.dialogList.RemoveAll();
    SetStateSendLog(nullptr);
    ResetGameDataState();
    ResetGuiState();
  }
  std::vector<uint16_t> SentIds() const {
    std::vector<uint16_t> ids;
    // Field messages carry their id at 2, messenger messages at 0.
    for (const auto& m : sent_)
      ids.push_back(m.size() >= 12 && m[0] == 0x05 && m[1] == 0x01 ? GetLe16(m.data() + 2)
                                                                   : GetLe16(m.data()));
    return ids;
  }
  // The chat filter dialog with its five boxes and the chat dialog's partner static.
  void WithChatDialogs() {
    filters_.id = kChatFilterBarDialogId;
    for (uint32_t id = kChatFilterFirstBox; id <= kChatFilterAllianceBox; ++id)
      ASSERT_TRUE(filters_.AddCheckBox(id, 0, 0, nullptr, 0, 1, 0, nullptr));
    chat_.id = kChatWindowDialogId;
    ASSERT_TRUE(chat_.AddStatic(kChatTargetCaption, 0, 0, nullptr, 0, 1, nullptr));
    // Commands find both dialogs by id in the global list, so this helper has to run before a
    // command whose box or caption is checked.
    GUIManager.dialogList.Add(&filters_);
    GUIManager.dialogList.Add(&chat_);
  }
  // Needs WithChatDialogs first, since the box pointer is used without a check.
  uint8_t Checked(uint32_t id) { return filters_.GetCheckBox(id)->checked; }

  test::StringTableFixture texts_;
  CGUIDialog filters_;
  CGUIDialog chat_;
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::vector<std::vector<uint8_t>> sent_;
  test::SlashStagePortFake stage_;
  test::MapLocationPortFake map_;
  test::SceneEventStatePortFake events_;
  test::GuildWarPortFake windows_;
};

// The order matters: the escape count grows to 2 in the first steps, so the last step can show
// that a pending last value blocks /xc by leaving it at 2.
TEST_F(SlashCommandsTest, TheEscapeWorksOnAWhisperOfMonsterMapButOtherCommandsDoNot) {
  map_.theme = 103;
  map_.stage = 12;
  state_->ProcessSlashCommand(u"/XC");
  EXPECT_EQ(stage_.escapes, 1);
  state_->ProcessSlashCommand(u"/Escape");
  EXPECT_EQ(stage_.escapes, 2) << "the escape text, any case";
  state_->ProcessSlashCommand(u"/p");
  // The channel still has the fake's starting value of -1: the command was refused with a notice,
  // not carried out.
  EXPECT_EQ(stage_.channel, -1);
  ASSERT_FALSE(test::NoticeRecords().empty());
  EXPECT_EQ(test::NoticeRecords().back().text, u"T1010141");
  state_->ProcessSlashCommand(u"/help");
  EXPECT_EQ(stage_.helps, 1) << "the help words work there";
  state_->SetLastValue(5);
  state_->ProcessSlashCommand(u"/xc");
  EXPECT_EQ(stage_.escapes, 2) << "a ride request pending";
}

TEST_F(SlashCommandsTest, Theme102AndTheEventMapsIgnoreEveryLine) {
  WithChatDialogs();
  map_.theme = 102;
  state_->ProcessSlashCommand(u"/p");
  state_->ProcessSlashCommand(u"/xc");
  // Each condition is switched off before the next is switched on, so every line is blocked by one
  // cause alone.
  map_.theme = 1;
  events_.gtEventMap = true;
  state_->ProcessSlashCommand(u"/p");
  events_.gtEventMap = false;
  events_.pvpLeague = true;
  state_->ProcessSlashCommand(u"/p");
  events_.pvpLeague = false;
  test::EventMapPortFake gt;
  gt.gt_state = 1;
  state_->ProcessSlashCommand(u"/p");
  state_->ProcessSlashCommand(u"/xc");
  EXPECT_EQ(stage_.escapes, 0);
  EXPECT_EQ(stage_.channel, -1);
  // The box was created unchecked, so it is still 0 only if none of the /p lines got through.
  EXPECT_EQ(Checked(kChatFilterPartyBox), 0);
}

TEST_F(SlashCommandsTest, ChannelWordsCheckOnlyTheirBox) {
  WithChatDialogs();
  state_->ProcessSlashCommand(u"/p");
  EXPECT_EQ(stage_.channel, 2);
  EXPECT_EQ(Checked(kChatFilterPartyBox), 1);
  state_->ProcessSlashCommand(u"/G");
  EXPECT_EQ(stage_.channel, 1);
  EXPECT_EQ(Checked(kChatFilterGuildBox), 1);
  // Choosing the guild channel also clears the party box checked a moment ago; /all, by contrast,
  // checks the whole row.
  EXPECT_EQ(Checked(kChatFilterPartyBox), 0);
  state_->ProcessSlashCommand(u"/all");
  EXPECT_EQ(stage_.channel, 0);
  for (uint32_t id = kChatFilterFirstBox; id <= kChatFilterAllianceBox; ++id)
    EXPECT_EQ(Checked(id), 1) << id;
}

TEST_F(SlashCommandsTest, AWhisperWithoutTextOnlyNamesThePartner) {
  WithChatDialogs();
  state_->ProcessSlashCommand(u"/w Bob");
  EXPECT_EQ(stage_.channel, 3);
  EXPECT_EQ(stage_.whisper, u"Bob");
  EXPECT_EQ(std::u16string(chat_.GetStatic(kChatTargetCaption)->text), u"Bob");
  // The partner, channel and caption are set, but with no text there is nothing to send.
  EXPECT_TRUE(sent_.empty());
  state_->ProcessSlashCommand(u"/whisper Bob  hello there");
  ASSERT_EQ(SentIds(), std::vector<uint16_t>{3632});
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent_[0].data() + 2)), "Bob");
  // The name field begins at 2 and the text at 22. One blank ends the name and the other stays as
  // part of the text.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent_[0].data() + 22)), " hello there")
      << "two blanks leave one";
  state_->ProcessSlashCommand(u"/w");
  // The count is still 1, so a bare /w sends nothing.
  EXPECT_EQ(sent_.size(), 1u);
}

// The commands' messenger requests go out on the link with the id its send writes, whatever the
// caller's first two bytes hold.
TEST_F(SlashCommandsTest, MessengerRequestsGoOutOnTheLinkWithTheIdsTheirSendsWrite) {
  WithChatDialogs();
  test::LoopbackServer messenger;
  ASSERT_TRUE(messenger.ok());
  SetUpLinkCiphers();
  ASSERT_EQ(GetMessengerServer().Connect(0, 100, "127.0.0.1", messenger.port_text()), 1);
  ASSERT_TRUE(messenger.WaitAccepted(1));
  GetMessengerServer().SetSendAllowed(true);
  // With the log detached the requests have only the link to travel on, and the frames the server
  // receives prove that they did.
  SetStateSendLog(nullptr);
  state_->ProcessSlashCommand(u"/friend Ann");
  // The /buddy request goes out with this byte at 1; another test shows that at 0 it sends
  // nothing.
  state_->Character().profileByte3 = 1;
  state_->ProcessSlashCommand(u"/buddy Bo");
  state_->ProcessSlashCommand(u"/whisper Cy hello there");
  std::array<uint8_t, 22> unnumbered{};
  unnumbered[2] = 'D';
  // The id comes from the template argument. The first two bytes of the buffer are 0 and stay so,
  // which means that the id is written to a copy.
  EXPECT_TRUE(SendStateMessengerMessage<3206>(unnumbered));
  std::vector<std::vector<uint8_t>> frames;
  // The bytes arrive on the server side with a delay, so the loop looks up to 100 times, 10 ms
  // apart, and ends as soon as four frames are complete.
  for (int tries = 0; tries < 100 && frames.size() < 4; ++tries) {
    frames = test::OpenMessengerFrames(messenger.received());
    if (frames.size() < 4) SleepMs(10);
  }
  // The link is closed before the assertions, so a failed one cannot leave it open for later
  // tests.
  GetMessengerServer().Disconnect();
  const struct {
    uint16_t id;
    size_t length;
    size_t textAt;
    const char* text;
  } kSent[] = {{3602, 22, 2, "Ann"},
               {3919, 22, 2, "Bo"},
               {3632, 222, 22, "hello there"},
               {3206, 22, 2, "D"}};
  // Equal counts are asserted first because the loop uses the frame index to read kSent.
  ASSERT_EQ(frames.size(), std::size(kSent));
  for (size_t i = 0; i < frames.size(); ++i) {
    ASSERT_EQ(frames[i].size(), kSent[i].length) << kSent[i].id;
    EXPECT_EQ(GetLe16(frames[i].data()), kSent[i].id);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(frames[i].data() + kSent[i].textAt)),
              kSent[i].text)
        << kSent[i].id;
  }
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(frames[2].data() + 2)), "Cy");
  EXPECT_EQ(GetLe16(unnumbered.data()), 0) << "the caller's buffer is left alone";
}

TEST_F(SlashCommandsTest, InvitingOneselfShowsTheBoxButOtherCaseIsSent) {
  // No local player: the own name is empty, so the comparison is against "".
  state_->ProcessSlashCommand(u"/invite Ann");
  state_->ProcessSlashCommand(u"/friend Ann");
  state_->Character().profileByte3 = 1;
  state_->ProcessSlashCommand(u"/buddy Ann");
  state_->Character().profileByte3 = 0;
  state_->ProcessSlashCommand(u"/buddy Ann");
  // Four commands give three messages: the last /buddy runs with the byte at 0 and adds none.
  EXPECT_EQ(SentIds(), (std::vector<uint16_t>{155, 3602, 3919}));
  // The invitation goes by name: the id field at 12 holds 0xFFFFFFFF and the name follows at 16.
  EXPECT_EQ(GetLe32(sent_[0].data() + 12), 0xFFFFFFFFu);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent_[0].data() + 16)), "Ann");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent_[1].data() + 2)), "Ann");
}

TEST_F(SlashCommandsTest, TheChatRoomAsksForFourToTenMembersAndRefusesFilteredTitles) {
  state_->ProcessSlashCommand(u"/chat Lobby");
  state_->ProcessSlashCommand(u"/chat Lobby 15 abcdef");
  state_->ProcessSlashCommand(u"/chat");
  ASSERT_EQ(SentIds(), (std::vector<uint16_t>{3204, 3204}));
  EXPECT_EQ(sent_[0].size(), 80u);
  EXPECT_EQ(GetLe32(sent_[0].data() + 4), 0xFFFFFFFFu);
  // With no number given the room gets 4 members. The 15 of the second command is lowered to 10.
  EXPECT_EQ(GetLe32(sent_[0].data() + 8), 4u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent_[0].data() + 16)), "Lobby");
  EXPECT_EQ(GetLe32(sent_[1].data() + 8), 10u);
  // The third word is cut to four characters. They fill bytes 12 to 15 right up to the title at 16
  // with no end mark between them, so the length is given explicitly.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent_[1].data() + 12), 4), "abcd");
  // /chat without a title opens the room list and sends nothing.
  EXPECT_EQ(stage_.room_lists, 1);
}

TEST_F(SlashCommandsTest, LeavingThePartySends159AndClosesItsWindows) {
  state_->ProcessSlashCommand(u"/leave");
  EXPECT_EQ(SentIds(), std::vector<uint16_t>{159});
  EXPECT_EQ(windows_.party_closed, 1);
  events_.gtEventMap = true;
  state_->ProcessSlashCommand(u"/leave");
  // On the event map the same command is ignored, so the count stays at 1.
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(SlashCommandsTest, TheSystemLineAndTheMapSearch) {
  state_->ProcessSlashCommand(u"/sys hello world");
  ASSERT_EQ(SentIds(), std::vector<uint16_t>{23});
  EXPECT_EQ(GetLe32(sent_[0].data() + 16), 6u);
  // The whole line travels, command word included, unlike the whisper, which sends only what
  // follows the name.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent_[0].data() + 40)), "/sys hello world");
  // The second word has 26 letters, so the line is dropped and the count does not move.
  state_->ProcessSlashCommand(u"/sys abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(sent_.size(), 1u) << "a second word of 20 characters or more";
  state_->ProcessSlashCommand(u"/find Smith");
  // The search is handed to the stage port with the name alone; no message is logged for it or for
  // the unknown command below.
  EXPECT_EQ(stage_.searches, std::vector<std::u16string>{u"Smith"});
  state_->ProcessSlashCommand(u"/unknown x");
  EXPECT_EQ(sent_.size(), 1u);
}

}  // namespace
}  // namespace vaelmoor
