// Route requests: the world map's choice, the NPC search row, a quest's destination or a link
// keyword becomes the route target, and the route search runs.

#include <algorithm>
#include <string>
#include <utility>

#include "field/world_map_port.h"
#include "gamedata/quest_tables.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/parcel_search_ids.h"
#include "gui/quest_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/wide_text.h"
#include "scripting/quest_table.h"
#include "stage/my_stage.h"
#include "stage/my_stage_routes_data.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// Both limits count UTF-16 units, not bytes: longer NPC names and destination keywords are cut,
// not rejected.
constexpr size_t kNpcNameUnits = 63;
constexpr size_t kKeywordUnits = 31;

bool Shown(uint32_t id) {
  const CGUIDialog* dialog = FindDialog(id);
  return dialog != nullptr && dialog->visible != 0;
}

void TopNotice(int32_t text) {
  TopNoticeLines.AddLine(StringText(text), 255, 255, 255, 1000);
}

// Returns an owned string, so the result stays valid if the text behind the view is cleared.
std::u16string NameCopy(std::u16string_view name) {
  return std::u16string(name.substr(0, std::min(name.size(), kNpcNameUnits)));
}

// The keyword occurs in the entry and its first occurrence ends the entry.
bool FitsListRule(std::u16string_view keyword, std::u16string_view entry) {
  // Only the first occurrence counts. "Smith" in "Old Smith" is found at 4, and 4 + 5 = 9 is the
  // entry's length, so it fits. "ana" in "banana" is found at 1, and 1 + 3 = 4 is not 6, so it
  // does not, although the entry ends with it.
  const size_t at = entry.find(keyword);
  return at != std::u16string_view::npos && at + keyword.size() == entry.size();
}

// The keyword must match the whole map name through WcsICmp, while the list rule accepts the tail
// of an entry and compares its characters exactly.
const WorldMapRecord* ByMapRule(std::u16string_view keyword) {
  return FirstWorldMapRecord(
      [&](const WorldMapRecord& r) { return WcsICmp(keyword, r.Name) == 0; });
}

bool AnyFits(std::u16string_view keyword, const std::vector<std::u16string>& list) {
  return std::any_of(list.begin(), list.end(),
                     [&](const std::u16string& entry) { return FitsListRule(keyword, entry); });
}

// An entry in either NPC list is enough for a record to match.
const WorldMapRecord* ByNpcLists(std::u16string_view keyword) {
  return FirstWorldMapRecord([&](const WorldMapRecord& r) {
    return AnyFits(keyword, r.Npcs) || AnyFits(keyword, r.MoreNpcs);
  });
}

const WorldMapRecord* ByNameList(std::u16string_view keyword) {
  return FirstWorldMapRecord([&](const WorldMapRecord& r) { return AnyFits(keyword, r.Names); });
}

// The destination keyword without its square brackets, cut to what the client copies.
std::u16string Keyword(const char16_t* text, size_t units) {
  std::u16string out;
  // Reading stops at the terminator or at the end of the field, so a completely filled field needs
  // no terminator.
  for (size_t i = 0; i < units && text[i] != 0; ++i)
    if (text[i] != u'[' && text[i] != u']') out.push_back(text[i]);
  // Cut after the brackets are gone, so they do not use up any of the 31 units: "[Harbor]" yields
  // "Harbor".
  if (out.size() > kKeywordUnits) out.resize(kKeywordUnits);
  return out;
}

// The found value says only that the quest had a record. The keyword can still be empty, so
// RouteToDestination tests both.
struct Destination {
  std::u16string keyword;
  int32_t kind = 0;
  bool found = false;
};

// Table A: beside the quest table the etb loader reads.
Destination DestinationA(int32_t quest) {
  const auto& side = GetQuestArrays().dialogSide;
  // The sign is tested before the cast, since a negative quest would turn into a huge index.
  if (quest < 0 || static_cast<size_t>(quest) >= side.size()) return {};
  const QuestSideRecord& r = side[static_cast<size_t>(quest)];
  return {Keyword(r.text, std::size(r.text)), r.value, true};
}

