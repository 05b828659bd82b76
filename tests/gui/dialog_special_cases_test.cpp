/*
 * Sends mouse messages to dialogs through `MsgProc` and checks the side effects that hang on
 * special dialog ids or on an item being held. `ItemDropTest` presses outside a small dialog while
 * `HeldItemRef` names an item; the fakes decide which rule applies, and the outcome is read from
 * the message box kind, the notice records and the held and marked references. `ListSyncTest`
 * checks what mouse messages do to lists, statics and forwarded windows. The drop state lives in
 * globals that outlast a press, so a test that presses more than once has to restore them in
 * between.
 */
#include "gui/dialog_special_cases.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/app_globals.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/character_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/gui_test_support.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_work_ids.h"
#include "gui/menu_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/seance_album_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message_ids.h"
#include "support/card_album_port_fake.h"
#include "support/dialog_objects_port_fake.h"
#include "support/feature_window_port_fake.h"
#include "support/input_popup_port_fake.h"
#include "support/item_rules_port_fake.h"
#include "support/local_player_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/own_state_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

// The point lies outside `corner_`, which covers 0..100 both ways, and inside the 800..1000 by
// 600..800 rectangle of the HUD test. Moving it out of that rectangle would make the HUD test
// press on plain ground.
constexpr int32_t kOutsideX = 900;
constexpr int32_t kOutsideY = 700;

// A dialog in the corner and a left press far outside it with an item held: the item drop.
class ItemDropTest : public test::GuiTest {
 public:
  // The base set-up has to run first because its reset replaces the ports; the fakes are therefore
  // registered at the end.
  void SetUp() override {
    GuiTest::SetUp();
    test::MakeSprite(GlobalSpriteTable()[kMessageBackgroundSlot], {{200, 100}, {201, 101}}, &calls_,
                     &releases_);
    // `PopupText` reads a static of this dialog through a pointer it does not check, so the dialog
    // must be built before a test looks at the popup's text.
    BuildSystemMessageDialog(&test::RecordEvent);
    // The toolkit's reset put the null ports back over the fixture's fakes.
    SetOwnStatePort(&own_);
    SetItemRulesPort(&items_);
    SetFeatureWindowPort(&features_);
    SetLocalPlayerPort(&player_);
    SetInputPopupPort(&inputPopup_);
    corner_ = &Dialog(500, 0, 0, 100, 100);
    // Theme 1 is the plain case in which an ordinary item leads to the confirmation box. Tests
    // that want another outcome change the theme, the stage or one of the fakes.
    map_.theme = 1;
  }
  // Keeps the held reference and the pocket record in agreement, since the drop rules look at
  // both: the lock, for example, sits in the record. A kind from `kOwnPocketCount` upwards has no
  // pocket, and the check keeps it from indexing past the array.
  void Hold(int32_t itemId, uint8_t kind, uint8_t slot, int16_t count = 1) {
    HeldItemRef = ItemDragRef{itemId, kind, slot};
    if (kind < kOwnPocketCount) own_.pockets[kind][slot] = OwnItemRecord{itemId, count, 0, 0};
  }
  // The press; true when the routing answered true.
  bool PressOutside() {
    // The message goes straight to `corner_` although the point is outside it, so it is the
    // routing behind `MsgProc` that has to recognise a press on no dialog.
    return corner_->MsgProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, test::Pt(kOutsideX, kOutsideY));
  }
  std::u16string PopupText() const {
    return std::u16string(SystemMessageDialog.GetStatic(kSystemMessageText)->text);
  }
  // Counts the starts of sound 400 since the fixture began. The count only grows, so a test
  // compares it with an earlier reading instead of expecting an absolute number.
  size_t ErrorSounds() const {
    size_t n = 0;
    for (const auto& s : sound_.Started()) n += s.id == 400;
    return n;
  }
  CGUIDialog& AddDialog(uint32_t id) { return Dialog(id, 0, 0, 10, 10); }
  // The input popup as the system dialogs build it.
  CGUIDialog& InputPopup() {
    CGUIDialog& popup = Dialog(kCountBoxDialogId, 350, 300, 200, 90);
    // Starts hidden because a visible input popup blocks the drop altogether.
    popup.visible = 0;
    popup.AddStatic(kCountBoxPrompt, 34, 27, nullptr, 0, 1, nullptr);
    popup.AddIMEEditBox(kCountBoxEntry, nullptr, 12, 100, 34, 45, 100, 16, 1, nullptr);
    popup.AddButton(kCountBoxOkButton, 107, 59, nullptr, 0, 1, nullptr);
    popup.AddButton(kCountBoxCancelButton, 149, 59, nullptr, 0, 1, nullptr);
    // Points the fake port at this same dialog, so the popup the port offers is the one the test
    // inspects.
    inputPopup_.popup = &popup;
    return popup;
  }

  // Each id gets a recognisable text, the letter T followed by the number, so an expected
  // u"T1010161" shows which string was looked up.
  test::StringTableFixture strings_{
      {1010161, 1010195, 1010082, 1030058, 1075009, 1065264, 1074333, 1010081}};
  test::OwnStatePortFake own_;
  test::ItemRulesPortFake items_;
  test::MapLocationPortFake map_;
  test::FeatureWindowPortFake features_;
  test::LocalPlayerPortFake player_;
  test::InputPopupPortFake inputPopup_;
  CGUIDialog* corner_ = nullptr;
};

