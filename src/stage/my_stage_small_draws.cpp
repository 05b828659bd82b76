// Small draws of the stage between the dialogs and the HUD: the capture panel's text, the hints
// of a few dialog buttons, the balloon over the dead player, the soul-time mark and the guide
// arrows; and two layouts that keep the full-screen rectangle and the buff bar in place.

#include <algorithm>
#include <string>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "gamedata/item_gates.h"
#include "gui/auction_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/war_result_panic_ids.h"
#include "objects/my_player_object.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/rect.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_inven_panel_data.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_hints.h"
#include "stage/video_capture_port.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kHintFont = 6;
constexpr uint32_t kLineLayout = 0x10000;
// Limits the balloon's text width and is also where the line count in DrawDeathBalloon starts a
// new line.
constexpr int32_t kBalloonWrap = 92;
constexpr int32_t kDeathBalloonTexts[2] = {1111041, 1111042};

bool Shown(const CGUIDialog* dialog) {
  return dialog != nullptr && dialog->visible != 0;
}

bool MouseOn(const CGUIControl* control, int32_t x, int32_t y) {
  return control != nullptr && control->ContainsPoint(x, y);
}

std::u16string TextOf(int32_t id) {
  return StringText(id);
}

// A missing frame or one without a rectangle gives 0 instead of failing.
int32_t FrameWidth(jSprite& sprite, int32_t index) {
  const jSpriteFrame* frame = sprite.Frame(index);
  SpriteRect box;
  if (frame == nullptr || !frame->GetRect(&box)) return 0;
  return static_cast<int16_t>(box.right - box.left);
}

int32_t FrameHeight(jSprite& sprite, int32_t index) {
  const jSpriteFrame* frame = sprite.Frame(index);
  SpriteRect box;
  if (frame == nullptr || !frame->GetRect(&box)) return 0;
  return static_cast<int16_t>(box.bottom - box.top);
}

void QueueHint(CTextRenderer& text, const HintLine& line) {
  // Multibyte lines are converted to the client's code page and take the renderer's other entry;
  // the rest stay wide.
  if (line.multibyte)
    text.AddLineA(WideToMultiByte(ClientCodePage, line.text), kLineLayout, 1.0f, line.colour);
  else
    text.AddLine(line.text, kLineLayout, 1.0f, line.colour, true);
}

// The inventory and store buttons: the waiting text while the cooldown runs.
HintBox InventoryHint(int32_t idle_text, int32_t cooldown, int32_t mx, int32_t my) {
  // The box opens 30 to the right of and below the mouse, so the pointer does not cover the text.
  HintBox box{{}, mx + 30, my + 30, 0};
  // The counter runs at 40 per displayed unit, and the added 1 keeps the text from showing 0: 39
  // gives 1, 40 gives 2 and 85 gives 3.
  if (cooldown > 0)
    box.lines.push_back({FormatW(StringText(110001), cooldown / 40 + 1), 0xFFFFFF00u, true});
  else
    box.lines.push_back({TextOf(idle_text), 0xFF32FA32u, true});
  return box;
}

}  // namespace

