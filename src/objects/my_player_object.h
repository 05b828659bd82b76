#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "device/jdib16.h"
#include "device/sprite_instance.h"
#include "objects/character_appearance_values.h"
#include "objects/character_combat_fields.h"
#include "objects/character_marks.h"
#include "objects/effect_object.h"
#include "objects/game_object.h"
#include "objects/player_aura_flags.h"
#include "objects/player_effect_record.h"
#include "objects/player_trail.h"
#include "objects/vaelmoor_musa.h"

namespace vaelmoor {

class PlayerReportSink;
class jObject_Monster;
class jObject_PET;

// The weapon type 1..22 of an item id, -1 for other ids.
int32_t GetWeaponTypeByItemId(int32_t id);

// The avatar and equipment layers of the local player, in the order the object keeps them.
enum MyPlayerLayer : int32_t {
  kLayerDress = 0,
  kLayerDress2,
  kLayerEye,
  kLayerFace,
  kLayerFace2,
  kLayerHair,
  kLayerMantle,
  kLayerExtra,
  kLayerWeapon,
  kLayerWeapon2,
  kLayerHairAccessory,
  kLayerWeaponAccessory,
  kLayerTransform,
  kMyPlayerLayerCount
};

// The local player's own character: one instance, created with new by the scene and held there.
// Main thread only.
//
// The action code and the object's own table name some fields differently; the object's names
// hold and the action code's names are these:
//   m_ActionScratch = m_frameHolds       m_nActState = m_airState      m_nDamage = m_lockState
//   m_nDead = m_dead                     m_nSkillId = m_skillId        m_nEffectParam =
//   m_skillUseSerial m_nSkillStep = m_actionStep          m_bSkillState = m_hitCount m_bLinkedKind
//   = m_targetKind m_wLinkedIds = m_targetIds           m_wPendingSkillA/B =
//   m_effectKind/m_effectKind2 m_nTempWeaponId = m_tempWeaponId     m_nSavedWeaponId =
//   m_savedWeaponId m_bLeftRestMotion = m_actionLatch    m_dwStopTime = m_stopTime     m_bRiding =
//   m_riding m_nFishingState = m_fishingState     m_nMiningState = m_gatherState m_ExtraLayer = the
//   transform layer   m_fSpeed = jObject::speed     m_fMoveSpeed = jObject::moveSpeed m_nFloorLayer
//   = jObject::layer       m_fDashFloorY = m_dropTargetY IsMotionEnd/SetMotionEnd =
//   IsFrameDone/SetFrameDone SetVisible (of the action code) = SetLoop m_ready = jObject::active
//   m_motionEnd = jObject::frameDone  m_bSoulForm = CVaelmoor_Musa::m_soulForm
//   m_nSoulState = m_soulState  m_pSoulObject = m_soulEffectA  m_pSoulWeaponEffect = m_soulEffectB
//   m_nFrameCycle = m_pulseCounter
//   m_nRideBob = m_rideBobCounter  m_nIconItemId, m_nIconLift, m_fIconAngle (of the drawing) =
//   m_catchItemId, m_catchTimer, m_catchAngle
// The stage keys call m_actionLatch ActionBusy.
// The skill-use serial wraps from 1000 to 0 (the accessor's rule), not to 1.
class jObject_MyPlayer : public jObject, public CVaelmoor_Musa {
 public:
  static constexpr int32_t kFrameHolds = 20;
  static constexpr int32_t kLinkedIds = 6;

  jObject_MyPlayer();
  ~jObject_MyPlayer() override;

  // The base operations kept in own copies.
  void SetLoop(uint8_t on) override { m_ownLooping = on; }
  uint8_t IsLoop() const override { return m_ownLooping; }
  void SetDirection(int8_t facing) override { m_ownDirection = facing; }
  int8_t GetDirection() const override { return m_ownDirection; }
  void SetScale(float value) override { m_ownScale = value; }
  float GetScale() const override { return m_ownScale; }
  void SetAngle(float degrees) override { m_ownAngle = degrees; }
  float GetAngle() const override { return m_ownAngle; }
  uint8_t IsFrameDone() const override { return m_ownMotionEnd; }
  void SetFrameDone(uint8_t done) override { m_ownMotionEnd = done; }
  bool SetAction(int32_t motionIndex) override;
  bool SetMotionByName(std::u16string_view motionName) override;
  bool SetMotion(int32_t index) override;
  int32_t GetMotion() const override { return m_ownMotion; }
  void SetDelay(int32_t ticks) override { m_ownFrameDelay = ticks; }
  int32_t GetDelay() const override { return m_ownFrameDelay; }
  bool SetFrame(int32_t index) override;
  int32_t GetFrame() const override { return m_ownFrame; }
  void SetTimer(int32_t ticks) override { m_statusTimer = ticks; }
  int32_t GetTimer() const override { return m_statusTimer; }
  // Runs the character whether or not it is in view, then steps the weapon particles.
  bool ProcessInView(const Rect& view) override;
  bool ProcessInViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  bool Process() override;
  void Reset() override;

