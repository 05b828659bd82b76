#pragma once

namespace vaelmoor {

// The control ids of the minimap window, its three name-list popups and the two name menus
// their rows open. Here rather than beside the builder because gui's lists, the messenger's
// guild lists, the field's map change and the stage reach them too.
enum MinimapControlId {
  kMinimapDialogId = 28000,
  kMinimapEnlargeButton = 28001,
  kMinimapShrinkButton = 28002,
  kMinimapView = 28003,
  kMinimapNameLine = 28004,
  kMinimapWorldMapButton = 28005,
  kMinimapChannelLabel = 28006,
  kMinimapChannelList = 28007,
  // The channel move question and its yes.
  kMinimapChannelQuestion = 28008,
  kMinimapChannelYes = 28009,
  kMinimapGuildButton = 28011,
  kMinimapAreaTab = 28012,
  kMinimapQuestHelperTab = 28098,
  kMinimapNpcSearchTab = 28099,
  // The popups' name lists: friends, guild members and the players in the area.
  kMinimapFriendListDialogId = 28013,
  kMinimapFriendList = 28014,
  kMinimapGuildListDialogId = 28015,
  kMinimapGuildList = 28016,
  kMinimapAreaListDialogId = 28017,
  kMinimapAreaList = 28018,
  // The name menus: the friend and guild lists' (whisper, letter, chat) and the area list's
  // (whisper, party, trade).
  kMinimapFriendMenuDialogId = 28019,
  kMinimapAreaMenuDialogId = 28020,
  kMinimapFriendWhisperButton = 28021,
  kMinimapFriendLetterButton = 28022,
  kMinimapFriendChatButton = 28023,
  kMinimapAreaWhisperButton = 28025,
  kMinimapAreaPartyButton = 28026,
  kMinimapAreaTradeButton = 28027,
  // Brings back the chat room window while it is hidden.
  kMinimapChatRoomButton = 71504,
};

}  // namespace vaelmoor
