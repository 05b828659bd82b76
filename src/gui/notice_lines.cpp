/*
 * Stores short coloured notices in fixed parallel arrays and derives their opacity from the
 * remaining life. AddLine stores through Push, then measures the stored copy to decide on a wrap
 * row. Tick ages the slots but leaves count alone, so an expired line turns transparent and keeps
 * its slot until later pushes move it out.
 */
#include "gui/notice_lines.h"

#include <algorithm>
#include <cstring>

#include "core/app_globals.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/system_dialog_ids.h"
#include "platform/format.h"
#include "resources/text_renderer.h"

namespace vaelmoor {

CNoticeLines& MainNoticeLines = g_GuiState.mainNoticeLines;
CNoticeLines& TopNoticeLines = g_GuiState.topNoticeLines;
CNoticeLines& BannerNoticeLines = g_GuiState.bannerNoticeLines;

namespace {

constexpr int32_t kWrapLife = 1600;
constexpr int32_t kOpaqueLife = 768;

int32_t TextWidth(std::u16string_view text) {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  return renderer != nullptr ? renderer->GetTextWidth(text) : 0;
}

bool ValidSlot(int32_t slot) {
  return slot >= 0 && slot < CNoticeLines::kSlots;
}

}  // namespace

void CNoticeLines::Push(std::u16string_view text, uint32_t r, uint32_t g, uint32_t b,
                        int32_t lifetime) {
  int32_t slot = count;
  // The arrays must shift together, or a text would take its neighbour's colour or life. With
  // count at 6, slot 0 is dropped and the new line lands in slot 5.
  if (count >= kSlots) {
    for (int32_t i = 0; i + 1 < kSlots; ++i) {
      std::memcpy(texts[i], texts[i + 1], sizeof(texts[i]));
      red[i] = red[i + 1];
      green[i] = green[i + 1];
      blue[i] = blue[i + 1];
      life[i] = life[i + 1];
      fresh[i] = fresh[i + 1];
    }
    slot = kSlots - 1;
  }
  // Clearing the whole slot first leaves a terminator after the copy, which stops at 255 units.
  std::fill(std::begin(texts[slot]), std::end(texts[slot]), u'\0');
  const size_t n = std::min<size_t>(text.size(), kTextUnits - 1);
  std::copy_n(text.data(), n, texts[slot]);
  red[slot] = static_cast<int32_t>(r);
  green[slot] = static_cast<int32_t>(g);
  blue[slot] = static_cast<int32_t>(b);
  life[slot] = lifetime;
  fresh[slot] = 1;
  count = std::min(count + 1, kSlots);
}

int32_t CNoticeLines::AddLine(std::u16string_view text, uint32_t r, uint32_t g, uint32_t b,
                              int32_t lifetime) {
  CGUIDialog* notice = FindDialog(kGameInfoTabDialogId);
  if (notice != nullptr && notice->y < 10) notice->focus = 1;
  Push(text, r, g, b, lifetime);
  // Measured as stored: a longer text was cut to the slot.
  int32_t width = TextWidth(texts[count - 1]);
  // The notice area wraps a wide line onto a second row; the empty line keeps that row.
  if (notice != nullptr && width >= notice->width - 10) {
    // In a dialog 300 wide, a width of 290 wraps and 289 does not. The blank row also uses a slot,
    // so it can push out the oldest line.
    MainNoticeLines.Push(u"", 0, 0, 0, kWrapLife);
    width = 0;
  }
  return width;
}

const char16_t* CNoticeLines::GetLine(int32_t slot) const {
  return ValidSlot(slot) ? texts[slot] : nullptr;
}

int32_t CNoticeLines::GetLineAlpha(int32_t slot) const {
  if (!ValidSlot(slot)) return 0;
  // A life of 767 already gives 255, so the cap joins the fade without a jump; 300 gives 100.
  return life[slot] >= kOpaqueLife ? 255 : life[slot] / 3;
}

uint32_t CNoticeLines::GetLineColour(int32_t slot) const {
  if (!ValidSlot(slot)) return 0xFFFFFFFFu;
  const uint32_t alpha = static_cast<uint32_t>(GetLineAlpha(slot)) & 0xFF;
  return (alpha << 24) | ((static_cast<uint32_t>(red[slot]) & 0xFF) << 16) |
         ((static_cast<uint32_t>(green[slot]) & 0xFF) << 8) |
         (static_cast<uint32_t>(blue[slot]) & 0xFF);
}

int32_t CNoticeLines::GetLineLife(int32_t slot) const {
  return ValidSlot(slot) ? life[slot] : 0;
}

void CNoticeLines::Tick() {
  for (int32_t& l : life) {
    // Life above 1500 drains faster: 1800 loses 100 in one tick, 1501 loses 1. The minimum of 1
    // keeps the division from stalling at 1501 and 1502.
    const int32_t step = l > 1500 ? std::max((l - 1500) / 3, 1) : 1;
    l = std::max(l - step, 0);
  }
}

void AddGMNotice(std::u16string_view text, uint32_t r, uint32_t g, uint32_t b, int32_t lifetime) {
  if (AccountLevel.load() < 1) return;
  MainNoticeLines.AddLine(FormatW(u"[GM]%s[개발자]", std::u16string(text)), r, g, b, lifetime);
}

}  // namespace vaelmoor
