#include "ui/events/guild_dialog_case.h"

#include "gui/gui_check_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_state.h"
#include "net/messenger_server.h"
#include "ui/dialogs/alliance_battle_dialogs.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_records.h"
#include "ui/events/guild_dialog_port.h"
#include "ui/events/messenger_request.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kGuildSettingCheck = 14933;

// The clicked button's mouse-over flag, which some rows clear around their handler.
void Unhover(const GuiEvent& event) {
  if (event.control != nullptr) event.control->mouseOver = 0;
}

// Whatever the click did to it, this box ends up unchecked.
void UncheckGuildSetting(const GuiEvent& event) {
  CGUIDialog& dialog = event.control != nullptr && event.control->dialog != nullptr
                           ? *event.control->dialog
                           : GetGuildDialogs().GuildMessengerDialog;
  if (CGUICheckBox* box = dialog.GetCheckBox(kGuildSettingCheck)) box->SetCheck(0);
}

void HideAllianceCreateDialog() {
  CGUIDialog::ClearFocus();
  GetAllianceBattleDialogs().AllianceCreateDialog.SetVisible(0);
}

template <uint16_t Id>
void SendIdOnly() {
  SendMessengerRequest<Id>(NewMessengerRequest<Id>());
}

void SendGuildWarExit() {
  MessengerMsg3514 m;
  MessengerMsg3514::Init(m);
  GetMessengerServer().SendMsg<3514>(reinterpret_cast<const uint8_t*>(&m));
}

// The rows whose handler takes no argument.
bool ForwardPlain(uint32_t id, GuildDialogPort& p) {
  switch (id) {
    case 14400:
      p.OnMessengerSwitchRadio();
      return true;
    case 14410:
      p.ShowGuildMemberTab();
      return true;
    case 14471:
      p.ShowGuildMemberPage1();
      return true;
    case 14472:
      p.ShowGuildMemberPage2();
      return true;
    case 14473:
      p.ShowGuildMemberPage3();
      return true;
    case 14474:
      p.ShowGuildMemberPage4();
      return true;
    case 14475:
      p.ShowGuildMemberPage5();
      return true;
    case 14470:
      p.SendGuildNotice();
      return true;
    case 14437:
      p.SendGuildMail();
      return true;
    case 14420:
      p.ShowGuildInfoTab();
      return true;
    case 14446:
      p.OpenGuildRelationAddDialog();
      return true;
    case 14444:
      p.OnGuildManageButton1();
      return true;
    case 14452:
      p.OnGuildListButton2();
      return true;
    case 14453:
      p.OnGuildListButton3();
      return true;
    case 14456:
      p.OnGuildPocketCheckButton();
      return true;
    case 14462:
      p.ShowOtherGuildInfo();
      return true;
    case 14466:
      p.RequestOtherGuildAction();
      return true;
    case 14487:
      p.ChangeGuildNickname();
      return true;
    case 14914:
      p.ShowGuildNoticePage1();
      return true;
    case 14915:
      p.ShowGuildNoticePage2();
      return true;
    case 14916:
      p.ShowGuildNoticePage3();
      return true;
    case 14917:
      p.ShowGuildNoticePage4();
      return true;
    case 14918:
      p.ShowGuildNoticePage5();
      return true;
    case 14919:
      p.SendGuildNoticeText();
      return true;
    case 14936:
      p.OnGuildSettingCheck1();
      return true;
    case 14939:
      p.OnGuildSettingCheck2();
      return true;
    case 14940:
      p.ApplyGuildSettings();
      return true;
    case 14941:
      p.OnGuildSettingsButton2();
      return true;
    case 14964:
      p.CreateAlliance();
      return true;
    case 14968:
      p.RequestAllianceList();
      return true;
    case 14977:
      p.ConfirmGuildWarProclamation();
      return true;
    case 14983:
      p.OnGuildWarJoinButton1();
      return true;
    case 14984:
      p.OnGuildWarJoinButton2();
      return true;
    case 14903:
      p.OnGuildWarEnter();
      return true;
    case 14904:
      p.OpenAllianceCreateDialog();
      return true;
    case 14925:
      p.ShowAllianceDefenseSide();
      return true;
    default:
      return false;
  }
}

