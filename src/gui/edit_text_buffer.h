#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The text of one edit box: the text, a caret and a selection anchor (both in characters), the
// editing steps the keyboard and the input method apply to it, copies out in wide or multibyte
// form and the clipboard. Main thread.
class CEditTextBuffer {
 public:
  // Pasted text of this many characters or more is ignored.
  static constexpr int32_t kPasteLimit = 257;

  CEditTextBuffer() { Clear(); }

  void Clear();
  // The text becomes those characters; caret and anchor behind it.
  void SetText(const char16_t* source, int32_t count);
  // Converted with the client's text code page, then SetText.
  void SetTextA(const char* source, int32_t byteCount);
  // Appends; caret moves forward by count; anchor = caret.
  void AppendText(const char16_t* source, int32_t count);
  // One typed character at the caret, unless the shared length limit refuses it.
  void InsertChar(char16_t c);
  // Inserts the characters of [begin, end) at the caret, under the same limit rule.
  void InsertRange(const char16_t* begin, const char16_t* end);
  void DeleteForward();
  void Backspace();
  // Caret keys; Shift (held now) keeps the anchor so the selection grows.
  void Home();
  void End();
  void Left();
  void Right();
  int32_t WordLeftDistance(int32_t position) const;
  int32_t WordRightDistance(int32_t position) const;

  int32_t GetCaret() const { return caret; }
  void SetCaret(int32_t i) { caret = i; }
  int32_t GetAnchor() const { return anchor; }
  void SetAnchor(int32_t i) { anchor = i; }
  int32_t GetLength() const { return static_cast<int32_t>(text.size()); }
  bool HasSelection() const { return caret != anchor; }

  // The whole text (or the selection) with its terminator when it fits `maxUnits`; else 0.
  int32_t GetTextW(char16_t* destination, int32_t maxUnits, uint32_t codePage,
                   uint8_t selectionOnly) const;
  // Converted into `codePage`; the destination is zero-filled first; 0 when it does not fit;
  // a null destination returns the size needed.
  int32_t GetTextA(char* destination, int32_t destinationBytes, uint32_t codePage,
                   uint8_t selectionOnly) const;
  // Characters [min(from, to), max(from, to)) terminated; null destination: the count only.
  int32_t GetRangeW(char16_t* destination, int32_t maxUnits, int32_t from, int32_t to,
                    uint32_t codePage) const;
  // The characters before the caret, cut to `maxUnits - 1` and terminated; the number copied.
  int32_t GetTextBeforeCaretW(char16_t* destination, int32_t maxUnits) const;
  int32_t GetByteLength(uint32_t codePage) const;

  void CopyToClipboard() const;
  void Paste();

  uint32_t ownerId = 0xFFFFFFFFu;  // the owning box's id once the factory stored it
  std::u16string text;
  int32_t caret = 0;
  int32_t anchor = 0;
  int32_t limitCount = 0;
  int32_t maxBytes = 0;
  int32_t maxWidth = 0;

 private:
  // Caret and anchor kept inside the text before an edit (the setters do not clamp).
  void ClampPositions();
  void RemoveSelection();
  // The limit rule of InsertChar and InsertRange: true when the insert is refused.
  bool LimitRefuses();
};

// The length limit shared by the focused box's key handling and the text buffer, and its
// over-limit flag (main thread).
extern int32_t& EditSharedLimit;
extern uint8_t& EditOverLimit;

}  // namespace vaelmoor
