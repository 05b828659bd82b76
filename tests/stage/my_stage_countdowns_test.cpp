// The event countdowns, the item cool-down groups and the inventory window's side panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "field/item_cooldown_port.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/keyed_tables.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/notice_lines.h"
#include "platform/clock.h"
#include "stage/my_stage.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_inven_panel_data.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/state_test_items.h"
#include "support/sized_sprite.h"

namespace vaelmoor::test {
namespace {

// Owns a copy of the line's text, because Run empties the notice lines straight after taking it.
struct Announcement {
  int32_t step = 0;
  std::u16string text;
  int32_t r = 0, g = 0, b = 0;
  int32_t life = 0;
};

// A countdown holds the steps left, 40 to the second, and any negative value means it is off.
// Reaching 0 raises the global quit flag, so the flag is lowered both before and after a test;
// left up, it would make the next test see a quit that its own countdown never caused.
class CountdownTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    SetQuitFlag(false);
  }
  void TearDown() override {
    SetQuitFlag(false);
    ResetGuiState();
    StageTest::TearDown();
  }

  // Runs `steps` updates of the countdowns; each line announced, with the step (from 1) that
  // announced it and whether the quit flag was raised by then.
  std::vector<Announcement> Run(int32_t steps, int32_t* quit_step = nullptr) {
    // Only the newest line of a step is kept. Two countdowns speaking in the same step would lose
    // the first line, so tests that use Run keep one countdown switched on at a time.
    std::vector<Announcement> out;
    for (int32_t step = 1; step <= steps; ++step) {
      TickEventCountdowns(*stage_);
      if (MainNoticeLines.count > 0) {
        const int32_t last = MainNoticeLines.count - 1;
        out.push_back({step, MainNoticeLines.GetLine(last), MainNoticeLines.red[last],
                       MainNoticeLines.green[last], MainNoticeLines.blue[last],
                       MainNoticeLines.life[last]});
        // Emptying the lines makes a count above 0 mean that this very step announced something;
        // otherwise an old line would be recorded again on every later step.
        MainNoticeLines = CNoticeLines{};
      }
      // Keeps the first step that saw the flag, since the flag stays up afterwards. The caller
      // must pass in a variable set to 0, or nothing is recorded.
      if (quit_step != nullptr && *quit_step == 0 && QuitFlag.load()) *quit_step = step;
    }
    return out;
  }

  // Each countdown has one text for minutes and one for seconds, and the leading letter shows
  // which of the two spoke.
  StringTableFixture texts_{
      {}, {{1010114, "A %d min"}, {1010115, "A %d s"}, {1015457, "B %d min"}, {1015458, "B %d s"}}};
};

TEST_F(CountdownTest, FourHundredStepsAnnounceTenToOneSecondsThenEndTheGame) {
  GetStageState().EventCountdownA = 400;
  int32_t quit_step = 0;
  // Each step announces the value it meets and then lowers it by one. Step 1 meets 400 and says
  // 400 / 40 = 10 s, step 41 meets 360 and says 9 s, and step 361 meets 40 and says 1 s. The run
  // goes one step past the quit at step 401 to show that nothing more is said.
  const auto lines = Run(402, &quit_step);
  ASSERT_EQ(lines.size(), 10u);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int32_t seconds = 10 - static_cast<int32_t>(i);
    EXPECT_EQ(lines[i].step, 1 + 40 * static_cast<int32_t>(i));
    const std::string expected = "A " + std::to_string(seconds) + " s";
    EXPECT_EQ(lines[i].text, std::u16string(expected.begin(), expected.end()));
    EXPECT_EQ(lines[i].r, 255);
    EXPECT_EQ(lines[i].g, 50);
    EXPECT_EQ(lines[i].b, 50);
    EXPECT_EQ(lines[i].life, 1000);
  }
  // The step that meets 0 is the 401st: 400 steps after the countdown was set.
  EXPECT_EQ(quit_step, 401);
  // Meeting 0 switches the countdown off at -1 instead of leaving it at 0, where the next step
  // would meet the end again.
  EXPECT_EQ(GetStageState().EventCountdownA, -1);
  EXPECT_EQ(GetStageState().EventCountdownB, -1) << "B stays off";
}

