/*
 * Computes MD5 and SHA-256 digests and builds hex text from them. For both, a context goes through
 * Init, then Updates, then Final; it carries the bytes that do not yet fill a 64-byte block, so
 * input may be cut into pieces anywhere. CMD5 wraps the MD5 functions for digests in one call, and
 * Md5HexOfWide and BuildLoginCheckDigest go through it. The login setting is the only changeable
 * state kept here between calls, and it has no lock.
 */
#include "core/hashes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>

#include "platform/crt_random.h"
#include "platform/format.h"
#include "platform/secret_wipe.h"

namespace vaelmoor {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

std::string HexOf(const uint8_t* bytes, size_t count) {
  std::string hex;
  hex.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    hex.push_back(kHexDigits[bytes[i] >> 4]);
    hex.push_back(kHexDigits[bytes[i] & 15]);
  }
  return hex;
}

// n must be 1 to 31, since a shift by 32 is undefined. The callers here pass 4 to 23.
inline uint32_t Rotl(uint32_t x, int n) {
  return (x << n) | (x >> (32 - n));
}
inline uint32_t Rotr(uint32_t x, int n) {
  return (x >> n) | (x << (32 - n));
}

constexpr uint8_t kMd5Padding[64] = {0x80};

// Built on first use, so it is ready even for a call made during static initialisation.
LoginDigestSettings& DigestSettings() {
  static LoginDigestSettings settings;
  return settings;
}

}  // namespace

// length counts bytes and must be a multiple of 4. Shifting makes the order independent of the
// host: 0x67452301 becomes 01 23 45 67.
void Md5Encode(uint8_t* out, const uint32_t* in, size_t length) {
  for (size_t i = 0, j = 0; j < length; ++i, j += 4) {
    out[j] = static_cast<uint8_t>(in[i]);
    out[j + 1] = static_cast<uint8_t>(in[i] >> 8);
    out[j + 2] = static_cast<uint8_t>(in[i] >> 16);
    out[j + 3] = static_cast<uint8_t>(in[i] >> 24);
  }
}

void Md5Decode(uint32_t* out, const uint8_t* in, size_t length) {
  for (size_t i = 0, j = 0; j < length; ++i, j += 4)
    out[i] = uint32_t{in[j]} | (uint32_t{in[j + 1]} << 8) | (uint32_t{in[j + 2]} << 16) |
             (uint32_t{in[j + 3]} << 24);
}

void Md5Init(Md5Context& context) {
  context.count = {0, 0};
  context.state = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
}

