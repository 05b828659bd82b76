// The route target and the route search over the area link file.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "area_link_file.h"
#include "core/app_globals.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "stage/my_stage.h"
#include "stage/my_stage_routes_data.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/notice_lines_record.h"
#include "support/world_map_port_fake.h"

namespace vaelmoor::test {
namespace {

using Pair = std::pair<int32_t, int32_t>;

// Drives the search from a real link file: a test writes and loads the links, sets the position
// and the target, then calls FindAreaRoute and reads the notice, the next hop and the node fields.
// Hops are pointers into AreaLinks, so a test that plants one has to load the table first.
class RouteSearchTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    TopNoticeLines.count = 0;
    // The account level decides whether a failed walk also raises a message box, so it starts at 0
    // and is put back for later tests.
    AccountLevel = 0;
    ClearRecentSystemMessages();
  }
  void TearDown() override {
    TopNoticeLines.count = 0;
    AccountLevel = 0;
    StageTest::TearDown();
  }
  void WriteLinks(const std::vector<AreaLinkFileLine>& lines, int32_t announced = -1) {
    const std::string text = AreaLinkText(lines, announced);
    WriteFileBytes("zKorea/table/arealink.dat", std::vector<uint8_t>(text.begin(), text.end()));
  }
  void Load(const std::vector<AreaLinkFileLine>& lines) {
    WriteLinks(lines);
    LoadAreaLinks(*stage_);
  }
  void At(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
  // Sets the fields directly, including the active flag that FindAreaRoute requires. No search
  // runs until the test asks for one.
  void Target(int32_t theme, int32_t stage, std::u16string name = {}) {
    stage_->RoutesData().NpcTargetTheme = theme;
    stage_->RoutesData().NpcTargetStage = stage;
    stage_->RoutesData().NpcTargetName = std::move(name);
    stage_->RoutesData().NpcTargetActive = 1;
  }
  static std::vector<std::u16string> TopNotices() {
    std::vector<std::u16string> out;
    for (const NoticeRecord& n : NoticeRecords(TopNoticeLines)) {
      // Colour and duration are checked here for every top notice, so the tests themselves compare
      // nothing but the text.
      EXPECT_EQ((std::vector<int32_t>{n.r, n.g, n.b, n.life}),
                (std::vector<int32_t>{255, 255, 255, 1000}));
      out.push_back(n.text);
    }
    return out;
  }
  Pair NextHop() const {
    const AreaLinkNode* hop = stage_->RoutesData().RouteNextHop;
    return hop != nullptr ? Pair{hop->Theme, hop->Stage} : Pair{-1, -1};
  }
  // A chain 1-0, 1-1, ..., 1-n, each map linked to the next.
  static std::vector<AreaLinkFileLine> Chain(int32_t n) {
    // Chain(n) has n + 1 maps and entry i of the loaded table is map 1-i. Chain(2) links 1-0 to
    // 1-1, 1-1 to 1-2 and back to 1-0, and 1-2 back to 1-1.
    std::vector<AreaLinkFileLine> lines;
    for (int32_t i = 0; i <= n; ++i) {
      AreaLinkFileLine line{1, i, {}};
      if (i < n) line.links.push_back({1, i + 1});
      if (i > 0) line.links.push_back({1, i - 1});
      lines.push_back(line);
    }
    return lines;
  }

  // The short formats make every argument visible: target name, next hop's name, hop count and
  // travel time. The fixture is held by pointer so that a test can swap in other texts.
  std::unique_ptr<StringTableFixture> texts_ = std::make_unique<StringTableFixture>(
      std::vector<int32_t>{1100049, 1100070},
      std::map<int32_t, std::string>{{1100040, "near %s via %s in %d (%s)"},
                                     {1100041, "far %s via %s in %d (%s)"},
                                     {1015053, "%dm%02ds"}});
  WorldMapPortFake records_;
};

TEST_F(RouteSearchTest, ATargetEqualToTheCurrentMapWithoutANpcNameShows1100049AndClearsTheTarget) {
  Load(Chain(2));
  At(1, 1);
  Target(1, 1);
  // The hop and the slot get values first, so finding them cleared afterwards shows that the
  // arrival did it.
  stage_->RoutesData().RouteNextHop = &stage_->RoutesData().AreaLinks[2];
  stage_->RoutesData().NpcTargetSlot = 4;
  FindAreaRoute(*stage_);
  EXPECT_EQ(TopNotices(), (std::vector<std::u16string>{u"T1100049"}));
  EXPECT_EQ(stage_->RoutesData().RouteNextHop, nullptr);
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 0);
  EXPECT_EQ(stage_->RoutesData().NpcTargetTheme, -1);
  EXPECT_EQ(stage_->RoutesData().NpcTargetStage, -1);
  EXPECT_EQ(stage_->RoutesData().NpcTargetSlot, -1);
}

