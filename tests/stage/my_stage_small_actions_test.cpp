// A buff cancelled from its icon, the area search of the world map and the follow window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/peer_slots.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "gui/hud_bar_ids.h"
#include "gui/minimap_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui/war_result_panic_ids.h"
#include "net/wire_bytes.h"
#include "objects/player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/my_stage_world_map.h"
#include "stage_link_fixture.h"
#include "state/own_skills.h"
#include "support/minimap_layout_port_fake.h"
#include "support/world_map_port_fake.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// The tests cancel a skill through CancelBuffByIcon and read back both effects: the messages that
// went out, through SentRequests, and the icons left on the buff bar, which SetUp adds as a shown
// dialog. Each test loads the skill table rows it needs and puts the skills into the own lists
// itself.
class CancelBuffTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    AddDialog(kBuffBarDialogId, true);
  }
  void TearDown() override {
    // The skill table is reached through a global accessor and outlives the fixture, so rows left
    // here would still be found by the next test.
    GetSkillTable().Clear();
    StageLinkTest::TearDown();
  }
  // (type, the words after the header) of what went out: 118 its six bytes, 406 its two ints.
  std::vector<std::vector<int32_t>> SentRequests() {
    std::vector<std::vector<int32_t>> out;
    // A message of any other type is kept as its type alone, so an unexpected one makes the
    // comparison fail instead of being passed over.
    for (const auto& m : Sent()) {
      // The type is a little-endian word at byte 2 and the fields start at byte 12. The reads
      // below therefore need 18 bytes for a 118 and 20 for a 406.
      const uint16_t type = GetLe16(m.data() + 2);
      if (type == 118)
        out.push_back({118, m[12], m[13], m[14], m[15], m[16], m[17]});
      else if (type == 406)
        out.push_back({406, static_cast<int32_t>(GetLe32(m.data() + 12)),
                       static_cast<int32_t>(GetLe32(m.data() + 16))});
      else
        out.push_back({type});
    }
    return out;
  }
};

// The expected message reads as list 11, position 2, the 4 stored in the own skill entry and the 7
// loaded into the table, then two zeros. Both lists hold the same entry, so only the list number
// and the position show which hit was used.
TEST_F(CancelBuffTest, TheLastListHoldingTheSkillIsToldAndTheIconGoes) {
  LoadSkills({{21104, 7}});
  info_->Skills().skillTab1[3] = {21104, 4};
  info_->Skills().skillTab11[2] = {21104, 4};  // searched after tab 1: this one wins
  AddBuffIcon(*stage_, 21104, 50);
  // An icon of another skill, so the count of 1 at the end shows that one icon went and not the
  // whole bar.
  AddBuffIcon(*stage_, 500, 50);
  CancelBuffByIcon(*stage_, 21104);
  EXPECT_EQ(SentRequests(), (std::vector<std::vector<int32_t>>{{118, 11, 2, 4, 7, 0, 0}}));
  EXPECT_EQ(BuffIconCount(*stage_), 1);
}

// Index 4 is sent as 5 for skill 33501, while index 5 is sent unchanged as 5 for skill 33510. Both
// messages carry the same position on purpose of the indexes chosen; the values after it, 1 and 2
// against 2 and 3, tell them apart.
TEST_F(CancelBuffTest, TabTenPositionsCountFromOneExceptForOneSkill) {
  LoadSkills({{33501, 2}, {33510, 3}});
  info_->Skills().skillTab10[4] = {33501, 1};
  info_->Skills().skillTab10[5] = {33510, 2};
  CancelBuffByIcon(*stage_, 33501);
  CancelBuffByIcon(*stage_, 33510);
  EXPECT_EQ(SentRequests(), (std::vector<std::vector<int32_t>>{{118, 10, 5, 1, 2, 0, 0},
                                                               {118, 10, 5, 2, 3, 0, 0}}));
}

