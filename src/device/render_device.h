#pragma once

// The client's one render device: the Direct3D 9 device of the original, drawn through the
// platform's OpenGL ES 2.0 device. Main thread only: every call from another thread is refused
// by the graphics device underneath (nothing is drawn, a failure is returned, it is logged).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gl_graphics.h"
#include "platform/rect.h"

namespace vaelmoor {

class PlatformWindow;

// Direct3D 9 format codes, as the image records name them.
using D3DFORMAT = uint32_t;
constexpr D3DFORMAT MakeFourCC(char a, char b, char c, char d) {
  return static_cast<uint32_t>(static_cast<uint8_t>(a)) |
         (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8) |
         (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24);
}
inline constexpr D3DFORMAT D3DFMT_UNKNOWN = 0;
inline constexpr D3DFORMAT D3DFMT_R8G8B8 = 20;
inline constexpr D3DFORMAT D3DFMT_A8R8G8B8 = 21;
inline constexpr D3DFORMAT D3DFMT_X8R8G8B8 = 22;
inline constexpr D3DFORMAT D3DFMT_R5G6B5 = 23;
inline constexpr D3DFORMAT D3DFMT_X1R5G5B5 = 24;
inline constexpr D3DFORMAT D3DFMT_A1R5G5B5 = 25;
inline constexpr D3DFORMAT D3DFMT_A4R4G4B4 = 26;
inline constexpr D3DFORMAT D3DFMT_R3G3B2 = 27;
inline constexpr D3DFORMAT D3DFMT_A8R3G3B2 = 29;
inline constexpr D3DFORMAT D3DFMT_D32 = 71;
inline constexpr D3DFORMAT D3DFMT_D15S1 = 73;
inline constexpr D3DFORMAT D3DFMT_D24S8 = 75;
inline constexpr D3DFORMAT D3DFMT_D16 = 80;
inline constexpr D3DFORMAT D3DFMT_DXT1 = MakeFourCC('D', 'X', 'T', '1');
inline constexpr D3DFORMAT D3DFMT_DXT2 = MakeFourCC('D', 'X', 'T', '2');
inline constexpr D3DFORMAT D3DFMT_DXT3 = MakeFourCC('D', 'X', 'T', '3');
inline constexpr D3DFORMAT D3DFMT_DXT4 = MakeFourCC('D', 'X', 'T', '4');
inline constexpr D3DFORMAT D3DFMT_DXT5 = MakeFourCC('D', 'X', 'T', '5');

using D3DTEXTUREFILTERTYPE = uint32_t;
inline constexpr D3DTEXTUREFILTERTYPE D3DTEXF_NONE = 0;
inline constexpr D3DTEXTUREFILTERTYPE D3DTEXF_POINT = 1;
inline constexpr D3DTEXTUREFILTERTYPE D3DTEXF_LINEAR = 2;

// Results of CheckDevice.
inline constexpr int32_t D3D_OK = 0;
inline constexpr int32_t D3DERR_DEVICELOST = static_cast<int32_t>(0x88760868);
inline constexpr int32_t D3DERR_DEVICENOTRESET = static_cast<int32_t>(0x88760869);
// SaveScreenshot's failure (E_FAIL's value).
inline constexpr int32_t kSaveScreenshotFailed = static_cast<int32_t>(0x80004005u);

// Screenshot file formats (the D3DXIMAGE_FILEFORMAT values) and the size of the path buffer
// SaveScreenshot fills.
enum class ScreenshotFormat : uint32_t { kBmp = 0, kJpg = 1, kTga = 2, kPng = 3 };
inline constexpr size_t kScreenshotPathChars = 256;

// How an 8-bit-per-channel colour packs into a pixel of one format.
struct PixelFormatInfo {
  D3DFORMAT format;
  uint32_t bytes;
  uint8_t red_right, red_left, green_right, green_left;
  uint8_t blue_right, blue_left, alpha_right, alpha_left;
  uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) const;
};
extern const std::array<PixelFormatInfo, 9> PixelFormatTable;

// Live textures: slot textures and image textures. Main thread.
extern uint32_t TextureCount;

// A row-major 4x4 matrix with Direct3D's row-vector conventions.
struct Matrix4 {
  float m[4][4];
  static Matrix4 Identity();
  static Matrix4 Translation(float x, float y, float z);
  static Matrix4 RotationX(float radians);
  static Matrix4 RotationY(float radians);
  static Matrix4 RotationZ(float radians);
  static Matrix4 OrthoOffCenterLH(float l, float r, float b, float t, float zn, float zf);
  static Matrix4 PerspectiveFovLH(float fovy, float aspect, float zn, float zf);
  Matrix4 Transposed() const;
  friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
};

