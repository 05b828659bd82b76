#pragma once

#include "device/screenshot_port.h"

namespace vaelmoor {

// The screenshot's character name from the own state and its notice in the main notice lines.
class ScreenshotOwner final : public ScreenshotPort {
 public:
  std::u16string CharacterName() override;
  void ShowNotice(std::u16string_view text, uint8_t red, uint8_t green, uint8_t blue,
                  int32_t lifetime) override;
  void SaveScreenWithChat() override;
};

}  // namespace vaelmoor