// These two ids go out as a 406 holding just the list number and the zero-based index: list 3,
// index 6 and list 5, index 1. The values from the own entry and the table are not part of it.
TEST_F(CancelBuffTest, TwoSkillsAreCancelledWithMessage406) {
  LoadSkills({{32204, 1}, {31204, 1}});
  info_->Skills().skillTab3[6] = {32204, 1};
  info_->Skills().skillTab5[1] = {31204, 1};
  CancelBuffByIcon(*stage_, 32204);
  CancelBuffByIcon(*stage_, 31204);
  EXPECT_EQ(SentRequests(), (std::vector<std::vector<int32_t>>{{406, 3, 6}, {406, 5, 1}}));
}

// Skill 10410 is in the table and in a list, so only its id can be the reason for the refusal.
// Skill 700 has a table row but no list entry, and 900 has no row at all, which separates the two
// lookups.
TEST_F(CancelBuffTest, NothingIsSentAndTheIconStaysWhenTheBuffCannotBeCancelled) {
  LoadSkills({{10410, 1}, {700, 1}});
  info_->Skills().skillTab0[0] = {10410, 1};
  struct Case {
    const char* what;
    int32_t id;
  };
  const Case cases[] = {
      {"a negative id", -5},
      {"a buff the bar cannot cancel", 10410},
      {"a skill the table lacks", 900},
      {"a skill in no list", 700},
  };
  for (const Case& c : cases) {
    AddBuffIcon(*stage_, c.id, 50);
    CancelBuffByIcon(*stage_, c.id);
    EXPECT_TRUE(SentRequests().empty()) << c.what;
    EXPECT_EQ(BuffIconCount(*stage_), 1) << c.what;
    // The icon is still there after a refused cancel, so it is taken off by hand; otherwise the
    // next case would count 2.
    RemoveBuffIcon(*stage_, c.id);
  }
}

class SearchAndFollowTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    // The recent messages are kept outside the fixture. Without this a box from an earlier test
    // would break the checks on their number.
    ClearRecentSystemMessages();
  }
  // Builds the result window the search looks up by dialog and control id. The two columns match
  // the two cells Rows reads, the name first and its area second. It has to run before
  // SearchWorldMapNames.
  CGUIListControl& SearchList() {
    CGUIDialog& window = AddDialog(kNpcSearchDialogId, true);
    auto* list = new CGUIListControl(&window);
    window.AddControl(list);
    list->id = kNpcSearchResultList;
    list->SetColumnCount(2);
    return *list;
  }
  // Also checks the colour of each row on the way, so every comparison made through it covers the
  // colour too. A wrong colour is a non-fatal failure and the texts are still returned.
  static std::vector<std::pair<std::u16string, std::u16string>> Rows(const CGUIListControl& l) {
    std::vector<std::pair<std::u16string, std::u16string>> out;
    for (int32_t i = 0; i < l.GetRowCount(); ++i) {
      const ListControlRow& r = *l.GetRow(i);
      EXPECT_EQ(r.colour, 0xFF32FF32u);
      out.emplace_back(r.cells[0], r.cells[1]);
    }
    return out;
  }
  // The listed ids get the text "T" plus their number, which is how the tests recognise the
  // message and the caption.
  StringTableFixture texts_{{160101, 1015499}};
  WorldMapPortFake records_;
};

