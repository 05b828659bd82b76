/*
 * Builds the soul icon window, the soul window and its two help windows, and fills g_MusaWindow's
 * table of skill points. Each window starts with BeginDialog, gets its controls and ends with
 * FinishDialog; places taken from d.width or d.height are worked out only after BeginDialog. Some
 * controls are created hidden, so that they can already be found by id. The icon window also
 * measures the character info window, which has to exist by then.
 */
#include "ui/dialogs/musa_window_dialogs.h"

#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "objects/musa_window.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/hud_dialogs.h"

namespace vaelmoor {

namespace {

// A width of 0 skips SetSize and ignores h, as for kSoulList and kSoulTip. The frame is written
// even when no sprite is given. If the dialog cannot add the control, the build goes on without
// it.
void AddSizedStatic(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                    jSprite* sprite = nullptr, uint32_t frame = 0, uint8_t fixed = 1) {
  CGUIStatic* s = nullptr;
  if (!d.AddStatic(id, x, y, sprite, 0, fixed, &s) || s == nullptr) return;
  s->frameIndex = frame;
  if (w > 0) s->SetSize(w, h);
}

// The last argument is the scroll bar's width: 6 for the soul skills, 16 for the skill window's
// list. UpdateRects has to come last, because the settings above it are plain field writes.
void AddSkillList(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t w, int32_t row,
                  int32_t rows, int32_t third) {
  CGUIListBoxSCol* list = nullptr;
  if (!d.AddListBoxSCol(id, x, y, w, row, rows, &list) || list == nullptr) return;
  list->border = 1;
  list->margin = 3;
  list->scrollBarWidth = third;
  list->inset = 3;
  list->fixed = 1;
  list->UpdateRects();
}

void BuildIconWindow(CGUIDialog& d) {
  BeginDialog(d, kSoulIconDialogId, GlobalSpriteAt(595));
  d.captionHeight = static_cast<int16_t>(d.height);
  // The offset is the height of the info window's frame 0 image. Without that window it is 0, and
  // the icon window starts at the top.
  const CGUIDialog* info = FindDialog(kCharacterInfoDialogId);
  PlaceDialog(d, 0, info != nullptr ? GuiFrameHeight(info->sprite, 0) : 0);
  AddSizedStatic(d, kSoulIcon, 6, 6, 34, 34);
  AddSizedStatic(d, kSoulPointBar, 5, 42, 34, 6, GlobalSpriteAt(596), 0, 0);
  AddSizedStatic(d, kSoulExpBar, 5, 50, 34, 6, GlobalSpriteAt(596), 1, 0);
  // The hover statics have no sprite and cover exactly the same rectangles as the two bars above;
  // move or resize a bar and its hover static together.
  AddSizedStatic(d, kSoulPointBarHover, 5, 42, 34, 6, nullptr, 0, 0);
  AddSizedStatic(d, kSoulExpBarHover, 5, 50, 34, 6, nullptr, 0, 0);
  AddSizedStatic(d, kSoulList, 6, 75, 0, 0, nullptr, 0, 0);
  HideControl(d, kSoulList, kGuiStatic);
  d.AddButton(kSoulListUpButton, 41, 80, GlobalSpriteAt(493), 0, 1, nullptr);
  HideControl(d, kSoulListUpButton, kGuiButton);
  d.AddButton(kSoulListDownButton, 81, 80, GlobalSpriteAt(494), 0, 1, nullptr);
  HideControl(d, kSoulListDownButton, kGuiButton);
  d.SetVisible(1);
  FinishDialog(d);
}

void BuildSoulWindow(CGUIDialog& d) {
  BeginDialog(d, kSoulWindowDialogId, GlobalSpriteAt(599));
  d.captionHeight = 40;
  PlaceDialog(d, 0, 0);
  const int32_t w = d.width;
  // The panel overlaps the background's last 18 pixels and sticks out 94 beyond it: with a
  // 400-pixel background it spans 382 to 494. It starts hidden, as do kSkillWindowList and
  // kSoulFormTopHover further down.
  AddSizedStatic(d, kSoulSkillPanel, w - 18, 0, 112, 374, GlobalSpriteAt(202));
  HideControl(d, kSoulSkillPanel, kGuiStatic);
  d.AddButton(1, w - 30, 7, GlobalSpriteAt(239), 0, 1, nullptr);
  const struct {
    uint32_t id;
    int32_t x, y, w, h;
  } statics[] = {
      {kSoulBigIcon, 61, 73, 34, 34},        {kSoulName, 78, 129, 74, 14},
      {kSoulLevel, 225, 119, 84, 16},        {kSoulCounter, 225, 147, 84, 16},
      {kSoulWindowExpBar, 72, 175, 232, 11}, {kSoulFaction, 225, 91, 84, 16},
      {kSoulElement, 225, 57, 56, 16},       {kSoulTip, 83, 313, 0, 0},
      {kSoulSlotGrid, 84, 215, 230, 78},
  };
  for (const auto& s : statics) AddSizedStatic(d, s.id, s.x, s.y, s.w, s.h);
  d.AddButton(kSoulEquipButton, 23, 235, GlobalSpriteAt(604), 0, 1, nullptr);
  d.AddButton(kSoulDeleteButton, 23, 260, GlobalSpriteAt(605), 0, 1, nullptr);
  d.AddButton(kSoulHelpButton, 17, 322, GlobalSpriteAt(606), 0, 1, nullptr);
  AddSizedStatic(d, kSoulSkillPage, 323, 40, 190, 320);
  AddSkillList(d, kSoulSkillList, 329, 128, 178, 40, 8, 6);
  AddSkillList(d, kSkillWindowList, 527, 46, 59, 45, 7, 16);
  HideControl(d, kSkillWindowList, kGuiListBoxSCol);
  AddSizedStatic(d, kSoulTopHover, 381, 9, 75, 28);
  AddSizedStatic(d, kSoulFormTopHover, 518, 9, 75, 28);
  HideControl(d, kSoulFormTopHover, kGuiStatic);
  AddSizedStatic(d, kSoulMiddleHover, 156, 197, 43, 16);
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildHelpWindows(CGUIDialog& help, CGUIDialog& help2) {
  BeginDialog(help, kSoulHelpDialogId, GlobalSpriteAt(602));
  help.captionHeight = 0;
  help.CenterOnScreen(0, 0);
  // Both buttons carry id 1, so the id alone does not tell the corner button from the lower one.
  help.AddButton(1, help.width - 26, 7, GlobalSpriteAt(239), 0, 1, nullptr);
  help.AddButton(1, 237, 339, GlobalSpriteAt(603), 0, 1, nullptr);
  help.SetVisible(0);
  FinishDialog(help);

  BeginDialog(help2, kSoulSecondHelpDialogId, GlobalSpriteAt(614), 1);
  help2.captionHeight = 0;
  help2.CenterOnScreen(0, 0);
  help2.AddButton(1, help2.width - GuiFrameWidth(GlobalSpriteAt(239), 0) - 10, 7,
                  GlobalSpriteAt(239), 0, 1, nullptr);
  // The height must come from frame 1, the frame this window is begun with. An image 400 pixels
  // high puts the button at 368.
  help2.AddButton(kSoulSecondHelpButton, 286, GuiFrameHeight(GlobalSpriteAt(614), 1) - 32,
                  GlobalSpriteAt(603), 0, 1, nullptr);
  help2.SetVisible(0);
  FinishDialog(help2);
}

}  // namespace

MusaWindowDialogs& GetMusaWindowDialogs() {
  return ProcessOwned<MusaWindowDialogs>();
}

// Call it after the character info window is built. The last point, (329, 128), is also the
// top-left corner given to kSoulSkillList, so the table and that list have to move together.
void BuildMusaWindow() {
  // The skill page's eight steps, relative to the soul window.
  g_MusaWindow.m_aPoint = {{{467, 319},
                            {375, 320},
                            {421, 288},
                            {329, 256},
                            {467, 224},
                            {375, 192},
                            {421, 160},
                            {329, 128}}};
  MusaWindowDialogs& w = GetMusaWindowDialogs();
  BuildIconWindow(w.IconWindow);
  BuildSoulWindow(w.SoulWindow);
  BuildHelpWindows(w.HelpWindow, w.HelpWindow2);
}

}  // namespace vaelmoor
