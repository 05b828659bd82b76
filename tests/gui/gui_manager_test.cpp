#include "gui/gui_manager.h"

#include <functional>
#include <optional>
#include <vector>

#include "gui/auction_ids.h"
#include "gui/event_notice_ids.h"

#include "gui/character_hud_ids.h"
#include "gui/chat_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/gui_test_support.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/tooltip_state.h"
#include "support/buff_cancel_port_fake.h"
#include "support/gui_block_port_fake.h"
#include "support/static_content_port_fake.h"

namespace vaelmoor {
namespace {

using test::Events;
using test::Pt;

class ManagerTest : public test::GuiTest {
 protected:
  CGUIDialog* Top() const { return GUIManager.TopDialog(); }
};

TEST_F(ManagerTest, APressRaisesTheHitDialogAndReachesIt) {
  CGUIDialog& lower = Dialog(100, 0, 0, 200, 200);
  CGUIDialog& upper = Dialog(101, 150, 150, 200, 200);
  CGUIButton* b = nullptr;
  lower.AddButton(5, 10, 10, nullptr, 0, 1, &b);
  b->SetSize(30, 30);
  lower.Refresh();
  ASSERT_EQ(Top(), &upper);
  EXPECT_FALSE(GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Pt(20, 20)));
  EXPECT_EQ(Top(), &lower);
  EXPECT_EQ(ActiveDialog, &lower);
  EXPECT_EQ(lower.focus, 1);
  EXPECT_EQ(upper.focus, 0);
  EXPECT_EQ(b->pressed, 1);  // the press itself reached the raised dialog
  GUIManager.DispatchMouse(nullptr, WM_LBUTTONUP, 0, Pt(20, 20));
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].id, 5u);
}

TEST_F(ManagerTest, WhileAModalDialogShowsOnlyItRises) {
  struct Case {
    uint32_t modal;
    uint32_t pressed;  // the id of the dialog pressed
    bool rises;
  } cases[] = {
      {kAuctionSearchDialogId, 100, false},
      {kAuctionSearchDialogId, kAuctionSearchDialogId, true},
      {kAuctionBuyDialogId, 100, false},
      {kAuctionBuyDialogId, kAuctionSellDialogId, true},
      {70836, 70852, false},
      {0, 100, true},
  };
  for (const Case& c : cases) {
    GUIManager.dialogList.RemoveAll();
    dialogs_.clear();
    CGUIDialog& target = Dialog(c.pressed, 0, 0, 100, 100);
    if (c.modal != 0 && c.modal != c.pressed) Dialog(c.modal, 500, 500, 100, 100);
    Dialog(999, 600, 0, 100, 100);  // on top, away from the press
    GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Pt(50, 50));
    EXPECT_EQ(Top() == &target, c.rises) << c.modal << " " << c.pressed;
  }
}

TEST_F(ManagerTest, AFocusedDialogBelowTheTopIsRaisedByTheDrawingPass) {
  CGUIDialog& a = Dialog(100, 0, 0, 100, 100);
  CGUIDialog& b = Dialog(101, 0, 0, 100, 100);
  CGUIDialog& c = Dialog(102, 0, 0, 100, 100);
  c.focus = 1;
  a.focus = 1;
  GUIManager.RenderDialogs();
  EXPECT_EQ(Top(), &a);
  EXPECT_EQ(c.focus, 0);
  EXPECT_EQ(GUIManager.dialogList.GetAt(0), &b);
}

TEST_F(ManagerTest, ACoveredControlOfALowerDialogGetsNoHoverAndRadiosNever) {
  CGUIDialog& lower = Dialog(100, 0, 0, 200, 200);
  CGUIButton* covered = nullptr;
  CGUIRadioButton* radio = nullptr;
  lower.AddButton(1, 10, 10, nullptr, 0, 1, &covered);
  lower.AddRadioButton(2, 1, 150, 150, nullptr, 0, 1, 0, &radio);
  covered->SetSize(40, 40);
  radio->SetSize(20, 20);
  lower.Refresh();
  CGUIDialog& upper = Dialog(101, 0, 0, 30, 30);
  (void)upper;
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, Pt(20, 20));  // under the upper dialog
  EXPECT_EQ(GUIHoverControl, nullptr);
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, Pt(40, 40));  // uncovered part
  EXPECT_EQ(GUIHoverControl, covered);
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, Pt(155, 155));
  EXPECT_NE(GUIHoverControl, radio);
}

