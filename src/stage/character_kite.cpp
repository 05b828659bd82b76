/*
 * Places a kite at its character's screen position, then lets the kite decide which way the
 * character faces while it holds the pose.
 */
#include "stage/character_kite.h"

#include "objects/game_object.h"
#include "objects/player_effect_record.h"
#include "platform/rect.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kKiteMotion = 14;

}  // namespace

void FlyKite(jObject& character, PlayerEffectRecord& kite, int32_t kind) {
  int32_t sx = 0;
  int32_t sy = 0;
  if (g_pProject != nullptr && g_pProject->GetMapView() != nullptr) {
    if (const Rect* view = g_pProject->GetMapView()->GetViewRect(); view != nullptr)
      character.GetScreenPos(*view, &sx, &sy);
  }
  kite.Init(sx, sy, character.GetDirection(), kind);
  kite.SetAnchor(sx, sy);
  kite.shown = 1;
  // Comes after Init, which has to receive the direction the character had before this turn.
  character.SetDirection(kite.mirrored != 0 ? -1 : 1);
  character.SetAction(kKiteMotion);
}

}  // namespace vaelmoor