// Works out the hints without drawing; DrawButtonHints does that. The mouse position and cooldown
// come in as arguments. Controls are tested only in a dialog that is shown, so a hidden one adds
// no hint.
std::vector<HintBox> ButtonHintsAt(int32_t mx, int32_t my, int32_t inventoryCooldown) {
  std::vector<HintBox> hints;
  if (CGUIDialog* inventory = FindDialog(kInventoryDialogId); Shown(inventory)) {
    if (MouseOn(inventory->GetControlById(kInventoryLineUpButton), mx, my))
      hints.push_back(InventoryHint(110000, inventoryCooldown, mx, my));
    if (MouseOn(inventory->GetControlById(kInventoryItemAddButton), mx, my))
      hints.push_back(InventoryHint(110014, inventoryCooldown, mx, my));
  }
  if (CGUIDialog* store = FindDialog(kStorageDialogId); Shown(store)) {
    if (MouseOn(store->GetControlById(kStorageLineUpButton), mx, my))
      hints.push_back(InventoryHint(110000, inventoryCooldown, mx, my));
  }
  if (CGUIDialog* anchor = FindDialog(kSkillIconStripDialogId); Shown(anchor)) {
    const CGUIControl* slot = anchor->GetControl(kSkillIconStripFirstCell, kGuiSlot);
    // This hint needs the strip's first cell to exist and be hidden; with the cell visible the box
    // has no hint.
    if (slot != nullptr && slot->visible == 0 &&
        MouseOn(anchor->GetControlById(kSkillIconStripFoldBox), mx, my))
      hints.push_back(
          {{{TextOf(1015508), 0xFFB27869u, false}, {TextOf(1015509), 0xFFB27869u, false}},
           mx,
           my - 10,
           -3});
  }
  if (CGUIDialog* panic = FindDialog(kPanicDialogId); Shown(panic)) {
    // Pairs of control id and text id; the texts run upwards while the controls run downwards.
    for (auto [control, text] : {std::pair{70580u, 170900}, {70579u, 170901}, {70577u, 170902}})
      if (MouseOn(panic->GetControlById(control), mx, my))
        hints.push_back({{{TextOf(text), 0xFF78B4BEu, false}}, mx + 30, my + 30, 0});
  }
  if (CGUIDialog* auction = FindDialog(kAuctionSellDialogId); Shown(auction)) {
    constexpr std::pair<uint32_t, int32_t> kRows[] = {
        {kAuctionPeriodBuyButton, 1046001},    {kAuctionColourBuyButton, 1046002},
        {kAuctionMaxCountBuyButton, 1046003},  {kAuctionFirstPlaceBuyButton, 1046004},
        {kAuctionHighlightBuyButton, 1046005}, {kAuctionTakeBackButton, 1046006}};
    // The hint sits straight below the pointer, and its text starts 4 higher than the default
    // through the last value, penShift.
    for (auto [control, text] : kRows)
      if (MouseOn(auction->GetControlById(control), mx, my))
        hints.push_back({{{TextOf(text), 0xFFB27869u, false}}, mx, my + 30, -4});
  }
  return hints;
}

// Takes milliseconds and forms each digit by itself, which gives leading zeros without a width in
// the format. 754321 becomes 12:34:3, the last digit being tenths of a second.
std::u16string CaptureTimeText(uint32_t t) {
  return FormatW(u" [%d%d:%d%d:%d]", t / 600000, (t % 600000) / 60000, (t % 60000) / 10000,
                 (t % 10000) / 1000, (t % 1000) / 100);
}

// Counts a megabyte as 1000000 bytes and cuts the decimal instead of rounding: 12345678 gives
// 12.3.
std::u16string CaptureSizeText(uint64_t s) {
  return FormatW(u" %d.%d MB", static_cast<int32_t>(s / 1000000),
                 static_cast<int32_t>((s / 100000) % 10));
}

// Each kind owns 5 frames in a row and each frame lasts 8 counts, so a loop takes 40. Kind 2 at
// count 50 gives 10 + 10 / 8 = 11.
int32_t GuideArrowFrame(int32_t kind, int32_t frameCounter) {
  // Kinds outside 0 to 7 fall back to 0, which keeps the result within frames 0 to 39.
  const int32_t k = kind >= 0 && kind <= 7 ? kind : 0;
  // The second remainder handles negative counters: -1 becomes 39 and gives the fifth frame of the
  // kind.
  return 5 * k + ((frameCounter % 40) + 40) % 40 / 8;
}

// The Add calls queue lines and FlushAsTooltip puts them out together at the panel. The font slot
// goes back to 0 afterwards, as in the other hint draws here.
void DrawCaptureOverlay(MyStage& stage) {
  CTextRenderer* text = GetGuiServices().textRenderer;
  CGUIDialog* panel = FindDialog(kVideoCaptureInfoDialogId);
  if (text == nullptr || panel == nullptr) return;
  VideoCapturePort& capture = GetVideoCapturePort();
  SelectGuiFontSlot(kHintFont);
  text->penY -= 4;
  text->AddLineAlt(TextOf(1015513), kLineLayout, 1.0f, 0xFFFF5F10u);
  text->AddLineAlt(FormatW(u" FPS : %d", RenderFps), kLineLayout, 1.0f, 0xFFA5FB29u);
  text->AddLineAlt(CaptureTimeText(capture.CaptureTimeMs()), kLineLayout, 1.0f, 0xFFFF5F10u);
  text->AddLine(CaptureSizeText(capture.CaptureFileBytes()), kLineLayout, 1.0f, 0xFFFF5F10u, true);
  text->FlushAsTooltip(panel->x + 52, panel->y + 17, false, false, false);
  SelectGuiFontSlot(0);
}