class CRenderDevice {
 public:
  static constexpr int kSlotCount = 256;

  struct SlotTexture {
    TextureHandle texture = 0;
    D3DFORMAT format = D3DFMT_UNKNOWN;
    int32_t formatRow = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> bits;  // level 0 in the slot's format, what a lock gives
    uint32_t pitch = 0;
  };

  CRenderDevice();
  ~CRenderDevice();
  CRenderDevice(const CRenderDevice&) = delete;
  CRenderDevice& operator=(const CRenderDevice&) = delete;

  // Creates the device on the window; false with the failure code recorded.
  bool Create(PlatformWindow* window, int32_t width, int32_t height, bool windowed);
  // Uses a graphics device made by the caller (tests, or a second window); same steps as Create.
  bool CreateOn(std::unique_ptr<GraphicsDevice> graphics, PlatformWindow* window, int32_t width,
                int32_t height, bool windowed);
  int32_t CheckDirectXVersion();
  int32_t FillPresentParams(int32_t width, int32_t height);
  D3DFORMAT ChooseDepthFormat(D3DFORMAT adapterFormat);
  void SetDefaultStates();
  // Inline: every image draw sets its mode, nearly always the one set already.
  void SetBlendMode(uint32_t mode) {
    if (mode != blendCache_) ChangeBlendMode(mode);
  }
  // Direct3D's depth render states. ZENABLE switches the depth test and, as ZWRITEENABLE stays
  // on, the depth writes of the draws that pass; ZFUNC is the comparison. The frame's clear
  // leaves the depth buffer at 1.0.
  void SetZEnable(bool enabled);
  void SetZFunc(CompareFunc func);
  int32_t SetupVertexShader();
  void Set2DProjection(int32_t width, int32_t height);
  void SetProjection(float fov, float zNear, float zFar, float aspect);
  void Clear(uint32_t colour, float depth);
  int32_t BeginScene();
  int32_t EndScene();
  void Present();
  int32_t CheckDevice();
  int32_t Resize(int32_t width, int32_t height);
  int32_t ToggleFullscreen();
  bool CheckTextureFormat(D3DFORMAT format);
  void SetTextureFilter(D3DTEXTUREFILTERTYPE filter);
  // The sampler's magnification filter as SetTextureFilter takes it (linear without a device).
  D3DTEXTUREFILTERTYPE MagnificationFilter() const;

  int32_t CreateSlotTexture(uint32_t width, uint32_t height);
  void ReleaseSlotTexture(int32_t slot);
  uint8_t* LockSlotTexture(int32_t slot, uint32_t* pitch);
  void UnlockSlotTexture(int32_t slot);
  uint32_t PackSlotColour(int32_t slot, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  // Writes a block of glyph pixels at column x, row y of the slot's page and uploads just it.
  void WriteSlotPixels(int32_t slot, const uint8_t* source, int32_t x, int32_t y, int32_t columns,
                       int32_t rows, int32_t sourcePitch, const uint8_t* palette);
  // Makes the slot's GraphicsDevice::kWhiteBlock square of texels from column x, row y opaque
  // white, in the page and its texture (see GraphicsDevice::WriteWhiteBlock).
  void WriteSlotWhiteBlock(int32_t slot, int32_t x, int32_t y);
  void SetSlotTexture(int32_t slot);
  void DrawSlotPolygon(const ScreenVertex* vertices, int32_t count, uint32_t mode, uint32_t colour);
  // DrawSlotPolygon(the quad's four corners (ScreenQuadCorners), 4, 16, its colour) of each
  // quad in turn.
  void DrawSlotRects(const ScreenQuad* rects, const uint32_t* colours, int32_t count);

  // What image draws use: constants, texture factor, texture binding and the unit-quad fan.
  void SetVertexShaderConstantF(int32_t first, const float* values, int32_t count);
  void SetTextureFactor(uint32_t colour);
  // BindTexture and DrawQuad are inline: called for every image drawn.
  void BindTexture(TextureHandle texture) {
    if (graphics_) graphics_->BindTexture(texture);
  }
  void DrawQuadFan(const float* xyz);
  // The texture factor, constants c0 and c1 and the unit-quad fan of one image draw.
  void DrawQuad(uint32_t colour, const float* c0_c1, const float* xyz) {
    if (graphics_) graphics_->DrawQuad(colour, c0_c1, xyz);
  }
  // DrawQuad of an image drawn whole at its own size, unrotated, at whole pixels (see
  // GraphicsDevice::DrawPlainQuad).
  void DrawPlainQuad(uint32_t colour, const float* c0_c1, const float* xyz) {
    if (graphics_) graphics_->DrawPlainQuad(colour, c0_c1, xyz);
  }
  // Runs of image draws kept by the graphics device (see GraphicsDevice::BeginQuadRun); 0, -1
  // and false without a device.
  QuadRunId BeginQuadRun();
  void EndQuadRun();
  int QuadRunQuads(QuadRunId run) const;
  bool DrawQuadRun(QuadRunId run, uint32_t colour, const float* xyz);

  // Saves the picture just rendered (or the part `rect` gives) under the documents folder,
  // named after the character and the local time, and shows the notice line. `outPath` (may be
  // null) holds kScreenshotPathChars characters and receives the file's path, empty on
  // failure. D3D_OK, or kSaveScreenshotFailed when the capture failed. `title` is not used.
  int32_t SaveScreenshot(std::u16string_view title, int32_t width, int32_t height,
                         uint32_t fileFormat, std::u16string_view messageArg, char16_t* outPath,
                         const Rect* rect);

  // Reads the bound target, the back buffer unless an off-screen target is bound (A8R8G8B8, top
  // row first); false when it cannot.
  bool ReadBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height,
                      std::vector<uint32_t>& argb);

