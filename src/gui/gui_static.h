#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gui/gui_control.h"

namespace vaelmoor {

// The text and picture control, and the base of the push button. Its per-id drawing and mouse
// cases belong to the static control content; here are its fields, construction, the text
// operations and the default drawing. Main thread.
class CGUIStatic : public CGUIControl {
 public:
  static constexpr int32_t kTextUnits = 1024;
  // SetText keeps at most this many characters (the sizing variant).
  static constexpr int32_t kSizedTextMax = 511;

  explicit CGUIStatic(CGUIDialog* owner);
  ~CGUIStatic() override;

  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  void OnMouseLeave() override;
  bool ContainsPoint(int32_t px, int32_t py) const override;
  void Render() override;
  // The detail of the skill learning list's selected row (30032, list 30035) in the controls
  // 30036-30041: its required level or one of its five texts; nothing without a selected row
  // carrying a whole record.
  void DrawRowDetail();

  // Copies the text (at most 511 characters) and sizes the control to it: one 15-pixel line
  // when it is narrower than the dialog less 40, else that width and as many lines as needed
  // plus one. A null text empties it and keeps the size. Always true.
  bool SetText(const char16_t* newText);
  // Copies the text (at most 1023 characters) without resizing; null empties it. Always true.
  bool SetTextNoResize(const char16_t* newText);
  // Sets the text band, then the text without resizing.
  bool SetTextInBand(int32_t top, int32_t bottom, const char16_t* newText);

  int32_t textTop = 8;
  int32_t textBottom = 53;
  uint32_t textColour = 0xFFFFFFFF;
  int32_t mouseState = 0;  // 0 none, 1 normal, 2 under the mouse, 3 pressed
  int32_t stateFrameBase = 0;
  char16_t text[kTextUnits] = {};

 private:
  void CopyText(const char16_t* source, int32_t maxCharacters);
  // A message box's text, wrapped by words at the box's width and centred in the dialog and in
  // the text band.
  void DrawMessageText();
};

class CTextRenderer;

// A message box's text (multibyte) in the lines it is drawn in: broken at blanks so that each
// line fits the width in the current font; a word wider than the width alone is broken by
// characters; a newline or the two characters "\" "n" end a line. Colour tags stay in their
// words and are not measured. An empty text is one empty line.
std::vector<std::string> WrapMessageLines(CTextRenderer& renderer, std::string_view text,
                                          int32_t width);
// The width a message box's text wraps at: the static's own width (at least 1).
int32_t MessageWrapWidth(const CGUIStatic& text);

// Cleared by the static's and the button's mouse-leave; read by the stage's frame draw.
extern uint8_t& MenuButtonHovered;

}  // namespace vaelmoor
