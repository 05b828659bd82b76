// The first half of the frame work after the world has moved: the scene's particles and pool
// sweep, the notice lines, the game tip, the death balloon and map banner, and the countdowns
// and event timers of the stage.

#include <memory>

#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/beauty_shop_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_manager.h"
#include "gui/guild_messenger_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_work_ids.h"
#include "gui/look_change_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/npc_dialog_ids.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "resources/sprite.h"
#include "stage/chat_history.h"
#include "stage/inventory_preview_port.h"
#include "stage/letter_bell.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_inven_panel_data.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_windows_data.h"
#include "stage/preview_players.h"
#include "stage/pvp.h"
#include "stage/stage_frame_dialog_port.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_frame_feature_port.h"
#include "stage/stage_state.h"
#include "tables/table_catalogue.h"
#include "tables/typed_lookups.h"
#include "world/map_view.h"
#include "world/object_hit_tests.h"
#include "world/particle_manager.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kTipFrames = 7200;
constexpr int32_t kScenePlayers = 250;

void CountDown(int32_t& value) {
  if (value > 0) --value;
}

void CountDown(int16_t& value) {
  if (value > 0) --value;
}

// Seconds of a match that started `total` frames long and has `left` to go, at 40 a second.
bool PastOpeningSeconds(int32_t total, int32_t left) {
  return total / 40 - left / 40 > 6;
}

// The HUD shop button plays its reminder (kind 1: motion 3, kind 2: motion 4) when the countdown
// runs out, then waits again: a minute in area 1, three in area 0.
void UpdateShopButtonReminder(jObject* button, StageState& state) {
  if (button == nullptr || button->IsVisible() == 0) return;
  int32_t& countdown = state.ShopButtonReminder;
  if (countdown != -1) {
    const int32_t motion = button->GetMotion();
    const bool playing = motion == 3 || motion == 4;
    if (playing && button->IsLastFrame()) {
      button->SetAction(0);
      if (ServiceArea == 1) countdown = 2400;
      if (ServiceArea == 0) countdown = 7200;
    } else if (countdown == 0 && !playing) {
      if (state.ShopButtonReminderKind == 1) button->SetAction(3);
      if (state.ShopButtonReminderKind == 2) button->SetAction(4);
    } else if (countdown > 0) {
      --countdown;
    }
  }
  button->Process();
}

// The windows that show the own character's figure.
constexpr uint32_t kPreviewWindows[] = {
    kInventoryDialogId,  kChatRoomDialogId,  kMessengerDialogId,  kGuildMessengerDialogId,
    kNpcDialogId,        kSexChangeDialogId, kHairChangeDialogId, kEyeChangeDialogId,
    kLookChangeDialogId, kBeautyShopDialogId};

// The own figure takes its frame step while a window shows it and no seance loading has it, its
// extra layer animating when that layer shows more than one frame, and the beauty shop's figure
// while the shop shows; its soul-form second look steps too, with or without the local player.
void RunInventoryPreview(MyStage& stage, const StageState& state) {
  bool shown = false;
  for (uint32_t id : kPreviewWindows) shown = shown || IsDialogVisible(id);
  if (!shown) return;
  InventoryPreviewPort& previews = GetInventoryPreviewPort();
  jObject_Player* preview = previews.CharacterWindowAvatar();
  const bool own = stage.LocalPlayer != nullptr && stage.LocalPlayer->inUse != 0;
  if (own && state.SeanceLoading == 0 && preview != nullptr) {
    preview->Process();
    CSpriteInstance& extra = preview->Layer(jObject_Player::kExtraLayer);
    if (extra.b0 != 0 && extra.sprite != nullptr && extra.sprite->frameCount > 1)
      extra.StepAnimation();
  }
  // The beauty shop's figure steps while the shop shows it.
  if (own && IsDialogVisible(kBeautyShopDialogId))
    if (jObject_Player* beauty = BeautyPreviewCharacter()) beauty->Process();
  if (preview != nullptr && preview->m_soulForm != 0)
    if (jObject_Player* soul = previews.CharacterWindowSoulAvatar()) soul->Process();
}