TEST_F(CountdownTest, MinutesAreAnnouncedOnWholeMinutesAndSecondsBelowOne) {
  // 2400 says one minute, then nothing until 2360 (59 seconds) and every 40th step after.
  GetStageState().EventCountdownB = 2400;
  // 2400 steps are 60 seconds, so step 1 speaks in minutes. Step 41 meets 2360 and step 81 meets
  // 2320, which are 59 and 58 seconds and take the seconds text.
  const auto lines = Run(81);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].step, 1);
  EXPECT_EQ(lines[0].text, u"B 1 min");
  EXPECT_EQ(lines[1].step, 41);
  EXPECT_EQ(lines[1].text, u"B 59 s");
  EXPECT_EQ(lines[2].step, 81);
  EXPECT_EQ(lines[2].text, u"B 58 s");
  EXPECT_FALSE(QuitFlag.load());

  // B still has 2319 steps left here. It is switched off so that the lines and the quit below can
  // come from A alone.
  GetStageState().EventCountdownB = -1;
  GetStageState().EventCountdownA = 40;
  int32_t quit_step = 0;
  // Step 1 meets 40 and says one second, step 41 meets 0 and quits, and the four steps left over
  // must stay silent.
  const auto last = Run(45, &quit_step);
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].text, u"A 1 s");
  EXPECT_EQ(quit_step, 41);
  EXPECT_EQ(GetStageState().EventCountdownA, -1);
}

TEST_F(CountdownTest, BothCountdownsRunSideBySideAndOffOnesStayQuiet) {
  StageState& s = GetStageState();
  s.EventCountdownA = 80;
  s.EventCountdownB = 4800;
  // Ticked directly and not through Run, because both lines of this one step are wanted. A meets
  // 80 / 40 = 2 seconds; B meets 4800 / 40 = 120 seconds, a whole 2 minutes.
  TickEventCountdowns(*stage_);
  ASSERT_EQ(MainNoticeLines.count, 2);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"A 2 s") << "A first";
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(1)), u"B 2 min");
  EXPECT_EQ(s.EventCountdownA, 79);
  EXPECT_EQ(s.EventCountdownB, 4799);

  MainNoticeLines = CNoticeLines{};
  s.EventCountdownA = -1;
  // Off is any negative value, not just -1. The tick must leave -7 as it is, neither counting it
  // further down nor turning it into -1.
  s.EventCountdownB = -7;
  TickEventCountdowns(*stage_);
  EXPECT_EQ(MainNoticeLines.count, 0);
  EXPECT_EQ(s.EventCountdownA, -1);
  EXPECT_EQ(s.EventCountdownB, -7);
  EXPECT_FALSE(QuitFlag.load());
}

TEST_F(CountdownTest, TableTextsAreCheckedFormatsCutToTheirBuffer) {
  const std::string long_text = "%d " + std::string(80, 'x');
  // Both countdowns stand at 40 and so use their seconds text. A's text holds conversions that do
  // not fit a number, while B's grows to "1 " plus 80 letters, 82 characters, which is more than
  // the buffer takes.
  StringTableFixture texts{{}, {{1010115, "%s and %n"}, {1015458, long_text}}};
  GetStageState().EventCountdownA = 40;
  GetStageState().EventCountdownB = 40;
  TickEventCountdowns(*stage_);
  ASSERT_EQ(MainNoticeLines.count, 2);
  // A text conversion never reads the number, and %n is written as text.
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"%s and %n");
  const std::u16string second = MainNoticeLines.GetLine(1);
  // 63 characters and the closing zero fill the 64 places, so the cut keeps the front of the text
  // and loses the tail.
  EXPECT_EQ(second.size(), 63u) << "a buffer of 64 wide characters";
  EXPECT_EQ(second.substr(0, 4), u"1 xx");
}

class ItemCooldownTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // The clock starts at 10000 and not at 0 because a group whose start time is 0 counts as idle.
    // A group started at 10000 has therefore run for 0 ms.
    SetTestClock(10000, LocalTime{});
  }
  void TearDown() override {
    ClearTestClock();
    ResetGameDataState();
    StageTest::TearDown();
  }
};

