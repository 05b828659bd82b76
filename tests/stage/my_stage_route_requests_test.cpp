// Route targets from the world map, the NPC search row, quest destinations and link keywords.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "area_link_file.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/quest_tables.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/notice_lines.h"
#include "gui/parcel_search_ids.h"
#include "gui/quest_route_port.h"
#include "gui/quest_window_ids.h"
#include "scripting/quest_table.h"
#include "stage/my_stage.h"
#include "stage/my_stage_routes_data.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/notice_lines_record.h"
#include "support/world_map_port_fake.h"

namespace vaelmoor::test {
namespace {

using Pair = std::pair<int32_t, int32_t>;

// Each request is judged by two results: TargetMap gives the map it stored and NextHop shows
// whether the route search ran afterwards. The map records come from a fake port, so a test can
// add to them or pass one directly.
class RouteRequestTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    ResetGameDataState();
    ClearQuestTable();
    TopNoticeLines.count = 0;
    // The player stands on 1-1, next to 2-1 and 3-1 (stage numbers start at 1).
    ASSERT_TRUE(
        BuildAreaLinks(AreaLinkText({{1, 1, {{2, 1}, {3, 1}}}, {2, 1, {{1, 1}}}, {3, 1, {{1, 1}}}}),
                       stage_->RoutesData().AreaLinks));
    // Both other maps are direct neighbours of 1-1. The first hop towards either is therefore the
    // map itself, which lets tests compare NextHop with the target.
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 1;
    // The order matters, since the first matching record wins. The lists after the numbers are the
    // first NPC list, the second NPC list and the name list.
    records_.records = {
        MapRecord(u"Harbour", 2, 1, {u"Old Bren"}, {u"Mira", u"Captain Sol"}, {u"Docks"}),
        MapRecord(u"Market", 3, 1, {u"Sol"}, {u"Sol the Elder"}, {u"Fish Docks"}),
    };
  }
  // The global dialog list is emptied while owned_ still holds the dialogs, so it keeps no entry
  // for a destroyed one.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
    ResetGameDataState();
    ClearQuestTable();
    TopNoticeLines.count = 0;
    StageTest::TearDown();
  }
  CGUIDialog& AddDialog(uint32_t id, bool shown) { return owned_.Add(id, shown); }
  // The NPC search window with rows (NPC, map) and the row selected.
  CGUIListControl& SearchWindow(const std::vector<std::pair<std::u16string, std::u16string>>& rows,
                                int32_t selected) {
    CGUIDialog& window = AddDialog(kNpcSearchDialogId, true);
    auto* list = new CGUIListControl(&window);
    window.AddControl(list);
    list->id = kNpcSearchResultList;
    list->SetColumnCount(2);
    for (const auto& [npc, map] : rows) {
      list->AddRow(npc, 0xFFFFFFFFu, 0, 0);
      list->SetCellText(list->GetRowCount() - 1, 1, map);
    }
    // Written directly, without a range check, so that tests can plant a selection such as -1 or 5
    // that fits no row.
    list->selected = selected;
    return *list;
  }
  // Fills the table behind RouteToQuestDestination and RouteToQuestDestinationInList. Kind 1 looks
  // for a map name, 2 for an NPC and 3 for an entry of the name lists. The resize ends the table
  // right behind this quest, so a lower number set later would cut off a higher one.
  static void QuestA(int32_t quest, const std::u16string& keyword, int32_t kind) {
    auto& side = GetQuestArrays().dialogSide;
    side.resize(static_cast<size_t>(quest) + 1, QuestSideRecord{});
    QuestSideRecord& r = side[static_cast<size_t>(quest)];
    keyword.copy(r.text, std::size(r.text) - 1);
    r.value = kind;
  }
  // Fills the separate table that RouteToListQuestDestination reads. Giving the same quest number
  // different places in the two tables shows which one a request used.
  static void QuestB(int32_t quest, const std::u16string& keyword, int32_t kind) {
    QuestGuideRecord& r = GetQuestGuideRecords()[quest];
    keyword.copy(r.guideText, std::size(r.guideText) - 1);
    r.guideKind = kind;
  }
  // A pair of -1 and -1 means that no target is stored.
  Pair TargetMap() const {
    return {stage_->RoutesData().NpcTargetTheme, stage_->RoutesData().NpcTargetStage};
  }
  static std::vector<std::u16string> TopNotices() {
    std::vector<std::u16string> out;
    for (const NoticeRecord& n : NoticeRecords(TopNoticeLines)) out.push_back(n.text);
    return out;
  }
  // The search ran towards the map when the next hop is set to it.
  Pair NextHop() const {
    const AreaLinkNode* hop = stage_->RoutesData().RouteNextHop;
    // A missing hop becomes -1 and -1, which matches no map of the link table, so a failed search
    // cannot pass for a route.
    return hop != nullptr ? Pair{hop->Theme, hop->Stage} : Pair{-1, -1};
  }

  StringTableFixture texts_{{1100040, 1100049, 1100070, 1015464, 1015465, 1015466, 1120124}};
  WorldMapPortFake records_;
  TestDialogs owned_;
};

