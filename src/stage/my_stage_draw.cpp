#include <initializer_list>

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/screen_size.h"
#include "field/field_state.h"
#include "field/storage_courier_port.h"
#include "field/world_map_port.h"
#include "gamedata/item_id_rules.h"
#include "gui/cash_shop_port.h"
#include "gui/chat_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/key_config_port.h"
#include "gui/menu_ids.h"
#include "gui/mini_game_ids.h"
#include "gui/minimap_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/boss_gauge.h"
#include "stage/combat_messages_port.h"
#include "stage/drag_icon_port.h"
#include "stage/frame_event_draw_port.h"
#include "stage/frame_feature_draw_port.h"
#include "stage/gift_roulette.h"
#include "stage/hover_tooltip_port.h"
#include "stage/letter_bell.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_debug_overlay.h"
#include "stage/my_stage_event_window.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_flash_scenes.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_frame_hints.h"
#include "stage/my_stage_frame_overlays.h"
#include "stage/my_stage_hud_data.h"
#include "stage/my_stage_in_dun.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_npc_text.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_routes_data.h"
#include "stage/my_stage_talk_panel.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/my_stage_world_map_draw.h"
#include "stage/pvp.h"
#include "stage/stage_effect_draw.h"
#include "stage/stage_frame_dialog_port.h"
#include "stage/stage_frame_feature_port.h"
#include "stage/stage_skill_port.h"
#include "stage/stage_state.h"
#include "stage/total_world_map_port.h"
#include "stage/video_capture_port.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kFieldDamageStart = 2400;

// While the map drains HP (field message 590) and HP is above 1: one drain step, then the drawn
// frame counted, back to the start once the count runs out.
void TickFieldDamageFrame() {
  if (Flag590 == 0 || g_pMyInfoState == nullptr || g_pMyInfoState->Stats().hp <= 1) return;
  GetCombatMessagesPort().TickFieldDamage();
  int32_t& counter = GetStageState().FieldDamageCounter;
  if (--counter <= 0) counter = kFieldDamageStart;
}

void DrawParticles(const Rect* view, int32_t layer, const std::array<int32_t, 3>& tint) {
  if (SceneParticles == nullptr) return;
  SceneParticles->DrawLayerTinted(view, layer, static_cast<uint8_t>(tint[0]),
                                  static_cast<uint8_t>(tint[1]), static_cast<uint8_t>(tint[2]), -1);
}

bool IsTimerPlateKind(int32_t kind) {
  return (kind >= 2605 && kind <= 2609) || kind == 2616 || kind == 2750 || kind == 2801 ||
         kind == 2802;
}

// The named area effects carry the timer plate with their name and minutes.
bool IsNamedPlateKind(int32_t kind) {
  return kind == 2616 || kind == 2750 || kind == 2801 || kind == 2802;
}

// The effect passes B and C: while a battle match runs without a result, only the opponent's
// effects; on theme 102 stages 1..32 only the own and the opponent's; elsewhere pass B only
// those that meet the view.
bool PassesEffectFilter(MyStage& stage, const jObject_Effect& effect, const Rect& view,
                        bool view_test) {
  const StageState& state = GetStageState();
  const int32_t owner = effect.linkA;
  if (stage.Notices().PvpActive != 0 && stage.Pvp().Active && stage.Pvp().Mode == PVP::kNoResult &&
      owner != state.YouPvpIndex)
    return false;
  if (state.CurrentTheme == 102 && state.CurrentStage >= 1 && state.CurrentStage <= 32)
    return owner == MyCharacterId || owner == state.YouPvpIndex;
  if (!view_test) return true;
  return effect.IsInView(view) ||
         (effect.followEffect != nullptr && effect.followEffect->IsInView(view));
}

// The menu bar and its four sub-menus.
constexpr std::initializer_list<uint32_t> kMenuBar = {
    kMainMenuBarDialogId, kCharacterSubmenuDialogId, kCommunitySubmenuDialogId,
    kDictionarySubmenuDialogId, kSettingSubmenuDialogId};