// "Old Bren" shows that the text may stand anywhere in the name. "Bren Docks" would match but
// stands in the third list, and "bren" in Market differs in case, so neither gives a row. The hits
// keep the order of the records and of the two lists within a record.
TEST_F(SearchAndFollowTest, TheSearchListsEveryNpcNameHoldingTheTextWithItsArea) {
  records_.records = {
      MapRecord(u"Harbour", 2, 1, {u"Old Bren", u"Mira"}, {u"Bren the Younger"}, {u"Bren Docks"}),
      MapRecord(u"Market", 3, 1, {u"bren"}, {u"Sol"}),
  };
  CGUIListControl& list = SearchList();
  // This row must be gone afterwards: a search replaces the old results and does not add to them.
  list.AddRow(u"stale", 0, 0, 0);
  SearchWorldMapNames(*stage_, u"Bren");
  // Both NPC lists of an area count; the name list does not, and case matters.
  EXPECT_EQ(Rows(list), (std::vector<std::pair<std::u16string, std::u16string>>{
                            {u"Old Bren", u"Harbour"}, {u"Bren the Younger", u"Harbour"}}));
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(SearchAndFollowTest, ASearchWithoutAHitShowsItsBox) {
  records_.records = {MapRecord(u"Harbour", 2, 1, {u"Mira"})};
  CGUIListControl& list = SearchList();
  SearchWorldMapNames(*stage_, u"Nobody");
  EXPECT_EQ(list.GetRowCount(), 0);
  const auto boxes = RecentSystemMessages();
  // Fatal, because the lines below index the first box.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"T160101");
  EXPECT_EQ(boxes[0].kind, kPlainNoticeKind);
}

// The window starts hidden with a leftover name in its box and another dialog in focus, so each
// check after the first toggle sees a real change. The second toggle must also drop the focused
// control, or typed text would still be aimed at a box in a hidden window.
TEST_F(SearchAndFollowTest, TheFollowWindowOpensWithAnEmptyFocusedNameBoxAndCloses) {
  CGUIDialog& other = AddDialog(100, true);
  other.focus = 1;
  CGUIDialog& window = AddDialog(kFollowingDialogId, false);
  CGUIStatic* caption = nullptr;
  CGUIIMEEditBox* box = nullptr;
  ASSERT_TRUE(window.AddStatic(kFollowingLabel, 0, 0, nullptr, 0, 1, &caption));
  ASSERT_TRUE(
      window.AddIMEEditBox(kFollowingNameEdit, u"old name", 20, 100, 0, 20, 100, 20, 1, &box));
  ToggleFollowWindow(*stage_);
  EXPECT_EQ(window.visible, 1);
  EXPECT_EQ(std::u16string(caption->text), u"T1015499");
  EXPECT_TRUE(box->buffer.text.empty());
  EXPECT_EQ(window.focus, 1);
  EXPECT_EQ(g_GuiState.guiFocusControl, box);
  ToggleFollowWindow(*stage_);
  EXPECT_EQ(window.visible, 0);
  EXPECT_EQ(g_GuiState.guiFocusControl, nullptr);
}

// The minimap stands at (800, 30) with five hidden windows of 100 x 80: three list pop-ups and two
// side menus. Tests place windows with Show, set the cursor with Mouse and run one
// UpdateMinimapPopups.
class MinimapPopupTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    minimap_ = &AddDialog(kMinimapDialogId, true, 160, 120);
    minimap_->x = 800;
    minimap_->y = 30;
    ASSERT_TRUE(minimap_->AddButton(kMinimapAreaTab, 10, 10, nullptr, 0, 1, &button_));
    // The screen rectangle is written directly: 800 + 10 = 810 and 30 + 10 = 40, with a size of 20
    // x 20.
    button_->rcScreen = Rect{810, 40, 830, 60};
    for (uint32_t id :
         {kMinimapFriendListDialogId, kMinimapGuildListDialogId, kMinimapAreaListDialogId,
          kMinimapFriendMenuDialogId, kMinimapAreaMenuDialogId})
      AddDialog(id, false, 100, 80);
  }
  void TearDown() override {
    // The cursor position is global, so it is put back for the tests that follow.
    MouseX = 0;
    MouseY = 0;
    StageLinkTest::TearDown();
  }
  static void Mouse(int32_t x, int32_t y) {
    MouseX = x;
    MouseY = y;
  }
  // Dereferences the lookup without a check, so it may only be given ids of dialogs that were
  // added before.
  static CGUIDialog& D(uint32_t id) { return *FindDialog(id); }
  static void Show(uint32_t id, int32_t x, int32_t y) {
    D(id).visible = 1;
    D(id).x = x;
    D(id).y = y;
  }
  CGUIDialog* minimap_ = nullptr;
  CGUIButton* button_ = nullptr;
  MinimapLayoutPortFake layout_;
};

