/*
 * Holds the table of the client's dialogs and uses it to build, find and release them. Fixed rows
 * stand in kRows; window folders and features add rows of their own through the two registries
 * below, and DialogTableInBuildOrder merges all three sources into one list. BuildDialogPass runs
 * the builders of one pass from that list, FindTableDialog looks a dialog up by id, and
 * ReleaseGameDialogs empties the dialogs in reverse and clears the built flags. Registered rows
 * are read at each call, so they have to be in place before the pass that should build them.
 */
#include "ui/dialogs/game_dialog_table.h"

#include <algorithm>
#include <iterator>

#include "gui/captions_window_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/guild_cafe_ids.h"
#include "gui/guild_messenger_ids.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_expand_ids.h"
#include "gui/key_config_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/tutorial_window_ids.h"
#include "scripting/item_quest_window.h"
#include "scripting/npc_dialog_buttons.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/alliance_battle_dialogs.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/dialogs/character_dialog.h"
#include "ui/dialogs/chat_room_dialogs.h"
#include "ui/dialogs/emoticon_list_dialogs.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/event_league_dialogs.h"
#include "ui/dialogs/event_notice_dialogs.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/exchange_shop_dialogs.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_quest_dialog.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/key_config_dialog.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/npc_service_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/party_dialogs.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

using enum DialogPass;

// This and the short accessors after it keep the rows of kRows readable. The rows' lambdas call
// them when a dialog is asked for, not when the table is made, so the constexpr table holds
// functions and no addresses of dialogs.
HudDialogs& Hud() {
  return GetHudDialogs();
}
MenuDialogs& Menu() {
  return GetMenuDialogs();
}
InventoryDialogs& InventoryWindows() {
  return GetInventoryDialogs();
}
SystemDialogs& System() {
  return GetSystemDialogs();
}
NpcQuestDialogs& Npc() {
  return GetNpcQuestDialogs();
}
ShopDialogs& Shop() {
  return GetShopDialogs();
}
EventTitleDialogs& Event() {
  return GetEventTitleDialogs();
}
ChatRoomDialogs& Room() {
  return GetChatRoomDialogs();
}
MessengerDialogs& Messenger() {
  return GetMessengerDialogs();
}
MinimapDialogs& Minimap() {
  return GetMinimapDialogs();
}
ItemProcessingDialogs& Items() {
  return GetItemProcessingDialogs();
}
ItemWorkDialogs& Work() {
  return GetItemWorkDialogs();
}
// EventChoiceDialog and EventChoiceSecondDialog from here share kEventChoiceDialogId. A lookup by
// that id gives the first, so the second has to be reached through its owner.
EventNoticeDialogs& Notice() {
  return GetEventNoticeDialogs();
}
ParcelSearchDialogs& Parcel() {
  return GetParcelSearchDialogs();
}
HellDungeonDialogs& Hell() {
  return GetHellDungeonDialogs();
}
// EventExchangeShopDialog and ExchangeShopDialog have rows without a builder.
// BuildTradeShopSecondDialog, two rows before the first of them, builds both through BuildShop.
ExchangeShopDialogs& Exchange() {
  return GetExchangeShopDialogs();
}
AuctionDialogs& Auction() {
  return GetAuctionDialogs();
}
// Three dialogs from here share kCashBuyDialogId: AuctionChargeBuyDialog,
// ItemOperationCashBuyDialog and RecommendCashBuyDialog. Only the first can be found by id.
CashBuyDialogs& Cash() {
  return GetCashBuyDialogs();
}
EventLeagueDialogs& League() {
  return GetEventLeagueDialogs();
}
WarResultPanicDialogs& War() {
  return GetWarResultPanicDialogs();
}
PetToyDialogs& Pet() {
  return GetPetToyDialogs();
}
MiniGameDialogs& Mini() {
  return GetMiniGameDialogs();
}
FreeWarpDialogs& Warp() {
  return GetFreeWarpDialogs();
}
UserInfoDialogs& UserInfo() {
  return GetUserInfoDialogs();
}
ItemResetDialogs& Reset() {
  return GetItemResetDialogs();
}
AllianceBattleDialogs& Alliance() {
  return GetAllianceBattleDialogs();
}
GuildDialogs& Guild() {
  return GetGuildDialogs();
}
// WebPageHostDialog from here has the row with id 0 and no builder: the build pass skips it, but
// it is released with the rest.
NpcServiceDialogs& Service() {
  return GetNpcServiceDialogs();
}