TEST_F(RouteRequestTest, TheWorldMapsChoiceSetsTheTargetAndRoutes) {
  // Without a record nothing is stored, not even the name, although the flag of 1 asks for it.
  SetRouteTarget(*stage_, nullptr, 1, u"Mira");
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 0);
  EXPECT_TRUE(stage_->RoutesData().NpcTargetName.empty());

  SetRouteTarget(*stage_, &records_.records[1], 1, u"Sol");
  EXPECT_EQ(TargetMap(), (Pair{3, 1}));
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 1);
  EXPECT_EQ(NextHop(), (Pair{3, 1}));
  EXPECT_EQ(stage_->RoutesData().NpcTargetName, u"Sol");
  // The world map passes the stage's own name, which stays; without the flag it is not touched.
  SetRouteTarget(*stage_, &records_.records[0], 1, stage_->RoutesData().NpcTargetName);
  EXPECT_EQ(stage_->RoutesData().NpcTargetName, u"Sol");
  SetRouteTarget(*stage_, &records_.records[1], 0, u"Other");
  EXPECT_EQ(stage_->RoutesData().NpcTargetName, u"Sol");
}

// The selection picks the second row, and its HARBOUR matches the record Harbour regardless of
// case, giving 2-1. A successful request also hides the search window, which the refused ones
// further down leave open.
TEST_F(RouteRequestTest, TheConfirmedSearchRowRoutesToItsNpcsMap) {
  SearchWindow({{u"Old Bren", u"market"}, {u"captain sol", u"HARBOUR"}}, 1);
  RouteToSearchResult(*stage_);
  EXPECT_EQ(TargetMap(), (Pair{2, 1}));
  // The second NPC list holds the name in other letter case; the row's text is copied.
  EXPECT_EQ(stage_->RoutesData().NpcTargetName, u"captain sol");
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 1);
  EXPECT_EQ(FindDialog(kNpcSearchDialogId)->visible, 0);
  EXPECT_EQ(NextHop(), (Pair{2, 1}));
}

// Old Bren belongs to Harbour, so the lists of Market do not hold him. The row's map column still
// decides the target, and the unmatched NPC merely leaves the name as it was.
TEST_F(RouteRequestTest, ASearchRowWhoseNpcNoListHoldsKeepsTheEarlierName) {
  stage_->RoutesData().NpcTargetName = u"Earlier";
  SearchWindow({{u"Old Bren", u"Market"}}, 0);
  RouteToSearchResult(*stage_);
  EXPECT_EQ(TargetMap(), (Pair{3, 1}));
  EXPECT_EQ(stage_->RoutesData().NpcTargetName, u"Earlier");
}

TEST_F(RouteRequestTest, TheSearchRowDoesNothingWithoutAPendingRowAMapOrASelection) {
  struct Case {
    const char* what;
    int32_t pending;
    std::u16string map;
    int32_t selected;
  };
  // Each case spoils one condition and keeps the others valid, so a refusal can be traced to that
  // condition. The first has a proper selection but no pending row, which shows that the two are
  // separate requirements.
  const Case cases[] = {
      {"no pending row, a row selected", -1, u"Harbour", 0},
      {"a map no record names", 0, u"Nowhere", 0},
      {"no row selected", 0, u"Harbour", -1},
      {"a selection beyond the rows", 0, u"Harbour", 5},
  };
  for (const Case& c : cases) {
    // The global list lets go of the previous window before owned_ destroys it. Afterwards
    // FindDialog can find just the window of the current case.
    GUIManager.dialogList.RemoveAll();
    owned_.Clear();
    stage_->RoutesData().SearchRowPending = c.pending;
    SearchWindow({{u"Mira", c.map}}, c.selected);
    RouteToSearchResult(*stage_);
    EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 0) << c.what;
    EXPECT_EQ(TargetMap(), (Pair{-1, -1})) << c.what;
    EXPECT_EQ(FindDialog(kNpcSearchDialogId)->visible, 1) << c.what;
  }
  EXPECT_EQ(stage_->RoutesData().SearchRowPending, 0);
}

