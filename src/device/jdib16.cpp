/*
 * Loads image records into device textures and draws them as quads. LoadFile opens a file and Read
 * parses the header, creates the texture, fills the pixel copy and uploads it; the copy is then
 * dropped where the record can be found again, and Lock reads it back when needed. Unlock uploads
 * the copy again. A typical draw checks that device and texture exist, skips what misses the clip
 * rectangle, binds the texture and hands position, size and texture range to the device. The
 * render device, the clip rectangle, the unit quad and the memory counters are global state.
 */
#include "device/jdib16.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>

#include "core/screen_size.h"
#include "device/blitters16.h"
#include "device/dds_decoder.h"
#include "device/device_state.h"
#include "platform/log_sink.h"
#include "platform/numeric.h"
#include "platform/paths.h"
#include "platform/wide_text.h"
#include "tables/j_file.h"

namespace vaelmoor {

void SetQuadDepth(float z) {
  // UnitQuad holds four vertices of x, y, z, so the depths are elements 2, 5, 8 and 11. The array
  // is shared: a change here applies to the later draws of every image.
  for (int i = 0; i < 4; ++i) UnitQuad[i * 3 + 2] = z;
}

namespace {

// Larger than any texture a Direct3D 9 device of the time would make.
constexpr uint32_t kMaxTextureSide = 8192;
// D3DX's colour key on DXT loads: texels of exactly this ARGB become transparent black.
constexpr uint32_t kDxtColourKey = 0x00FF00FF;

// Loops because a read may return less than was asked for, in pieces of at most 1 MiB since jFile
// counts in 32 bits. A failed read or one of 0 bytes gives false, with the buffer filled only in
// part.
bool ReadExact(jFile& file, void* buffer, uint64_t count) {
  auto* p = static_cast<uint8_t*>(buffer);
  while (count > 0) {
    const uint32_t chunk = static_cast<uint32_t>(std::min<uint64_t>(count, 1u << 20));
    uint32_t got = 0;
    if (!file.Read(p, chunk, &got) || got == 0) return false;
    p += got;
    count -= got;
  }
  return true;
}

bool ReadU32(jFile& file, uint32_t& value) {
  uint8_t b[4];
  if (!ReadExact(file, b, 4)) return false;
  // Put together byte by byte with the lowest first, so the result does not depend on the
  // machine's byte order.
  value = uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
  return true;
}

// jFile has no position query, so skipping reads forward; a short file just ends the skip.
void Skip(jFile& file, uint64_t count) {
  uint8_t scratch[65536];
  while (count > 0) {
    const uint32_t chunk = static_cast<uint32_t>(std::min<uint64_t>(count, sizeof(scratch)));
    uint32_t got = 0;
    if (!file.Read(scratch, chunk, &got) || got == 0) return;
    count -= got;
  }
}

// Moves past the pixels of a record that is not wanted, so that the file stands at whatever
// follows. Codes 6 to 10 carry their own byte count, code 4 has four bytes a pixel and the rest
// have two. The products are 64-bit: 0x40000000 pixels of four bytes would wrap to 0 in 32.
void SkipPixelData(jFile& file, uint32_t pixelCount, uint32_t code, uint32_t dataSize) {
  if (code == 4) {
    Skip(file, uint64_t{pixelCount} * 4);
  } else if (code >= 6 && code <= 10) {
    Skip(file, dataSize);
  } else {
    Skip(file, uint64_t{pixelCount} * 2);
  }
}

uint32_t BytesPerPixel(D3DFORMAT format) {
  // Anything but the two 32-bit formats counts as two bytes, DXT included, so callers test IsDxt
  // first where that matters.
  return format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8 ? 4 : 2;
}

bool IsDxt(D3DFORMAT f) {
  return f == D3DFMT_DXT1 || f == D3DFMT_DXT2 || f == D3DFMT_DXT3 || f == D3DFMT_DXT4 ||
         f == D3DFMT_DXT5;
}

uint8_t Expand5(uint32_t v) {
  // Repeats the top bits in the low ones, so both ends of the range are reached: 31 gives 248 | 7
  // = 255, 16 gives 128 | 4 = 132 and 0 stays 0.
  return static_cast<uint8_t>((v << 3) | (v >> 2));
}

}  // namespace

namespace {

// Each texel's RGBA bytes as one word (R lowest), stored whole.
template <size_t kBytes, class Texel>
void ConvertTexels(const uint8_t* pixels, size_t count, uint8_t* rgba, const Texel& texel) {
  static_assert(std::endian::native == std::endian::little, "RGBA words low byte first");
  for (size_t i = 0; i < count; ++i) {
    // Starts at 0 because a 16-bit texel fills only the low half of the word. memcpy also allows
    // texels at any alignment.
    uint32_t p = 0;
    std::memcpy(&p, pixels + i * kBytes, kBytes);
    const uint32_t word = texel(p);
    std::memcpy(rgba + i * 4, &word, sizeof word);
  }
}

uint32_t Rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  // The four values must already lie in 0 to 255; a larger one would spill into its neighbour.
  return r | (g << 8) | (b << 16) | (a << 24);
}

}  // namespace

