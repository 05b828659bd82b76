/*
 * Turns cursor file bytes into frames with pixels, hot spot and duration. ParseCursorFile looks at
 * the signature: a RIFF file goes through ParseAnimatedCursor, which walks the chunks, hands each
 * icon chunk to ParseCursorImage and then lays the frames out in step order; anything else is
 * taken as a single image directory. Sizes and offsets read from the file are checked against the
 * input before they are used, and a failure returns nullopt with the reason passed up through the
 * error pointer.
 */
#include "platform/cursor_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace vaelmoor {
namespace {

#pragma pack(push, 1)
// These packed structs are never laid over the input; they only supply offsetof and sizeof for the
// byte readers, and the asserts below pin the layout.
struct IconDirHeader {
  uint16_t reserved;
  uint16_t type;  // 1 icon, 2 cursor
  uint16_t count;
};
struct IconDirEntry {
  uint8_t width;  // 0 means 256
  uint8_t height;
  uint8_t colorCount;
  uint8_t reserved;
  uint16_t hotX;  // planes for icons
  uint16_t hotY;  // bit count for icons
  uint32_t bytes;
  uint32_t offset;
};
struct AniHeader {
  uint32_t size;
  uint32_t frames;
  uint32_t steps;
  uint32_t width;
  uint32_t height;
  uint32_t bitCount;
  uint32_t planes;
  uint32_t rate;  // jiffies (1/60 s) per step
  uint32_t flags;
};
#pragma pack(pop)
static_assert(sizeof(IconDirHeader) == 6);
static_assert(sizeof(IconDirEntry) == 16);
static_assert(sizeof(AniHeader) == 36);

constexpr uint32_t kAniIconFrames = 1;  // frames are icon or cursor files

// Assembles the value byte by byte, so the input needs no alignment and the host's byte order does
// not matter.
uint16_t Le16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool Fail(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return false;
}

bool IsId(const uint8_t* p, const char* id) {
  return std::memcmp(p, id, 4) == 0;
}

uint32_t JiffiesToMs(uint32_t jiffies) {
  if (jiffies == 0) jiffies = 1;  // a zero rate would never move on
  // Rounds to the nearest millisecond: 1 jiffy gives 1030 / 60 = 17 ms, 10 give 10030 / 60 = 167.
  // The 64-bit product keeps the multiplication from overflowing.
  return static_cast<uint32_t>((static_cast<uint64_t>(jiffies) * 1000 + 30) / 60);
}

// Walks the RIFF chunks of [begin, end): calls visit(id, data) for each.
template <typename Visit>
bool WalkChunks(std::span<const uint8_t> bytes, std::string* error, Visit visit) {
  size_t at = 0;
  while (at + 8 <= bytes.size()) {
    const uint8_t* id = bytes.data() + at;
    const uint32_t size = Le32(bytes.data() + at + 4);
    // Comparing with what is left, instead of adding to the position, cannot overflow on a huge
    // size.
    if (size > bytes.size() - at - 8) return Fail(error, "chunk runs past the file");
    if (!visit(id, bytes.subspan(at + 8, size))) return false;
    // Chunks start on even offsets: 5 data bytes are followed by a pad byte, so the step is 8 + 5
    // + 1 = 14. A missing last pad byte only ends the loop.
    at += 8 + static_cast<size_t>(size) + (size & 1);
  }
  return true;
}

}  // namespace

