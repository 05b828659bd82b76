#pragma once

// What the harnesses share. Loaders that only take a path read it relative to the working
// directory, as the client does: each harness process works in a fresh directory of its own
// (removed at exit) and writes every input where the loader looks for its file.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "platform/message_queue.h"

namespace vaelmoor::fuzz {

inline std::filesystem::path& WorkDirPath() {
  static std::filesystem::path path;
  return path;
}

// Makes and enters the process's working directory; once, any later call does nothing.
inline void EnterWorkDir() {
  if (!WorkDirPath().empty()) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "vaelmoor-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  WorkDirPath() = pattern;
  std::filesystem::current_path(WorkDirPath());
  std::atexit([] {
    std::error_code ec;
    std::filesystem::current_path(WorkDirPath().parent_path(), ec);
    std::filesystem::remove_all(WorkDirPath(), ec);
  });
}

// The harness's thread is the client's main thread, where every link's handlers run: the popups
// they ask for are shown at once, as in play, instead of queued for a message pump that no
// harness runs (the queue would only grow, input after input). Once; later calls do nothing.
inline void BindMainThread() {
  static const bool bound = (BindMessageQueueToThisThread(), true);
  (void)bound;
}

// Puts the input at `path` (relative to the working directory), creating its folders.
inline void WriteInput(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  EnterWorkDir();
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::perror(path.c_str());
    std::abort();
  }
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
}

// Splits the input at its first byte: a choice for the harness, then the bytes to decode.
struct Choice {
  uint8_t selector = 0;
  std::span<const uint8_t> rest;
};
inline Choice TakeChoice(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  return {data[0], std::span<const uint8_t>(data + 1, size - 1)};
}

}  // namespace vaelmoor::fuzz
