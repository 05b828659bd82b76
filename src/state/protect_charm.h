#pragma once

#include <cstdint>
#include <memory>

namespace vaelmoor {

class jSprite;

// The protect charm's seven-picture animation in the property inventory window: its two sprites
// (loaded while the use is asked and confirmed) and its progress. One process-wide object
// (GetProtectCharm); main thread.
class ProtectCharm {
 public:
  static constexpr int32_t kItem = 8844103;
  static constexpr int32_t kEnd = 280;
  static constexpr int32_t kStep = 10;
  static constexpr int32_t kDrawingsPerPicture = 4;

  ProtectCharm() = default;
  ~ProtectCharm();
  ProtectCharm(const ProtectCharm&) = delete;
  ProtectCharm& operator=(const ProtectCharm&) = delete;

  void LoadSprites();
  void ReleaseSprites();
  void SetValue(int32_t value) { enabled = value; }
  void SetCount(int32_t value) { play = value; }
  int32_t GetCount() const { return play; }
  void SetProgress(int32_t value) { progress = value; }
  int32_t GetProgress() const { return progress; }
  void DrawMainImage(int32_t x, int32_t y);
  // One avatar drawing's step with the inventory window at (x, y): draws the current picture
  // and advances, or ends the animation once it has run its course.
  void StepAnimation(int32_t windowX, int32_t windowY);

  int32_t enabled = 0;
  int32_t play = 0;
  int32_t progress = 0;
  std::unique_ptr<jSprite> firstImage;
  std::unique_ptr<jSprite> mainImage;
};

ProtectCharm& GetProtectCharm();
// Tests: the object as at start-up.
void ResetProtectCharm();

}  // namespace vaelmoor
