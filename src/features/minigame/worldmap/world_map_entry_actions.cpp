// The world map's tooltip, its click on a mark and the goal-item route of two quests.
#include <string>

#include "core/app_globals.h"
#include "features/minigame/worldmap/world_map_view.h"
#include "gui/gui_services.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "scripting/quest_progress.h"
#include "stage/my_stage.h"
#include "stage/my_stage_routes_data.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "ui/events/item_use_reply_case.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kLineFlags = 0x11000;

struct KindLine {
  int32_t text;
  uint32_t colour;
};

// Pairs a string id with its colour; kind 0 and kinds above 3 share the last line.
KindLine TooltipKindLine(uint8_t kind) {
  switch (kind) {
    case 1:
      return {1100167, 0xFFFF0000u};
    case 2:
      return {1100168, 0xFF64FAE8u};
    case 3:
      return {1100169, 0xFFE09FECu};
    default:
      return {1100170, 0xFF9395F9u};
  }
}

void AskFromWorldMap(const std::u16string& text, int32_t kind) {
  ShowSystemMessage(text.c_str(), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

}  // namespace

// Queues lines in reading order: name, kind, then the listed children with their texts, then the
// entry's own three lists. Nothing is drawn here; the caller flushes the renderer.
void QueueEntryTooltip(const WorldMapView& view, CTextRenderer& r) {
  const WorldMapEntry* e = view.hovered;
  if (e == nullptr) return;
  SelectGuiFontSlot(5);
  r.AddParagraph(e->name, kLineFlags, 0.8f, 0xFF9CDBFFu);
  SelectGuiFontSlot(6);
  const KindLine kind = TooltipKindLine(e->kind);
  r.AddLine(StringText(kind.text), kLineFlags, 1.0f, kind.colour, false);
  // Children are found by scanning all entries for a parentId equal to this id, so they appear in
  // table order.
  for (const WorldMapEntry& child : view.Entries()) {
    if (!child.listed || child.parentId != e->id) continue;
    r.AddLine(child.name, kLineFlags, 1.0f, 0xFFFAFA00u, false);
    // The count is a byte from the table and may exceed the array, so the second bound keeps the
    // index inside it: a count of 9 still reads only five texts.
    for (size_t list = 0; list < 3; ++list)
      for (size_t i = 0; i < child.counts[list] && i < WorldMapEntry::kListTexts; ++i) {
        // A 256-character copy: the list texts are at most 127.
        const std::u16string& text = child.lists[list][i];
        if (!text.empty()) r.AddLine(text, kLineFlags, 1.0f, 0xFF646464u, false);
      }
  }
  static constexpr int32_t kListHeads[] = {1100173, 1100174, 1100175};
  for (size_t list = 0; list < 3; ++list) {
    // A list with count 0 gets no heading either.
    if (e->counts[list] == 0) continue;
    r.AddLine(StringText(kListHeads[list]), kLineFlags, 1.0f, 0xFFC8C896u, false);
    for (size_t i = 0; i < e->counts[list] && i < WorldMapEntry::kListTexts; ++i) {
      // The renderer gives an empty text no line; a space keeps the line's place.
      const std::u16string& text = e->lists[list][i];
      r.AddLine(text.empty() ? u" " : text, kLineFlags, 1.0f, 0xFF00FA00u, false);
    }
  }
}

void WorldMapView::DrawEntryTooltip(int32_t x, int32_t y) {
  CTextRenderer* r = GetGuiServices().textRenderer;
  // Both are checked before queueing, so no lines are left in the renderer without a flush.
  if (hovered == nullptr || r == nullptr) return;
  QueueEntryTooltip(*this, *r);
  r->FlushAsTooltip(x, y, false, false, false);
}

// Acts on the hovered entry. A click on nothing drops the route entry, a region mark changes the
// region shown, and a map mark asks a question and becomes the route entry.
void WorldMapView::OnEntryClicked() {
  if (hovered == nullptr) {
    routeEntry = nullptr;
    return;
  }
  if (hovered->IsRegion()) {
    const int32_t lead = RegionLeadTheme(hovered->region);
    // Regions 11 and 14 have no lead theme, so a click on them keeps the region already shown.
    if (lead != -1) shownRegion = lead;
    if (targetRegion != -1) return;
    const int32_t theme = g_pProject != nullptr ? g_pProject->theme : GetStageState().CurrentTheme;
    const int32_t stage = g_pProject != nullptr ? g_pProject->stage : GetStageState().CurrentStage;
    // With no target, choosing the player's own region goes back to showing none. In theme 8, a
    // click on region 1 gives lead theme 7, which is also the home lead, so shownRegion becomes
    // -1.
    if (HomeLeadTheme(theme, stage) == shownRegion) shownRegion = -1;
  } else {
    const int32_t level = AccountLevel.load();
    if (level == 1 || level == 2) {
      MainNoticeLines.AddLine(FormatW(StringText(1100122), hovered->theme), 250, 50, 50, 2000);
      MainNoticeLines.AddLine(FormatW(StringText(1100107), hovered->stage), 250, 50, 50, 2000);
    }
    if (g_pMyStage != nullptr && g_pMyStage->WorldMap().WorldMapItem == kTeleportItem) {
      // The destination is stored before the question is shown, so it is in place when an answer
      // comes.
      auto& words = GetPendingMoveRequest().words;
      words[1] = hovered->theme;
      words[2] = hovered->stage;
      AskFromWorldMap(StringText(1073123), 70905);
    } else {
      AskFromWorldMap(FormatW(StringText(1100005), hovered->name), 29239);
    }
    routeEntry = hovered;
  }
  // The target flag outlives a click on a map mark only while an NPC target name is set.
  if (g_pMyStage == nullptr || g_pMyStage->RoutesData().NpcTargetName.empty()) hasTarget = false;
}

void WorldMapView::UpdateGoalItemRoute(int32_t mode, int32_t quest) {
  // Kinds are numbered from 1 in the script calls, so the loop runs up to and including the count.
  const int32_t kinds = QuestScriptInt("getGoalItemKind", quest);
  bool complete = false;
  for (int32_t k = 1; k <= kinds; ++k) {
    const int32_t item = QuestScriptInt("getGoalItem", quest, k, 2);
    const int32_t needed = QuestScriptInt("getGoalItemCount", quest, k, 2);
    if (item > 0) complete = HeldItemCount(item) >= needed;
  }
  if (complete || (mode != 1 && mode != 2)) return;
  // Mode 1 leads to stage 1 of theme 4, mode 2 to stage 1 of theme 5.
  const int32_t theme = mode == 1 ? 4 : 5;
  // Cleared first, so that when no entry matches StartRoute finds no record and does nothing,
  // instead of using the former route.
  routeEntry = nullptr;
  for (const WorldMapEntry& e : Entries())
    if (e.theme == theme && e.stage == 1) {
      routeEntry = &e;
      break;
    }
  StartRoute();
  // Must come after StartRoute, which passes this name on to SetRouteTarget.
  if (g_pMyStage != nullptr) g_pMyStage->RoutesData().NpcTargetName.clear();
}

void WorldMapView::StartRoute() {
  const WorldMapRecord* record = RecordOf(routeEntry);
  // Without a record or a stage the call does nothing, and a route already set stays.
  if (record == nullptr || g_pMyStage == nullptr) return;
  SetRouteTarget(*g_pMyStage, record, hasTarget ? 1 : 0, g_pMyStage->RoutesData().NpcTargetName);
}

}  // namespace vaelmoor
