#pragma once

#include <cstdint>

namespace vaelmoor {

// The player's options as the field protocol reads them: the option file's loaded texts and the
// check boxes and radio buttons of the options dialog (17026). Implemented by the GUI event
// dispatch that owns them; main thread, inside a receive step.
// Implemented by: ui/
class OptionsPort {
 public:
  // Lines of the option file whose texts the map change order reads.
  static constexpr int32_t kWindowModeLine = 10;
  static constexpr int32_t kResolutionLine = 11;
  // 1 when the player turned the music off.
  static constexpr int32_t kMusicOffLine = 12;

  virtual ~OptionsPort() = default;
  // Reads the option file into the loaded texts and the options dialog.
  virtual void LoadOptionData() = 0;
  // The number the loaded text of option line `line` (1..29) holds; 0 for an empty text.
  virtual int32_t OptionNumber(int32_t line) = 0;
  // The tick of check box `id` of the options dialog; false when unticked. `exists` is cleared
  // when the dialog has no such box.
  virtual bool OptionBoxTicked(uint32_t id, bool& exists) = 0;
  // Ticks or clears check box `id`, ticks radio button `id`; nothing when the dialog lacks it.
  virtual void SetOptionBox(uint32_t id, bool ticked) = 0;
  virtual void TickOptionRadio(uint32_t id) = 0;
};

// Installed until the owner installs its own: the options as they stand with no option file
// (window mode 1, resolution 0, every other text 0) and every box there, unticked.
class NullOptionsPort final : public OptionsPort {
 public:
  void LoadOptionData() override {}
  int32_t OptionNumber(int32_t line) override { return line == kWindowModeLine ? 1 : 0; }
  bool OptionBoxTicked(uint32_t, bool& exists) override {
    exists = true;
    return false;
  }
  void SetOptionBox(uint32_t, bool) override {}
  void TickOptionRadio(uint32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetOptionsPort(OptionsPort* port);
OptionsPort& GetOptionsPort();

}  // namespace vaelmoor
