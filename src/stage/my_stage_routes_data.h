#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "stage/area_links.h"

namespace vaelmoor {

class MyStage;
struct WorldMapRecord;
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

// Rebuilds AreaLinks from the table folder's link file (a missing file keeps the old table).
void LoadAreaLinks(MyStage& stage);
// Names the next map towards the route target in a notice and sets RouteNextHop.
void FindAreaRoute(MyStage& stage);
void ClearNpcTarget(MyStage& stage);
void SetRouteTarget(MyStage& my_stage, const WorldMapRecord* record, uint8_t withName,
                    std::u16string_view name);
void RouteToSearchResult(MyStage& stage);
// SearchNpcsByText: the NPC search list 24342 refilled with a row (the NPC's name, its map's
// name; the record's place in the table as the row's value) for every name of the two NPC lists
// of each world-map record that holds the text (case-sensitive); none: box 160101.
void SearchNpcsByText(MyStage& stage, std::u16string_view text);
void RouteToQuestDestination(MyStage& stage, int32_t linkKind, int32_t quest);
void RouteToQuestDestinationInList(MyStage& stage, int32_t linkKind, int32_t quest);
void RouteToListQuestDestination(MyStage& stage, int32_t linkKind, int32_t quest);
void RouteToKeyword(MyStage& stage, int32_t linkKind, std::u16string_view keyword);
void DrawPortalLabels(MyStage& stage);
void DrawRouteArrow(MyStage& stage);

}  // namespace vaelmoor
