/*
 * Drives list controls with rows, records and mouse messages and checks the selection, scroll
 * range, requests, popups and questions that result. A control's id selects its special behaviour
 * and its style chooses single (0) or multiple (1) selection, so tests add further lists beside
 * the plain one. A press selects and starts a drag, and the release ends it and triggers
 * follow-ups such as popups, which is why presses and releases are usually paired. Outside effects
 * are read from the port fakes, the recent system messages and globals such as LetterText; loops
 * over cases reset what they compare.
 */
#include "gui/gui_list_control.h"
#include "gui/chat_room_ids.h"

#include <cstring>
#include <string>

#include "gui/gui_test_support.h"
#include "gui/guild_messenger_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/system_info.h"
#include "platform/virtual_keys.h"
#include "support/channel_change_port_fake.h"
#include "support/list_popup_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/messenger_request_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/window_input_port_fake.h"

namespace vaelmoor {
namespace {

using test::Pt;

// A list of 200 x 100 at (10, 10) in a dialog at the origin: rows of 20 pixels, a scroll bar 16
// wide, five rows a page; row r is under y = 15 + 20 r.
class ListControlTest : public test::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    SetWindowInputPort(&input_);  // the toolkit reset put the null ports back
    SetMessengerRequestPort(&requests_);
    dialog_ = &Dialog(kMessengerDialogId, 0, 0, 400, 400);
    list_ = Add(5000, 0);
  }
  CGUIListControl* Add(uint32_t id, uint32_t style) {
    CGUIListControl* list = nullptr;
    EXPECT_TRUE(dialog_->AddListControl(id, 10, 10, 200, 100, 2, nullptr, 0, style, &list));
    list->rowHeight = 20;
    list->scrollBarWidth = 16;
    // The rects are derived from the two sizes above: the row area ends at 210 - 16 = 194, and 100
    // / 20 gives a page of five.
    list->UpdateRects();
    return list;
  }
  // Rows are appended, so a second call adds to the list and starts its texts at "row0" again.
  // Past ten rows the last character runs on beyond the digits, so the text is not a row number.
  void Fill(CGUIListControl* list, int n) {
    for (int i = 0; i < n; ++i)
      ASSERT_EQ(list->AddRow(u"row" + std::u16string(1, static_cast<char16_t>(u'0' + i)),
                             0xFFFFFFFF, static_cast<uint32_t>(i), 1),
                S_OK);
  }
  // The row counts from the top of the page, so it equals the row index only while the list is not
  // scrolled. The result is HandleMouse's own: whether the message was taken.
  bool Click(CGUIListControl* list, int row, uint32_t message = WM_LBUTTONDOWN) {
    return list->HandleMouse(message, 50, 15 + 20 * row, 0, Pt(50, 15 + 20 * row));
  }
  // The point passed here is not the only position used: the lists that open questions or popups
  // go by GuiMouse, which their tests set separately.
  bool Release(CGUIListControl* list, int row) {
    return list->HandleMouse(WM_LBUTTONUP, 50, 15 + 20 * row, 0, Pt(50, 15 + 20 * row));
  }
  // Reads the stored flags and not what is shown; during a drag the two can differ, see
  // RowShowsSelected.
  std::vector<int> Flags(const CGUIListControl* list) const {
    std::vector<int> flags;
    for (const auto& row : list->rows) flags.push_back(row->selectedFlag);
    return flags;
  }

  test::WindowInputPortFake input_;
  test::MessengerRequestPortFake requests_;
  CGUIDialog* dialog_ = nullptr;
  CGUIListControl* list_ = nullptr;
};