// The brackets are stripped before the comparison, and map names match regardless of case. A map
// match names no NPC, so the earlier name survives.
TEST_F(RouteRequestTest, AQuestMapNameInBracketsAndOtherCaseRoutesToThatMap) {
  AddDialog(kQuestDialogId, true);
  stage_->RoutesData().NpcTargetName = u"Kept";
  QuestA(7, u"[hARBOUR]", 1);
  RouteToQuestDestination(*stage_, 3, 7);
  EXPECT_EQ(TargetMap(), (Pair{2, 1}));
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 1);
  EXPECT_EQ(stage_->RoutesData().NpcTargetName, u"Kept");
  EXPECT_EQ(NextHop(), (Pair{2, 1}));
}

TEST_F(RouteRequestTest, AQuestNpcOfOnlyASecondListRoutesThereAndNamesTheNpc) {
  AddDialog(kQuestDialogId, true);
  // Mira is in Harbour's second NPC list only.
  QuestA(1, u"[Mira]", 2);
  RouteToQuestDestination(*stage_, 3, 1);
  EXPECT_EQ(TargetMap(), (Pair{2, 1}));
  EXPECT_EQ(stage_->RoutesData().NpcTargetName, u"Mira");
}

// Kinds 2 and 3 compare the keyword with the end of an entry. Records are walked in order, with
// both NPC lists of one record tried before the next: Sol is an exact entry in Market's first
// list, yet Harbour wins through Captain Sol in its second. Docks likewise stops at Harbour before
// reaching Fish Docks.
TEST_F(RouteRequestTest, TheListRuleWantsTheKeywordToEndTheEntry) {
  AddDialog(kQuestDialogId, true);
  struct Case {
    std::u16string keyword;
    int32_t kind;
    Pair map;
  };
  const Case cases[] = {
      {u"Sol", 2, {2, 1}},        // ends "Captain Sol" in Harbour's second list, before Market
      {u"Elder", 2, {3, 1}},      // ends "Sol the Elder"
      {u"Docks", 3, {2, 1}},      // equals Harbour's name
      {u"sol", 2, {-1, -1}},      // the list rule regards case
      {u"Captain", 2, {-1, -1}},  // occurs, but does not end the entry
  };
  for (const Case& c : cases) {
    // A stored target would be routed to again when nothing matches, so without this a case that
    // expects no map would report the map of the case before it.
    ClearNpcTarget(*stage_);
    QuestA(2, c.keyword, c.kind);
    RouteToQuestDestination(*stage_, 3, 2);
    EXPECT_EQ(TargetMap(), c.map) << std::string(c.keyword.begin(), c.keyword.end());
  }
}

TEST_F(RouteRequestTest, AQuestDestinationNothingMatchesShowsTheKindsNotice) {
  AddDialog(kQuestDialogId, true);
  // The kind alone selects the text, 1015463 plus the kind, since the keyword is the same in all
  // three cases.
  const std::pair<int32_t, std::u16string> cases[] = {
      {1, u"T1015464"}, {2, u"T1015465"}, {3, u"T1015466"}};
  for (const auto& [kind, notice] : cases) {
    TopNoticeLines.count = 0;
    QuestA(3, u"[Nowhere]", kind);
    RouteToQuestDestination(*stage_, 3, 3);
    EXPECT_EQ(TopNotices(), (std::vector<std::u16string>{notice})) << kind;
    EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 0) << kind;
  }
}

// The leftover map 3-1 is stored but not active. A request that finds nothing does not wipe it; it
// activates it and searches, so the player is led to the old target.
TEST_F(RouteRequestTest, AnEarlierTargetIsRoutedToAgainWhenNothingMatches) {
  AddDialog(kQuestDialogId, true);
  stage_->RoutesData().NpcTargetTheme = 3;
  stage_->RoutesData().NpcTargetStage = 1;
  QuestA(3, u"Nowhere", 1);
  RouteToQuestDestination(*stage_, 3, 3);
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 1);
  EXPECT_EQ(NextHop(), (Pair{3, 1}));
}

