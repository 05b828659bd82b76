#include "gui/gui_minor_controls.h"

#include <algorithm>

#include "core/code_page_fonts.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/window_input_port.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"

namespace vaelmoor {

void CGUIComboBox::OnInit() {
  if (dialog != nullptr) dialog->InitControl(&scrollBar);
}
void CGUIListBox::OnInit() {
  if (dialog != nullptr) dialog->InitControl(&scrollBar);
}
void CGUIListControl::OnInit() {
  if (dialog != nullptr) dialog->InitControl(&scrollBar);
}
void CGUIInvenListBox::OnInit() {
  if (dialog != nullptr) dialog->InitControl(&scrollBar);
}

uint8_t CGUIInvenListBox::GetSelectedBagTab() const {
  if (dialog == nullptr) return 255;
  for (uint8_t tab = 0; tab < 5; ++tab)
    if (CGUIRadioButton* radio = dialog->GetRadioButton(11001 + tab);
        radio != nullptr && radio->checked)
      return tab;
  return 255;
}

int8_t CGUIInvenListBox::GetTabLevel(int32_t tab) const {
  if (tab < 0 || tab > 8) return -1;
  return tabLevels[tab];
}

void CGUISlider::SetRange(int32_t newMinimum, int32_t newMaximum) {
  minimum = newMinimum;
  maximum = newMaximum;
  SetValue(current, 0);
}

void CGUISlider::SetValue(int32_t newValue, uint8_t raiseEvent) {
  if (newValue < minimum) newValue = minimum;
  if (newValue > maximum) newValue = maximum;
  if (newValue == current) return;
  current = newValue;
  if (raiseEvent && dialog != nullptr) dialog->SendEvent(kGuiEventSliderChanged, 1, this);
}

void CEditTextBuffer::ClampPositions() {
  const int32_t length = GetLength();
  caret = std::clamp(caret, 0, length);
  anchor = std::clamp(anchor, 0, length);
}

void CEditTextBuffer::RemoveSelection() {
  const int32_t from = std::min(caret, anchor);
  const int32_t to = std::max(caret, anchor);
  text.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
  caret = anchor = from;
}

void CEditTextBuffer::SetText(const char16_t* source, int32_t count) {
  if (source == nullptr || count < 0) count = 0;
  text.assign(source != nullptr ? source : u"", static_cast<size_t>(count));
  caret = anchor = GetLength();
}

void CEditTextBuffer::InsertText(const char16_t* insert, int32_t length) {
  if (insert == nullptr || length <= 0) return;
  if (caret < 0 || caret > static_cast<int32_t>(text.size()))
    caret = static_cast<int32_t>(text.size());
  text.insert(static_cast<size_t>(caret), insert, static_cast<size_t>(length));
  caret += length;
  anchor = caret;
}

void CEditTextBuffer::InsertChar(char16_t c) {
  if (EditOverLimit) {
    ++limitCount;
    if (EditSharedLimit != 0 && limitCount == EditSharedLimit) return;
  }
  ClampPositions();
  text.insert(text.begin() + caret, c);
  ++caret;
  anchor = caret;
}

void CEditTextBuffer::Backspace() {
  ClampPositions();
  if (caret == 0) return;
  if (HasSelection()) {
    RemoveSelection();
    return;
  }
  limitCount = caret;
  if (caret == EditSharedLimit && !EditOverLimit) {
    EditOverLimit = 1;
    --limitCount;
    return;
  }
  text.erase(static_cast<size_t>(caret - 1), 1);
  --caret;
  anchor = caret;
}

void CEditTextBuffer::DeleteForward() {
  ClampPositions();
  if (HasSelection()) {
    RemoveSelection();
    return;
  }
  if (caret < GetLength()) text.erase(static_cast<size_t>(caret), 1);
}

// Shift-selection needs the keyboard state of the moment, which this client's edit boxes do
// not read: the caret keys move caret and anchor together.
void CEditTextBuffer::Left() {
  ClampPositions();
  if (caret > 0) --caret;
  anchor = caret;
}
void CEditTextBuffer::Right() {
  ClampPositions();
  if (caret < GetLength()) ++caret;
  anchor = caret;
}
void CEditTextBuffer::Home() {
  caret = anchor = 0;
}
void CEditTextBuffer::End() {
  caret = anchor = GetLength();
}

namespace {

constexpr uint32_t kLoginDialogId = 30000;
constexpr uint32_t kAccountBoxId = 30004;
constexpr uint32_t kPasswordBoxId = 30005;
// The login boxes take characters while their text is below this many bytes.
constexpr int32_t kLoginBoxBytes = 12;
constexpr size_t kMeasuredCharacters = 128;
constexpr uint32_t kCaretVisibleMs = 500;
constexpr uint32_t kCaretPeriodMs = 1000;

CTextRenderer* Renderer() {
  return GetGuiServices().textRenderer;
}

int32_t TextWidth(std::u16string_view text) {
  CTextRenderer* renderer = Renderer();
  return renderer != nullptr ? renderer->GetTextWidth(text) : 0;
}

int32_t ByteLength(std::u16string_view text) {
  return static_cast<int32_t>(WideToMultiByte(ServiceCodePage(), text).size());
}

void SelectFontSlot(int slot) {
  if (CTextRenderer* renderer = Renderer())
    renderer->SelectFont(std::string(FontSlotText(FontFiles[slot])));
}

bool IsKeyMessage(uint32_t message) {
  return message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
}

// The editing keys that still work once a box is full.
bool IsEditingKey(uint32_t message, uint64_t key, bool withEnter, bool withHomeEnd) {
  if (message == WM_CHAR) return key == VK_BACK;
  if (!IsKeyMessage(message)) return false;
  return key == VK_BACK || key == VK_LEFT || key == VK_RIGHT || key == VK_DELETE ||
         (withEnter && key == VK_RETURN) || (withHomeEnd && (key == VK_HOME || key == VK_END));
}

struct BoxLook {
  int font;
  uint32_t caret;
  uint32_t text;
  uint32_t mode;
};

BoxLook LookOf(uint32_t id) {
  constexpr uint32_t kPlain = TextDrawFlags::kDraw;
  constexpr uint32_t kOutlined = TextDrawFlags::kDraw | TextDrawFlags::kOutline;
  switch (id) {
    case 30004:
    case 30005:
    case 71686:
      return {3, 0xFFFFFF00, 0xFFFFFFFF, kPlain};
    case 18664:
    case 18665:
    case 18666:
      return {2, 0xFFFFFF00, 0xFFFFFFFF, kOutlined};
    case 30011:
    case 18602:
      return {0, 0xFFFFFF00, 0xFFFFFFFF, kPlain};
    case 14800:
      return {3, 0xC80000FF, 0xFFFFFFFF, kOutlined};
    case 20001:
    case 15307:
    case 15309:
      return {0, 0xC8FFFF00, 0xFFFFFFFF, kPlain};
    case 71463:
      return {0, 0xC8FFFF00, 0xFFF0F000, kOutlined};
    default:
      break;
  }
  if (id == 25011 || id == 33002 || id == 15105 || id == 15106 || (id >= 70694 && id <= 70698) ||
      (id >= 70774 && id <= 70778))
    return {0, 0xC8FFFF00, 0xFFFFFFFF, kOutlined};
  return {0, 0xC8FF0000, 0xFFFFFFFF, kOutlined};
}

}  // namespace

CGUIIMEEditBox::~CGUIIMEEditBox() {
  if (ActiveEditBuffer == &buffer) {
    ActiveEditBuffer = nullptr;
    EditBoxFocused = 0;
    GetWindowInputPort().StopTextInput();
  }
}

bool CGUIIMEEditBox::IsMasked() const {
  return id == kPasswordBoxId || (id >= 18664 && id <= 18666);
}

std::u16string CGUIIMEEditBox::ShownText() const {
  if (IsMasked()) return std::u16string(buffer.text.size(), u'*');
  return buffer.text;
}

bool CGUIIMEEditBox::ApplyToBuffer(uint32_t message, uint64_t wParam) {
  if (ActiveEditBuffer != &buffer) return false;
  if (message == WM_CHAR) {
    if (wParam == VK_BACK) {
      buffer.Backspace();
      return true;
    }
    // Control characters and anything beyond one UTF-16 unit are not text.
    if (wParam < 0x20 || wParam == 0x7F || wParam > 0xFFFF) return false;
    buffer.InsertChar(static_cast<char16_t>(wParam));
    return true;
  }
  if (!IsKeyMessage(message)) return false;
  switch (wParam) {
    case VK_DELETE:
      buffer.DeleteForward();
      return true;
    case VK_LEFT:
      buffer.Left();
      return true;
    case VK_RIGHT:
      buffer.Right();
      return true;
    case VK_HOME:
      buffer.Home();
      return true;
    case VK_END:
      buffer.End();
      return true;
    default:
      return false;
  }
}

bool CGUIIMEEditBox::HandleLoginKeyboard(uint32_t message, uint64_t wParam) {
  if (message == WM_CHAR) {
    switch (wParam) {
      case 3:  // Control+C, V and X: nothing is copied into or out of the login boxes
      case 22:
      case 24:
        return true;
      case VK_TAB:
        if (CGUIControl* next = dialog->GetControl(
                id != kAccountBoxId ? kAccountBoxId : kPasswordBoxId, kGuiIMEEditBox))
          dialog->RequestFocus(next);
        return true;
      case VK_RETURN:
        dialog->SendEvent(kGuiEventEditSubmitted, 1, this);
        return true;
      default:
        break;
    }
    if (ActiveEditBuffer == nullptr) return false;
  }
  const std::u16string_view measured =
      std::u16string_view(buffer.text).substr(0, kMeasuredCharacters);
  const bool within = TextWidth(measured) < widthLimit && ByteLength(measured) < kLoginBoxBytes;
  if (within) return ApplyToBuffer(message, wParam);
  if (IsEditingKey(message, wParam, true, false)) return ApplyToBuffer(message, wParam);
  // A refused character is swallowed: nothing else may put it into the box.
  return message == WM_CHAR;
}

bool CGUIIMEEditBox::HandleKeyboard(uint32_t message, uint64_t wParam, int64_t) {
  if (!visible || dialog == nullptr) return false;
  if (dialog->id == kLoginDialogId) return HandleLoginKeyboard(message, wParam);
  // The other dialogs' own key rules belong to the features that own them.
  return false;
}

bool CGUIIMEEditBox::MsgProc(uint32_t message, uint64_t wParam, int64_t lParam) {
  if (!visible || wParam == VK_MENU || lParam == 0x20380001) return false;
  if (HandleKeyboard(message, wParam, lParam)) return true;
  if ((dialog != nullptr && dialog->id == 18649) || ActiveEditBuffer == nullptr) return false;
  if (ByteLength(buffer.text) > byteLimit - 1) {
    if (!IsEditingKey(message, wParam, true, true)) return false;
  } else if (TextWidth(buffer.text) + TextWidth(u"D") >= widthLimit) {
    if (!IsEditingKey(message, wParam, false, false)) return false;
  }
  return ApplyToBuffer(message, wParam);
}

bool CGUIIMEEditBox::HandleMouse(uint32_t message, int32_t, int32_t, uint64_t, int64_t) {
  if (!visible || message != WM_LBUTTONDOWN || focus || dialog == nullptr) return false;
  const uint32_t d = dialog->id;
  const bool modalOpen = IsDialogVisible(70712) || IsDialogVisible(70692) || IsDialogVisible(70773);
  if (d == 70692 || d == 70712 || d == 70773 || !modalOpen || IsDialogVisible(33000))
    dialog->RequestFocus(this);
  return false;
}

void CGUIIMEEditBox::OnFocusIn() {
  EditBoxFocused = 1;
  focus = 1;
  ActiveEditBuffer = &buffer;
  blinkBase = TickCount();
  GetWindowInputPort().StartTextInput(rcScreen);
}

void CGUIIMEEditBox::OnFocusOut() {
  CGUIControl::OnFocusOut();
  EditBoxFocused = 0;
  focus = 0;
  if (ActiveEditBuffer != nullptr && ActiveEditBuffer->ownerId == id) {
    ActiveEditBuffer = nullptr;
    GetWindowInputPort().StopTextInput();
  }
}

void CGUIIMEEditBox::Render() {
  if (dialog == nullptr) return;
  CTextRenderer* renderer = Renderer();
  const BoxLook look = LookOf(id);
  textColour = look.text;
  caretColour = look.caret;
  SelectFontSlot(look.font);

  const std::u16string shown = ShownText();
  const int32_t first = std::clamp(firstVisible, 0, static_cast<int32_t>(shown.size()));
  std::u16string visibleText = shown.substr(static_cast<size_t>(first));
  const int32_t px = dialog->x + x;
  const int32_t py = dialog->y + y;
  if (renderer != nullptr) {
    if (renderer->GetTextWidth(visibleText) >= width - 30)
      while (!visibleText.empty() && renderer->GetTextWidth(visibleText) >= width)
        visibleText.pop_back();
    renderer->DrawText(px, py, visibleText, look.mode, 1.0f, textColour, 0xFF, 0xFF000000);
    renderer->Flush();
  }

  if (focus) {
    const uint32_t now = TickCount();
    const uint32_t elapsed = now - blinkBase;
    if (elapsed >= kCaretPeriodMs) {
      blinkBase = now;
    } else if (elapsed < kCaretVisibleMs) {
      const int32_t caretEnd = std::clamp(buffer.caret, first, static_cast<int32_t>(shown.size()));
      const int32_t caretX =
          id == kPasswordBoxId
              ? TextWidth(shown)
              : TextWidth(std::u16string_view(shown).substr(static_cast<size_t>(first),
                                                            static_cast<size_t>(caretEnd - first)));
      int32_t barHeight = (renderer != nullptr ? renderer->GetFontHeight() : 0) + 1;
      if (id >= 18664 && id <= 18666) barHeight -= 7;
      jSprite* fill = GetGuiServices().fillSprite;
      if (fill != nullptr && fill->frameCount > 0 && barHeight > 0)
        fill->DrawFrameStretched(0, px + caretX - 1, py - 1, 2, barHeight, 1, caretColour);
    }
  }
  if (renderer != nullptr) renderer->Flush();
  SelectFontSlot(0);
}

}  // namespace vaelmoor
