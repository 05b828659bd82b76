#pragma once

// Writing and reading the files a test generates, relative to its working directory.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/paths.h"

namespace vaelmoor::test {

// Writes the bytes, making the folders on the way; the path resolver forgets what it cached, so
// the new file is found.
inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  ClearPathCache();
}

// One read of the whole file (tests build unoptimised, where a byte-wise read of a window dump
// takes longer than the dump). Empty when it cannot be opened.
inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
  if (size <= 0) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

}  // namespace vaelmoor::test
