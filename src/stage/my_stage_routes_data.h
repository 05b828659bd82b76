#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "stage/area_links.h"

namespace vaelmoor {

class jSprite;

// The area links, the route target and the portal labels.
struct MyStageRoutesData {
  // The link table (RouteNextHop and the nodes' links point into it), the search frontier and
  // the route target: a map (-1 none), pending while NpcTargetActive is 1, with the NPC to reach
  // there (at most 63 characters; empty: the map only).
  std::vector<AreaLinkNode> AreaLinks;
  std::deque<AreaLinkNode*> RouteQueue;
  AreaLinkNode* RouteNextHop = nullptr;
  int32_t NpcTargetTheme = -1;
  int32_t NpcTargetStage = -1;
  uint8_t NpcTargetActive = 0;
  int8_t NpcTargetSlot = -1;
  std::u16string NpcTargetName;
  // Below 0 while the NPC search window has no row to route to.
  int32_t SearchRowPending = 0;
  // The portals' label alpha and near bytes, by portal index.
  struct PortalLabelState {
    uint8_t alpha = 0;
    uint8_t nearBy = 0;
  };
  std::vector<PortalLabelState> PortalLabels;
  // The label sprite ("worldmap_etc.spr" is WorldMapEtcSprite) and the route arrow's sprite
  // (borrowed; null: not drawn).
  jSprite* RouteArrowSprite = nullptr;
};

}  // namespace vaelmoor
