#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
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
#include "objects/stage_pet_record.h"
#include "objects/vaelmoor_musa.h"

namespace vaelmoor {

// The server id of the mini-game's display character, the holder that stands for the ground
// while a pet is caught or dropped; no real player has it.
inline constexpr int32_t kEventHolderServerId = 99999999;

class jSprite;
class jMotionSet;

// What the stage's character messages store in a player object; reset with the slot.
struct PlayerStageRecord {
  StagePetRecord petA;
  StagePetRecord petB;
  int8_t weddingRole = 3;  // 1, 2; 3 none
  uint8_t bodyKind = 0;
  uint8_t hasSeance = 0;
  uint8_t eventMapFlag = 0;
  std::u16string secondName;
  uint8_t pcBangGrade = 0;
};

// Another player's character, one slot of the scene's player pool of 250. The field and relay
// handlers store its look, motion and skill state; the per-tick update plays them out.
// Main thread only.
//
// The player owns its attached effects, its aura effects, its companion and its guild mark.
//
// Two tables name the fields; the first one's names are kept and the second adds the fields the
// first lacks. The second table's names of the kept fields:
//   Particles = m_particles            nFrameHold = m_frameValues      nCycleCounter =
//   m_rideBobCounter bCycleOn = m_riding                nActState, nJumpState = m_airState
//   nSkillStep, nAttackSerial = m_actionStep                  nLockState = m_lockState
//   nDeadState, nTimedValue = m_dead   fFadeAlpha = m_alpha            bFadeOn = m_alphaFading
//   fFadeStep = m_alphaStep            dwAutoHuntIconTime = m_autoHuntIconTime
//   nAutoHuntIconFrame = m_autoHuntIconFrame                  Display = m_effectRecord
//   nCountdown = m_soulHold            pCompanion = m_companion        nAuraItem = m_effectItemId
//   bySparkle = m_look0, m_look1, m_lookClass, m_look3        bUntargetable = m_untargetable
//   byRideMode = m_rideMode            byBattleSide = m_transformKind  byFishState = m_fishingState
//   byFishNext = m_fishingNextState    byGatherState = m_gatherState   bySeatA/B = m_omokSeatA/B
//   strBoardName = m_omokName          byAuraCode = m_stanceKind       sAuraTicks = m_stanceTimer
//   nEyesShut = m_blinkFrames          fRodAngle = m_rodAngle          byAuraKind =
//   m_jumpDustVariant bAuraOn = m_auraEnabled            nStarTicks = m_sparkleTimer     nGuildId =
//   m_guildId nGuildMarkVersion = m_guildMarkVariant                    wszGuildName = m_guildName
//   wszGuildMarkKey = m_guildMarkKey   nGlowTicks = m_auraTimerC       bHidden = m_auraBlocked
//   bCompanionOn = m_companionActive   byPhase112 = m_pulseCounter     byPetAura = m_auraKindB
//   bTempSpriteOn = m_bigHitShown      nTempSpriteTicks = m_bigHitTimer
//   pTempSprite = m_bigHitSprite       bAuraOn2 = m_auraForce          nToggle120Ticks =
//   m_deathTextTimer nToggle120 = m_deathTextIndex      pGuildMarkImage = m_guildMark pTimedEffect
//   = m_attachedEffectA pAuraEffect = m_attachedEffectB    pAttachment = m_attachedEffectC
//   vecAttachedEffects = m_auraEffects bSpecialFlag = m_specialFlag       bIsShadow = m_isShadow
//   bReady = jObject::active
// The pending action as the shadow copies and reports it: byActionByteC = m_attackKind,
// bySkillMsgKind = m_spawnMode, nSkillId = m_attackSkillId, byTargetKind = m_targetKind,
// wTargetIds = m_targetIds, wActionWordA/B = m_effectKind/m_effectKind2, byActionByteA =
// m_hitCount, nActionCode = m_skillId, byActionFlag = m_skillLevel, fActionFloat = m_skillParamF,
// byActionByteB = m_skillStage. nWeaponItemId is the weapon layer's value; ReleaseAttachment is
// DeleteAttachedEffectC.
class jObject_Player : public jObject, public CVaelmoor_Musa {
 public:
  static constexpr int32_t kFrameValues = 20;
  static constexpr int32_t kTargetIds = 6;
  static constexpr int32_t kResultFlags = 5;
  static constexpr int32_t kTextLength = 32;
  static constexpr int32_t kGuildTextLength = 20;
  static constexpr int32_t kEquipIds = 12;

  // The layers in member order.
  enum LayerIndex : int32_t {
    kDressLayer,
    kDress2Layer,
    kEyeLayer,
    kFaceLayer,
    kFace2Layer,
    kHairLayer,
    kMantleLayer,
    kExtraLayer,
    kWeaponLayer,
    kWeapon2Layer,
    kHairAccessoryLayer,
    kWeaponAccLayer,
    kTransformLayer,
    kLayerCount
  };

  jObject_Player();
  ~jObject_Player() override;

