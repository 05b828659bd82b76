// The overlays the stage frame paints itself: the dark mask, the map borders, the PvP count-down,
// the white flash, the player marker, the notice lines into chat, the helper marker, the title
// and kill banners, the return-to-select screen and the combo counter.

#include "stage/my_stage_frame_overlays.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/storage_courier_port.h"
#include "gamedata/startup_data.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/menu_ids.h"
#include "gui/notice_lines.h"
#include "net/login_state.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/chat_history.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_board.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/state_state.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Splits each overlay into arithmetic and painting: functions such as ScreenFlashAlpha,
// ComboDigits and DarkMaskFills turn plain numbers into frames, alphas, digits or rectangles, and
// the draw functions feed them from the stage's data. Times are counted in frames, 40 to a second.
// Who moves a counter differs: the PvP count-down and the kill banner step theirs while drawing,
// the white flash has AdvanceScreenFlash for it, and the stage title's counter is only read here.
// HelperMarkerRect and DrawHelperMarker share one origin, which keeps the marker's rectangle on
// its picture.
constexpr uint32_t kOutline = 0xFF000000u;
constexpr int32_t kNoticeChatWidth = 560;
constexpr int32_t kHelperMarkerSlot = 1100;
// The named area effect's time among the own state's area times.
constexpr size_t kNamedAreaTime = 5;

// Fails when the sprite, the frame or its image is missing, and then leaves w and h untouched.
// Callers must test the result before using the sizes.
bool FrameSize(jSprite* sprite, int32_t index, int32_t& w, int32_t& h) {
  if (sprite == nullptr) return false;
  jSpriteFrame* frame = sprite->Frame(index);
  if (frame == nullptr || !frame->image) return false;
  w = frame->image->displayWidth;
  h = frame->image->displayHeight;
  return true;
}

void Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
  if (jSprite* white = GetGuiServices().fillSprite)
    white->DrawFrameStretched(0, x, y, w, h, 0, colour);
}

// Accepts a null sprite and draws nothing, so callers can pass a sprite that may not be loaded
// without testing it.
void Centred(jSprite* sprite, int32_t frame, int32_t x, int32_t y, uint32_t colour,
             float scale = 1.0f) {
  if (sprite != nullptr) sprite->DrawFrameEx2(frame, x, y, 0, scale, 0.0f, colour, 0.0f, 0.0f);
}

void Text(CTextRenderer& text, int32_t x, int32_t y, std::u16string_view line, uint32_t flags,
          float scale, uint32_t colour) {
  text.DrawText(x, y, line, flags, scale, colour, 255, kOutline);
}

// A count-down or result sprite is loaded from the interface folder the first time it is drawn.
jSprite* LoadedOnDemand(std::unique_ptr<jSprite>& slot, const char16_t* file) {
  // The slot owns the sprite, and the returned pointer is valid only as long as the slot keeps it.
  // While the slot stays empty, each call tries the load again.
  if (!slot) LoadUISprite(slot, file);
  return slot.get();
}

// Describes a run of neighbouring controls in one dialog: row i has control id first_control + i,
// so those ids must be consecutive. The last control is listed apart because its id or text does
// not follow that run.
struct LabelGroup {
  uint32_t dialog;  // 0: the menu bar itself (dialog 29000, always searched)
  uint32_t first_control;
  int32_t first_text;
  int32_t count;
  uint32_t last_control;  // tested after the rows and winning over them; 0 none
  int32_t last_text;
};

constexpr LabelGroup kLabelGroups[] = {
    {kMainMenuBarDialogId, kMenuCharacterButton, 102000, 4, 0, 0},
    {kCharacterSubmenuDialogId, kSubmenuStatusButton, 102001, 5, kSubmenuAutoHuntButton, 102006},
    {kCommunitySubmenuDialogId, kSubmenuFriendsButton, 102011, 5, 29078, 102016},
    {kDictionarySubmenuDialogId, kSubmenuMonsterDictionaryButton, 102021, 4, 0, 0},
    {kSettingSubmenuDialogId, kSubmenuGameSettingButton, 102031, 4, 0, 0},
};

