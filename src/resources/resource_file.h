#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace vaelmoor {

// Sequential binary reader for the sprite, motion and font files (stands in for the table
// subsystem's file handle until that is connected). Paths use the data path rules: '\' or '/',
// any letter case. Not thread-safe; one owner.
class ResourceFile {
 public:
  ResourceFile() = default;
  ~ResourceFile() { Close(); }
  ResourceFile(const ResourceFile&) = delete;
  ResourceFile& operator=(const ResourceFile&) = delete;

  // False when the path is refused by the resolver or the file cannot be opened.
  bool Open(const std::u16string& path);
  bool Open(const std::string& path);
  // Reads a copy of `size` bytes as if they were a file named `name` (decoders run on bytes).
  bool OpenBytes(const void* data, std::size_t size, const std::u16string& name = u"<memory>");
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

  // Reads exactly n bytes. A short read leaves the destination unchanged and returns false, so
  // fields past the end of a file keep their previous values.
  bool Read(void* destination, std::size_t n);
  // Skips n bytes; false when fewer remain.
  bool Skip(uint64_t n);
  bool Seek(uint64_t offset);
  uint64_t Tell() const;
  uint64_t Size() const;

  // The path as opened (up to 256 characters are kept by callers that store it).
  const std::u16string& Path() const { return path_; }

 private:
  // Taken once the file is open: asking the stream for its end drops its read buffer, so the
  // next read and seek go to the system again.
  bool Opened(std::FILE* file);

  std::FILE* file_ = nullptr;
  uint64_t size_ = 0;
  std::u16string path_;
  std::unique_ptr<unsigned char[]> bytes_;  // what an OpenBytes stream reads
};

// Little-endian field readers over a ResourceFile; each leaves value untouched on a short read.
bool ReadU8(ResourceFile& file, uint8_t& value);
bool ReadU16(ResourceFile& file, uint16_t& value);
bool ReadU32(ResourceFile& file, uint32_t& value);
bool ReadI32(ResourceFile& file, int32_t& value);

}  // namespace vaelmoor