// A row gives the dialog's id, its builder, a function returning the dialog and the pass that
// builds it. The order of the rows is the build order within a pass, and release runs it
// backwards, so moving a row changes both. A null builder means that the pass skips the row, while
// lookup and release still cover it. Ids may repeat: the first row with an id is the one that
// lookups return and that registered rows are anchored to, so a new row with a used id belongs
// after the existing one.
constexpr GameDialogRow kRows[] = {
    // the system dialogs
    {kSystemMenuDialogId, &BuildSystemMenuDialog,
     []() -> CGUIDialog& { return System().SystemMenuDialog; }, kSystem},
    {kSystemMenuSecondDialogId, &BuildSystemMenuDialogB,
     []() -> CGUIDialog& { return System().SystemMenuDialogB; }, kSystem},
    {kOptionsDialogId, &BuildOptionsDialog, []() -> CGUIDialog& { return System().OptionsDialog; },
     kSystem},
    {kServerMessageDialogId, &BuildServerMessageDialog,
     []() -> CGUIDialog& { return System().ServerMessageDialog; }, kSystem},
    {kSystemMessageDialogId, &BuildMessageBoxDialog,
     []() -> CGUIDialog& { return SystemMessageDialog; }, kSystem},
    {kSmallInputDialogId, &BuildSmallInputDialog,
     []() -> CGUIDialog& { return System().SmallInputDialog; }, kSystem},
    {kCountBoxDialogId, &BuildSecondSmallInputDialog,
     []() -> CGUIDialog& { return System().SecondSmallInputDialog; }, kSystem},
    {kMoneyInOutDialogId, &BuildMoneyInOutDialog,
     []() -> CGUIDialog& { return System().MoneyInOutDialog; }, kSystem},
    {kGameInfoTabDialogId, &BuildGameInfoTabDialog,
     []() -> CGUIDialog& { return System().GameInfoTabDialog; }, kSystem},
    // the game dialogs
    {kParcelServiceDialogId, &BuildParcelServiceDialog,
     []() -> CGUIDialog& { return Parcel().ParcelServiceDialog; }, kGame},
    {kParcelDeleteConfirmDialogId, &BuildParcelDeleteConfirmDialog,
     []() -> CGUIDialog& { return Parcel().ParcelDeleteConfirmDialog; }, kGame},
    {kNpcSearchDialogId, &BuildNpcSearchDialog,
     []() -> CGUIDialog& { return Parcel().NpcSearchDialog; }, kGame},
    {kAllStateDownDialogId, &BuildAllStateDownDialog,
     []() -> CGUIDialog& { return Parcel().AllStateDownDialog; }, kGame},
    {kEvent2DialogId, &BuildEvent2Dialog, []() -> CGUIDialog& { return Parcel().Event2Dialog; },
     kGame},
    {kFollowingDialogId, &BuildFollowingDialog,
     []() -> CGUIDialog& { return Parcel().FollowingDialog; }, kGame},
    {kNoticeEntryDialogId, &BuildNoticeDialog,
     []() -> CGUIDialog& { return Parcel().NoticeDialog; }, kGame},
    {kSanginShoutDialogId, &BuildSanginShoutDialog,
     []() -> CGUIDialog& { return Parcel().SanginShoutDialog; }, kGame},
    {kShoutItemSlotDialogId, &BuildShoutItemSlotDialog,
     []() -> CGUIDialog& { return Parcel().ShoutItemSlotDialog; }, kGame},
    {kShoutItemSlotSecondDialogId, &BuildShoutItemSlotDialog2,
     []() -> CGUIDialog& { return Parcel().ShoutItemSlotDialog2; }, kGame},
    {kChaosWarResultDialogId, &BuildChaosWarResultDialog,
     []() -> CGUIDialog& { return War().ChaosWarResultDialog; }, kGame},
    {kFactionWarResultDialogId, &BuildFactionWarResultDialog,
     []() -> CGUIDialog& { return War().FactionWarResultDialog; }, kGame},
    {kFactionWarJoinDialogId, &BuildFactionWarJoinDialog,
     []() -> CGUIDialog& { return War().FactionWarJoinDialog; }, kGame},
    {kFRResultDialogId, &BuildFRResultDialog, []() -> CGUIDialog& { return War().FRResultDialog; },
     kGame},
    {kEyeChangeDialogId, &BuildEyeChangeDialog,
     []() -> CGUIDialog& { return War().EyeChangeDialog; }, kGame},
    {kHairChangeDialogId, &BuildHairChangeDialog,
     []() -> CGUIDialog& { return War().HairChangeDialog; }, kGame},
    {kSexChangeDialogId, &BuildSexChangeDialog,
     []() -> CGUIDialog& { return War().SexChangeDialog; }, kGame},
    {kPanicDialogId, &BuildPanicDialog, []() -> CGUIDialog& { return War().PanicDialog; }, kGame},
    {kYangyakResurrectionDialogId, &BuildYangyakResurrectionDialog,
     []() -> CGUIDialog& { return War().YangyakResurrectionDialog; }, kGame},
    {kPanicEffectDialogId, &BuildPanicEffectDialog,
     []() -> CGUIDialog& { return War().PanicEffectDialog; }, kGame},
    {kPanicMessageDialogId, &BuildPanicMessageDialog,
     []() -> CGUIDialog& { return War().PanicMessageDialog; }, kGame},
    {kChoiceDialogId, &BuildChoiceDialog, []() -> CGUIDialog& { return Parcel().ChoiceDialog; },
     kGame},
    {kFreeWarpDialogId, &BuildFreeWarpDialog, []() -> CGUIDialog& { return Warp().FreeWarpDialog; },
     kGame},
    {kMonsterDictionaryDialogId, &BuildMonsterDictionaryDialog,
     []() -> CGUIDialog& { return Warp().MonsterDictionaryDialog; }, kGame},
    {kGuildCafeDialogId, &BuildGuildCafeDialog,
     []() -> CGUIDialog& { return Warp().GuildCafeDialog; }, kGame},
    {kPetMiniGameResultDialogId, &BuildPetMiniGameResultDialog,
     []() -> CGUIDialog& { return Mini().PetMiniGameResultDialog; }, kGame},
    {kJewelExchangeDialogId, &BuildJewelExchangeDialog,
     []() -> CGUIDialog& { return Warp().JewelExchangeDialog; }, kGame},
    {kKeyConfigDialogId, &BuildKeyConfigDialog, []() -> CGUIDialog& { return KeyConfigDialog(); },
     kGame},
    {kSkillBuffBarDialogId, &BuildSkillBuffBarDialog,
     []() -> CGUIDialog& { return Hud().SkillBuffBarDialog; }, kGame},
    {kIconBarDialogId, &BuildIconBarDialog, []() -> CGUIDialog& { return Hud().IconBarDialog; },
     kGame},
    {kSkillIconStripDialogId, &BuildSkillIconStripDialog,
     []() -> CGUIDialog& { return Hud().SkillIconStripDialog; }, kGame},
    {kBuffBarDialogId, &BuildBuffBarDialog, []() -> CGUIDialog& { return Hud().BuffBarDialog; },
     kGame},
    {kChatWindowDialogId, &BuildChatArea, []() -> CGUIDialog& { return GetChatDialogs().Window(); },
     kGame},
    {kChatFilterBarDialogId, nullptr, []() -> CGUIDialog& { return GetChatDialogs().FilterBar(); },
     kGame},
    {kChatTargetMenuDialogId, nullptr,
     []() -> CGUIDialog& { return GetChatDialogs().TargetMenu(); }, kGame},
    {kQuickSlotDialogId, &BuildQuickSlotDialog,
     []() -> CGUIDialog& { return Hud().QuickSlotDialog; }, kGame},
    {kExpBarDialogId, &BuildExpBarDialog, []() -> CGUIDialog& { return Hud().ExpBarDialog; },
     kGame},
    {kInformationWindowDialogId, &BuildInformationWindowDialog,
     []() -> CGUIDialog& { return Menu().InformationWindowDialog; }, kGame},
    {kMainMenuBarDialogId, &BuildMainMenuBarDialog,
     []() -> CGUIDialog& { return Menu().MainMenuBarDialog; }, kGame},
    {kCharacterSubmenuDialogId, &BuildCharacterSubmenuDialog,
     []() -> CGUIDialog& { return Menu().CharacterSubmenuDialog; }, kGame},
    {kCommunitySubmenuDialogId, &BuildCommunitySubmenuDialog,
     []() -> CGUIDialog& { return Menu().CommunitySubmenuDialog; }, kGame},
    {kDictionarySubmenuDialogId, &BuildDictionarySubmenuDialog,
     []() -> CGUIDialog& { return Menu().DictionarySubmenuDialog; }, kGame},
    {kSettingSubmenuDialogId, &BuildSettingSubmenuDialog,
     []() -> CGUIDialog& { return Menu().SettingSubmenuDialog; }, kGame},
    {kMiniGameChoiceDialogId, &BuildMiniGameChoiceDialog,
     []() -> CGUIDialog& { return Mini().MiniGameChoiceDialog; }, kGame},
    {kMiniGameRoomDialogId, &BuildMiniGameRoomDialog,
     []() -> CGUIDialog& { return Mini().MiniGameRoomDialog; }, kGame},
    {kOmokDialogId, &BuildOmokDialog, []() -> CGUIDialog& { return Mini().OmokDialog; }, kGame},
    {kCharacterInfoDialogId, &BuildCharacterInfoDialog,
     []() -> CGUIDialog& { return Hud().CharacterInfoDialog; }, kGame},
    {kSoulIconDialogId, &BuildMusaWindow,
     []() -> CGUIDialog& { return GetMusaWindowDialogs().IconWindow; }, kGame},
    {kSoulWindowDialogId, nullptr,
     []() -> CGUIDialog& { return GetMusaWindowDialogs().SoulWindow; }, kGame},
    {kSoulHelpDialogId, nullptr, []() -> CGUIDialog& { return GetMusaWindowDialogs().HelpWindow; },
     kGame},
    {kSoulSecondHelpDialogId, nullptr,
     []() -> CGUIDialog& { return GetMusaWindowDialogs().HelpWindow2; }, kGame},
    {kPetDialogId, &BuildPetDialog, []() -> CGUIDialog& { return Pet().PetDialog; }, kGame},
    {kPetBarDialogId, &BuildPetStateBarDialog,
     []() -> CGUIDialog& { return Pet().PetStateBarDialog; }, kGame},
    {kToyBarDialogId, &BuildToyStateBarDialog,
     []() -> CGUIDialog& { return Pet().ToyStateBarDialog; }, kGame},
    {kToyDialogId, &BuildToyDialog, []() -> CGUIDialog& { return Pet().ToyDialog; }, kGame},
    {kCharacterDialogId, &BuildCharacterDialog, []() -> CGUIDialog& { return CharacterDialog(); },
     kGame},
    {kInventoryDialogId, &BuildInventoryDialog,
     []() -> CGUIDialog& { return InventoryWindows().InventoryDialog; }, kGame},
    {kInventoryExpandDialogId, &BuildInventoryExpandDialog,
     []() -> CGUIDialog& { return InventoryWindows().InventoryExpandDialog; }, kGame},
    {kSkillDialogId, &BuildSkillDialog,
     []() -> CGUIDialog& { return InventoryWindows().SkillDialog; }, kGame},
    {kEventDialogId, &BuildEventDialog, []() -> CGUIDialog& { return Event().EventDialog; }, kGame},
    {kWishEventDialogId, &BuildWishEventDialog,
     []() -> CGUIDialog& { return Event().WishEventDialog; }, kGame},
    {kChatRoomDialogId, &BuildChatRoomDialog, []() -> CGUIDialog& { return Room().ChatRoomDialog; },
     kGame},
    {kChatRoomMemberMenuDialogId, &BuildChatRoomMemberMenuDialog,
     []() -> CGUIDialog& { return Room().ChatRoomMemberMenuDialog; }, kGame},
    {kInviteNameDialogId, &BuildInviteNameDialog,
     []() -> CGUIDialog& { return Room().InviteNameDialog; }, kGame},
    {kCreateChatRoomDialogId, &BuildCreateChatRoomDialog,
     []() -> CGUIDialog& { return Room().CreateChatRoomDialog; }, kGame},
    {kGuildMessengerDialogId, &BuildGuildMessengerDialog,
     []() -> CGUIDialog& { return Guild().GuildMessengerDialog; }, kGame},
    {kGuildBenefitsDialogId, &BuildGuildBenefitsDialog,
     []() -> CGUIDialog& { return Guild().GuildBenefitsDialog; }, kGame},
    {kGuildDonateDialogId, &BuildGuildDonateDialog,
     []() -> CGUIDialog& { return Guild().GuildDonateDialog; }, kGame},
    {kGuildBuyLogDialogId, &BuildGuildBenefitsBuyLogDialog,
     []() -> CGUIDialog& { return Guild().GuildBenefitsBuyLogDialog; }, kGame},
    {kFriendMenuDialogId, &BuildFriendMenuDialog,
     []() -> CGUIDialog& { return Messenger().FriendMenuDialog; }, kGame},
    {kTitleNickNameDialogId, &BuildTitleNickNameDialog,
     []() -> CGUIDialog& { return Event().TitleNickNameDialog; }, kGame},
    {kMessengerDialogId, &BuildMessengerDialog,
     []() -> CGUIDialog& { return Messenger().MessengerDialog; }, kGame},
    {kFollowerInviteDialogId, &BuildFollowerInviteDialog,
     []() -> CGUIDialog& { return Messenger().FollowerInviteDialog; }, kGame},
    {kChangeFeeRatioDialogId, &BuildChangeFeeRatioDialog,
     []() -> CGUIDialog& { return Messenger().ChangeFeeRatioDialog; }, kGame},
    {kMasterInfoDialogId, &BuildMasterInfoDialog,
     []() -> CGUIDialog& { return Messenger().MasterInfoDialog; }, kGame},
    {kBlockNameDialogId, &BuildBlockNameDialog,
     []() -> CGUIDialog& { return Messenger().BlockNameDialog; }, kGame},
    {kGuildRelationDialogId, &BuildGuildAddRelationDialog,
     []() -> CGUIDialog& { return Guild().GuildAddRelationDialog; }, kGame},
    {kGuildCreateDialogId, &BuildGuildCreateDialog,
     []() -> CGUIDialog& { return Guild().GuildCreateDialog; }, kGame},
    {kMinpaChangeDialogId, &BuildMinpaChangeDialog,
     []() -> CGUIDialog& { return Guild().MinpaChangeDialog; }, kGame},
    {kGuildListDialogId, &BuildGuildListDialog,
     []() -> CGUIDialog& { return Guild().GuildListDialog; }, kGame},
    {kOtherGuildInfoDialogId, &BuildOtherGuildInfoDialog,
     []() -> CGUIDialog& { return Guild().OtherGuildInfoDialog; }, kGame},
    {kGuildNoticeSendDialogId, &BuildGuildNoticeSendDialog,
     []() -> CGUIDialog& { return Guild().GuildNoticeSendDialog; }, kGame},
    {kGuildMailDialogId, &BuildGuildMailDialog,
     []() -> CGUIDialog& { return Guild().GuildMailDialog; }, kGame},
    {kGuildRankDialogId, &BuildGuildRankDialog,
     []() -> CGUIDialog& { return Guild().GuildRankDialog; }, kGame},
    {kEmoticonDialogId, &BuildEmoticonDialog,
     []() -> CGUIDialog& { return Event().EmoticonDialog; }, kGame},
    {kEmoticonListDialogId, &BuildEmoticonListDialog,
     []() -> CGUIDialog& { return GetEmoticonListDialogs().EmoticonListDialog; }, kGame},
    {kMinimapDialogId, &BuildMinimapDialog, []() -> CGUIDialog& { return Minimap().MinimapDialog; },
     kGame},
    {kMinimapFriendListDialogId, &BuildMinimapFriendListDialog,
     []() -> CGUIDialog& { return Minimap().MinimapFriendListDialog; }, kGame},
    {kMinimapGuildListDialogId, &BuildMinimapGuildListDialog,
     []() -> CGUIDialog& { return Minimap().MinimapGuildListDialog; }, kGame},
    {kMinimapAreaListDialogId, &BuildMinimapAreaListDialog,
     []() -> CGUIDialog& { return Minimap().MinimapAreaListDialog; }, kGame},
    {kMinimapFriendMenuDialogId, &BuildMinimapFriendMenuDialog,
     []() -> CGUIDialog& { return Minimap().MinimapFriendMenuDialog; }, kGame},
    {kMinimapAreaMenuDialogId, &BuildMinimapAreaMenuDialog,
     []() -> CGUIDialog& { return Minimap().MinimapAreaMenuDialog; }, kGame},
    {kBeautyShopDialogId, &BuildBeautyShopDialog,
     []() -> CGUIDialog& { return Shop().BeautyShopDialog; }, kGame},
    {kNpcDialogId, &BuildNpcSayDialog, []() -> CGUIDialog& { return Npc().NpcSayDialog; }, kGame},
    {kQuestJournalDialogId, &BuildQuestJournalDialog,
     []() -> CGUIDialog& { return Npc().QuestJournalDialog; }, kGame},
    {kQuestDialogId, &BuildQuestDialog, []() -> CGUIDialog& { return Npc().QuestDialog; }, kGame},
    {kQuestCallDialogId, &BuildQuestCallDialog,
     []() -> CGUIDialog& { return Npc().QuestCallDialog; }, kGame},
    {kQuestCallClosedDialogId, &BuildQuestCallClosedDialog,
     []() -> CGUIDialog& { return Npc().QuestCallClosedDialog; }, kGame},
    {kRunTimeDialogId, &BuildRunTimeDialog, []() -> CGUIDialog& { return Npc().RunTimeDialog; },
     kGame},
    {kRunListDialogId, &BuildRunListDialog, []() -> CGUIDialog& { return Npc().RunListDialog; },
     kGame},
    {kQuestTimeDialogId, &BuildQuestTimeDialog,
     []() -> CGUIDialog& { return Npc().QuestTimeDialog; }, kGame},
    {kQuestRewardDialogId, &BuildQuestRewardDialog,
     []() -> CGUIDialog& { return Npc().QuestRewardDialog; }, kGame},
    {kPartyOptionDialogId, &BuildPartyOptionDialog,
     []() -> CGUIDialog& { return GetPartyDialogs().PartyOptionDialog; }, kGame},
    {kPartyMenuDialogId, &BuildPartyMenuDialog,
     []() -> CGUIDialog& { return GetPartyDialogs().PartyMenuDialog; }, kGame},
    // The item storage's dialog 24000 follows here, added by ui/storage/, and the NPC shop's
    // dialogs 27000, 27006 and 27010 after it, added by ui/shop/.
    {kUserInfoDialogId, &BuildUserInfoDialog,
     []() -> CGUIDialog& { return UserInfo().UserInfoDialog; }, kGame},
    {kMessengerUserInfoDialogId, &BuildMessengerUserInfoDialog,
     []() -> CGUIDialog& { return UserInfo().MessengerUserInfoDialog; }, kGame},
    // The trade's dialog 25000 follows here, added by ui/trade/.
    {kCashShopMessageDialogId, &BuildCashShopMessageDialog,
     []() -> CGUIDialog& { return Shop().CashShopMessageDialog; }, kGame},
    {kPartyMemberDialogId, &BuildPartyMemberDialog,
     []() -> CGUIDialog& { return GetPartyDialogs().PartyMemberDialog; }, kGame},
    {kCashShoutDialogId, &BuildCashShoutDialog,
     []() -> CGUIDialog& { return Shop().CashShoutDialog; }, kGame},
    {kEnchantInitDialogId, &BuildEnchantInitDialog,
     []() -> CGUIDialog& { return Reset().EnchantInitDialog; }, kGame},
    {kEnchantInit2DialogId, &BuildEnchantInitDialog2,
     []() -> CGUIDialog& { return Reset().EnchantInitDialog2; }, kGame},
    {kSoulInitDialogId, &BuildSoulInitDialog,
     []() -> CGUIDialog& { return Reset().SoulInitDialog; }, kGame},
    {kFactionListDialogId, &BuildFactionListDialog,
     []() -> CGUIDialog& { return Reset().FactionListDialog; }, kGame},
    {kChestnutDialogId, &BuildChestnutDialog,
     []() -> CGUIDialog& { return Reset().ChestnutDialog; }, kGame},
    // The stretch of the event, notice and item windows, in its order.
    {kEventChoiceDialogId, &BuildEventChoiceDialog,
     []() -> CGUIDialog& { return Notice().EventChoiceDialog; }, kGame},
    {kNameEditDialogId, &BuildNameEditDialog,
     []() -> CGUIDialog& { return Notice().NameEditDialog; }, kGame},
    {kChainEffectGuideDialogId, &BuildChainEffectGuideDialog,
     []() -> CGUIDialog& { return Notice().ChainEffectGuideDialog; }, kGame},
    {kPremiumDialogId, &BuildPremiumWindowDialog,
     []() -> CGUIDialog& { return Notice().PremiumWindowDialog; }, kGame},
    {kEnchantRepairDialogId, &BuildEnchantRepairDialog,
     []() -> CGUIDialog& { return Items().EnchantRepairDialog; }, kGame},
    {kNpcNumberEntryDialogId, &BuildNpcNumberEntryDialog,
     []() -> CGUIDialog& { return Items().NumberEntryDialog; }, kGame},
    {kBloodSeedExchangeDialogId, &BuildBloodSeedExchangeDialog,
     []() -> CGUIDialog& { return Exchange().BloodSeedExchangeDialog; }, kGame},
    {kHellExchangeDialogId, &BuildHellExchangeDialog,
     []() -> CGUIDialog& { return Exchange().HellExchangeDialog; }, kGame},
    {kJungsuExchangeDialogId, &BuildJungsuExchangeDialog,
     []() -> CGUIDialog& { return Exchange().JungsuExchangeDialog; }, kGame},
    {kProtectExchangeDialogId, &BuildProtectExchangeDialog,
     []() -> CGUIDialog& { return Exchange().ProtectExchangeDialog; }, kGame},
    {kPvpPointExchangeDialogId, &BuildPvpPointExchangeDialog,
     []() -> CGUIDialog& { return Exchange().PvpPointExchangeDialog; }, kGame},
    {kPvpPointExchangeSecondDialogId, &BuildPvpPointExchangeSecondDialog,
     []() -> CGUIDialog& { return Exchange().PvpPointExchangeSecondDialog; }, kGame},
    {kSeventhEventShopDialogId, &BuildSeventhEventShopDialog,
     []() -> CGUIDialog& { return Exchange().SeventhEventShopDialog; }, kGame},
    {kSeventhEventShopSecondDialogId, &BuildSeventhEventShopSecondDialog,
     []() -> CGUIDialog& { return Exchange().SeventhEventShopSecondDialog; }, kGame},
    {kTradeShopDialogId, &BuildTradeShopDialog,
     []() -> CGUIDialog& { return Exchange().TradeShopDialog; }, kGame},
    {kTradeShopSecondDialogId, &BuildTradeShopSecondDialog,
     []() -> CGUIDialog& { return Exchange().TradeShopSecondDialog; }, kGame},
    {kEventExchangeShopDialogId, nullptr,
     []() -> CGUIDialog& { return Exchange().EventExchangeShopDialog; }, kGame},
    {kExchangeShopDialogId, nullptr, []() -> CGUIDialog& { return Exchange().ExchangeShopDialog; },
     kGame},
    {kSuyohwaTradeDialogId, &BuildSuyohwaTradeDialog,
     []() -> CGUIDialog& { return Exchange().SuyohwaTradeDialog; }, kGame},
    {kEventChoiceDialogId, &BuildEventChoiceSecondDialog,
     []() -> CGUIDialog& { return Notice().EventChoiceSecondDialog; }, kGame},
    {kAllianceCreateDialogId, &BuildAllianceCreateDialog,
     []() -> CGUIDialog& { return Alliance().AllianceCreateDialog; }, kGame},
    {kAllianceListDialogId, &BuildAllianceListDialog,
     []() -> CGUIDialog& { return Alliance().AllianceListDialog; }, kGame},
    {kAllianceInfoDialogId, &BuildAllianceInfoDialog,
     []() -> CGUIDialog& { return Alliance().AllianceInfoDialog; }, kGame},
    {kCwProcDialogId, &BuildCwProcDialog, []() -> CGUIDialog& { return Alliance().CwProcDialog; },
     kGame},
    {kCwJoinListDialogId, &BuildCwJoinListDialog,
     []() -> CGUIDialog& { return Alliance().CwJoinListDialog; }, kGame},
    {kSoulBoxRankingDialogId, &BuildSoulBoxRankingDialog,
     []() -> CGUIDialog& { return Alliance().SoulBoxRankingDialog; }, kGame},
    {kPwJoinListDialogId, &BuildPwJoinListDialog,
     []() -> CGUIDialog& { return Alliance().PwJoinListDialog; }, kGame},
    {kTorvaMixtureDialogId, &BuildTorvaMixtureDialog,
     []() -> CGUIDialog& { return Items().TorvaMixtureDialog; }, kGame},
    {kRemoteNpcServiceDialogId, &BuildRemoteNpcServiceDialog,
     []() -> CGUIDialog& { return Service().RemoteNpcServiceDialog; }, kGame},
    {0, nullptr, []() -> CGUIDialog& { return Service().WebPageHostDialog; }, kGame},
    {kThirtyEventDialogId, &BuildThirtyEventDialog,
     []() -> CGUIDialog& { return Notice().ThirtyEventDialog; }, kGame},
    {kAttendanceEventDialogId, &BuildAttendanceEventDialog,
     []() -> CGUIDialog& { return Notice().AttendanceEventDialog; }, kGame},
    {kOrbrinEventDialogId, &BuildOrbrinEventDialog,
     []() -> CGUIDialog& { return Notice().OrbrinEventDialog; }, kGame},
    {kHelperDialogId, &BuildHelperDialog, []() -> CGUIDialog& { return Notice().HelperDialog; },
     kGame},
    {kCaptionsDialogId, &BuildCaptionsDialog, &CaptionsDialog, kGame},
    {kCashStorageDialogId, &BuildCashStorageWindow,
     []() -> CGUIDialog& { return Items().CashStorageDialog; }, kGame},
    {kLearnSkillDialogId, &BuildLearnSkillDialog,
     []() -> CGUIDialog& { return Service().LearnSkillDialog; }, kGame},
    {kItemQuestDialogId, &BuildItemQuestDialog, &ItemQuestDialog, kGame},
    {kTutorialInventoryDialogId, &BuildTutorialInventoryDialog,
     []() -> CGUIDialog& { return Service().TutorialInventoryDialog; }, kGame},
    {kTutorialSkillDialogId, &BuildTutorialSkillDialog,
     []() -> CGUIDialog& { return Service().TutorialSkillDialog; }, kGame},
    {kBattleRequestDialogId, &BuildBattleRequestDialog,
     []() -> CGUIDialog& { return Alliance().BattleRequestDialog; }, kGame},
    {kAllServerBattleRequestDialogId, &BuildAllServerBattleRequestDialog,
     []() -> CGUIDialog& { return Alliance().AllServerBattleRequestDialog; }, kGame},
    {kBattleVersusListDialogId, &BuildBattleVersusListDialog,
     []() -> CGUIDialog& { return Alliance().BattleVersusListDialog; }, kGame},
    {kVideoCaptureInfoDialogId, &BuildVideoCaptureInfoDialog,
     []() -> CGUIDialog& { return Notice().VideoCaptureInfoDialog; }, kGame},
    {kYangyakHelpDialogId, &BuildYangyakHelpDialog,
     []() -> CGUIDialog& { return Notice().YangyakHelpDialog; }, kGame},
    {kHighMixResultDialogId, &BuildHighMixResultDialog,
     []() -> CGUIDialog& { return Items().HighMixResultDialog; }, kGame},
    {kHellDungeonDialogId, &BuildHellDungeonDialog,
     []() -> CGUIDialog& { return Hell().HellDungeonDialog; }, kGame},
    {kEnergyBlastDialogId, &BuildEnergyBlastDialog,
     []() -> CGUIDialog& { return Hell().EnergyBlastDialog; }, kGame},
    {kOrbSlotDialogId, &BuildOrbSlotDialog, []() -> CGUIDialog& { return Hell().OrbSlotDialog; },
     kGame},
    // The auction, cash-item purchase, item and event windows, in their order; the infinity
    // dungeon's window will stand between the look change and the battle record.
    {kSelectBoxDialogId, &BuildSelectBoxDialog,
     []() -> CGUIDialog& { return Work().SelectBoxDialog; }, kGame},
    {kAuctionBuyDialogId, &BuildAuctionBuyDialog,
     []() -> CGUIDialog& { return Auction().AuctionBuyDialog; }, kGame},
    {kAuctionSellDialogId, &BuildAuctionSellDialog,
     []() -> CGUIDialog& { return Auction().AuctionSellDialog; }, kGame},
    {kCashBuyDialogId, &BuildAuctionChargeBuyDialog,
     []() -> CGUIDialog& { return Cash().AuctionChargeBuyDialog; }, kGame},
    {kRecycleDialogId, &BuildRecycleDialog, []() -> CGUIDialog& { return Work().RecycleDialog; },
     kGame},
    {kAuctionSearchDialogId, &BuildAuctionItemSearchDialog,
     []() -> CGUIDialog& { return Auction().AuctionItemSearchDialog; }, kGame},
    {kCashBuyDialogId, &BuildItemOperationCashBuyDialog,
     []() -> CGUIDialog& { return Cash().ItemOperationCashBuyDialog; }, kGame},
    {kUnificationBarDialogId, &BuildUnificationBarDialog,
     []() -> CGUIDialog& { return Work().UnificationBarDialog; }, kGame},
    {kRecommendCashDialogId, &BuildRecommendCashDialog,
     []() -> CGUIDialog& { return Cash().RecommendCashDialog; }, kGame},
    {kCashBuyDialogId, &BuildRecommendCashBuyDialog,
     []() -> CGUIDialog& { return Cash().RecommendCashBuyDialog; }, kGame},
    {kPvpPointThirdDialogId, &BuildPvpPointExchangeThirdDialog,
     []() -> CGUIDialog& { return League().PvpPointExchangeThirdDialog; }, kGame},
    {kLookChangeDialogId, &BuildLookChangeDialog,
     []() -> CGUIDialog& { return Work().LookChangeDialog; }, kGame},
    {kLeagueBattleRecordDialogId, &BuildLeagueBattleRecordDialog,
     []() -> CGUIDialog& { return League().LeagueBattleRecordDialog; }, kGame},
    {kRankingEventDialogId, &BuildRankingEventDialog,
     []() -> CGUIDialog& { return League().RankingEventDialog; }, kGame},
    {kTradeShopThirdDialogId, &BuildTradeShopThirdDialog,
     []() -> CGUIDialog& { return League().TradeShopThirdDialog; }, kGame},
    {kTradeShopFourthDialogId, &BuildTradeShopFourthDialog,
     []() -> CGUIDialog& { return League().TradeShopFourthDialog; }, kGame},
    {kYutNoriBoardDialogId, &BuildYutNoriBoardDialog,
     []() -> CGUIDialog& { return League().YutNoriBoardDialog; }, kGame},
    {kYutNoriRuleDialogId, &BuildYutNoriRuleDialog,
     []() -> CGUIDialog& { return League().YutNoriRuleDialog; }, kGame},
    {kDonateStoneDialogId, &BuildDonateStoneDialog,
     []() -> CGUIDialog& { return League().DonateStoneDialog; }, kGame},
    {kEventIntegrationDialogId, &BuildEventIntegrationDialog, &EventIntegrationDialog, kGame},
    {kEquipRefineDialogId, &BuildEquipRefineDialog,
     []() -> CGUIDialog& { return Work().EquipRefineDialog; }, kGame},
    {kUpgradeItemDialogId, &BuildUpgradeItemDialog,
     []() -> CGUIDialog& { return Work().UpgradeItemDialog; }, kGame},
};

