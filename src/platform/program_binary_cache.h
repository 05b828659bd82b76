#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// The GL device's linked programs as the driver hands them out (OES_get_program_binary), kept in
// one file so that a later start links them without running the shader compiler: the compiler's
// built-in tables stay resident for the life of the context once it has run. The file belongs to
// one driver and one set of shader sources (its key); a file for another key, or damaged in any
// way, is ignored as a whole and rewritten as programs are built again. Main thread only.
class ProgramBinaryCache {
 public:
  struct Entry {
    uint32_t variant = 0;
    uint32_t format = 0;  // the driver's binary format
    std::vector<uint8_t> blob;
    bool operator==(const Entry&) const = default;
  };

  // Far above what the device builds (32 variants of a few KB each); a file past them is refused
  // before anything is allocated for it.
  static constexpr uint32_t kMaxEntries = 64;
  static constexpr uint32_t kMaxBlobBytes = 1u << 20;
  static constexpr uint64_t kMaxFileBytes = 8u << 20;

  ProgramBinaryCache() = default;
  // No file at all when `file` is empty.
  ProgramBinaryCache(std::filesystem::path file, uint64_t key);

  // Reads the file. False, with the reason in `why`, when the file is there but cannot be used
  // (the cache then starts empty); a missing file is an empty cache and true.
  bool Load(std::string* why);
  const Entry* Find(uint32_t variant) const;
  // Adds or replaces the variant's program and writes the file, where its folder exists: without
  // it (tests, tools) nothing is written. False when the write failed.
  bool Store(Entry entry);
  // Drops a program the driver refused, so that it is not offered again.
  void Forget(uint32_t variant);
  const std::vector<Entry>& entries() const { return entries_; }

  // The file's bytes and their reading, apart from the file for tests.
  static std::vector<uint8_t> Serialize(uint64_t key, std::span<const Entry> entries);
  static std::optional<std::vector<Entry>> Parse(std::span<const uint8_t> bytes, uint64_t key,
                                                 std::string* why);
  // 64-bit FNV-1a of `text`, continued from `seed`: the key of a driver and its sources.
  static uint64_t Hash(std::string_view text, uint64_t seed = kHashSeed);
  static constexpr uint64_t kHashSeed = 0xCBF29CE484222325ull;

 private:
  std::filesystem::path file_;
  uint64_t key_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace vaelmoor
