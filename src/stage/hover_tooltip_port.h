#pragma once

namespace vaelmoor {

// The tooltip of the hovered item or skill, drawn by the stage frame once per frame. Main
// thread, inside the stage draw.
// Implemented by: ui/
class HoverTooltipPort {
 public:
  virtual ~HoverTooltipPort() = default;
  virtual void DrawHoverTooltip() = 0;
};

// No tooltips yet: nothing is drawn.
class NullHoverTooltipPort final : public HoverTooltipPort {
 public:
  void DrawHoverTooltip() override {}
};

// Not owned; null restores the null port.
void SetHoverTooltipPort(HoverTooltipPort* port);
HoverTooltipPort& GetHoverTooltipPort();

}  // namespace vaelmoor
