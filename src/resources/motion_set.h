#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "resources/fixed_string.h"

namespace vaelmoor {

class ResourceFile;

// One 30-byte frame record of a motion: up to three sprite frames placed as layers. Layer 0
// stores its offsets before its frame index; layers 1 and 2 store the frame index first.
#pragma pack(push, 1)
struct MotionFrame {
  int16_t reserved = 0;
  int16_t delay = 0;
  int16_t x0 = 0;
  int16_t y0 = 0;
  int16_t frame0 = 0;
  int16_t pass0 = 0;
  int16_t frame1 = -1;
  int16_t x1 = 0;
  int16_t y1 = 0;
  int16_t pass1 = 1;
  int16_t frame2 = -1;
  int16_t x2 = 0;
  int16_t y2 = 0;
  int16_t pass2 = 2;
  int16_t event = 0;
};
#pragma pack(pop)
static_assert(sizeof(MotionFrame) == 30, "motion frame records are 30 bytes");

// One named animation: an ordered list of frame records.
class jMotion {
 public:
  jMotion() = default;
  ~jMotion() { name.Clear(); }
  jMotion(const jMotion&) = delete;
  jMotion& operator=(const jMotion&) = delete;

  void Read(ResourceFile& file);

  uint32_t value = 0;
  jString name;
  std::unique_ptr<MotionFrame[]> frames;
  int32_t frameCount = 0;
};

// The motions of one motion file or pack record. Owned by whoever created it.
class jMotionSet {
 public:
  jMotionSet() = default;
  ~jMotionSet() { Release(); }
  jMotionSet(const jMotionSet&) = delete;
  jMotionSet& operator=(const jMotionSet&) = delete;

  // Reads one .mot record at the file position; always true.
  bool Read(ResourceFile& file);
  // The pack form: name2 is converted (and dropped) and a final packValue follows.
  bool ReadPackRecord(ResourceFile& file);
  // False when the file cannot be opened (game masters of level 2 and up see "%s Load Fail").
  bool Load(const std::u16string& path);
  bool Load(const std::string& path);
  bool LoadFromFolder(const std::u16string& file, bool secondFolder);
  void Clear();
  void Release();
  // The frame count of a motion; 0 when index is out of range.
  int32_t GetMotionValue(int32_t index) const;

  jString name;
  std::unique_ptr<jMotion[]> motions;
  int32_t motionCount = 0;
  uint32_t packValue = 0;

 private:
  bool ReadRecord(ResourceFile& file, bool packRecord);
};

namespace MotionTable {
// Motion index of a set, or null when the set is null, empty or index is out of range.
// Inline: every object's draw and view test asks for its frame record several times a frame.
inline jMotion* GetMotion(jMotionSet* set, int32_t index) {
  if (set == nullptr || !set->motions || index < 0 || index >= set->motionCount) return nullptr;
  return &set->motions[index];
}
}  // namespace MotionTable

// Frame record index of a motion, or null when the motion is null, empty or index is out of range.
inline const MotionFrame* GetFrameRecord(const jMotion* motion, int32_t index) {
  if (motion == nullptr || !motion->frames || index < 0 || index >= motion->frameCount) {
    return nullptr;
  }
  return &motion->frames[index];
}

}  // namespace vaelmoor
