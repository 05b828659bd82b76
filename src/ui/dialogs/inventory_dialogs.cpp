/*
 * Builds the inventory, bag-extension and skill windows as fields of one shared InventoryDialogs
 * object and adds their addresses to GUIManager.dialogList after their controls exist. Many
 * positions derive from the background's frame sizes, so the sprite is set before the first
 * control. Controls are mostly created first and then found again by id and type to be resized or
 * hidden. FillConvenientFunctionPage joins UiState's records to the inventory window: the build
 * calls it once without showing anything, and with show set it also reveals the icons it fills.
 */
#include "ui/dialogs/inventory_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "ui/dialogs/dialog_callback.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// Id and type must both match the control. A miss is skipped silently, so a wrong type constant
// shows up only as a control that stays visible.
void Hide(CGUIDialog& d, uint32_t id, uint32_t type) {
  if (CGUIControl* c = d.GetControl(id, type)) c->visible = 0;
}
void Resize(CGUIDialog& d, uint32_t id, uint32_t type, int32_t w, int32_t h) {
  if (CGUIControl* c = d.GetControl(id, type)) c->SetSize(w, h);
}
// An equipment static: a 37 x 37 cell, not fixed.
void AddSlotStatic(CGUIDialog& d, uint32_t id, int32_t x, int32_t y) {
  d.AddStatic(id, x, y, nullptr, 0, 0, nullptr);
  Resize(d, id, kGuiStatic, 37, 37);
}

}  // namespace

InventoryDialogs& GetInventoryDialogs() {
  return ProcessOwned<InventoryDialogs>();
}

// Inactive entries are skipped before counting, so pages are cut from the active ones: page 1
// takes active entries 4 to 7. Only filled places are written; with six active entries page 1
// fills places 0 and 1 and leaves 2 and 3 as they were.
void FillConvenientFunctionPage(bool show) {
  UiState& ui = GetUiState();
  CGUIDialog& d = GetInventoryDialogs().InventoryDialog;
  const int32_t first = ui.ConvenientFunctionPageIndex * 4;
  int32_t active = 0;
  size_t place = 0;
  for (const ConvenientFunctionRecord& entry : ConvenientFunctionSlots) {
    if (!entry.Active()) continue;
    const int32_t k = active++;
    // Entries outside the page are passed over without ending the loop, because the page count
    // below needs the number of active entries in the whole table. The size test keeps place
    // inside the page array.
    if (place >= ui.ConvenientFunctionPage.size() || k < first || k >= first + 4) continue;
    ui.ConvenientFunctionPage[place] = entry;
    // The entry's state: set when the server's state table holds one at its index.
    const int32_t state = static_cast<int8_t>(entry.bytes[10]);
    // The byte was read as signed, so 0xFF becomes -1 and fails the first test. Both bounds are
    // checked before the map is indexed, and a negative map value leaves the entry disabled.
    ui.ConvenientFunctionEnabled[place] =
        state >= 0 && state < static_cast<int32_t>(ui.ConvenientFunctionPositionMap.size()) &&
                ui.ConvenientFunctionPositionMap[static_cast<size_t>(state)] >= 0
            ? 1
            : 0;
    if (CGUIControl* icon = d.GetControl(
            kInventoryConvenienceFirstEntry + static_cast<uint32_t>(place), kGuiStatic)) {
      icon->frameIndex = static_cast<uint32_t>(static_cast<int32_t>(entry.BaseFrame()));
      if (show) icon->visible = 1;
    }
    ++place;
  }
  // Rounds up to whole pages: 4 active entries give 1 and 5 give 2. With none, -1 / 4 truncates to
  // 0, so the count is still 1.
  ui.ConvenientFunctionPageCount = (active - 1) / 4 + 1;
}

