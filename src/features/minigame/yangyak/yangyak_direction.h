#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vaelmoor {

class jMotionSet;
class jObject;
class jSprite;

// The stage's two event overlays: the text box with an illustration and a name plate, and the
// title cut-in in which two speakers take turns, with its animated title object. One
// process-wide object fed by the stage's event messages; main thread.
class YangyakDirection {
 public:
  static constexpr size_t kTextChars = 511;
  static constexpr size_t kSequenceTextChars = 255;
  static constexpr int32_t kNarrowBar = 158;

  YangyakDirection();
  ~YangyakDirection();
  YangyakDirection(const YangyakDirection&) = delete;
  YangyakDirection& operator=(const YangyakDirection&) = delete;

  void LoadSprites();
  void ReleaseSprites();
  void Release() { ReleaseSprites(); }
  void Reload();

  void ShowText(int32_t illustration, int32_t name, int32_t hold, int32_t namePlate, int8_t layout,
                std::u16string_view text, bool autoClose);
  void StartTitle(int32_t messageBase);
  void PlayTitleObject();
  // Sequence A: the title object plays, then two texts around a cut-in.
  void StartSequenceA(int32_t running, int32_t countdown, int32_t state);
  // Sequence B: its text shows once its countdown has run out.
  void StartSequenceB(std::u16string_view text);

  void Update();
  void Draw();

  // The text step and the title timeline of one frame (Update runs them first).
  void StepText();
  void StepTitle();

  jSprite* Illustrations() const { return illustrations_.get(); }
  jSprite* Names() const { return names_.get(); }
  jSprite* NamePlates() const { return namePlates_.get(); }
  jObject* TitleObject() const { return titleObject_.get(); }
  bool TitleRunning() const { return titleRunning_; }

  int32_t textActive = 0;
  int32_t titleActive = 0;
  int32_t slide = 0;
  int32_t textX = 80;
  int32_t autoClose = 0;
  int32_t hold = 0;
  int32_t boxAlpha = 0;
  int32_t textAlpha = 0;
  int32_t textPhase = 0;
  int32_t illustrationFrame = -1;
  int32_t nameFrame = -1;
  int32_t namePlateFrame = -1;
  int32_t barWidth = 0;
  int8_t layout = 0;
  int32_t titlePhase = 0;
  int32_t speakerPhase = 0;
  int32_t titleFrames = 0;
  int32_t messageIndex = 0;
  std::u16string text;
  struct SequenceA {
    uint8_t running = 0;
    int32_t countdown = 0;
    int32_t state = 0;
  } sequenceA;
  struct SequenceB {
    int32_t state = 0;
    std::u16string text;
    int32_t countdown = 0;
  } sequenceB;

  // Stand-ins for the sprite files, for the steps that only need them loaded.
  void AdoptSprites(std::unique_ptr<jSprite> direction, std::unique_ptr<jSprite> messages,
                    std::unique_ptr<jSprite> illustrations, std::unique_ptr<jSprite> names,
                    std::unique_ptr<jSprite> namePlates);
  // The title pair as LoadSprites takes it: the title object made on both.
  void AdoptTitle(std::unique_ptr<jSprite> sprite, std::unique_ptr<jMotionSet> motions);

 private:
  void MakeTitleObject();
  void StepTitleObject();
  void DrawTitle();
  void DrawTextBox();

  std::unique_ptr<jSprite> direction_;
  std::unique_ptr<jSprite> messages_;
  std::unique_ptr<jSprite> illustrations_;
  std::unique_ptr<jSprite> names_;
  std::unique_ptr<jSprite> namePlates_;
  std::unique_ptr<jSprite> titleSprite_;
  std::unique_ptr<jMotionSet> titleMotions_;
  std::unique_ptr<jObject> titleObject_;
  bool titleRunning_ = false;
};

YangyakDirection& GetYangyakDirection();
void ResetYangyakDirection();

}  // namespace vaelmoor
