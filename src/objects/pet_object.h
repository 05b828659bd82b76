#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "device/sprite_instance.h"
#include "field/field_msg_layouts.h"
#include "objects/game_object.h"
#include "resources/fixed_string.h"

namespace vaelmoor {

class PlayerReportSink;
class jObject_Monster;
class jObject_Player;
struct PetRecord;

// A pet, one slot of the scene's two pet pools (slot 0 of pool A is the own summoned pet), or
// the pet window's decoration. Its whole per-frame behaviour runs in ProcessInView, which does
// not test the view; Process does nothing. The owner and the follow target are borrowed: the
// owner's reset resets its pet, so neither outlives its object.
class jObject_PET : public jObject {
 public:
  static constexpr int32_t kMotionCounters = 14;

  jObject_PET();
  ~jObject_PET() override;
  jObject_PET(const jObject_PET&) = delete;
  jObject_PET& operator=(const jObject_PET&) = delete;

  bool SetAction(int32_t motion) override;
  void SetTimer(int32_t ticks) override { petTimer = ticks; }
  int32_t GetTimer() const override { return petTimer; }
  // The whole per-frame update (UpdateAI); the view is not tested.
  bool ProcessInView(const Rect& view) override { return UpdateAI(view); }
  bool Process() override { return true; }
  void Reset() override;
  virtual void Reserved28() {}
  // Sets the pet up from its record at its level; false (the pet unchanged) without an owner, a
  // record, or a first frame with an image.
  virtual bool SetupFromItem(jObject* ownerPlayer, uint8_t useSummonedRecord);

  // The pet's frame: counters, the own pet's stamina, mode expiry and speech, the kind's
  // behaviour, the animation, the fades and the map bounds. False (after a reset) without owner.
  bool UpdateAI(const Rect& view);
  // The decoration pet's reduced frame: animation and fade, no release; false when not in use.
  bool StepDisplay();

  // Drawing: the body frame and, on top, the equipment layer that mirrors it; rightFacingId names
  // a pet type drawn facing right whatever its direction (0 none).
  void DrawWithEquip(const Rect& view, int32_t colour, int32_t rightFacingId);
  void SyncEquipSprite();
  void SetEquipLayer(jSprite* layerSprite, jMotionSet* layerMotions);
  void DrawDisplay();

  // Speech: a line of a topic (a random one when `line` is out of range), with the topic's
  // cooldown unless `noCooldown`; the own pet's chatter by class.
  void Say(int32_t topic, int32_t line, uint8_t noCooldown);
  void ChatterClass1();
  void ChatterClass2();

  // Places an owned pet beside its owner by its kind (walking or flying); other kinds stay.
  void PlaceNearOwner();
  // maxHp plus the hit-point bonus of the worn pet equipment item, if equipItemId names one.
  int32_t GetMaxHpWithEquip() const;
  void UnpackBonuses(int32_t value);
  void SetGradeLevel(int32_t value);

  // Modes and commands.
  void ChangeState(int16_t requested);
  void CycleMode(int8_t step);
  bool IsModeRestricted() const;
  bool CanAct() const;
  // Other pets may fight this one: it has an owner, and a guild battle runs, the map is the
  // faction zone, or its owner is a match opponent.
  bool IsTargetable() const;
  uint8_t SetStopped(uint8_t on);
  void SetAttackCooldown(int32_t speedClass);
  void SetPickupCooldown(int32_t speedClass);
  const jObject_Player* FindTargetPlayer() const;
  const jObject_Monster* FindTargetMonster() const;
  int32_t GetOwnerMotion() const;
  void SetPlayCount(int32_t value) { playCount = value < 0 ? 0 : value; }
  int32_t GetPlayCount() const { return playCount; }
  // What the effects' hit pass reads and writes: the evasion value, the shield flag and the
  // pending damage of a hit (-1 none).
  int32_t GetEvasion() const { return evasion; }
  bool IsShielding() const { return shielding != 0; }
  void SetPendingDamage(int32_t value) { pendingDamage = value; }
  void SetMotionCounter(int32_t value);
  int32_t GetMotionCounter() const;
  // The delayed mode of the own pet: counts down and commits (or refuses) the requested mode.
  void StepModeDelay();

