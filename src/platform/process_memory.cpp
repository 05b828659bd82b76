/*
 * Answers how much memory the process uses by asking two sources: the allocator for heap bytes,
 * and the kernel's text files under /proc for resident pages. The per-owner reports share one
 * path: ForEachMapping reads smaps and passes on each mapping's path and resident KiB,
 * OwnerOfMapping turns the path into a group name, a map adds up the sizes and SortedGroups orders
 * them. The file list takes the same path but adds up by file. Nothing is kept between calls, so
 * each call reads the files again.
 */
#include "platform/process_memory.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/system_info.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime answers these (GCC ships no header that declares them).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" size_t __sanitizer_get_free_bytes();
#endif

namespace vaelmoor {

namespace {

bool ContainsAny(const std::string& text, std::initializer_list<const char*> parts) {
  for (const char* part : parts)
    if (text.find(part) != std::string::npos) return true;
  return false;
}

// The first match wins, so the order counts: "/usr/lib/libEGL.so.1" also contains ".so" and would
// land in "other libraries" if that test came before the driver's. Callers compare against these
// exact names, as LargestResidentFiles does.
std::string OwnerOfMapping(const std::string& path, const std::string& program) {
  if (path.empty()) return "anonymous maps";
  if (path == "[heap]") return "heap";
  if (path == "[stack]") return "stack";
  if (path[0] == '[') return "kernel maps";
  if (path == program) return "program";
  if (ContainsAny(path, {"/dri/", "libLLVM", "libgallium", "mesa", "libGLES", "libEGL", "libGL",
                         "libglapi", "libgbm", "libdrm", "libvulkan"}))
    return "GL driver libraries";
  if (ContainsAny(path, {".so"})) return "other libraries";
  if (ContainsAny(path, {"/dev/", "/memfd:", "SYSV"})) return "shared memory";
  return "mapped files";
}

// The key must carry its colon, since the file is split at white space and whole words are
// compared. A file that does not open or has no such key gives -1.
int64_t StatusKib(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == key) {
      int64_t kib = -1;
      status >> kib;
      return kib;
    }
  return -1;
}

}  // namespace

// The address sanitizer's allocator replaces the C library's and keeps its blocks out of
// mallinfo2's figures: it reports its own.
uint64_t HeapInUseBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<uint64_t>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 info = mallinfo2();
  // uordblks covers blocks in use inside the arenas and hblkhd those mapped on their own, so large
  // blocks count only through the second.
  return static_cast<uint64_t>(info.uordblks) + static_cast<uint64_t>(info.hblkhd);
#endif
}

uint64_t HeapFreeHeldBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<uint64_t>(__sanitizer_get_free_bytes());
#else
  const struct mallinfo2 info = mallinfo2();
  return static_cast<uint64_t>(info.fordblks);
#endif
}

bool ReturnFreeHeap() {
  return malloc_trim(0) == 1;
}

void KeepAllocatorThresholdsFixed() {
  // In glibc, setting either limit also turns off its automatic adjustment of both.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  mallopt(M_TRIM_THRESHOLD, 256 * 1024);
}

namespace {

// Each mapping's path and resident KiB from the kernel's map of the process.
template <typename Visit>
void ForEachMapping(const std::string& process, Visit visit) {
  // A mapping's size follows its header, so each mapping is visited when the next header appears,
  // and the last one after the loop. A file that does not open causes no visit.
  std::ifstream smaps("/proc/" + process + "/smaps");
  std::string path;
  bool open = false;
  uint64_t rss = 0;
  std::string line;
  while (std::getline(smaps, line)) {
    if (line.empty()) continue;
    // A mapping's header starts with its address range ("lo-hi perms ..."); its fields with a
    // capitalised name and a colon.
    const size_t colon = line.find(':');
    const size_t space = line.find(' ');
    // In "Rss:    12 kB" the colon at 3 comes before the space at 4: a field. In "7f00-7f10 r-xp 0
    // 08:01 5 /a" the space at 9 comes before the device's colon: a header.
    if (colon != std::string::npos && space != std::string::npos && colon < space) {
      if (line.compare(0, 4, "Rss:") == 0) {
        std::istringstream fields(line.substr(4));
        uint64_t value = 0;
        fields >> value;
        rss += value;
      }
      continue;
    }
    if (open) visit(path, rss);
    std::istringstream header(line);
    std::string range, perms, offset, device, inode;
    header >> range >> perms >> offset >> device >> inode;
    // The rest of the line is taken whole, so a path with spaces survives. For an anonymous
    // mapping find_first_not_of gives npos and the erase leaves an empty path.
    std::getline(header, path);
    path.erase(0, path.find_first_not_of(' '));
    open = true;
    rss = 0;
  }
  if (open) visit(path, rss);
}

std::vector<ResidentGroup> SortedGroups(const std::map<std::string, uint64_t>& kib) {
  std::vector<ResidentGroup> groups;
  for (const auto& [name, value] : kib) groups.push_back(ResidentGroup{name, value});
  std::sort(groups.begin(), groups.end(),
            [](const ResidentGroup& a, const ResidentGroup& b) { return a.kib > b.kib; });
  return groups;
}

}  // namespace

std::vector<ResidentGroup> ResidentByOwner() {
  const std::string program = OwnProgramPath();
  std::map<std::string, uint64_t> kib;
  ForEachMapping("self", [&](const std::string& path, uint64_t rss) {
    kib[OwnerOfMapping(path, program)] += rss;
  });
  return SortedGroups(kib);
}

std::vector<ResidentGroup> ResidentByOwner(int32_t pid) {
  if (pid <= 0) return {};
  const std::string process = std::to_string(pid);
  char buffer[4096] = {};
  // readlink writes no terminating zero, so its result sets the length. If it fails, program stays
  // empty and matches no path, because OwnerOfMapping handles empty paths first.
  const ssize_t n = readlink(("/proc/" + process + "/exe").c_str(), buffer, sizeof(buffer) - 1);
  const std::string program = n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
  std::map<std::string, uint64_t> kib;
  ForEachMapping(process, [&](const std::string& path, uint64_t rss) {
    kib[OwnerOfMapping(path, program)] += rss;
  });
  return SortedGroups(kib);
}

std::vector<ResidentGroup> LargestResidentFiles(const std::string& owner, size_t count) {
  const std::string program = OwnProgramPath();
  std::map<std::string, uint64_t> kib;
  ForEachMapping("self", [&](const std::string& path, uint64_t rss) {
    // One file usually has several mappings; their sizes add up under its path.
    if (!path.empty() && path[0] != '[' && OwnerOfMapping(path, program) == owner) kib[path] += rss;
  });
  std::vector<ResidentGroup> files = SortedGroups(kib);
  if (files.size() > count) files.resize(count);
  return files;
}

int64_t ResidentKib() {
  return StatusKib("VmRSS:");
}

int64_t ResidentHighWaterKib() {
  return StatusKib("VmHWM:");
}

}  // namespace vaelmoor
