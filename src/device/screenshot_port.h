#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vaelmoor {

// What a saved screenshot needs beyond the device: the own character's name for the file name
// and the notice line that tells the player. Main thread.
// Implemented by: app/
class ScreenshotPort {
 public:
  virtual ~ScreenshotPort() = default;
  virtual std::u16string CharacterName() = 0;
  virtual void ShowNotice(std::u16string_view text, uint8_t red, uint8_t green, uint8_t blue,
                          int32_t lifetime) = 0;
  // A finished trade: the screen saved as a JPG with the chat beside it, the stage's rectangle
  // while an event shot choice is made; the choice stays.
  virtual void SaveScreenWithChat() = 0;
};

// Before start-up: no character, no notice.
class NullScreenshotPort final : public ScreenshotPort {
 public:
  std::u16string CharacterName() override { return {}; }
  void ShowNotice(std::u16string_view, uint8_t, uint8_t, uint8_t, int32_t) override {}
  void SaveScreenWithChat() override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetScreenshotPort(ScreenshotPort* port);
ScreenshotPort& GetScreenshotPort();

}  // namespace vaelmoor
