#include "gui/gui_scroll_bar.h"

#include <ostream>
#include <string>
#include <vector>

#include "gui/button_drawing.h"
#include "gui/cash_buy_ids.h"
#include "gui/chat_ids.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_test_support.h"
#include "gui/item_drag_state.h"
#include "gui/minimap_ids.h"
#include "gui/quest_call_ids.h"
#include "platform/clock.h"
#include "support/chat_window_port_fake.h"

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

// One draw of a scroll-bar sprite: its kind ("ex" a plain or coloured frame at its size,
// "region" a stretched one), frame, place, stretched size and colour.
struct BarDraw {
  std::string kind;
  int frame;
  int32_t x, y, w, h;
  uint32_t colour;
  bool operator==(const BarDraw&) const = default;
};

void PrintTo(const BarDraw& d, std::ostream* os) {
  *os << d.kind << " " << d.frame << " (" << d.x << ", " << d.y << ") " << d.w << " x " << d.h
      << " " << std::hex << d.colour << std::dec;
}

class ScrollBarDrawingTest : public ScrollBarTest {
 protected:
  void SetUp() override {
    ScrollBarTest::SetUp();
    // Eight frames: the arrows by state (0-2 up, 3-5 down), 6 the thumb, 7 the track.
    test::MakeSprite(GlobalSpriteTable()[190],
                     {{16, 10}, {16, 10}, {16, 10}, {16, 10}, {16, 10}, {16, 10}, {16, 8}, {16, 8}},
                     &calls_, &releases_);
    test::MakeSprite(GlobalSpriteTable()[191],
                     {{16, 10}, {16, 10}, {16, 10}, {16, 10}, {16, 10}, {16, 10}, {16, 8}, {16, 8}},
                     &calls_, &releases_);
  }
  // A bar of the owner dialog `owner` at (200, 100), 16 x 120, showing 4 of 10 rows from 6.
  CGUIScrollBar& BarOf(uint32_t owner) {
    CGUIDialog& d = Dialog(owner, 0, 0, 400, 400);
    bars_.push_back(std::make_unique<CGUIScrollBar>(&d));
    CGUIScrollBar& bar = *bars_.back();
    bar.SetLocation(200, 100);
    bar.SetSize(16, 120);
    bar.UpdateRects();
    bar.pageSize = 4;
    bar.SetTrackRange(0, 10);
    bar.SetPosition(6);
    return bar;
  }
  std::vector<BarDraw> Drawn(int sprite) {
    std::vector<BarDraw> out;
    for (const ImageDrawCall& c : calls_) {
      const int frame = test::FrameIn(GlobalSpriteTable()[sprite], c);
      if (frame < 0) continue;
      const bool region = c.kind == "region";
      out.push_back(
          {c.kind, frame, c.x, c.y, region ? c.right : 0, region ? c.bottom : 0, c.colour});
    }
    calls_.clear();
    return out;
  }
  std::vector<std::unique_ptr<CGUIScrollBar>> bars_;
};

// The arrows by their states, the thumb (frame 6) one pixel shorter than its rectangle, and no
// track: at their places for most windows, 10 and 5 pixels to the left on the minimap, half
// transparent on the quest helper; a hidden thumb draws nothing.
TEST_F(ScrollBarDrawingTest, EachOwnerDrawsItsArrowsAndThumbWithoutATrack) {
  constexpr uint32_t kWhite = 0xFFFFFFFFu, kFaded = 0x78FFFFFFu;
  struct Case {
    uint32_t owner;
    int32_t arrowDx, thumbDx;
    uint32_t colour;
  } cases[] = {
      {100, 0, 0, kWhite}, {kMinimapDialogId, -10, -5, kWhite}, {kQuestCallDialogId, 0, 0, kFaded}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owner);
    CGUIScrollBar& bar = BarOf(c.owner);
    bar.upArrowState = 1;
    bar.downArrowState = 2;
    const Rect up = bar.upButtonRect, down = bar.downButtonRect, thumb = bar.thumbRect;
    ASSERT_GT(thumb.Height(), 1);
    bar.Render();
    EXPECT_EQ(Drawn(190), (std::vector<BarDraw>{
                              {"ex", 1, up.left + c.arrowDx, up.top, 0, 0, c.colour},
                              {"ex", 5, down.left + c.arrowDx, down.top, 0, 0, c.colour},
                              {"region", 6, thumb.left + c.thumbDx, thumb.top, thumb.Width(),
                               thumb.Height() - 1, c.colour},
                          }));
    bar.pageSize = 12;
    bar.UpdateThumbRect();
    bar.Render();
    EXPECT_EQ(Drawn(190).size(), 2u) << "only the arrows while the thumb is hidden";
  }
}