// Stricter than the mouse-over flag alone: the control must also be visible and contain the given
// point, so a flag left over from an earlier mouse position gives no label.
bool Hovered(const CGUIDialog& dialog, uint32_t id, int32_t x, int32_t y) {
  const CGUIControl* c = dialog.GetControlById(id);
  return c != nullptr && c->visible != 0 && c->mouseOver != 0 && c->ContainsPoint(x, y);
}

}  // namespace

// Returns the string id of the label under the point, or 0 for none. Groups are searched in table
// order and the first one with a hit ends the search, so the menu bar wins over a sub-menu lying
// at the same point.
int32_t ShortcutBarLabel(int32_t x, int32_t y) {
  for (const LabelGroup& g : kLabelGroups) {
    const CGUIDialog* dialog = FindDialog(g.dialog);
    if (dialog == nullptr || dialog->visible == 0) continue;
    int32_t text = 0;
    for (int32_t i = 0; i < g.count; ++i)
      if (Hovered(*dialog, g.first_control + static_cast<uint32_t>(i), x, y)) {
        // The menu bar's labels step by ten, the sub-menus' rows by one.
        text = g.dialog == kMainMenuBarDialogId ? g.first_text + 10 * i : g.first_text + i;
        break;
      }
    if (g.last_control != 0 && Hovered(*dialog, g.last_control, x, y)) text = g.last_text;
    if (text != 0) return text;
  }
  return 0;
}

void DrawShortcutBarLabels(MyStage&) {
  // The sub-menus' labels depend on the main bar too: with the bar hidden none are shown, even
  // over a visible sub-menu.
  if (!IsDialogVisible(kMainMenuBarDialogId)) return;
  CTextRenderer* text = GetGuiServices().textRenderer;
  const int32_t mx = MouseX.load(), my = MouseY.load();
  const int32_t label = ShortcutBarLabel(mx, my);
  if (text == nullptr || label == 0) return;
  text->AddLine(StringText(label), 0x1001, 1.0f, 0xFFFFFF32u, true);
  text->FlushAsTooltip(mx, my - 40, false, false, false);
}

// Works in whole seconds of 40 frames: a counter of 280 or more gives frame 3, 200 to 279 frame 2,
// 80 to 199 frame 1, 40 to 79 the start picture, and below 40 nothing (-1).
int32_t PvpCountdownFrame(uint32_t counter) {
  const uint32_t s = counter / 40;
  if (s >= 7) return 3;
  if (s >= 5) return 2;
  if (s >= 2) return 1;
  if (s == 1) return kPvpStartPicture;
  return -1;
}

// Rises over 40 frames, holds at 255 for 80 and falls over 40. The factor 6.375 is 255 / 40, so t
// = 20 gives 127 after truncation, and t = 140 gives 127 on the way down.
int32_t ScreenFlashAlpha(int32_t t) {
  if (t < 0) return 0;
  if (t < 40) return static_cast<int32_t>(6.375 * t);
  if (t < 120) return 255;
  if (t >= 160) return 0;
  return static_cast<int32_t>(6.375 * (160 - t));
}

// The title is visible for t from 1 to 280; outside that -1 tells the caller to draw nothing. At t
// = 20 the alpha is 127, at 280 it is 0, which still counts as a value to draw with.
int32_t StageTitleAlpha(int32_t t) {
  if (t >= 1 && t <= 40) return static_cast<int32_t>(6.375 * t);
  if (t >= 41 && t <= 240) return 255;
  if (t >= 241 && t <= 280) return static_cast<int32_t>(6.375 * (280 - t));
  return -1;
}

// The theme is checked against the table's size before the lookup. Values outside 0 to 6 are
// turned into -1, which the title banner takes as no mark.
int32_t ThemeMarkFrame(int32_t theme) {
  const std::vector<int32_t>& values = ThemeValues();
  if (theme < 0 || static_cast<size_t>(theme) >= values.size()) return -1;
  const int32_t value = values[static_cast<size_t>(theme)];
  return value >= 0 && value <= 6 ? value : -1;
}

