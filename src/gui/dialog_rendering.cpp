#include <string>

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "gui/cash_buy_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/dialog_overlays.h"
#include "gui/event_league_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_services.h"
#include "gui/item_work_ids.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"

namespace vaelmoor {

namespace {

constexpr int kPlain = kBackgroundPlain;
constexpr int kOpaque = kBackgroundOpaque;
constexpr int kFaded = kBackgroundFaded;
constexpr int kWithOpacity = kBackgroundWithOpacity;

bool InList(uint32_t id, std::initializer_list<uint32_t> ids) {
  for (uint32_t v : ids)
    if (v == id) return true;
  return false;
}

bool InFontSetA(uint32_t id) {
  return InList(
      id, {11000, 12000, 14000, 14500, 15200, 18000, 18600, 23000, 24000, 28000, 33000, 38000});
}
bool InFontSetB(uint32_t id) {
  return InList(id, {10000, 14461, 15335, 16000, 18500, 24100, 25000, 27000, 31000, 40000, 50005,
                     50201, 71542});
}
bool InFontSetR(uint32_t id) {
  return InFontSetA(id) || InFontSetB(id) || id == 18400 || id == 50512;
}

// How one dialog id is drawn: its background mode, whether the screen is dimmed first, the
// controls taken out of the array walk (drawn before the background, after it, or never).
// A feature's extras run between the background and the walk (`before`) or after everything
// else (`after`); a whole drawing (`whole`) replaces the background and the walk and tells
// whether the final flush runs.
using OverlayStep = void (*)(CGUIDialog&);
using WholeDrawing = bool (*)(CGUIDialog&);

struct RenderCase {
  uint32_t dialog;
  int mode;
  bool dim = false;
  uint32_t firstId = 0, firstType = 0;     // drawn before the background
  std::initializer_list<uint32_t> skip{};  // left out of the walk
  std::initializer_list<uint32_t> last{};  // drawn after the walk, in order
  uint32_t lastType = 0;
  bool lastOnlyWhenVisible = false;
  OverlayStep before = nullptr;
  OverlayStep after = nullptr;
  WholeDrawing whole = nullptr;
};

const RenderCase kCases[] = {
    {28000, kPlain, false, 28003, 2, {28003, 71504}, {}, 0, false, nullptr, &DrawChatRoomButton},
    {71605, kPlain, false, 0, 0, {}, {}, 0, false, nullptr, &DrawBeautyShopPreview},
    {800118, kPlain, false, 0, 0, {}, {}, 0, false, nullptr, &DrawSummonWindowPreview},
    {kUnificationBarDialogId,
     kPlain,
     false,
     0,
     0,
     {},
     {},
     0,
     false,
     nullptr,
     nullptr,
     &RenderCaptionFollower70891},
    {kRecommendCashDialogId,
     kPlain,
     false,
     0,
     0,
     {},
     {},
     0,
     false,
     nullptr,
     nullptr,
     &RenderRecommendedItems800018},
    {11000, kPlain, false, 11058, 2, {11058, 11006, 11072}, {}, 0, false, &DrawInventoryOverlay},
    {100001, kPlain, false, 0, 0, {100024}, {}, 0, false, &DrawDialog100001Overlay},
    {71490, kPlain, false, 0, 0, {71491}, {71491}, 5},
    {15302, kPlain, false, 0, 0, {15333}, {15333}, 5},
    {70692, kPlain, true, 0, 0, {70699, 70700}, {70699, 70700}, 5},
    {70712,
     kPlain,
     true,
     0,
     0,
     {70724, 70726, 70728, 70730, 70732},
     {70724, 70726, 70728, 70730, 70732},
     5},
    {kRecycleDialogId, kPlain, false, 0, 0, {kRecycleCategoryCombo}, {kRecycleCategoryCombo}, 5},
    {70773, kPlain, true, 0, 0, {70779}, {70779}, 5},
    {kChatRoomDialogId, kPlain, false, kChatRoomTitle, 2, {kChatRoomTitle}},
    {18669, kPlain, false, 0, 0, {18670}, {18670}, 1},
    {18020, kPlain, false, 0, 0, {18021}, {18021}, 2},
    {18044, kPlain, false, 0, 0, {18044}},
    {10000, kPlain, false, 10030, 2, {10030}},
    {800000, kPlain, false, 0, 0, {}, {}, 0, false, nullptr, nullptr, &RenderCaptionWindow},
    {18029, kPlain, false, 0, 0, {}, {}, 0, false, nullptr, nullptr, &RenderSoulWindow},
    {24100, kOpaque, false, 0, 0, {}, {}, 0, false, nullptr, nullptr, &RenderEventDialog},
    {kHelperDialogId,
     kOpaque,
     false,
     0,
     0,
     {},
     {},
     0,
     false,
     nullptr,
     nullptr,
     &RenderHelperBalloon},
    {30032, kOpaque, false, 0, 0, {}, {}, 0, false, nullptr, &DrawSkillLearningIcon},
    {16053, kFaded},
    {70811, kFaded},
    {37899, kOpaque},
    {12000, kWithOpacity, false, 0, 0, {}, {}, 0, false, &UpdateSkillSwitchButtons},
    {70978, kOpaque},
    {71018, kOpaque},
    {kYutNoriBoardDialogId, kOpaque},
    {kDonateStoneDialogId, kOpaque, false, 0, 0, {}, {}, 0, false, &DrawDonationOverlay},
    {71070, kOpaque, false, 0, 0, {}, {}, 0, false, &FollowDialog70575},
    {kCashBuyDialogId, kWithOpacity, false, 0, 0, {70035}, {70035}, 0, true},
    {71654, kWithOpacity, false, 0, 0, {70035}},
    {70100, kWithOpacity, false, 0, 0, {70036}, {70036}, 0, true},
    {73001, kWithOpacity, false, 0, 0, {}, {}, 0, false, nullptr, &DrawEventPageExtras},
};

}  // namespace

void SelectGuiFontSlot(int slot) {
  if (slot < 0 || slot >= static_cast<int>(FontFiles.size())) return;
  if (CTextRenderer* renderer = GetGuiServices().textRenderer)
    renderer->SelectFont(std::string(FontSlotText(FontFiles[slot])));
}

void CGUIDialog::DrawBackground(int mode) {
  if (sprite == nullptr) return;
  const int32_t frame = frameIndex;
  switch (mode) {
    case kPlain:
      sprite->DrawFrame(frame, x, y);
      break;
    case kOpaque:
      sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f);
      break;
    case kFaded:
      sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, 0xB4FFFFFF, 0.0f, 0.0f);
      break;
    default:
      sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f,
                          (static_cast<uint32_t>(opacity) << 24) | 0xFFFFFF, 0.0f, 0.0f);
  }
}

