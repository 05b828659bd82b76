// The route target and the route search over the area link table: the next map to walk to,
// the map changes left and the time they take.

#include <string>

#include "core/app_globals.h"
#include "field/world_map_port.h"
#include "gamedata/startup_data.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/file_io.h"
#include "platform/format.h"
#include "platform/paths.h"
#include "stage/area_links.h"
#include "stage/my_stage.h"
#include "stage/my_stage_routes_data.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

// Lengths here count UTF-16 units and leave out a terminator; Cut applies them to finished text.
constexpr size_t kNoticeUnits = 511;
constexpr size_t kTravelUnits = 127;
constexpr size_t kMapNameUnits = 255;
// Flat estimate per map change: 7 changes give 140 seconds, shown as 2 and 20.
constexpr int32_t kSecondsPerMapChange = 20;

void TopNotice(std::u16string_view text) {
  TopNoticeLines.AddLine(text, 255, 255, 255, 1000);
}

std::u16string Cut(std::u16string text, size_t units) {
  if (text.size() > units) text.resize(units);
  return text;
}

// Gives empty text when the map table is not loaded or has no name for the map, so a notice can
// still be put together.
std::u16string MapName(int32_t theme, int32_t stage) {
  if (g_pMapTbl == nullptr) return {};
  const char16_t* name = g_pMapTbl->GetMapName(theme, static_cast<uint32_t>(stage));
  return name != nullptr ? Cut(name, kMapNameUnits) : std::u16string();
}