  // The action state machine: one frame; false when a precondition skipped it.
  bool UpdateAction();
  // Walk, run or the stop stance from the horizontal speed.
  void ChooseMoveMotion();
  // The frame's skill-step effects in the normal form: the effects of motion 10 per skill, or
  // the pending step's effect with its set-up by effect id, on a weapon frame with an event.
  void SpawnSkillStepEffects();
  // The second effects of the pending step (effect id B above 0), by skill.
  void SpawnSecondStepEffects();
  // Motion 2: the run sound, the footstep dust, and the end of the run or of a dash.
  void UpdateRunMotion();
  // The footstep dust sprite of this run frame (weather, theme, footstep kind); 0 for none.
  int32_t RunDustSprite() const;
  // Motion 19, the seated pose of rests, fishing and omok: the rest sound once a loop, a rising
  // particle each frame and the announcement of the rest to a newly arrived player.
  void UpdateRestMotion();
  // The rest particle's sprite for the skill in use (burst A or B); 0 when it throws none.
  int32_t RestParticleSprite(bool burstA) const;
  // Motion 5: the hidden take-off, then motion 6 with the take-off dust.
  void UpdateJumpStartMotion();
  // Motion 6: the rise with its dust trail, then motion 7 at the top.
  void UpdateJumpRiseMotion();
  // The skill motions: 10 the wind-up (chooses the next motion by the skill step), 11 the
  // release, 12 the follow-through (also the fishing cast and the mining pose).
  void UpdateSkillWindUpMotion();
  void UpdateSkillReleaseMotion();
  void UpdateSkillFollowMotion();
  // The skill's attached effect `kind` on the character's list (null when one is listed already).
  jObject_Effect* AttachListedEffect(int32_t kind);
  // A follow-through shot's flight toward (tx, the character's y): chase and start points, the
  // frames and travel of its span, its direction.
  void ThrowShot(jObject_Effect& e, double tx) const;
  // The skill jumps and air steps: motion 27 the take-off, 28 the rise (also a riding pose),
  // 4 the fall with the air dash (step 31) and air knock-back (step 23), 8 the end of a rush.
  void UpdateSkillTakeOffMotion();
  void UpdateSkillAirMotion();
  void UpdateAirMotion();
  void UpdateSkillRecoveryMotion();
  // Motions 15 and 16: the knock-back slide, braked down, then the next motion.
  void UpdateKnockBackMotion15();
  void UpdateKnockBackMotion16();
  // One frame of braking by `d` while braking.
  void BrakeStep(float d);
  void StartBraking(float brakeSpeed) {
    m_fBrakeSpeed = brakeSpeed;
    m_bBraking = 1;
  }
  // Stops and steps `distance` pixels along the floors; false without a map view.
  bool StepForward(int32_t distance);
  // The travel a step's effect is given: 50 for each action step beyond the first (the action
  // step word counts as signed).
  int32_t StepTravel() const { return 50 * static_cast<int16_t>(m_wActionStep) - 50; }
  // The standard set-up of a new own skill effect (null is left alone).
  void BindSkillEffect(jObject_Effect* e) const;
  // A skill effect of `id` with the standard binding; null when the spawner made none.
  jObject_Effect* SpawnBoundEffect(int32_t id);
  // A hit effect of `id` on the character, facing `facing`.
  jObject_Effect* SpawnOwnHitEffect(int32_t id, int32_t facing = 1);
  void EmitCastFlash();
  void EmitBrakeDust();
  void ClearSkillInUse(bool keepStep);
  void FinishSkill();
  // The own skill use as the field server echoes it: the skill fields and the first motion.
  struct OwnSkillUse {
    int16_t x = 0;  // where the sender stood, whole units
    int16_t y = 0;
    uint8_t targetKind = 0;
    std::array<int16_t, kLinkedIds> targetIds{-1, -1, -1, -1, -1, -1};
    int32_t reportedSkillId = 0;
    uint16_t actionStep = 0;
    int16_t effectA = 0;
    int16_t effectB = 0;
    uint8_t skillState = 0;
    int32_t useSkillId = 0;
    int8_t useSkillLevel = 1;
    uint8_t attackKind = 0;  // 1 skill, 2 spell
    float value = 0.0f;
    int32_t tempWeaponId = 0;
    int32_t step = 0;
  };
  // `selectedSkillId` is the skill the player has selected (its charge is shorter). Puts the
  // character where the sender stood; ignored while not in use or dead (motion 20).
  void StartOwnSkillUse(const OwnSkillUse& use, int32_t selectedSkillId);
  // The echo of the own PlayerAttack: the two ids pick the target (players first, then
  // monsters); the skill id and level in use stay as the local start set them. Ignored while
  // dead (motion 20).
  void StartOwnAttackEcho(uint8_t handShot, int16_t playerId, int16_t monsterId, int32_t step,
                          int32_t reportedSkillId, uint16_t actionStep, int16_t effectA,
                          int16_t effectB, uint8_t skillState);
  // The echo of the own PlayerSpell: the spell counter (phase 1 spell, 2 spell with a move, 3
  // rest, 0 none), the targets the handler derived, the effect kinds and the spell; then the
  // motion of the phase. Ignored while dead (motion 20).
  struct OwnSpellEcho {
    int32_t phase = 0;
    int32_t skillDamage = 0;
    int32_t valueA = 0;   // offset 64 of the message
    int32_t valueB = -1;  // offset 60
    double x = 0.0;
    double y = 0.0;
    uint8_t targetKind = 0;
    std::array<int16_t, kLinkedIds> targetIds{-1, -1, -1, -1, -1, -1};
    uint16_t counterState = 0;
    int16_t effectA = 0;
    int16_t effectB = 0;
    int32_t skillId = 0;
    int8_t skillLevel = 1;
    uint8_t procFlag1 = 0;
    uint8_t procFlag2 = 0;
  };
  void StartOwnSpellEcho(const OwnSpellEcho& echo);
  // Motion 17, the spell with counter 1: at the end of its animation the spell finishes (the
  // counter, the relay kind, the targets, the count, the skill and both kinds cleared; then the
  // move motion), for a soul-form spell only once the charge countdown is 0.
  void UpdateSpellMotion17();
  // Motion 18, the spell with counter 2: at the end of its animation the blink spells step ahead
  // along the floor, spell 115 jumps past the nearest target (or to the event map's spot), then
  // the spell finishes; without a map view those wait for it.
  void UpdateSpellMotion18();
  // The end of motion 18: the move motion first, then the spell's fields cleared.
  void FinishMoveSpell();
  // Countdown the frame update lowers; the charged skills wait on it at the end of the wind-up.
  int32_t m_nChargeFrames = 0;
  int32_t m_nSkillRepeats = 0;  // passes left of a repeating follow-through
  int32_t m_nSkillHold = 0;     // the skill-hold word; skill 33111 clears it
  uint8_t m_bTrailOn = 0;
  // The run dust beside a footstep-kind-16 run; the scene draws it just before the character.
  void DrawRunDust(const Rect& view);
  // The floor-edge test of the ground step: true when it turned the character back.
  bool TurnAtFloorEdge(double atX, double atY, float step, int8_t facing);
  // Stores the mode byte; modes 1 and 5 first give a burst of sparkles under the old mode.
  void SetRideMode(uint8_t mode);
  // The form layer of a transformation.
  void SetFormSprites(jSprite* sprite, jMotionSet* motions) {
    m_combat.formSprite = sprite;
    m_combat.formMotionSet = motions;
  }
  // Sparkles from the body's collision boxes (all but box 1): kind flag 0 or 1, `count` per box.
  void EmitBodyParticles(int32_t kindFlag, int32_t count, float speed);
  // An effect value scaled by its owner's weapon: the own character by 0.22, another player by
  // the factor of its weapon type.
  static void ScaleEffectValue(jObject** owner, int32_t* value);
  // The cash shop preview's appearance: the tint and value of the first entry of the appearance
  // group (76, 77 or 78) that serves `m_nAppearanceId`; false when there is none.
  bool LookUpAppearance();
  // The animated hair accessory's own frame: one step every 20 synchronisations.
  void StepHairAccFrame(int32_t itemId);
  // The weapon of equipment slot 0 is one of the listed kinds (the accessory draws over it).
  static bool IsListedWeaponEquipped();
  // PlayerMove to the relay only, with the rounded position.
  void SendRelayMove();
  // PlayerMove to the peers and the relay carrying a new series look step, so that others see
  // the look change without waiting for the next move.
  void SendLookStepReport(int32_t seriesStep);
  // Moves by (dx, dy), or by the push of the first blocking monster whose boxes the step meets.
  void MoveWithBlockers(double dx, double dy);
  // The wall monster of the event maps and the blocking monsters: a character that entered one
  // since the previous frame goes back.
  void StopAtWallMonster();
  void StopAtBlockingMonsters();
  // The weapon layer takes the look of an item id (the temporary look of a skill or the saved one).
  void ApplyWeaponLook(int32_t itemId);
  // The strike (motion 13) and the short skill motions 21, 22, 23 and 30.
  void UpdateSkillStrikeMotion();
  void UpdateSkillMotion21();
  void UpdateSkillMotion22();
  void UpdateSkillMotion23();
  void UpdateSkillMotion30();
  // Motion 25, the hidden fall of the diving skills with their afterimages, and motion 26, the
  // landing that places the skill's landing effect; both end the skill.
  void UpdateHiddenFallMotion();
  void UpdateSkillMotion26();
  // The end of a landing: the skill is finished and the landing test armed again.
  void FinishLanding();
  // Motions 29 and 31, the volleys: timed hand shots, fans of hit effects and a throw with a
  // falling second effect, braked, then the end of the skill.
  void UpdateSkillMotion29();
  void UpdateSkillMotion31();
  // One hand shot of a volley, 40 px in front of the character and 35 above its feet.
  void FireVolleyShot();
  // `distance` pixels along the floors in `facing`, speeds left alone; false without a map view.
  bool StepAlongFloors(int8_t facing, int32_t distance);
  // The pending step's effect picked by the weapon frame's event, outside the spawn mode, and
  // the hand projectile of a hand shot.
  void SpawnFrameEventStepEffect();
  // A projectile of effect B (or of `givenEffectId` with `useGiven`) at (x, y) aimed at the
  // target, with the skill's follow-up sprite; null when the spawner made none.
  jObject_Effect* SpawnHandProjectile(uint8_t targetKind, uint16_t targetId, int32_t px, int32_t py,
                                      uint8_t useGiven, int32_t chainSkillId, int32_t givenEffectId,
                                      int32_t givenValue);
  // The second effect of the pending step (effect B) at (x, y), moving to (targetX, targetY);
  // null when the spawner made none.
  jObject_Effect* SpawnSecondStepEffect(uint8_t targetKind, int32_t targetX, int32_t targetY,
                                        int32_t px, int32_t py);