  // The defaults of a fresh pool slot; the layers are emptied and the owned objects deleted.
  void Reset() override;
  // One tick of a pooled player, whether or not it is in view: Process, the ride sparkles, the
  // own particles and the weapon particles. Always true.
  bool ProcessInView(const Rect& view) override;
  // The per-tick update: fade, blink, fishing, frames and gathering, balloon, guild, the action
  // step, the effects and the layers. False (only the time stamps taken) without a frame record.
  bool Process() override;
  // The fishing float, bite and rod of one tick.
  void StepFishing();
  // The frame delay with the frame holds and double speed, and the gathering hit.
  void StepFrames();
  void StepGatherRepeats();
  void UpdateAutoHuntIcon();
  void EndBigHit();
  // The sparkle bursts of the ride modes (into m_particles).
  void EmitRideSparkles();
  // Item, pet, glow and star particles of one tick (the scene's particles).
  void EmitAmbientParticles();
  // The falling sparks of the status switches.
  void EmitStatusSparks();
  // The debris pairs of a gathering hit.
  void EmitGatherDebris();
  // The soul-weapon effects, the owned effects with the aura countdown, and the attached ones.
  void StepSoulEffects();
  void StepOwnedEffects();
  void StepAuraCountdown();
  void StepAttachedEffects();
  // Kind 2737's swap of the equipment aura by m_effectItemId.
  void SwapEquipmentAura();
  // Deletes every attached effect of that kind; a negative kind does nothing.
  void RemoveAttachedEffectsOfKind(int32_t kind);
  void ClearAttachedEffects() { m_auraEffects.clear(); }
  // The guild name and mark of one tick from the messenger's guild list.
  void UpdateGuild();
  // Loads the mark "./UserData/GuildMark/<key>_<server>.bmp" (the key made a safe file name);
  // when the file is missing asks the messenger for it and returns false.
  bool LoadGuildMark(const char16_t* key);
  int32_t GetActState() const { return m_airState; }
  // The look bytes and equipment ids of `other`, as a figure copied from it wears them.
  void CopyLook(const jObject_Player& other) {
    m_look0 = other.m_look0;
    m_look1 = other.m_look1;
    m_lookClass = other.m_lookClass;
    m_look3 = other.m_look3;
    m_look4 = other.m_look4;
    m_look5 = other.m_look5;
    m_equipIds = other.m_equipIds;
  }
  void SetActState(int32_t state) { m_airState = state; }
  int32_t GetSkillStep() const { return m_actionStep; }
  void SetShotCount(int32_t count) { m_shotCount = count; }
  void SetLastDirection(uint8_t facing) { m_lastDirection = facing; }
  int32_t GetLockState() const { return m_lockState; }
  // Second entry points of the two readers, kept for the combat code that calls them so.
  int32_t GetActStateCopy() const { return GetActState(); }
  int32_t GetSkillStepCopy() const { return GetSkillStep(); }
  // The action step the skill sync gave (its launches range by 50 x step - 50); callers use
  // its low byte.
  int32_t GetActionStepB() const { return m_skillStage; }
  int32_t GetAuraEffectCount() const { return static_cast<int32_t>(m_auraEffects.size()); }
  // Player::AddEffectUnique: lists the effect unless one of its kind is listed already, then
  // deletes it instead and gives null; a listing writes the list's draw flag.
  jObject_Effect* AddEffectUnique(std::unique_ptr<jObject_Effect> effect, uint8_t drawFlag);
  void SetbRenderAutoHuntIcon(uint8_t on) { m_bRenderAutoHuntIcon = on; }
  void SetMarker(uint8_t value) { byMarker = value; }

