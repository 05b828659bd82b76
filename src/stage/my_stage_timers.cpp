// The stage's counters before the keys and the world move: play time, the request cool-down,
// the resource reset, the balloon, the acknowledgement lock, the battle banners and the hooks
// of the event features before the world.

#include <array>

#include "core/screen_size.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "net/field_msg_header.h"
#include "net/login_state.h"
#include "objects/effect_object.h"
#include "objects/explosion_burst.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "platform/clock.h"
#include "resources/effect_resources.h"
#include "stage/boss_gauge.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_frame_overlays.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_war.h"
#include "stage/preview_players.h"
#include "stage/resource_reset.h"
#include "stage/stage_frame_dialog_port.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_frame_feature_port.h"
#include "stage/stage_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// 59 minutes at 40 frames a second.
constexpr uint32_t kPlayHourFrames = 141600;
// Five seconds at 40 frames a second; the counter climbs to this value and rests there.
constexpr int32_t kRequestCooldownFull = 200;
// 28000 frames come to 700 seconds, or 11 minutes 40 seconds, at 40 frames a second.
constexpr int32_t kResourceResetFrames = 28000;
constexpr uint32_t kAckLockMs = 15000;
// 60 steps of 250 ms fill the 15000 ms lock exactly, so changing one of the three values means
// changing the others.
constexpr int32_t kAckLockSteps = 60;

// Stops at zero and leaves a negative value as it is.
void CountDown(int32_t& value) {
  if (value > 0) --value;
}

}  // namespace

void UpdateTimersBeforeInput(MyStage& stage) {
  StageState& state = GetStageState();
  // The resource reset's worker asks; the groups are changed only here, between frames.
  RunRequestedResourceRelease();
  if (++stage.Frame().PlayTimeFrames >= kPlayHourFrames) {
    ++stage.Frame().PlayTimeHours;
    state.PlayTimeNoticeShown = 1;
    stage.Frame().PlayTimeFrames = 0;
  }
  if (++state.RequestCooldown >= kRequestCooldownFull) state.RequestCooldown = kRequestCooldownFull;
  if (state.TransferCountdownActive != 0) --state.TransferCountdown;

  if (state.ResourceResetArmed != 0) {
    if (stage.BusyCounter > 0 || DisconnectReason.load() > 0) {
      // Disarmed for the rest of the process.
      state.ResourceResetArmed = 0;
      state.ResourceResetFrames = 1;
    } else if (++state.ResourceResetFrames >= kResourceResetFrames) {
      RestartResourceReset(stage);
      // The sleep blocks the calling thread for 100 ms, so this frame runs long; the count
      // restarts only afterwards.
      SleepMs(100);
      state.ResourceResetFrames = 0;
      RedressBeautyPreviewCharacter();
    }
  }

  // The frame count falls only while the balloon is shown. On running out it is refilled to 400,
  // ten seconds at 40 frames a second, for the next showing.
  if (state.PlayerBalloonShown == 1 && --state.PlayerBalloonFrames <= 0) {
    state.PlayerBalloonFrames = 400;
    state.PlayerBalloonShown = 0;
  }

  // A start of 0 means no lock is running, which is why the end of the lock writes 0 back.
  if (stage.Frame().AckLockStart != 0) {
    const uint32_t elapsed = TickCount() - stage.Frame().AckLockStart;
    // Moves at most one step a call: at 600 ms step 2 passes (500 <= 600) and becomes 3, then 750
    // holds it. After a long frame the step catches up call by call.
    if (static_cast<uint32_t>(stage.Frame().AckLockStep) * 250u <= elapsed)
      ++stage.Frame().AckLockStep;
    if (stage.Frame().AckLockStep > kAckLockSteps) stage.Frame().AckLockStep = kAckLockSteps;
    // Whole seconds are compared: 14999 ms gives 14 and keeps the lock, 15000 ms gives 15 and ends
    // it. The step is forced to 60 because it may still lag behind the clock.
    if (elapsed / 1000u >= kAckLockMs / 1000u) {
      stage.Frame().AckLockStep = kAckLockSteps;
      stage.Frame().AckLockStart = 0;
      stage.Frame().AckLockActive = 0;
      if (stage.Frame().StageEffectAObject != nullptr)
        stage.Frame().StageEffectAObject->SetVisible(1);
    }
  }

  // Counters of other groups that tick at this point of the frame.
  CountDown(ContactReportCooldown);
  CountDown(stage.Actions().OwnPetCombineCooldown);
  CountDown(GetStageState().RepairCooldown);
}

void RestartResourceReset(MyStage& stage) {
  stage.ResourceResetThread().Restart();
}

