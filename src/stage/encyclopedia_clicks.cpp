// A left release over the help encyclopedia: closing it, the key configuration from the home
// page, a category tab, a page row and the page request.
#include "core/screen_size.h"
#include "gui/key_config_port.h"
#include "resources/sprite.h"
#include "stage/encyclopedia.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"

namespace vaelmoor {
namespace {

bool Inside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

bool SizeOfFrame(jSprite* sprite, int32_t frame, int32_t& w, int32_t& h) {
  jSpriteFrame* f = sprite != nullptr ? sprite->Frame(frame) : nullptr;
  if (f == nullptr || !f->image) return false;
  w = f->image->displayWidth;
  h = f->image->displayHeight;
  return true;
}

}  // namespace

void CEncyclopedia::HandleClick(uint32_t, uint32_t, uint32_t, uint32_t, int32_t x, int32_t y) {
  if (g_pMyStage == nullptr || !Sprite) return;
  MyStage& stage = *g_pMyStage;
  if (stage.WindowsData().EncyclopediaOpen == 0 || stage.WindowsData().CashShopOpen != 0) return;
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  int32_t bw = 0, bh = 0;
  if (SizeOfFrame(Sprite.get(), 19, bw, bh) &&
      Inside(x, y, w / 2 + 356, h / 2 - 256, w / 2 + 356 + bw, h / 2 - 256 + bh)) {
    // This object goes with the call: nothing of it is touched after.
    CloseEncyclopedia(stage);
    return;
  }
  if (SizeOfFrame(StartButtonSprite, 0, bw, bh) &&
      Inside(x, y, (w - bw) / 2, h / 2 + 75, (w - bw) / 2 + bw, h / 2 + 75 + bh)) {
    if (CurrentCategory != 0) return;
    // The key configuration takes the encyclopedia's place: this object goes with it.
    GetKeyConfigPort().OpenKeyConfigWindow();
    CloseEncyclopedia(stage);
    return;
  }
  for (const auto& [number, category] : Categories) {
    if (!Inside(x, y, category.left, category.top, category.right, category.bottom)) continue;
    CurrentCategory = number;
    CurrentPageIndex = 0;
    PageState = 0;
    break;
  }
  if (CurrentCategory <= 0) return;
  const auto found = Categories.find(static_cast<uint8_t>(CurrentCategory));
  if (found != Categories.end()) {
    const std::vector<PageRecord>& pages = found->second.pages;
    for (size_t i = 0; i < pages.size(); ++i) {
      const PageRecord& p = pages[i];
      if (!Inside(x, y, p.left, p.top, p.right, p.bottom)) continue;
      CurrentPageIndex = static_cast<int32_t>(i);
      PageState = 0;
      break;
    }
  }
  const PageRecord* page = CurrentPage();
  if (page == nullptr || page->address.empty()) return;
  if (PageState == 0)
    PageState = 1;
  else if (PageState == 2)
    PageState = 3;
}

}  // namespace vaelmoor