  // The one way to change the motion: clears the frame holds, rewinds the new motion (also the
  // current one) and restarts the soul weapon's particles on a change in view. Always true.
  bool SetAction(int32_t motionIndex) override;
  // Walk up to 5.0, run up to 9.5 (11.0 in soul form), faster keeps the motion; no speed or a
  // stance stops the character in motion 9.
  void ChooseMoveMotion();
  // The vertical speed, at most 30.0.
  void SetSpeed(float value) override;
  // Stores the ride mode; modes 1 and 2 first burst the look particles (seeing the old mode).
  void SetRideMode(uint8_t mode);
  // The form layer of a transformation.
  void SetFormSprites(jSprite* sprite, jMotionSet* motions) {
    m_combat.formSprite = sprite;
    m_combat.formMotionSet = motions;
  }
  // `count` look particles per emission box of the body's frame but box 1, into m_particles;
  // kind 0 or 1, nothing in ride mode 3 or away from the view.
  void EmitLookBurst(int32_t kind, int32_t count, float burstScale);
  // The soul-warrior change's particles into the soul part's own manager.
  void EmitSoulParticles() override;
  // The soul-warrior change: state 0 becomes 1 after 10 ticks, 1 becomes 3 after 40 more; every
  // tick of state 1 runs the soul particles.
  void UpdateSoulState();
  bool ProcessInViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  // Snaps a rider onto its pet's saddle with the riding motion; stops for this tick when a piece
  // of the pet is missing or the rider is still above the saddle.
  void PlaceRiderOnPet();
  // The horizontal step along the floor and the vertical step in the air, once per tick.
  void WalkStep();
  void AirStep();
  // Moves by (dx, dy); monster walls are not reachable from here yet, so every move is free.
  void MoveWithMonsterBlock(double dx, double dy);
  // Puts the player back to where this update began when it crossed the edge of a living
  // barrier monster of that type.
  void StopAtBarrier(int32_t typeId);
  void StopAtBarriers();
  // On the arena maps: the first linked barrier monster holds back a player crossing its band.
  void StopAtArenaBarrier();
  // Destroys the aura effect of that kind; a negative kind does nothing.
  void RemoveAuraEffect(int32_t kind);
  // The end of a slide: the speed drops by `step` each tick until it reaches 0.
  void SlideDecay(float step);
  // The one reset with which an action ends.
  void EndAction();
  // The facing, reversed while locked, pushed back (push state 2) or dead.
  int32_t StepDirection() const;
  // The per-tick action step: nothing (false) without a scene, while leaving the world or with a
  // negative skill state; otherwise the temporary weapon, the soul hold, the frame event and the
  // movement step.
  bool UpdateAction();
  // The handler of the current motion, one per motion index; an index without a handler runs
  // none.
  void RunMotionHandler();
  // The movement motions.
  void UpdateMotion0();
  void UpdateMotion1();
  void UpdateMotion2();
  void UpdateMotion3();
  void UpdateMotion4();
  void UpdateMotion5();
  void UpdateMotion6();
  void UpdateMotion7();
  void UpdateMotion8();
  void UpdateMotion9();
  void UpdateMotion14();
  void UpdateMotion20();
  void UpdateMotion24();
  void UpdateMotion25();
  void UpdateMotion26();
  void UpdateMotion27();
  void UpdateMotion28();
  // The skill motions: the wind-up with its follow-up choice, the skill and action motions, the
  // lock reactions, casts, rest and channel.
  void UpdateMotion10();
  void UpdateMotion11();
  void UpdateMotion12();
  void UpdateMotion13();
  void UpdateMotion15();
  void UpdateMotion16();
  void UpdateMotion17();
  void UpdateMotion18();
  void UpdateMotion19();
  void UpdateMotion21();
  void UpdateMotion22();
  void UpdateMotion23();
  void UpdateMotion29();
  void UpdateMotion30();
  void UpdateMotion31();
  // Keeps frame `frameIndex` of the current motion on screen for `ticks` more ticks.
  void HoldFrame(int32_t frameIndex, int32_t ticks);
  // The event of a body frame's code on the frame's last tick.
  void RunFrameEvent(int32_t code);
  // The skill-sprite stage in normal form: on a weapon-layer frame with a code, the wind-up's
  // effects in motion 10, else (spawn mode 1) the main effect with its set-up and adjustment.
  void RunSkillSpriteStage();
  // Its second effects of m_effectKind2, by skill id: a routine of its own or the default
  // projectile. `main` is the frame's main effect, or null when none was made.
  void RunSecondEffect(jObject_Effect* main);
  // The stage in soul form, driven by the soul weapon's frames: the skill's effect (or a hit
  // effect) and, with a second kind, a projectile.
  void RunSoulSpriteStage();
  // Frame code 1201: the cast spark, then the skill's effect (the straight volley, or the default
  // pair of the first and second effect kinds).
  void RunSkillEffectFrame();
  // The skill-effect frame's bodies of the soul-warrior skills (ids of the soul-warrior list that
  // do not end in 0): projectiles and effects placed by the form and the stage.
  void RunSoulWarriorSkill();
  // Frame code 1202: the soul cast and the follow-up effects of a few skills.
  void RunFollowUpFrame();
  // Frame code 2204: the impact of the skill in use, then the fallback impact of the spawn mode.
  void RunImpactFrame();
  // The closing stage of the per-tick update: the walk and vertical steps, the ride, gravity and
  // landing, the barriers and the map's rectangle. Always true.
  bool UpdateMovement();
  // True while (x, y) lies within 300 pixels of the map view; `inclusive` counts the bounds in.
  bool NearView(bool inclusive) const;

  // The skill effects this player casts. An effect of kind m_effectKind2 (or `kind` when
  // `byKind`) at (x, y) with this player's target, hit count, skill link and range, and its
  // follow-up effect; null when the spawner made none.
  jObject_Effect* SpawnSkillEffect(int32_t targetKind, int16_t targetId, int32_t px, int32_t py,
                                   bool byKind, int32_t followSkill, int32_t kind);
  // An effect of kind m_effectKind2 at (x, y) flying to (tx, ty); null when none was made.
  jObject_Effect* SpawnSkillEffectToPoint(uint8_t targetKind, int32_t tx, int32_t ty, int32_t px,
                                          int32_t py);
  // An arcing effect of kind 1704 ahead of the player (the first argument is not used).
  jObject_Effect* SpawnArcEffect(int32_t unused, float distance, float height, float arcSpeed,
                                 float arcScale, float arcAlpha, float facingFactor, float depth,
                                 int32_t offsetX, int32_t offsetY);
  // Row `row` of the skill's per-level values at `level` (columns 0..40); 0.0 without a record,
  // without that row or for a level outside the columns.
  static float SkillLevelValue(int32_t skillId, int32_t row, int32_t level);
  // The set-up steps of a new skill effect: the skill link with the record's values, and the
  // target from m_targetKind and entry `index` of m_targetIds (ids from 10000 name monsters).
  void LinkEffect(jObject_Effect& effect) const;
  void TargetEffect(jObject_Effect& effect, int32_t index) const;

