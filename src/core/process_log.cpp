/*
 * Formats log lines and writes them to a file, to standard error, or to both. WriteLine picks a
 * level from the text and hands over to Write, which stamps the line through StampedLine and sends
 * it out. One mutex guards the file handle and the standard error switch, and Write holds it from
 * the stamp to the last print, so lines from different threads do not mix and are stamped in the
 * order they are written.
 */
#include "core/process_log.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>

#include "platform/file_io.h"
#include "platform/format.h"

namespace vaelmoor {

ProcessLog g_ProcessLog;

namespace {

bool Contains(std::string_view text, std::string_view word) {
  return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
           // The casts matter because tolower takes an int that must be an unsigned char value or
           // EOF; a plain char above 127 may be negative.
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         }) != text.end();
}

const char* LevelName(ProcessLog::Level level) {
  switch (level) {
    case ProcessLog::Level::kError:
      return "ERROR";
    case ProcessLog::Level::kWarning:
      // Padded to five characters like ERROR, so that the messages start in the same column.
      return "WARN ";
    case ProcessLog::Level::kInfo:
      break;
  }
  return "INFO ";
}

// The platform layer prints a message box's text to standard error itself.
bool IsMessageBoxLine(std::string_view message) {
  return message.starts_with("message box [");
}

}  // namespace

ProcessLog::~ProcessLog() {
  Close();
}

bool ProcessLog::Open(const std::filesystem::path& file) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (file_ != nullptr) std::fclose(file_);
  // The old handle is already closed here, so a failed open leaves null and Write skips the file.
  file_ = OpenForWriting(file, false);
  return file_ != nullptr;
}

void ProcessLog::Close() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

bool ProcessLog::is_open() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return file_ != nullptr;
}

void ProcessLog::SetErrorsToStandardError(bool on) {
  std::lock_guard<std::mutex> lock(mutex_);
  errors_to_stderr_ = on;
}

void ProcessLog::Write(Level level, std::string_view message) {
  // A line end inside a message would start a line without stamp.
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
    message.remove_suffix(1);
  }
  std::lock_guard<std::mutex> lock(mutex_);
  // Without a target, the clock and the formatting are skipped.
  if (file_ == nullptr && !errors_to_stderr_) return;
  const std::string line = StampedLine(level, message);
  if (file_ != nullptr) {
    std::fprintf(file_, "%s\n", line.c_str());
    std::fflush(file_);
  }
  // A message box line is left out here because it would show twice; the file has it already.
  if (errors_to_stderr_ && level == Level::kError && !IsMessageBoxLine(message)) {
    // The explicit length is needed since a string_view need not end in a zero.
    std::fprintf(stderr, "vaelmoor: %.*s\n", static_cast<int>(message.size()), message.data());
  }
}

void ProcessLog::WriteLine(std::string_view message) {
  Write(LevelOfLine(message), message);
}

ProcessLog::Level ProcessLog::LevelOfLine(std::string_view message) {
  // Error words are tried first, so "Warning: load failed" comes out as kError, not kWarning.
  for (std::string_view word : {"fail", "error", "err_"}) {
    if (Contains(message, word)) return Level::kError;
  }
  for (std::string_view word : {"warning", "refused", "missing", "could not"}) {
    if (Contains(message, word)) return Level::kWarning;
  }
  return Level::kInfo;
}

std::string ProcessLog::StampedLine(Level level, std::string_view message) {
  // The wall clock, not the game's: the file is read beside other programs' logs.
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const int millis = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm local{};
  // localtime_r fills our own struct, so StampedLine shares no buffer with other threads and works
  // without the mutex.
  localtime_r(&seconds, &local);
  // tm_year counts from 1900 and tm_mon from 0: 126 and 11 print as 2026-12.
  return FormatA("%04d-%02d-%02d %02d:%02d:%02d.%03d %s %s", local.tm_year + 1900, local.tm_mon + 1,
                 local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, millis, LevelName(level),
                 std::string(message));
}

}  // namespace vaelmoor
