/*
 * Checks that InstallCharSelect joins the one chapter to the ports other modules call. Each test
 * that uses the ports installs them first, then pushes data in at one end and reads it at the
 * other: a port call must change the object from GetMyCharSelect, and a change to that object must
 * show through a port getter. The ports are process-wide, so the fixture takes them down after
 * each test. The wait box test stands apart and drives a chapter of its own.
 */
#include "charselect/char_select_wiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "charselect/character_list_port.h"
#include "charselect/my_char_select.h"
#include "core/channel_table_port.h"
#include "core/chapter_machine.h"
#include "gamedata/server_choice_port.h"
#include "gamedata/text_routines.h"
#include "net/channel_server.h"
#include "net/char_select_messages.h"
#include "net/char_select_port.h"
#include "net/field_msg_header.h"
#include "platform/message_box.h"
#include "select_test_fixture.h"
#include "world/select_fade_port.h"

namespace vaelmoor::test {
namespace {

// The installed ports go back to their null twins afterwards.
class WiringTest : public CharSelectTest {
 protected:
  // The ports are cleared before the base fixture's teardown, so none of them still leads to the
  // chapter while the fixture comes apart.
  void TearDown() override {
    SetCharSelectPort(nullptr);
    SetChannelTablePort(nullptr);
    SetCharacterListPort(nullptr);
    SetSelectFadePort(nullptr);
    SetServerChoicePort(nullptr);
    CharSelectTest::TearDown();
  }
};

// The game data's server rules see the server the chapter has chosen.
TEST_F(WiringTest, TheChosenServerReachesTheServerRules) {
  InstallCharSelect();
  MyCharSelect& chapter = GetMyCharSelect();
  chapter.SetServerIndex(5);
  EXPECT_TRUE(IsStateFive());
  chapter.SetServerIndex(4);
  EXPECT_FALSE(IsStateFive());
  EXPECT_EQ(GetServerChoicePort().SelectedServerIndex(), 4);
}

TEST_F(WiringTest, HooksReachTheOneChapter) {
  InstallCharSelect();
  MyCharSelect& chapter = GetMyCharSelect();

  CharSelectPort& net = GetCharSelectPort();
  ServerGroups groups;
  auto group = std::make_unique<GroupInfo>();
  group->group_id = 9;
  auto info = std::make_unique<ServerInfo>();
  info->server_id = 3;
  info->value5 = 1;
  info->port = 1234;
  info->address = "10.1.1.1";
  group->servers.emplace(3, std::move(info));
  groups.emplace(9, std::move(group));
  net.TakeServerList(groups, {});
  chapter.SetServerIndex(0);
  chapter.SetChannelIndex(0);
  EXPECT_EQ(net.SelectedChannelPort(), 1234);
  EXPECT_EQ(net.SelectedChannelAddress(), "10.1.1.1");

  // Port and word arrive as wider integers and keep their low 16 bits: 0x12345 becomes 0x2345 and
  // 0xABCDE becomes 0xBCDE. The call acts on the chosen pair, server 0 and channel 0, and also
  // sets that record's state to 1.
  net.SetSelectedChannel("10.2.2.2", 0x12345, 0xABCDE);
  EXPECT_EQ(net.SelectedChannelAddress(), "10.2.2.2");
  EXPECT_EQ(chapter.GetSelectedChannelPort(), 0x2345);
  EXPECT_EQ(chapter.GetSelectedChannelWord1(), 0xBCDE);
  EXPECT_EQ(chapter.channel_table().Find(0, 0)->state, 1);

  // The raw table message replaces every record: server 1, channel 2 here carries port 777.
  std::vector<uint8_t> raw(7788);
  // 7788 bytes are a 12-byte header and 216 records of 36 bytes, with 18 channels to a server.
  // Server 1, channel 2 is record 18 * 1 + 2 = 20, so its port lies at byte 12 + 720 + 4 = 736.
  WriteFieldMsgHeader(raw.data(), 6, 7788, 1);
  PutLe16(raw.data() + 12 + 36 * (18 * 1 + 2) + 4, 777);
  net.CopyChannelTable(raw.data(), static_cast<int32_t>(raw.size()));
  EXPECT_EQ(chapter.channel_table().Find(0, 0)->state, 0);
  EXPECT_EQ(chapter.channel_table().Find(1, 2)->port, 777);

  net.Create();
  EXPECT_TRUE(chapter.created());

  // A pending second password holds the server confirmation until it is accepted.
  Record(chapter, 0, 1, 1);
  // The pending state is set both in the global and through the port before the confirmation is
  // tried.
  SecondPasswordState = 1;
  net.SecondPasswordState(1);
  EXPECT_FALSE(chapter.ConfirmServer());
  net.SecondPasswordAccepted();
  EXPECT_TRUE(chapter.ConfirmServer());
}

TEST_F(WiringTest, CharacterMessagesReachTheChapterAndItsListAnswersThePorts) {
  InstallCharSelect();
  MyCharSelect& chapter = GetMyCharSelect();
  chapter.Create();
  chapter.OpenPanel(kPanelChannel);
  std::vector<uint8_t> list(kCharListAnswerSize);
  WriteFieldMsgHeader(list.data(), kCharListAnswerType, kCharListAnswerSize, 0);
  // The entry count stands at byte 12, right after the header, and the first entry follows at 16.
  // The name is copied without a terminator; the zeroed entry supplies it.
  PutLe32(list.data() + 12, 1);
  CharListEntry e{};
  std::memcpy(e.name, "Alpha", 5);
  e.slot_open = 1;
  e.gender = 1;
  e.shown = 1;
  e.slot_number = 1;
  e.lock = 2;
  std::memcpy(list.data() + 16, &e, sizeof e);
  PutLe32(list.data() + 1576, 1);
  PutLe32(list.data() + 1580, 1);
  GetCharSelectPort().OnCharList(list.data());
  EXPECT_EQ(GetCharacterListPort().CharacterCount(), 1);
  EXPECT_EQ(GetCharacterListPort().SelectedLockValue(), 2);
  EXPECT_EQ(GetCharacterListPort().CharSlotCount(), 1);
  SelectFadePort& fade = GetSelectFadePort();
  EXPECT_EQ(fade.Page(), 1);
  EXPECT_EQ(fade.SelectedSlot(), 0);
  EXPECT_TRUE(fade.SlotShown(0));
  EXPECT_FALSE(fade.SlotShown(1));
  EXPECT_EQ(fade.SlotName(0), u"Alpha");
}

TEST_F(WiringTest, ChannelTableLoadGoesThroughTheChapterPort) {
  InstallCharSelect();
  RecordedMessageBoxes boxes;
  // A file that cannot be found gives one message box and leaves the rows empty.
  GetChannelTablePort().LoadChannelTable("missing\\ChannelExp.etb");
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(GetMyCharSelect().channel_exp_rows().empty());
}

TEST_F(WiringTest, WaitBoxIsDrawnOnceByTheNextDraw) {
  auto chapter = CreatedChapter();
  chapter->StartWaitBox();
  // The pending flag is raised from another thread, so the test polls it for about a second at
  // most instead of relying on one fixed sleep.
  for (int i = 0; i < 100 && !chapter->wait_box_pending(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(chapter->wait_box_pending());
  chapter->Draw();
  chapter->Draw();
  // The first Draw uses up the pending flag, so the second adds neither a box nor a text.
  ASSERT_EQ(drawing.boxes.size(), 1u);
  EXPECT_EQ(drawing.boxes[0].width, 1024);
  EXPECT_EQ(drawing.boxes[0].height, 46);
  EXPECT_EQ(drawing.boxes[0].colour, 0xA0000000u);
  EXPECT_EQ(std::count(drawing.texts.begin(), drawing.texts.end(), u"1030072"), 1);
  // A second start joins the finished run first.
  chapter->StartWaitBox();
}

}  // namespace
}  // namespace vaelmoor::test
