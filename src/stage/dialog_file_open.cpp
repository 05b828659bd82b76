#include "stage/dialog_file_open.h"

#include <fstream>
#include <system_error>

namespace vaelmoor {
namespace {

// This platform has no file dialogs: every selection answers cancelled.
std::optional<std::filesystem::path> PickGuildMarkFile() {
  return std::nullopt;
}

}  // namespace

std::atomic<bool> FileDialogOpen{false};

Dialog_FileOpen::~Dialog_FileOpen() {
  Stop();
}

void Dialog_FileOpen::Restart() {
  if (OwnsThread()) Stop();
  Start();
}

std::optional<std::filesystem::path> CheckedGuildMarkPath(const std::filesystem::path& picked) {
  std::error_code error;
  if (picked.empty() || !std::filesystem::is_regular_file(picked, error) || error)
    return std::nullopt;
  std::ifstream file(picked, std::ios::binary);
  if (!file.is_open()) return std::nullopt;
  return picked;
}

uint32_t Dialog_FileOpen::Run() {
  FileDialogOpen.store(true);
  if (const auto picked = PickGuildMarkFile()) {
    if (const auto usable = CheckedGuildMarkPath(*picked); usable && upload_) upload_(*usable);
  }
  // The main window stays up on this platform: no dialog took it away.
  FileDialogOpen.store(false);
  return 0;
}

}  // namespace vaelmoor
