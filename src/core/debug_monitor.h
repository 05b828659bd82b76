#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/client_log.h"
#include "platform/format.h"

namespace vaelmoor {

// The developers' monitor: a log list and twelve status lines beside the game. Linux has no
// such window, so the object keeps what the window would show (ListLines, StatusControlText)
// and its list lines also reach Vael.log. Main thread; other threads' lines go through the
// same calls, which only touch the object's own state.
//
// The logging calls take the monitor as their first argument and accept null, so callers pass
// g_pDebugMonitor whether or not a monitor exists.
class DebugMonitor {
 public:
  static constexpr int kStatusLineCount = 14;
  static constexpr int kStatusControlCount = 12;  // controls 1071..1082; keys 12 and 13 are hidden
  static constexpr int kFirstStatusControl = 1071;
  static constexpr uint32_t kPumpIntervalMs = 100;

  DebugMonitor();
  ~DebugMonitor();
  DebugMonitor(const DebugMonitor&) = delete;
  DebugMonitor& operator=(const DebugMonitor&) = delete;

  // Places the (window-less) monitor; always true for an object.
  bool Create(int dialog_template, int32_t x, int32_t y);

  template <typename... Args>
  static bool Log(DebugMonitor* monitor, std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return LogV(monitor, format, std::span<const FormatArg>(list, sizeof...(Args)));
  }
  template <typename... Args>
  static bool LogW(DebugMonitor* monitor, std::u16string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return LogWV(monitor, format, std::span<const FormatArg>(list, sizeof...(Args)));
  }
  // As Log/LogW, then set the mark: the next list line is prefixed with the milliseconds since.
  // Returns the mark time, or the log-file result without a monitor.
  template <typename... Args>
  static uint32_t LogMark(DebugMonitor* monitor, std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return LogMarkV(monitor, format, std::span<const FormatArg>(list, sizeof...(Args)));
  }
  template <typename... Args>
  static uint32_t LogMarkW(DebugMonitor* monitor, std::u16string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return LogMarkWV(monitor, format, std::span<const FormatArg>(list, sizeof...(Args)));
  }
  // Writes through the monitor's own log; nothing without a monitor or own log.
  template <typename... Args>
  static bool LogToOwnFile(DebugMonitor* monitor, std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return LogToOwnFileV(monitor, format, std::span<const FormatArg>(list, sizeof...(Args)));
  }
  // Line 1..14 becomes status key line - 1; false for a null monitor or another line.
  template <typename... Args>
  static bool SetStatusLine(DebugMonitor* monitor, int line, std::string_view format,
                            const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return SetStatusLineV(monitor, line, format, std::span<const FormatArg>(list, sizeof...(Args)));
  }
  // Copies the status lines into their controls, at most every 100 ms of the tick count.
  static bool Pump(DebugMonitor* monitor);

  static bool LogV(DebugMonitor* monitor, std::string_view format, std::span<const FormatArg> args);
  static bool LogWV(DebugMonitor* monitor, std::u16string_view format,
                    std::span<const FormatArg> args);
  static uint32_t LogMarkV(DebugMonitor* monitor, std::string_view format,
                           std::span<const FormatArg> args);
  static uint32_t LogMarkWV(DebugMonitor* monitor, std::u16string_view format,
                            std::span<const FormatArg> args);
  static bool LogToOwnFileV(DebugMonitor* monitor, std::string_view format,
                            std::span<const FormatArg> args);
  static bool SetStatusLineV(DebugMonitor* monitor, int line, std::string_view format,
                             std::span<const FormatArg> args);

  // What the window would show.
  const std::vector<std::u16string>& ListLines() const { return list_lines_; }
  const std::map<int, std::string>& StatusLines() const { return status_lines_; }
  // The text of status control 1071 + index (index 0..11).
  const std::string& StatusControlText(int index) const;
  int32_t x() const { return x_; }
  int32_t y() const { return y_; }
  bool created() const { return created_; }

  // The monitor's own log; the client never gives it one.
  void SetOwnLog(std::unique_ptr<ClientLog> log) { own_log_ = std::move(log); }

  // Forgets the pump's last pass (tests; a fresh start-up).
  static void ResetPumpClock();

 private:
  void AddListLine(std::u16string line);
  // Sets the mark after a logged line; without a monitor, the log-file result.
  static uint32_t SetMark(DebugMonitor* monitor, bool written);
  std::u16string MarkedLine(std::u16string_view message);

  bool created_ = false;
  int32_t x_ = 0;
  int32_t y_ = 0;
  bool mark_ = false;
  uint32_t mark_time_ = 0;
  std::unique_ptr<ClientLog> own_log_;
  std::map<int, std::string> status_lines_;
  std::array<std::string, kStatusControlCount> status_controls_;
  std::vector<std::u16string> list_lines_;
};

// Created at start-up when the options ask for it, deleted at shutdown; null otherwise.
extern DebugMonitor* g_pDebugMonitor;

}  // namespace vaelmoor
