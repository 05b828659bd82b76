/*
 * Fills one process-wide report with machine facts and turns it into the bytes of a text file.
 * CollectSystemInfo empties the report and refills it section by section; WritePerformanceReport
 * names the file from the account and local time and writes whatever the report holds at that
 * moment. Section names sit in an ordered list and entries in a multimap keyed by section name, so
 * an entry reaches the file only if its section was added too.
 */
#include "app/system_report.h"

#include <time.h>

#include "core/launch_forms.h"
#include "device/render_device.h"
#include "platform/file_io.h"
#include "platform/format.h"
#include "platform/paths.h"
#include "platform/wide_text.h"

namespace vaelmoor {
namespace {

// The section names are both the printed headings and the keys that tie entries to their section,
// so AddSection and AddEntry must be given the same text.
constexpr char16_t kCpu[] = u"CPU";
constexpr char16_t kVga[] = u"VGA";
constexpr char16_t kWindow[] = u"WINDOW";
constexpr char16_t kMemory[] = u"MEMORY";
constexpr char16_t kAudio[] = u"AUDIO";
constexpr char16_t kDevices[] = u"DEVICE";
constexpr char16_t kProcessor[] = u"PROCESSOR";
constexpr char16_t kCpuName[] = u"CPU\uC774\uB984 :";
constexpr char16_t kCpuCores[] = u"CPU\uCF54\uC5B4 :";
constexpr char16_t kCpuModel[] = u"CPU\uBAA8\uB378 :";
constexpr char16_t kVgaModel[] = u"\uADF8\uB798\uD53D\uCE74\uB4DC \uBAA8\uB378\uBA85 Model :";
constexpr char16_t kVgaTooMany[] =
    u"\uD655\uC778\uB41C DisplayDevice\uAC00 \uB108\uBB34 \uB9CE\uC2B5\uB2C8\uB2E4";
constexpr char16_t kOs[] = u"OS :";
constexpr char16_t kMemLoad[] = u"\uD604\uC81C\uC0AC\uC6A9\uD37C\uC13C\uD2B8 :";
constexpr char16_t kMemTotal[] = u"\uCD1D \uBA54\uBAA8\uB9AC\uC591 :";
constexpr char16_t kMemAvail[] =
    u"\uD604\uC81C \uC0AC\uC6A9\uC911\uC778 \uBA54\uBAA8\uB9AC\uC591 :";
constexpr char16_t kVirtTotal[] = u"\uC804\uCCB4 \uAC00\uC0C1\uBA54\uBAA8\uB9AC :";
constexpr char16_t kVirtAvail[] = u"\uD604\uC81C \uAC00\uC0C1\uBA54\uBAA8\uB9AC :";
constexpr char16_t kSoundCard[] = u"\uC0AC\uC6B4\uB4DC\uCE74\uB4DC :";
constexpr char16_t kSoundDriver[] = u"\uB4DC\uB77C\uC774\uBC84 \uBC84\uC804 :";
constexpr char16_t kSoundFormat[] = u"\uC0AC\uC6B4\uB4DC \uD3EC\uB9F7 :";
constexpr char16_t kDevice[] = u"DEVICE :";
constexpr char16_t kProcessName[] = u"\uD504\uB85C\uC138\uC2A4\uBA85 :";
constexpr char16_t kProcessCount[] = u"\uD504\uB85C\uC138\uC2A4 \uAC2F\uC218 :";
constexpr char16_t kSingle[] = u"\uC2F1\uAE00 \uCF54\uC5B4";
constexpr char16_t kDual[] = u"\uB4C0\uC5BC \uCF54\uC5B4";
constexpr char16_t kQuad[] = u"\uCFFC\uB4DC \uCF54\uC5B4";
// The hundredth display device ends the list.
constexpr size_t kMaxDisplayDevices = 100;

std::u16string Wide(const std::string& text) {
  return Utf8ToUtf16(text);
}

// Only the exact counts 1, 2 and 4 have a text; 8 processors, for example, give "Unknown".
std::u16string CoreText(uint32_t processors) {
  switch (processors) {
    case 1:
      return kSingle;
    case 2:
      return kDual;
    case 4:
      return kQuad;
    default:
      return u"Unknown";
  }
}

// Matches the exact version pair: 6 and 1 give "Windows 7 ", while 10 and 0 match no row and give
// "Unknown". The names end in a space because the caller appends the system's own name directly.
std::u16string OsName(int32_t major, int32_t minor) {
  struct Name {
    int32_t major, minor;
    const char16_t* text;
  };
  static constexpr Name kNames[] = {
      {4, 0, u"Windows 95 or Windows NT 4.0 "},
      {4, 10, u"Windows 98 "},
      {4, 90, u"Windows Me "},
      {5, 0, u"Windows 2000 "},
      {5, 1, u"Windows XP "},
      {5, 2, u"Windows Server 2003 or Windows Server 2003 R2 "},
      {6, 0, u"Windows Vista or Windows Server 2008 "},
      {6, 1, u"Windows 7 "},
  };
  for (const Name& n : kNames)
    if (n.major == major && n.minor == minor) return n.text;
  return u"Unknown";
}

}  // namespace

// The bit number is the index into kFlags, so the order of the texts matters and the loop's bound
// must equal their count. Mask 0x400 is bit 10 and gives " 44.1 kHz, mono, 16-bit"; 0xC00 has two
// bits set, equals no single flag and gives "Unknown".
std::u16string SoundFormatText(uint32_t mask) {
  static constexpr const char16_t* kFlags[] = {
      u" 11.025 kHz, mono, 8-bit",    u" 11.025 kHz, stereo, 8-bit", u" 11.025 kHz, mono, 16-bit",
      u" 11.025 kHz, stereo, 16-bit", u" 22.05 kHz, mono, 8-bit",    u" 22.05 kHz, stereo, 8-bit",
      u" 22.05 kHz, mono, 16-bit",    u" 22.05 kHz, stereo, 16-bit", u" 44.1 kHz, mono, 8-bit",
      u" 44.1 kHz, stereo, 8-bit",    u" 44.1 kHz, mono, 16-bit",    u" 44.1 kHz, stereo, 16-bit",
      u" 48 kHz, mono, 8-bit",        u" 48 kHz, stereo, 8-bit",     u" 48 kHz, mono, 16-bit",
      u" 48 kHz, stereo, 16-bit",     u" 96 kHz, mono, 8-bit",       u" 96 kHz, stereo, 8-bit",
      u" 96 kHz, mono, 16-bit",       u" 96 kHz, stereo, 16-bit"};
  if (mask == 0) return u"invalid format";
  for (uint32_t bit = 0; bit < 20; ++bit)
    if (mask == (uint32_t{1} << bit)) return kFlags[bit];
  return u"Unknown";
}

// Leaves version and fileName as they are.
void SystemReport::Clear() {
  entries_.clear();
  sections_.clear();
}

// A repeated name is dropped, because FileBytes looks entries up by name and would print the
// section's entries once per listing.
void SystemReport::AddSection(std::u16string_view name) {
  for (const std::u16string& s : sections_)
    if (s == name) return;
  sections_.emplace_back(name);
}

// Neither checks for duplicates nor creates the section. The multimap keeps entries with equal
// keys in insertion order, which EntriesOf relies on.
void SystemReport::AddEntry(std::u16string_view section, std::u16string_view label,
                            std::u16string_view value) {
  entries_.emplace(std::u16string(section),
                   std::make_unique<Entry>(Entry{std::u16string(label), std::u16string(value)}));
}

void SystemReport::AddEntryInt(std::u16string_view section, std::u16string_view label,
                               int32_t number) {
  AddEntry(section, label, FormatW(u"%d", number));
}

// The transparent std::less<> lets equal_range search by string_view without building a string.
// The pointers belong to the report and dangle after Clear; an unknown section gives an empty
// vector.
std::vector<const SystemReport::Entry*> SystemReport::EntriesOf(std::u16string_view section) const {
  std::vector<const Entry*> out;
  auto [first, last] = entries_.equal_range(section);
  for (auto it = first; it != last; ++it) out.push_back(it->second.get());
  return out;
}

// Walks sections_ rather than the multimap, so sections appear in the order they were added and
// not sorted by name. A section without entries still prints its heading.
std::vector<uint8_t> SystemReport::FileBytes() const {
  std::u16string text;
  for (const std::u16string& section : sections_) {
    text += FormatW(u"==============================[ %s ]================================",
                    section.c_str());
    text += u'\n';
    for (const Entry* e : EntriesOf(section)) {
      text += FormatW(u"%s %s", e->label.c_str(), e->value.c_str());
      text += u'\n';
    }
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() * 2);
  // Splitting each unit by hand puts the low byte first on any host: u'A' (0x0041) becomes 41 00.
  for (char16_t unit : text) {
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  return bytes;
}

SystemReport& GetSystemReport() {
  static SystemReport report;  // the process's one report, as the original's static object
  return report;
}

void CollectSystemInfo(PlatformWindow* /*window*/, const MachineFacts& facts) {
  SystemReport& r = GetSystemReport();
  // Without this a second collection would add every entry again, since AddEntry accepts
  // duplicates.
  r.Clear();
  r.AddSection(kCpu);
  r.AddEntry(kCpu, kCpuName, Wide(facts.cpuName));
  r.AddEntry(
      kCpu, kCpuCores,
      CoreText(facts.processorCount) + FormatW(u" %ld MHz", static_cast<int32_t>(facts.cpuMhz)));
  r.AddEntry(kCpu, kCpuModel, Wide(facts.cpuIdentifier));
  // The section depends on the device existing at the time of the call; collecting earlier leaves
  // it out altogether.
  if (g_pRenderDevice != nullptr) {
    r.AddSection(kVga);
    // The primary display comes first; the others are not primary devices.
    for (size_t i = 0; i < facts.displays.size(); ++i) {
      if (i == 0) r.AddEntry(kVga, kVgaModel, Wide(facts.displays[i]));
      // Only the first display gets a model entry, so three displays add one line. With 100 or
      // more, the pass at i = 99 adds the error entry and ends the loop.
      if (i + 1 == kMaxDisplayDevices) {
        r.AddEntry(kVga, u"Error", kVgaTooMany);
        break;
      }
    }
    // No DirectDraw here: the section ends after the display devices.
  }
  r.AddSection(kWindow);
  r.AddEntry(kWindow, kOs,
             OsName(facts.osMajor, facts.osMinor) + Wide(facts.osName) +
                 FormatW(u"  Build %d", facts.osBuild));
  r.AddSection(kMemory);
  // The doubled percent sign prints one: a load of 40 gives "  40%".
  r.AddEntry(kMemory, kMemLoad, FormatW(u"  %ld%%", static_cast<int32_t>(facts.memoryLoadPercent)));
  const auto kb = [](uint64_t bytes) {
    return FormatW(u" %lld Byte", static_cast<int64_t>(bytes >> 10));
  };
  r.AddEntry(kMemory, kMemTotal, kb(facts.totalPhysicalBytes));
  r.AddEntry(kMemory, kMemAvail, kb(facts.availablePhysicalBytes));
  r.AddEntry(kMemory, kVirtTotal, kb(facts.totalVirtualBytes));
  r.AddEntry(kMemory, kVirtAvail, kb(facts.availableVirtualBytes));
  r.AddSection(kAudio);
  r.AddEntry(kAudio, kSoundCard, Wide(facts.soundDevice));
  r.AddEntryInt(kAudio, kSoundDriver, static_cast<int32_t>(facts.soundDriverVersion));
  r.AddEntry(kAudio, kSoundFormat, SoundFormatText(facts.soundFormats));
  r.AddSection(kDevices);
  for (const MachineFacts::Device& d : facts.devices) {
    r.AddEntry(kDevices, kDevice,
               FormatW(u"[%s] [%s]", Wide(d.className).c_str(), Wide(d.name).c_str()));
  }
  r.AddSection(kProcessor);
  // When the process list could not be read, the heading stands alone with no count, which differs
  // from a list that was read and is empty: that one reports 0.
  if (facts.processesRead) {
    for (const std::string& name : facts.processes)
      r.AddEntry(kProcessor, kProcessName, Wide(name));
    r.AddEntryInt(kProcessor, kProcessCount, static_cast<int32_t>(facts.processes.size()));
  }
}

// Reads the facts of the running machine; the other overload takes them from the caller, so a
// report can be built from prepared values.
void CollectSystemInfo(PlatformWindow* window) {
  CollectSystemInfo(window, ReadMachineFacts());
}

// Account "abc" on March 7 at 14:05:09 gives "CHINA_Performance_abc-0307_14hour_05min_09sec.dat".
// The name holds no year.
std::u16string PerformanceReportName(std::u16string_view account, int32_t month, int32_t day,
                                     int32_t hour, int32_t minute, int32_t second) {
  const std::u16string safe = Utf8ToUtf16(SafePathElement(account));
  return FormatW(u"CHINA_Performance_%s-%02d%02d_%02dhour_%02dmin_%02dsec.dat", safe.c_str(), month,
                 day, hour, minute, second);
}

// Collects nothing itself: before any CollectSystemInfo call the report has no sections and the
// file comes out empty. The relative path is what places the file in the working folder.
bool WritePerformanceReport() {
  SystemReport& r = GetSystemReport();
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  // tm_mon counts from 0, hence the + 1. The name is stored before the write, so fileName holds
  // the attempted name even when the write fails.
  r.fileName = PerformanceReportName(LoginAccountId, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                     local.tm_min, local.tm_sec);
  // The atomic write replaces a file of the same name, as deleting it first did.
  return WriteFileAtomic(std::filesystem::path(Utf16ToUtf8(r.fileName)), r.FileBytes());
}

}  // namespace vaelmoor
