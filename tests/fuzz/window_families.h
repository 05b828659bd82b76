#pragma once

// The message families of the window harnesses: for each, the field and messenger message ids
// that fill its windows (taken from the field dispatcher's cases and registries and the
// messenger dispatcher) and the windows it opens before every input, so that the draw reaches
// them. A window that gets new messages adds their ids to its family here.
//
// An input is up to eight chunks: a byte that picks the message from the family (modulo its
// length), a little-endian 16-bit length and that many bytes of the message, whose own id is
// replaced by the picked one (field messages: the word at 2; messenger messages: the word at 0).
// A length beyond the input takes the rest.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "gui/alliance_battle_ids.h"
#include "gui/auction_ids.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/character_hud_ids.h"
#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/guild_messenger_ids.h"
#include "gui/guild_window_ids.h"
#include "gui/inventory_expand_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/parcel_service_ids.h"
#include "gui/party_window_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/quest_window_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/user_info_ids.h"
#include "scripting/item_quest_window.h"
#include "ui/dialogs/parcel_search_dialogs.h"

namespace vaelmoor::fuzz {

enum class WindowLink : uint8_t { kField, kMessenger };

struct WindowMessage {
  WindowLink link;
  uint16_t id;
};

struct WindowFamily {
  const char* harness;
  std::span<const WindowMessage> messages;
  std::span<const uint32_t> windows;
};

inline constexpr WindowLink kF = WindowLink::kField;
inline constexpr WindowLink kM = WindowLink::kMessenger;

// The bag, the storage and the quick slots: the character items, the five pockets and the money,
// item counts, the quick-slot list, the storage page and its money, the pocket extension and
// slot picks, the consumable slot, pick-ups, the item block and the caption window's use count.
inline constexpr WindowMessage kBagMessages[] = {
    {kF, 100}, {kF, 102}, {kF, 103}, {kF, 104}, {kF, 105}, {kF, 106}, {kF, 107}, {kF, 135},
    {kF, 169}, {kF, 170}, {kF, 171}, {kF, 283}, {kF, 624}, {kF, 641}, {kF, 725}, {kF, 730},
    {kF, 741}, {kF, 794}, {kF, 77},  {kF, 74},  {kF, 81},  {kF, 770}};
inline constexpr uint32_t kBagWindows[] = {kInventoryDialogId, kStorageDialogId, kQuickSlotDialogId,
                                           kInventoryExpandDialogId, kCaptionsDialogId};

// The shops, the exchanges and the auction: the player trade, the private shops, the
// consignment shop, the cash shop's replies (the gift's and its receiver check's among them) and
// catalogue, the item listings, the messenger's
// window trade, the lottery's round state and results, and the beauty shop's prize.
inline constexpr WindowMessage kShopMessages[] = {
    {kF, 146}, {kF, 147},  {kF, 148},  {kF, 149},  {kF, 150},  {kF, 151}, {kF, 152}, {kF, 154},
    {kF, 206}, {kF, 208},  {kF, 209},  {kF, 210},  {kF, 212},  {kF, 214}, {kF, 426}, {kF, 428},
    {kF, 429}, {kF, 430},  {kF, 432},  {kF, 434},  {kF, 230},  {kF, 232}, {kF, 242}, {kF, 284},
    {kF, 291}, {kF, 460},  {kF, 544},  {kF, 720},  {kF, 801},  {kF, 803}, {kF, 805}, {kF, 806},
    {kF, 808}, {kF, 810},  {kF, 816},  {kF, 900},  {kF, 903},  {kF, 906}, {kF, 922}, {kF, 107},
    {kF, 104}, {kM, 3801}, {kM, 3803}, {kM, 3805}, {kM, 3807}, {kF, 913}, {kF, 916}, {kF, 986},
    {kF, 234}, {kF, 253}};
inline constexpr uint32_t kShopWindows[] = {
    kTradeDialogId,         kPersonalShopDialogId,  kPersonalShopBuyDialogId,
    kNpcShopDialogId,       kAuctionBuyDialogId,    kAuctionSellDialogId,
    kAuctionSearchDialogId, kParcelServiceDialogId, kCashBuyDialogId};

// The party, the guild and the messenger's lists: the party's invitations, lists, gauges and
// end; the guild's creation, state, information, directory, members, benefits and log; the
// friend, alliance and mentor lists and the character view; the soul box ranking, the guild
// stones and the inspected character.
inline constexpr WindowMessage kPartyMessages[] = {
    {kF, 155},  {kF, 156},  {kF, 157},  {kF, 158},  {kF, 160},  {kF, 161},  {kF, 162},  {kF, 749},
    {kM, 3011}, {kM, 3053}, {kM, 3055}, {kM, 3101}, {kM, 3103}, {kM, 3105}, {kM, 3107}, {kM, 3113},
    {kM, 3141}, {kM, 3152}, {kM, 3154}, {kM, 3157}, {kM, 3215}, {kM, 3305}, {kM, 3319}, {kM, 3322},
    {kM, 3601}, {kM, 3602}, {kM, 3603}, {kM, 3610}, {kM, 3915}, {kM, 3916}, {kM, 3918}, {kM, 3922},
    {kM, 3924}, {kM, 3926}, {kM, 3931}, {kM, 3934}, {kF, 416},  {kF, 939},  {kF, 256},  {kM, 3115},
    {kM, 3139}, {kM, 3143}, {kM, 3324}, {kM, 3919}, {kF, 567}};
inline constexpr uint32_t kPartyWindows[] = {
    kPartyMemberDialogId,    kPartyOptionDialogId, kMessengerDialogId,        kGuildListDialogId,
    kGuildBenefitsDialogId,  kGuildBuyLogDialogId, kGuildMessengerDialogId,   kMasterInfoDialogId,
    kSoulBoxRankingDialogId, kUserInfoDialogId,    kMessengerUserInfoDialogId};

// The quests and the NPC dialog: the character information that refreshes the available
// quests, the quest list and its goals, the quest timeout, the item quest's update, the NPC's
// result text, the skill learning result, the day's missions of the journal's side panel and
// the event window's level-up rewards.
inline constexpr WindowMessage kQuestMessages[] = {{kF, 80},  {kF, 121},  {kF, 128}, {kF, 408},
                                                   {kF, 634}, {kF, 364},  {kF, 604}, {kF, 355},
                                                   {kF, 923}, {kF, 2000}, {kF, 758}, {kF, 976}};
inline constexpr uint32_t kQuestWindows[] = {
    kNpcDialogId,         kQuestDialogId,     kQuestJournalDialogId,    kQuestTimeDialogId,
    kQuestRewardDialogId, kItemQuestDialogId, kEventIntegrationDialogId};

// The notices, the boxes and the chat: announcements, server notices, the map's chat, system
// messages, the result boxes and texts, and the messenger's notices, chats and results.
inline constexpr WindowMessage kNoticeMessages[] = {
    {kF, 17},   {kF, 18},   {kF, 23},   {kF, 132},  {kF, 251},  {kF, 308},  {kF, 413},  {kF, 414},
    {kF, 462},  {kF, 472},  {kF, 492},  {kF, 500},  {kF, 505},  {kF, 518},  {kF, 638},  {kF, 643},
    {kF, 671},  {kF, 681},  {kF, 735},  {kF, 739},  {kF, 747},  {kF, 761},  {kF, 763},  {kF, 768},
    {kF, 775},  {kF, 781},  {kF, 764},  {kF, 2100}, {kM, 3913}, {kM, 3634}, {kM, 3636}, {kM, 3932},
    {kM, 3904}, {kM, 3205}, {kM, 3206}, {kM, 3217}, {kM, 3219}, {kM, 3912}, {kM, 3410}, {kM, 3414},
    {kM, 3416}, {kM, 3418}, {kM, 3400}, {kM, 3403}, {kM, 3406}, {kM, 3412}, {kM, 3502}, {kM, 3503}};
inline constexpr uint32_t kNoticeWindows[] = {kChatWindowDialogId, kNoticeEntryDialogId,
                                              kServerMessageDialogId, kChatRoomDialogId};

inline constexpr WindowFamily kWindowFamilies[] = {
    {"window_bag", kBagMessages, kBagWindows},
    {"window_shop", kShopMessages, kShopWindows},
    {"window_party", kPartyMessages, kPartyWindows},
    {"window_quest", kQuestMessages, kQuestWindows},
    {"window_notice", kNoticeMessages, kNoticeWindows},
};

// The byte that picks (link, id) from the family, or -1.
inline int32_t WindowByte(const WindowFamily& family, WindowLink link, uint16_t id) {
  for (size_t i = 0; i < family.messages.size(); ++i)
    if (family.messages[i].link == link && family.messages[i].id == id)
      return static_cast<int32_t>(i);
  return -1;
}

// One chunk of an input: the picking byte, the length and the message.
inline void AppendWindowChunk(std::vector<uint8_t>& input, uint8_t pick,
                              std::span<const uint8_t> message) {
  const size_t n = message.size() > 0xFFFF ? 0xFFFF : message.size();
  input.push_back(pick);
  input.push_back(static_cast<uint8_t>(n & 0xFF));
  input.push_back(static_cast<uint8_t>(n >> 8));
  input.insert(input.end(), message.begin(), message.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace vaelmoor::fuzz