TEST_F(ListControlTest, RowsArePaddedToTheColumnCountWhateverTheWidthsSay) {
  EXPECT_EQ(list_->selectionRect, (Rect{10, 10, 194, 110}));
  EXPECT_EQ(list_->scrollBar.pageSize, 5);
  // The call succeeds and makes room for four widths, but columnCount stays at the two given on
  // creation, and that is what new rows are padded to. Width index 3 is therefore valid while a
  // row has no cell 3.
  EXPECT_TRUE(list_->SetColumnCount(4));
  EXPECT_EQ(list_->columnCount, 2);
  EXPECT_EQ(list_->columnWidths.size(), 4u);
  EXPECT_TRUE(list_->SetColumnWidth(3, 40));
  EXPECT_FALSE(list_->SetColumnWidth(4, 40));
  Fill(list_, 1);
  EXPECT_EQ(list_->GetRow(0)->cells.size(), 2u);
  // Details are padded in the same way as cells: one text is given and an empty second one is
  // added.
  ASSERT_EQ(list_->AddRowWithDetail(u"a", u"hidden", 77, 0, 1, 0xFF00FF00, 5), S_OK);
  const ListControlRow* row = list_->GetRow(1);
  EXPECT_EQ(row->details, (std::vector<std::u16string>{u"hidden", u""}));
  EXPECT_EQ(row->key, 77u);
  EXPECT_EQ(list_->scrollBar.end, 2);
  EXPECT_EQ(list_->GetRow(2), nullptr);
  EXPECT_EQ(list_->GetRow(-1), nullptr);
  // A row's column texts by index; past its cells the text is empty.
  EXPECT_EQ(row->GetColumn(0), u"a");
  EXPECT_EQ(row->GetColumn(1), u"");
  EXPECT_EQ(row->GetColumn(2), u"");
}

TEST_F(ListControlTest, SetCellTextRefusesBadCellsWithOutOfMemoryAndCutsLongTexts) {
  Fill(list_, 2);
  EXPECT_EQ(list_->SetCellText(2, 0, u"x"), static_cast<HRESULT>(0x8007000E));
  EXPECT_EQ(list_->SetCellText(-1, 0, u"x"), E_OUTOFMEMORY);
  EXPECT_EQ(list_->SetCellText(0, 2, u"x"), E_OUTOFMEMORY);
  // A rect that is not empty is planted so the check below can show that changing a text clears
  // it.
  list_->GetRow(1)->rect = Rect{1, 2, 3, 4};
  EXPECT_EQ(list_->SetCellText(1, 1, std::u16string(300, u'z')), S_OK);
  EXPECT_EQ(list_->GetRow(1)->cells[1], std::u16string(255, u'z'));
  EXPECT_EQ(list_->GetRow(1)->rect, Rect{});
}

TEST_F(ListControlTest, RemovingRowsKeepsTheSelectionInRangeAndEmptyingLeavesARangeOfOne) {
  Fill(list_, 4);
  list_->SelectRow(3);
  // Removing the selected last row moves the selection to the new last row, 2. An index past the
  // end, as in RemoveRow(7), changes nothing.
  list_->RemoveRow(3);
  EXPECT_EQ(list_->selected, 2);
  list_->RemoveRow(7);
  EXPECT_EQ(list_->GetRowCount(), 3);
  list_->anchor = 1;
  // An empty list keeps a scroll range of 0 to 1, and selected still names a row that is gone, so
  // a caller must reset it before using it as an index.
  list_->RemoveAllRows();
  EXPECT_EQ(list_->scrollBar.start, 0);
  EXPECT_EQ(list_->scrollBar.end, 1);
  EXPECT_EQ(list_->selected, 2);  // kept for the caller to reset
  EXPECT_EQ(list_->anchor, 1);
}

TEST_F(ListControlTest, SelectRowClampsAndMarksRowsInMultipleStyle) {
  list_->SelectRow(3);
  EXPECT_EQ(list_->selected, -1);  // no rows
  CGUIListControl* multi = Add(5001, 1);
  Fill(multi, 8);
  // The index 20 is cut to the last of eight rows, 7. With five rows a page, the list scrolls to 7
  // - 5 + 1 = 3 so that row 7 is just in view.
  multi->SelectRow(20);
  EXPECT_EQ(multi->selected, 7);
  EXPECT_EQ(multi->anchor, 7);
  EXPECT_EQ(multi->scrollBar.position, 3);  // shown
  // Negative indexes are raised to 0. Row 7 keeps its mark, so SelectRow adds to a multiple
  // selection and does not replace it.
  multi->SelectRow(-4);
  EXPECT_EQ(multi->selected, 0);
  // The search begins after the given index, so -1 starts it at the first row; anything lower
  // finds nothing.
  EXPECT_EQ(multi->GetNextSelectedIndex(-1), 0);
  EXPECT_EQ(multi->GetNextSelectedIndex(0), 7);
  EXPECT_EQ(multi->GetNextSelectedIndex(7), -1);
  EXPECT_EQ(multi->GetNextSelectedIndex(-2), -1);
}