void RenderDialogs(std::initializer_list<uint32_t> ids) {
  for (uint32_t id : ids)
    if (CGUIDialog* dialog = FindDialog(id)) dialog->OnRender();
}

void FlushText() {
  if (CTextRenderer* text = GetGuiServices().textRenderer) text->Flush();
}

bool CaptureOverlayOn() {
  if (!GetVideoCapturePort().IsCapturing()) return false;
  const CGUIDialog* setup = FindDialog(kOptionsDialogId);
  const CGUIDialog* panel = FindDialog(kVideoCaptureInfoDialogId);
  if (setup == nullptr || panel == nullptr || panel->visible == 0) return false;
  const CGUICheckBox* box = setup->GetCheckBox(kOptionsCaptureIndicatorCheck);
  return box != nullptr && box->checked != 0;
}

// The boss raids' HUD of the world themes 23 (stages 16, 17) and 35 (stages 2, 3), then the boss
// gauge picture while it is shown.
void DrawRaidOverlays(MyStage& stage, const jProject& world) {
  FrameEventDrawPort& events = GetFrameEventDrawPort();
  const int32_t w = GetScreenWidth();
  if (world.theme == 23 && (world.stage == 16 || world.stage == 17)) {
    events.DrawBossRaidNotice();
    if (events.BossRaidState() != 4) {
      events.DrawBossRaidGauge(300, 9);
      events.DrawBossRaidTimer(w - 197, 38);
    }
  } else if (world.theme == 35 && (world.stage == 2 || world.stage == 3)) {
    events.DrawBossRaidStoneGauges();
    events.DrawBossRaidTimer(w - 197, 38);
  }
  if (stage.Combat().BossGaugeShown != 0)
    raid::GetFieldBossGauge().Draw(GetStageState().CurrentTheme == 1961 ? w / 2 - 150 : 305, 3);
}

// The windows drawn over the HUD: the encyclopedia, the divination, the cash shop (it covers the
// game screen), the seance album and the key configuration. A personal shop or the omok board
// owns the screen without them.
void DrawFeatureWindows(MyStage& stage) {
  if (stage.WindowsData().Encyclopedia) stage.WindowsData().Encyclopedia->Draw();
  FrameEventDrawPort& events = GetFrameEventDrawPort();
  events.DrawDivination();
  if (stage.WindowsData().CashShopOpen != 0) GetCashShopPort().DrawCashShop();
  events.DrawSeanceAlbum();
  if (stage.WindowsData().KeyConfigOpen != 0) GetKeyConfigPort().DrawKeyConfigWindow();
}

// The run timer keeps to the right edge under the mini-map, at the top while the map is hidden.
void PlaceRunTimeWindow() {
  CGUIDialog* run_time = FindDialog(kRunTimeDialogId);
  if (run_time == nullptr || run_time->visible == 0) return;
  const CGUIDialog* mini_map = FindDialog(kMinimapDialogId);
  if (mini_map == nullptr) return;
  run_time->x = mini_map->x + mini_map->width - run_time->width;
  run_time->y = mini_map->visible != 0 ? mini_map->y + mini_map->height : 0;
  run_time->UpdateRect();
}

}  // namespace

// The talk displays and the small marks between the dialogs and the HUD.
void DrawSmallOverlays(MyStage& stage) {
  DrawInDunDisplay(stage);
  DrawNpcText(stage);
  if (CaptureOverlayOn()) DrawCaptureOverlay(stage);
  if (stage.Map().MapChangePending == 0 && stage.LocalPlayer != nullptr &&
      stage.LocalPlayer->m_dead > 0)
    DrawDeathBalloon(stage);
  if (IsDialogVisible(kSoulIconDialogId) && stage.Frame().SoulTimeCounter > 0)
    DrawSoulTimeMark(stage);
  DrawButtonHints(stage);
  if (MyInfoState* own = g_pMyInfoState) {
    own->DrawItemBanner();
    own->DrawHelpBubble();
    own->DrawEquipRefine();
  }
}

