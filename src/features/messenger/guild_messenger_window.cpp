/*
 * Shows or hides the guild messenger window and lays out its guild page or its alliance notice
 * page. Opening first checks for guild membership, then settles visibility and focus, and only
 * then builds the page. Each layout may request data from the messenger server, records its page
 * number in shared state, clears away the previous page's controls and adds its own. Tabs that
 * survive the clearing are reused.
 */
#include "features/messenger/guild_messenger_window.h"

#include <algorithm>

#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "net/messenger_server.h"
#include "net/my_guild_info.h"
#include "stage/guild_messenger_cells.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/case_helpers.h"
#include "ui/events/messenger_request.h"
#include "ui/static/static_content_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

struct GuildTabRadio {
  uint32_t id;
  int32_t x;
  const char16_t* sprite;
};

// The position on screen comes from x, in steps of 84 from 17, not from the order of the rows.
constexpr GuildTabRadio kGuildTabs[] = {{kGuildMessengerNoticeTab, 101, u"radio_2a.spr"},
                                        {kGuildMessengerDataTab, 17, u"radio_2b.spr"},
                                        {kGuildMessengerMembersTab, 185, u"radio_2c.spr"},
                                        {kGuildMessengerRelationsTab, 269, u"radio_2d.spr"},
                                        {kGuildMessengerRequestsTab, 353, u"radio_2e.spr"}};
constexpr GuildTabRadio kAllianceTabs[] = {
    {kGuildMessengerAllianceNoticeTab, 17, u"radio_mes_4a.spr"},
    {kGuildMessengerAllianceGuildsTab, 101, u"radio_mes_4b.spr"},
    {kGuildMessengerAllianceListTab, 185, u"radio_mes_4c.spr"}};

void CheckGuildTab(CGUIDialog& d, uint32_t id, uint8_t checked) {
  if (CGUIRadioButton* radio = d.GetRadioButton(id)) radio->SetChecked(checked, 1, 0);
}

// Lists are hidden, not removed, and one that does not exist is skipped.
void HideGuildWindowLists(CGUIDialog& d) {
  for (uint32_t id :
       {kGuildMessengerMemberList, kGuildMessengerRelationList, kGuildMessengerSecondRelationList,
        kGuildMessengerRequestList, kGuildMessengerAllianceList})
    if (CGUIListControl* list = d.GetListControl(id)) list->visible = 0;
}

// The tabs that are missing are made; then the first named one is the checked one.
template <size_t N>
void MakeGuildTabs(CGUIDialog& d, const GuildTabRadio (&tabs)[N], uint32_t checked) {
  for (const GuildTabRadio& tab : tabs)
    if (d.GetRadioButton(tab.id) == nullptr)
      d.AddRadioButton(tab.id, 4, tab.x, 57, GuiSprite(tab.sprite), 0, 0, 0, nullptr);
  // The second pass sets every tab explicitly, so a reused tab cannot keep an old check mark
  // beside the new one.
  for (const GuildTabRadio& tab : tabs) CheckGuildTab(d, tab.id, tab.id == checked ? 1 : 0);
}

void LayOutGuildPage(CGUIDialog& d) {
  if (g_pProject == nullptr || g_pProject->GetMyPlayer() == nullptr) return;
  // Asks only when the player has a guild whose name is not yet held, so reopening the page with
  // the name present sends nothing.
  if (MyGuildInfo.guildId != -1 && ReadGuildInfoName(GetMessengerServer().guildInfo).empty()) {
    SendMessengerRequest<3112>(NewMessengerRequest<3112>());
    SendMessengerRequest<3102>(NewMessengerRequest<3102>());
  }
  GetStaticContentState().GuildMessengerPageNumber = 0;
  CheckGuildTab(d, kGuildMessengerGuildRadio, 1);
  HideGuildWindowLists(d);
  // Must come before the additions below: only the five guild tabs are named as exceptions, and
  // they let MakeGuildTabs keep existing ones.
  d.RemoveNonFixedControlsExcept(kGuildMessengerNoticeTab, kGuildMessengerDataTab,
                                 kGuildMessengerMembersTab, kGuildMessengerRelationsTab,
                                 kGuildMessengerRequestsTab);
  MakeGuildTabs(d, kGuildTabs, kGuildMessengerDataTab);
  d.AddStatic(kGuildMessengerDataText, 0, 0, nullptr, 0, 0, nullptr);
  d.AddStatic(kGuildMessengerMark, 251, 114, nullptr, 0, 0, nullptr);
  d.AddButton(kGuildMessengerLeaveButton, 200, 346, GuiSprite(u"btn_msg_guild_out.spr"), 0, 0,
              nullptr);
  d.Refresh();
}

