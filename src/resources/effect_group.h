#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

class ResourceFile;

// One sprite pack record in memory: the ids it serves and its sprite, empty until read.
struct SpritePackEntry {
  uint16_t kind = 0;
  uint16_t subKind = 0;
  std::vector<uint32_t> ids;
  jSprite sprite;

  bool HasId(uint32_t id) const;
  // A frame array with at least one frame.
  bool HasFrames() const { return sprite.frames != nullptr && sprite.frameCount >= 1; }
};

// One motion pack record in memory; motion packs are always read whole.
struct MotionPackEntry {
  uint16_t kind = 0;
  uint16_t subKind = 0;
  std::vector<uint32_t> ids;
  jMotionSet motions;

  bool HasId(uint32_t id) const;
};

// One sprite pack and its motion pack. Entry i of spriteEntries was read from recordOffsets[i].
// The readers check every count and offset against the file's size before they seek or
// allocate: a pack that promises more than its bytes hold is refused (false), not trusted.
class EffectGroup {
 public:
  EffectGroup() = default;
  EffectGroup(EffectGroup&&) = default;
  EffectGroup& operator=(EffectGroup&&) = default;

  // A .csp from the file's start. readImagesNow false reads only ids and offsets: the sprite
  // records stay in the file until LoadPackRecordSprite reads them.
  bool ReadSpritePack(ResourceFile& file, bool readImagesNow);
  // A .cmo of the first kind (.mot records) and of the second kind (pack motion records).
  bool ReadMotionPack(ResourceFile& file);
  bool ReadMotionPack2(ResourceFile& file);
  // Open (no message), read, close; false when the file cannot be opened or the read fails.
  bool OpenSpritePack(const std::u16string& path, bool readImagesNow);
  bool OpenMotionPack(const std::u16string& path);
  bool OpenMotionPack2(const std::u16string& path);

  std::vector<std::unique_ptr<SpritePackEntry>> spriteEntries;
  std::vector<std::unique_ptr<MotionPackEntry>> motionEntries;
  std::vector<int64_t> recordOffsets;

 private:
  bool ReadMotionEntries(ResourceFile& file, bool packRecords);
};

// The lazy read of sprite entry `index` from the pack at `path`: the loaded sprite when it
// already has frames (no file is opened), else the record read with images; null when the
// index is outside the group, the file does not open or the record cannot be read. Main
// thread.
jSprite* LoadPackRecordSprite(EffectGroup& group, int32_t index, const std::u16string& path);

}  // namespace vaelmoor
