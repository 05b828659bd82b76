/*
 * Keeps a list of program blobs in memory and mirrors it to one file. Load reads the file and
 * hands its bytes to Parse, which accepts the whole content or nothing; Store changes the list and
 * then writes all of it again through Serialize. Parse and Serialize must agree on the layout: a
 * 24-byte file header, then for each program a 24-byte header followed directly by its blob. The
 * key given at construction goes into each file written and must match when one is read.
 */
#include "platform/program_binary_cache.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <system_error>

#include "platform/file_io.h"

namespace vaelmoor {
namespace {

#pragma pack(push, 1)
struct ProgramCacheHeader {
  char magic[4];  // "VMPB"
  uint32_t version;
  uint64_t key;
  uint32_t count;
  uint32_t reserved;
};
struct ProgramCacheEntryHeader {
  uint32_t variant;
  uint32_t format;
  uint32_t size;
  uint32_t reserved;
  uint64_t checksum;  // Hash of the blob
};
#pragma pack(pop)
// The structs serve only for sizes and field offsets; numbers go through the Le32 and PutLe32
// family byte by byte, so the host's byte order and alignment play no part. A changed field moves
// the file's layout and needs a new kVersion.
static_assert(sizeof(ProgramCacheHeader) == 24);
static_assert(sizeof(ProgramCacheEntryHeader) == 24);

constexpr char kMagic[4] = {'V', 'M', 'P', 'B'};
constexpr uint32_t kVersion = 1;

uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t Le64(const uint8_t* p) {
  return static_cast<uint64_t>(Le32(p)) | (static_cast<uint64_t>(Le32(p + 4)) << 32);
}
void PutLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void PutLe64(uint8_t* p, uint64_t v) {
  PutLe32(p, static_cast<uint32_t>(v));
  PutLe32(p + 4, static_cast<uint32_t>(v >> 32));
}

uint64_t BlobHash(std::span<const uint8_t> blob) {
  return ProgramBinaryCache::Hash(
      std::string_view(reinterpret_cast<const char*>(blob.data()), blob.size()));
}

std::optional<std::vector<ProgramBinaryCache::Entry>> Refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

}  // namespace

ProgramBinaryCache::ProgramBinaryCache(std::filesystem::path file, uint64_t key)
    : file_(std::move(file)), key_(key) {}

uint64_t ProgramBinaryCache::Hash(std::string_view text, uint64_t seed) {
  uint64_t h = seed;
  for (const char c : text) {
    // The cast keeps a byte above 0x7F from being sign-extended where char is signed, which would
    // flip the upper 56 bits of the hash too.
    h ^= static_cast<uint8_t>(c);
    h *= 0x100000001B3ull;
  }
  return h;
}

std::vector<uint8_t> ProgramBinaryCache::Serialize(uint64_t key, std::span<const Entry> entries) {
  // The exact size is computed first so that the pointer below can walk the buffer without growing
  // it: one program of 100 bytes makes 24 + 24 + 100 = 148. The zero fill supplies the reserved
  // fields.
  size_t total = sizeof(ProgramCacheHeader);
  for (const Entry& e : entries) total += sizeof(ProgramCacheEntryHeader) + e.blob.size();
  std::vector<uint8_t> out(total, 0);
  uint8_t* p = out.data();
  std::memcpy(p + offsetof(ProgramCacheHeader, magic), kMagic, sizeof kMagic);
  PutLe32(p + offsetof(ProgramCacheHeader, version), kVersion);
  PutLe64(p + offsetof(ProgramCacheHeader, key), key);
  PutLe32(p + offsetof(ProgramCacheHeader, count), static_cast<uint32_t>(entries.size()));
  p += sizeof(ProgramCacheHeader);
  for (const Entry& e : entries) {
    PutLe32(p + offsetof(ProgramCacheEntryHeader, variant), e.variant);
    PutLe32(p + offsetof(ProgramCacheEntryHeader, format), e.format);
    PutLe32(p + offsetof(ProgramCacheEntryHeader, size), static_cast<uint32_t>(e.blob.size()));
    PutLe64(p + offsetof(ProgramCacheEntryHeader, checksum), BlobHash(e.blob));
    p += sizeof(ProgramCacheEntryHeader);
    if (!e.blob.empty()) std::memcpy(p, e.blob.data(), e.blob.size());
    p += e.blob.size();
  }
  return out;
}

std::optional<std::vector<ProgramBinaryCache::Entry>> ProgramBinaryCache::Parse(
    std::span<const uint8_t> bytes, uint64_t key, std::string* why) {
  // Must come before the header's fields are read, as the reads below do no bounds checks.
  if (bytes.size() < sizeof(ProgramCacheHeader)) return Refuse(why, "shorter than its header");
  const uint8_t* h = bytes.data();
  if (std::memcmp(h + offsetof(ProgramCacheHeader, magic), kMagic, sizeof kMagic) != 0)
    return Refuse(why, "not a program cache");
  if (Le32(h + offsetof(ProgramCacheHeader, version)) != kVersion)
    return Refuse(why, "another version");
  if (Le64(h + offsetof(ProgramCacheHeader, key)) != key)
    return Refuse(why, "made for another driver or other shaders");
  const uint32_t count = Le32(h + offsetof(ProgramCacheHeader, count));
  if (count > kMaxEntries) return Refuse(why, "too many programs");
  std::vector<Entry> entries;
  size_t at = sizeof(ProgramCacheHeader);
  for (uint32_t i = 0; i < count; ++i) {
    // at never passes the end, because each size is checked against the remaining bytes before at
    // moves over it; the unsigned subtraction therefore cannot wrap.
    if (bytes.size() - at < sizeof(ProgramCacheEntryHeader)) return Refuse(why, "cut short");
    const uint8_t* e = bytes.data() + at;
    const uint32_t size = Le32(e + offsetof(ProgramCacheEntryHeader, size));
    at += sizeof(ProgramCacheEntryHeader);
    if (size == 0 || size > kMaxBlobBytes || size > bytes.size() - at)
      return Refuse(why, "a program's size is out of range");
    Entry entry;
    entry.variant = Le32(e + offsetof(ProgramCacheEntryHeader, variant));
    entry.format = Le32(e + offsetof(ProgramCacheEntryHeader, format));
    entry.blob.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
    // The checksum covers the blob alone, not the variant or format beside it.
    if (BlobHash(entry.blob) != Le64(e + offsetof(ProgramCacheEntryHeader, checksum)))
      return Refuse(why, "a program is damaged");
    const bool repeated = std::any_of(entries.begin(), entries.end(), [&](const Entry& other) {
      return other.variant == entry.variant;
    });
    // Find returns the first match, so a second entry of the same variant could never be reached.
    if (repeated) return Refuse(why, "a program is listed twice");
    entries.push_back(std::move(entry));
  }
  if (at != bytes.size()) return Refuse(why, "bytes after the last program");
  return entries;
}

bool ProgramBinaryCache::Load(std::string* why) {
  // Emptied first, so that every failing return below leaves an empty cache rather than the
  // earlier list.
  entries_.clear();
  if (file_.empty()) return true;
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return true;
  const uintmax_t size = std::filesystem::file_size(file_, error);
  if (error) {
    if (why) *why = "cannot be read";
    return false;
  }
  // Checked on the size the file system reports, before the content is read into memory.
  if (size > kMaxFileBytes) {
    if (why) *why = "too large";
    return false;
  }
  std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(file_);
  if (!bytes) {
    if (why) *why = "cannot be read";
    return false;
  }
  std::optional<std::vector<Entry>> entries = Parse(*bytes, key_, why);
  if (!entries) return false;
  entries_ = std::move(*entries);
  return true;
}

// The pointer refers into entries_: a later Load, Store or Forget may leave it dangling, so use it
// before calling them.
const ProgramBinaryCache::Entry* ProgramBinaryCache::Find(uint32_t variant) const {
  for (const Entry& e : entries_)
    if (e.variant == variant) return &e;
  return nullptr;
}

// Only the list in memory changes; the file keeps the program until a later Store writes it anew.
// An unknown variant changes nothing.
void ProgramBinaryCache::Forget(uint32_t variant) {
  std::erase_if(entries_, [&](const Entry& e) { return e.variant == variant; });
}

bool ProgramBinaryCache::Store(Entry entry) {
  if (entry.blob.empty() || entry.blob.size() > kMaxBlobBytes) return false;
  // Removing the old entry before the count is tested lets a full cache of 64 still replace one of
  // its own variants; only a new variant is turned away.
  Forget(entry.variant);
  if (entries_.size() >= kMaxEntries) return false;
  entries_.push_back(std::move(entry));
  if (file_.empty()) return true;
  std::error_code error;
  const std::filesystem::path folder = file_.parent_path();
  // A bare file name has no parent path and is written without this test. When the write below
  // fails, the program still stays in memory and Find goes on returning it.
  if (!folder.empty() && !std::filesystem::is_directory(folder, error)) return true;
  return WriteFileAtomic(file_, Serialize(key_, entries_));
}

}  // namespace vaelmoor
