#include "ui/dialogs/event_integration_dialog.h"

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_static.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

struct PagePart {
  uint32_t id;
  int32_t x, y;
  const char16_t* file;
};

void AddHiddenStatic(CGUIDialog& d, const PagePart& p) {
  d.AddStatic(p.id, p.x, p.y, p.file != nullptr ? GuiSprite(p.file) : nullptr, 0, 1, nullptr);
  HideControl(d, p.id, kGuiStatic);
}

void AddHiddenButton(CGUIDialog& d, const PagePart& p) {
  d.AddButton(p.id, p.x, p.y, p.file != nullptr ? GuiSprite(p.file) : nullptr, 0, 1, nullptr);
  HideControl(d, p.id, kGuiButton);
}

void SetStaticText(CGUIDialog& d, uint32_t id, const char16_t* text) {
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(text);
}

// A hidden multi-column list with its scroll bar added to its width.
void AddEventList(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t column, int32_t rows,
                  int32_t inset_y) {
  CGUIListBoxMCol* list = nullptr;
  if (!d.AddListBoxMCol(id, x, y, column, 100, rows, &list) || list == nullptr) return;
  list->scrollBarWidth = 16;
  list->width += 16;
  list->border = 1;
  list->margin = 10;
  list->inset = inset_y;
  list->fixed = 1;
  list->visible = 0;
}

// A picture-less button of the bingo board, 0 x 0 until code sizes it, carrying its index.
void AddBoardButton(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t tag) {
  CGUIButton* b = nullptr;
  if (d.AddButton(id, x, y, nullptr, 0, 1, &b) && b != nullptr) {
    b->userValue1 = tag;
    b->visible = 0;
  }
}

}  // namespace

CGUIDialog& EventIntegrationDialog() {
  return ProcessOwned<CGUIDialog, struct EventIntegrationDialogSlot>();
}