  // State accessors.
  int32_t GetActState() const { return m_airState; }
  int32_t GetSkillStep() const { return m_actionStep; }
  void SetSkillStep(int32_t step) { m_actionStep = step; }
  int32_t GetModeCode() const { return m_nModeCode; }
  int32_t GetStatusValue() const { return m_dead; }
  int32_t GetSkillParamA(int32_t index) const;
  int32_t GetSkillParamB(int32_t index) const;
  void SetLinkedId(int32_t index, int16_t id);
  void SetPendingSkillA(int16_t effectId) { m_effectKind = effectId; }
  void SetPendingSkillB(int16_t effectId) { m_effectKind2 = effectId; }
  void SetPendingAction(int32_t skillId, int8_t level) {
    m_nUseSkillId = skillId;
    m_cUseSkillLevel = level;
  }
  void SetSkillStateByte(uint8_t value) { m_hitCount = value; }
  int32_t GetLockState() const { return m_lockState; }
  int32_t GetAuraEffectCount() const { return static_cast<int32_t>(m_auraEffects.size()); }
  // As jObject_Player::AddEffectUnique, on the local player's list.
  jObject_Effect* AddEffectUnique(std::unique_ptr<jObject_Effect> effect, uint8_t drawFlag);
  // Entry `index` of the aura effects, null outside the list.
  jObject_Effect* GetAuraEffect(int32_t index) const {
    if (index < 0 || index >= GetAuraEffectCount()) return nullptr;
    return m_auraEffects[static_cast<size_t>(index)].get();
  }
  void SetLockState(int32_t value) { m_lockState = value; }
  void SetSentDamage(int32_t value) { m_nSentDamage = value; }
  int32_t GetSkillIdAgain(int32_t /*ignored*/) const { return m_skillId; }
  bool IsNearTargetX() const;
  void SetSkillId(int32_t id);
  int32_t GetSkillId() const { return m_skillId; }
  void SetSpecialFlag(uint8_t on) { m_specialFlag = on; }
  uint8_t GetSpecialFlag() const { return m_specialFlag; }
  void SetSpecialValue(float value) { m_specialValue = value; }
  float GetSpecialValue() const { return m_specialValue; }
  void SetRiding(uint8_t on) { m_riding = on; }
  // The frame's riding step (act state 4): falls onto the own pet, then sits on its saddle.
  void RidePet();
  // The frame process's ride step: counts the seat's bob, ends the ride when the own pet is gone
  // and finishes a boarding (m_rideBoarding) once the character is close to the pet.
  void StepRideBoarding();
  // The guild's mark from its cache file into m_guildMark; a missing file is asked of the
  // messenger (again only after the retry time-out). True when the mark is loaded.
  bool LoadGuildMark(const char16_t* key);
  // The frame's guild step: the name and mark key from the messenger's guild list, the mark once
  // its file is there.
  void UpdateGuild();
  // The value SetSkillId stores beside the skill id: the skill-use serial.
  int32_t GetReportValue() const { return m_skillUseSerial; }
  // The ailment a hit inflicts, reported with the hit as its effect kind (m_bHitEffect); while
  // the condition is 12 only kind 12 is taken.
  void SetStanceByte(uint8_t kind) {
    if (m_nCondition != 12 || kind == 12) m_bHitEffect = kind;
  }
  void ResetOmokState();
  // The mini-game room's title (at most 50 characters) and kind, which the room message sets.
  void SetCaption(std::u16string_view text, int32_t kind);
  void SetLinkedName(std::u16string_view text, int32_t id);
  std::u16string_view GetLinkedName() const { return m_linkedName.data(); }
  int32_t GetLinkedNameId() const { return m_linkedNameId; }
  void SetResultFlag(int32_t index, uint8_t value);
  uint8_t GetResultFlag(int32_t index) const;
  void SetFrameHold(int32_t index, int32_t ticks);

