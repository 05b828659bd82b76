/*
 * Drives one GraphicsDevice through a Direct3D 9 shaped interface: render states, projections, a
 * numbered set of texture slots, render targets and quad draws. CreateOn takes ownership of the
 * graphics device, and until it has succeeded most methods do nothing or return a failure value.
 * Each slot pairs a 16-bit A4R4G4B4 page in memory with a texture; writes go to the page, are
 * widened to RGBA in one shared upload area and sent from there. Blend modes pass through a cached
 * mode word. After a size change the new size is stored first, and ApplyAfterReset then builds
 * states, clear and projection again.
 */
#include "device/render_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/dialog_layout_port.h"
#include "core/screen_size.h"
#include "device/sprite_texture_budget.h"
#include "device/window_style_port.h"
#include "platform/log_sink.h"
#include "platform/message_box.h"
#include "platform/window_system.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

uint32_t TextureCount = 0;
CRenderDevice* g_pRenderDevice = nullptr;

// Each row holds the format, its bytes per texel, then a right and a left shift for red, green,
// blue and alpha. A right shift of 8 marks a channel the format lacks. Rows are picked by index:
// slot textures store row 5 (A4R4G4B4), so reordering the table would change how their colours are
// packed.
const std::array<PixelFormatInfo, 9> PixelFormatTable{{
    {D3DFMT_R5G6B5, 2, 3, 11, 2, 5, 3, 0, 8, 0},
    {D3DFMT_R8G8B8, 3, 0, 16, 0, 8, 0, 0, 8, 0},
    {D3DFMT_A1R5G5B5, 2, 3, 10, 3, 5, 3, 0, 7, 15},
    {D3DFMT_X1R5G5B5, 2, 3, 10, 3, 5, 3, 0, 8, 16},
    {D3DFMT_R3G3B2, 1, 5, 5, 5, 2, 6, 0, 8, 0},
    {D3DFMT_A4R4G4B4, 2, 4, 8, 4, 4, 4, 0, 4, 12},
    {D3DFMT_A8R8G8B8, 4, 0, 16, 0, 8, 0, 0, 0, 24},
    {D3DFMT_A8R3G3B2, 2, 5, 5, 5, 2, 6, 0, 0, 8},
    {D3DFMT_X8R8G8B8, 4, 0, 16, 0, 8, 0, 0, 8, 24},
}};

namespace {

// An A4R4G4B4 texel of a slot page as the R, G, B, A bytes of its texture (in memory order).
uint32_t SlotTexelRgba(uint16_t p) {
  // Multiplying by 17 spreads 4 bits over the full byte range, 0 to 0 and 15 to 255. The texel
  // 0xFF80 gives R 255, G 136, B 0, A 255.
  const uint32_t r = ((p >> 8) & 0xFu) * 17u, g = ((p >> 4) & 0xFu) * 17u, b = (p & 0xFu) * 17u,
                 a = ((p >> 12) & 0xFu) * 17u;
  const uint8_t bytes[4] = {static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                            static_cast<uint8_t>(b), static_cast<uint8_t>(a)};
  uint32_t out = 0;
  // Copying the bytes, rather than shifting them together, keeps R first in memory whatever the
  // machine's byte order; the upload later reads these words as plain bytes.
  std::memcpy(&out, bytes, 4);
  return out;
}

}  // namespace

// Cuts each channel to its top bits and moves it into place. In A4R4G4B4, (255, 128, 0, 255)
// becomes 0xF00 | 0x080 | 0 | 0xF000 = 0xFF80. The low bits are dropped, not rounded.
uint32_t PixelFormatInfo::Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) const {
  const auto part = [](uint8_t v, uint8_t right, uint8_t left) -> uint32_t {
    return right >= 8 ? 0u : (static_cast<uint32_t>(v >> right) << left);
  };
  return part(r, red_right, red_left) | part(g, green_right, green_left) |
         part(b, blue_right, blue_left) | part(a, alpha_right, alpha_left);
}

Matrix4 Matrix4::Identity() {
  Matrix4 r{};
  for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
  return r;
}

// The offset sits in the last row because vectors are rows multiplied from the left; the rotations
// below follow the same convention.
Matrix4 Matrix4::Translation(float x, float y, float z) {
  Matrix4 r = Identity();
  r.m[3][0] = x;
  r.m[3][1] = y;
  r.m[3][2] = z;
  return r;
}

