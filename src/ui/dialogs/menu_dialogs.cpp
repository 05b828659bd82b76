/*
 * Builds the information window, the main menu bar and the four submenus that open above the bar,
 * from tables of buttons and captions. AddItems turns a table into controls, and BuildSubmenu
 * places a submenu by looking up its menu button on the bar, so BuildMainMenuBarDialog has to run
 * before the submenu builders. The dialogs live in one process-owned MenuDialogs, and GUIManager
 * is given their addresses. Positions are worked out from the screen size at build time and are
 * not updated here afterwards.
 */
#include "ui/dialogs/menu_dialogs.h"

#include <span>

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_manager.h"
#include "gui/menu_ids.h"
#include "ui/dialogs/dialog_callback.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/npc_quest_dialogs.h"

namespace vaelmoor {
namespace {

struct Item {
  uint32_t id;
  int32_t x, y;
  const char16_t* file;  // null: a caption static without a picture
};

// Fourteen buttons, then fourteen key captions at x 82. The captions have their own y values,
// which do not follow the buttons' exactly, so moving a button means adjusting its caption as
// well.
constexpr Item kInformationWindow[] = {
    {kInfoCharacterButton, 3, 4, u"btn_info_char_Renewal.spr"},
    {kInfoInventoryButton, 3, 22, u"btn_info_inven_Renewal.spr"},
    {kInfoSkillButton, 3, 40, u"btn_info_skill_Renewal.spr"},
    {kQuestJournalMenuButton, 3, 58, u"btn_info_quest_Renewal.spr"},
    {kInfoInterchangeButton, 3, 78, u"btn_info_interchange_Renewal.spr"},
    {kInfoGuildWindowButton, 3, 96, u"btn_info_guildwindow_Renewal.spr"},
    {kInfoShopButton, 3, 114, u"btn_info_shop_Renewal.spr"},
    {kInfoEmoticonButton, 3, 132, u"btn_info_emoticon_Renewal.spr"},
    {kInfoGuildCafeButton, 3, 150, u"btn_info_guildcafe_Renewal.spr"},
    {kInfoMonsterInfoButton, 3, 170, u"btn_info_monsterinfo_Renewal.spr"},
    {kInfoSeanceAlbumButton, 3, 188, u"btn_info_seancealbum_Renewal.spr"},
    {kInfoAppendixGameButton, 3, 206, u"btn_info_appendixgame_Renewal.spr"},
    {kInfoEncyclopediaButton, 3, 226, u"btn_info_Encyclopedia_Renewal.spr"},
    {kInfoSettingButton, 3, 244, u"btn_info_setting_Renewal.spr"},
    {kInfoCharacterKeyCaption, 82, 5, nullptr},
    {kInfoInventoryKeyCaption, 82, 23, nullptr},
    {kInfoSkillKeyCaption, 82, 39, nullptr},
    {kInfoQuestKeyCaption, 82, 53, nullptr},
    {kInfoInterchangeKeyCaption, 82, 70, nullptr},
    {kInfoGuildWindowKeyCaption, 82, 88, nullptr},
    {kInfoShopKeyCaption, 82, 113, nullptr},
    {kInfoEmoticonKeyCaption, 82, 131, nullptr},
    {kInfoGuildCafeKeyCaption, 82, 151, nullptr},
    {kInfoMonsterInfoKeyCaption, 82, 167, nullptr},
    {kInfoSeanceAlbumKeyCaption, 82, 185, nullptr},
    {kInfoAppendixGameKeyCaption, 82, 203, nullptr},
    {kInfoEncyclopediaKeyCaption, 82, 223, nullptr},
    {kInfoSettingKeyCaption, 82, 243, nullptr}};

// The buttons are 46 pixels apart. The soul-shop button's x of 184 is repeated as a plain number
// where BuildMainMenuBarDialog places the effect anchor, so the two have to change together.
constexpr Item kMenuBar[] = {{kMenuCharacterButton, 0, 0, u"btn_Menu_Main_Char_ReS3.spr"},
                             {kMenuCommunityButton, 46, 0, u"btn_Menu_Main_Community_ReS3.spr"},
                             {kMenuDictionaryButton, 92, 0, u"btn_Menu_Main_Dictionary_ReS3.spr"},
                             {kMenuSettingButton, 138, 0, u"btn_Menu_Main_Setting_ReS3.spr"},
                             {kMenuSoulShopButton, 184, 0, u"btn_soulshop_ReS3.spr"}};

// In the submenu tables y counts from the submenu's top, so the first entry is the lowest button
// and the last, at y 0, the highest. The first entry's picture also sets the submenu's width.
constexpr Item kCharacterMenu[] = {
    {kSubmenuStatusButton, 0, 210, u"btn_SubMenu_Char_Status_ReS3.spr"},
    {kSubmenuBagButton, 0, 168, u"btn_SubMenu_Char_Bag_ReS3.spr"},
    {kSubmenuSkillButton, 0, 126, u"btn_SubMenu_Char_Skill_ReS3.spr"},
    {kSubmenuQuestButton, 0, 84, u"btn_SubMenu_Char_Quest_ReS3.spr"},
    {kSubmenuTitleButton, 0, 42, u"btn_SubMenu_Char_Title_ReS3.spr"},
    {kSubmenuAutoHuntButton, 0, 0, u"Btn_SubMenu_Char_AutoHunt_ReS3.spr"}};
constexpr Item kCommunityMenu[] = {
    {kSubmenuFriendsButton, 0, 168, u"btn_SubMenu_Community_Friends_ReS3.spr"},
    {kSubmenuGuildsButton, 0, 126, u"btn_SubMenu_Community_Guilds_ReS3.spr"},
    {kSubmenuPersonalShopButton, 0, 84, u"btn_SubMenu_Community_PersonalShop_ReS3.spr"},
    {kSubmenuEmoticonButton, 0, 42, u"btn_SubMenu_Community_Emoticon_ReS3.spr"},
    {kSubmenuMiniGameButton, 0, 0, u"btn_SubMenu_Community_MiniGame_ReS3.spr"}};
constexpr Item kDictionaryMenu[] = {
    {kSubmenuMonsterDictionaryButton, 0, 126, u"btn_SubMenu_Dictionary_MonDic_ReS3.spr"},
    {kSubmenuMinionAlbumButton, 0, 84, u"btn_SubMenu_Dictionary_MinionAlbum_ReS3.spr"},
    {kSubmenuHelpButton, 0, 42, u"btn_SubMenu_Dictionary_Help_ReS3.spr"},
    {kSubmenuWorldMapButton, 0, 0, u"btn_SubMenu_Dictionary_WorldMap_ReS3.spr"}};
constexpr Item kSettingMenu[] = {
    {kSubmenuGameSettingButton, 0, 126, u"btn_SubMenu_Setting_GameSetting_ReS3.spr"},
    {kSubmenuKeySettingButton, 0, 84, u"btn_SubMenu_Setting_KeySetting_ReS3.spr"},
    {kSubmenuLogOutButton, 0, 42, u"btn_SubMenu_Setting_LogOut_ReS3.spr"},
    {kSubmenuGameExitButton, 0, 0, u"btn_SubMenu_Setting_GameExit_ReS3.spr"}};

// A fixed value of 0 makes controls that RemoveNonFixedControls takes away; the bar and the
// submenus pass 1, the information window 0.
void AddItems(CGUIDialog& d, std::span<const Item> items, uint8_t fixed) {
  for (const Item& item : items) {
    if (item.file != nullptr)
      d.AddButton(item.id, item.x, item.y, GuiSprite(item.file), 0, fixed, nullptr);
    else
      d.AddStatic(item.id, item.x, item.y, nullptr, 0, fixed, nullptr);
  }
}

// A submenu stands on the menu bar above its menu button; its buttons stack from the bottom.
void BuildSubmenu(CGUIDialog& d, uint32_t id, uint32_t menuButton, int32_t height,
                  std::span<const Item> items) {
  d.callback = &OnGUIEvent;
  d.id = id;
  // The table must not be empty and its first entry must have a picture, since front() is read
  // without a check. There is no background sprite to take a size from, so the height comes from
  // the caller.
  d.width = GuiFileWidth(items.front().file);
  d.height = height;
  const CGUIDialog& bar = GetMenuDialogs().MainMenuBarDialog;
  const CGUIControl* button = bar.GetControl(menuButton, kGuiButton);
  // The button's x is relative to the bar, so the bar's own x is added. If the button is not
  // found, the submenu lines up with the bar's left edge.
  d.x = bar.x + (button != nullptr ? button->GetX() : 0);
  // The 43 is the height of the menu bar. With a screen height of 768 and a submenu of 257, y is
  // 468 and the bottom edge 725, exactly where the bar begins.
  d.y = GetScreenHeight() - (height + 43);
  d.UpdateRect();
  AddItems(d, items, 1);
  d.Refresh();
  GUIManager.hudList.Add(&d);
}

}  // namespace

MenuDialogs& GetMenuDialogs() {
  return ProcessOwned<MenuDialogs>();
}

void BuildInformationWindowDialog() {
  CGUIDialog& d = GetMenuDialogs().InformationWindowDialog;
  d.callback = &OnGUIEvent;
  d.id = kInformationWindowDialogId;
  d.sprite = GuiSprite(u"Dialog_info_Renewal.spr");
  d.width = GuiFrameWidth(d.sprite, 0);
  d.height = GuiFrameHeight(d.sprite, 0);
  AddItems(d, kInformationWindow, 0);
  // Flush with the right edge of the screen. The top is always 287 pixels above the bottom,
  // whatever the sprite's height: a screen height of 768 gives y 481.
  d.x = GetScreenWidth() - d.width;
  d.y = GetScreenHeight() - 287;
  d.UpdateRect();
  // The hot key's button: never clicked by the mouse, only raised by the keyboard handling.
  d.AddButton(kInfoHotKeyButton, 0, 0, nullptr, 0, 0, nullptr);
  if (CGUIControl* hotKey = d.GetControl(kInfoHotKeyButton, kGuiButton)) hotKey->visible = 0;
  d.Refresh();
  // Goes into dialogList, whereas the menu bar and the submenus go into hudList.
  GUIManager.dialogList.Add(&d);
}

void BuildMainMenuBarDialog() {
  CGUIDialog& d = GetMenuDialogs().MainMenuBarDialog;
  d.callback = &OnGUIEvent;
  d.id = kMainMenuBarDialogId;
  // The bar has no background sprite, so its size is written out; the same 235 and 43 place it in
  // the bottom right corner, at (789, 725) on a 1024 by 768 screen.
  d.width = 235;
  d.height = 43;
  d.SetVisible(1);
  d.x = GetScreenWidth() - 235;
  d.y = GetScreenHeight() - 43;
  d.UpdateRect();
  AddItems(d, kMenuBar, 1);
  // The anchor of the soul-shop button's effect: the centre of a menu button's picture.
  const uint32_t w = static_cast<uint32_t>(GuiFileWidth(u"btn_Menu_Main_Char_ReS3.spr"));
  const uint32_t h = static_cast<uint32_t>(GuiFileHeight(u"btn_Menu_Main_Char_ReS3.spr"));
  // The size is taken from the character button's picture, while the 184 is the soul-shop button's
  // x. Halving drops a remainder: a picture 47 wide and 43 high would put the anchor at (207, 21).
  d.AddStatic(kMenuSoulShopEffect, 184 + static_cast<int32_t>(w / 2), static_cast<int32_t>(h / 2),
              nullptr, 0, 1, nullptr);
  d.Refresh();
  GUIManager.hudList.Add(&d);
}

void BuildCharacterSubmenuDialog() {
  // The height is passed by hand and is not derived from the table, so adding or removing an entry
  // means changing it along with the y values; the other submenus work the same way.
  BuildSubmenu(GetMenuDialogs().CharacterSubmenuDialog, kCharacterSubmenuDialogId,
               kMenuCharacterButton, 257, kCharacterMenu);
}

void BuildCommunitySubmenuDialog() {
  BuildSubmenu(GetMenuDialogs().CommunitySubmenuDialog, kCommunitySubmenuDialogId,
               kMenuCommunityButton, 215, kCommunityMenu);
}

void BuildDictionarySubmenuDialog() {
  BuildSubmenu(GetMenuDialogs().DictionarySubmenuDialog, kDictionarySubmenuDialogId,
               kMenuDictionaryButton, 172, kDictionaryMenu);
}

void BuildSettingSubmenuDialog() {
  MenuDialogs& m = GetMenuDialogs();
  BuildSubmenu(m.SettingSubmenuDialog, kSettingSubmenuDialogId, kMenuSettingButton, 172,
               kSettingMenu);
  // BuildSubmenu does not touch visibility, so all four submenus are hidden here, in the last of
  // their builders. Leaving this builder out would also leave the other three without that step.
  for (CGUIDialog* d : {&m.CharacterSubmenuDialog, &m.CommunitySubmenuDialog,
                        &m.DictionarySubmenuDialog, &m.SettingSubmenuDialog})
    d->SetVisible(0);
}

}  // namespace vaelmoor