  // Off-screen targets (0 is the back buffer). Binding one also sets the 2D projection of its
  // size, binding 0 that of the screen; a bound target's draws have no depth buffer of the back
  // buffer's. False or 0 when the device refuses.
  RenderTargetHandle CreateRenderTarget(int32_t width, int32_t height);
  void ReleaseRenderTarget(RenderTargetHandle target);
  bool SetRenderTarget(RenderTargetHandle target, int32_t width, int32_t height);
  RenderTargetHandle renderTarget() const;
  // Replaces a target's width x height pixels from A8R8G8B8 words, top row first.
  bool WriteRenderTarget(RenderTargetHandle target, int32_t width, int32_t height,
                         const std::vector<uint32_t>& argb);
  // The largest texture side; 0 without a device.
  int32_t MaxTextureSize() const;
  // Device loss never happens here; tests ask for the reset path with this.
  void SimulateDeviceLoss() { lost_ = true; }

  GraphicsDevice* graphics() const { return graphics_.get(); }
  uint8_t failureCode() const { return failureCode_; }
  bool windowed() const { return windowed_; }
  // The windowed byte alone; ToggleFullscreen flips it and applies the mode.
  void SetWindowed(bool windowed) { windowed_ = windowed; }
  uint32_t blendCache() const { return blendCache_; }
  int32_t currentSlot() const { return currentSlot_; }
  const SlotTexture& slot(int32_t index) const { return slots_[index]; }
  int32_t backBufferWidth() const { return backBufferWidth_; }
  int32_t backBufferHeight() const { return backBufferHeight_; }
  const Matrix4& projection() const { return projection_; }
  // Formats reported as unsupported (a device without them), for the image fallbacks.
  void SetFormatUnsupported(D3DFORMAT format, bool unsupported);

 private:
  // SetBlendMode's change of mode.
  void ChangeBlendMode(uint32_t mode);
  void ApplyAfterReset();
  // Converts a block of the slot to RGBA and updates that block of the texture.
  void UploadSlot(int32_t slot, uint32_t first_column, uint32_t first_row, uint32_t columns,
                  uint32_t rows);
  // The RGBA block of an upload, reused between uploads.
  uint32_t* UploadArea(size_t texels);
  // Sends the upload area's block to the slot's texture.
  void SendUploadArea(const SlotTexture& s, uint32_t first_column, uint32_t first_row,
                      uint32_t columns, uint32_t rows);
  static constexpr size_t kKeptUploadTexels = 64 * 1024;

  uint8_t failureCode_ = 0;
  std::unique_ptr<GraphicsDevice> graphics_;
  PlatformWindow* window_ = nullptr;
  bool windowed_ = true;
  std::array<SlotTexture, kSlotCount> slots_{};
  uint32_t blendCache_ = 0xFFFFFFFFu;
  int32_t currentSlot_ = -1;
  int32_t backBufferWidth_ = 0;
  int32_t backBufferHeight_ = 0;
  Matrix4 projection_ = Matrix4::Identity();
  bool lost_ = false;
  bool inScene_ = false;
  std::vector<D3DFORMAT> unsupported_;
  std::vector<uint32_t> uploadArea_;
};

// The global render device: null until start-up has created it; image draws test it.
extern CRenderDevice* g_pRenderDevice;

}  // namespace vaelmoor