// Both tables hold a valid Harbour entry for quest 1, so the refusals of the first three calls
// come from the hidden windows. Once the windows are shown, each call breaks one other condition:
// link kind 2 instead of 3, a negative quest, one past the end of either table, an empty keyword
// and an unknown kind. A single check at the end suffices because any success would leave the
// target active.
TEST_F(RouteRequestTest, QuestDestinationsNeedTheirWindowTheLinkKindAndARecord) {
  QuestA(1, u"Harbour", 1);
  QuestB(1, u"Harbour", 1);
  // The quest window hidden: nothing at all, not even a notice.
  AddDialog(kQuestDialogId, false);
  AddDialog(kQuestJournalDialogId, false);
  RouteToQuestDestination(*stage_, 3, 1);
  RouteToQuestDestinationInList(*stage_, 3, 1);
  RouteToListQuestDestination(*stage_, 3, 1);
  FindDialog(kQuestDialogId)->visible = 1;
  FindDialog(kQuestJournalDialogId)->visible = 1;
  RouteToQuestDestination(*stage_, 2, 1);
  RouteToQuestDestination(*stage_, 3, -1);
  RouteToQuestDestination(*stage_, 3, 50);  // beyond the table
  RouteToListQuestDestination(*stage_, 3, kQuestTableSlots);
  QuestA(4, u"[]", 1);  // empty once the brackets are gone
  RouteToQuestDestination(*stage_, 3, 4);
  QuestA(5, u"Harbour", 9);  // an unknown kind
  RouteToQuestDestination(*stage_, 3, 5);
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 0);
  EXPECT_TRUE(TopNotices().empty());
}

// Quest 1 means Harbour in one table and Market in the other. Both members need the journal
// window, but the first ends at 3-1 from the guide records and the second at 2-1 from the side
// records.
TEST_F(RouteRequestTest, TheListWindowsMembersReadTheirOwnTables) {
  AddDialog(kQuestJournalDialogId, true);
  QuestA(1, u"Harbour", 1);
  QuestB(1, u"Market", 1);
  RouteToListQuestDestination(*stage_, 3, 1);
  EXPECT_EQ(TargetMap(), (Pair{3, 1}));
  ClearNpcTarget(*stage_);
  RouteToQuestDestinationInList(*stage_, 3, 1);
  EXPECT_EQ(TargetMap(), (Pair{2, 1}));
}

// The map is named by 31 letters and the keyword has 40 between its brackets. The match shows that
// the limit applies to the text without the opening bracket; counting the bracket would leave 30
// letters.
TEST_F(RouteRequestTest, QuestKeywordsAreCutToThirtyOneCharacters) {
  AddDialog(kQuestDialogId, true);
  records_.records.push_back(MapRecord(std::u16string(31, u'x'), 3, 1));
  QuestA(1, u"[" + std::u16string(40, u'x') + u"]", 1);
  RouteToQuestDestination(*stage_, 3, 1);
  EXPECT_EQ(TargetMap(), (Pair{3, 1}));
}

// Unlike a quest destination that names no NPC, a keyword request drops the earlier name even when
// it finds nothing.
TEST_F(RouteRequestTest, AKeywordNoRecordMatchesShows1120124AndLeavesNoName) {
  AddDialog(kQuestJournalDialogId, true);
  stage_->RoutesData().NpcTargetName = u"Earlier";
  RouteToKeyword(*stage_, 3, u"Nowhere");
  EXPECT_EQ(TopNotices(), (std::vector<std::u16string>{u"T1120124"}));
  EXPECT_TRUE(stage_->RoutesData().NpcTargetName.empty());
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 0);
}

// An NPC match fills in the name, while a match on a map name or a name list leaves it empty. Old
// Bren occurs in an NPC list and Fish Docks in Market's name list, so each case is settled at a
// different stage of the search.
TEST_F(RouteRequestTest, AKeywordTriesTheMapNamesThenTheNpcListsThenTheNameLists) {
  AddDialog(kQuestJournalDialogId, true);
  const struct {
    std::u16string keyword;
    Pair map;
    std::u16string name;
  } cases[] = {
      {u"market", {3, 1}, u""},
      {u"Old Bren", {2, 1}, u"Old Bren"},
      {u"Fish Docks", {3, 1}, u""},
  };
  for (const auto& c : cases) {
    // With a target still active the next keyword would be ignored in favour of the old map, as
    // the following test shows.
    ClearNpcTarget(*stage_);
    RouteToKeyword(*stage_, 3, c.keyword);
    EXPECT_EQ(TargetMap(), c.map);
    EXPECT_EQ(stage_->RoutesData().NpcTargetName, c.name);
    EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 1);
  }
}

