/*
 * Builds the remote NPC service menu, the skill learning window and the tutorial's inventory and
 * skill windows. The builders do not depend on one another: each fetches the shared set, begins
 * its dialog, adds the controls and finishes it. The service menu's builder also registers the web
 * page host dialog. Rows of similar controls come from small tables that pair an id with a place,
 * so the order of table and ids must agree where the id is counted up.
 */
#include "ui/dialogs/npc_service_dialogs.h"

#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/learn_skill_ids.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// Changes the width only; an id without a static in this dialog is passed over.
void SetServiceStaticWidth(CGUIDialog& d, uint32_t id, int32_t w) {
  if (CGUIControl* c = d.GetControl(id, kGuiStatic)) c->width = w;
}

}  // namespace

NpcServiceDialogs& GetNpcServiceDialogs() {
  return ProcessOwned<NpcServiceDialogs>();
}

void BuildRemoteNpcServiceDialog() {
  CGUIDialog& d = GetNpcServiceDialogs().RemoteNpcServiceDialog;
  BeginDialog(d, kRemoteNpcServiceDialogId, GuiSprite(u"Dialog_Remote_NPCService.spr"));
  d.CenterOnScreen(0, 0);
  d.captionHeight = 20;
  AddCloseButton(d, kRemoteNpcServiceCloseButton, 9);
  struct Entry {
    uint32_t id;
    int32_t y;
    const char16_t* file;
  };
  // 28 pixels apart, 29 between the enchant and donation entries.
  static constexpr Entry kEntries[] = {
      {kRemoteNpcServiceMoveSpiritButton, 38, u"btn_D_R_NPCS_Move_Sprit.spr"},
      {kRemoteNpcServiceMixSpiritButton, 66, u"btn_D_R_NPCS_Mix_Sprit.spr"},
      {kRemoteNpcServiceEquipSpiritButton, 94, u"btn_D_R_NPCS_Equip_Sprit.spr"},
      {kRemoteNpcServiceEnchantSpiritButton, 122, u"btn_D_R_NPCS_Enchant_Sprit.spr"},
      {kRemoteNpcServiceDonationButton, 151, u"btn_D_R_NPCS_Donation.spr"},
      {kRemoteNpcServicePurificationButton, 179, u"btn_D_R_NPCS_Purification.spr"},
      {kRemoteNpcServiceRareOpenButton, 207, u"btn_D_R_NPCS_Rare_Open.spr"},
      {kRemoteNpcServiceRareMixButton, 235, u"btn_D_R_NPCS_Rare_Mix.spr"},
      {kRemoteNpcServiceWarperButton, 263, u"btn_D_R_NPCS_Warper.spr"}};
  // Entries are 24 pixels high, so a step of 28 leaves 4 pixels between them, and 5 before the
  // donation entry. A new entry needs its own y in the table, since nothing is computed from its
  // index.
  for (const Entry& e : kEntries) {
    d.AddButton(e.id, 21, e.y, GuiSprite(e.file), 0, 1, nullptr);
    ResizeControl(d, e.id, kGuiButton, 124, 24);
  }
  FinishDialog(d);
  // The host gets no id, background or place here. It is refreshed and added to the list after the
  // service window is finished.
  CGUIDialog& host = GetNpcServiceDialogs().WebPageHostDialog;
  host.Refresh();
  GUIManager.dialogList.Add(&host);
}

void BuildLearnSkillDialog() {
  CGUIDialog& d = GetNpcServiceDialogs().LearnSkillDialog;
  BeginDialog(d, kLearnSkillDialogId, GuiSprite(u"dialog_learnskill.spr"));
  const int32_t w = d.width;
  d.CenterOnScreen(0, 0);
  d.captionHeight = 20;
  AddCloseButton(d, kLearnSkillCloseButton);
  d.AddButton(kLearnSkillLearnButton, 64, 347, GuiSprite(u"btn_learnskill_1.spr"), 0, 0, nullptr);
  // The second close id comes after the close button, so a lookup by id finds the close button;
  // both are handled alike.
  d.AddButton(kLearnSkillCloseButton, 128, 347, GuiSprite(u"btn_learnskill_2.spr"), 0, 0, nullptr);
  struct Text {
    uint32_t id;
    int32_t x, y;
  };
  static constexpr Text kTexts[] = {
      {kLearnSkillFirstText, 200, 198},  {kLearnSkillLevelText, 112, 198},
      {kLearnSkillSecondText, 112, 220}, {kLearnSkillThirdText, 200, 220},
      {kLearnSkillFourthText, 18, 243},  {kLearnSkillFifthText, 18, 310}};
  for (const Text& t : kTexts) d.AddStatic(t.id, t.x, t.y, nullptr, 0, 1, nullptr);
  CGUIListControl* list = nullptr;
  // A failed add skips the list's settings only; the texts and the rest of the window are still
  // set up.
  if (d.AddListControl(kLearnSkillList, 14, 34, 216, 150, 1, nullptr, 0, 0, &list) &&
      list != nullptr) {
    list->scrollBarWidth = 16;
    list->border = 0;
    list->margin = 5;
    list->columnCount = 1;
    list->rowHeight = 22;
    list->textOffsetY = 5;
  }
  // The third text keeps no width.
  for (uint32_t id : {kLearnSkillFirstText, kLearnSkillLevelText, kLearnSkillSecondText})
    SetServiceStaticWidth(d, id, w - 50);
  // These two start at 18, so w - 40 leaves 22 pixels on the right: in a 244-pixel window they are
  // 204 wide and end at 222.
  for (uint32_t id : {kLearnSkillFourthText, kLearnSkillFifthText})
    SetServiceStaticWidth(d, id, w - 40);
  FinishDialog(d);
}