TEST_F(ItemCooldownTest, SixSecondsStepThroughSixtyFramesAndEndAtTheirLength) {
  StageState& s = GetStageState();
  s.ItemCooldownStart[3] = 10000;
  s.ItemCooldownSeconds[3] = 6;
  s.ItemCooldownGroup[3] = 3;
  struct Case {
    uint32_t at_ms;
    int32_t frame;
    bool running;
  } cases[] = {{0, 0, true},     {1, 1, true},     {100, 1, true},
               {101, 2, true},   {3000, 30, true}, {5900, 59, true},
               {5901, 60, true}, {5999, 60, true}, {6000, 0, false}};
  uint32_t now = 0;
  for (const Case& c : cases) {
    // The cases hold the time since the start, while the clock takes a step forward. They must
    // stay in rising order, since the unsigned difference would wrap on a step back.
    AdvanceTestClock(c.at_ms - now);
    now = c.at_ms;
    UpdateItemCooldowns(*stage_);
    EXPECT_EQ(s.ItemCooldownFrame[3], c.frame) << c.at_ms;
    EXPECT_EQ(s.ItemCooldownStart[3] > 0, c.running) << c.at_ms;
  }
  EXPECT_EQ(s.ItemCooldownSeconds[3], 0);
  EXPECT_EQ(s.ItemCooldownGroup[3], 3) << "the group number stays";
}

TEST_F(ItemCooldownTest, ATimeAlreadyPastItsLengthEndsAtOnceAndIdleGroupsStayIdle) {
  StageState& s = GetStageState();
  s.ItemCooldownStart[10] = 10000;
  s.ItemCooldownSeconds[10] = 2;
  s.ItemCooldownFrame[10] = 5;
  s.ItemCooldownGroup[10] = 10;
  s.ItemCooldownStart[1] = 0;
  s.ItemCooldownSeconds[1] = 4;  // idle: a start of 0
  s.ItemCooldownStart[2] = -5;
  s.ItemCooldownSeconds[2] = 4;
  // 9000 ms have passed against a length of 2000 ms, so a single update must end the group and
  // also clear the stale frame 5. The lengths left in groups 1 and 2 show that an idle group is
  // skipped, not reset.
  AdvanceTestClock(9000);
  UpdateItemCooldowns(*stage_);
  EXPECT_EQ(s.ItemCooldownStart[10], 0);
  EXPECT_EQ(s.ItemCooldownSeconds[10], 0);
  EXPECT_EQ(s.ItemCooldownFrame[10], 0);
  EXPECT_EQ(s.ItemCooldownGroup[10], 10);
  EXPECT_EQ(s.ItemCooldownSeconds[1], 4);
  EXPECT_EQ(s.ItemCooldownFrame[1], 0);
  EXPECT_EQ(s.ItemCooldownSeconds[2], 4);
  EXPECT_EQ(s.ItemCooldownFrame[2], 0);
}

TEST_F(ItemCooldownTest, AStartInTheFutureNeitherEndsNorRunsPastTheLastFrame) {
  // The tick went back (or the start is garbage): the unsigned difference is huge, the signed
  // one negative; the frame walk must stop at 60 without ending the group.
  StageState& s = GetStageState();
  s.ItemCooldownStart[4] = 50000;
  s.ItemCooldownSeconds[4] = 6;
  // The clock reads 10000, so the time run is 10000 - 50000 = -40000 ms. Read as signed, that is
  // below the 6000 ms length and the group goes on; read as unsigned, it is far beyond the last
  // frame and the walk stops there.
  UpdateItemCooldowns(*stage_);
  EXPECT_EQ(s.ItemCooldownFrame[4], 60);
  EXPECT_EQ(s.ItemCooldownStart[4], 50000);
}