  CSpriteInstance& Layer(MyPlayerLayer which) { return m_layers[which]; }
  const CSpriteInstance& Layer(MyPlayerLayer which) const { return m_layers[which]; }

  // The soul parts' operations: reset, set (the soul weapon's particles are cleared after the
  // reset) and follow the body (the common part of the layers alone).
  void ResetAvatarPart(SoulPart which);
  void SetAvatarPart(SoulPart which, jSprite* sprite, jMotionSet* motions);
  void SyncAvatarPart(SoulPart which);
  void SyncAvatarParts();
  // Soul particles rise from the body's collision boxes while the change closes its curtains.
  void EmitSoulParticles() override;
  // The owned soul objects, once per frame: the change's object ends the change when its
  // animation has run out; the soul weapon's effect goes once it is no longer active.
  void StepSoulObjects();
  // The map move the field server announced, sent once its delay has run out.
  void SendDelayedMapMove();
  // Fishing's tick: the catch display with its sounds and the recast, or the line's bobbing.
  void UpdateFishing();
  // Mining in the frame step: a pending find at the end of a swing (true: the motion holds this
  // tick), the swing's rhythm with the rock chips and sounds of frame 3, and the find's pose.
  bool MiningFindAtEnd();
  void MiningFrameAdvance();
  void UpdateMiningPose();

  // Layer operations. A layer's b0 is its enabled byte, loop its shown byte (the body's shown
  // byte, `visible`, not its looping: a motion played once keeps the figure drawn) and value its
  // item id.
  void ResetEquipLayer(MyPlayerLayer which);
  // Resets the layer (the weapon only with `reset` set), stores the sprite and motion set, enables
  // it with the object's active byte and synchronises it.
  void SetEquipLayer(MyPlayerLayer which, jSprite* sprite, jMotionSet* motions, uint8_t reset = 1);
  // The layer follows the body: position, facing, scale, motion, frame, shown byte and draw mode,
  // with the colour rules of the weapon kinds and the mantle's own frame wrap.
  void SyncEquipLayer(MyPlayerLayer which);
  // Every layer but the extra one, in the per-frame order.
  void SyncLayers();
  // The layer of an avatar sprite group, null for other groups.
  CSpriteInstance* GetEquipLayer(int32_t group);
  // The glow colour of the weapon layers in this frame of a glowing skill; 0 when none glows.
  uint32_t WeaponGlowColour() const;
  void BeginWeaponGlow();
  void EndWeaponGlow();
  void Draw(const Rect& view, int32_t colour) override;
  // The three attached effects to their places at (px, py): the base, the attached one above it
  // (higher in soul form and over a listed base), the side effect of kinds 6000000..6999999
  // (sideDx ahead, sideDy down).
  void PlaceAttachedEffects(double px, double py, double sideDx, double sideDy);
  // The scene pass's draws: the faded body (alpha below 255, a blend value or the trail on) is
  // the composited draw; the head effect is the run dust.
  void DrawAvatarFaded(const Rect& view, uint32_t colour, uint8_t blend);
  void DrawHeadEffect();
  // The body and its pieces painted into the shared 16-bit image and drawn once in `colour`; with
  // `trail` the six afterimage copies first, the oldest record first.
  void DrawComposited(const Rect& view, uint32_t colour, uint8_t trail);
  void DrawCompositeBody(const Rect& view, uint32_t colour, uint8_t trail);
  // The afterimage records' fade and refill, while the body is on screen.
  void UpdateTrail();
  // The screen point of the current frame's reference point for a base position; false without
  // a frame record.
  bool GetFramePoint(const Rect& view, int32_t* x, int32_t* y, int32_t baseX, int32_t baseY) const;
  // The rest pose's skill effects at the body's screen point (motion 19).
  void DrawRestEffects(int32_t sx, int32_t sy) const;
  // The aura under or around the character, chosen by the four aura bytes; the composited draw
  // also skips the pulsing underlay when its centre lies off the widened screen.
  void DrawAura(const Rect& view, int32_t colour, bool cullUnderlay);
  // The arrow over the shooting motions 29 and 30, frames 1..3.
  void DrawArrow(const Rect& view) const;
  // The caught item's icon in front of the player.
  void DrawItemIcon(const Rect& view) const;

  // The objects the local player owns from the moment another part stores them: Reset and the
  // destructor delete each exactly once.
  void DeleteAttachedEffectB();
  // Deletes attached effect A (the attachment of the skill code).
  void ReleaseAttachment();
  // Lets go of the linked effect (not owned); one of kind 32201 stops being in use.
  void ReleaseLinkedEffect();
  void ClearAuraEffects();
  // Whether an outside action may take the character: mode 0 for the pet ride and two effect
  // rules, mode 1 for a third effect rule.
  bool IsFreeForAction(uint8_t mode) const;
  // Deletes every listed effect of `kind` (none for a negative kind); the rest keep their order.
  void RemoveAttachedEffects(int32_t kind);
  // The frame's visit of the aura list: each effect placed and faded by its kind, then run; the
  // kinds that ended are deleted after the visit.
  void StepAuraEffects();
  // The pet and event auras and the sparkle (emitters 1 to 4), every tick before the frame step.
  void EmitAuraParticles();
  // The skill trails (emitters 5 to 7), after the action state machine.
  void EmitSkillTrails();
  // The red pulse the scene draws while the health is below a fifth.
  void StepLowHealthPulse();
  void RemoveAuraEffectsOfKind(int32_t kind);
  std::unique_ptr<jObject_Effect> m_attachedEffectA;
  std::unique_ptr<jObject_Effect> m_attachedEffectB;
  std::unique_ptr<jObject_Effect> m_attachedEffectC;
  std::vector<std::unique_ptr<jObject_Effect>> m_auraEffects;
  // The summoning item the character last used, and the summon its effect B keeps up.
  int32_t m_summonItemId = 0;
  uint8_t m_summonActive = 0;
  uint16_t m_summonWord = 0;
  std::unique_ptr<jDib16> m_guildMark;
  std::unique_ptr<jObject> m_companion;
  // The character's own particles (the mode sparkles), placed relative to the body and drawn
  // with it; an inert stand-in without a scene.
  std::unique_ptr<SpriteParticles> m_particles = CreateSpriteParticles();
  uint8_t m_companionShown = 0;
  jObject_Effect* m_linkedEffect = nullptr;
  // Where the reports go; null restores the default (the UDP client and the field link).
  void SetReportSink(PlayerReportSink* sink);
  PlayerReportSink& GetReportSink() const { return *sink_; }

