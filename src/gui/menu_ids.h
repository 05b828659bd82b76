#pragma once

#include <cstdint>

namespace vaelmoor {

// The control ids of the main menu's dialogs. Here rather than beside the builders because gui's
// routing and buttons and the stage's keys and overlays reach them too.
enum MenuControlId {
  // The menu bar: the four menu buttons, each opening its submenu, and the soul-shop button.
  kMainMenuBarDialogId = 29000,
  kMenuSoulShopButton = 29001,
  kMenuSoulShopEffect = 29005,
  kMenuCharacterButton = 29054,
  kMenuCommunityButton = 29055,
  kMenuDictionaryButton = 29056,
  kMenuSettingButton = 29057,
  // The submenus and their entries.
  kCharacterSubmenuDialogId = 29050,
  kCommunitySubmenuDialogId = 29051,
  kDictionarySubmenuDialogId = 29052,
  kSettingSubmenuDialogId = 29053,
  kSubmenuStatusButton = 29058,
  kSubmenuBagButton = 29059,
  kSubmenuSkillButton = 29060,
  kSubmenuQuestButton = 29061,
  kSubmenuTitleButton = 29062,
  kSubmenuFriendsButton = 29063,
  kSubmenuGuildsButton = 29064,
  kSubmenuPersonalShopButton = 29065,
  kSubmenuEmoticonButton = 29066,
  kSubmenuMiniGameButton = 29067,
  kSubmenuMonsterDictionaryButton = 29068,
  kSubmenuMinionAlbumButton = 29069,
  kSubmenuHelpButton = 29070,
  kSubmenuWorldMapButton = 29071,
  kSubmenuGameSettingButton = 29072,
  kSubmenuKeySettingButton = 29073,
  kSubmenuLogOutButton = 29074,
  kSubmenuGameExitButton = 29075,
  kSubmenuAutoHuntButton = 29077,
  // The information window's window buttons (the quest button is the quest journal's 15336).
  kInformationWindowDialogId = 29100,
  kInfoCharacterButton = 29101,
  kInfoInventoryButton = 29102,
  kInfoSkillButton = 29103,
  kInfoInterchangeButton = 29104,
  kInfoGuildCafeButton = 29105,
  kInfoMonsterInfoButton = 29106,
  kInfoEmoticonButton = 29107,
  kInfoShopButton = 29108,
  kInfoSettingButton = 29110,
  kInfoAppendixGameButton = 29111,
  kInfoHotKeyButton = 29112,
  kInfoSeanceAlbumButton = 29124,
  kInfoEncyclopediaButton = 29126,
  kInfoGuildWindowButton = 29128,
  // The key captions beside the window buttons, each naming the key bound to its button's
  // action (the one beside the encyclopedia stays empty).
  kInfoCharacterKeyCaption = 29113,
  kInfoInventoryKeyCaption = 29114,
  kInfoSkillKeyCaption = 29115,
  kInfoInterchangeKeyCaption = 29116,
  kInfoGuildCafeKeyCaption = 29117,
  kInfoMonsterInfoKeyCaption = 29118,
  kInfoEmoticonKeyCaption = 29119,
  kInfoShopKeyCaption = 29120,
  kInfoQuestKeyCaption = 29121,
  kInfoSettingKeyCaption = 29122,
  kInfoAppendixGameKeyCaption = 29123,
  kInfoSeanceAlbumKeyCaption = 29125,
  kInfoEncyclopediaKeyCaption = 29127,
  kInfoGuildWindowKeyCaption = 29129,
};

// The menu bar's four submenus, in the order of their buttons.
inline constexpr uint32_t kMenuBarSubmenuDialogIds[] = {
    kCharacterSubmenuDialogId, kCommunitySubmenuDialogId, kDictionarySubmenuDialogId,
    kSettingSubmenuDialogId};

}  // namespace vaelmoor