TEST_F(ItemCooldownTest, AnItemStartsItsGroupOnceAndOnlyForGroupsOneToTen) {
  StateItemFile items;
  for (int32_t id : {8800100, 8800200, 8800300, 8800400, 8910000})
    items.Add(6, ItemRecordWriter(6, id));
  items.Load();
  auto row = [](int32_t id, int32_t seconds, int32_t group) {
    ItemCooldownRecord r;
    r.itemId = id;
    r.coolTime = seconds;
    r.coolGroup = group;
    return r;
  };
  // 8800100 and 8800400 share group 2, to test a second start while the first is running. Each of
  // the other three rows breaks one condition: a group above 10, a length of 0, or an item id
  // outside the accepted range.
  ItemCooldownTable() = {row(8800100, 30, 2), row(8800200, 5, 11), row(8800300, 0, 4),
                         row(8800400, 8, 2), row(8910000, 5, 5)};
  StageState& s = GetStageState();
  EXPECT_TRUE(StartItemCooldown(8800100));
  EXPECT_EQ(s.ItemCooldownStart[2], 10000);
  EXPECT_EQ(s.ItemCooldownSeconds[2], 30);
  EXPECT_EQ(s.ItemCooldownGroup[2], 2);
  // Moving the clock makes a wrong restart visible, because the start would then read 10500 and
  // the length 8.
  AdvanceTestClock(500);
  EXPECT_FALSE(StartItemCooldown(8800400)) << "the group runs: no restart";
  EXPECT_EQ(s.ItemCooldownStart[2], 10000);
  EXPECT_EQ(s.ItemCooldownSeconds[2], 30);
  EXPECT_FALSE(StartItemCooldown(8800200)) << "group 11";
  EXPECT_FALSE(StartItemCooldown(8800300)) << "no length";
  EXPECT_FALSE(StartItemCooldown(8910000)) << "outside the ids that have a record";
  EXPECT_FALSE(StartItemCooldown(8800999)) << "no row";
  // None of the refused items may leave a start behind. Group 2 is passed over because it is
  // rightly running.
  for (size_t g = 3; g < s.ItemCooldownStart.size(); ++g) EXPECT_EQ(s.ItemCooldownStart[g], 0);
}

// The item-use sender asks and starts the stage's groups through its port.
TEST_F(ItemCooldownTest, TheItemUseSendersGroupsAreTheStages) {
  ItemCooldownPort& port = GetItemCooldownPort();
  StageState& s = GetStageState();
  EXPECT_FALSE(port.CooldownRunning(4));
  port.StartCooldown(4, 12);
  EXPECT_TRUE(port.CooldownRunning(4));
  EXPECT_EQ(s.ItemCooldownStart[4], 10000);
  EXPECT_EQ(s.ItemCooldownSeconds[4], 12);
  EXPECT_EQ(s.ItemCooldownGroup[4], 4);
  // Twelve seconds from 10000 end at 22000. The clock now stands at 21999, so the group must still
  // run, and one more millisecond ends it. The group is cleared by the update, which is why each
  // clock step is followed by one.
  AdvanceTestClock(11999);
  UpdateItemCooldowns(*stage_);
  EXPECT_TRUE(port.CooldownRunning(4));
  AdvanceTestClock(1);
  UpdateItemCooldowns(*stage_);
  EXPECT_FALSE(port.CooldownRunning(4)) << "its length is over";
  // Groups outside 1..10 and lengths of 0 or less start nothing and never run.
  for (const auto& [group, seconds] : {std::pair{0, 5}, {11, 5}, {-1, 5}, {3, 0}, {3, -2}}) {
    port.StartCooldown(group, seconds);
    EXPECT_FALSE(port.CooldownRunning(group)) << group << " " << seconds;
  }
  // Group 4 was cleared by the update above and the refused starts wrote nothing, so every group
  // is idle, including group 3, which was asked for twice with a bad length.
  for (size_t g = 0; g < s.ItemCooldownStart.size(); ++g) EXPECT_EQ(s.ItemCooldownStart[g], 0);
}

