/*
 * Builds the event exchange menus that NPC buttons open, from two constant tables: radio menus
 * with fixed labels, and list menus with scrolling rows. The button id picks a table entry; the
 * button's dialog is closed, the target dialog is cleared and refilled, and the entry's item test
 * decides between the choices and a shortage line. The builders also leave an item id and a menu
 * code in the shared EventExchangeState. An entry without a value for one of these leaves what an
 * earlier menu stored.
 */
#include "ui/events/npc_event_menu_case.h"

#include <array>
#include <string>
#include <vector>

#include "gui/event_notice_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/event_notice_dialogs.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui/inventory/inventory_side_strip.h"

namespace vaelmoor {
namespace {

// Marks a menu that leaves EventMenuCode as it was. It lies outside the codes used in the tables,
// which run from 700000 to 700008.
constexpr uint32_t kNoCode = 0xFFFFFFFFu;
// Named because it is needed twice: as the entry's key in the table and to route this button to
// its own handler.
constexpr uint32_t kShoesMenuButton = 49041;

// A control's id and its position inside the dialog. The Add helpers skip id 0, so an unused place
// in a table entry can be left as {}.
struct Placed {
  uint32_t id = 0;  // 0: none
  int16_t x = 0;
  int16_t y = 0;
};

// A menu of radio choices with a label static beside each.
struct RadioMenu {
  uint32_t button;
  int32_t item;
  bool clearAll;  // every control goes, else only the non-fixed ones
  Placed title;
  int32_t minimum;  // 0: the menu opens when one cell alone holds ten or more
  std::array<Placed, 5> radios;
  std::array<Placed, 6> statics;
  bool lastStaticHidden;
  Placed shortage;
  Placed confirm;
  Placed cancel;
  int16_t closeX;  // -1: no close button; 0: the background's width - 30
  uint32_t code;
};

constexpr std::array<Placed, 5> kTenRadios{{{kEventPageARadio1, 30, 85},
                                            {kEventPageARadio2, 110, 85},
                                            {kEventPageARadio3, 30, 113},
                                            {kEventPageARadio4, 110, 113},
                                            {kEventPageARadio5, 30, 141}}};
constexpr std::array<Placed, 6> kTenStatics{{{kEventPageALabel1, 45, 83},
                                             {kEventPageALabel2, 125, 83},
                                             {kEventPageALabel3, 45, 111},
                                             {kEventPageALabel4, 125, 111},
                                             {kEventPageALabel5, 45, 139},
                                             {kEventPageInfoLine, 22, 180}}};

// The three ids must be consecutive, as only the first is given. The rows stand 28 pixels apart,
// and the unused last two places keep id 0 and are skipped.
constexpr std::array<Placed, 5> ThreeRadios(uint32_t first) {
  return {{{first, 30, 85}, {first + 1, 30, 113}, {first + 2, 30, 141}, {}, {}}};
}
// Each label sits 15 pixels right of its radio and 2 above it: the radio at (30, 113) has its
// label at (45, 111). The fourth place is the info line below the choices, not a label.
constexpr std::array<Placed, 6> ThreeStatics(uint32_t first) {
  return {{{first, 45, 83},
           {first + 1, 45, 111},
           {first + 2, 45, 139},
           {kEventPageEfgInfoLine, 22, 180},
           {},
           {}}};
}

// The button id is the key, and the first match wins. The first three entries have minimum 0 and
// so use the test of single cells; the others compare the pocket's total with their minimum.
// Fields are given by position, so a new field in the struct must be added at the same place in
// each entry.
constexpr RadioMenu kRadioMenus[] = {
    {49018,
     8990035,
     false,
     {kEventPageTitle, 30, 49},
     0,
     kTenRadios,
     kTenStatics,
     false,
     {},
     {kEventOkButton, 62, 282},
     {kEventCancelButton, 107, 282},
     -1,
     kNoCode},
    {49023,
     8990036,
     false,
     {kEventPageTitle, 30, 49},
     0,
     kTenRadios,
     kTenStatics,
     false,
     {},
     {kEventOkButton, 62, 282},
     {kEventCancelButton, 107, 282},
     -1,
     kNoCode},
    {49024,
     8990033,
     false,
     {kEventPageTitle, 30, 49},
     0,
     kTenRadios,
     kTenStatics,
     false,
     {},
     {kEventOkButton, 62, 282},
     {kEventCancelButton, 107, 282},
     -1,
     kNoCode},
    {49034,
     8970001,
     true,
     {kEventPageTitle, 30, 49},
     10,
     ThreeRadios(kEventPageERadio1),
     ThreeStatics(kEventPageELabel1),
     false,
     {kEventPageTooFewLine, 30, 185},
     {kEventPageEApplyButton, 92, 282},
     {kEventCancelButton, 137, 282},
     0,
     700003},
    {49035,
     8970003,
     true,
     {kEventPageTitle, 30, 49},
     8,
     ThreeRadios(kEventPageFRadio1),
     ThreeStatics(kEventPageFLabel1),
     false,
     {kEventPageTooFewLine, 30, 185},
     {kEventPageFApplyButton, 92, 282},
     {kEventCancelButton, 137, 282},
     0,
     700003},
    {49036,
     8970004,
     true,
     {kEventPageTitle, 30, 49},
     5,
     ThreeRadios(kEventPageGRadio1),
     ThreeStatics(kEventPageGLabel1),
     false,
     {kEventPageTooFewLine, 30, 185},
     {kEventPageGApplyButton, 92, 282},
     {kEventCancelButton, 137, 282},
     0,
     700003},
    {kShoesMenuButton,
     8990056,
     false,
     {kEventPageInfoLine, 30, 49},
     1,
     {{{kShoesPageRadio1, 30, 85},
       {kShoesPageRadio2, 30, 108},
       {kShoesPageRadio3, 30, 131},
       {kShoesPageRadio4, 30, 154},
       {}}},
     {{{kShoesPageLabel1, 45, 83},
       {kShoesPageLabel2, 45, 106},
       {kShoesPageLabel3, 45, 129},
       {kShoesPageLabel4, 45, 152},
       {kShoesPageInfoLine, 22, 180},
       {kShoesPageShortageLine, 30, 186}}},
     true,
     {kShoesPageShortageLine, 30, 185},
     {kShoesPageApplyButton, 62, 282},
     {kEventCancelButton, 107, 282},
     174,
     kNoCode},
};

// Selects the condition under which a list menu shows its rows. Only kCount reads the entry's
// pocket, item and minimum; the other tests ignore them, and their items are written into
// MenuTestHolds.
enum class MenuTest : uint8_t { kNone, kCount, kAnyOfFour, kHolidayDress };
// Selects the dialog that the menu is built in; MenuDialogOf holds the mapping.
enum class MenuDialog : uint8_t { kFirst, kSecond, kThird };

// A menu of list rows with four radios beside the rows in view.
struct ListMenu {
  // The button id is the lookup key, and a few ids also have special handling in
  // OnEventExchangeListMenuButton: 49270, 49233 and 49039.
  uint32_t button;
  MenuDialog dialog;
  bool closesNpc;  // closes the NPC dialog itself, with or without a control
  uint32_t title;
  // String ids in display order. A shorter list ends at the first 0, which the aggregate
  // initialisation supplies; a menu may also fill all twenty places, as 49039 does, and then has
  // no terminator.
  std::array<int32_t, 20> rows;
  MenuTest test;
  int32_t pocket;
  int32_t item;
  int32_t minimum;
  uint32_t list;
  // The first of four consecutive ids, one for each row position in view.
  uint32_t firstRadio;
  int16_t listWidth;
  Placed lead;  // shown above the list, added before it
  Placed listStatic;
  bool sized;             // the list static is 216 x 82
  uint32_t hiddenSecond;  // added hidden at (30, 186) with the list
  Placed confirm;
  Placed shortage;
  Placed shortageButton;
  Placed cancel;
  int16_t closeX;  // 0: the background's width - 30
  uint32_t code;
  int32_t itemSet;  // the exchange item set before the test; 0 none
};

// The cancel button of the menus in the first dialog. The menus in the other two dialogs name
// their own ids and positions.
constexpr Placed kCancel{kEventCancelButton, 137, 282};
constexpr Placed kShortage{kEventPageTooFewLine, 30, 186};

// Like the radio table, this is searched by button id and filled by position. `item` and `itemSet`
// are independent: 49073 tests nothing yet sets 8980049, while 49060 tests 8980045 and sets
// nothing. An entry needs at least one row, because the list builder reads the first row without a
// check.
constexpr ListMenu kListMenus[] = {
    {49316,
     MenuDialog::kFirst,
     true,
     kEventPageTitle,
     {1140290, 1140289, 1140293, 1140292, 1140291},
     MenuTest::kCount,
     4,
     8980148,
     2,
     kEventList,
     kEventListRadio1,
     192,
     {},
     {49172, 22, 180},
     false,
     kEventPageShortageLine,
     {kExchangePage49316ApplyButton, 92, 282},
     kShortage,
     {kEventListShortageButton, 92, 282},
     kCancel,
     0,
     700004,
     8980148},
    {49283,
     MenuDialog::kFirst,
     true,
     kEventPageTitle,
     {1140295, 1140294, 1140297, 1140298, 1140296},
     MenuTest::kCount,
     4,
     8980101,
     5,
     kEventList,
     kEventListRadio1,
     192,
     {},
     {kEventPageInfoLine, 22, 180},
     false,
     kEventPageShortageLine,
     {kExchangePage49283ApplyButton, 92, 282},
     kShortage,
     {kEventListShortageButton, 92, 282},
     kCancel,
     0,
     700004,
     8980101},
    {49163,
     MenuDialog::kFirst,
     false,
     49164,
     {1110040, 1110042, 1110041, 1110043},
     MenuTest::kCount,
     4,
     8919001,
     50,
     kEventList,
     kEventListRadio1,
     192,
     {},
     {49166, 22, 180},
     false,
     kEventPageShortageLine,
     {49165, 92, 282},
     kShortage,
     {kEventListShortageButton, 92, 282},
     kCancel,
     0,
     700004,
     8919001},
    {49033,
     MenuDialog::kFirst,
     false,
     kEventPageTitle,
     {1012182, 1012187, 1012172, 1012173, 1012176, 1012180, 1012183, 1012186, 1012149, 1012174,
      1012178, 1012185},
     MenuTest::kCount,
     4,
     8990049,
     5,
     kEventList,
     kEventListRadio1,
     192,
     {},
     {kEventPageInfoLine, 22, 180},
     false,
     kEventPageShortageLine,
     {kEventPageDApplyButton, 92, 282},
     kShortage,
     {kEventListShortageButton, 92, 282},
     kCancel,
     0,
     700004,
     8990049},
    {49223,
     MenuDialog::kFirst,
     false,
     49222,
     {1012096, 1012099, 1012097, 1012098},
     MenuTest::kCount,
     4,
     8990124,
     1,
     49224,
     49226,
     192,
     {},
     {49225, 30, 180},
     false,
     kEventPageShortageLine,
     {49230, 92, 282},
     kShortage,
     {49231, 92, 282},
     kCancel,
     0,
     700006,
     8990124},
    {49235,
     MenuDialog::kFirst,
     false,
     49236,
     {300113, 300114, 300111, 300112},
     MenuTest::kAnyOfFour,
     4,
     0,
     1,
     49237,
     49239,
     192,
     {},
     {49238, 30, 180},
     false,
     kEventPageShortageLine,
     {49243, 92, 282},
     {49245, 30, 186},
     {49244, 92, 282},
     kCancel,
     0,
     700008,
     0},
    {49089,
     MenuDialog::kFirst,
     false,
     70398,
     {1110026, 1110028, 1110027, 1110031, 1110032, 1110030, 1110029},
     MenuTest::kCount,
     3,
     8890102,
     1,
     70401,
     70404,
     192,
     {70399, 30, 186},
     {},
     false,
     0,
     {70402, 92, 282},
     {70400, 30, 186},
     {},
     kCancel,
     0,
     700001,
     0},
    {49204,
     MenuDialog::kFirst,
     false,
     70398,
     {1110033, 1110035, 1110034, 1110038, 1110039, 1110037, 1110036},
     MenuTest::kCount,
     3,
     8890102,
     1,
     70401,
     70404,
     192,
     {70520, 30, 186},
     {},
     false,
     0,
     {70518, 92, 283},
     {70400, 30, 186},
     {},
     kCancel,
     0,
     700002,
     0},
    {49270,
     MenuDialog::kFirst,
     true,
     49271,
     {1140210, 1140211, 1140208, 1140209, 1140212, 1140215, 1140214, 1140213, 1140216, 1140217},
     MenuTest::kNone,
     0,
     0,
     0,
     kEventPageHList,
     kEventPageHRadio1,
     192,
     {},
     {49273, 22, 180},
     true,
     0,
     {49272, 92, 282},
     {},
     {},
     kCancel,
     0,
     700007,
     0},
    {49233,
     MenuDialog::kFirst,
     true,
     kReturningGiftTitle,
     {1140228, 1140229, 1140230, 1140231, 1140232},
     MenuTest::kNone,
     0,
     0,
     0,
     kEventList,
     kEventListRadio1,
     192,
     {},
     {kReturningGiftText, 22, 180},
     true,
     kEventPageShortageLine,
     {kReturningGiftOkButton, 92, 282},
     {},
     {},
     kCancel,
     0,
     700007,
     0},
    {49039,
     MenuDialog::kFirst,
     false,
     kEventPageHTitle,
     {1012167, 1012169, 1012170, 1012163, 1012164, 1012154, 1012162, 1012158, 1012160, 1012168,
      1012156, 1012166, 1012161, 1012152, 1012155, 1012165, 1012157, 1012151, 1012159, 1012153},
     MenuTest::kNone,
     0,
     0,
     0,
     kEventPageHList,
     kEventPageHRadio1,
     192,
     {},
     {kEventPageHInfoLine, 22, 180},
     false,
     kEventPageShortageLine,
     {kEventPageHApplyButton, 92, 282},
     {},
     {},
     kCancel,
     0,
     700005,
     0},
    {49043,
     MenuDialog::kSecond,
     false,
     kHolidayDressTitle,
     {1074543, 1074542, 1074541, 1074547, 1074546, 1074545},
     MenuTest::kHolidayDress,
     4,
     0,
     0,
     kEventChoiceList,
     kHolidayDressRadio1,
     192,
     {},
     {kHolidayDressInfoLine, 22, 180},
     false,
     kHolidayDressShortageLine,
     {kHolidayDressApplyButton, 92, 283},
     {kHolidayDressShortageLine, 30, 185},
     {kHolidayDressShortageButton, 92, 283},
     {kEventChoiceCancelButton, 137, 283},
     0,
     kNoCode,
     0},
    {49060,
     MenuDialog::kThird,
     false,
     kGoldPigTitle,
     {1012171, 1012173, 1012176, 1012180, 1012183},
     MenuTest::kCount,
     4,
     8980045,
     10,
     kEventChoiceSecondList,
     kGoldPigRadio1,
     130,
     {},
     {kGoldPigInfoLine, 22, 180},
     false,
     kGoldPigShortageLine,
     {kGoldPigApplyButton, 62, 283},
     {kGoldPigShortageLine, 30, 185},
     {kGoldPigShortageButton, 62, 283},
     {kEventChoiceSecondCancelButton, 107, 283},
     174,
     kNoCode,
     0},
    {49063,
     MenuDialog::kFirst,
     false,
     kEventPageTitle,
     {1012148, 1012177, 1012184, 1012150, 1012175, 1012179, 1012181},
     MenuTest::kCount,
     3,
     8890065,
     10,
     kEventList,
     kEventListRadio1,
     192,
     {},
     {kEventPageInfoLine, 22, 180},
     false,
     kEventPageShortageLine,
     {kCandyPageApplyButton, 92, 282},
     {kEventPageTooFewLine, 30, 185},
     {kEventListShortageButton, 92, 282},
     kCancel,
     0,
     kNoCode,
     0},
    {49054,
     MenuDialog::kFirst,
     false,
     kEventPageTitle,
     {1110055, 1110057, 1110056, 1110058, 1110060, 1110059},
     MenuTest::kCount,
     4,
     8980044,
     30,
     kEventPageJList,
     kEventPageJRadio1,
     192,
     {},
     {kEventPageInfoLine, 22, 180},
     false,
     kEventPageShortageLine,
     {kEventPageJApplyButton, 92, 282},
     kShortage,
     {kEventPageJShortageButton, 92, 282},
     kCancel,
     0,
     700000,
     8980044},
    {49087,
     MenuDialog::kFirst,
     false,
     kEventPageTitle,
     {1110062, 1110063, 1110061, 1110064, 1110065},
     MenuTest::kCount,
     4,
     8980050,
     10,
     kEventPageTList,
     kEventPageTRadio1,
     192,
     {},
     {kEventPageInfoLine, 22, 180},
     false,
     kEventPageShortageLine,
     {kEventPageTApplyButton, 92, 282},
     kShortage,
     {kEventPageTShortageButton, 92, 282},
     kCancel,
     0,
     kNoCode,
     8980050},
    // The sports event's ten choices; its confirm button exchanges item 8980049.
    {49073,
     MenuDialog::kFirst,
     false,
     kEventPageTitle,
     {1110044, 1110045, 1110046, 1110047, 1110048, 1110049, 1110050, 1110051, 1110052, 1110053},
     MenuTest::kNone,
     0,
     0,
     0,
     kEventList,
     kEventListRadio1,
     192,
     {},
     {kEventPageInfoLine, 22, 180},
     false,
     kEventPageShortageLine,
     {49074, 92, 282},
     {},
     {},
     kCancel,
     0,
     kNoCode,
     8980049},
};

// The second row set of the guide list, for a player who carries one of the guide's items.
constexpr int32_t kGuideRowsB[] = {1140220, 1140221, 1140218, 1140219, 1140222,
                                   1140225, 1140224, 1140223, 1140226, 1140227};
// Two places are searched for these items, with different results: a worn one refuses the guide
// menu, a carried one only switches it to the second row set.
constexpr int32_t kGuideItems[] = {8010051, 8030051, 8060051, 8070051, 7940051};

// Adds up all stacks of the item in the pocket, so a minimum can be met by several cells together.
// Pockets are numbered from 1 here, while the state's array starts at 0.
int32_t PocketTotal(int32_t pocket, int32_t item) {
  return CountItemStacksInPocket(pocket, item).total;
}

bool GuideItemWorn() {
  if (g_pMyInfoState == nullptr) return false;
  for (const ItemData& worn : g_pMyInfoState->Pockets().equipment)
    for (int32_t item : kGuideItems)
      if (worn.itemId == item) return true;
  return false;
}

// Looks in pockets[0], which is pocket 1. The guide list's confirmation searches the same pocket
// to decide whether to add 10 to the row, so the two searches must stay alike.
bool GuideItemCarried() {
  if (g_pMyInfoState == nullptr) return false;
  for (const ItemData& cell : g_pMyInfoState->Pockets().pockets[0])
    for (int32_t item : kGuideItems)
      if (cell.itemId == item) return true;
  return false;
}

// Both ends of the id range are included. Each item must reach the minimum by itself: with a
// minimum of 10, six of one item and six of the next do not pass.
bool AnyAtLeast(int32_t first, int32_t last, int32_t minimum) {
  for (int32_t item = first; item <= last; ++item)
    if (PocketTotal(4, item) >= minimum) return true;
  return false;
}

bool MenuTestHolds(const ListMenu& m) {
  switch (m.test) {
    case MenuTest::kNone:
      return true;
    case MenuTest::kCount:
      return PocketTotal(m.pocket, m.item) >= m.minimum;
    case MenuTest::kAnyOfFour:
      return AnyAtLeast(8990111, 8990114, 1);
    case MenuTest::kHolidayDress:
      // All four parts must hold: one 8980034, fifty 8980035, one 8980036, and ten of a single
      // item out of 8980037 to 8980040.
      return PocketTotal(4, 8980034) >= 1 && PocketTotal(4, 8980035) >= 50 &&
             PocketTotal(4, 8980036) >= 1 && AnyAtLeast(8980037, 8980040, 10);
  }
  // Reached only by a value outside the enumeration, which counts as a failed test.
  return false;
}

CGUIDialog& MenuDialogOf(MenuDialog which) {
  switch (which) {
    case MenuDialog::kSecond:
      return GetEventNoticeDialogs().EventChoiceDialog;
    case MenuDialog::kThird:
      return GetEventNoticeDialogs().EventChoiceSecondDialog;
    case MenuDialog::kFirst:
      // Leaves the switch for the shared return below, so a value outside the enumeration also
      // ends at the event dialog.
      break;
  }
  return GetEventTitleDialogs().EventDialog;
}

void AddPlacedStatic(CGUIDialog& d, const Placed& p, uint8_t shown) {
  if (p.id == 0) return;
  CGUIStatic* s = nullptr;
  d.AddStatic(p.id, p.x, p.y, nullptr, 0, 0, &s);
  // Visibility is set after the control exists, which lets a menu add a line hidden under an id
  // that can be looked up and shown later.
  if (s != nullptr) s->visible = shown;
}

void AddPlacedButton(CGUIDialog& d, const Placed& p, std::u16string_view sprite) {
  if (p.id != 0) d.AddButton(p.id, p.x, p.y, GuiSprite(sprite), 0, 1, nullptr);
}

void AddMenuRadio(CGUIDialog& d, const Placed& p, bool checked) {
  if (p.id == 0) return;
  d.AddRadioButton(p.id, 1, p.x, p.y, GuiSprite(u"Radio_Setting.spr"), 0, 0, checked ? 1 : 0,
                   nullptr);
}

void AddCloseButton(CGUIDialog& d, int16_t closeX) {
  // Only a positive closeX is taken as a position; 0 and negative values give the place 30 pixels
  // left of the background's right edge. A menu that wants no close button must therefore not call
  // this at all.
  const int32_t x = closeX > 0 ? closeX : GuiFileWidth(u"Dialog_Event.spr") - 30;
  d.AddButton(1, x, 7, GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);
}

// The button's dialog closes; the menu is built only when there is one.
bool CloseButtonDialog(CGUIControl* control) {
  // False tells the caller that nothing was closed. The radio menus and the shoes menu treat that
  // answer differently.
  if (control == nullptr || control->dialog == nullptr) return false;
  CGUIDialog::ClearFocus();
  // The hover mark is cleared before the dialog hides, so that the button is not still marked as
  // hovered when the dialog is shown again.
  control->mouseOver = 0;
  control->dialog->SetVisible(0);
  return true;
}

void FillRadioMenu(const RadioMenu& m) {
  CGUIDialog& d = GetEventTitleDialogs().EventDialog;
  CGUIDialog::ClearFocus();
  d.SetVisible(1);
  if (m.clearAll)
    d.RemoveAllControls();
  else
    d.RemoveNonFixedControls();
  AddPlacedStatic(d, m.title, 1);
  EventExchangeState& state = GetEventExchangeState();
  // Stored before the item test, so the shared state names this menu's item even when only the
  // shortage line is shown.
  state.EventExchangeItemId = static_cast<uint32_t>(m.item);
  bool open = false;
  // Minimum 0 selects a different test, not an empty one. Cells of 6 and 7 make 13 and would pass
  // a total of 10, but here neither cell holds ten, so the menu stays shut.
  if (m.minimum == 0) {
    // Each cell is judged alone; a short cell shows the shortage line once.
    const PocketStacks stacks = CountItemStacksInPocket(4, m.item);
    bool short_cell = false;
    if (g_pMyInfoState != nullptr && stacks.firstCell >= 0) {
      // Index 3 is pocket 4, the pocket counted just above, so firstCell and lastCell fit this
      // array. Other items may lie between the two cells, hence the id test in the loop.
      const auto& cells = g_pMyInfoState->Pockets().pockets[3];
      for (int32_t i = stacks.firstCell; i <= stacks.lastCell; ++i) {
        const ItemData& cell = cells[static_cast<size_t>(i)];
        if (cell.itemId != m.item) continue;
        if (ItemStackCount(cell) >= 10)
          open = true;
        else
          short_cell = true;
      }
    }
    if (short_cell) AddPlacedStatic(d, {kEventPageTooFewLine, 30, 85}, 1);
    // A firstCell below 0 means that the item was not found at all, which gets its own line
    // instead of the shortage line.
    if (stacks.firstCell < 0) AddPlacedStatic(d, {kEventPageNoItemLine, 30, 85}, 1);
  } else {
    open = PocketTotal(4, m.item) >= m.minimum;
    if (!open) AddPlacedStatic(d, m.shortage, 1);
  }
  if (open) {
    // The first radio starts checked, so a choice is marked as soon as the page opens.
    bool first = true;
    for (const Placed& r : m.radios) {
      AddMenuRadio(d, r, first);
      first = false;
    }
    for (size_t i = 0; i < m.statics.size(); ++i) {
      // The shoes menu uses the same id for its hidden last static and for its shortage line. The
      // two are never added together, because the shortage line belongs to the branch where the
      // menu did not open.
      const bool hidden = m.lastStaticHidden && i + 1 == m.statics.size();
      AddPlacedStatic(d, m.statics[i], hidden ? 0 : 1);
    }
  }
  // Confirm and cancel are added whatever the item test said. The list menus differ: there a
  // shortage button takes the confirm button's place.
  AddPlacedButton(d, m.confirm, u"btn_ok.spr");
  AddPlacedButton(d, m.cancel, u"btn_Cancel.spr");
  if (m.closeX >= 0) AddCloseButton(d, m.closeX);
  if (m.code != kNoCode) state.EventMenuCode = m.code;
  if (d.visible) d.Refresh();
}

// The six radio menus: built only in place of the button's dialog (a button without one does
// nothing else).
bool OnEventExchangeMenuButton(const RadioMenu& m, CGUIControl* control) {
  if (CloseButtonDialog(control)) FillRadioMenu(m);
  return true;
}

// The shoes menu (49041) closes the button's dialog when there is one and is built in any case.
bool OnEventExchangeMenuButtonB(CGUIControl* control) {
  // The result is dropped on purpose: the menu is built even when no dialog was closed.
  CloseButtonDialog(control);
  for (const RadioMenu& m : kRadioMenus)
    if (m.button == kShoesMenuButton) FillRadioMenu(m);
  return true;
}

void AddMenuList(CGUIDialog& d, const ListMenu& m, const std::vector<std::u16string>& rows) {
  CGUIListControl* list = nullptr;
  // The height of 104 is four rows of 26, which is why exactly four radios stand beside the list.
  d.AddListControl(m.list, 54, 73, m.listWidth, 104, 1, nullptr, 0, 0, &list);
  if (list != nullptr) {
    list->scrollBarWidth = 16;
    list->rowHeight = 26;
    list->SetColumnWidth(0, 200);
    list->AddRow(rows[0], 0xFFFFFFFFu, 0, 1);
  }
  // The radios follow the row height: y 81, 107, 133 and 159. They belong to positions in view,
  // not to fixed rows, so scrolling changes the row that a radio stands beside.
  for (uint32_t i = 0; i < 4; ++i)
    AddMenuRadio(d, {m.firstRadio + i, 30, static_cast<int16_t>(81 + 26 * i)}, i == 0);
  if (list == nullptr) return;
  list->SelectRow(0);
  for (size_t i = 1; i < rows.size(); ++i) list->AddRow(rows[i], 0xFFFFFFFFu, 0, 1);
  // Called last, so that the rectangles take in the rows added since the first one.
  list->UpdateRects();
}

bool OnEventExchangeListMenuButton(const ListMenu& m, CGUIControl* control) {
  // These refusals come before anything is closed or cleared, so the player keeps the dialog that
  // the button was pressed in.
  if (m.button == 49270 && GuideItemWorn()) {
    ShowTextBox(1140016);
    return true;
  }
  if (m.button == 49233) {
    const EventExchangeState& s = GetEventExchangeState();
    // Grades 1 to 4 may go on; 0 or 5 gets the box. The grade is tested before the block, so only
    // one box appears when both apply.
    if (s.EventMenuGrade < 1 || s.EventMenuGrade > 4) {
      ShowTextBox(1130111);
      return true;
    }
    if (s.EventMenuBlocked != 0) {
      ShowTextBox(1016041);
      return true;
    }
  }
  std::vector<std::u16string> rows;
  // The second set has ten entries, as many as menu 49270 has rows, and the index runs over both.
  // They must stay equal in length and order: row 0 is 1140210 or 1140220.
  const bool second_set = m.button == 49270 && GuideItemCarried();
  for (size_t i = 0; i < m.rows.size() && m.rows[i] != 0; ++i)
    rows.push_back(StringText(second_set ? kGuideRowsB[i] : m.rows[i]));
  if (m.closesNpc) {
    CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
    CGUIDialog::ClearFocus();
    // The button is looked up in the NPC dialog by its id, because `control` may be null on this
    // path.
    if (CGUIButton* own = npc.GetButton(m.button)) own->mouseOver = 0;
    npc.SetVisible(0);
  } else if (control == nullptr || control->dialog == nullptr) {
    // Without a dialog to replace, the menu is not built, yet the button still counts as handled.
    return true;
  } else if (m.button == 49039 && control->dialog->id == kInventoryDialogId) {
    // Reached through the bag's side strip: the strip folds and the bag stays.
    ResetInventorySideStrip();
  } else {
    CloseButtonDialog(control);
  }
  CGUIDialog& d = MenuDialogOf(m.dialog);
  CGUIDialog::ClearFocus();
  d.SetVisible(1);
  // Fixed controls go as well, so the title, cancel and close buttons are added anew below for
  // each menu.
  d.RemoveAllControls();
  d.AddStatic(m.title, 30, 49, nullptr, 0, 0, nullptr);
  EventExchangeState& state = GetEventExchangeState();
  // An entry with itemSet 0 leaves the item that an earlier menu stored.
  if (m.itemSet != 0) state.EventExchangeItemId = static_cast<uint32_t>(m.itemSet);
  if (MenuTestHolds(m)) {
    AddPlacedStatic(d, m.lead, 1);
    AddMenuList(d, m, rows);
    CGUIStatic* first = nullptr;
    if (m.listStatic.id != 0)
      d.AddStatic(m.listStatic.id, m.listStatic.x, m.listStatic.y, nullptr, 0, 0, &first);
    // Added hidden at the usual place of the shortage line. It exists only on the page with
    // choices, since the other branch shows the menu's own shortage line.
    if (m.hiddenSecond != 0) AddPlacedStatic(d, {m.hiddenSecond, 30, 186}, 0);
    if (first != nullptr && m.sized) {
      first->width = 216;
      first->height = 82;
    }
    AddPlacedButton(d, m.confirm, u"btn_ok.spr");
  } else {
    AddPlacedStatic(d, m.shortage, 1);
    // A menu without a shortage button has id 0 here, and then only cancel and close remain, as
    // for 49089.
    AddPlacedButton(d, m.shortageButton, u"btn_ok.spr");
  }
  AddPlacedButton(d, m.cancel, u"btn_Cancel.spr");
  AddCloseButton(d, m.closeX);
  // Set on the shortage page too, so the code names the menu that is open, not whether its choices
  // were offered.
  if (m.code != kNoCode) state.EventMenuCode = m.code;
  if (d.visible) d.Refresh();
  return true;
}

}  // namespace

bool ShowNpcEventMenu(uint32_t button, CGUIControl* control) {
  // Must come before the search: the shoes menu is also in the radio table, and the general
  // handler would build nothing for a button without a dialog.
  if (button == kShoesMenuButton) return OnEventExchangeMenuButtonB(control);
  for (const RadioMenu& m : kRadioMenus)
    if (m.button == button) return OnEventExchangeMenuButton(m, control);
  for (const ListMenu& m : kListMenus)
    if (m.button == button) return OnEventExchangeListMenuButton(m, control);
  // False means only that the id belongs to no menu. A known button gives true even when the menu
  // was refused or not built.
  return false;
}

bool NpcEventMenuCase::OnGuiEvent(GuiEvent& event) {
  // The result is not needed, because the event is reported as handled either way.
  ShowNpcEventMenu(event.id, event.control);
  // The event dialog was refreshed by the menu; the button's own dialog is hidden.
  return true;
}

}  // namespace vaelmoor
