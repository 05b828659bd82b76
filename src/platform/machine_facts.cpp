/*
 * Collects facts about the operating system, processor, memory, devices, processes, sound card and
 * displays from /proc, /sys/class, uname and SDL. ReadSystemFacts gathers all but the displays,
 * either on a thread begun by StartMachineFactsRead or within ReadMachineFacts when no such read
 * was begun. ReadMachineFacts waits for that thread, takes its result and adds the displays on its
 * own caller's thread. The Parse functions work on text alone, and a file that cannot be read
 * arrives as empty text, so its facts are simply missing. One mutex guards the thread handle and
 * the stored result.
 */
#include "platform/machine_facts.h"

#include <SDL.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>

#include "platform/system_info.h"

namespace vaelmoor {
namespace {

// Reads in small chunks up to `limit`: /proc files tell no size, and a buffer of the whole
// limit would be touched (and kept by the reading thread's heap) for a few kilobytes of text.
std::string ReadText(const std::filesystem::path& path, size_t limit = 1 << 20) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  constexpr size_t kChunk = 16 << 10;
  std::string text;
  while (text.size() < limit) {
    const size_t had = text.size();
    // Grows by 16 KiB or by what is left of the limit: with a limit of 256 the first and only step
    // is 256 bytes.
    text.resize(had + std::min(kChunk, limit - had));
    in.read(text.data() + had, static_cast<std::streamsize>(text.size() - had));
    // The last read usually comes up short, so the text is cut back to the bytes that really
    // arrived.
    text.resize(had + static_cast<size_t>(in.gcount()));
    if (!in) break;
  }
  return text;
}

std::string Trim(std::string s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// "key : value" lines up to the first blank line (the first processor's block).
std::string Field(const std::string& text, const std::string& key) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (Trim(line).empty()) break;
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    // The whole trimmed name must match, so asking for "model" does not pick up the "model name"
    // line. Only the first colon splits, so the value may hold others.
    if (Trim(line.substr(0, colon)) == key) return Trim(line.substr(colon + 1));
  }
  return {};
}

// Stops at the first character that is no digit, so "2048 kB" gives 2048; text without digits
// gives 0.
uint64_t Number(const std::string& text) {
  return std::strtoull(text.c_str(), nullptr, 10);
}

void ReadOs(MachineFacts& facts) {
  utsname name{};
  if (uname(&name) != 0) return;
  facts.osName = std::string(name.sysname) + " " + name.release;
  int parts[3] = {0, 0, 0};
  const char* p = name.release;
  // Release "6.8.0-45-generic" gives 6, 8 and 0, and the rest is ignored. When no number can be
  // read the loop ends and the remaining parts stay 0.
  for (int i = 0; i < 3 && *p != '\0'; ++i) {
    char* end = nullptr;
    parts[i] = static_cast<int>(std::strtol(p, &end, 10));
    if (end == p) break;
    p = end;
    if (*p == '.') ++p;
  }
  facts.osMajor = parts[0];
  facts.osMinor = parts[1];
  facts.osBuild = parts[2];
}

void ReadVirtualMemory(MachineFacts& facts) {
  // The user part of a 64-bit address space, and what this process has not mapped of it.
  facts.totalVirtualBytes = uint64_t{1} << 47;
  const std::string status = ReadText("/proc/self/status");
  std::istringstream lines(status);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("VmSize:", 0) == 0) {
      // Skips the seven characters of "VmSize:" and turns kB into bytes: 2048 kB becomes 2097152.
      // The comparison below keeps the unsigned subtraction from wrapping.
      const uint64_t used = Number(Trim(line.substr(7))) * 1024;
      facts.availableVirtualBytes =
          used < facts.totalVirtualBytes ? facts.totalVirtualBytes - used : 0;
    }
  }
}

void ReadDisplays(MachineFacts& facts) {
  // SDL's video part must be running before displays can be asked for; otherwise the list stays
  // empty.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    const char* name = SDL_GetDisplayName(i);
    // A display without a name still gets an entry, so positions in the list match SDL's display
    // numbers.
    facts.displays.emplace_back(name != nullptr ? name : "");
  }
}

void ReadDevices(MachineFacts& facts) {
  std::error_code ec;
  for (const auto& cls : std::filesystem::directory_iterator("/sys/class", ec)) {
    // Each class has its own error code, so one that cannot be opened is skipped and the others
    // are still listed.
    std::error_code inner;
    for (const auto& dev : std::filesystem::directory_iterator(cls.path(), inner)) {
      facts.devices.push_back({cls.path().filename().string(), dev.path().filename().string()});
    }
  }
  // Directory order is unspecified; sorting makes the list repeatable.
  std::sort(facts.devices.begin(), facts.devices.end(), [](const auto& a, const auto& b) {
    return a.className != b.className ? a.className < b.className : a.name < b.name;
  });
}

void ReadProcesses(MachineFacts& facts) {
  std::error_code ec;
  std::filesystem::directory_iterator it("/proc", ec);
  if (ec) return;
  // Tells an unreadable /proc apart from a list that came out empty.
  facts.processesRead = true;
  std::vector<std::pair<long, std::string>> found;
  const uid_t me = getuid();
  for (const auto& entry : it) {
    const std::string pid = entry.path().filename().string();
    // Process directories are named by number alone; this passes over entries such as "self" and
    // "meminfo".
    if (pid.empty() || !std::all_of(pid.begin(), pid.end(), ::isdigit)) continue;
    struct stat info {};
    // The process may have ended since it was listed, so a failed stat just skips it. Processes of
    // other users are left out.
    if (stat(entry.path().c_str(), &info) != 0 || info.st_uid != me) continue;
    std::string name = Trim(ReadText(entry.path() / "comm", 256));
    if (name.empty()) continue;
    found.emplace_back(std::strtol(pid.c_str(), nullptr, 10), std::move(name));
  }
  // The ids were converted to numbers, so 9 sorts before 10; as text it would come after.
  std::sort(found.begin(), found.end());
  for (auto& [pid, name] : found) facts.processes.push_back(std::move(name));
}

}  // namespace

