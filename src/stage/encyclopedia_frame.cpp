// The help encyclopedia's window frame: background, picture, tabs, page rows and buttons.
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "resources/sprite.h"
#include "stage/encyclopedia.h"
#include "stage/my_stage.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_windows_data.h"

namespace vaelmoor {
namespace {

void DrawCentred(jSprite* sprite, int32_t frame, int32_t x, int32_t y) {
  sprite->DrawFrameEx2(frame, x, y, 0, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
}

// On false, w and h are left untouched and the caller skips the button.
bool FrameSizeOf(jSprite* sprite, int32_t frame, int32_t& w, int32_t& h) {
  jSpriteFrame* f = sprite != nullptr ? sprite->Frame(frame) : nullptr;
  if (f == nullptr || !f->image) return false;
  w = f->image->displayWidth;
  h = f->image->displayHeight;
  return true;
}

// A button's frame at the rectangle's top-left: pressed while held over it, hover over it.
void DrawButton(jSprite* sprite, int32_t normal, int32_t hover, int32_t pressed, int32_t x,
                int32_t y, int32_t w, int32_t h, bool held) {
  // The position is read once, so all four comparisons use the same point. Both edges count as
  // inside, as in the click test.
  const int32_t mx = MouseX.load(), my = MouseY.load();
  const bool inside = mx >= x && mx <= x + w && my >= y && my <= y + h;
  sprite->DrawFrame(inside ? (held ? pressed : hover) : normal, x, y);
}

}  // namespace

// Stops under the same conditions as HandleClick, so the window takes clicks only when it is also
// drawn. Later calls paint over earlier ones: background, picture, tabs, rows, buttons.
void CEncyclopedia::Draw() {
  if (g_pMyStage == nullptr || !Sprite) return;
  const MyStageWindowsData& windows = g_pMyStage->WindowsData();
  if (windows.EncyclopediaOpen == 0 || windows.CashShopOpen != 0) return;
  const bool held = g_pMyStage->MouseData().LeftButtonHeld != 0;
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  jSprite* sprite = Sprite.get();
  DrawCentred(sprite, 0, w / 2, h / 2);
  const auto found = Categories.find(static_cast<uint8_t>(CurrentCategory));
  // Guide pages keep the default -1 and show no picture.
  if (const PageRecord* page = CurrentPage(); page != nullptr && page->pictureFrame >= 0) {
    if (page->pictureFrame == 2)
      DrawCentred(sprite, 2, w / 2 + 50, h / 2 + 120);
    else
      DrawCentred(sprite, page->pictureFrame, w / 2, h / 2 + 30);
  }
  // All eight tabs are drawn in their normal frame, then the chosen one is drawn again on top. The
  // numbers repeat the layout in BuildPageTable and must change together with it, or the tabs and
  // their hit rectangles drift apart.
  for (int32_t k = 0; k < 8; ++k) DrawCentred(sprite, 4 + 2 * k, w / 2 - 239 + 72 * k, h / 2 - 232);
  if (found != Categories.end()) {
    const CategoryRecord& c = found->second;
    DrawCentred(sprite, c.selectedFrame, c.x, c.y);
    for (size_t i = 0; i < c.pages.size(); ++i) {
      const PageRecord& p = c.pages[i];
      const bool current = static_cast<int32_t>(i) == CurrentPageIndex;
      DrawCentred(sprite, current ? p.selectedFrame : p.normalFrame, p.x, p.y);
    }
  }
  int32_t bw = 0, bh = 0;
  // HandleClick tests the same rectangle, taken from frame 19, so a moved button must be moved
  // there too.
  if (FrameSizeOf(sprite, 19, bw, bh))
    DrawButton(sprite, 19, 20, 21, w / 2 + 356, h / 2 - 256, bw, bh, held);
  // Only the home category shows this button; HandleClick ignores a press on it elsewhere.
  if (CurrentCategory == 0 && FrameSizeOf(StartButtonSprite, 0, bw, bh))
    DrawButton(StartButtonSprite, 0, 1, 2, (w - bw) / 2, h / 2 + 75, bw, bh, held);
}

}  // namespace vaelmoor