  // The avatar layers. A layer's b0 is its enabled byte, loop its shown byte (copied from the
  // body's shown byte, not from its looping), space its draw mode, colour its tint and value the
  // item id it shows.
  //
  // Reset: the layer emptied (the weapon kinds also lose their particles). Set: the layer
  // emptied (the weapon layer only when `reset` is non-zero), the sprite and motion set stored
  // (either may be null), enabled when the player is ready (`active`), then synchronised; the
  // hair accessory is left for its caller to synchronise. Synchronise: an enabled layer takes the
  // body's position, facing, scale, motion, frame, shown byte and draw mode.
  void ResetDressLayer() { ResetLayer(kDressLayer); }
  void ResetDress2Layer() { ResetLayer(kDress2Layer); }
  void ResetEyeLayer() { ResetLayer(kEyeLayer); }
  void ResetFaceLayer() { ResetLayer(kFaceLayer); }
  void ResetFace2Layer() { ResetLayer(kFace2Layer); }
  void ResetHairLayer() { ResetLayer(kHairLayer); }
  void ResetMantleLayer() { ResetLayer(kMantleLayer); }
  void ResetExtraLayer() { ResetLayer(kExtraLayer); }
  void ResetWeaponLayer() { ResetLayer(kWeaponLayer); }
  void ResetWeapon2Layer() { ResetLayer(kWeapon2Layer); }
  void ResetHairAccessoryLayer() { ResetLayer(kHairAccessoryLayer); }
  void ResetWeaponAccLayer() { ResetLayer(kWeaponAccLayer); }
  void ResetTransformLayer() { ResetLayer(kTransformLayer); }
  void ResetLayer(LayerIndex index);

  void SetDressLayer(jSprite* sprite, jMotionSet* motionSet);
  void SetDress2Layer(jSprite* sprite, jMotionSet* motionSet);
  void SetEyeLayer(jSprite* sprite, jMotionSet* motionSet);
  void SetFaceLayer(jSprite* sprite, jMotionSet* motionSet);
  void SetFace2Layer(jSprite* sprite, jMotionSet* motionSet);
  void SetHairLayer(jSprite* sprite, jMotionSet* motionSet);
  void SetMantleLayer(jSprite* sprite, jMotionSet* motionSet);
  void SetExtraLayer(jSprite* sprite, jMotionSet* motionSet);
  void SetWeaponLayer(jSprite* sprite, jMotionSet* motionSet, uint8_t reset);
  void SetWeapon2Layer(jSprite* sprite, jMotionSet* motionSet);
  void SetHairAccessoryLayer(jSprite* sprite, jMotionSet* motionSet);
  void SetWeaponAccLayer(jSprite* sprite, jMotionSet* motionSet);
  void SetTransformLayer(jSprite* sprite, jMotionSet* motionSet);

  void SyncDressLayer() { SyncLayer(kDressLayer); }
  void SyncDress2Layer() { SyncLayer(kDress2Layer); }
  void SyncEyeLayer();
  void SyncFaceLayer() { SyncLayer(kFaceLayer); }
  void SyncFace2Layer() { SyncLayer(kFace2Layer); }
  void SyncHairLayer() { SyncLayer(kHairLayer); }
  void SyncMantleLayer();
  void SyncExtraLayer() { SyncLayer(kExtraLayer); }
  void SyncWeaponLayer();
  void SyncWeapon2Layer() { SyncLayer(kWeapon2Layer); }
  void SyncHairAccessoryLayer();
  void SyncWeaponAccLayer();
  void SyncTransformLayer() { SyncLayer(kTransformLayer); }

  // The soul parts of the soul form, synchronised through the virtual getters.
  void ResetSoulDressPart() { ResetSoulPart(kSoulDress); }
  void ResetSoulEyePart() { ResetSoulPart(kSoulEye); }
  void ResetSoulFacePart() { ResetSoulPart(kSoulFace); }
  void ResetSoulHairPart() { ResetSoulPart(kSoulHair); }
  void ResetSoulMantlePart() { ResetSoulPart(kSoulMantle); }
  void ResetSoulWeaponPart() { ResetSoulPart(kSoulWeapon); }
  void ResetSoulHair2Part() { ResetSoulPart(kSoulHair2); }
  void SetSoulDressPart(jSprite* s, jMotionSet* m) { SetSoulPart(kSoulDress, s, m); }
  void SetSoulEyePart(jSprite* s, jMotionSet* m) { SetSoulPart(kSoulEye, s, m); }
  void SetSoulFacePart(jSprite* s, jMotionSet* m) { SetSoulPart(kSoulFace, s, m); }
  void SetSoulHairPart(jSprite* s, jMotionSet* m) { SetSoulPart(kSoulHair, s, m); }
  void SetSoulMantlePart(jSprite* s, jMotionSet* m) { SetSoulPart(kSoulMantle, s, m); }
  void SetSoulWeaponPart(jSprite* s, jMotionSet* m) { SetSoulPart(kSoulWeapon, s, m); }
  void SetSoulHair2Part(jSprite* s, jMotionSet* m) { SetSoulPart(kSoulHair2, s, m); }
  void SyncSoulDressPart() { SyncSoulPart(kSoulDress); }
  void SyncSoulEyePart() { SyncSoulPart(kSoulEye); }
  void SyncSoulFacePart() { SyncSoulPart(kSoulFace); }
  void SyncSoulHairPart() { SyncSoulPart(kSoulHair); }
  void SyncSoulMantlePart() { SyncSoulPart(kSoulMantle); }
  void SyncSoulWeaponPart() { SyncSoulPart(kSoulWeapon); }
  void SyncSoulHair2Part() { SyncSoulPart(kSoulHair2); }