  // ---- Fields of the object's own table (subset the built behaviour uses) ----
  int32_t m_tempWeaponId = 0;
  int32_t m_savedWeaponId = 0;
  uint8_t m_actionLatch = 0;
  float m_dropTargetY = 0.0f;
  std::array<int32_t, kFrameHolds> m_frameHolds{};
  uint8_t m_riding = 0;
  // Counted 0..29 by the frame process while riding; the seat bobs by it.
  int32_t m_rideBobCounter = 0;
  // The pet ride toggle's values: set while a mount is under way (cleared once the character
  // boards or the ride ends),
  // the movement progress it restarts and the action value (3: a hop off the pet).
  uint8_t m_rideBoarding = 0;
  float m_moveProgress = 0.0f;
  int32_t m_actionValue = 0;
  // The action-kind byte (above 0: an action of its own is under way).
  uint8_t m_actionKind = 0;
  // While set, joining the TraGr event is refused.
  uint8_t JoinBlockFlag = 0;
  // The kind and value of the last item-throw state the server sent for this character.
  uint8_t ThrowKind = 0;
  int32_t ThrowValue = 0;
  // The move locks: while any is set the arrows only turn the player.
  uint8_t MoveLockA = 0;
  uint8_t MoveLockB = 0;
  uint8_t MoveLockC = 0;
  bool MoveLocked() const { return MoveLockA != 0 || MoveLockB != 0 || MoveLockC != 0; }
  // 1 requests the defence stance (the use key held); the hold byte and value keep it while
  // the use key is up.
  int32_t PendingMove = 0;
  uint8_t m_holdByte = 0;
  float m_holdValue = 0.0f;
  // The walk effects that skill effects put on the player: any of them set slows the walk.
  uint8_t WalkEffectA = 0;
  uint8_t WalkEffectB = 0;
  uint8_t WalkEffectC = 0;
  bool HasWalkEffect() const { return WalkEffectA != 0 || WalkEffectB != 0 || WalkEffectC != 0; }
  // Above 0 (its low byte, signed) the second jump costs no MP.
  int64_t GetFlagI() const { return m_flagI; }
  int64_t m_flagI = 0;
  // The weapon's element and its switch, taken from the weapon slot by the Space key; the
  // steering-mode byte (1: the arrows steer instead of walking).
  uint8_t m_weaponElement = 0;
  uint8_t m_weaponElementOn = 0;
  uint8_t m_steeringMode = 0;
  int32_t m_airState = 0;
  int32_t m_actionStep = 0;
  int32_t m_lockState = 0;
  int32_t m_dead = 0;
  float m_alpha = 255.0f;
  uint8_t m_alphaFading = 0;
  float m_alphaStep = 0.0f;
  int32_t m_statusTimer = 0;
  // Ticks until a delayed map move goes out (the faction zone delays it).
  int32_t m_warpTimer = 0;
  uint32_t m_stopTime = 0;
  // The motion of the frame's end, kept after the reports.
  int32_t m_nLastMotion = 0;
  int32_t m_effectTimer = 0;
  uint8_t m_resultFlags[5] = {0, 0, 0, 0, 0};
  // The fishing and mining states (the keys' first and second stall flags): above 0 while a
  // line is out and while digging; the fishing and mining messages set them.
  uint8_t m_fishingState = 0;
  uint8_t m_gatherState = 0;
  // Fishing: the kind the recast takes, the line's bobbing direction and the caught icon's swing
  // (m_catchItemId is the caught item, m_catchTimer the catch timer, m_catchAngle its angle).
  uint8_t m_fishingNextState = 0;
  uint8_t m_bobUp = 0;
  uint8_t m_catchSwingUp = 0;
  int32_t m_catchSwingFrames = 0;
  // Mining: the find, the ticks of its pose, its sound played, and a find that came after frame 3.
  int32_t m_gatherItemId = 0;
  int32_t m_gatherTimer = 0;
  uint8_t m_gatherSoundDone = 0;
  uint8_t m_gatherLate = 0;
  // Fishing's bite count (0 before a cast, else 1 to 3) and mining's active byte, as the
  // server's fishing and mining messages set them.
  uint8_t m_fishingBites = 0;
  uint8_t m_miningActive = 0;
  int8_t m_omokSeatA = -1;
  int8_t m_omokSeatB = -1;
  uint8_t m_omokFlag = 0;
  jString m_omokName;
  std::u16string m_titleText;
  int32_t m_titleValue = 0;
  int32_t m_skillId = 0;
  uint8_t m_targetKind = 0;
  std::array<int16_t, kLinkedIds> m_targetIds{-1, -1, -1, -1, -1, -1};
  int16_t m_effectKind = 0;
  int16_t m_effectKind2 = 0;
  uint8_t m_hitCount = 0;
  int32_t m_specialSkillId = 0;
  int32_t m_blinkFrames = 0;
  int32_t m_skillUseSerial = -1;
  uint8_t m_ownLooping = 0;
  int8_t m_ownDirection = 1;
  float m_ownAngle = 0.0f;
  float m_ownScale = 1.0f;
  int32_t m_ownFrameDelay = 0;
  int32_t m_ownFrame = 0;
  int32_t m_ownMotion = 0;
  uint8_t m_ownMotionEnd = 0;
  std::array<CSpriteInstance, kMyPlayerLayerCount> m_layers;
  float m_rodAngle = 0.0f;
  std::array<char16_t, 128> m_chatText{};
  int32_t m_chatTimer = 0;
  float m_chatAlpha = 0.0f;
  uint8_t m_specialFlag = 0;
  int8_t m_pulseCounter = 0;
  // The stance auras of message 380 (skills 31105, 32105, 31606, 32606, in that order): 1 for
  // the stance that is on, 0 for the others, -1 while none is on.
  int8_t m_nAuraA = -1;
  int8_t m_nAuraB = -1;
  int8_t m_nAuraC = -1;
  int8_t m_nAuraD = -1;
  CharacterMarks m_marks;
  CharacterCombatFields m_combat;
  std::array<char16_t, 20> m_guildName{};
  int32_t m_guildId = -1;
  int32_t m_guildMarkVariant = -1;
  std::array<char16_t, 20> m_guildMarkKey{};
  // When the missing mark was last asked for (0: not yet), so that it is asked once per retry
  // time-out rather than every frame.
  uint32_t m_guildMarkAskedAt = 0;
  // The messenger's guild record value (-1 none) and the ten guild words a guild reset clears.
  int32_t m_secondGuildValue = -1;
  std::array<uint32_t, 10> m_guildWords{};
  // The afterimage entries, faded by one tick at the end of every frame update.
  PlayerTrail m_trail{};
  uint16_t m_trailTick = 0;  // as the server sent it, cut to 19 characters