TEST_F(ListControlTest, ASecondClickDeselectsExceptOnTheListsThatKeepTheirRow) {
  Fill(list_, 3);
  EXPECT_TRUE(Click(list_, 1));
  EXPECT_EQ(list_->selected, 1);
  EXPECT_EQ(list_->clickedRow, 1);
  // The press began a drag, so it is released before the second press on the same row toggles the
  // selection off.
  Release(list_, 1);
  EXPECT_TRUE(Click(list_, 1));
  EXPECT_EQ(list_->selected, -1);
  CGUIListControl* keeps = Add(kMinimapFriendList, 0);
  Fill(keeps, 3);
  Click(keeps, 2);
  Release(keeps, 2);
  Click(keeps, 2);
  EXPECT_EQ(keeps->selected, 2);
  // Below the rows and outside the selection rect nothing happens.
  EXPECT_FALSE(Click(list_, 4));
  EXPECT_FALSE(list_->HandleMouse(WM_LBUTTONDOWN, 50, 5, 0, Pt(50, 5)));
}

TEST_F(ListControlTest, ModifierKeysShapeAMultipleSelection) {
  CGUIListControl* multi = Add(5001, 1);
  Fill(multi, 5);
  Click(multi, 1);
  Release(multi, 1);
  EXPECT_EQ(Flags(multi), (std::vector<int>{0, 1, 0, 0, 0}));
  // Control adds row 3 to the marks without clearing row 1, and moves the anchor there, which the
  // Shift click below builds on.
  input_.held = {VK_CONTROL};
  Click(multi, 3);
  EXPECT_EQ(Flags(multi), (std::vector<int>{0, 1, 0, 1, 0}));
  EXPECT_EQ(multi->anchor, 3);
  Release(multi, 3);
  input_.held = {VK_SHIFT};
  Click(multi, 0);
  EXPECT_EQ(Flags(multi), (std::vector<int>{1, 1, 1, 1, 0}));  // anchor 3 to the click
  // The drag is ended by hand because a release would run the copy over the dragged range, which
  // has a test of its own.
  multi->dragging = 0;
  input_.held = {};
  Click(multi, 4);
  Release(multi, 4);
  EXPECT_EQ(Flags(multi), (std::vector<int>{0, 0, 0, 0, 1}));
  // The anchor is row 4, marked by the plain click before, so rows 1 to 3 take its mark. The
  // selection then returns to 4 instead of staying on the clicked row.
  input_.held = {VK_SHIFT, VK_CONTROL};
  Click(multi, 1);  // rows between take the anchor's flag, then selected = anchor
  EXPECT_EQ(Flags(multi), (std::vector<int>{0, 1, 1, 1, 1}));
  EXPECT_EQ(multi->selected, 4);
}

TEST_F(ListControlTest, ReleasingADragCopiesTheAnchorFlagOverTheWholeRange) {
  CGUIListControl* multi = Add(5001, 1);
  Fill(multi, 5);
  Click(multi, 1);
  EXPECT_EQ(multi->dragging, 1);
  // Row 3 is at y 75. Moving there extends the range from the anchor at row 1, but the flags of
  // the rows between are only written on release.
  const int32_t y = 15 + 20 * 3;
  EXPECT_FALSE(multi->HandleMouse(WM_MOUSEMOVE, 50, y, 0, Pt(50, y)));
  EXPECT_EQ(multi->selected, 3);
  EXPECT_TRUE(multi->RowShowsSelected(2));  // while dragging the range shows the anchor's flag
  // The move and the release do their work and still return false, so the result cannot be used to
  // tell whether the list reacted.
  EXPECT_FALSE(Release(multi, 3));
  EXPECT_EQ(multi->dragging, 0);
  EXPECT_EQ(Flags(multi), (std::vector<int>{0, 1, 1, 1, 0}));
}

