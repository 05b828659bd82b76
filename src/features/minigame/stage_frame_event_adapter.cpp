/*
 * Steps the mini-games and raids when the stage update calls on them, and answers questions about
 * the camera, the boss timer and the music. Objects reached by pointer are skipped when null,
 * while those reached by reference need no such test. The caller sets the order of the steps
 * within a frame, except where one method makes several calls.
 */
#include "features/minigame/stage_frame_event_adapter.h"

#include "features/minigame/autohunt/auto_hunt.h"
#include "features/minigame/battlematch/battle_match.h"
#include "features/minigame/divination/divination_event.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/omok_game.h"
#include "features/minigame/oxquiz/ox_quiz_event.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/raid/blood_tree_raid_status.h"
#include "features/minigame/raid/boss_raid_status.h"
#include "features/minigame/raid/boss_time_sprite.h"
#include "features/minigame/raid/raid_hooks.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features/minigame/tutorial/tutorial_guide.h"
#include "features/minigame/wedding/wedding_system.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "features/minigame/yut/yut_game.h"
#include "features/timers/runtime_quest_dialog.h"
#include "stage/stage_state.h"

namespace vaelmoor {

void StageFrameEventAdapter::UpdateOxQuiz() {
  if (OxQuizEvent* quiz = GetOxQuizEvent()) quiz->Update();
}

void StageFrameEventAdapter::UpdateOxQuizState() {
  if (OxQuizEvent* quiz = GetOxQuizEvent()) quiz->UpdateWinnerWindow();
}

void StageFrameEventAdapter::UpdateWhisperOfMonsterTimers() {
  GetWhisperOfMonsterEvent().UpdateBanner();
}

void StageFrameEventAdapter::UpdateWhisperOfMonsterState() {
  GetWhisperOfMonsterEvent().Update();
}

bool StageFrameEventAdapter::WhisperOfMonsterHoldsCamera() {
  return GetWhisperOfMonsterEvent().cameraOnGuardian != 0;
}

void StageFrameEventAdapter::ResetBattleMatch() {
  GetBattleMatch().Reset();
}

void StageFrameEventAdapter::UpdateBattleMatchCountdown(int32_t left, int32_t total) {
  GetBattleMatch().Update(left, total);
}

void StageFrameEventAdapter::UpdateWeddingSystem() {
  if (WeddingSystem* wedding = GetWeddingSystem()) wedding->Update();
}

void StageFrameEventAdapter::HideWeddingTargets() {
  if (WeddingSystem* wedding = GetWeddingSystem()) wedding->HideWeddingTargets();
}

void StageFrameEventAdapter::UpdateOmokGame() {
  GetOmokGame().Update();
}

// The map's music may come back only while neither game window is up.
bool StageFrameEventAdapter::QWKeeperLetsMusicRestart() {
  // A missing game also answers false, so without the object the music is not let back. The
  // ranking window is not tested: with only that one open the answer is true.
  const QWKeeperGame* game = GetQWKeeperGame();
  return game != nullptr && game->OnePlayerWindow.visible == 0 &&
         game->TwoPlayerWindow.visible == 0;
}

void StageFrameEventAdapter::UpdateQWKeeperGame() {
  QWKeeperGame* game = GetQWKeeperGame();
  if (game == nullptr) return;
  // The cooldown is ticked after the game's update on each call, whether or not a game window is
  // visible.
  game->Update();
  game->TickRequestCooldown();
}

void StageFrameEventAdapter::StepBossRaidStone() {
  // The method names and the raid objects do not match word for word: this step and the gauge fade
  // drive the blood tree objects, while StepBossRaidTree() drives the boss raid status. Go by the
  // object when changing either.
  raid::GetBloodTreeRaidStatus().Update();
}

void StageFrameEventAdapter::StepBossRaidGaugeFade() {
  raid::GetBloodTreeGauge().Update();
}

void StageFrameEventAdapter::StepBossRaidTree() {
  raid::GetBossRaidStatus().Update();
}

bool StageFrameEventAdapter::BossTimerActive() {
  return raid::GetBossTimeSprite().enabled != 0;
}

void StageFrameEventAdapter::ChangeRaidMap(int32_t theme, int32_t stage, int32_t prevTheme,
                                           int32_t prevStage) {
  // The raid hook gets both the new and the previous map. The whisper test looks at the new one
  // only, so a move from one lobby to another calls OnEnterEventMap() again.
  raid::OnRaidMapChange(theme, stage, prevTheme, prevStage);
  // Entering one of the monster-whisper lobbies shows how the event goes.
  if (IsWhisperOfMonsterMap(theme, stage)) GetWhisperOfMonsterEvent().OnEnterEventMap();
}

void StageFrameEventAdapter::UpdateDivination() {
  DivinationEvent& divination = GetDivinationEvent();
  if (divination.IsActive()) divination.Update();
}

void StageFrameEventAdapter::UpdateYutGame() {
  GetYutGame().Update();
}

void StageFrameEventAdapter::UpdateFateWarStatus() {
  FateWarStatus& war = GetFateWarStatus();
  // Status, banner and delayed entry are stepped in this fixed order, so the later two run on the
  // state that Update() leaves behind.
  war.Update();
  war.StepBanner();
  war.StepDelayedEntry();
}

void StageFrameEventAdapter::ResetSeanceCardAlbum() {
  GetSeanceCardAlbum().Reset();
}

void StageFrameEventAdapter::UpdateTutorialGuide() {
  // Off a special stage the guide may still exist, but it gets no step.
  if (TutorialGuide* guide = GetTutorialGuide(); guide != nullptr && IsSpecialStage())
    guide->Update();
}

void StageFrameEventAdapter::DressTutorialPlayer(int32_t id) {
  if (TutorialGuide* guide = GetTutorialGuide()) guide->DressPlayer(id);
}

void StageFrameEventAdapter::AutoHuntFirstStep() {
  // StageEventAdapter makes the same call, so a frame that ran this step through both adapters
  // would step the hunt twice.
  if (AutoHunt* hunt = GetAutoHunt()) hunt->OnStageUpdate();
}

void StageFrameEventAdapter::AutoHuntSecondStep() {
  if (AutoHunt* hunt = GetAutoHunt()) hunt->Update();
}

void StageFrameEventAdapter::UpdateSeanceAlbum() {
  GetSeanceCardAlbum().Update();
}

void StageFrameEventAdapter::UpdateRuntimeQuestTimer() {
  if (RuntimeQuestDialog* quest = GetRuntimeQuestDialog()) quest->Update();
}

void StageFrameEventAdapter::BeginRuntimeQuest() {
  if (RuntimeQuestDialog* quest = GetRuntimeQuestDialog()) quest->Begin();
}

}  // namespace vaelmoor