  // Reports of the own pet (relay and field server). The event step sends at most one of the
  // jump, attack, damage, warp and death reports; the mode report sends field message 265 and
  // the damage-0 relay notice.
  void ReportEvents();
  void ReportMode();
  // Where the reports go; null uses the default sink.
  void SetReportSink(PlayerReportSink* sink) { reportSink_ = sink; }
  // Sends a relay report: to the peers as built, then to the relay with the own id as serial.
  void SendRelay(uint8_t* message, int32_t length) const;

  // Accessors.
  uint8_t GetStateFlag() const { return holdStill; }
  int16_t GetShortValue() const { return requestedMode; }
  bool IsHighGrade() const { return petClass != 2 && level >= 6 && level <= 10; }
  int32_t GetKindIndex() const { return kindIndex; }
  int32_t GetAttackDamage() const { return attackDamage; }
  int32_t GetAttackCooldown() const { return attackCooldown; }
  int32_t GetPickupCooldown() const { return pickupCooldown; }
  int32_t GetWarpCountdown() const { return warpCountdown; }
  uint8_t GetWarpPhase() const { return warpPhase; }
  jObject* GetFollowTarget() const { return followTarget; }
  void SetActionPhase(uint8_t value) { actionPhase = value; }
  void SetWaitCount(int32_t value) { waitCount = value; }
  void SetMoveChanged(uint8_t value) { moveChanged = value; }
  void SetPickupBusy(uint8_t value) { pickupBusy = value; }
  void SetSentJumpKind(int32_t value) { sentJumpKind = value; }
  void SetSentSkillId(int32_t value) { sentSkillId = value; }
  void SetSentMoveMode(uint8_t value) { sentMoveMode = value; }
  void SetSentTargetSpeed(float value) { sentTargetSpeed = value; }
  void SetLastPos(double px, double py) {
    lastX = px;
    lastY = py;
  }
  void GetLastPos(double* px, double* py) const {
    *px = lastX;
    *py = lastY;
  }
  void GetJumpStart(double* px, double* py) const {
    *px = jumpStartX;
    *py = jumpStartY;
  }
  void RequestWarp() {
    if (warpPhase == 0) warpPhase = 1;
  }
  void ResetEquipSprite() { equipSprite.Reset(); }
  // The gauges and the worn item the pet messages hand over.
  void SetMaxHp(int32_t value) { maxHp = value; }
  void SetHp(int32_t value) { hp = value; }
  void SetStaminaMax(int32_t value) { staminaMax = value; }
  void SetStamina(int32_t value) { stamina = value; }
  void SetEquipItemId(int32_t id) { equipItemId = id; }
  // The offset pair the bird pets report and take from their relayed moves.
  void SetOwnerOffset(float first, float second) {
    attachOffsetX = first;
    attachOffsetY = second;
  }
  std::pair<float, float> GetOwnerOffset() const { return {attachOffsetX, attachOffsetY}; }
  // Mode 1 fades the pet in from 0, mode 2 out from 255; other modes keep the alpha.
  void SetFadeMode(int32_t mode) {
    fadeState = mode;
    if (mode == 1) alpha = 0.0f;
    if (mode == 2) alpha = 255.0f;
  }
  int32_t GetFadeMode() const { return fadeState; }
  // The relayed moves' fields: the followed object, the movement mode and its speed, the
  // target's kind and server id, and the second speed.
  void SetFollowTarget(jObject* target) { followTarget = target; }
  void SetMoveMode(uint8_t value) { moveMode = value; }
  void SetModeSpeed(float value) { targetSpeed = value; }
  void SetTargetKind(uint8_t kind) { attachKind = kind; }
  void SetTargetServerId(int32_t id) { attachId = id; }
  void SetSecondSpeed(float value) { riseSpeed = value; }

