#pragma once

#include <cstdint>
#include <vector>

#include "core/packet_cipher.h"

namespace vaelmoor {

// The container of enciphered data files: signature, the file's own key half and the sealed
// body (plain bytes + CRC-32, enciphered). 20 bytes longer than the plain content.
inline constexpr uint8_t kEncipheredSignature[8] = {0xB0, 0xA0, 0xF0, 0xE0, 0xD0, 0xC0, 0xB0, 0xA0};
inline constexpr uint32_t kEncipheredOverhead = 20;
inline constexpr int kFileKindGrp = 1;
inline constexpr int kFileKindItem = 2;
inline constexpr int kFileKindSkill = 4;
inline constexpr int kFileKindPropertyInventory = 6;

// Lives on its caller's stack for one load, main thread only (the temporary name is fixed).
class FileCipher : public PacketCipher {
 public:
  enum class Result {
    kNotEnciphered,  // missing, unreadable or without the signature: read the file as it is
    kDeciphered,     // plain content delivered
    kDamaged,        // signature present but too short or the checksum does not match
  };
  static constexpr const char16_t* kTempName = u"FCTemp";

  FileCipher() = default;
  // Deletes "FCTemp" when this object wrote it.
  ~FileCipher();
  FileCipher(const FileCipher&) = delete;
  FileCipher& operator=(const FileCipher&) = delete;

  // Deciphers into memory; the loaders of this folder read from there, so no plain copy of an
  // enciphered file ever sits in the working directory.
  Result Decipher(const char16_t* path, int kind, std::vector<uint8_t>& plain);
  // True when the file was enciphered, its checksum matched and "FCTemp" (owner-only) now holds
  // the plain content; false otherwise, with no "FCTemp" written.
  bool DecipherToTemp(const char16_t* path, int kind);
  // Replaces the file by its enciphered form, key half (rand(), 0) seeded from the tick count.
  bool EncipherInPlace(const char16_t* path, int kind);

  bool temporary_written() const { return temporary_written_; }

 private:
  void Prepare(int kind, uint32_t first, uint32_t second);

  bool temporary_written_ = false;
};

}  // namespace vaelmoor
