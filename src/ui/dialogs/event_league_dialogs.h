#pragma once

#include <cstdint>

#include "gui/event_league_ids.h"
#include "gui/gui_dialog.h"
#include "gui/ranking_event_ids.h"

namespace vaelmoor {

// Their ids but the ranking event's are named in gui/event_league_ids.h (EventLeagueControlId),
// since gui, the yut game, the gt_ event and the stage reach them too.

// The ranking event window's ids are named in gui/ranking_event_ids.h (RankingEventControlId),
// since gui's drawing, the field and the stage reach them too.

// Windows of the time-limited events and the PvP league: three more exchange shops, the
// league's battle record, the event ranking, the Yut Nori board with its rule sheet and the
// stone-donation choice. All start hidden. Main thread.
struct EventLeagueDialogs {
  CGUIDialog PvpPointExchangeThirdDialog;  // kPvpPointThirdDialogId
  CGUIDialog LeagueBattleRecordDialog;     // kLeagueBattleRecordDialogId
  CGUIDialog RankingEventDialog;           // kRankingEventDialogId
  CGUIDialog TradeShopThirdDialog;         // kTradeShopThirdDialogId
  CGUIDialog TradeShopFourthDialog;        // kTradeShopFourthDialogId
  CGUIDialog YutNoriBoardDialog;           // kYutNoriBoardDialogId
  CGUIDialog YutNoriRuleDialog;            // kYutNoriRuleDialogId
  CGUIDialog DonateStoneDialog;            // kDonateStoneDialogId
};

EventLeagueDialogs& GetEventLeagueDialogs();

void BuildPvpPointExchangeThirdDialog();
void BuildLeagueBattleRecordDialog();
void BuildRankingEventDialog();
void BuildTradeShopThirdDialog();
void BuildTradeShopFourthDialog();
void BuildYutNoriBoardDialog();
void BuildYutNoriRuleDialog();
void BuildDonateStoneDialog();

// The sprite slots of the shops of this stretch: each shop's background, trade and exit
// pictures load into slots of their own.
inline constexpr int32_t kPvpPointThirdSlot = 977;
inline constexpr int32_t kTradeShopThirdSlot = 947;
inline constexpr int32_t kTradeShopFourthSlot = 982;

}  // namespace vaelmoor