  // What the scene, the rider code and the owner searches read.
  jObject* owner = nullptr;  // the owning player; not owned
  int32_t bodyHidden = 0;    // non-zero: the body is not drawn and owner searches skip it
  uint8_t ridden = 0;        // the owner rides the pet
  uint8_t hidden = 0;
  uint8_t ridingOrder = 0;       // 1: drawn behind its rider; 2: in front
  int32_t levelUpCountdown = 0;  // 30 when the pet levels up; the scene shows the effect
  // What a rider reads besides the fade (a pet fading out, fadeState 2, carries no rider): its
  // ride type from the item record (1: the rider stands on it, 2: sits in it), and the
  // hold-still flag (a rider waits above the saddle while it is set; SetStopped writes it).
  uint8_t m_rideType = 0;
  uint8_t holdStill = 0;
  // Set while the pet is held at the map's top limit: a seated rider boards at any height.
  uint8_t m_heldAtTop = 0;

  int32_t jumpKind = 0;
  int32_t sentJumpKind = 0;
  int32_t skillId = 0;
  int32_t sentSkillId = 0;
  int32_t attackDamage = 0;
  int32_t damageTaken = 0;
  int32_t sentDamage = 0;
  int32_t dead = 0;
  int32_t sentDead = 0;
  float alpha = 0.0f;
  uint8_t targetKind = 0;  // 0 none, 1 player, 2 monster
  std::array<int16_t, 6> targetIds{-1, -1, -1, -1, -1, -1};
  int32_t kindIndex = 0;  // kept by Reset
  jString petName;
  uint8_t level = 1;  // grade 1..10
  int32_t evasion = 0;
  int32_t defence = 0;
  uint8_t shielding = 0;
  int32_t pendingDamage = -1;
  int32_t attackerId = -1;  // the monster whose damage the pet took for its owner (-1 none)
  int32_t expNeeded = 0;
  int32_t exp = 0;
  int32_t maxHp = 0;
  int32_t hp = 0;
  int32_t staminaMax = 0;
  int32_t stamina = 0;
  int32_t equipItemId = 0;  // kept by Reset
  int32_t fadeState = 0;    // 0 none, 1 fading in, 2 fading out
  int32_t recordN = 0;
  jObject* followTarget = nullptr;  // not owned
  int16_t modeDelay = 0;
  int16_t requestedMode = 1;
  uint8_t mode = 1;
  uint8_t modeFlag = 0;
  uint8_t actionPhase = 4;
  uint8_t moveKind = 0;  // 1 walking, 2 flying
  uint8_t petClass = 0;  // the record's kind byte: 1, 2 or 3
  float goalX = -1.0f;
  int32_t attackCooldown = 0;
  int32_t pickupCooldown = 0;
  int32_t petTimer = 0;
  int32_t warpCountdown = 0;
  uint8_t warpPhase = 0;
  uint8_t sentWarpPhase = 0;
  int32_t stuckFrames = 0;
  double lastX = 0.0;
  double lastY = 0.0;
  double jumpStartX = 0.0;
  double jumpStartY = 0.0;
  uint8_t moveMode = 0;
  uint8_t sentMoveMode = 0;
  float targetSpeed = 0.0f;
  float sentTargetSpeed = 0.0f;
  uint8_t moveChanged = 0;
  uint8_t attachKind = 0;
  uint8_t sentAttachKind = 0;
  int32_t attachId = 0;
  int32_t sentAttachId = 0;
  uint8_t pickupBusy = 0;
  float attachOffsetX = 0.0f;
  float attachOffsetY = 0.0f;
  float riseSpeed = 0.0f;
  float sentRiseSpeed = 0.0f;
  int32_t playCount = 0;
  int32_t waitCount = 0;
  std::array<int32_t, kMotionCounters> motionCounters{};
  uint8_t hpChanged = 0;
  int32_t sayTopic = -1;
  int32_t sayLine = 0;
  int32_t sayTime = 0;       // the balloon shows while above 0
  int32_t frameHeight = 80;  // height of the first frame's image once set up
  uint8_t hitFlag = 0;
  int32_t delayCounter = 0;  // mark countdown over the pet
  int32_t displayStatO = 0;  // kept by Reset
  int32_t displayStatP = 0;  // kept by Reset
  int32_t bonus1 = 0;        // the five bonuses are kept by Reset
  int32_t bonus2 = 0;
  int32_t bonus3 = 0;
  int32_t bonus4 = 0;
  int32_t bonus5 = 0;
  // The toy window's figures 2 and 3 (nothing names what sets them).
  uint16_t figure2 = 0;
  int32_t figure3 = 0;
  CSpriteInstance equipSprite;
  // What the stage's spawners and value messages fill.
  int32_t value1 = 0;
  int32_t value2 = 0;
  int32_t amountInStep = 0;
  double decorationX = 0.0;
  double decorationY = 0.0;
  uint8_t appearFlag = 0;
  float fadeValue = 0.0f;
  int32_t furtherValue = 0;
  // What the stage's riding step reads and writes: the fall value and the second lock (0 while
  // the pet stands), the landing lock, the motion before the current one, the jump flag, the
  // action-lock byte and the moving byte.
  int32_t rideFallValue = 0;
  int32_t rideSecondLock = 0;
  int32_t landingLock = 0;
  int32_t previousMotion = 0;
  uint8_t jumpFlag = 0;
  uint8_t actionLock = 0;
  uint8_t moving = 0;