// Gives the digits from left to right with their x offsets. 7 becomes one digit at 25, 42 becomes
// 4 at 0 and 2 at 25, and 305 becomes 3, 0 and 5 at -25, 0 and 25. From 100 on zeros are kept and
// the first field switches to 1. Zero and negative counts give an empty list.
std::vector<ComboDigit> ComboDigits(int32_t count) {
  std::vector<ComboDigit> out;
  if (count <= 0) return out;
  const int32_t h = count / 100, t = (count % 100) / 10, u = count % 10;
  if (count >= 100) {
    // Counts past 999 keep the hundreds' sprite's last frames to themselves; only 0..9 draw.
    out.push_back({1, h % 10, -25});
    out.push_back({1, t, 0});
    out.push_back({1, u, 25});
    return out;
  }
  if (t > 0) out.push_back({0, t, 0});
  if (t > 0 || u > 0) out.push_back({0, u, 25});
  return out;
}

// Covers the screen around the mask picture with up to four strips that do not overlap, since
// overlapping translucent fills would look darker. For a 300 by 200 mask, a player at (400, 350)
// and an 800 by 600 screen, the top strip is 200 high, the bottom one starts at 400, and the side
// strips are 250 wide between them.
std::vector<FillRect> DarkMaskFills(int32_t x, int32_t y, int32_t w, int32_t h, int32_t screen_w,
                                    int32_t screen_h) {
  std::vector<FillRect> out;
  // The shift of 50 must match the one DrawDarkMask uses for the picture, or gaps and double fills
  // appear at its edges.
  const int32_t top = y - 50 - h / 2, bottom = top + h;
  if (top > 0) out.push_back({0, 0, screen_w, top});
  if (screen_h - bottom > 0) out.push_back({0, bottom, screen_w, screen_h - bottom});
  if (x - w / 2 > 0) out.push_back({0, top, x - w / 2, h});
  if (screen_w - x - w / 2 > 0) out.push_back({x + w / 2, top, screen_w - x - w / 2, h});
  return out;
}

// Turns frames into whole minutes, rounded down: 60000 frames are 1500 seconds, so 25 minutes and
// the digits 2 and 5. In the last minute both digits are 0.
PlateDigits TimerPlateDigits(int32_t frames_left) {
  if (frames_left <= 0) return {};
  const int32_t m = frames_left / 40 / 60;
  // A plate has two digits: 100 minutes and more show their last two.
  return {(m / 10) % 10, m % 10};
}