TEST_F(ListControlTest, TheWheelScrollsByTheSystemLineCount) {
  SetWheelScrollLines(3);
  Fill(list_, 20);
  // Twenty rows at five a page leave room to scroll both ways from 10, so the result is not shaped
  // by either end.
  list_->scrollBar.SetPosition(10);
  // The wheel distance sits in the high word; 120 is one notch away from the user, so three lines
  // up lead from 10 to 7.
  const uint64_t up = MakeWParam(0, 120);
  EXPECT_TRUE(list_->HandleMouse(WM_MOUSEWHEEL, 50, 50, up, Pt(50, 50)));
  EXPECT_EQ(list_->scrollBar.position, 7);
}

TEST_F(ListControlTest, ADoubleClickOnTheGuildMemberListAsksForTheSelectedName) {
  CGUIListControl* a = Add(kGuildMessengerRelationList, 0);
  CGUIListControl* b = Add(kGuildMessengerSecondRelationList, 0);
  Fill(a, 2);
  Fill(b, 4);
  // List a now has three rows and b four. Adding to the shorter list last checks that it does not
  // shrink the range the two share.
  Fill(a, 1);
  EXPECT_EQ(b->scrollBar.end, 4);  // the larger of the two lists
  ASSERT_EQ(a->SetCellText(1, 1, u"Ann"), S_OK);
  a->selected = 1;
  b->selected = 2;
  // The click lands on row 0 while row 1 is selected: the name comes from the second cell of the
  // selected row, not from the row under the mouse. Afterwards both lists lose their selection.
  EXPECT_TRUE(Click(a, 0, WM_LBUTTONDBLCLK));
  EXPECT_EQ(requests_.infoRequests, (std::vector<std::u16string>{u"Ann"}));
  EXPECT_EQ(a->selected, -1);
  EXPECT_EQ(b->selected, -1);
  EXPECT_TRUE(Click(a, 0, WM_LBUTTONDBLCLK));  // no selection left to remember
  EXPECT_EQ(requests_.infoRequests.size(), 1u);
}

TEST_F(ListControlTest, LetterRowsAskToOpenUnreadLettersAndPublishTheirDetail) {
  CGUIListControl* received = Add(kMessengerReceivedLetterList, 0);
  CGUIListControl* second = Add(kMessengerSentLetterList, 0);
  ASSERT_EQ(received->AddRowWithDetail(u"from", u"text one", 41, 0, 1, 0xFFFFFFFF, 0), S_OK);
  ASSERT_EQ(
      second->AddRowWithDetail(u"Twenty-one characters", u"text two", 42, 0, 1, 0xFFFFFFFF, 0),
      S_OK);
  // The press alone publishes the text and sender and asks for the letter; the row is marked as
  // read so that a later press sends no second request.
  Click(received, 0);
  EXPECT_EQ(LetterText, u"text one");
  EXPECT_EQ(LetterSender, u"from") << "the sender is the row's first cell";
  Release(received, 0);
  EXPECT_EQ(received->GetRow(0)->readFlag, 1u);
  Click(received, 0);  // read: no second request
  Click(second, 0);
  // Each pair starts with the row's key, the third argument of AddRowWithDetail. The second number
  // tells the lists apart: 0 for received letters, 0x100 for sent ones.
  const std::vector<std::pair<uint32_t, uint32_t>> expected = {{41, 0}, {42, 0x100}};
  EXPECT_EQ(requests_.letters, expected);
  EXPECT_EQ(LetterText, u"text two");
  EXPECT_EQ(LetterSender, u"Twenty-one character") << "at most 20 characters";
}

