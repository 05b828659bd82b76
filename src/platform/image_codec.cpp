/*
 * Converts BMP, icon bitmap, PNG and JPEG bytes to top-row-first 0xAARRGGBB pixels and encodes
 * such pixels as BMP, JPEG, PNG or TGA; it also scales images and converts pixels to and from 565.
 * DecodeImage picks a decoder by the leading bytes, and both bitmap entry points end in
 * DecodeDibAt. The decoders check the declared size with SizeOk before allocating pixels, and
 * report failure as an empty optional with a reason in the optional error string. libpng's reader
 * and libjpeg report errors through callbacks that longjmp back into the calling function, so
 * objects with destructors are made before setjmp there.
 */
#include "platform/image_codec.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform_settings.h"

namespace vaelmoor {

// DecodePng lets libpng write B, G, R, A bytes straight into the uint32_t pixels, which reads back
// as 0xAARRGGBB only in this byte order.
static_assert(std::endian::native == std::endian::little,
              "pixel words are read and written as little-endian memory");

namespace {

// File layouts, little-endian, no padding.
#pragma pack(push, 1)
struct BmpFileHeader {
  uint16_t type;  // "BM"
  uint32_t fileSize;
  uint16_t reserved1;
  uint16_t reserved2;
  uint32_t pixelOffset;
};
// Both header structs serve for sizeof and offsetof alone. Fields are read and written byte by
// byte at those offsets, so the input needs no alignment.
struct BmpInfoHeader {
  uint32_t size;
  int32_t width;
  int32_t height;
  uint16_t planes;
  uint16_t bitCount;
  uint32_t compression;
  uint32_t imageSize;
  int32_t xPelsPerMeter;
  int32_t yPelsPerMeter;
  uint32_t colorsUsed;
  uint32_t colorsImportant;
};
#pragma pack(pop)
static_assert(sizeof(BmpFileHeader) == 14);
static_assert(sizeof(BmpInfoHeader) == 40);

// Uncompressed pixels with fixed channel positions are 0; 3 brings red, green and blue masks, and
// 6 adds an alpha mask.
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;

// Returns false so that a caller can use it in an expression; a null error means that nobody wants
// the reason.
bool Fail(std::string* error, const char* reason) {
  if (error) *error = reason;
  return false;
}

uint16_t Le16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Stores the low byte first. The vector must already reach past the last byte written, as nothing
// here grows it.
void Put16(std::vector<uint8_t>& out, size_t at, uint16_t v) {
  out[at] = static_cast<uint8_t>(v);
  out[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// One channel of a bit-field pixel, scaled to 8 bits.
struct Field {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;
  explicit Field(uint32_t m) : mask(m) {
    // A missing channel stops here: a zero mask has 32 trailing zeros, and shifting a 32-bit value
    // by 32 is undefined.
    if (mask == 0) return;
    // Mask 0xF800 gives shift 11 and max 31.
    shift = std::countr_zero(mask);
    max = mask >> shift;
  }
  uint32_t Get(uint32_t v) const {
    if (mask == 0) return 0;
    uint32_t c = (v & mask) >> shift;
    // Rounds to nearest: with max 31, a raw 16 becomes (4080 + 15) / 31 = 132 and 31 becomes 255.
    // The product is 64-bit because a wide mask would overflow 32 bits.
    return static_cast<uint32_t>((static_cast<uint64_t>(c) * 255 + max / 2) / max);
  }
};

// Checked before any pixel is allocated: a header may declare any size.
bool SizeOk(int64_t w, int64_t h) {
  // Taking 64-bit sides lets unsigned PNG and JPEG sizes and negated bitmap heights arrive without
  // wrapping.
  const int64_t most = GetPlatformSettings().max_texture_side;
  return w >= 1 && h >= 1 && w <= most && h <= most;
}

// Decodes the header at dib[0] with pixels at dib[pixelOffset] (or right after the palette
// when pixelOffset is 0).
std::optional<ImageArgb> DecodeDibAt(std::span<const uint8_t> dib, size_t pixelOffset,
                                     bool iconMask, std::string* error) {
  // Fail returns bool, so the error returns below pair it with this empty result through the comma
  // operator.
  std::optional<ImageArgb> none;
  if (dib.size() < sizeof(BmpInfoHeader)) return Fail(error, "bitmap header truncated"), none;
  const uint8_t* d = dib.data();
  const uint32_t headerSize = Le32(d + offsetof(BmpInfoHeader, size));
  // The shorter 12-byte header form is refused here; longer headers are accepted as long as they
  // lie inside the data.
  if (headerSize < sizeof(BmpInfoHeader) || headerSize > dib.size()) {
    return Fail(error, "unsupported bitmap header"), none;
  }
  // The cast through int32_t keeps the sign, so a negative width fails SizeOk. Widening to 64 bits
  // lets even the lowest 32-bit height be negated.
  const int64_t width = static_cast<int32_t>(Le32(d + offsetof(BmpInfoHeader, width)));
  int64_t height = static_cast<int32_t>(Le32(d + offsetof(BmpInfoHeader, height)));
  const uint16_t bpp = Le16(d + offsetof(BmpInfoHeader, bitCount));
  const uint32_t compression = Le32(d + offsetof(BmpInfoHeader, compression));
  const uint32_t colorsUsed = Le32(d + offsetof(BmpInfoHeader, colorsUsed));

  bool topDown = false;
  if (iconMask) {
    // An icon's header counts the colour rows and the mask rows together: a 32-pixel icon declares
    // 64.
    if (height <= 0 || height % 2 != 0) return Fail(error, "bad icon image height"), none;
    height /= 2;
  } else if (height < 0) {
    // A negative height marks rows stored top first; otherwise the bottom row comes first.
    topDown = true;
    height = -height;
  }
  if (!SizeOk(width, height)) return Fail(error, "bad bitmap size"), none;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
    return Fail(error, "unsupported bit depth"), none;
  }

  // Channel masks for 16 and 32 bits.
  uint32_t rMask = 0, gMask = 0, bMask = 0, aMask = 0;
  // Moves past the masks and then the palette as they are found, to end where pixels start if no
  // offset was given.
  size_t afterHeader = headerSize;
  if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
    if (bpp != 16 && bpp != 32) return Fail(error, "bit fields need 16 or 32 bits"), none;
    const size_t maskCount = compression == kBiAlphaBitfields ? 4 : 3;
    const uint8_t* m;
    // Three masks fit inside a header of 52 bytes or more and four inside one of 56. With a
    // shorter header they follow it and push the palette and pixels back.
    if (headerSize >= sizeof(BmpInfoHeader) + 4 * maskCount) {
      m = d + sizeof(BmpInfoHeader);  // inside a larger header
    } else {
      if (dib.size() < headerSize + 4 * maskCount) return Fail(error, "masks truncated"), none;
      m = d + headerSize;
      afterHeader += 4 * maskCount;
    }
    rMask = Le32(m);
    gMask = Le32(m + 4);
    bMask = Le32(m + 8);
    // A header of 56 bytes or more has room for an alpha mask even when the compression value
    // promises three. With a 40-byte header and three masks, the next four bytes are not a mask
    // and must not be read as one.
    if (maskCount == 4 || headerSize >= sizeof(BmpInfoHeader) + 16) aMask = Le32(m + 12);
  } else if (compression == kBiRgb) {
    if (bpp == 16) {
      // Five bits a channel with the top bit unused.
      rMask = 0x7C00, gMask = 0x03E0, bMask = 0x001F;
    } else if (bpp == 32) {
      rMask = 0x00FF0000, gMask = 0x0000FF00, bMask = 0x000000FF;
      // Taken provisionally: whether the top byte really holds alpha is settled after the pixels
      // are read.
      if (iconMask) aMask = 0xFF000000;
    }
  } else {
    return Fail(error, "compressed bitmaps are not supported"), none;
  }

  std::vector<uint32_t> palette;
  if (bpp <= 8) {
    const uint64_t maxColors = uint64_t{1} << bpp;
    const uint64_t count = colorsUsed == 0 ? maxColors : colorsUsed;
    // The cap of 256 applies to every palette depth, so a 4-bit file may declare more entries than
    // its pixels can name.
    if (count > 256 || afterHeader + count * 4 > dib.size()) {
      return Fail(error, "palette truncated"), none;
    }
    // Sized for every index the depth can express, not for the declared count. A 4-bit file with 5
    // colours gets 16 entries, the last 11 opaque black, so a stray index cannot read past the
    // end.
    palette.resize(maxColors, Argb(255, 0, 0, 0));
    for (uint64_t i = 0; i < count && i < maxColors; ++i) {
      const uint8_t* p = d + afterHeader + i * 4;
      // Entries are stored blue, green, red and a fourth byte, which is ignored.
      palette[i] = Argb(255, p[2], p[1], p[0]);
    }
    // Skips all declared entries, including those beyond what the depth can use, since the pixels
    // follow them.
    afterHeader += static_cast<size_t>(count) * 4;
  }

  const size_t start = pixelOffset != 0 ? pixelOffset : afterHeader;
  // Rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits need 15 bytes and take (120 +
  // 31) / 32 * 4 = 16.
  const uint64_t stride = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
  const uint64_t colourBytes = stride * static_cast<uint64_t>(height);
  // The start is tested first so that the subtraction cannot wrap. After this check, every colour
  // row read below lies inside the data.
  if (start > dib.size() || colourBytes > dib.size() - start) {
    return Fail(error, "pixel data truncated"), none;
  }

  ImageArgb image;
  image.width = static_cast<int32_t>(width);
  image.height = static_cast<int32_t>(height);
  image.pixels.resize(static_cast<size_t>(width * height));
  const Field fr(rMask), fg(gMask), fb(bMask), fa(aMask);
  bool anyAlpha = false;
  for (int64_t row = 0; row < height; ++row) {
    const uint8_t* src = d + start + stride * static_cast<uint64_t>(row);
    // In a bottom-up image of 4 rows, file row 0 lands in output row 3.
    const int64_t y = topDown ? row : height - 1 - row;
    uint32_t* out = image.pixels.data() + y * width;
    for (int64_t x = 0; x < width; ++x) {
      uint32_t px = 0;
      switch (bpp) {
        case 1:
          // The leftmost pixel is the highest bit: x 0 shifts by 7 and x 7 by 0.
          px = palette[(src[x >> 3] >> (7 - (x & 7))) & 1];
          break;
        case 4:
          // An even x takes the high half of its byte and an odd x the low half.
          px = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
          break;
        case 8:
          px = palette[src[x]];
          break;
        case 24:
          px = Argb(255, src[x * 3 + 2], src[x * 3 + 1], src[x * 3]);
          break;
        case 16:
        case 32: {
          uint32_t v = bpp == 16 ? Le16(src + x * 2) : Le32(src + x * 4);
          uint32_t a = aMask != 0 ? fa.Get(v) : 255;
          // One non-zero alpha anywhere is enough to show that an icon carries real transparency.
          if (aMask != 0 && a != 0) anyAlpha = true;
          px = Argb(a, fr.Get(v), fg.Get(v), fb.Get(v));
          break;
        }
      }
      out[x] = px;
    }
  }

  if (iconMask) {
    // A 32-bit icon with some non-zero alpha keeps it and does without the mask, which may then be
    // absent. If all its alpha is zero, the byte counts as unused and the mask decides.
    const bool ownAlpha = bpp == 32 && anyAlpha;
    // The mask has one bit a pixel and directly follows the colour rows, with rows padded to 4
    // bytes: 48 pixels take 8 bytes.
    const uint64_t maskStride = ((static_cast<uint64_t>(width) + 31) / 32) * 4;
    const uint64_t maskStart = start + colourBytes;
    const bool haveMask = maskStart + maskStride * static_cast<uint64_t>(height) <= dib.size();
    if (!ownAlpha) {
      if (!haveMask) return Fail(error, "icon mask truncated"), none;
      if (bpp == 32) {
        for (uint32_t& px : image.pixels) px |= 0xFF000000u;  // alpha-less 32-bit colour
      }
      for (int64_t row = 0; row < height; ++row) {
        const uint8_t* m = d + maskStart + maskStride * static_cast<uint64_t>(row);
        // Mask rows run bottom-up like the colour rows. A set bit clears the whole pixel, colour
        // included.
        uint32_t* out = image.pixels.data() + (height - 1 - row) * width;
        for (int64_t x = 0; x < width; ++x) {
          if ((m[x >> 3] >> (7 - (x & 7))) & 1) out[x] = 0;  // transparent
        }
      }
    }
  } else if (bpp == 32 && compression == kBiRgb) {
    for (uint32_t& px : image.pixels) px |= 0xFF000000u;
  }
  return image;
}

// The manager must stay the first member: libjpeg hands back a pointer to it, which JpegErrorExit
// casts to the whole struct.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  // libjpeg's error_exit must not return, and its default ends the process. The jump goes back to
  // the setjmp of the function that is decoding or encoding.
  std::longjmp(err->jump, 1);
}

// Drops libjpeg's warnings and trace messages, so a damaged file that libjpeg can still decode
// gives an image rather than a failure.
void JpegSilence(j_common_ptr, int) {}

}  // namespace