Matrix4 Matrix4::RotationX(float a) {
  Matrix4 r = Identity();
  r.m[1][1] = std::cos(a);
  r.m[1][2] = std::sin(a);
  r.m[2][1] = -std::sin(a);
  r.m[2][2] = std::cos(a);
  return r;
}

Matrix4 Matrix4::RotationY(float a) {
  Matrix4 r = Identity();
  r.m[0][0] = std::cos(a);
  r.m[0][2] = -std::sin(a);
  r.m[2][0] = std::sin(a);
  r.m[2][2] = std::cos(a);
  return r;
}

Matrix4 Matrix4::RotationZ(float a) {
  Matrix4 r = Identity();
  r.m[0][0] = std::cos(a);
  r.m[0][1] = std::sin(a);
  r.m[1][0] = -std::sin(a);
  r.m[1][1] = std::cos(a);
  return r;
}

// Set2DProjection passes the height as bottom and 0 as top, which makes m[1][1] negative and turns
// y downwards. For 800 x 600, (0, 0) lands on (-1, 1) and (800, 600) on (1, -1). Equal left and
// right, top and bottom, or near and far would divide by zero.
Matrix4 Matrix4::OrthoOffCenterLH(float l, float r, float b, float t, float zn, float zf) {
  Matrix4 o{};
  o.m[0][0] = 2.0f / (r - l);
  o.m[1][1] = 2.0f / (t - b);
  o.m[2][2] = 1.0f / (zf - zn);
  o.m[3][0] = (l + r) / (l - r);
  o.m[3][1] = (t + b) / (b - t);
  o.m[3][2] = zn / (zn - zf);
  o.m[3][3] = 1.0f;
  return o;
}

// The 1 in m[2][3] copies view z into w for the perspective divide; depth then runs from 0 at zn
// to 1 at zf. The angle is in radians: a fovy of pi/2 gives y = 1.
Matrix4 Matrix4::PerspectiveFovLH(float fovy, float aspect, float zn, float zf) {
  Matrix4 p{};
  const float y = 1.0f / std::tan(fovy / 2.0f);
  p.m[0][0] = y / aspect;
  p.m[1][1] = y;
  p.m[2][2] = zf / (zf - zn);
  p.m[2][3] = 1.0f;
  p.m[3][2] = -zn * zf / (zf - zn);
  return p;
}

Matrix4 Matrix4::Transposed() const {
  Matrix4 t{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) t.m[i][j] = m[j][i];
  return t;
}

