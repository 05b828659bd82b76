// The event window: its button column from the event table, the donation panel's figures, and
// the ranking, attendance and event-point messages.
#include "stage/my_stage_event_window.h"
#include "gui/event_integration_ids.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "field/stage_messages_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"

namespace vaelmoor::test {
namespace {

struct EventRow {
  int32_t place;
  uint8_t active;
  uint32_t button;
};

class EventWindowTest : public StageTest {
 protected:
  // Builds the window by hand with the controls the event code looks up by id. Buttons and
  // pictures start hidden, so one that is visible later was shown by the event code, unless the
  // test itself set it.
  void SetUp() override {
    StageTest::SetUp();
    window_.id = kEventIntegrationDialogId;
    window_.width = 800;
    window_.height = 600;
    for (uint32_t id : {kEventAttendanceTab, kEventComebackTab, kEventSpecialAttendanceTab,
                        kEventBingoTab, kEventDonationTab, kEventClaimButton, kEventAttendButton}) {
      CGUIButton* b = nullptr;
      ASSERT_TRUE(window_.AddButton(id, 14, 120, nullptr, 0, 1, &b));
      b->visible = 0;
    }
    for (uint32_t id :
         {kEventAttendancePicture, kEventComebackPicture, kEventSpecialAttendancePicture,
          kEventDonationPicture, kEventBingoPicture, kEventDonationCount, kEventDonationProgress,
          kEventDonationDate, kEventComebackDate}) {
      CGUIStatic* s = nullptr;
      ASSERT_TRUE(window_.AddStatic(id, 161, 0, nullptr, 0, 1, &s));
      s->visible = 0;
    }
    for (uint32_t id = kEventRewardCell1; id <= kEventRewardCell7; ++id)
      ASSERT_TRUE(window_.AddSlot(id, 0, 385, 0, 70, 70, 1, nullptr));
    ASSERT_TRUE(window_.AddListBoxMCol(kEventCalendar, 161, 47, 482, 100, 5, &list_));
    list_->fixed = 1;
    // The manager holds a pointer to this member, so TearDown must empty the list before the
    // window is destroyed.
    GUIManager.dialogList.Add(&window_);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    // The table is a global; left in place, its rows would reach the next test.
    g_pInterGrationEventUIInfoTbl.reset();
    StageTest::TearDown();
  }
  // Writes the rows to a chart file and loads it through the real table class. A second call in
  // one test replaces the loaded table, which is how a test changes the event that comes first.
  static void LoadEvents(const std::vector<EventRow>& rows) {
    TblFileWriter builder;
    builder.Column(5, "nID").Column(1, "active").Column(5, "button");
    for (const EventRow& r : rows)
      builder.Record().U32(static_cast<uint32_t>(r.place)).U8(r.active).U32(r.button);
    builder.WriteChart("tb_IntergrationEventUiInfo.tbl");
    g_pInterGrationEventUIInfoTbl = std::make_unique<InterGrationEventUIInfoTbl>();
    ASSERT_TRUE(g_pInterGrationEventUIInfoTbl->Load());
  }
  CGUIButton& Button(uint32_t id) { return *window_.GetButton(id); }
  CGUIStatic& Static(uint32_t id) { return *window_.GetStatic(id); }
  static void Deliver(uint32_t id, const std::vector<uint8_t>& m) {
    GetStageMessagesPort().OnStageMessage(id, m.data(), m.size());
  }
  // A zero-filled message with its id at byte 2 and 32-bit little-endian values at the given
  // offsets. The writes go through a raw pointer, so each offset needs four bytes before the end
  // of size.
  static std::vector<uint8_t> Message(uint16_t id, size_t size,
                                      std::initializer_list<std::pair<size_t, uint32_t>> values) {
    std::vector<uint8_t> m(size, 0);
    PutLe16(m.data() + 2, id);
    for (const auto& [at, v] : values) PutLe32(m.data() + at, v);
    return m;
  }

