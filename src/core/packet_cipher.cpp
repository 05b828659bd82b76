#include "core/packet_cipher.h"

#include <cstring>

#include "core/crc32.h"

namespace vaelmoor {
namespace {

void StoreLe32(uint8_t* out, uint32_t v) {
  out[0] = static_cast<uint8_t>(v);
  out[1] = static_cast<uint8_t>(v >> 8);
  out[2] = static_cast<uint8_t>(v >> 16);
  out[3] = static_cast<uint8_t>(v >> 24);
}

uint32_t LoadLe32(const uint8_t* in) {
  return static_cast<uint32_t>(in[0]) | (static_cast<uint32_t>(in[1]) << 8) |
         (static_cast<uint32_t>(in[2]) << 16) | (static_cast<uint32_t>(in[3]) << 24);
}

}  // namespace

namespace {
PacketCipherSettings& MutableSettings() {
  static PacketCipherSettings settings;
  return settings;
}
}  // namespace

const PacketCipherSettings& GetPacketCipherSettings() {
  return MutableSettings();
}

void SetPacketCipherSettings(const PacketCipherSettings& settings) {
  MutableSettings() = settings;
}

PacketCipher::PacketCipher() : key_words_(GetPacketCipherSettings().default_keys) {}

void PacketCipher::SetKeyA(uint32_t first, uint32_t second) {
  key_words_[0] = first;
  key_words_[1] = second;
  DeriveKey();
}

void PacketCipher::SetKeyB(uint32_t first, uint32_t second) {
  key_words_[2] = first;
  key_words_[3] = second;
  DeriveKey();
}

void PacketCipher::DeriveKey() {
  StoreLe32(working_key_.data(), key_words_[0] ^ key_words_[2]);
  StoreLe32(working_key_.data() + 4, key_words_[1] ^ key_words_[3]);
}

void PacketCipher::Encipher(int32_t length, const uint8_t* in, uint8_t* out) const {
  if (length <= 0) return;
  // Read on every block, so that every instance uses the same constants.
  const PacketCipherSettings& settings = GetPacketCipherSettings();
  const uint8_t length_byte =
      static_cast<uint8_t>(static_cast<uint8_t>(length & 0xFF) * settings.length_factor);
  const uint32_t multiplier = settings.stream_multiplier;
  uint16_t state = settings.stream_seed;
  for (int32_t i = 0; i < length; ++i) {
    out[i] = static_cast<uint8_t>(in[i] ^ working_key_[i & 7] ^ static_cast<uint8_t>(state >> 8) ^
                                  length_byte);
    state = static_cast<uint16_t>(static_cast<uint32_t>(state) * multiplier);
  }
}

void PacketCipher::Decipher(int32_t length, const uint8_t* in, uint8_t* out) const {
  Encipher(length, in, out);
}

void PacketCipher::Seal(int32_t total, uint8_t* buffer, uint8_t* output) const {
  if (total < 4) return;
  StoreLe32(buffer + total - 4, Crc32Update(buffer, total - 4, 0xFFFFFFFFu));
  Encipher(total, buffer, output);
}

int32_t PacketCipher::Open(int32_t total, const uint8_t* input, uint8_t* output) const {
  if (total < 4) return -1;
  Decipher(total, input, output);
  const uint32_t crc = Crc32Update(output, total - 4, 0xFFFFFFFFu);
  return crc == LoadLe32(output + total - 4) ? total - 4 : -1;
}

bool PacketCipher::SealMsg(int32_t length, const uint8_t* input, uint32_t& out_length,
                           uint8_t* output) const {
  if (length < 0) return false;
  Encipher(length, input, output);
  StoreLe32(output + length, Crc32Update(output, length, 0xFFFFFFFFu));
  out_length = static_cast<uint32_t>(length) + 4;
  return true;
}

bool PacketCipher::OpenMsg(int32_t total, const uint8_t* input, uint32_t& out_length,
                           uint8_t* output) const {
  if (total < 4) return false;
  out_length = static_cast<uint32_t>(total - 4);
  if (Crc32Update(input, total - 4, 0xFFFFFFFFu) != LoadLe32(input + total - 4)) return false;
  Decipher(total - 4, input, output);
  return true;
}

}  // namespace vaelmoor