// The guild pop-up covers x from 860 to 960 and y from 150 to 230, so the cursor at (870, 160)
// keeps it. The area pop-up ends near (100, 80) and is hidden. Both side menus go as well,
// although a pop-up stays open.
TEST_F(MinimapPopupTest, APopupTheCursorLeftIsHiddenWithTheSideWindows) {
  Show(kMinimapGuildListDialogId, 860, 150);
  Show(kMinimapAreaListDialogId, 0, 0);
  Show(kMinimapFriendMenuDialogId, 500, 500);
  Show(kMinimapAreaMenuDialogId, 600, 600);
  Mouse(870, 160);  // inside 28015, outside 28017
  UpdateMinimapPopups(*stage_);
  EXPECT_EQ(D(kMinimapGuildListDialogId).visible, 1);
  EXPECT_EQ(D(kMinimapAreaListDialogId).visible, 0);
  EXPECT_EQ(D(kMinimapFriendMenuDialogId).visible, 0);
  EXPECT_EQ(D(kMinimapAreaMenuDialogId).visible, 0);
}

// The pop-up is aligned to the frame's right edge: 800 + 160 - 100 = 860 in mode 0, 900 in mode 1,
// 1000 in mode 2. Its top is the frame's bottom in the small modes, 30 + 120 = 150 and 30 + 150 =
// 180. In mode 2 it is 170, inside the frame, whose bottom is at 270.
TEST_F(MinimapPopupTest, OnTheAreaButtonTheFirstShownPopupSitsAtTheMinimapsCorner) {
  struct Case {
    int32_t mode;
    int32_t x, y;
  };
  // Frames: mode 0 160x120, 1 200x150, 2 300x240; the pop-up is 100x80.
  const Case cases[] = {{0, 860, 150}, {1, 900, 180}, {2, 1000, 170}};
  for (const Case& c : cases) {
    layout_.mode = c.mode;
    // Both pop-ups are put back to known places in each round, so a position left by the previous
    // mode cannot pass for a new one.
    Show(kMinimapFriendListDialogId, 0, 0);
    Show(kMinimapAreaListDialogId, 5, 5);
    Mouse(815, 45);
    ASSERT_TRUE(button_->ContainsPoint(MouseX, MouseY));
    UpdateMinimapPopups(*stage_);
    EXPECT_EQ(D(kMinimapFriendListDialogId).visible, 1) << c.mode;
    EXPECT_EQ(D(kMinimapFriendListDialogId).x, c.x) << c.mode;
    EXPECT_EQ(D(kMinimapFriendListDialogId).y, c.y) << c.mode;
    EXPECT_EQ(D(kMinimapAreaListDialogId).x, 5) << c.mode;  // only the first shown one moves
  }
}

// The pop-up covers (1000, 170) to (1100, 250) and holds the cursor at (1010, 180), yet dialog 999
// has the focus at first. The update has to move the focus and keep the pop-up shown.
TEST_F(MinimapPopupTest, TheLargeMinimapBringsThePopupUnderTheCursorForward) {
  layout_.mode = 2;
  Show(kMinimapFriendListDialogId, 1000, 170);
  Show(kMinimapFriendMenuDialogId, 50, 50);
  AddDialog(999, true).focus = 1;  // the top dialog
  Mouse(1010, 180);
  UpdateMinimapPopups(*stage_);
  EXPECT_EQ(D(kMinimapFriendListDialogId).focus, 1);
  EXPECT_EQ(D(kMinimapFriendListDialogId).visible, 1);
  // Over a side window the area pop-up is left alone and the side window comes forward.
  D(kMinimapFriendListDialogId).focus = 0;
  // Show makes the menu visible again at a place where it overlaps the pop-up, so the cursor is
  // now over both windows.
  Show(kMinimapFriendMenuDialogId, 1005, 175);
  UpdateMinimapPopups(*stage_);
  EXPECT_EQ(D(kMinimapFriendListDialogId).focus, 0);
  EXPECT_EQ(D(kMinimapFriendMenuDialogId).focus, 1);
}

