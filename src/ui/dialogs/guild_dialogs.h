#pragma once

#include "gui/gui_dialog.h"
#include "gui/guild_messenger_ids.h"
#include "gui/guild_window_ids.h"

namespace vaelmoor {

// The guild messenger's ids are named in gui/guild_messenger_ids.h (GuildMessengerControlId) and
// the other guild windows' in gui/guild_window_ids.h, since gui and the messenger server's guild
// handlers reach them too.

// The guild's windows: the guild messenger with its member and notice pages (14714), the
// benefits window beside it with five tabs (71151), the money donation box (71164), the
// benefits purchase log (71173), the relation request (37579), and seven frames whose content
// the code that opens them adds (14454, 14486, 14461, 14464, 14468, 14435, 14476). Main thread.
struct GuildDialogs {
  CGUIDialog GuildMessengerDialog;       // kGuildMessengerDialogId
  CGUIDialog GuildBenefitsDialog;        // kGuildBenefitsDialogId
  CGUIDialog GuildDonateDialog;          // kGuildDonateDialogId
  CGUIDialog GuildBenefitsBuyLogDialog;  // kGuildBuyLogDialogId
  CGUIDialog GuildAddRelationDialog;     // kGuildRelationDialogId
  CGUIDialog GuildCreateDialog;          // kGuildCreateDialogId
  CGUIDialog MinpaChangeDialog;          // kMinpaChangeDialogId
  CGUIDialog GuildListDialog;            // kGuildListDialogId
  CGUIDialog OtherGuildInfoDialog;       // kOtherGuildInfoDialogId
  CGUIDialog GuildNoticeSendDialog;      // kGuildNoticeSendDialogId
  CGUIDialog GuildMailDialog;            // kGuildMailDialogId
  CGUIDialog GuildRankDialog;            // kGuildRankDialogId
};

GuildDialogs& GetGuildDialogs();

void BuildGuildMessengerDialog();
void BuildGuildBenefitsDialog();
void BuildGuildDonateDialog();
// Also asks the messenger for the benefits and opens the benefits window's first tab.
void BuildGuildBenefitsBuyLogDialog();
void BuildGuildAddRelationDialog();
void BuildGuildCreateDialog();
void BuildMinpaChangeDialog();
void BuildGuildListDialog();
void BuildOtherGuildInfoDialog();
void BuildGuildNoticeSendDialog();
void BuildGuildMailDialog();
void BuildGuildRankDialog();

}  // namespace vaelmoor