  CGUIDialog window_;
  CGUIListBoxMCol* list_ = nullptr;
  StringTableFixture texts_{{}, {{1140505, "%d-%d"}, {1140428, "until %d.%d.%d"}}};
};

TEST_F(EventWindowTest, TheActiveEventsStackTheirButtonsAndTheFirstShowsItsPanel) {
  LoadEvents({{1, 1, kEventSpecialAttendanceTab},
              {2, 1, kEventAttendanceTab},
              {3, 1, kEventBingoTab},
              {4, 0, kEventComebackTab},
              {14, 1, kEventDonationTab}});
  OpenCenteredDialog();
  EXPECT_EQ(window_.visible, 1);
  // Centred means half the 800 by 600 window off the middle of the screen, then 50 more up.
  EXPECT_EQ(window_.x, GetScreenWidth() / 2 - 400);
  EXPECT_EQ(window_.y, GetScreenHeight() / 2 - 300 - 50);
  EXPECT_EQ(Button(kEventSpecialAttendanceTab).visible, 1);
  // The column starts at y 74 and steps by 42 in table order: 74, 116, 158.
  EXPECT_EQ(Button(kEventSpecialAttendanceTab).y, 74);
  EXPECT_EQ(Button(kEventSpecialAttendanceTab).pressed, 1);
  EXPECT_EQ(Button(kEventAttendanceTab).y, 116);
  EXPECT_EQ(Button(kEventAttendanceTab).pressed, 0);
  EXPECT_EQ(Button(kEventBingoTab).y, 158);
  EXPECT_EQ(Button(kEventComebackTab).visible, 0) << "inactive";
  EXPECT_EQ(Button(kEventDonationTab).visible, 0) << "place 14";
  EXPECT_EQ(Static(kEventSpecialAttendancePicture).visible, 1);
  EXPECT_EQ(Static(kEventSpecialAttendancePicture).x, 161);
  EXPECT_EQ(Static(kEventSpecialAttendancePicture).y, 47);
  EXPECT_EQ(Static(kEventAttendancePicture).visible, 0);
}

TEST_F(EventWindowTest, TheDonationPercentageFollowsItsThirdAndHidesWhenFull) {
  window_.visible = 1;
  Static(kEventDonationPicture).visible = 1;
  // Progress runs to 300 and the text shows the part within the current hundred: 150 gives 50.00%
  // and 212.5 gives 12.50%. The label moves to that third's x. Exactly 100 still belongs to the
  // first third and reads 100.00%, not 0.00%.
  struct Case {
    float progress;
    const char16_t* text;
    int32_t x;
  } cases[] = {{40.0f, u"40.00%", 400 - 110},
               {100.0f, u"100.00%", 400 - 110},
               {150.0f, u"50.00%", 400 + 80},
               {212.5f, u"12.50%", 400 + 260}};
  StageState& s = GetStageState();
  for (const Case& c : cases) {
    s.DonateStoneProgress = c.progress;
    UpdateDonateStonePanel(*stage_);
    EXPECT_EQ(std::u16string(Static(kEventDonationProgress).text), c.text) << c.progress;
    EXPECT_EQ(Static(kEventDonationProgress).x, c.x) << c.progress;
    EXPECT_EQ(Static(kEventDonationProgress).y, 300 + 185) << c.progress;
  }
  Static(kEventDonationProgress).visible = 1;
  s.DonateStoneProgress = 300.0f;
  UpdateDonateStonePanel(*stage_);
  EXPECT_EQ(Static(kEventDonationProgress).visible, 0);
  EXPECT_FLOAT_EQ(s.DonateStoneGaugeWidth, 550.0f);

  // A one-digit month stays the month: 1 May is 5 and 1, 25 December 12 and 25.
  s.DonateStoneDate = 501;
  UpdateDonateStonePanel(*stage_);
  EXPECT_EQ(std::u16string(Static(kEventDonationDate).text), u"5-1");
  s.DonateStoneDate = 1225;
  UpdateDonateStonePanel(*stage_);
  EXPECT_EQ(std::u16string(Static(kEventDonationDate).text), u"12-25");

  Static(kEventDonationPicture).visible = 0;
  s.DonateStoneDate = 101;
  UpdateDonateStonePanel(*stage_);
  EXPECT_EQ(std::u16string(Static(kEventDonationDate).text), u"12-25")
      << "only while the panel shows";
}

// The stones held are those of the item the table's last record names (at its byte 5), counted
// over the pocket's usable slots.
TEST_F(EventWindowTest, TheDonationPanelCountsTheStonesOfTheTablesLastRecord) {
  TblFileWriter builder;
  // The item follows the 4-byte nID and the 1-byte kind, which puts it at byte 5; 4 + 1 + 4 + 41
  // single bytes make the 50.
  builder.Column(5, "nID").Column(1, "kind").Column(5, "item");
  // The rest of the 50-byte record.
  for (int i = 0; i < 41; ++i) builder.Column(1, "cell" + std::to_string(i));
  for (const auto& [key, item] : {std::pair<uint32_t, uint32_t>{1, 8910040}, {2, 8910050}}) {
    builder.Record().U32(key).U8(0).U32(item);
    for (int i = 0; i < 41; ++i) builder.U8(0);
  }
  builder.WriteChart("tb_donatestoneeventinfo.tbl");
  // No call here loads the table, so the count of 7 below relies on it being read from the file
  // just written once the old one is dropped.
  g_pDonateStoneEventInfoTbl.reset();
  MyInfoState state;
  auto& pocket = state.Pockets().pockets[3];
  pocket[0].itemId = 8910050;
  pocket[0].Count = 3;
  pocket[1].itemId = 8910040;
  pocket[1].Count = 50;
  pocket[20].itemId = 8910050;
  pocket[20].Count = 4;
  pocket[30].itemId = 8910050;  // beyond the pocket's 24 usable slots
  pocket[30].Count = 9;
  g_pMyInfoState = &state;
  window_.visible = 1;
  Static(kEventDonationPicture).visible = 1;
  UpdateDonateStonePanel(*stage_);
  // 3 in slot 0 and 4 in slot 20 make 7. The 50 belong to the first record's item and the 9 lie
  // past the usable slots.
  EXPECT_EQ(std::u16string(Static(kEventDonationCount).text), u"7");
  // The global points at the local state, so it must be cleared before that goes out of scope;
  // without a state the count falls to 0 rather than keeping 7.
  g_pMyInfoState = nullptr;
  UpdateDonateStonePanel(*stage_);
  EXPECT_EQ(std::u16string(Static(kEventDonationCount).text), u"0");
  g_pDonateStoneEventInfoTbl.reset();
}

TEST_F(EventWindowTest, TheAttendanceClaimButtonWaitsForTheNextDayCount) {
  TblFileWriter rewards;
  rewards.Column(5, "nID").Column(3, "set").Column(3, "days").Column(5, "item").Column(1, "n");
  rewards.Record().U32(1).U16(2).U16(1).U32(9100001).U8(3);
  rewards.Record().U32(2).U16(2).U16(5).U32(9100005).U8(1);
  rewards.Record().U32(3).U16(1).U16(2).U32(9100999).U8(9);
  rewards.WriteChart("tb_AttendanceReward.tbl");
  LoadEvents({{1, 1, kEventComebackTab}});
  const int64_t end = 1780000000;
  // The button shows once days reaches the next step above claimed: 1 after 0, 5 after 3, 7 after
  // 5. So 4 days with 3 claimed and 6 with 5 are still short, and 30 of 30 leaves nothing to
  // claim.
  struct Case {
    int32_t days, claimed;
    uint8_t shown;
  } cases[] = {{5, 3, 1}, {4, 3, 0}, {1, 0, 1}, {0, 0, 0}, {30, 30, 0}, {7, 5, 1}, {6, 5, 0}};
  for (const Case& c : cases) {
    // Byte 12 is the reward set, 16 the days, 20 the days already claimed and 24 the end time.
    Deliver(941, Message(941, 28,
                         {{12, 2},
                          {16, static_cast<uint32_t>(c.days)},
                          {20, static_cast<uint32_t>(c.claimed)},
                          {24, static_cast<uint32_t>(end)}}));
    EXPECT_EQ(Button(kEventClaimButton).visible, c.shown)
        << c.days << " days, claimed " << c.claimed;
  }
  StageState& s = GetStageState();
  EXPECT_EQ(s.AttendanceDays, 6);
  EXPECT_EQ(s.AttendanceClaimed, 5);
  EXPECT_EQ(s.AttendanceShown, 1);
  EXPECT_EQ(window_.GetSlot(kEventRewardCell1)->ContentId, 9100001);
  EXPECT_EQ(window_.GetSlot(kEventRewardCell1)->Amount, 3);
  EXPECT_EQ(window_.GetSlot(kEventRewardCell2)->ContentId, -1) << "set 1's reward is not set 2's";
  // The cell follows the day count and not the record order: day 5 is set 2's second record but
  // lands in cell 4.
  EXPECT_EQ(window_.GetSlot(kEventRewardCell4)->ContentId, 9100005);
  // The expected text goes through the same local-time conversion, so the check holds in whatever
  // time zone it runs.
  const LocalTime t = LocalTimeFromUnix(end);
  EXPECT_EQ(std::u16string(Static(kEventComebackDate).text),
            FormatW(u"until %d.%d.%d", t.year, t.month, t.day));

  // With reward set 0 the 5 days sent along are dropped and the attendance state goes back to
  // zero.
  Deliver(941, Message(941, 28, {{12, 0}, {16, 5}}));
  EXPECT_EQ(s.AttendanceRewardSet, 0);
  EXPECT_EQ(s.AttendanceDays, 0);
  EXPECT_EQ(s.AttendanceShown, 0);
}

TEST_F(EventWindowTest, TheEventPointsOpenTheirPanelWhenTheyComeFirst) {
  LoadEvents({{1, 1, kEventSpecialAttendanceTab}});
  // Byte 12 holds the points and 16 the claimed flag, which hides the attend button when it is 1.
  Deliver(852, Message(852, 20, {{12, 77}, {16, 1}}));
  EXPECT_EQ(GetStageState().EventPointValue, 77u);
  EXPECT_EQ(window_.visible, 1);
  EXPECT_EQ(Static(kEventSpecialAttendancePicture).visible, 1);
  EXPECT_EQ(Button(kEventAttendButton).visible, 0) << "already claimed";
  Deliver(852, Message(852, 20, {{12, 78}, {16, 0}}));
  EXPECT_EQ(Button(kEventAttendButton).visible, 1);

  // Not first and its page not open: nothing changes.
  LoadEvents({{1, 1, kEventAttendanceTab}});
  Deliver(852, Message(852, 20, {{12, 5}, {16, 0}}));
  EXPECT_EQ(GetStageState().EventPointValue, 78u);
  // An open page lets the points through although another event is first in the table.
  GetStageState().EventPointTabOpen = 1;
  Deliver(852, Message(852, 20, {{12, 6}, {16, 0}}));
  EXPECT_EQ(GetStageState().EventPointValue, 6u);

  // Nothing while a cut-scene plays.
  stage_->Map().FlashPlaying = 1;
  Deliver(852, Message(852, 20, {{12, 9}, {16, 0}}));
  EXPECT_EQ(GetStageState().EventPointValue, 6u);
  stage_->Map().FlashPlaying = 0;
}

TEST_F(EventWindowTest, TheRankingListTakesTheUsedRecordsOnly) {
  LoadEvents({{1, 1, kEventAttendanceTab}});
  // 28 records of 52 bytes start at byte 12 and end at 12 + 28 * 52 = 1468, where the single value
  // sits.
  std::vector<uint8_t> m = Message(957, 1472, {{1468, 4242}});
  // The second word decides whether a record is used. Records 0, 3 and 27 get 1, 4 and 28 there; a
  // record left at zero makes no row.
  for (size_t i : {0u, 3u, 27u}) PutLe32(m.data() + 12 + 52 * i + 4, static_cast<uint32_t>(i + 1));
  PutLe32(m.data() + 12 + 52 * 5 + 4, 0xFFFFFFFFu);  // -1: not a row
  PutLe32(m.data() + 12 + 52 * 3, 0x33);
  Deliver(957, m);
  EXPECT_EQ(GetStageState().EventRankingValue, 4242u);
  ASSERT_EQ(list_->CalendarCells.GetSize(), 3);
  // Unused records leave no gaps: record 3 becomes row 1 and record 27 row 2.
  EXPECT_EQ(list_->GetCalendarCell(1)->words[0], 0x33u);
  EXPECT_EQ(list_->GetCalendarCell(2)->words[1], 28u);
  EXPECT_EQ(list_->visible, 1);

  // The same message again must rebuild the list; adding to it would give 6 rows.
  Deliver(957, m);
  EXPECT_EQ(list_->CalendarCells.GetSize(), 3) << "the earlier rows are gone";
}

}  // namespace
}  // namespace vaelmoor::test
