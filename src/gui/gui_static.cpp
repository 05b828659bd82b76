#include "gui/gui_static.h"

#include <string>
#include <string_view>

#include "core/code_page_fonts.h"
#include "core/text_helpers.h"

#include "gui/gui_dialog.h"
#include "gui/gui_services.h"
#include "gui/static_content_port.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"

namespace vaelmoor {

namespace {

// Ids whose drawing case draws nothing at all, not even the sprite.
bool DrawsNothing(uint32_t controlId) {
  switch (controlId) {
    case 10046:
    case 11072:
    case 12119:
    case 14455:
    case 18650:
    case 36058:
    case 70033:
    case 70034:
    case 70411:
    case 70914:
      return true;
    default:
      return false;
  }
}

// The message boxes' text statics: the box draws its own message.
bool IsMessageText(uint32_t controlId) {
  return controlId == 31001 || controlId == 37001 || controlId == 37776;
}

}  // namespace

void CGUIStatic::DrawMessageText() {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  if (renderer == nullptr || dialog == nullptr) return;
  renderer->SelectFont(std::string(FontSlotText(FontFiles[0])));
  char narrow[256];
  WideToAnsi(narrow, text, ClientCodePage, sizeof narrow);
  const int32_t font_height = renderer->GetFontHeight();
  const int32_t wrap = width > 0 ? width : 1;
  // The block's height in whole font lines (an empty text is one), centred in the band.
  const int32_t block =
      renderer->CountWrappedLinesA(narrow, wrap, font_height, 1.0f, nullptr, false);
  const int32_t cx = dialog->x + dialog->width / 2;
  const int32_t cy = dialog->y + textTop + (textBottom - textTop) / 2 - block / 2;
  renderer->DrawTextExA(cx, cy, static_cast<float>(wrap), static_cast<float>(font_height + 1),
                        narrow, 0x11001, 1.0f, textColour, true, false, false);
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
  MenuButtonHovered = 0;
  if (mouseState != 0) mouseState = 1;
}

bool CGUIStatic::ContainsPoint(int32_t px, int32_t py) const {
  return PtInRect(rcScreen, px, py);
}

void CGUIStatic::Render() {
  if (GetStaticContentPort().Render(*this)) {
    // drawn by the dialog content's own case
  } else if (IsMessageText(id)) {
    DrawMessageText();
  } else if (!DrawsNothing(id) && sprite != nullptr && dialog != nullptr) {
    sprite->DrawFrame(static_cast<int32_t>(frameIndex), dialog->x + x, dialog->y + y);
  }
  if (CTextRenderer* renderer = GetGuiServices().textRenderer) renderer->Flush();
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