// With row vectors, a * b applies a first and b second, so the order of the operands matters.
Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
  Matrix4 r{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0.0f;
      for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

namespace {

std::u16string Text(int32_t id) {
  return StringText(id);
}

}  // namespace

CRenderDevice::CRenderDevice() = default;

// The slots go while graphics_ still exists, since ReleaseSlotTexture deletes their textures
// through it. Slot 0 is skipped because it never holds a texture. The global pointer is cleared
// just when it names this object, leaving another device's registration alone.
CRenderDevice::~CRenderDevice() {
  for (int32_t i = 1; i < kSlotCount; ++i) ReleaseSlotTexture(i);
  if (g_pRenderDevice == this) g_pRenderDevice = nullptr;
  graphics_.reset();
}

int32_t CRenderDevice::CheckDirectXVersion() {
  // The OpenGL ES device stands for DirectX 9; its presence is checked when it is created.
  return 0;
}

// A null window or a failed creation still goes on to CreateOn with null graphics, so the failure
// code and the message box come from one place.
bool CRenderDevice::Create(PlatformWindow* window, int32_t width, int32_t height, bool windowed) {
  std::unique_ptr<GraphicsDevice> graphics;
  if (window != nullptr) {
    std::string error;
    graphics = window->CreateGraphics(width, height, &error);
    if (!graphics) PlatformLog("render device: " + error);
  }
  return CreateOn(std::move(graphics), window, width, height, windowed);
}

bool CRenderDevice::CreateOn(std::unique_ptr<GraphicsDevice> graphics, PlatformWindow* window,
                             int32_t width, int32_t height, bool windowed) {
  window_ = window;
  windowed_ = windowed;
  if (CheckDirectXVersion() != 0) {
    failureCode_ |= 1;
    return false;
  }
  if (!graphics) {
    // The device could not be made: as when every creation attempt fails.
    failureCode_ |= 5;
    // No Direct3D result exists to number: the caption takes the "any other result" number.
    const std::u16string caption = u"Error[-1]";
    ShowMessageBox(Text(1140343), caption, MB_OK);
    return false;
  }
  // This must come before the calls below, which do nothing or report failure while graphics_ is
  // null.
  graphics_ = std::move(graphics);
  FillPresentParams(width, height);
  SetDefaultStates();
  Clear(0, 1.0f);
  if (SetupVertexShader() != 0) {
    failureCode_ |= 6;
    graphics_.reset();
    return false;
  }
  return true;
}

// Just records the size; the graphics device learns of it when ApplyAfterReset calls Resize.
int32_t CRenderDevice::FillPresentParams(int32_t width, int32_t height) {
  backBufferWidth_ = width;
  backBufferHeight_ = height;
  return 0;
}

D3DFORMAT CRenderDevice::ChooseDepthFormat(D3DFORMAT) {
  // The context is made with a 24-bit depth buffer.
  return D3DFMT_D24S8;
}

void CRenderDevice::SetDefaultStates() {
  if (!graphics_) return;
  GraphicsDevice& g = *graphics_;
  g.SetDepth(false, false, CompareFunc::kLessEqual);
  g.SetAlphaOp(TextureOp::kModulate);
  // Texels whose final alpha is 0 are thrown away before blending, so they leave no trace in the
  // depth buffer either when depth writing is on.
  g.SetAlphaTest(true, CompareFunc::kNotEqual, 0);
  g.SetBlendEnabled(true);
  g.SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha);
  g.SetColorOp(TextureOp::kModulate);
  SamplerState sampler;
  sampler.mag = TextureFilter::kLinear;
  sampler.min = TextureFilter::kLinear;
  sampler.address_u = TextureAddress::kMirror;
  sampler.address_v = TextureAddress::kMirror;
  g.SetSampler(sampler);
  // The group bits of this value are 0x700, unlike those of mode 0, so ChangeBlendMode given 0
  // sets the factors instead of taking them as already set.
  blendCache_ = 0xFFFFFFFFu;
  SetBlendMode(0);
}

// Depth test and depth write are switched together, while the compare function is carried over
// from the current state. SetZFunc does the reverse.
void CRenderDevice::SetZEnable(bool enabled) {
  if (!graphics_) return;
  graphics_->SetDepth(enabled, enabled, graphics_->state().depth_func);
}

void CRenderDevice::SetZFunc(CompareFunc func) {
  if (!graphics_) return;
  const PipelineState& s = graphics_->state();
  graphics_->SetDepth(s.depth_test, s.depth_write, func);
}

// Bits 0x700 choose the blend factors; the other bits are just remembered. Going from 0x010 to
// 0x110 switches to additive blending, while 0x010 to 0x000 touches no device state but still
// updates the cache.
void CRenderDevice::ChangeBlendMode(uint32_t mode) {
  const uint32_t old = blendCache_;
  blendCache_ = mode;
  if ((old & 0x700) == (mode & 0x700) || !graphics_) return;
  switch (mode & 0x700) {
    case 0x000:
      graphics_->SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kInvSrcAlpha);
      break;
    case 0x100:
      graphics_->SetBlendFunc(BlendFactor::kSrcAlpha, BlendFactor::kOne);
      break;
    // The source factor is zero, so the result is the target multiplied by the source colour; the
    // next case multiplies by its inverse and so darkens where the source is bright.
    case 0x200:
      graphics_->SetBlendFunc(BlendFactor::kZero, BlendFactor::kSrcColor);
      break;
    case 0x300:
      graphics_->SetBlendFunc(BlendFactor::kZero, BlendFactor::kInvSrcColor);
      break;
    // The blend operation is always an add here, so only the factors change.
    case 0x400:
      graphics_->SetBlendFunc(BlendFactor::kOne, BlendFactor::kOne);
      break;
    default:
      break;  // cached, states left as they are
  }
}

void CRenderDevice::Set2DProjection(int32_t width, int32_t height) {
  if (!graphics_) return;
  const Matrix4 p = Matrix4::OrthoOffCenterLH(0.0f, static_cast<float>(width),
                                              static_cast<float>(height), 0.0f, 0.0f, 1.0f);
  // Moves everything by half a pixel before projecting, as Direct3D 9 needs for texels to line up
  // with pixel centres: x = 0.5 goes to 0 and then to the left edge, -1.
  const Matrix4 t = Matrix4::Translation(-0.5f, -0.5f, 0.0f);
  const Matrix4 m = (t * p).Transposed();
  const Matrix4 identity = Matrix4::Identity();
  // Registers 8 to 11 take the projection, transposed from the row-vector form used here, and 4 to
  // 7 an identity, which is its own transpose. Anyone writing these registers through
  // SetVertexShaderConstantF replaces them until the next projection call.
  graphics_->SetVertexConstants(8, &m.m[0][0], 4);
  graphics_->SetVertexConstants(4, &identity.m[0][0], 4);
}

