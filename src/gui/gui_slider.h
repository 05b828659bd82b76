#pragma once

#include <cstdint>

#include "gui/gui_control.h"
#include "platform/rect.h"

namespace vaelmoor {

// The horizontal slider (type 6): an integer between a minimum and a maximum shown as a thumb
// that is dragged or stepped by track clicks; releasing a drag raises 0x0501. The options
// window's music, effect and sound sliders set the music and effect volumes. Main thread.
class CGUISlider : public CGUIControl {
 public:
  explicit CGUISlider(CGUIDialog* owner, int32_t startValue = 50);

  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  void UpdateRects() override;
  void OnMouseLeave() override;
  bool ContainsPoint(int32_t px, int32_t py) const override;
  void Render() override;

  void SetRange(int32_t newMinimum, int32_t newMaximum);
  // Clamps into [minimum, maximum]; a change moves the thumb. Never raises an event.
  void SetValue(int32_t newValue, uint32_t fromUser);

  int32_t current = 50;  // the value
  int32_t minimum = 0;
  int32_t maximum = 100;
  int32_t dragStartX = 0;
  int32_t dragOffset = 0;
  int32_t thumbOffset = 0;
  uint8_t pressed = 0;
  Rect thumbRect;
  uint8_t thumbShown = 1;

 protected:
  // The value for a pointer `distance` pixels right of the screen left.
  int32_t ValueAt(int32_t distance) const;
  // What a drag step, a click at the thumb and a released drag do beyond the value.
  virtual void AfterDragStep();
  virtual void AtThumbClick();
  virtual void AfterRelease();
  virtual void AfterGrab();
  virtual void AfterTrackStep();
};

// The opacity slider: the same control setting its own dialog's background alpha.
class CGUISlider_Opacity : public CGUISlider {
 public:
  explicit CGUISlider_Opacity(CGUIDialog* owner) : CGUISlider(owner, 100) {}

 protected:
  void AfterDragStep() override { ApplyAlpha(); }
  void AtThumbClick() override { ApplyAlpha(); }
  void AfterRelease() override {}
  void AfterGrab() override {}
  void AfterTrackStep() override {}

 private:
  void ApplyAlpha();
};

}  // namespace vaelmoor
