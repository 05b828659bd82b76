#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "objects/game_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

#pragma pack(push, 1)
// One party ranking record of messages 821 and 822: a rank or value, six NUL-ended code-page
// names and three values the client only stores.
struct InfDunRankRecord {
  uint32_t rank;
  char names[6][20];
  uint32_t values[3];
};
static_assert(sizeof(InfDunRankRecord) == 136);
#pragma pack(pop)

// The infinity dungeon's run as the field server reports it: the display state 0 to 7, the
// stage number, points and times, the cleared stage's results, the stage intro's slide and the
// regeneration countdown, and the party ranking tables. Main thread.
class InfinityDungeonUI {
 public:
  static constexpr int32_t kIntroHold = 40;
  static constexpr int32_t kRegenTicks = 400;
  static constexpr size_t kRankRecords = 7;

  InfinityDungeonUI();

  void Clear();
  void Reset();
  int32_t GetState() const { return state; }
  void SetState(int32_t value);
  // Message 818's five values at 16 to 32; a shorter copy is refused.
  void SetStageResult(const uint8_t* message, size_t size);
  void SetStageNumber(int32_t value) { stageNumber = value; }
  void SetPoints(int32_t value) { points = value; }
  void SetStageSeconds(int32_t value) { stageSeconds = value; }
  void SetTotalSeconds(int32_t value) { totalSeconds = value; }
  void SetCashUsed(uint8_t value) { cashUsed = value; }
  uint8_t IsCashUsed() const { return cashUsed; }
  // place 10: hundreds, 1: tens, 0: units.
  int32_t GetStageDigit(int32_t place) const;
  // Messages 821 (964 bytes) and 822 (968): the seven records into the first seven rows of the
  // table; shorter copies are refused.
  void OnPartyEnterRank(const uint8_t* message, size_t size);
  void OnPartyEndRank(const uint8_t* message, size_t size);

  int32_t state = 0;
  int32_t points = 0;
  int32_t stageNumber = 0;
  int32_t totalSeconds = 0;
  int32_t stageSeconds = 0;
  std::array<int32_t, 5> stageResult{};
  uint8_t cashUsed = 0;
  std::array<InfDunRankRecord, 50> enterRankTable{};
  std::array<InfDunRankRecord, kRankRecords> endRankTable{};
  int32_t introX = 0;
  int32_t introHold = kIntroHold;
  int32_t regenTicks = kRegenTicks;
  uint8_t regenDone = 0;
  int32_t ownEndRow = -1;
  // The display's sprites and its three animations (each object only when both its files
  // loaded; in use while it plays, its second flag: stop at the last frame).
  std::unique_ptr<jSprite> number2Sprite;
  std::unique_ptr<jSprite> number3Sprite;
  std::unique_ptr<jSprite> number4Sprite;
  std::unique_ptr<jSprite> mainPanelSprite;
  std::unique_ptr<jSprite> stageCaptionSprite;
  std::unique_ptr<jSprite> stageTimeSprite;
  std::unique_ptr<jSprite> number5Sprite;
  std::unique_ptr<jSprite> regenCaptionSprite;
  std::unique_ptr<jSprite> cashMarkSprite;
  std::unique_ptr<jSprite> titleLogoSprite;
  std::unique_ptr<jMotionSet> titleLogoMotion;
  std::unique_ptr<jObject> titleLogo;
  std::unique_ptr<jSprite> successSprite;
  std::unique_ptr<jMotionSet> successMotion;
  std::unique_ptr<jObject> successAnim;
  std::unique_ptr<jSprite> failSprite;
  std::unique_ptr<jMotionSet> failMotion;
  std::unique_ptr<jObject> failAnim;

 protected:
  static void StartAnimation(jObject* animation);
  // The per-frame steps of the single-player display.
  void StepIntro();
  void StepRegeneration();
};

// The party display: only its ranking tables are filled.
InfinityDungeonUI& InfDunPartyDisplay();
void ResetInfDunPartyDisplay();

}  // namespace vaelmoor
