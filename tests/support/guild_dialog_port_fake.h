#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/gui_control.h"
#include "ui/events/guild_dialog_port.h"

namespace vaelmoor::test {

// Records each handler call by name, with the watched control's hover as the handler found it;
// installs itself. A handler given the remembered control
// records whether it had one.
class GuildDialogPortFake final : public GuildDialogPort {
 public:
  GuildDialogPortFake() { SetGuildDialogPort(this); }
  ~GuildDialogPortFake() override { SetGuildDialogPort(nullptr); }
  void OnMessengerSwitchRadio() override { Plain("OnMessengerSwitchRadio"); }
  void ShowGuildMemberTab() override { Plain("ShowGuildMemberTab"); }
  void ShowGuildMemberPage1() override { Plain("ShowGuildMemberPage1"); }
  void ShowGuildMemberPage2() override { Plain("ShowGuildMemberPage2"); }
  void ShowGuildMemberPage3() override { Plain("ShowGuildMemberPage3"); }
  void ShowGuildMemberPage4() override { Plain("ShowGuildMemberPage4"); }
  void ShowGuildMemberPage5() override { Plain("ShowGuildMemberPage5"); }
  void RequestGuildMemberList() override { Plain("RequestGuildMemberList"); }
  void OpenGuildNoticeEditor() override { Plain("OpenGuildNoticeEditor"); }
  void SendGuildNotice() override { Plain("SendGuildNotice"); }
  void OpenGuildMailEditor() override { Plain("OpenGuildMailEditor"); }
  void SendGuildMail() override { Plain("SendGuildMail"); }
  void ShowGuildInfoTab() override { Plain("ShowGuildInfoTab"); }
  void OpenGuildRelationAddDialog() override { Plain("OpenGuildRelationAddDialog"); }
  void OnGuildManageButton1() override { Plain("OnGuildManageButton1"); }
  void OnGuildListButton2() override { Plain("OnGuildListButton2"); }
  void OnGuildListButton3() override { Plain("OnGuildListButton3"); }
  void OnGuildPocketCheckButton() override { Plain("OnGuildPocketCheckButton"); }
  void OnGuildStateCheckButton() override { Plain("OnGuildStateCheckButton"); }
  void ShowOtherGuildInfo() override { Plain("ShowOtherGuildInfo"); }
  void RequestOtherGuildAction() override { Plain("RequestOtherGuildAction"); }
  void CloseOtherGuildInfo() override { Plain("CloseOtherGuildInfo"); }
  void ChangeGuildNickname() override { Plain("ChangeGuildNickname"); }
  void ShowGuildNoticePage1() override { Plain("ShowGuildNoticePage1"); }
  void ShowGuildNoticePage2() override { Plain("ShowGuildNoticePage2"); }
  void ShowGuildNoticePage3() override { Plain("ShowGuildNoticePage3"); }
  void ShowGuildNoticePage4() override { Plain("ShowGuildNoticePage4"); }
  void ShowGuildNoticePage5() override { Plain("ShowGuildNoticePage5"); }
  void SendGuildNoticeText() override { Plain("SendGuildNoticeText"); }
  void OnGuildSettingCheck1() override { Plain("OnGuildSettingCheck1"); }
  void OnGuildSettingCheck2() override { Plain("OnGuildSettingCheck2"); }
  void ApplyGuildSettings() override { Plain("ApplyGuildSettings"); }
  void OnGuildSettingsButton2() override { Plain("OnGuildSettingsButton2"); }
  void CreateAlliance() override { Plain("CreateAlliance"); }
  void RequestAllianceList() override { Plain("RequestAllianceList"); }
  void ConfirmGuildWarProclamation() override { Plain("ConfirmGuildWarProclamation"); }
  void OnGuildWarJoinButton1() override { Plain("OnGuildWarJoinButton1"); }
  void OnGuildWarJoinButton2() override { Plain("OnGuildWarJoinButton2"); }
  void OnGuildWarEnter() override { Plain("OnGuildWarEnter"); }
  void OpenAllianceCreateDialog() override { Plain("OpenAllianceCreateDialog"); }
  void ShowAllianceDefenseSide() override { Plain("ShowAllianceDefenseSide"); }
  void ShowGuildWarList() override { Plain("ShowGuildWarList"); }
  void AskGuildWarChoice() override { Plain("AskGuildWarChoice"); }
  void ApplyGuildRankChoice() override { Plain("ApplyGuildRankChoice"); }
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
  // The mouse-over flag of `watched` as each handler found it (-1 while none is watched).
  const CGUIControl* watched = nullptr;
  std::vector<int32_t> hoverAtCall;

 private:
  void Plain(const char* name) {
    calls.push_back(name);
    hoverAtCall.push_back(watched != nullptr ? watched->mouseOver : -1);
  }
  void Remembered(const char* name, CGUIControl*& remembered) {
    calls.push_back(std::string(name) + (remembered != nullptr ? "(control)" : "(none)"));
  }
};

}  // namespace vaelmoor::test