// The features' rows, replaced as a whole by SetFeatureDialogRows. A span owns nothing, so the
// array behind it has to live as long as it is set here, and as long as a list from
// DialogTableInBuildOrder is in use.
std::span<const FeatureDialogRow> g_feature_rows;
// One span for each registered group of window folder rows, in the order of registration. That
// order counts: groups anchored after the same dialog are built in it, and release goes through it
// backwards. As above, the arrays stay with whoever registered them.
std::vector<std::span<const FeatureDialogRow>> g_window_rows;

// Takes each occurrence of the dialog out of one of the GUI manager's lists, comparing addresses
// and not ids, since several dialogs may share an id. A dialog that is not in the list, or an
// empty list, changes nothing.
void Unregister(GrowableArray<CGUIDialog*>& list, const CGUIDialog* d) {
  // Goes from the end so that a removal does not disturb the positions still to be visited. Going
  // forwards over a list with the dialog at 0 and 1, removing 0 would move the other one to 0
  // while the loop went on to 1 and missed it. An empty list starts at -1 and skips the loop.
  for (int32_t i = list.GetSize() - 1; i >= 0; --i)
    if (list.GetAt(i) == d) list.Remove(i);
}

}  // namespace

// Gives the fixed rows only, without what the window folders and features registered;
// DialogTableInBuildOrder has them all. The span points to the static array, so it stays valid for
// the whole run.
std::span<const GameDialogRow> GameDialogTable() {
  return kRows;
}