TEST_F(ListControlTest, DrawOnlyListsTakeNoClicks) {
  // For this id a press neither selects a row nor starts a drag, so there is nothing for a release
  // to finish.
  CGUIListControl* shown = Add(70401, 0);
  Fill(shown, 3);
  EXPECT_FALSE(Click(shown, 1));
  EXPECT_EQ(shown->selected, -1);
  EXPECT_EQ(shown->dragging, 0);
}

TEST_F(ListControlTest, RecordListsCopyTheirRecordsWithTextsCutToNineteen) {
  uint8_t source[136] = {};
  source[0] = 9;
  // Texts sit in slots of 20 bytes from offset 4. The 25 letters fill the first slot and run 5
  // bytes into the second, so the copy must stop at 19 characters and terminate the text itself;
  // the second text then reads as 5 letters.
  std::memset(source + 4, 'q', 25);  // runs into the next text without a terminator
  source[132] = 60;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(list_->AddRecordA(source), S_OK);
  EXPECT_EQ(list_->recordsA.GetSize(), 3);
  EXPECT_EQ(list_->scrollBar.end, 3);
  EXPECT_EQ(list_->recordsB.GetSize(), 0);
  const ListControlRecord* r = list_->GetRecordA(0);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->number, 9u);
  EXPECT_EQ(std::string(r->texts[0]), std::string(19, 'q'));
  EXPECT_EQ(std::string(r->texts[1]), std::string(5, 'q'));
  EXPECT_EQ(r->values[2], 60u);
  EXPECT_EQ(list_->GetRecordB(-1), nullptr);
  EXPECT_EQ(list_->GetRecordB(0), nullptr);
  EXPECT_EQ(list_->GetRecordA(3), nullptr);
  // Records feed the same scroll range as rows do, and emptying them also leaves an end of 1.
  list_->RemoveAllRecordsA();
  EXPECT_EQ(list_->recordsA.GetSize(), 0);
  EXPECT_EQ(list_->scrollBar.end, 1);
}

TEST_F(ListControlTest, RenderDrawsTheVisibleRowsFromTheScrollPosition) {
  jSprite rows;
  test::MakeSprite(rows, {{4, 4}, {200, 20}}, &calls_, &releases_);
  list_->sprite = &rows;
  Renderer();
  Fill(list_, 8);
  // From position 2 the page shows rows 2 to 6 of eight, so exactly five row images appear, the
  // first at the list's top, 10.
  list_->scrollBar.SetPosition(2);
  list_->Render();
  std::vector<int32_t> tops;
  for (const auto& call : calls_)
    if (test::FrameIn(rows, call) == 1) tops.push_back(call.y);
  EXPECT_EQ(tops, (std::vector<int32_t>{10, 30, 50, 70, 90}));
  calls_.clear();
  list_->visible = 0;
  list_->Render();
  EXPECT_TRUE(calls_.empty());
}

TEST_F(ListControlTest, AReleaseOnTheQuestionListAsksAboutTheRowExceptAtItsRightEdge) {
  test::MapLocationPortFake location;
  CGUIListControl* list = Add(kNpcSearchResultList, 0);
  Fill(list, 3);
  const struct {
    int32_t mouseX;
    int32_t theme;
    bool asked;
  } cases[] = {{50, 0, true}, {200, 0, false}, {50, 102, false}};  // the list ends at x 210
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mouseX + c.theme);
    ClearRecentSystemMessages();
    ListControlQuestionRow = -1;
    location.theme = c.theme;
    // The selection from the previous case is cleared first, because a press on the row that is
    // already selected would deselect it and leave the release nothing to ask about.
    list->selected = -1;
    ASSERT_TRUE(Click(list, 1));
    // The edge test reads GuiMouse, not the message's point: Release sends x 50 in all cases, and
    // only the global 200 keeps the question from appearing near the right end at 210.
    GuiMouse.x = c.mouseX;
    GuiMouse.y = 35;
    EXPECT_EQ(Release(list, 1), c.asked);
    const auto boxes = RecentSystemMessages();
    EXPECT_EQ(boxes.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(boxes[0].kind, kNpcSearchRouteQuestion);
    }
    // The row is remembered in a global along with the question, and stays at -1 when nothing was
    // asked.
    EXPECT_EQ(ListControlQuestionRow, c.asked ? 1 : -1);
  }
}