void ParseCpuInfo(const std::string& cpuinfo, MachineFacts& facts) {
  facts.cpuName = Field(cpuinfo, "model name");
  // The fraction is dropped, so "3600.123" becomes 3600; a missing field gives 0.
  facts.cpuMhz = static_cast<uint32_t>(std::strtod(Field(cpuinfo, "cpu MHz").c_str(), nullptr));
  const std::string vendor = Field(cpuinfo, "vendor_id");
  if (!vendor.empty()) {
    facts.cpuIdentifier = vendor + " Family " + Field(cpuinfo, "cpu family") + " Model " +
                          Field(cpuinfo, "model") + " Stepping " + Field(cpuinfo, "stepping");
  }
}

void ParseMemInfo(const std::string& meminfo, MachineFacts& facts) {
  std::istringstream lines(meminfo);
  std::string line;
  while (std::getline(lines, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = line.substr(0, colon);
    const uint64_t bytes = Number(Trim(line.substr(colon + 1))) * 1024;
    if (key == "MemTotal") facts.totalPhysicalBytes = bytes;
    if (key == "MemAvailable") facts.availablePhysicalBytes = bytes;
  }
  // Guards against dividing by zero and against a wrapped subtraction. A total of 16000 with 4000
  // available gives 12000 * 100 / 16000 = 75.
  if (facts.totalPhysicalBytes > 0 && facts.availablePhysicalBytes <= facts.totalPhysicalBytes) {
    facts.memoryLoadPercent = static_cast<uint32_t>(
        (facts.totalPhysicalBytes - facts.availablePhysicalBytes) * 100 / facts.totalPhysicalBytes);
  }
}

namespace {

// Everything but SDL's displays and sound: files and system calls only, so any thread may read
// it.
MachineFacts ReadSystemFacts() {
  MachineFacts facts;
  ParseCpuInfo(ReadText("/proc/cpuinfo"), facts);
  facts.processorCount = ProcessorCount();
  ReadOs(facts);
  ParseMemInfo(ReadText("/proc/meminfo"), facts);
  ReadVirtualMemory(facts);
  ReadDevices(facts);
  ReadProcesses(facts);
  ParseSoundCards(ReadText("/proc/asound/cards"), facts);
  return facts;
}

struct FactsAhead {
  std::mutex mutex;
  std::thread thread;
  std::optional<MachineFacts> facts;
  // Destroying a joinable std::thread ends the program, so a read that nobody collected is waited
  // for here, while the mutex and result it uses still exist.
  ~FactsAhead() {
    if (thread.joinable()) thread.join();
  }
};

FactsAhead& Ahead() {
  static FactsAhead ahead;
  return ahead;
}

}  // namespace

void StartMachineFactsRead() {
  FactsAhead& ahead = Ahead();
  std::lock_guard<std::mutex> lock(ahead.mutex);
  // Does nothing while a read is running or its result is uncollected. ReadMachineFacts takes both
  // away, after which a new read can start.
  if (ahead.thread.joinable() || ahead.facts) return;
  ahead.thread = std::thread([&ahead] {
    // The slow reading runs without the lock, which is taken only to store the result.
    MachineFacts facts = ReadSystemFacts();
    std::lock_guard<std::mutex> done(ahead.mutex);
    ahead.facts = std::move(facts);
  });
}

MachineFacts ReadMachineFacts() {
  FactsAhead& ahead = Ahead();
  std::thread reading;
  {
    std::lock_guard<std::mutex> lock(ahead.mutex);
    // Moving the handle out leaves just one caller to join the thread.
    reading = std::move(ahead.thread);
  }
  // Joined with the lock released, because the thread needs that lock to store its result; holding
  // it here would deadlock.
  if (reading.joinable()) reading.join();
  std::optional<MachineFacts> read;
  {
    std::lock_guard<std::mutex> lock(ahead.mutex);
    // Takes the result and leaves none behind, so a later call reads fresh facts instead of old
    // ones.
    read.swap(ahead.facts);
  }
  MachineFacts facts = read ? std::move(*read) : ReadSystemFacts();
  ReadDisplays(facts);
  return facts;
}

void ParseSoundCards(const std::string& cards, MachineFacts& facts) {
  // " 0 [PCH            ]: HDA-Intel - HDA Intel PCH": the first card's line, its name after
  // the driver's.
  std::istringstream lines(cards);
  std::string line;
  while (std::getline(lines, line)) {
    const std::string trimmed = Trim(line);
    // Only lines that begin with a card number count, which passes over a card's indented second
    // line of text.
    if (trimmed.empty() || trimmed[0] < '0' || trimmed[0] > '9') continue;
    const auto colon = trimmed.find("]:");
    if (colon == std::string::npos) continue;
    const std::string kinds = trimmed.substr(colon + 2);
    // The separator includes its blanks, so a hyphen inside the driver's name does not split it.
    // Without a separator the whole text after "]:" is used.
    const auto dash = kinds.find(" - ");
    facts.soundDevice = Trim(dash == std::string::npos ? kinds : kinds.substr(dash + 3));
    return;
  }
}

}  // namespace vaelmoor