// A second call drops the rows of the first instead of adding to them, and an empty span clears
// them. Nothing is built or released here: dialogs of the former rows stay as they are, but
// FindTableDialog no longer reaches them through these rows.
void SetFeatureDialogRows(std::span<const FeatureDialogRow> rows) {
  g_feature_rows = rows;
}

std::span<const FeatureDialogRow> FeatureDialogRows() {
  return g_feature_rows;
}

// Adds a group beside those already there, unlike SetFeatureDialogRows, which replaces.
// Registering the same array again is allowed and does nothing, so a caller need not remember
// whether it has already done so.
void AddWindowFolderDialogRows(std::span<const FeatureDialogRow> rows) {
  // An empty group would add no dialog, and leaving it out also keeps the comparison below to
  // spans that have rows.
  if (rows.empty()) return;
  // Groups are the same when they start at the same address and have the same length; the rows
  // themselves are not compared. Five rows registered twice are kept once, but the first three of
  // those five would count as a new group, and their dialogs would then stand in the build list
  // twice.
  for (const auto& added : g_window_rows)
    if (added.data() == rows.data() && added.size() == rows.size()) return;
  // The end of the list, so a later group comes after the earlier ones wherever both are anchored
  // to the same dialog.
  g_window_rows.push_back(rows);
}