void UpdateTimersBeforeWorld(MyStage& stage) {
  StageState& state = GetStageState();
  // The battle match's display timers, as its messages start them: announcement, pass,
  // result, short result (which leaves the match) and the cancelled registration's notice.
  CountDown(Duel.AnnounceTimer);
  CountDown(Duel.PassTimer);
  // The reset runs once, as the timer reaches 1; the next call takes it to 0 and later calls skip
  // it. A timer has to start at 2 or more for the reset to happen.
  if (Duel.ResultTimer > 0) {
    if (--Duel.ResultTimer == 1) GetStageFrameEventPort().ResetBattleMatch();
  }
  if (Duel.ShortResultTimer > 0) {
    if (--Duel.ShortResultTimer == 1) {
      GetStageFrameEventPort().ResetBattleMatch();
      const FieldMsg677 end = BuildFieldMsg677();
      GetFieldServer().SendPacket(end.data(), FieldMsg677::kSize);
    }
  }
  CountDown(Duel.NoticeTimer);
  CountDown(state.MessageBoxKeyBlock);
  AdvanceScreenFlash(stage);
  if (stage.LocalPlayer != nullptr && stage.LocalPlayer->inUse != 0)
    stage.LocalPlayer->StepSoulCooldown();
  g_MusaWindow.Update();
}

void UpdateHooksBeforeWorld(MyStage& stage) {
  UpdateHooksBeforeWorldSteps(stage);
}

void UpdateHooksBeforeWorldSteps(MyStage& my_stage) {
  StageState& state = GetStageState();
  UpdateItemCooldowns(my_stage);
  // The missing sprite is tested first and gives -1. Only in theme 9 does the overlay value
  // matter: 1 picks frame 2 and 2 picks -1; in other themes the same values fall through to frame
  // 0.
  if (my_stage.Frame().OverlaySprite == nullptr) {
    my_stage.Frame().OverlayFrame = -1;
  } else if (my_stage.Frame().MapOverlayValue == 1 && state.CurrentTheme == 9) {
    my_stage.Frame().OverlayFrame = 2;
  } else if (my_stage.Frame().MapOverlayValue == 2 && state.CurrentTheme == 9) {
    my_stage.Frame().OverlayFrame = -1;
  } else {
    my_stage.Frame().OverlayFrame = 0;
  }

  if (my_stage.Frame().RaidNoticeShown != 0 && ++my_stage.Frame().RaidNoticeFrames >= 160) {
    my_stage.Frame().RaidNoticeShown = 0;
    my_stage.Frame().RaidNoticeFrames = 0;
  }
  StageFrameEventPort& events = GetStageFrameEventPort();
  events.UpdateDivination();
  // Comes to rest at 40, not 0; a value of 40 or below is left alone.
  if (my_stage.War().RaidCounter > 40) --my_stage.War().RaidCounter;

  // With no project both are 0, which matches none of the theme tests below.
  const int32_t theme = g_pProject != nullptr ? g_pProject->theme : 0;
  const int32_t stage = g_pProject != nullptr ? g_pProject->stage : 0;
  if (theme == 23 && (stage == 16 || stage == 17)) {
    events.StepBossRaidStone();
    events.StepBossRaidGaugeFade();
  } else if (theme == 35 && (stage == 2 || stage == 3)) {
    events.StepBossRaidTree();
  }
  if (my_stage.Combat().BossGaugeShown != 0) raid::GetFieldBossGauge().Update();
  // The explosion a dying monster left plays its particle groups here.
  if (MonsterExplosionBurst.active != 0) MonsterExplosionBurst.Update();

  GetStageFrameDialogPort().UpdateGuildWarUi();
  events.UpdateWhisperOfMonsterTimers();
  GetStageFrameFeaturePort().UpdateNpcScene();
  GetStageFrameFeaturePort().UpdateScreenEffectHolder();
  GetStageFrameFeaturePort().UpdateBeautyShop();
  GetStageFrameFeaturePort().UpdateFactionRanking();

  // Set again on each call while the condition holds, not just once on entry.
  if (theme == 42 && stage >= 1 && stage <= 5 && my_stage.Events().EventMapArmed != 0)
    my_stage.Map().EventDimPending = 1;

  if (my_stage.Frame().HeldEffect != nullptr) {
    my_stage.Frame().HeldEffect->ProcessInView(ScreenRect);
    // The effect is processed before it is tested, so its last frame is still handled; it is
    // released only once its delay has run out too.
    if (my_stage.Frame().HeldEffect->IsLastFrame() && my_stage.Frame().HeldEffect->delay <= 0)
      my_stage.Frame().HeldEffect.reset();
  }
}

}  // namespace vaelmoor