void Md5Transform(std::array<uint32_t, 4>& state, const uint8_t* block) {
  static constexpr uint32_t kT[64] = {
      0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613,
      0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193,
      0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d,
      0x02441453, 0xd8a1e681, 0xe7d3fbc8, 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
      0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122,
      0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
      0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244,
      0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
      0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb,
      0xeb86d391};
  static constexpr int kS[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
  uint32_t x[16];
  Md5Decode(x, block, 64);
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  // Each step mixes in one block word. g picks it so that each 16-step round uses all 16 words in
  // its own order: step 16 takes word 1, step 17 word 6, step 32 word 5, step 48 word 0.
  for (int i = 0; i < 64; ++i) {
    uint32_t f;
    int g;
    if (i < 16) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (i < 32) {
      f = (b & d) | (c & ~d);
      g = (5 * i + 1) % 16;
    } else if (i < 48) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    // Sums wrap modulo 2^32, as MD5 requires. This must be computed before a to d move along,
    // since it needs their old values.
    const uint32_t next = b + Rotl(a + f + kT[i] + x[g], kS[i]);
    a = d;
    d = c;
    c = b;
    b = next;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

void Md5Update(Md5Context& context, const uint8_t* data, size_t length) {
  // The bit count also tells how many bytes wait in the buffer: 80 bits give index 10.
  size_t index = (context.count[0] >> 3) & 0x3F;
  const uint64_t bits =
      (uint64_t{context.count[1]} << 32 | context.count[0]) + uint64_t{length} * 8;
  context.count[0] = static_cast<uint32_t>(bits);
  context.count[1] = static_cast<uint32_t>(bits >> 32);
  const size_t part = 64 - index;
  size_t i = 0;
  // With 10 bytes waiting and 100 coming, 54 complete the buffer, no further whole block fits, and
  // the last 46 are kept for the next call.
  if (length >= part) {
    std::memcpy(&context.buffer[index], data, part);
    Md5Transform(context.state, context.buffer.data());
    for (i = part; i + 63 < length; i += 64) Md5Transform(context.state, data + i);
    index = 0;
  }
  if (length > i) std::memcpy(&context.buffer[index], data + i, length - i);
}

void Md5Final(uint8_t (&digest)[16], Md5Context& context) {
  uint8_t bits[8];
  // Taken before padding, because Md5Update adds the padding to the count as well.
  Md5Encode(bits, context.count.data(), 8);
  const size_t index = (context.count[0] >> 3) & 0x3F;
  // Pads up to byte 56 of a block, leaving 8 for the bit count. index 3 gives 53; index 60 is
  // already past 56 and gives 60, which runs into a second block (60 + 60 = 64 + 56).
  const size_t pad = index < 56 ? 56 - index : 120 - index;
  Md5Update(context, kMd5Padding, pad);
  Md5Update(context, bits, 8);
  Md5Encode(digest, context.state.data(), 16);
  // The buffer still holds the last block's input, which may be a password.
  WipeSecret(&context, sizeof(context));
}

void CMD5::Digest(const uint8_t* data, size_t length, uint8_t (&digest)[16]) const {
  Md5Context context;
  Md5Init(context);
  Md5Update(context, data, length);
  Md5Final(digest, context);
}

std::string CMD5::HexDigest(const uint8_t* data, size_t length) const {
  uint8_t digest[16];
  Digest(data, length, digest);
  return HexOf(digest, 16);
}

void CMD5::PrintDigest(const uint8_t (&digest)[16]) {
  std::fputs(HexOf(digest, 16).c_str(), stdout);
}

bool ContainsInOrder(std::string_view text, std::string_view first, std::string_view second,
                     int32_t& found) {
  found = 0;
  const size_t at = text.find(first);
  if (at == std::string_view::npos) return false;
  // The search restarts where first begins, not past it, so the two may overlap: "abc" contains
  // "ab" and then "bc".
  return text.find(second, at) != std::string_view::npos;
}

// text must not view md5's own result, which is overwritten before text is read. The returned
// reference changes with the next call on the same object.
const std::u16string& Md5HexOfWide(CMD5& md5, std::u16string_view text) {
  std::u16string& result = md5.result();
  result.assign(CMD5::kResultUnits, u'\0');
  // Only as many bytes as the text has characters: half of its UTF-16 form.
  std::string bytes;
  bytes.reserve(text.size() * 2);  // one buffer, so no freed copy of a part is left behind
  // Low byte first: u"abcd" becomes 61 00 62 00 63 00 64 00, of which the first four bytes are
  // hashed.
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  // The digest reads the first half; the whole copy is wiped, so no byte of it is left behind.
  const std::string hex = md5.HexDigest(std::string_view(bytes).substr(0, text.size()));
  WipeSecret(bytes);
  result.assign(hex.begin(), hex.end());
  return result;
}

const LoginDigestSettings& GetLoginDigestSettings() {
  return DigestSettings();
}
void SetLoginDigestSettings(const LoginDigestSettings& settings) {
  DigestSettings() = settings;
}

// output is replaced and ends up 32 characters long. mask only gains bits here, so the caller sets
// its starting value.
bool BuildLoginCheckDigest(CMD5& md5, int16_t number, std::string_view text, std::string& output,
                           uint32_t& mask) {
  output = md5.HexDigest(FormatA("%d%d", static_cast<int32_t>(number), DigestSettings().constant));
  std::array<int32_t, 32> positions;
  std::iota(positions.begin(), positions.end(), 0);
  // The C++ library's random_shuffle over rand(): element k swaps with one of 0..k.
  for (uint32_t k = 1; k < positions.size(); ++k)
    std::swap(positions[k], positions[static_cast<uint32_t>(CrtRand()) % (k + 1)]);
  // Only 32 positions exist: a longer text is cut there instead of writing past them.
  const size_t count = std::min(text.size(), positions.size());
  // Sorting the chosen positions keeps the text's characters in order inside output: with "7a" and
  // positions 20 and 5, '7' goes to 5 and 'a' to 20.
  std::sort(positions.begin(), positions.begin() + static_cast<ptrdiff_t>(count));
  for (size_t i = 0; i < count; ++i) {
    const int32_t p = positions[i];
    // The comparison must come before the overwrite, which destroys the digit. If output[5] was
    // already '7', mask gains bit 5, 0x20.
    if (output[p] == text[i]) mask |= 1u << p;
    output[p] = text[i];
  }
  return true;
}

void Sha256Init(Sha256Context& context) {
  context.h = {0x6a09e667u, 0xbb67ae85u, 0x3c6ef372u, 0xa54ff53au,
               0x510e527fu, 0x9b05688cu, 0x1f83d9abu, 0x5be0cd19u};
  context.length = 0;
  context.total_length = 0;
}

void Sha256Transform(Sha256Context& context, const uint8_t* data, size_t block_count) {
  static constexpr uint32_t kK[64] = {
      0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
      0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
      0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f,
      0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
      0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc,
      0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
      0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116,
      0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
      0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
      0xc67178f2};
  // A block_count of 0 leaves the state untouched; Sha256Update relies on that when no whole block
  // follows the buffered one.
  for (size_t blk = 0; blk < block_count; ++blk) {
    const uint8_t* p = data + blk * 64;
    uint32_t w[64];
    for (int i = 0; i < 16; ++i)
      w[i] = uint32_t{p[4 * i]} << 24 | uint32_t{p[4 * i + 1]} << 16 | uint32_t{p[4 * i + 2]} << 8 |
             uint32_t{p[4 * i + 3]};
    for (int i = 16; i < 64; ++i) {
      const uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t v[8];
    std::copy(context.h.begin(), context.h.end(), v);
    for (int i = 0; i < 64; ++i) {
      const uint32_t s1 = Rotr(v[4], 6) ^ Rotr(v[4], 11) ^ Rotr(v[4], 25);
      const uint32_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
      const uint32_t t1 = v[7] + s1 + ch + kK[i] + w[i];
      const uint32_t s0 = Rotr(v[0], 2) ^ Rotr(v[0], 13) ^ Rotr(v[0], 22);
      const uint32_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
      const uint32_t t2 = s0 + maj;
      // Moved from the top down so each slot takes its neighbour's old value; t1 and t2 already
      // come from the old set.
      v[7] = v[6];
      v[6] = v[5];
      v[5] = v[4];
      v[4] = v[3] + t1;
      v[3] = v[2];
      v[2] = v[1];
      v[1] = v[0];
      v[0] = t1 + t2;
    }
    for (int i = 0; i < 8; ++i) context.h[i] += v[i];
  }
}

void Sha256Update(Sha256Context& context, const uint8_t* data, size_t length) {
  const size_t room = 64 - context.length;
  const size_t first = std::min(length, room);
  std::memcpy(&context.block[context.length], data, first);
  if (context.length + length < 64) {
    context.length += static_cast<uint32_t>(length);
    return;
  }
  // With 60 bytes buffered and 200 incoming, first is 4 and rest 196, giving 3 blocks and a tail
  // of 4; total_length grows by 256.
  const size_t rest = length - first;
  const size_t blocks = rest / 64;
  Sha256Transform(context, context.block.data(), 1);
  Sha256Transform(context, data + first, blocks);
  const size_t tail = rest % 64;
  std::memcpy(context.block.data(), data + first + blocks * 64, tail);
  context.length = static_cast<uint32_t>(tail);
  context.total_length += static_cast<uint32_t>((blocks + 1) * 64);
}

void Sha256Final(Sha256Context& context, uint8_t (&digest)[32]) {
  // The 0x80 mark and the 8-byte bit count need 9 bytes, so 55 buffered bytes still fit one block
  // and 56 need a second, for which block has 128 bytes.
  const size_t blocks = context.length > 55 ? 2 : 1;
  const uint32_t bits = (context.total_length + context.length) << 3;
  const size_t end = blocks * 64;
  // Must come before the mark is set, or it would erase it. It also leaves the upper four bytes of
  // the bit count zero.
  std::memset(&context.block[context.length], 0, end - context.length);
  context.block[context.length] = 0x80;
  context.block[end - 4] = static_cast<uint8_t>(bits >> 24);
  context.block[end - 3] = static_cast<uint8_t>(bits >> 16);
  context.block[end - 2] = static_cast<uint8_t>(bits >> 8);
  context.block[end - 1] = static_cast<uint8_t>(bits);
  Sha256Transform(context, context.block.data(), blocks);
  for (int i = 0; i < 8; ++i) {
    digest[4 * i] = static_cast<uint8_t>(context.h[i] >> 24);
    digest[4 * i + 1] = static_cast<uint8_t>(context.h[i] >> 16);
    digest[4 * i + 2] = static_cast<uint8_t>(context.h[i] >> 8);
    digest[4 * i + 3] = static_cast<uint8_t>(context.h[i]);
  }
}

// Hashes the text's bytes as they are, zero bytes included, in a single update.
std::string Sha256Hex(std::string text) {
  Sha256Context context;
  Sha256Init(context);
  Sha256Update(context, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  uint8_t digest[32];
  Sha256Final(context, digest);
  return HexOf(digest, 32);
}

}  // namespace vaelmoor