// Forgets the groups without touching their dialogs. ReleaseGameDialogs finds window folder
// dialogs through these rows, so a release that should include them has to run before this call.
void ClearWindowFolderDialogRows() {
  g_window_rows.clear();
}

// Returns a copy of the list, so a caller may go through it while groups are added or cleared.
// Only the spans are copied: the rows they show are still the registered arrays.
std::vector<std::span<const FeatureDialogRow>> WindowFolderDialogRows() {
  return g_window_rows;
}

// An entry comes either from kRows, with row set, or from a registered row, with feature set;
// DialogTableInBuildOrder fills exactly one of the two. An entry made by hand must do the same,
// because with row null feature is used unchecked. The result says nothing about whether the
// dialog has been built.
CGUIDialog* DialogTableEntry::Dialog() const {
  // A fixed row's function returns a reference, so this branch gives no null.
  if (row != nullptr) return &row->owner();
  // A registered row may come without a find function, and then the entry has a builder but no
  // dialog to hand out. Callers have to expect null here.
  return feature->find != nullptr ? feature->find() : nullptr;
}

// Lists the system rows of kRows, then its game rows with the registered game rows set in after
// their anchors, then the registered rows of the other passes. An anchor must be a game row of
// kRows or a window folder row that is itself placed; a game row whose anchor is neither is not
// listed, so its builder does not run in the pass. The list is made anew on each call, and its
// entries point into kRows and the registered arrays.
std::vector<DialogTableEntry> DialogTableInBuildOrder() {
  std::vector<DialogTableEntry> out;
  auto add_feature = [&out](const FeatureDialogRow& f) {
    // The fourth field, the fixed row, stays null, which is how Dialog() knows to use the feature
    // pointer. The address is that of the registered row itself, so f has to be a reference to the
    // array's element and not to a copy.
    out.push_back({f.id, f.build, f.pass, nullptr, &f});
  };
  // The game pass rows anchored after `id`: the window folders' first, each followed by its own
  // anchored rows, then the features'.
  const auto add_anchored = [&add_feature](uint32_t id, auto& self) -> void {
    // With A and B anchored after R, C after A, all from window folders, and the features' F after
    // R and G after A, a call for R adds A, C, G, B, F. What hangs on A is complete before B
    // starts, so a row stands right behind its anchor's group and not at the end of all of them.
    for (const auto& rows : g_window_rows)
      for (const FeatureDialogRow& f : rows)
        if (f.pass == DialogPass::kGame && f.after == id) {
          add_feature(f);
          // Goes on with the rows anchored to the row just added. A lambda cannot name itself, so
          // it gets itself as an argument, and the written return type is needed because it is
          // called before its body ends. The descent stops when no row names the current id, so
          // anchors must not form a circle, nor may a row name itself.
          self(f.id, self);
        }
    // The features' rows are added without a further descent, so a feature row cannot serve as an
    // anchor. It can follow a window folder row, though, since the step above comes through here
    // with that row's id.
    for (const FeatureDialogRow& f : g_feature_rows)
      if (f.pass == DialogPass::kGame && f.after == id) add_feature(f);
  };
  // Passes are the outer loop so that the system rows come first wherever they stand in kRows.
  // kOwnMoment is left out of this loop; registered rows of that pass are added at the end.
  for (DialogPass pass : {DialogPass::kSystem, DialogPass::kGame}) {
    // By reference and not by copy: the row's address goes into the entry, and the test for the
    // first row with an id compares addresses.
    for (const GameDialogRow& row : kRows) {
      if (row.pass != pass) continue;
      // The fixed row goes in before its anchored rows, so an anchored dialog's builder can count
      // on the anchor's builder, if it has one, having run earlier in the same pass.
      out.push_back({row.id, row.build, row.pass, &row, nullptr});
      // An anchor's id stands for its first row only.
      const bool first =
          &row == &*std::find_if(std::begin(kRows), std::end(kRows),
                                 [&row](const GameDialogRow& r) { return r.id == row.id; });
      // Leaves only the first game row of an id to bring in anchored rows. kCashBuyDialogId stands
      // in three rows: a row anchored to it follows AuctionChargeBuyDialog and is not added again
      // after the other two, which would run its builder three times. The search for the first row
      // cannot fail, since it finds the row itself at the latest. System rows stop here too, so
      // their ids cannot be anchors.
      if (pass != DialogPass::kGame || !first) continue;
      // The second argument is the lambda itself, which it needs in order to call itself for
      // deeper anchors.
      add_anchored(row.id, add_anchored);
    }
  }
  // The anchor of these rows is not looked at; they stand in the order of registration. Being at
  // the end does not delay a system row until after the game dialogs: BuildDialogPass picks by
  // pass, so it is built right after the system rows of kRows.
  for (const auto& rows : g_window_rows)
    for (const FeatureDialogRow& f : rows)
      if (f.pass != DialogPass::kGame) add_feature(f);
  // The features' rows follow the window folders' here as well, as they do behind a shared anchor.
  for (const FeatureDialogRow& f : g_feature_rows)
    if (f.pass != DialogPass::kGame) add_feature(f);
  return out;
}

