/*
 * Carries one cut-scene from a movie path to a textured quad. Play opens the movie in the host,
 * borrows the host's bitmap and creates a texture. UploadFrame then renders, copies, converts and
 * uploads a frame, and Draw blends the texture onto the screen; both return early while texture_
 * is 0. Release closes the host and gives up the borrowed bitmap and the texture together.
 */
#include "device/flash_run.h"

#include <algorithm>
#include <cstring>

#include "core/code_page_fonts.h"
#include "device/cut_scene_port.h"
#include "device/render_device.h"
#include "platform/code_page.h"
#include "platform/gl_graphics.h"
#include "tables/string_tbl.h"
#include "tables/table_notice_port.h"

namespace vaelmoor {

PFlashRun::~PFlashRun() {
  // A virtual call made in a destructor runs this class's Release, not an override in a derived
  // class.
  Release();
}

void PFlashRun::Create() {
  // An existing host is kept and its version is not checked again; Release clears the host, so the
  // check runs anew after it.
  if (host_ != nullptr) return;
  host_ = std::make_unique<PFlashHost>();
  checkResult_ = host_->Create(kMinimumVersion);
  created_ = checkResult_ == 1 ? 1 : 0;
}

void PFlashRun::Play(const std::u16string& path, int32_t left, int32_t top, int32_t right,
                     int32_t bottom, PlatformWindow* window) {
  target_ = Rect{left, top, right, bottom};
  path_ = path.substr(0, kPathChars - 1);
  if (host_ == nullptr) host_ = std::make_unique<PFlashHost>();
  // A character can take more than one byte in the code page, so the narrow path needs its own
  // limit of 259 bytes although path_ is already cut to 259 characters.
  const std::string narrow(
      CutToByteLimit(ClientCodePage, WideToMultiByte(ClientCodePage, path_), kPathChars - 1));
  host_->Open(narrow, target_, window);
  frameBits_ = host_->CreateDIB(width, height);
  // Must match the row padding of CreateDIB, because CopyFrame reads stride_ x height bytes from
  // that buffer: 2400 x 600 = 1440000 at the default size.
  stride_ = (width * 3 + 3) & ~3;
  GraphicsDevice* graphics = g_pRenderDevice != nullptr ? g_pRenderDevice->graphics() : nullptr;
  if (graphics != nullptr && width > 0 && height > 0)
    texture_ = graphics->CreateTexture(width, height);
  // Without a texture drawing and uploading do nothing.
  if (texture_ == 0) GetTableNoticePort().ShowNotice(StringText(1111013));
}

const uint8_t* PFlashRun::CopyFrame() {
  if (frameBits_ == nullptr) return nullptr;
  const size_t size = static_cast<size_t>(stride_) * height;
  // The copy is reallocated only when the size changes, so a returned pointer otherwise stays
  // valid until Release.
  if (frameCopy_.size() != size) frameCopy_.assign(size, 0);
  std::memcpy(frameCopy_.data(), frameBits_, size);
  return frameCopy_.data();
}

void PFlashRun::ConvertRow(const uint8_t* src, uint8_t* dst, int32_t w) {
  int32_t x = 0;
  // Handles whole groups of four only: for w = 6 this loop writes pixels 0 to 3 and the next one
  // writes 4 and 5.
  for (; x + 4 <= w; x += 4) {
    for (int32_t k = 0; k < 4; ++k) {
      dst[(x + k) * 4] = src[(x + k) * 3];
      dst[(x + k) * 4 + 1] = src[(x + k) * 3 + 1];
      dst[(x + k) * 4 + 2] = src[(x + k) * 3 + 2];
      dst[(x + k) * 4 + 3] = 0xFF;
    }
  }
  for (; x < w; ++x) {
    dst[x * 4] = src[x * 3];
    dst[x * 4 + 1] = src[x * 3 + 1];
    dst[x * 4 + 2] = src[x * 3 + 2];
    dst[x * 4 + 3] = 0xFF;
  }
}

void PFlashRun::UploadFrame() {
  if (host_ == nullptr || texture_ == 0) return;
  // The result is not looked at: a host that draws nothing still has its bitmap uploaded, and
  // zeroed bytes become opaque black.
  RenderFrame();
  const uint8_t* frame = CopyFrame();
  if (frame == nullptr) return;
  uploaded_.assign(static_cast<size_t>(width) * height * 4, 0);
  for (int32_t y = 0; y < height; ++y) {
    ConvertRow(frame + static_cast<size_t>(y) * stride_,
               uploaded_.data() + static_cast<size_t>(y) * width * 4, width);
  }
  // The device takes R, G, B, A bytes.
  std::vector<uint8_t> rgba(uploaded_.size());
  // uploaded_ keeps its B, G, R order for uploaded(), so red and blue change places in a second
  // buffer: 10, 20, 30, 255 goes out as 30, 20, 10, 255.
  for (size_t i = 0; i < uploaded_.size(); i += 4) {
    rgba[i] = uploaded_[i + 2];
    rgba[i + 1] = uploaded_[i + 1];
    rgba[i + 2] = uploaded_[i];
    rgba[i + 3] = uploaded_[i + 3];
  }
  if (GraphicsDevice* g = g_pRenderDevice != nullptr ? g_pRenderDevice->graphics() : nullptr)
    g->UpdateTexture(texture_, 0, 0, width, height, rgba.data(), width * 4);
}

std::array<float, 4> PFlashRun::TextureWindow(int32_t mode) {
  switch (mode) {
    case 1:
    case 2:
      return {0.495f, 0.49f, 0.95f, 0.95f};
    case 5:
      // A scale of 0.8 about the centre 0.5 shows u and v from 0.1 to 0.9, cutting a tenth off
      // each edge.
      return {0.5f, 0.5f, 0.8f, 0.8f};
    case 11:
    case 12:
      return {0.49f, 0.49f, 0.95f, 0.95f};
    default:
      return {0.5f, 0.5f, 1.0f, 1.0f};
  }
}

void PFlashRun::Draw() {
  GraphicsDevice* g = g_pRenderDevice != nullptr ? g_pRenderDevice->graphics() : nullptr;
  if (g == nullptr || texture_ == 0) return;
  g->BindTexture(texture_);
  g->SetBlendEnabled(true);
  g->SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha);
  const std::array<float, 4> window = TextureWindow(GetCutScenePort().FlashMode());
  // The first four values are the quad's centre and size, with right and bottom used as width and
  // height: left 100 with right 800 is centred at 500 and 800 wide.
  const float constants[8] = {
      static_cast<float>(target_.left) + 0.5f * static_cast<float>(target_.right),
      static_cast<float>(target_.top) + 0.5f * static_cast<float>(target_.bottom),
      static_cast<float>(target_.right),
      static_cast<float>(target_.bottom),
      window[0],
      window[1],
      window[2],
      window[3]};
  static constexpr float kQuad[12] = {-0.5f, -0.5f, 0.0f, 0.5f,  -0.5f, 0.0f,
                                      0.5f,  0.5f,  0.0f, -0.5f, 0.5f,  0.0f};
  g->DrawQuad(0xFFFFFFFF, constants, kQuad);
}

int32_t PFlashRun::GetFrameSize() const {
  // Counts no row padding, so it equals stride_ x height only when width x 3 is a multiple of 4,
  // as at 800.
  return static_cast<int32_t>(static_cast<double>(bitsPerPixel) / 8.0 * width * height);
}

void PFlashRun::Release() {
  frameCopy_.clear();
  if (host_ != nullptr) host_->Close();
  host_.reset();
  // The bits belonged to the host just destroyed; CopyFrame relies on null to know there is no
  // frame.
  frameBits_ = nullptr;
  if (texture_ != 0 && g_pRenderDevice != nullptr && g_pRenderDevice->graphics() != nullptr)
    g_pRenderDevice->graphics()->DeleteTexture(texture_);
  // Cleared even when no device was there to delete it, so Draw and a second Release leave the old
  // id alone.
  texture_ = 0;
}

}  // namespace vaelmoor
