#pragma once

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The control ids of the guild's money donation box: its prompt, the amount, the whole-money,
// OK and cancel buttons.
enum GuildDonateControlId {
  kGuildDonateDialogId = 71164,
  kGuildDonatePrompt = 71165,
  kGuildDonateAmountEdit = 71166,
  kGuildDonateAllMoneyButton = 71167,
  kGuildDonateOkButton = 71168,
  kGuildDonateCancelButton = 71171,
};

// The control ids of the guild benefits' purchase log: its list (hidden until filled), the close
// button and the page buttons.
enum GuildBuyLogControlId {
  kGuildBuyLogDialogId = 71173,
  kGuildBuyLogList = 71174,
  kGuildBuyLogCloseButton = 71175,
  kGuildBuyLogPrevButton = 71176,
  kGuildBuyLogNextButton = 71177,
};

// The control ids of the guild relation request: the other guild's name, OK, the two relation
// kinds (checking one unchecks the other) and the prompt.
enum GuildRelationControlId {
  kGuildRelationDialogId = 37579,
  kGuildRelationOkButton = 37580,
  kGuildRelationNameEdit = 37581,
  kGuildRelationFirstKindBox = 37582,
  kGuildRelationSecondKindBox = 37583,
  kGuildRelationPrompt = 37584,
};

// The guild's windows: the guild messenger with its member and notice pages (14714), the
// benefits window beside it with five tabs (71151), the money donation box (71164), the
// benefits purchase log (71173), the relation request (37579), and seven frames whose content
// the code that opens them adds (14454, 14486, 14461, 14464, 14468, 14435, 14476). Main thread.
struct GuildDialogs {
  CGUIDialog GuildMessengerDialog;       // 14714
  CGUIDialog GuildBenefitsDialog;        // 71151
  CGUIDialog GuildDonateDialog;          // kGuildDonateDialogId
  CGUIDialog GuildBenefitsBuyLogDialog;  // kGuildBuyLogDialogId
  CGUIDialog GuildAddRelationDialog;     // kGuildRelationDialogId
  CGUIDialog GuildCreateDialog;          // 14454
  CGUIDialog MinpaChangeDialog;          // 14486
  CGUIDialog GuildListDialog;            // 14461
  CGUIDialog OtherGuildInfoDialog;       // 14464
  CGUIDialog GuildNoticeSendDialog;      // 14468
  CGUIDialog GuildMailDialog;            // 14435
  CGUIDialog GuildRankDialog;            // 14476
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