  // ---- Fields the action code names ----
  int32_t m_nUseSkillId = 0;
  int8_t m_cUseSkillLevel = 1;
  uint8_t m_bRunFlag = 0;
  int32_t m_nRunValue = 0;
  uint8_t m_bPassWall = 0;
  uint8_t m_nHideState = 0;       // 0..3, non-zero while hidden
  uint8_t m_nFootEffectKind = 0;  // 0..16, chosen by the equipment
  float m_fDashDistance = 0.0f;   // what is left of a dash step
  int32_t m_nHitState = 0;
  uint8_t m_nModeCode = 0;
  uint8_t m_nModeSub = 0;
  int32_t m_nWeaponClass = 0;  // the arrow frame's fall-back selector
  // The caught item's icon shown in front of the player while it is lifted.
  int32_t m_catchItemId = 0;
  int32_t m_catchTimer = 0;
  float m_catchAngle = 0.0f;
  uint8_t m_nFaction = 255;  // 255 none
  // The body-avatar item the character was made from and its look changes keep; the soul
  // form's release returns to it.
  int32_t m_bodyAvatarId = -1;
  // The look bytes and the two float settings of the appearance record, as another player keeps
  // them; the rest of the record's values.
  uint8_t m_look0 = 0;
  uint8_t m_look1 = 0;
  uint8_t m_lookClass = 0;
  uint8_t m_look3 = 255;
  uint8_t m_look4 = 0;
  uint8_t m_look5 = 255;
  std::array<float, 2> m_floatSettings{};
  uint8_t m_transformKind = 0;
  int32_t m_effectItemId = 0;
  CharacterAppearanceValues m_appearance;
  uint8_t m_bMode4838 = 0;  // the sparkles' colour
  int32_t m_nMapRole = 0;
  int32_t m_nHairAccFrame = 0;
  int32_t m_nHairAccTicks = 0;
  int32_t m_nAppearanceId = -1;
  uint8_t m_nAppearanceGroup = 0xFF;
  uint32_t m_dwAppearanceTint = 0;
  int32_t m_nAppearanceValue = 0;
  // The condition (0 none) and its frames, counted down by the frame update: the status a hit
  // or the server's condition message puts on the character, and the knock-back's stop.
  uint8_t m_nCondition = 0;
  int16_t m_wConditionFrames = 0;
  // Side code 1, 2 or 3 changes the ends of motion 15; a hit's proc places its effect once.
  uint8_t m_cSideCode = 0;
  // The player flag the level-band request weighs with the own state's flag (0 or 1).
  uint8_t PlayerFlagD = 0;
  uint8_t m_bProcEffectPending = 0;
  uint8_t m_bBraking = 0;
  float m_fBrakeSpeed = 0.0f;
  uint8_t m_bAirborne = 0;
  uint8_t m_bFloorCheck = 1;
  uint8_t m_bBlocked = 0;
  uint8_t m_bEdgeStop = 0;
  uint8_t m_bMapMoveSent = 0;  // below the map on the warp stages: the move goes out once
  int32_t m_nSpellSerial = 0;
  uint8_t m_bFrameEffectMode = 0;
  uint8_t m_bChargeAuraOn = 0;  // the charge auras of the impact event are attached
  // Frames the character may not act (field messages set it, the frame lowers it), the
  // not-ready flag of field messages and the fishing line's active byte.
  int32_t m_nBusyFrames = 0;
  // Projectiles of the current skill use (skill 33111 throws at most three per use).
  int32_t m_nShotCount = 0;
  uint8_t m_bNotReady = 0;
  uint8_t m_fishingLineActive = 0;
  // The special stance of the stance items: kind, ticks left, the item whose aura starts it.
  int32_t m_stanceKind = 0;
  int32_t m_stanceTimer = 0;
  int32_t m_stanceItemId = 0;
  // The active-skill state of the skill code; the soul change's end clears it.
  int32_t m_skillState = 0;
  // The role byte and its flag of the character information; role 6 with flag 1 keeps the soul
  // weapon's effect on the monster-whisper battle map.
  uint8_t m_battleRole = 0;
  uint8_t m_battleRoleFlag = 0;
  uint8_t m_bHandShot = 0;
  uint16_t m_wActionStep = 0;
  float m_fSkillValue = 0.0f;
  // The pending action the skill cases leave (its act state is m_nSpellSerial): the item whose
  // weapon sprite an action with the second weapon shows (0 the main one) and the relay message
  // kind (1 staged skill, 2 skill action).
  int32_t m_nSubWeaponShown = 0;
  uint8_t m_bySkillRelayKind = 0;
  uint8_t m_nSkillOption1 = 0;
  uint8_t m_nSkillOption2 = 0;
  uint8_t m_bSpellFlag = 0;
  float m_specialValue = 0.0f;
  std::array<uint16_t, kLinkedIds> m_skillParamsA{};
  int32_t m_targetX = 0;  // the stored target x of IsNearTargetX
  uint8_t m_skipSkillRecord = 0;