std::optional<CursorFrame> ParseCursorImage(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.size() < sizeof(IconDirHeader)) {
    Fail(error, "cursor file truncated");
    return std::nullopt;
  }
  const uint16_t reserved = Le16(bytes.data() + offsetof(IconDirHeader, reserved));
  const uint16_t type = Le16(bytes.data() + offsetof(IconDirHeader, type));
  const uint16_t count = Le16(bytes.data() + offsetof(IconDirHeader, count));
  if (reserved != 0 || (type != 1 && type != 2) || count == 0) {
    Fail(error, "not a cursor or icon file");
    return std::nullopt;
  }
  if (bytes.size() < sizeof(IconDirHeader) + static_cast<size_t>(count) * sizeof(IconDirEntry)) {
    Fail(error, "cursor directory truncated");
    return std::nullopt;
  }
  // The entry nearest the standard 32 x 32 size; of equal ones the one with more data.
  int best = -1;
  int bestDistance = 0;
  uint32_t bestBytes = 0;
  for (int i = 0; i < count; ++i) {
    const uint8_t* e = bytes.data() + sizeof(IconDirHeader) + i * sizeof(IconDirEntry);
    const int w = e[offsetof(IconDirEntry, width)] == 0 ? 256 : e[offsetof(IconDirEntry, width)];
    const int h = e[offsetof(IconDirEntry, height)] == 0 ? 256 : e[offsetof(IconDirEntry, height)];
    const uint32_t size = Le32(e + offsetof(IconDirEntry, bytes));
    const int distance = std::abs(w - 32) + std::abs(h - 32);
    // 48 x 48 and 16 x 16 are both 32 away, so the byte size decides between them. The count is at
    // least 1, so best is set once the loop ends.
    if (best < 0 || distance < bestDistance || (distance == bestDistance && size > bestBytes)) {
      best = i;
      bestDistance = distance;
      bestBytes = size;
    }
  }
  const uint8_t* e = bytes.data() + sizeof(IconDirHeader) + best * sizeof(IconDirEntry);
  const uint32_t size = Le32(e + offsetof(IconDirEntry, bytes));
  const uint32_t offset = Le32(e + offsetof(IconDirEntry, offset));
  // The offset is tested first, so the subtraction cannot wrap below zero.
  if (offset > bytes.size() || size > bytes.size() - offset || size == 0) {
    Fail(error, "cursor image outside the file");
    return std::nullopt;
  }
  const std::span<const uint8_t> data = bytes.subspan(offset, size);
  std::optional<ImageArgb> image;
  if (DetectImageKind(data) == ImageFileKind::Png) {
    image = DecodePng(data, error);
  } else {
    image = DecodeDib(data, true, error);
  }
  if (!image) return std::nullopt;
  CursorFrame frame;
  frame.image = std::move(*image);
  // In an icon these two fields hold planes and bit count, so its hot spot stays at 0, 0.
  if (type == 2) {
    frame.hotX = Le16(e + offsetof(IconDirEntry, hotX));
    frame.hotY = Le16(e + offsetof(IconDirEntry, hotY));
    // A hot spot outside the image is moved onto its edge.
    if (frame.hotX >= frame.image.width) frame.hotX = frame.image.width - 1;
    if (frame.hotY >= frame.image.height) frame.hotY = frame.image.height - 1;
  }
  return frame;
}