void DrawButtonHints(MyStage& stage) {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  // Each box is flushed before the next begins, so the lines of two hints do not run into one
  // tooltip.
  for (const HintBox& hint : ButtonHintsAt(MouseX.load(), MouseY.load(),
                                           stage.InvenPanelData().InventoryButtonCooldown)) {
    SelectGuiFontSlot(kHintFont);
    text->penY += hint.penShift;
    for (const HintLine& line : hint.lines) QueueHint(*text, line);
    text->FlushAsTooltip(hint.x, hint.y, false, false, false);
    SelectGuiFontSlot(0);
  }
}

// Builds the balloon from separate sprite frames sized to the text. Its lower row stays at a fixed
// height above the player's screen position and the balloon grows upwards.
void DrawDeathBalloon(MyStage& stage) {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr || stage.LocalPlayer == nullptr || g_pProject == nullptr ||
      g_pProject->loaded == 0 || g_pProject->GetMapView() == nullptr)
    return;
  const Rect* view = g_pProject->GetMapView()->GetViewRect();
  if (view == nullptr) return;
  int32_t ax = 0, ay = 0;
  stage.LocalPlayer->GetScreenPos(*view, &ax, &ay);
  // An index other than 1 picks the first text, so the array cannot be overrun.
  const std::u16string t =
      TextOf(kDeathBalloonTexts[stage.Notices().DeathBalloonTextIndex == 1 ? 1 : 0]);

  // Must precede the measuring, because the widths and the line height depend on the selected
  // font.
  SelectGuiFontSlot(0);
  const int32_t w = std::min(text->GetTextWidth(t), kBalloonWrap);
  int32_t lines_height = 0;
  int32_t gathered = 0;
  // Adds a line's height whenever the gathered width reaches 92; a remainder adds nothing. With
  // characters 12 wide a line fills after 8, so 20 characters count as two lines and a text under
  // 92 counts as none. The fixed margins below leave room for the remainder.
  for (char16_t c : t) {
    gathered += text->GetCharWidth(c);
    if (gathered >= kBalloonWrap) {
      lines_height += text->GetFontHeight();
      gathered = 0;
    }
  }
  // Two lines of height 12 give 24 * 1.16 + 10 = 37.84, cut to 37, and a top 94 above the player's
  // position.
  const int32_t h = static_cast<int32_t>(lines_height * 1.16 + 10);
  const int32_t top = ay - lines_height - 70;
  const int32_t left = ax - w / 2;
  // The second half is w - w / 2, so an odd width loses no pixel: 91 splits into 45 on the left
  // and 46 on the right.
  const int32_t right = ax + (w - w / 2) - 23;
  const double w6 = w * 1.06;

  jSprite& balloon = GlobalSpriteTable()[kChatBalloonSlot];
  const auto stretched = [&](int32_t frame, int32_t x, int32_t y, int32_t fw, int32_t fh) {
    balloon.DrawFrameStretched(frame, x, y, fw, fh, 0, 0xFFFFFFFFu);
  };
  const auto plain = [&](int32_t frame, int32_t x, int32_t y) {
    balloon.DrawFrameEx(frame, x, y, 0, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  };
  // Stretched pieces come first: the left side, middle and right side, then the top and bottom
  // edges.
  stretched(8, left - 25, top + 9, FrameWidth(balloon, 8), h);
  stretched(9, left - 16, top + 9, static_cast<int32_t>(w6 + FrameWidth(balloon, 9) - 2), h);
  stretched(10, right, top + 9, FrameWidth(balloon, 10), h);
  stretched(6, left - 16, top, static_cast<int32_t>(w6 + FrameWidth(balloon, 6) - 2),
            FrameHeight(balloon, 6));
  stretched(13, left - 17, ay - 53, static_cast<int32_t>(w6 + 4), FrameHeight(balloon, 13));
  // Unstretched pieces follow, over the ends of the edges: the two upper corners, then the lower
  // left corner, the piece near the centre and the lower right corner.
  plain(5, left - 25, top);
  plain(7, right, top);
  plain(11, left - 25, ay - 53);
  plain(12, ax - 22, ay - 53);
  plain(14, ax + w / 2 - 23, ay - 53);

  // Drawn after the frames so the text lies on top of the balloon.
  text->DrawTextEx(left + 28, top + 8, static_cast<float>(w), 13.0f, t, 0x1001, 1.0f, 0xFF010101u,
                   false, false, false);
  text->Flush();
  SelectGuiFontSlot(0);
}

