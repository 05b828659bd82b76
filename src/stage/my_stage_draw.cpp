#include "core/chapter_machine.h"
#include "field/field_state.h"
#include "gamedata/item_id_rules.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/system_message.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/combat_messages_port.h"
#include "stage/guild_war_ui_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_hud_data.h"
#include "stage/my_stage_in_dun.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_npc_text.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_routes_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/stage_skill_port.h"
#include "stage/stage_state.h"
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

// The colour an effect is drawn with: its alpha on every channel for an additive image, else
// as the alpha over white; the effect keeps it as its colour value.
void DrawEffect(jObject_Effect& effect, const Rect& view) {
  jSpriteFrame* frame = effect.GetCurrentSpriteFrame();
  if (frame == nullptr || !frame->image) return;
  const auto a = static_cast<uint32_t>(effect.GetColorA());
  const uint32_t colour =
      frame->image->additive == 1 ? (a << 24 | a << 16 | a << 8 | a) : (a << 24 | 0xFFFFFFu);
  effect.color = static_cast<int32_t>(colour);
  effect.Draw(view, static_cast<int32_t>(colour));
}

// States in which the own character hides every effect (and the particles).
bool HideEffects(int32_t state_code) {
  return state_code == 3 || state_code == 12 || state_code == 67;
}

bool IsTimerPlateKind(int32_t kind) {
  return (kind >= 2605 && kind <= 2609) || kind == 2616 || kind == 2750 || kind == 2801 ||
         kind == 2802;
}

// The effect passes B and C show, on theme 102 stages 1..32, only the own effects; elsewhere
// pass B only those that meet the view.
bool PassesEffectFilter(const jObject_Effect& effect, const Rect& view, bool view_test) {
  const StageState& state = GetStageState();
  if (state.CurrentTheme == 102 && state.CurrentStage >= 1 && state.CurrentStage <= 32)
    return effect.linkA == MyCharacterId;
  if (!view_test) return true;
  return effect.IsInView(view) ||
         (effect.followEffect != nullptr && effect.followEffect->IsInView(view));
}

void FlushText() {
  if (CTextRenderer* text = GetGuiServices().textRenderer) text->Flush();
}

bool CaptureOverlayOn() {
  if (!GetVideoCapturePort().IsCapturing()) return false;
  const CGUIDialog* setup = FindDialog(17026);
  const CGUIDialog* panel = FindDialog(17047);
  if (setup == nullptr || panel == nullptr || panel->visible == 0) return false;
  const CGUICheckBox* box = setup->GetCheckBox(17046);
  return box != nullptr && box->checked != 0;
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
  if (IsDialogVisible(18020) && stage.Frame().SoulTimeCounter > 0) DrawSoulTimeMark(stage);
  DrawButtonHints(stage);
  if (MyInfoState* own = g_pMyInfoState) {
    own->DrawItemBanner();
    own->DrawHelpBubble();
    own->DrawEquipRefine();
  }
}

int MyStage::Draw() {
  if (StageStarted == 0 || ScreenFadeAlpha >= 255 || g_pProject == nullptr) return 0;
  jProject& world = *g_pProject;
  jMapView* map_view = world.GetMapView();
  if (map_view == nullptr || world.loaded == 0 || LocalPlayer == nullptr) return 0;
  const StageState& state = GetStageState();
  const auto r = static_cast<uint8_t>(Map().AmbientTint[0]);
  const auto g = static_cast<uint8_t>(Map().AmbientTint[1]);
  const auto b = static_cast<uint8_t>(Map().AmbientTint[2]);
  // The world passes of the scene run only on a clear screen (not while fading).
  const bool clear = ScreenFadeAlpha == 0;

  if (WindowsData().ReturnToSelectMode <= 0 && WindowsData().StageExitPending == 0) {
    world.DrawBackground(255, r, g, b);
    world.DrawLayerObjects1(255, r, g, b);
    world.DrawLayerObjects2(255, r, g, b);
    world.DrawLayerObjects3(255, r, g, b);
    world.DrawLayerObjects4(255, r, g, b);
    world.DrawTileLayer(2, 255, r, g, b);
    const Rect* view = map_view->GetViewRect();
    if (!HideEffects(Map().OwnStateCode)) DrawParticles(view, 2, Map().AmbientTint);
    const bool hide_fx = HideEffects(Map().OwnStateCode);
    if (!hide_fx) {
      for (jObject_Effect& effect : world.effects)
        if (effect.inUse != 0 && effect.layer == 2 && IsTimerPlateKind(effect.typeId))
          DrawEffect(effect, *view);
    }
    if (clear) world.Draw(2, 255, r, g, b, LocalPlayer, hide_fx);
    world.DrawLayerObjects5(255, r, g, b);
    if (!hide_fx) {
      for (jObject_Effect& effect : world.effects) {
        if (effect.inUse == 0 || effect.layer != 2 || !IsId3417Group(effect.typeId)) continue;
        if (!PassesEffectFilter(effect, *view, true)) continue;
        if (effect.followEffect != nullptr) DrawEffect(*effect.followEffect, *view);
        DrawEffect(effect, *view);
      }
      for (jObject_Monster& monster : world.monsters) {
        if (monster.inUse == 0 || monster.visible == 0 || !monster.IsInView(*view)) continue;
        if (monster.typeId != 1010001 && monster.typeId != 1015003) continue;
        monster.Draw(*view, static_cast<int32_t>(0x80FFFFFFu));
        break;
      }
    }
    world.DrawTileLayer(1, 255, r, g, b);
    DrawPortalLabels(*this);
    if (!hide_fx) DrawParticles(view, 1, Map().AmbientTint);
    if (clear) world.Draw(1, 255, r, g, b, LocalPlayer, hide_fx);
    world.DrawLayerObjects7(255, r, g, b);
    world.DrawLayerObjects8(255, r, g, b);
    if (!hide_fx) {
      DrawParticles(view, 0, Map().AmbientTint);
      for (jObject_Effect& effect : world.effects)
        if (effect.inUse != 0 && effect.typeId == 401 && PassesEffectFilter(effect, *view, false))
          DrawEffect(effect, *view);
    }
    DrawRouteArrow(*this);
    FlushText();

    LocalPlayer = world.GetMyPlayer();
    if (LocalPlayer == nullptr) return 0;
    TickFieldDamageFrame();

    GuildWarUiPort& guild_war = GetGuildWarUiPort();
    const bool hud =
        WindowsData().CashShopOpen == 0 && state.HudHidden == 0 && state.GmViewMode != 3;
    if (hud && WindowsData().ModalScreenMode == -1) guild_war.DrawWorld();
    DrawSkillCaption(*this, 1);
    if (hud) {
      if (WindowsData().ModalScreenMode < 0) {
        GUIManager.RenderDialogs();
      } else if (WindowsData().ModalScreenMode > 1) {
        for (uint32_t id : {20000u, 22000u, 22100u, 29000u, 29050u, 29051u, 29052u, 29053u})
          if (CGUIDialog* dialog = FindDialog(id)) dialog->OnRender();
      }
    }
    DrawGuildMessengerTooltip(*this);
    if (hud && WindowsData().ModalScreenMode == -1) guild_war.DrawOverlay();
    DrawSmallOverlays(*this);
    DrawHud(*this);
    GetStageSkillPort().DrawProgressBoard();
    DrawStageOverlays(*this);
  }
  if (WindowsData().StageExitPending != 0) {
    world.DrawBlackout();
    DrawWaitingText();
  }
  FlushText();
  return 1;
}

}  // namespace vaelmoor
