#pragma once

namespace vaelmoor {

class CGUIControl;

// The guild messenger window's handlers and those of its sub-dialogs (notice and mail editors,
// rank, name change, other-guild information, alliance and guild-war dialogs) and of the NPC
// dialog's guild-war and alliance buttons: they rebuild tabs, check the guild's state, ask and
// send the messenger requests. Those given the remembered control may replace or clear it.
// Main thread.
// Implemented by: none yet (subsystem 22, ui/)
class GuildDialogPort {
 public:
  virtual ~GuildDialogPort() = default;
  virtual void OnMessengerSwitchRadio() = 0;
  virtual void ShowGuildMemberTab() = 0;
  virtual void ShowGuildMemberPage1() = 0;
  virtual void ShowGuildMemberPage2() = 0;
  virtual void ShowGuildMemberPage3() = 0;
  virtual void ShowGuildMemberPage4() = 0;
  virtual void ShowGuildMemberPage5() = 0;
  virtual void RequestGuildMemberList() = 0;
  virtual void OpenGuildNoticeEditor() = 0;
  virtual void SendGuildNotice() = 0;
  virtual void OpenGuildMailEditor() = 0;
  virtual void SendGuildMail() = 0;
  virtual void ShowGuildInfoTab() = 0;
  virtual void OpenGuildRelationAddDialog() = 0;
  virtual void OnGuildManageButton1() = 0;
  virtual void OnGuildListButton2() = 0;
  virtual void OnGuildListButton3() = 0;
  virtual void OnGuildPocketCheckButton() = 0;
  virtual void OnGuildStateCheckButton() = 0;
  virtual void ShowOtherGuildInfo() = 0;
  virtual void RequestOtherGuildAction() = 0;
  virtual void CloseOtherGuildInfo() = 0;
  virtual void ChangeGuildNickname() = 0;
  virtual void ShowGuildNoticePage1() = 0;
  virtual void ShowGuildNoticePage2() = 0;
  virtual void ShowGuildNoticePage3() = 0;
  virtual void ShowGuildNoticePage4() = 0;
  virtual void ShowGuildNoticePage5() = 0;
  virtual void SendGuildNoticeText() = 0;
  virtual void OnGuildSettingCheck1() = 0;
  virtual void OnGuildSettingCheck2() = 0;
  virtual void ApplyGuildSettings() = 0;
  virtual void OnGuildSettingsButton2() = 0;
  virtual void CreateAlliance() = 0;
  virtual void RequestAllianceList() = 0;
  virtual void ConfirmGuildWarProclamation() = 0;
  virtual void OnGuildWarJoinButton1() = 0;
  virtual void OnGuildWarJoinButton2() = 0;
  virtual void OnGuildWarEnter() = 0;
  virtual void OpenAllianceCreateDialog() = 0;
  virtual void ShowAllianceDefenseSide() = 0;
  virtual void ShowGuildWarList() = 0;
  virtual void AskGuildWarChoice() = 0;
  virtual void ApplyGuildRankChoice() = 0;
  virtual void OnMessengerSwitchRadio2(CGUIControl*& remembered) = 0;
  virtual void ShowGuildRelationTab(CGUIControl*& remembered) = 0;
  virtual void ShowRelationRowText(CGUIControl*& remembered) = 0;
  virtual void OpenGuildRankDialog(CGUIControl*& remembered) = 0;
  virtual void OnGuildRelationButton3(CGUIControl*& remembered) = 0;
  virtual void ShowGuildManageTab(CGUIControl*& remembered) = 0;
  virtual void OnGuildManageButton4(CGUIControl*& remembered) = 0;
  virtual void OnGuildManageButton2(CGUIControl*& remembered) = 0;
  virtual void ShowGuildListTab(CGUIControl*& remembered) = 0;
  virtual void ShowGuildListRowText(CGUIControl*& remembered) = 0;
  virtual void SubmitGuildName(CGUIControl*& remembered) = 0;
  virtual void ShowGuildNoticeTab(CGUIControl*& remembered) = 0;
  virtual void OpenGuildNoticeEditor2(CGUIControl*& remembered) = 0;
  virtual void RequestGuildNotices(CGUIControl*& remembered) = 0;
  virtual void ShowGuildSettingsTab(CGUIControl*& remembered) = 0;
  virtual void ShowGuildListTabB(CGUIControl*& remembered) = 0;
  virtual void ShowGuildListRowB(CGUIControl*& remembered) = 0;
  virtual void OnGuildWarProclaim(CGUIControl*& remembered) = 0;
};

// No handlers yet: nothing is shown, asked or sent.
class NullGuildDialogPort final : public GuildDialogPort {
 public:
  void OnMessengerSwitchRadio() override {}
  void ShowGuildMemberTab() override {}
  void ShowGuildMemberPage1() override {}
  void ShowGuildMemberPage2() override {}
  void ShowGuildMemberPage3() override {}
  void ShowGuildMemberPage4() override {}
  void ShowGuildMemberPage5() override {}
  void RequestGuildMemberList() override {}
  void OpenGuildNoticeEditor() override {}
  void SendGuildNotice() override {}
  void OpenGuildMailEditor() override {}
  void SendGuildMail() override {}
  void ShowGuildInfoTab() override {}
  void OpenGuildRelationAddDialog() override {}
  void OnGuildManageButton1() override {}
  void OnGuildListButton2() override {}
  void OnGuildListButton3() override {}
  void OnGuildPocketCheckButton() override {}
  void OnGuildStateCheckButton() override {}
  void ShowOtherGuildInfo() override {}
  void RequestOtherGuildAction() override {}
  void CloseOtherGuildInfo() override {}
  void ChangeGuildNickname() override {}
  void ShowGuildNoticePage1() override {}
  void ShowGuildNoticePage2() override {}
  void ShowGuildNoticePage3() override {}
  void ShowGuildNoticePage4() override {}
  void ShowGuildNoticePage5() override {}
  void SendGuildNoticeText() override {}
  void OnGuildSettingCheck1() override {}
  void OnGuildSettingCheck2() override {}
  void ApplyGuildSettings() override {}
  void OnGuildSettingsButton2() override {}
  void CreateAlliance() override {}
  void RequestAllianceList() override {}
  void ConfirmGuildWarProclamation() override {}
  void OnGuildWarJoinButton1() override {}
  void OnGuildWarJoinButton2() override {}
  void OnGuildWarEnter() override {}
  void OpenAllianceCreateDialog() override {}
  void ShowAllianceDefenseSide() override {}
  void ShowGuildWarList() override {}
  void AskGuildWarChoice() override {}
  void ApplyGuildRankChoice() override {}
  void OnMessengerSwitchRadio2(CGUIControl*&) override {}
  void ShowGuildRelationTab(CGUIControl*&) override {}
  void ShowRelationRowText(CGUIControl*&) override {}
  void OpenGuildRankDialog(CGUIControl*&) override {}
  void OnGuildRelationButton3(CGUIControl*&) override {}
  void ShowGuildManageTab(CGUIControl*&) override {}
  void OnGuildManageButton4(CGUIControl*&) override {}
  void OnGuildManageButton2(CGUIControl*&) override {}
  void ShowGuildListTab(CGUIControl*&) override {}
  void ShowGuildListRowText(CGUIControl*&) override {}
  void SubmitGuildName(CGUIControl*&) override {}
  void ShowGuildNoticeTab(CGUIControl*&) override {}
  void OpenGuildNoticeEditor2(CGUIControl*&) override {}
  void RequestGuildNotices(CGUIControl*&) override {}
  void ShowGuildSettingsTab(CGUIControl*&) override {}
  void ShowGuildListTabB(CGUIControl*&) override {}
  void ShowGuildListRowB(CGUIControl*&) override {}
  void OnGuildWarProclaim(CGUIControl*&) override {}
};

// Not owned; null restores the null port.
void SetGuildDialogPort(GuildDialogPort* port);
GuildDialogPort& GetGuildDialogPort();

}  // namespace vaelmoor
