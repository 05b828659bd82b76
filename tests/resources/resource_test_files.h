/*
 * Collects bytes in memory with ByteWriter and saves them as sprite or motion files for the tests.
 * WriteSpriteHeader and WriteSpriteFrame append to a writer the caller owns, and the header's
 * frame count is not compared with the frames that follow, which lets tests make damaged files.
 * WriteTestSprite and WriteTestMotion create the folder and write a whole file, and
 * ScopedResourcesState keeps global resource state from passing between tests.
 */
#pragma once

// Builders for the little-endian resource files the tests generate.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vaelmoor::test {

class ByteWriter {
 public:
  ByteWriter& U8(uint8_t v) {
    bytes_.push_back(v);
    return *this;
  }
  ByteWriter& U16(uint16_t v) { return Le(v, 2); }
  ByteWriter& U32(uint32_t v) { return Le(v, 4); }
  ByteWriter& I32(int32_t v) { return Le(static_cast<uint32_t>(v), 4); }
  ByteWriter& I16(int16_t v) { return Le(static_cast<uint16_t>(v), 2); }
  // A NUL-padded fixed field.
  ByteWriter& Field(const std::string& text, std::size_t size) {
    std::vector<uint8_t> field(size, 0);
    // Text longer than the field is cut, and text as long as the field leaves no closing NUL: walk
    // in 20 bytes gets 16 zeros, 128 letters in 128 bytes get none.
    std::memcpy(field.data(), text.data(), std::min(text.size(), size));
    bytes_.insert(bytes_.end(), field.begin(), field.end());
    return *this;
  }
  ByteWriter& Bytes(const std::vector<uint8_t>& more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
    return *this;
  }
  ByteWriter& Fill(uint8_t v, std::size_t n) {
    bytes_.insert(bytes_.end(), n, v);
    return *this;
  }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

  void Save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes_.data()),
              static_cast<std::streamsize>(bytes_.size()));
  }

 private:
  ByteWriter& Le(uint32_t v, int n) {
    // Pushes the lowest byte first whatever the host's byte order: 0x0102 over two bytes gives 02
    // 01, and -3 as an I16 gives FD FF.
    for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  std::vector<uint8_t> bytes_;
};

// Members stand in file order, left, top, right, bottom; a CollisionBox in memory has right before
// top.
struct TestBox {
  int32_t left, top, right, bottom;
};

// One frame record; an image of the given format with width x height pixels when format != 0.
inline void WriteSpriteFrame(ByteWriter& w, uint32_t value, const std::vector<TestBox>& boxes,
                             const std::vector<TestBox>& boxes2, uint32_t format = 0,
                             uint32_t width = 0, uint32_t height = 0) {
  w.U32(value).I32(static_cast<int32_t>(boxes.size()));
  for (const auto& b : boxes) w.I32(b.left).I32(b.top).I32(b.right).I32(b.bottom);
  w.I32(static_cast<int32_t>(boxes2.size()));
  for (const auto& b : boxes2) w.I32(b.left).I32(b.top).I32(b.right).I32(b.bottom);
  // Format 0 ends the frame with a zero flag byte, so a frame without boxes takes 4 + 4 + 4 + 1 =
  // 13 bytes.
  if (format == 0) {
    w.U8(0);
    return;
  }
  w.U8(1).U32(format).U32(0).U32(2).U8(255).U8(0).U8(255).U32(width).U32(height).U32(width *
                                                                                     height);
  // Formats 6 to 10 carry a length and that many bytes, here 16 whatever the image size; the
  // others have 4 bytes a pixel for format 4 and 2 otherwise, so 3 x 2 pixels take 24 or 12 bytes.
  if (format >= 6 && format <= 10) {
    w.U32(16).Fill(0xAB, 16);
  } else {
    w.Fill(0x7F, width * height * (format == 4 ? 4 : 2));
  }
}

inline void WriteSpriteHeader(ByteWriter& w, const std::string& name, const std::string& name2,
                              int32_t frameCount) {
  w.Field(name, 128).Field(name2, 128).I32(frameCount);
}

}  // namespace vaelmoor::test

#include "core/app_globals.h"
#include "resources/resource_services.h"

namespace vaelmoor::test {

// Starts a test from the resources' default ports and account level 0, and leaves
// them so afterwards.
class ScopedResourcesState {
 public:
  ScopedResourcesState() {
    ResetResourcesState();
    AccountLevel = 0;
  }
  ~ScopedResourcesState() {
    ResetResourcesState();
    AccountLevel = 0;
  }
  // A copy's destructor would reset the state while the first object is still in use.
  ScopedResourcesState(const ScopedResourcesState&) = delete;
  ScopedResourcesState& operator=(const ScopedResourcesState&) = delete;
  void SetAccountLevel(int32_t level) { AccountLevel = level; }
};

// A sprite file of one image-less frame whose own name is `ownName`.
inline void WriteTestSprite(const std::filesystem::path& path, const std::string& ownName) {
  std::filesystem::create_directories(path.parent_path());
  ByteWriter w;
  WriteSpriteHeader(w, ownName, "second", 1);
  WriteSpriteFrame(w, 0, {}, {});
  w.Save(path.string());
}

// A motion file of `motions` motions with one frame each, whose own name is `ownName`.
inline void WriteTestMotion(const std::filesystem::path& path, const std::string& ownName,
                            int32_t motions = 30) {
  std::filesystem::create_directories(path.parent_path());
  ByteWriter w;
  w.Field(ownName, 128).Field("second", 128).I32(motions);
  for (int32_t m = 0; m < motions; ++m) {
    w.U32(0).Field("m", 20).I32(1);
    // One record of 15 values in the order MotionFrame is read: delay is 4, frame0 is 0, frame1
    // and frame2 are -1, pass1 is 1 and pass2 is 2.
    w.I16(0)
        .I16(4)
        .I16(0)
        .I16(0)
        .I16(0)
        .I16(0)
        .I16(-1)
        .I16(0)
        .I16(0)
        .I16(1)
        .I16(-1)
        .I16(0)
        .I16(0)
        .I16(2)
        .I16(0);
  }
  w.Save(path.string());
}

}  // namespace vaelmoor::test