// Fails just when there is no graphics device. The projection follows the current screen size, not
// the stored back buffer size, so the screen size has to be up to date before a reset.
int32_t CRenderDevice::SetupVertexShader() {
  if (!graphics_) return -1;
  Set2DProjection(GetScreenWidth(), GetScreenHeight());
  // The shader program itself is built with the graphics device.
  const float ones[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  graphics_->SetVertexConstants(2, ones, 1);
  return 0;
}

// The aspect ratio comes last here but second in PerspectiveFovLH.
void CRenderDevice::SetProjection(float fov, float zNear, float zFar, float aspect) {
  // Nothing draws with the fixed-function projection; it is kept for those who ask.
  projection_ = Matrix4::PerspectiveFovLH(fov, aspect, zNear, zFar);
}

void CRenderDevice::Clear(uint32_t colour, float depth) {
  if (graphics_) graphics_->Clear(colour, depth);
}

// Returns -1 on a thread other than the one owning the graphics device, and leaves inScene_ as it
// was.
int32_t CRenderDevice::BeginScene() {
  if (!graphics_ || !graphics_->OnOwnerThread()) return -1;
  inScene_ = true;
  return 0;
}

// Needs a BeginScene before it; a second EndScene in a row returns -1.
int32_t CRenderDevice::EndScene() {
  if (!graphics_ || !graphics_->OnOwnerThread() || !inScene_) return -1;
  inScene_ = false;
  return 0;
}

// The texture budget's frame ends even without a graphics device, so its frame count keeps step
// with the calls.
void CRenderDevice::Present() {
  if (graphics_) graphics_->Present();
  SpriteTextureBudget::EndFrame();
}

// Expects FillPresentParams to have stored the new size. The projection is set last, through
// SetupVertexShader, which also restores the register of ones.
void CRenderDevice::ApplyAfterReset() {
  if (graphics_) graphics_->Resize(backBufferWidth_, backBufferHeight_);
  SetDefaultStates();
  Clear(0, 1.0f);
  SetupVertexShader();
}

int32_t CRenderDevice::CheckDevice() {
  if (!graphics_) return D3DERR_DEVICELOST;
  // The flag is cleared before the rebuild, so one loss leads to one reset and the same call
  // already reports D3D_OK.
  if (lost_) {
    lost_ = false;
    FillPresentParams(GetScreenWidth(), GetScreenHeight());
    ApplyAfterReset();
  }
  return D3D_OK;
}

int32_t CRenderDevice::Resize(int32_t width, int32_t height) {
  if (windowed_) {
    // The style port has the first say; when it returns false the window is decorated and centred
    // here. An 800 x 600 client area on a 1920 x 1080 desktop goes to (560, 240). In fullscreen
    // the window is left alone and just the device is resized.
    if (!GetWindowStylePort().SetWindowedStyle(windowed_, width, height) && window_ != nullptr) {
      const DesktopSize desktop = window_->QueryDesktopSize();
      window_->SetDecorated(true);
      window_->SetClientRect((desktop.width - width) / 2, (desktop.height - height) / 2, width,
                             height);
    }
  }
  FillPresentParams(width, height);
  ApplyAfterReset();
  return 0;
}

int32_t CRenderDevice::ToggleFullscreen() {
  // Flipped first, because the calls below read the wanted mode from windowed_; a refusal by the
  // window flips it back.
  windowed_ = !windowed_;
  IsDesktopSizedWindow();
  const int32_t width = GetScreenWidth();
  const int32_t height = GetScreenHeight();
  FillPresentParams(width, height);
  if (window_ != nullptr && !window_->SetFullscreen(!windowed_)) {
    // The window system refused: stay as we were.
    windowed_ = !windowed_;
    return 0;
  }
  ApplyAfterReset();
  if (!GetWindowStylePort().SetWindowedStyle(windowed_, width, height) && window_ != nullptr)
    window_->SetDecorated(windowed_);
  Resize(width, height);
  // Both rectangles take the new size before the dialogs are laid out again, so layout code that
  // reads them does not meet the old one.
  SetRect(ScreenRect, 0, 0, width, height);
  SetRect(DrawClipRect, 0, 0, width, height);
  GetDialogLayoutPort().RelayoutDialogs();
  return 0;
}

// Keeps the list free of duplicates, which is why erasing a single entry is enough to allow a
// format again. Repeated calls with the same flag change nothing.
void CRenderDevice::SetFormatUnsupported(D3DFORMAT format, bool unsupported) {
  auto it = std::find(unsupported_.begin(), unsupported_.end(), format);
  if (unsupported && it == unsupported_.end()) unsupported_.push_back(format);
  if (!unsupported && it != unsupported_.end()) unsupported_.erase(it);
}

// The list of formats marked unsupported wins over the switch. Being in PixelFormatTable is not
// enough: R8G8B8, R3G3B2 and A8R3G3B2 have rows there but get false here.
bool CRenderDevice::CheckTextureFormat(D3DFORMAT format) {
  if (!graphics_) return false;
  if (std::find(unsupported_.begin(), unsupported_.end(), format) != unsupported_.end())
    return false;
  // Everything is uploaded as 32-bit RGBA; these are the formats the converters read.
  switch (format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_R5G6B5:
    case D3DFMT_DXT1:
    case D3DFMT_DXT2:
    case D3DFMT_DXT3:
    case D3DFMT_DXT4:
    case D3DFMT_DXT5:
      return true;
  }
  return false;
}

// Any filter other than point becomes linear. Working on a copy of the current sampler keeps its
// address modes.
void CRenderDevice::SetTextureFilter(D3DTEXTUREFILTERTYPE filter) {
  if (!graphics_) return;
  SamplerState s = graphics_->state().sampler;
  s.mag = s.min = filter == D3DTEXF_POINT ? TextureFilter::kPoint : TextureFilter::kLinear;
  graphics_->SetSampler(s);
}

// Reading mag alone is enough after SetTextureFilter, which sets mag and min alike. Without a
// device it gives linear, the default state.
D3DTEXTUREFILTERTYPE CRenderDevice::MagnificationFilter() const {
  if (!graphics_) return D3DTEXF_LINEAR;
  return graphics_->state().sampler.mag == TextureFilter::kPoint ? D3DTEXF_POINT : D3DTEXF_LINEAR;
}

// Takes the first free slot from 1 up. 0 means failure: bad size, no device or no slot left. That
// is why slot 0 is never handed out.
int32_t CRenderDevice::CreateSlotTexture(uint32_t width, uint32_t height) {
  if (!graphics_ || width == 0 || height == 0 || width > 4096 || height > 4096) return 0;
  for (int32_t i = 1; i < kSlotCount; ++i) {
    SlotTexture& s = slots_[i];
    if (s.texture != 0) continue;
    const TextureHandle t =
        graphics_->CreateTexture(static_cast<int>(width), static_cast<int>(height));
    // A failed creation moves on to the next free slot and tries again there.
    if (t == 0) continue;
    ++TextureCount;
    s.texture = t;
    s.format = D3DFMT_A4R4G4B4;
    // Must name the PixelFormatTable row of the format set above, as packing goes by the row and
    // not by the format.
    s.formatRow = 5;
    s.width = width;
    s.height = height;
    // Two bytes per texel without padding: a 256-wide page has a pitch of 512. The page starts as
    // zeros, which is transparent black.
    s.pitch = width * 2;
    s.bits.assign(static_cast<size_t>(s.pitch) * height, 0);
    return i;
  }
  return 0;
}

// An empty or out-of-range slot is ignored, so releasing twice does no harm. Resetting the entry
// makes the slot free for CreateSlotTexture and ends the life of pointers from LockSlotTexture.
void CRenderDevice::ReleaseSlotTexture(int32_t slot) {
  if (slot <= 0 || slot >= kSlotCount || slots_[slot].texture == 0) return;
  if (graphics_) graphics_->DeleteTexture(slots_[slot].texture);
  slots_[slot] = SlotTexture{};
  if (TextureCount > 0) --TextureCount;
}

// Hands out the page itself and records no lock. Writes stay in memory until UnlockSlotTexture
// uploads the page.
uint8_t* CRenderDevice::LockSlotTexture(int32_t slot, uint32_t* pitch) {
  if (slot <= 0 || slot >= kSlotCount || slots_[slot].texture == 0) return nullptr;
  if (pitch != nullptr) *pitch = slots_[slot].pitch;
  return slots_[slot].bits.data();
}

// Checks nothing: the caller makes sure that the slot is filled, graphics_ exists and the
// rectangle lies inside the page.
void CRenderDevice::UploadSlot(int32_t slot, uint32_t first_column, uint32_t first_row,
                               uint32_t columns, uint32_t rows) {
  SlotTexture& s = slots_[slot];
  uint32_t* rgba = UploadArea(static_cast<size_t>(rows) * columns);
  for (uint32_t row = 0; row < rows; ++row) {
    const uint8_t* line = s.bits.data() + static_cast<size_t>(first_row + row) * s.pitch;
    for (uint32_t col = 0; col < columns; ++col) {
      // Texels are stored low byte first, so the bytes 0x80, 0xFF read as 0xFF80.
      const size_t at = static_cast<size_t>(first_column + col) * 2;
      *rgba++ = SlotTexelRgba(static_cast<uint16_t>(line[at] | (line[at + 1] << 8)));
    }
  }
  SendUploadArea(s, first_column, first_row, columns, rows);
}

// The buffer is shared by the uploads and may still hold earlier texels, so the caller fills every
// entry. The pointer lasts until the next UploadArea or SendUploadArea call.
uint32_t* CRenderDevice::UploadArea(size_t texels) {
  uploadArea_.resize(texels);
  return uploadArea_.data();
}

// Expects the area to hold the rows packed tightly, columns texels each, starting at its first
// entry.
void CRenderDevice::SendUploadArea(const SlotTexture& s, uint32_t first_column, uint32_t first_row,
                                   uint32_t columns, uint32_t rows) {
  graphics_->UpdateTexture(s.texture, static_cast<int>(first_column), static_cast<int>(first_row),
                           static_cast<int>(columns), static_cast<int>(rows),
                           reinterpret_cast<const uint8_t*>(uploadArea_.data()),
                           static_cast<int>(columns * 4));
  // A whole page's area is not kept between uploads: glyph blocks are a few rows.
  if (uploadArea_.capacity() > kKeptUploadTexels) std::vector<uint32_t>().swap(uploadArea_);
}

// Sends the whole page, whatever part was changed; WriteSlotPixels sends just its own block.
void CRenderDevice::UnlockSlotTexture(int32_t slot) {
  if (slot <= 0 || slot >= kSlotCount || slots_[slot].texture == 0 || !graphics_) return;
  UploadSlot(slot, 0, 0, slots_[slot].width, slots_[slot].height);
}

// For callers that write into a locked page themselves. An out-of-range slot gives 0.
uint32_t CRenderDevice::PackSlotColour(int32_t slot, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (slot <= 0 || slot >= kSlotCount) return 0;
  return PixelFormatTable[slots_[slot].formatRow].Pack(r, g, b, a);
}

// Puts the block both into the page and into the texture. Without the page copy, the next full
// upload by UnlockSlotTexture would overwrite the white texels.
void CRenderDevice::WriteSlotWhiteBlock(int32_t slot, int32_t x, int32_t y) {
  constexpr int32_t kSide = GraphicsDevice::kWhiteBlock;
  uint32_t pitch = 0;
  uint8_t* bits = LockSlotTexture(slot, &pitch);
  if (bits == nullptr || x < 0 || y < 0) return;
  SlotTexture& s = slots_[slot];
  const PixelFormatInfo& info = PixelFormatTable[s.formatRow];
  if (static_cast<uint32_t>(x + kSide) > s.width || static_cast<uint32_t>(y + kSide) > s.height)
    return;
  const auto white = static_cast<uint16_t>(info.Pack(255, 255, 255, 255));
  for (int32_t row = 0; row < kSide; ++row) {
    uint8_t* dst = bits + static_cast<size_t>(y + row) * pitch + static_cast<size_t>(x) * 2;
    for (int32_t col = 0; col < kSide; ++col) {
      dst[2 * col] = static_cast<uint8_t>(white & 0xFF);
      dst[2 * col + 1] = static_cast<uint8_t>(white >> 8);
    }
  }
  if (graphics_) graphics_->WriteWhiteBlock(s.texture, x, y);
}

// With a palette, each source byte is an index to a 3-byte entry; without one, the source holds
// such 3-byte entries directly. The page is written even when there is no graphics device.
void CRenderDevice::WriteSlotPixels(int32_t slot, const uint8_t* source, int32_t x, int32_t y,
                                    int32_t columns, int32_t rows, int32_t sourcePitch,
                                    const uint8_t* palette) {
  uint32_t pitch = 0;
  uint8_t* bits = LockSlotTexture(slot, &pitch);
  if (bits == nullptr || source == nullptr || columns <= 0 || rows <= 0) return;
  SlotTexture& s = slots_[slot];
  // The bytes per texel turn the block's right edge into bytes to compare with the pitch: on a
  // 256-wide page, 8 columns at x = 250 end at byte 516, past 512, and are refused.
  const PixelFormatInfo& info = PixelFormatTable[s.formatRow];
  // A block that does not fit the page is refused rather than written past it.
  if (x < 0 || y < 0 || (static_cast<uint32_t>(x) + columns) * info.bytes > pitch ||
      static_cast<uint32_t>(y + rows) > s.height) {
    PlatformLog("render device: glyph block outside its page refused");
    return;
  }
  // The page's texels and the RGBA block sent to the texture are written in one pass. The
  // few palette entries are packed once; a byte past them is packed where it is met.
  constexpr size_t kPacked = 16;
  uint16_t packed[kPacked] = {};
  uint32_t packed_rgba[kPacked] = {};
  // The third byte chooses the case. Below 255 it is the alpha of a white texel: {0, 0, 128} gives
  // 0x8FFF. At 255 the texel is opaque with red full, green from the second byte and blue from the
  // first: {0, 128, 255} gives 0xFF80.
  const auto pack = [&info](const uint8_t* p) {
    return static_cast<uint16_t>(p[2] < 255 ? info.Pack(255, 255, 255, p[2])
                                            : info.Pack(255, p[1], p[0], 255));
  };
  if (palette != nullptr) {
    // Reads 16 entries whatever the source uses, so a palette needs at least 48 bytes, and more if
    // the source holds higher indices.
    for (size_t level = 0; level < kPacked; ++level) {
      packed[level] = pack(palette + level * 3);
      packed_rgba[level] = SlotTexelRgba(packed[level]);
    }
  }
  uint32_t* rgba = graphics_ ? UploadArea(static_cast<size_t>(rows) * columns) : nullptr;
  for (int32_t row = 0; row < rows; ++row) {
    // The offset is signed, so a negative pitch walks upwards through a source stored bottom row
    // first.
    const uint8_t* src = source + static_cast<ptrdiff_t>(row) * sourcePitch;
    uint8_t* dst = bits + static_cast<size_t>(y + row) * pitch + static_cast<size_t>(x) * 2;
    for (int32_t col = 0; col < columns; ++col) {
      uint16_t texel = 0;
      uint32_t texel_rgba = 0;
      if (palette != nullptr && src[col] < kPacked) {
        texel = packed[src[col]];
        texel_rgba = packed_rgba[src[col]];
      } else {
        texel = pack(palette != nullptr ? palette + src[col] * 3 : src + col * 3);
        texel_rgba = SlotTexelRgba(texel);
      }
      // Low byte first, the order in which UploadSlot reads the page back.
      dst[col * 2] = static_cast<uint8_t>(texel);
      dst[col * 2 + 1] = static_cast<uint8_t>(texel >> 8);
      if (rgba != nullptr) *rgba++ = texel_rgba;
    }
  }
  // Only the block written goes to the texture: a text line is a small part of its page.
  if (graphics_)
    SendUploadArea(s, static_cast<uint32_t>(x), static_cast<uint32_t>(y),
                   static_cast<uint32_t>(columns), static_cast<uint32_t>(rows));
}

// Slot 0 unbinds the texture; an empty slot does the same, since its handle is 0.
void CRenderDevice::SetSlotTexture(int32_t slot) {
  if (slot < 0 || slot >= kSlotCount) return;
  currentSlot_ = slot;
  if (graphics_) graphics_->BindTexture(slot == 0 ? 0 : slots_[slot].texture);
}

// Bit 0x10 of the mode asks for the draw. Without it the call just sets the blend mode.
void CRenderDevice::DrawSlotPolygon(const ScreenVertex* vertices, int32_t count, uint32_t mode,
                                    uint32_t colour) {
  SetBlendMode(mode);
  if ((mode & 0x10) == 0 || !graphics_) return;
  graphics_->SetTextureFactor(colour);
  graphics_->DrawScreenFan(vertices, count);
}

// Mode 16 is that draw bit with blend group 0, ordinary alpha blending. Colours come per
// rectangle, so the texture factor is not set.
void CRenderDevice::DrawSlotRects(const ScreenQuad* rects, const uint32_t* colours, int32_t count) {
  SetBlendMode(16);
  if (graphics_) graphics_->DrawScreenRects(rects, colours, count);
}

void CRenderDevice::SetVertexShaderConstantF(int32_t first, const float* values, int32_t count) {
  if (graphics_) graphics_->SetVertexConstants(first, values, count);
}

void CRenderDevice::SetTextureFactor(uint32_t colour) {
  if (graphics_) graphics_->SetTextureFactor(colour);
}

void CRenderDevice::DrawQuadFan(const float* xyz) {
  if (graphics_) graphics_->DrawQuadFan(xyz);
}

// 0 stands for no run: KeptQuadRun then draws as usual and skips EndQuadRun.
QuadRunId CRenderDevice::BeginQuadRun() {
  return graphics_ ? graphics_->BeginQuadRun() : 0;
}

void CRenderDevice::EndQuadRun() {
  if (graphics_) graphics_->EndQuadRun();
}

// -1 without a device, which cannot be mistaken for a number of quads.
int CRenderDevice::QuadRunQuads(QuadRunId run) const {
  return graphics_ ? graphics_->QuadRunQuads(run) : -1;
}

bool CRenderDevice::DrawQuadRun(QuadRunId run, uint32_t colour, const float* xyz) {
  return graphics_ && graphics_->DrawQuadRun(run, colour, xyz);
}

bool CRenderDevice::ReadBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height,
                                   std::vector<uint32_t>& argb) {
  return graphics_ && graphics_->ReadPixels(x, y, width, height, argb);
}

