#pragma once

#include "gui/shared_control_ids.h"

namespace vaelmoor {

// The guild's windows name their ids here rather than beside the builders because gui's
// re-layout and the messenger server's guild handlers reach them too.

// The control ids of the guild benefits window: its close button, the guild's money, fund and
// fame, the five tabs, the donation tab's buttons and log, and per benefit tab its icons (frame
// k each), their value lines from the first on and the footnote, with the buy question and yes.
enum GuildBenefitsControlId {
  kGuildBenefitsDialogId = 71151,
  kGuildBenefitsCloseButton = kSharedMasterInfoCloseButton,
  kGuildBenefitsMoney = 71153,
  kGuildBenefitsFund = 71154,
  kGuildBenefitsDonationTab = 71155,
  kGuildBenefitsRankTab = 71156,
  kGuildBenefitsMemberTab = 71157,
  kGuildBenefitsGreaterTab = 71158,
  kGuildBenefitsBuffTab = 71159,
  kGuildBenefitsMoneyDonateButton = 71160,
  kGuildBenefitsLog = 71161,
  kGuildBenefitsBuyLogButton = 71172,
  kGuildBenefitsFameDonateButton = 71178,
  kGuildBenefitsFame = 71179,
  kGuildBenefitsRankFirstIcon = 71180,
  kGuildBenefitsRankLastIcon = 71189,
  kGuildBenefitsRankFirstLine = 71190,
  kGuildBenefitsRankLastLine = 71199,
  kGuildBenefitsMemberFirstIcon = 71200,
  kGuildBenefitsMemberLastIcon = 71203,
  kGuildBenefitsMemberFirstLine = 71204,
  kGuildBenefitsMemberLastLine = 71207,
  kGuildBenefitsMemberFootnote = 71208,
  kGuildBenefitsGreaterFirstIcon = 71209,
  kGuildBenefitsGreaterLastIcon = 71212,
  kGuildBenefitsGreaterFirstLine = 71213,
  kGuildBenefitsGreaterLastLine = 71216,
  kGuildBenefitsGreaterFootnote = 71217,
  kGuildBenefitsBuffFirstIcon = 71218,
  kGuildBenefitsBuffLastIcon = 71223,
  kGuildBenefitsBuffFirstLine = 71224,
  kGuildBenefitsBuffLastLine = 71229,
  kGuildBenefitsBuffFootnote = 71230,
  kGuildBenefitsRankBuyQuestion = 71231,
  kGuildBenefitsRankBuyYesButton = 71232,
  kGuildBenefitsMemberBuyQuestion = 71233,
  kGuildBenefitsMemberBuyYesButton = 71234,
  kGuildBenefitsGreaterBuyQuestion = 71235,
  kGuildBenefitsGreaterBuyYesButton = 71236,
  kGuildBenefitsBuffBuyQuestion = 71237,
  kGuildBenefitsBuffBuyYesButton = 71238,
};

// The control ids of the guild's money donation box: its prompt, the amount, the whole-money,
// OK and cancel buttons.
enum GuildDonateControlId {
  kGuildDonateDialogId = 71164,
  kGuildDonatePrompt = 71165,
  kGuildDonateAmountEdit = 71166,
  kGuildDonateAllMoneyButton = 71167,
  kGuildDonateOkButton = 71168,
  // The question the OK asks about the amount, and its yes.
  kGuildDonateQuestion = 71169,
  kGuildDonateYesButton = 71170,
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

// The control ids of the guild founding dialog: its create button and the name box.
enum GuildCreateControlId {
  kGuildCreateDialogId = 14454,
  kGuildCreateButton = 14458,
  kGuildCreateNameEdit = 14460,
};

// The control ids of the guild list: its view button and the list.
enum GuildListControlId {
  kGuildListDialogId = 14461,
  kGuildListViewButton = 14462,
  kGuildListList = 14463,
};

// The control ids of the other guild's information: its panel, the join request and cancel
// buttons and the guild's mark.
enum OtherGuildInfoControlId {
  kOtherGuildInfoDialogId = 14464,
  kOtherGuildInfoPanel = 14465,
  kOtherGuildJoinButton = 14466,
  kOtherGuildCancelButton = 14467,
  kOtherGuildMark = 14484,
};

// The control ids of the guild notice and mail writers: each one's text box and send button.
enum GuildWriterControlId {
  kGuildMailDialogId = 14435,
  kGuildMailEdit = 14436,
  kGuildMailSendButton = 14437,
  kGuildNoticeSendDialogId = 14468,
  kGuildNoticeSendEdit = 14469,
  kGuildNoticeSendButton = 14470,
};

// The control ids of the member rank dialog: its two text lines, the radios of ranks 0, 8 and 9,
// OK and cancel.
enum GuildRankControlId {
  kGuildRankDialogId = 14476,
  kGuildRankText = 14477,
  kGuildRankNotice = 14478,
  kGuildRank0Radio = 14479,
  kGuildRank8Radio = 14480,
  kGuildRank9Radio = 14481,
  kGuildRankOkButton = 14482,
  kGuildRankCancelButton = 14483,
};

// The control ids of the guild rename dialog: OK, close and the name box.
enum MinpaChangeControlId {
  kMinpaChangeDialogId = 14486,
  kMinpaChangeOkButton = 14487,
  kMinpaChangeCloseButton = 14488,
  kMinpaChangeNameEdit = 14489,
};

}  // namespace vaelmoor
