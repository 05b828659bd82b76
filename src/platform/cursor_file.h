#pragma once

// Our reader of Windows cursor files: ".cur" (and ".ico") image directories and animated
// ".ani" RIFF "ACON" files. Pure functions on bytes in memory; any thread. Bad input gives
// nullopt with a short reason in `error`, never a read outside the input.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/image_codec.h"

namespace vaelmoor {

struct CursorFrame {
  ImageArgb image;
  int32_t hotX = 0;
  int32_t hotY = 0;
  uint32_t durationMs = 0;  // how long the frame shows; 0 for a still cursor
};

// The frames in display order (an animation's sequence already applied).
struct CursorImages {
  std::vector<CursorFrame> frames;
  bool animated() const { return frames.size() > 1; }
};

// Animations longer than this many steps are refused as corrupt.
inline constexpr uint32_t kMaxCursorSteps = 4096;
// An animation whose frames, or whose steps (each a copy of its frame), hold more pixels than
// this is refused as well: a small file may repeat a large frame thousands of times. 4096 steps
// of a 32 x 32 cursor fit.
inline constexpr uint64_t kMaxCursorPixels = uint64_t{1} << 22;

// Either kind, told apart by the RIFF signature.
std::optional<CursorImages> ParseCursorFile(std::span<const uint8_t> bytes,
                                            std::string* error = nullptr);
// One image of an icon directory (the entry nearest 32 x 32, deepest colour first), with the
// directory's hot spot (0, 0 for icons).
std::optional<CursorFrame> ParseCursorImage(std::span<const uint8_t> bytes,
                                            std::string* error = nullptr);
std::optional<CursorImages> ParseAnimatedCursor(std::span<const uint8_t> bytes,
                                                std::string* error = nullptr);

}  // namespace vaelmoor