// During the pet mini-game the own character, while it carries nothing, takes the pet from the
// keeper whose pet it touches and tells the server it carries it now.
void PickUpMinigamePet(MyStage& stage, jProject& world) {
  SceneEventStatePort& minigame = GetSceneEventStatePort();
  jObject_MyPlayer* own = stage.LocalPlayer;
  if (minigame.MiniGameMode() != 1 || minigame.MiniGameSide() == -1 || own == nullptr ||
      own->GetTimer() != 0 || world.FindPetByOwnerId(MyCharacterId, 1) != nullptr)
    return;
  for (int32_t i = 0; i < kScenePlayers; ++i) {
    const jObject_Player* keeper = world.GetPlayer(i);
    if (keeper == nullptr || keeper->inUse == 0 || keeper->active == 0 ||
        keeper->GetServerId() != kEventHolderServerId)
      continue;
    jObject_PET* pet = world.FindPetByOwnerId(kEventHolderServerId, 1);
    if (pet == nullptr ||
        (!TestBoxListsOverlap(&world, pet, own, 1) && !TestBoxListsOverlap(&world, pet, own, 2)))
      continue;
    pet->owner = own;
    pet->inUse = 1;
    FieldMsg321 picked = BuildFieldMsg321(MyCharacterId);
    GetFieldServer().SendPacket(picked.data(), FieldMsg321::kSize);
    return;
  }
}

}  // namespace