TEST_F(ItemDropTest, AnOrdinaryItemAsksOnThemeOneRefusesOnTheEventStageAndIsReleasedOnTheme102) {
  Hold(1500, 3, 4);
  // A mark set beforehand makes its removal visible: the press takes it from 9 to -1 even though
  // the held item stays.
  MarkedItemRef = ItemDragRef{9, 1, 1};
  PressOutside();
  EXPECT_EQ(CurrentMessageBoxKind, 37527);
  EXPECT_EQ(PopupText(), u"T1010161");
  EXPECT_EQ(HeldItemRef.itemId, 1500);  // kept until the answer
  EXPECT_EQ(MarkedItemRef.itemId, -1);

  // The kind outlives the press. Without this reset the 37527 of the first press would still be
  // there and the check for "no popup" below would fail.
  CurrentMessageBoxKind = -1;
  const size_t soundsBefore = ErrorSounds();  // the popup played its own
  // The item is still held from the first press. On theme 110, stage 61, the same drop is refused
  // by a notice and a sound, and the drag ends without a question.
  map_.theme = 110;
  map_.stage = 61;
  EXPECT_FALSE(PressOutside());
  EXPECT_EQ(CurrentMessageBoxKind, -1);
  ASSERT_EQ(test::NoticeRecords().size(), 1u);
  EXPECT_EQ(test::NoticeRecords()[0].text, u"T1010195");
  EXPECT_EQ(test::NoticeRecords()[0].life, 1000);
  EXPECT_EQ(ErrorSounds(), soundsBefore + 1);
  EXPECT_EQ(HeldItemRef.itemId, -1);

  // The refusal released the item, so it has to be picked up again. On theme 102 it is let go
  // silently: the record count stays at the 1 left by the previous step.
  Hold(1500, 3, 4);
  map_.theme = 102;
  map_.stage = 0;
  EXPECT_FALSE(PressOutside());
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_EQ(CurrentMessageBoxKind, -1);
  EXPECT_EQ(test::NoticeRecords().size(), 1u);
}

TEST_F(ItemDropTest, Item8800001AsksItsQuantityInTheInputPopup) {
  CGUIDialog& popup = InputPopup();
  Hold(8800001, 3, 2, 20);
  // Set to 1 so that the 0 expected below proves the press cleared it.
  InputPopupSingleItem = 1;
  PressOutside();
  EXPECT_EQ(popup.visible, 1);
  EXPECT_EQ(popup.focus, 1);
  EXPECT_EQ(inputPopup_.drop_answers, 1) << "the popup answers by dropping";
  EXPECT_EQ(std::u16string(popup.GetStatic(kCountBoxPrompt)->text), u"T1010081");
  CGUIIMEEditBox* edit = popup.GetIMEEditBox(kCountBoxEntry);
  EXPECT_EQ(edit->maxBytes, 4);
  EXPECT_EQ(edit->maxWidth, 32);
  // The entry is prefilled with the whole stack: `Hold` stored a count of 20 in pocket 3, slot 2,
  // which gives the text "20".
  EXPECT_EQ(edit->buffer.text, u"20");
  EXPECT_EQ(InputPopupSingleItem, 0);
  EXPECT_EQ(CurrentMessageBoxKind, -1);
  EXPECT_EQ(HeldItemRef.itemId, 8800001);
}