void BuildTutorialInventoryDialog() {
  CGUIDialog& d = GetNpcServiceDialogs().TutorialInventoryDialog;
  BeginDialog(d, kTutorialInventoryDialogId, GuiSprite(u"Dialog_inven.spr"));
  // Wider than its background; the close button follows the background.
  const int32_t W = d.width;
  // W keeps the background's width because d.width changes here. With a 230-pixel background the
  // window becomes 245 wide and the close button sits at 200, not 215.
  d.width = W + 15;
  d.captionHeight = 0;
  d.AddButton(1, W - 30, 9, GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);
  d.AddStatic(kTutorialInventoryFigure, 30, 86, nullptr, 0, 0, nullptr);
  CGUIInvenListBox* grid = nullptr;
  // The border and scroll bar are set only when the grid was added; the tabs and cells below do
  // not depend on it.
  if (d.AddInvenListBox(kTutorialInventoryGrid, 10, 204, 37, 37, 6, 4, &grid) && grid != nullptr) {
    grid->border = 0;
    grid->scrollBarWidth = 16;
  }
  static constexpr const char16_t* kTabs[] = {u"radio_5a.spr", u"radio_5b.spr", u"radio_5c.spr",
                                              u"radio_5d.spr", u"radio_5e.spr"};
  // Ids count up from kTutorialInventoryFirstTab in the order of kTabs. The tabs start at x 9, 46,
  // 83, 120 and 157, and the first one is checked.
  for (uint32_t k = 0; k < 5; ++k)
    d.AddRadioButton(kTutorialInventoryFirstTab + k, 5, 9 + 37 * static_cast<int32_t>(k), 183,
                     GuiSprite(kTabs[k]), 0, 1, k == 0 ? 1 : 0, nullptr);
  struct Cell {
    int32_t x, y;
  };
  // 100008 to 100022 in id order; 100015 is the money line.
  static constexpr Cell kCells[] = {{211, 27},  {172, 27}, {172, 66},  {94, 105},  {133, 105},
                                    {172, 105}, {94, 144}, {125, 358}, {211, 105}, {133, 144},
                                    {133, 27},  {133, 66}, {94, 66},   {211, 66},  {172, 144}};
  // The index ties place and id together: k = 7 gives 100015 the place (125, 358). Swapping two
  // entries of kCells moves those cells on screen, while their ids stay the same.
  for (uint32_t k = 0; k < 15; ++k)
    d.AddStatic(kTutorialInventoryFirstEquipCell + k, kCells[k].x, kCells[k].y, nullptr, 0, 0,
                nullptr);
  // The money line gets 96 by 13 pixels and the other cells 37 by 37. Neighbouring cells are 39
  // pixels apart, which leaves a gap of 2. The test is on the id, so it still holds if kCells is
  // reordered.
  for (uint32_t k = 0; k < 15; ++k) {
    const uint32_t id = kTutorialInventoryFirstEquipCell + k;
    if (id == kTutorialInventoryMoneyLine)
      ResizeControl(d, id, kGuiStatic, 96, 13);
    else
      ResizeControl(d, id, kGuiStatic, 37, 37);
  }
  FinishDialog(d);
}

void BuildTutorialSkillDialog() {
  CGUIDialog& d = GetNpcServiceDialogs().TutorialSkillDialog;
  BeginDialog(d, kTutorialSkillDialogId, GuiSprite(u"Dialog_skill.spr"));
  d.captionHeight = 0;
  AddCloseButton(d);
  CGUIListBoxSCol* list = nullptr;
  // The values are written only to a list that was really added. Without it the window is still
  // finished, showing its background and close button.
  if (d.AddListBoxSCol(kTutorialSkillList, 67, 48, 182, 42, 7, &list) && list != nullptr) {
    list->scrollBarWidth = 16;
    list->border = 1;
    list->margin = 3;
    list->inset = 3;
    list->fixed = 1;
  }
  FinishDialog(d);
}

}  // namespace vaelmoor