void BuildEventIntegrationDialog() {
  CGUIDialog& d = EventIntegrationDialog();
  BeginDialog(d, 73001, GuiSprite(u"dialog_EventIntergration.spr"));
  const int32_t w = d.width;
  const int32_t h = d.height;
  d.captionHeight = 20;
  PlaceDialog(d, GetScreenWidth() / 2 - w / 2, GetScreenHeight() / 2 - h / 2 - 50);

  d.AddButton(73002, w - 25, 8, GuiSprite(u"btn_attenditem_close.spr"), 0, 1, nullptr);
  // Every tab but the first on one spot; the opening code places the enabled ones.
  const PagePart tabs[] = {{73003, 14, 74, u"btn_IntergrationAttendance.spr"},
                           {73004, 14, 120, u"btn_IntergrationComback.spr"},
                           {73005, 14, 120, u"btn_IntergrationSPAttendance.spr"},
                           {73012, 14, 120, u"btn_IntergrationBingo.spr"},
                           {73014, 14, 120, u"btn_IntergrationDonateStone.spr"},
                           {73008, 14, 120, u"btn_IntergrationLevelUp.spr"},
                           {73015, 14, 120, u"btn_IntergrationTag.spr"}};
  for (const PagePart& t : tabs) d.AddButton(t.id, t.x, t.y, GuiSprite(t.file), 0, 1, nullptr);

  d.AddStatic(73901, 161, 0, GuiSprite(u"img_AttendItem_main.spr"), 0, 1, nullptr);
  for (const PagePart& p : {PagePart{73902, 161, 0, u"img_Comeback_main.spr"},
                            PagePart{73903, 161, 0, u"img_SP_AttendItem_main.spr"},
                            PagePart{73904, 161, 0, u"img_DonateStone_Main.spr"},
                            PagePart{73905, 161, 47, u"img_Bingo.spr"},
                            PagePart{73906, 161, 47, u"Img_LevelUpEventMain.spr"},
                            PagePart{73907, 161, 47, u"img_Tag_Main.spr"}})
    AddHiddenStatic(d, p);

  // the donation page
  for (const PagePart& p : {PagePart{73921, 470, 545, nullptr}, PagePart{73924, 700, 545, nullptr},
                            PagePart{73923, 570, 545, nullptr}}) {
    AddHiddenStatic(d, p);
    SetStaticText(d, p.id, u"0");
  }
  AddHiddenButton(d, {73922, 526, 540, u"btn_DonateStone_Donate.spr"});

  // the attendance and comeback pages
  AddHiddenButton(d, {71106, 437, 535, nullptr});
  AddHiddenStatic(d, {71107, w / 2 - 303, h / 2 - 74, nullptr});
  for (int32_t x = 202, id = 71108; x < 839; x += 91, ++id)
    d.AddSlot(static_cast<uint32_t>(id), x, 385, 0, 70, 70, 1, nullptr);
  d.AddStatic(71149, GuiFileWidth(u"dialog_comeback_main.spr") + 30, 55, nullptr, 0, 1, nullptr);
  AddHiddenButton(d, {71736, w / 2 - 5, h - 55, u"Btn_13th_AttendItem_AttendOK.spr"});
  AddEventList(d, 71682, 161, 47, 482, 5, 5);

  // the bingo page: side buttons and texts, twelve lines and the 5 x 5 board
  for (const PagePart& p : {PagePart{71920, 761, 176, nullptr}, PagePart{71921, 761, 260, nullptr},
                            PagePart{71922, 743, 452, nullptr}, PagePart{71923, 743, 483, nullptr}})
    d.AddButton(p.id, p.x, p.y, nullptr, 0, 1, nullptr);
  for (const PagePart& p : {PagePart{71925, 720, 182, nullptr}, PagePart{71926, 720, 265, nullptr},
                            PagePart{71927, 805, 520, nullptr}})
    d.AddStatic(p.id, p.x, p.y, nullptr, 0, 1, nullptr);
  for (int32_t k = 0; k < 12; ++k) {
    const int32_t x = k <= 5 ? 544 : 544 - 63 * (k - 5);
    const int32_t y = k <= 5 ? 168 + 63 * k : 483;
    AddBoardButton(d, 71928 + static_cast<uint32_t>(k), x, y, k);
  }
  for (int32_t k = 0; k < 25; ++k)
    AddBoardButton(d, 71940 + static_cast<uint32_t>(k), 228 + 63 * (k % 5), 165 + 63 * (k / 5), k);

  // the level-up page
  for (int32_t k = 0; k < 5; ++k) {
    d.AddButton(73925 + static_cast<uint32_t>(k), 264 + 110 * k, 323,
                GuiSprite(u"btn_receive_5216.spr"), 0, 1, nullptr);
  }
  for (int32_t k = 0; k < 5; ++k) {
    d.AddButton(73930 + static_cast<uint32_t>(k), 264 + 110 * k, 511,
                GuiSprite(u"btn_receive_5216.spr"), 0, 1, nullptr);
  }
  AddHiddenStatic(d, {73935, 550, 145, nullptr});
  SetStaticText(d, 73935, u"0");
  AddEventList(d, 73936, 248, 215, 524, 1, 1);
  AddEventList(d, 73937, 248, 407, 524, 1, 1);

  // the tag page
  AddHiddenStatic(d, {73938, 236, 212, u"img_DonateStone_ProgressBar.spr"});
  AddHiddenStatic(d, {73942, 397, 303, u"img_Tag_Arrow.spr"});
  for (const PagePart& p : {PagePart{73939, 312, 313, nullptr}, PagePart{73940, 492, 313, nullptr},
                            PagePart{73941, 676, 313, nullptr}}) {
    d.AddSlot(p.id, p.x, p.y, 0, 32, 32, 1, nullptr);
    HideControl(d, p.id, kGuiSlot);
  }
  AddHiddenButton(d, {73943, 343, 419, u"btn_Tag_Up.spr"});
  AddHiddenButton(d, {73946, 529, 419, u"btn_Tag_Open.spr"});
  AddHiddenStatic(d, {73949, 740, 470, u"img_Attend_stamp.spr"});
  FinishDialog(d);
}

}  // namespace vaelmoor