RenderTargetHandle CRenderDevice::CreateRenderTarget(int32_t width, int32_t height) {
  return graphics_ ? graphics_->CreateRenderTarget(width, height) : 0;
}

void CRenderDevice::ReleaseRenderTarget(RenderTargetHandle target) {
  if (!graphics_ || target == 0) return;
  // Asked before the delete, while the handle can still be compared. If the target was in use, the
  // projection returns to the screen's size.
  const bool bound = graphics_->render_target() == target;
  graphics_->DeleteRenderTarget(target);
  if (bound) Set2DProjection(GetScreenWidth(), GetScreenHeight());
}

// Target 0 is the screen, for which width and height are ignored. A refused target leaves the
// projection as it was.
bool CRenderDevice::SetRenderTarget(RenderTargetHandle target, int32_t width, int32_t height) {
  if (!graphics_ || !graphics_->SetRenderTarget(target)) return false;
  if (target == 0)
    Set2DProjection(GetScreenWidth(), GetScreenHeight());
  else
    Set2DProjection(width, height);
  return true;
}

RenderTargetHandle CRenderDevice::renderTarget() const {
  return graphics_ ? graphics_->render_target() : 0;
}

// Needs at least width x height texels, in rows without padding; extra ones are converted but not
// uploaded. Returns false for a target without a texture.
bool CRenderDevice::WriteRenderTarget(RenderTargetHandle target, int32_t width, int32_t height,
                                      const std::vector<uint32_t>& argb) {
  if (!graphics_ || width <= 0 || height <= 0 ||
      argb.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
    return false;
  const TextureHandle colour = graphics_->RenderTargetTexture(target);
  if (colour == 0) return false;
  std::vector<uint8_t> rgba(argb.size() * 4);
  for (size_t i = 0; i < argb.size(); ++i) {
    // Turns 0xAARRGGBB into R, G, B, A bytes: 0x80FF4020 becomes FF, 40, 20, 80.
    rgba[i * 4 + 0] = static_cast<uint8_t>(argb[i] >> 16);
    rgba[i * 4 + 1] = static_cast<uint8_t>(argb[i] >> 8);
    rgba[i * 4 + 2] = static_cast<uint8_t>(argb[i]);
    rgba[i * 4 + 3] = static_cast<uint8_t>(argb[i] >> 24);
  }
  return graphics_->UpdateTexture(colour, 0, 0, width, height, rgba.data(), width * 4);
}

int32_t CRenderDevice::MaxTextureSize() const {
  return graphics_ ? graphics_->MaxTextureSize() : 0;
}

}  // namespace vaelmoor
