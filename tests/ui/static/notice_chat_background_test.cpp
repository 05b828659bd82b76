// The notice window's tab, panel and lines, and the chat background's fade and bottom strip.
#include "ui/static/notice_chat_background.h"

#include <algorithm>

#include "gui/chat_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_list_box.h"
#include "gui/notice_lines.h"
#include "gui/system_dialog_ids.h"
#include "resources/sprite.h"
#include "stage/stage_state.h"
#include "static_test_fixture.h"

namespace vaelmoor::test {
namespace {

// Checks how the notice window and the chat background change with the mouse, the focus and a few
// global flags. The tests set those globals, draw one static and compare the recorded sprite
// colours, frames and places; the notice lines' glyphs are read from the text device instead.
// Drawing is part of the logic here: a request to fold the panel is carried out by the tab's next
// draw, and the chat's alpha moves one step with each draw. The order and number of draws
// therefore matter.
class NoticeChatBackgroundTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    MakeSprite(tabSprite_, {{60, 15}}, &calls_, &releases_);
    MakeSprite(panelSprite_, {{1, 1}}, &calls_, &releases_);
    notice_ = &Dialog(kGameInfoTabDialogId, 0, 518, 290, 111);
    tab_ = &Static(*notice_, kGameInfoTabFoldTab, 2, 0, &tabSprite_);
    tab_->SetSize(60, 15);
    panel_ = &Static(*notice_, kGameInfoTabPanel, 0, 15, &panelSprite_);
    panel_->SetSize(290, 85);
    // The tab toggles this flag, so the panel has to start unfolded for the fold test to read
    // right.
    panel_->visible = 1;
    MainNoticeLines = CNoticeLines{};
  }
  // The notice lines and the hidden HUD flag are global and would otherwise change what later
  // tests draw.
  void TearDown() override {
    MainNoticeLines = CNoticeLines{};
    GetStageState().HudHidden = 0;
    StaticTest::TearDown();
  }
  // Draws the tab once and returns its colour. The fallback value marks a missing or repeated
  // draw; its top byte is not zero, so it also fails the checks for a clear tab.
  uint32_t TabColour() {
    ClearDrawn();
    Draw(*tab_);
    const auto drawn = DrawsOf(tabSprite_);
    return drawn.size() == 1u ? drawn[0].second.colour : 0x12345678u;
  }
  // Works like TabColour, for the panel. A clear panel still counts as one draw, with an alpha of
  // 0.
  uint32_t PanelColour() {
    ClearDrawn();
    Draw(*panel_);
    const auto drawn = DrawsOf(panelSprite_);
    return drawn.size() == 1u ? drawn[0].second.colour : 0x12345678u;
  }

  jSprite tabSprite_, panelSprite_;
  CGUIDialog* notice_ = nullptr;
  CGUIStatic* tab_ = nullptr;
  CGUIStatic* panel_ = nullptr;
};

TEST_F(NoticeChatBackgroundTest, ThePanelIsClearUntilHoveredAndTheTabFoldsIt) {
  // Nothing of the white panel shows while the mouse is elsewhere.
  EXPECT_EQ(PanelColour() >> 24, 0u);
  EXPECT_EQ(TabColour() >> 24, 0u);
  GUIHoverControl = panel_;
  EXPECT_EQ(PanelColour(), 0x96000000u);
  EXPECT_EQ(TabColour(), 0xFFFFFFFFu);
  GUIHoverControl = nullptr;
  // A drag of the dialog keeps the panel shown even when the mouse is over no control.
  GUIDialog19400Dragging = 1;
  EXPECT_EQ(PanelColour(), 0x96000000u);
  GUIDialog19400Dragging = 0;
  // A click on the tab folds the panel at the next drawing; the tab then stays opaque.
  Ui().NoticeTabToggleRequest = 1;
  // TabColour draws the tab, and that draw is what takes the request, folds the panel and resets
  // the flag.
  EXPECT_EQ(TabColour(), 0xFFFFFFFFu);
  EXPECT_EQ(panel_->visible, 0);
  EXPECT_EQ(Ui().NoticeTabToggleRequest, 0);
  // A second draw without a request shows that the panel is not toggled again, and that the folded
  // tab is opaque without any hover.
  EXPECT_EQ(TabColour(), 0xFFFFFFFFu);
  Ui().NoticeTabToggleRequest = 1;
  // Once unfolded, and with the mouse elsewhere, the tab goes back to clear.
  EXPECT_EQ(TabColour() >> 24, 0u);
  EXPECT_EQ(panel_->visible, 1);
}