  // What a monster's touch reads and writes.
  int32_t m_guardState = 0;      // 1 guarding, 2 after a guarded hit
  int32_t m_guardStateNext = 0;  // cleared with the guard state
  int32_t m_guardedDamage = 0;
  // Skills 13408, 14208 and 14408: the proc flag and whether it is rolled at all.
  std::array<uint8_t, 3> m_procFlags{};
  std::array<uint8_t, 3> m_procEnabled{};
  std::array<uint8_t, 2> m_noContact{};
  uint8_t m_noHit = 0;
  int32_t m_blockingId = -1;
  std::array<uint8_t, 2> m_slotBytes{0xFF, 0xFF};  // 0xFF free
  int32_t m_busy = 0;
  uint8_t m_restrictedContact = 0;
  std::array<uint16_t, 2> m_reportWords{};
  // The partner's state byte and the action-block state (3 blocks); the guild war entry of the
  // NPC dialog is refused while either is set.
  uint8_t PartnerStateByte = 0;
  uint8_t ActionBlockState = 0;
  // A state whose 1 keeps the player from asking another for a match.
  uint8_t PlayerStateA = 0;
  // What the stage's looks and buff bars read and write.
  int8_t m_weddingRole = 3;     // 1, 2; 3 none
  uint8_t m_characterKind = 0;  // the body kind byte
  uint8_t m_buffActive = 0;     // one of the buffs 10311, 11311, 13310, 14310 is on
  int32_t m_glowCounter = 0;    // above 0 while the character glows
  uint8_t m_hasSeance = 0;
  // The kite the own character flies, as other players carry theirs.
  PlayerEffectRecord m_effectRecord;
  // Frames the item effect of a lit firework (variant 5) still shows.
  int32_t m_itemEffectCountdown = 0;

  // What skill use reads: the special states of skills 10408, 11208 and 11408 (set: those skills
  // go to the field server, others are refused), the battle-mode byte, the mode value (6 holds
  // the non-area skills back) and the two state bytes and the state value that refuse 91014.
  std::array<uint8_t, 3> m_specialStates{};
  uint8_t m_battleMode = 0;
  int32_t m_modeValue = 0;
  std::array<uint8_t, 2> m_actionStateBytes{};
  int32_t m_actionStateValue = 0;
  // The team bytes the hit pass compares: the arena team (-1 none) and the war side byte.
  int8_t m_teamA = -1;
  int8_t m_sideByte = -1;
  // The status guard, the monster and the effect kind of the last monster hit, and the
  // last-hit skill. A status a hit inflicts is the condition (m_nCondition and its frames).
  int32_t m_statusGuard = 0;
  int32_t m_hitByMonsterId = -1;
  int32_t m_hitByKind = 0;
  int32_t m_lastHitSkillId = 0;
  uint8_t m_lastHitSkillLevel = 0;
  // The party (-1 none), the busy byte of player-versus-player hits and the battle-map bytes.
  int32_t m_partyId = -1;
  uint8_t m_pvpBusy = 0;
  std::array<uint8_t, 2> m_battleBytes{};
  // Set while the player may start nothing of its own, and a count of the actions under way
  // that hold the couple window back; the recruitment board's and couple page's guards read them.
  uint8_t ActionBlockFlag = 0;
  int32_t ActionBlockCount = 0;
  // The couple mark the server sends for the character; drawing it is the figure's business.
  uint8_t coupleMark = 0;
  void SetCoupleMark(uint8_t mark) { coupleMark = mark; }
  // The pet-out byte and the three action-lock bytes the grab rules read.
  uint8_t m_petOut = 0;
  std::array<uint8_t, 3> m_actionLocks{};
  // What player strikes read and write: the evasion flags of skills 10110 and 11110, the factor
  // of the owner bonus (0 none), the status resistance (0 none) and the knock-back x and flag.
  std::array<uint8_t, 2> m_evadeFlags{};
  int32_t m_damageTakenFactor = 0;
  int32_t m_statusResistValue = 0;
  int32_t m_knockBackX = 0;
  uint8_t m_knockBackFlag = 0;
  // The Musa target a player effect hands over (-1 and 0 none).
  int32_t m_musaTargetX = -1;
  int32_t m_musaTargetY = 0;
  // The toggle skills' on/off state and the skill-33403 state, both set by field handlers for the
  // own character; the skill cases only read them.
  int8_t m_byToggleState = 0;
  uint8_t m_bySkill33403State = 0;
  // The group-5 stances' and the group-6 auras' own state bytes (field messages 779 and 842).
  uint8_t m_byAuraOn779 = 0;
  uint8_t m_byAuraOn842 = 0;
  PlayerAuraFlags m_auraFlags;
  // Aura selectors and timers of the particle auras.
  uint8_t m_auraMode = 0;
  uint8_t m_auraEnabled = 1;
  uint8_t m_auraForce = 0;
  uint8_t m_auraBlocked = 0;
  uint8_t m_auraKindB = 0;
  int32_t m_auraTimerC = 0;
  int32_t m_sparkleTimer = 0;
  // While non-zero the layers draw translucent and the aura particles stop.
  uint8_t m_stealth = 0;
  // The first six select the skill trails; mirrored from the aura bytes each tick.
  std::array<uint8_t, 8> m_trailFlags{};
  uint8_t m_lowHpPulse = 0;
  int32_t m_lowHpAlpha = 50;
  // Message 701's flag B (aura 2626) and the gauge value of message 702 (aura 2624).
  uint8_t m_auraActiveA = 0;
  int8_t m_auraActiveB = 0;
  // The untargetable flag some skill effects set while they run (SetFlagD).
  uint8_t m_untargetable = 0;
  void SetLastHitSkill(int32_t skillId, uint8_t level) {
    m_lastHitSkillId = skillId;
    m_lastHitSkillLevel = level;
  }

