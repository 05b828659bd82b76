/*
 * Turns server messages into changes of the scene and the windows: level-ups, best times, an
 * acknowledgement and a battle value. An own level-up stores the level, spawns the light and
 * leaves a request with a frame count in the stage's notices; ShowBeginnerWindows later opens the
 * windows and clears that request. Another character's level-up touches only the matching player
 * objects. The functions keep no state of their own: results go to the stage, its frame and
 * overlay data, the stage state and the features state.
 */
#include "features/field_handlers/level_up_handlers.h"

#include "core/app_globals.h"
#include "features/events/gt_event.h"
#include "features/features_state.h"
#include "features/field_handlers/item_drop_handlers.h"
#include "field/field_own_state_port.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gui/character_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/npc_dialog_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/quest_timer_ids.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "skills/hit_effect_spawner.h"
#include "stage/my_stage.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/state_message_bytes.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/character_dialog.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr int32_t kLevelUpEffect = 2105;
constexpr int32_t kTopLevelEffect = 178;
constexpr int32_t kTopLevel = 194;
constexpr int32_t kFireworksFrames = 240;
constexpr int32_t kLevelTenFrames = 400;
constexpr int32_t kBeginnerFrames = 120;
constexpr float kLevelUpGrowth = 0.01f;
// Negative, since it is used as an alpha step that fades the light out.
constexpr float kTopLevelFade = -10.0f;
// Best times arrive in fortieths of a second, so this divisor turns them into whole seconds.
constexpr int32_t kFramesPerSecond = 40;

// Spawns at the character's own place, cut to whole coordinates, and in its draw mode. The result
// can be null, so callers that go on to change the effect test it first.
jObject_Effect* SpawnAt(MyStage& stage, int32_t id, const jObject& character, int32_t kind) {
  return HitEffectSpawner::SpawnHitEffect(stage, id, kind, static_cast<int32_t>(character.GetX()),
                                          static_cast<int32_t>(character.GetY()), 1,
                                          static_cast<uint8_t>(character.drawMode), 0, 1);
}

// The level-up light grows; any other effect in its place also fades out fast.
void LevelUpLight(MyStage& stage, int32_t id, const jObject& character, bool own) {
  jObject_Effect* light = SpawnAt(stage, id, character, kLevelUpEffect);
  if (light == nullptr) return;
  // Only the own character's light is tested for its type; another player's light grows without
  // the fade whatever type came back.
  if (own && light->GetTypeId() != kLevelUpEffect) {
    light->fading = 1;
    light->alphaStep = kTopLevelFade;
  }
  light->growing = 1;
  light->scaleStep = kLevelUpGrowth;
}

// At level 194 two effects are spawned, the top-level one and then the usual light, and the
// overlay's big hit is started for 240 frames. Any lower level gets the light alone.
void OwnLevelUp(MyStage& stage, jObject_MyPlayer& own, uint8_t level) {
  own.m_marks.level = level;
  if (level == kTopLevel) {
    SpawnAt(stage, MyCharacterId, own, kTopLevelEffect);
    stage.OverlaysData().BigHitActive = 1;
    stage.OverlaysData().BigHitTimer = kFireworksFrames;
  }
  LevelUpLight(stage, MyCharacterId, own, true);
}

// Asks for the windows at any own level; whether the level is one that opens them is decided in
// ShowBeginnerWindows. Level 10 waits 400 frames instead of 120 and also raises its hint flag.
void RequestBeginnerWindows(MyStage& stage, uint8_t level) {
  stage.Notices().LevelUpGuidePending = 1;
  if (level == 10) {
    stage.Notices().LevelUpGuideFrames = kLevelTenFrames;
    GetStageState().LevelTenHint = 1;
  } else {
    stage.Notices().LevelUpGuideFrames = kBeginnerFrames;
  }
}

// Takes the focus from the dialog at the end of the manager's list. An empty list or a null entry
// is passed over.
void FocusOutLastDialog() {
  const int32_t count = GUIManager.dialogList.GetSize();
  if (count > 0)
    if (CGUIDialog* last = GUIManager.dialogList.GetAt(count - 1)) last->OnFocusOut();
}

// The position is set before UpdateRect, so that the rectangles follow the new place before the
// dialog shows.
void Place(CGUIDialog& dialog, int32_t x, int32_t y) {
  dialog.x = x;
  dialog.y = y;
  dialog.UpdateRect();
  dialog.SetVisible(1);
}

// Levels 1 to 3: every game-master level, wider than IsGameMaster.
bool IsAnyGameMasterLevel() {
  const int32_t level = AccountLevel.load();
  return level >= 1 && level <= 3;
}

}  // namespace

// Nothing happens until the scene is ready, not even the storing of the level. After that the
// window is hidden for anybody's level-up, not just the own one.
void OnLevelUp(MyStage& stage, const FieldMsg93& message) {
  if (!ItemSceneReady()) return;
  if (CGUIDialog* pet_info = FindDialog(kAllStateDownDialogId);
      pet_info != nullptr && pet_info->visible != 0)
    pet_info->SetVisible(0);
  const auto id = static_cast<int32_t>(message.CharacterIndex());
  const uint8_t level = message.Level();
  // The own character is handled apart from the player list and returns here. The beginner windows
  // are requested even when the local player object is absent or not in use.
  if (id == MyCharacterId) {
    if (stage.LocalPlayer != nullptr && stage.LocalPlayer->inUse != 0)
      OwnLevelUp(stage, *stage.LocalPlayer, level);
    RequestBeginnerWindows(stage, level);
    return;
  }
  // On the gt event's battle maps only the own group's players count (no own player, no filter).
  const jObject_MyPlayer* own = stage.LocalPlayer;
  const bool own_group_only = own != nullptr && GetGtEvent().Running != 0 && IsGtEventMap();
  // The loop does not stop at the first match: each used entry with this server id gets the level
  // and the light.
  for (jObject_Player& player : g_pProject->players) {
    if (player.inUse == 0 || player.serverId != id) continue;
    if (own_group_only && player.m_eventRole != own->m_nMapRole) continue;
    player.m_marks.level = level;
    LevelUpLight(stage, id, player, false);
  }
}