std::optional<CursorImages> ParseAnimatedCursor(std::span<const uint8_t> bytes,
                                                std::string* error) {
  if (bytes.size() < 12 || !IsId(bytes.data(), "RIFF") || !IsId(bytes.data() + 8, "ACON")) {
    Fail(error, "not an animated cursor");
    return std::nullopt;
  }
  // The RIFF size bounds the chunks; a file cut short is read as far as it goes.
  const uint64_t riffEnd = std::min<uint64_t>(uint64_t{Le32(bytes.data() + 4)} + 8, bytes.size());
  // A size field below 4 would put the end before byte 12 and make the length below wrap.
  if (riffEnd < 12) {
    Fail(error, "animated cursor shorter than its form");
    return std::nullopt;
  }
  const std::span<const uint8_t> body = bytes.subspan(12, static_cast<size_t>(riffEnd) - 12);

  bool haveHeader = false;
  AniHeader header{};
  std::vector<uint32_t> rates, sequence;
  std::vector<CursorFrame> frames;
  uint64_t framePixels = 0;
  // Clearing first means a repeated chunk replaces the earlier one; words past kMaxCursorSteps and
  // a trailing part word are dropped.
  auto readWords = [](std::span<const uint8_t> data, std::vector<uint32_t>& out) {
    out.clear();
    for (size_t i = 0; i + 4 <= data.size() && out.size() < kMaxCursorSteps; i += 4) {
      out.push_back(Le32(data.data() + i));
    }
  };
  // The chunks may come in any order, so the header is judged only after the walk.
  const bool walked = WalkChunks(body, error, [&](const uint8_t* id, std::span<const uint8_t> d) {
    if (IsId(id, "anih")) {
      if (d.size() < sizeof(AniHeader)) return Fail(error, "animation header truncated");
      header.frames = Le32(d.data() + offsetof(AniHeader, frames));
      header.steps = Le32(d.data() + offsetof(AniHeader, steps));
      header.rate = Le32(d.data() + offsetof(AniHeader, rate));
      header.flags = Le32(d.data() + offsetof(AniHeader, flags));
      haveHeader = true;
    } else if (IsId(id, "rate")) {
      readWords(d, rates);
    } else if (IsId(id, "seq ")) {
      readWords(d, sequence);
    } else if (IsId(id, "LIST") && d.size() >= 4 && IsId(d.data(), "fram")) {
      // The 4 bytes of the list type come before its chunks. Frames are numbered in file order,
      // and the sequence refers to them by that number.
      return WalkChunks(d.subspan(4), error, [&](const uint8_t* sub, std::span<const uint8_t> f) {
        if (!IsId(sub, "icon")) return true;
        if (frames.size() >= kMaxCursorSteps) return Fail(error, "too many frames");
        std::string reason;
        auto frame = ParseCursorImage(f, &reason);
        if (!frame) return Fail(error, "frame " + std::to_string(frames.size()) + ": " + reason);
        framePixels += frame->image.pixels.size();
        if (framePixels > kMaxCursorPixels) return Fail(error, "animation frames too large");
        frames.push_back(std::move(*frame));
        return true;
      });
    }
    return true;
  });
  if (!walked) return std::nullopt;
  if (!haveHeader) {
    Fail(error, "animation header missing");
    return std::nullopt;
  }
  if ((header.flags & kAniIconFrames) == 0) {
    Fail(error, "raw animation frames are not supported");
    return std::nullopt;
  }
  // More frames than the header promises are tolerated, but no step can reach them; fewer are
  // refused.
  if (header.frames == 0 || header.frames > frames.size()) {
    Fail(error, "animation frames missing");
    return std::nullopt;
  }
  const uint32_t steps = header.steps == 0 ? header.frames : header.steps;
  if (steps > kMaxCursorSteps) {
    Fail(error, "too many animation steps");
    return std::nullopt;
  }
  if (!sequence.empty() && sequence.size() < steps) {
    Fail(error, "animation sequence truncated");
    return std::nullopt;
  }
  CursorImages result;
  uint64_t stepPixels = 0;
  for (uint32_t i = 0; i < steps; ++i) {
    const uint32_t index = sequence.empty() ? i : sequence[i];
    // Without a sequence, step i shows frame i, so a step count above the frame count fails here.
    if (index >= header.frames) {
      Fail(error, "animation step names a missing frame");
      return std::nullopt;
    }
    // Counted before the copy, so memory stays bounded: 256 x 256 frames of 65536 pixels each
    // reach the limit of 4194304 at step 64, and step 65 is refused.
    stepPixels += frames[index].image.pixels.size();
    if (stepPixels > kMaxCursorPixels) {
      Fail(error, "animation too large");
      return std::nullopt;
    }
    CursorFrame frame = frames[index];
    // Steps beyond the rate table take the header's rate.
    frame.durationMs = JiffiesToMs(i < rates.size() ? rates[i] : header.rate);
    result.frames.push_back(std::move(frame));
  }
  // One step has nothing to move on to, so it becomes a still cursor.
  if (result.frames.size() == 1) result.frames[0].durationMs = 0;
  return result;
}

std::optional<CursorImages> ParseCursorFile(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.size() >= 4 && IsId(bytes.data(), "RIFF")) return ParseAnimatedCursor(bytes, error);
  auto frame = ParseCursorImage(bytes, error);
  if (!frame) return std::nullopt;
  CursorImages images;
  images.frames.push_back(std::move(*frame));
  return images;
}

}  // namespace vaelmoor