  // The layer that shows the items of an avatar pack group; null for any other group.
  CSpriteInstance* GetLayerByGroup(uint16_t group);
  // Draws the avatar piece by piece in depth order: the body sprite between the layers, or in
  // soul form (and ride mode 3 unless transformed) the soul parts; `plain` always takes the
  // layers. `scale` is stored into the body's scale. The position is unchanged afterwards.
  void DrawAvatar(const Rect& view, uint32_t tint, float scale, uint8_t plain);
  // The scene pass's draws of the character: the faded body (alpha below 255 or a blend
  // value, through the composed draw), the head effect, the big-hit mark and the speech-line
  // balloon (the head effect and the balloon draw nothing yet).
  void DrawAvatarFaded(const Rect& view, uint32_t colour, uint8_t blend);
  // The composed draw of a translucent or trailing player: the ground effect and the mantle and
  // hair accessory brought into line, then every piece composed into the 256 x 256 composition
  // image, which is drawn at the six trail positions (`withTrail`) and at the player. Nothing
  // without a body frame, off the screen or without the composition image.
  void DrawAvatarBlended(const Rect& view, uint32_t colour, uint8_t withTrail);
  void DrawAvatarComposed(const Rect& view, uint32_t colour, uint8_t withTrail);
  // One frame of the trail while the player can be placed in the view: the entries fade with a
  // growing step, every fourth tick stamps one with alpha 220 and step 5.
  void UpdateAfterimage();
  // The screen point of the current frame's reference point with the player at (px, py); false
  // without a frame record.
  bool GetAfterimageScreenPos(const Rect& view, int32_t* sx, int32_t* sy, int32_t px,
                              int32_t py) const;
  // The run dust at the feet while the run motion shows it (effect sprite 2267, three frames).
  void DrawRunEffect();
  void DrawBigHit(int32_t x, int32_t y);
  // The auto-hunt running icon over the character at its screen point, while its flag is set.
  void DrawAutoHuntIcon(int32_t x, int32_t y);
  // The big-hit mark for 200 updates; the shared sprite is loaded when missing unless
  // `skipLoad`.
  void StartBigHit(uint8_t skipLoad);
  // The title badge's text colour and style value from the title style groups 76 to 78 by
  // m_titleStyleSet; false (the fields kept) without the effect resources, for another set or
  // without a match.
  bool LookupTitleStyle();
  // The scene pass's name for the dead player's balloon.
  void DrawLineBalloon(int32_t x, int32_t y);
  // The balloon over a dead player at its screen point: one of the two death texts, at most 92
  // pixels wide, lifted by one font height for each wrapped line.
  void DrawDeathBalloon(int32_t x, int32_t y);
  // The alpha, at most 255.
  float GetAlpha() const { return m_alpha > 255.0f ? 255.0f : m_alpha; }
  // True when the weapon shown on this player's pool entry (the last of the 250 with its server
  // id) is one of the weapons drawn through the weapon-accessory layer.
  bool IsAccessoryWeaponKind() const;
  // The ground effect under the feet from the ground-mark bytes (none in soul form).
  void DrawGroundEffect(const Rect& view, uint32_t tint);
  // Additive brightening of the weapon and weapon-accessory layers around one weapon draw, for
  // the glowing skills in their attack motions; the additive flag stands for the device's add
  // stage.
  void BeginWeaponGlow();
  void EndWeaponGlow();
  // The own frame stepping of the animated hair accessories (7300141..7300163).
  void StepAccessoryAnimation(int32_t itemId);

  CSpriteInstance& Layer(LayerIndex index) { return layers_[static_cast<size_t>(index)]; }
  const CSpriteInstance& Layer(LayerIndex index) const {
    return layers_[static_cast<size_t>(index)];
  }

  // Small operations on the fields.
  void SetSprite(jSprite* bodySprite) { sprite = bodySprite; }
  // The sign over the player; a longer text is cut to what the sign holds.
  void SetTitleText(std::u16string_view text, int32_t value);
  int32_t GetStatusValue() const { return m_statusValue; }
  void SetStatusValue(int32_t value) { m_statusValue = value; }
  uint8_t IsUntargetable() const { return m_untargetable; }
  // Entry `index` of the aura effects, null outside the list.
  jObject_Effect* GetAuraEffect(int32_t index) const;
  void SetSpecialFlag(uint8_t on) { m_specialFlag = on; }
  uint8_t GetSpecialFlag() const { return m_specialFlag; }
  // Forgets the bound effect; one of skill 32201 stops being in use.
  void ReleaseBoundEffect();
  uint8_t IsAutoHuntIconOn() const { return m_bRenderAutoHuntIcon; }
  int32_t GetAutoHuntIconFrame() const { return m_autoHuntIconFrame; }
  void SetTargetId(int32_t index, int16_t id);
  void SetResultFlag(int32_t index, uint8_t value);
  void DeleteAttachedEffectB() { m_attachedEffectB.reset(); }
  void DeleteAttachedEffectC() { m_attachedEffectC.reset(); }
  // False for the fishing rods, which show no weapon effect.
  static bool IsEffectWeaponId(int32_t itemId);
  void ResetOmokState();

