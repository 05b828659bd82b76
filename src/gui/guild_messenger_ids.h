#pragma once

#include <cstdint>

namespace vaelmoor {

// The control ids of the guild messenger window: the dialog, its guild and alliance halves with
// their page tabs, and the controls each page makes again when it opens. Here rather than beside
// the builder because gui's drawing and the messenger server's guild handlers reach them too.
enum GuildMessengerControlId : uint32_t {
  kGuildMessengerDialogId = 14714,
  kGuildMessengerGuildRadio = 14400,
  kGuildMessengerAllianceRadio = 14500,
  kGuildMessengerBenefitsButton = 71150,
  // The guild half's tabs: its data (page 0), notices (1), members (2), relations (3) and the
  // join requests (4).
  kGuildMessengerDataTab = 14420,
  kGuildMessengerNoticeTab = 14410,
  kGuildMessengerMembersTab = 14430,
  kGuildMessengerRelationsTab = 14440,
  kGuildMessengerRequestsTab = 14450,
  // The data page: its text, the guild's mark and the leave button with its question.
  kGuildMessengerDataText = 14423,
  kGuildMessengerMark = 14455,
  kGuildMessengerLeaveButton = 14424,
  kGuildMessengerLeaveQuestion = 14425,
  kGuildMessengerLeaveYes = 14426,
  // The notice page: the notice, its five number radios and the page's buttons.
  kGuildMessengerNoticeText = 14413,
  kGuildMessengerNoticeRadioFirst = 14471,
  kGuildMessengerNoticeRadioLast = 14475,
  kGuildMessengerMarkRegisterButton = 14456,
  kGuildMessengerMarkBrowseButton = 14457,
  kGuildMessengerMailButton = 14434,
  kGuildMessengerNoticeAddButton = 14411,
  kGuildMessengerNoticeDeleteButton = 14412,
  // The member page.
  kGuildMessengerMemberList = 14099,
  kGuildMessengerWhisperButton = 14431,
  kGuildMessengerRankButton = 14432,
  kGuildMessengerRemoveButton = 14433,
  kGuildMessengerMasterChangeButton = 37554,
  // The relation page: the two lists of related guilds and their buttons.
  kGuildMessengerRelationList = 14100,
  kGuildMessengerSecondRelationList = 14102,
  kGuildMessengerRelationAddButton = 14446,
  kGuildMessengerRelationDeleteButton = 14447,
  kGuildMessengerWarDeclareButton = 14444,
  kGuildMessengerWarCancelButton = 14445,
  // The join request page.
  kGuildMessengerRequestList = 14101,
  kGuildMessengerRequestWhisperButton = 14451,
  kGuildMessengerJoinAcceptButton = 14452,
  kGuildMessengerJoinRejectButton = 14453,
  // The alliance half's tabs: notices (page 5), member guilds (6) and the alliance list (7).
  kGuildMessengerAllianceNoticeTab = 14910,
  kGuildMessengerAllianceGuildsTab = 14930,
  kGuildMessengerAllianceListTab = 14950,
  // The alliance notice page: the notice, its five number radios, the count and the buttons.
  kGuildMessengerAllianceNoticeText = 14913,
  kGuildMessengerAllianceNoticeRadioFirst = 14914,
  kGuildMessengerAllianceNoticeRadioLast = 14918,
  kGuildMessengerAllianceNoticeCount = 14920,
  kGuildMessengerAllianceNoticeAddButton = 14911,
  kGuildMessengerAllianceNoticeDeleteButton = 14912,
  // The member guild page: each of the three guilds' two lines and check box, then the buttons.
  kGuildMessengerAllianceGuild1Name = 14931,
  kGuildMessengerAllianceGuild1Line = 14932,
  kGuildMessengerAllianceGuild1Box = 14933,
  kGuildMessengerAllianceGuild2Name = 14934,
  kGuildMessengerAllianceGuild2Line = 14935,
  kGuildMessengerAllianceGuild2Box = 14936,
  kGuildMessengerAllianceGuild3Name = 14937,
  kGuildMessengerAllianceGuild3Line = 14938,
  kGuildMessengerAllianceGuild3Box = 14939,
  kGuildMessengerAllianceExpelButton = 14940,
  kGuildMessengerAllianceLeaveButton = 14941,
  // The alliance list page.
  kGuildMessengerAllianceList = 14951,
  kGuildMessengerAllianceWhisperButton = 14952,
};

}  // namespace vaelmoor
