#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "objects/game_object.h"

namespace vaelmoor {

class jObject_Effect;
class jObject_MyPlayer;

// A monster, one slot of the scene's pool of 60 (its server id is the slot index until the list
// message gives the server's). Its current motion is also its action state: each motion's routine
// ends it and picks the next. The monster is the one owner of its two attached effects.
class jObject_Monster final : public jObject {
 public:
  jObject_Monster();
  ~jObject_Monster() override;
  jObject_Monster(const jObject_Monster&) = delete;
  jObject_Monster& operator=(const jObject_Monster&) = delete;

  bool Process() override;
  void Draw(const Rect& view, int32_t colour) override;
  // Draw's steps of a frame LookUpCurrentFrame gave; Draw is this of the frame looked up then.
  void DrawCurrentFrame(const Rect& view, const CurrentFrame& current);
  void Reset() override;

  // The per-frame behaviour that Process ends with; false when it stopped early.
  bool Update();

  // The motion routines, one per motion index.
  void OnMotion0();
  void OnMotion1();
  void OnMotion2();
  void OnMotion3();
  void OnMotion4();
  void OnMotion5();
  void OnMotion6();
  void OnMotion7();
  void OnMotion8();
  void OnMotion9();
  void OnMotion10();
  void OnMotion11();
  void OnMotion12();
  void OnMotion13();
  void OnMotion14();
  void OnMotion15();
  void OnMotion16();
  void OnMotion17();
  void OnMotion18();

  // Places one attack effect of the current frame's effect id; the first argument is ignored.
  // Returns the effect (pool-owned), null when none was made.
  jObject_Effect* SpawnAttackEffect(int32_t ignored, int32_t reach, int32_t aimDy, float shotSpeed,
                                    float effectScale, float effectAlpha, int32_t dirFactor,
                                    float heading, int32_t startDx, int32_t startDy);

  // Turns a frame's effect id into its effects: the routed reports, the patterned attacks, the
  // projectiles and the default placements.
  void RunFrameEffects(int32_t effectId);

  // The contact steps of the update: the own summoned pet, the other players of a client-side
  // monster with its pending damage, and the damage numbers of ailments.
  void TouchSummonedPet();
  void RunClientSideContact();
  void ShowAilmentTick();
  // The touch of the local player: the client judges the hit or the touch is reported to the
  // field server. False when the player's skill or blocking state ends the whole update.
  bool TouchLocalPlayer();

  // Movement over the tile grid.
  void WalkStep();
  void FlyStep();
  void FallStep();

  void SetModeByte(int8_t mark) { headMark = mark; }
  int8_t GetModeByte() const { return headMark; }
  uint16_t GetTechPower() const { return techPower; }
  void MeasureImageHeight();
  // The alpha, at most 255.
  float GetAlpha() const { return alpha > 255.0f ? 255.0f : alpha; }

  void SetAirborne(int32_t value) { airborne = value; }
  void SetLastDamage(int32_t value) { lastDamage = value; }
  void SetPatternCount(int32_t value) { patternCount = value; }
  void SetPatternStep(int32_t value) { patternStep = value; }
  void SetPatternFlag(uint8_t value) { patternFlag = value; }
  int32_t GetActionArg() const { return actionArg; }
  int32_t GetAilmentTicks() const { return ailmentTicks; }
  uint8_t GetEffectBMark() const { return effectBMark; }
  int32_t GetEffectBTicks() const { return effectBTicks; }
  jObject_Effect* GetEffectB() const { return effectB.get(); }
  void DeleteEffectB();
  // Deletes effect A and empties its slot.
  void ReleaseAttachedEffect();

  // Client-side monsters (server ids -9 to -2) are simulated by the client itself.
  bool IsClientSide() const { return serverId >= -9 && serverId <= -2; }

