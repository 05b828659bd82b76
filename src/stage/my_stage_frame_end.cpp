// The last group of every stage update that found a map, also while the stage is being left:
// map music, the seance loading screen, event steps and countdowns, the channel server list
// and the channel list's minute timers.

#include "charselect/my_char_select.h"
#include "device/sound_player.h"
#include "gamedata/item_gates.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/system_dialog_ids.h"
#include "net/channel_server.h"
#include "net/messenger_server.h"
#include "objects/my_player_object.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/inventory_preview_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_map.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_frame_feature_port.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

// Runs its steps in a fixed order once per stage update, passing feature and event work to ports
// and keeping its own counters in the stage's frame data and the shared stage state. The seance
// and soul counters fall by one per call, so their length is counted in updates, while the server
// list and channel list timers compare against one tick reading in milliseconds. The channel list
// flags go the other way round: one raised near the end of a call is taken up by an earlier test
// in the next call.
constexpr uint32_t kServerListPeriodMs = 20000;
constexpr uint32_t kMinuteMs = 60000;

// A missing options dialog or check box counts as music off, so the map music is not restarted
// then.
bool MusicOptionOn() {
  CGUIDialog* options = FindDialog(kOptionsDialogId);
  if (options == nullptr) return false;
  const CGUICheckBox* box = options->GetCheckBox(kOptionsMusicCheck);
  return box != nullptr && box->checked != 0;
}

}  // namespace

void UpdateEndOfFrame(MyStage& stage) {
  StageState& state = GetStageState();
  StageFrameEventPort& events = GetStageFrameEventPort();
  StageFrameFeaturePort& features = GetStageFrameFeaturePort();

  if (g_pMSound != nullptr && MusicOptionOn() && g_pMSound->GetMusicStatus() == 2 &&
      events.QWKeeperLetsMusicRestart())
    PlayMapBgm(stage, state.CurrentTheme, state.CurrentStage);

  // A count of 120 takes 120 updates to reach zero, and the update after that does the clean-up. A
  // negative count does neither and leaves the loading screen on.
  if (state.SeanceLoading != 0) {
    if (state.SeanceLoadingFrames == 0) {
      if (state.SeanceLookPending != 0) {
        if (jObject_Player* preview = GetInventoryPreviewPort().CharacterWindowAvatar())
          ApplyPlayerEquipLook(stage, preview, EquipIdsFromWords(state.SeanceLookParts));
        // Cleared even without a preview avatar, so the look is tried once and not carried into a
        // later seance.
        state.SeanceLookPending = 0;
      }
      stage.Map().SeanceLoadingSprite.reset();
      stage.Frame().SeanceLoadingFrame = 255;
      state.SeanceLoading = 0;
    } else if (state.SeanceLoadingFrames > 0) {
      // A count starting at 400 passes 120 on its way down, so it picks a picture twice, each time
      // a random frame from 0 to 9.
      if (state.SeanceLoadingFrames == 120 || state.SeanceLoadingFrames == 400) {
        if (stage.LocalPlayer != nullptr) stage.LocalPlayer->SetTimer(120);
        LoadUISprite(stage.Map().SeanceLoadingSprite, u"seance_loading_new.spr");
        stage.Frame().SeanceLoadingFrame = static_cast<uint8_t>(CrtRand() % 10);
      }
      --state.SeanceLoadingFrames;
    }
  }

  features.UpdateBattleVersus();
  features.UpdateInfinityDungeon();
  events.UpdateWhisperOfMonsterState();
  if (IsHighLevelPlayer() && stage.Frame().SoulTimeCounter > 0) --stage.Frame().SoulTimeCounter;
  TickEventCountdowns(stage);
  TickEscapeWait(stage);
  GetMessengerServer().DeclineStaleGuildQuestion();

  const uint32_t now = TickCount();
  CChannelServer& channel = GetChannelServer();
  MyCharSelect& select = GetMyCharSelect();
  if (channel.IsActive() && now - select.GetRequestTime() >= kServerListPeriodMs) {
    channel.SendServerListReq(1);
    // Stamping the request time here keeps the next update from sending the request again; the
    // next one is due 20000 ms later.
    select.SetRequestTime(now);
  }
  features.UpdateTraGrEvent();

  // Seeds both timers once, before they are first compared below.
  if (stage.Frame().ChannelListTimersStarted == 0) {
    stage.Frame().ChannelListTimersStarted = 1;
    stage.Frame().ChannelListTimerA = state.ChannelListOpenTime;
    stage.Frame().ChannelListTimerB = state.ChannelListTimeA;
  }
  // Sees the flag raised further down by the previous update. While the list state is 0 the flag
  // stays set and waits.
  if (state.ChannelListState != 0 && state.ChannelListTickA != 0) {
    state.ChannelListTickA = 0;
    state.ChannelListTimeA = now;
  }
  if (now - stage.Frame().ChannelListTimerA > kMinuteMs) {
    state.ChannelListTickA = 1;
    stage.Frame().ChannelListTimerA = now;
  }
  if (state.ChannelListState == 0 && now - stage.Frame().ChannelListTimerB > kMinuteMs) {
    state.ChannelListTickB = 1;
    stage.Frame().ChannelListTimerB = now;
  }

  GetStageFrameEventPort().AutoHuntSecondStep();
}

}  // namespace vaelmoor