// The neighbouring id, one below the item that asks for a quantity. Even with a stack of 20 it
// gets the ordinary confirmation and the input popup stays hidden.
TEST_F(ItemDropTest, Item8800000TakesTheGeneralPath) {
  CGUIDialog& popup = InputPopup();
  Hold(8800000, 3, 2, 20);
  PressOutside();
  EXPECT_EQ(popup.visible, 0);
  EXPECT_EQ(CurrentMessageBoxKind, 37527);
}

// Here the mark survives as well (9 stays 9), so the visible popup stops the press before the step
// that clears the mark. Over the HUD that step still happens.
TEST_F(ItemDropTest, WithTheInputPopupShownNothingIsDropped) {
  CGUIDialog& popup = InputPopup();
  popup.visible = 1;
  Hold(1500, 3, 4);
  MarkedItemRef = ItemDragRef{9, 1, 1};
  PressOutside();
  EXPECT_EQ(CurrentMessageBoxKind, -1);
  EXPECT_EQ(HeldItemRef.itemId, 1500);
  EXPECT_EQ(MarkedItemRef.itemId, 9);
  EXPECT_TRUE(test::NoticeRecords().empty());
}

// Each row arranges one reason for refusal on freshly reset state and lists what should follow: a
// notice or none, a popup kind or -1, and whether the item stays in hand.
TEST_F(ItemDropTest, TheRefusalsComeInTheirOrder) {
  struct Case {
    const char* name;
    // The lambdas capture nothing, so they convert to a function pointer and work on the fixture
    // passed in. The fixture's members are public for this: a derived test class could not reach
    // protected ones through an `ItemDropTest&`.
    void (*arrange)(ItemDropTest&);
    const char16_t* notice;  // null: none
    int32_t kind;            // popup kind, -1 none
    // True for the event map alone; the other refusals also end the drag.
    bool held;               // the item still held afterwards
  };
  const Case cases[] = {
      {"locked", [](ItemDropTest& t) { t.own_.pockets[3][4].lockValue = 1; }, nullptr,
       kPlainNoticeKind, false},
      {"not droppable", [](ItemDropTest& t) { t.items_.notDroppable.insert(1500); }, u"T1010082",
       -1, false},
      {"use rule", [](ItemDropTest& t) { t.items_.useRules[1500] = 1; }, u"T1010082", -1, false},
      {"blocked player", [](ItemDropTest& t) { t.player_.blocked = true; }, u"T1030058", -1, false},
      {"event map", [](ItemDropTest& t) { t.features_.traGrMap = true; }, u"T1065264", -1, true},
      {"caption entry",
       [](ItemDropTest& t) {
         t.AddDialog(kCaptionsDialogId);
         CaptionEntryList = {{500001, 0}, {500040, 1}, {500041, 1}};
       },
       u"T1074333", -1, false},
      {"runtime quest",
       [](ItemDropTest& t) {
         t.map_.theme = 100;
         t.map_.stage = 41;
         t.features_.runtimeQuest = true;
       },
       u"T1010195", -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the lock that the first row writes into pocket 3, slot 4.
    own_.pockets = {};
    items_.notDroppable.clear();
    items_.useRules.clear();
    player_.blocked = false;
    features_.traGrMap = false;
    features_.runtimeQuest = false;
    map_.theme = 1;
    map_.stage = 0;
    // Empties the notices so that the exact count of 1 below holds for each row by itself.
    MainNoticeLines = CNoticeLines{};
    CurrentMessageBoxKind = -1;
    // The captions dialog added by its row stays open for the row after it, so the list has to be
    // emptied to switch that rule off again.
    CaptionEntryList.clear();
    // `Hold` must come before `arrange`: it overwrites the whole pocket record and would wipe out
    // the lock value the first row sets.
    Hold(1500, 3, 4);
    c.arrange(*this);
    PressOutside();
    if (c.notice == nullptr) {
      EXPECT_TRUE(test::NoticeRecords().empty());
    } else {
      ASSERT_EQ(test::NoticeRecords().size(), 1u);
      EXPECT_EQ(test::NoticeRecords()[0].text, c.notice);
    }
    EXPECT_EQ(CurrentMessageBoxKind, c.kind);
    EXPECT_EQ(HeldItemRef.itemId > 0, c.held);
  }
}

// Theme and stage are judged together: 301/0 and 310/3 refuse, 311/1 and 305/4 do not. For the
// last two the check is just that no notice appeared.
TEST_F(ItemDropTest, SpecialItemsAreRefusedOnTheCrossServerWarMaps) {
  for (auto [theme, stage, refused] : {std::tuple{301, 0, true}, std::tuple{310, 3, true},
                                       std::tuple{311, 1, false}, std::tuple{305, 4, false}}) {
    // Picked up anew on each pass, so that a refusal that lets go of the item cannot leave the
    // next pass without one.
    Hold(8800001, 3, 2, 5);
    MainNoticeLines = CNoticeLines{};
    map_.theme = theme;
    map_.stage = stage;
    PressOutside();
    EXPECT_EQ(!test::NoticeRecords().empty(), refused) << theme << " " << stage;
  }
}

// The press at (900, 700) falls inside the hidden bar's rectangle. The drop is called off and the
// item stays in hand, yet the mark is still cleared.
TEST_F(ItemDropTest, APressOverTheHudDropsNothing) {
  CGUIDialog& hud = Dialog(kMainMenuBarDialogId, 800, 600, 200, 200);
  hud.visible = 0;  // its rectangle counts whether shown or not
  Hold(1500, 3, 4);
  MarkedItemRef = ItemDragRef{9, 1, 1};
  PressOutside();
  EXPECT_EQ(CurrentMessageBoxKind, -1);
  EXPECT_EQ(HeldItemRef.itemId, 1500);
  EXPECT_EQ(MarkedItemRef.itemId, -1);
}

// Three presses at (50, 50), inside the dialog. The item is kept while there is no effect object
// and while the object is on screen; it is released once the object exists but is off screen.
TEST_F(ItemDropTest, InsideADialogTheHeldItemFollowsTheEffectObjectTest) {
  test::DialogObjectsPortFake objects;
  Hold(1500, 3, 4);
  corner_->MsgProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, test::Pt(50, 50));
  EXPECT_EQ(HeldItemRef.itemId, 1500);  // no effect object: kept
  objects.uiEffectObject = true;
  objects.uiEffectOnScreen = true;
  corner_->MsgProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, test::Pt(50, 50));
  EXPECT_EQ(HeldItemRef.itemId, 1500);
  objects.uiEffectOnScreen = false;
  corner_->MsgProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, test::Pt(50, 50));
  EXPECT_EQ(HeldItemRef.itemId, -1);
}