// Goes by content alone. For PNG the first four bytes are compared here; DecodePng checks all
// eight.
ImageFileKind DetectImageKind(std::span<const uint8_t> b) {
  if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') return ImageFileKind::Bmp;
  if (b.size() >= 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
    return ImageFileKind::Png;
  }
  if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return ImageFileKind::Jpeg;
  return ImageFileKind::Unknown;
}

std::optional<ImageArgb> DecodeImage(std::span<const uint8_t> bytes, std::string* error) {
  switch (DetectImageKind(bytes)) {
    case ImageFileKind::Bmp:
      return DecodeBmp(bytes, error);
    case ImageFileKind::Png:
      return DecodePng(bytes, error);
    case ImageFileKind::Jpeg:
      return DecodeJpeg(bytes, error);
    default:
      Fail(error, "unknown image format");
      return std::nullopt;
  }
}

std::optional<ImageArgb> DecodeBmp(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.size() < sizeof(BmpFileHeader) + sizeof(BmpInfoHeader) || bytes[0] != 'B' ||
      bytes[1] != 'M') {
    Fail(error, "not a BMP file");
    return std::nullopt;
  }
  const uint32_t offset = Le32(bytes.data() + offsetof(BmpFileHeader, pixelOffset));
  // The offset counts from the start of the file and cannot point into the two headers, which take
  // 54 bytes.
  if (offset < sizeof(BmpFileHeader) + sizeof(BmpInfoHeader) || offset > bytes.size()) {
    Fail(error, "bad pixel offset");
    return std::nullopt;
  }
  // Rebases the offset to the info header: 54 in the file becomes 40. It stays above 0, which
  // DecodeDibAt would take as no offset given.
  return DecodeDibAt(bytes.subspan(sizeof(BmpFileHeader)), offset - sizeof(BmpFileHeader), false,
                     error);
}

