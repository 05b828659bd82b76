/*
 * Builds the item-quest window: background and size first, then texts, reward cells and buttons,
 * and last the widths, the hint text and the hiding of the answer buttons. The text table is
 * walked twice, once to create the statics and once to widen them, so position and width of a text
 * stay together in one entry.
 */
#include "ui/dialogs/item_quest_dialog.h"

#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "scripting/item_quest_window.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_callback.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

void Widen(CGUIDialog& d, uint32_t id, int32_t w) {
  if (CGUIControl* c = d.GetControl(id, kGuiStatic)) c->width = w;
}

}  // namespace

CGUIDialog& ItemQuestDialog() {
  // The tag type makes this a template instance of its own, distinct from a plain
  // ProcessOwned<CGUIDialog>.
  return ProcessOwned<CGUIDialog, struct ItemQuestDialogSlot>();
}

void BuildItemQuestDialog() {
  CGUIDialog& d = ItemQuestDialog();
  jSprite* background = GuiSprite(u"Dialog_ItemQuest.spr");
  d.callback = &OnGUIEvent;
  d.id = kItemQuestDialogId;
  d.sprite = background;
  d.width = GuiFrameWidth(background, 0);
  d.height = GuiFrameHeight(background, 0);
  d.CenterOnScreen(0, 0);
  d.captionHeight = 20;
  const int32_t w = d.width;
  d.AddButton(1, w - 27, 9, GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);
  // The statics first; their widths once every control exists.
  struct Text {
    uint32_t id;
    int32_t x, y, width;
  };
  const Text texts[] = {
      {kItemQuestName, 124, 55, w / 2 - 35},     {kItemQuestContents, 20, 90, w / 2 - 35},
      {kItemQuestTimeLine, 20, 317, w / 2},      {kItemQuestInfo, 250, 60, w / 2 - 20},
      {kItemQuestKillGoal, 250, 137, w / 2},     {kItemQuestItemGoal, 250, 137, w / 2},
      {kItemQuestAmounts, 250, 213, w / 2 - 20}, {kItemQuestHint, 49, 292, w / 2}};
  for (const Text& t : texts) d.AddStatic(t.id, t.x, t.y, nullptr, 0, 1, nullptr);
  for (uint32_t k = 0; k < 4; ++k)
    d.AddSlot(kItemQuestFirstRewardCell + k, 281 + 41 * static_cast<int32_t>(k), 251, 0, 34, 34, 1,
              nullptr);
  d.AddButton(kItemQuestAcceptButton, 293, 312, GuiSprite(u"btn_ItemQuest_Accept.spr"), 0, 0,
              nullptr);
  d.AddButton(kItemQuestCancelButton, 370, 312, GuiSprite(u"btn_ItemQuest_Cancel.spr"), 0, 0,
              nullptr);
  d.AddButton(kItemQuestCompleteButton, 288, 339, GuiSprite(u"btn_ItemQuest_Complete.spr"), 0, 0,
              nullptr);
  for (const Text& t : texts) Widen(d, t.id, t.width);
  // Set after the widening and without resizing, so the hint keeps its width of w / 2.
  if (CGUIStatic* hint = d.GetStatic(kItemQuestHint)) hint->SetTextNoResize(StringText(1074489));
  // The three answer buttons start hidden, so code that opens a quest has to show the ones it
  // needs.
  for (uint32_t id : {kItemQuestAcceptButton, kItemQuestCancelButton, kItemQuestCompleteButton})
    if (CGUIControl* c = d.GetControl(id, kGuiButton)) c->visible = 0;
  d.Refresh();
  GUIManager.dialogList.Add(&d);
}

}  // namespace vaelmoor
