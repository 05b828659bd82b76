#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The tests build packs with the writers the sample world uses.
#include "resources/pack_file_writer.h"

namespace vaelmoor::test {
using vaelmoor::MotionPackBytes;
using vaelmoor::PackField;
using vaelmoor::PackLe;
using vaelmoor::PackRecord;
using vaelmoor::PlainMotionRecord;
using vaelmoor::PlainSpriteRecord;
using vaelmoor::PutRecordHeader;
using vaelmoor::SpritePackBytes;

// A motion set of `motions` one-frame motions named "stand", numbered from 0.
inline std::vector<uint8_t> OneFrameMotionsRecord(const std::string& name, uint32_t motions) {
  std::vector<uint8_t> out;
  PackField(out, name, 128);
  PackField(out, name, 128);
  PackLe(out, motions, 4);
  for (uint32_t motion = 0; motion < motions; ++motion) {
    PackLe(out, motion, 4);
    PackField(out, "stand", 20);
    PackLe(out, 1, 4);
    const int16_t fields[15] = {0, 4, 0, 0, 0, 0, -1, 0, 0, 1, -1, 0, 0, 2, 0};
    for (int16_t v : fields) PackLe(out, static_cast<uint16_t>(v), 2);
  }
  return out;
}

// An item's motion set as the item packs hold it: lying in the air (0), on the ground (1) and
// flying to its collector (2), one frame each.
inline std::vector<uint8_t> ItemMotionRecord(const std::string& name) {
  return OneFrameMotionsRecord(name, 3);
}
}  // namespace vaelmoor::test