// Harbour would be 2-1, but the active target 3-1 takes precedence: the keyword is not looked up,
// the route to 3-1 is searched again and the name Sol is dropped.
TEST_F(RouteRequestTest, AKeywordWhileATargetIsPendingReroutesWithoutItsName) {
  AddDialog(kQuestJournalDialogId, true);
  stage_->RoutesData().NpcTargetTheme = 3;
  stage_->RoutesData().NpcTargetStage = 1;
  stage_->RoutesData().NpcTargetActive = 1;
  stage_->RoutesData().NpcTargetName = u"Sol";
  RouteToKeyword(*stage_, 3, u"Harbour");
  EXPECT_EQ(TargetMap(), (Pair{3, 1}));
  EXPECT_TRUE(stage_->RoutesData().NpcTargetName.empty());
  EXPECT_EQ(NextHop(), (Pair{3, 1}));
}

// The two calls fail for different reasons, first the hidden window and then link kind 1. Neither
// shows a notice, so this refusal differs from a keyword that was searched for and not found.
TEST_F(RouteRequestTest, AKeywordOutsideTheListWindowOnlyClearsTheName) {
  AddDialog(kQuestJournalDialogId, false);
  stage_->RoutesData().NpcTargetName = u"Sol";
  RouteToKeyword(*stage_, 3, u"Harbour");
  FindDialog(kQuestJournalDialogId)->visible = 1;
  RouteToKeyword(*stage_, 1, u"Harbour");
  EXPECT_TRUE(stage_->RoutesData().NpcTargetName.empty());
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 0);
  EXPECT_TRUE(TopNotices().empty());
}

// The quest trees reach these routes through the quest-route port: the route flag is the
// pending target, the quest choice routes from the quest window's table.
TEST_F(RouteRequestTest, TheQuestTreesRouteThroughTheStage) {
  QuestRoutePort& routes = GetQuestRoutePort();
  EXPECT_FALSE(routes.RouteFlag());
  AddDialog(kQuestDialogId, true);
  QuestA(7, u"[hARBOUR]", 1);
  routes.ShowQuestRoute(3, 7, false);
  EXPECT_EQ(TargetMap(), (Pair{2, 1}));
  EXPECT_TRUE(routes.RouteFlag());
  EXPECT_EQ(NextHop(), (Pair{2, 1}));
  routes.SetRouteFlag(false);
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 0);

  // The game masters' shortcut names the target and searches again.
  stage_->RoutesData().RouteNextHop = nullptr;
  // The hop was set to null just before, so its return proves that a new search ran and not merely
  // that the old result was kept.
  routes.RouteToNamedPlace(u"Harbour", u"Captain Sol");
  EXPECT_EQ(stage_->RoutesData().NpcTargetName, u"Captain Sol");
  EXPECT_TRUE(routes.RouteFlag());
  EXPECT_EQ(NextHop(), (Pair{2, 1}));
}

// A started guide quest's guide searches the NPC lists, takes the first row whatever was
// selected before and routes to that NPC's map.
TEST_F(RouteRequestTest, TheQuestGuideRoutesToTheFirstNpcItFinds) {
  // The selection of 3 fits no row and the pending row of -1 would block the request, so the guide
  // has to set both itself before it can route.
  CGUIListControl& list = SearchWindow({{u"Someone", u"Nowhere"}}, 3);
  stage_->RoutesData().SearchRowPending = -1;
  GetQuestRoutePort().ShowQuestGuide(u"Sol");
  // The guide takes entries that contain the word anywhere: Captain Sol from Harbour, then Sol and
  // Sol the Elder from Market. The old row is replaced, and the first hit leads to 2-1.
  ASSERT_EQ(list.GetRowCount(), 3);
  EXPECT_EQ(list.selected, 0);
  EXPECT_EQ(stage_->RoutesData().SearchRowPending, 0);
  EXPECT_EQ(stage_->RoutesData().NpcTargetName, u"Captain Sol");
  EXPECT_EQ(TargetMap(), (Pair{2, 1}));
  EXPECT_EQ(NextHop(), (Pair{2, 1}));
  EXPECT_EQ(FindDialog(kNpcSearchDialogId)->visible, 0);
}

}  // namespace
}  // namespace vaelmoor::test