  // ---- Own fields ----
  // What the scene pass reads of every player it draws stands together, after the soul block's
  // values: the flags and counters, the owned objects, the guild name, the kite (its shown flag
  // last) and the marks (their values first). A drawn player's own state then fills a few cache
  // lines, not a dozen spread over a kilobyte.
  uint8_t m_riding = 0;
  uint8_t m_afterimage = 0;
  uint8_t m_runEffectShown = 0;
  uint8_t m_rideMode = 0;
  uint8_t m_transformKind = 0;
  int8_t m_fishingState = 0;
  int8_t m_omokSeatA = -1;
  int8_t m_omokSeatB = -1;
  uint8_t m_omokFlag = 0;
  uint8_t m_specialFlag = 0;
  int8_t m_groundMarkA = -1;
  int8_t m_groundMarkB = -1;
  int8_t m_groundMarkC = -1;
  int8_t m_groundMarkD = -1;
  uint8_t m_untargetable = 0;
  int8_t m_pulseCounter = 0;
  float m_alpha = 255.0f;
  int32_t m_dead = 0;
  int32_t m_guildId = -1;
  int32_t m_skillId = 0;
  int32_t m_runEffectTick = 0;
  int32_t m_blinkFrames = 0;
  int32_t m_catchTimer = 0;
  int32_t m_deathTextIndex = 0;
  std::unique_ptr<SpriteParticles>
      m_particles;  // the look bursts, made with the player; the scene draws them
  std::unique_ptr<jObject> m_companion;
  std::unique_ptr<jDib16> m_guildMark;
  std::unique_ptr<jObject_Effect> m_attachedEffectA;
  std::unique_ptr<jObject_Effect> m_attachedEffectB;
  std::unique_ptr<jObject_Effect> m_attachedEffectC;
  std::vector<std::unique_ptr<jObject_Effect>> m_auraEffects;
  std::array<char16_t, kGuildTextLength> m_guildName{};
  PlayerEffectRecord m_effectRecord;
  CharacterMarks m_marks;
  // The rest in declaration order.
  int32_t m_tempWeaponId = 0;
  // The kind and value of the last item-throw state the server sent for this character.
  uint8_t ThrowKind = 0;
  int32_t ThrowValue = 0;
  int32_t m_savedWeaponId = 0;
  std::array<char16_t, kTextLength> m_titleText{};
  int32_t m_titleValue = 0;
  uint16_t m_trailTick = 0;
  std::array<PlayerTrailEntry, 6> m_trail{};
  float m_motionParamA = 0.0f;
  float m_dropTargetY = 0.0f;
  std::array<int32_t, kFrameValues> m_frameValues{};
  int32_t m_rideBobCounter = 0;
  int32_t m_groupId = -1;
  int32_t m_airState = 0;
  int32_t m_actionArgB = 0;
  int32_t m_actionStep = 0;
  int32_t m_actionArgC = 0;
  int32_t m_pushState = 0;
  int32_t m_pushAux = 0;
  int32_t m_pushValue = 0;
  int32_t m_lockState = 0;
  int32_t m_lockStateB = 0;
  int32_t m_holdState = 0;
  uint8_t m_alphaFading = 0;
  float m_alphaStep = 0.0f;
  uint32_t m_stopTime = 0;
  int32_t m_teamId = -1;
  uint8_t m_walkBlocked = 0;
  int32_t m_statusValue = 0;
  uint8_t m_bRenderAutoHuntIcon = 0;
  uint32_t m_autoHuntIconTime = 0;
  int32_t m_autoHuntIconFrame = 0;
  int32_t m_soulHold = 0;
  int32_t m_repeatCount = 0;
  std::array<char16_t, kTextLength> m_badgeText{};
  uint8_t m_reactMode = 0;
  int32_t m_effectItemId = 0;
  // Frames the item effect of a lit firework (variant 5) still shows.
  int32_t m_itemEffectCountdown = 0;
  uint8_t m_look0 = 0;
  uint8_t m_look1 = 0;
  uint8_t m_lookClass = 0;
  uint8_t m_look3 = 255;
  uint8_t m_look4 = 0;
  uint8_t m_look5 = 255;
  // Aura state the aura handlers write.
  uint8_t m_auraActive = 0;
  std::array<uint8_t, 8> m_trailFlags{};
  std::array<int8_t, 3> m_auraCounts{};
  uint8_t m_auraBurstPending = 0;
  std::array<uint16_t, 3> m_auraSteps{1, 1, 1};
  int8_t m_element = 0;
  std::array<uint8_t, kResultFlags> m_resultFlags{};
  uint8_t m_fishingBites = 0;
  uint8_t m_fishingNextState = 0;
  int8_t m_gatherState = 0;
  uint8_t m_gatherStarted = 0;
  jString m_omokName;
  uint8_t m_attackKind = 0;
  uint8_t m_spawnMode = 0;
  int32_t m_attackSkillId = 0;
  uint8_t m_targetKind = 0;
  std::array<int16_t, kTargetIds> m_targetIds{-1, -1, -1, -1, -1, -1};
  int16_t m_effectKind = 0;
  int16_t m_effectKind2 = 0;
  uint8_t m_hitCount = 0;
  int8_t m_skillLevel = 1;
  float m_skillParamF = 0.0f;
  int8_t m_skillStage = 0;
  int16_t m_wrapFall = 0;
  uint8_t m_stanceKind = 0;
  int16_t m_stanceTimer = 0;
  float m_rodAngle = 0.0f;
  // The two values a peer's relay value pair leaves (B, then A); nothing else reads them yet.
  int32_t m_relayValueB = 0;
  int32_t m_relayValueA = 0;
  int32_t m_catchItemId = 0;
  float m_catchAngle = 0.0f;
  int32_t m_weaponClass = 0;
  uint8_t m_jumpDustVariant = 0;
  uint8_t m_auraEnabled = 0;
  int32_t m_sparkleTimer = 0;
  // The messenger chat room the player is in (0: none), as the room answers give it.
  int32_t m_chatRoomNumber = 0;
  int32_t m_guildMarkVariant = -1;
  std::array<char16_t, kGuildTextLength> m_guildMarkKey{};
  int32_t m_auraTimerC = 0;
  uint8_t m_stateByte = 0;
  int8_t m_bonusSkillLevel = 0;  // the level index of skill 10602 (the owner bonus)
  uint8_t m_auraBlocked = 0;
  uint8_t m_jumpEffectStyle = 0;
  int32_t m_titleStyleId = -1;
  uint8_t m_titleStyleSet = 255;
  uint8_t m_companionActive = 0;
  jObject_Effect* m_boundEffect = nullptr;  // borrowed from the scene's effects
  int32_t m_shotCount = 0;                  // shots of a repeating skill in this use
  uint8_t m_auraKindB = 0;
  uint8_t m_bigHitShown = 0;
  int32_t m_bigHitTimer = 0;
  jSprite* m_bigHitSprite = nullptr;
  uint8_t m_auraForce = 0;
  int32_t m_deathTextTimer = 40;
  int32_t m_eventRole = 0;
  // The jump handling the action code is given (the tutorial's figures take 2) and the two float
  // settings of a character made from a server record (3.0 and 20.0; a select-screen preview 5.0
  // and 20.0).
  uint8_t m_jumpHandling = 0;
  std::array<float, 2> m_floatSettings{};
  int32_t m_accessoryFrame = 0;
  int32_t m_accessoryTick = 0;
  uint8_t m_turnEffectPending = 0;
  std::array<int32_t, kEquipIds> m_equipIds{};
  uint8_t m_isShadow = 0;
  uint32_t m_titleColour = 0xFF010101u;
  int32_t m_titleStyleValue = 0;
  // The summoning item the character last used, and the summon its effect B keeps up.
  int32_t m_summonItemId = 0;
  uint8_t m_summonActive = 0;
  uint16_t m_summonWord = 0;
  // The figure's own bytes a couple avatar copies: sex (1 or 2), job class, the three job growth
  // steps, the attribute byte and the further byte of that group (the level is m_marks.level).
  uint8_t m_sex = 0;
  uint8_t m_jobClass = 0;
  std::array<uint8_t, 3> m_jobGrowth{0xFF, 0xFF, 0xFF};
  uint8_t m_attribute = 0;
  uint8_t m_attributeExtra = 0;
  CharacterCombatFields m_combat;
  uint8_t m_lastDirection = 0;  // facing taken over from the ridden pet
  double m_prevX = 0.0;         // the position when this update began
  double m_prevY = 0.0;
  uint8_t m_airborne = 0;
  uint8_t m_gravityOn = 1;  // 0: the player neither falls nor lands
  uint8_t m_sliding = 0;
  float m_slideSpeed = 0.0f;
  int32_t m_soulStateTicks = 0;  // ticks spent in the current step of the soul-warrior change
  PlayerStageRecord m_stageRecord;
  CharacterAppearanceValues m_appearance;
  int32_t m_displayValue = 0;  // the server's player display value (message 911)
  // The count shown beside the player on the TraGr map; negative: none.
  int32_t m_eventItemCount = -1;
  int32_t GetEventItemCount() const { return m_eventItemCount; }