// Window state: InventoryState in ui/inventory/inventory_state.h, through Inventory().
void BuildInventoryDialog() {
  CGUIDialog& d = GetInventoryDialogs().InventoryDialog;
  d.callback = &OnGUIEvent;
  d.id = kInventoryDialogId;
  d.sprite = GuiSprite(u"Dialog_inven.spr");
  const int32_t W = GuiFrameWidth(d.sprite, 0);
  const int32_t H = GuiFrameHeight(d.sprite, 0);
  // Frame 9 places the convenience panel; a shorter file measures it 0 x 0.
  const int32_t W9 = GuiFrameWidth(d.sprite, 9);
  const int32_t H9 = GuiFrameHeight(d.sprite, 9);
  // The window is 31 pixels wider than its background frame, since the convenience panel's show
  // button is placed at x = W, just past that frame.
  d.width = W + 31;
  d.height = H;
  d.x = 220;
  d.y = 60;
  d.UpdateRect();
  d.captionHeight = 20;

  d.AddButton(1, W - 30, 9, GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);
  d.AddButton(kInventoryLineUpButton, W - 30, 235, GuiSprite(u"btn_invenlineup.spr"), 0, 1,
              nullptr);
  d.AddButton(kInventoryGiftBoxButton, 213, H - 28, GuiSprite(u"Btn_GiftBox.spr"), 0, 1, nullptr);
  Resize(d, kInventoryGiftBoxButton, kGuiButton, 20, 20);
  d.AddButton(kInventoryGarbageButton, 240, H - 22, GuiSprite(u"GarBage.spr"), 0, 1, nullptr);
  d.AddButton(kInventoryItemAddButton, W - 50, 235, GuiSprite(u"btn_invenItemAdd.spr"), 0, 1,
              nullptr);
  d.AddButton(kInventoryExtendButton, W / 2 - GuiFileWidth(u"btn_inven_extend.spr") / 2 - 9, H - 64,
              GuiSprite(u"btn_inven_extend.spr"), 0, 1, nullptr);
  Hide(d, kInventoryExtendButton, kGuiButton);
  Resize(d, kInventoryGarbageButton, kGuiButton, 16, 16);
  d.AddStatic(kInventoryAvatar, 30, 120, nullptr, 0, 0, nullptr);
  static constexpr const char16_t* kTabs[] = {u"radio_5a.spr", u"radio_5b.spr", u"radio_5c.spr",
                                              u"radio_5d.spr", u"radio_5e.spr"};
  for (uint32_t k = 0; k < 5; ++k)
    d.AddRadioButton(kInventoryPocket1Tab + k, 5, 15 + 37 * static_cast<int32_t>(k), 233,
                     GuiSprite(kTabs[k]), 0, 1, k == 0 ? 1 : 0, nullptr);
  CGUIInvenListBox* grid = nullptr;
  if (d.AddInvenListBox(kInventoryGrid, 15, 257, 37, 37, 6, 4, &grid) && grid != nullptr) {
    grid->scrollBarWidth = 16;
    grid->width = 226;
  }

  // Places for the equipment cells. The id alone ties a cell to its slot, so the arrays need not
  // follow the slot numbers; the main columns are at 107, 146, 185 and 224, which leaves two
  // pixels between 37-pixel cells.
  struct Place {
    uint32_t id;
    int32_t x, y;
  };
  static constexpr Place kFirst[] = {
      {kInventorySlot6Cell, 185, 70},  {kInventorySlot3Cell, 107, 110},
      {kInventorySlot2Cell, 185, 110}, {kInventorySlot0Cell, 107, 29},
      {kInventorySlot1Cell, 107, 149}, {kInventorySlot11Cell, 146, 149},
      {kInventorySlot21Cell, 185, 29}};
  for (const Place& p : kFirst) AddSlotStatic(d, p.id, p.x, p.y);
  // The window is only half filled here but is not yet in dialogList, so nothing that goes through
  // that list can find it.
  PumpOneMessage();
  AddSlotStatic(d, kInventorySlot5Cell, 224, 29);
  d.AddStatic(kInventoryMoney, 44, 412, nullptr, 0, 0, nullptr);
  Resize(d, kInventoryMoney, kGuiStatic, 96, 13);
  static constexpr Place kSecond[] = {
      {kInventorySlot4Cell, 185, 149}, {kInventorySlot10Cell, 185, 191},
      {kInventorySlot9Cell, 107, 70},  {kInventorySlot12Cell, 146, 70},
      {kInventorySlot14Cell, 224, 71}, {kInventorySlot13Cell, 146, 110},
      {kInventorySlot15Cell, 224, 191}};
  for (const Place& p : kSecond) AddSlotStatic(d, p.id, p.x, p.y);
  d.AddStatic(kInventoryLastItemCursor, 0, 0, nullptr, 0, 0, nullptr);
  static constexpr Place kHidden[] = {{kInventorySlot17Cell, 13, 67},
                                      {kInventorySlot24Cell, 224, 186},
                                      {kInventorySlot18Cell, 223, 67}};
  // Two of these cells overlap visible ones: slot 24 lies over slot 15 and slot 18 over slot 14.
  // They exist from the start but hidden, so showing one later needs no new control.
  for (const Place& p : kHidden) {
    AddSlotStatic(d, p.id, p.x, p.y);
    Hide(d, p.id, kGuiStatic);
  }
  AddSlotStatic(d, kInventorySlot16Cell, 146, 191);
  d.AddStatic(kInventoryPremiumPanel, 107, 191, nullptr, 0, 0, nullptr);
  Hide(d, kInventoryPremiumPanel, kGuiStatic);
  static constexpr Place kLast[] = {{kInventorySlot20Cell, 146, 29},
                                    {kInventorySlot19Cell, 224, 110},
                                    {kInventorySlot22Cell, 224, 149}};
  for (const Place& p : kLast) AddSlotStatic(d, p.id, p.x, p.y);

  // The convenience panel hangs off its anchor.
  const int32_t showW = GuiFileWidth(u"btn_inven_expert_show.spr");
  const int32_t showH = GuiFileHeight(u"btn_inven_expert_show.spr");
  // Pins the panel's lower right corner. With W 266, a 31-pixel show button and a 60-pixel frame
  // 9, ax is 266 + 31 - 60 - 1 = 236, so the panel ends at 296, one short of the button's right
  // edge. In the same way ay makes it end one pixel above H.
  const int32_t ax = W + showW - W9 - 1;
  const int32_t ay = H - H9 - 1;
  d.AddStatic(kInventoryConvenienceAnchor, ax, ay, nullptr, 0, 1, nullptr);
  d.AddButton(kInventoryConvenienceShowButton, W, H - showH - 10,
              GuiSprite(u"btn_inven_expert_show.spr"), 0, 1, nullptr);
  d.AddButton(kInventoryConvenienceLeftButton, ax, ay + 166,
              GuiSprite(u"btn_inven_expert_left.spr"), 0, 1, nullptr);
  d.AddButton(kInventoryConvenienceRightButton, ax, ay + 166,
              GuiSprite(u"btn_inven_expert_right.spr"), 0, 1, nullptr);
  Hide(d, kInventoryConvenienceLeftButton, kGuiButton);
  Hide(d, kInventoryConvenienceRightButton, kGuiButton);
  // The entries follow the anchor in x only; their y is fixed at 258, 295, 332 and 369.
  for (uint32_t k = 0; k < 4; ++k) {
    d.AddStatic(kInventoryConvenienceFirstEntry + k, ax, 258 + 37 * static_cast<int32_t>(k),
                nullptr, 0, 1, nullptr);
    Resize(d, kInventoryConvenienceFirstEntry + k, kGuiStatic, 37, 37);
    Hide(d, kInventoryConvenienceFirstEntry + k, kGuiStatic);
  }
  // Has to come after the loop above, because it finds the four statics by id to set their frames.
  // Passing false keeps them hidden.
  FillConvenientFunctionPage(false);

  d.AddRadioButton(kInventoryBasicSlotsTab, 2, W - 168, 10, GuiSprite(u"Btn_Equipslot_Basic.spr"),
                   0, 1, 1, nullptr);
  d.AddRadioButton(kInventoryExtendedSlotsTab, 2, W - 105, 10,
                   GuiSprite(u"Btn_Equipslot_Expend.spr"), 0, 1, 0, nullptr);
  // The x values are offsets from the background's right edge: with W 266, -166 gives 100. The
  // basic tab starts checked, so these extended cells start hidden.
  static constexpr Place kExtended[] = {
      {kInventoryFirstExtendedCell, -166, 55},     {kInventoryFirstExtendedCell + 1, -87, 93},
      {kInventoryFirstExtendedCell + 2, -125, 55}, {kInventoryFirstExtendedCell + 3, -166, 93},
      {kInventoryFirstExtendedCell + 4, -87, 55},  {kInventoryFirstExtendedCell + 5, -125, 93},
      {kInventoryLastPreviewCell, -48, 55},        {kInventoryLastExtendedCell, -48, 93}};
  for (const Place& p : kExtended) {
    d.AddStatic(p.id, W + p.x, p.y, nullptr, 0, 1, nullptr);
    Resize(d, p.id, kGuiStatic, 37, 37);
    Hide(d, p.id, kGuiStatic);
  }
  d.AddButton(kInventoryRarodaButton, W - 165, 204, GuiSprite(u"Btn_RarodaSlot.spr"), 0, 1,
              nullptr);
  Hide(d, kInventoryRarodaButton, kGuiButton);
  d.AddStatic(kInventoryPocket15Cell, W - 166, 157, nullptr, 0, 1, nullptr);
  Resize(d, kInventoryPocket15Cell, kGuiStatic, 37, 37);
  Hide(d, kInventoryPocket15Cell, kGuiStatic);
  // The bar is 5 pixels high and begins on the bottom pixel row of the cell above, which covers y
  // 157 to 193.
  d.AddStatic(kInventoryRarodaGauge, W - 164, 193, GuiSprite(u"img_RarodaSlot_Static_Bar.spr"), 0,
              1, nullptr);
  Resize(d, kInventoryRarodaGauge, kGuiStatic, 37, 5);
  Hide(d, kInventoryRarodaGauge, kGuiStatic);
  d.Refresh();
  GUIManager.dialogList.Add(&d);
}