// No table is loaded here, yet the arrival notice appears, so arrival is tested before the empty
// table ends the search. The name keeps the target active because reaching the map is not yet
// reaching the NPC.
TEST_F(RouteSearchTest, ATargetMapWithANpcNameStaysPendingOnArrival) {
  At(1, 1);
  Target(1, 1, u"Mira");
  FindAreaRoute(*stage_);
  EXPECT_EQ(TopNotices(), (std::vector<std::u16string>{u"T1100049"}));
  EXPECT_EQ(stage_->RoutesData().RouteNextHop, nullptr);
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 1);
  EXPECT_EQ(stage_->RoutesData().NpcTargetName, u"Mira");
  EXPECT_EQ((Pair{stage_->RoutesData().NpcTargetTheme, stage_->RoutesData().NpcTargetStage}),
            (Pair{1, 1}));
}

TEST_F(RouteSearchTest, NoPendingTargetOrAnEmptyTableChangesNothing) {
  At(1, 0);
  FindAreaRoute(*stage_);  // no target
  Target(1, 2);
  FindAreaRoute(*stage_);  // no table
  EXPECT_TRUE(TopNotices().empty());
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 1);
  EXPECT_EQ(stage_->RoutesData().RouteNextHop, nullptr);
}

TEST_F(RouteSearchTest, ACurrentMapMissingFromTheTableKeepsThePreviousHop) {
  Load(Chain(2));
  At(1, 0);
  Target(1, 2);
  FindAreaRoute(*stage_);
  ASSERT_EQ(NextHop(), (Pair{1, 1}));
  // The first search has shown its route notice; emptying the lines makes any notice of the second
  // search stand out.
  TopNoticeLines.count = 0;
  At(7, 7);
  FindAreaRoute(*stage_);
  EXPECT_TRUE(TopNotices().empty());
  EXPECT_EQ(NextHop(), (Pair{1, 1}));
}

// The time is 20 seconds per hop, so one hop reads 0m20s. The target's name comes from the
// world-map record, and the target stays active because the player has not arrived.
TEST_F(RouteSearchTest, ADirectNeighbourIsOneHopOfTwentySeconds) {
  records_.records.push_back(MapRecord(u"Harbour", 1, 1));
  Load(Chain(1));
  At(1, 0);
  Target(1, 1);
  FindAreaRoute(*stage_);
  EXPECT_EQ(NextHop(), (Pair{1, 1}));
  // No map table: the next hop's name is empty.
  EXPECT_EQ(TopNotices(), (std::vector<std::u16string>{u"near Harbour via  in 1 (0m20s)"}));
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 1);
  EXPECT_TRUE(stage_->RoutesData().RouteQueue.empty());
}

