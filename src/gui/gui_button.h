#pragma once

#include <cstdint>

#include "gui/gui_static.h"

namespace vaelmoor {

// The push button: a sprite with one frame per state (0 normal, 1 hover, 2 pressed) and an
// optional caption. It reports a click (0x0101) when the left button is released over it after
// being pressed over it. Main thread.
class CGUIButton : public CGUIStatic {
 public:
  explicit CGUIButton(CGUIDialog* owner);
  ~CGUIButton() override;

  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  void OnMouseLeave() override;
  bool ContainsPoint(int32_t px, int32_t py) const override;
  void Render() override;

  uint8_t pressed = 0;
  int32_t userValue1 = 0;  // the game's handlers only
  int32_t userValue2 = 0;
  int32_t countdown = 0;
  uint8_t countdownActive = 0;

 protected:
  void RenderGeneral();
};

// Toolkit flags of the chat window's resize handle and captured chat controls.
extern uint8_t& ChatResizeDragActive;
extern uint8_t& GuiMouseCaptured;
extern int32_t& ChatResizeAccumulator;

}  // namespace vaelmoor