void UpdateAfterWorldScene(MyStage& stage) {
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

  if (--stage.Notices().TipFrames <= 0) {
    stage.Notices().TipFrames = kTipFrames;
    if (g_pGameTipTbl != nullptr) {
      if (const char16_t* tip = g_pGameTipTbl->GetRandomTip()) AddChatLine(g_pChatHistory, 7, tip);
    }
  }
  if (stage.LocalPlayer != nullptr && stage.LocalPlayer->m_dead > 0 &&
      --stage.Notices().DeathBalloonTimer <= 0) {
    stage.Notices().DeathBalloonTimer = 120;
    stage.Notices().DeathBalloonTextIndex = CrtRand() % 2;
  }
  if (stage.Notices().MapBannerShown != 0 && --stage.Notices().MapBannerFrames <= 0) {
    stage.Notices().MapBannerShown = 0;
    stage.Notices().MapBannerFrames = 0;
    stage.Notices().MapBannerIndex = -1;
  }
  CountDown(stage.WindowsData().EmoticonCooldown);

  StageState& state = GetStageState();
  RunInventoryPreview(stage, state);
  // The work mark over players at a board game animates whether or not one is drawn.
  if (world.workAnimation != nullptr) world.workAnimation->Process();
  CountDown(stage.Actions().StallCooldownA);
  CountDown(stage.Actions().StallCooldownB);
  CountDown(state.MessageBoxTimer);
  CountDown(state.NoticeCooldown);
  CountDown(state.PShopCooldown);
  CountDown(state.ChatRoomListCooldown);
  CountDown(stage.InvenPanelData().InventoryButtonCooldown);
  CountDown(state.WarpCooldown);

  if (state.FateWarNotice > -1) {
    CountDown(state.FateWarNoticeFrames);
    if (state.FateWarNoticeFrames == 0) state.FateWarNotice = -1;
  }

  if (stage.Notices().LevelUpGuidePending != 0) {
    CountDown(stage.Notices().LevelUpGuideFrames);
    if (stage.Notices().LevelUpGuideFrames == 0) {
      const bool tutorialMap =
          (state.CurrentTheme == 99 && (state.CurrentStage == 1 || state.CurrentStage == 2)) ||
          (state.CurrentTheme == 64 && state.CurrentStage == 91);
      // The guide ends its request either way.
      if (!tutorialMap) GetStageFrameDialogPort().ShowLevelUpGuide();
      stage.Notices().LevelUpGuidePending = 0;
    }
  }

  for (CastleWarStatus& record : stage.War().CastleWarRecords) record.Step();
  if (stage.WindowsData().Encyclopedia) stage.WindowsData().Encyclopedia->UpdateWebWindow();
  if (stage.Notices().PvpActive != 0) {
    CountDown(stage.Notices().PvpTimeLeft);
    if (PastOpeningSeconds(stage.Notices().PvpTimeTotal, stage.Notices().PvpTimeLeft))
      stage.War().PlayersHittable = 1;
    stage.Notices().DuelCountdown.Show(stage.Notices().PvpTimeLeft, stage.Notices().PvpTimeTotal);
    stage.Pvp().Step(stage.Notices().PvpTimeLeft, stage.Notices().PvpTimeTotal);
  }
  CountDown(stage.Notices().DuelCooldown);
  // 669 starts the battle match's count-down in the field state; the stage runs it down.
  if (Duel.countdownA > 0) {
    --Duel.countdownA;
    if (PastOpeningSeconds(Duel.countdownB, Duel.countdownA)) stage.War().PlayersHittable = 1;
    GetStageFrameEventPort().UpdateBattleMatchCountdown(Duel.countdownA, Duel.countdownB);
  }
  // The two war-map stage effects have no frame step of their own here: how they fade, hold
  // their effect object, time their 20 seconds and place their mouse zones is not known, so they
  // keep only their state and owner.
  if (stage.WindowsData().CashShopOpen != 0) GetCashShopPort().UpdateCashShop();

  const bool tutorialGuideMap =
      (state.CurrentTheme == 1 && state.CurrentStage >= 91 && state.CurrentStage <= 96) ||
      (state.CurrentTheme == 64 && state.CurrentStage == 91);
  if (tutorialGuideMap) GetStageFrameEventPort().UpdateTutorialGuide();
  CountDown(stage.Notices().BannerTimer);
  if (stage.Notices().ParticleShowerTimer > 0 && --stage.Notices().ParticleShowerTimer == 0) {
    stage.Notices().StageParticles = std::make_unique<ParticleManager>();
    stage.Notices().StageParticles->Enable();
    stage.Notices().ParticleShowerTimer = 0;
  }
  UpdateLetterBell(world.BellLetter);

  GetStageFrameDialogPort().UpdateCoupleSystem();
  GetStageFrameEventPort().UpdateWeddingSystem();
  GetStageFrameEventPort().UpdateOxQuiz();
  GetStageFrameFeaturePort().UpdateKbQuiz();
  GetStageFrameFeaturePort().UpdateGambleSystem();
  UpdateShopButtonReminder(world.ShopButtonObject, state);

  if (stage.Notices().WeddingTargetsShown != 0) {
    CountDown(stage.Notices().WeddingTargetsTimer);
    if (stage.Notices().WeddingTargetsTimer == 0) {
      stage.Notices().WeddingTargetsShown = 0;
      GetStageFrameEventPort().HideWeddingTargets();
    }
  }
  if (stage.Notices().MobKingNoticeShown != 0) {
    CountDown(stage.Notices().MobKingNoticeFrames);
    if (stage.Notices().MobKingNoticeFrames == 0) {
      stage.Notices().MobKingNoticeShown = 0;
      stage.Notices().MobKingIdA = -1;
      stage.Notices().MobKingIdB = -1;
    }
  }
  CountDown(stage.Notices().NoticeTimerA);
  CountDown(stage.Notices().NoticeTimerB);
  PickUpMinigamePet(stage, world);
  StageFrameFeaturePort& features = GetStageFrameFeaturePort();
  features.UpdateMinigameHud();
  if (stage.OverlaysData().MiniGameGaugeOn != 0 && features.BossGaugeTimer() > 0)
    features.StepBossGauge();
  if (stage.BuffBarsData().OwnSoulFormActive == 0) {
    for (std::unique_ptr<jObject>* mark :
         {&GroundMarkObjectA, &GroundMarkObjectB, &GroundMarkObjectC, &GroundMarkObjectD})
      if (*mark != nullptr) (*mark)->Process();
  }
}

}  // namespace vaelmoor