void ShowBeginnerWindows(MyStage& stage) {
  const StageState& state = GetStageState();
  // The level is read afresh from the own info, not from the message. Without that info it counts
  // as 0, which opens no window.
  const int32_t level = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
  // Levels 3 to 10 open the windows, so a request made at level 2 or 11 shows nothing. Stage 96 of
  // theme 1 is left out at any level.
  if (level >= 3 && level <= 10 && !(state.CurrentTheme == 1 && state.CurrentStage == 96)) {
    CGUIDialog* skills = FindDialog(kSkillDialogId);
    // A window that already shows keeps its place. The skill window also needs a local player
    // whose m_soulForm is 0.
    if (skills != nullptr && skills->visible == 0 && stage.LocalPlayer != nullptr &&
        stage.LocalPlayer->m_soulForm == 0) {
      Place(*skills, 204, 50);
      skills->Refresh();
    }
    CGUIDialog* status = FindDialog(kCharacterDialogId);
    if (status != nullptr && status->visible == 0) {
      Place(*status, 0, 50);
      // The dialog that is last in the list gives up the focus before the status window is marked
      // as focused.
      FocusOutLastDialog();
      status->focus = 1;
      for (uint32_t id : {kCharacterFirstStatTip, kCharacterSecondStatTip, kCharacterThirdStatTip,
                          kCharacterFourthStatTip})
        if (CGUIControl* c = status->GetControlById(id)) c->visible = 0;
      status->Refresh();
    }
  }
  // Cleared on each path, also when no window was opened, so that one request is answered once.
  stage.Notices().LevelUpGuidePending = 0;
}

// Fills ten rows from two parallel blocks of the message: names of 20 bytes from 12 to 211, then
// 32-bit times from 212 on. Without the window or its list nothing is filled or shown.
void OnBestTimes(MyStage&, const FieldMsg450& message) {
  if (CGUIDialog* other = FindDialog(kNpcDialogId); other != nullptr && other->visible != 0)
    other->SetVisible(0);
  CGUIDialog* window = FindDialog(kRunListDialogId);
  CGUIListControl* list = window != nullptr ? window->GetListControl(kRunListRows) : nullptr;
  if (list == nullptr) return;
  list->RemoveAllRows();
  for (int32_t i = 0; i < 10; ++i) {
    list->AddRow(MsgText(message.data(), 12 + 20 * static_cast<size_t>(i), 20), 0xFFFFFFFFu, 0, 0);
    const int32_t t = message.I32(212 + 4 * static_cast<size_t>(i));
    const int32_t s = t / kFramesPerSecond;
    const int32_t minutes = s / 60;
    const int32_t seconds = s % 60;
    // A time below one second, such as the 0 of an empty place, leaves the row with its name only.
    if (minutes == 0 && seconds == 0) continue;
    // The remainder of 0 to 39 frames becomes hundredths, 2.5 for each frame. A time of 5030 gives
    // 125 seconds, so 2 minutes and 5 seconds, and the 30 frames left give 75.
    const double hundredths = (t - (60 * minutes + seconds) * kFramesPerSecond) * 2.5;
    list->SetCellText(list->GetRowCount() - 1, 1,
                      FormatW(StringText(1140323), minutes, seconds, hundredths));
  }
  FocusOutLastDialog();
  // The controls are rebuilt only on opening. A list that arrives while the window shows just gets
  // new rows, and no second close button is added.
  if (window->visible == 0) {
    window->SetVisible(1);
    window->focus = 1;
    window->UpdateRect();
    window->RemoveNonFixedControls();
    // A list that was not fixed went with the rest.
    if (CGUIListControl* kept = window->GetListControl(kRunListRows)) kept->visible = 1;
    window->AddButton(kRunListCloseButton, 99, 341, nullptr, 0, 0, nullptr);
  }
  window->Refresh();
}

// A nonzero byte at 12 starts the lock from step 0 at the current tick and hides the stage effect
// if there is one. Zero changes no state and is reported to game-master accounts alone.
void OnServerAck(MyStage& stage, const FieldMsg717& message) {
  if (message.U8(12) != 0) {
    MyStageFrame& frame = stage.Frame();
    frame.AckLockActive = 1;
    frame.AckLockStep = 0;
    frame.AckLockStart = TickCount();
    if (frame.StageEffectAObject != nullptr) frame.StageEffectAObject->SetVisible(0);
    return;
  }
  if (IsAnyGameMasterLevel()) MainNoticeLines.AddLine(u"[GM]ServerAck Fail!", 255, 255, 255, 1000);
}

void OnBattleValue(MyStage&, const FieldMsg718& message) {
  const StageState& state = GetStageState();
  // The value is kept only from match state 2 on and on stages 31 to 38 of theme 10. Anywhere else
  // it is dropped, with a notice for game-master accounts.
  if (GetFieldOwnStatePort().MatchState() >= 2 && state.CurrentTheme == 10 &&
      state.CurrentStage >= 31 && state.CurrentStage <= 38) {
    GetFeaturesState().BattleValue = message.U8(12);
    return;
  }
  if (IsAnyGameMasterLevel()) MainNoticeLines.AddLine(StringText(1060006), 255, 255, 255, 1000);
}

}  // namespace vaelmoor