void BuildInventoryExpandDialog() {
  CGUIDialog& d = GetInventoryDialogs().InventoryExpandDialog;
  d.callback = &OnGUIEvent;
  d.id = kInventoryExpandDialogId;
  d.sprite = GuiSprite(u"Dialog_Inven_Expend.spr");
  const int32_t W = GuiFrameWidth(d.sprite, 0);
  const int32_t H = GuiFrameHeight(d.sprite, 0);
  d.width = W;
  d.height = H;
  // Centres in floating point and truncates at the end: a 301-pixel window on a 1024-pixel screen
  // gives 512 - 150.5 = 361.5, so x is 361.
  d.x = static_cast<int32_t>(GetScreenWidth() * 0.5 - W * 0.5);
  d.y = static_cast<int32_t>(GetScreenHeight() * 0.5 - H * 0.5);
  d.UpdateRect();
  d.SetVisible(0);
  d.AddButton(kInventoryExpandOkButton, 92, H - 31, GuiSprite(u"btn_ok2.spr"), 0, 0, nullptr);
  d.AddButton(kInventoryExpandCancelButton, 148, H - 31, GuiSprite(u"btn_cancel22.spr"), 0, 0,
              nullptr);
  d.AddStatic(kInventoryExpandLabel, W / 2, 55, nullptr, 0, 1, nullptr);
  d.AddStatic(kInventoryExpandMarker, 19, 155, GuiSprite(u"Img_Inven_Expend_Sel.spr"), 0, 1,
              nullptr);
  // Options 0 to 4 fill the left column and 5 to 12 the right one, whose rows start again at 0.
  // Option 7 thus lands in row 2 at x 177, y 159 + 46 = 205.
  for (uint32_t k = 0; k < 13; ++k) {
    const uint32_t id = kInventoryExpandFirstOption + k;
    const int32_t column = k < 5 ? 0 : 1;
    const int32_t row = static_cast<int32_t>(column == 0 ? k : k - 5);
    CGUIRadioButton* option = nullptr;
    // Each option is made checked and then unchecked: after the build none is checked.
    if (d.AddRadioButton(id, 2, column == 0 ? 78 : 177, 159 + 23 * row,
                         GuiSprite(u"Radio_Setting.spr"), 0, 1, 1, &option) &&
        option != nullptr)
      option->SetChecked(0, 0, 0);
  }
  d.Refresh();
  GUIManager.dialogList.Add(&d);
}

