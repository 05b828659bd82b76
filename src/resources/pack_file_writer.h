#pragma once

// Writers of the sprite packs (.csp) and motion packs (.cmo) that the sample world and tests
// write: little-endian, in the layouts the pack readers take.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vaelmoor {

// One pack record: its classification, the ids it serves and the record's body (a sprite record
// for a .csp, a motion-set record for a .cmo).
struct PackRecord {
  uint16_t kind = 0;
  uint16_t sub_kind = 0;
  std::vector<uint32_t> ids;
  std::vector<uint8_t> body;
};

inline void PackLe(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline void PackField(std::vector<uint8_t>& out, const std::string& text, size_t size) {
  std::vector<uint8_t> field(size, 0);
  std::memcpy(field.data(), text.data(), std::min(text.size(), size));
  out.insert(out.end(), field.begin(), field.end());
}

// A sprite record of `frames` frames without boxes or images.
inline std::vector<uint8_t> PlainSpriteRecord(const std::string& name, int32_t frames) {
  std::vector<uint8_t> out;
  PackField(out, name, 128);
  PackField(out, name, 128);
  PackLe(out, static_cast<uint32_t>(frames), 4);
  for (int32_t i = 0; i < frames; ++i) {
    PackLe(out, static_cast<uint32_t>(i), 4);  // value
    PackLe(out, 0, 4);                         // no boxes
    PackLe(out, 0, 4);                         // no second boxes
    out.push_back(0);                          // no image
  }
  return out;
}

// A motion-set record (.mot layout) with one motion of `frames` frame records; the pack form
// adds a second name before the motions and the packValue after them.
inline std::vector<uint8_t> PlainMotionRecord(const std::string& name, int32_t frames,
                                              bool pack_form = false, uint32_t pack_value = 0) {
  std::vector<uint8_t> out;
  PackField(out, name, 128);
  PackField(out, name, 128);
  PackLe(out, 1, 4);  // one motion
  PackLe(out, 0, 4);  // its value
  PackField(out, "stand", 20);
  PackLe(out, static_cast<uint32_t>(frames), 4);
  for (int32_t f = 0; f < frames; ++f) {
    const int16_t fields[15] = {0, 4, 0, 0, static_cast<int16_t>(f), 0, -1, 0, 0, 1, -1,
                                0, 0, 2, 0};
    for (int16_t v : fields) PackLe(out, static_cast<uint16_t>(v), 2);
  }
  if (pack_form) PackLe(out, pack_value, 4);
  return out;
}

inline void PutRecordHeader(std::vector<uint8_t>& out, const PackRecord& record) {
  PackLe(out, record.kind, 2);
  PackLe(out, record.sub_kind, 2);
  PackLe(out, record.ids.size(), 4);
  for (uint32_t id : record.ids) PackLe(out, id, 4);
}

// A .csp: the count, the offset table, then the records at their offsets.
inline std::vector<uint8_t> SpritePackBytes(const std::vector<PackRecord>& records) {
  std::vector<uint8_t> out;
  PackLe(out, records.size(), 4);
  uint64_t at = 4 + 8 * records.size();
  for (const PackRecord& r : records) {
    PackLe(out, at, 8);
    at += 8 + 4 * r.ids.size() + r.body.size();
  }
  for (const PackRecord& r : records) {
    PutRecordHeader(out, r);
    out.insert(out.end(), r.body.begin(), r.body.end());
  }
  return out;
}

// A .cmo: the count, then the records one after the other.
inline std::vector<uint8_t> MotionPackBytes(const std::vector<PackRecord>& records) {
  std::vector<uint8_t> out;
  PackLe(out, records.size(), 4);
  for (const PackRecord& r : records) {
    PutRecordHeader(out, r);
    out.insert(out.end(), r.body.begin(), r.body.end());
  }
  return out;
}

}  // namespace vaelmoor
