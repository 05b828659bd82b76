/*
 * Builds the alliance, join-list, ranking and battle request windows into the dialogs of one
 * shared AllianceBattleDialogs object. A builder starts its dialog with an id and a background,
 * places it, adds the controls and ends with FinishDialog. Windows that differ only in ids and
 * sprites go through a common helper, so a change of layout there moves both. Texts and rows that
 * depend on the game are left blank here for other code to fill.
 */
#include "ui/dialogs/alliance_battle_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

AllianceBattleDialogs& AllianceDialogs() {
  return GetAllianceBattleDialogs();
}

// Centring comes after BeginDialog because the position depends on the dialog's size, which that
// call takes from the background sprite.
void BeginAllianceDialog(CGUIDialog& d, uint32_t id, const char16_t* background) {
  BeginDialog(d, id, GuiSprite(background));
  d.CenterOnScreen(0, 0);
  d.captionHeight = 20;
}

// The two-column lists of the alliance and join-list dialogs.
void AddAllianceList(CGUIDialog& d, uint32_t id, int32_t y, int32_t h) {
  CGUIListControl* list = nullptr;
  // Both the result and the out pointer are tested before the list is touched; on failure the
  // dialog simply goes on without its list. Only column 0 gets a width here, 84 of the control's
  // 194 pixels.
  if (!d.AddListControl(id, 18, y, 194, h, 2, nullptr, 0, 0, &list) || list == nullptr) return;
  list->scrollBarWidth = 16;
  list->margin = 10;
  list->rowHeight = 23;
  list->textOffsetY = 4;
  list->visible = 1;
  list->SetColumnWidth(0, 84);
}

// The cancel button takes the id `join` + 1, so the id after `join` has to stay reserved for it.
// The clock and the list have the same ids in both join-list dialogs, so the id alone does not
// tell which window is meant. `fixed` is passed on unchanged to both buttons: 1 from the Cw
// dialog, 0 from the Pw one.
void BuildJoinList(CGUIDialog& d, uint32_t id, const char16_t* background, uint32_t join,
                   uint8_t fixed) {
  BeginAllianceDialog(d, id, background);
  AddCloseButton(d);
  d.AddButton(join, 36, 416, GuiSprite(u"btn_cw_joinok.spr"), 0, fixed, nullptr);
  d.AddButton(join + 1, 122, 416, GuiSprite(u"btn_cw_joincancel.spr"), 0, fixed, nullptr);
  d.AddStatic(kJoinListGameClock, 20, 20, nullptr, 0, 1, nullptr);
  AddAllianceList(d, kJoinList, 93, 227);
  FinishDialog(d);
}

// Hidden first, then placed at (360, 60).
void BuildBattleRequest(CGUIDialog& d, uint32_t id, const char16_t* background, uint32_t send,
                        const char16_t* send_file, uint32_t picture, uint32_t close) {
  BeginDialog(d, id, GuiSprite(background));
  d.SetVisible(0);
  PlaceDialog(d, 360, 60);
  d.captionHeight = 20;
  AddCloseButton(d);
  d.AddButton(send, 110, 260, GuiSprite(send_file), 0, 1, nullptr);
  // This one is a static although its sprite is named like a button's; the window's own buttons
  // are `send`, `close` and the shared close button.
  d.AddStatic(picture, 150, 100, GuiSprite(u"btn_Battle_Send_Cancle.spr"), 0, 1, nullptr);
  d.AddButton(close, 173, 259, GuiSprite(u"btn_dialog_close.spr"), 0, 1, nullptr);
  FinishDialog(d);
}

}  // namespace

AllianceBattleDialogs& GetAllianceBattleDialogs() {
  return ProcessOwned<AllianceBattleDialogs>();
}

void BuildAllianceCreateDialog() {
  CGUIDialog& d = AllianceDialogs().AllianceCreateDialog;
  BeginAllianceDialog(d, kAllianceCreateDialogId, u"Dialog_AlliCreate.spr");
  AddCloseButton(d);
  CGUIStatic* text = nullptr;
  // The static is added with neither sprite nor text, so its width is given by hand before the
  // string goes in.
  if (d.AddStatic(kAllianceCreateText, 24, 45, nullptr, 0, 1, &text) && text != nullptr) {
    text->width = 171;
    text->SetTextNoResize(StringText(1111057));
  }
  // Each name field takes up to 12 characters and 108 pixels of text, 9 pixels a character, in a
  // box 100 wide. The two boxes differ only in id and in y, 30 pixels apart.
  d.AddIMEEditBox(kAllianceCreateFirstNameEdit, nullptr, 12, 108, 95, 247, 100, 15, 1, nullptr);
  d.AddIMEEditBox(kAllianceCreateSecondNameEdit, nullptr, 12, 108, 95, 277, 100, 15, 1, nullptr);
  d.AddButton(kAllianceCreateOkButton, 52, 347, GuiSprite(u"btn_allicreate_ok.spr"), 0, 1, nullptr);
  d.AddButton(kAllianceCreateCancelButton, 117, 347, GuiSprite(u"btn_allicreate_cancel.spr"), 0, 1,
              nullptr);
  FinishDialog(d);
}

