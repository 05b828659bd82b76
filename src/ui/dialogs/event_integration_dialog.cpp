/*
 * Builds a single window holding the controls of several event pages, many of them laid over the
 * same area. The builder opens the dialog on its background sprite, places it, then adds the tabs
 * and one page of controls after another. Small helpers create a control and hide it in the same
 * step, and later code reaches it again by id and type. Several positions come from the dialog's
 * width and height, so BeginDialog has to run before they are read, and FinishDialog closes the
 * build once the controls exist.
 */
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

// One row of a layout table: control id, position and picture file. A null file stands for a
// control without a picture, so the two helpers below test it before calling GuiSprite. The tab
// table is used without that test, so each of its rows must name a file.
struct PagePart {
  uint32_t id;
  int32_t x, y;
  const char16_t* file;
};

void AddHiddenStatic(CGUIDialog& d, const PagePart& p) {
  d.AddStatic(p.id, p.x, p.y, p.file != nullptr ? GuiSprite(p.file) : nullptr, 0, 1, nullptr);
  // The control is found again by id and type code, so it must be added before it can be hidden.
  HideControl(d, p.id, kGuiStatic);
}

void AddHiddenButton(CGUIDialog& d, const PagePart& p) {
  d.AddButton(p.id, p.x, p.y, p.file != nullptr ? GuiSprite(p.file) : nullptr, 0, 1, nullptr);
  HideControl(d, p.id, kGuiButton);
}

void SetStaticText(CGUIDialog& d, uint32_t id, const char16_t* text) {
  // An id without a static is skipped silently, so a wrong id shows up only as a missing text.
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(text);
}

// A hidden multi-column list with its scroll bar added to its width.
void AddEventList(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t column, int32_t rows,
                  int32_t inset_y) {
  CGUIListBoxMCol* list = nullptr;
  // Result and pointer are both checked before the fields below are written; a list that could not
  // be added is left out and the build goes on.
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
  // The tag struct is only declared here, as a template argument. It gives this dialog an
  // instantiation of its own, apart from any other process-owned CGUIDialog with a different tag.
  return ProcessOwned<CGUIDialog, struct EventIntegrationDialogSlot>();
}