// Leaving a cell takes its hover state along: the item under the mouse and the skill or content
// under it, so neither tooltip outlives the cell (a skill's tooltip stayed over the next cell's).
TEST_F(ManagerTest, LeavingACellClearsTheHoveredItemAndContent) {
  CGUIDialog& bar = Dialog(100, 0, 0, 200, 200);
  CGUISlot* cell = nullptr;
  bar.AddSlot(kQuickSlotFirstCell, 10, 10, 0, 30, 30, 1, &cell);
  bar.Refresh();
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, Pt(20, 20));
  ASSERT_EQ(GUIHoverControl, cell);
  HoverContent.id = 4;
  HoverItemPos.kind = 3;
  HoverItemPos.index = 0;
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, Pt(150, 150));
  EXPECT_EQ(GUIHoverControl, nullptr);
  EXPECT_EQ(HoverContent.id, -1);
  EXPECT_EQ(HoverItemPos.kind, -1);
}

// The equipment cells are statics, and a window that opens takes the focus from the one under
// a resting pointer: either way the cell's hovered item goes with it, so its tooltip does not
// stay drawn over whatever opens there.
TEST_F(ManagerTest, AStaticCellLeftOrFocusedOutClearsTheHoveredItem) {
  enum class Way { kMouseMovesOff, kDialogLosesTheFocus };
  for (const Way way : {Way::kMouseMovesOff, Way::kDialogLosesTheFocus}) {
    CGUIDialog& bag = Dialog(kInventoryDialogId, 0, 0, 200, 200);
    CGUIStatic* cell = nullptr;
    ASSERT_TRUE(bag.AddStatic(kInventorySlot0Cell, 10, 10, nullptr, 0, 1, &cell));
    cell->SetSize(36, 36);
    bag.Refresh();
    cell->OnMouseEnter();
    ItemTooltipTarget.index = {3, 0};
    HoverItemPos = ItemPos{3, 0, kInventoryDialogId};
    if (way == Way::kMouseMovesOff)
      GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, Pt(150, 150));
    else
      bag.OnFocusOut();
    EXPECT_EQ(GUIHoverControl, nullptr) << static_cast<int>(way);
    EXPECT_EQ(HoverItemPos.kind, -1) << static_cast<int>(way);
    EXPECT_EQ(ItemTooltipTarget.index.first, -1) << static_cast<int>(way);
    bag.RemoveAllControls();
  }
}

TEST_F(ManagerTest, BlockedGuiTakesEveryMouseMessage) {
  CGUIDialog& d = Dialog(100, 0, 0, 200, 200);
  test::GuiBlockPortFake block;
  block.blocked = true;
  EXPECT_TRUE(GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Pt(20, 20)));
  EXPECT_EQ(ActiveDialog, nullptr);
  EXPECT_EQ(d.focus, 0);
}

TEST_F(ManagerTest, PressesOutsideEveryDialogCloseTheChatMenuAndReachTheBalloonButton) {
  CGUIDialog& menu = Dialog(kChatTargetMenuDialogId, 0, 0, 50, 50);
  CGUIDialog& chat = Dialog(kChatWindowDialogId, 0, 300, 200, 100);
  CGUIButton* opener = nullptr;
  chat.AddButton(kChatTargetButton, 0, 0, nullptr, 0, 1, &opener);
  opener->SetSize(20, 20);
  chat.Refresh();
  chat.visible = 0;  // so the press on the opener passes on
  GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Pt(5, 305));
  EXPECT_EQ(menu.visible, 1);  // the opener keeps it
  GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Pt(500, 500));
  EXPECT_EQ(menu.visible, 0);

  CGUIDialog& balloon = Dialog(kHelperDialogId, 600, 600, 50, 50, false);
  CGUIButton* go = nullptr;
  balloon.AddButton(kHelperCloseButton, 0, 0, nullptr, 0, 1, &go);
  go->SetSize(10, 10);
  balloon.Refresh();
  GUIManager.hudList.Add(&balloon);
  balloon.visible = 0;
  GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Pt(605, 605));
  EXPECT_TRUE(Events().empty());
  balloon.visible = 1;
  // A press only: the click event comes from the balloon rule, not from a release.
  GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Pt(605, 605));
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].id, 29527u);
}

