#pragma once

#include <string>
#include <vector>

#include "gui/gui_control.h"
#include "ui/events/guild_dialog_port.h"

namespace vaelmoor::test {

// Records each handler call by name; installs itself. A handler given the remembered control
// records whether it had one.
class GuildDialogPortFake final : public GuildDialogPort {
 public:
  GuildDialogPortFake() { SetGuildDialogPort(this); }
  ~GuildDialogPortFake() override { SetGuildDialogPort(nullptr); }
  void OnMessengerSwitchRadio() override { calls.push_back("OnMessengerSwitchRadio"); }
  void ShowGuildMemberTab() override { calls.push_back("ShowGuildMemberTab"); }
  void ShowGuildMemberPage1() override { calls.push_back("ShowGuildMemberPage1"); }
  void ShowGuildMemberPage2() override { calls.push_back("ShowGuildMemberPage2"); }
  void ShowGuildMemberPage3() override { calls.push_back("ShowGuildMemberPage3"); }
  void ShowGuildMemberPage4() override { calls.push_back("ShowGuildMemberPage4"); }
  void ShowGuildMemberPage5() override { calls.push_back("ShowGuildMemberPage5"); }
  void RequestGuildMemberList() override { calls.push_back("RequestGuildMemberList"); }
  void OpenGuildNoticeEditor() override { calls.push_back("OpenGuildNoticeEditor"); }
  void SendGuildNotice() override { calls.push_back("SendGuildNotice"); }
  void OpenGuildMailEditor() override { calls.push_back("OpenGuildMailEditor"); }
  void SendGuildMail() override { calls.push_back("SendGuildMail"); }
  void ShowGuildInfoTab() override { calls.push_back("ShowGuildInfoTab"); }
  void OpenGuildRelationAddDialog() override { calls.push_back("OpenGuildRelationAddDialog"); }
  void OnGuildManageButton1() override { calls.push_back("OnGuildManageButton1"); }
  void OnGuildListButton2() override { calls.push_back("OnGuildListButton2"); }
  void OnGuildListButton3() override { calls.push_back("OnGuildListButton3"); }
  void OnGuildPocketCheckButton() override { calls.push_back("OnGuildPocketCheckButton"); }
  void OnGuildStateCheckButton() override { calls.push_back("OnGuildStateCheckButton"); }
  void ShowOtherGuildInfo() override { calls.push_back("ShowOtherGuildInfo"); }
  void RequestOtherGuildAction() override { calls.push_back("RequestOtherGuildAction"); }
  void CloseOtherGuildInfo() override { calls.push_back("CloseOtherGuildInfo"); }
  void ChangeGuildNickname() override { calls.push_back("ChangeGuildNickname"); }
  void ShowGuildNoticePage1() override { calls.push_back("ShowGuildNoticePage1"); }
  void ShowGuildNoticePage2() override { calls.push_back("ShowGuildNoticePage2"); }
  void ShowGuildNoticePage3() override { calls.push_back("ShowGuildNoticePage3"); }
  void ShowGuildNoticePage4() override { calls.push_back("ShowGuildNoticePage4"); }
  void ShowGuildNoticePage5() override { calls.push_back("ShowGuildNoticePage5"); }
  void SendGuildNoticeText() override { calls.push_back("SendGuildNoticeText"); }
  void OnGuildSettingCheck1() override { calls.push_back("OnGuildSettingCheck1"); }
  void OnGuildSettingCheck2() override { calls.push_back("OnGuildSettingCheck2"); }
  void ApplyGuildSettings() override { calls.push_back("ApplyGuildSettings"); }
  void OnGuildSettingsButton2() override { calls.push_back("OnGuildSettingsButton2"); }
  void CreateAlliance() override { calls.push_back("CreateAlliance"); }
  void RequestAllianceList() override { calls.push_back("RequestAllianceList"); }
  void ConfirmGuildWarProclamation() override { calls.push_back("ConfirmGuildWarProclamation"); }
  void OnGuildWarJoinButton1() override { calls.push_back("OnGuildWarJoinButton1"); }
  void OnGuildWarJoinButton2() override { calls.push_back("OnGuildWarJoinButton2"); }
  void OnGuildWarEnter() override { calls.push_back("OnGuildWarEnter"); }
  void OpenAllianceCreateDialog() override { calls.push_back("OpenAllianceCreateDialog"); }
  void ShowAllianceDefenseSide() override { calls.push_back("ShowAllianceDefenseSide"); }
  void ShowGuildWarList() override { calls.push_back("ShowGuildWarList"); }
  void AskGuildWarChoice() override { calls.push_back("AskGuildWarChoice"); }
  void ApplyGuildRankChoice() override { calls.push_back("ApplyGuildRankChoice"); }
  void OnMessengerSwitchRadio2(CGUIControl*& remembered) override {
    Remembered("OnMessengerSwitchRadio2", remembered);
  }
  void ShowGuildRelationTab(CGUIControl*& remembered) override {
    Remembered("ShowGuildRelationTab", remembered);
  }
  void ShowRelationRowText(CGUIControl*& remembered) override {
    Remembered("ShowRelationRowText", remembered);
  }
  void OpenGuildRankDialog(CGUIControl*& remembered) override {
    Remembered("OpenGuildRankDialog", remembered);
  }
  void OnGuildRelationButton3(CGUIControl*& remembered) override {
    Remembered("OnGuildRelationButton3", remembered);
  }
  void ShowGuildManageTab(CGUIControl*& remembered) override {
    Remembered("ShowGuildManageTab", remembered);
  }
  void OnGuildManageButton4(CGUIControl*& remembered) override {
    Remembered("OnGuildManageButton4", remembered);
  }
  void OnGuildManageButton2(CGUIControl*& remembered) override {
    Remembered("OnGuildManageButton2", remembered);
  }
  void ShowGuildListTab(CGUIControl*& remembered) override {
    Remembered("ShowGuildListTab", remembered);
  }
  void ShowGuildListRowText(CGUIControl*& remembered) override {
    Remembered("ShowGuildListRowText", remembered);
  }
  void SubmitGuildName(CGUIControl*& remembered) override {
    Remembered("SubmitGuildName", remembered);
  }
  void ShowGuildNoticeTab(CGUIControl*& remembered) override {
    Remembered("ShowGuildNoticeTab", remembered);
  }
  void OpenGuildNoticeEditor2(CGUIControl*& remembered) override {
    Remembered("OpenGuildNoticeEditor2", remembered);
  }
  void RequestGuildNotices(CGUIControl*& remembered) override {
    Remembered("RequestGuildNotices", remembered);
  }
  void ShowGuildSettingsTab(CGUIControl*& remembered) override {
    Remembered("ShowGuildSettingsTab", remembered);
  }
  void ShowGuildListTabB(CGUIControl*& remembered) override {
    Remembered("ShowGuildListTabB", remembered);
  }
  void ShowGuildListRowB(CGUIControl*& remembered) override {
    Remembered("ShowGuildListRowB", remembered);
  }
  void OnGuildWarProclaim(CGUIControl*& remembered) override {
    Remembered("OnGuildWarProclaim", remembered);
  }

  std::vector<std::string> calls;

 private:
  void Remembered(const char* name, CGUIControl*& remembered) {
    calls.push_back(std::string(name) + (remembered != nullptr ? "(control)" : "(none)"));
  }
};

}  // namespace vaelmoor::test