void CGUIDialog::DimScreen() {
  jSprite* fill = GetGuiServices().fillSprite;
  if (sprite == nullptr || fill == nullptr || fill->frameCount < 1) return;
  fill->DrawFrameStretched(0, 0, 0, GetScreenWidth(), GetScreenHeight(), 1, 0x7F000000);
}

void CGUIDialog::DrawControls(const uint32_t* skip, int32_t skipCount) {
  for (int32_t i = 0; i < controls.GetSize(); ++i) {
    CGUIControl* c = controls.GetAt(i);
    if (c == nullptr || !c->visible) continue;
    bool skipped = false;
    for (int32_t k = 0; k < skipCount && !skipped; ++k) skipped = c->id == skip[k];
    if (!skipped) c->Render();
  }
}

void CGUIDialog::RenderNamed(uint32_t controlId, uint32_t typeCode) {
  if (CGUIControl* c = GetControl(controlId, typeCode)) c->Render();
}

void CGUIDialog::RenderVisibleWithId(uint32_t controlId) {
  for (int32_t i = 0; i < controls.GetSize(); ++i) {
    CGUIControl* c = controls.GetAt(i);
    if (c != nullptr && c->visible && c->id == controlId) c->Render();
  }
}

void CGUIDialog::OnRender() {
  if (!visible) return;
  if (InFontSetA(id)) SelectGuiFontSlot(1);
  if (InFontSetB(id)) SelectGuiFontSlot(0);

  const RenderCase* found = nullptr;
  for (const RenderCase& c : kCases)
    if (c.dialog == id) {
      found = &c;
      break;
    }
  if (found == nullptr) {
    DrawBackground(kWithOpacity);
    DrawControls(nullptr, 0);
  } else if (found->whole != nullptr) {
    if (!found->whole(*this)) return;
  } else {
    if (found->firstId != 0) RenderNamed(found->firstId, found->firstType);
    if (found->dim) DimScreen();
    DrawBackground(found->mode);
    if (found->before != nullptr) found->before(*this);
    DrawControls(found->skip.begin(), static_cast<int32_t>(found->skip.size()));
    for (uint32_t lastId : found->last) {
      if (found->lastOnlyWhenVisible)
        RenderVisibleWithId(lastId);
      else
        RenderNamed(lastId, found->lastType);
    }
    if (found->after != nullptr) found->after(*this);
  }

  if (CTextRenderer* renderer = GetGuiServices().textRenderer) renderer->Flush();
  if (InFontSetR(id)) SelectGuiFontSlot(0);
}

}  // namespace vaelmoor
