/*
 * Builds the guild's windows into one shared set: each builder takes its dialog from that set,
 * begins it with a background picture, places it, adds controls and finishes it. Positions come
 * from picture sizes, so the sprite files must be in their slots before a builder runs. The
 * messenger is built before the benefits window, which is placed from its position, and the
 * benefits window before the purchase log, whose builder also fills the benefits tabs. Several
 * builders add only a frame and leave the content to the code that opens the window.
 */
#include "ui/dialogs/guild_dialogs.h"

#include <initializer_list>

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "gui/button_drawing.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "net/messenger_server.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/guild_benefits_fill.h"

namespace vaelmoor {
namespace {

// One list's id, rectangle and row layout, in the order the brace initialisers below give them, so
// a new field in the middle would shift every call.
struct GuildListShape {
  uint32_t id;
  int32_t x, y, w, h, columns;
  int32_t rowHeight;
  int8_t rowExtra;
  // Widths are given from column 0 on. There may be fewer than `columns`: a column without an
  // entry keeps the width it got when the list was created.
  std::initializer_list<int32_t> widths;
};

// Adds a list and leaves it hidden, because the messenger's pages lie over each other and their
// lists would otherwise show together. When the list can't be created the dialog is simply left
// without it, so code that looks it up later has to allow for null.
void AddGuildList(CGUIDialog& d, const GuildListShape& l) {
  CGUIListControl* list = nullptr;
  if (!d.AddListControl(l.id, l.x, l.y, l.w, l.h, l.columns, nullptr, 0, 0, &list) ||
      list == nullptr)
    return;
  list->scrollBarWidth = 16;
  list->margin = 10;
  list->rowHeight = l.rowHeight;
  list->textOffsetY = l.rowExtra;
  list->visible = 0;
  int32_t column = 0;
  for (int32_t w : l.widths) list->SetColumnWidth(column++, w);
}

// A background in none of the sprite lists gives a null picture here, so a new window's file has
// to be entered in those lists too.
void BeginGuildDialog(CGUIDialog& d, uint32_t id, const char16_t* background) {
  BeginDialog(d, id, GuiSprite(background));
}

// A frame at a fixed point, draggable, with the common close button or nothing.
void BuildGuildFrame(CGUIDialog& d, uint32_t id, const char16_t* background, int32_t x, int32_t y,
                     bool close) {
  // The dialog is begun first, since its position and caption are set on the begun dialog.
  // FinishDialog is left to the caller, who can still add controls after this returns.
  BeginGuildDialog(d, id, background);
  PlaceDialog(d, x, y);
  d.captionHeight = 20;
  if (close) AddCloseButton(d);
}

// A tab's icons and the value lines beside them, each icon before its line.
void AddBenefitRows(CGUIDialog& d, uint32_t icon, uint32_t line, int32_t count,
                    const char16_t* file, int32_t icon_x, int32_t line_x, int32_t line_y,
                    int32_t pitch) {
  // Icon and line ids run on from their first id, so both id ranges must have `count` free values.
  // For the rank tab (10 rows, pitch 25) the last icon is at 172 + 25 * 9 = 397 and its line at
  // 179 + 225 = 404.
  for (int32_t k = 0; k < count; ++k) {
    const uint32_t n = static_cast<uint32_t>(k);
    CGUIStatic* picture = nullptr;
    if (d.AddStatic(icon + n, icon_x, 172 + pitch * k, GuiSprite(file), 0, 0, &picture) &&
        picture != nullptr)
      picture->frameIndex = n;
    // The lines start without text; FillGuildBenefitsDialog works on these controls by tab.
    d.AddStatic(line + n, line_x, line_y + pitch * k, nullptr, 0, 0, nullptr);
  }
}

}  // namespace

GuildDialogs& GetGuildDialogs() {
  return ProcessOwned<GuildDialogs>();
}

void BuildGuildMessengerDialog() {
  CGUIDialog& d = GetGuildDialogs().GuildMessengerDialog;
  BeginGuildDialog(d, kGuildMessengerDialogId, u"Dialog_GuildMessenger.spr");
  // The width is read after the dialog has begun with its background, and the benefits button
  // below is placed from the right edge with it.
  const int32_t W = d.width;
  d.captionHeight = 20;
  d.CenterOnScreen(0, 0);
  AddCloseButton(d);
  // Four columns but three widths: the last column is left as created. The two relation lists set
  // both of their columns.
  AddGuildList(d, {kGuildMessengerMemberList, 55, 102, 376, 218, 4, 22, 2, {84, 112, 114}});
  AddGuildList(d, {kGuildMessengerRelationList, 25, 124, 213, 196, 2, 22, 2, {35, 95}});
  AddGuildList(d, {kGuildMessengerSecondRelationList, 223, 124, 207, 196, 2, 22, 2, {35, 95}});
  AddGuildList(d, {kGuildMessengerRequestList, 55, 99, 376, 221, 3, 22, 5, {82, 112}});
  AddGuildList(d, {kGuildMessengerAllianceList, 55, 102, 376, 218, 4, 22, 2, {84, 112, 114}});
  // Both radios are in group 1, so choosing one clears the other; the guild one starts checked.
  d.AddRadioButton(kGuildMessengerGuildRadio, 1, 10, 28, GuiSprite(u"radio_1d.spr"), 0, 1, 1,
                   nullptr);
  d.AddRadioButton(kGuildMessengerAllianceRadio, 1, 71, 28, GuiSprite(u"radio_1e.spr"), 0, 1, 0,
                   nullptr);
  d.AddButton(kGuildMessengerBenefitsButton, W - 91, 28, GuiSprite(u"Btn_GuildBenefits.spr"), 0, 1,
              nullptr);
  FinishDialog(d);
}

void BuildGuildBenefitsDialog() {
  CGUIDialog& d = GetGuildDialogs().GuildBenefitsDialog;
  BeginGuildDialog(d, kGuildBenefitsDialogId, u"Dialog_GuildBenefits.spr");
  // Beside the guild messenger, which is centred already.
  const CGUIDialog& messenger = GetGuildDialogs().GuildMessengerDialog;
  // The window starts at the messenger's right edge: a messenger at x 200 with a picture 450 wide
  // gives 650. An unloaded messenger picture counts as width 0 and would put this window on top of
  // it.
  PlaceDialog(d, messenger.x + GuiFileWidth(u"Dialog_GuildMessenger.spr"), messenger.y);
  d.captionHeight = 20;
  d.frameIndex = 0;
  AddCloseButton(d, kGuildBenefitsCloseButton);
  // Each tab overlaps the one to its left by a pixel.
  static constexpr const char16_t* kTabs[] = {
      u"radio_GuildBenefits1_Donate.spr", u"radio_GuildBenefits2_Rank.spr",
      u"radio_GuildBenefits3_Member.spr", u"radio_GuildBenefits4_GreaterBenefits.spr",
      u"radio_GuildBenefits5_Buff.spr"};
  // Each tab starts where the previous one ends, less one pixel: with pictures 70 wide the tabs
  // stand at 11, 80 and 149. The ids count up from the donation tab, so the order of kTabs must
  // match the order of the tab ids.
  int32_t tab_x = 11;
  for (uint32_t k = 0; k < 5; ++k) {
    d.AddRadioButton(kGuildBenefitsDonationTab + k, 0, tab_x, 106, GuiSprite(kTabs[k]), 0, 0,
                     k == 0 ? 1 : 0, nullptr);
    tab_x += GuiFileWidth(kTabs[k]) - 1;
  }
  d.AddStatic(kGuildBenefitsFame, 255, 173, nullptr, 0, 1, nullptr);
  // The fame reads 0 until a value is written; the control is looked up again because AddStatic
  // was given no out pointer.
  if (CGUIStatic* fame = d.GetStatic(kGuildBenefitsFame)) fame->SetTextNoResize(u"0");
  d.AddButton(kGuildBenefitsFameDonateButton, 270, 152, GuiSprite(u"Btn_GuildFameDonate.spr"), 0, 0,
              nullptr);
  d.AddStatic(kGuildBenefitsMoney, 275, 47, nullptr, 0, 1, nullptr);
  d.AddStatic(kGuildBenefitsFund, 275, 70, nullptr, 0, 1, nullptr);
  d.AddButton(kGuildBenefitsMoneyDonateButton, 30, 157, GuiSprite(u"Btn_GuildDonate.spr"), 0, 0,
              nullptr);
  d.AddButton(kGuildBenefitsBuyLogButton, 99, 157, GuiSprite(u"Btn_GuildBenefitsBuyLog.spr"), 0, 0,
              nullptr);
  CGUIListControl* log = nullptr;
  if (d.AddListControl(kGuildBenefitsLog, 35, 230, 376, 218, 4, nullptr, 0, 0, &log) &&
      log != nullptr) {
    // Hidden like the messenger's lists, but with lower rows (17 instead of 22), which is why
    // AddGuildList isn't handed this shape.
    log->visible = 0;
    log->scrollBarWidth = 16;
    log->margin = 10;
    log->rowHeight = 17;
    log->textOffsetY = 2;
    int32_t column = 0;
    for (int32_t w : {60, 30, 113}) log->SetColumnWidth(column++, w);
  }
  // The four icon tabs share the same area of the window, so only one tab's rows may be visible at
  // a time.
  AddBenefitRows(d, kGuildBenefitsRankFirstIcon, kGuildBenefitsRankFirstLine, 10,
                 u"img_GuildGradeIcon.spr", 28, 260, 179, 25);
  AddBenefitRows(d, kGuildBenefitsMemberFirstIcon, kGuildBenefitsMemberFirstLine, 4,
                 u"img_GuildMemberUPIcon.spr", 27, 220, 187, 41);
  d.AddStatic(kGuildBenefitsMemberFootnote, 34, 360, nullptr, 0, 0, nullptr);
  AddBenefitRows(d, kGuildBenefitsGreaterFirstIcon, kGuildBenefitsGreaterFirstLine, 4,
                 u"img_GuildGreaterBenefitsIcon.spr", 27, 220, 187, 41);
  d.AddStatic(kGuildBenefitsGreaterFootnote, 34, 360, nullptr, 0, 0, nullptr);
  AddBenefitRows(d, kGuildBenefitsBuffFirstIcon, kGuildBenefitsBuffFirstLine, 6,
                 u"img_GuildBuffIcon.spr", 27, 260, 180, 27);
  d.AddStatic(kGuildBenefitsBuffFootnote, 34, 360, nullptr, 0, 0, nullptr);
  FinishDialog(d);
}

void BuildGuildDonateDialog() {
  CGUIDialog& d = GetGuildDialogs().GuildDonateDialog;
  BeginGuildDialog(d, kGuildDonateDialogId, u"Dialog_Money_InOut.spr");
  PlaceDialog(d, 350, 300);
  CGUIStatic* prompt = nullptr;
  // The width is set by hand because the prompt has no picture to take one from.
  if (d.AddStatic(kGuildDonatePrompt, 34, 27, nullptr, 0, 1, &prompt) && prompt != nullptr)
    prompt->width = 150;
  d.AddIMEEditBox(kGuildDonateAmountEdit, nullptr, 12, 108, 22, 68, 120, 13, 1, nullptr);
  d.AddButton(kGuildDonateAllMoneyButton, 25, 90, GuiSprite(u"btn_Money_All.spr"), 0, 1, nullptr);
  d.AddButton(kGuildDonateOkButton, 89, 90, GuiSprite(u"btn_OK_w42.spr"), 0, 1, nullptr);
  d.AddButton(kGuildDonateCancelButton, 138, 90, GuiSprite(u"btn_Cancel_w42.spr"), 0, 1, nullptr);
  FinishDialog(d);
}

void BuildGuildBenefitsBuyLogDialog() {
  CGUIDialog& d = GetGuildDialogs().GuildBenefitsBuyLogDialog;
  BeginGuildDialog(d, kGuildBuyLogDialogId, u"Dialog_GuildBenefitsBuyLog.spr");
  const int32_t W = d.width;
  d.CenterOnScreen(0, 0);
  d.captionHeight = 20;
  CGUIListControl* log = nullptr;
  if (d.AddListControl(kGuildBuyLogList, 35, 72, 276, 200, 4, nullptr, 0, 0, &log) &&
      log != nullptr) {
    log->visible = 0;
    log->scrollBarWidth = 16;
    log->margin = 10;
    log->rowHeight = 17;
    log->textOffsetY = 2;
    int32_t column = 0;
    for (int32_t w : {55, 55, 138}) log->SetColumnWidth(column++, w);
  }
  // The offsets mirror the arrows about the centre when their pictures are 16 wide: at W = 320 the
  // left one covers 117 to 133 and the right one 187 to 203.
  d.AddButton(kGuildBuyLogPrevButton, W / 2 - 43, 243, GuiSprite(u"btn_Arrow16_Left.spr"), 0, 0,
              nullptr);
  d.AddButton(kGuildBuyLogNextButton, W / 2 + 27, 243, GuiSprite(u"btn_Arrow16_Right.spr"), 0, 0,
              nullptr);
  d.AddButton(kGuildBuyLogCloseButton, W - 30, 7, GuiSprite(u"btn_CloseDialog.spr"), 0, 0, nullptr);
  FinishDialog(d);
  // The benefits come with the messenger's answer; the window opens on its donation tab.
  GetMessengerServer().SendMsg3914();
  // This writes to the benefits window, not to the log built above, so BuildGuildBenefitsDialog
  // must have run before.
  FillGuildBenefitsDialog(kGuildBenefitsDonationTab);
}

void BuildGuildAddRelationDialog() {
  CGUIDialog& d = GetGuildDialogs().GuildAddRelationDialog;
  BeginGuildDialog(d, kGuildRelationDialogId, u"Dialog_Guild_AddRelation.spr");
  d.captionHeight = 20;
  PlaceDialog(d, 60, 60);
  d.AddIMEEditBox(kGuildRelationNameEdit, nullptr, 12, 108, 18, 78, 131, 16, 1, nullptr);
  d.AddButton(kGuildRelationOkButton, 108, 77, GuiSprite(u"btn_ok.spr"), 0, 0, nullptr);
  d.AddButton(1, 150, 77, GuiSprite(u"btn_Cancel.spr"), 0, 0, nullptr);
  d.AddCheckBox(kGuildRelationFirstKindBox, 15, 51, GuiSprite(u"check_1.spr"), 0, 1, 0, nullptr);
  d.AddCheckBox(kGuildRelationSecondKindBox, 90, 51, GuiSprite(u"check_1.spr"), 0, 1, 0, nullptr);
  CGUIStatic* text = nullptr;
  if (d.AddStatic(kGuildRelationPrompt, 36, 15, nullptr, 0, 0, &text) && text != nullptr) {
    // The width goes in before the text, which is set by a call that leaves the size alone.
    text->width = 130;
    text->SetTextNoResize(StringText(1051056));
  }
  FinishDialog(d);
}

void BuildGuildCreateDialog() {
  CGUIDialog& d = GetGuildDialogs().GuildCreateDialog;
  BuildGuildFrame(d, kGuildCreateDialogId, u"Dialog_Guild.spr", 58, 68, true);
  // Finished before the message is pumped, so that whatever the message sets off finds a complete
  // window.
  FinishDialog(d);
  PumpOneMessage();
}

void BuildMinpaChangeDialog() {
  CGUIDialog& d = GetGuildDialogs().MinpaChangeDialog;
  // Built without a close button, so the code that fills this window has to provide the way to
  // close it.
  BuildGuildFrame(d, kMinpaChangeDialogId, u"dialog_minpa_change.spr", 400, 100, false);
  FinishDialog(d);
}

void BuildGuildListDialog() {
  CGUIDialog& d = GetGuildDialogs().GuildListDialog;
  BuildGuildFrame(d, kGuildListDialogId, u"Dialog_Guild_List.spr", 58, 68, true);
  AddGuildList(d, {kGuildListList, 18, 71, 194, 250, 2, 23, 4, {88}});
  FinishDialog(d);
}

void BuildOtherGuildInfoDialog() {
  CGUIDialog& d = GetGuildDialogs().OtherGuildInfoDialog;
  // The frame is asked for no close button because it is added below, after the join and cancel
  // buttons.
  BuildGuildFrame(d, kOtherGuildInfoDialogId, u"Dialog_other_guild_Info.spr", 58, 68, false);
  d.AddButton(kOtherGuildJoinButton, 42, 303, GuiSprite(u"btn_JoinRequest.spr"), 0, 1, nullptr);
  d.AddButton(kOtherGuildCancelButton, 112, 303, GuiSprite(u"Btn_other_guild_Cancel.spr"), 0, 1,
              nullptr);
  AddCloseButton(d);
  FinishDialog(d);
}

void BuildGuildNoticeSendDialog() {
  CGUIDialog& d = GetGuildDialogs().GuildNoticeSendDialog;
  BuildGuildFrame(d, kGuildNoticeSendDialogId, u"Dialog_Notify_Send.spr", 58, 68, true);
  FinishDialog(d);
}

void BuildGuildMailDialog() {
  CGUIDialog& d = GetGuildDialogs().GuildMailDialog;
  BuildGuildFrame(d, kGuildMailDialogId, u"Dialog_Guild_Mail.spr", 58, 68, true);
  FinishDialog(d);
}

void BuildGuildRankDialog() {
  CGUIDialog& d = GetGuildDialogs().GuildRankDialog;
  // Not built through BuildGuildFrame: this box gets neither a caption height of 20 nor a close
  // button.
  BeginGuildDialog(d, kGuildRankDialogId, u"dialog_Guild_Rank.spr");
  PlaceDialog(d, 58, 68);
  FinishDialog(d);
}

}  // namespace vaelmoor