TEST_F(RouteSearchTest, TheTextAndTravelTimeFollowTheNumberOfHops) {
  struct Case {
    int32_t hops;
    std::u16string notice;
  };
  // Without a world-map record of the target the map table's name (none here) stands in.
  const Case cases[] = {
      {9, u"near  via  in 9 (3m00s)"},
      {10, u"far  via  in 10 (3m20s)"},
  };
  for (const Case& c : cases) {
    Load(Chain(c.hops));
    At(1, 0);
    Target(1, c.hops);
    TopNoticeLines.count = 0;
    FindAreaRoute(*stage_);
    EXPECT_EQ(TopNotices(), (std::vector<std::u16string>{c.notice})) << c.hops;
    EXPECT_EQ(NextHop(), (Pair{1, 1})) << c.hops;
    // The last entry of the chain is the target, so its Hops is the full length of the route.
    EXPECT_EQ(stage_->RoutesData().AreaLinks.back().Hops, c.hops);
  }
}

TEST_F(RouteSearchTest, OfTwoEquallyShortRoutesTheFirstHopEarlierInTheFileWins) {
  // 1-0 names 3-0 before 2-0, but 2-0's line comes first, so its route wins.
  Load({{1, 0, {{3, 0}, {2, 0}}}, {2, 0, {{4, 0}}}, {3, 0, {{4, 0}}}, {4, 0, {}}});
  At(1, 0);
  // Both ways to 4-0 take two hops, through 2-0 or through 3-0, so length cannot decide between
  // them. The target is entry 3 of the table.
  Target(4, 0);
  FindAreaRoute(*stage_);
  EXPECT_EQ(NextHop(), (Pair{2, 0}));
  EXPECT_EQ(stage_->RoutesData().AreaLinks[3].Branch, 1);
  EXPECT_EQ(stage_->RoutesData().AreaLinks[3].Hops, 2);
}

TEST_F(RouteSearchTest, AfterAMapChangeOntoTheRouteTheNextHopMovesOn) {
  Load(Chain(3));
  At(1, 0);
  Target(1, 3);
  FindAreaRoute(*stage_);
  EXPECT_EQ(NextHop(), (Pair{1, 1}));
  At(1, 1);
  FindAreaRoute(*stage_);
  EXPECT_EQ(NextHop(), (Pair{1, 2}));
  // The count starts afresh at the new position: from 1-1 to 1-3 is 2 hops, although the first
  // search had stored 3.
  EXPECT_EQ(stage_->RoutesData().AreaLinks[3].Hops, 2);
}

// Maps 1-0 and 2-0 link just to each other, so the walk ends without meeting 3-0. The planted hop
// must go, or the player would be sent along a route that no longer holds. No message box appears,
// since this failure involves no empty link.
TEST_F(RouteSearchTest, AnUnreachableTargetShows1100070AndStaysPending) {
  Load({{1, 0, {{2, 0}}}, {2, 0, {{1, 0}}}, {3, 0, {}}});
  At(1, 0);
  Target(3, 0);
  stage_->RoutesData().RouteNextHop = &stage_->RoutesData().AreaLinks[1];
  FindAreaRoute(*stage_);
  EXPECT_EQ(TopNotices(), (std::vector<std::u16string>{u"T1100070"}));
  EXPECT_EQ(stage_->RoutesData().RouteNextHop, nullptr);
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 1);
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(RouteSearchTest, AnEmptyLinkBeforeTheWinningOneFailsWithTheGameMasterMessage) {
  // 1-0 counts two links but 9-9 has no line: its links are [2-0, empty].
  const std::vector<AreaLinkFileLine> lines = {
      {1, 0, {{2, 0}, {9, 9}}}, {2, 0, {}}, {3, 0, {{1, 0}}}};
  // Links count in the direction they are written: 3-0 leads to 1-0, but nothing leads to 3-0. The
  // failure notice appears at all four levels, while the box appears at 1 and 2 and is absent at 0
  // and 3.
  for (int32_t level : {0, 1, 2, 3}) {
    AccountLevel = level;
    ClearRecentSystemMessages();
    TopNoticeLines.count = 0;
    Load(lines);
    At(1, 0);
    Target(3, 0);  // unreachable: the walk passes 2-0 and meets the empty entry
    FindAreaRoute(*stage_);
    EXPECT_EQ(TopNotices(), (std::vector<std::u16string>{u"T1100070"})) << level;
    const auto boxes = RecentSystemMessages();
    if (level == 1 || level == 2) {
      ASSERT_EQ(boxes.size(), 1u) << level;
      EXPECT_EQ(boxes[0].kind, kPlainNoticeKind);
      EXPECT_EQ(boxes[0].text.substr(0, 4), u"[GM]");
    } else {
      EXPECT_TRUE(boxes.empty()) << level;
    }
  }
  // A winning link ahead of the empty entry still routes.
  TopNoticeLines.count = 0;
  Load({{1, 0, {{2, 0}, {9, 9}}}, {2, 0, {}}});
  // The position 1-0 is still set from the loop. Its first link is the target, so the search
  // succeeds before the empty second entry matters.
  Target(2, 0);
  FindAreaRoute(*stage_);
  EXPECT_EQ(NextHop(), (Pair{2, 0}));
}