 private:
  bool IsOwnPet() const;
  // One fade step; `release` frees the pet through its owner at the end of a fade-out.
  void StepFade(bool release);
  // Whether a topic's cooldown has run out.
  bool TopicReady(int32_t topic) const;
  PlayerReportSink& Sink() const;
  int32_t OwnerId() const { return owner != nullptr ? owner->serverId : 0; }

  PlayerReportSink* reportSink_ = nullptr;
  // The record's minimum level of a mode: columns E, F and G for modes 0, 2 and 3, 1 for mode
  // 1; false without a record.
  bool ModeMinimum(int32_t requested, int32_t* minimum) const;
  // The refusal of a restricted map for modes 2 and 3; `expiry` picks the expiry texts.
  void ShowRestrictedBox(bool expiry) const;
  // The record check of a mode: shows the refusal and returns true when the pet may not take it.
  bool RefusedByRecord(int32_t requested) const;
};

// The pet's report messages, built with the current send serial. The movement reports have a
// normal and a ridden form; `rideMarker` is the normal form's ride byte.
FieldMsg267 MakePetMove(const jObject_PET& pet, int32_t ownerId, bool riddenForm,
                        uint8_t rideMarker);
FieldMsg269 MakePetMoveBird(const jObject_PET& pet, int32_t ownerId, bool riddenForm,
                            uint8_t rideMarker);
FieldMsg272 MakePetJump(const jObject_PET& pet, int32_t ownerId, uint8_t ridden);
FieldMsg273 MakePetAttack(const jObject_PET& pet, int32_t ownerId);
FieldMsg275 MakePetDamage(int32_t ownerId, int32_t damage, uint8_t flag);
FieldMsg277 MakePetDead(int32_t ownerId, uint8_t dead);
FieldMsg279 MakePetWarp(const jObject_PET& pet, int32_t ownerId);
FieldMsg260 MakePetDamageReport260(int32_t damage, int32_t recordN);
FieldMsg265 MakePetMode265(uint8_t optionChecked, uint32_t mode, uint32_t modeFlag);

// The own pet's report step at the end of its frame: at most one movement or one event report
// (flying and walking pets).
void PetA_Report(jObject_PET* pet);
void PetB_Report(jObject_PET* pet);

// The notice box of a text with one number put in its first "%d"; other format marks in the
// text stay as they are.
std::u16string FormatWithOneNumber(std::u16string_view text, int32_t value);

}  // namespace vaelmoor
