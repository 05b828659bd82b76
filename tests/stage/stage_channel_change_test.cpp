// The stage's channel list asking to move: the channel rows of the selected server, the current
// channel and the target a confirmed move keeps.
#include <gtest/gtest.h>

#include <string>

#include "charselect/channel_table.h"
#include "charselect/my_char_select.h"
#include "device/auto_hunt_port.h"
#include "gui/gui_list_control.h"
#include "gui/minimap_ids.h"
#include "gui/system_message.h"
#include "platform/window_messages.h"
#include "stage_test_fixture.h"
#include "support/auto_hunt_port_fake.h"

namespace vaelmoor::test {
namespace {

// Puts a channel list of three rows into a minimap dialog and fills the channel table for server
// 2, with the player on channel 0. Each channel starts open with 10 of 100 users, so a refusal
// comes from what the single test changes.
class StageChannelChangeTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    MyCharSelect& select = GetMyCharSelect();
    // The table belongs to the shared character select object, so it is emptied before use and
    // again in TearDown to keep tests apart.
    select.channel_table().Clear();
    select.SetServerIndex(2);
    select.SetChannelIndex(0);
    for (int32_t c = 0; c < 3; ++c) Channel(c, 1, 10, 100);
    CGUIDialog& dialog = dialogs_.Add(kMinimapDialogId, true, 400, 400);
    ASSERT_TRUE(
        dialog.AddListControl(kMinimapChannelList, 10, 10, 200, 100, 2, nullptr, 0, 0, &list_));
    list_->rowHeight = 20;
    list_->scrollBarWidth = 16;
    // The row height and bar width were set after the control was made, so its rectangles are
    // worked out again.
    list_->UpdateRects();
    for (int32_t i = 0; i < 3; ++i)
      ASSERT_EQ(list_->AddRow(u"ch", 0xFFFFFFFF, static_cast<uint32_t>(i), 1), S_OK);
  }
  void TearDown() override {
    SetAutoHuntPort(nullptr);
    dialogs_.Clear();
    GetMyCharSelect().channel_table().Clear();
    GetMyCharSelect().SetServerIndex(0);
    GetMyCharSelect().SetChannelIndex(0);
    StageTest::TearDown();
  }
  static void Channel(int32_t channel, uint8_t state, uint32_t users, int16_t capacity) {
    ChannelRecord* record = GetMyCharSelect().channel_table().Find(2, channel);
    ASSERT_NE(record, nullptr);
    record->state = state;
    record->userCount = users;
    record->capacity = capacity;
  }
  // The release over row 1; the text of the one box it shows, empty when none.
  std::u16string ReleaseOnSecondRow() {
    ClearRecentSystemMessages();
    // The row is selected by hand because only the button's release is sent, without the press
    // before it.
    list_->selected = 1;
    // With the list's top at 10 and rows of 20, row 1 spans 30 to 50, and y 35 falls inside it.
    list_->HandleMouse(WM_LBUTTONUP, 50, 35, 0, MakeLParam(50, 35));
    const auto boxes = RecentSystemMessages();
    // More than one box also gives an empty text, so a test that expects silence has to check the
    // message list itself.
    return boxes.size() == 1 ? boxes[0].text : std::u16string();
  }

  // The plain ids read back as "T" and their number; 100035 gets a format of its own so that the
  // channel number shows in the result.
  StringTableFixture texts_{{150002, 150003, 1065009, 1074285}, {{100035, "Move to %d?"}}};
  TestDialogs dialogs_;
  CGUIListControl* list_ = nullptr;
};

TEST_F(StageChannelChangeTest, AnOpenChannelWithRoomBecomesTheTarget) {
  EXPECT_EQ(ReleaseOnSecondRow(), u"Move to 2?");
  // Channels are indexed from 0 but shown and stored from 1, so row 1 becomes target 2.
  EXPECT_EQ(GetStageState().TargetChannelNumber, 2);
}

TEST_F(StageChannelChangeTest, TheCurrentAClosedOrAFullChannelIsRefused) {
  struct Case {
    const char* name;
    int32_t current;
    uint8_t state;
    uint32_t users;
    std::u16string text;
  };
  // The full case has 95 users of 100: a channel is refused before its capacity is reached.
  for (const Case& c :
       {Case{"current", 1, 1, 10, u"T150002"}, Case{"closed", 0, 0, 10, u"T150003"},
        Case{"masters only", 0, 2, 10, u"T150003"}, Case{"full", 0, 1, 95, u"T150003"}}) {
    // Starting each case from 0 shows that a refusal leaves the target untouched.
    GetStageState().TargetChannelNumber = 0;
    GetMyCharSelect().SetChannelIndex(c.current);
    Channel(1, c.state, c.users, 100);
    EXPECT_EQ(ReleaseOnSecondRow(), c.text) << c.name;
    EXPECT_EQ(GetStageState().TargetChannelNumber, 0) << c.name;
  }
}

TEST_F(StageChannelChangeTest, AnInfinityDungeonKeepsThePlayerOnItsChannel) {
  // The clicked channel is open and has room, so the theme alone causes the refusal.
  GetStageState().CurrentTheme = 2003;
  EXPECT_EQ(ReleaseOnSecondRow(), u"T1074285");
  EXPECT_EQ(GetStageState().TargetChannelNumber, 0);
}

TEST_F(StageChannelChangeTest, TheRunningAutoHuntAnswersNothing) {
  AutoHuntPortFake hunt;
  hunt.running = true;
  EXPECT_EQ(ReleaseOnSecondRow(), u"");
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(GetStageState().TargetChannelNumber, 0);
}

TEST_F(StageChannelChangeTest, TheMonsterWhisperBattleMapRefusesTheMove) {
  struct Case {
    const char* name;
    int32_t theme;
    int32_t stage;
    std::u16string text;
  };
  // Stages 11 and 15 are the two ends of the refused range; stage 20 shows that theme 103 alone is
  // not enough.
  for (const Case& c : {Case{"first battle stage", 103, 11, u"T1065009"},
                        Case{"last battle stage", 103, 15, u"T1065009"},
                        Case{"theme 103 elsewhere", 103, 20, u"Move to 2?"}}) {
    GetStageState().TargetChannelNumber = 0;
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    EXPECT_EQ(ReleaseOnSecondRow(), c.text) << c.name;
  }
}

}  // namespace
}  // namespace vaelmoor::test
