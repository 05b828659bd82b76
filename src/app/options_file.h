#pragma once

#include <string>
#include <string_view>

namespace vaelmoor {

// The developer switches and frame setting of "./Vael.ini", section DEBUG. The client only
// reads the file. Read once on the main thread at start-up; afterwards read-only (any thread).
class ClientOptions {
 public:
  static constexpr size_t kFileNameUnits = 256;  // with the terminator
  static constexpr size_t kValueUnits = 256;     // with the terminator

  ClientOptions();
  explicit ClientOptions(std::u16string_view file_name);

  // Names longer than the 255-unit buffer are cut.
  void SetFileName(std::u16string_view file_name);
  const std::u16string& FileName() const { return file_name_; }

  // The value of section/key in the object's file (at most 255 units), or the default.
  std::u16string GetString(std::u16string_view section, std::u16string_view key,
                           std::u16string_view default_value) const;

  // OPTION, LOG, MONITOR_WINDOW, then FRAME, each with the default "0".
  void LoadDebugSection();

  bool option() const { return option_; }
  bool log() const { return log_; }
  bool monitor_window() const { return monitor_window_; }
  float frame() const { return frame_; }

  // The update period at start-up, 1 / (40 + 2 x FRAME) seconds, and after each later reset of
  // the frame timer, 1 / (40 + FRAME) seconds.
  float StartupUpdatePeriod() const;
  float ResetUpdatePeriod() const;

 private:
  std::u16string file_name_;
  bool option_ = false;
  bool log_ = false;
  bool monitor_window_ = false;
  float frame_ = 0.0f;
};

// The options of this run: created by start-up, deleted at shutdown; null before and after.
extern ClientOptions* g_pClientOptions;

}  // namespace vaelmoor