// The inventory window with its side panel: window picture 200 wide (frame 9, the panel, 60),
// panel button 12 wide; shut, the panel sits at 12 - 60 + 200 - 1 = 151 and the button at 200.
class InvenPanelTest : public StageTest {
 protected:
  static constexpr int32_t kW0 = 200, kW9 = 60, kWB = 12;
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    GUIManager.dialogList.RemoveAll();
    window_.id = kInventoryDialogId;
    window_.sprite = window_sprite_.get();
    window_.width = kW0 + kWB;
    // The controls are placed as the shut layout has them, so a slide can begin without a layout
    // call first.
    window_.AddStatic(kInventoryConvenienceAnchor, kWB - kW9 + kW0 - 1, 0, nullptr, 0, 1, nullptr);
    window_.AddButton(kInventoryConvenienceShowButton, kW0, 0, button_sprite_.get(), 0, 1, nullptr);
    window_.AddButton(kInventoryConvenienceLeftButton, 0, 0, nullptr, 0, 1, nullptr);
    window_.AddButton(kInventoryConvenienceRightButton, 0, 0, nullptr, 0, 1, nullptr);
    for (uint32_t id = kInventoryConvenienceFirstEntry; id <= kInventoryConvenienceLastEntry; ++id)
      window_.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
    // The page buttons and entry pictures begin hidden, so a test that finds them visible knows
    // that a layout call showed them.
    for (uint32_t id = kInventoryConvenienceLeftButton; id <= kInventoryConvenienceLastEntry; ++id)
      window_.GetControlById(id)->visible = 0;
    // The list holds the address of a member of this fixture, so TearDown must empty it before the
    // window is destroyed.
    GUIManager.dialogList.Add(&window_);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
    StageTest::TearDown();
  }
  int32_t X(uint32_t id) const { return window_.GetControlById(id)->GetX(); }
  CGUIStatic& Picture(uint32_t id) const { return *window_.GetStatic(id); }
  // Used entries carry their position as picture value and state index.
  void FillEntries(int32_t used) {
    for (int32_t i = 0; i < used; ++i) {
      // Used entries go into every second slot, with empty ones between them. Position i in the
      // panel is then slot 2 * i, which shows that the layout gathers used entries and does not
      // read slots straight through.
      InvenPanelEntry& e = stage_->InvenPanelData().InvenPanelEntries[static_cast<size_t>(2 * i)];
      e.Key = 100 + static_cast<uint32_t>(i);
      e.Present = 1;
      e.PictureValue = static_cast<int8_t>(i);
      e.StateIndex = static_cast<int8_t>(i);
      e.Amount = 1000 + static_cast<uint32_t>(i);
    }
  }

  std::unique_ptr<jSprite> window_sprite_ = FramesOfSize(
      {{kW0, 300}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {kW9, 300}});
  std::unique_ptr<jSprite> button_sprite_ = FramesOfSize({{kWB, 40}});
  CGUIDialog window_;
};

TEST_F(InvenPanelTest, OpeningSlidesFivePixelsAStepThenLaysOutTheFirstPage) {
  FillEntries(3);
  stage_->InvenPanelData().InvenPanelStates[1] = -1;
  stage_->InvenPanelData().InvenPanelStates[0] = 0;
  stage_->InvenPanelData().InvenPanelStates[2] = 7;
  // The slide flag only asks for movement; the open flag gives the direction. With open at 0 the
  // panel slides out, with open at 1 it slides back, and the open flag changes in the call that
  // ends the slide.
  stage_->InvenPanelData().InvenPanelSliding = 1;
  // From 151 the panel moves while x < 180: to 156, 161, ..., 181 (six steps).
  for (int32_t step = 1; step <= 6; ++step) {
    SlideInvenSidePanel(*stage_);
    EXPECT_EQ(X(kInventoryConvenienceAnchor), 151 + 5 * step);
    EXPECT_EQ(X(kInventoryConvenienceShowButton), 200 + 5 * step);
    EXPECT_EQ(stage_->InvenPanelData().InvenPanelOpen, 0);
  }
  // The anchor is at 181, no longer below 180, so this seventh call moves nothing by five. It lays
  // the open panel out instead, which puts the anchor at 200 - 15 = 185 and the show button at 185
  // + 60 - 12 = 233.
  SlideInvenSidePanel(*stage_);
  EXPECT_EQ(stage_->InvenPanelData().InvenPanelSliding, 0);
  EXPECT_EQ(stage_->InvenPanelData().InvenPanelOpen, 1);
  const int32_t p = kW0 - 15;
  EXPECT_EQ(window_.width, p + kW9);
  EXPECT_EQ(X(kInventoryConvenienceAnchor), p);
  EXPECT_EQ(X(kInventoryConvenienceShowButton), p + kW9 - kWB);
  EXPECT_EQ(X(kInventoryConvenienceLeftButton), p + 21);
  EXPECT_EQ(X(kInventoryConvenienceRightButton), p + 41);
  for (uint32_t id = kInventoryConvenienceLeftButton; id <= kInventoryConvenienceLastEntry; ++id)
    EXPECT_EQ(window_.GetControlById(id)->visible, 1) << id;
  for (uint32_t id = kInventoryConvenienceFirstEntry; id <= kInventoryConvenienceLastEntry; ++id)
    EXPECT_EQ(X(id), kW0 + 7);
  EXPECT_EQ(Picture(kInventoryConvenienceFirstEntry).frameIndex, 0u);
  EXPECT_EQ(Picture(kInventoryConvenienceFirstEntry + 1).frameIndex, 1u);
  EXPECT_EQ(Picture(kInventoryConvenienceFirstEntry + 2).frameIndex, 2u);
  // An entry's state index picks a state byte, and a byte of 0 or more lights the picture. The
  // bytes 0, -1 and 7 therefore give lit, unlit, lit.
  EXPECT_EQ(Picture(kInventoryConvenienceFirstEntry).mouseState, 1);
  EXPECT_EQ(Picture(kInventoryConvenienceFirstEntry + 1).mouseState, 0)
      << "a negative state byte draws unlit";
  EXPECT_EQ(Picture(kInventoryConvenienceFirstEntry + 2).mouseState, 1);
  EXPECT_EQ(stage_->InvenPanelData().InvenPanelShown[1].Amount, 1001u);
  EXPECT_EQ(InvenPanelShownFor(*stage_, kInventoryConvenienceFirstEntry + 1)->Key, 101u);
  // Only the entry pictures map to a shown record; other control ids give null, so a caller must
  // check the result.
  EXPECT_EQ(InvenPanelShownFor(*stage_, kInventoryConvenienceFirstOffer), nullptr);
  EXPECT_EQ(InvenPanelShownFor(*stage_, kInventoryConvenienceRightButton), nullptr);
  EXPECT_EQ(stage_->InvenPanelData().InvenPanelPageCount, 1);
  // Idle: nothing moves.
  SlideInvenSidePanel(*stage_);
  EXPECT_EQ(X(kInventoryConvenienceAnchor), p);
}