// Returns the first dialog with this id, searching kRows, then the window folders in order of
// registration, then the features. For kEventChoiceDialogId that is EventChoiceDialog and not
// EventChoiceSecondDialog. Only an id without a row, or a registered row that gives no dialog,
// yields null. The pass plays no part, and a dialog is returned even if it has not been built yet,
// so a result that is not null does not mean there are controls in it.
CGUIDialog* FindTableDialog(uint32_t id) {
  // The fixed rows come first, so a registered row cannot take over an id that kRows has. Id 0 is
  // a row as well and gives a dialog, so it does not serve as a value for no dialog.
  for (const GameDialogRow& row : kRows)
    if (row.id == id) return &row.owner();
  // The first match ends the search even when its row has no find function: the answer is then
  // null, and later rows with the same id are not tried.
  for (const auto& rows : g_window_rows)
    for (const FeatureDialogRow& f : rows)
      if (f.id == id) return f.find != nullptr ? f.find() : nullptr;
  for (const FeatureDialogRow& f : g_feature_rows)
    if (f.id == id) return f.find != nullptr ? f.find() : nullptr;
  return nullptr;
}

// Runs the builders of one pass in table order. It neither reads nor sets the built flags, so a
// second call runs each builder again; keeping that from happening is up to the caller. The rows
// needed for the pass must be registered before it starts.
void BuildDialogPass(DialogPass pass) {
  // Rows of this pass are built by their owners at a time of their own, so asking for it here
  // builds nothing.
  if (pass == DialogPass::kOwnMoment) return;
  // The list is put together once, before the first builder runs, so a row registered by a builder
  // does not join the pass under way. Rows without a builder are passed over: the dialog of
  // kEventExchangeShopDialogId, for example, is already built by then, through the row of the
  // second trade shop.
  for (const DialogTableEntry& entry : DialogTableInBuildOrder())
    if (entry.pass == pass && entry.build != nullptr) entry.build();
}

