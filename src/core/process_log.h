#pragma once

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace vaelmoor {

// The Linux side's log: every line the client logs, from the start of the process on, into
// "client.log" in the working folder (emptied at each start), each line stamped with the local
// date and time to the millisecond and a level:
//   2026-12-29 18:40:01.123 INFO  WinShell 3D Init
// Vael.log keeps the game's own form and life (begun at each login request); this one keeps what
// came before as well. Error lines also go to standard error. The file stays open and is flushed
// after each line, so a crash loses nothing written before it. Any thread.
class ProcessLog {
 public:
  enum class Level { kInfo, kWarning, kError };

  ProcessLog() = default;
  ~ProcessLog();
  ProcessLog(const ProcessLog&) = delete;
  ProcessLog& operator=(const ProcessLog&) = delete;

  // Empties and opens the file; false when it could not be created (the lines still reach
  // standard error). Closes a file opened before.
  bool Open(const std::filesystem::path& file);
  void Close();
  bool is_open() const;
  // Error lines to standard error as well (the client's main turns it on; tests leave it off).
  void SetErrorsToStandardError(bool on);

  void Write(Level level, std::string_view message);
  // A line from a writer that names no level: the level follows from its text (LevelOfLine).
  void WriteLine(std::string_view message);

  // A line that reports a failure ("... Fail ...", "... Error ...", "Err_...") is an error, a
  // refusal or a warning a warning; any other is information.
  static Level LevelOfLine(std::string_view message);
  // "2026-12-29 18:40:01.123 ERROR message", without the line end.
  static std::string StampedLine(Level level, std::string_view message);

 private:
  mutable std::mutex mutex_;
  std::FILE* file_ = nullptr;
  bool errors_to_stderr_ = false;
};

// The client's process log, opened by main.
extern ProcessLog g_ProcessLog;

}  // namespace vaelmoor