// Window state: MessengerRecords in net/messenger_records.h.
void BuildAllianceListDialog() {
  CGUIDialog& d = AllianceDialogs().AllianceListDialog;
  BeginAllianceDialog(d, kAllianceListDialogId, u"Dialog_AllAlliList.spr");
  AddCloseButton(d);
  d.AddButton(kAllianceListViewButton, 79, 346, GuiSprite(u"btn_alliview.spr"), 0, 1, nullptr);
  AddAllianceList(d, kAllianceList, 71, 250);
  FinishDialog(d);
}

// Window state: none of its own (its texts are filled from the messenger's answer, which is not
// kept).
void BuildAllianceInfoDialog() {
  CGUIDialog& d = AllianceDialogs().AllianceInfoDialog;
  BeginAllianceDialog(d, kAllianceInfoDialogId, u"Dialog_AlliList.spr");
  // One y for each text, in three pairs whose lines are 21 apart. The ids run on from
  // kAllianceInfoFirstText, so k = 3 gives the fourth id at y 178; a new line needs another entry
  // here, a higher loop bound and a free id.
  const int32_t ys[] = {75, 96, 157, 178, 205, 226};
  for (uint32_t k = 0; k < 6; ++k)
    d.AddStatic(kAllianceInfoFirstText + k, 116, ys[k], nullptr, 0, 1, nullptr);
  AddCloseButton(d);
  FinishDialog(d);
}

void BuildCwProcDialog() {
  CGUIDialog& d = AllianceDialogs().CwProcDialog;
  BeginAllianceDialog(d, kCwProcDialogId, u"dialog_cw_proc.spr");
  AddCloseButton(d);
  d.AddButton(kCwProcOkButton, 50, 342, GuiSprite(u"btn_cw_proc_ok.spr"), 0, 1, nullptr);
  d.AddButton(kCwProcCancelButton, 123, 342, GuiSprite(u"btn_cw_proc_cancel.spr"), 0, 1, nullptr);
  FinishDialog(d);
  // Runs after FinishDialog, so this dialog is complete if handling the message reaches it.
  PumpOneMessage();
}

void BuildCwJoinListDialog() {
  BuildJoinList(AllianceDialogs().CwJoinListDialog, kCwJoinListDialogId, u"dialog_cw_joinlist.spr",
                kCwJoinButton, 1);
}

void BuildSoulBoxRankingDialog() {
  CGUIDialog& d = AllianceDialogs().SoulBoxRankingDialog;
  BeginAllianceDialog(d, kSoulBoxRankingDialogId, u"dialog_soulboxranking.spr");
  AddCloseButton(d);
  d.AddStatic(kSoulBoxRankingBoard, 95, 75, nullptr, 0, 1, nullptr);
  FinishDialog(d);
}

void BuildPwJoinListDialog() {
  // Its join and cancel buttons are run-time controls with no case of their own.
  BuildJoinList(AllianceDialogs().PwJoinListDialog, kPwJoinListDialogId, u"dialog_pw_joinlist.spr",
                kPwJoinButton, 0);
}

void BuildBattleRequestDialog() {
  BuildBattleRequest(AllianceDialogs().BattleRequestDialog, kBattleRequestDialogId,
                     u"Dialog_Battle.spr", kBattleRequestSendButton, u"btn_Battle_Send_ok.spr",
                     kBattleRequestPicture, kBattleRequestCloseButton);
}

// Same layout and place as the plain battle request; only the ids, the background and the send
// sprite differ.
void BuildAllServerBattleRequestDialog() {
  BuildBattleRequest(AllianceDialogs().AllServerBattleRequestDialog,
                     kAllServerBattleRequestDialogId, u"Dialog_AllServer_Battle.spr",
                     kAllServerBattleSendButton, u"btn_Battle_Send2_ok.spr",
                     kAllServerBattlePicture, kAllServerBattleCloseButton);
}

void BuildBattleVersusListDialog() {
  CGUIDialog& d = AllianceDialogs().BattleVersusListDialog;
  BeginDialog(d, kBattleVersusListDialogId, GuiSprite(u"Dialog_Battle_versers.spr"));
  d.SetVisible(0);
  PlaceDialog(d, 360, 60);
  d.captionHeight = 20;
  AddCloseButton(d);
  d.AddButton(kBattleVersusCloseButton, 217, 368, GuiSprite(u"btn_dialog_close.spr"), 0, 1,
              nullptr);
  CGUIListControl* list = nullptr;
  if (d.AddListControl(kBattleVersusList, 20, 115, 451, 228, 6, nullptr, 0, 0, &list) &&
      list != nullptr) {
    list->scrollBarWidth = 18;
    list->margin = 1;
    list->rowHeight = 23;
    list->textOffsetY = 3;
    // The list begins with its own visible flag at 0, whereas the alliance lists begin at 1.
    list->visible = 0;
    // Wider than the control, as laid out.
    const int32_t widths[] = {65, 85, 75, 65, 80, 100};
    // The six widths add up to 470 against the control's 451. The array and the loop bound must
    // both match the column count of 6 given to AddListControl.
    for (int32_t c = 0; c < 6; ++c) list->SetColumnWidth(c, widths[c]);
  }
  FinishDialog(d);
}

}  // namespace vaelmoor
