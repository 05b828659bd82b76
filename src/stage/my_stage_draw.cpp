#include "core/chapter_machine.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/system_message.h"
#include "objects/my_player_object.h"
#include "resources/text_renderer.h"
#include "stage/guild_war_ui_port.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

void DrawParticles(const Rect* view, int32_t layer, const std::array<int32_t, 3>& tint) {
  if (SceneParticles == nullptr) return;
  SceneParticles->DrawLayerTinted(view, layer, static_cast<uint8_t>(tint[0]),
                                  static_cast<uint8_t>(tint[1]), static_cast<uint8_t>(tint[2]), -1);
}

void FlushText() {
  if (CTextRenderer* text = GetGuiServices().textRenderer) text->Flush();
}

}  // namespace

int MyStage::Draw() {
  if (StageStarted == 0 || ScreenFadeAlpha >= 255 || g_pProject == nullptr) return 0;
  jProject& world = *g_pProject;
  jMapView* map_view = world.GetMapView();
  if (map_view == nullptr || world.loaded == 0 || LocalPlayer == nullptr) return 0;
  const StageState& state = GetStageState();
  const auto r = static_cast<uint8_t>(AmbientTint[0]);
  const auto g = static_cast<uint8_t>(AmbientTint[1]);
  const auto b = static_cast<uint8_t>(AmbientTint[2]);
  // The world passes of the scene run only on a clear screen (not while fading).
  const bool clear = ScreenFadeAlpha == 0;

  if (ReturnToSelectMode <= 0) {
    world.DrawBackground(255, r, g, b);
    world.DrawLayerObjects1(255, r, g, b);
    world.DrawLayerObjects2(255, r, g, b);
    world.DrawLayerObjects3(255, r, g, b);
    world.DrawLayerObjects4(255, r, g, b);
    world.DrawTileLayer(2, 255, r, g, b);
    const Rect* view = map_view->GetViewRect();
    DrawParticles(view, 2, AmbientTint);
    if (clear) world.Draw(2, 255, r, g, b, LocalPlayer, false);
    world.DrawLayerObjects5(255, r, g, b);
    world.DrawTileLayer(1, 255, r, g, b);
    DrawParticles(view, 1, AmbientTint);
    if (clear) world.Draw(1, 255, r, g, b, LocalPlayer, false);
    world.DrawLayerObjects7(255, r, g, b);
    world.DrawLayerObjects8(255, r, g, b);
    DrawParticles(view, 0, AmbientTint);
    FlushText();

    LocalPlayer = world.GetMyPlayer();
    if (LocalPlayer == nullptr) return 0;

    GuildWarUiPort& guild_war = GetGuildWarUiPort();
    const bool hud = CashShopOpen == 0 && state.HudHidden == 0 && state.GmViewMode != 3;
    if (hud && ModalScreenMode == -1) guild_war.DrawWorld();
    if (hud) {
      if (ModalScreenMode < 0) {
        GUIManager.RenderDialogs();
      } else if (ModalScreenMode > 1) {
        for (uint32_t id : {20000u, 22000u, 22100u, 29000u, 29050u, 29051u, 29052u, 29053u})
          if (CGUIDialog* dialog = FindDialog(id)) dialog->OnRender();
      }
    }
    if (hud && ModalScreenMode == -1) guild_war.DrawOverlay();
  }
  FlushText();
  return 1;
}

}  // namespace vaelmoor