TEST_F(ManagerTest, RightPressOnABuffCellOffersItsCancelButton) {
  test::BuffCancelPortFake buffCancel;
  std::vector<uint32_t>& offered = buffCancel.offered;
  CGUIDialog& grid = Dialog(kBuffBarDialogId, 800, 400, 10, 10, false);
  GUIManager.hudList.Add(&grid);
  for (uint32_t id : {18622u, 18623u, 18634u, 18648u}) grid.AddSlot(id, 0, 0, 0, 1, 1, 1, nullptr);
  const struct {
    int32_t x, y;
    std::vector<uint32_t> expected;
  } cases[] = {
      {800 + 3, 400, {kBuffBarFirstCell}},  // column 0 is 30 wide: 803 .. 832
      {800 + 32, 429, {kBuffBarFirstCell}},
      {800 + 33, 400, {}},
      {800 + 3 - 32, 400, {18623}},  // column 1: 771 .. 798
      {800 + 31 - 32, 400, {}},
      {800 + 3, 400 - 32, {18634}},  // row 1: 368 .. 395
      {800 + 3, 400 - 4, {}},
  };
  for (const auto& c : cases) {
    offered.clear();
    NoteMousePosition(c.x, c.y);
    GUIManager.DispatchMouse(nullptr, WM_RBUTTONDOWN, 0, Pt(c.x, c.y));
    EXPECT_EQ(offered, c.expected) << c.x << "," << c.y;
  }
}

// The lookups by id follow every change of the two lists: each step changes them, then every id
// is looked up again and compared with what a walk of the lists finds.
TEST_F(ManagerTest, LookupsByIdFollowEveryChangeOfTheLists) {
  CGUIDialog& a = Dialog(500, 0, 0, 10, 10);
  CGUIDialog& b = Dialog(501, 0, 0, 10, 10);
  CGUIDialog& twin = Dialog(500, 0, 0, 10, 10, false);  // a second dialog of a's id
  CGUIDialog& hud = Dialog(502, 0, 0, 10, 10, false);
  SystemMessageDialog.id = 503;
  const uint32_t ids[] = {500, 501, 502, 503, 504};
  auto walk_find = [](uint32_t id) -> CGUIDialog* {
    for (const auto* list : {&GUIManager.dialogList, &GUIManager.hudList})
      for (int32_t i = 0; i < list->GetSize(); ++i)
        if (list->GetAt(i)->id == id) return list->GetAt(i);
    return SystemMessageDialog.id == id ? &SystemMessageDialog : nullptr;
  };
  auto walk_visible = [](uint32_t id) {
    for (const auto* list : {&GUIManager.dialogList, &GUIManager.hudList})
      for (int32_t i = 0; i < list->GetSize(); ++i)
        if (list->GetAt(i)->id == id && list->GetAt(i)->visible) return true;
    return SystemMessageDialog.id == id && SystemMessageDialog.visible;
  };
  const struct {
    const char* step;
    std::function<void()> change;
  } steps[] = {
      {"as added", [] {}},
      {"hud added", [&] { GUIManager.hudList.Add(&hud); }},
      {"twin inserted in front", [&] { GUIManager.dialogList.Insert(0, &twin); }},
      {"first hidden, twin shown", [&] { a.visible = 0; }},
      {"twin removed", [&] { GUIManager.dialogList.Remove(0); }},
      {"twin appended", [&] { GUIManager.dialogList.Add(&twin); }},
      {"a shown again", [&] { a.visible = 1; }},
      {"a removed", [&] { GUIManager.dialogList.Remove(0); }},
      {"twin hidden", [&] { twin.visible = 0; }},
      {"message popup shown", [&] { SystemMessageDialog.visible = 1; }},
      {"dialogs emptied", [&] { GUIManager.dialogList.RemoveAll(); }},
      {"b back", [&] { GUIManager.dialogList.Add(&b); }},
      {"hud emptied", [&] { GUIManager.hudList.RemoveAll(); }},
  };
  for (const auto& s : steps) {
    s.change();
    for (uint32_t id : ids) {
      EXPECT_EQ(GUIManager.FindDialog(id), walk_find(id)) << s.step << " id " << id;
      EXPECT_EQ(GUIManager.IsDialogVisible(id), walk_visible(id)) << s.step << " id " << id;
    }
  }
  // The steps reached each kind of answer: a later listed twin, a hidden first one.
  EXPECT_EQ(GUIManager.FindDialog(501), &b);
  EXPECT_EQ(GUIManager.FindDialog(500), nullptr);
  EXPECT_TRUE(GUIManager.IsDialogVisible(503));
}

