#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "objects/game_object.h"

namespace vaelmoor {

// One visual effect: a pool slot of the scene's 400 effects, or a heap effect owned by the one
// pointer of its holder. The work fields belong to the per-kind effect update, which gives them
// their meaning; this class fixes their reset values and runs the effect's own frame step, its
// delayed sound, its fade and growth and its one owned follow-up effect.
class jObject_Effect : public jObject {
 public:
  static constexpr int32_t kUnpinnedFollowKind = 999990000;

  jObject_Effect();
  ~jObject_Effect() override;
  jObject_Effect(const jObject_Effect&) = delete;
  jObject_Effect& operator=(const jObject_Effect&) = delete;

  bool Process() override;
  void Draw(const Rect& view, int32_t colour) override;
  void Reset() override;
  // Draw's steps of a frame LookUpCurrentFrame gave; Draw is this of the frame looked up then.
  void DrawCurrentFrame(const Rect& view, const CurrentFrame& current);
  // The same with the offset the pass worked out of that frame, this direction and scale for
  // its view test.
  void DrawCurrentFrame(const Rect& view, const CurrentFrame& current, const FrameOffset& off);

  // The alpha, at most 255.
  float GetColorA() const { return alpha > 255.0f ? 255.0f : alpha; }
  void SetSoundPending(uint8_t pending) { soundPending = pending; }
  void SetSoundDelay(int32_t frames) { soundDelay = frames; }
  uint8_t GetPivotMode() const { return pivotMode; }
  void SetPhase(int32_t value) { phase = value; }

  // Whether the kind plays on (unfreed) after its targeted hit, and whether it survives hitting
  // a character whose countdown still runs.
  bool IsKeptAfterHit() const;
  bool IsKeptOnBusyTarget() const;

  // One ground step of a falling effect over the map's floor lines; false when it stands on a
  // line or there is no map.
  bool StepGround();

  // The accessors the effect update and the hit pass call. Field names of their callers:
  // hitsLeft = fxState, hitMonsters = idListB, hitPlayers = idListC, targetList = idListA,
  // skillLevel = skillFlag, power = attackPower, variant = pairIndex, statusLevel = casterLevel,
  // ownerKind = fromMonster, hitKind = ailmentKind, rehitMonsters = fxFlagJ, ownerIsShadow =
  // fxFlagK, moveTargetX/Y = aimX/Y, reportValue(2) = fxIntI/J, chainKind = fxShortC,
  // ownerExtraByte = fxBool, elementSoundPending = fxFlagL, waiting = soundPending.
  void SetTargetId(int16_t id) { targetId = id; }
  // The third travel counter (a start delay in ticks for some kinds).
  void SetParamC(int32_t value) { fxIntD = value; }
  int32_t GetParamC() const { return fxIntD; }
  int16_t GetTargetId() const { return targetId; }
  // Entry `i` of the further targets; -1 past the sixth.
  int16_t GetTargetListEntry(uint32_t i) const { return i < idListA.size() ? idListA[i] : -1; }
  void SetLink(int32_t skill, uint8_t level) {
    skillId = skill;
    skillFlag = level;
  }
  // Entry `i` (0..5) of the hit lists; a write past the end is ignored, a read gives -1.
  void SetHitMonster(uint32_t i, int16_t id) {
    if (i < idListB.size()) idListB[i] = id;
  }
  int16_t GetHitMonster(uint32_t i) const { return i < idListB.size() ? idListB[i] : -1; }
  void SetHitPlayer(uint32_t i, int16_t id) {
    if (i < idListC.size()) idListC[i] = id;
  }
  int16_t GetHitPlayer(uint32_t i) const { return i < idListC.size() ? idListC[i] : -1; }
  void SetChainKind(uint16_t kind) { fxShortC = kind; }
  // Values above 10 (as an unsigned byte) are no element sound and are ignored.
  void SetElementSoundPending(uint8_t value) {
    if (value <= 10) fxFlagL = value;
  }
  void ReleaseFollowEffect() { followEffect.reset(); }
  int32_t GetReportValue() const { return fxIntI; }
  int32_t GetReportValue2() const { return fxIntJ; }
  uint8_t GetOwnerExtraByte() const { return fxBool; }
  // The kind plays on after its hits are used up on a target.
  bool OutlivesHits() const { return IsKeptAfterHit(); }

  uint8_t pairIndex = 255;
  uint8_t casterLevel = 0;
  int32_t phase = 0;
  uint8_t fromMonster = 0;
  int32_t fxIntA = 0;
  int32_t attackPower = 0;
  uint8_t fading = 0;
  uint8_t growing = 0;
  float alphaStep = 0.0f;
  float scaleStep = 0.0f;
  float alpha = 255.0f;
  uint8_t fxFlagC = 0;
  int16_t fxShortA = -1;
  uint8_t fxFlagD = 0;
  uint8_t targetKind = 0;
  int16_t targetId = -1;
  std::array<int16_t, 6> idListA{-1, -1, -1, -1, -1, -1};
  int8_t fxState = 0;  // hitsLeft: -1 hits without limit
  std::array<int16_t, 6> idListB{-1, -1, -1, -1, -1, -1};
  std::array<int16_t, 6> idListC{-1, -1, -1, -1, -1, -1};
  int32_t skillId = 0;
  uint8_t skillFlag = 1;
  uint8_t ailmentKind = 0;
  float fxFloatA = 0.0f;
  int32_t fxIntB = -1;
  int32_t fxIntC = -1;
  int32_t fxIntD = -1;
  uint8_t fxFlagF = 255;
  uint8_t fxFlagG = 0;
  uint8_t fxFlagH = 0;
  int32_t fxIntE = -1;
  int32_t fxIntF = -1;
  uint8_t fxFlagI = 0;  // not reset
  uint8_t fxFlagJ = 1;
  uint8_t fxFlagK = 0;
  int32_t subKind = 0;  // 19: the summoning effect
  uint8_t fxFlagL = 0;
  uint8_t fxFlagM = 255;
  uint8_t spawnParam = 0;
  uint8_t tintFlag = 0;  // the scene's draw pass tints an additive hit effect by it
  int32_t fxIntG = -1;
  int32_t fxIntH = 0;
  uint16_t fxShortB = 0;
  float fxFloatB = 0.0f;
  float fxFloatC = 0.0f;
  float fxFloatD = 0.0f;
  float fxFloatE = 0.0f;
  float aimAngle = 0.0f;  // not reset
  float aimX = 0.0f;
  float aimY = 0.0f;
  int32_t fxIntI = -1;
  int32_t fxIntJ = -1;
  int32_t soundDelay = 0;
  uint8_t soundPending = 0;  // frozen and unseen until the sound has played
  int32_t drawOffsetX = 0;
  int32_t drawOffsetY = 0;
  uint8_t pivotMode = 1;
  uint16_t fxShortC = 0;
  int32_t fxIntK = -1;
  uint8_t fxBool = 0;
  uint8_t fxFlagN = 0;
  // The caster's second team value (the chaos wars compare it with a player's side byte).
  int32_t teamB = 0;
  // The one owner of the follow-up: freed by Reset, by Process once it has ended, and with this
  // effect.
  std::unique_ptr<jObject_Effect> followEffect;

 private:
  void PlayPendingSound();
  // True when the follow-up could be placed (or needs no placing).
  bool PinFollowEffect();
};

}  // namespace vaelmoor
