/*
 * Exercises the cursor slots against a headless cursor: loading them from files, selecting one,
 * hiding it while the mouse rests and stepping its animation. The fixture writes small cursor
 * files to a scratch directory, installs a fake stage view and sets the test clock, so a test
 * controls mouse, windows and time by itself. Tick moves the mouse, runs UpdateIdle and reports
 * CursorShown, while UpdateMouseCursor goes through the global CursorSet, which must point at a
 * live set first. That global state outlives a test, so SetUp and TearDown put it back.
 */
#include "device/cursor_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "device/device_state.h"
#include "platform/clock.h"
#include "platform/cursor_display.h"
#include "platform/cursor_test_files.h"
#include "platform/paths.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace vaelmoor {
namespace {

// The stage's view as the tests set it.
class FakeStage : public CursorStageView {
 public:
  bool FileOpenDialogActive() const override { return fileDialog; }
  std::optional<Rect> StageWebWindow() const override { return stageWeb; }
  std::vector<Rect> OtherWebWindows() const override { return others; }

  bool fileDialog = false;
  std::optional<Rect> stageWeb;
  std::vector<Rect> others;
};

class CursorSetTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    HeadlessCursor::Reset();
    ClearPathCache();
    ResetDeviceState();
    // The view is kept by address: a test edits stage_ in place and the next call sees the change.
    SetCursorStageView(&stage_);
    SetTestClock(1000, LocalTime{});
    test::AniSpec ani;
    ani.frames = {test::MakeSolidCursor(0x110000), test::MakeSolidCursor(0x002200)};
    // ANI rates count sixtieths of a second, so 6 / 60 s is a tenth of a second.
    ani.rate = 6;  // 100 ms a frame
    test::WriteBytes("Image/Cursor/normal.ani", test::MakeAniFile(ani));
    test::WriteBytes("Image/Cursor/lighting.ani", test::MakeAniFile(ani));
    test::WriteBytes("Image/Cursor/usernpc.ani", test::MakeAniFile(ani));
    test::WriteBytes("Image/Cursor/click.ani", test::MakeAniFile(ani));
    test::WriteBytes("Image/Cursor/arrow.cur", test::MakeSolidCursor(0x123456));
  }
  void TearDown() override {
    // The set it points at is a local of the test body and is already destroyed here, so the
    // pointer is dropped first.
    CursorSet = nullptr;
    ResetDeviceState();
    ClearTestClock();
    HeadlessCursor::Reset();
  }

  // Ticks with the cursor at (x, y); returns whether it is shown afterwards.
  bool Tick(CCursorSet& set, int x, int y) {
    HeadlessCursor::SetPosition(x, y);
    set.UpdateIdle();
    return CursorShown;
  }

  FakeStage stage_;
};

TEST_F(CursorSetTest, ANewTableHasNoCursorsAndNoStillCountAtTheOrigin) {
  const CursorTable table;
  for (int slot = 0; slot < CCursorSet::kSlotCount; ++slot) EXPECT_EQ(table.Slot(slot), 0u) << slot;
  EXPECT_EQ(table.IdleTicks(), 0);
  EXPECT_EQ(table.LastMouseX(), 0);
  EXPECT_EQ(table.LastMouseY(), 0);
  // An update remembers where the mouse was.
  CursorTable moved;
  Tick(moved, 40, 30);
  EXPECT_EQ(moved.LastMouseX(), 40);
  EXPECT_EQ(moved.LastMouseY(), 30);
}

TEST_F(CursorSetTest, LoadsSlotsFromCursorFiles) {
  CCursorSet set;
  set.LoadStartupCursors();
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_NE(set.Slot(slot), 0u) << slot;
    EXPECT_EQ(CursorFrameCount(set.Slot(slot)), 2u);
  }
  EXPECT_TRUE(set.LoadCursor(99, u"\\image\\cursor\\ARROW.cur"));  // game-style path
  EXPECT_EQ(CursorFrameCount(set.Slot(99)), 1u);
  EXPECT_FALSE(set.LoadCursor(100, u"./Image/Cursor/arrow.cur"));
  EXPECT_FALSE(set.LoadCursor(-1, u"./Image/Cursor/arrow.cur"));
  EXPECT_FALSE(set.LoadCursor(5, u"./Image/Cursor/missing.cur"));
  EXPECT_EQ(set.Slot(5), 0u);
  // Unlike the missing file this one opens, but six bytes cannot hold a cursor image.
  test::WriteBytes("Image/Cursor/bad.cur", {0, 0, 2, 0, 1, 0});
  EXPECT_FALSE(set.LoadCursor(6, u"./Image/Cursor/bad.cur"));
  // Four startup cursors and slot 99 make five: a refused load leaves no cursor behind.
  EXPECT_EQ(HeadlessCursor::LiveCursors(), 5u);

  // Reloading a slot replaces its cursor; releasing clears every slot.
  EXPECT_TRUE(set.LoadCursor(0, u"./Image/Cursor/arrow.cur"));
  EXPECT_EQ(HeadlessCursor::LiveCursors(), 5u);
  set.ReleaseCursors();
  EXPECT_EQ(HeadlessCursor::LiveCursors(), 0u);
  EXPECT_EQ(set.Slot(0), 0u);
}

