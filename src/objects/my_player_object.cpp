/*
 * Holds the local player's life cycle, its own motion and frame, and small guarded accessors for
 * skill, target, caption and frame-hold data. Construction and reuse share Reset, which runs the
 * resets of both bases first and then puts the player's own state back to its start values. Motion
 * and frame belong together: a frame is checked against the motion set at that moment, so the
 * motion has to be chosen first. The setters with an index ignore values out of range instead of
 * failing. Skill changes are also passed on to the player's own-state port.
 */
#include "objects/my_player_object.h"

#include <cmath>

#include "objects/player_own_state_port.h"
#include "objects/player_report_sink.h"
#include "resources/motion_set.h"

namespace vaelmoor {

// The report sink is in place before Reset runs. The qualified name pins the call to this class,
// which is also what a virtual call inside a constructor would reach.
jObject_MyPlayer::jObject_MyPlayer() : sink_(&DefaultPlayerReportSink()) {
  jObject_MyPlayer::Reset();
}

jObject_MyPlayer::~jObject_MyPlayer() {
  m_attachedEffectB.reset();
  m_attachedEffectA.reset();
  ClearAuraEffects();
  m_attachedEffectC.reset();
  m_layers[kLayerWeapon].ReleaseParticles();
  m_layers[kLayerWeapon2].ReleaseParticles();
  m_guildMark.reset();
  m_companion.reset();
}

// An empty holder is fine here, as reset then does nothing.
void jObject_MyPlayer::DeleteAttachedEffectB() {
  m_attachedEffectB.reset();
}

void jObject_MyPlayer::ReleaseAttachment() {
  m_attachedEffectA.reset();
}

// The effect is not owned here. Type 32201 is handed back by clearing its inUse, any other type is
// merely forgotten, and the pointer is null afterwards in both cases.
void jObject_MyPlayer::ReleaseLinkedEffect() {
  if (m_linkedEffect != nullptr && m_linkedEffect->typeId == 32201) m_linkedEffect->inUse = 0;
  m_linkedEffect = nullptr;
}

// clear keeps the vector's capacity, so shrink_to_fit asks for the memory back as well.
void jObject_MyPlayer::ClearAuraEffects() {
  m_auraEffects.clear();
  m_auraEffects.shrink_to_fit();
}

// Brings a used object back to its starting state, freeing the effects, guild mark and companion
// it owns. A new field that must not survive reuse needs its line here. The base resets go first,
// so values set below win over theirs.
void jObject_MyPlayer::Reset() {
  jObject::Reset();
  CVaelmoor_Musa::Reset();
  m_weddingRole = 3;
  m_characterKind = 0;
  m_buffActive = 0;
  m_glowCounter = 0;
  m_hasSeance = 0;
  m_effectRecord.Reset();
  m_itemEffectCountdown = 0;
  m_marks = {};
  m_combat = {};
  m_auraFlags = {};
  m_auraMode = 0;
  m_auraEnabled = 1;
  m_auraForce = 0;
  m_auraBlocked = 0;
  m_auraKindB = 0;
  m_auraTimerC = 0;
  m_sparkleTimer = 0;
  m_stealth = 0;
  m_trailFlags.fill(0);
  m_lowHpPulse = 0;
  m_lowHpAlpha = 50;
  m_auraActiveA = 0;
  m_auraActiveB = 0;
  m_untargetable = 0;
  m_guildName.fill(0);
  m_trail[0] = {};
  m_trailTick = 0;
  m_tempWeaponId = 0;
  m_savedWeaponId = 0;
  m_actionLatch = 0;
  WalkEffectA = WalkEffectB = WalkEffectC = 0;
  MoveLockA = MoveLockB = MoveLockC = 0;
  PendingMove = 0;
  m_holdByte = 0;
  m_holdValue = 0.0f;
  m_flagI = 0;
  m_dropTargetY = 0.0f;
  m_frameHolds.fill(0);
  m_riding = 0;
  m_rideBobCounter = 0;
  // -1 marks no guild, as 0 could be an id; the seats, target ids and aura values use the same
  // mark.
  m_guildId = -1;
  m_guildMarkVariant = -1;
  m_guildName.fill(0);
  m_guildMarkKey.fill(0);
  m_guildMarkAskedAt = 0;
  m_guildMark.reset();
  m_airState = 0;
  m_actionStep = 0;
  m_lockState = 0;
  m_dead = 0;
  m_guardState = 0;
  m_guardStateNext = 0;
  m_guardedDamage = 0;
  m_nConditionPower = 0;
  m_bHitEffect = 0;
  m_stanceByte = 0;
  m_procFlags.fill(0);
  m_procEnabled.fill(0);
  m_evadeFlags.fill(0);
  m_noContact.fill(0);
  m_noHit = 0;
  m_blockingId = -1;
  m_slotBytes.fill(0xFF);
  m_busy = 0;
  m_restrictedContact = 0;
  m_reportWords.fill(0);
  m_alpha = 255.0f;
  m_alphaFading = 0;
  m_alphaStep = 0.0f;
  m_statusTimer = 0;
  m_stopTime = 0;
  m_nLastMotion = 0;
  m_effectTimer = 0;
  for (uint8_t& flag : m_resultFlags) flag = 0;
  m_fishingState = 0;
  m_gatherState = 0;
  m_fishingNextState = 0;
  m_bobUp = 0;
  m_catchSwingUp = 0;
  m_catchSwingFrames = 0;
  m_gatherItemId = 0;
  m_gatherTimer = 0;
  m_gatherSoundDone = 0;
  m_gatherLate = 0;
  m_fishingBites = 0;
  m_miningActive = 0;
  m_omokSeatA = -1;
  m_omokSeatB = -1;
  m_omokFlag = 0;
  m_omokName.Clear();
  m_targetKind = 0;
  m_targetIds.fill(-1);
  m_effectKind = 0;
  m_effectKind2 = 0;
  m_hitCount = 0;
  m_specialSkillId = 0;
  m_skillState = 0;
  m_battleRole = 0;
  // Goes through the setter, so a reset also takes a number from the skill-use serial unless the
  // skip flag is set.
  SetSkillId(0);
  m_blinkFrames = 0;
  m_chatTimer = 0;
  m_pulseCounter = 0;
  // The particle object is kept for reuse: emptied and switched on again, not freed.
  if (m_particles != nullptr) {
    m_particles->Clear();
    m_particles->Enable();
  }
  m_nAuraA = m_nAuraB = m_nAuraC = m_nAuraD = -1;
  m_specialFlag = 0;
  m_attachedEffectB.reset();
  m_attachedEffectA.reset();
  ClearAuraEffects();
  m_attachedEffectC.reset();
  m_guildMark.reset();
  // The two weapon layers give up their particles here, whereas ResetEquipLayer just clears them.
  m_layers[kLayerWeapon].ReleaseParticles();
  m_layers[kLayerWeapon2].ReleaseParticles();
  for (CSpriteInstance& layer : m_layers) layer.Reset();
  m_companion.reset();
  m_companionShown = 0;
  // Only the pointer is dropped; unlike ReleaseLinkedEffect, this does not touch the effect's
  // inUse.
  m_linkedEffect = nullptr;
  // A freshly reset local player is not shown until the scene sets looping again.
  m_ownLooping = 0;
  m_ownDirection = 1;
  m_ownAngle = 0.0f;
  m_ownScale = 1.0f;
  m_ownFrameDelay = 0;
  m_ownFrame = 0;
  m_ownMotion = 0;
  m_ownMotionEnd = 0;

  m_nUseSkillId = 0;
  m_cUseSkillLevel = 1;
  m_bRunFlag = 0;
  m_nRunValue = 0;
  m_bPassWall = 0;
  m_nHideState = 0;
  m_nFootEffectKind = 0;
  m_fDashDistance = 0.0f;
  m_nHitState = 0;
  m_nModeCode = 0;
  m_nHairAccFrame = 0;
  m_catchItemId = 0;
  m_catchTimer = 0;
  m_catchAngle = 0.0f;
  m_nHairAccTicks = 0;
  m_nAppearanceId = -1;
  m_nAppearanceGroup = 0xFF;
  m_nCondition = 0;
  m_wConditionFrames = 0;
  m_cSideCode = 0;
  m_bProcEffectPending = 0;
  m_bBraking = 0;
  m_fBrakeSpeed = 0.0f;
  m_bAirborne = 0;
  // Starts at 1, because LandingAndGravity does nothing while it is 0.
  m_bFloorCheck = 1;
  m_bBlocked = 0;
  m_bEdgeStop = 0;
  m_bMapMoveSent = 0;
  m_nSpellSerial = 0;
  m_bFrameEffectMode = 0;
  m_bHandShot = 0;
  m_wActionStep = 0;
  m_fSkillValue = 0.0f;
  m_nSubWeaponShown = 0;
  m_bySkillRelayKind = 0;
  m_nSkillOption1 = 0;
  m_nSkillOption2 = 0;
  m_bSpellFlag = 0;
  m_specialValue = 0.0f;
  m_targetX = 0;
  m_skipSkillRecord = 0;
  // The sent values hold what was last reported, so they start again from zero together with the
  // state they mirror.
  m_cSentDirection = 0;
  m_fSentMoveSpeed = 0.0f;
  m_nSentActState = 0;
  m_nSentSkillStep = 0;
  m_nSentSpellSerial = 0;
  m_nSentHitState = 0;
  m_nSentDamage = 0;
  m_nSentDead = 0;
}

// Null brings back the default sink, which keeps sink_ usable without a test, as MapEdges does.
// The sink is not owned and must outlive its use here.
void jObject_MyPlayer::SetReportSink(PlayerReportSink* sink) {
  sink_ = sink != nullptr ? sink : &DefaultPlayerReportSink();
}

// Searches in order and takes the first motion with that name. When there is no match the current
// motion stays.
bool jObject_MyPlayer::SetMotionByName(std::u16string_view motionName) {
  if (motionSet == nullptr || !motionSet->motions) return false;
  for (int32_t i = 0; i < motionSet->motionCount; ++i) {
    if (motionSet->motions[i].name.view() == motionName) {
      m_ownMotion = i;
      return true;
    }
  }
  return false;
}

// A refused index leaves the old motion running. The frame is not rewound, so callers that want
// the start of the motion do that themselves, as SetLandingMotion does.
bool jObject_MyPlayer::SetMotion(int32_t index) {
  if (motionSet == nullptr || index < 0 || index >= motionSet->motionCount) return false;
  m_ownMotion = index;
  return true;
}

// The limit comes from the current motion: with 6 frames, 0 to 5 are accepted and 6 is refused
// without a change.
bool jObject_MyPlayer::SetFrame(int32_t index) {
  const jMotion* current = MotionTable::GetMotion(motionSet, GetMotion());
  if (current == nullptr || !current->frames || index < 0 || index >= current->frameCount)
    return false;
  m_ownFrame = index;
  return true;
}

int32_t jObject_MyPlayer::GetSkillParamA(int32_t index) const {
  if (index < 0 || index >= kLinkedIds) return -1;
  return m_skillParamsA[index];
}

// Valid entries are read as unsigned 16-bit values, so an unused slot holding -1 gives 65535,
// while an index out of range gives -1.
int32_t jObject_MyPlayer::GetSkillParamB(int32_t index) const {
  if (index < 0 || index >= kLinkedIds) return -1;
  return static_cast<uint16_t>(m_targetIds[index]);
}

void jObject_MyPlayer::SetLinkedId(int32_t index, int16_t id) {
  if (index < 0 || index >= kLinkedIds) return;
  m_targetIds[index] = id;
}

// The limit is exclusive: for a target at 500, an x of 401 is near and 400 is not.
bool jObject_MyPlayer::IsNearTargetX() const {
  return std::fabs(static_cast<double>(m_targetX) - GetX()) < 100.0;
}

void jObject_MyPlayer::SetSkillId(int32_t id) {
  m_skillId = id;
  // The skip flag works for one call: the id is still stored, but neither serial nor record
  // changes.
  if (m_skipSkillRecord != 0) {
    m_skipSkillRecord = 0;
    return;
  }
  // The serial runs from 0 to 1000 and then starts over, so two uses of the same skill in a row
  // carry different numbers.
  m_skillUseSerial = m_skillUseSerial >= 1000 ? 0 : m_skillUseSerial + 1;
  GetPlayerOwnStatePort().RecordSkillUse(m_nUseSkillId, m_skillUseSerial);
}

// Leaving the board also stops the character and returns it to action 0.
void jObject_MyPlayer::ResetOmokState() {
  m_omokSeatA = -1;
  m_omokSeatB = -1;
  m_omokFlag = 0;
  m_omokName.Clear();
  moveSpeed = 0.0f;
  SetAction(0);
}

void jObject_MyPlayer::SetCaption(std::u16string_view text, int32_t kind) {
  // Longer text is cut to its first 50 UTF-16 units; empty text is accepted.
  m_titleText.assign(text.substr(0, 50));
  m_titleValue = kind;
}

void jObject_MyPlayer::SetLinkedName(std::u16string_view text, int32_t id) {
  // One place is kept free for the closing zero, and filling the array first wipes the rest of a
  // longer earlier name.
  const size_t keep = text.size() < m_linkedName.size() - 1 ? text.size() : m_linkedName.size() - 1;
  m_linkedName.fill(u'\0');
  for (size_t i = 0; i < keep; ++i) m_linkedName[i] = text[i];
  m_linkedNameId = id;
}

void jObject_MyPlayer::SetResultFlag(int32_t index, uint8_t value) {
  if (index >= 0 && index < 5) m_resultFlags[index] = value;
}

uint8_t jObject_MyPlayer::GetResultFlag(int32_t index) const {
  return index >= 0 && index < 5 ? m_resultFlags[index] : 0;
}

// WeaponGlowColour reads these counts by body frame; a count of 0 or less means no glow for that
// frame.
void jObject_MyPlayer::SetFrameHold(int32_t index, int32_t ticks) {
  if (index >= 0 && index < kFrameHolds) m_frameHolds[index] = ticks;
}

}  // namespace vaelmoor
