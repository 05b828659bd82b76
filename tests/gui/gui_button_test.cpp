#include "gui/gui_button.h"

#include <string>

#include "gui/gui_test_support.h"

namespace vaelmoor {
namespace {

using test::Events;
using test::Pt;

class ButtonTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    dialog_ = &Dialog(100, 100, 100, 300, 200);
    test::MakeSprite(image_, {{40, 20}, {40, 20}, {40, 20}}, &calls_, &releases_);
    ASSERT_TRUE(dialog_->AddButton(55, 10, 10, &image_, 0, 1, &button_));
    dialog_->Refresh();  // the button covers (110, 110) .. (150, 130)
  }
  // Routes a message through the dialog, as the window procedure would.
  void Send(uint32_t message, int32_t x, int32_t y) {
    NoteMousePosition(x, y);
    dialog_->MsgProc(nullptr, message, message == WM_MOUSEMOVE ? 0 : MK_LBUTTON, Pt(x, y));
  }
  int Clicks() const {
    int n = 0;
    for (const auto& e : Events()) n += e.code == kGuiEventClicked && e.id == 55;
    return n;
  }

  CGUIDialog* dialog_ = nullptr;
  jSprite image_;
  CGUIButton* button_ = nullptr;
};

TEST_F(ButtonTest, PressAndReleaseInsideClicksExactlyOnceOnTheRelease) {
  Send(WM_MOUSEMOVE, 120, 120);
  EXPECT_EQ(GUIHoverControl, button_);
  Send(WM_LBUTTONDOWN, 120, 120);
  EXPECT_EQ(button_->pressed, 1);
  EXPECT_EQ(button_->frameIndex, 2u);
  EXPECT_EQ(GUIFocusControl, button_);
  EXPECT_EQ(Clicks(), 0);
  Send(WM_LBUTTONUP, 125, 121);
  EXPECT_EQ(Clicks(), 1);
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].control, button_);
  EXPECT_EQ(button_->pressed, 0);
  EXPECT_EQ(button_->mouseOver, 1);  // a release over it leaves it hovered
}

TEST_F(ButtonTest, PressMoveOutAndReleaseGivesNoClickAndTheNormalFrame) {
  Send(WM_LBUTTONDOWN, 120, 120);
  Send(WM_MOUSEMOVE, 200, 200);
  EXPECT_EQ(button_->pressed, 0);
  EXPECT_EQ(GUIHoverControl, nullptr);
  calls_.clear();
  button_->Render();
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].image, image_.frames[0].image.get());
  Send(WM_LBUTTONUP, 200, 200);
  EXPECT_EQ(Clicks(), 0);
  // Coming back over it before releasing does not rearm the press either.
  Send(WM_LBUTTONDOWN, 120, 120);
  Send(WM_MOUSEMOVE, 200, 200);
  Send(WM_MOUSEMOVE, 120, 120);
  Send(WM_LBUTTONUP, 120, 120);
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(ButtonTest, DoubleClickIsRefusedSoItsReleaseClicksNothing) {
  Send(WM_LBUTTONDOWN, 120, 120);
  Send(WM_LBUTTONUP, 120, 120);
  EXPECT_EQ(Clicks(), 1);
  // Windows delivers the second press of a double click as the double-click message.
  EXPECT_FALSE(button_->HandleMouse(WM_LBUTTONDBLCLK, 120, 120, MK_LBUTTON, Pt(120, 120)));
  Send(WM_LBUTTONDBLCLK, 120, 120);
  EXPECT_EQ(button_->pressed, 0);
  Send(WM_LBUTTONUP, 120, 120);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonTest, ReleaseWithoutPressIsNotHandled) {
  EXPECT_FALSE(button_->HandleMouse(WM_LBUTTONUP, 120, 120, 0, Pt(120, 120)));
  EXPECT_FALSE(button_->HandleMouse(WM_LBUTTONDOWN, 10, 10, 0, Pt(10, 10)));  // outside
  EXPECT_TRUE(Events().empty());
}

TEST_F(ButtonTest, RenderDrawsTheFrameOfItsStateAtItsScreenPosition) {
  const struct {
    uint8_t pressed, hovered;
    uint32_t frame;
  } cases[] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 2}, {1, 1, 2}};
  for (const auto& c : cases) {
    calls_.clear();
    button_->pressed = c.pressed;
    button_->mouseOver = c.hovered;
    button_->Render();
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].image, image_.frames[c.frame].image.get());
    EXPECT_EQ(calls_[0].x, 110);
    EXPECT_EQ(calls_[0].y, 110);
  }
}

