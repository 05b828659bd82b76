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

void BeginAllianceDialog(CGUIDialog& d, uint32_t id, const char16_t* background) {
  BeginDialog(d, id, GuiSprite(background));
  d.CenterOnScreen(0, 0);
  d.captionHeight = 20;
}

// The two-column lists of the alliance and join-list dialogs.
void AddAllianceList(CGUIDialog& d, uint32_t id, int32_t y, int32_t h) {
  CGUIListControl* list = nullptr;
  if (!d.AddListControl(id, 18, y, 194, h, 2, nullptr, 0, 0, &list) || list == nullptr) return;
  list->scrollBarWidth = 16;
  list->margin = 10;
  list->rowHeight = 23;
  list->textOffsetY = 4;
  list->visible = 1;
  list->SetColumnWidth(0, 84);
}

void BuildJoinList(CGUIDialog& d, uint32_t id, const char16_t* background, uint32_t join,
                   uint8_t fixed) {
  BeginAllianceDialog(d, id, background);
  AddCloseButton(d);
  d.AddButton(join, 36, 416, GuiSprite(u"btn_cw_joinok.spr"), 0, fixed, nullptr);
  d.AddButton(join + 1, 122, 416, GuiSprite(u"btn_cw_joincancel.spr"), 0, fixed, nullptr);
  d.AddStatic(49052, 20, 20, nullptr, 0, 1, nullptr);
  AddAllianceList(d, 14982, 93, 227);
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
  BeginAllianceDialog(d, 14961, u"Dialog_AlliCreate.spr");
  AddCloseButton(d);
  CGUIStatic* text = nullptr;
  if (d.AddStatic(14907, 24, 45, nullptr, 0, 1, &text) && text != nullptr) {
    text->width = 171;
    text->SetTextNoResize(StringText(1111057));
  }
  d.AddIMEEditBox(14962, nullptr, 12, 108, 95, 247, 100, 15, 1, nullptr);
  d.AddIMEEditBox(14963, nullptr, 12, 108, 95, 277, 100, 15, 1, nullptr);
  d.AddButton(14964, 52, 347, GuiSprite(u"btn_allicreate_ok.spr"), 0, 1, nullptr);
  d.AddButton(14965, 117, 347, GuiSprite(u"btn_allicreate_cancel.spr"), 0, 1, nullptr);
  FinishDialog(d);
}

void BuildAllianceListDialog() {
  CGUIDialog& d = AllianceDialogs().AllianceListDialog;
  BeginAllianceDialog(d, 14966, u"Dialog_AllAlliList.spr");
  AddCloseButton(d);
  d.AddButton(14968, 79, 346, GuiSprite(u"btn_alliview.spr"), 0, 1, nullptr);
  AddAllianceList(d, 14967, 71, 250);
  FinishDialog(d);
}

void BuildAllianceInfoDialog() {
  CGUIDialog& d = AllianceDialogs().AllianceInfoDialog;
  BeginAllianceDialog(d, 14969, u"Dialog_AlliList.spr");
  const int32_t ys[] = {75, 96, 157, 178, 205, 226};
  for (uint32_t k = 0; k < 6; ++k) d.AddStatic(14970 + k, 116, ys[k], nullptr, 0, 1, nullptr);
  AddCloseButton(d);
  FinishDialog(d);
}

void BuildCwProcDialog() {
  CGUIDialog& d = AllianceDialogs().CwProcDialog;
  BeginAllianceDialog(d, 14976, u"dialog_cw_proc.spr");
  AddCloseButton(d);
  d.AddButton(14977, 50, 342, GuiSprite(u"btn_cw_proc_ok.spr"), 0, 1, nullptr);
  d.AddButton(14978, 123, 342, GuiSprite(u"btn_cw_proc_cancel.spr"), 0, 1, nullptr);
  FinishDialog(d);
  PumpOneMessage();
}

void BuildCwJoinListDialog() {
  BuildJoinList(AllianceDialogs().CwJoinListDialog, 14981, u"dialog_cw_joinlist.spr", 14983, 1);
}

void BuildSoulBoxRankingDialog() {
  CGUIDialog& d = AllianceDialogs().SoulBoxRankingDialog;
  BeginAllianceDialog(d, 15300, u"dialog_soulboxranking.spr");
  AddCloseButton(d);
  d.AddStatic(15301, 95, 75, nullptr, 0, 1, nullptr);
  FinishDialog(d);
}

void BuildPwJoinListDialog() {
  // Its join and cancel buttons are run-time controls with no case of their own.
  BuildJoinList(AllianceDialogs().PwJoinListDialog, 14989, u"dialog_pw_joinlist.spr", 14990, 0);
}

void BuildBattleRequestDialog() {
  BuildBattleRequest(AllianceDialogs().BattleRequestDialog, 30043, u"Dialog_Battle.spr", 30046,
                     u"btn_Battle_Send_ok.spr", 30058, 30050);
}

void BuildAllServerBattleRequestDialog() {
  BuildBattleRequest(AllianceDialogs().AllServerBattleRequestDialog, 30059,
                     u"Dialog_AllServer_Battle.spr", 30062, u"btn_Battle_Send2_ok.spr", 30067,
                     30066);
}

void BuildBattleVersusListDialog() {
  CGUIDialog& d = AllianceDialogs().BattleVersusListDialog;
  BeginDialog(d, 30052, GuiSprite(u"Dialog_Battle_versers.spr"));
  d.SetVisible(0);
  PlaceDialog(d, 360, 60);
  d.captionHeight = 20;
  AddCloseButton(d);
  d.AddButton(30050, 217, 368, GuiSprite(u"btn_dialog_close.spr"), 0, 1, nullptr);
  CGUIListControl* list = nullptr;
  if (d.AddListControl(30054, 20, 115, 451, 228, 6, nullptr, 0, 0, &list) && list != nullptr) {
    list->scrollBarWidth = 18;
    list->margin = 1;
    list->rowHeight = 23;
    list->textOffsetY = 3;
    list->visible = 0;
    // Wider than the control, as laid out.
    const int32_t widths[] = {65, 85, 75, 65, 80, 100};
    for (int32_t c = 0; c < 6; ++c) list->SetColumnWidth(c, widths[c]);
  }
  FinishDialog(d);
}

}  // namespace vaelmoor