TEST_F(RouteSearchTest, TableTextsAreCheckedFormatsNotTrustedOnes) {
  // The old fixture is destroyed before the new one is built. Plain assignment would build the new
  // one first and then run the old one's destructor after it.
  texts_.reset();
  texts_ = std::make_unique<StringTableFixture>(
      std::vector<int32_t>{},
      std::map<int32_t, std::string>{{1100040, "%s%s%s%s%s%s%n"}, {1015053, "%s%s"}});
  Load(Chain(1));
  At(1, 0);
  Target(1, 1);
  FindAreaRoute(*stage_);
  // Two empty names, then the hop count and the travel time ("%s%s": its numbers did not fit)
  // against %s, two conversions without an argument and %n, each written as it stands.
  const auto notices = TopNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0],
            u"%s"
            u"%s%s"
            u"%s%s%n");
}

TEST_F(RouteSearchTest, LoadingReplacesTheTableAndAMissingFileKeepsIt) {
  Load(Chain(2));
  ASSERT_EQ(stage_->RoutesData().AreaLinks.size(), 3u);
  stage_->RoutesData().RouteNextHop = &stage_->RoutesData().AreaLinks[1];
  stage_->RoutesData().RouteQueue.push_back(&stage_->RoutesData().AreaLinks[0]);
  std::filesystem::remove("zKorea/table/arealink.dat");
  // The path cache is dropped together with the file, so that the load looks for it on disk again.
  ClearPathCache();
  LoadAreaLinks(*stage_);
  // A failed load keeps the three nodes, so the hop into them remains valid and stays. The queue
  // is emptied all the same. A successful load replaces the nodes, and a hop kept from before
  // would point at storage that is gone.
  EXPECT_EQ(stage_->RoutesData().AreaLinks.size(), 3u);
  EXPECT_TRUE(stage_->RoutesData().RouteQueue.empty());
  EXPECT_EQ(NextHop(), (Pair{1, 1}));
  // A new table: the hop into the old one is dropped.
  Load(Chain(4));
  EXPECT_EQ(stage_->RoutesData().AreaLinks.size(), 5u);
  EXPECT_EQ(stage_->RoutesData().RouteNextHop, nullptr);
}

// All fields are filled first, so each reset value is the work of ClearNpcTarget. Unlike an
// arrival with a name, this forgets the name as well, and it does so without a search.
TEST_F(RouteSearchTest, ClearingTheTargetForgetsTheMapTheNameAndTheHop) {
  Load(Chain(1));
  Target(1, 1, u"Mira");
  stage_->RoutesData().RouteNextHop = &stage_->RoutesData().AreaLinks[1];
  stage_->RoutesData().NpcTargetSlot = 2;
  ClearNpcTarget(*stage_);
  EXPECT_EQ(stage_->RoutesData().NpcTargetActive, 0);
  EXPECT_EQ((Pair{stage_->RoutesData().NpcTargetTheme, stage_->RoutesData().NpcTargetStage}),
            (Pair{-1, -1}));
  EXPECT_TRUE(stage_->RoutesData().NpcTargetName.empty());
  EXPECT_EQ(stage_->RoutesData().NpcTargetSlot, -1);
  EXPECT_EQ(stage_->RoutesData().RouteNextHop, nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
