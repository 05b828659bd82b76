#include "gui/gui_static.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/code_page_fonts.h"
#include "core/text_helpers.h"

#include "gui/cash_buy_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/guild_messenger_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_processing_ids.h"
#include "gui/learn_skill_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/static_content_port.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message_ids.h"
#include "gui/war_result_panic_ids.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_codec.h"
#include "resources/text_renderer.h"
#include "tables/table_catalogue.h"
#include "tables/table_records.h"

namespace vaelmoor {

namespace {

// Ids whose drawing case draws nothing at all, not even the sprite.
bool DrawsNothing(uint32_t controlId) {
  switch (controlId) {
    case 10046:
    case 11072:
    case kSkillToggleBar:
    case kGuildMessengerMark:
    case 18650:
    case 36058:
    case kCashBuyNote:
    case kCashGiftNote:
    case kEnchantRepairNote:
    case kChaosWarResultSecondRight:
      return true;
    default:
      return false;
  }
}

// The message boxes' text statics: the box draws its own message.
bool IsMessageText(uint32_t controlId) {
  return controlId == kSystemMessageText || controlId == kCashShopMessageText ||
         controlId == kServerMessageText;
}

}  // namespace

namespace {

// Appends the lines of one paragraph (no line ends in it), broken at blanks.
void WrapParagraph(CTextRenderer& renderer, std::string_view paragraph, int32_t width,
                   std::vector<std::string>& lines) {
  std::string line;
  const auto fits = [&](std::string_view t) { return renderer.GetTextWidthA(t) <= width; };
  std::size_t i = 0;
  while (i < paragraph.size()) {
    // The next word and the blanks in front of it.
    std::size_t word_start = i;
    while (word_start < paragraph.size() && paragraph[word_start] == ' ') ++word_start;
    std::size_t word_end = word_start;
    while (word_end < paragraph.size() && paragraph[word_end] != ' ') {
      std::size_t length = 1;
      NextCharCode(paragraph, word_end, length);
      word_end += length;
    }
    word_end = std::min(word_end, paragraph.size());
    const std::string_view blanks = paragraph.substr(i, word_start - i);
    std::string_view word = paragraph.substr(word_start, word_end - word_start);
    i = word_end;
    if (word.empty()) break;  // blanks at the end of the paragraph
    if (!line.empty() && fits(line + std::string(blanks) + std::string(word))) {
      line += blanks;
      line += word;
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    // A word wider than the width alone is cut where the characters stop fitting; each piece
    // holds at least one character, so the layout always moves on.
    while (!fits(word)) {
      std::string piece;
      const int32_t n = renderer.NextWrappedLineA(word, piece, width, 0, 1.0f, true);
      std::size_t cut = n > 0 ? static_cast<std::size_t>(n) : 0;
      if (cut == 0) NextCharCode(word, 0, cut);
      cut = std::min(cut, word.size());
      if (cut == word.size()) break;
      lines.emplace_back(word.substr(0, cut));
      word = word.substr(cut);
    }
    line = std::string(word);
  }
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> WrapMessageLines(CTextRenderer& renderer, std::string_view text,
                                          int32_t width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i <= text.size()) {
    std::size_t skip = 0;
    if (i == text.size()) {
      skip = 1;
    } else if (text[i] == '\n') {
      skip = 1;
    } else if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      skip = 2;
    }
    if (skip == 0) {
      std::size_t length = 1;
      NextCharCode(text, i, length);
      i += length;
      continue;
    }
    WrapParagraph(renderer, text.substr(start, std::min(i, text.size()) - start), width, lines);
    i += skip;
    start = i;
  }
  return lines;
}

int32_t MessageWrapWidth(const CGUIStatic& text) {
  return std::max(text.width, 1);
}

void CGUIStatic::DrawMessageText() {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  if (renderer == nullptr || dialog == nullptr) return;
  renderer->SelectFont(FontSlotText(FontFiles[0]));
  char narrow[256];
  WideToAnsi(narrow, text, ClientCodePage, sizeof narrow);
  const int32_t font_height = renderer->GetFontHeight();
  const int32_t wrap = MessageWrapWidth(*this);
  const std::vector<std::string> lines = WrapMessageLines(*renderer, narrow, wrap);
  // The block's height in whole font lines, centred in the band; each line centred on the box.
  const int32_t block = static_cast<int32_t>(lines.size()) * font_height;
  const int32_t cx = dialog->x + dialog->width / 2;
  int32_t y = dialog->y + textTop + (textBottom - textTop) / 2 - block / 2;
  for (const std::string& line : lines) {
    if (!line.empty())
      renderer->DrawTextExA(cx, y, static_cast<float>(wrap), static_cast<float>(font_height + 1),
                            line, 0x11001, 1.0f, textColour, true, false, false);
    y += font_height + 1;
  }
}

CGUIStatic::CGUIStatic(CGUIDialog* owner) : CGUIControl(owner) {
  type = kGuiStatic;
  focus = 0;
}

CGUIStatic::~CGUIStatic() = default;

bool CGUIStatic::HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                             int64_t lParam) {
  return GetStaticContentPort().HandleMouse(*this, message, px, py, wParam, lParam);
}

void CGUIStatic::OnMouseLeave() {
  mouseOver = 0;
  GUIHoverControl = nullptr;
  // The equipment and page cells are statics: their hovered cell leaves with them.
  ClearHoveredTooltipTargets();
  MenuButtonHovered = 0;
  if (mouseState != 0) mouseState = 1;
}

bool CGUIStatic::ContainsPoint(int32_t px, int32_t py) const {
  return PtInRect(rcScreen, px, py);
}

void CGUIStatic::Render() {
  if (GetStaticContentPort().Render(*this)) {
    // drawn by the dialog content's own case
  } else if (id >= kLearnSkillFirstText && id <= kLearnSkillFifthText) {
    DrawRowDetail();
  } else if (IsMessageText(id)) {
    DrawMessageText();
  } else if (!DrawsNothing(id) && sprite != nullptr && dialog != nullptr) {
    sprite->DrawFrame(static_cast<int32_t>(frameIndex), dialog->x + x, dialog->y + y);
  }
  if (CTextRenderer* renderer = GetGuiServices().textRenderer) renderer->Flush();
}

void CGUIStatic::DrawRowDetail() {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  SelectGuiFontSlot(0);
  const CGUIDialog* learning = FindDialog(kLearnSkillDialogId);
  const auto* list =
      learning != nullptr
          ? dynamic_cast<CGUIListControl*>(learning->GetControl(kLearnSkillList, kGuiListControl))
          : nullptr;
  const ListControlRow* row =
      list != nullptr ? list->GetRow(list->GetNextSelectedIndex(-1)) : nullptr;
  // The row carries a copy of its skill-learning record; shorter data carries none.
  if (renderer == nullptr || dialog == nullptr || row == nullptr ||
      row->userData.size() < sizeof(TB_LEARNSKILL))
    return;
  TB_LEARNSKILL record;
  std::memcpy(&record, row->userData.data(), sizeof record);
  std::u16string shown;
  uint32_t flags = 0x11001;
  if (id == kLearnSkillLevelText) {
    char16_t number[8] = {};
    // The number is the required level, the record's first byte after its key.
    FormatToBufferW(number, 8, u"%3d", static_cast<int32_t>(record.cells04[0]));
    shown = number;
  } else {
    static constexpr size_t kTextOfControl[] = {0, 0, 1, 2, 3, 4};
    const char16_t* text =
        g_pLearnSkillTbl
            ? g_pLearnSkillTbl->TextOf(record.szTexts[kTextOfControl[id - kLearnSkillFirstText]])
            : nullptr;
    if (text != nullptr) shown = text;
    if (id >= kLearnSkillFourthText) flags = 0x10001;
  }
  if (!shown.empty())
    renderer->DrawTextEx(dialog->x + x, dialog->y + y, static_cast<float>(width), 15.0f, shown,
                         flags, 1.0f, 0xFFFFFFFF, true, false, false);
  SelectGuiFontSlot(0);
}

void CGUIStatic::CopyText(const char16_t* source, int32_t maxCharacters) {
  int32_t n = 0;
  if (source != nullptr)
    while (n < maxCharacters && source[n] != 0) {
      text[n] = source[n];
      ++n;
    }
  text[n] = 0;
}

bool CGUIStatic::SetText(const char16_t* newText) {
  if (newText == nullptr) {
    text[0] = 0;
    return true;
  }
  CopyText(newText, kSizedTextMax);
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  const int32_t w = renderer != nullptr ? renderer->GetTextWidth(std::u16string_view(text)) : 0;
  // A dialog no wider than the margin would make the limit 0 or less (a division by zero
  // below); the narrowest sane limit is one pixel.
  int32_t limit = dialog != nullptr ? dialog->width - 40 : 1;
  if (limit < 1) limit = 1;
  if (w < limit)
    SetSize(w, 15);
  else
    SetSize(limit, (w / limit + 1) * 15);
  return true;
}

bool CGUIStatic::SetTextNoResize(const char16_t* newText) {
  CopyText(newText, kTextUnits - 1);
  return true;
}

bool CGUIStatic::SetTextInBand(int32_t top, int32_t bottom, const char16_t* newText) {
  textTop = top;
  textBottom = bottom;
  return SetTextNoResize(newText);
}

}  // namespace vaelmoor