// Shown to account levels 1 and 2; other players get no hint that the link table has a gap.
void BrokenLinkFileMessage() {
  const int32_t level = AccountLevel.load();
  if (level != 1 && level != 2) return;
  ShowSystemMessage(u"[GM]지역링크파일의 연결상태가 불량합니다. 지역링크파일의 점검이 필요합니다.",
                    kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

}  // namespace

// Parses into a local vector and replaces the table as the last step, so a missing path, an
// unreadable file or a failed parse leaves the old table and the next hop as they were. The queue
// goes first because its entries point into the table.
void LoadAreaLinks(MyStage& stage) {
  stage.RoutesData().RouteQueue.clear();
  const auto path = ResolveDataPath(TableFolder() + u"\\" + kAreaLinkFileName);
  if (!path) return;
  const auto bytes = ReadFileBytes(*path);
  if (!bytes) return;
  std::vector<AreaLinkNode> nodes;
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (!BuildAreaLinks(text, nodes)) return;
  // The next hop pointed into the old table.
  stage.RoutesData().RouteNextHop = nullptr;
  // The move hands over the vector's buffer, so links between the nodes stay valid; a copy would
  // leave them pointing into the local vector that dies here.
  stage.RoutesData().AreaLinks = std::move(nodes);
}

// Also drops the next hop, since it has no meaning without a target. A theme and stage of -1 stand
// for no map.
void ClearNpcTarget(MyStage& stage) {
  stage.RoutesData().RouteNextHop = nullptr;
  stage.RoutesData().NpcTargetTheme = -1;
  stage.RoutesData().NpcTargetStage = -1;
  stage.RoutesData().NpcTargetActive = 0;
  stage.RoutesData().NpcTargetSlot = -1;
  stage.RoutesData().NpcTargetName.clear();
}

// Breadth-first search from the current map. Each direct neighbour gets its own branch number and
// the maps found behind it inherit that number, so the branch of the target tells the first step
// without walking the path back.
void FindAreaRoute(MyStage& stage) {
  if (stage.RoutesData().NpcTargetActive == 0) return;
  // Marks of an earlier search must go, because a Branch other than -1 counts as visited below.
  for (AreaLinkNode& node : stage.RoutesData().AreaLinks) {
    node.Branch = -1;
    node.Hops = -1;
  }
  const StageState& state = GetStageState();
  // Already on the target map: no route is needed and the next hop is dropped.
  if (state.CurrentTheme == stage.RoutesData().NpcTargetTheme &&
      state.CurrentStage == stage.RoutesData().NpcTargetStage) {
    TopNotice(StringText(1100049));
    stage.RoutesData().RouteNextHop = nullptr;
    // A named NPC keeps the target pending until the NPC is met.
    if (stage.RoutesData().NpcTargetName.empty()) ClearNpcTarget(stage);
    return;
  }
  AreaLinkNode* start = nullptr;
  for (AreaLinkNode& node : stage.RoutesData().AreaLinks) {
    if (node.Theme == state.CurrentTheme && node.Stage == state.CurrentStage) {
      start = &node;
      break;
    }
  }
  if (start == nullptr) return;
  stage.RoutesData().RouteQueue.clear();
  // Branch 0 marks the start as visited, so links back to it are not queued. Neighbours count from
  // 1.
  start->Branch = 0;
  int32_t branch = 0;
  // Neighbours of the start are one map change away. Null links use up no branch number: with
  // links A, null, B, A gets 1 and B gets 2.
  for (AreaLinkNode* link : start->Links) {
    if (link == nullptr) continue;
    link->Branch = ++branch;
    link->Hops = 1;
    stage.RoutesData().RouteQueue.push_back(link);
  }
  const AreaLinkNode* reached = nullptr;
  while (!stage.RoutesData().RouteQueue.empty()) {
    AreaLinkNode* node = stage.RoutesData().RouteQueue.front();
    stage.RoutesData().RouteQueue.pop_front();
    // The queue holds nodes in order of distance, so the first match taken from it has the fewest
    // map changes.
    if (node->Theme == stage.RoutesData().NpcTargetTheme &&
        node->Stage == stage.RoutesData().NpcTargetStage) {
      reached = node;
      break;
    }
    for (AreaLinkNode* link : node->Links) {
      // A node keeps the branch that reached it first; skipping visited nodes also ends the search
      // on link tables with loops.
      if (link == nullptr || link->Branch != -1) continue;
      link->Branch = node->Branch;
      link->Hops = static_cast<int8_t>(node->Hops + 1);
      stage.RoutesData().RouteQueue.push_back(link);
    }
  }
  stage.RoutesData().RouteQueue.clear();
  // With the target unreached this is -1, which matches no neighbour since they are numbered from
  // 1.
  const int32_t winning = reached != nullptr ? reached->Branch : -1;
  AreaLinkNode* next = nullptr;
  for (AreaLinkNode* link : start->Links) {
    // A null link ahead of the winning one ends the scan without a next map, so the player gets
    // notice 1100070 as for an unreachable target.
    if (link == nullptr) {
      BrokenLinkFileMessage();
      break;
    }
    if (link->Branch == winning) {
      next = link;
      break;
    }
  }
  if (next == nullptr || reached == nullptr) {
    TopNotice(StringText(1100070));
    stage.RoutesData().RouteNextHop = nullptr;
    return;
  }
  stage.RoutesData().RouteNextHop = next;
  const int32_t hops = reached->Hops;
  const int32_t seconds = hops * kSecondsPerMapChange;
  const std::u16string travel =
      Cut(FormatW(StringText(1015053), seconds / 60, seconds % 60), kTravelUnits);
  // Without a world-map record of the target the map table's name stands in.
  const WorldMapRecord* record =
      WorldMapRecordOf(stage.RoutesData().NpcTargetTheme, stage.RoutesData().NpcTargetStage);
  const std::u16string target = record != nullptr ? record->Name
                                                  : MapName(stage.RoutesData().NpcTargetTheme,
                                                            stage.RoutesData().NpcTargetStage);
  // Routes of 1 to 9 changes use text 1100040, longer ones 1100041; both take the same four values
  // in this order.
  const std::u16string notice = FormatW(StringText(hops < 10 ? 1100040 : 1100041), target,
                                        MapName(next->Theme, next->Stage), hops, travel);
  TopNotice(Cut(notice, kNoticeUnits));
}

}  // namespace vaelmoor
