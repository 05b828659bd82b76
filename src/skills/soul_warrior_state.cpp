/*
 * Answers the soul-warrior state's questions about the own character, stage and world, and carries
 * its changes back to them. The getters and setters go through the global info state, project and
 * stage pointers; where one of these is tested and null, a getter gives a fixed fallback and a
 * setter does nothing. Soul weapon effects take two paths: other players are found by server id in
 * the project's player list, while the own player is taken from the stage.
 */
#include "skills/soul_warrior_state.h"

#include <algorithm>

#include "device/auto_hunt_port.h"
#include "gamedata/event_map_rules.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/window_messages.h"
#include "resources/resource_id_maps.h"
#include "skills/effect_attachment.h"
#include "skills/event_games_port.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_quests.h"
#include "state/own_skills.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr uint8_t kQuestClosed = 2;

}  // namespace

int32_t SoulWarriorState::SoulLevel() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().jqvLevel : 0;
}

uint8_t SoulWarriorState::GradeByte() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
}

uint8_t SoulWarriorState::FactionByte() {
  // 255 stands for no info state here, whereas the level getters above fall back to 0.
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().faction : 255;
}

bool SoulWarriorState::QuestCompleted(int32_t questId) {
  if (g_pMyInfoState == nullptr) return false;
  const QuestProgressMap& quests = g_pMyInfoState->Quests().m_QuestData;
  const auto found = quests.find(questId);
  // A quest without an entry counts as not completed, as does one in a state other than
  // kQuestClosed.
  return found != quests.end() && found->second.state == kQuestClosed;
}

bool SoulWarriorState::OnWhisperOfMonsterMap() {
  const StageState& s = GetStageState();
  // Either source is enough; the event games port is asked only when the map rules say no.
  return IsWhisperOfMonsterBattleMap(s.CurrentTheme, s.CurrentStage) ||
         GetEventGamesPort().IsWhisperOfMonsterMap(s.CurrentTheme, s.CurrentStage);
}

void SoulWarriorState::SetSoulSkill(int32_t entry, int32_t skillId, int32_t level) {
  if (g_pMyInfoState == nullptr) return;
  auto& tab = g_pMyInfoState->Skills().skillTab7;
  // The negative test has to come first, because the cast would turn -1 into a huge unsigned
  // index.
  if (entry < 0 || static_cast<size_t>(entry) >= tab.size()) return;
  SkillData& record = tab[static_cast<size_t>(entry)];
  record.id = skillId;
  // The level is stored as a signed byte, so it is limited first: 200 is kept as 127 and -5 as 0.
  record.level = static_cast<int8_t>(std::clamp(level, 0, 127));
}

void SoulWarriorState::SetTotalSoulExp(uint32_t exp) {
  // Slot 0 of jqvValues holds the total experience; slot 2 holds the points that SoulPoints and
  // SetSoulPoints use.
  if (g_pMyInfoState != nullptr)
    g_pMyInfoState->Character().jqvValues[0] = static_cast<int32_t>(exp);
}

// Waits for: the element byte of the card's section-19 item record (the item file's section-19
// layout names no element field); the album's slot is there (EventGamesPort).
bool SoulWarriorState::BoundSeanceCardElement(int32_t*) {
  return false;
}

bool SoulWarriorState::WorldLoaded() {
  // An existing project is not enough, since its loaded flag must be set as well.
  return g_pProject != nullptr && g_pProject->loaded != 0;
}

jObject_MyPlayer* SoulWarriorState::LocalPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

void SoulWarriorState::OnOtherSoulEquip(int32_t index, int32_t soulId, uint8_t action) {
  if (g_pProject == nullptr || g_pMyStage == nullptr) return;
  for (jObject_Player& player : g_pProject->players) {
    // The index is compared with the server id and is not a position in the list; entries not in
    // use are skipped, so an id left in one cannot match.
    if (player.inUse == 0 || player.GetServerId() != index) continue;
    // Every action but 1 means taking the soul weapon off, and the effect is then released only
    // while the player is in soul form.
    if (action != 1) {
      if (player.m_soulForm != 0) player.ReleaseSoulWeaponEffect();
      continue;
    }
    player.m_soulWeaponId = soulId;
    // The effect kind depends on both the soul and whether the player is in soul form now, so it
    // is worked out anew for each player that matches.
    const int32_t kind = SoulWeaponEffectKind(soulId, player.m_soulForm != 0);
    EffectAttachment::AttachEffectToPlayerB(*g_pMyStage, &player, LoadEffectSprite(kind),
                                            GetEffectSprite(kind), kind, 0, true);
  }
}

void SoulWarriorState::AttachOwnSoulWeaponEffect(int32_t kind) {
  if (g_pMyStage == nullptr || g_pMyStage->LocalPlayer == nullptr) return;
  // The caller passes the finished effect kind here, so no soul id is stored or translated as it
  // is for other players.
  EffectAttachment::AttachEffectToMyPlayerB(*g_pMyStage, g_pMyStage->LocalPlayer,
                                            LoadEffectSprite(kind), GetEffectSprite(kind), kind, 0,
                                            true);
}

// As a right click on the soul icon opens it.
void SoulWarriorState::OpenSoulWindow() {
  g_MusaWindow.HandleMouse(MusaWindow::kIcon, WM_RBUTTONUP, 0, 0);
}

bool SoulWarriorState::AutoHuntRunning() {
  return GetAutoHuntPort().AutoHuntRunning();
}

int32_t SoulWarriorState::SoulPoints() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().jqvValues[2] : 0;
}

void SoulWarriorState::SetSoulPoints(int32_t points) {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->Character().jqvValues[2] = points;
}

// Waits for: the buffs that stop the drain (nothing names their values).
bool SoulWarriorState::SoulDrainStopped() {
  return false;
}

int32_t SoulWarriorState::CurrentMapTheme() {
  // The theme itself is kept in the stage state, which can be read without a stage; the test makes
  // the answer -1 in that case.
  return g_pMyStage != nullptr ? GetStageState().CurrentTheme : -1;
}

}  // namespace vaelmoor