  // What a hit or damage carries (the combat code writes it; the reports clear it). The attacking
  // monster is m_hitByMonsterId (m_nAttackerId) with its kind m_hitByKind (m_nAttackerKind); an
  // attacking player's id is m_nHitSource (the player strikes' last attacker), which the damage
  // report names so that every client's knock-back of the hit brakes; the proc
  // bytes m_bProcA/B/C are m_procFlags, the option pairs m_bOptX/m_nOptX are m_procEnabled and
  // m_procFlags. The bonus skill and damage are the soul block's.
  int32_t m_nHitDamage = 0;  // -1 missed, -2 absorbed
  int32_t m_nAppliedDamage = 0;
  int32_t m_nHitSource = -1;
  int32_t m_nHitParam = 0;
  uint8_t m_bHitFlag = 1;
  uint8_t m_bHitEffect = 0;  // 66 and 67: no server report
  // The stance of a toggled skill: the stance message sets it, a duel start and the special
  // modes' restore clear it.
  uint8_t m_stanceByte = 0;
  uint16_t m_wHitFlags = 0;
  // The element relation of the last damage the element rules scaled: kind 1 advantage,
  // 2 disadvantage (other 2 and 1), 0 none.
  int32_t relationKind = 0;
  int32_t relationOther = 0;
  int32_t m_nHitExtraA = 0;
  int32_t m_nHitExtraB = 0;
  // The protections the buff and skill code set.
  uint8_t m_bManaShield = 0;
  uint8_t m_bNoDeath = 0;
  uint8_t m_bFullGuardA = 0;
  uint8_t m_bFullGuardB = 0;
  uint8_t m_bFullGuardC = 0;
  int8_t m_cReflectLevel = 0;
  int8_t m_cCounterLevel = 0;
  uint8_t m_bCounterA = 0;
  uint8_t m_bCounterB = 0;
  uint8_t m_bFemaleVoice = 0;
  uint8_t m_bSideA = 0;
  uint8_t m_bSideB = 0;
  // The base damage of the damage conditions (the strength a status hit sets).
  int32_t m_nConditionPower = 0;
  // Protections 1 to 9 on a hit (`hit`) or damage value; `petGuarded` tells whether the pet
  // took it. Lowers the own hit points and kills the character; returns the value reported.
  int32_t ApplyProtections(int32_t value, bool hit, bool* petGuarded, bool* died);
  // The condition's loss of this frame (kinds 2, 9, 11, 12, 25, 28) and the hold of kinds 1, 5
  // and 39.
  void UpdateCondition();
  // One condition loss: never below 1 hit point, reported like received damage.
  void ApplyConditionLoss(int32_t loss);

  // Report bookkeeping: the values last reported.
  int8_t m_cSentDirection = 0;
  float m_fSentMoveSpeed = 0.0f;
  int32_t m_nSentActState = 0;
  int32_t m_nSentSkillStep = 0;
  int32_t m_nSentSpellSerial = 0;
  int32_t m_nSentHitState = 0;
  int32_t m_nSentDamage = 0;
  int32_t m_nSentDead = 0;
  int32_t m_displayValue = 0;  // the server's player display value (message 911)

 private:
  // One call of the handler of the current motion (the simple motions; the others run nothing).
  void RunMotionHandler();
  void EmitRunDust(int32_t dustSprite);
  // One frame of the air dash and of the air knock-back; false when the frame ends there (no
  // map view). The air tail that ends motions 4 and 8 clears a finished air skill.
  bool AirDashStep();
  bool AirKnockStep();
  void AirTail();
  // The knock-back's parts: the proc byte of the faction, the proc effect, one slide frame and
  // the stop end.
  uint8_t FactionProc() const;
  bool AnyProcActive() const;
  void ResetKnockSkill();
  void FallOrMove();
  // The slide is over: no braking, no pending damage.
  void EndKnockSlide();
  // The slide is over and the character stands, its knock skill cleared.
  void StandAfterKnock();
  void KnockStopEnd(bool resetSkill);
  void PlaceKnockProcEffect();
  void KnockBackStep(bool secondMotion);
  void ShowSelf();
  void HideSelf();
  // The report chain of one frame.
  void ReportActionChanges();
  // The hit and damage branches of the chain, with their protections, reports and counters.
  void ReportHit();
  void ReportDamage();
  void SendDefence(bool hitReport);
  // FieldMsg70 with the hit's common fields; `elementFlag` marks an element that took effect.
  void SendDamageReport70(int32_t amount, int32_t param, bool elementFlag, bool hitReport);
  // The reflect and counter rolls (counters A and B only on a hit).
  void RollCounters(bool hitBranch);
  void SendCounterReport(jObject_Monster& monster, int32_t skillId);
  void ResetHitFields();
  // Protection 1: damage is void on the trade-ground field while its event guards it.
  bool EventVoidsDamage() const;
  // Protection 4: the own pet in guard mode takes damage D for the character; null otherwise.
  jObject_PET* GuardingPet(int32_t d) const;
  // Protection 7: the pet's share of D goes to it; the character's value becomes absorbed.
  int32_t PetTakesDamage(jObject_PET& pet, int32_t d);
  // Protection 8: the element roll against the attacking player.
  void RollElement(int32_t d);
  // The death reports of the event and war maps the character dies on.
  void SendDeathReports();
  // The movement report shared by the chain, the landing and the map's bottom edge.
  void SendMovementReport();
  void SendJump(float verticalSpeed);
  void SendSkillStepReport();
  // PlayerSkill with the step byte at 25, the skill id at 44, the value at 52 and the weapon id at
  // 84 that the two reports differ in.
  void SendPlayerSkill(uint8_t stepByte, int32_t skillId, float value, int32_t tempWeaponId);
  void SendSpellReport();
  void SendDead();
  void BroadcastAndRelay(uint8_t* message, int32_t length);
  // Part of every message body: facing as the byte 1 or 255.
  uint8_t FacingByte() const;
  // The frame delay with holds and the frame step of one tick.
  void StepOwnFrame();
  // Movement over the map grid, one frame: along the floor before the reports, then through the
  // air, landing and gravity, and the map's edges.
  void GroundStep();
  void VerticalStep();
  void LandingAndGravity();
  void MapEdges();
  bool GroundStepAllowed() const;
  // The facing of this frame's step: reversed while pushed back.
  int32_t StepFacing() const;
  // The frame's landing motion from the air state and the horizontal speed (SetMotion, rewind,
  // delay). With `modeFiveKeepsFall` (the air step's landing) air state 7 in mode code 5 does not
  // take the rush-end pose 8.
  void SetLandingMotion(bool modeFiveKeepsFall);

  PlayerReportSink& SoulSink() override { return *sink_; }
  // The body's current frame with its collision boxes, the view and the body's screen box; false
  // without a scene, a map view, a frame with boxes or a screen box.
  bool BodyOnScreen(jSpriteFrame** frame, Rect* view, Rect* screen) const;
  // The common part of the layers' synchronisation: position, facing, scale, motion, frame,
  // shown byte and draw mode.
  void FollowBody(CSpriteInstance& layer);
  // The hair accessory's own rules of facing, frame and colour.
  void SyncHairAccessory(CSpriteInstance& layer);

  PlayerReportSink* sink_ = nullptr;
  std::array<char16_t, 32> m_linkedName{};
  int32_t m_linkedNameId = 0;
};

}  // namespace vaelmoor
