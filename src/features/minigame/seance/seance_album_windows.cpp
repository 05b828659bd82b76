/*
 * Builds the album, mix, help and exchange windows and runs them on mouse messages and timers.
 * HandleMouse sorts the input: moves set hover and tooltip, a left press picks cards, tabs and
 * pages, a left release works the buttons, a right press drops a held card. Update moves
 * everything timed, and the painting code reads the results. Mode decides between album and
 * catalogue, which share one window and swap controls through SetAlbumLayout. Sprites must be
 * loaded before BuildWindows, because it takes control sizes from their frames.
 */
#include <cmath>
#include <cstdint>
#include <span>

#include "core/screen_size.h"
#include "features/minigame/seance/seance_card_album.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "platform/clock.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/stage_state.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/hud_dialogs.h"

namespace vaelmoor {
namespace {

constexpr const char* kEtcSound = "sound/Ui_Effect/TR_UI_ETC.wav";
constexpr uint32_t kMouseMove = 0x200;
constexpr uint32_t kLeftDown = 0x201;
constexpr uint32_t kLeftUp = 0x202;
constexpr uint32_t kRightDown = 0x204;

// The slot numbers are shared knowledge: the window code below and the drawing code use them
// directly. The page number sprites 462 to 467 and the exchange sprites 487 to 490 are reached by
// adding an index, so they must stay consecutive.
constexpr GuiSpriteFile kSeanceSprites[] = {
    {456, u"Dialog_Seance_Album.spr"},        {457, u"btn_Seance_Album_Close.spr"},
    {458, u"tab_Seance_Album_Main.spr"},      {459, u"btn_SeanceCardHelp.spr"},
    {460, u"btn_Seance_Album_LeftArrow.spr"}, {461, u"btn_Seance_Album_RightArrow.spr"},
    {462, u"radio_Seance_Album_Num1.spr"},    {463, u"radio_Seance_Album_Num2.spr"},
    {464, u"radio_Seance_Album_Num3.spr"},    {465, u"radio_Seance_Album_Num4.spr"},
    {466, u"radio_Seance_Album_Num5.spr"},    {467, u"radio_Seance_Album_Num6.spr"},
    {468, u"spr_Seance_Album_Peg.spr"},       {469, u"spr_Seance_Album_Shadow.spr"},
    {470, u"spr_Seance_Card_Grade.spr"},      {471, u"tab_Seance_Album_Sub1.spr"},
    {472, u"tab_Seance_Album_Sub2.spr"},      {473, u"btn_Seance_Album_Delete.spr"},
    {474, u"spr_Seance_Album_Equip.spr"},     {475, u"Seance_Book_Mix_EF.spr"},
    {476, u"spr_Seance_Album_Sort.spr"},      {477, u"btn_Seance_Album_Sort.spr"},
    {478, u"Dialog_SeanceCardMix.spr"},       {479, u"btn_SeanceCardMixOK.spr"},
    {480, u"btn_SeanceCardMixCancel.spr"},    {481, u"spr_SeanceCardMix_Gauge.spr"},
    {482, u"Dialog_SeanceCardHelp.spr"},      {483, u"btn_SeanceCardHelp1.spr"},
    {484, u"btn_SeanceCardHelp2.spr"},        {485, u"btn_SeanceCardHelp3.spr"},
    {486, u"Dialog_SeanceCardChange.spr"},    {487, u"btn_WoodCardChange.spr"},
    {488, u"btn_BlueCardChange.spr"},         {489, u"btn_SilverCardChange.spr"},
    {490, u"btn_GoldCardChange.spr"},         {491, u"btn_CancelCardChange.spr"},
    {492, u"btn_BackGroundArrow.spr"},        {493, u"btn_SeanceArrowUp.spr"},
    {494, u"btn_SeanceArrowDown.spr"},
};
// Slots 456 to 494 without a gap make 39 entries.
static_assert(std::size(kSeanceSprites) == 39);

jSprite* SeanceSprite(int32_t slot) {
  return &GlobalSpriteTable()[static_cast<size_t>(slot)];
}

// The top window gives up the focus and `to` takes it; nothing without a top window.
void SeanceMoveFocus(CGUIDialog& to) {
  CGUIDialog* top = GUIManager.TopDialog();
  if (top == nullptr) return;
  top->OnFocusOut();
  to.OnFocusIn();
}

void SeanceCentre(CGUIDialog& d) {
  // Half the screen minus half the window: 1024 wide with a 300 wide window gives 362. UpdateRect
  // must follow, as the position has changed.
  d.x = static_cast<int32_t>(GetScreenWidth() * 0.5 - 0.5 * d.width);
  d.y = static_cast<int32_t>(GetScreenHeight() * 0.5 - 0.5 * d.height);
  d.UpdateRect();
}

void SeanceSized(CGUIDialog& d, uint32_t id, int32_t w, int32_t h) {
  if (CGUIControl* c = d.GetControlById(id)) c->SetSize(w, h);
}

}  // namespace

std::span<const GuiSpriteFile> SeanceCardAlbum::SpriteFiles() {
  return kSeanceSprites;
}

void SeanceCardAlbum::LoadSprites() {
  LoadGuiSpriteFiles(SpriteFiles());
}

void SeanceCardAlbum::BuildWindows() {
  CGUIDialog& a = albumWindow;
  // Old controls are removed first, so the windows can be built again without doubled ids.
  a.RemoveAllControls();
  BeginDialog(a, kSeanceAlbumWindow, SeanceSprite(456));
  a.AddStatic(kSeanceModeTab, 41, 65, nullptr, 0, 1, nullptr);
  // The control has no sprite of its own, as Draw paints the tab, so its mouse area has to be set
  // from the sprite's first frame.
  SeanceSized(a, kSeanceModeTab, GuiFrameWidth(SeanceSprite(458), 0),
              GuiFrameHeight(SeanceSprite(458), 0));
  a.AddRadioButton(kSeanceTabButton1, 1, 57, 108, SeanceSprite(471), 0, 1, 1, nullptr);
  a.AddRadioButton(kSeanceTabButton0, 1, 122, 108, SeanceSprite(472), 0, 1, 0, nullptr);
  a.AddStatic(kSeanceGroupList, 58, 108, SeanceSprite(476), 0, 1, nullptr);
  SeanceSized(a, kSeanceGroupList, GuiFrameWidth(SeanceSprite(477), 0),
              GuiFrameHeight(SeanceSprite(477), 0));
  a.AddButton(kSeanceGroupButton, 58 + 125, 108 + 5, SeanceSprite(477), 0, 1, nullptr);
  a.AddButton(kSeanceHelpButton, 555, 109, SeanceSprite(459), 0, 1, nullptr);
  a.AddButton(kSeancePrevPage, 613, 109, SeanceSprite(460), 0, 1, nullptr);
  // Page numbers form radio group 2, apart from the tabs in group 1, so choosing a page does not
  // uncheck a tab. They stand 16 pixels apart, from 629 to 709 for six pages.
  for (int32_t k = 0; k < kPages; ++k)
    a.AddRadioButton(kSeanceFirstPageButton + static_cast<uint32_t>(k), 2, 629 + 16 * k, 108,
                     SeanceSprite(462 + k), 0, 1, k == 0 ? 1 : 0, nullptr);
  a.AddButton(kSeanceNextPage, 725, 109, SeanceSprite(461), 0, 1, nullptr);
  a.AddButton(kSeanceClose, a.width - 35, 110, SeanceSprite(457), 0, 1, nullptr);
  for (uint32_t id : {70537u, 70538u}) {
    a.AddStatic(id, 614, id == 70537u ? 133 : 343, nullptr, 0, 1, nullptr);
    SeanceSized(a, id, 126, 194);
  }
  for (int32_t k = 0; k < kSlotsPerPage; ++k) {
    const uint32_t id = kSeanceFirstSlot + static_cast<uint32_t>(k);
    // Two rows of four: slot 5 is column 1 of the second row, at x = 78 + 135 = 213 and y = 355.
    a.AddStatic(id, 78 + 135 * (k % 4), k < 4 ? 145 : 355, nullptr, 0, 1, nullptr);
    SeanceSized(a, id, 126, 194);
  }
  for (uint32_t id : {kSeanceEquipSlot1, kSeanceEquipSlot0}) {
    a.AddStatic(id, 618, id == kSeanceEquipSlot1 ? 145 : 355, nullptr, 0, 1, nullptr);
    SeanceSized(a, id, 126, 194);
  }
  // The position is provisional; Update moves the button onto the hovered card before showing it.
  a.AddButton(kSeanceDelete, 100, 100, SeanceSprite(473), 0, 1, nullptr);
  SeanceSized(a, kSeanceDelete, 25, 23);
  // The window starts in album layout, so the catalogue's list controls are hidden along with the
  // delete button.
  for (uint32_t id : {kSeanceGroupList, kSeanceGroupButton, kSeanceDelete}) ShowControl(&a, id, 0);
  a.x = GetScreenWidth() / 2 - a.width / 2;
  a.y = GetScreenHeight() / 2 - a.height / 2;
  a.UpdateRect();
  FinishDialog(a);

  CGUIDialog& m = mixWindow;
  m.RemoveAllControls();
  BeginDialog(m, kSeanceMixWindow, SeanceSprite(478));
  for (uint32_t id : {kSeanceMixSlotA, kSeanceMixSlotB}) {
    m.AddStatic(id, id == kSeanceMixSlotA ? 38 : 227, 18, nullptr, 0, 1, nullptr);
    SeanceSized(m, id, 126, 194);
  }
  m.AddButton(kSeanceMixOk, 138, 312, SeanceSprite(479), 0, 1, nullptr);
  m.AddButton(kSeanceMixCancel, 204, 312, SeanceSprite(480), 0, 1, nullptr);
  SeanceSized(m, kSeanceMixOk, 51, 16);
  SeanceSized(m, kSeanceMixCancel, 51, 16);
  ShowControl(&m, kSeanceMixOk, 0);
  SeanceCentre(m);
  FinishDialog(m);

  CGUIDialog& h = helpWindow;
  h.RemoveAllControls();
  BeginDialog(h, kSeanceHelpWindow, SeanceSprite(482));
  h.AddRadioButton(kSeanceHelpTab, 1, 21, 23, SeanceSprite(483), 0, 1, 1, nullptr);
  h.AddRadioButton(70558, 1, 115, 23, SeanceSprite(484), 0, 1, 0, nullptr);
  h.AddRadioButton(70559, 1, 209, 23, SeanceSprite(485), 0, 1, 0, nullptr);
  h.AddButton(kSeanceHelpClose, h.width - 44, 18, SeanceSprite(473), 0, 1, nullptr);
  SeanceCentre(h);
  FinishDialog(h);

  CGUIDialog& e = exchangeWindow;
  e.RemoveAllControls();
  BeginDialog(e, kSeanceExchangeWindow, SeanceSprite(486));
  // Ids 49210 to 49213 match the cases in HandleMouse that request an exchange; a further button
  // needs its case there.
  for (int32_t k = 0; k < 4; ++k) {
    const uint32_t id = 49210 + static_cast<uint32_t>(k);
    e.AddButton(id, 18, 38 + 28 * k, SeanceSprite(487 + k), 0, 1, nullptr);
    SeanceSized(e, id, 123, 24);
  }
  e.AddButton(49214, 78, 169, SeanceSprite(491), 0, 1, nullptr);
  SeanceSized(e, 49214, 48, 16);
  SeanceCentre(e);
  FinishDialog(e);

  // All four windows start hidden.
  for (CGUIDialog* d : {&a, &m, &h, &e}) d->SetVisible(0);
  if (CGUIDialog* hud = FindDialog(kCharacterInfoDialogId))
    if (CGUIControl* slot = hud->GetControlById(kSeanceHudCardSlot)) slot->mouseOver = 0;
}

void SeanceCardAlbum::RelayoutWindows() {
  for (CGUIDialog* d : {&albumWindow, &mixWindow, &exchangeWindow}) SeanceCentre(*d);
  // The help window sits 13 pixels right of and 43 below the centre, so it is not part of the loop
  // above.
  helpWindow.x = static_cast<int32_t>(GetScreenWidth() * 0.5 - 0.5 * helpWindow.width + 13.0);
  helpWindow.y = static_cast<int32_t>(GetScreenHeight() * 0.5 - 0.5 * helpWindow.height + 43.0);
  helpWindow.UpdateRect();
}

void SeanceCardAlbum::SetAlbumLayout(bool albumMode) {
  for (int32_t k = 0; k < kPages; ++k)
    ShowControl(&albumWindow, kSeanceFirstPageButton + static_cast<uint32_t>(k),
                (albumMode ? k < PageCount : k < 2) ? 1 : 0);
  // The tab buttons and the group list share the same corner of the window, so exactly one of the
  // two sets may be visible.
  for (uint32_t id : {kSeanceTabButton1, kSeanceTabButton0})
    ShowControl(&albumWindow, id, albumMode ? 1 : 0);
  for (uint32_t id : {kSeanceGroupList, kSeanceGroupButton})
    ShowControl(&albumWindow, id, albumMode ? 0 : 1);
  albumWindow.Refresh();
}

void SeanceCardAlbum::ShowAlbum(bool show) {
  // The message popup drawn over the stage keeps the album as it is until it is answered.
  if (SystemMessageDialog.visible != 0) return;
  // Cleared on showing and on hiding, so a tooltip from the previous state does not carry over.
  TooltipCardId = -1;
  TooltipKind = -1;
  albumWindow.SetVisible(show ? 1 : 0);
}

void SeanceCardAlbum::ToggleAlbum() {
  ShowAlbum(!IsShown());
}

void SeanceCardAlbum::TurnPage(int32_t step) {
  if (Mode == 0) {
    // A count of 0, before the server has reported one, is treated as 1 to avoid dividing by zero.
    const int32_t count = PageCount > 0 ? PageCount : 1;
    // The remainder of a negative number is negative, hence the second step: page 0 and step -1
    // with three pages give -1, then 2.
    Page = ((Page + step) % count + count) % count;
    CheckButton(albumWindow, kSeanceFirstPageButton + static_cast<uint32_t>(Page));
  } else {
    // The catalogue has two pages, so either direction flips between 0 and 1.
    CataloguePage = 1 - CataloguePage;
    CheckButton(albumWindow, kSeanceFirstPageButton + static_cast<uint32_t>(CataloguePage));
  }
  PlayUiSound(534, kEtcSound);
  albumWindow.Refresh();
}

void SeanceCardAlbum::HoverGroupList(int32_t mouseX, int32_t mouseY) {
  const CGUIControl* list = albumWindow.GetControlById(kSeanceGroupList);
  if (DropdownOpen == 0 || list == nullptr) return;
  jSprite* rows = SeanceSprite(477);
  const int32_t w = GuiFrameWidth(rows, 1);
  const int32_t h = GuiFrameHeight(rows, 1);
  // The height is a divisor below; a sprite without that frame must not get there.
  if (w <= 0 || h <= 0) return;
  const int32_t x = list->rcScreen.left;
  const int32_t y = list->rcScreen.top;
  if (mouseX < x || mouseX >= x + w || mouseY < y || mouseY >= y + 4 * h) return;
  // Row 0 is the header and keeps the current group; the rows below map to groups from 0. With
  // rows 21 high, 50 pixels down is row 2, which is group 1.
  const int32_t row = (mouseY - y) / h;
  DropdownHover = row == 0 ? CatalogueGroup : row - 1;
}

void SeanceCardAlbum::ToggleGroupList() {
  jSprite* rows = SeanceSprite(477);
  // The control grows to four rows while open, so the mouse reaches the list entries. The height
  // must be worked out before DropdownOpen flips, as it depends on the old value.
  const int32_t height = DropdownOpen == 0 ? 4 * GuiFrameHeight(rows, 1) : GuiFrameHeight(rows, 0);
  SeanceSized(albumWindow, kSeanceGroupList, GuiFrameWidth(rows, 0), height);
  DropdownOpen = DropdownOpen == 0 ? 1 : 0;
  albumWindow.Refresh();
  PlayUiSound(534, kEtcSound);
}

void SeanceCardAlbum::SwitchMode(int32_t mouseX, int32_t mouseY) {
  // With a card in hand the click only gives the card back; a second click is needed to switch.
  if (Held.CardId != 0) return DropHold();
  const CGUIControl* tab = albumWindow.GetControlById(kSeanceModeTab);
  jSprite* tabs = SeanceSprite(458);
  if (tab == nullptr || tabs == nullptr || Mode < 0 || Mode >= tabs->frameCount) return;
  // The frame for the current mode carries a collision box, and only a click inside it switches.
  // Its coordinates are relative to the control, so the control's screen corner is added below.
  const jSpriteFrame& frame = tabs->frames[Mode];
  if (frame.boxCount < 1) return;
  CollisionBox box;
  frame.GetBoxRect(box, 0, 1.0f, 0);
  const int32_t x = tab->rcScreen.left;
  const int32_t y = tab->rcScreen.top;
  if (mouseX < x + box.left || mouseX > x + box.right || mouseY < y + box.top ||
      mouseY > y + box.bottom)
    return;
  if (Mode == 0) {
    SetAlbumLayout(false);
    Mode = 1;
    PlayUiSound(534, kEtcSound);
    CheckButton(albumWindow, kSeanceFirstPageButton + static_cast<uint32_t>(CataloguePage));
    return;
  }
  // The list must be closed before leaving the catalogue, and the hover goes back to the chosen
  // group so that the next opening does not highlight an old row.
  if (DropdownOpen != 0) {
    DropdownHover = CatalogueGroup;
    ToggleGroupList();
  }
  jSprite* rows = SeanceSprite(477);
  SeanceSized(albumWindow, kSeanceGroupList, GuiFrameWidth(rows, 0), GuiFrameHeight(rows, 0));
  SetAlbumLayout(true);
  // Page and CataloguePage are kept apart, so each mode comes back to the page it was left on; the
  // shared buttons are checked again to match.
  Mode = 0;
  PlayUiSound(534, kEtcSound);
  CheckButton(albumWindow, kSeanceFirstPageButton + static_cast<uint32_t>(Page));
}

void SeanceCardAlbum::CloseWindow(uint32_t control) {
  if (control == kSeanceAlbumWindow || control == kSeanceClose) {
    // As in SwitchMode, a held card turns the close into a drop and the album stays open.
    if (Held.CardId != 0) return DropHold();
    // Without this a page that arrives later would open the album again.
    OpenOnArrival = 0;
    if (AnimateNewCards != 0) StopNewCardAnimation();
    if (TooltipCardId != -1) TooltipCardId = TooltipKind = -1;
    PlayUiSound(534, kEtcSound);
    CGUIDialog::ClearFocus();
    albumWindow.SetVisible(0);
    if (CGUIDialog* top = GUIManager.TopDialog()) {
      top->OnFocusOut();
      if (CGUIDialog* hud = FindDialog(kCharacterInfoDialogId)) hud->focus = 1;
    }
    return;
  }
  if (control == kSeanceMixWindow || control == kSeanceMixCancel) {
    if (Held.CardId != 0) {
      DropHold();
      PlayUiSound(530, "sound/Ui_Effect/TR_UI_Select_Cancel.wav");
    }
    PlayUiSound(534, kEtcSound);
    // Both buttons are hidden while the window closes.
    ShowControl(&mixWindow, kSeanceMixOk, 0);
    ShowControl(&mixWindow, kSeanceMixCancel, 0);
    CGUIDialog::ClearFocus();
    CloseMixWindow();
    MixControlA = MixControlB = 0;
    MixResultLevel = 0;
    SeanceMoveFocus(albumWindow);
    return;
  }
  if (control == kSeanceHelpWindow || control == kSeanceHelpClose) {
    PlayUiSound(534, kEtcSound);
    CGUIDialog::ClearFocus();
    helpWindow.SetVisible(0);
    SeanceMoveFocus(albumWindow);
  }
}

void SeanceCardAlbum::HandleMouse(uint32_t control, uint32_t message, int32_t mouseX,
                                  int32_t mouseY) {
  const auto id = static_cast<int32_t>(control);
  // Relies on the slot ids being consecutive, with equipment slot 1 before equipment slot 0.
  const bool cardControl = control >= kSeanceFirstSlot && control <= kSeanceEquipSlot0;
  const bool hudControl = control >= kSeanceHudCardSlot && control <= kSeanceHudQuickRight;
  if (message == kMouseMove && control == kSeanceGroupList) return HoverGroupList(mouseX, mouseY);
  // Moves outside the cards go to the HUD handler whatever the control is, so it also hears when
  // the mouse is somewhere else.
  if (message == kMouseMove && !cardControl) {
    HandleHudMouse(control, message, mouseX, mouseY);
    return;
  }
  // A true result ends the message here; otherwise the HUD control goes on through the general
  // handling.
  if (hudControl && HandleHudMouse(control, message, mouseX, mouseY)) return;
  if (message == kMouseMove) {
    // Hover work is done once on entering a card and not on each move over it.
    if (cardControl && Mode == 0 && id != HoverControl) {
      EnterHover(id);
      if (control <= kSeanceLastSlot) {
        TooltipCardId = GetSlotCardId(Tab, Page, id);
        // The kind must be derived while an empty slot still reads 0. With the next line first,
        // the -1 would pass as a card.
        TooltipKind = TooltipCardId != 0 ? 2 : -1;
        if (TooltipCardId == 0) TooltipCardId = -1;
      } else {
        TooltipCardId = GetEquippedCard(control == kSeanceEquipSlot1 ? 1 : 0);
        TooltipKind = TooltipCardId != -1 ? 3 : -1;
      }
    }
    return;
  }
  if (message == kLeftDown) {
    if (control == kSeanceModeTab) return SwitchMode(mouseX, mouseY);
    if (control == kSeanceTabButton1 || control == kSeanceTabButton0) {
      if (Held.CardId != 0) return DropHold();
      Tab = control == kSeanceTabButton1 ? 1 : 0;
      return;
    }
    if (control >= kSeanceFirstPageButton && control <= kSeanceLastPageButton) {
      const auto page = static_cast<int32_t>(control - kSeanceFirstPageButton);
      if (Mode == 0)
        Page = page;
      else
        CataloguePage = page;
      PlayUiSound(534, kEtcSound);
      return;
    }
    if (!cardControl || Mode != 0) return;
    // Equipment ids are the highest of the card ids, so this single comparison separates them from
    // the page slots.
    if (control >= kSeanceEquipSlot1) return ClickEquipSlot(id, mouseX, mouseY);
    // Cards move by two clicks and not by dragging: the first picks up, the second puts down.
    if (Held.CardId == 0) return PickUp(id, mouseX, mouseY);
    return PutDown(id);
  }
  if (message == kLeftUp) {
    switch (control) {
      case kSeanceAlbumWindow:
      case kSeanceClose:
      case kSeanceMixWindow:
      case kSeanceMixCancel:
      case kSeanceHelpWindow:
      case kSeanceHelpClose:
        return CloseWindow(control);
      case kSeanceGroupList:
        if (DropdownOpen == 0) return;
        // A negative hover, when nothing was ever chosen, leaves the group unchanged and only
        // closes the list.
        if (DropdownHover >= 0 && DropdownHover < kGroups) CatalogueGroup = DropdownHover;
        return ToggleGroupList();
      case kSeanceGroupButton:
        return ToggleGroupList();
      case kSeancePrevPage:
        return TurnPage(-1);
      case kSeanceNextPage:
        return TurnPage(1);
      case kSeanceHelpButton:
        if (Held.CardId != 0) return DropHold();
        if (IsShown() && helpWindow.visible == 0) {
          helpWindow.SetVisible(1);
          PlayUiSound(534, kEtcSound);
          if (helpWindow.focus == 0) SeanceMoveFocus(helpWindow);
        }
        return;
      case 49214:
        return ToggleExchangeWindow(control, false);
      case 49215:
      case 49216:
        return ToggleExchangeWindow(control, true);
      case 49210:
      case 49211:
      case 49212:
      case 49213:
        return RequestExchange(control);
      case kSeanceDelete:
        return AskDiscard();
      case kSeanceMixOk:
        // A second click during a running mix must not restart the gauge.
        if (MixStarted != 0) return;
        PlayUiSound(531, "sound/Ui_Effect/TR_UI_Composition_Eff.wav");
        MixStarted = 1;
        // This only starts the clock. Update fills the gauge and fades the cards, and
        // DrawMixWindow then sends the request. With both buttons hidden the mix can no longer be
        // confirmed or cancelled by them.
        MixGaugeTimer = TickCount();
        ShowControl(&mixWindow, kSeanceMixOk, 0);
        ShowControl(&mixWindow, kSeanceMixCancel, 0);
        return;
      default:
        return;
    }
  }
  if (message == kRightDown && Held.CardId != 0) DropHold();
}

void SeanceCardAlbum::Update() {
  // The timers hold the tick of their start, and 0 means stopped. The differences are unsigned, so
  // they stay right when the tick counter wraps around.
  const uint32_t now = TickCount();
  // Counts calls of Update and not milliseconds, so its length depends on how often this runs.
  if (RequestCooldown > 0) --RequestCooldown;
  // The delete button appears after 300 ms on a card, once for each hover, because the timer is
  // cleared.
  if (HoverTimer != 0 && (now - HoverTimer) / 100 >= 3) {
    HoverTimer = 0;
    CGUIControl* button = albumWindow.GetControlById(kSeanceDelete);
    const CGUIControl* slot = albumWindow.GetControlById(static_cast<uint32_t>(HoverControl));
    if (button != nullptr && slot != nullptr) {
      button->visible = 1;
      // Puts the button at the slot's upper right corner: a slot at 78, 145 that is 126 wide and a
      // 25 wide button give 177, 143.
      button->SetLocation(slot->x - 2 + slot->width - button->width, slot->y - 2);
      albumWindow.Refresh();
    }
  }
  if (CountdownTimer != 0 && static_cast<int32_t>((now - CountdownTimer) / 100) >= CountdownStep) {
    CountdownTimer = now;
    // Theme 64 pauses the loss, but the timer restarts anyway, so no lost time is caught up
    // afterwards. The count is local, and the next OnEquipped replaces it.
    if (GetStageState().CurrentTheme != 64 && Equipped[1].Time > 0) --Equipped[1].Time;
  }
  if (MixEffectTimer != 0 && (now - MixEffectTimer) / 10 >= 15) {
    // Five frames of 150 ms each, going round from 4 to 0.
    MixEffectFrame = (MixEffectFrame + 1) % 5;
    MixEffectTimer = now;
  }
  if (newCardAnimation) newCardAnimation->Process();
  if (MixGaugeTimer != 0) {
    const auto t = static_cast<float>((now - MixGaugeTimer) / 10);
    // The gauge gains about 0.588 per 10 ms, so it takes about 1.7 seconds to reach 100. The fade
    // then starts in the same call.
    MixGauge = t * 0.5882353f;
    if (MixGauge >= 100.0f) {
      MixGaugeTimer = 0;
      MixGauge = 100.0f;
      MixFadeAlpha = 255;
      MixFadeTimer = now;
    }
  }
  if (MixFadeTimer != 0) {
    if (MixFadeAlpha < 1) {
      MixFadeTimer = 0;
      MixFadeAlpha = 0;
    } else {
      const auto t = static_cast<int32_t>((now - MixFadeTimer) / 10);
      // After 400 ms t is 40 and u is 60, which leaves 255 - 153 = 102. The fade is through at u =
      // 100, after about 0.67 seconds.
      const auto u = static_cast<int32_t>(static_cast<float>(t) * 1.5f);
      MixFadeAlpha = static_cast<int32_t>(255 - u * 255 / 100);
    }
  }
  if (mixResultAnimation) mixResultAnimation->Process();
  // The quick list is ready again one second after its timer was started.
  if (QuickReadyTimer != 0 && (now - QuickReadyTimer) / 100 >= 10) {
    QuickReadyTimer = 0;
    QuickReady = 1;
  }
}

}  // namespace vaelmoor
