/*
 * Passes the map control's screen rectangle, the local player and the current darkness to the
 * scene, which draws the minimap view itself.
 */
#include "ui/static/minimap_view_case.h"

#include "gui/gui_dialog.h"

#include <cstdint>

#include "gui/gui_static.h"
#include "objects/my_player_object.h"
#include "objects/own_vitals_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "world/scene_project.h"

namespace vaelmoor {

void MinimapViewCase::Draw(CGUIStatic& control) {
  jProject* scene = g_pProject;
  jObject* own = scene != nullptr ? scene->GetMyPlayer() : nullptr;
  // Only the minimap's open faces (background frames 1 and 2) show the map; frame 0 is folded.
  const CGUIDialog* minimap = control.dialog;
  if (own == nullptr || minimap == nullptr || minimap->sprite == nullptr ||
      minimap->frameIndex <= 0)
    return;
  const int32_t condition = GetOwnVitalsPort().ConditionValue();
  // The shade fills three equal colour arguments, so 0 gives black and 255 full brightness; the
  // 255 passed before them stays fixed.
  const uint8_t shade = condition == 3 || condition == 12 ? 0 : 255;
  // Without a stage the mask index is -1.
  const int32_t mask = g_pMyStage != nullptr ? g_pMyStage->Map().DarkMaskIndex : -1;
  const Rect& area = control.rcScreen;
  // The view starts at the area's top left corner, so the margin is cut off at the right and
  // bottom: an area of 200 by 150 gives a view of 180 by 131.
  scene->DrawMinimapView(own, area.left, area.top, static_cast<float>(area.right - area.left - 20),
                         static_cast<float>(area.bottom - area.top - 19), 255, shade, shade, shade,
                         mask);
}

void MinimapViewCase::Register(StaticCaseTable& table) {
  table.draws.Register(kMinimapView, *this);
}

}  // namespace vaelmoor
