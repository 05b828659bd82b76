/*
 * Builds a player object, returns a pool slot to its defaults and guards the small writes to its
 * text, target and flag arrays. The constructor and later reuse share one path: Reset frees the
 * owned effects, empties the layers, resets both base classes and the grouped records, and leaves
 * the plain fields to ResetOwnFields. The remaining methods work on single groups of those fields,
 * with indexes outside an array or list ignored or answered with null. Effects held by unique_ptr
 * die with their reset, while the bound effect is only borrowed and is never deleted here.
 */
#include "objects/player_object.h"

#include <algorithm>

namespace vaelmoor {

// The particles are made before the body runs because ResetOwnFields clears and enables them. The
// qualified call names this class's Reset, the one a constructor would reach anyway.
jObject_Player::jObject_Player() : m_particles(CreateSpriteParticles()) {
  jObject_Player::Reset();
}

jObject_Player::~jObject_Player() = default;

void jObject_Player::Reset() {
  jObject::Reset();
  // The owned effects go first, then the layers (the weapon kinds lose their particles), the
  // guild mark and the soul part; the companion and strText1 are kept.
  m_attachedEffectB.reset();
  m_attachedEffectA.reset();
  ClearAttachedEffects();
  m_attachedEffectC.reset();
  for (LayerIndex owner : {kWeaponLayer, kWeaponAccLayer, kWeapon2Layer})
    Layer(owner).ReleaseParticles();
  // Runs over every layer up to kLayerCount, so a layer added to the enum before it is emptied as
  // well.
  for (int32_t i = 0; i < kLayerCount; ++i) ResetLayer(static_cast<LayerIndex>(i));
  m_guildMark.reset();
  CVaelmoor_Musa::Reset();
  ResetOwnFields();
  m_stageRecord = {};
  m_appearance = {};
  m_displayValue = 0;
  m_eventItemCount = -1;
  m_marks = {};
  m_combat = {};
  m_sex = 0;
  m_jobClass = 0;
  m_jobGrowth = {0xFF, 0xFF, 0xFF};
  m_attribute = 0;
  m_attributeExtra = 0;
}

// Member initialisers run only at construction, so a reused slot gets its defaults from here. Not
// all of them are zero: -1 marks an absent id, seat or mark, and levels and aura steps start at 1.
void jObject_Player::ResetOwnFields() {
  m_tempWeaponId = 0;
  m_savedWeaponId = 0;
  // The particle manager is kept and emptied, not made anew, so it lives as long as the player.
  if (m_particles) {
    m_particles->Clear();
    m_particles->Enable();
  }
  m_titleText.fill(0);
  m_titleValue = 0;
  m_trailTick = 0;
  m_trail = {};
  m_motionParamA = 0.0f;
  m_dropTargetY = 0.0f;
  m_frameValues.fill(0);
  m_rideBobCounter = 0;
  m_riding = 0;
  m_groupId = -1;
  m_airState = 0;
  m_actionArgB = 0;
  m_actionStep = 0;
  m_actionArgC = 0;
  m_pushState = m_pushAux = m_pushValue = 0;
  m_lockState = m_lockStateB = 0;
  m_holdState = 0;
  m_dead = 0;
  m_alpha = 255.0f;
  m_alphaFading = 0;
  m_alphaStep = 0.0f;
  m_stopTime = 0;
  m_teamId = -1;
  m_walkBlocked = 0;
  m_statusValue = 0;
  m_autoHuntIconTime = 0;
  m_autoHuntIconFrame = 0;
  m_effectRecord.Reset();
  m_itemEffectCountdown = 0;
  m_soulHold = 0;
  m_repeatCount = 0;
  m_badgeText.fill(0);
  m_reactMode = 0;
  m_effectItemId = 0;
  m_runEffectShown = 0;
  m_runEffectTick = 0;
  m_look0 = m_look1 = m_lookClass = 0;
  m_look3 = 255;
  m_look5 = 255;
  m_groundMarkA = m_groundMarkB = m_groundMarkC = m_groundMarkD = -1;
  m_untargetable = 0;
  m_auraActive = 0;
  m_trailFlags.fill(0);
  m_auraCounts.fill(0);
  m_auraBurstPending = 0;
  m_auraSteps.fill(1);
  m_rideMode = 0;
  m_element = 0;
  m_resultFlags.fill(0);
  m_fishingState = m_fishingBites = m_fishingNextState = 0;
  m_gatherState = m_gatherStarted = 0;
  m_omokSeatA = m_omokSeatB = -1;
  m_omokFlag = 0;
  m_omokName.Clear();
  m_attackKind = 0;
  m_spawnMode = 0;
  m_attackSkillId = 0;
  m_targetKind = 0;
  m_targetIds.fill(-1);
  m_effectKind = m_effectKind2 = 0;
  m_hitCount = 0;
  m_skillId = 0;
  m_skillLevel = 1;
  m_skillParamF = 0.0f;
  m_skillStage = 0;
  m_wrapFall = 0;
  m_stanceKind = 0;
  m_stanceTimer = 0;
  m_blinkFrames = 0;
  m_rodAngle = 0.0f;
  m_catchItemId = 0;
  m_catchTimer = 0;
  m_catchAngle = 0.0f;
  m_jumpDustVariant = 0;
  m_auraEnabled = 0;
  m_sparkleTimer = 0;
  m_guildId = -1;
  m_guildMarkVariant = -1;
  m_guildName.fill(0);
  m_guildMarkKey.fill(0);
  m_auraTimerC = 0;
  m_stateByte = 0;
  m_bonusSkillLevel = 0;
  m_auraBlocked = 0;
  m_jumpEffectStyle = 0;
  m_titleStyleId = -1;
  m_titleStyleSet = 255;
  m_companionActive = 0;
  m_pulseCounter = 0;
  // Only the pointer is dropped; ReleaseBoundEffect is the method that also takes an effect of
  // skill 32201 out of use.
  m_boundEffect = nullptr;
  m_auraKindB = 0;
  m_bigHitShown = 0;
  m_bigHitTimer = 0;
  m_auraForce = 0;
  m_deathTextTimer = 40;
  m_deathTextIndex = 0;
  m_accessoryFrame = m_accessoryTick = 0;
  m_turnEffectPending = 0;
  m_equipIds.fill(0);
  m_titleColour = 0xFF010101u;
  m_titleStyleValue = 0;
  m_afterimage = 0;
  m_specialFlag = 0;
  m_lastDirection = 0;
  m_prevX = m_prevY = 0.0;
  m_airborne = 0;
  // Gravity is on by default; with 0 here UpdateMovement would neither land the player nor add
  // falling speed.
  m_gravityOn = 1;
  m_sliding = 0;
  m_slideSpeed = 0.0f;
  m_isShadow = 0;
  strText2.Clear();
  nSoulCode = 0;
  nJumpStateSent = nAttackSerialSent = 0;
  nSpellSerial = nSpellSerialSent = 0;
  nActionValue = 0;
  bStatusA = bStatusB = bStatusC = bStatusD = 0;
  bBlueSpark = bGreenSpark = bKeepAuraB = 0;
  m_auraFlags = {};
  m_byAuraOn779 = m_byAuraOn842 = 0;
  m_specialStates = {};
  bKeepAuraA = 0;
  fFloatBob = 0.0f;
  nBiteAux = nBiteTicks = 0;
  bBobUp = bRodUp = 0;
  nRodSwings = 0;
  nGatherItem = nGatherRepeats = 0;
  bGatherHit = bGatherQuiet = 0;
  nChatTicks = 0;
  byMarker = 0;
  m_bigHitSprite = nullptr;
}

void jObject_Player::SetTitleText(std::u16string_view text, int32_t value) {
  // The sign holds 31 characters and the terminator.
  const size_t keep = std::min(text.size(), m_titleText.size() - 1);
  // Zeroing first removes the old tail and leaves the terminator: of 40 characters 31 are copied
  // and the last place stays 0. The text must not point into m_titleText itself, which is wiped
  // before the copy.
  m_titleText.fill(0);
  std::copy_n(text.begin(), keep, m_titleText.begin());
  m_titleValue = value;
}

// The list keeps ownership, so the pointer ends with its entry. The negative test comes first
// because the cast would turn -1 into a huge index.
jObject_Effect* jObject_Player::GetAuraEffect(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_auraEffects.size()) return nullptr;
  return m_auraEffects[static_cast<size_t>(index)].get();
}

