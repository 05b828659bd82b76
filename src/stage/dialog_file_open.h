#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>

#include "net/thread.h"

namespace vaelmoor {

// True while a guild-mark file selection is up: the cursor shows the system's and the
// guild-mark button refuses a second selection. Written by the worker, read by the main thread.
extern std::atomic<bool> FileDialogOpen;

// The guild-mark file selection, run off the main thread so frames keep coming while it waits
// for the user.
class Dialog_FileOpen final : public Thread {
 public:
  // What a picked file is handed to; unset: the pick is dropped.
  using MarkUpload = std::function<void(const std::filesystem::path&)>;

  Dialog_FileOpen() = default;
  ~Dialog_FileOpen() override;

  // Stops a run still held, then starts a new one.
  void Restart();
  void SetMarkUpload(MarkUpload upload) { upload_ = std::move(upload); }

 protected:
  uint32_t Run() override;

 private:
  MarkUpload upload_;
};

// The picked path only when it names a regular file that opens for reading; the dialog's
// answer is outside input.
std::optional<std::filesystem::path> CheckedGuildMarkPath(const std::filesystem::path& picked);

}  // namespace vaelmoor
