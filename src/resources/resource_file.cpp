/*
 * Wraps a C stream over a data file or a private copy of bytes, with reads that either deliver
 * everything asked for or leave the destination alone. Opening closes whatever was open before,
 * and Opened measures the size once so that later bounds checks need no seek to the end. After
 * Close, reads and seeks fail and the size is 0.
 */
#include "resources/resource_file.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

#include "platform/paths.h"

namespace vaelmoor {

bool ResourceFile::Open(const std::u16string& path) {
  Close();
  const auto resolved = ResolveDataPath(std::u16string_view(path));
  if (!resolved) return false;
  if (!Opened(std::fopen(resolved->c_str(), "rb"))) return false;
  path_ = path;
  return true;
}

bool ResourceFile::Open(const std::string& path) {
  Close();
  const auto resolved = ResolveDataPath(std::string_view(path));
  if (!resolved) return false;
  if (!Opened(std::fopen(resolved->c_str(), "rb"))) return false;
  path_.assign(path.begin(), path.end());
  return true;
}

bool ResourceFile::OpenBytes(const void* data, std::size_t size, const std::u16string& name) {
  Close();
  // The stream reads this copy directly, so it must stay alive until fclose; the extra byte keeps
  // the allocation non-empty for size 0.
  bytes_ = std::make_unique<unsigned char[]>(size + 1);
  if (size > 0) std::memcpy(bytes_.get(), data, size);
  if (!Opened(fmemopen(bytes_.get(), size, "rb"))) {
    bytes_.reset();
    return false;
  }
  path_ = name;
  return true;
}

bool ResourceFile::Opened(std::FILE* file) {
  file_ = file;
  size_ = 0;
  if (file_ == nullptr) return false;
  // A stream that cannot seek to its end still counts as open, with size 0.
  if (fseeko(file_, 0, SEEK_END) != 0) return true;
  const off_t size = ftello(file_);
  size_ = size < 0 ? 0 : static_cast<uint64_t>(size);
  if (fseeko(file_, 0, SEEK_SET) == 0) return true;
  Close();
  return false;
}

void ResourceFile::Close() {
  // The stream goes before the bytes it may be reading from.
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  size_ = 0;
  bytes_.reset();
}

bool ResourceFile::Read(void* destination, std::size_t n) {
  if (file_ == nullptr) return false;
  if (n == 0) return true;
  // Reads go through a bounce buffer so a short read leaves the destination unchanged.
  unsigned char small[64];
  std::unique_ptr<unsigned char[]> large;
  unsigned char* buffer = small;
  if (n > sizeof(small)) {
    // Checked before allocating, so a huge length from a damaged file costs no memory. Asking for
    // 100 bytes at 950 of 1000 moves to the end and fails, as a short fread would.
    if (n > Size() - std::min(Size(), Tell())) {
      std::fseek(file_, 0, SEEK_END);
      return false;
    }
    large = std::make_unique<unsigned char[]>(n);
    buffer = large.get();
  }
  if (std::fread(buffer, 1, n, file_) != n) return false;
  std::memcpy(destination, buffer, n);
  return true;
}

bool ResourceFile::Skip(uint64_t n) {
  if (file_ == nullptr) return false;
  const uint64_t position = Tell(), size = Size();
  // A plain seek past the end can succeed, so the bound is tested here; the min stops the
  // subtraction from wrapping when the position lies beyond the size.
  if (n > size - std::min(size, position)) {
    Seek(size);
    return false;
  }
  return Seek(position + n);
}

bool ResourceFile::Seek(uint64_t offset) {
  if (file_ == nullptr) return false;
  return fseeko(file_, static_cast<off_t>(offset), SEEK_SET) == 0;
}

uint64_t ResourceFile::Tell() const {
  if (file_ == nullptr) return 0;
  const off_t position = ftello(file_);
  return position < 0 ? 0 : static_cast<uint64_t>(position);
}

uint64_t ResourceFile::Size() const {
  return file_ == nullptr ? 0 : size_;
}

namespace {
template <typename T>
bool ReadLittleEndian(ResourceFile& file, T& value) {
  unsigned char bytes[sizeof(T)];
  if (!file.Read(bytes, sizeof(T))) return false;
  std::make_unsigned_t<T> result = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    // The lowest byte comes first whatever the host's byte order: 0x34, 0x12 gives 0x1234.
    result |= static_cast<std::make_unsigned_t<T>>(bytes[i]) << (8 * i);
  }
  value = static_cast<T>(result);
  return true;
}
}  // namespace

bool ReadU8(ResourceFile& file, uint8_t& value) {
  return ReadLittleEndian(file, value);
}
bool ReadU16(ResourceFile& file, uint16_t& value) {
  return ReadLittleEndian(file, value);
}
bool ReadU32(ResourceFile& file, uint32_t& value) {
  return ReadLittleEndian(file, value);
}
bool ReadI32(ResourceFile& file, int32_t& value) {
  return ReadLittleEndian(file, value);
}

}  // namespace vaelmoor