  // ---- Fields the first table lacks ----
  uint8_t bMirrorFollow = 0;  // the facing byte follows the direction
  uint8_t bFacingLeft = 0;
  jString strText1;  // drawn with the character; not touched by Reset
  jString strText2;
  int32_t nSoulCode = 0;
  // The shadow's reports: the values last sent, the spell serial and the action value.
  int32_t nJumpStateSent = 0;
  int32_t nAttackSerialSent = 0;
  int32_t nSpellSerial = 0;
  int32_t nSpellSerialSent = 0;
  int32_t nActionValue = 0;
  // The status switches of the falling sparks and the kept auras.
  uint8_t bStatusA = 0;
  uint8_t bStatusB = 0;
  uint8_t bStatusC = 0;
  uint8_t bStatusD = 0;
  uint8_t bBlueSpark = 0;
  uint8_t bGreenSpark = 0;
  uint8_t bKeepAuraB = 0;
  int8_t bKeepAuraA = 0;
  // The twins of the local player's aura bytes: messages 380 and 959, the auras of 779 and 842
  // and the stances of 10408, 11208 and 11408 (message 400).
  PlayerAuraFlags m_auraFlags;
  uint8_t m_byAuraOn779 = 0;
  uint8_t m_byAuraOn842 = 0;
  std::array<uint8_t, 3> m_specialStates{};
  // Fishing: the float's bob, the bite countdown and the rod's swing.
  float fFloatBob = 0.0f;
  int32_t nBiteAux = 0;  // cleared when the bite countdown ends
  int32_t nBiteTicks = 0;
  uint8_t bBobUp = 0;
  uint8_t bRodUp = 0;
  int32_t nRodSwings = 0;
  // Gathering: the target's item (0 the plain mining), repeats left and the hit flags.
  int32_t nGatherItem = 0;
  int32_t nGatherRepeats = 0;
  uint8_t bGatherHit = 0;
  uint8_t bGatherQuiet = 0;
  // The speech balloon.
  std::array<char16_t, 128> wszChatText{};
  int32_t nChatTicks = 0;
  float fChatFade = 1.0f;
  uint8_t byMarker = 0;
  // What the effects' hit pass reads of the player: its party (-1 none), faction side (-1 none)
  // and whether it is locked out of the battle, its war side byte, the player-versus-player flag,
  // protection and hit lock, and the two battle-map bytes.
  int32_t m_partyId = -1;
  int32_t m_factionSide = -1;
  uint8_t m_factionLocked = 0;
  int8_t m_sideByte = -1;
  uint8_t m_pvpFlag = 0;
  uint8_t m_pvpProtected = 0;
  // Set while the player takes match requests from others.
  uint8_t m_acceptsPvpRequest = 0;
  uint8_t m_hitLock = 0;
  std::array<uint8_t, 2> m_battleBytes{};
  // What the nearest-target tests read besides: the camp mark (255 none), the guild-war id the
  // war list compares and the byte that keeps the player out of guild-war fights.
  uint8_t m_campMark = 255;
  int32_t m_warId = -1;
  uint8_t m_guildWarExempt = 0;
  // The pet-out byte, the three action-lock bytes and the mode code the grab rules read.
  uint8_t m_petOut = 0;
  std::array<uint8_t, 3> m_actionLocks{};
  uint8_t m_modeCode = 0;
  // The link to the pet this player shows; the stage's leave zeroes it.
  int32_t m_petLink = 0;
  // The couple mark the server sends for the character; drawing it is the figure's business.
  uint8_t coupleMark = 0;
  void SetCoupleMark(uint8_t mark) { coupleMark = mark; }