// Repeated calls of CyclePlayerNames write one player name after another into the edit box. The
// place in the cycle is kept in the stage's NameCycleCounter. The box starts with "typed", so a
// press that should empty it can be told from one that does nothing.
class NameCycleTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    CGUIDialog& window = AddDialog(kPanicMessageDialogId, true);
    ASSERT_TRUE(
        window.AddIMEEditBox(kPanicMessageEdit, u"typed", 80, 200, 0, 0, 200, 20, 1, &box_));
  }
  void TearDown() override {
    // Player slots and peer names live outside the fixture, and a leftover player would turn up in
    // the next test's snapshot.
    for (int32_t i = 0; i < kPlayerSlots; ++i) g_pProject->players[i].inUse = 0;
    ResetAllPeerSlots();
    StageLinkTest::TearDown();
  }
  // The name is stored in the peer table under the server id, not in the player object. The id is
  // used as an index, so it must lie inside that table.
  static void Player(int32_t slot, int32_t id, const std::u16string& name) {
    jObject_Player& p = g_pProject->players[slot];
    p.inUse = 1;
    p.SetServerId(id);
    PeerSlots()[static_cast<size_t>(id)].name = name;
  }
  std::u16string Box() const { return box_->buffer.text; }
  CGUIIMEEditBox* box_ = nullptr;
};

// Press 1 only takes the snapshot and empties the box, press 2 gives Wren, press 3 gives the
// second name cut from 50 to 40 characters. Press 4 meets the empty third entry and sets the
// counter back to 0. The next four presses run through a new snapshot, whose third name is Late.
TEST_F(NameCycleTest, TheFirstPressTakesTheSnapshotAndLaterPressesWalkItsNames) {
  Player(0, 17, u"Wren");
  Player(1, 23, std::u16string(50, u'n'));
  CyclePlayerNames(*stage_);
  EXPECT_TRUE(Box().empty());
  // A player who comes later is not in the snapshot.
  Player(2, 40, u"Late");
  CyclePlayerNames(*stage_);
  EXPECT_EQ(Box(), u"Wren");
  CyclePlayerNames(*stage_);
  EXPECT_EQ(Box(), std::u16string(40, u'n'));
  // The empty third slot ends the cycle; the next press starts a fresh snapshot.
  CyclePlayerNames(*stage_);
  EXPECT_TRUE(Box().empty());
  EXPECT_EQ(stage_->WorldData().NameCycleCounter, 0);
  CyclePlayerNames(*stage_);
  CyclePlayerNames(*stage_);
  CyclePlayerNames(*stage_);
  CyclePlayerNames(*stage_);
  EXPECT_EQ(Box(), u"Late");
}

// With no empty entry to stop at, the end of the snapshot has to stop the cycle. One press takes
// the snapshot and one more is needed per slot, so the counter reaches kPlayerSlots + 1 with the
// last name shown. The press after that only resets the counter and empties the box.
TEST_F(NameCycleTest, AFullSnapshotRestartsAfterItsLastEntry) {
  for (int32_t i = 0; i < kPlayerSlots; ++i) Player(i, 100 + i, u"P");
  for (int32_t press = 0; press < kPlayerSlots + 1; ++press) CyclePlayerNames(*stage_);
  EXPECT_EQ(stage_->WorldData().NameCycleCounter, kPlayerSlots + 1);
  EXPECT_EQ(Box(), u"P");
  CyclePlayerNames(*stage_);
  EXPECT_EQ(stage_->WorldData().NameCycleCounter, 0);
  EXPECT_TRUE(Box().empty());
}

// The ids tried are the first one past the table and a negative one. Wren in slot 0 is still
// given, and the stray player in slot 1 then ends the cycle like an empty entry, before its id is
// used as an index.
TEST_F(NameCycleTest, AServerIdOutsideThePeerTableEndsTheCycleUnread) {
  Player(0, 17, u"Wren");
  for (const int32_t id : {kPeerSlotCount, -5}) {
    jObject_Player& stray = g_pProject->players[1];
    stray.inUse = 1;
    stray.SetServerId(id);
    // Each id begins a cycle of its own, so the first press below takes a new snapshot holding the
    // changed player.
    stage_->WorldData().NameCycleCounter = 0;
    CyclePlayerNames(*stage_);
    CyclePlayerNames(*stage_);
    EXPECT_EQ(Box(), u"Wren");
    CyclePlayerNames(*stage_);
    EXPECT_TRUE(Box().empty()) << id;
    EXPECT_EQ(stage_->WorldData().NameCycleCounter, 0) << id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
