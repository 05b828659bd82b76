#pragma once

#include <array>

namespace vaelmoor {

// The configuration step hands over the tooltips' ten texts (the last five empty). The texts are
// the string table's and stay valid while it lives. Installed by the interface part that shows
// them; main thread.
class TooltipTextPort {
 public:
  virtual ~TooltipTextPort() = default;
  virtual void TakeTooltipTexts(const std::array<const char16_t*, 10>& texts) = 0;
};

// The part does not exist yet: the texts are not kept.
class NullTooltipTextPort : public TooltipTextPort {
 public:
  void TakeTooltipTexts(const std::array<const char16_t*, 10>&) override {}
};

// Not owned; null puts the null port back.
void SetTooltipTextPort(TooltipTextPort* port);
TooltipTextPort& GetTooltipTextPort();

}  // namespace vaelmoor
