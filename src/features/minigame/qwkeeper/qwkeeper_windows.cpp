/*
 * Builds the three windows of the game and writes into their lists. CreateWindows loads the
 * sprites, then lays out the 1P, 2P and ranking windows in the same way: begin, add controls,
 * register with the GUI manager. After that, SetList1 and SetList2 add text lines for the rest of
 * the game, and ShowRanking turns one ranking table into rows. Controls are looked up by id on
 * each use, so the ids given at creation are the link between the two halves.
 */
#include "features/minigame/qwkeeper/qwkeeper_windows.h"

#include <algorithm>
#include <cstring>

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/text_wrap.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// The number is a slot in the global sprite table. CreateWindows uses the same numbers for
// backgrounds and buttons, so a change has to be made in both places.
constexpr GuiSpriteFile kKeeperWindowSprites[] = {
    {522, u"QWKeeper_1P_UI.spr"},           {524, u"QWKeeper_1P_UI_startbtn.spr"},
    {530, u"QWKeeper_Ranking.spr"},         {526, u"QWKeeper_1P_UI_exitbtn.spr"},
    {523, u"QWKeeper_2P_UI.spr"},           {525, u"QWKeeper_2P_UI_startbtn.spr"},
    {527, u"QWKeeper_2P_UI_exitbtn.spr"},   {528, u"QWKeeper_2P_UI_readybtn.spr"},
    {529, u"QWKeeper_2P_UI_getoutbtn.spr"}, {531, u"QWKeeper_UI_Ranking.spr"},
    {532, u"QWKeeper_Rank_Todaybtn.spr"},   {533, u"QWKeeper_Rank_Totalbtn.spr"},
};

struct KeeperTrickText {
  int32_t name;
  int32_t desc;
};
// Indexed like Tricks; the numbers are string table ids.
constexpr KeeperTrickText kKeeperTrickTexts[6] = {{1015566, 1034027}, {1090056, 1073081},
                                                  {1074324, 1010108}, {1074162, 1090049},
                                                  {1112008, 1074202}, {1090055, 1090050}};

// Text colours of ranks 1 to 3; the rows after them share kKeeperRowColour.
constexpr uint32_t kKeeperRowColours[3] = {0xFFECFF4Cu, 0xFFFF9001u, 0xFFFF3C22u};
constexpr uint32_t kKeeperRowColour = 0xFF00ADBCu;
// Wrap width of list 2: the list is 207 pixels wide, its scroll bar takes 16 of them, and 187
// leaves 4 spare.
constexpr int32_t kKeeperList2Width = 187;

jSprite* KeeperSlot(int32_t slot) {
  return &GlobalSpriteTable()[static_cast<size_t>(slot)];
}

// The window's id, callback, background and size, centred on the screen.
void BeginKeeperWindow(CGUIDialog& d, uint32_t id, int32_t background) {
  BeginDialog(d, id, KeeperSlot(background));
  // Width and height come from BeginDialog, so the centring has to follow it.
  d.x = GetScreenWidth() / 2 - d.width / 2;
  d.y = GetScreenHeight() / 2 - d.height / 2;
  d.UpdateRect();
}

void AddKeeperStatic(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t w = 0,
                     int32_t h = 0) {
  CGUIStatic* s = nullptr;
  d.AddStatic(id, x, y, nullptr, 0, 1, &s);
  // A width of 0 leaves the size as AddStatic set it; `h` counts only together with a positive
  // `w`.
  if (s != nullptr && w > 0) s->SetSize(w, h);
}

void AddKeeperButton(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t slot) {
  d.AddButton(id, x, y, KeeperSlot(slot), 0, 1, nullptr);
}

void AddKeeperList(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t w, int32_t h) {
  CGUIListBox* list = nullptr;
  d.AddListBox(id, x, y, w, h, nullptr, 0, 0, &list);
  if (list == nullptr) return;
  list->scrollBarWidth = 16;
  list->rowHeight = 16;
  // Comes after the scroll bar width and row height, so that the layout takes them in.
  list->UpdateRects();
}

// The two ranking lists share one place and start hidden; ShowRanking shows one and hides the
// other. Ten rows of 23 pixels take 230 of the 262.
void AddKeeperRankList(CGUIDialog& d, uint32_t id) {
  CGUIListControl* list = nullptr;
  d.AddListControl(id, 126, 84, 244, 262, 10, nullptr, 0, 0, &list);
  if (list == nullptr) return;
  list->scrollBarWidth = 16;
  list->rowHeight = 23;
  list->visible = 0;
  // Widths for columns 0 to 2. ShowRanking also fills column 3, whose width is left to the
  // control.
  const int32_t widths[] = {88, 47, 37};
  for (int32_t c = 0; c < 3; ++c) list->SetColumnWidth(c, widths[c]);
}

void FinishKeeperWindow(CGUIDialog& d) {
  d.Refresh();
  // The manager's list gets the window's address, so the window must outlive its entry. The check
  // keeps a second call from registering it twice.
  if (GUIManager.dialogList.IndexOf(&d) < 0) GUIManager.dialogList.Add(&d);
}

