#pragma once

#include <cstdint>
#include <string>

#include "gui/edit_text_buffer.h"
#include "gui/gui_control.h"

namespace vaelmoor {

// Set while an edit box has the keyboard focus (the stage's key polling reads it).
extern uint8_t& EditBoxFocused;

// The text-entry control (type code 8). Its text lives in `buffer`; while the box has the focus
// the input-method state edits that buffer. The box decides which messages reach the input
// method, applies the per-dialog and per-box rules and draws. Password boxes draw one '*' per
// character and take no composition.
class CGUIIMEEditBox : public CGUIControl {
 public:
  explicit CGUIIMEEditBox(CGUIDialog* owner) : CGUIControl(owner) { type = kGuiIMEEditBox; }
  ~CGUIIMEEditBox() override;

  bool MsgProc(uint32_t message, uint64_t wParam, int64_t lParam) override;
  bool HandleKeyboard(uint32_t message, uint64_t wParam, int64_t lParam) override;
  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  void OnFocusIn() override;
  void OnFocusOut() override;
  void Render() override;

  // Keeps the caret visible: firstVisible moves on by 6 when the text passes the box.
  void AdjustFirstVisible(uint32_t key);

  // What the box shows: the text, or one '*' per character for the password boxes.
  std::u16string ShownText() const;
  bool IsMasked() const;

  uint32_t blinkBase = 0;  // tick at which the current caret blink began
  int32_t firstVisible = 0;
  int32_t maxWidth = 0;
  int32_t maxBytes = 0;
  uint8_t multiLine = 0;
  int8_t lineSpacing = 0;
  uint32_t textColour = 0xFFFFFFFF;
  uint32_t readingBackColour = 0x80010180;
  uint32_t candidateBackColour = 0x80808080;
  uint32_t caretColour = 0x80010101;
  uint32_t compositionColour = 0xFF010101;
  CEditTextBuffer buffer;

 private:
  bool HandleLoginKeyboard(uint32_t message, uint64_t wParam, int64_t lParam);
  bool HandleNameKeyboard(uint32_t message, uint64_t wParam, int64_t lParam);
  bool HandleNumberKeyboard(uint32_t message, uint64_t wParam, int64_t lParam);
  bool PassOn(uint32_t message, uint64_t wParam, int64_t lParam);
  void StepHistory(uint64_t key);
  // Writes the shortcut; false (with a notice) when a check refuses the text.
  bool LeaveEmoticonEditor();

  // The dialog's HandleKeyboard already ran the key-down step for the message MsgProc gets next.
  uint8_t keyStepRan_ = 0;
  uint8_t skipKeyStep_ = 0;
};

}  // namespace vaelmoor
