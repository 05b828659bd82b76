// The first half of the frame work after the world has moved: the scene's particles and pool
// sweep, the notice lines, the game tip, the death balloon and map banner, and the countdowns
// and event timers of the stage.

#include "core/screen_size.h"
#include "gui/notice_lines.h"
#include "objects/my_player_object.h"
#include "platform/crt_random.h"
#include "stage/chat_history.h"
#include "stage/my_stage.h"
#include "stage/stage_frame_cash_shop_port.h"
#include "stage/stage_frame_dialog_port.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_frame_feature_port.h"
#include "stage/stage_state.h"
#include "tables/table_catalogue.h"
#include "tables/typed_lookups.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kTipFrames = 7200;

void CountDown(int32_t& value) {
  if (value > 0) --value;
}

// Seconds of a match that started `total` frames long and has `left` to go, at 40 a second.
bool PastOpeningSeconds(int32_t total, int32_t left) {
  return total / 40 - left / 40 > 6;
}

}  // namespace

void MyStage::UpdateAfterWorldScene() {
  jProject& world = *g_pProject;
  world.StepOverlays();
  if (SceneParticles != nullptr) {
    jMapView& view = *world.GetMapView();
    const Rect* rect = view.GetViewRect();
    SceneParticles->Update(rect->right - rect->left, rect->bottom - rect->top,
                           static_cast<int32_t>(view.cameraX), static_cast<int32_t>(view.cameraY));
  }
  // A slot freed anywhere this frame is clean before the next take.
  world.ResetReleasedObjects();
  MainNoticeLines.Tick();

  if (--TipFrames <= 0) {
    TipFrames = kTipFrames;
    if (g_pGameTipTbl != nullptr) {
      if (const char16_t* tip = g_pGameTipTbl->GetRandomTip()) AddChatLine(g_pChatHistory, 7, tip);
    }
  }
  if (LocalPlayer != nullptr && LocalPlayer->m_dead > 0 && --DeathBalloonTimer <= 0) {
    DeathBalloonTimer = 120;
    DeathBalloonTextIndex = CrtRand() % 2;
  }
  if (MapBannerShown != 0 && --MapBannerFrames <= 0) {
    MapBannerShown = 0;
    MapBannerFrames = 0;
    MapBannerIndex = -1;
  }
  CountDown(EmoticonCooldown);

  StageState& state = GetStageState();
  CountDown(StallCooldownA);
  CountDown(StallCooldownB);
  CountDown(state.MessageBoxTimer);
  CountDown(state.NoticeCooldown);

  if (state.FateWarNotice > -1) {
    CountDown(state.FateWarNoticeFrames);
    if (state.FateWarNoticeFrames == 0) state.FateWarNotice = -1;
  }

  if (LevelUpGuidePending != 0) {
    CountDown(LevelUpGuideFrames);
    if (LevelUpGuideFrames == 0) {
      const bool tutorialMap =
          (state.CurrentTheme == 99 && (state.CurrentStage == 1 || state.CurrentStage == 2)) ||
          (state.CurrentTheme == 64 && state.CurrentStage == 91);
      // The guide ends its request either way.
      if (!tutorialMap) GetStageFrameDialogPort().ShowLevelUpGuide();
      LevelUpGuidePending = 0;
    }
  }

  if (PvpActive != 0) {
    CountDown(PvpTimeLeft);
    if (PastOpeningSeconds(PvpTimeTotal, PvpTimeLeft)) PlayersHittable = 1;
  }
  CountDown(DuelCooldown);
  if (BattleMatchTimeLeft > 0) {
    --BattleMatchTimeLeft;
    if (PastOpeningSeconds(BattleMatchTimeTotal, BattleMatchTimeLeft)) PlayersHittable = 1;
    GetStageFrameEventPort().UpdateBattleMatchCountdown(BattleMatchTimeLeft, BattleMatchTimeTotal);
  }
  if (CashShopOpen != 0) GetStageFrameCashShopPort().UpdateCashShop();

  const bool tutorialGuideMap =
      (state.CurrentTheme == 1 && state.CurrentStage >= 91 && state.CurrentStage <= 96) ||
      (state.CurrentTheme == 64 && state.CurrentStage == 91);
  if (tutorialGuideMap) GetStageFrameEventPort().UpdateTutorialGuide();
  CountDown(BannerTimer);
  if (ParticleShowerTimer > 0 && --ParticleShowerTimer == 0) {
    StageParticles = std::make_unique<ParticleManager>();
    StageParticles->Enable();
    ParticleShowerTimer = 0;
  }

  GetStageFrameDialogPort().UpdateCoupleSystem();
  GetStageFrameEventPort().UpdateWeddingSystem();
  GetStageFrameEventPort().UpdateOxQuiz();
  GetStageFrameFeaturePort().UpdateKbQuiz();
  GetStageFrameFeaturePort().UpdateGambleSystem();

  if (WeddingTargetsShown != 0) {
    CountDown(WeddingTargetsTimer);
    if (WeddingTargetsTimer == 0) WeddingTargetsShown = 0;
  }
  if (MobKingNoticeShown != 0) {
    CountDown(MobKingNoticeFrames);
    if (MobKingNoticeFrames == 0) {
      MobKingNoticeShown = 0;
      MobKingIdA = -1;
      MobKingIdB = -1;
    }
  }
  CountDown(NoticeTimerA);
  CountDown(NoticeTimerB);
  GetStageFrameFeaturePort().UpdateMinigameHud();
}

}  // namespace vaelmoor