 private:
  // The jump particles of the take-off (motion 5) and of the rise (motion 6).
  void EmitTakeOffParticles();
  void EmitJumpTrail();
  // One dust recipe of the run under the feet.
  void EmitRunDust();
  // The release of the held drop skills when their drop is over (motions 4 and 8).
  void ReleaseHeldSkill();
  // The skill motion overlays of the rest motion, behind everything.
  void DrawRestOverlays(int32_t sx, int32_t sy);
  // The caught item's icon beside the rod.
  void DrawCatchIcon(const Rect& view);
  // The impact bodies of one family of skills each, and the fallback impact.
  void ImpactAura(int32_t effect, int32_t child, int32_t soundId, const char* soundPath);
  void ImpactFallback();
  // The common set-up of an impact effect: the attack skill, the range, no fade, the facing, the
  // position, the target kind only, hits and the link.
  void SetUpImpact(jObject_Effect& e, int32_t range, double px, double py);
  // The mantle's angle: turning for the special costume items, else 0.
  float MantleSpin() const;
  void SetLayer(LayerIndex index, jSprite* sprite, jMotionSet* motionSet, bool reset);
  // Every layer brought into line with the body, in draw order; the soul parts too in soul form.
  void SyncAllLayers();
  // The common synchronise; `getters` reads the body through the virtual getters.
  void SyncLayer(LayerIndex index, bool getters = false);
  void SyncInstance(CSpriteInstance& layer, bool getters);
  // 0x64FFFFFF for an item listed with flag 0 on an untargetable player, else 0xFFFFFFFF.
  uint32_t ListedTint(int32_t itemId) const;
  void ResetSoulPart(SoulPart which);
  void PlaceAttachedEffects();
  // The arrow of the bow motions; its frame follows this player's weapon class.
  void DrawArrow(const Rect& view);
  void DrawPulsingMark(jObject& mark, const Rect& view, uint32_t tint);
  // The glow level of the current frame for the glowing skills; -1 when nothing glows.
  int32_t WeaponGlowLevel() const;
  void SetSoulPart(SoulPart which, jSprite* sprite, jMotionSet* motionSet);
  void SyncSoulPart(SoulPart which) { SyncInstance(SoulPartLayer(which), true); }
  void ResetOwnFields();
  // The follow-ups of the wind-up's last frame: the charge and weapon rules, the spell, launch
  // and run rules and the landing effects.
  void ChargeRule();
  void WeaponRule();
  void SpellEffects();
  void LaunchRule();
  void RunRule();
  void LandingEffects();
  // Motion 11: its spawns by label, the slide's move over the floors with the wall test, the
  // slide's dust and the follow-up at its end.
  void SpawnMotion11Effect(int32_t label);
  void SlideMove();
  void EmitSlideDust();
  void EndMotion11();
  // Motion 12: the thrown blades of 32411, the action-step effects (true when the motion was
  // left) and the chain at its end.
  void ThrowBlades();
  bool ActionStepOfMotion12();
  void EndMotion12();
  // Motion 29: skill 31504's strike and its chasing shot.
  void StrikeTarget();
  // The reactions and casts: the skill forgotten, stopping in the stand, the lock's release,
  // the aura bursts, the turning slide (true when it ended) and the cast's reset.
  void ClearSkill();
  void StopAndStand();
  void ReleaseLock();
  void AuraBursts();
  bool TurningSlide();
  void ClearCast();
  // The skill-sprite stage's effects of the wind-up and the main effect's adjustment by its
  // kind; false from the second step for a kind it does not name.
  void WindUpSprites();
  void AdjustMainEffect(jObject_Effect& e);
  bool AdjustByRecordOrChild(jObject_Effect& e);
  // The default projectile of a skill without a second-effect routine of its own.
  void DefaultProjectile();

  std::array<CSpriteInstance, kLayerCount> layers_;
};

}  // namespace vaelmoor
