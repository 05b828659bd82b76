#include "gui/gui_scroll_bar.h"

#include "gui/gui_test_support.h"
#include "platform/clock.h"

namespace vaelmoor {
namespace {

using test::Pt;

// A scroll bar at screen (200, 100), 16 wide; arrows 10 high, so the track is 100 pixels
// (110 .. 210) for a height of 120.
class ScrollBarTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    test::MakeSprite(GlobalSpriteTable()[190], {{16, 10}}, &calls_, &releases_);
    dialog_ = &Dialog(100, 0, 0, 400, 400);
    bar_ = std::make_unique<CGUIScrollBar>(dialog_);
    bar_->SetLocation(200, 100);
    bar_->SetSize(16, 120);
    bar_->UpdateRects();
  }
  void Range(int32_t start, int32_t end, int32_t page, int32_t position = 0) {
    bar_->pageSize = page;
    bar_->SetTrackRange(start, end);
    bar_->SetPosition(position);
  }
  CGUIDialog* dialog_ = nullptr;
  std::unique_ptr<CGUIScrollBar> bar_;
};

TEST_F(ScrollBarTest, PartsFollowTheArrowImage) {
  EXPECT_EQ(bar_->upButtonRect, (Rect{200, 100, 216, 110}));
  EXPECT_EQ(bar_->downButtonRect, (Rect{200, 210, 216, 220}));
  EXPECT_EQ(bar_->trackRect, (Rect{200, 110, 216, 210}));
}

TEST_F(ScrollBarTest, ThumbSizeAndPlace) {
  Range(0, 10, 4, 6);
  EXPECT_EQ(bar_->thumbRect.bottom - bar_->thumbRect.top, 40);
  EXPECT_EQ(bar_->thumbRect.top, 110 + 60);
  EXPECT_EQ(bar_->showThumb, 1);
  Range(0, 1000, 5);
  EXPECT_EQ(bar_->thumbRect.bottom - bar_->thumbRect.top, 8);  // at least 8 pixels
  Range(0, 4, 4);
  EXPECT_EQ(bar_->showThumb, 0);
  EXPECT_EQ(bar_->thumbRect.bottom, bar_->thumbRect.top);
}

TEST_F(ScrollBarTest, PositionIsCappedToTheLastPage) {
  Range(0, 10, 4);
  bar_->ScrollToEnd();
  EXPECT_EQ(bar_->position, 6);
  bar_->Scroll(-100);
  EXPECT_EQ(bar_->position, 0);
  Range(0, 10, 12);
  bar_->ScrollToEnd();
  EXPECT_EQ(bar_->position, 0);
  EXPECT_EQ(bar_->showThumb, 0);
}

TEST_F(ScrollBarTest, ShowItemScrollsTheLeast) {
  const struct {
    int32_t position, item, expected;
  } cases[] = {{2, 7, 4}, {2, 1, 1}, {2, 3, 2}, {3, -5, 0}, {0, 50, 6}};
  for (const auto& c : cases) {
    Range(0, 10, 4, c.position);
    bar_->ShowItem(c.item);
    EXPECT_EQ(bar_->position, c.expected) << c.position << " " << c.item;
  }
}

TEST_F(ScrollBarTest, ArrowAndTrackClicks) {
  Range(0, 10, 4, 0);
  EXPECT_TRUE(bar_->HandleMouse(WM_LBUTTONDOWN, 205, 105, 0, Pt(205, 105)));  // up at 0
  EXPECT_EQ(bar_->position, 0);
  EXPECT_EQ(bar_->arrowState, 1);
  EXPECT_EQ(bar_->upArrowState, 2);
  bar_->HandleMouse(WM_LBUTTONUP, 205, 105, 0, Pt(205, 105));
  EXPECT_TRUE(bar_->HandleMouse(WM_LBUTTONDOWN, 205, 215, 0, Pt(205, 215)));  // down arrow
  EXPECT_EQ(bar_->position, 1);
  bar_->HandleMouse(WM_LBUTTONUP, 205, 215, 0, Pt(205, 215));
  bar_->SetPosition(6);
  EXPECT_TRUE(bar_->HandleMouse(WM_LBUTTONDOWN, 205, 120, 0, Pt(205, 120)));  // above the thumb
  EXPECT_EQ(bar_->position, 3);
  EXPECT_TRUE(bar_->HandleMouse(WM_LBUTTONDOWN, 205, 205, 0, Pt(205, 205)));  // below it
  EXPECT_EQ(bar_->position, 6);
  EXPECT_FALSE(bar_->HandleMouse(WM_LBUTTONDOWN, 230, 150, 0, Pt(230, 150)));  // beside
}

TEST_F(ScrollBarTest, DraggingTheThumbAboveTheTrackStopsAtTheStart) {
  Range(0, 10, 4, 3);
  const int32_t grab = bar_->thumbRect.top + 5;
  EXPECT_TRUE(bar_->HandleMouse(WM_LBUTTONDOWN, 205, grab, 0, Pt(205, grab)));
  EXPECT_EQ(bar_->dragging, 1);
  EXPECT_TRUE(bar_->HandleMouse(WM_MOUSEMOVE, 205, 20, 0, Pt(205, 20)));
  EXPECT_EQ(bar_->thumbRect.top, 110);
  EXPECT_EQ(bar_->position, 0);
  EXPECT_TRUE(bar_->HandleMouse(WM_MOUSEMOVE, 205, 500, 0, Pt(205, 500)));
  EXPECT_EQ(bar_->position, 6);
  EXPECT_FALSE(bar_->HandleMouse(WM_LBUTTONUP, 205, 500, 0, Pt(205, 500)));
  EXPECT_EQ(bar_->dragging, 0);
}

TEST_F(ScrollBarTest, DraggingAThumbThatFillsItsTrackKeepsTheStart) {
  bar_->SetSize(16, 26);  // a track of 6 pixels under an 8-pixel thumb
  bar_->UpdateRects();
  Range(0, 10, 4, 2);
  bar_->dragging = 1;
  EXPECT_TRUE(bar_->HandleMouse(WM_MOUSEMOVE, 205, 112, 0, Pt(205, 112)));
  EXPECT_EQ(bar_->position, 0);
  bar_->SetSize(16, 20);  // no track at all
  bar_->UpdateRects();
  EXPECT_TRUE(bar_->HandleMouse(WM_MOUSEMOVE, 205, 112, 0, Pt(205, 112)));
  EXPECT_EQ(bar_->position, 0);
}

TEST_F(ScrollBarTest, HeldArrowRepeatsAfter330MsThenEvery50) {
  SetTestClock(1000, LocalTime{});
  Range(0, 100, 4, 0);
  bar_->HandleMouse(WM_LBUTTONDOWN, 205, 215, 0, Pt(205, 215));
  EXPECT_EQ(bar_->position, 1);
  bar_->Render();
  EXPECT_EQ(bar_->position, 1);  // the click itself does not repeat at once
  AdvanceTestClock(331);
  bar_->Render();
  EXPECT_EQ(bar_->position, 2);
  EXPECT_EQ(bar_->arrowState, 4);
  AdvanceTestClock(40);
  bar_->Render();
  EXPECT_EQ(bar_->position, 2);
  AdvanceTestClock(11);
  bar_->Render();
  EXPECT_EQ(bar_->position, 3);
  bar_->HandleMouse(WM_LBUTTONUP, 205, 215, 0, Pt(205, 215));
  AdvanceTestClock(500);
  bar_->Render();
  EXPECT_EQ(bar_->position, 3);
  ClearTestClock();
}

}  // namespace
}  // namespace vaelmoor
