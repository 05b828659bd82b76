#include "gamedata/file_cipher.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "gamedata/gamedata_settings.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "tables/byte_order.h"

namespace vaelmoor {

FileCipher::~FileCipher() {
  if (!temporary_written_) return;
  std::error_code ec;
  std::filesystem::remove(std::filesystem::path(u"FCTemp"), ec);
}

void FileCipher::Prepare(int kind, uint32_t first, uint32_t second) {
  const auto& table = GetGameDataSettings().file_key_table;
  const auto& pair = table[static_cast<size_t>(kind) % table.size()];
  DeriveKey();
  SetKeyB(pair[0], pair[1]);
  SetKeyA(first, second);
}

FileCipher::Result FileCipher::Decipher(const char16_t* path, int kind,
                                        std::vector<uint8_t>& plain) {
  plain.clear();
  if (path == nullptr || kind < 0 || kind > 6) return Result::kNotEnciphered;
  const auto resolved = ResolveDataPath(std::u16string_view(path));
  if (!resolved) return Result::kNotEnciphered;
  auto bytes = ReadFileBytes(*resolved);
  if (!bytes || bytes->size() < sizeof(kEncipheredSignature) ||
      std::memcmp(bytes->data(), kEncipheredSignature, sizeof(kEncipheredSignature)) != 0) {
    return Result::kNotEnciphered;
  }
  // The length is taken in 32 bits, as the format allows no more.
  const uint32_t length = static_cast<uint32_t>(bytes->size());
  if (bytes->size() > 0x7FFFFFFFu || length < kEncipheredOverhead) return Result::kDamaged;
  const int32_t body = static_cast<int32_t>(length - 16);
  Prepare(kind, LoadLe32(bytes->data() + 8), LoadLe32(bytes->data() + 12));
  std::vector<uint8_t> out(static_cast<size_t>(body));
  if (Open(body, bytes->data() + 16, out.data()) < 0) return Result::kDamaged;
  out.resize(static_cast<size_t>(body - 4));
  plain = std::move(out);
  return Result::kDeciphered;
}

bool FileCipher::DecipherToTemp(const char16_t* path, int kind) {
  std::vector<uint8_t> plain;
  if (Decipher(path, kind, plain) != Result::kDeciphered) return false;
  const std::filesystem::path temp(kTempName);
  if (!WriteFileAtomic(temp, std::span<const uint8_t>(plain))) return false;
  std::error_code ec;
  std::filesystem::permissions(
      temp, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
      std::filesystem::perm_options::replace, ec);
  temporary_written_ = true;
  return true;
}

bool FileCipher::EncipherInPlace(const char16_t* path, int kind) {
  if (path == nullptr || kind < 0 || kind > 6) return false;
  CrtSrand(TickCount());
  const uint32_t keyHalf = static_cast<uint32_t>(CrtRand());
  const auto resolved = ResolveDataPath(std::u16string_view(path));
  if (!resolved) return false;
  auto bytes = ReadFileBytes(*resolved);
  if (!bytes || bytes->size() > 0x7FFFFFF0u) return false;
  const int32_t plainLength = static_cast<int32_t>(bytes->size());
  std::vector<uint8_t> buffer(bytes->begin(), bytes->end());
  buffer.resize(static_cast<size_t>(plainLength) + 4, 0);
  Prepare(kind, keyHalf, 0);
  std::vector<uint8_t> file(16 + buffer.size());
  std::memcpy(file.data(), kEncipheredSignature, 8);
  for (int i = 0; i < 4; ++i) {
    file[8 + i] = static_cast<uint8_t>(keyHalf >> (8 * i));
    file[12 + i] = 0;
  }
  Seal(plainLength + 4, buffer.data(), file.data() + 16);
  return WriteFileAtomic(*resolved, std::span<const uint8_t>(file));
}

}  // namespace vaelmoor
