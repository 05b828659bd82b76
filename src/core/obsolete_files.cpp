#include "core/obsolete_files.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/log_sink.h"
#include "platform/paths.h"
#include "platform/process_names.h"

namespace vaelmoor {
namespace {

constexpr char kProgram[] = "Vaelmoor.exe";
constexpr char kDownloaded[] = "Vaelmoor.new";
constexpr char kFileList[] = "./data/obj/object/att/delfile.txt";
constexpr char kFolderList[] = "./data/obj/object/att/delfolder.txt";
constexpr char kListFolder[] = "./data/obj/object/att";
// The list is read into a 2048-byte buffer: at most 2047 bytes of it count.
constexpr size_t kListBytes = 2047;
constexpr size_t kFilePathLimit = 515;
constexpr size_t kFolderPathLimit = 255;
// The old program may still be held for a moment by a process that just ended.
constexpr int kReplaceTries = 50;

bool Readable(const char* name) {
  std::ifstream file(name, std::ios::binary);
  return file.is_open();
}

std::string ReadList(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string text(kListBytes, '\0');
  file.read(text.data(), static_cast<std::streamsize>(kListBytes));
  text.resize(static_cast<size_t>(file.gcount()));
  // The buffer ends at its first zero byte.
  if (const size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

// A path through a symbolic link could reach outside the working directory or another owner's
// files: every element from the working directory down must be a plain one.
bool PassesNoLink(const std::filesystem::path& here, const std::filesystem::path& relative) {
  std::filesystem::path walk = here;
  for (const std::filesystem::path& element : relative) {
    walk /= element;
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(walk, error))) return false;
  }
  return true;
}

// Only relative paths that stay inside the working directory: one written from the root
// ("\x", "/x"), with a drive letter or with ".." is refused.
bool Listable(std::string_view line) {
  return line.front() != '/' && line.front() != '\\';
}

// Each non-empty line, one trailing carriage return dropped, that names a place inside the
// working directory and fits the limit.
template <typename Remove>
void ForEachListed(const std::string& text, size_t limit, Remove remove) {
  const std::filesystem::path here = std::filesystem::current_path();
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line.size() <= limit) {
      const auto resolved = Listable(line) ? ResolveDataPath(line) : std::nullopt;
      if (resolved && IsPathInside(here, *resolved) &&
          std::filesystem::absolute(*resolved) != here && PassesNoLink(here, *resolved)) {
        remove(*resolved);
      } else {
        PlatformLog("delete list: refused '" + std::string(line) + "'");
      }
    }
    start = end + 1;
  }
}

void ApplyList(const char* listName, size_t limit, bool folders) {
  std::error_code error;
  const std::filesystem::path list(listName);
  if (!std::filesystem::is_regular_file(list, error)) return;
  ForEachListed(ReadList(list), limit, [&](const std::filesystem::path& path) {
    std::error_code ignored;
    bool removed = false;
    if (folders) {
      if (std::filesystem::is_directory(path, ignored))
        removed = std::filesystem::remove(path, ignored);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else if (!std::filesystem::is_directory(path, ignored)) {
      removed = std::filesystem::remove(path, ignored);
    }
    if (removed) PlatformLog("delete list: removed '" + path.generic_string() + "'");
  });
  std::filesystem::remove(list, error);
}

}  // namespace

bool ApplySelfUpdate() {
  KillProcessesByName("Vaelmoor.exe");
  if (!Readable(kProgram) || !Readable(kDownloaded)) return false;
  // One rename replaces the old file, so there is never a moment without a program file.
  for (int i = 0; i < kReplaceTries; ++i) {
    std::error_code error;
    std::filesystem::rename(kDownloaded, kProgram, error);
    if (!error) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  PlatformLog("self-update: the program file could not be replaced");
  return false;
}

void DeleteObsoleteFiles() {
  ApplyList(kFileList, kFilePathLimit, false);
  ApplyList(kFolderList, kFolderPathLimit, true);
  std::error_code error;
  if (std::filesystem::is_directory(kListFolder, error))
    std::filesystem::remove(kListFolder, error);
}

}  // namespace vaelmoor
