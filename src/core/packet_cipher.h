#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The key words every PacketCipher starts with and the keystream's three constants: ours to
// choose, shared with the servers and the data tools (both ends of a link, and every enciphered
// file, must use the same). Replaced only on the main thread at start-up; never logged.
struct PacketCipherSettings {
  std::array<uint32_t, 4> default_keys{0x3A61C5E9u, 0x8B2F7D14u, 0x51E4A0C7u, 0xD69B3F28u};
  // The length byte is the block length's low byte times this factor.
  uint8_t length_factor = 0x9D;
  // The 16-bit stream state starts at the seed and is multiplied by the multiplier per byte.
  uint16_t stream_seed = 0xA5C3;
  uint16_t stream_multiplier = 0x6F1D;
};
const PacketCipherSettings& GetPacketCipherSettings();
void SetPacketCipherSettings(const PacketCipherSettings& settings);

// The client's symmetric byte-stream cipher with a CRC-32 seal. One instance per user (field
// link, messenger link, table files, item file). No lock: each owner uses its instance on one
// thread at a time, and keys are never changed while another thread enciphers.
class PacketCipher {
 public:
  // Key words start from the configured defaults; the working key is not derived yet.
  PacketCipher();

  void SetKeyA(uint32_t first, uint32_t second);
  void SetKeyB(uint32_t first, uint32_t second);
  // Working key bytes 0..3 = key word 0 ^ 2, bytes 4..7 = key word 1 ^ 3, little-endian.
  void DeriveKey();

  // Keystream transform; its own inverse. `in` and `out` may be the same buffer. A length of
  // 0 or less does nothing. A block must be deciphered with the length it was enciphered with.
  void Encipher(int32_t length, const uint8_t* in, uint8_t* out) const;
  void Decipher(int32_t length, const uint8_t* in, uint8_t* out) const;

  // `total` = plain bytes + 4. Writes the CRC of the plain bytes into buffer's last 4 bytes, then
  // enciphers all `total` bytes into `output`. A total below 4 does nothing.
  void Seal(int32_t total, uint8_t* buffer, uint8_t* output) const;
  // Deciphers `total` bytes and checks the inner CRC: the plain length, or -1 on a mismatch or a
  // total below 4 (output holds the deciphered bytes after a mismatch).
  int32_t Open(int32_t total, const uint8_t* input, uint8_t* output) const;

  // Enciphers `length` bytes and appends the CRC of the ciphertext in clear. `output` must hold
  // length + 4 bytes. Returns false only for a negative length.
  bool SealMsg(int32_t length, const uint8_t* input, uint32_t& out_length, uint8_t* output) const;
  // Checks the trailing CRC of the ciphertext; on a match deciphers total - 4 bytes into `output`.
  // A mismatch or a total below 4 returns false and leaves `output` untouched.
  bool OpenMsg(int32_t total, const uint8_t* input, uint32_t& out_length, uint8_t* output) const;

  uint32_t KeyWord(int index) const { return key_words_[index & 3]; }
  const std::array<uint8_t, 8>& WorkingKey() const { return working_key_; }

 private:
  std::array<uint32_t, 4> key_words_{};
  std::array<uint8_t, 8> working_key_{};
};

}  // namespace vaelmoor