void LayOutAllianceNoticePage(CGUIDialog& d) {
  auto& board = GetMessengerServer().Records().board2;
  // Keeps the first two bytes and zeroes the rest, so old notices are gone before new ones are
  // requested.
  std::fill(board.begin() + 2, board.end(), uint8_t{0});
  const bool player = g_pProject != nullptr && g_pProject->GetMyPlayer() != nullptr;
  // The request needs a player, a guild and an alliance. Without them the page is still laid out,
  // unlike the guild page, which returns early when there is no player.
  if (player && MyGuildInfo.guildId != -1 && MyGuildInfo.allianceCode != -1)
    SendMessengerRequest<3310>(NewMessengerRequest<3310>());
  GetStaticContentState().GuildMessengerPageNumber = 5;
  CheckGuildTab(d, kGuildMessengerAllianceRadio, 1);
  HideGuildWindowLists(d);
  // The alliance has three tabs, so the last id is repeated to fill the five places.
  d.RemoveNonFixedControlsExcept(kGuildMessengerAllianceNoticeTab, kGuildMessengerAllianceGuildsTab,
                                 kGuildMessengerAllianceListTab, kGuildMessengerAllianceListTab,
                                 kGuildMessengerAllianceListTab);
  CGUIStatic* notice = nullptr;
  if (d.AddStatic(kGuildMessengerAllianceNoticeText, 40, 100, nullptr, 0, 0, &notice) &&
      notice != nullptr) {
    notice->width = 210;
    notice->SetTextNoResize(StringText(1010046));
  }
  MakeGuildTabs(d, kAllianceTabs, kGuildMessengerAllianceNoticeTab);
  static constexpr const char16_t* kNumbers[] = {
      u"btn_Guild_Number_1.spr", u"btn_Guild_Number_2.spr", u"btn_Guild_Number_3.spr",
      u"btn_Guild_Number_4.spr", u"btn_Guild_Number_5.spr"};
  // Five number buttons at x 97, 119, 141, 163 and 185; only the first is created with the final
  // flag set.
  for (uint32_t k = 0; k < 5; ++k)
    d.AddRadioButton(kGuildMessengerAllianceNoticeRadioFirst + k, 10,
                     97 + 22 * static_cast<int32_t>(k), 309, GuiSprite(kNumbers[k]), 0, 0,
                     k == 0 ? 1 : 0, nullptr);
  d.AddStatic(11006, 336, 160, nullptr, 0, 0, nullptr);
  d.AddStatic(11130, 340, 282, nullptr, 0, 0, nullptr);
  d.AddStatic(kGuildMessengerAllianceNoticeCount, 361, 281, nullptr, 0, 0, nullptr);
  d.AddButton(kGuildMessengerAllianceNoticeAddButton, 163, 346, GuiSprite(u"btn_NoticeAdd.spr"), 0,
              0, nullptr);
  d.AddButton(kGuildMessengerAllianceNoticeDeleteButton, 236, 346, GuiSprite(u"btn_NoticeDel.spr"),
              0, 0, nullptr);
}

}  // namespace

// A nonzero toggle flips the window, while zero shows it even if it is already open. Pages other
// than 0 and 1 change only visibility and focus.
void ToggleMessengerWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle) {
  if (MyGuildInfo.guildId < 0) return ShowTextBox(1051068);
  dialog.SetVisible(toggle != 0 ? (dialog.visible != 0 ? 0 : 1) : 1);
  // A window that was just hidden needs neither focus nor a layout, so no requests are sent on
  // closing.
  if (dialog.visible == 0) return;
  // Focus moves only when a different dialog is on top, judged by id.
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top->id != dialog.id) {
    top->OnFocusOut();
    dialog.OnFocusIn();
  }
  if (page == 0) LayOutGuildPage(dialog);
  if (page == 1) LayOutAllianceNoticePage(dialog);
}

}  // namespace vaelmoor
