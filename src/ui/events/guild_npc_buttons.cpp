/*
 * Answers the guild buttons of the NPC dialogs, each handler testing its conditions in a fixed
 * order and ending at the first refusal with a text box or a silent return. What passes goes out
 * as an empty-bodied messenger request, opens a guild dialog or asks a question by box kind.
 * Founding a guild takes two steps: the confirm button checks money, level and name, stores the
 * name in the shared question state and asks, so the request itself is left to the answer. Own
 * guild, rank and war state are read afresh on each press.
 */
#include "ui/events/guild_npc_buttons.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "field/party_port.h"
#include "gamedata/name_validation.h"
#include "gui/alliance_battle_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "net/messenger_server.h"
#include "net/messenger_stage_port.h"
#include "net/net_state.h"
#include "objects/my_player_object.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/text_renderer.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/alliance_battle_dialogs.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_messenger_common.h"
#include "ui/events/messenger_request.h"
#include "world/scene_project.h"

namespace vaelmoor {

void OnCastleWarProcButton(const CGUIControl* control) {
  CGUIDialog& proclamation = GetAllianceBattleDialogs().CwProcDialog;
  if (control == nullptr || proclamation.visible != 0) return;
  // All three must hold: rank 10 or above, a guild (-1 means none) and the alliance lead. Anyone
  // else gets box 1051022.
  if (OwnGuildRank() >= 10 && OwnGuildId() != -1 && OwnAllianceLeader() != 0) {
    SendMessengerRequest<3112>(NewMessengerRequest<3112>());
    ShowGuildDialogInFront(proclamation);
    return;
  }
  ShowTextBox(1051022);
}

void OnNpcGuildWarInfoButton() {
  if (OwnGuildWarState() >= 2) return ShowTextBox(1060043);
  // The limit of 40 guilds binds only accounts of level 0; other accounts pass even when the count
  // is full.
  if (GetGuildDialogState().GuildWarCountWord >= 40 && AccountLevel.load() == 0)
    return ShowTextBox(1010050);
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  CGUIStatic* say = npc.GetStatic(kNpcTextStaticId);
  if (say != nullptr) say->SetTextNoResize(StringText(1060001));
  // Walks back from the end to the last control that is not null, since the new button goes below
  // whatever the page holds last.
  const CGUIControl* last = nullptr;
  for (int32_t i = npc.controls.GetSize() - 1; i >= 0 && last == nullptr; --i)
    last = npc.controls.GetAt(i);
  int32_t y = 15;
  if (last != nullptr && last == say) {
    CTextRenderer* renderer = GetGuiServices().textRenderer;
    // The NPC's text was just replaced and may wrap over several lines, so its height is measured,
    // not assumed. Without a renderer one line of 15 is taken.
    const int32_t height =
        renderer != nullptr
            ? renderer->CountWrappedLines(say->text, say->width - 5, 15, 1.0f, nullptr, false)
            : 15;
    // With the text at y 40 and a measured height of 45 the button lands at 40 + 45 + 15 = 100.
    y = say->y + height + 15;
  } else if (last != nullptr) {
    y = last->y + 15;
  }
  npc.AddTextButton(14923, 20, y, StringText(1012033), 0, nullptr);
  CGUIDialog::ClearFocus();
  ShowGuildDialogInFront(npc);
}

void OnNpcWarEntryButton() {
  // The channel and guild-state refusals apply only while the war state is 4; at other times the
  // later checks alone decide.
  const bool war_running = MessengerWarState.state == 4;
  const bool channel5 = GetMyCharSelect().GetChannelIndex() == 5;
  if (war_running && !channel5) return ShowTextBox(1060024);
  if (war_running && OwnGuildWarState() < 2) return ShowTextBox(1060026);
  if (GetStageState().PlayerMode == 2) return ShowTextBox(1061031);
  if (GetMessengerStagePort().BattleMatchActive()) return ShowTextBox(1065037);
  if (GetPartyPort().InParty()) return ShowTextBox(1050035);
  // Without a scene or player the two player checks are skipped and the request still goes out.
  const jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (player != nullptr && player->PartnerStateByte != 0) return ShowTextBox(1100077);
  if (player != nullptr && player->ActionBlockState == 3) return ShowTextBox(1020034);
  SendMessengerRequest<3512>(NewMessengerRequest<3512>());
}

void OnNpcAllianceCreateButton() {
  CGUIDialog& create = GetAllianceBattleDialogs().AllianceCreateDialog;
  if (create.visible != 0) return;
  ShowGuildDialogInFront(create);
  // The edits are emptied on each opening, so names typed earlier do not come back; the focus then
  // goes to the first name.
  ClearGuildEdit(create, kAllianceCreateFirstNameEdit);
  ClearGuildEdit(create, kAllianceCreateSecondNameEdit);
  if (CGUIIMEEditBox* first = create.GetIMEEditBox(kAllianceCreateFirstNameEdit))
    create.RequestFocus(first);
}

void OnNpcAsk37684() {
  ShowTextBox(1060012, 37684);
}

void OnOtherGuildMessengerButton() {
  SendMessengerRequest<3132>(NewMessengerRequest<3132>());
}

}  // namespace vaelmoor