// The lists whose release opens the owning feature's popup for the selected row.
class ListPopupTest : public ListControlTest {
 protected:
  void SetUp() override {
    ListControlTest::SetUp();
    SetListPopupPort(&popups_);  // the toolkit reset put the null port back
    // The size matters to the expected positions: a popup 60 wide with the mouse at x 100 is
    // centred at 100 - 30 = 70.
    popup_ = &Dialog(999, 0, 0, 60, 40);
    popup_->visible = 0;
    GuiMouse.x = 100;
    GuiMouse.y = 300;
  }
  test::ListPopupPortFake popups_;
  test::MapLocationPortFake location_;
  CGUIDialog* popup_ = nullptr;
};

TEST_F(ListPopupTest, AReleaseOpensThePopupAtTheMouseRaisedForTheLowerRows) {
  // The mouse is at y 300. Low rows lift the popup by an amount that depends on the list: 32
  // pixels for friend row 7, 16 for guild row 6, none for area row 7.
  const struct {
    uint32_t id;
    int32_t row;
    int32_t top;
  } cases[] = {{kMinimapFriendList, 2, 300},
               {kMinimapFriendList, 7, 268},
               {kMinimapGuildList, 6, 284},
               {kMinimapAreaList, 7, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id * 10 + c.row);
    popup_->visible = 0;
    popups_.stored.clear();
    popups_.popups = {{c.id, popup_}};
    CGUIListControl* list = Add(c.id, 0);
    Fill(list, 8);
    // The selection is set by hand and the release is sent to row 0, which shows that the popup
    // belongs to the selected row and not to the one under the mouse.
    list->selected = c.row;
    Release(list, 0);
    EXPECT_EQ(popup_->visible, 1);
    EXPECT_EQ(popup_->focus, 1);
    EXPECT_EQ(popup_->x, 70);
    EXPECT_EQ(popup_->y, c.top);
    EXPECT_EQ(popups_.stored, (std::vector<std::pair<uint32_t, int32_t>>{{c.id, c.row}}));
  }
  // In this theme the release on the same friend list opens nothing.
  location_.theme = 102;
  popup_->visible = 0;
  CGUIListControl* list = Add(kMinimapFriendList, 0);
  Fill(list, 3);
  list->selected = 1;
  Release(list, 0);
  EXPECT_EQ(popup_->visible, 0);
}

TEST_F(ListPopupTest, TheNamedListOpensItsCentredPopupOnlyForAnotherName) {
  popups_.popups = {{kChatRoomMemberList, popup_}};
  popups_.allowed = true;
  popups_.keptName = u"Me";
  CGUIListControl* list = Add(kChatRoomMemberList, 0);
  Fill(list, 2);
  ASSERT_EQ(list->SetCellText(0, 1, u"Me"), S_OK);
  ASSERT_EQ(list->SetCellText(1, 1, u"You"), S_OK);
  // The selected row's second cell is compared with keptName, so row 0 opens nothing and row 1
  // does. This popup is centred in height as well: 300 - 40 / 2 = 280.
  list->selected = 0;
  Release(list, 0);
  EXPECT_EQ(popup_->visible, 0);
  list->selected = 1;
  Release(list, 1);
  EXPECT_EQ(popup_->visible, 1);
  EXPECT_EQ(popup_->y, 280);
  EXPECT_EQ(popups_.values,
            (std::vector<std::pair<uint32_t, int32_t>>{{kChatRoomMemberList, 400}}));
}