// One loop a format, so that the choice is made once an image and not once a texel.
void ConvertToRgba(D3DFORMAT format, const uint8_t* pixels, size_t count, uint8_t* rgba) {
  switch (format) {
    case D3DFMT_A8R8G8B8:
      ConvertTexels<4>(pixels, count, rgba, [](uint32_t p) {
        return Rgba((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, p >> 24);
      });
      return;
    case D3DFMT_X8R8G8B8:
      ConvertTexels<4>(pixels, count, rgba, [](uint32_t p) {
        return Rgba((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, 255);
      });
      return;
    case D3DFMT_A4R4G4B4:
      ConvertTexels<2>(pixels, count, rgba, [](uint32_t p) {
        // 17 spreads 0 to 15 over 0 to 255. The texel 0xF0A8 has alpha 15, red 0, green 10 and
        // blue 8, which become 255, 0, 170 and 136.
        return Rgba(((p >> 8) & 0xF) * 17, ((p >> 4) & 0xF) * 17, (p & 0xF) * 17,
                    ((p >> 12) & 0xF) * 17);
      });
      return;
    case D3DFMT_R5G6B5:
      ConvertTexels<2>(pixels, count, rgba, [](uint32_t p) {
        // Green has six bits, so it is widened by repeating its top two: 63 gives 252 | 3 = 255.
        const uint32_t g = (p >> 5) & 0x3F;
        return Rgba(Expand5((p >> 11) & 0x1F), (g << 2) | (g >> 4), Expand5(p & 0x1F), 255);
      });
      return;
    case D3DFMT_X1R5G5B5:
      ConvertTexels<2>(pixels, count, rgba, [](uint32_t p) {
        return Rgba(Expand5((p >> 10) & 0x1F), Expand5((p >> 5) & 0x1F), Expand5(p & 0x1F), 255);
      });
      return;
    default:  // A1R5G5B5, and any other 16-bit format read as it
      ConvertTexels<2>(pixels, count, rgba, [](uint32_t p) {
        return Rgba(Expand5((p >> 10) & 0x1F), Expand5((p >> 5) & 0x1F), Expand5(p & 0x1F),
                    (p & 0x8000) != 0 ? 255 : 0);
      });
      return;
  }
}

jDib16::jDib16() {
  // The depth is shared, so constructing any image sets it back to 1 for all of them.
  SetQuadDepth(1.0f);
  SetRect(clipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
}

jDib16::~jDib16() {
  ReleaseTexture();
  // ReleaseTexture returns early when there is no texture, so a remaining copy is freed here, and
  // CountMemory then takes this image's share out of the totals. Swapping with an empty vector
  // gives the memory back, which clear() would not.
  std::vector<uint8_t>().swap(pixels);
  CountMemory();
  child[0].reset();
  child[1].reset();
}

void jDib16::ReleaseTexture() {
  // Makes a second call harmless, and keeps TextureCount from going down twice for one texture.
  if (texture == 0) return;
  if (g_pRenderDevice != nullptr && g_pRenderDevice->graphics() != nullptr)
    g_pRenderDevice->graphics()->DeleteTexture(texture);
  // The handle is forgotten even when the device is gone. It has to be 0 before CountMemory runs,
  // which counts the texture's bytes only while a handle is set.
  texture = 0;
  textureFormat = D3DFMT_UNKNOWN;
  everyTexelOpaque_ = false;
  std::vector<uint8_t>().swap(pixels);
  // Without the record's place a later Lock cannot bring back pixels that belonged to the released
  // texture.
  sourcePath_.reset();
  CountMemory();
  if (TextureCount > 0) --TextureCount;
}

// Adds to the global totals only what changed since this image was last counted. A 128 by 128
// texture first adds 65536 bytes, a second call adds 0, and after its release the difference is
// -65536. It therefore has to run after every change of the texture or the copy. The copy counts
// by capacity, not size.
void jDib16::CountMemory() {
  const int64_t texture_bytes = texture != 0 ? textureBytes_ : 0;
  const int64_t copy_bytes = static_cast<int64_t>(pixels.capacity());
  DeviceState& state = g_DeviceState;
  state.imageTextureBytes += texture_bytes - countedTextureBytes_;
  state.imageCopyBytes += copy_bytes - countedCopyBytes_;
  countedTextureBytes_ = texture_bytes;
  countedCopyBytes_ = copy_bytes;
}

// Puts the header fields back to their starting values and drops the texture; the name and the
// child images are left alone.
void jDib16::Reset() {
  formatCode = 1;
  blendKind = 0;
  attribute = 2;
  colourKey[0] = 255;
  colourKey[1] = 0;
  colourKey[2] = 255;
  SetRect(clipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
  textureWidth = textureHeight = displayWidth = displayHeight = 0;
  offsetX = offsetY = 0;
  pixelCount = 0;
  ReleaseTexture();
}

void jDib16::SetClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  SetRect(clipRect, left, top, right, bottom);
}

// Reads one record: a header of 27 bytes, four more with the data size for DXT, then the pixels.
// With create false it only takes the header, steps over the pixels and returns true without a
// texture. The old texture is released before anything is read, so a failed read does not bring it
// back.
bool jDib16::Read(jFile& file, bool create) {
  ReleaseTexture();
  // Taken before the header, because RestorePixels seeks here and reads the header once more.
  const int64_t start = file.Tell();
  uint32_t width = 0, height = 0, count = 0;
  if (!ReadU32(file, formatCode) || !ReadU32(file, blendKind) || !ReadU32(file, attribute) ||
      !ReadExact(file, colourKey, 3) || !ReadU32(file, width) || !ReadU32(file, height) ||
      !ReadU32(file, count))
    return false;
  // Only the low 16 bits of each side are kept, and the checks below work with these cut values.
  textureWidth = static_cast<uint16_t>(width & 0xFFFF);
  textureHeight = static_cast<uint16_t>(height & 0xFFFF);
  pixelCount = count;

  // A code without a case below, such as 1, is treated as A1R5G5B5.
  D3DFORMAT format = D3DFMT_A1R5G5B5;
  switch (formatCode) {
    case 4:
      format = D3DFMT_A8R8G8B8;
      break;
    case 3:
      format = D3DFMT_A1R5G5B5;
      break;
    case 5:
      format = D3DFMT_A4R4G4B4;
      break;
    case 6:
      format = D3DFMT_DXT1;
      break;
    case 7:
      format = D3DFMT_DXT2;
      break;
    case 8:
      format = D3DFMT_DXT3;
      break;
    case 9:
      format = D3DFMT_DXT4;
      break;
    case 10:
      format = D3DFMT_DXT5;
      break;
  }
  if (g_pRenderDevice == nullptr) return false;
  bool supported = g_pRenderDevice->CheckTextureFormat(format);
  uint32_t dataSize = 0;
  const bool dxt = formatCode >= 6 && formatCode <= 10;
  if (dxt) {
    if (!ReadU32(file, dataSize)) return false;
    // DXT that the device lacks is not an error: the record is stepped over and Read returns true,
    // but the image has no texture and its draws do nothing.
    if (!supported) create = false;
  }
  if (!create) {
    displayWidth = textureWidth;
    displayHeight = textureHeight;
    SkipPixelData(file, pixelCount, formatCode, dataSize);
    return true;
  }
  // A record whose pixel count does not match its size would be copied past the texture.
  if (!dxt && uint64_t{pixelCount} != uint64_t{textureWidth} * textureHeight) {
    PlatformLog("image: pixel count does not match the image size; record refused");
    SkipPixelData(file, pixelCount, formatCode, dataSize);
    return false;
  }
  if (!supported) {
    // Only 32-bit images have a replacement, A4R4G4B4. Any other format that the device lacks is
    // skipped and refused.
    if (format != D3DFMT_A8R8G8B8 || !g_pRenderDevice->CheckTextureFormat(D3DFMT_A4R4G4B4)) {
      SkipPixelData(file, pixelCount, formatCode, dataSize);
      return false;
    }
    format = D3DFMT_A4R4G4B4;
  }
  // dataSize decides how much memory CreateTexture allocates, so a value beyond the length of the
  // whole file is refused first.
  if (dxt && uint64_t{dataSize} > static_cast<uint64_t>(std::max<int64_t>(file.Length(), 0))) {
    PlatformLog("image: DXT data size larger than its file; record refused");
    return false;
  }
  TextureHandle created = 0;
  if (!CreateTexture(&created, textureWidth, textureHeight, format, &file, dataSize)) {
    // For DXT, CreateTexture takes the data from the file itself, and skipping it again could run
    // into the following bytes. For the other formats it reads nothing, so the pixels are still
    // ahead.
    if (!dxt) SkipPixelData(file, pixelCount, formatCode, dataSize);
    return false;
  }
  // CreateTexture has already decoded and uploaded DXT data, so the two steps below are not
  // needed.
  if (dxt) {
    displayWidth = textureWidth;
    displayHeight = textureHeight;
    offsetX = offsetY = 0;
    LetPixelsGo(file, start);
    return true;
  }
  if (!ReadRecordPixels(file, format)) {
    ReleaseTexture();
    return false;
  }
  // Has to come before LetPixelsGo, which may empty the copy that is uploaded here.
  Upload();
  displayWidth = textureWidth;
  displayHeight = textureHeight;
  offsetX = offsetY = 0;
  LetPixelsGo(file, start);
  return true;
}

// The pixel data after the record's header into `pixels` (sized for the texture), converted to
// `format` where the device lacks the file's own.
bool jDib16::ReadRecordPixels(jFile& file, D3DFORMAT format) {
  // Expects `pixels` to hold pixelCount texels of `format` already, because the reads write
  // straight into its storage. Read and RestorePixels both see to that by checking the count and
  // sizing the copy beforehand.
  bool ok = false;
  if (formatCode == 4 && format == D3DFMT_A8R8G8B8) {
    ok = ReadExact(file, pixels.data(), uint64_t{pixelCount} * 4);
  } else if ((formatCode == 3 || formatCode == 1) && format == D3DFMT_A1R5G5B5) {
    ok = ReadExact(file, pixels.data(), uint64_t{pixelCount} * 2);
  } else if (formatCode == 5 && format == D3DFMT_A4R4G4B4) {
    // Two bytes a pixel, already in the texture's format.
    ok = ReadExact(file, pixels.data(), uint64_t{pixelCount} * 2);
  } else if (formatCode == 4 && format == D3DFMT_A4R4G4B4) {
    std::vector<uint8_t> source(static_cast<size_t>(pixelCount) * 4, 0);
    ok = ReadExact(file, source.data(), source.size());
    std::vector<uint16_t> converted(pixelCount);
    for (size_t i = 0; i < pixelCount; ++i) {
      // The source bytes are blue, green, red, alpha, and each keeps its top four bits: 0x40,
      // 0x80, 0xC0, 0xFF become the texel 0xFC84.
      const uint8_t* p = &source[i * 4];
      converted[i] = static_cast<uint16_t>(((p[3] >> 4) << 12) | ((p[2] >> 4) << 8) |
                                           ((p[1] >> 4) << 4) | (p[0] >> 4));
    }
    std::vector<uint16_t> dest(pixelCount, 0);
    Blit16(dest.data(), textureWidth, textureWidth, textureHeight, converted.data(), textureWidth,
           textureHeight, 0, 0, 0);
    std::memcpy(pixels.data(), dest.data(), dest.size() * 2);
    ok = true;  // as the original, the conversion's read is not checked
  } else {
    // A code such as 2 gets this far, since Read takes it for A1R5G5B5, but it has no branch here:
    // its pixels are stepped over and Read releases the texture again.
    SkipPixelData(file, pixelCount, formatCode, 0);
    return false;
  }
  return ok;
}

void jDib16::LetPixelsGo(const jFile& file, int64_t start) {
  const char16_t* path = file.GetPath();
  // The copy is dropped only if the record can be found again. Without a start offset or a file
  // path it stays in memory.
  if (start < 0 || path == nullptr || path[0] == 0 || texture == 0) return;
  // The images of one file share its path.
  thread_local std::shared_ptr<const std::u16string> last;
  // Images loaded one after another from the same file share a single string on each thread
  // instead of holding a copy each.
  if (!last || *last != path) last = std::make_shared<const std::u16string>(path);
  sourcePath_ = last;
  sourceOffset_ = start;
  // The length is kept as a cheap sign that the file is still the same; RestorePixels refuses a
  // file of another length.
  sourceLength_ = file.Length();
  std::vector<uint8_t>().swap(pixels);
  CountMemory();
}

// Reads the record again for a lock. One try: a record that no longer reads as it did leaves the
// image without pixels (its texture still draws).
bool jDib16::RestorePixels() {
  if (!sourcePath_ || texture == 0) return false;
  // Moving the path out is what limits this to one try: after a failure the next Lock finds none
  // and returns null at once. After a success the copy simply stays in memory.
  const std::shared_ptr<const std::u16string> path = std::move(sourcePath_);
  jFile& file = OpenImageRecordFile(*path);
  uint32_t code = 0, blend = 0, attr = 0, width = 0, height = 0, count = 0, dataSize = 0;
  uint8_t key[3] = {};
  const bool dxt = IsDxt(textureFormat);
  // The && chain reads the fields in the order of the file and stops at the first failure. The
  // last field exists only in DXT records.
  const bool header = file.IsOpen() && file.Length() == sourceLength_ && file.Seek(sourceOffset_) &&
                      ReadU32(file, code) && ReadU32(file, blend) && ReadU32(file, attr) &&
                      ReadExact(file, key, 3) && ReadU32(file, width) && ReadU32(file, height) &&
                      ReadU32(file, count) && (!dxt || ReadU32(file, dataSize));
  // Size and pixel count must match what Read stored, since the buffer below is sized from the
  // stored values.
  bool ok = header && code == formatCode && (width & 0xFFFF) == textureWidth &&
            (height & 0xFFFF) == textureHeight && count == pixelCount;
  if (ok && dxt) {
    // Bounds the allocation in the same way as Read does.
    ok = dataSize <= static_cast<uint64_t>(std::max<int64_t>(sourceLength_, 0));
    if (ok) {
      std::vector<uint8_t> data(dataSize);
      ok = ReadExact(file, data.data(), dataSize);
      if (ok) pixels = std::move(data);
    }
  } else if (ok) {
    // Sized by the texture's format and not the file's: a 32-bit record on an A4R4G4B4 texture
    // gets two bytes a texel here and is converted again while it is read.
    pixels.assign(size_t{textureWidth} * textureHeight * BytesPerPixel(textureFormat), 0);
    ok = ReadRecordPixels(file, textureFormat);
  }
  if (!ok) {
    std::vector<uint8_t>().swap(pixels);
    PlatformLog("image: the record in [" + Utf16ToUtf8(*path) +
                "] no longer reads as it did; its pixels are not given");
  }
  CountMemory();
  return ok;
}

// Keeps one open file per thread, so restoring many images of one file does not open it each time.
// The reference is shared: the next call may close the file or put another in its place, and the
// position is wherever the last reader left it. Callers test IsOpen and seek first.
jFile& OpenImageRecordFile(const std::u16string& path) {
  // Kept by the file's place and stamp, so a file written again or another working folder's file
  // of the same name is opened afresh.
  struct OpenRecordFile {
    jFile file;
    std::filesystem::path where;
    std::filesystem::file_time_type written;
    uintmax_t size = 0;
  };
  thread_local OpenRecordFile cached;
  const std::optional<std::filesystem::path> resolved = ResolveDataPath(path);
  std::error_code error;
  const std::filesystem::path where =
      resolved ? std::filesystem::absolute(*resolved, error) : std::filesystem::path();
  const std::filesystem::file_time_type written =
      where.empty() ? std::filesystem::file_time_type()
                    : std::filesystem::last_write_time(where, error);
  // Asked only if the time stamp could be read, so `error` still tells of the first failure.
  const uintmax_t size = where.empty() || error ? 0 : std::filesystem::file_size(where, error);
  // A file that cannot be found closes the cached one, so the caller gets a file that is not open
  // and not the previous image's data.
  if (where.empty() || error) {
    cached.file.Close();
    return cached.file;
  }
  if (!cached.file.IsOpen() || cached.where != where || cached.written != written ||
      cached.size != size) {
    cached.file.Close();
    cached.file.Open(path.c_str(), jFile::kBinaryRead);
    cached.where = where;
    cached.written = written;
    cached.size = size;
  }
  return cached.file;
}

bool jDib16::LoadFile(const char16_t* path) {
  if (path == nullptr) return false;
  std::u16string p(path);
  // Keeps what follows the last slash of either kind: "Data/ui/a.bin" gives "a.bin", and a path
  // without one is kept whole. The name is set even if opening the file then fails.
  const size_t cut = p.find_last_of(u"/\\");
  name = cut == std::u16string::npos ? p : p.substr(cut + 1);
  jFile file;
  if (file.OpenChecked(path, jFile::kBinaryRead, false) == 0) return false;
  const bool ok = Read(file, true);
  file.Close();
  return ok;
}

// Replaces the image's texture with a new one. For DXT it also reads the data from `file`, decodes
// and uploads it; otherwise it only makes an empty texture with a zeroed copy, which the caller
// fills and uploads. `out` is 0 on every failure.
bool jDib16::CreateTexture(TextureHandle* out, uint32_t width, uint32_t height, D3DFORMAT format,
                           jFile* file, uint32_t dataSize) {
  if (out != nullptr) *out = 0;
  if (g_pRenderDevice == nullptr || g_pRenderDevice->graphics() == nullptr) return false;
  GraphicsDevice& g = *g_pRenderDevice->graphics();
  const std::u16string path = file != nullptr ? std::u16string(file->GetPath()) : u"";
  // The old texture goes before a new one is made, so the counters stay right and a failure below
  // leaves the image without a texture.
  ReleaseTexture();
  if (IsDxt(format)) {
    if (file == nullptr) return false;
    std::vector<uint8_t> data(dataSize);
    if (!ReadExact(*file, data.data(), dataSize)) return false;
    DecodedImage image;
    std::string error;
    if (!DecodeDds(data.data(), data.size(), image, &error)) {
      PlatformLog("image: " + error);
      return false;
    }
    // The upload takes width times height texels from the decoded buffer, so an image of another
    // size would be read past its end or come out skewed.
    if (image.width != width || image.height != height) {
      PlatformLog("image: DDS size differs from its record; refused");
      return false;
    }
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
      const uint8_t* p = &image.rgba[i];
      // Rebuilds the ARGB value from RGBA bytes for the comparison. The key has alpha 0, so a
      // fully opaque magenta texel is not changed.
      const uint32_t argb =
          (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
      if (argb == kDxtColourKey) std::memset(&image.rgba[i], 0, 4);
    }
    const TextureHandle t = g.CreateTexture(static_cast<int>(width), static_cast<int>(height));
    if (t == 0 || !g.UpdateTexture(t, 0, 0, static_cast<int>(width), static_cast<int>(height),
                                   image.rgba.data(), static_cast<int>(width * 4))) {
      // The handle is not stored in the image yet, so it must be deleted here or it would be lost.
      // TextureCount has not been raised either.
      if (t != 0) g.DeleteTexture(t);
      return false;
    }
    ++TextureCount;
    texture = t;
    textureFormat = format;
    // Four bytes a texel whatever the format, since the upload sends RGBA. The 64-bit start keeps
    // the product from overflowing.
    textureBytes_ = int64_t{width} * height * 4;
    // For DXT the copy is the undecoded DDS data, which Upload decodes again after an unlock.
    pixels = std::move(data);
    CountMemory();
    if (out != nullptr) *out = t;
    return true;
  }
  TextureHandle t = 0;
  // A side of 0 or above the limit is not passed to the device; t stays 0 and the failure is
  // logged below.
  if (width > 0 && height > 0 && width <= kMaxTextureSide && height <= kMaxTextureSide)
    t = g.CreateTexture(static_cast<int>(width), static_cast<int>(height));
  if (t == 0) {
    PlatformLog("Err_NON [" + Utf16ToUtf8(path) + "]");
    return false;
  }
  ++TextureCount;
  texture = t;
  textureFormat = format;
  textureBytes_ = int64_t{width} * height * 4;
  pixels.assign(static_cast<size_t>(width) * height * BytesPerPixel(format), 0);
  CountMemory();
  if (out != nullptr) *out = t;
  return true;
}

uint8_t* jDib16::Lock(uint32_t* pitch) {
  if (texture == 0) return nullptr;
  // An empty copy usually means that LetPixelsGo dropped it, so it is read from the file again.
  // The pointer returned belongs to the image and is good only until the copy is replaced or
  // freed.
  if (pixels.empty() && !RestorePixels()) return nullptr;
  // A row of 100 texels at two bytes gives 200. DXT data has no plain rows, hence 0.
  if (pitch != nullptr)
    *pitch = IsDxt(textureFormat) ? 0 : uint32_t{textureWidth} * BytesPerPixel(textureFormat);
  return pixels.data();
}

void jDib16::Unlock() {
  // Owners write the copy they were given, and some replace it.
  CountMemory();
  if (texture != 0) Upload();
}

bool jDib16::Upload() {
  // Cleared first, so that none of the failing returns leaves a claim about earlier pixels.
  everyTexelOpaque_ = false;
  if (g_pRenderDevice == nullptr || g_pRenderDevice->graphics() == nullptr || texture == 0)
    return false;
  GraphicsDevice& g = *g_pRenderDevice->graphics();
  if (IsDxt(textureFormat)) {
    DecodedImage image;
    if (!DecodeDds(pixels.data(), pixels.size(), image, nullptr) || image.width != textureWidth ||
        image.height != textureHeight)
      return false;
    return g.UpdateTexture(texture, 0, 0, textureWidth, textureHeight, image.rgba.data(),
                           textureWidth * 4);
  }
  const size_t count = static_cast<size_t>(textureWidth) * textureHeight;
  // An unlock without a lock of an image that let its copy go has nothing to send.
  if (count == 0 || pixels.size() < count * BytesPerPixel(textureFormat)) return false;
  // Every byte is written by the conversion: the area is not cleared first.
  const size_t bytes = count * 4;
  const auto rgba = std::make_unique_for_overwrite<uint8_t[]>(bytes);
  ConvertToRgba(textureFormat, pixels.data(), count, rgba.get());
  if (!g.UpdateTexture(texture, 0, 0, textureWidth, textureHeight, rgba.get(), textureWidth * 4))
    return false;
  // The AND of all alpha bytes stays 0xFF only if every one of them is 0xFF; a single 0xFE shows.
  // Images above the limit are not scanned, so false can also mean that nobody looked.
  if (count <= kOpaqueScanTexels) {
    uint8_t alpha = 0xFF;
    for (size_t i = 3; i < bytes; i += 4) alpha &= rgba[i];
    everyTexelOpaque_ = alpha == 0xFF;
  }
  return true;
}

namespace {

// An additive image (blend kind 1) adds; every other kind blends by alpha.
void SetImageBlend(CRenderDevice& dev, const jDib16& image) {
  dev.SetBlendMode(image.blendKind == 1 ? 0x400 : 0);
}

// DrawTexturedQuad of the whole texture (u, v 0 to 1) on a device known to be there, inline in
// the draws of whole images: one step from the image to the device for nearly every quad drawn.
// `plain`: the box is the texture's own size (mirrored or not), so the device may take the quad
// as mapping its texels one to one.
[[gnu::always_inline]] inline void DrawWholeTexture(CRenderDevice& dev, const jDib16& image,
                                                    int32_t x, int32_t y, int32_t width,
                                                    int32_t height, uint32_t colour,
                                                    bool plain = false) {
  SetImageBlend(dev, image);
  // uStart + uSize / 2.0f of 0 and 1 is 0.5f exactly.
  const float constants[8] = {static_cast<float>(x) + static_cast<float>(width) / 2.0f,
                              static_cast<float>(y) + static_cast<float>(height) / 2.0f,
                              static_cast<float>(width),
                              static_cast<float>(height),
                              0.5f,
                              0.5f,
                              1.0f,
                              1.0f};
  // The two calls take the same values; only the promise about the texel mapping differs.
  if (plain) {
    dev.DrawPlainQuad(colour, constants, UnitQuad);
  } else {
    dev.DrawQuad(colour, constants, UnitQuad);
  }
}

}  // namespace

void DrawTexturedQuad(jDib16* image, int32_t x, int32_t y, int32_t width, int32_t height,
                      float uStart, float vStart, float uSize, float vSize, uint32_t colour) {
  CRenderDevice* dev = g_pRenderDevice;
  // Tests the device and the image but binds no texture: the caller has to do that first.
  if (dev == nullptr || image == nullptr) return;
  SetImageBlend(*dev, *image);
  // The quad is given by its centre and size, and the texture range likewise. x = 10 with width 20
  // has its centre at 20, and so has x = 30 with width -20: the same pixels, mirrored.
  const float constants[8] = {static_cast<float>(x) + static_cast<float>(width) / 2.0f,
                              static_cast<float>(y) + static_cast<float>(height) / 2.0f,
                              static_cast<float>(width),
                              static_cast<float>(height),
                              uStart + uSize / 2.0f,
                              vStart + vSize / 2.0f,
                              uSize,
                              vSize};
  dev->DrawQuad(colour, constants, UnitQuad);
}

namespace {

bool Ready(const jDib16& image) {
  // Has to hold before Bind, which uses the device without a check of its own.
  return g_pRenderDevice != nullptr && image.texture != 0;
}

void Bind(const jDib16& image) {
  g_pRenderDevice->BindTexture(image.texture);
}

// A scale or a growth comes from a file or a server and may be anything: the sides and edges
// drawn from it stay within this many pixels, far beyond any screen, so neither the conversion
// nor the sums and the mirroring on them overflow. Inside it they truncate as a cast does.
constexpr double kDrawExtent = 16777216.0;

int32_t DrawSide(double pixels) {
  return FloatToInt(std::clamp(pixels, -kDrawExtent, kDrawExtent));
}

int32_t ClampedInt(int64_t v) {
  // Holds a 64-bit sum at the end of the int32_t range where a cast would wrap round.
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int32_t DrawEdge(int32_t x, double pixels) {
  // Added as double, so an x near the end of its range does not overflow as an int sum would.
  return FloatToInt(static_cast<double>(x) + DrawSide(pixels));
}

// A scaled draw's box before any rotation: its left edge and width (negative where flip -1
// mirrors it, the left edge then at the right of the display size) and its height.
struct ScaledBox {
  int32_t left, width, height;
};

inline ScaledBox ScaledBoxOf(const jDib16& image, int32_t x, int8_t flip, float scaleX,
                             float scaleY) {
  // The size comes from the texture but the mirrored edge from the display size. With a texture 64
  // wide, a display width of 50, x = 100 and scale 1, a mirrored box has left 150 and width -64:
  // the displayed 50 columns land on 100 to 150, as they do unmirrored, and the padding falls to
  // the left.
  ScaledBox box{x, DrawSide(image.textureWidth * scaleX), DrawSide(image.textureHeight * scaleY)};
  if (flip == -1) {
    box.left = DrawEdge(x, image.displayWidth * scaleX);
    box.width = -box.width;
  }
  return box;
}

// DrawTransformedXY without rotation, nearly every draw: straight to the quad.
[[gnu::always_inline]] inline void DrawScaledUnrotated(const jDib16& image, int32_t x, int32_t y,
                                                       int8_t flip, float scaleX, float scaleY,
                                                       uint32_t colour) {
  if (!Ready(image)) return;
  const Rect& clip = DrawClipRect;
  // Leaves before binding when the displayed part lies wholly beyond one side of the clip
  // rectangle.
  if (image.displayWidth * scaleX + x < clip.left || image.displayHeight * scaleY + y < clip.top ||
      x >= clip.right || y >= clip.bottom)
    return;
  Bind(image);
  // Only a scale of exactly 1 in both directions is passed on as plain, because then the box has
  // the texture's own size.
  const ScaledBox box = ScaledBoxOf(image, x, flip, scaleX, scaleY);
  DrawWholeTexture(*g_pRenderDevice, image, box.left, y, box.width, box.height, colour,
                   scaleX == 1.0f && scaleY == 1.0f);
}

}  // namespace

void jDib16::DrawSourceRectEx(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right,
                              int32_t bottom, uint32_t colour, int32_t, int32_t) {
  if (!Ready(*this)) return;
  // Tests the size of the whole texture and not that of the source rectangle.
  if (textureWidth + x < DrawClipRect.left || textureHeight + y < DrawClipRect.top ||
      x >= DrawClipRect.right || y >= DrawClipRect.bottom)
    return;
  Bind(*this);
  const float tw = textureWidth, th = textureHeight;
  // Pixels become fractions of the texture: left 64 and right 128 of a texture 256 wide give a
  // start of 0.25 and a size of 0.25.
  const float u = left / tw, v = top / th;
  DrawTexturedQuad(this, x, y, right - left, bottom - top, u, v, right / tw - u, bottom / th - v,
                   colour);
}

void jDib16::DrawSourceRect(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right,
                            int32_t bottom, uint32_t colour) {
  DrawSourceRectEx(x, y, left, top, right, bottom, colour, 0, 0);
}

bool jDib16::DrawQuadRun(QuadRunId run, uint32_t colour) {
  if (!Ready(*this)) return false;
  CRenderDevice* dev = g_pRenderDevice;
  const int quads = dev->QuadRunQuads(run);
  // A run that drew nothing set no states either.
  if (quads <= 0) return quads == 0;
  Bind(*this);
  SetImageBlend(*dev, *this);
  return dev->DrawQuadRun(run, colour, UnitQuad);
}

void jDib16::DrawStretched(int32_t x, int32_t y, int32_t width, int32_t height, int8_t flip,
                           uint32_t colour, int32_t, int32_t) {
  if (!Ready(*this) ||
      StretchedDrawMissesClip(DrawClipRect, displayWidth, displayHeight, x, y, width, height))
    return;
  Bind(*this);
  if (flip == -1) {
    // Mirroring starts at the right edge with a negative width. Both are worked out in 64 bits,
    // because x + width may overflow and the lowest int32_t has no positive counterpart.
    DrawWholeTexture(*g_pRenderDevice, *this, ClampedInt(int64_t{x} + width), y,
                     ClampedInt(-int64_t{width}), height, colour);
  } else {
    DrawWholeTexture(*g_pRenderDevice, *this, x, y, width, height, colour);
  }
}

void jDib16::DrawStretchedF(int32_t x, int32_t y, float width, float height, int8_t flip,
                            uint32_t colour, int32_t, int32_t) {
  if (!Ready(*this)) return;
  if (displayWidth + x + width < DrawClipRect.left ||
      displayHeight + y + height < DrawClipRect.top || x >= DrawClipRect.right ||
      y >= DrawClipRect.bottom)
    return;
  Bind(*this);
  // The fraction is cut off here, so a width of 20.9 draws 20 pixels.
  const int32_t w = DrawSide(width), h = DrawSide(height);
  if (flip == -1) {
    DrawTexturedQuad(this, FloatToInt(x + std::clamp<float>(width, -kDrawExtent, kDrawExtent)), y,
                     -w, h, 0.0f, 0.0f, 1.0f, 1.0f, colour);
  } else {
    DrawTexturedQuad(this, x, y, w, h, 0.0f, 0.0f, 1.0f, 1.0f, colour);
  }
}

void jDib16::DrawStretchedPlus(int32_t x, int32_t y, int32_t width, int32_t height, int8_t flip,
                               uint32_t colour) {
  // Adds the texture's padding to the requested size: width 100 with a texture of 64 and a display
  // width of 50 draws 114.
  DrawStretched(x, y, width + textureWidth - displayWidth, height + textureHeight - displayHeight,
                flip, colour);
}

void jDib16::DrawStretchedPlusF(float x, float y, float width, float height, int8_t flip,
                                uint32_t colour) {
  DrawStretchedF(FloatToInt(x), FloatToInt(y), textureWidth + width - displayWidth,
                 textureHeight + height - displayHeight, flip, colour);
}

void jDib16::DrawRotated(int32_t x, int32_t y, int32_t width, int32_t height, float angle,
                         uint32_t colour, float shiftX, float shiftY) {
  Matrix4 t, r;
  // Ordinary shifts turn the quad in the screen plane. A shift of 10000 or more is a switch for
  // another axis: in shiftY it selects the Y axis, otherwise in shiftX the X axis. The caller must
  // have checked Ready and bound the texture, because the device is used here without a test.
  if (shiftX < 10000.0f && shiftY < 10000.0f) {
    t = Matrix4::Translation(shiftX, shiftY, 0.0f);
    r = Matrix4::RotationZ(angle * 3.1415f / 180.0f);
  } else {
    float p = shiftX;
    if (shiftY >= 10000.0f) {
      r = Matrix4::RotationY(angle * 3.1415f / 180.0f);
    } else {
      // Takes the switch value off again, so a shiftX of 10025 means a shift of 25.
      p -= 10000.0f;
      r = Matrix4::RotationX(angle * 3.1415f / 180.0f);
    }
    const double a = angle * 0.017453292519943278;
    const float q = static_cast<float>(p * std::cos(a) - p * std::sin(a));
    t = Matrix4::Translation(q, static_cast<float>(q * std::sin(a) + q * std::cos(a)), 0.0f);
  }
  // The product of the two transposes in this order equals the transpose of r * t, which is the
  // rotation followed by the shift.
  const Matrix4 m = t.Transposed() * r.Transposed();
  g_pRenderDevice->SetVertexShaderConstantF(4, &m.m[0][0], 4);
  DrawTexturedQuad(this, x, y, width, height, 0.0f, 0.0f, 1.0f, 1.0f, colour);
  const Matrix4 identity = Matrix4::Identity();
  // The four constants from 4 on keep their values between draws. The unrotated draws do not set
  // them, so without the identity here the next quad would come out turned as well.
  g_pRenderDevice->SetVertexShaderConstantF(4, &identity.m[0][0], 4);
}

void jDib16::DrawTransformed(int32_t x, int32_t y, int8_t flip, float scale, float angle,
                             uint32_t colour, float shiftX, float shiftY) {
  DrawTransformedXY(x, y, flip, scale, scale, angle, colour, shiftX, shiftY);
}

void jDib16::DrawTransformedXY(int32_t x, int32_t y, int8_t flip, float scaleX, float scaleY,
                               float angle, uint32_t colour, float shiftX, float shiftY) {
  // Only an angle of exactly 0 takes the direct way; 360 goes through the matrices. The rotated
  // way has no clip test, since the box before rotation does not tell where the corners end up.
  if (angle == 0.0f) {
    DrawScaledUnrotated(*this, x, y, flip, scaleX, scaleY, colour);
    return;
  }
  if (!Ready(*this)) return;
  Bind(*this);
  const ScaledBox box = ScaledBoxOf(*this, x, flip, scaleX, scaleY);
  DrawRotated(box.left, y, box.width, box.height, angle, colour, shiftX, shiftY);
}

void jDib16::DrawTransformedGrow(int32_t x, int32_t y, int8_t flip, float growWidth,
                                 float growHeight, float angle, uint32_t colour, float shiftX,
                                 float shiftY) {
  if (!Ready(*this)) return;
  // The clip test is left out for a rotated image, whose corners may reach the screen although the
  // upright box does not.
  if (angle == 0.0f && (displayWidth + growWidth + x < DrawClipRect.left ||
                        displayHeight + growHeight + y < DrawClipRect.top ||
                        x >= DrawClipRect.right || y >= DrawClipRect.bottom))
    return;
  Bind(*this);
  // Growth is in pixels, not a factor: a texture 64 wide with growWidth 10 is drawn 74 wide, and a
  // negative growth shrinks it.
  int32_t w = DrawSide(textureWidth + growWidth);
  const int32_t h = DrawSide(textureHeight + growHeight);
  int32_t left = x;
  if (flip == -1) {
    // As in ScaledBoxOf, the mirrored edge comes from the display size, here with the growth
    // added.
    left = DrawEdge(x, displayWidth + growWidth);
    w = -w;
  }
  if (angle != 0.0f) {
    DrawRotated(left, y, w, h, angle, colour, shiftX, shiftY);
  } else {
    DrawTexturedQuad(this, left, y, w, h, 0.0f, 0.0f, 1.0f, 1.0f, colour);
  }
}

void jDib16::DrawEx(int32_t x, int32_t y, int8_t flip, float scale, float angle, uint32_t colour,
                    float shiftX, float shiftY) {
  if (StretchOnlyDrawMode != 0) {
    // In this mode angle and shifts are ignored and the scale becomes a size: with texture and
    // display width both 64, a scale of 0.5 gives 64 + 32 - 64 = 32.
    DrawStretched(x, y, DrawSide(textureWidth + scale * textureWidth - displayWidth),
                  DrawSide(textureHeight + scale * textureHeight - displayHeight), flip, colour);
    return;
  }
  // Nearly every sprite frame's draw: one step from here to the quad.
  if (angle == 0.0f) {
    DrawScaledUnrotated(*this, x, y, flip, scale, scale, colour);
    return;
  }
  DrawTransformedXY(x, y, flip, scale, scale, angle, colour, shiftX, shiftY);
}

void jDib16::DrawSourceRectScaled(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right,
                                  int32_t bottom, int8_t flip, float scale, uint32_t colour,
                                  float shiftX, float shiftY) {
  // The rectangle has to lie inside the texture; otherwise nothing is drawn.
  if (left < 0 || top < 0 || right > textureWidth || bottom > textureHeight) return;
  if (x + (right - left) + 1 < 0 || y + (bottom - top) + 1 < 0) return;
  // Tests the image's own clipRect, set with SetClipRect; the draw called below tests the global
  // DrawClipRect as well.
  if (x > clipRect.right || y > clipRect.bottom) return;
  // The whole image is drawn, moved so that at scale 1 the rectangle's corner lands on x, y: with
  // left 30 and x 100 it starts at 70. The rectangle itself decides only whether and where, not
  // which part is drawn.
  DrawTransformed(x - left, y - top, flip, scale, 0.0f, colour, shiftX, shiftY);
}

void jDib16::DrawSourceRectStretched(int32_t x, int32_t y, int32_t width, int32_t height,
                                     int32_t left, int32_t top, int32_t right, int32_t bottom,
                                     int8_t flip, uint32_t colour, int32_t, int32_t) {
  // Here the rectangle is measured in the stretched image, so its limits are width and height and
  // not the texture's sides.
  if (left < 0 || top < 0 || right > width || bottom > height) return;
  if (x + (right - left) + 1 < 0 || y + (bottom - top) + 1 < 0) return;
  if (x > clipRect.right || y > clipRect.bottom) return;
  DrawStretched(x - left, y - top, width, height, flip, colour);
}

}  // namespace vaelmoor
