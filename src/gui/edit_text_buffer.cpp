/*
 * Keeps the text of an edit box together with a caret and an anchor; the range between the two is
 * the selection, empty when they are equal. Methods that edit at the caret clamp both positions
 * before they touch the string, since the setters store any value. Typed and ranged inserts also
 * pass a limit rule that works on EditSharedLimit and EditOverLimit, shared by all buffers, plus a
 * count in each buffer. The copy methods leave text, caret and anchor as they are.
 */
#include "gui/edit_text_buffer.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "core/app_globals.h"
#include "gui/system_message.h"
#include "gui/window_input_port.h"
#include "platform/clipboard.h"
#include "platform/code_page.h"
#include "platform/virtual_keys.h"

namespace vaelmoor {

namespace {

// The character the game's servers reserve; pasted text holding it is refused.
constexpr char16_t kBadCode = 0xE812;
constexpr uint32_t kNoticeKind = kPlainNoticeKind;

bool ShiftHeld() {
  return GetWindowInputPort().KeyHeld(VK_SHIFT);
}

}  // namespace

void CEditTextBuffer::Clear() {
  text.clear();
  caret = 0;
  anchor = 0;
  limitCount = 0;
}

void CEditTextBuffer::ClampPositions() {
  const int32_t length = GetLength();
  caret = std::clamp(caret, 0, length);
  anchor = std::clamp(anchor, 0, length);
}

// Works in either direction, but needs clamped positions, because erase throws when the start lies
// past the end. Caret 2 and anchor 5 in "abcdef" leave "abf" with both at 2.
void CEditTextBuffer::RemoveSelection() {
  const int32_t from = std::min(caret, anchor);
  const int32_t to = std::max(caret, anchor);
  text.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
  caret = anchor = from;
}

// Each call adds one to limitCount while the over-limit flag is set, however many characters are
// to go in, so ask once per insert. The insert is refused when the count meets the limit; a limit
// of 0 never refuses.
bool CEditTextBuffer::LimitRefuses() {
  if (!EditOverLimit) return false;
  ++limitCount;
  return EditSharedLimit != 0 && limitCount == EditSharedLimit;
}

void CEditTextBuffer::SetText(const char16_t* source, int32_t count) {
  if (source == nullptr || count < 0) count = 0;
  text.assign(source != nullptr ? source : u"", static_cast<size_t>(count));
  caret = anchor = GetLength();
}

void CEditTextBuffer::SetTextA(const char* source, int32_t byteCount) {
  if (source == nullptr || byteCount < 0) byteCount = 0;
  const std::u16string wide = MultiByteToWide(
      ServiceCodePage(),
      std::string_view(source != nullptr ? source : "", static_cast<size_t>(byteCount)));
  SetText(wide.data(), static_cast<int32_t>(wide.size()));
}

void CEditTextBuffer::AppendText(const char16_t* source, int32_t count) {
  if (source == nullptr || count <= 0) return;
  text.append(source, static_cast<size_t>(count));
  // GetLength() - count is the length before the append: with 5 characters, caret 2 and 3
  // appended, the caret goes to 5, not to the end at 8.
  caret = std::clamp(caret, 0, GetLength() - count) + count;
  anchor = caret;
}

void CEditTextBuffer::InsertChar(char16_t c) {
  if (LimitRefuses()) return;
  ClampPositions();
  text.insert(text.begin() + caret, c);
  ++caret;
  anchor = caret;
}

void CEditTextBuffer::InsertRange(const char16_t* begin, const char16_t* end) {
  if (begin == nullptr || end == nullptr || end <= begin) return;
  if (LimitRefuses()) return;
  ClampPositions();
  const auto n = static_cast<size_t>(end - begin);
  text.insert(static_cast<size_t>(caret), begin, n);
  caret += static_cast<int32_t>(n);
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
  // At the limit the first press deletes nothing and only raises the flag. With limit and caret at
  // 10, limitCount drops to 9, so the next insert counts to 10 and is refused, while a second
  // press erases.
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

void CEditTextBuffer::Home() {
  caret = 0;
  if (!ShiftHeld()) anchor = 0;
}

void CEditTextBuffer::End() {
  caret = GetLength();
  if (!ShiftHeld()) anchor = caret;
}

void CEditTextBuffer::Left() {
  const bool shift = ShiftHeld();
  // Without Shift the anchor follows the caret, so caret 5 and anchor 2 become 4 and 4; the caret
  // does not jump to the selection's edge.
  if (caret > 0) {
    --caret;
    if (!shift) anchor = caret;
  } else if (!shift) {
    caret = anchor = 0;
  }
}

void CEditTextBuffer::Right() {
  const bool shift = ShiftHeld();
  if (caret < GetLength()) {
    ++caret;
    if (!shift) anchor = caret;
  } else if (!shift) {
    caret = anchor = GetLength();
  }
}

// Steps from p back to the start of the word, or 0 when no space is found. For "ab cd" and p = 5
// the space at 2 gives 5 - 2 - 1 = 2, which leads to the c. The search begins at p - 2, so a space
// directly before p is passed over.
int32_t CEditTextBuffer::WordLeftDistance(int32_t p) const {
  if (p < 3) return 0;
  for (int32_t s = std::min(p - 2, GetLength() - 1); s >= 1; --s)
    if (text[static_cast<size_t>(s)] == u' ') return p - s - 1;
  return 0;
}

// The count includes the space itself: in "ab cd" from 0 the result 3 leads to the c. Without a
// space it reaches the end of the text.
int32_t CEditTextBuffer::WordRightDistance(int32_t p) const {
  const int32_t length = GetLength();
  if (p < 0) p = 0;
  for (int32_t i = 0; p + i < length; ++i)
    if (text[static_cast<size_t>(p + i)] == u' ') return i + 1;
  return length - p;
}

// A result of 0 can mean empty text, no selection or a buffer that is too small.
int32_t CEditTextBuffer::GetTextW(char16_t* destination, int32_t maxUnits, uint32_t,
                                  uint8_t selectionOnly) const {
  if (!selectionOnly) {
    const int32_t length = GetLength();
    // The terminator needs a unit too: a buffer of exactly `length` units is too small.
    if (destination == nullptr || length + 1 > maxUnits) return 0;
    std::copy(text.begin(), text.end(), destination);
    destination[length] = u'\0';
    return length;
  }
  if (!HasSelection()) return 0;
  return GetRangeW(destination, maxUnits, caret, anchor, 0);
}

int32_t CEditTextBuffer::GetRangeW(char16_t* destination, int32_t maxUnits, int32_t from,
                                   int32_t to, uint32_t) const {
  const int32_t length = GetLength();
  const int32_t lo = std::clamp(std::min(from, to), 0, length);
  const int32_t hi = std::clamp(std::max(from, to), 0, length);
  const int32_t count = hi - lo;
  if (destination == nullptr) return count;
  if (count + 1 > maxUnits) return 0;
  std::copy_n(text.data() + lo, count, destination);
  destination[count] = u'\0';
  return count;
}

int32_t CEditTextBuffer::GetTextA(char* destination, int32_t destinationBytes, uint32_t codePage,
                                  uint8_t selectionOnly) const {
  std::u16string_view source = text;
  if (selectionOnly) {
    const int32_t length = GetLength();
    const int32_t lo = std::clamp(std::min(caret, anchor), 0, length);
    const int32_t hi = std::clamp(std::max(caret, anchor), 0, length);
    source = source.substr(static_cast<size_t>(lo), static_cast<size_t>(hi - lo));
  }
  const std::string bytes = WideToMultiByte(codePage, source);
  const auto size = static_cast<int32_t>(bytes.size());
  if (destination == nullptr) return size;
  if (destinationBytes <= 0) return 0;
  std::memset(destination, 0, static_cast<size_t>(destinationBytes));
  if (size > destinationBytes) return 0;
  std::memcpy(destination, bytes.data(), bytes.size());
  return size;
}

int32_t CEditTextBuffer::GetTextBeforeCaretW(char16_t* destination, int32_t maxUnits) const {
  const int32_t before = std::clamp(caret, 0, GetLength());
  if (before == 0 || destination == nullptr || maxUnits <= 0) return 0;
  const int32_t n = std::min(before, maxUnits - 1);
  std::copy_n(text.data(), n, destination);
  destination[n] = u'\0';
  return n;
}

int32_t CEditTextBuffer::GetByteLength(uint32_t codePage) const {
  return static_cast<int32_t>(WideToMultiByte(codePage, text).size());
}

void CEditTextBuffer::CopyToClipboard() const {
  if (!HasSelection()) return;
  const int32_t length = GetLength();
  const int32_t lo = std::clamp(std::min(caret, anchor), 0, length);
  const int32_t hi = std::clamp(std::max(caret, anchor), 0, length);
  SetClipboardText(
      std::u16string_view(text).substr(static_cast<size_t>(lo), static_cast<size_t>(hi - lo)));
}

void CEditTextBuffer::Paste() {
  const std::optional<std::u16string> pasted = GetClipboardText();
  if (!pasted) return;
  if (pasted->empty() || pasted->find(kBadCode) != std::u16string::npos) {
    if (IsGameMaster())
      ShowSystemMessage(u"Contains Bad Codes", kNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
    return;
  }
  // Long text is dropped whole, not cut: 256 characters go in, 257 do not.
  if (static_cast<int32_t>(pasted->size()) >= kPasteLimit) return;
  ClampPositions();
  text.insert(static_cast<size_t>(caret), *pasted);
  caret = anchor = GetLength();
}

}  // namespace vaelmoor