// The inventory list and its neighbours kept in shape by every mouse message.
class ListSyncTest : public test::GuiTest {};

// The button covers 300..320 by 110..130 on screen (dialog at 100, button at 200/10, size 20), so
// (305, 115) hits it. The list's screen rectangle then loses one 37-pixel row, 296 to 259, while
// the `height` member reads 296 again after the message.
TEST_F(ListSyncTest, HoveringTheBagButtonShortensTheInventoryListForItsRectangleOnly) {
  CGUIDialog& inventory = Dialog(kInventoryDialogId, 100, 100, 300, 400);
  CGUIInvenListBox* list = nullptr;
  inventory.AddInvenListBox(kInventoryGrid, 10, 40, 37, 37, 6, 8, &list);
  list->scrollBarWidth = 16;
  CGUIButton* bag = nullptr;
  inventory.AddButton(kInventoryExtendButton, 200, 10, nullptr, 0, 1, &bag);
  bag->SetSize(20, 20);
  inventory.Refresh();

  inventory.MsgProc(nullptr, WM_MOUSEMOVE, 0, test::Pt(305, 115));  // over 11048
  EXPECT_EQ(list->heightCut, 0);  // the tail put the size members back
  EXPECT_EQ(list->height, 8 * 37);
  EXPECT_EQ(list->rcScreen.bottom - list->rcScreen.top, 8 * 37 - 37);  // not rebuilt there
  EXPECT_EQ(list->scrollBar.pageSize, 8);
  EXPECT_EQ(list->scrollBar.height, 8 * 37);
  EXPECT_EQ(list->scrollBar.x, list->rcScreen.right);

  // A move away from the button restores the rectangle to the full 296 pixels, so the shortening
  // lasts just as long as the hover.
  inventory.MsgProc(nullptr, WM_MOUSEMOVE, 0, test::Pt(150, 300));
  EXPECT_EQ(list->rcScreen.bottom - list->rcScreen.top, 8 * 37);
}

