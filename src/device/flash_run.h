#pragma once

// One cut-scene player: the host with its 24-bit frame bitmap, a copy of the frame and the
// texture the frame is uploaded into each update step and drawn from as one quad over the
// target rectangle. With the Linux host the cut-scene ends at once. Main thread. The steps are
// virtual so that a stand-in player can take the host's place.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/flash_host.h"
#include "platform/rect.h"

namespace vaelmoor {

class PlatformWindow;

class PFlashRun {
 public:
  static constexpr int32_t kMinimumVersion = 0x90000;  // Flash 9.0
  static constexpr size_t kPathChars = 260;

  PFlashRun() = default;
  virtual ~PFlashRun();
  PFlashRun(const PFlashRun&) = delete;
  PFlashRun& operator=(const PFlashRun&) = delete;

  virtual void Create();
  virtual void Play(const std::u16string& path, int32_t left, int32_t top, int32_t right,
                    int32_t bottom, PlatformWindow* window);
  virtual void UploadFrame();
  virtual void Draw();
  virtual bool IsFinished() const { return host_ != nullptr && host_->IsFinished(); }
  virtual bool IsCreated() const { return created_ != 0; }
  int32_t RenderFrame() { return host_ != nullptr ? host_->RenderFrame() : -1; }
  // The bitmap copied into the frame copy; null without frame bits.
  const uint8_t* CopyFrame();
  virtual void Release();

  int32_t GetWidth() const { return width; }
  int32_t GetHeight() const { return height; }
  int32_t GetBitsPerPixel() const { return bitsPerPixel; }
  int32_t GetFrameSize() const;
  int32_t GetBitmapFileSize() const { return GetFrameSize() + 54; }
  int32_t stride() const { return stride_; }
  int32_t checkResult() const { return checkResult_; }
  const std::u16string& moviePath() const { return path_; }
  uint32_t texture() const { return texture_; }
  // The texture's pixels as the last upload wrote them (B, G, R, 0xFF per pixel).
  const std::vector<uint8_t>& uploaded() const { return uploaded_; }

  int32_t width = 800;
  int32_t height = 600;
  int32_t bitsPerPixel = 24;

  // The texture window (u centre, v centre, u scale, v scale) of a stage Flash mode.
  static std::array<float, 4> TextureWindow(int32_t flashMode);
  // One 24-bit row (B, G, R) as 32-bit pixels (B, G, R, 0xFF): four pixels at a time, then the
  // rest one by one.
  static void ConvertRow(const uint8_t* source, uint8_t* dest, int32_t width);

 private:
  uint8_t* frameBits_ = nullptr;  // owned by the host
  std::vector<uint8_t> frameCopy_;
  std::u16string path_;
  int32_t checkResult_ = 0;
  Rect target_{};
  std::unique_ptr<PFlashHost> host_;
  uint32_t texture_ = 0;
  std::vector<uint8_t> uploaded_;
  int32_t stride_ = 0;
  uint8_t created_ = 0;
};

}  // namespace vaelmoor