// The effect is marked unused before the pointer is forgotten. A second call finds null and
// changes nothing.
void jObject_Player::ReleaseBoundEffect() {
  if (m_boundEffect != nullptr && m_boundEffect->skillId == 32201) m_boundEffect->inUse = 0;
  m_boundEffect = nullptr;
}

// An index outside 0 to 5 is ignored without a report, so the other targets stay as they are.
void jObject_Player::SetTargetId(int32_t index, int16_t id) {
  if (index >= 0 && index < kTargetIds) m_targetIds[static_cast<size_t>(index)] = id;
}

void jObject_Player::SetResultFlag(int32_t index, uint8_t value) {
  if (index >= 0 && index < kResultFlags) m_resultFlags[static_cast<size_t>(index)] = value;
}

bool jObject_Player::IsEffectWeaponId(int32_t itemId) {
  // Both ends belong to the rods: 8090011 and 8090020 give false, 8090010 and 8090021 true.
  return itemId < 8090011 || itemId > 8090020;
}

// Besides freeing both seats and the name, this stops the player and starts motion 0 from its
// beginning.
void jObject_Player::ResetOmokState() {
  m_omokSeatA = -1;
  m_omokSeatB = -1;
  m_omokFlag = 0;
  m_omokName.Clear();
  moveSpeed = 0.0f;
  SetAction(0);
}

}  // namespace vaelmoor