TEST_F(InvenPanelTest, ClosingSlidesBackAndTheShutLayoutStepsOnePixelMore) {
  stage_->InvenPanelData().InvenPanelOpen = 1;
  stage_->InvenPanelData().InvenPanelPage = 2;
  window_.GetControlById(kInventoryConvenienceAnchor)->SetX(170);
  window_.GetControlById(kInventoryConvenienceShowButton)->SetX(219);
  stage_->InvenPanelData().InvenPanelSliding = 1;
  // Moves while x > 12 - 60 + 200 + 1 = 153: 170, 165, 160, 155, then 150 stops.
  int32_t steps = 0;
  // The step limit ends the loop if the slide never stops, so a fault shows up as a wrong count
  // and not as a hang.
  while (stage_->InvenPanelData().InvenPanelSliding != 0 && steps < 20) {
    SlideInvenSidePanel(*stage_);
    ++steps;
  }
  // Four calls move the anchor from 170 to 150. The fifth finds it no longer above 153 and lays
  // the panel out shut, which takes one more pixel off both the anchor and the button and returns
  // the page to 0.
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(stage_->InvenPanelData().InvenPanelOpen, 0);
  EXPECT_EQ(window_.width, kW0 + kWB);
  EXPECT_EQ(X(kInventoryConvenienceAnchor), 150 - 1);
  EXPECT_EQ(X(kInventoryConvenienceShowButton), 199 - 1);
  EXPECT_EQ(stage_->InvenPanelData().InvenPanelPage, 0);
  for (uint32_t id = kInventoryConvenienceFirstEntry; id <= kInventoryConvenienceLastEntry; ++id)
    EXPECT_EQ(window_.GetControlById(id)->visible, 0) << "the shut layout hides nothing";
}