// Table B: beside the quest table the scripting builds.
Destination DestinationB(int32_t quest) {
  if (quest < 0 || quest >= kQuestTableSlots) return {};
  const QuestGuideRecord& r = std::as_const(GetQuestGuideRecords())[quest];
  return {Keyword(r.guideText, std::size(r.guideText)), r.guideKind, true};
}

}  // namespace

void SetRouteTarget(MyStage& my_stage, const WorldMapRecord* record, uint8_t withName,
                    std::u16string_view name) {
  // With no record the previous target, its name and its route are all left as they were.
  if (record == nullptr) return;
  // The world map passes the stage's own name: copy it before the search may clear it.
  const std::u16string copy = NameCopy(name);
  my_stage.RoutesData().NpcTargetTheme = record->Theme;
  my_stage.RoutesData().NpcTargetStage = record->Stage;
  my_stage.RoutesData().NpcTargetActive = 1;
  FindAreaRoute(my_stage);
  // Stored after the search, so a clear inside it cannot drop the new name. With withName 0 the
  // name is not written here.
  if (withName != 0) my_stage.RoutesData().NpcTargetName = copy;
}

// Every early return comes before the first write, so a missing window, row or map leaves the
// current target untouched.
void RouteToSearchResult(MyStage& stage) {
  if (stage.RoutesData().SearchRowPending < 0) return;
  CGUIDialog* window = FindDialog(kNpcSearchDialogId);
  if (window == nullptr) return;
  auto* list =
      dynamic_cast<CGUIListControl*>(window->GetControl(kNpcSearchResultList, kGuiListControl));
  if (list == nullptr) return;
  const ListControlRow* row = list->GetRow(list->selected);
  // SearchNpcsByText fills these rows: cell 0 holds the NPC and cell 1 the map, so both must be
  // present.
  if (row == nullptr || row->cells.size() < 2) return;
  const std::u16string npc = row->cells[0];
  const std::u16string map = row->cells[1];
  // The map is found again by its name, not by the record index kept with the row, so the first
  // record of that name is used.
  const WorldMapRecord* record = ByMapRule(map);
  if (record == nullptr) return;
  stage.RoutesData().NpcTargetTheme = record->Theme;
  stage.RoutesData().NpcTargetStage = record->Stage;
  auto holds = [&](const std::vector<std::u16string>& names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::u16string& n) { return WcsICmp(n, npc) == 0; });
  };
  // The name is stored only if the record really lists this NPC; the route to the map is searched
  // either way.
  if (holds(record->Npcs) || holds(record->MoreNpcs))
    stage.RoutesData().NpcTargetName = NameCopy(npc);
  stage.RoutesData().NpcTargetActive = 1;
  window->SetVisible(0);
  FindAreaRoute(stage);
}

