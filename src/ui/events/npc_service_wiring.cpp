/*
 * Connects button ids to the objects that handle them by filling the GUI event table's cases. Each
 * case class supplies its own ids, so a button added to one of those lists is registered without a
 * change here. One object serves all the ids of its class and has to tell them apart by the
 * event's id.
 */
#include "ui/events/npc_service_wiring.h"

#include "ui/events/channel_rate_notice_case.h"
#include "ui/events/event_choice_case.h"
#include "ui/events/gamble_dialogs_case.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/npc_bank_clerk_case.h"
#include "ui/events/npc_event_menu_case.h"
#include "ui/events/npc_event_page_case.h"
#include "ui/events/npc_forward_case.h"
#include "ui/events/npc_pet_service_case.h"
#include "ui/events/npc_service_case.h"
#include "ui/events/npc_travel_case.h"
#include "ui/events/npc_warp_ask_case.h"

namespace vaelmoor {

// The handlers are function statics because the table goes on using them after this function
// returns; plain locals would be gone by the first click.
void InstallNpcServiceCases() {
  static NpcServiceCase services;
  for (uint32_t id : NpcServiceCase::kIds) GetGuiEventTable().cases.Register(id, services);
  // Three sources feed this one handler: the rows of asking buttons, a single id and the direct
  // warps.
  static NpcWarpAskCase warp_asks;
  for (const auto& ask : NpcWarpAskCase::kAsks)
    GetGuiEventTable().cases.Register(ask.button, warp_asks);
  GetGuiEventTable().cases.Register(NpcWarpAskCase::kHwangchunWarp, warp_asks);
  for (uint32_t id : NpcWarpAskCase::kDirectWarps) GetGuiEventTable().cases.Register(id, warp_asks);
  static NpcEventPageCase event_pages;
  for (uint32_t id : NpcEventPageCase::kIds) GetGuiEventTable().cases.Register(id, event_pages);
  // The radio menus and list menus are separate lists but share one handler.
  static NpcEventMenuCase event_menus;
  for (uint32_t id : NpcEventMenuCase::kRadioMenus)
    GetGuiEventTable().cases.Register(id, event_menus);
  for (uint32_t id : NpcEventMenuCase::kListMenus)
    GetGuiEventTable().cases.Register(id, event_menus);
  static EventChoiceCase event_choices;
  for (uint32_t id : EventChoiceCase::kIds) GetGuiEventTable().cases.Register(id, event_choices);
  static NpcForwardCase forwards;
  for (uint32_t id : NpcForwardCase::kIds) GetGuiEventTable().cases.Register(id, forwards);
  static NpcPetServiceCase pet_service;
  for (uint32_t id : NpcPetServiceCase::kIds) GetGuiEventTable().cases.Register(id, pet_service);
  static NpcBankClerkCase bank_clerk;
  GetGuiEventTable().cases.Register(NpcBankClerkCase::kId, bank_clerk);
  static NpcTravelCase travel;
  for (uint32_t id : NpcTravelCase::kIds) GetGuiEventTable().cases.Register(id, travel);
  // The rows hold more than an id, so the button is picked out of each for the registration.
  static ChannelRateNoticeCase rate_notices;
  for (const auto& row : ChannelRateNoticeCase::kRows)
    GetGuiEventTable().cases.Register(row.button, rate_notices);
  static GambleDialogsCase gamble;
  for (uint32_t id : GambleDialogsCase::kIds) GetGuiEventTable().cases.Register(id, gamble);
}

}  // namespace vaelmoor
