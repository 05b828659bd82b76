#pragma once

// The client's own sources, for the tests that check rules over the whole tree (ports, constant
// answers, owners and writers); a test binary that includes it defines VAELMOOR_SOURCE_DIR.

#include <filesystem>
#include <map>
#include <string>

#include "support/test_files.h"

namespace vaelmoor::test {

inline const std::filesystem::path& SourceDir() {
  static const std::filesystem::path dir = VAELMOOR_SOURCE_DIR;
  return dir;
}

// Every header and source below src/, by its path relative to src/, read once per process.
inline const std::map<std::string, std::string>& SourceFiles() {
  static const std::map<std::string, std::string> files = [] {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDir())) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      const std::vector<uint8_t> bytes = ReadBytes(entry.path());
      found[entry.path().lexically_relative(SourceDir()).generic_string()] =
          std::string(bytes.begin(), bytes.end());
    }
    return found;
  }();
  return files;
}

}  // namespace vaelmoor::test