void SearchNpcsByText(MyStage&, std::u16string_view text) {
  CGUIDialog* window = FindDialog(kNpcSearchDialogId);
  auto* list = window != nullptr ? dynamic_cast<CGUIListControl*>(
                                       window->GetControl(kNpcSearchResultList, kGuiListControl))
                                 : nullptr;
  // Old rows go first, so a search without matches leaves an empty list and not the previous
  // results.
  if (list != nullptr) list->RemoveAllRows();
  int32_t found = 0;
  WorldMapPort& records = GetWorldMapPort();
  for (int32_t i = 0, n = records.RecordCount(); i < n; ++i) {
    const WorldMapRecord* record = records.GetRecord(i);
    if (record == nullptr) continue;
    for (const std::vector<std::u16string>* names : {&record->Npcs, &record->MoreNpcs}) {
      for (const std::u16string& name : *names) {
        // Any part of the name may match, in exact case; an empty text is found in every name and
        // so lists them all.
        if (name.find(text) == std::u16string::npos) continue;
        // Counted before the list is tested, so the notice below means that nothing matched, not
        // that the list was missing.
        ++found;
        if (list == nullptr) continue;
        list->AddRow(name, 0xFFFFFFFFu, static_cast<uint32_t>(i), 0);
        // The row just added is the last one, hence the count minus 1. RouteToSearchResult later
        // finds the map by this cell.
        list->SetCellText(list->GetRowCount() - 1, 1, record->Name);
      }
    }
  }
  if (found == 0)
    ShowSystemMessage(StringText(160101), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
}

namespace {

// The quest-destination family after its window test: the keyword's record by its kind.
void RouteToDestination(MyStage& stage, const Destination& d) {
  // A quest without a record and one without a keyword both end silently, with no notice.
  if (!d.found || d.keyword.empty()) return;
  const WorldMapRecord* record = nullptr;
  switch (d.kind) {
    case 1:
      record = ByMapRule(d.keyword);
      break;
    case 2:
      record = ByNpcLists(d.keyword);
      if (record != nullptr) stage.RoutesData().NpcTargetName = NameCopy(d.keyword);
      break;
    case 3:
      record = ByNameList(d.keyword);
      break;
    default:
      // An unknown kind returns at once, so it neither routes to an earlier target nor shows a
      // notice.
      return;
  }
  if (record != nullptr) {
    stage.RoutesData().NpcTargetTheme = record->Theme;
    stage.RoutesData().NpcTargetStage = record->Stage;
  }
  // An earlier target still set is routed to again.
  if (stage.RoutesData().NpcTargetTheme > 0 && stage.RoutesData().NpcTargetStage > 0) {
    stage.RoutesData().NpcTargetActive = 1;
    FindAreaRoute(stage);
    return;
  }
  // Reached only when no usable target is set at all. With theme 2 and stage 3 left from before, a
  // keyword that matches nothing routes there again and this notice stays away.
  TopNotice(d.kind == 1 ? 1015464 : d.kind == 2 ? 1015465 : 1015466);
}

}  // namespace

// The three quest entry points accept link kind 3 alone and differ in the window that must be
// visible and in the table they read. This one needs the quest dialog and reads table A.
void RouteToQuestDestination(MyStage& stage, int32_t linkKind, int32_t quest) {
  if (linkKind != 3 || quest < 0 || !Shown(kQuestDialogId)) return;
  RouteToDestination(stage, DestinationA(quest));
}

// Reads table A as well, but is tied to the quest journal.
void RouteToQuestDestinationInList(MyStage& stage, int32_t linkKind, int32_t quest) {
  if (linkKind != 3 || quest < 0 || !Shown(kQuestJournalDialogId)) return;
  RouteToDestination(stage, DestinationA(quest));
}

// Also tied to the quest journal, but takes the destination from table B.
void RouteToListQuestDestination(MyStage& stage, int32_t linkKind, int32_t quest) {
  if (linkKind != 3 || quest < 0 || !Shown(kQuestJournalDialogId)) return;
  RouteToDestination(stage, DestinationB(quest));
}

void RouteToKeyword(MyStage& stage, int32_t linkKind, std::u16string_view keyword) {
  // Cleared before the checks, so a call with another link kind, or with the journal hidden, still
  // drops the old name.
  stage.RoutesData().NpcTargetName.clear();
  if (linkKind != 3 || !Shown(kQuestJournalDialogId)) return;
  // NpcTargetActive doubles as the "found" mark: it is set only for a real record, and each later
  // lookup runs only while it is still 0.
  auto target = [&stage](const WorldMapRecord* r) {
    if (r == nullptr) return;
    stage.RoutesData().NpcTargetTheme = r->Theme;
    stage.RoutesData().NpcTargetStage = r->Stage;
    stage.RoutesData().NpcTargetActive = 1;
  };
  // The rules run from map name through NPC lists to name list, and the first hit wins. If a
  // target is already active on entry, all three are skipped and the route to that target is
  // searched again.
  if (stage.RoutesData().NpcTargetActive == 0) target(ByMapRule(keyword));
  if (stage.RoutesData().NpcTargetActive == 0) {
    const WorldMapRecord* r = ByNpcLists(keyword);
    // Only a match in the NPC lists stores the keyword as the NPC's name; the other two rules
    // leave the name empty.
    if (r != nullptr) stage.RoutesData().NpcTargetName = NameCopy(keyword);
    target(r);
  }
  if (stage.RoutesData().NpcTargetActive == 0) target(ByNameList(keyword));
  if (stage.RoutesData().NpcTargetActive != 0) {
    FindAreaRoute(stage);
    return;
  }
  TopNotice(1120124);
}

}  // namespace vaelmoor