// A dialog raised by the drawing pass moves in the list; the lookups find it after the move.
TEST_F(ManagerTest, ARaisedDialogIsStillFoundByItsId) {
  CGUIDialog& lower = Dialog(600, 0, 0, 10, 10);
  CGUIDialog& twin = Dialog(600, 0, 0, 10, 10);
  EXPECT_EQ(GUIManager.FindDialog(600), &lower);
  lower.focus = 1;
  GUIManager.RenderDialogs();
  ASSERT_EQ(Top(), &lower);
  EXPECT_EQ(GUIManager.FindDialog(600), &twin);  // now the first listed
  twin.visible = 0;
  EXPECT_TRUE(GUIManager.IsDialogVisible(600));
  lower.visible = 0;
  EXPECT_FALSE(GUIManager.IsDialogVisible(600));
  // A listed dialog built again under another id is no longer found under the old one.
  twin.id = 601;
  EXPECT_EQ(GUIManager.FindDialog(600), &lower);
  EXPECT_EQ(GUIManager.FindDialog(601), &twin);
}

// A listed dialog that takes an id no listed dialog had is found under it at the first lookup,
// with nothing asked in between.
TEST_F(ManagerTest, AnIdAListedDialogTakesLaterIsFoundAtOnce) {
  CGUIDialog& first = Dialog(700, 0, 0, 10, 10);
  CGUIDialog& second = Dialog(701, 0, 0, 10, 10);
  ASSERT_EQ(GUIManager.FindDialog(700), &first);  // the index is built
  second.id = 702;
  EXPECT_EQ(GUIManager.FindDialog(702), &second);
  EXPECT_TRUE(GUIManager.IsDialogVisible(702));
  EXPECT_EQ(GUIManager.FindDialog(701), nullptr);
  first.id = 703;
  first.visible = 0;
  EXPECT_FALSE(GUIManager.IsDialogVisible(703));
  EXPECT_EQ(GUIManager.FindDialog(703), &first);
}

// Lists of many dialogs whose ids crowd together, as the game's do, with twins among them: each
// listed id and each id between them is answered as a walk of the lists answers it, before and
// after the lists and the ids change.
TEST_F(ManagerTest, LookupsAmongManyCrowdedIdsAnswerAsAWalk) {
  auto walk_find = [](uint32_t id) -> CGUIDialog* {
    for (const auto* list : {&GUIManager.dialogList, &GUIManager.hudList})
      for (int32_t i = 0; i < list->GetSize(); ++i)
        if (list->GetAt(i)->id == id) return list->GetAt(i);
    return SystemMessageDialog.id == id ? &SystemMessageDialog : nullptr;
  };
  const struct {
    const char* name;
    uint32_t first, step;
    int32_t count;
  } kinds[] = {
      {"consecutive", 70000, 1, 120},
      {"a stride of a power of two", 80000, 64, 90},
      {"a wide stride", 1000, 100003, 70},
      {"next to zero", 0, 1, 40},
  };
  for (const auto& kind : kinds) {
    GUIManager.dialogList.RemoveAll();
    GUIManager.hudList.RemoveAll();
    std::vector<CGUIDialog*> made;
    for (int32_t k = 0; k < kind.count; ++k) {
      const uint32_t id = kind.first + static_cast<uint32_t>(k) * kind.step;
      made.push_back(&Dialog(id, 0, 0, 10, 10, k % 3 != 0));
      if (k % 3 == 0) GUIManager.hudList.Add(made.back());
      if (k % 7 == 0) made.push_back(&Dialog(id, 0, 0, 10, 10));  // a twin
    }
    auto check = [&](const char* when) {
      for (const CGUIDialog* d : made)
        for (uint32_t id : {d->id, d->id + 1, d->id - 1}) {
          EXPECT_EQ(GUIManager.FindDialog(id), walk_find(id))
              << kind.name << ", " << when << ", id " << id;
        }
    };
    check("as built");
    made[1]->id = kind.first + 7;  // takes another listed dialog's id, or a new one
    made[2]->visible = 0;
    check("an id changed");
    GUIManager.dialogList.Remove(0);
    GUIManager.hudList.Remove(GUIManager.hudList.GetSize() - 1);
    check("one of each list removed");
  }
}