void CopyKeeperText(char16_t* out, size_t capacity, int32_t id) {
  // Clearing the whole buffer and copying at most capacity - 1 characters keeps the text
  // terminated: 40 characters into a buffer of 32 give 31 and a zero. `capacity` must be at least
  // 1, or the subtraction wraps around.
  std::fill_n(out, capacity, u'\0');
  const std::u16string_view text = StringText(id);
  std::copy_n(text.begin(), std::min(text.size(), capacity - 1), out);
}

CGUIListBox* KeeperList(const CGUIDialog& window, uint32_t id) {
  return static_cast<CGUIListBox*>(window.GetControl(id, kGuiListBox));
}

}  // namespace

std::span<const GuiSpriteFile> QWKeeperGame::WindowSpriteFiles() {
  return kKeeperWindowSprites;
}

void QWKeeperGame::CreateWindows() {
  // Comes first because the windows and buttons below are built from these sprite slots.
  LoadGuiSpriteFiles(kKeeperWindowSprites);

  CGUIDialog& one = OnePlayerWindow;
  BeginKeeperWindow(one, kKeeperOnePlayerWindow, 522);
  AddKeeperButton(one, kKeeperOnePlayerExit, 588, 14, 526);
  AddKeeperButton(one, kKeeperRankingRequest, 518, 14, 530);
  AddKeeperButton(one, kKeeperOnePlayerStart, 417, 65, 524);
  AddKeeperStatic(one, kKeeperOnePlayerTricks, 479, 216, 152, 38);
  AddKeeperStatic(one, kKeeperOnePlayerPanel, 581, 158);
  AddKeeperStatic(one, kKeeperOnePlayerGauge, 365, 52);
  // 328 pixels for 8 cells gives the 41-pixel cell by which the 1P movement code steps.
  AddKeeperStatic(one, kKeeperOnePlayerBoard, 23, 56, 328, 328);
  AddKeeperStatic(one, kKeeperOnePlayerValue0, 479, 145);
  AddKeeperStatic(one, kKeeperOnePlayerValue1, 479, 116);
  AddKeeperStatic(one, kKeeperOnePlayerValue2, 479, 174);
  // SoulBursts and LaunchFlyingSoul aim at the middle of this control with a fixed 17, so a new
  // size has to be carried over there.
  AddKeeperStatic(one, kKeeperOnePlayerSoulItem, 433, 216, 34, 34);
  AddKeeperList(one, kKeeperList1, 424, 268, 208, 85);
  FinishKeeperWindow(one);

  CGUIDialog& two = TwoPlayerWindow;
  BeginKeeperWindow(two, kKeeperTwoPlayerWindow, 523);
  AddKeeperButton(two, kKeeperGetOut, 448, 14, 529);
  AddKeeperButton(two, kKeeperTwoPlayerExit, 588, 14, 527);
  AddKeeperButton(two, kKeeperRankingRequest, 518, 14, 530);
  AddKeeperButton(two, kKeeperTwoPlayerStart, 23, 162, 525);
  AddKeeperButton(two, kKeeperTwoPlayerReady, 561, 162, 528);
  AddKeeperStatic(two, kKeeperTricksA, 26, 50, 71, 108);
  AddKeeperStatic(two, kKeeperTricksB, 564, 50, 71, 108);
  AddKeeperStatic(two, kKeeperTrickPictureA, 161, 147);
  AddKeeperStatic(two, kKeeperTrickPictureB, 497, 147);
  AddKeeperStatic(two, kKeeperGaugeA, 279, 246);
  AddKeeperStatic(two, kKeeperGaugeB, 338, 246);
  // 248 / 8 gives 31 pixels a cell, against 41 in the 1P window.
  AddKeeperStatic(two, kKeeperBoardA, 20, 238, 248, 248);
  AddKeeperStatic(two, kKeeperBoardB, 394, 238, 248, 248);
  AddKeeperStatic(two, kKeeperValue1A, 46, 218);
  AddKeeperStatic(two, kKeeperValue0A, 115, 218);
  AddKeeperStatic(two, kKeeperValue2A, 226, 218);
  AddKeeperStatic(two, kKeeperValue1B, 421, 218);
  AddKeeperStatic(two, kKeeperValue0B, 490, 218);
  AddKeeperStatic(two, kKeeperValue2B, 599, 218);
  AddKeeperStatic(two, kKeeperSoulCounterA, 283, 210, 34, 34);
  AddKeeperStatic(two, kKeeperSoulCounterB, 343, 210, 34, 34);
  two.AddIMEEditBox(kKeeperChatLine, u"", 40, 360, 226, 172, 200, 18, 1, nullptr);
  AddKeeperList(two, kKeeperList2, 228, 54, 207, 108);
  FinishKeeperWindow(two);

  CGUIDialog& rank = RankingWindow;
  BeginKeeperWindow(rank, kKeeperRankingWindow, 531);
  // Placed from the right edge, which is known because BeginKeeperWindow has already set the
  // width.
  AddKeeperButton(rank, kKeeperRankingClose, rank.width - 30, 7, kCloseDialogSlot);
  rank.AddRadioButton(kKeeperRankingToday, 1, 48, 16, KeeperSlot(532), 0, 1, 0, nullptr);
  rank.AddRadioButton(kKeeperRankingTotal, 1, 179, 16, KeeperSlot(533), 0, 1, 0, nullptr);
  AddKeeperStatic(rank, kKeeperRankingOwnEntry, 82, 325);
  AddKeeperRankList(rank, kKeeperRankingTodayList);
  AddKeeperRankList(rank, kKeeperRankingTotalList);
  FinishKeeperWindow(rank);

  SetUpTricks();
  // The texts are written after SetUpTricks, so they are what these two fields end up holding.
  // kKeeperTrickTexts needs an entry for each element of Tricks.
  for (size_t i = 0; i < Tricks.size(); ++i) {
    CopyKeeperText(Tricks[i].Name, std::size(Tricks[i].Name), kKeeperTrickTexts[i].name);
    CopyKeeperText(Tricks[i].Desc, std::size(Tricks[i].Desc), kKeeperTrickTexts[i].desc);
  }
}

