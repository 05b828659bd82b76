#pragma once

#include <cstdint>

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
  static constexpr uint32_t kIds[] = {14400,
                                      14410,
                                      14411,
                                      14412,
                                      14420,
                                      14430,
                                      14431,
                                      14432,
                                      14433,
                                      14434,
                                      kGuildMailSendButton,
                                      14440,
                                      14444,
                                      14445,
                                      14446,
                                      14447,
                                      14450,
                                      14451,
                                      14452,
                                      14453,
                                      14456,
                                      14457,
                                      kGuildCreateButton,
                                      kGuildListViewButton,
                                      kOtherGuildJoinButton,
                                      kOtherGuildCancelButton,
                                      kGuildNoticeSendButton,
                                      14471,
                                      14472,
                                      14473,
                                      14474,
                                      14475,
                                      kGuildRank0Radio,
                                      kGuildRank8Radio,
                                      kGuildRank9Radio,
                                      kGuildRankOkButton,
                                      kGuildRankCancelButton,
                                      kMinpaChangeOkButton,
                                      14500,
                                      14901,
                                      14902,
                                      14903,
                                      14904,
                                      14905,
                                      14906,
                                      14908,
                                      14909,
                                      14910,
                                      14911,
                                      14912,
                                      14914,
                                      14915,
                                      14916,
                                      14917,
                                      14918,
                                      14919,
                                      14923,
                                      14924,
                                      14925,
                                      14930,
                                      14933,
                                      14936,
                                      14939,
                                      14940,
                                      14941,
                                      14950,
                                      14952,
                                      14964,
                                      14965,
                                      14968,
                                      14977,
                                      14983,
                                      14984,
                                      14424,
                                      14426,
                                      37554,
                                      37651,
                                      37657,
                                      37659,
                                      37059,
                                      kGuildRelationOkButton,
                                      kGuildRelationFirstKindBox,
                                      kGuildRelationSecondKindBox,
                                      kGuildBenefitsFameDonateButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
