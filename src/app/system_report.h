#pragma once

// The system report: the machine's facts in named sections, gathered at start-up and written
// to "CHINA_Performance_....dat" in the working folder on device failure or the game master's
// "//dmpsend". Main thread.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/config_files.h"
#include "platform/machine_facts.h"

namespace vaelmoor {

class PlatformWindow;

class SystemReport {
 public:
  struct Entry {
    std::u16string label;
    std::u16string value;
  };

  SystemReport() = default;
  void Clear();
  void AddSection(std::u16string_view name);
  void AddEntry(std::u16string_view section, std::u16string_view label, std::u16string_view value);
  void AddEntryInt(std::u16string_view section, std::u16string_view label, int32_t number);

  const std::vector<std::u16string>& Sections() const { return sections_; }
  // The entries of one section in the order they were added.
  std::vector<const Entry*> EntriesOf(std::u16string_view section) const;
  // The report file's bytes: UTF-16LE without byte-order mark, lines ending in 0x000A.
  std::vector<uint8_t> FileBytes() const;

  std::array<char16_t, kReportVersionUnits> version{};
  std::u16string fileName;

 private:
  std::vector<std::u16string> sections_;
  std::multimap<std::u16string, std::unique_ptr<Entry>, std::less<>> entries_;
};

// The wave-out format mask's text: one flag's own text, "invalid format" for none, "Unknown"
// for any other mask.
std::u16string SoundFormatText(uint32_t mask);

// The process's report (lives for the whole process).
SystemReport& GetSystemReport();

// Clears the report and gathers CPU, VGA (only with a render device), WINDOW, MEMORY, AUDIO,
// DEVICE and PROCESSOR from `facts`; the window is not used.
void CollectSystemInfo(PlatformWindow* window, const MachineFacts& facts);
void CollectSystemInfo(PlatformWindow* window);
// "CHINA_Performance_<account>-MMDD_HHhour_MMmin_SSsec.dat"; the account keeps only the
// characters safe in a file name.
std::u16string PerformanceReportName(std::u16string_view account, int32_t month, int32_t day,
                                     int32_t hour, int32_t minute, int32_t second);
// Writes the report under that name (local time, LoginAccountId) in the working folder,
// replacing a file of the name; false when it cannot be written.
bool WritePerformanceReport();

}  // namespace vaelmoor