void DrawEffectTimerPlate(MyStage& stage, const jObject_Effect& effect, const Rect& view) {
  if (g_pMyInfoState == nullptr) return;
  const PlateDigits digits = TimerPlateDigits(g_pMyInfoState->Buffs().areaTimes[kNamedAreaTime]);
  // A negative tens digit means there is no time to show, and it must not be used as a frame index
  // below.
  if (digits.tens < 0) return;
  int32_t x = 0, y = 0;
  effect.GetScreenPos(view, &x, &y);
  const AreaEffectState& area = TheAreaEffectState();
  // The length is bounded by the array's size, so a name that fills the whole array without a
  // terminating zero is still read within it.
  const std::string_view name(area.name, strnlen(area.name, sizeof(area.name)));
  if (CTextRenderer* text = GetGuiServices().textRenderer) {
    text->DrawTextA(x, y + 15, name, 0x1001, 1.0f, 0xFFFFFFFFu, 255, kOutline);
    if (jSprite* white = GetGuiServices().fillSprite)
      white->DrawFrameRegionCentered(0, x, y + 20, text->GetTextWidthA(name) + 10, 15, 0,
                                     0x96000000u);
  }
  jSprite* board = stage.BuffBoard().BuffBoardSprite.get();
  if (board == nullptr) return;
  jSpriteFrame* frame = effect.GetCurrentSpriteFrame();
  // An effect whose current frame is additive gets its digits higher, 170 instead of 90 pixels
  // above its position, and fully opaque instead of at alpha 0x32.
  const bool additive = frame != nullptr && frame->image && frame->image->additive == 1;
  const int32_t top = additive ? y - 170 : y - 90;
  const uint32_t colour = additive ? 0xFFFFFFFFu : 0x32FFFFFFu;
  board->DrawFrameEx(digits.tens, x - 9, top, 0, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  board->DrawFrameEx(digits.units, x + 4, top, 0, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

void DrawDarkMask(MyStage& stage) {
  jSprite* mask = stage.Map().DarkMaskSprite.get();
  if (mask == nullptr || stage.Map().DarkMaskIndex < 0 || stage.LocalPlayer == nullptr ||
      g_pProject == nullptr || g_pProject->GetMapView() == nullptr)
    return;
  int32_t w = 0, h = 0;
  // The size comes from frame 0 whichever mask is drawn, so the strips meet the picture only if
  // the other frames used here have the same size.
  if (!FrameSize(mask, 0, w, h)) return;
  int32_t x = 0, y = 0;
  stage.LocalPlayer->GetScreenPos(*g_pProject->GetMapView()->GetViewRect(), &x, &y);
  // The stored alpha is a fraction-carrying value; it is rounded and cut to one byte so that it
  // cannot spill out of the colour's alpha byte.
  const auto alpha = static_cast<uint32_t>(std::lround(stage.Map().DarkMaskAlpha)) & 0xFFu;
  const uint32_t c = alpha << 24;
  mask->DrawFrameEx2(2 * stage.Map().DarkMaskIndex, x, y - 50, 0, 1.0f, 0.0f, c, 0.0f, 0.0f);
  for (const FillRect& r : DarkMaskFills(x, y, w, h, GetScreenWidth(), GetScreenHeight()))
    Fill(r.x, r.y, r.w, r.h, c);
}

void DrawMapBorders(MyStage& stage) {
  MyStageOverlaysData& o = stage.OverlaysData();
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return;
  // The flag is set before the load, so a file that fails to load is tried once and not again on
  // each frame.
  if (!o.BorderSpriteTried) {
    o.BorderSpriteTried = true;
    LoadUISprite(o.BorderSprite, u"ResourceLoading.spr");
  }
  jSprite* border = o.BorderSprite.get();
  if (border == nullptr) return;
  int32_t bw = 0, bh = 0;
  if (!FrameSize(border, 2, bw, bh)) return;
  const Rect& world = g_pProject->GetMapView()->worldRect;
  const int32_t mw = world.right - world.left, mh = world.bottom - world.top;
  const int32_t sw = GetScreenWidth(), sh = GetScreenHeight();
  // Borders are needed only where the screen is larger than the map. With a 1280 screen, a 1000
  // map and a 140 wide picture, the left border is drawn at x 0 and the right one at 1140,
  // touching the map's edges.
  if (sw > mw) {
    const int32_t left = (sw - mw) / 2 - bw, right = (sw - mw) / 2 + mw;
    for (int32_t y : {0, 500}) {
      // The second row of border pieces, at y 500, is drawn only with ResolutionIndex 4; other
      // settings stop after the row at y 0.
      if (y != 0 && ResolutionIndex != 4) break;
      border->DrawFrameEx(2, left, y, 0, 1.0f, 0.0f, kOutline, 0.0f, 0.0f);
      border->DrawFrameEx(2, right, y, 0, 1.0f, 0.0f, kOutline, 0.0f, 0.0f);
    }
  }
  if (sh > mh) {
    border->DrawFrameEx(2, 0, (sh - mh) / 2 - bh, 0, 1.0f, 0.0f, kOutline, 0.0f, 0.0f);
    border->DrawFrameEx(2, 0, (sh - mh) / 2 + mh, 0, 1.0f, 0.0f, kOutline, 0.0f, 0.0f);
  }
}

void DrawPvpCountdown(MyStage& stage) {
  MyStageOverlaysData& o = stage.OverlaysData();
  const int32_t cx = GetScreenWidth() / 2, cy = GetScreenHeight() / 2;
  if (o.PvpCountdownOn != 0) {
    const int32_t frame = PvpCountdownFrame(o.PvpCountdownCounter);
    if (frame == kPvpStartPicture) {
      Centred(LoadedOnDemand(o.PvpStartSprite, u"f_start.spr"), 0, cx, cy, 0xFFFFFFFFu);
    } else {
      if (frame >= 0)
        Centred(LoadedOnDemand(o.PvpCountdownSprite, u"f_number1.spr"), frame, cx, cy, 0xFFFFFFFFu);
      if (o.PvpCountdownCounter > 0) --o.PvpCountdownCounter;
    }
  }
  if (o.PvpResultOn != 0) {
    // A result switches the count-down off. The count-down above has already run in this call, so
    // both can be drawn in the one frame in which the result first appears.
    o.PvpCountdownOn = 0;
    Centred(LoadedOnDemand(o.PvpResultSprite, u"f_number2.spr"), o.PvpResultFrame, cx, cy,
            0xFFFFFFFFu, 2.0f);
  }
}

void DrawScreenFlash(MyStage& stage) {
  if (stage.OverlaysData().ScreenFlashOn == 0) return;
  const auto a = static_cast<uint32_t>(ScreenFlashAlpha(stage.OverlaysData().ScreenFlashFrames));
  // White with the computed alpha in the top byte; the shift binds tighter than the or, so no
  // brackets are needed.
  Fill(0, 0, GetScreenWidth(), GetScreenHeight(), a << 24 | 0xFFFFFFu);
}

void AdvanceScreenFlash(MyStage& stage) {
  MyStageOverlaysData& o = stage.OverlaysData();
  if (o.ScreenFlashOn == 0) return;
  // The flash switches itself off on the 160th step and resets its counter, so the next flash
  // starts from 0 again.
  if (++o.ScreenFlashFrames >= 160) {
    o.ScreenFlashOn = 0;
    o.ScreenFlashFrames = 0;
  }
}

void CopyNoticeLinesToChat(MyStage&) {
  CTextRenderer* text = GetGuiServices().textRenderer;
  CNoticeLines& lines = MainNoticeLines;
  for (int32_t slot = 0; slot < CNoticeLines::kSlots; ++slot) {
    // The fresh flag makes each notice go into chat once: it is cleared at the end of the loop
    // body, after the whole line has been copied.
    if (lines.fresh[slot] == 0) continue;
    const std::u16string_view line = lines.texts[slot];
    // Without a text renderer nothing can be measured, so the line goes into chat unwrapped
    // instead of being lost.
    if (text == nullptr) {
      AddChatLine(g_pChatHistory, 6, line);
    } else {
      std::u16string piece;
      int32_t start = 0;
      while (start < static_cast<int32_t>(line.size())) {
        // Takes the next piece that fits into 560 pixels and returns the index where the following
        // one begins, so a long notice becomes several chat lines. An empty notice adds none.
        const int32_t next =
            text->NextWrappedLine(line, piece, kNoticeChatWidth, start, 1.0f, false);
        if (next <= start) break;  // a line that does not advance ends the copy
        AddChatLine(g_pChatHistory, 6, piece);
        start = next;
      }
    }
    lines.fresh[slot] = 0;
  }
}

namespace {

// The marker's top left: 18 px left of and 60 px above the helper figure, shifted by the
// courier's view offset.
void HelperMarkerOrigin(const jObject& marker, int32_t& x, int32_t& y) {
  x = static_cast<int32_t>(marker.x - 18.0);
  y = static_cast<int32_t>(marker.y - 60.0) + GetStorageCourierPort().DisplayOffset();
}

}  // namespace

// Measures frame 0 even while the hovered frame 1 is shown, so the rectangle does not change size
// with the hover state. The rectangle is given as left, top, right and bottom, and is left
// untouched when the result is false.
bool HelperMarkerRect(MyStage& stage, std::array<int32_t, 4>& rect) {
  const jObject* marker = stage.WorldMap().QuestMarker.get();
  if (marker == nullptr) return false;
  jSprite& sprite = GlobalSpriteTable()[kHelperMarkerSlot];
  jSpriteFrame* frame = SpriteSet::GetFrame(&sprite, 0);
  if (frame == nullptr || !frame->image) return false;
  int32_t x = 0, y = 0;
  HelperMarkerOrigin(*marker, x, y);
  rect = {x, y, x + frame->image->displayWidth, y + frame->image->displayHeight};
  return true;
}

void DrawHelperMarker(MyStage& stage) {
  const jObject* marker = stage.WorldMap().QuestMarker.get();
  if (marker == nullptr) return;
  int32_t x = 0, y = 0;
  HelperMarkerOrigin(*marker, x, y);
  jSprite& sprite = GlobalSpriteTable()[kHelperMarkerSlot];
  // The hover flag is only read here; it has to be set elsewhere before this call for the second
  // frame and the tooltip to appear.
  if (stage.MouseData().QuestMarkerHover == 0) {
    sprite.DrawFrame(0, x, y);
    return;
  }
  sprite.DrawFrame(1, x, y);
  if (CTextRenderer* text = GetGuiServices().textRenderer) {
    text->AddLine(StringText(102041), 0x10000, 1.0f, 0xFF32FA32u, true);
    text->FlushAsTooltip(MouseX.load() - 40, MouseY.load() - 30, false, false, false);
  }
}

void DrawStageTitleBanner(MyStage& stage) {
  const MyStageMap& map = stage.Map();
  jSprite* title = stage.OverlaysData().TitleSprite;
  // The kind is used directly as the frame index of the title sprite. Frame 0 is the backing drawn
  // first, so kinds start at 1.
  if (map.StageTitleOn == 0 || map.StageTitleKind <= 0 || map.StageTitleKind >= 2000 ||
      title == nullptr)
    return;
  const int32_t a = StageTitleAlpha(map.StageTitleFrames);
  if (a < 0) return;
  const int32_t cx = GetScreenWidth() / 2;
  // Half the height minus a quarter places the banner a quarter down the screen: y 192 on a height
  // of 768.
  const int32_t y0 = GetScreenHeight() / 2 - GetScreenHeight() / 4;
  const auto alpha = static_cast<uint32_t>(a);
  // The backing fades along with the title but stops at alpha 120, so it stays translucent while
  // the title is fully opaque.
  Centred(title, 0, cx, y0, std::min<uint32_t>(alpha, 120) << 24);
  const uint32_t rgb = map.StageTitleKind == 13   ? 0x64C8FFu
                       : map.StageTitleKind == 14 ? 0xFF3232u
                                                  : 0xFFFFFFu;
  Centred(title, map.StageTitleKind, cx, y0, alpha << 24 | rgb);
  if (g_pProject == nullptr) return;
  if (const int32_t mark = ThemeMarkFrame(g_pProject->theme); mark >= 0)
    Centred(stage.OverlaysData().ThemeMarkSprite, mark, cx + 147, y0 + 33, alpha << 24 | 0xFFFFFFu);
}

void DrawKillCounters(MyStage& stage) {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  const auto& k = stage.OverlaysData().KillCounters;
  const int32_t cx = GetScreenWidth() / 2;
  auto line = [](const MyStageOverlaysData::KillCounter& c) {
    return FormatW(u"%d / %d", c.current, c.goal);
  };
  // One counter alone sits in the middle; with both on they move 50 pixels to either side, so each
  // position depends on the other's flag.
  const bool first = k[0].on != 0, second = k[1].on != 0;
  if (first) Text(*text, second ? cx - 50 : cx, 20, line(k[0]), 0x11001, 1.0f, 0xFF32FF32u);
  if (second) Text(*text, first ? cx + 50 : cx, 20, line(k[1]), 0x11001, 1.0f, 0xFFFF3232u);
}

void DrawReturnToSelectScreen(MyStage& stage) {
  if (stage.BusyCounter <= 0) return;
  const int32_t sw = GetScreenWidth(), sh = GetScreenHeight();
  if (jSprite* white = GetGuiServices().fillSprite)
    white->DrawFrameRegionCentered(0, sw / 2, sh / 2, sw, sh, 0, kOutline);
  // The login reply's kind: 1 and 2 show the taller picture and the second line.
  const uint8_t k = AccountState.load();
  const bool tall = k == 1 || k == 2;
  if (jSprite* opening = stage.OverlaysData().OpeningSprite)
    opening->DrawFrameCenteredEx(0, sw / 2, sh / 2 - 40, 0, 0, 256, tall ? 140 : 150, 0xFFFFFFFFu);
  CTextRenderer* text = GetGuiServices().textRenderer;
  // Returns before the font slot is switched. A return added between the two SelectGuiFontSlot
  // calls would leave slot 2 chosen for the text that follows.
  if (text == nullptr) return;
  SelectGuiFontSlot(2);
  Text(*text, sw / 2, sh / 2 + 22, StringText(1150004), 0x1001, 1.0f, 0xFFFFFFFFu);
  if (tall) Text(*text, sw / 2, sh / 2 + 42, StringText(1010173), 0x1001, 1.0f, 0xFFFFFF00u);
  // Seconds left at 40 frames each, plus one: 199 shows 5 and 39 shows 1. The number moves down by
  // 18 pixels when the second line is shown above it.
  Text(*text, sw / 2, sh / 2 + (tall ? 69 : 51), FormatW(u"%d", stage.LeaveCountdown / 40 + 1),
       0x1001, 1.0f, 0xFF64FF64u);
  SelectGuiFontSlot(0);
}

void DrawKillCountBanner(MyStage& stage) {
  MyStageOverlaysData& o = stage.OverlaysData();
  if (o.KillBannerOn == 0) return;
  if (CTextRenderer* text = GetGuiServices().textRenderer) {
    // With WebPageStateA above zero the banner moves from the top centre to a fixed place near the
    // top left and uses another text.
    if (stage.WindowsData().WebPageStateA <= 0) {
      text->DrawTextEx(GetScreenWidth() / 2 - 250, 100 - 7, 500.0f, 15.0f,
                       FormatW(StringText(1015263), o.KillBannerCount), 0x1001, 1.2f, 0xFF00FF00u,
                       false, false, false);
    } else {
      Text(*text, 150, 10, FormatW(StringText(1015262), o.KillBannerCount), 0x10001, 1.3f,
           0xFF00FF00u);
    }
  }
  // Counts calls of this function, also when no text renderer is there. The 320th call switches
  // the banner off, which is 8 seconds at 40 frames each.
  if (++o.KillBannerFrames > 319) {
    o.KillBannerFrames = 0;
    o.KillBannerOn = 0;
  }
}

void DrawComboCounter(MyStage& stage) {
  const MyStageOverlaysData& o = stage.OverlaysData();
  const jObject* anchor = stage.WorldMap().QuestMarker.get();
  // The helper figure serves as the anchor, so without it no combo is shown, whatever the count.
  if (o.ComboCount <= 0 || anchor == nullptr) return;
  // The same limit of 100 decides the digit layout in ComboDigits; the two have to change
  // together, or the offsets would not fit the chosen sprite.
  const int32_t big = o.ComboCount >= 100 ? 1 : 0;
  jSprite* digits = o.ComboDigitSprites[big];
  if (digits == nullptr) return;
  // Rounds to a tenth before the cast cuts the fraction, so 12.96 becomes 13 and not 12, while
  // 12.94 becomes 12.
  const auto x = static_cast<int32_t>(std::round(anchor->x * 10.0) / 10.0) - 200;
  const auto y = static_cast<int32_t>(std::round(anchor->y * 10.0) / 10.0) - 290;
  Centred(o.ComboBackSprites[big], 0, x + 80, y, 0xFFFFFFFFu);
  for (const ComboDigit& d : ComboDigits(o.ComboCount))
    Centred(digits, d.digit, x + d.dx, y, 0xFFFFFFFFu);
}

}  // namespace vaelmoor