TEST_F(ListPopupTest, ARightReleaseNeedsExactlyOneMarkedEntry) {
  popups_.popups = {{kMessengerFriendList, popup_}};
  // Only the first three rows count as entries, so a mark on row 4 is the same as no mark. Any
  // count other than one leaves the popup closed and posts one message.
  popups_.entryCount = 3;
  CGUIListControl* list = Add(kMessengerFriendList, 0);
  Fill(list, 5);
  const struct {
    std::vector<int> marked;
    bool opens;
  } cases[] = {{{1}, true}, {{0, 2}, false}, {{4}, false}, {{}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.marked.size());
    ClearRecentSystemMessages();
    popup_->visible = 0;
    for (auto& row : list->rows) row->selectedFlag = 0;
    for (int i : c.marked) list->rows[static_cast<size_t>(i)]->selectedFlag = 1;
    EXPECT_FALSE(list->HandleMouse(WM_RBUTTONUP, 50, 35, 0, Pt(50, 35)));
    EXPECT_EQ(popup_->visible, c.opens ? 1 : 0);
    EXPECT_EQ(RecentSystemMessages().size(), c.opens ? 0u : 1u);
  }
}

TEST_F(ListControlTest, TheChannelListAsksToMoveOrSaysWhyNot) {
  // The expected texts show that a listed id comes back as "T" plus its number, so each refusal
  // can be recognised by its string id.
  test::StringTableFixture strings(
      {1065009, 150002, 150003, 1150067, 1063026, 1065197, 1065207, 1074285, 1065046},
      {{100035, "Move to %d?"}});
  test::MapLocationPortFake location;
  CGUIListControl* list = Add(kMinimapChannelList, 0);
  Fill(list, 3);
  using Setup = void (*)(test::ChannelChangePortFake&, test::MapLocationPortFake&);
  // Each case departs from a state in which the move is allowed, so it isolates one reason. Row 1
  // is index 1 in the port's data, but the question and the target say channel 2. A load of 0.9
  // gives the same notice as a closed channel, and autoHunt refuses without a message.
  const struct {
    Setup setup;
    const char16_t* text;
    int32_t kind;
  } cases[] = {
      {[](auto&, auto&) {}, u"Move to 2?", kMinimapChannelQuestion},
      {[](auto& c, auto&) { c.whisperMap = true; }, u"T1065009", kPlainNoticeKind},
      {[](auto& c, auto&) { c.currentChannel = 1; }, u"T150002", kPlainNoticeKind},
      {[](auto& c, auto&) { c.closed = {1}; }, u"T150003", kPlainNoticeKind},
      {[](auto&, auto& l) { l.theme = 104; }, u"T1150067", kPlainNoticeKind},
      {[](auto&, auto& l) {
         l.theme = 15;
         l.stage = 22;
       },
       u"T1063026", kPlainNoticeKind},
      {[](auto& c, auto&) { c.chaosWar = true; }, u"T1065197", kPlainNoticeKind},
      {[](auto& c, auto&) { c.infinityDungeon = true; }, u"T1074285", kPlainNoticeKind},
      {[](auto&, auto& l) { l.theme = 102; }, u"T1065046", kPlainNoticeKind},
      {[](auto& c, auto&) { c.loads[1] = 0.9; }, u"T150003", kPlainNoticeKind},
      {[](auto& c, auto&) { c.autoHunt = true; }, nullptr, 0},
  };
  for (const auto& c : cases) {
    // The trace takes the first four characters, so cases whose ids begin alike, such as T1065009
    // and T1065197, show the same label.
    SCOPED_TRACE(c.text != nullptr ? std::string(c.text, c.text + 4) : "none");
    // A new fake per case drops the settings and targets of the last one; location outlives the
    // loop, so its fields are reset by hand.
    test::ChannelChangePortFake channels;
    location.theme = location.stage = 0;
    c.setup(channels, location);
    ClearRecentSystemMessages();
    list->selected = 1;
    Release(list, 1);
    const auto boxes = RecentSystemMessages();
    if (c.text == nullptr) {
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].kind, c.kind);
    // A target is recorded only together with the question; a refused move must leave the list of
    // targets empty.
    EXPECT_EQ(channels.targets,
              c.kind == kMinimapChannelQuestion ? std::vector<int32_t>{2} : std::vector<int32_t>{});
  }
}

}  // namespace
}  // namespace vaelmoor