// Empties the dialogs of both passes and lets them be built again. The objects themselves stay, so
// pointers to them remain good, but pointers to their controls must not be used afterwards. The
// registered groups stay as well, and the next build includes them. The rows set with
// SetFeatureDialogRows are not walked here.
void ReleaseGameDialogs() {
  // Takes one dialog out of use. It leaves the GUI manager's lists first, so that no list still
  // holds it when its controls go.
  auto release = [](CGUIDialog& d) {
    // Both lists are searched because a row does not say which one its dialog is in; the search
    // that finds nothing has no effect.
    Unregister(GUIManager.hudList, &d);
    Unregister(GUIManager.dialogList, &d);
    d.RemoveAllControls();
    d.SetVisible(0);
  };
  // Both loops run backwards, so the group registered last goes first, and within a group the last
  // row. The order is that of registration, not the anchored order of the build list, and rows of
  // each pass are included. A row without a find function, or one whose function gives null, is
  // passed over.
  for (auto folder = g_window_rows.rbegin(); folder != g_window_rows.rend(); ++folder)
    for (auto it = folder->rbegin(); it != folder->rend(); ++it)
      if (CGUIDialog* d = it->find != nullptr ? it->find() : nullptr) release(*d);
  // The fixed rows follow in reverse, which leaves the system dialogs at the top of kRows until
  // last. Rows without a builder are released too, since their dialogs may have been filled by
  // another row's builder. No null check is needed, as owner returns a reference.
  for (auto it = std::rbegin(kRows); it != std::rend(kRows); ++it) release(it->owner());
  // The chat area's block builds again only after its own release.
  GetChatDialogs().Release();
  // Released dialogs build again on the next call.
  GetUiState().systemDialogsBuilt = false;
  // Both flags are cleared together because the loops above do not look at the pass. With only one
  // cleared, the dialogs of the other pass would be empty and still be marked as built.
  GetUiState().gameDialogsBuilt = false;
}

}  // namespace vaelmoor