TEST_F(CursorSetTest, UpdateMouseCursorLeavesWebWindowsAndTheFileDialogAlone) {
  CCursorSet set;
  set.LoadStartupCursors();
  EXPECT_FALSE(UpdateMouseCursor(0));  // no process-wide cursor set yet
  CursorSet = &set;
  HeadlessCursor::SetPosition(50, 50);
  EXPECT_TRUE(UpdateMouseCursor(2));
  EXPECT_EQ(HeadlessCursor::Shown(), set.Slot(2));
  EXPECT_FALSE(UpdateMouseCursor(4));    // empty
  EXPECT_FALSE(UpdateMouseCursor(100));  // beyond the slots
  EXPECT_EQ(HeadlessCursor::Shown(), set.Slot(2));

  struct Case {
    const char* name;
    bool fileDialog;
    std::optional<Rect> stageWeb;
    std::vector<Rect> others;
    bool set;
  };
  // The mouse stays at (50, 50). A rectangle's right edge is outside it: one ending at x = 50 does
  // not cover the mouse, one ending at 51 does.
  const Case cases[] = {
      {"file dialog", true, std::nullopt, {}, false},
      {"over the stage's web window", false, Rect{40, 40, 60, 60}, {}, false},
      {"over the cash shop's window",
       false,
       std::nullopt,
       {Rect{0, 0, 10, 10}, Rect{45, 45, 51, 51}},
       false},
      {"on the right edge of a window", false, Rect{0, 0, 50, 100}, {}, true},
      {"beside every window", false, Rect{0, 0, 10, 10}, {Rect{60, 60, 70, 70}}, true},
  };
  for (const Case& c : cases) {
    stage_.fileDialog = c.fileDialog;
    stage_.stageWeb = c.stageWeb;
    stage_.others = c.others;
    // Clears what the previous case showed; otherwise a leftover slot 1 would look like a
    // successful update.
    SetCursor(0);
    EXPECT_EQ(UpdateMouseCursor(1), c.set) << c.name;
    EXPECT_EQ(HeadlessCursor::Shown(), c.set ? set.Slot(1) : 0u) << c.name;
  }
}

TEST_F(CursorSetTest, RestingMouseHidesTheCursorAfter120Ticks) {
  CCursorSet set;
  EXPECT_TRUE(Tick(set, 10, 10));  // moved from (0, 0)
  // With 120 ticks as the limit this makes 119 still ticks; the first Tick moved the mouse and so
  // does not count.
  for (int i = 1; i < CCursorSet::kIdleHideTicks; ++i) ASSERT_TRUE(Tick(set, 10, 10)) << i;
  EXPECT_FALSE(Tick(set, 10, 10));  // the 120th still tick
  EXPECT_FALSE(HeadlessCursor::Visible());
  EXPECT_FALSE(Tick(set, 10, 10));

  EXPECT_TRUE(Tick(set, 11, 10));  // movement shows it and restarts the count
  EXPECT_TRUE(HeadlessCursor::Visible());
  EXPECT_EQ(set.IdleTicks(), 0);
  for (int i = 1; i < CCursorSet::kIdleHideTicks; ++i) ASSERT_TRUE(Tick(set, 11, 10)) << i;
  EXPECT_FALSE(Tick(set, 11, 10));
}

TEST_F(CursorSetTest, IdleHidingPausesOverTheStageWebWindowOnly) {
  struct Case {
    const char* name;
    bool fileDialog;
    std::optional<Rect> stageWeb;
    std::vector<Rect> others;
    bool hides;
  };
  // Other web windows block UpdateMouseCursor but do not stop the idle count.
  const Case cases[] = {
      {"stage web window", false, Rect{0, 0, 20, 20}, {}, false},
      {"file dialog", true, std::nullopt, {}, false},
      {"cash shop window", false, std::nullopt, {Rect{0, 0, 20, 20}}, true},
      {"stage web window elsewhere", false, Rect{30, 30, 40, 40}, {}, true},
  };
  for (const Case& c : cases) {
    // A case that hid the cursor leaves CursorShown false for the process, so it is restored here;
    // the new set below starts its still count at zero.
    CursorShown = true;
    HeadlessCursor::Reset();
    stage_.fileDialog = c.fileDialog;
    stage_.stageWeb = c.stageWeb;
    stage_.others = c.others;
    CCursorSet set;
    // One tick that moves the mouse from the origin, then 125 still ones, five more than hiding
    // needs.
    for (int i = 0; i <= CCursorSet::kIdleHideTicks + 5; ++i) Tick(set, 10, 10);
    EXPECT_EQ(!CursorShown, c.hides) << c.name;
    EXPECT_EQ(!HeadlessCursor::Visible(), c.hides) << c.name;
  }
}

TEST_F(CursorSetTest, AnimatedCursorStepsOnTheUpdateTick) {
  CCursorSet set;
  set.LoadStartupCursors();
  CursorSet = &set;
  ASSERT_TRUE(UpdateMouseCursor(0));
  EXPECT_EQ(HeadlessCursor::ShownFrame(), 0u);
  // Time adds up across the steps: 0, 60, 100, 199, 200, 450 and 500 ms. At 450 ms four whole
  // frames have passed, so the two-frame cursor is back on frame 0, and 500 ms brings frame 1.
  const struct {
    uint32_t advanceMs;
    size_t frame;
  } steps[] = {{0, 0}, {60, 0}, {40, 1}, {99, 1}, {1, 0}, {250, 0}, {50, 1}};
  for (const auto& s : steps) {
    AdvanceTestClock(s.advanceMs);
    Tick(set, 5, 5);
    EXPECT_EQ(HeadlessCursor::ShownFrame(), s.frame) << s.advanceMs;
  }
  // Selecting the shown cursor again does not restart it.
  ASSERT_TRUE(UpdateMouseCursor(0));
  // A restart would show frame 0 here.
  EXPECT_EQ(HeadlessCursor::ShownFrame(), 1u);
}

}  // namespace
}  // namespace vaelmoor
