// The HUD's icon strip at the top right: the strip slot count and the buff board (placement,
// blink, hover, drawing and tooltip), drawn in the HUD's fixed order.

#include <algorithm>
#include <string>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "gui/gui_services.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

constexpr int32_t kStripStep = 46;

bool FirstFrameSize(jSprite* sprite, int32_t& w, int32_t& h) {
  if (sprite == nullptr) return false;
  jSpriteFrame* frame = sprite->Frame(0);
  SpriteRect box;
  if (frame == nullptr || !frame->GetRect(&box)) return false;
  w = box.right - box.left;
  h = box.bottom - box.top;
  return true;
}

void SelectFontEntry(CTextRenderer& text, size_t entry) {
  text.SelectFont(std::string(FontSlotText(FontFiles[entry])));
}

void Pulse(float& scale, bool hover, float low, float high) {
  if (hover && scale < high)
    scale += 0.1f;
  else if (!hover && scale > low)
    scale -= 0.1f;
}

// Slot k of the strip takes part when its argument equals k.
bool SlotCounts(int32_t slot, int32_t arg) {
  if (arg != slot) return false;
  const StageState& s = GetStageState();
  switch (slot) {
    case 4:
      return s.CastleWarState >= 1 && s.CastleWarState <= 4;
    case 6:
      return GetMyCharSelect().GetChannelIndex() != 5;
    case 8:
      return s.ServiceEventFlags[0] != 0 || s.ServiceEventFlags[1] != 0 ||
             s.ServiceEventFlags[2] != 0;
    case 9:
      return s.DonateStoneSlotUsed == 1;
    case 11:
      return g_pMyStage != nullptr && g_pMyStage->BuffBoardShown == 1;
    case 12:
      return s.CoinEventSlotUsed == 1;
    case 14:
      return true;
    default:
      return false;
  }
}

}  // namespace

int32_t MyStage::CountStripIcons(int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t s5,
                                 int32_t s6, int32_t s7, int32_t s8, int32_t s9, int32_t s10,
                                 int32_t s11, int32_t s12, int32_t s13, int32_t s14) {
  const int32_t args[14] = {s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13, s14};
  int32_t count = s1 == 1 ? 0 : -1;
  for (int32_t k = 1; k <= 14; ++k)
    if (SlotCounts(k, args[k - 1])) ++count;
  return count < 0 ? 0 : count;
}

void MyStage::UpdateBuffBoardIcon() {
  BuffBoardAlpha = 255;
  BuffBoardCount = 0;
  for (int32_t t : BuffBoardTimes)
    if (t > 0) ++BuffBoardCount;
  BuffBoardShown = BuffBoardCount > 0 ? 1 : 0;
  size_t lead = 0;
  for (size_t i = 1; i < BuffBoardTimes.size(); ++i)
    if (BuffBoardTimes[i] > 0 && BuffBoardTimes[lead] <= BuffBoardTimes[i]) lead = i;
  const int32_t lead_time = BuffBoardTimes[lead];
  if (BuffBoardCount >= 1 && lead_time <= 200)
    BuffBoardAlpha = std::min(255, ((lead_time / 20) % 2) * 200 + 55);
  if (BuffBoardShown != 0 && static_cast<uint8_t>(InterfaceMode) == 255) {
    const StageState& s = GetStageState();
    BuffBoardX =
        s.HudIconAnchorX - kStripStep * CountStripIcons(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 0);
    BuffBoardY = s.HudIconAnchorY;
  }
  Pulse(BuffBoardScale, BuffBoardHover != 0, 0.5f, 1.0f);
  int32_t w = 0, h = 0;
  if (BuffBoardShown != 0 && FirstFrameSize(BuffBoardSprite.get(), w, h)) {
    const float half_w = static_cast<float>(w) * BuffBoardScale / 2.0f;
    const float half_h = static_cast<float>(h) * BuffBoardScale / 2.0f;
    const float dx = static_cast<float>(MouseX.load() - BuffBoardX);
    const float dy = static_cast<float>(MouseY.load() - BuffBoardY);
    BuffBoardHover = dx >= -half_w && dx <= half_w && dy >= -half_h && dy <= half_h ? 1 : 0;
  } else {
    BuffBoardHover = 0;
  }
}

// The maps where the buff board never shows: theme 23 stages 16 and 17, theme 35 stages 2
// and 3.
static bool BuffBoardMapHidden(int32_t theme, int32_t stage) {
  return (theme == 23 && (stage == 16 || stage == 17)) ||
         (theme == 35 && (stage == 2 || stage == 3));
}

void MyStage::DrawBuffBoardIcon() {
  const StageState& s = GetStageState();
  if (CashShopOpen != 0 || BuffBoardLoaded == 0 || BuffBoardShown == 0 || !BuffBoardSprite ||
      BuffBoardMapHidden(s.CurrentTheme, s.CurrentStage))
    return;
  const uint32_t colour = (static_cast<uint32_t>(BuffBoardAlpha) << 24) | 0xFFFFFFu;
  BuffBoardSprite->DrawFrameEx2(0, BuffBoardX, BuffBoardY, 1, BuffBoardScale, 0.0f, colour, 0.0f,
                                0.0f);
}

void MyStage::DrawBuffBoardTooltip() {
  const StageState& s = GetStageState();
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr || CashShopOpen != 0 || BuffBoardLoaded == 0 || BuffBoardShown == 0 ||
      !BuffBoardSprite || BuffBoardHover == 0 || BuffBoardMapHidden(s.CurrentTheme, s.CurrentStage))
    return;
  SelectFontEntry(*text, 5);
  text->AddParagraph(StringText(1074175), 0x11000, 0.8f, 0xFFA5FB29u);
  SelectFontEntry(*text, 6);
  for (size_t i = 0; i < BuffBoardTimes.size(); ++i) {
    if (BuffBoardTimes[i] <= 0) continue;
    text->AddLineAlt(FormatW(u"%s\t \t ", BuffBoardNames[i]), 0x10001, 1.0f, 0xFF39CEFFu);
    const LocalTime local = LocalTimeFromUnix(BuffBoardTimes[i]);
    text->AddLine(FormatW(StringText(1074016), local.month, local.day, local.hour, local.minute),
                  0x10001, 1.0f, 0xFF39CEFFu, true);
  }
  text->FlushAsTooltip(MouseX.load(), MouseY.load() + 30, false, false, false);
  SelectFontEntry(*text, 0);
}

void MyStage::DrawHud() {
  const StageState& s = GetStageState();
  // Nothing on the league and event maps of theme 105.
  if (s.CurrentTheme == 105 && ((s.CurrentStage >= 1 && s.CurrentStage <= 3) ||
                                (s.CurrentStage >= 11 && s.CurrentStage <= 20)))
    return;
  if (static_cast<uint8_t>(InterfaceMode) == 255) {
    DrawBuffBoardIcon();
    DrawBuffBoardTooltip();
  }
}

}  // namespace vaelmoor
