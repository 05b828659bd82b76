/*
 * Opens the guild notice page, the dialogs for writing notices and mail and the dialog for adding
 * a relation, and sends the request to join another guild. The three writing buttons share one
 * opening routine and differ in the record they pass and the ranks they admit. The join button
 * runs through a chain of refusals, then asks either the player last viewed or the viewed guild's
 * master. Its requests are gated by the messenger server's answer flag, which sending clears.
 */
#include "ui/events/guild_messenger_handlers.h"

#include <string>

#include "charselect/my_char_select.h"
#include "core/code_page_fonts.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "objects/player_object.h"
#include "platform/code_page.h"
#include "stage/my_stage.h"
#include "stage/my_stage_mouse_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_messenger_common.h"
#include "ui/events/messenger_request.h"

namespace vaelmoor {
namespace {

// One writing dialog's opening: allowed toggles it and, when shown, lays it out afresh at the
// anchor's corner with its mode value, a focused multi-line edit box and its send button;
// refused shows the box and refreshes the dialog only when it is shown.
struct GuildWriter {
  // Both dialogs are held by reference and must outlive the record; the callers build it for a
  // single call.
  CGUIDialog& dialog;
  const CGUIDialog& anchor;
  uint32_t edit;
  uint32_t button;
  const char16_t* sprite;
  // Stored in the dialog's first game value. Guild and alliance notices share one dialog, and this
  // value, 0 or 1, tells them apart.
  int32_t kind;
};

void OpenGuildWriter(const GuildWriter& w, bool allowed, int32_t refusal) {
  CGUIDialog& d = w.dialog;
  if (!allowed) {
    ShowTextBox(refusal);
    if (d.visible != 0) d.Refresh();
    return;
  }
  // A click while the dialog is shown closes it, and the layout below is skipped.
  d.SetVisible(d.visible != 0 ? 0 : 1);
  if (d.visible == 0) return;
  // The former top dialog gives up the focus before this one takes it, unless this dialog is
  // itself on top.
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &d) top->OnFocusOut();
  d.focus = 1;
  // Clears what the last opening added. The shared notice dialog gets a different send button for
  // guild and alliance, and both would otherwise pile up.
  d.RemoveNonFixedControls();
  d.SetLocation(w.anchor.x + 100, w.anchor.y + 100);
  d.gameValues[0] = w.kind;
  CGUIIMEEditBox* edit = nullptr;
  // If the box cannot be added, the dialog still opens with its send button.
  if (d.AddIMEEditBox(w.edit, nullptr, 2200, 2200, 20, 40, 300, 220, 0, &edit) && edit != nullptr) {
    edit->multiLine = 1;
    edit->lineSpacing = 18;
    d.RequestFocus(edit);
  }
  d.AddButton(w.button, 212, 275, GuiSprite(w.sprite), 0, 0, nullptr);
  d.Refresh();
}

void SendGuildJoinRequestFor(const std::u16string& name) {
  auto m = NewMessengerRequest<3130>();
  // The name fills bytes 2-21, directly before the byte set to 1.
  PutCodePageField(m.data() + 2, 20, ClientCodePage, name);
  m[22] = 1;
  SendMessengerRequest<3130>(m);
  // One request per join answer the messenger received.
  GetMessengerServer().guildJoinResultArrived = 0;
}

}  // namespace

void OnGuildInfoTab() {
  // The page does not wait for the answer: it is built at once from the kept notices.
  if (GuildOwnPlayerPresent() && OwnGuildId() != -1)
    SendMessengerRequest<3116>(NewMessengerRequest<3116>());
  CGUIDialog& window = GuildMessengerDialog();
  GuildMessengerPage() = 1;
  HideGuildMessengerLists(window);
  window.RemoveNonFixedControlsExcept(kGuildMessengerNoticeTab, kGuildMessengerDataTab,
                                      kGuildMessengerMembersTab, kGuildMessengerRelationsTab,
                                      kGuildMessengerRequestsTab);
  if (CGUIStatic* notice = GuildPageStatic(window, kGuildMessengerNoticeText, 40, 100)) {
    notice->width = 210;
    notice->SetTextNoResize(GuildNoticeOrPlaceholder(false, 0).c_str());
  }
  static constexpr const char16_t* kNumbers[] = {
      u"btn_Guild_Number_1.spr", u"btn_Guild_Number_2.spr", u"btn_Guild_Number_3.spr",
      u"btn_Guild_Number_4.spr", u"btn_Guild_Number_5.spr"};
  // The radio of notice k has the first id plus k, and k = 0 goes with the notice 0 shown above.
  for (uint32_t k = 0; k < 5; ++k)
    window.AddRadioButton(kGuildMessengerNoticeRadioFirst + k, 11, 11,
                          97 + 22 * static_cast<int32_t>(k), GuiSprite(kNumbers[k]), 0, 0,
                          k == 0 ? 1 : 0, nullptr);
  GuildPageStatic(window, 11006, 336, 160);
  GuildPageStatic(window, 11200, 336, 160);
  GuildPageStatic(window, 11130, 340, 282);
  AddGuildPageButton(window, kGuildMessengerMarkRegisterButton, 289, 94, u"");
  AddGuildPageButton(window, kGuildMessengerMarkBrowseButton, 362, 94, u"");
  AddGuildPageButton(window, kGuildMessengerMailButton, 127, 346, u"btn_Guild_Mail.spr");
  AddGuildPageButton(window, kGuildMessengerNoticeAddButton, 200, 346, u"btn_NoticeAdd.spr");
  AddGuildPageButton(window, kGuildMessengerNoticeDeleteButton, 273, 346, u"btn_NoticeDel.spr");
}

