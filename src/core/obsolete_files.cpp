#include "core/obsolete_files.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "platform/paths.h"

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
constexpr int kDeleteTries = 50;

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
      const auto resolved = ResolveDataPath(line);
      if (resolved && IsPathInside(here, *resolved) && std::filesystem::absolute(*resolved) != here)
        remove(*resolved);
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
    if (folders) {
      if (std::filesystem::is_directory(path, ignored)) std::filesystem::remove(path, ignored);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else if (!std::filesystem::is_directory(path, ignored)) {
      std::filesystem::remove(path, ignored);
    }
  });
  std::filesystem::remove(list, error);
}

}  // namespace

bool ApplySelfUpdate() {
  if (!Readable(kProgram) || !Readable(kDownloaded)) return false;
  std::error_code error;
  bool deleted = false;
  for (int i = 0; i < kDeleteTries && !deleted; ++i) {
    deleted = std::filesystem::remove(kProgram, error) || !std::filesystem::exists(kProgram, error);
    if (!deleted) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!deleted) return false;
  std::filesystem::rename(kDownloaded, kProgram, error);
  return !error;
}

void DeleteObsoleteFiles() {
  ApplyList(kFileList, kFilePathLimit, false);
  ApplyList(kFolderList, kFolderPathLimit, true);
  std::error_code error;
  if (std::filesystem::is_directory(kListFolder, error))
    std::filesystem::remove(kListFolder, error);
}

}  // namespace vaelmoor