// The handlers given the remembered control, which they may replace or clear.
bool ForwardRemembered(uint32_t id, GuildDialogPort& p, CGUIControl*& c) {
  switch (id) {
    case 14500:
      p.OnMessengerSwitchRadio2(c);
      return true;
    case 14430:
      p.ShowGuildRelationTab(c);
      return true;
    case 14431:
      p.ShowRelationRowText(c);
      return true;
    case 14432:
      p.OpenGuildRankDialog(c);
      return true;
    case 14433:
      p.OnGuildRelationButton3(c);
      return true;
    case 14440:
      p.ShowGuildManageTab(c);
      return true;
    case 14447:
      p.OnGuildManageButton4(c);
      return true;
    case 14445:
      p.OnGuildManageButton2(c);
      return true;
    case 14450:
      p.ShowGuildListTab(c);
      return true;
    case 14451:
      p.ShowGuildListRowText(c);
      return true;
    case 14458:
      p.SubmitGuildName(c);
      return true;
    case 14910:
      p.ShowGuildNoticeTab(c);
      return true;
    case 14911:
      p.OpenGuildNoticeEditor2(c);
      return true;
    case 14912:
      p.RequestGuildNotices(c);
      return true;
    case 14930:
      p.ShowGuildSettingsTab(c);
      return true;
    case 14950:
      p.ShowGuildListTabB(c);
      return true;
    case 14952:
      p.ShowGuildListRowB(c);
      return true;
    case 14901:
      p.OnGuildWarProclaim(c);
      return true;
    default:
      return false;
  }
}

}  // namespace

GuildDialogState& GetGuildDialogState() {
  static GuildDialogState state;
  return state;
}

bool GuildDialogCase::OnGuiEvent(GuiEvent& event) {
  GuildDialogPort& port = GetGuildDialogPort();
  int32_t& rank = GetGuildDialogState().GuildRankChoice;
  switch (event.id) {
    case 14479:
      rank = 0;
      return true;
    case 14480:
      rank = 8;
      return true;
    case 14481:
      rank = 9;
      return true;
    case 14482:
      port.ApplyGuildRankChoice();
      HideOwnerDialog(event.control);
      return true;
    case 14483:
      rank = -1;
      HideOwnerDialog(event.control);
      return true;
    case 14933:
      UncheckGuildSetting(event);
      return true;
    case 14965:
      HideAllianceCreateDialog();
      return true;
    case 14902:
      SendIdOnly<3506>();
      return true;
    case 14906:
      SendIdOnly<3304>();
      return true;
    case 14908:
      SendGuildWarExit();
      return true;
    case 14905:
      ShowTextBox(1010002, 31102);
      return true;
    case 14909:
      ShowTextBox(1060021, 37669);
      return true;
    case 14412:
      port.RequestGuildMemberList();
      Unhover(event);
      return true;
    case 14411:
      port.OpenGuildNoticeEditor();
      Unhover(event);
      return true;
    case 14434:
      port.OpenGuildMailEditor();
      Unhover(event);
      return true;
    case 14457:
      port.OnGuildStateCheckButton();
      Unhover(event);
      return true;
    case 14467:
      Unhover(event);
      port.CloseOtherGuildInfo();
      return true;
    case 14924:
      port.ShowGuildWarList();
      HideOwnerDialogResetHover(event.control);
      return true;
    case 14923:
      port.AskGuildWarChoice();
      HideOwnerDialogResetHover(event.control);
      return true;
    default:
      if (ForwardPlain(event.id, port)) return true;
      ForwardRemembered(event.id, port, event.control);
      return true;
  }
}

}  // namespace vaelmoor