TEST_F(NoticeChatBackgroundTest, LinesKeepTheirSlotsAboveThePanelsBottom) {
  // The two lines differ in colour, white for the older and red for the newer, so their glyphs can
  // be told apart in the device's quads.
  MainNoticeLines.AddLine(u"older", 255, 255, 255, 400);
  MainNoticeLines.AddLine(u"newer", 255, 0, 0, 400);
  textDevice_.quads.clear();
  ClearDrawn();
  Draw(*panel_);
  // The case flushes its lines itself: the newest (slot 5) one line height above the panel's
  // bottom, the older (slot 4) two.
  EXPECT_TRUE(Texts().empty());
  // These start far below any real glyph and take the smallest y found, the top of each line. A
  // value still at 1e9 means the line was never drawn, which the asserts below catch.
  float red = 1e9f, white = 1e9f;
  for (const auto& q : textDevice_.quads) {
    // The alpha is masked off, so only the line's own colour decides.
    const uint32_t rgb = q.colour & 0xFFFFFFu;
    if (rgb == 0xFF0000u) red = std::min(red, q.v[0].y);
    if (rgb == 0xFFFFFFu) white = std::min(white, q.v[0].y);
  }
  ASSERT_LT(red, 1e9f);
  ASSERT_LT(white, 1e9f);
  const int32_t h = Renderer().GetFontHeight();
  EXPECT_FLOAT_EQ(red - white, static_cast<float>(h));
  // The bound works out to 623 less the font height, which keeps the newest line near the panel's
  // bottom edge at 618.
  EXPECT_LT(red, 518.0f + 15 + 85 + 5 - 1 - h + 1);
  textDevice_.quads.clear();
  ClearDrawn();
  // The flag takes away the lines only; the panel's own sprite must go on drawing.
  GetStageState().HudHidden = 1;
  Draw(*panel_);
  EXPECT_EQ(DrawsOf(panelSprite_).size(), 1u) << "the background still draws";
  for (const auto& q : textDevice_.quads) EXPECT_NE(q.colour & 0xFFFFFFu, 0xFF0000u);
}

TEST_F(NoticeChatBackgroundTest, TheChatBackgroundFadesInThirtySixFramesWithoutTheSetting) {
  int32_t alpha = 180;
  int frames = 0;
  // The alpha moves by 5 a frame, and 180 / 5 = 36. The limit of 100 ends the loop should the
  // alpha ever stop moving.
  while (alpha > 0 && frames < 100) {
    alpha = NextChatBackgroundAlpha(alpha, false);
    ++frames;
  }
  EXPECT_EQ(frames, 36);
  frames = 0;
  GuiMouseCaptured = 1;  // the chat holds the mouse: hovered
  while (alpha < 180 && frames < 100) {
    alpha = NextChatBackgroundAlpha(alpha, false);
    ++frames;
  }
  EXPECT_EQ(frames, 36);
  // A value above the top is pulled back to 180, not raised further.
  EXPECT_EQ(NextChatBackgroundAlpha(182, false), 180);
  GuiMouseCaptured = 0;
  // With the setting on, the background jumps straight to 180 without fading, even though nothing
  // hovers it.
  EXPECT_EQ(NextChatBackgroundAlpha(40, true), 180);

  jSprite chat;
  MakeSprite(chat, {{4, 10}, {300, 6}, {300, 6}}, &calls_, &releases_);
  CGUIDialog& dialog = Dialog(kChatWindowDialogId, 0, 600, 300, 150);
  CGUIListBox* list = nullptr;
  ASSERT_TRUE(dialog.AddListBox(kChatList, 0, 20, 300, 100, nullptr, 0, 0, &list));
  // Six visible rows and the 12 extra ones give the 18 frame heights checked below, 180 pixels at
  // 10 each.
  list->scrollBar.pageSize = 6;
  CGUIStatic& background = Static(dialog, kChatListFrame, 0, 20, &chat);
  background.SetSize(300, 100);
  GetUiState().ChatShowFlag = 0;
  ClearDrawn();
  Draw(background);
  // One unhovered draw takes a single step of 5 down from 180. The same 175 appears as the alpha
  // byte 0xAF in the draw's colour.
  EXPECT_EQ(Ui().ChatBackgroundAlpha, 175);
  const auto drawn = DrawsOf(chat);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].second.colour, 0xAFFFFFFFu);
  EXPECT_EQ(drawn[0].second.bottom, 10 * 18) << "rows + 12 frame heights";
  // The first 300 by 6 strip ends exactly where the list begins: the static's top is 600 + 20, and
  // the strip starts its own height above that.
  EXPECT_EQ(drawn[1].second.y, 620 - 6);
}

TEST_F(NoticeChatBackgroundTest, TheStripsMarkHidesOnlyWhileAHandlerHoldsTheFocus) {
  jSprite strip;
  MakeSprite(strip, {{300, 20}, {8, 8}}, &calls_, &releases_);
  CGUIDialog& dialog = Dialog(kChatWindowDialogId, 0, 600, 300, 150);
  CGUIStatic& bottom = Static(dialog, kChatInputBack, 0, 120, &strip);
  // Draws the strip once and lists its frames in drawing order: 0 is the strip itself and 1 the
  // mark on it.
  auto frames = [&] {
    ClearDrawn();
    Draw(bottom);
    std::vector<int> out;
    for (const auto& [frame, call] : DrawsOf(strip)) out.push_back(frame);
    return out;
  };
  EXPECT_EQ(frames(), (std::vector<int>{0, 1})) << "no focus";
  GUIFocusControl = &bottom;
  EXPECT_EQ(frames(), (std::vector<int>{0, 1})) << "focused by a click";
  // Focus stays on the strip from the step before, so the handler flag is the only change that can
  // hide the mark.
  Ui().ChatFocusByHandler = 1;
  EXPECT_EQ(frames(), (std::vector<int>{0})) << "focused by a handler";
  // The focus pointer is global and must not go on pointing at this test's static.
  GUIFocusControl = nullptr;
}

}  // namespace
}  // namespace vaelmoor::test
