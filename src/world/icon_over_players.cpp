/*
 * Moves one shared icon object to each listed player in turn and draws it there before moving on,
 * so the icon is left at the last place drawn.
 */
#include "world/icon_over_players.h"

#include "field/field_state.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {

void DrawIconOverPlayers(jObject& icon, std::span<const int32_t> ids) {
  jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (own == nullptr) return;
  const Rect* view =
      g_pProject->GetMapView() != nullptr ? g_pProject->GetMapView()->GetViewRect() : nullptr;
  // Without a view the positions are taken against an empty rectangle and the icons are still
  // drawn.
  const Rect shown = view != nullptr ? *view : Rect{};
  auto drawOver = [&](const jObject& holder) {
    int32_t sx = 0;
    int32_t sy = 0;
    holder.GetScreenPos(shown, &sx, &sy);
    icon.SetPos(sx - 20, sy - 65);
    icon.Draw(Rect{}, -1);
  };
  for (const int32_t id : ids) {
    if (id <= 0) continue;
    // The own player is drawn from its own object and skips the search; while that object is not
    // in use, the id falls through to the player table.
    if (id == MyCharacterId && own->inUse != 0) {
      drawOver(*own);
      continue;
    }
    for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
      const jObject_Player& p = g_pProject->players[i];
      if (p.inUse != 0 && p.serverId == id) drawOver(p);
    }
  }
}

}  // namespace vaelmoor