void BuildEventIntegrationDialog() {
  CGUIDialog& d = EventIntegrationDialog();
  BeginDialog(d, kEventIntegrationDialogId, GuiSprite(u"dialog_EventIntergration.spr"));
  const int32_t w = d.width;
  const int32_t h = d.height;
  d.captionHeight = 20;
  // Centred, then raised by 50 pixels. An 800 x 600 window on a 1024 x 768 screen lands at x = 512
  // - 400 = 112 and y = 384 - 300 - 50 = 34.
  PlaceDialog(d, GetScreenWidth() / 2 - w / 2, GetScreenHeight() / 2 - h / 2 - 50);

  d.AddButton(kEventIntegrationCloseButton, w - 25, 8, GuiSprite(u"btn_attenditem_close.spr"), 0, 1,
              nullptr);
  // Every tab but the first on one spot; the opening code places the enabled ones.
  const PagePart tabs[] = {
      {kEventAttendanceTab, 14, 74, u"btn_IntergrationAttendance.spr"},
      {kEventComebackTab, 14, 120, u"btn_IntergrationComback.spr"},
      {kEventSpecialAttendanceTab, 14, 120, u"btn_IntergrationSPAttendance.spr"},
      {kEventBingoTab, 14, 120, u"btn_IntergrationBingo.spr"},
      {kEventDonationTab, 14, 120, u"btn_IntergrationDonateStone.spr"},
      {kEventLevelUpTab, 14, 120, u"btn_IntergrationLevelUp.spr"},
      {kEventTagTab, 14, 120, u"btn_IntergrationTag.spr"}};
  for (const PagePart& t : tabs) d.AddButton(t.id, t.x, t.y, GuiSprite(t.file), 0, 1, nullptr);

  d.AddStatic(kEventAttendancePicture, 161, 0, GuiSprite(u"img_AttendItem_main.spr"), 0, 1,
              nullptr);
  for (const PagePart& p :
       {PagePart{kEventComebackPicture, 161, 0, u"img_Comeback_main.spr"},
        PagePart{kEventSpecialAttendancePicture, 161, 0, u"img_SP_AttendItem_main.spr"},
        PagePart{kEventDonationPicture, 161, 0, u"img_DonateStone_Main.spr"},
        PagePart{kEventBingoPicture, 161, 47, u"img_Bingo.spr"},
        PagePart{kEventLevelUpPicture, 161, 47, u"Img_LevelUpEventMain.spr"},
        PagePart{kEventTagPicture, 161, 47, u"img_Tag_Main.spr"}})
    AddHiddenStatic(d, p);

  // the donation page
  for (const PagePart& p : {PagePart{kEventDonationCount, 470, 545, nullptr},
                            PagePart{kEventDonationDate, 700, 545, nullptr},
                            PagePart{kEventDonationProgress, 570, 545, nullptr}}) {
    AddHiddenStatic(d, p);
    // The text can be set only now, because SetStaticText looks the static up by id.
    SetStaticText(d, p.id, u"0");
  }
  AddHiddenButton(d, {kEventDonateButton, 526, 540, u"btn_DonateStone_Donate.spr"});

  // the attendance and comeback pages
  AddHiddenButton(d, {kEventClaimButton, 437, 535, nullptr});
  AddHiddenStatic(d, {kEventAttendanceText, w / 2 - 303, h / 2 - 74, nullptr});
  // Seven reward cells at x = 202, 293, 384, 475, 566, 657 and 748; the next step gives 839 and
  // ends the loop. The ids count up with x, so the seven reward cell ids must be consecutive,
  // starting at kEventRewardCell1.
  for (int32_t x = 202, id = kEventRewardCell1; x < 839; x += 91, ++id)
    d.AddSlot(static_cast<uint32_t>(id), x, 385, 0, 70, 70, 1, nullptr);
  // The x position follows the width of a sprite that is not this page's own picture: if
  // dialog_comeback_main.spr is 200 wide, the date stands at 230. Changing that sprite moves the
  // text.
  d.AddStatic(kEventComebackDate, GuiFileWidth(u"dialog_comeback_main.spr") + 30, 55, nullptr, 0, 1,
              nullptr);
  AddHiddenButton(d, {kEventAttendButton, w / 2 - 5, h - 55, u"Btn_13th_AttendItem_AttendOK.spr"});
  AddEventList(d, kEventCalendar, 161, 47, 482, 5, 5);

  // the bingo page: side buttons and texts, twelve lines and the 5 x 5 board
  for (const PagePart& p : {PagePart{kEventBingoSideButton1, 761, 176, nullptr},
                            PagePart{kEventBingoSideButton2, 761, 260, nullptr},
                            PagePart{kEventBingoSideButton3, 743, 452, nullptr},
                            PagePart{kEventBingoSideButton4, 743, 483, nullptr}})
    d.AddButton(p.id, p.x, p.y, nullptr, 0, 1, nullptr);
  for (const PagePart& p : {PagePart{kEventBingoText1, 720, 182, nullptr},
                            PagePart{kEventBingoText2, 720, 265, nullptr},
                            PagePart{kEventBingoText3, 805, 520, nullptr}})
    d.AddStatic(p.id, p.x, p.y, nullptr, 0, 1, nullptr);
  for (int32_t k = 0; k < 12; ++k) {
    const int32_t x = k <= 5 ? 544 : 544 - 63 * (k - 5);
    const int32_t y = k <= 5 ? 168 + 63 * k : 483;
    AddBoardButton(d, kEventBingoFirstLine + static_cast<uint32_t>(k), x, y, k);
  }
  // Cells are numbered row by row in steps of 63 pixels. Cell 7 is column 2 of row 1, so it sits
  // at x = 228 + 126 = 354 and y = 165 + 63 = 228.
  for (int32_t k = 0; k < 25; ++k)
    AddBoardButton(d, kEventBingoFirstCell + static_cast<uint32_t>(k), 228 + 63 * (k % 5),
                   165 + 63 * (k / 5), k);

  // the level-up page
  for (int32_t k = 0; k < 5; ++k) {
    // Five buttons at x = 264, 374, 484, 594 and 704. The second row below repeats these columns,
    // so the spacing must be changed in both loops.
    d.AddButton(kEventFirstGradeButton + static_cast<uint32_t>(k), 264 + 110 * k, 323,
                GuiSprite(u"btn_receive_5216.spr"), 0, 1, nullptr);
  }
  for (int32_t k = 0; k < 5; ++k) {
    d.AddButton(kEventSecondRowGradeButton + static_cast<uint32_t>(k), 264 + 110 * k, 511,
                GuiSprite(u"btn_receive_5216.spr"), 0, 1, nullptr);
  }
  AddHiddenStatic(d, {kEventLevel, 550, 145, nullptr});
  SetStaticText(d, kEventLevel, u"0");
  AddEventList(d, kEventFirstIconStrip, 248, 215, 524, 1, 1);
  AddEventList(d, kEventSecondIconStrip, 248, 407, 524, 1, 1);

  // the tag page
  AddHiddenStatic(d, {kEventTagGauge, 236, 212, u"img_DonateStone_ProgressBar.spr"});
  AddHiddenStatic(d, {kEventTagArrow, 397, 303, u"img_Tag_Arrow.spr"});
  for (const PagePart& p :
       {PagePart{kEventTagCell1, 312, 313, nullptr}, PagePart{kEventTagCell2, 492, 313, nullptr},
        PagePart{kEventTagCell3, 676, 313, nullptr}}) {
    // Slots have no add-and-hide helper here, so the hiding is done by hand with the slot type
    // code.
    d.AddSlot(p.id, p.x, p.y, 0, 32, 32, 1, nullptr);
    HideControl(d, p.id, kGuiSlot);
  }
  AddHiddenButton(d, {kEventTagUpButton, 343, 419, u"btn_Tag_Up.spr"});
  AddHiddenButton(d, {kEventTagOpenButton, 529, 419, u"btn_Tag_Open.spr"});
  AddHiddenStatic(d, {kEventTagStamp, 740, 470, u"img_Attend_stamp.spr"});
  FinishDialog(d);
}

}  // namespace vaelmoor