namespace vaelmoor {
namespace {

constexpr int64_t kGuildFoundingMoney = 5000000;
constexpr int32_t kGuildFoundingLevel = 40;

// Whether a guild of the directory already carries the name (its code-page form, compared
// byte for byte).
bool GuildNameTaken(const std::string& name) {
  const std::vector<uint8_t>& directory = GetMessengerServer().Records().guildDirectory;
  const size_t size = MessengerRecords::kDirectoryEntrySize;
  // A record cut short at the end of the directory is not read, because a whole entry must fit.
  for (size_t at = 0; at + size <= directory.size(); at += size) {
    const char* held = reinterpret_cast<const char*>(directory.data() + at + 4);
    // The name starts behind the record's first 4 bytes and may fill all 20 without a closing
    // zero, hence the bounded length. A length of 0 is an unnamed entry and never matches.
    const size_t length = strnlen(held, 20);
    if (length != 0 && std::string_view(held, length) == name) return true;
  }
  return false;
}

}  // namespace

void OnGuildNameConfirmButton(const CGUIControl* control) {
  if (GetGuildDialogState().GuildFeatureFlag == 0 || control == nullptr ||
      control->dialog == nullptr)
    return;
  // Without the player's state money and level count as 0, so the founding is refused at the money
  // check.
  const int64_t money = g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
  const int32_t level = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
  MessengerQuestionNames& questions = g_NetState.messengerQuestions;
  if (money < kGuildFoundingMoney) return ShowTextBox(1051047);
  if (level < kGuildFoundingLevel) return ShowTextBox(1051048);
  // A name still pending blocks a second founding question.
  if (questions.guildNamePending != 0) return ShowTextBox(1051049);
  if (OwnGuildId() >= 0 || OwnGuildRank() >= 0) return;
  const std::u16string name = GuildEditText(*control->dialog, kGuildCreateNameEdit, 20);
  const int result = ValidateName2(name.c_str(), true);
  if (result != 1) return ShowTextBox(NameRefusalText(result));
  const std::string narrow_all = WideToMultiByte(ClientCodePage, name);
  // The directory holds at most 20 bytes of a name, so the typed one is cut alike before
  // comparing: twelve two-byte characters make 24 bytes and are compared by their first 20.
  const std::string narrow(CutToByteLimit(ClientCodePage, narrow_all, 20));
  if (GuildNameTaken(narrow)) return ShowTextBox(1044050);
  // Stored before the question is shown, because the answer to kind 37543 takes the name from
  // here.
  questions.guildName = name;
  ShowReadyTextBox(FormatW(StringText(1051006), name).substr(0, 127), 37543);
}

}  // namespace vaelmoor