// The scroll range follows the count in rows of three: 12 items give 4, 9 give 3 and 7 give 2, so
// the single item left over adds no row. The three counts run on one list, which shows that the
// range also shrinks again.
TEST_F(ListSyncTest, TheGiftPocketListScrollsByItsItemCount) {
  test::FeatureWindowPortFake features;
  CGUIDialog& pocket = Dialog(kSelectBoxDialogId, 0, 0, 300, 400);
  CGUIInvenListBox* list = nullptr;
  pocket.AddInvenListBox(kSelectBoxGrid, 10, 40, 37, 37, 3, 3, &list);
  for (auto [count, end] : {std::pair{12, 4}, std::pair{7, 2}, std::pair{9, 3}}) {
    features.pocketItems50526 = count;
    pocket.MsgProc(nullptr, WM_MOUSEMOVE, 0, test::Pt(250, 350));
    EXPECT_EQ(list->scrollBar.start, 0);
    EXPECT_EQ(list->scrollBar.end, end) << count;
  }
}

TEST_F(ListSyncTest, CardAlbumAndSoulWarriorForwards) {
  test::CardAlbumPortFake album;
  test::FeatureWindowPortFake features;
  CGUIDialog& d = Dialog(kSeanceAlbumWindow, 0, 0, 200, 200);
  d.MsgProc(nullptr, WM_MOUSEMOVE, 0, test::Pt(50, 50));
  EXPECT_TRUE(album.calls.empty());
  // The same move as before is now forwarded, so the album's shown state is what opens the path.
  album.shown = true;
  d.MsgProc(nullptr, WM_MOUSEMOVE, 0, test::Pt(50, 50));
  d.MsgProc(nullptr, WM_RBUTTONDOWN, 0, test::Pt(50, 50));
  // A left press on empty space goes to the album and is taken.
  EXPECT_TRUE(d.MsgProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, test::Pt(50, 50)));
  ASSERT_EQ(album.calls.size(), 3u);
  EXPECT_EQ(album.calls[0].message, static_cast<uint32_t>(WM_MOUSEMOVE));
  EXPECT_EQ(album.calls[1].message, static_cast<uint32_t>(WM_RBUTTONDOWN));
  EXPECT_EQ(album.calls[2].message, static_cast<uint32_t>(WM_LBUTTONDOWN));
  EXPECT_EQ(album.calls[2].id, kSeanceAlbumWindow);

  // While the soul-warrior window is shown every dialog's moves refresh it.
  Dialog(kSoulIconDialogId, 400, 400, 50, 50);
  // Exactly one call is expected because the earlier moves came before the soul dialog existed.
  // The id passed on is that of the dialog that received the move, not of the soul window.
  d.MsgProc(nullptr, WM_MOUSEMOVE, 0, test::Pt(50, 50));
  ASSERT_EQ(features.musaCalls.size(), 1u);
  EXPECT_EQ(features.musaCalls[0].id, kSeanceAlbumWindow);
}

// The statics start at screen heights 110, 130, 150 and 170. The mouse at y = 135 is below the top
// of the second and above the third, so index 1 alone is shown; at (250, 250) none is hit and all
// four are hidden.
TEST_F(ListSyncTest, TheCharacterWindowShowsTheStaticUnderTheMouseOnly) {
  CGUIDialog& d = Dialog(kCharacterDialogId, 100, 100, 300, 300);
  for (uint32_t i = 0; i < 4; ++i)
    d.AddStatic(kCharacterFirstStatTip + i, 10, 10 + 20 * i, nullptr, 0, 1, nullptr);
  d.MsgProc(nullptr, WM_MOUSEMOVE, 0, test::Pt(120, 135));
  for (uint32_t i = 0; i < 4; ++i)
    EXPECT_EQ(d.GetStatic(kCharacterFirstStatTip + i)->visible, i == 1 ? 1 : 0);
  d.MsgProc(nullptr, WM_MOUSEMOVE, 0, test::Pt(250, 250));
  for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(d.GetStatic(kCharacterFirstStatTip + i)->visible, 0);
}

}  // namespace
}  // namespace vaelmoor
