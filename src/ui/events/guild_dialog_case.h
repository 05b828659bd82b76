/*
 * Declares the handler for the guild, alliance and guild-war controls together with the list of
 * ids it answers. InstallGuildDialogCases walks kIds and registers one static instance under each
 * id; from then on the event table can pass a matching event to OnGuiEvent. The class has no data
 * members: what must survive between two clicks, such as the chosen rank or the text of a
 * question, is kept in GuildDialogState. The list and the rows in the source file are separate and
 * have to be changed together.
 */
#pragma once

#include <cstdint>

#include "gui/alliance_battle_ids.h"
#include "gui/guild_messenger_ids.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The guild messenger window 14714 with its sub-dialogs (notice and mail editors, guild, guild
// list, other-guild information, rank and name change dialogs), the alliance and guild-war
// dialogs, and the guild-war and alliance buttons that NPC scripts add to the NPC dialog, with
// the answers of the alliance, castle war and guild mark questions. Most ids call their guild
// handler; the rank radios, a few NPC buttons and two closers work here. Main thread.
class GuildDialogCase final : public GuiEventHandler {
 public:
  // The ids registered for this handler. A new button needs an entry here and a row in OnGuiEvent
  // or ForwardGuildHandler: with the row alone the wiring never registers it, and with the entry
  // alone the click is consumed without effect. The order does not matter for the dispatch, which
  // compares ids. The notice radios are matched as ranges in OnGuiEvent, but registration goes id
  // by id, so the ones between first and last, such as 14472 to 14474, have to be written out too.
  // Plain numbers stand beside named constants and are treated alike.
  static constexpr uint32_t kIds[] = {kGuildMessengerGuildRadio,
                                      kGuildMessengerNoticeTab,
                                      kGuildMessengerNoticeAddButton,
                                      kGuildMessengerNoticeDeleteButton,
                                      kGuildMessengerDataTab,
                                      kGuildMessengerMembersTab,
                                      kGuildMessengerWhisperButton,
                                      kGuildMessengerRankButton,
                                      kGuildMessengerRemoveButton,
                                      kGuildMessengerMailButton,
                                      kGuildMailSendButton,
                                      kGuildMessengerRelationsTab,
                                      kGuildMessengerWarDeclareButton,
                                      kGuildMessengerWarCancelButton,
                                      kGuildMessengerRelationAddButton,
                                      kGuildMessengerRelationDeleteButton,
                                      kGuildMessengerRequestsTab,
                                      kGuildMessengerRequestWhisperButton,
                                      kGuildMessengerJoinAcceptButton,
                                      kGuildMessengerJoinRejectButton,
                                      kGuildMessengerMarkRegisterButton,
                                      kGuildMessengerMarkBrowseButton,
                                      kGuildCreateButton,
                                      kGuildListViewButton,
                                      kOtherGuildJoinButton,
                                      kOtherGuildCancelButton,
                                      kGuildNoticeSendButton,
                                      kGuildMessengerNoticeRadioFirst,
                                      14472,
                                      14473,
                                      14474,
                                      kGuildMessengerNoticeRadioLast,
                                      kGuildRank0Radio,
                                      kGuildRank8Radio,
                                      kGuildRank9Radio,
                                      kGuildRankOkButton,
                                      kGuildRankCancelButton,
                                      kMinpaChangeOkButton,
                                      kGuildMessengerAllianceRadio,
                                      14901,
                                      14902,
                                      14903,
                                      14904,
                                      14905,
                                      14906,
                                      14908,
                                      14909,
                                      kGuildMessengerAllianceNoticeTab,
                                      kGuildMessengerAllianceNoticeAddButton,
                                      kGuildMessengerAllianceNoticeDeleteButton,
                                      kGuildMessengerAllianceNoticeRadioFirst,
                                      14915,
                                      14916,
                                      14917,
                                      kGuildMessengerAllianceNoticeRadioLast,
                                      14919,
                                      14923,
                                      14924,
                                      14925,
                                      kGuildMessengerAllianceGuildsTab,
                                      kGuildMessengerAllianceGuild1Box,
                                      kGuildMessengerAllianceGuild2Box,
                                      kGuildMessengerAllianceGuild3Box,
                                      kGuildMessengerAllianceExpelButton,
                                      kGuildMessengerAllianceLeaveButton,
                                      kGuildMessengerAllianceListTab,
                                      kGuildMessengerAllianceWhisperButton,
                                      kAllianceCreateOkButton,
                                      kAllianceCreateCancelButton,
                                      kAllianceListViewButton,
                                      kCwProcOkButton,
                                      kCwJoinButton,
                                      kCwJoinCancelButton,
                                      kGuildMessengerLeaveButton,
                                      kGuildMessengerLeaveYes,
                                      kGuildMessengerMasterChangeButton,
                                      37651,
                                      37657,
                                      37659,
                                      37059,
                                      kGuildRelationOkButton,
                                      kGuildRelationFirstKindBox,
                                      kGuildRelationSecondKindBox,
                                      kGuildBenefitsFameDonateButton};
  // Returns true for whatever id it is given, including one that matches no row, so the result
  // does not tell whether anything was done. event.control may be null: some rows cope with that
  // by themselves, and others pass the pointer on to their handler. The event is taken by
  // non-const reference, and rows may change the control it points to, for example by clearing its
  // hover flag. Because a handler can hide the dialog that owns the control, each row fixes its
  // own order of acting and hiding; keep that order when editing one.
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