TEST_F(ButtonTest, SetTextSizesToOneLineOrToTheDialogWidthInLines) {
  Renderer();
  CGUIStatic* s = nullptr;
  ASSERT_TRUE(dialog_->AddStatic(60, 0, 0, nullptr, 0, 1, &s));
  const std::u16string w100 = std::u16string(12, u'a') + u"ii";  // 12 x 8 + 2 x 2
  ASSERT_EQ(Renderer().GetTextWidth(w100), 100);
  s->SetText(w100.c_str());
  EXPECT_EQ(s->width, 100);
  EXPECT_EQ(s->height, 15);
  s->SetText(std::u16string(75, u'a').c_str());  // 600 wide; limit 300 - 40
  EXPECT_EQ(s->width, 260);
  EXPECT_EQ(s->height, 45);
  s->SetText(nullptr);  // empties and keeps the size
  EXPECT_EQ(s->text[0], 0);
  EXPECT_EQ(s->width, 260);
  s->SetText(std::u16string(600, u'b').c_str());
  EXPECT_EQ(std::u16string(s->text).size(), 511u);
}

TEST_F(ButtonTest, SetTextInADialogNarrowerThanTheMarginDoesNotDivideByZero) {
  Renderer();
  for (int32_t width : {40, 10, 0}) {
    CGUIDialog& narrow = Dialog(101, 0, 0, width, 50);
    CGUIStatic* s = nullptr;
    ASSERT_TRUE(narrow.AddStatic(1, 0, 0, nullptr, 0, 1, &s));
    s->SetText(u"abc");  // 24 pixels over a one-pixel limit
    EXPECT_EQ(s->width, 1);
    EXPECT_EQ(s->height, 25 * 15);
  }
}

TEST_F(ButtonTest, SetTextNoResizeKeepsUpTo1023Characters) {
  CGUIStatic* s = nullptr;
  ASSERT_TRUE(dialog_->AddStatic(61, 0, 0, nullptr, 0, 1, &s));
  s->SetTextNoResize(std::u16string(1023, u'x').c_str());
  EXPECT_EQ(std::u16string(s->text).size(), 1023u);
  s->SetTextNoResize(std::u16string(1500, u'y').c_str());
  EXPECT_EQ(std::u16string(s->text), std::u16string(1023, u'y'));
  s->SetTextInBand(12, 40, nullptr);
  EXPECT_EQ(s->text[0], 0);
  EXPECT_EQ(s->textTop, 12);
  EXPECT_EQ(s->textBottom, 40);
}

TEST_F(ButtonTest, HoveredCaptionIsYellowAndUnderlinedAndUnhoveredGreenWithMarkup) {
  Renderer();
  jSprite fill;
  test::MakeSprite(fill, {{1, 1}}, &calls_, &releases_);
  GetGuiServices().fillSprite = &fill;
  button_->SetTextNoResize(u"ab{0xFF0000}cd{END}");
  button_->mouseOver = 1;
  calls_.clear();
  button_->Render();
  // One frame draw and one underline bar as wide as the text without markup.
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(calls_[1].kind, "region");
  EXPECT_EQ(calls_[1].x, 110);
  EXPECT_EQ(calls_[1].y, 124);
  EXPECT_EQ(calls_[1].right, Renderer().GetTextWidth(u"abcd"));
  EXPECT_EQ(calls_[1].bottom, 1);
  EXPECT_EQ(calls_[1].colour, 0xFFFFFF00u);
  ASSERT_FALSE(textDevice_.quads.empty());
  for (const auto& q : textDevice_.quads)
    if (q.colour != 0xFF000000u && (q.colour & 0xFF000000u)) {
      EXPECT_EQ(q.colour, 0xFFFFFF00u);
    }

  textDevice_.quads.clear();
  calls_.clear();
  button_->mouseOver = 0;
  button_->Render();
  EXPECT_EQ(calls_.size(), 1u);  // no underline
  bool green = false, red = false;
  for (const auto& q : textDevice_.quads) {
    green |= q.colour == 0xFF32FF00u;
    red |= q.colour == 0xFFFF0000u;
  }
  EXPECT_TRUE(green);
  EXPECT_TRUE(red);
}

}  // namespace
}  // namespace vaelmoor