std::optional<ImageArgb> DecodeDib(std::span<const uint8_t> dib, bool iconMask,
                                   std::string* error) {
  // There is no file header to give an offset, so pixels are expected right after the header,
  // masks and palette.
  return DecodeDibAt(dib, 0, iconMask, error);
}

namespace {

// The file being read and what libpng said on its way.
struct PngReading {
  // One object serves as libpng's error, memory and read pointer, so all the callbacks share it.
  // It has to outlive the png_struct.
  std::span<const uint8_t> bytes;
  size_t at = 0;
  std::jmp_buf jump;
  char said[160] = {};
  bool size_refused = false;
  // Nothing libpng allocates for one file is larger than this.
  size_t allocation_cap = 0;
};

[[noreturn]] void PngErrorExit(png_structp png, png_const_charp message) {
  auto* reading = static_cast<PngReading*>(png_get_error_ptr(png));
  // Copies the text before the jump, as the message may not outlast it; longer text is cut to 159
  // characters.
  std::snprintf(reading->said, sizeof reading->said, "%s", message);
  std::longjmp(reading->jump, 1);
}

// Other warnings are dropped. The flag makes DecodePng report a bad size in place of libpng's own
// text.
void PngWarning(png_structp png, png_const_charp message) {
  // The user limits on width and height are told as warnings before the header's error.
  if (std::strstr(message, "user limit") != nullptr)
    static_cast<PngReading*>(png_get_error_ptr(png))->size_refused = true;
}

// libpng's allocations: one above the cap is refused (libpng then fails the file or skips the
// chunk), whatever a chunk's length or its unpacked size claims.
png_voidp PngAllocate(png_structp png, png_alloc_size_t size) {
  const auto* reading = static_cast<const PngReading*>(png_get_mem_ptr(png));
  if (size == 0 || size > reading->allocation_cap) return nullptr;
  return std::malloc(size);
}

void PngRelease(png_structp, png_voidp block) {
  std::free(block);
}

void PngRead(png_structp png, png_bytep out, size_t count) {
  auto* reading = static_cast<PngReading*>(png_get_io_ptr(png));
  // The position never exceeds the size, so the difference cannot wrap. png_error does not return:
  // it ends in PngErrorExit.
  if (count > reading->bytes.size() - reading->at) png_error(png, "PNG file truncated");
  std::memcpy(out, reading->bytes.data() + reading->at, count);
  reading->at += count;
}

// Every chunk's length must fit the bytes its file has left: libpng allocates some chunks
// (texts) by the length they claim before it reads them.
bool PngChunksFit(std::span<const uint8_t> bytes) {
  // Starts after the signature; the caller has made sure of those 8 bytes.
  size_t at = 8;
  // A chunk takes 12 bytes besides its data: length, type and checksum, 4 each. The length check
  // below keeps the position within the file, so this subtraction never wraps.
  while (bytes.size() - at >= 12) {
    const uint32_t length = (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
                            (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
    if (length > bytes.size() - at - 12) return false;
    // Bytes after the end chunk are not examined.
    if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
    at += 12 + size_t{length};
  }
  // Running out without an end chunk is let through here; PngRead reports the truncation when
  // libpng asks for more.
  return true;
}

}  // namespace

std::optional<ImageArgb> DecodePng(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    Fail(error, "not a PNG file");
    return std::nullopt;
  }
  if (!PngChunksFit(bytes)) {
    Fail(error, "PNG chunk longer than its file");
    return std::nullopt;
  }
  // Everything that lives across the jump is declared before setjmp.
  const PlatformSettings& settings = GetPlatformSettings();
  PngReading reading;
  reading.bytes = bytes;
  reading.at = 8;
  reading.allocation_cap = settings.png_chunk_bytes_max;
  ImageArgb image;
  std::vector<png_bytep> rows;
  // The allocator is passed at creation so that the cap already applies to libpng's first
  // allocations.
  png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &reading, PngErrorExit,
                                             PngWarning, &reading, PngAllocate, PngRelease);
  if (png == nullptr) {
    Fail(error, "PNG reader not made");
    return std::nullopt;
  }
  png_infop info = png_create_info_struct(png);
  // libpng errors raised after this point return here with a non-zero value. The info pointer may
  // still be null, which the destroy call accepts.
  if (info == nullptr || setjmp(reading.jump)) {
    png_destroy_read_struct(&png, &info, nullptr);
    Fail(error, reading.size_refused ? "bad PNG size" : reading.said);
    return std::nullopt;
  }
  // Keeps a zero or negative setting from becoming a zero or huge unsigned limit.
  const auto side = static_cast<png_uint_32>(std::max(settings.max_texture_side, 1));
  // Makes libpng refuse an oversized image while it reads the header, before it sets up row
  // buffers.
  png_set_user_limits(png, side, side);
  png_set_chunk_malloc_max(png, settings.png_chunk_bytes_max);
  png_set_chunk_cache_max(png, settings.png_chunk_count_max);
  png_set_read_fn(png, &reading, PngRead);
  // The read position already stands past the signature, so libpng has to be told not to expect
  // it.
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (!SizeOk(width, height)) {
    png_destroy_read_struct(&png, &info, nullptr);
    Fail(error, "bad PNG size");
    return std::nullopt;
  }
  // Any kind of PNG to 8-bit B, G, R, A in memory order: the 0xAARRGGBB word.
  png_set_expand(png);
  // The conversions must be requested before png_read_update_info. Palettes, low-depth greys and
  // transparency chunks are expanded, 16-bit channels scaled to 8 and greys made RGB; the filler
  // gives images without alpha an opaque one.
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // Rows are written straight into the pixel array, so a row of any other length would miss or
  // overrun its place. The error goes back to the setjmp above.
  if (png_get_rowbytes(png, info) != size_t{width} * 4) png_error(png, "PNG row layout");
  image.width = static_cast<int32_t>(width);
  image.height = static_cast<int32_t>(height);
  image.pixels.resize(size_t{width} * height);
  // These pointers lead into image.pixels, which must not be resized from here on.
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y)
    rows[y] = reinterpret_cast<png_bytep>(image.pixels.data() + size_t{y} * width);
  png_read_image(png, rows.data());
  // Reads the chunks after the pixels; an error there fails the whole decode.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return image;
}