TEST_F(InvenPanelTest, PagesCountUsedEntriesAndTheLastPageKeepsAllPicturesVisible) {
  struct Case {
    int32_t used;
    // A page holds four entries and the count is rounded up: 5 entries need 2 pages and 9 need 3.
    // With no entries there is still one page.
    int32_t pages;
  } cases[] = {{0, 1}, {1, 1}, {4, 1}, {5, 2}, {9, 3}};
  for (const Case& c : cases) {
    // FillEntries only writes the slots it uses, so the entries of the case before must be cleared
    // first.
    stage_->InvenPanelData().InvenPanelEntries = {};
    FillEntries(c.used);
    stage_->InvenPanelData().InvenPanelOpen = 1;
    stage_->InvenPanelData().InvenPanelPage = 0;
    LayoutInvenSidePanel(*stage_);
    EXPECT_EQ(stage_->InvenPanelData().InvenPanelPageCount, c.pages) << c.used;
  }
  // Nine used entries, page 2: only entry 8 is shown, in 11062; 11063..11065 are visible too.
  for (uint32_t id = kInventoryConvenienceFirstEntry; id <= kInventoryConvenienceLastEntry; ++id)
    Picture(id).visible = 0;
  // A marker frame that no entry here uses, so any write to this picture would show.
  Picture(kInventoryConvenienceFirstEntry + 1).frameIndex = 77;
  // Pages count from 0, so page 2 passes over 2 * 4 = 8 used entries and begins with the ninth,
  // whose key is 100 + 8.
  stage_->InvenPanelData().InvenPanelPage = 2;
  LayoutInvenSidePanel(*stage_);
  EXPECT_EQ(Picture(kInventoryConvenienceFirstEntry).frameIndex, 8u);
  EXPECT_EQ(stage_->InvenPanelData().InvenPanelShown[0].Key, 108u);
  EXPECT_EQ(Picture(kInventoryConvenienceFirstEntry + 1).frameIndex, 77u)
      << "no record: the picture is left as it was";
  for (uint32_t id = kInventoryConvenienceFirstEntry; id <= kInventoryConvenienceLastEntry; ++id)
    EXPECT_EQ(Picture(id).visible, 1) << id;
}

TEST_F(InvenPanelTest, EmptyOrHalfEmptyRecordsAndBadStateIndexesAreSafe) {
  // An entry counts as used only with both a key other than 0 and its present flag set. The first
  // two slots each have just one of these, so slot 2 becomes the first picture and slot 3 the
  // second.
  InvenPanelEntry& keyless = stage_->InvenPanelData().InvenPanelEntries[0];
  keyless.Present = 1;  // key 0: empty
  InvenPanelEntry& absent = stage_->InvenPanelData().InvenPanelEntries[1];
  absent.Key = 5;  // present 0: empty
  InvenPanelEntry& bad = stage_->InvenPanelData().InvenPanelEntries[2];
  bad.Key = 9;
  bad.Present = 1;
  bad.PictureValue = -2;  // sign-extended
  bad.StateIndex = 100;   // outside the 20 state bytes
  InvenPanelEntry& negative = stage_->InvenPanelData().InvenPanelEntries[3];
  negative.Key = 10;
  negative.Present = 1;
  negative.StateIndex = -1;
  stage_->InvenPanelData().InvenPanelOpen = 1;
  LayoutInvenSidePanel(*stage_);
  EXPECT_EQ(stage_->InvenPanelData().InvenPanelPageCount, 1);
  EXPECT_EQ(stage_->InvenPanelData().InvenPanelShown[0].Key, 9u);
  EXPECT_EQ(Picture(kInventoryConvenienceFirstEntry).frameIndex, static_cast<uint32_t>(-2));
  // A state index outside the table, above or below, must not be used to read a byte; the picture
  // is then drawn lit.
  EXPECT_EQ(Picture(kInventoryConvenienceFirstEntry).mouseState, 1);
  EXPECT_EQ(Picture(kInventoryConvenienceFirstEntry + 1).mouseState, 1);
  EXPECT_EQ(stage_->InvenPanelData().InvenPanelShown[1].Key, 10u);
}

TEST_F(InvenPanelTest, WithoutTheWindowOrItsControlsNothingHappens) {
  stage_->InvenPanelData().InvenPanelSliding = 1;
  window_.RemoveControl(kInventoryConvenienceShowButton);
  SlideInvenSidePanel(*stage_);
  // With a control gone the slide does nothing at all, and the flag stays up instead of being
  // cleared as if the slide had finished. The same holds below once the window itself is no longer
  // in the list.
  EXPECT_EQ(stage_->InvenPanelData().InvenPanelSliding, 1);
  GUIManager.dialogList.RemoveAll();
  SlideInvenSidePanel(*stage_);
  LayoutInvenSidePanel(*stage_);
  EXPECT_EQ(stage_->InvenPanelData().InvenPanelSliding, 1);
}

}  // namespace
}  // namespace vaelmoor::test
