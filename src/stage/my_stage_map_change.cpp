#include <string>
#include <vector>

#include "charselect/channel_table.h"
#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/screen_size.h"
#include "device/auto_hunt_port.h"
#include "device/sound_front_ends.h"
#include "device/sound_player.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/peer_slots.h"
#include "field/udp_client.h"
#include "field/world_map_port.h"
#include "gui/chat_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/ime_input_state.h"
#include "gui/minimap_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/party_window_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/system_message.h"
#include "net/frame_pacing_port.h"
#include "objects/npc_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/process_memory.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "scripting/quest_progress.h"
#include "stage/minimap_layout_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_in_dun.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_pet_release.h"
#include "stage/stage_settings.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/own_skills.h"
#include "state/state_state.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kNpcWarmUpSteps = 6;

void SetShown(uint32_t id, uint8_t on) {
  if (CGUIDialog* dialog = FindDialog(id)) dialog->SetVisible(on);
}

// A failed load: the box titled "Error" with its code, then the string-table text 1150014.
void ShowLoadFailure(const char16_t* code) {
  ShowMessageBox(code, u"Error", MB_OK);
  ShowSystemMessage(StringText(1150014), kQuitNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

void WarmUpNpcs() {
  for (jObject_NPC& npc : g_pProject->npcs) {
    if (npc.inUse == 0) continue;
    for (int32_t i = 0; i < kNpcWarmUpSteps; ++i) npc.Process();
  }
}

// The map-info window's name line and channel label of the map just loaded; a map without the
// server (the tutorial) names the server alone.
void FillMapInfoLabels(bool with_channel) {
  CGUIDialog* info = FindDialog(kMinimapDialogId);
  if (info == nullptr) return;
  if (CGUIStatic* name = info->GetStatic(kMinimapNameLine))
    name->SetTextNoResize(g_pProject->mapName.c_str());
  if (CGUIStatic* channel = info->GetStatic(kMinimapChannelLabel)) {
    const std::u16string label = with_channel
                                     ? FormatW(u"%s %d", std::u16string_view(CurrentServerName),
                                               GetMyCharSelect().GetChannelIndex() + 1)
                                     : std::u16string(std::u16string_view(CurrentServerName));
    channel->SetTextNoResize(label.c_str());
  }
}

// The maps whose map-info window takes the compact layout; theme 101 only takes it, leaving it
// keeps the compact layout.
bool IsCompactMapInfoMap(int32_t theme, int32_t stage, bool with101) {
  return (theme >= 1351 && theme <= 1355) || theme == 33 ||
         (theme == 100 && stage >= 1 && stage <= 4) || (with101 && theme == 101);
}

void LayOutMapInfo(int32_t theme, int32_t stage, int32_t last_theme, int32_t last_stage) {
  MinimapLayoutPort& layout = GetMinimapLayoutPort();
  if (IsCompactMapInfoMap(theme, stage, true)) {
    layout.TakeCompactLayout();
    if (theme == 33) MainNoticeLines.AddLine(StringText(1100055), 255, 50, 50, 1600);
  } else if (IsCompactMapInfoMap(last_theme, last_stage, false)) {
    layout.TakeFullLayout();
  }
}

std::u16string ProjectPath(int32_t theme, int32_t stage) {
  return FormatW(u"./Data/Project/t%d_s%d.prj", theme, stage);
}

// The guide flag of a theme: 0..9 for themes 1100..1199, 10..19 for 1200..1299, else none.
int32_t DungeonGuideFlagIndex(int32_t theme) {
  if (theme >= 1100 && theme <= 1199) return theme % 1100 - 1;
  if (theme >= 1200 && theme <= 1299) return theme % 1200 + 9;
  return -1;
}

bool SearchesDungeonGuide(int32_t t, int32_t s) {
  auto in = [s](int32_t lo, int32_t hi) { return s >= lo && s <= hi; };
  return (t == 42 && in(1, 4)) || (t == 1 && (in(1, 4) || s == 51)) || (t == 15 && in(1, 4)) ||
         (t == 10 && in(1, 5)) || ((t == 25 || t == 27) && in(1, 2)) || (t == 53 && in(1, 4)) ||
         (t == 50 && in(1, 3));
}

}  // namespace

FieldMsg30 BuildTutorialAppearance(int32_t stage, int32_t x, int32_t y) {
  const uint8_t kind = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().sex : 1;
  const bool first_kind = kind == 1;
  FieldMsg30 own =
      BuildFieldMsg30(static_cast<uint32_t>(MyCharacterId), 0, static_cast<int16_t>(stage),
                      static_cast<int16_t>(x), static_cast<int16_t>(y), kind);
  struct Piece {
    FieldMsg30& (FieldMsg30::*set)(uint32_t);
    uint32_t first, other;
  };
  static constexpr Piece kPieces[6] = {
      {&FieldMsg30::SetE1, 8192001, 8192002}, {&FieldMsg30::SetE6, 9192001, 9192002},
      {&FieldMsg30::SetE7, 8792001, 8792002}, {&FieldMsg30::SetE4, 9092001, 9092002},
      {&FieldMsg30::SetE3, 8492001, 8492002}, {&FieldMsg30::SetE0, 8092001, 8092002}};
  for (const Piece& p : kPieces) (own.*p.set)(first_kind ? p.first : p.other);
  own.SetPartByte(0);
  return own;
}

void MyStage::PlaceCamera(int32_t x, int32_t y) {
  jMapView* view = g_pProject->GetMapView();
  if (view == nullptr) return;
  view->SetCameraX(static_cast<float>(x - GetScreenWidth() / 2));
  view->SetCameraY(static_cast<float>(y - GetScreenHeight() / 2) - 90.0f);
}

bool MyStage::LoadOnlineMap(int32_t theme, int32_t stage, int32_t x, int32_t y) {
  if (!g_pProject->LoadProject(ProjectPath(theme, stage))) {
    ShowLoadFailure(u"Error1");
    return false;
  }
  WarmUpNpcs();
  if (AccountLevel.load() < 1 && (g_pProject->theme != theme || g_pProject->stage != stage))
    ShowSystemMessage(StringText(1150079), kQuitNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
  FillMapInfoLabels(true);
  LocalPlayer = nullptr;
  if (SceneParticles != nullptr) SceneParticles->Clear();
  PlaceCamera(x, y);
  for (CUserData& slot : PeerSlots()) slot.ready = 1;
  // The relay learns the own address again on the new map: three hellos, 10, 10 and 100 ms
  // apart (five, 10 ms apart, on a map of player fights with the large buffer).
  if (PvpRelayMode != 0 && CanAttackPlayer(*this)) {
    for (int32_t i = 0; i < 5; ++i) {
      SendRelayHello();
      SleepMs(10);
    }
  } else {
    for (uint32_t pause : {10u, 10u, 100u}) {
      SendRelayHello();
      SleepMs(pause);
    }
  }
  FieldMsg29 arrival;
  arrival.Init();
  arrival.SetCharacterIndex(static_cast<uint32_t>(MyCharacterId))
      .SetTheme(static_cast<uint16_t>(theme))
      .SetStage(static_cast<uint16_t>(stage))
      .SetPositionX(static_cast<uint16_t>(x))
      .SetPositionY(static_cast<uint16_t>(y));
  GetFieldServer().SendMsg29(arrival.data());
  const StageState& state = GetStageState();
  if (state.CurrentTheme == 64 && state.CurrentStage == 96) {
    const FieldMsg757 notice = BuildFieldMsg757(0, 0, kNoGuideStepKind);
    GetFieldServer().SendMsg757(notice.data());
  }
  // The peers of the map left behind are strangers here: the new map's lists fill the table.
  ResetAllPeerSlots();
  return true;
}

bool MyStage::LoadTutorialMap(int32_t stage, int32_t x, int32_t y) {
  if (!g_pProject->LoadProject(ProjectPath(0, stage))) {
    ShowLoadFailure(u"Error6");
    return false;
  }
  WarmUpNpcs();
  if (AccountLevel.load() < 1 && (g_pProject->theme != 0 || g_pProject->stage != stage)) {
    ShowSystemMessage(StringText(1150079), kQuitNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
    return false;
  }
  IMEInputState.ClearActiveText();
  FillMapInfoLabels(false);
  LocalPlayer = nullptr;
  if (SceneParticles != nullptr) SceneParticles->Clear();
  PlaceCamera(x, y);

  // The own character of a map without the server: its appearance is built here.
  FieldMsg30 own = BuildTutorialAppearance(stage, x, y);
  if (stage == 0) {
    StageState& values = GetStageState();
    Map().TutorialSavedValueA = values.OwnTutorialValueA;
    Map().TutorialSavedValueB = values.OwnTutorialValueB;
    values.OwnTutorialValueA = 100;
    values.OwnTutorialValueB = 1000;
  }
  OnCharacterAppear(*this, own);
  StageState& state = GetStageState();
  state.CurrentTheme = 0;
  state.CurrentStage = stage;
  ChapterIndex = kChapterStage;
  ChapterPhase = 3;
  Map().MapChangePending = 0;
  if (stage == 2 && SceneParticles != nullptr) {
    // Six shafts of sunlight over the second tutorial map; they stay until the map is left.
    static constexpr float kShaftX[6] = {1700.0f, 1750.0f, 1650.0f, 1700.0f, 1670.0f, 1640.0f};
    for (int32_t i = 0; i < 6; ++i)
      SceneParticles->Emit(1004, GetSunshineSprite(i), GetSunshineMotion(i), 0, kShaftX[i], 350.0f,
                           1, 0.0f, 0, 0, 0, 0.0f, 0.0f, 40.0f, 2.5f, 1, 1);
  }
  return true;
}

namespace {

bool IsShown(uint32_t id) {
  const CGUIDialog* dialog = FindDialog(id);
  return dialog != nullptr && dialog->visible != 0;
}

// Whether skill tab 0 holds one of the charge skills (8, 9, 10) that show the energy panel.
bool HoldsChargeSkill() {
  if (g_pMyInfoState == nullptr) return false;
  for (const SkillData& record : g_pMyInfoState->Skills().skillTab0)
    if (record.id == 8 || record.id == 9 || record.id == 10) return true;
  return false;
}

// The windows the league's open area shows, which its closed area hides: the map info, the soul
// icon, the quest alarm (its closed companion goes when the alarm comes back), the energy panel
// and the orb slot.
void ShowLeagueWindows() {
  SetShown(kMinimapDialogId, 1);
  SetShown(kSoulIconDialogId, 1);
  if (!IsShown(kQuestCallDialogId)) {
    SetShown(kQuestCallDialogId, 1);
    SetShown(kQuestCallClosedDialogId, 0);
  }
  SetShown(kEnergyBlastDialogId, 1);
  SetShown(kOrbSlotDialogId, 1);
}

// Which HUD windows a map shows: the map-info window, the quest alarm (16053) and its companion
// (16060), and the closed area of theme 105. The raid displays these rules also start and stop
// belong to the raid features.
void ReconfigureHud(MyStage& stage, int32_t t, int32_t s, int32_t pt, int32_t ps,
                    bool cash_shop_open) {
  auto in = [](int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; };
  if (t == 35 && s != 1)
    SetShown(kMinimapDialogId, 0);
  else if (pt == 35)
    SetShown(kMinimapDialogId, 1);
  const bool raid_a = t == 35 && in(s, 2, 3);
  const bool raid_b = t == 23 && in(s, 16, 17);
  if (t == 35 && s == 2 && !in(ps, 2, 3)) {
    // The first raid's displays start.
  } else if (pt == 35 && in(ps, 2, 3) && !raid_a) {
    // The first raid's displays stop.
  } else if (t == 23 && s == 16 && !in(ps, 16, 17)) {
    SetShown(kMinimapDialogId, 0);
  } else if (t == 1941) {
    for (uint32_t id : {28000u, 16053u, 16060u}) SetShown(id, 0);
  } else if (t == 105 && in(s, 11, 20)) {
    // The closed area speaks to the party: its chat target is chosen as a click on it would.
    if (CGUIDialog* menu = FindDialog(kChatTargetMenuDialogId))
      if (CGUIControl* party = menu->GetControlById(kChatTargetTab2))
        menu->SendEvent(0x0101, 1, party);
    for (uint32_t id : {22000u, 28000u, 18020u, 16053u, 16060u, 19200u, 18400u, 19300u, 18500u,
                        27010u, 70820u, 18669u})
      SetShown(id, 0);
    ApplySoulFormSkills(stage, 0);
  } else if (t == 105) {
    ShowLeagueWindows();
    ApplySoulFormSkills(stage, 0);
  } else if (t == 106) {
    SetShown(kQuestCallDialogId, 0);
    SetShown(kQuestCallClosedDialogId, 0);
  } else if (pt == 23 && in(ps, 16, 17) && !raid_b) {
    SetShown(kMinimapDialogId, 1);
  } else if (!IsShown(kQuestCallDialogId) && !cash_shop_open) {
    if (t == 61 || t == 1941) {
      SetShown(kQuestCallDialogId, 0);
      if (IsShown(kQuestCallClosedDialogId)) SetShown(kQuestCallClosedDialogId, 0);
    } else {
      SetShown(kQuestCallDialogId, 1);
    }
    FillQuestProgressList();
  } else if (!raid_a && !raid_b) {
    SetShown(kMinimapDialogId, 1);
  }
  // Back from the closed area of theme 105 (or within the league's open area) come the windows
  // its entry hid.
  if (pt == 105) {
    if (t == 105 && in(s, 1, 10)) {
      SetShown(kSoulIconDialogId, 1);
      SetShown(kMinimapDialogId, 1);
    }
    if (in(ps, 11, 20)) {
      ShowLeagueWindows();
      // Out of the closed area its party chat ends: the chat target its entry chose goes back
      // to all, as a click on ALL would, unless the player chose another since.
      if (!(t == 105 && in(s, 11, 20)) && stage.Chat().ChatTab == 2)
        if (CGUIDialog* menu = FindDialog(kChatTargetMenuDialogId))
          if (CGUIControl* all = menu->GetControlById(kChatTargetAll))
            menu->SendEvent(0x0101, 1, all);
    }
  }
  // The league's area shows the energy panel to everyone; leaving it, the panel goes again
  // unless the character's own charge skills keep it, as the toy bar shows it for them.
  if (pt == 105 && t != 105 && !HoldsChargeSkill()) SetShown(kEnergyBlastDialogId, 0);
}

}  // namespace

namespace {

// The area effects' plates with a minute count: the kind, the stored position and whether the
// own state's time of it still runs.
struct TimerPlate {
  int32_t kind;
  size_t position;
  bool running;
};

}  // namespace

// The new map's effect pool is empty: every timer plate comes back at its stored place, and a
// plate whose time has run out goes again at once.
void MyStage::RestoreTimerPlates() {
  if (g_pMyInfoState == nullptr) return;
  MyInfoState& info = *g_pMyInfoState;
  const auto& times = info.Buffs().areaTimes;
  const AreaEffectState& area = TheAreaEffectState();
  std::vector<TimerPlate> plates = {
      {2605, 0, times[0] > 0},
      {2606, 1, times[1] > 0},
      {2607, 2, times[2] > 0},
      {2608, 3, times[4] > 0},
      {2609, 4, times[3] > 0},
      {2739, 5, info.factionAreaTime(0) > 0 || info.factionAreaTime(2) > 0},
      {2740, 6, info.factionAreaTime(1) > 0 || info.factionAreaTime(3) > 0}};
  static constexpr TimerPlate kNamed[] = {
      {2616, 7, false}, {2750, 8, false}, {2801, 8, false}, {2802, 8, false}};
  if (area.namedKind >= 7 && area.namedKind <= 10) {
    TimerPlate named = kNamed[area.namedKind - 7];
    named.running = times[5] > 0;
    plates.push_back(named);
  }
  for (const TimerPlate& plate : plates) {
    const AreaEffectState::Point& at = area.positions[plate.position];
    jObject_Effect* effect =
        GetSkillEffectSpawnPort().SpawnHitEffect(-1, plate.kind, at.x, at.y, 1, 2, 0, 1);
    if (effect == nullptr) continue;
    if (!plate.running) effect->inUse = 0;
    effect->SetVisible(plate.running ? 1 : 0);
  }
}

void MyStage::FinishMapChange(int32_t theme, int32_t stage) {
  const int32_t t = g_pProject->theme, s = g_pProject->stage;
  ReconfigureHud(*this, t, s, g_pProject->prevTheme, g_pProject->prevStage,
                 WindowsData().CashShopOpen != 0);
  GetStageFrameEventPort().ChangeRaidMap(t, s, g_pProject->prevTheme, g_pProject->prevStage);
  Map().RaidEntryFlag = 0;
  UpdateAmbience(*this, 0);
  if (Map().MapBgmLock == -1) PlayMapBgm(*this, theme, stage);
  StageState& state = GetStageState();
  state.CurrentMapName = g_pProject->mapName.c_str();
  // The new map's first updates run at the set pace, not to catch up the load's time.
  GetFramePacingPort().ResetFramePacing();
  LayOutMapInfo(theme, stage, state.LastMapTheme, state.LastMapStage);
  state.LastMapTheme = theme;
  state.LastMapStage = stage;
  GetWorldMapPort().ClearTarget();
  RestoreTimerPlates();
  if (theme == 42 && stage >= 1 && stage <= 5 &&
      (Events().EventStateA > 0 || Events().EventStateB > 0 || Events().EventPhaseA == 1 ||
       Events().EventPhaseB == 1))
    ReloadMapBackground(*this);
  if (SearchesDungeonGuide(t, s)) {
    const int32_t flag = DungeonGuideFlagIndex(t);
    for (size_t i = 0; i < Map().DungeonRecords.size(); ++i) {
      const DungeonRecord& record = Map().DungeonRecords[i];
      if (record.theme != t || record.stage != s) {
        Map().DungeonGuideIndex = -1;
        Map().DungeonGuideValue = -1;
        continue;
      }
      // Only the twenty flags exist: a theme without one shows its guide every time.
      const bool in_range =
          flag >= 0 && flag < static_cast<int32_t>(state.DungeonGuideShown.size());
      if (in_range && state.DungeonGuideShown[static_cast<size_t>(flag)] != 0) break;
      if (in_range) state.DungeonGuideShown[static_cast<size_t>(flag)] = 1;
      Map().DungeonGuideIndex = static_cast<int16_t>(i);
      Map().DungeonGuideValue = record.value * 40;
      break;
    }
  }
  ResetInDunState(*this, 1);
  PickDungeonEntry(*this, t, s);
}

void PickDungeonEntry(MyStage& my_stage, int32_t theme, int32_t stage) {
  my_stage.InDun().InDunEntryIndex = -1;
  my_stage.InDun().InDunNoticeDelay = -1;
  for (size_t i = 0; i < my_stage.InDun().InDunEntries.size(); ++i) {
    if (my_stage.InDun().InDunEntries[i].Theme != theme ||
        my_stage.InDun().InDunEntries[i].Stage != stage)
      continue;
    my_stage.InDun().InDunEntryIndex = static_cast<int16_t>(i);
    // A dungeon with a shown-once flag gives its entry text on the first entry only; one
    // without a flag gives it on every entry.
    const int32_t flag = DungeonGuideFlagIndex(theme);
    if (flag >= 0 && flag < static_cast<int32_t>(my_stage.InDun().DungeonTextShown.size())) {
      uint8_t& shown = my_stage.InDun().DungeonTextShown[static_cast<size_t>(flag)];
      if (shown != 0) return;
      shown = 1;
    }
    my_stage.InDun().InDunNoticeDelay = GetStageSettings().dungeon_notice_delay_frames;
    return;
  }
}

void MyStage::ChangeMap(int32_t theme, int32_t stage, int32_t x, int32_t y) {
  // The map and NPC name tables, made and loaded by the first change only.
  CreateMapChangeTables();
  if (Map().MapChangePending != 0) return;
  if (g_pProject == nullptr) return;
  if (g_pMSound != nullptr) {
    g_pMSound->StopMusic2();
    g_pMSound->StopEffectsB(-1);
    // The last map's ambient handles are renewed before the new map starts its loops (the
    // fishing place below, the weather with the ambience): renewed after, they would stop them.
    g_pMSound->ResetEffectsB();
  }
  PlacePartyWindow();
  for (uint32_t id : {18400u, 18500u, 19200u, 19300u}) SetShown(id, 0);
  SetShown(kOrbSlotDialogId, 1);

  Map().MapChangePending = 1;
  // The new map's first Enter opens the chat line, as after the stage's creation. The line that
  // asked for the move disarmed the latch, and its own Enter, which arms it again, is not seen
  // by a key pass that a move answered at once has skipped.
  Chat().ChatEnterArmed = 1;
  // The own record of the new map starts with the auto-hunt byte 0: a running bot stops.
  if (GetAutoHuntPort().AutoHuntRunning()) GetAutoHuntPort().SetRunning(false);
  Map().StageTitleOn = 0;
  Map().StageTitleKind = -1;
  Map().StageTitleFrames = 0;
  Map().AmbientTint = {255, 255, 255};
  DropDarkMask(*this);
  if (theme == 9) {
    Map().DarkMaskIndex = 0;
    Map().DarkMaskAlpha = 225.0f;
    if (LoadUISprite(Map().DarkMaskSprite, u"mask.spr")) {
      // The minimap's window edge is the same sprite set.
      if (g_pProject != nullptr) g_pProject->minimapMaskSprite = Map().DarkMaskSprite.get();
    } else {
      ShowMessageBox(u"Error5", u"Error", MB_OK);
      ShowSystemMessage(StringText(1150014), kQuitNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                        0xFFFFFFFFu);
      // Left pending, the screen would stay black until another appearance arrives.
      Map().MapChangePending = 0;
      return;
    }
  } else {
    Map().DarkMaskIndex = -1;
    if (theme == 3 && stage >= 70 && stage <= 79)
      PlaySoundB(0, 478, "sound/ETC/CY_fishingplace.wav", 0, 1);
  }
  Map().MapEnvironment = ProjectEnvRecord{};
  GetProjectEnvTable().Find(FormatW(u"t%d_s%d.prj", theme, stage).substr(0, 32),
                            Map().MapEnvironment);

  const bool loaded = theme != 0 ? LoadOnlineMap(theme, stage, x, y) : LoadTutorialMap(stage, x, y);
  if (!loaded) {
    // A project that does not load would keep the screen black for good.
    Map().MapChangePending = 0;
    return;
  }
  FinishMapChange(theme, stage);
  // The map left behind (and on arrival the select screen) freed most of what the heap holds
  // free now: give its pages back rather than keep them at the load's peak.
  ReturnFreeHeap();
  if (theme == 100 && stage == 41 && x == 100 && y == 500)
    GetStageFrameEventPort().BeginRuntimeQuest();
}

}  // namespace vaelmoor