std::optional<ImageArgb> DecodeJpeg(std::span<const uint8_t> bytes, std::string* error) {
  // Everything that lives across the jump is declared before setjmp.
  jpeg_decompress_struct info;
  JpegError err;
  std::vector<uint8_t> row;
  ImageArgb image;
  info.err = jpeg_std_error(&err.manager);
  err.manager.error_exit = JpegErrorExit;
  err.manager.emit_message = JpegSilence;
  err.message[0] = '\0';
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    Fail(error, err.message[0] ? err.message : "bad JPEG file");
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, const_cast<unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Checked between the header and jpeg_start_decompress, which is where the working buffers are
  // set up.
  if (!SizeOk(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    Fail(error, "bad JPEG size");
    return std::nullopt;
  }
  // Has to be set after the header is read, which picks a default, and before decompression
  // starts. A file whose colours libjpeg cannot convert to RGB fails at the start call.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  image.width = static_cast<int32_t>(info.output_width);
  image.height = static_cast<int32_t>(info.output_height);
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  row.resize(static_cast<size_t>(info.output_width) * info.output_components);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    // Taken before the read, because jpeg_read_scanlines advances output_scanline.
    const JDIMENSION y = info.output_scanline;
    // Stopping early does not yield a partial image: jpeg_finish_decompress raises an error when
    // scanlines are left, and that goes to the setjmp branch.
    if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
    uint32_t* out = image.pixels.data() + static_cast<size_t>(y) * image.width;
    for (int32_t x = 0; x < image.width; ++x) {
      out[x] = Argb(255, row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return image;
}

ImageArgb ScaleBilinear(const ImageArgb& source, int32_t width, int32_t height) {
  ImageArgb out;
  // An empty source or target size gives back an image without pixels.
  if (width < 1 || height < 1 || source.width < 1 || source.height < 1) return out;
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<size_t>(width) * height);
  auto position = [](int32_t i, int32_t from, int32_t to, int32_t& i0, int32_t& i1, double& f) {
    // Maps pixel centres to pixel centres. Going from 4 to 2, target 0 falls at 0.5 * 4 / 2 - 0.5
    // = 0.5, halfway between source pixels 0 and 1. Going from 2 to 4 it gives -0.25, which the
    // clamp moves to 0.
    double p = (i + 0.5) * from / to - 0.5;
    p = std::clamp(p, 0.0, static_cast<double>(from - 1));
    i0 = static_cast<int32_t>(std::floor(p));
    // At the last source pixel the neighbour is the pixel itself, so nothing is read past the
    // edge.
    i1 = std::min(i0 + 1, from - 1);
    f = p - i0;
  };
  for (int32_t y = 0; y < height; ++y) {
    int32_t y0, y1;
    double fy;
    position(y, source.height, height, y0, y1, fy);
    for (int32_t x = 0; x < width; ++x) {
      int32_t x0, x1;
      double fx;
      position(x, source.width, width, x0, x1, fx);
      const uint32_t p00 = source.At(x0, y0), p10 = source.At(x1, y0);
      const uint32_t p01 = source.At(x0, y1), p11 = source.At(x1, y1);
      uint32_t result = 0;
      // Blends the four channels independently, alpha included, across x on two rows and then
      // between the rows.
      for (int shift = 0; shift < 32; shift += 8) {
        auto c = [shift](uint32_t p) { return static_cast<double>((p >> shift) & 0xFF); };
        const double top = c(p00) + (c(p10) - c(p00)) * fx;
        const double bottom = c(p01) + (c(p11) - c(p01)) * fx;
        const double v = top + (bottom - top) * fy;
        // Rounds halves up, so 127.5 becomes 128.
        const uint32_t channel = static_cast<uint32_t>(std::clamp(std::floor(v + 0.5), 0.0, 255.0));
        result |= channel << shift;
      }
      out.pixels[static_cast<size_t>(y) * width + x] = result;
    }
  }
  return out;
}

// Drops alpha and the low bits without rounding: red 255, green 128 and blue 64 become 31, 32 and
// 8, giving 0xFC08.
uint16_t QuantiseTo565(uint32_t argb) {
  const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

uint32_t Expand565(uint16_t pixel) {
  const uint32_t r = (pixel >> 11) & 0x1F, g = (pixel >> 5) & 0x3F, b = pixel & 0x1F;
  // Repeats each channel's top bits in its low bits so that full scale stays full: 31 becomes 248
  // | 7 = 255. 0xFC08 gives 0xFFFF8242, and quantising that again returns 0xFC08.
  return Argb(255, (r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}

std::vector<uint8_t> EncodeBmp24(const ImageArgb& image) {
  const size_t stride = ((static_cast<size_t>(image.width) * 24 + 31) / 32) * 4;
  const size_t headers = sizeof(BmpFileHeader) + sizeof(BmpInfoHeader);
  const size_t pixelBytes = stride * static_cast<size_t>(image.height);
  // Zero-filled, so row padding and the header fields not written below stay 0.
  std::vector<uint8_t> out(headers + pixelBytes, 0);
  Put16(out, offsetof(BmpFileHeader, type), 0x4D42);  // "BM"
  Put32(out, offsetof(BmpFileHeader, fileSize), static_cast<uint32_t>(out.size()));
  Put32(out, offsetof(BmpFileHeader, pixelOffset), static_cast<uint32_t>(headers));
  const size_t info = sizeof(BmpFileHeader);
  Put32(out, info + offsetof(BmpInfoHeader, size), sizeof(BmpInfoHeader));
  Put32(out, info + offsetof(BmpInfoHeader, width), static_cast<uint32_t>(image.width));
  // A positive height declares bottom-up rows, which the row placement below has to match.
  Put32(out, info + offsetof(BmpInfoHeader, height), static_cast<uint32_t>(image.height));
  Put16(out, info + offsetof(BmpInfoHeader, planes), 1);
  Put16(out, info + offsetof(BmpInfoHeader, bitCount), 24);
  Put32(out, info + offsetof(BmpInfoHeader, compression), kBiRgb);
  Put32(out, info + offsetof(BmpInfoHeader, imageSize), static_cast<uint32_t>(pixelBytes));
  Put32(out, info + offsetof(BmpInfoHeader, xPelsPerMeter), 3780);  // 96 dots per inch
  Put32(out, info + offsetof(BmpInfoHeader, yPelsPerMeter), 3780);
  for (int32_t y = 0; y < image.height; ++y) {
    uint8_t* row = out.data() + headers + stride * static_cast<size_t>(image.height - 1 - y);
    for (int32_t x = 0; x < image.width; ++x) {
      const uint32_t p = image.At(x, y);
      row[x * 3] = static_cast<uint8_t>(p);
      row[x * 3 + 1] = static_cast<uint8_t>(p >> 8);
      row[x * 3 + 2] = static_cast<uint8_t>(p >> 16);
    }
  }
  return out;
}

}  // namespace vaelmoor

namespace vaelmoor {

// Alpha is not stored. A pixel count that does not match the size, or any libjpeg error, gives an
// empty vector.
std::vector<uint8_t> EncodeJpeg(const ImageArgb& image, int32_t quality) {
  if (image.width < 1 || image.height < 1 ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height)
    return {};
  // Everything that lives across the jump is declared before setjmp.
  jpeg_compress_struct info;
  JpegError err;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  std::vector<uint8_t> row(static_cast<size_t>(image.width) * 3);
  std::vector<uint8_t> out;
  info.err = jpeg_std_error(&err.manager);
  err.manager.error_exit = JpegErrorExit;
  err.manager.emit_message = JpegSilence;
  err.message[0] = '\0';
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return {};
  }
  jpeg_create_compress(&info);
  // Given a null buffer, libjpeg allocates one with malloc and replaces it as the output grows.
  // The caller owns it, hence the free on both ways out.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set first; they also reset the
  // quality, so that is set after.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  // jpeg_write_scanlines advances next_scanline, which drives the loop and picks the source row.
  while (info.next_scanline < info.image_height) {
    const uint32_t* in =
        image.pixels.data() + static_cast<size_t>(info.next_scanline) * image.width;
    for (int32_t x = 0; x < image.width; ++x) {
      row[x * 3] = static_cast<uint8_t>(in[x] >> 16);
      row[x * 3 + 1] = static_cast<uint8_t>(in[x] >> 8);
      row[x * 3 + 2] = static_cast<uint8_t>(in[x]);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // The final pointer and size are known only once jpeg_finish_compress has flushed the output.
  out.assign(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

// Keeps alpha. Pixels are reordered into R, G, B, A bytes first, the layout that PNG_FORMAT_RGBA
// names.
std::vector<uint8_t> EncodePng(const ImageArgb& image) {
  if (image.width < 1 || image.height < 1 ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height)
    return {};
  std::vector<uint8_t> rgba(image.pixels.size() * 4);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const uint32_t px = image.pixels[i];
    rgba[i * 4] = static_cast<uint8_t>(px >> 16);
    rgba[i * 4 + 1] = static_cast<uint8_t>(px >> 8);
    rgba[i * 4 + 2] = static_cast<uint8_t>(px);
    rgba[i * 4 + 3] = static_cast<uint8_t>(px >> 24);
  }
  png_image png;
  // libpng requires the control structure to start zeroed, its opaque pointer above all.
  std::memset(&png, 0, sizeof(png));
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer this call only works out the size needed; the second call writes. The zero row
  // stride means that rows are tightly packed.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

std::vector<uint8_t> EncodeTga32(const ImageArgb& image) {
  // The header holds each side in 16 bits, so larger images are refused.
  if (image.width < 1 || image.height < 1 || image.width > 0xFFFF || image.height > 0xFFFF ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height)
    return {};
  std::vector<uint8_t> out(18 + image.pixels.size() * 4, 0);
  out[2] = 2;  // uncompressed true colour
  // Low byte first: a width of 300 is stored as 0x2C, 0x01.
  out[12] = static_cast<uint8_t>(image.width);
  out[13] = static_cast<uint8_t>(image.width >> 8);
  out[14] = static_cast<uint8_t>(image.height);
  out[15] = static_cast<uint8_t>(image.height >> 8);
  out[16] = 32;
  out[17] = 0x28;  // top-left origin, 8 alpha bits
  size_t at = 18;
  // Pixels go out in B, G, R, A order and in their existing row order, which the top-left origin
  // flag allows without a flip.
  for (uint32_t px : image.pixels) {
    out[at++] = static_cast<uint8_t>(px);
    out[at++] = static_cast<uint8_t>(px >> 8);
    out[at++] = static_cast<uint8_t>(px >> 16);
    out[at++] = static_cast<uint8_t>(px >> 24);
  }
  return out;
}

}  // namespace vaelmoor