// The drawing pass keeps the list positions of the shown dialogs from frame to frame. Each
// dialog here has one static control whose drawing records the dialog's id.
class ShownDialogsTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    content_.emplace();
    content_->render = [this](CGUIStatic& s) {
      drawn_.push_back(s.dialog->id);
      if (during_) during_(s.dialog->id);
      return true;
    };
  }
  CGUIDialog& Drawn(uint32_t id, bool shown) {
    CGUIDialog& d = Dialog(id, 0, 0, 10, 10);
    d.AddStatic(1, 0, 0, nullptr, 0, 1, nullptr);
    d.visible = shown ? 1 : 0;
    return d;
  }
  std::vector<uint32_t> Frame() {
    drawn_.clear();
    GUIManager.RenderDialogs();
    return drawn_;
  }
  // What a walk of the list reading every dialog's flag draws.
  static std::vector<uint32_t> Walk() {
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
      if (const CGUIDialog* d = GUIManager.dialogList.GetAt(i); d != nullptr && d->visible)
        ids.push_back(d->id);
    return ids;
  }

  std::optional<test::StaticContentPortFake> content_;
  std::vector<uint32_t> drawn_;
  std::function<void(uint32_t)> during_;
};

// Every change between frames, of the list or of a flag, is drawn at the next frame.
TEST_F(ShownDialogsTest, AChangeBetweenFramesIsDrawnAtTheNextFrame) {
  CGUIDialog& a = Drawn(9001, false);
  CGUIDialog& b = Drawn(9002, true);
  CGUIDialog& c = Drawn(9003, true);
  CGUIDialog& hidden = Drawn(9004, false);
  const struct {
    const char* step;
    std::function<void()> change;
  } steps[] = {
      {"first frame", [] {}},
      {"nothing changed", [] {}},
      {"a hidden one shown", [&] { a.visible = 1; }},
      {"a shown one hidden", [&] { b.visible = 0; }},
      {"shown through SetVisible", [&] { b.SetVisible(1); }},
      {"a flag copied from a hidden dialog", [&] { c.visible = hidden.visible; }},
      {"a shown one added", [&] { Drawn(9005, true); }},
      {"a shown one removed", [&] { GUIManager.dialogList.Remove(1); }},
      {"one put in another's place",
       [&] {
         GUIManager.dialogList.Remove(0);
         GUIManager.dialogList.Insert(0, &hidden);
         hidden.visible = 1;
         a.visible = 0;
       }},
      {"the list emptied and filled again",
       [&] {
         GUIManager.dialogList.RemoveAll();
         GUIManager.dialogList.Add(&c);
         GUIManager.dialogList.Add(&a);
       }},
      {"the same flag set again", [&] { c.visible = 0; }},
      {"back as it was", [&] { c.visible = 1; }},
  };
  for (const auto& s : steps) {
    s.change();
    EXPECT_EQ(Frame(), Walk()) << s.step;
  }
  EXPECT_EQ(Frame(), (std::vector<uint32_t>{9003}));  // the steps ended on one shown dialog
}

// A dialog's drawing that shows, hides or adds a later dialog, or hides an earlier one, is seen
// in the same frame as a walk of the list sees it; a raise hands the rest to the walk.
TEST_F(ShownDialogsTest, AChangeMadeWhileDrawingIsSeenInTheSameFrame) {
  CGUIDialog& a = Drawn(9101, true);
  CGUIDialog& b = Drawn(9102, false);
  CGUIDialog& c = Drawn(9103, true);
  ASSERT_EQ(Frame(), (std::vector<uint32_t>{9101, 9103}));
  during_ = [&](uint32_t id) {
    if (id != 9101) return;
    b.visible = 1;
    c.visible = 0;
  };
  EXPECT_EQ(Frame(), (std::vector<uint32_t>{9101, 9102}));
  during_ = [&](uint32_t id) {
    if (id != 9102) return;
    a.visible = 0;
    Drawn(9104, true);
  };
  EXPECT_EQ(Frame(), (std::vector<uint32_t>{9101, 9102, 9104}));
  during_ = nullptr;
  EXPECT_EQ(Frame(), (std::vector<uint32_t>{9102, 9104}));
  b.focus = 1;
  EXPECT_EQ(Frame(), (std::vector<uint32_t>{9104, 9102}));
  EXPECT_EQ(Top(), &b);
  EXPECT_EQ(Frame(), (std::vector<uint32_t>{9104, 9102}));
}

}  // namespace
}  // namespace vaelmoor
