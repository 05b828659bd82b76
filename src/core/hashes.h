#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vaelmoor {

// MD5 (RFC 1321) with the context of the second implementation; CMD5 below works on the same
// functions. Hex output is lower case, two digits per byte, in digest order.
struct Md5Context {
  std::array<uint32_t, 4> state{};
  std::array<uint32_t, 2> count{};  // bit count, low word first
  std::array<uint8_t, 64> buffer{};
};
void Md5Init(Md5Context& context);
void Md5Update(Md5Context& context, const uint8_t* data, size_t length);
// Writes the digest and clears the whole context.
void Md5Final(uint8_t (&digest)[16], Md5Context& context);
void Md5Transform(std::array<uint32_t, 4>& state, const uint8_t* block);
void Md5Encode(uint8_t* out, const uint32_t* in, size_t length);
void Md5Decode(uint32_t* out, const uint8_t* in, size_t length);

// The client's MD5 object; its result text is filled by Md5HexOfWide. Not shared between
// threads (each caller owns one).
class CMD5 {
 public:
  static constexpr size_t kResultUnits = 1000;

  virtual ~CMD5() = default;

  void Init(Md5Context& context) const { Md5Init(context); }
  void Update(Md5Context& context, const uint8_t* data, size_t length) const {
    Md5Update(context, data, length);
  }
  void Final(uint8_t (&digest)[16], Md5Context& context) const { Md5Final(digest, context); }

  // 32 lower-case hex characters of the bytes' digest.
  std::string HexDigest(const uint8_t* data, size_t length) const;
  std::string HexDigest(std::string_view text) const {
    return HexDigest(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  }
  void Digest(const uint8_t* data, size_t length, uint8_t (&digest)[16]) const;
  // Prints a digest as hex to the standard output.
  static void PrintDigest(const uint8_t (&digest)[16]);

  std::u16string& result() { return result_; }

 private:
  std::u16string result_;
};

// True when `text` contains `first` and, at or after that position, `second`; sets found to 0.
bool ContainsInOrder(std::string_view text, std::string_view first, std::string_view second,
                     int32_t& found);

// The MD5 of the first n bytes of the text's UTF-16 little-endian form, n being its length in
// characters, as 32 hex characters; stored as the object's result text and returned.
const std::u16string& Md5HexOfWide(CMD5& md5, std::u16string_view text);

// The login request's check digest: the MD5 hex of "%d%d" (number, the setting's constant)
// with the text written over positions chosen by the C library's rand(); bit p of mask is set
// where a text character equals the digit it replaces. Texts longer than the 32 positions are
// cut to 32. Returns true.
bool BuildLoginCheckDigest(CMD5& md5, int16_t number, std::string_view text, std::string& output,
                           uint32_t& mask);

// The three-digit constant of the check digest (a setting; the login server uses the same).
struct LoginDigestSettings {
  int32_t constant = 731;
};
const LoginDigestSettings& GetLoginDigestSettings();
void SetLoginDigestSettings(const LoginDigestSettings& settings);

// SHA-256 (FIPS 180-2).
struct Sha256Context {
  uint32_t total_length = 0;  // bytes in whole blocks already processed
  uint32_t length = 0;        // bytes in the buffer
  std::array<uint8_t, 128> block{};
  std::array<uint32_t, 8> h{};
};
void Sha256Init(Sha256Context& context);
void Sha256Update(Sha256Context& context, const uint8_t* data, size_t length);
void Sha256Final(Sha256Context& context, uint8_t (&digest)[32]);
void Sha256Transform(Sha256Context& context, const uint8_t* data, size_t block_count);
std::string Sha256Hex(std::string text);

}  // namespace vaelmoor
