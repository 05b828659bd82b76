/*
 * Formats messages and appends them as time-stamped lines to one log file. The narrow and wide
 * writers both end in AppendLine, which opens and closes the file for each line. The mutex guards
 * the enabled state, the last time stamps and the file access. The global log also passes its
 * lines to the process log, whether or not its own file is enabled.
 */
#include "core/client_log.h"

#include "core/process_log.h"
#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/log_sink.h"
#include "platform/wide_text.h"

namespace vaelmoor {

ClientLog g_ClientLog;

ClientLog::ClientLog(std::filesystem::path file) : file_(std::move(file)) {}

bool ClientLog::Reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  TextFile out;
  const bool created = out.Open(file_, TextFile::Mode::Truncate, TextFile::LineEnds::CrLf);
  out.Close();
  // Enables the log even when the file could not be created; the return value tells only whether
  // creation worked.
  enabled_ = 1;
  return created;
}

bool ClientLog::enabled() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return enabled_ != 0;
}

void ClientLog::Disable() {
  std::lock_guard<std::mutex> lock(mutex_);
  enabled_ = 0;
}

bool ClientLog::WriteLineV(std::string_view format, std::span<const FormatArg> args) {
  const bool mirrored = this == &g_ClientLog;
  // Other instances stop here while disabled, which saves the formatting; the global one must go
  // on for the process log.
  if (!mirrored && !enabled()) return false;
  char message[kMessageBytes];
  FormatToBufferAV(message, sizeof(message), format, args);
  // The process log keeps every line, also those before the login enables this file.
  if (mirrored) g_ProcessLog.WriteLine(message);
  // enabled() releases the mutex before AppendLine takes it again, as a std::mutex must not be
  // locked twice by one thread.
  if (!enabled()) return false;
  return AppendLine(message);
}

bool ClientLog::WriteLineWV(std::u16string_view format, std::span<const FormatArg> args) {
  const bool mirrored = this == &g_ClientLog;
  if (!mirrored && !enabled()) return false;
  char16_t message[kMessageUnits];
  FormatToBufferWV(message, kMessageUnits, format, args);
  if (mirrored) g_ProcessLog.WriteLine(Utf16ToUtf8(message));
  if (!enabled()) return false;
  const std::string narrow = WideToMultiByte(ServiceCodePage(), message);
  return AppendLine(CutToByteLimit(ServiceCodePage(), narrow, kWideMessageBytes - 1));
}

bool ClientLog::WriteAccountDateLine(const LocalTime& date, std::u16string_view account_id) {
  const std::string account = WideToMultiByte(ServiceCodePage(), account_id);
  return WriteLine("%d/%d/%d %s", date.year, date.month, date.day, account);
}

bool ClientLog::AppendLine(std::string_view message) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Checked again under the lock, because Disable may have run since the caller's own check.
  if (!enabled_) return false;
  last_time_ = UnixTimeNow();
  last_local_ = GetLocalTime();
  // "[hh:mm:ss] " and the line end must fit the line buffer: a long message is cut, on a whole
  // character, so the line still ends properly.
  constexpr size_t kStampBytes = 11;
  // A stamp such as "[12:34:56] " takes 11 bytes and the newline one more, so the whole line is at
  // most kLineBytes - 1 bytes.
  const std::string_view body =
      CutToByteLimit(ServiceCodePage(), message, kLineBytes - 1 - kStampBytes - 1);
  const std::string line = FormatA("[%02d:%02d:%02d] %s\n", last_local_.hour, last_local_.minute,
                                   last_local_.second, body);
  TextFile out;
  if (!out.Open(file_, TextFile::Mode::Append, TextFile::LineEnds::CrLf)) return false;
  const bool written = out.Write(line);
  out.Close();
  return written;
}

void InstallPlatformLogSink() {
  // The line goes in as an argument, so a percent sign inside it is not read as a format
  // directive.
  SetPlatformLogSink([](std::string_view line) { g_ClientLog.WriteLine("%s", line); });
}

}  // namespace vaelmoor