// The mark hangs 12 below the window's lower edge. A sprite without frames is skipped, because
// frame 0 is drawn.
void DrawSoulTimeMark(MyStage& stage) {
  CGUIDialog* window = FindDialog(kSoulIconDialogId);
  if (window == nullptr || stage.OverlaysData().SoulTimeSprite == nullptr ||
      stage.OverlaysData().SoulTimeSprite->frameCount <= 0 || !IsHighLevelPlayer())
    return;
  stage.OverlaysData().SoulTimeSprite->DrawFrameEx(0, window->x, window->y + window->height + 12, 1,
                                                   1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
}

void DrawGuideArrow(MyStage& stage, int32_t kind, int32_t x, int32_t y) {
  if (stage.OverlaysData().GuideArrowSprite == nullptr) return;
  // The frame follows a shared counter, so arrows of the same kind move in step.
  stage.OverlaysData().GuideArrowSprite->DrawFrameEx(GuideArrowFrame(kind, UpdateFrameCounter), x,
                                                     y, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
}

void DrawHintBox(MyStage& stage, std::u16string_view hint, int32_t x, int32_t y) {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  SelectGuiFontSlot(kHintFont);
  text->penY += 4;
  text->AddLine(hint, kLineLayout, 1.0f, 0xFFFFFFFFu, true);
  text->FlushAsTooltip(x, y, false, false, false);
  SelectGuiFontSlot(0);
}

// True for exactly 0 and 1.
bool IsInterfaceModeBelow2(const MyStage& stage) {
  return stage.WindowsData().InterfaceMode == 0 || stage.WindowsData().InterfaceMode == 1;
}

// Writes through the caller's pointer and does not change the pointer. When a condition fails the
// rectangle keeps its old content, so the caller must have filled it beforehand.
void GetFullScreenRect(MyStage& stage, Rect** rect) {
  if (rect == nullptr || *rect == nullptr || g_pProject == nullptr || g_pProject->loaded == 0 ||
      !IsInterfaceModeBelow2(stage))
    return;
  SetRect(**rect, 0, 0, GetScreenWidth(), GetScreenHeight());
}

// Keeps the buff bar at the left edge of the skill icon strip, above it where there is room and
// below it otherwise.
void PlaceBuffBar(MyStage& stage) {
  CGUIDialog* bar = FindDialog(kBuffBarDialogId);
  CGUIDialog* anchor = FindDialog(kSkillIconStripDialogId);
  if (bar == nullptr || anchor == nullptr) return;
  const auto slot = [bar](int32_t k) -> const CGUISlot* {
    return static_cast<const CGUISlot*>(
        bar->GetControl(kBuffBarFirstCell + static_cast<uint32_t>(k), kGuiSlot));
  };
  const auto filled = [&slot](int32_t k) {
    const CGUISlot* s = slot(k);
    return s != nullptr && s->ContentId > 0;
  };
  // Despite the name this is a height, 32 for each row. The size of the bar picks the one cell
  // that counts: with cell 24 present it is 21, with cell 12 present it is 7, otherwise 0. If that
  // cell is empty the height is 0.
  int32_t rows = 0;
  if (slot(24) != nullptr)
    rows = filled(21) ? 96 : 0;
  else if (slot(12) != nullptr)
    rows = filled(7) ? 64 : 0;
  else if (filled(0))
    rows = 32;

  // A strip at y 500 with 96 passes, as 404 is above 0, and the bar goes to 468. A strip at y 60
  // with 64 gives -4 and takes the other branch, where the bar can go to 124.
  if (anchor->y - rows > 0) {
    bar->y = anchor->y - 32;
    bar->UpdateRect();
  } else {
    // Looks from the last row's first cell down and stops at the first cell that exists. If that
    // one is empty the bar keeps its y.
    for (int32_t k : {21, 14, 7, 0}) {
      if (slot(k) == nullptr) continue;
      if (filled(k)) {
        bar->y = anchor->y + rows;
        bar->UpdateRect();
      }
      break;
    }
  }
  // The horizontal place follows the strip in either case, so the rectangle is updated once more.
  bar->x = anchor->x;
  bar->UpdateRect();
}

}  // namespace vaelmoor