void OnGuildNoticeButton() {
  const int32_t rank = OwnGuildRank();
  OpenGuildWriter({GetGuildDialogs().GuildNoticeSendDialog, GetMessengerDialogs().MessengerDialog,
                   kGuildNoticeSendEdit, kGuildNoticeSendButton, u"Btn_Notify_Send.spr", 0},
                  rank == 10 || rank == 9, 1051033);
}

void OnGuildMailButton() {
  const int32_t rank = OwnGuildRank();
  OpenGuildWriter({GetGuildDialogs().GuildMailDialog, GetMessengerDialogs().MessengerDialog,
                   kGuildMailEdit, kGuildMailSendButton, u"btn_Mail_Send.spr", 0},
                  rank >= 8 && rank <= 10, 1051167);
}

void OnAllianceNoticeButton(CGUIControl* control) {
  // Uses the same dialog as OnGuildNoticeButton, but with its own send button and kind 1.
  OpenGuildWriter({GetGuildDialogs().GuildNoticeSendDialog, GuildMessengerDialog(),
                   kGuildNoticeSendEdit, 14919, u"Btn_Notify_Send.spr", 1},
                  LeadsOwnAlliance(), 1051092);
  if (control != nullptr) control->mouseOver = 0;
}

void OnGuildRelationButton() {
  if (OwnGuildRank() != 10) return ShowTextBox(1051046);
  CGUIDialog& relation = GetGuildDialogs().GuildAddRelationDialog;
  // An open dialog is left alone, so a name being typed is not wiped.
  if (relation.visible != 0) return;
  ClearGuildEdit(relation, kGuildRelationNameEdit);
  CGUIDialog::ClearFocus();
  relation.SetLocation(300, 100);
  ShowGuildDialogInFront(relation);
}

void OnGuildJoinRequestButton() {
  const GuildDialogState& guild = GetGuildDialogState();
  if (GetMyCharSelect().GetChannelIndex() == 5) return ShowTextBox(1065128);
  if (OwnGuildId() >= 0) return ShowTextBox(1051087);
  if (guild.FurtherGuildValue >= 0) return ShowTextBox(1051039);
  if (guild.GuildJoinReady == 0) return ShowTextBox(1051097);
  const int32_t viewed_faction = GetMessengerServer().Records().OtherGuildFaction();
  if (viewed_faction == -1) return ShowTextBox(1052014);
  // 255 stands in when there is no own state, and it counts as the same side. Factions 1 and 2, by
  // contrast, skip the viewed player and end in refusal 1051014.
  const int32_t own_faction = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().faction : 255;
  const bool same_side = own_faction == 255 || own_faction == viewed_faction;
  // The player last shown in the user information window is asked rather than the master.
  if (const jObject_Player* peer =
          g_pMyStage != nullptr ? g_pMyStage->MouseData().ContextPlayer : nullptr;
      peer != nullptr && same_side) {
    if (peer->m_guildId < 0) return ShowTextBox(1051069);
    // While the last request is unanswered, the click is dropped without a message.
    if (GetMessengerServer().guildJoinResultArrived == 0) return;
    if (peer->name.view().empty()) return ShowTextBox(1010204);
    return SendGuildJoinRequestFor(std::u16string(peer->name.view()));
  }
  if (!same_side) return ShowTextBox(1051014);
  // Reached only without a viewed player, so the request goes to the viewed guild's master.
  if (GetMessengerServer().guildJoinResultArrived != 0)
    SendGuildJoinRequestFor(guild.ViewedGuildMaster);
}

}  // namespace vaelmoor