// Window state: OwnSkills in state/own_skills.h, through Skills().
void BuildSkillDialog() {
  CGUIDialog& d = GetInventoryDialogs().SkillDialog;
  d.callback = &OnGUIEvent;
  d.id = kSkillDialogId;
  d.sprite = GuiSprite(u"Dialog_skill.spr");
  const int32_t W = GuiFrameWidth(d.sprite, 0);
  d.width = W;
  d.height = GuiFrameHeight(d.sprite, 0);
  d.x = 240;
  d.y = 80;
  d.UpdateRect();
  d.captionHeight = 20;
  d.AddButton(1, W - 30, 7, GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);
  CGUIListBoxSCol* list = nullptr;
  if (d.AddListBoxSCol(kSkillWindowList, 67, 48, 182, 42, 7, &list) && list != nullptr) {
    list->scrollBarWidth = 16;
    list->border = 1;
    list->margin = 3;
    list->inset = 3;
  }
  // The step of 42 here and in the loops below equals the list's row height, and seven is its
  // number of visible rows. A change to either must be made in the list and in the button loops
  // together.
  for (uint32_t k = 0; k < 7; ++k)
    d.AddButton(kSkillFirstResetButton + k, 208, 70 + 42 * static_cast<int32_t>(k),
                GuiSprite(u"btn_minus.spr"), 0, 1, nullptr);
  // The toggle and row buttons share the same places. The toggles are built hidden, so at first
  // only the row buttons show there.
  for (uint32_t k = 0; k < 7; ++k) {
    d.AddButton(kSkillFirstToggleButton + k, 182, 50 + 42 * static_cast<int32_t>(k),
                GuiSprite(u"btn_RarOda.spr"), 0, 1, nullptr);
    Hide(d, kSkillFirstToggleButton + k, kGuiButton);
  }
  for (uint32_t k = 0; k < 7; ++k)
    d.AddButton(kSkillFirstRowButton + k, 182, 50 + 42 * static_cast<int32_t>(k),
                GuiSprite(u"btn_RarOda_back.spr"), 0, 1, nullptr);
  d.AddStatic(kSkillToggleBar, 121, 51, GuiSprite(u"RarOda_Static_bar.spr"), 0, 1, nullptr);
  Resize(d, kSkillToggleBar, kGuiStatic, 74, 16);
  Hide(d, kSkillToggleBar, kGuiStatic);
  d.AddStatic(kSkillPoints, 172, 358, nullptr, 0, 1, nullptr);
  Resize(d, kSkillPoints, kGuiStatic, 40, 16);
  for (uint32_t k = 0; k < 7; ++k)
    d.AddButton(kSkillFirstLevelUpButton + k, 190, 70 + 42 * static_cast<int32_t>(k),
                GuiSprite(u"btn_plus.spr"), 0, 1, nullptr);
  d.Refresh();
  GUIManager.dialogList.Add(&d);
}

}  // namespace vaelmoor
