/*
 * Gathers and prints the memory figures a case lists beneath its resident memory by owner, turning
 * KiB and byte counts into MB.
 */
#include "memory_report.h"

#include <cstdio>

namespace vaelmoor::bench {

namespace {

constexpr size_t kFilesPerGroup = 6;

}  // namespace

std::vector<ResidentGroup> LargestLibraryFiles() {
  std::vector<ResidentGroup> files = LargestResidentFiles("GL driver libraries", kFilesPerGroup);
  // Each group has its own cap, and the driver's files stay ahead of the others without a merge.
  const std::vector<ResidentGroup> others = LargestResidentFiles("other libraries", kFilesPerGroup);
  files.insert(files.end(), others.begin(), others.end());
  return files;
}

void PrintLargestFiles(const std::vector<ResidentGroup>& files) {
  if (files.empty()) return;
  std::printf("  the libraries' largest resident files (MB):\n");
  for (const ResidentGroup& file : files) {
    const size_t cut = file.owner.find_last_of('/');
    // Only the part after the last slash is printed: /usr/lib/libGL.so becomes libGL.so, while a
    // name without a slash stays whole.
    const std::string name = cut == std::string::npos ? file.owner : file.owner.substr(cut + 1);
    std::printf("    %-52s %7.1f\n", name.c_str(), static_cast<double>(file.kib) / 1024.0);
  }
}

void PrintImageMemory(int64_t texture_bytes, int64_t copy_bytes) {
  std::printf("  images: textures %.1f MB in the driver's heap, CPU copies %.1f MB\n",
              static_cast<double>(texture_bytes) / (1024.0 * 1024.0),
              static_cast<double>(copy_bytes) / (1024.0 * 1024.0));
}

}  // namespace vaelmoor::bench