// The chat window's bar takes the chat sprite in its alpha, and its track (frame 7, from the
// up arrow's bottom to the down arrow's top, two pixels wider than the thumb) and whole thumb
// only while the chat list shows more than two lines. The alpha fades by 5 a frame while no
// chat control is under the mouse, and stands at 255 with the always-show option.
TEST_F(ScrollBarDrawingTest, TheChatBarFadesAndDrawsItsTrackOnlyForALongerList) {
  test::ChatWindowPortFake chat;
  CGUIScrollBar& bar = BarOf(kChatWindowDialogId);
  CGUIDialog* window = FindDialog(kChatWindowDialogId);
  CGUIListBox* list = nullptr;
  ASSERT_TRUE(window->AddListBox(kChatList, 0, 0, 300, 100, nullptr, 0, 0, &list));
  const Rect up = bar.upButtonRect, down = bar.downButtonRect, thumb = bar.thumbRect;
  list->scrollBar.pageSize = 3;
  ASSERT_EQ(ChatScrollAlpha, 255);
  bar.Render();
  const uint32_t faded = 0xFAFFFFFFu;  // 250
  EXPECT_EQ(Drawn(191),
            (std::vector<BarDraw>{
                {"ex", 0, up.left, up.top, 0, 0, faded},
                {"ex", 3, down.left, down.top, 0, 0, faded},
                {"region", 7, up.left, up.bottom, thumb.Width() + 2, down.top - up.bottom, faded},
                {"region", 6, thumb.left, thumb.top, thumb.Width(), thumb.Height(), faded},
            }));
  EXPECT_TRUE(Drawn(190).empty());
  EXPECT_EQ(chat.fadeAsked, (std::vector<std::pair<int32_t, int32_t>>{{255, 255}}));
  chat.fadeStep = 5;
  bar.Render();
  EXPECT_EQ(ChatScrollAlpha, 255) << "the chat's step, clamped to 255";
  calls_.clear();
  list->scrollBar.pageSize = 2;
  chat.showOption = true;
  bar.Render();
  EXPECT_EQ(Drawn(191), (std::vector<BarDraw>{
                            {"ex", 0, up.left, up.top, 0, 0, 0xFFFFFFFFu},
                            {"ex", 3, down.left, down.top, 0, 0, 0xFFFFFFFFu},
                        }));
}

// Every bar drawn while the cash shop's purchase list is under the mouse names that list's first
// item to the tooltip.
TEST_F(ScrollBarDrawingTest, ADrawnBarPointsTheTooltipAtTheHoveredPurchaseListsFirstItem) {
  CGUIDialog& buy = Dialog(kCashBuyDialogId, 0, 0, 300, 300);
  CGUIListBoxSCol* list = nullptr;
  ASSERT_TRUE(buy.AddListBoxSCol(kCashBuyItemList, 22, 43, 247, 81, 1, &list));
  list->AddItem(8010001);
  CGUIScrollBar& bar = BarOf(100);
  bar.Render();
  EXPECT_EQ(HoverItemPos.kind, -1) << "not while the list is not under the mouse";
  list->mouseOver = 1;
  bar.Render();
  EXPECT_EQ(HoverItemPos.kind, 24);
  EXPECT_EQ(HoverItemPos.index, 0);
  EXPECT_EQ(HoverItemPos.owner, 8010001);
}

}  // namespace
}  // namespace vaelmoor