void QWKeeperGame::HideWindows() {
  for (CGUIDialog* w : {&RankingWindow, &OnePlayerWindow, &TwoPlayerWindow}) {
    w->SetVisible(0);
    w->OnFocusOut();
  }
}

void QWKeeperGame::SetList1(const std::u16string& text, uint32_t colour) {
  CGUIListBox* list = KeeperList(OnePlayerWindow, kKeeperList1);
  // Text that arrives while the list is missing or its own visible flag is 0 is dropped, not kept
  // for later. The flag of the window is not looked at.
  if (list == nullptr || list->visible == 0) return;
  list->AddItem(text.c_str(), colour, 0);
  list->UpdateRects();
  list->scrollBar.ScrollToEnd();
}

void QWKeeperGame::SetList2(const std::u16string& text, uint32_t colour) {
  CGUIListBox* list = KeeperList(TwoPlayerWindow, kKeeperList2);
  if (list == nullptr || list->visible == 0) return;
  // Long text becomes several rows here, unlike in SetList1, which adds it as one item.
  for (const std::u16string& line :
       WrapTextPieces(GetGuiServices().textRenderer, text, kKeeperList2Width)) {
    list->AddItem(line.c_str(), colour, 0);
    list->UpdateRects();
  }
  list->scrollBar.ScrollToEnd();
}

void QWKeeperGame::ShowRanking(int32_t page) {
  if (page < 0 || page > 1) return;
  CGUIDialog& w = RankingWindow;
  // The window is centred on opening alone, so changing the page does not move it.
  if (w.visible == 0) {
    w.SetVisible(1);
    w.OnFocusIn();
    w.x = GetScreenWidth() / 2 - w.width / 2;
    w.y = GetScreenHeight() / 2 - w.height / 2;
    w.UpdateRect();
    w.Refresh();
  }
  auto* today =
      static_cast<CGUIListControl*>(w.GetControl(kKeeperRankingTodayList, kGuiListControl));
  auto* total =
      static_cast<CGUIListControl*>(w.GetControl(kKeeperRankingTotalList, kGuiListControl));
  // Both lists are emptied first; otherwise a repeated call would add ten more rows.
  for (CGUIListControl* list : {today, total})
    if (list != nullptr) list->RemoveAllRows();
  // Page 0 is the total ranking, page 1 today's.
  CGUIListControl* shown = page == 0 ? total : today;
  CGUIListControl* other = page == 0 ? today : total;
  if (CGUIRadioButton* r = w.GetRadioButton(page == 0 ? kKeeperRankingTotal : kKeeperRankingToday))
    r->SetChecked(1, 1, 0);
  if (other != nullptr) other->visible = 0;
  if (shown != nullptr) shown->visible = 1;
  // Holds the opposite of `page`: 1 while the total list is shown, 0 for today's.
  RankingPage = page == 0 ? 1 : 0;
  // Gives unnamed rows their filler values, so the loop below can print ten rows without testing
  // for gaps.
  FillRankRows(page);
  if (shown == nullptr) return;
  const QWKeeperRankTable& table = RankTables[static_cast<size_t>(page)];
  for (int32_t i = 0; i < 10; ++i) {
    const uint32_t colour = i < 3 ? kKeeperRowColours[i] : kKeeperRowColour;
    shown->AddRow(RankName(page, i), colour, 0, 0);
    // AddRow supplies the name; the row it added is the last one, and the other three cells go
    // there.
    const int32_t row = shown->GetRowCount() - 1;
    shown->SetCellText(row, 1, FormatW(u"%d", table.Col1[i]));
    shown->SetCellText(row, 2, FormatW(u"%d", table.Col2[i]));
    // This column is stored 6 higher than shown: 9 appears as 3, and the 6 of a filler row as 0.
    shown->SetCellText(row, 3, FormatW(u"%d", table.Col3[i] - 6));
  }
}

void CreateQWKeeperWindows() {
  CreateQWKeeperGame().CreateWindows();
}

}  // namespace vaelmoor
