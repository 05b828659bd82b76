/*
 * Connects the stage's frame drawing to the mini-game objects without keeping any state of its
 * own. Each call looks its object up again, so a game created or released between two frames is
 * picked up at the next draw. Games reached through a pointer are skipped while that pointer is
 * null; those reached by reference are called directly, a few of them behind a test of their
 * state.
 */
#include "features/minigame/frame_event_draw_adapter.h"

#include "features/couples/couple_system.h"
#include "features/minigame/battlematch/battle_match.h"
#include "features/minigame/divination/divination_event.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "features/minigame/gamble_system.h"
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
#include "field/field_state.h"
#include "stage/stage_state.h"

namespace vaelmoor {

bool FrameEventDrawAdapter::IsOmokOpen() {
  return GetOmokGame().record.running != 0;
}

void FrameEventDrawAdapter::DrawOmokBoard() {
  GetOmokGame().DrawBackground();
}

void FrameEventDrawAdapter::DrawOmokStones() {
  GetOmokGame().DrawOverlay();
}

// Drawing also does the clean-up here: a dialog whose Mode is not 0 is reset in place of being
// drawn.
void FrameEventDrawAdapter::DrawRuntimeQuest() {
  RuntimeQuestDialog* quest = GetRuntimeQuestDialog();
  if (quest == nullptr) return;
  if (quest->Mode == 0)
    quest->Draw();
  else
    quest->Reset();
}

void FrameEventDrawAdapter::DrawCoupleSystem() {
  GetCoupleSystem().Draw();
}

void FrameEventDrawAdapter::DrawOxQuiz() {
  if (OxQuizEvent* quiz = GetOxQuizEvent()) quiz->Draw();
}

void FrameEventDrawAdapter::DrawQWKeeperGame() {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->Draw();
}

void FrameEventDrawAdapter::DrawBossRaidNotice() {
  raid::GetBloodTreeRaidStatus().Draw();
}

// This number comes from the tree raid's status while BossRaidPhase reads the stone raid's, so the
// two do not describe one raid.
int32_t FrameEventDrawAdapter::BossRaidState() {
  return raid::GetBloodTreeRaidStatus().stage;
}

int32_t FrameEventDrawAdapter::BossRaidPhase() {
  return raid::GetBossRaidStatus().brokenGauges;
}

void FrameEventDrawAdapter::DrawBossRaidGauge(int32_t x, int32_t y) {
  raid::GetBloodTreeGauge().Draw(x, y);
}

void FrameEventDrawAdapter::DrawBossRaidTimer(int32_t x, int32_t y) {
  raid::GetBossTimeSprite().Draw(x, y);
}

void FrameEventDrawAdapter::DrawBossRaidStoneGauges() {
  raid::GetBossRaidStatus().Draw();
}

void FrameEventDrawAdapter::DrawDivination() {
  if (GetDivinationEvent().IsActive()) GetDivinationEvent().Draw();
}

void FrameEventDrawAdapter::DrawWeddingSystem() {
  if (WeddingSystem* wedding = GetWeddingSystem()) wedding->Draw();
}

void FrameEventDrawAdapter::DrawWhisperOfMonsterEvent() {
  GetWhisperOfMonsterEvent().Draw();
}

void FrameEventDrawAdapter::DrawYutGame() {
  GetYutGame().Draw();
}

// The overlay goes first, so the zone scores and the banner land on top of it. The scores need the
// war running on a war map of the war channel; the banner depends only on its kind, which
// StepBanner puts back to -1 when its timer has run out.
void FrameEventDrawAdapter::DrawFateWarOverlay() {
  FateWarStatus& war = GetFateWarStatus();
  war.DrawOverlay();
  if (IsFateWarActiveHere()) war.DrawZoneScores();
  if (war.bannerKind != -1) war.DrawBanner();
}

void FrameEventDrawAdapter::DrawFateWarStageHook() {
  GetFateWarStatus().DrawStageHook();
}

void FrameEventDrawAdapter::DrawFateWarDirection() {
  GetFateWarStatus().DrawDirection();
}

void FrameEventDrawAdapter::DrawSeanceAlbum() {
  GetSeanceCardAlbum().Draw();
}

void FrameEventDrawAdapter::DrawGambleSystem() {
  if (GambleSystem* wheel = GetGambleSystem()) wheel->Draw();
}

// The guide has to exist and the stage has to be a special one; either alone draws nothing.
void FrameEventDrawAdapter::DrawTutorialGuide() {
  if (TutorialGuide* guide = GetTutorialGuide(); guide != nullptr && IsSpecialStage())
    guide->Draw();
}

// The stage counts the match's countdown in the field state.
void FrameEventDrawAdapter::DrawBattleMatchCountdown() {
  // Only countdownA decides whether anything is drawn; countdownB is passed along whatever its
  // value.
  if (Duel.countdownA > 0) GetBattleMatch().DrawCountdown(Duel.countdownA, Duel.countdownB);
}

void FrameEventDrawAdapter::DrawBattleMatchOverlay() {
  GetBattleMatch().DrawOverlay();
}

// Null while no wedding system exists, so the caller has to test the result.
jObject_Player* FrameEventDrawAdapter::WeddingPartner(int32_t partner) {
  const WeddingSystem* wedding = GetWeddingSystem();
  return wedding != nullptr ? wedding->Partner(partner) : nullptr;
}

}  // namespace vaelmoor
