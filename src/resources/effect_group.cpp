/*
 * Reads sprite packs and motion packs into an EffectGroup's entry vectors. Both kinds begin with a
 * signed count and share one record header reader; a sprite pack also carries a table of 64-bit
 * record offsets, kept in recordOffsets. With images deferred, the sprite reader takes just the
 * headers and seeks from record to record, and LoadPackRecordSprite later reopens the file and
 * uses the kept offset to read one sprite. A read that fails part-way leaves the entries read so
 * far in the group, so a caller should fill a fresh group and drop it on failure.
 */
#include "resources/effect_group.h"

#include <algorithm>
#include <cstdint>

#include "resources/resource_file.h"

namespace vaelmoor {
namespace {

// Gives 0 instead of a wrapped unsigned difference when the position is at or past the end.
uint64_t Remaining(const ResourceFile& file) {
  const uint64_t size = file.Size(), position = file.Tell();
  return size > position ? size - position : 0;
}

// kind, subKind, idCount and the ids; false when the record header or its ids run past the
// end of the file or past `limit`, where the next record starts.
template <typename Entry>
bool ReadEntryHeader(ResourceFile& file, Entry& entry, uint64_t limit = UINT64_MAX) {
  uint32_t count = 0;
  if (!ReadU16(file, entry.kind) || !ReadU16(file, entry.subKind) || !ReadU32(file, count))
    return false;
  const uint64_t position = file.Tell();
  // A limit at or before the position leaves no room, and then only a record without ids passes.
  const uint64_t room = limit > position ? limit - position : 0;
  // Checked before the resize, so a corrupt count cannot ask for a huge allocation. Each id takes
  // 4 bytes: with 40 bytes of room a count of 10 passes and 11 fails. Dividing the room avoids
  // overflow in a 32-bit count times 4.
  if (count > Remaining(file) / 4 || count > room / 4) return false;
  entry.ids.resize(count);
  for (uint32_t& id : entry.ids) {
    if (!ReadU32(file, id)) return false;
  }
  return true;
}

template <typename Entry>
bool ContainsId(const Entry& entry, uint32_t id) {
  return std::find(entry.ids.begin(), entry.ids.end(), id) != entry.ids.end();
}

}  // namespace

bool SpritePackEntry::HasId(uint32_t id) const {
  return ContainsId(*this, id);
}

bool MotionPackEntry::HasId(uint32_t id) const {
  return ContainsId(*this, id);
}

bool EffectGroup::ReadSpritePack(ResourceFile& file, bool readImagesNow) {
  int32_t count = 0;
  if (!ReadI32(file, count)) return false;
  // A zero or negative count is a valid empty pack: it succeeds and leaves the group unchanged.
  if (count <= 0) return true;
  const uint64_t size = file.Size();
  // The table needs 8 bytes per record, which bounds the vector before it is allocated.
  if (static_cast<uint64_t>(count) > Remaining(file) / 8) return false;
  // Every record starts after the offset table and holds at least its 8-byte header.
  const uint64_t first_record = file.Tell() + static_cast<uint64_t>(count) * 8;
  std::vector<int64_t> offsets(static_cast<size_t>(count));
  for (int64_t& offset : offsets) {
    uint32_t low = 0, high = 0;
    if (!ReadU32(file, low) || !ReadU32(file, high)) return false;
    // The low half is stored first: low 0x10 with high 1 gives 0x100000010.
    offset = static_cast<int64_t>(static_cast<uint64_t>(high) << 32 | low);
    // The min keeps the subtraction from wrapping in a file under 8 bytes. In a 100-byte file with
    // 2 records the table ends at byte 20, so offsets 20 to 92 pass.
    if (offset < 0 || static_cast<uint64_t>(offset) < first_record ||
        static_cast<uint64_t>(offset) > size - std::min<uint64_t>(size, 8))
      return false;
  }
  recordOffsets = std::move(offsets);
  // Relies on the first record following the table directly and, when images are read, on the
  // records lying one after another, since that path never seeks.
  for (int32_t i = 0; i < count; ++i) {
    auto entry = std::make_unique<SpritePackEntry>();
    // Read lazily, a record's ids end where the next record starts: records that overlap
    // would let one file's bytes be counted again for every entry.
    const uint64_t limit = !readImagesNow && i + 1 < count
                               ? static_cast<uint64_t>(recordOffsets[static_cast<size_t>(i) + 1])
                               : UINT64_MAX;
    if (!ReadEntryHeader(file, *entry, limit)) return false;
    if (readImagesNow) {
      if (!entry->sprite.Read(file, true)) return false;
      spriteEntries.push_back(std::move(entry));
      continue;
    }
    spriteEntries.push_back(std::move(entry));
    if (i + 1 < count) file.Seek(static_cast<uint64_t>(recordOffsets[static_cast<size_t>(i) + 1]));
  }
  return true;
}

// The two motion formats differ just in how the motions after the header are read. No limit is
// passed, so the ids are bounded by the file's end alone.
bool EffectGroup::ReadMotionEntries(ResourceFile& file, bool packRecords) {
  int32_t count = 0;
  if (!ReadI32(file, count)) return false;
  if (count <= 0) return true;
  // There is no offset table here; 8 bytes is the smallest record, a bare header of 2 + 2 + 4.
  if (static_cast<uint64_t>(count) > Remaining(file) / 8) return false;
  for (int32_t i = 0; i < count; ++i) {
    auto entry = std::make_unique<MotionPackEntry>();
    if (!ReadEntryHeader(file, *entry)) return false;
    if (packRecords) {
      entry->motions.ReadPackRecord(file);
    } else {
      entry->motions.Read(file);
    }
    motionEntries.push_back(std::move(entry));
  }
  return true;
}

bool EffectGroup::ReadMotionPack(ResourceFile& file) {
  return ReadMotionEntries(file, false);
}

bool EffectGroup::ReadMotionPack2(ResourceFile& file) {
  return ReadMotionEntries(file, true);
}

bool EffectGroup::OpenSpritePack(const std::u16string& path, bool readImagesNow) {
  ResourceFile file;
  if (!file.Open(path)) return false;
  const bool read = ReadSpritePack(file, readImagesNow);
  file.Close();
  return read;
}

bool EffectGroup::OpenMotionPack(const std::u16string& path) {
  ResourceFile file;
  if (!file.Open(path)) return false;
  const bool read = ReadMotionPack(file);
  file.Close();
  return read;
}

bool EffectGroup::OpenMotionPack2(const std::u16string& path) {
  ResourceFile file;
  if (!file.Open(path)) return false;
  const bool read = ReadMotionPack2(file);
  file.Close();
  return read;
}

jSprite* LoadPackRecordSprite(EffectGroup& group, int32_t index, const std::u16string& path) {
  // Both vectors are checked because a sprite read that stopped part-way leaves fewer entries than
  // offsets.
  if (index < 0 || static_cast<size_t>(index) >= group.recordOffsets.size() ||
      static_cast<size_t>(index) >= group.spriteEntries.size())
    return nullptr;
  SpritePackEntry& entry = *group.spriteEntries[static_cast<size_t>(index)];
  if (entry.HasFrames()) return &entry.sprite;
  ResourceFile file;
  if (!file.Open(path)) return nullptr;
  // Past kind, subKind, idCount and the ids: the record's sprite.
  const uint64_t at = static_cast<uint64_t>(group.recordOffsets[static_cast<size_t>(index)]) + 8 +
                      4 * static_cast<uint64_t>(entry.ids.size());
  bool read = false;
  // For a record at 200 with 3 ids the sprite starts at 200 + 8 + 12 = 220.
  if (at <= file.Size() && file.Seek(at)) read = entry.sprite.Read(file, true);
  file.Close();
  return read ? &entry.sprite : nullptr;
}

}  // namespace vaelmoor