  int32_t updateCounter = 0;
  int32_t techNo = 0;
  int32_t hitDamage = 0;
  int32_t lastDamage = 0;
  int32_t airborne = 0;
  int32_t dying = 0;
  float alpha = 255.0f;
  uint8_t fading = 0;
  float fadeStep = 0.0f;
  uint8_t serverJudgesContact = 0;
  int16_t imageHeight = -1;
  int8_t headMark = -1;  // overhead mark 0..4, -1 none
  int32_t chaseTargetId = -1;
  uint16_t spawnNo = 0;
  uint8_t level = 0;
  int32_t maxHp = 0;  // kept by Reset
  int32_t hp = 0;
  uint16_t techPower = 0;
  uint16_t attack = 0;
  uint16_t listWord = 0;
  int32_t listValue = 0;
  uint8_t moveKind = 0;    // 3: flying
  uint8_t attackKind = 0;  // also the messages' behaviour state: 4 and 5 take no hits
  int32_t actionArg = -1;
  int32_t attackTargetId = -1;
  uint8_t attackAilment = 0;
  uint8_t ailment = 0;
  int32_t ailmentTicks = 0;
  int32_t ailmentPower = 0;
  int32_t ailmentValue = 1;
  uint8_t actionFlag = 0;
  uint8_t effectBMark = 255;
  int32_t effectBTicks = 0;
  int32_t actionValueA = -1;
  int32_t actionValueB = -1;
  int32_t actionValueC = 0;
  int32_t patternCount = 0;
  int32_t patternStep = 0;
  uint8_t patternFlag = 0;
  int8_t restAction = 0;
  uint8_t secondMark = 255;
  uint16_t contactX = 0;  // kept by Reset
  uint16_t contactY = 0;  // kept by Reset
  // Set once a client-side monster applied its pending hitDamage; cleared when hitDamage is 0,
  // so one hit lowers hp once however long its reaction keeps hitDamage set.
  uint8_t hitApplied = 0;
  // The scene pass's values: the gate mark (n > 0 draws frame n - 1 of the gate mark sprite)
  // and the flag set only around the second draw of kind 1000033.
  int32_t gateMark = 0;
  int32_t secondPass = 0;
  // What the effects' hit pass reads and books (hitPointX / hitPointY are jObject's; a monster
  // that is dead has dying 1, one that takes no hits behaviour state 4 or 5 in attackKind): the
  // touch gates, the faction side (1 or 2), whether the local player's report hit it, the damage
  // booked on a client-side monster and its attacker, how it was hit last (1 a reported effect hit,
  // 3 a projectile), the lock of further hits, the element shown, the second id the report carries
  // and the linked id of monsters 1000032 and 1000035.
  uint8_t untouchable = 0;
  uint8_t side = 0;
  uint8_t hitByMe = 0;
  int32_t pendingDamage = 0;
  int32_t attackerId = -1;
  int32_t lastHitSource = 0;
  uint8_t hitLock = 0;
  int32_t elementShown = -1;
  uint16_t monsterKey = 0;
  int32_t linkedId = 0;
  int32_t GetLinkedId() const { return linkedId; }
  std::unique_ptr<jObject_Effect> effectA;
  std::unique_ptr<jObject_Effect> effectB;

 private:
  // The two outcomes of a touch that passed every gate: the report to the field server (at most
  // once per cooldown) and the client's own roll of evasion and damage.
  void ReportTouch(jObject_MyPlayer& player);
  void JudgeTouch(jObject_MyPlayer& player);
  void EnsureLoop(uint8_t on);
  bool IsPlayedOut() const;
  void SetAlphaColour();
  void SpinStep();
  // One knock-back decay step; false when the knock-back has run out.
  bool DecayKnockBack();
  void StartDeathFade();
  // The end of motion 7 once played out: techNo 0, then walk or stand; true when it ended.
  bool EndTechniqueAttack();
  // The same for the technique attacks, which also set the spin back to 2.
  void EndTechnique();
  void StepAttachedEffects();
  void CountDownAilment();
  void ShowBossDamage();
  bool HasMotionFrames(int32_t index) const;
  // One projectile of the patterns: from (sx, sy) toward 800 pixels along (cx, cy).
  void FireShot(int32_t effectId, double sx, double sy, double cx, double cy, float shotSpeed);
  struct Direction {
    double cx;
    double cy;
  };
  // Two shots whose order follows patternFlag: the listed one while it is 0.
  void FirePair(int32_t effectId, double sx, double sy, Direction first, Direction second,
                float shotSpeed);
  // The frame-effect paths; each sets the caster level of what it makes.
  bool RunPatternEffect(int32_t effectId);
  void RunDefaultEffect(int32_t effectId);
  void RunProjectileEffect(int32_t effectId);
  jObject_Effect* SpawnOwnEffect(int32_t effectId);
  bool IsFiringFrame() const { return GetFrame() >= 4 && GetDelay() == 1; }
  void EndPattern();
  // The motion a monster takes where others take `motion`: the rest type takes its restAction.
  int32_t RestAction(int32_t motion) const;
};

// The randomised damage of a power less a defence, d: 1 or -1 at random (rand's parity, odd 1)
// when nothing gets through, else d spread by a tenth either way.
int32_t RollMonsterDamage(int32_t d);

// Field message 690 that an attack motion sends: header (serial 0), byte 12 = 2, the rest 0.
std::array<uint8_t, 20> MakeMonsterMsg690();

// The same message that a guard-report frame sends: byte 12 = 1, the guard state at 16.
std::array<uint8_t, 20> MakeMonsterGuardMsg690(int32_t guardState);

// Empties the shared lane list of the falling volley (it refills with a new shuffle).
void ResetMonsterLanes();

// The overhead mark for the list message's value: 1..5 become marks 0..4, anything else none.
int8_t HeadMarkFromListValue(int32_t value);

}  // namespace vaelmoor