namespace {

// The world, its overlays, the dialogs and the HUD (steps 5-55); false when the frame ends
// early (the own character left the world, or the wedding shout on theme 101).
bool DrawWorldAndInterface(MyStage& stage, jProject& world, jMapView& map_view) {
  const StageState& state = GetStageState();
  const auto& tint = stage.Map().AmbientTint;
  const auto r = static_cast<uint8_t>(tint[0]);
  const auto g = static_cast<uint8_t>(tint[1]);
  const auto b = static_cast<uint8_t>(tint[2]);
  // The world passes of the scene run only on a clear screen (not while fading).
  const bool clear = ScreenFadeAlpha == 0;
  const bool hide_fx = IsEffectHidingState(OwnCharacterStateCode());
  // The world's own character, which a return to the stage through a fresh login renews.
  stage.LocalPlayer = world.GetMyPlayer();

  world.DrawBackground(255, r, g, b);
  world.DrawLayerObjects1(255, r, g, b);
  world.DrawLayerObjects2(255, r, g, b);
  world.DrawLayerObjects3(255, r, g, b);
  world.DrawLayerObjects4(255, r, g, b);
  world.DrawTileLayer(2, 255, r, g, b);
  const Rect* view = map_view.GetViewRect();
  if (!hide_fx) {
    DrawParticles(view, 2, tint);
    for (jObject_Effect& effect : world.effects) {
      if (effect.inUse == 0 || effect.layer != 2 || !IsTimerPlateKind(effect.typeId)) continue;
      DrawStageEffect(effect, *view);
      if (IsNamedPlateKind(effect.typeId)) DrawEffectTimerPlate(stage, effect, *view);
    }
  }
  if (clear) world.Draw(2, 255, r, g, b, stage.LocalPlayer, hide_fx);
  world.DrawLayerObjects5(255, r, g, b);
  if (!hide_fx) {
    for (jObject_Effect& effect : world.effects) {
      if (effect.inUse == 0 || effect.layer != 2 || !IsId3417Group(effect.typeId)) continue;
      if (!PassesEffectFilter(stage, effect, *view, true)) continue;
      DrawAttachedEffect(effect, *view);
      DrawStageEffect(effect, *view);
    }
    // The kind first: the view test is asked only of the two kinds this pass draws.
    for (jObject_Monster& monster : world.monsters) {
      if (monster.typeId != 1010001 && monster.typeId != 1015003) continue;
      if (monster.inUse == 0 || monster.visible == 0 || !monster.IsInView(*view)) continue;
      monster.Draw(*view, static_cast<int32_t>(0x80FFFFFFu));
      break;
    }
  }
  world.DrawTileLayer(1, 255, r, g, b);
  DrawPortalLabels(stage);
  if (!hide_fx) DrawParticles(view, 1, tint);
  if (clear) world.Draw(1, 255, r, g, b, stage.LocalPlayer, hide_fx);
  world.DrawLayerObjects7(255, r, g, b);
  world.DrawLayerObjects8(255, r, g, b);
  if (!hide_fx) {
    DrawParticles(view, 0, tint);
    for (jObject_Effect& effect : world.effects)
      if (effect.inUse != 0 && effect.typeId == 401 &&
          PassesEffectFilter(stage, effect, *view, false))
        DrawStageEffect(effect, *view);
  }
  std::array<CastleWarStatus, 2>& castle = stage.War().CastleWarRecords;
  if (stage.WindowsData().CashShopOpen == 0) {
    castle[0].Draw(1, 1);
    castle[1].Draw(1, 0);
  }
  GetFrameFeatureDrawPort().DrawScreenEffectHolder();
  DrawRouteArrow(stage);

  // World overlays.
  DrawDarkMask(stage);
  if (map_view.worldRect.right - map_view.worldRect.left < GetScreenWidth() ||
      map_view.worldRect.bottom - map_view.worldRect.top < GetScreenHeight())
    DrawMapBorders(stage);
  DrawPvpCountdown(stage);
  DrawRaidOverlays(stage, world);
  if (stage.OverlaysData().MiniGameGaugeOn != 0 && GetStageFrameFeaturePort().BossGaugeTimer() > 0)
    GetFrameFeatureDrawPort().DrawMiniGameGauge(305, 3);
  DrawScreenFlash(stage);
  if (stage.OverlaysData().MiniGameCountdown[0] != -1 &&
      stage.OverlaysData().MiniGameCountdown[1] != -1)
    GetFrameFeatureDrawPort().DrawMinigameHud();
  FlushText();

  stage.LocalPlayer = world.GetMyPlayer();
  if (stage.LocalPlayer == nullptr) return false;
  TickFieldDamageFrame();
  if (state.HudHidden == 0) CopyNoticeLinesToChat(stage);
  if (!(state.CurrentTheme == 27 && (state.CurrentStage == 21 || state.CurrentStage == 22)))
    DrawHelperMarker(stage);

  // Dialogs.
  StorageCourierPort& courier = GetStorageCourierPort();
  const bool hud =
      stage.WindowsData().CashShopOpen == 0 && state.HudHidden == 0 && state.GmViewMode != 3;
  if (hud && GetStageState().EventShotChoice == -1) courier.DrawWorld();
  if (IsDialogVisible(kMainMenuBarDialogId) && GetStageState().EventShotChoice == -1)
    RenderDialogs(kMenuBar);
  // The helper guide is part of the screen under the windows: a window opened over the right
  // edge hides it. Its tooltip is drawn with the overlays, after the windows.
  if (stage.BusyCounter <= 0 && stage.WorldMap().QuestMarker &&
      stage.WindowsData().CashShopOpen == 0 && GetStageState().EventShotChoice == -1)
    DrawHelperGuide(stage);
  DrawSkillCaption(stage, 1);
  if (hud) {
    if (GetStageState().EventShotChoice < 0) {
      GUIManager.RenderDialogs();
    } else if (GetStageState().EventShotChoice > 1) {
      RenderDialogs({kChatWindowDialogId, kChatTargetMenuDialogId, kChatFilterBarDialogId});
      RenderDialogs(kMenuBar);
    }
  }
  DrawTopEffects(OwnCharacterStateCode());
  // The special stages' head marker over the windows.
  if (IsSpecialStage()) GetFrameEventDrawPort().DrawTutorialGuide();
  if (GetDragIconPort().InventoryDisplayMode() == 2)
    for (uint32_t id : {28013u, 28015u, 28017u, 28019u, 28020u})
      if (IsDialogVisible(id)) FindDialog(id)->OnRender();
  DrawMoneySlotTooltip(stage);
  DrawShortcutBarLabels(stage);
  DrawGuildMessengerTooltip(stage);
  if (hud && GetStageState().EventShotChoice == -1) courier.DrawOverlay();
  if (CGUIDialog* money = FindDialog(kCountBoxDialogId)) money->OnRender();
  DrawSmallOverlays(stage);
  DrawLetterBell(world.BellLetter);

  // HUD and feature overlays.
  GetFrameEventDrawPort().DrawGambleSystem();
  GetFrameFeatureDrawPort().DrawLottery();
  GetFrameFeatureDrawPort().DrawChaosWarIcons();
  // The war's board and marks sit with the HUD: the tail's windows (world map, dictionary,
  // boards) cover them.
  GetFrameEventDrawPort().DrawFateWarOverlay();
  DrawHud(stage);
  DrawDebugOverlay(stage);
  GetStageSkillPort().DrawProgressBoard();
  DrawStageOverlays(stage);
  // The scene's step runs where its frame is drawn, so that a movie's end is seen each frame.
  AdvanceFlashScene(stage);
  DrawFlashMovie(stage);
  UpdateDonateStonePanel(stage);
  DrawGiftRoulette();
  GetDragIconPort().DrawDraggedIcon(MouseX.load(), MouseY.load());
  GetHoverTooltipPort().DrawHoverTooltip();
  GetFrameEventDrawPort().DrawBattleMatchCountdown();
  GetFrameEventDrawPort().DrawBattleMatchOverlay();
  // Nothing on the stage forces the board on yet.
  GetStageFrameDialogPort().DrawGuildWarUi(0);
  DrawStageTitleBanner(stage);
  DrawKillCounters(stage);
  GetFrameFeatureDrawPort().DrawGtEvent();
  if (stage.Notices().PvpActive != 0)
    stage.Pvp().Draw(stage.Notices().PvpTimeLeft, stage.Notices().PvpTimeTotal);
  if (stage.WindowsData().CashShopOpen == 0)
    for (CastleWarStatus& record : castle) record.Draw(0, 0);
  if (DrawWeddingShout(stage)) return false;
  DrawBuffHighlight(stage);
  DrawTalkPanel(stage);
  DrawDialog50400Hint(stage);
  DrawBonusHint(stage);
  if (stage.WindowsData().CashShopOpen == 0) {
    DrawCastleWarStateIcon(stage);
    for (CastleWarStatus& record : castle) record.Draw(2, 0);
  }
  DrawFeatureWindows(stage);
  return true;
}

// The omok board and the tail of the frame (steps 56-69).
void DrawFrameTail(MyStage& stage, jProject& world) {
  FrameEventDrawPort& events = GetFrameEventDrawPort();
  if (events.IsOmokOpen()) {
    events.DrawOmokBoard();
    if (CGUIDialog* board = FindDialog(kOmokDialogId)) board->OnRender();
    events.DrawOmokStones();
  }
  events.DrawQWKeeperGame();
  events.DrawWhisperOfMonsterEvent();
  events.DrawYutGame();
  if (stage.WorldMap().WorldMapStateA != 0) {
    const int32_t override_theme = GetWorldMapPort().OverrideTheme();
    DrawWorldMap(stage, override_theme != -1 ? override_theme : world.theme, world.stage);
  }
  if (stage.WorldMap().WorldMapStateB != 0) GetTotalWorldMapPort().DrawTotalWorldMap();
  PlaceRunTimeWindow();
  GetFrameFeatureDrawPort().DrawMonsterDictionary();
  DrawSpecialStageGuideTexts(stage);
  events.DrawRuntimeQuest();
  events.DrawCoupleSystem();
  events.DrawWeddingSystem();
  events.DrawOxQuiz();
  GetFrameFeatureDrawPort().DrawKbQuiz();
  GetFrameFeatureDrawPort().DrawTraGrEvent();
  GetFrameFeatureDrawPort().DrawInfinityDungeon();
  GetFrameFeatureDrawPort().DrawDailyMissionNotice();
  events.DrawFateWarStageHook();
  DrawStateTenBanner(stage);
  FadeCutScenePicture(stage);
  GetFrameFeatureDrawPort().DrawNpcScene();
  DrawHudHints(stage);
  // The stage's own particles (the shower) over the screen, from its origin.
  if (stage.ParticleManagerPtr) {
    const Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
    stage.ParticleManagerPtr->DrawLayer(&screen, 0, 255, 255, 255, 0, 0);
  }
  DrawPvpIndexTexts(stage);
  // Over everything: the ranking darkens the whole screen.
  GetFrameFeatureDrawPort().DrawFactionRanking();
  events.DrawFateWarDirection();
}

}  // namespace

int MyStage::Draw() {
  if (StageStarted == 0 || ScreenFadeAlpha >= 255 || g_pProject == nullptr) return 0;
  jProject& world = *g_pProject;
  jMapView* map_view = world.GetMapView();
  if (map_view == nullptr || world.loaded == 0 || LocalPlayer == nullptr) return 0;

  if (BusyCounter <= 0 && WindowsData().StageExitPending == 0) {
    // A personal shop of the own character or the omok board owns the screen: no world.
    const bool own_screen =
        GetStageState().PersonalShopMode != 0 || GetFrameEventDrawPort().IsOmokOpen();
    if (!own_screen && !DrawWorldAndInterface(*this, world, *map_view)) return 0;
    DrawFrameTail(*this, world);
  }
  DrawReturnToSelectScreen(*this);
  if (WindowsData().StageExitPending != 0) {
    world.DrawBlackout();
    DrawWaitingText();
    FlushText();
    return 1;
  }
  DrawKillCountBanner(*this);
  DrawComboCounter(*this);
  FlushText();
  return 1;
}

}  // namespace vaelmoor
