/*
 * Answers a cut-scene player's calls with no Flash control behind them: the version check fails,
 * and Open logs the movie and marks it finished. Only the bitmap is real. CreateDIB returns a
 * pointer into bits_, which the next CreateDIB, Open, DeleteDIB or Close makes invalid.
 */
#include "device/flash_host.h"

#include "core/app_globals.h"
#include "platform/format.h"
#include "platform/log_sink.h"
#include "platform/message_box.h"

namespace vaelmoor {

int32_t PFlashHost::Create(int32_t minimumVersion) {
  const int32_t result = CheckVersion(minimumVersion);
  const int32_t level = AccountLevel.load();
  // CheckVersion has just set version_ to 0, so the box reads error code -2, version 0.
  if (result != 1 && (level == 1 || level == 2)) {
    ShowMessageBox(FormatW(u"Error code [%d] - Version [%d]\n", result, version_), u"Error Message",
                   MB_OK);
  }
  return result;
}

int32_t PFlashHost::CheckVersion(int32_t /*minimumVersion*/) {
  version_ = 0;
  return kNoPlayer;
}

void PFlashHost::Open(std::string_view path, const Rect& /*rect*/, PlatformWindow* /*window*/) {
  Release();
  DeleteDIB();
  PlatformLog("cut-scene: no Flash player on Linux, " + std::string(path) + " ends at once");
  finished_ = 1;
}

uint8_t* PFlashHost::CreateDIB(int32_t width, int32_t height) {
  DeleteDIB();
  if (width < 1 || height < 1 || width > 8192 || height > 8192) return nullptr;
  // Rounds the row up to a multiple of 4 bytes: width 800 gives 2400 as it is, width 5 gives 15
  // and becomes 16.
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  bits_.assign(stride * static_cast<size_t>(height), 0);
  bitmapWidth_ = width;
  bitmapHeight_ = height;
  return bits_.data();
}

int32_t PFlashHost::RenderFrame() {
  return -1;
}

void PFlashHost::DeleteDIB() {
  bits_.clear();
  // clear alone would keep the capacity, so this asks for the memory back.
  bits_.shrink_to_fit();
  bitmapWidth_ = 0;
  bitmapHeight_ = 0;
}

void PFlashHost::Close() {
  Release();
  DeleteDIB();
  currentFrame_ = 0;
  totalFrames_ = 0;
}

}  // namespace vaelmoor
