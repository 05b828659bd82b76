#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/format.h"

namespace vaelmoor {

// The text log "Vael.log" in the working folder: one "[hh:mm:ss] message" line per write, CR LF
// on disk. Disabled until Reset (the login request); each write opens, appends and closes, so
// nothing is held open and a crash loses at most the line being written. Any thread.
//
// Formats are always literals of the caller; a text from outside (a server, a table, an account
// id) is passed as an argument of "%s", never as the format.
class ClientLog {
 public:
  static constexpr size_t kMessageBytes = 1024;     // narrow message buffer
  static constexpr size_t kMessageUnits = 1024;     // wide message buffer
  static constexpr size_t kWideMessageBytes = 256;  // a wide message after conversion
  static constexpr size_t kLineBytes = 256;         // the finished line with stamp and line end

  explicit ClientLog(std::filesystem::path file = "Vael.log");

  // Empties the file and enables writing. False when the file could not be created (writing is
  // enabled all the same, so a later write may still succeed).
  bool Reset();
  bool enabled() const;

  template <typename... Args>
  bool WriteLine(std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return WriteLineV(format, std::span<const FormatArg>(list, sizeof...(Args)));
  }
  template <typename... Args>
  bool WriteLineW(std::u16string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return WriteLineWV(format, std::span<const FormatArg>(list, sizeof...(Args)));
  }
  // False when disabled or when the file could not be opened or written.
  bool WriteLineV(std::string_view format, std::span<const FormatArg> args);
  bool WriteLineWV(std::u16string_view format, std::span<const FormatArg> args);

  // The login reply's date line "year/month/day account" (the account id goes through "%s").
  bool WriteAccountDateLine(const LocalTime& date, std::u16string_view account_id);

  // Disables writing again (tests, and a fresh start-up in the same process).
  void Disable();

  const std::filesystem::path& file() const { return file_; }
  int64_t last_time() const { return last_time_; }

 private:
  bool AppendLine(std::string_view message);

  mutable std::mutex mutex_;
  std::filesystem::path file_;
  uint8_t enabled_ = 0;
  int64_t last_time_ = 0;
  LocalTime last_local_{};
};

// The client's log, constructed before main.
extern ClientLog g_ClientLog;

// Routes the platform layer's lines (late thread stops, head-less message boxes) into g_ClientLog.
void InstallPlatformLogSink();

}  // namespace vaelmoor
