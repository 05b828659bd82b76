#include "world/world_dialog_art.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "gui/gui_services.h"

namespace vaelmoor::world {
namespace {

// Windows are opaque: nothing behind a window shows through it.
constexpr Canvas::Colour kPanel{20, 24, 40, 255};
constexpr Canvas::Colour kBar{28, 34, 52, 255};

// A menu entry is a button whose word stands in its upper half: the client draws the entry's
// key caption into its lower left corner.
// A shop tab is drawn by its category: frame v - 1 checked, frame v not (the world's one
// category is 1).
enum class Look { kPanel, kButton, kBox, kShopTab, kTrack, kMenuEntry };

struct Art {
  const char* name;
  int w, h;
  Look look;
  const char* label;
  int frames;  // panels: how many frames of the same picture
};

// Windows are panels with a title band, buttons have four looks, boxes two (off, on).
constexpr Art kArts[] = {
    // the NPC dialog's portrait backing: frame 0 alone, frame 1 the place the portrait shows on
    {"npcbackground.spr", 120, 200, Look::kPanel, "", 2},
    // the HUD
    {"Dialog_QuickSlot_ReS3.spr", 340, 82, Look::kPanel, "", 1},
    {"Dialog_charinfo.spr", 290, 62, Look::kPanel, "", 1},
    // the screen recording's panel under the character panel (its figures draw beside the title)
    {"Dialog_AviInfo.spr", 200, 70, Look::kPanel, "SCREEN VIDEO", 1},
    {"Toggle_btn.spr", 24, 24, Look::kBox, "", 0},
    {"btn_SeanceArrowUp.spr", 20, 14, Look::kButton, "", 0},
    {"btn_SeanceArrowDown.spr", 20, 14, Look::kButton, "", 0},
    // the menu bar (its 44-pixel buttons take six letters at the small scale), its submenus and
    // the information window
    {"btn_Menu_Main_Char_ReS3.spr", 44, 43, Look::kButton, "CHAR", 0},
    {"btn_Menu_Main_Community_ReS3.spr", 44, 43, Look::kButton, "SOCIAL", 0},
    {"btn_Menu_Main_Dictionary_ReS3.spr", 44, 43, Look::kButton, "BOOKS", 0},
    {"btn_Menu_Main_Setting_ReS3.spr", 44, 43, Look::kButton, "SETUP", 0},
    {"btn_soulshop_ReS3.spr", 50, 43, Look::kButton, "SHOP", 0},
    {"btn_SubMenu_Char_Status_ReS3.spr", 96, 40, Look::kMenuEntry, "STATUS", 0},
    {"btn_SubMenu_Char_Bag_ReS3.spr", 96, 40, Look::kMenuEntry, "BAG", 0},
    {"btn_SubMenu_Char_Skill_ReS3.spr", 96, 40, Look::kMenuEntry, "SKILL", 0},
    {"btn_SubMenu_Char_Quest_ReS3.spr", 96, 40, Look::kMenuEntry, "QUEST", 0},
    {"btn_SubMenu_Char_Title_ReS3.spr", 96, 40, Look::kMenuEntry, "TITLE", 0},
    {"Btn_SubMenu_Char_AutoHunt_ReS3.spr", 96, 40, Look::kMenuEntry, "HUNT", 0},
    {"btn_SubMenu_Community_Friends_ReS3.spr", 96, 40, Look::kMenuEntry, "FRIENDS", 0},
    {"btn_SubMenu_Community_Guilds_ReS3.spr", 96, 40, Look::kMenuEntry, "GUILDS", 0},
    {"btn_SubMenu_Community_PersonalShop_ReS3.spr", 96, 40, Look::kMenuEntry, "STALL", 0},
    {"btn_SubMenu_Community_Emoticon_ReS3.spr", 96, 40, Look::kMenuEntry, "EMOTE", 0},
    {"btn_SubMenu_Community_MiniGame_ReS3.spr", 96, 40, Look::kMenuEntry, "GAMES", 0},
    {"btn_SubMenu_Dictionary_MonDic_ReS3.spr", 96, 40, Look::kMenuEntry, "BEASTS", 0},
    {"btn_SubMenu_Dictionary_MinionAlbum_ReS3.spr", 96, 40, Look::kMenuEntry, "ALBUM", 0},
    {"btn_SubMenu_Dictionary_Help_ReS3.spr", 96, 40, Look::kMenuEntry, "HELP", 0},
    {"btn_SubMenu_Dictionary_WorldMap_ReS3.spr", 96, 40, Look::kMenuEntry, "MAP", 0},
    {"btn_SubMenu_Setting_GameSetting_ReS3.spr", 96, 40, Look::kMenuEntry, "OPTIONS", 0},
    {"btn_SubMenu_Setting_KeySetting_ReS3.spr", 96, 40, Look::kMenuEntry, "KEYS", 0},
    {"btn_SubMenu_Setting_LogOut_ReS3.spr", 96, 40, Look::kMenuEntry, "LOG OUT", 0},
    {"btn_SubMenu_Setting_GameExit_ReS3.spr", 96, 40, Look::kMenuEntry, "EXIT", 0},
    {"Dialog_info_Renewal.spr", 140, 266, Look::kPanel, "", 1},
    {"btn_info_char_Renewal.spr", 76, 16, Look::kButton, "CHAR", 0},
    {"btn_info_inven_Renewal.spr", 76, 16, Look::kButton, "BAG", 0},
    {"btn_info_skill_Renewal.spr", 76, 16, Look::kButton, "SKILL", 0},
    {"btn_info_quest_Renewal.spr", 76, 16, Look::kButton, "QUEST", 0},
    {"btn_info_interchange_Renewal.spr", 76, 16, Look::kButton, "FRIEND", 0},
    {"btn_info_guildwindow_Renewal.spr", 76, 16, Look::kButton, "GUILD", 0},
    {"btn_info_shop_Renewal.spr", 76, 16, Look::kButton, "STALL", 0},
    {"btn_info_emoticon_Renewal.spr", 76, 16, Look::kButton, "EMOTE", 0},
    {"btn_info_guildcafe_Renewal.spr", 76, 16, Look::kButton, "CAFE", 0},
    {"btn_info_monsterinfo_Renewal.spr", 76, 16, Look::kButton, "BEAST", 0},
    {"btn_info_seancealbum_Renewal.spr", 76, 16, Look::kButton, "ALBUM", 0},
    {"btn_info_appendixgame_Renewal.spr", 76, 16, Look::kButton, "GAME", 0},
    {"btn_info_Encyclopedia_Renewal.spr", 76, 16, Look::kButton, "BOOK", 0},
    {"btn_info_setting_Renewal.spr", 76, 16, Look::kButton, "SETUP", 0},
    // the inventory, its extension chooser and the skill window
    {"Dialog_inven.spr", 262, 436, Look::kPanel, "BAG", 10},
    {"btn_CloseDialog.spr", 20, 20, Look::kButton, "X", 0},
    {"btn_invenlineup.spr", 20, 18, Look::kButton, "AZ", 0},
    // the gift box and the trash can are drawn as pictograms (GiftBoxFrames, TrashCanFrames)
    {"btn_invenItemAdd.spr", 18, 18, Look::kButton, "+", 0},
    {"btn_inven_extend.spr", 80, 20, Look::kButton, "MORE", 0},
    // the quest journal's four tabs and its give-up button
    {"btn_NewQuestDlg_QuestList.spr", 60, 22, Look::kBox, "LIST", 0},
    {"btn_NewQuestDlg_ProcessingQuest.spr", 60, 22, Look::kBox, "ACTIVE", 0},
    {"Btn_NewQuestDlg_CompleteQuest.spr", 60, 22, Look::kBox, "DONE", 0},
    {"btn_NewQuestDlg_LetterQuest.spr", 60, 22, Look::kBox, "LETTER", 0},
    {"btn_NewQuestDlg_QuestCancel.spr", 60, 22, Look::kButton, "GIVE UP", 0},
    // the daily-mission view's button to the reward window
    {"btn_DailyMissionRewardDlg_Open.spr", 60, 22, Look::kButton, "REWARDS", 0},
    {"radio_5a.spr", 36, 20, Look::kBox, "1", 0},
    {"radio_5b.spr", 36, 20, Look::kBox, "2", 0},
    {"radio_5c.spr", 36, 20, Look::kBox, "3", 0},
    {"radio_5d.spr", 36, 20, Look::kBox, "4", 0},
    {"radio_5e.spr", 36, 20, Look::kBox, "5", 0},
    {"btn_inven_expert_show.spr", 16, 60, Look::kButton, "", 0},
    {"btn_inven_expert_left.spr", 18, 18, Look::kButton, "<", 0},
    {"btn_inven_expert_right.spr", 18, 18, Look::kButton, ">", 0},
    {"Btn_Equipslot_Basic.spr", 60, 20, Look::kBox, "BASIC", 0},
    {"Btn_Equipslot_Expend.spr", 60, 20, Look::kBox, "MORE", 0},
    {"Btn_RarodaSlot.spr", 36, 18, Look::kButton, "", 0},
    {"img_RarodaSlot_Static_Bar.spr", 37, 5, Look::kTrack, "", 0},
    {"Dialog_Inven_Expend.spr", 270, 320, Look::kPanel, "", 1},
    {"btn_ok2.spr", 52, 22, Look::kButton, "OK", 0},
    {"btn_cancel22.spr", 52, 22, Look::kButton, "NO", 0},
    {"Img_Inven_Expend_Sel.spr", 90, 20, Look::kTrack, "", 0},
    {"Dialog_skill.spr", 272, 390, Look::kPanel, "SKILLS", 1},
    // the skill window's seven tab radios, 28 pixels apart at x 16, left of the list at x 67
    // (the basic tab, the class's tab where the world's class skills sit, the others by number)
    {"radio_3a.spr", 44, 24, Look::kBox, "BASIC", 0},
    {"radio_3b.spr", 44, 24, Look::kBox, "TAB 2", 0},
    {"radio_3c.spr", 44, 24, Look::kBox, "TAB 3", 0},
    {"radio_3d.spr", 44, 24, Look::kBox, "CLASS", 0},
    {"radio_3e.spr", 44, 24, Look::kBox, "TAB 5", 0},
    {"radio_3h.spr", 44, 24, Look::kBox, "TAB 8", 0},
    {"radio_3g.spr", 44, 24, Look::kBox, "TAB 9", 0},
    {"radio_3i.spr", 44, 24, Look::kBox, "TAB 6", 0},
    {"radio_3j.spr", 44, 24, Look::kBox, "TAB 7", 0},
    {"btn_plus.spr", 16, 16, Look::kButton, "+", 0},
    {"btn_minus.spr", 16, 16, Look::kButton, "-", 0},
    // the character window's title change, its automatic spending of the points and the ten
    // points' raise, which sits left of the plus button, 23 pixels from it
    {"btn_Change30.spr", 60, 22, Look::kButton, "TITLE", 0},
    {"btn_auto.spr", 60, 22, Look::kButton, "AUTO", 0},
    {"btn_plus10.spr", 22, 16, Look::kButton, "+10", 0},
    // the quest journal's display filter, a check box
    {"btn_QuestNeo_Radio.spr", 60, 22, Look::kBox, "FILTER", 0},
    // the shop's way to its buy-back list and back
    {"btn_Repurchase_Change.spr", 60, 22, Look::kButton, "BUY BACK", 0},
    {"btn_Shop_Change.spr", 60, 22, Look::kButton, "SHOP", 0},
    // the skill rows' link buttons: the second bar's switch and the link question
    {"btn_RarOda.spr", 24, 16, Look::kButton, "I/O", 0},
    {"btn_RarOda_back.spr", 24, 16, Look::kButton, "LNK", 0},
    {"RarOda_Static_bar.spr", 74, 16, Look::kTrack, "", 0},
    // the key configuration window
    // its window and page tabs are drawn by KeyConfigWindowFrames and KeyConfigTabFrames
    {"Dialog_KeyConfig.spr", 720, 540, Look::kPanel, "KEYS", 1},
    {"Btn_KeyConfig_Tab.spr", 70, 20, Look::kButton, "", 0},
    {"btn_KeySave.spr", 100, 26, Look::kButton, "SAVE", 0},
    {"btn_KeyCancel.spr", 100, 26, Look::kButton, "UNDO", 0},
    {"btn_KeyAllDelete.spr", 100, 26, Look::kButton, "CLEAR", 0},
    {"btn_KeyBase.spr", 100, 26, Look::kButton, "DEFAULT", 0},
    {"btn_KeyClose.spr", 22, 22, Look::kButton, "X", 0},
    // the parcel service and the small forms of its stretch of the build
    {"dialog_ParcelService.spr", 320, 310, Look::kPanel, "PARCELS", 1},
    {"btn_ParcelServiceSendTab.spr", 64, 20, Look::kButton, "SEND", 0},
    {"btn_ParcelServiceRecvTab.spr", 64, 20, Look::kButton, "RECEIVE", 0},
    {"btn_ParcelServicePetTab.spr", 64, 20, Look::kButton, "PET", 0},
    {"btn_ParcelServiceSend.spr", 54, 22, Look::kButton, "SEND", 0},
    {"btn_ParcelServiceRecv.spr", 54, 22, Look::kButton, "TAKE", 0},
    {"btn_ParcelServiceCancel.spr", 54, 22, Look::kButton, "CANCEL", 0},
    {"btn_ParcelServiceItemReset.spr", 40, 18, Look::kButton, "RESET", 0},
    {"ParcelService_Image.spr", 32, 32, Look::kPanel, "", 1},
    {"ParcelGarBage.spr", 24, 24, Look::kButton, "DEL", 0},
    {"Dialog_SearchNPC.spr", 300, 180, Look::kPanel, "SEARCH", 1},
    // its search and stop buttons, side by side 40 pixels apart over the name box's right end
    {"btn_searchOK.spr", 38, 16, Look::kButton, "FIND", 0},
    {"btn_searchSTOP.spr", 38, 16, Look::kButton, "STOP", 0},
    {"Dialog_AllStateDown.spr", 200, 300, Look::kPanel, "STATS", 1},
    {"Dialog_Event2.spr", 300, 310, Look::kPanel, "EVENT", 1},
    {"Dialog_Following.spr", 200, 90, Look::kPanel, "FOLLOW", 1},
    {"Dialog_Notice.spr", 230, 130, Look::kPanel, "NOTICE", 1},
    {"btn_apply.spr", 40, 20, Look::kButton, "OK", 0},
    {"btn_apply_no.spr", 40, 20, Look::kButton, "NO", 0},
    {"Dialog_Cash_SanginShout.spr", 300, 120, Look::kPanel, "SHOUT", 1},
    {"dialog_Shout_ItemSlot.spr", 120, 60, Look::kPanel, "", 1},
    {"Dialog_Choice.spr", 240, 160, Look::kPanel, "CHOICE", 1},
    // the system menu, options and small entries
    {"Dialog_setting.spr", 220, 240, Look::kPanel, "", 1},
    {"Dialog_Setting_new.spr", 220, 240, Look::kPanel, "MENU", 1},
    {"Dialog_Setting_new2.spr", 220, 200, Look::kPanel, "MENU", 1},
    {"btn_Setting_GameSetting.spr", 164, 34, Look::kButton, "OPTIONS", 0},
    {"btn_Setting_Help.spr", 164, 34, Look::kButton, "HELP", 0},
    {"btn_Setting_KeyConfig.spr", 164, 34, Look::kButton, "KEYS", 0},
    {"btn_Setting_Channelselect.spr", 164, 34, Look::kButton, "CHANNEL", 0},
    {"btn_Setting_GameEnd.spr", 164, 34, Look::kButton, "QUIT", 0},
    {"btn_exit_hangchun.spr", 164, 34, Look::kButton, "LEAVE", 0},
    {"Dialog_SetUp.spr", 560, 410, Look::kPanel, "OPTIONS", 4},
    {"Radio_Setting.spr", 16, 16, Look::kBox, "", 0},
    {"soundslider.spr", 212, 8, Look::kTrack, "", 0},
    {kSoundThumbSpriteFile, 10, 16, Look::kButton, "", 0},
    {"btn_Setup_ok.spr", 66, 24, Look::kButton, "OK", 0},
    {"btn_Setup_cancle.spr", 66, 24, Look::kButton, "CANCEL", 0},
    {"radio_Setup.spr", 66, 22, Look::kBox, "GAME", 0},
    {"radio_Graphic.spr", 66, 22, Look::kBox, "VIEW", 0},
    {"radio_Avi.spr", 66, 22, Look::kBox, "VIDEO", 0},
    {"Dialog_MessageServer.spr", 360, 130, Look::kPanel, "", 1},
    {"Dialog_Money_InOut.spr", 200, 120, Look::kPanel, "", 1},
    {"btn_Money_All.spr", 56, 20, Look::kButton, "ALL", 0},
    {"btn_OK_w42.spr", 42, 20, Look::kButton, "OK", 0},
    {"btn_Cancel_w42.spr", 42, 20, Look::kButton, "NO", 0},
    {"Static_GameInfoTab.spr", 60, 15, Look::kTrack, "", 0},
    // the character window, the event, title and emoticon windows
    {"Dialog_char.spr", 300, 410, Look::kPanel, "CHARACTER", 1},
    {"Dialog_Event.spr", 300, 310, Look::kPanel, "EVENT", 1},
    {"Dialog_Wish_Event.spr", 300, 220, Look::kPanel, "WISH", 1},
    // wide enough that the points, drawn to 318, stop short of the close button at W - 30, and
    // tall enough that the second text (from y 410) ends above the buttons at H - 33
    {"Dialog_TitleNickName.spr", 364, 480, Look::kPanel, "TITLES", 1},
    // its close box at (W - 30, 14), small enough to leave the points beside it readable, and
    // its two 68-pixel buttons at the bottom
    {"btn_CloseBox.spr", 16, 16, Look::kButton, "X", 0},
    {"btn_Equip_68.spr", 68, 22, Look::kButton, "EQUIP", 0},
    {"btn_Clear_68.spr", 68, 22, Look::kButton, "REMOVE", 0},
    {"Dialog_Emoticon.spr", 190, 380, Look::kPanel, "EMOTES", 1},
    {"Dialog_EmoticonList.spr", 340, 380, Look::kPanel, "SHORTCUTS", 1},
    // the shortcut window's four page tabs, 44 pixels apart
    {"radio_emoticon_a.spr", 40, 16, Look::kBox, "1", 0},
    {"radio_emoticon_b.spr", 40, 16, Look::kBox, "2", 0},
    {"radio_emoticon_c.spr", 40, 16, Look::kBox, "3", 0},
    {"radio_emoticon_d.spr", 40, 16, Look::kBox, "4", 0},
    {"Btn_EmoticonList_Default.spr", 60, 20, Look::kButton, "RESET", 0},
    {"Btn_EmoticonList_Ok.spr", 60, 20, Look::kButton, "OK", 0},
    {"btn_emoticon_key.spr", 60, 20, Look::kButton, "KEYS", 0},
    {"Btn_EmoticonList_Setting.spr", 60, 20, Look::kBox, "EDIT", 0},
    // the personal shop and the exchange shops
    {"Dialog_personalshop.spr", 240, 330, Look::kPanel, "STALL", 1},
    {"Dialog_PShopMsg.spr", 220, 160, Look::kPanel, "SELL", 1},
    {"Dialog_BloodSeed.spr", 330, 390, Look::kPanel, "BLOOD SEEDS", 1},
    {"dialog_hell_exchange.spr", 330, 390, Look::kPanel, "HELL", 1},
    {"dialog_10jungsu.spr", 330, 390, Look::kPanel, "JUNGSU", 1},
    {"dialog_protect.spr", 330, 390, Look::kPanel, "PROTECT", 1},
    {"7th_Event_shop.spr", 330, 390, Look::kPanel, "EVENT SHOP", 1},
    {"Dialog_shop.spr", 330, 390, Look::kPanel, "TRADE", 1},
    {"1000suyohwaTrade.spr", 330, 390, Look::kPanel, "SUYOHWA", 1},
    {"btn_BloodSeed_Exit.spr", 56, 22, Look::kButton, "EXIT", 0},
    {"7th_Event_shop_Tradebtn.spr", 56, 22, Look::kButton, "TRADE", 0},
    {"7th_Event_shop_Closebtn.spr", 56, 22, Look::kButton, "EXIT", 0},
    {"1000suyohwaBTN.spr", 56, 22, Look::kButton, "TRADE", 0},
    {"1000suyohwaCloseBTN.spr", 56, 22, Look::kButton, "EXIT", 0},
    // the cash-item purchase windows and the recommended items
    {"dialog_Recommend_Cash_Item_BUY.spr", 290, 450, Look::kPanel, "CASH ITEM", 1},
    {"Recommend_Cash_Window.spr", 290, 370, Look::kPanel, "RECOMMENDED", 1},
    {"btn_Recommend_Cash_Item.spr", 56, 22, Look::kButton, "BUY", 0},
    // the event and league windows
    {"Dialog_Battle_versers.spr", 500, 400, Look::kPanel, "LEAGUE", 1},
    {"dialog_Ranking_Event.spr", 480, 600, Look::kPanel, "RANKING", 1},
    {"Dialog_YutNoriBoard.spr", 760, 560, Look::kPanel, "YUT NORI", 1},
    {"Dialog_YutNoriRule.spr", 440, 600, Look::kPanel, "RULES", 1},
    {"Dialog_DonateStone.spr", 300, 260, Look::kPanel, "DONATE", 1},
    {"btn_Ranking_Close.spr", 60, 22, Look::kButton, "CLOSE", 0},
    {"radio_Event_Reward.spr", 88, 24, Look::kBox, "REWARD", 0},
    {"radio_Event_Ranking.spr", 88, 24, Look::kBox, "RANKING", 0},
    {"radio_Reward_Point.spr", 80, 40, Look::kBox, "POINTS", 0},
    {"radio_Reward_Ranking.spr", 80, 40, Look::kBox, "RANKS", 0},
    {"radio_Ranking_No1.spr", 80, 40, Look::kBox, "TOP", 0},
    {"radio_Ranking_CutLine.spr", 80, 40, Look::kBox, "CUT", 0},
    {"Btn_YutNoriStart.spr", 100, 40, Look::kButton, "START", 0},
    {"btn_omok_exit.spr", 60, 22, Look::kButton, "LEAVE", 0},
    {"Btn_YutThrow.spr", 100, 40, Look::kButton, "THROW", 0},
    {"Btn_OK_w66.spr", 66, 22, Look::kButton, "OK", 0},
    {"Btn_Rule.spr", 60, 22, Look::kButton, "RULES", 0},
    {"Btn_Close5616.spr", 56, 16, Look::kButton, "CLOSE", 0},
    // the chat room and the messenger windows
    {"Dialog_ChatRoom.spr", 345, 350, Look::kPanel, "CHAT ROOM", 1},
    {"Dialog_ChatRoomList_Menu.spr", 100, 60, Look::kPanel, "", 1},
    {"Dialog_CreateCRoom.spr", 210, 120, Look::kPanel, "NEW ROOM", 1},
    {"Dialog_Messenger.spr", 445, 380, Look::kPanel, "MESSENGER", 15},
    // the messenger's page tabs (in a row from x 10), the friend list's sort keys over its
    // columns, its buttons and the friend menu's entries
    {"radio_1a.spr", 56, 18, Look::kBox, "FRIENDS", 0},
    {"radio_1b.spr", 56, 18, Look::kBox, "PARTY", 0},
    {"radio_1c.spr", 56, 18, Look::kBox, "LETTERS", 0},
    {"radio_1h.spr", 56, 18, Look::kBox, "COUPLE", 0},
    {"radio_1i.spr", 56, 18, Look::kBox, "PUPILS", 0},
    {"radio_1f.spr", 56, 18, Look::kBox, "BLOCKED", 0},
    {"radio_1j.spr", 56, 18, Look::kBox, "ROOMS", 0},
    {"radio_sort_1a.spr", 40, 16, Look::kBox, "LV", 0},
    {"radio_sort_1b.spr", 40, 16, Look::kBox, "NAME", 0},
    {"radio_sort_1c.spr", 40, 16, Look::kBox, "GUILD", 0},
    {"radio_sort_1d.spr", 40, 16, Look::kBox, "CH", 0},
    {"btn_whisper.spr", 60, 22, Look::kButton, "WHISPER", 0},
    {"btn_msg_fridel.spr", 60, 22, Look::kButton, "DELETE", 0},
    {"btn_msg_fricall_croom.spr", 60, 22, Look::kButton, "ROOM", 0},
    {"btn_exchange_flist.spr", 60, 22, Look::kButton, "VIEW", 0},
    // the letter pages' tabs and buttons, and the chat-room page's (its list refresh stands at
    // the window's right edge)
    {"radio_mes_2a.spr", 40, 16, Look::kBox, "WRITE", 0},
    {"radio_mes_2b.spr", 40, 16, Look::kBox, "INBOX", 0},
    {"radio_mes_2c.spr", 40, 16, Look::kBox, "SENT", 0},
    {"btn_msg_Send.spr", 60, 22, Look::kButton, "SEND", 0},
    {"btn_msg_Cancel.spr", 60, 22, Look::kButton, "CANCEL", 0},
    {"btn_SelectAll.spr", 60, 22, Look::kButton, "ALL", 0},
    {"btn_msg_del.spr", 60, 22, Look::kButton, "DELETE", 0},
    {"btn_msg_answer.spr", 60, 22, Look::kButton, "REPLY", 0},
    {"btn_Search.spr", 60, 22, Look::kButton, "SEARCH", 0},
    {"btn_CreateRoom.spr", 60, 22, Look::kButton, "CREATE", 0},
    {"btn_JoinRoom.spr", 60, 22, Look::kButton, "JOIN", 0},
    {"btn_RefreshList.spr", 30, 16, Look::kButton, "LIST", 0},
    {"btn_block_ok.spr", 60, 22, Look::kButton, "BLOCK", 0},
    {"btn_block_cancle.spr", 60, 22, Look::kButton, "CANCEL", 0},
    {"btn_mes_equip_info.spr", 86, 22, Look::kButton, "GEAR", 0},
    {"btn_mes_send_letter.spr", 86, 22, Look::kButton, "LETTER", 0},
    {"btn_mes_party_request.spr", 86, 22, Look::kButton, "PARTY", 0},
    {"btn_mes_guild_info.spr", 86, 22, Look::kButton, "GUILD", 0},
    {"dialog_friend_info.spr", 100, 108, Look::kPanel, "", 1},
    {"dialog_ChangeRatio.spr", 200, 60, Look::kPanel, "FEE", 1},
    {"dialog_MasterInfo.spr", 430, 310, Look::kPanel, "MASTER", 1},
    // the minimap, its tabs and its list popups
    // the minimap's three sizes are drawn by MinimapFrames (this row names the file)
    {"dialog_minimap2.spr", 232, 168, Look::kPanel, "MAP", 3},
    {"btn_minimap_minus.spr", 12, 12, Look::kButton, "-", 0},
    {"btn_minimap_plus.spr", 12, 12, Look::kButton, "+", 0},
    {"tab_area.spr", 36, 16, Look::kButton, "AREA", 0},
    {"tab_friend.spr", 36, 16, Look::kButton, "FRND", 0},
    {"tab_guild.spr", 36, 16, Look::kButton, "GLD", 0},
    {"tab_chat.spr", 36, 16, Look::kButton, "CHAT", 0},
    {"tab_searchNPC.spr", 36, 16, Look::kButton, "NPC", 0},
    {"tab_questhelper.spr", 36, 16, Look::kButton, "QST", 0},
    {"btn_chatroom_hide.spr", 44, 16, Look::kButton, "ROOM", 0},
    {"Dialog_MFriend.spr", 240, 215, Look::kPanel, "", 1},
    {"Dialog_MArea.spr", 284, 215, Look::kPanel, "", 1},
    {"char_info.spr", 80, 85, Look::kPanel, "", 1},
    // the name menus' buttons (on char_info.spr): whisper, party invitation, trade request
    {"btn_minimap_whisper.spr", 60, 22, Look::kButton, "WHISPER", 0},
    {"btn_groupAdd.spr", 60, 22, Look::kButton, "PARTY", 0},
    {"btn_tradeAdd.spr", 60, 22, Look::kButton, "TRADE", 0},
    // the NPC dialog, the quest windows and panels
    {"Dialog_NPCSay.spr", 480, 340, Look::kPanel, "", 1},
    {"btn_npcsay_close.spr", 56, 20, Look::kButton, "BYE", 0},
    {"btn_QuestComplete.spr", 60, 22, Look::kButton, "DONE", 0},
    {"Dialog_quest_new.spr", 250, 390, Look::kPanel, "QUESTS", 1},
    {"Dialog_quest_call_open.spr", 180, 150, Look::kPanel, "", 1},
    {"Dialog_quest_call_close.spr", 180, 22, Look::kPanel, "", 1},
    {"dialog_RunTime.spr", 120, 60, Look::kPanel, "", 1},
    {"Dialog_RunList.spr", 300, 380, Look::kPanel, "", 1},
    {"Dialog_QuestTime.spr", 120, 60, Look::kPanel, "", 1},
    {"Dialog_QuestReward.spr", 240, 140, Look::kPanel, "", 1},
    {"Dialog_ItemQuest.spr", 470, 370, Look::kPanel, "QUEST", 1},
    {"btn_ItemQuest_Accept.spr", 60, 20, Look::kButton, "TAKE", 0},
    {"btn_ItemQuest_Cancel.spr", 60, 20, Look::kButton, "DROP", 0},
    {"btn_ItemQuest_Complete.spr", 60, 20, Look::kButton, "DONE", 0},
    {"Dlg_Quest_Neo.spr", 660, 460, Look::kPanel, "QUESTS", 1},
    {"img_Quest_Contents.spr", 20, 20, Look::kBox, "", 0},
    {"img_QuestGoal.spr", 20, 20, Look::kBox, "", 0},
    // the daily missions' side panel: it ends above the journal's give-up button
    {"Dlg_Quest_Neo_RSide.spr", 300, 350, Look::kPanel, "", 3},
    {"img_QuestCompleteMark.spr", 20, 20, Look::kBox, "", 0},
    {"img_DailyMissionProgressInfo.spr", 24, 24, Look::kBox, "", 0},
    {"img_DailymissionRewardDlg_Slot.spr", 40, 40, Look::kBox, "", 0},
    // the shops, the storage and the trade
    {"Dialog_Shop.spr", 330, 430, Look::kPanel, "SHOP", 1},
    {"Dialog_Shop_Repurchase.spr", 330, 430, Look::kPanel, "BUY BACK", 1},
    {"Dialog_Shop_Pvppoint.spr", 330, 390, Look::kPanel, "POINTS", 2},
    {"tab_NpcShop_Category.spr", 62, 22, Look::kShopTab, "GOODS", 0},
    {"btn_buy.spr", 56, 22, Look::kButton, "BUY", 0},
    {"btn_out.spr", 56, 22, Look::kButton, "OUT", 0},
    {"dialog_store.spr", 205, 440, Look::kPanel, "STORE", 1},
    // the storage's money buttons: money into the storage, money out of it
    {"btn_Money_In.spr", 60, 22, Look::kButton, "PUT IN", 0},
    {"btn_Money_Out.spr", 60, 22, Look::kButton, "TAKE", 0},
    {"Dialog_Trade.spr", 330, 380, Look::kPanel, "TRADE", 1},
    // the trade's ready, accept and cancel buttons, 60 px apart in one row
    {"btn_TradeReady.spr", 56, 22, Look::kButton, "READY", 0},
    {"btn_TradeOk.spr", 56, 22, Look::kButton, "OK", 0},
    {"btn_TradeCancel.spr", 56, 22, Look::kButton, "CANCEL", 0},
    {"dialog_BeautyShop.spr", 380, 390, Look::kPanel, "BEAUTY", 1},
    {"Dialog_Cash_Shout.spr", 300, 120, Look::kPanel, "", 1},
    // the item service window, the event and notice windows and the item windows beside them
    {"Dialog_Captions.spr", 250, 380, Look::kPanel, "SERVICE", 1},
    {"btn_dialog_start.spr", 60, 22, Look::kButton, "START", 0},
    {"btn_dialog_close.spr", 60, 22, Look::kButton, "CLOSE", 0},
    // the item service window's mode bar below it, the look change, refining and upgrading
    {"dialog_UnificationBar_Enchant.spr", 250, 50, Look::kPanel, "", 1},
    {"btn_UniBar_VaelEnchant.spr", 40, 32, Look::kButton, "VE", 0},
    {"btn_UniBar_MaterialEquip.spr", 40, 32, Look::kButton, "ME", 0},
    {"btn_UniBar_MaterialEchant.spr", 40, 32, Look::kButton, "MC", 0},
    {"btn_UniBar_EquipUpgrade.spr", 40, 32, Look::kButton, "EU", 0},
    {"btn_UniBar_AccessoryUpgrade.spr", 40, 32, Look::kButton, "AU", 0},
    {"dialog_lookchange.spr", 380, 360, Look::kPanel, "LOOK", 1},
    {"btn_apply_lookchange.spr", 56, 22, Look::kButton, "APPLY", 0},
    {"btn_close_lookchange.spr", 56, 22, Look::kButton, "CLOSE", 0},
    {"Dialog_Equip_Refine.spr", 250, 385, Look::kPanel, "REFINE", 1},
    {"Dialog_Upgrade_Item.spr", 250, 360, Look::kPanel, "UPGRADE", 1},
    // the hell-dungeon entry window, the energy gauge and the orb slot
    {"Dialog_Hell.spr", 540, 392, Look::kPanel, "HELL DUNGEON", 1},
    {"BTN_HELL_ENTER.spr", 96, 28, Look::kButton, "ENTER", 0},
    {"BTN_HELL_WARP_STAGE.spr", 96, 28, Look::kButton, "WARP", 0},
    {"BTN_HELL_CLOSE.spr", 56, 22, Look::kButton, "CLOSE", 0},
    {"RADIO_HELL_SCENARIO.spr", 60, 24, Look::kBox, "SCEN", 0},
    {"RADIO_HELL_NORMAL.spr", 60, 24, Look::kBox, "NORM", 0},
    {"RADIO_HELL_SPECIAL.spr", 60, 24, Look::kBox, "SPEC", 0},
    {"RADIO_HELL_STAGEWARP.spr", 60, 24, Look::kBox, "WARP", 0},
    {"RADIO_HELL_1.spr", 20, 20, Look::kBox, "1", 0},
    {"RADIO_HELL_2.spr", 20, 20, Look::kBox, "2", 0},
    {"RADIO_HELL_3.spr", 20, 20, Look::kBox, "3", 0},
    {"RADIO_HELL_4.spr", 20, 20, Look::kBox, "4", 0},
    {"RADIO_HELL_5.spr", 20, 20, Look::kBox, "5", 0},
    {"dialog_EnergyBlast.spr", 120, 60, Look::kPanel, "", 2},
    {"toy_spexp.spr", 120, 6, Look::kPanel, "", 1},
    {"Dialog_Orb.spr", 36, 36, Look::kPanel, "", 1},
    {"BTN_HELL_STAGE_1.spr", 120, 56, Look::kButton, "STAGE 1", 0},
    {"BTN_HELL_STAGE_2.spr", 120, 56, Look::kButton, "STAGE 2", 0},
    // the integrated event window
    {"dialog_EventIntergration.spr", 880, 620, Look::kPanel, "EVENTS", 1},
    // the helper marker over the helper guide, which opens it (its hover frame lit); it stands
    // inside the stage's right edge
    {"img_IntergrationDlgIcon.spr", 30, 30, Look::kButton, "EV", 0},
    {"btn_attenditem_close.spr", 20, 20, Look::kButton, "X", 0},
    {"btn_IntergrationAttendance.spr", 130, 40, Look::kButton, "ATTEND", 0},
    {"btn_IntergrationComback.spr", 130, 40, Look::kButton, "COMEBACK", 0},
    {"btn_IntergrationSPAttendance.spr", 130, 40, Look::kButton, "SPECIAL", 0},
    {"btn_IntergrationBingo.spr", 130, 40, Look::kButton, "BINGO", 0},
    {"btn_IntergrationDonateStone.spr", 130, 40, Look::kButton, "DONATE", 0},
    {"btn_IntergrationLevelUp.spr", 130, 40, Look::kButton, "LEVEL UP", 0},
    {"btn_IntergrationTag.spr", 130, 40, Look::kButton, "TAG", 0},
    {"img_AttendItem_main.spr", 700, 600, Look::kPanel, "ATTENDANCE", 1},
    {"img_Comeback_main.spr", 700, 600, Look::kPanel, "COMEBACK", 1},
    {"img_SP_AttendItem_main.spr", 700, 600, Look::kPanel, "SPECIAL", 1},
    {"img_DonateStone_Main.spr", 700, 600, Look::kPanel, "DONATION", 1},
    {"img_Bingo.spr", 700, 550, Look::kPanel, "BINGO", 1},
    {"Img_LevelUpEventMain.spr", 700, 550, Look::kPanel, "LEVEL UP", 1},
    {"img_Tag_Main.spr", 700, 550, Look::kPanel, "TAG", 1},
    {"btn_DonateStone_Donate.spr", 60, 24, Look::kButton, "DONATE", 0},
    {"dialog_comeback_main.spr", 300, 200, Look::kPanel, "", 1},
    {"Btn_13th_AttendItem_AttendOK.spr", 60, 24, Look::kButton, "ATTEND", 0},
    {"btn_receive_5216.spr", 60, 24, Look::kButton, "TAKE", 0},
    {"img_DonateStone_ProgressBar.spr", 500, 16, Look::kPanel, "", 1},
    {"img_Tag_Arrow.spr", 30, 30, Look::kPanel, "", 1},
    {"btn_Tag_Up.spr", 60, 24, Look::kButton, "UP", 0},
    {"btn_Tag_Open.spr", 60, 24, Look::kButton, "OPEN", 0},
    {"img_Attend_stamp.spr", 60, 60, Look::kPanel, "OK", 1},
    // the alliance, join-list and battle windows
    {"Dialog_AlliCreate.spr", 230, 390, Look::kPanel, "ALLIANCE", 1},
    {"btn_allicreate_ok.spr", 54, 24, Look::kButton, "OK", 0},
    {"btn_allicreate_cancel.spr", 54, 24, Look::kButton, "CANCEL", 0},
    {"Dialog_AllAlliList.spr", 230, 390, Look::kPanel, "ALLIANCES", 1},
    {"btn_alliview.spr", 70, 24, Look::kButton, "VIEW", 0},
    {"Dialog_AlliList.spr", 260, 280, Look::kPanel, "ALLIANCE", 1},
    {"dialog_cw_proc.spr", 230, 390, Look::kPanel, "APPLY", 1},
    {"btn_cw_proc_ok.spr", 54, 24, Look::kButton, "OK", 0},
    {"btn_cw_proc_cancel.spr", 54, 24, Look::kButton, "CANCEL", 0},
    {"dialog_cw_joinlist.spr", 230, 460, Look::kPanel, "JOIN LIST", 1},
    {"btn_cw_joinok.spr", 54, 24, Look::kButton, "JOIN", 0},
    {"btn_cw_joincancel.spr", 54, 24, Look::kButton, "LEAVE", 0},
    {"dialog_soulboxranking.spr", 300, 300, Look::kPanel, "SOUL BOX", 1},
    {"dialog_pw_joinlist.spr", 230, 460, Look::kPanel, "JOIN LIST", 1},
    {"Dialog_Battle.spr", 300, 300, Look::kPanel, "BATTLE", 1},
    {"btn_Battle_Send_ok.spr", 54, 24, Look::kButton, "SEND", 0},
    {"btn_Battle_Send_Cancle.spr", 80, 80, Look::kPanel, "", 1},
    {"Dialog_AllServer_Battle.spr", 300, 300, Look::kPanel, "ALL SERVERS", 1},
    {"btn_Battle_Send2_ok.spr", 54, 24, Look::kButton, "SEND", 0},
    // the war result, look-change, panic, pet, toy, mini-game, warp, dictionary, cafe, jewel,
    // player information, reset, faction list and chestnut windows
    {"Dialog_ChaosWar_Result.spr", 360, 420, Look::kPanel, "CHAOS WAR", 1},
    {"Dialog_FB_ResultUi.spr", 360, 420, Look::kPanel, "FACTION WAR", 1},
    {"Dialog_FB_iconJoinUi.spr", 300, 200, Look::kPanel, "JOIN WAR", 1},
    {"Static_FB_Time.spr", 120, 20, Look::kPanel, "", 1},
    {"Static_FB_Message.spr", 272, 56, Look::kPanel, "", 8},
    {"BTN_FB_ChannelMove.spr", 64, 24, Look::kButton, "MOVE", 0},
    {"BTN_FB_JOin.spr", 64, 24, Look::kButton, "JOIN", 0},
    {"BTN_FB_Cancel.spr", 64, 24, Look::kButton, "CANCEL", 0},
    {"Dialog_FRResult.spr", 300, 470, Look::kPanel, "RESULT", 1},
    {"dialog_eyetrans.spr", 360, 320, Look::kPanel, "EYES", 1},
    {"dialog_hairtrans.spr", 360, 320, Look::kPanel, "HAIR", 1},
    {"dialog_sextrans.spr", 360, 320, Look::kPanel, "GENDER", 1},
    {"CCharOtnL.spr", 20, 20, Look::kButton, "<", 0},
    {"CCharOtnR.spr", 20, 20, Look::kButton, ">", 0},
    {"dialog_panic.spr", 420, 230, Look::kPanel, "FALLEN", 1},
    {"btn_panic1.spr", 100, 44, Look::kButton, "RISE", 0},
    {"btn_panic3.spr", 100, 44, Look::kButton, "ITEM", 0},
    {"btn_panic4.spr", 100, 44, Look::kButton, "EFFECT", 0},
    {"Dialog_Yangyak_Resurrection.spr", 300, 230, Look::kPanel, "RISE", 1},
    {"btn_Yangyak_Resurrection.spr", 200, 44, Look::kButton, "RISE", 0},
    {"dialog_panic_effect.spr", 220, 180, Look::kPanel, "EFFECT", 1},
    {"btn_panic_effect.spr", 48, 22, Look::kButton, "GO", 0},
    {"btn_panic_effect_lock.spr", 160, 20, Look::kBox, "", 0},
    {"Dialog_pet.spr", 260, 400, Look::kPanel, "PET", 1},
    {"Btn_pet_Action_GetItem.spr", 44, 44, Look::kButton, "GET", 0},
    {"Btn_pet_Action_Call.spr", 44, 44, Look::kButton, "CALL", 0},
    {"Btn_pet_Action_Guard.spr", 44, 44, Look::kButton, "GUARD", 0},
    {"Btn_pet_Action_Both.spr", 44, 44, Look::kButton, "BOTH", 0},
    {"Dialog_pet_StateBar.spr", 200, 60, Look::kPanel, "", 1},
    {"Pet_HpSpExp.spr", 112, 6, Look::kPanel, "", 3},
    {"Pet_Fusion.spr", 34, 34, Look::kButton, "FUSE", 0},
    {"Dialog_Toy_StateBar.spr", 120, 60, Look::kPanel, "", 1},
    {"dialog_toy.spr", 260, 400, Look::kPanel, "TOY", 1},
    {"Dialog_MiniGame_Pet_Result.spr", 380, 500, Look::kPanel, "PET GAME", 1},
    {"dialog_appendixgame.spr", 250, 160, Look::kPanel, "GAMES", 1},
    {"dialog_appendixgame_make.spr", 210, 95, Look::kPanel, "", 1},
    {"btn_minigame_make.spr", 54, 22, Look::kButton, "MAKE", 0},
    {"dialog_omok_main.spr", 660, 440, Look::kPanel, "OMOK", 1},
    {"Dialog_FreeWarp.spr", 200, 160, Look::kPanel, "WARP", 1},
    {"btn_WarpSave.spr", 50, 24, Look::kButton, "SAVE", 0},
    {"btn_WarpDel.spr", 50, 24, Look::kButton, "DEL", 0},
    {"btn_WarpGo.spr", 50, 24, Look::kButton, "GO", 0},
    {"mondic_main.spr", 520, 420, Look::kPanel, "BEASTS", 1},
    {"mondic_radio_00.spr", 40, 38, Look::kBox, "ALL", 0},
    {"mondic_radio_1a.spr", 40, 38, Look::kBox, "A", 0},
    {"mondic_radio_1b.spr", 40, 38, Look::kBox, "B", 0},
    {"mondic_radio_1c.spr", 40, 38, Look::kBox, "C", 0},
    {"mondic_radio_1d.spr", 40, 38, Look::kBox, "D", 0},
    {"mondic_radio_1e.spr", 40, 38, Look::kBox, "E", 0},
    {"mondic_radio_1f.spr", 40, 38, Look::kBox, "F", 0},
    {"mondic_radio_1g.spr", 40, 38, Look::kBox, "G", 0},
    {"mondic_radio_1I.spr", 40, 38, Look::kBox, "I", 0},
    {"mondic_close.spr", 22, 22, Look::kButton, "X", 0},
    {"mondic_btn_left.spr", 24, 24, Look::kButton, "<", 0},
    {"mondic_btn_right.spr", 24, 24, Look::kButton, ">", 0},
    {"Dialog_GuildCafe.spr", 300, 200, Look::kPanel, "CAFE", 1},
    {"Dailog_JewelChange.spr", 200, 320, Look::kPanel, "JEWELS", 1},
    {"btn_Change.spr", 54, 24, Look::kButton, "CHANGE", 0},
    {"Dialog_UserInfo.spr", 370, 240, Look::kPanel, "PLAYER", 1},
    {"dialog_mes_userinfo.spr", 280, 240, Look::kPanel, "PLAYER", 1},
    {"btn_friend_ask.spr", 80, 22, Look::kButton, "FRIEND", 0},
    {"btn_whisperforward.spr", 80, 22, Look::kButton, "WHISPER", 0},
    {"btn_trade_ask.spr", 80, 22, Look::kButton, "TRADE", 0},
    {"btn_party_ask.spr", 80, 22, Look::kButton, "PARTY", 0},
    {"btn_pvp_ask.spr", 80, 22, Look::kButton, "DUEL", 0},
    {"btn_guildinfo.spr", 80, 22, Look::kButton, "GUILD", 0},
    {"BTN_COUPLEINFO.spr", 80, 22, Look::kButton, "COUPLE", 0},
    // the party windows: a member row's picture and its two gauges, the option buttons and the
    // member menu
    {"Dialog_PartyInfo.spr", 89, 40, Look::kPanel, "", 1},
    {"PartyHpSp.spr", 76, 3, Look::kBox, "", 0},
    {"btn_expshare.spr", 36, 36, Look::kButton, "SHARE", 0},
    {"btn_expmore.spr", 36, 36, Look::kButton, "EXP", 0},
    {"btn_LootingBasic.spr", 36, 36, Look::kButton, "LOOT", 0},
    {"btn_LootingFree.spr", 36, 36, Look::kButton, "FREE", 0},
    {"Dialog_PartyMenu.spr", 100, 80, Look::kPanel, "", 1},
    {"btn_LeaderEntrust.spr", 96, 24, Look::kButton, "LEADER", 0},
    {"btn_KickOut.spr", 96, 24, Look::kButton, "KICK", 0},
    {"btn_PartyLeave.spr", 96, 24, Look::kButton, "LEAVE", 0},
    {"btn_MasterInfo.spr", 80, 22, Look::kButton, "MASTER", 0},
    {"Dialog_Enchant_Init.spr", 200, 380, Look::kPanel, "RESET", 1},
    {"Dialog_Soul_Init.spr", 200, 380, Look::kPanel, "SOUL RESET", 1},
    {"btn_Enchant_Init_Ok.spr", 54, 24, Look::kButton, "OK", 0},
    {"btn_Enchant_Init_Cancel.spr", 54, 24, Look::kButton, "CANCEL", 0},
    {"Dialog_Faction_List.spr", 250, 380, Look::kPanel, "FACTIONS", 1},
    {"btn_Faction_Add.spr", 54, 24, Look::kButton, "ADD", 0},
    {"btn_Faction_Cancel.spr", 54, 24, Look::kButton, "CANCEL", 0},
    {"Dialog_Chestnut.spr", 200, 380, Look::kPanel, "CHESTNUT", 1},
    {"btn_Chestnut_Start.spr", 54, 24, Look::kButton, "START", 0},
    {"btn_Chestnut_Cancel.spr", 54, 24, Look::kButton, "CANCEL", 0},
    {"Dailog_Premium_win.spr", 360, 460, Look::kPanel, "PREMIUM", 1},
    {"Btn_Premium_win_off.spr", 60, 22, Look::kButton, "OK", 0},
    {"Dailog_Name_Edit.spr", 200, 320, Look::kPanel, "NAMES", 1},
    {"btn_Name_check.spr", 42, 20, Look::kButton, "CHK", 0},
    {"dailog_thirtyevent.spr", 300, 200, Look::kPanel, "EVENT", 1},
    {"btn_thirtyevent.spr", 64, 22, Look::kButton, "OK", 0},
    {"dialog_attendenceevent.spr", 300, 200, Look::kPanel, "ATTEND", 1},
    {"btn_attendenceevent.spr", 66, 22, Look::kButton, "OK", 0},
    {"dailog_Orbrin_event.spr", 1024, 768, Look::kPanel, "", 1},
    {"btn_Orbrin_event.spr", 60, 22, Look::kButton, "GO", 0},
    {"btn_Orbrin_event_x.spr", 22, 22, Look::kButton, "X", 0},
    {"btn_Orbrin_event800.spr", 46, 22, Look::kButton, "GO", 0},
    {"btn_Orbrin_event_x800.spr", 22, 22, Look::kButton, "X", 0},
    {"guideCHAINEFFECT.spr", 400, 280, Look::kPanel, "CHAIN", 1},
    {"dialog_helper.spr", 200, 80, Look::kPanel, "", 1},
    {"btn_helper_close.spr", 16, 16, Look::kButton, "X", 0},
    {"Dialog_JQV_Zuv.spr", 290, 40, Look::kPanel, "", 1},
    // the soul-warrior windows
    {"Dialog_Char_JQV.spr", 290, 62, Look::kPanel, "", 1},
    {"spr_JQV_Char_ExpSp_Bar.spr", 120, 6, Look::kPanel, "", 2},
    {"Dialog_JQV_Soul.spr", 400, 320, Look::kPanel, "SOUL", 1},
    {"spr_JQV_Soul_Illust.spr", 120, 160, Look::kBox, "", 1},
    {"spr_Skill_Round.spr", 36, 36, Look::kBox, "", 1},
    {"spr_JQV_Soul_Help.spr", 300, 200, Look::kPanel, "HELP", 1},
    {"btn_JQV_Soul_Help_Close.spr", 16, 16, Look::kButton, "X", 0},
    {"btn_JQV_Soul_Equip.spr", 56, 22, Look::kButton, "EQUIP", 0},
    {"btn_JQV_Soul_Delete.spr", 56, 22, Look::kButton, "DEL", 0},
    {"btn_JQV_Soul_Help.spr", 22, 22, Look::kButton, "?", 0},
    {"spr_JQV_Skill_Slot.spr", 36, 36, Look::kBox, "", 1},
    {"spr_JQV_Soul_Equip_Check.spr", 16, 16, Look::kBox, "", 1},
    {"spr_JQV_Skill_Arrow.spr", 16, 16, Look::kBox, "", 1},
    {"btn_JQV_CHAR_INFO.spr", 56, 22, Look::kButton, "INFO", 0},
    // the character window's two page tabs, which hang outside its right edge one over the other
    // (the second 22 pixels down, the height of the INFO button): the character page and the
    // link page
    {"radio_jqv_Char_Info.spr", 44, 20, Look::kBox, "CHAR", 0},
    {"radio_rarodaLink_char_info.spr", 44, 20, Look::kBox, "LINK", 0},
    {"spr_JQV_Soul_Exp.spr", 120, 6, Look::kPanel, "", 1},
    {"spr_JQV_Soul_Help_.spr", 300, 200, Look::kPanel, "HELP", 1},
    {"Dialog_torva_mixture.spr", 250, 380, Look::kPanel, "MIX", 1},
    {"btn_torva_mixture.spr", 56, 22, Look::kButton, "MIX", 0},
    {"dialog_repair_enchant.spr", 200, 380, Look::kPanel, "REPAIR", 1},
    {"btn_repair_enchant_ok.spr", 56, 22, Look::kButton, "OK", 0},
    {"btn_repair_enchant_no.spr", 56, 22, Look::kButton, "NO", 0},
    {"Dialog_CashStorage.spr", 250, 280, Look::kPanel, "", 1},
    {"tab_CashStorage.spr", 72, 22, Look::kBox, "STORE", 0},
    {"tab_GiftBox.spr", 72, 22, Look::kBox, "GIFTS", 0},
    {"btn_Refrash.spr", 22, 22, Look::kButton, "R", 0},
    {"BTN_FB_ResultOk.spr", 60, 22, Look::kButton, "OK", 0},
    // the guild windows (tall enough for the guild page's LEAVE button at y 346)
    {"Dialog_GuildMessenger.spr", 460, 376, Look::kPanel, "GUILD", 1},
    {"radio_1d.spr", 60, 22, Look::kBox, "MEMBERS", 0},
    {"radio_1e.spr", 60, 22, Look::kBox, "NOTICES", 0},
    // the guild half's five page tabs (84 pixels apart from x 17) and the alliance half's three
    {"radio_2a.spr", 80, 20, Look::kBox, "NOTICE", 0},
    {"radio_2b.spr", 80, 20, Look::kBox, "DATA", 0},
    {"radio_2c.spr", 80, 20, Look::kBox, "MEMBERS", 0},
    {"radio_2d.spr", 80, 20, Look::kBox, "RELATIONS", 0},
    {"radio_2e.spr", 80, 20, Look::kBox, "REQUESTS", 0},
    {"radio_mes_4a.spr", 80, 20, Look::kBox, "NOTICE", 0},
    {"radio_mes_4b.spr", 80, 20, Look::kBox, "GUILDS", 0},
    {"radio_mes_4c.spr", 80, 20, Look::kBox, "ALLIANCES", 0},
    {"btn_msg_guild_out.spr", 60, 22, Look::kButton, "LEAVE", 0},
    // the alliance notice board's five number tabs (22 pixels apart) and its two buttons
    {"btn_Guild_Number_1.spr", 20, 20, Look::kBox, "1", 0},
    {"btn_Guild_Number_2.spr", 20, 20, Look::kBox, "2", 0},
    {"btn_Guild_Number_3.spr", 20, 20, Look::kBox, "3", 0},
    {"btn_Guild_Number_4.spr", 20, 20, Look::kBox, "4", 0},
    {"btn_Guild_Number_5.spr", 20, 20, Look::kBox, "5", 0},
    {"btn_NoticeAdd.spr", 66, 22, Look::kButton, "ADD", 0},
    {"btn_NoticeDel.spr", 66, 22, Look::kButton, "DELETE", 0},
    // the guild pages' buttons along the bottom (73 to 85 pixels apart)
    {"btn_GuildAdd.spr", 66, 22, Look::kButton, "ADD", 0},
    {"btn_GuildDel.spr", 66, 22, Look::kButton, "DELETE", 0},
    {"btn_GuildWarSay.spr", 66, 22, Look::kButton, "WAR", 0},
    {"btn_GuildWarCancel.spr", 66, 22, Look::kButton, "PEACE", 0},
    {"btn_GuildWhisper.spr", 66, 22, Look::kButton, "WHISPER", 0},
    {"btn_ClassEdit.spr", 66, 22, Look::kButton, "RANK", 0},
    {"btn_GuildPersonPurge.spr", 66, 22, Look::kButton, "REMOVE", 0},
    {"btn_GuildBossChanage.spr", 66, 22, Look::kButton, "LEADER", 0},
    {"btn_GuildJoinOK.spr", 66, 22, Look::kButton, "ACCEPT", 0},
    {"btn_GuildJoinReject.spr", 66, 22, Look::kButton, "REJECT", 0},
    {"btn_Guild_Mail.spr", 66, 22, Look::kButton, "MAIL", 0},
    {"Btn_GuildBenefits.spr", 80, 22, Look::kButton, "BENEFITS", 0},
    {"Dialog_GuildBenefits.spr", 450, 470, Look::kPanel, "BENEFITS", 5},
    {"radio_GuildBenefits1_Donate.spr", 80, 24, Look::kBox, "DONATE", 0},
    {"radio_GuildBenefits2_Rank.spr", 80, 24, Look::kBox, "RANK", 0},
    {"radio_GuildBenefits3_Member.spr", 80, 24, Look::kBox, "MEMBER", 0},
    {"radio_GuildBenefits4_GreaterBenefits.spr", 80, 24, Look::kBox, "GREATER", 0},
    {"radio_GuildBenefits5_Buff.spr", 80, 24, Look::kBox, "BUFF", 0},
    {"Btn_GuildFameDonate.spr", 60, 22, Look::kButton, "FAME", 0},
    {"Btn_GuildDonate.spr", 60, 22, Look::kButton, "DONATE", 0},
    {"Btn_GuildBenefitsBuyLog.spr", 60, 22, Look::kButton, "LOG", 0},
    {"img_GuildGradeIcon.spr", 24, 24, Look::kPanel, "", 30},
    {"img_GuildMemberUPIcon.spr", 36, 36, Look::kPanel, "", 12},
    {"img_GuildGreaterBenefitsIcon.spr", 36, 36, Look::kPanel, "", 12},
    {"img_GuildBuffIcon.spr", 24, 24, Look::kPanel, "", 18},
    {"Dialog_GuildBenefitsBuyLog.spr", 330, 280, Look::kPanel, "BUY LOG", 1},
    // the auto-hunt window, its guide pages and its HUD bar
    {"Dialog_AutoHunt_Main.spr", 400, 380, Look::kPanel, "AUTO HUNT", 1},
    {"Btn_AutoHunt_Mini.spr", 22, 18, Look::kButton, "_", 0},
    {"Btn_AutoHunt_Normal.spr", 80, 22, Look::kBox, "SETTINGS", 0},
    {"Btn_AutoHunt_Tooltip.spr", 80, 22, Look::kBox, "GUIDE", 0},
    {"AutoHunt_HPMP_Gauge.spr", 220, 12, Look::kPanel, "", 1},
    {"Btn_HPMPSet_Scroll_Down.spr", 17, 17, Look::kButton, "v", 0},
    {"Btn_HPMP_SelfCharge.spr", 56, 22, Look::kButton, "CHARGE", 0},
    {"Btn_HPMP_AutoCharge.spr", 56, 22, Look::kButton, "AUTO", 0},
    {"AutoHunt_Play_Gauge.spr", 330, 14, Look::kPanel, "", 5},
    {"Btn_AutoHunt_Play.spr", 60, 24, Look::kButton, "START", 0},
    {"Btn_AutoHunt_cancel.spr", 60, 24, Look::kButton, "STOP", 0},
    {"Btn_AutoHunt_Close.spr", 60, 24, Look::kButton, "CLOSE", 0},
    {"Dialog_AutoHunt_Tooltip.spr", 380, 240, Look::kPanel, "GUIDE", 4},
    {"Dialog_AutoHunt_Mini.spr", 290, 44, Look::kPanel, "", 1},
    {"Btn_AutoHunt_Mini_Main.spr", 32, 32, Look::kButton, "[]", 0},
    {"Btn_Mini_AutoHunt_OnOff.spr", 32, 32, Look::kButton, "ON", 0},
    {"AutoHunt_Mini_HPMP_Gauge.spr", 160, 12, Look::kPanel, "", 1},
    {"AutoHunt_Mini_Play_Gauge.spr", 160, 12, Look::kPanel, "", 5},
    {"btn_Arrow16_Left.spr", 16, 16, Look::kButton, "<", 0},
    {"btn_Arrow16_Right.spr", 16, 16, Look::kButton, ">", 0},
    {"Dialog_Guild_AddRelation.spr", 200, 110, Look::kPanel, "RELATION", 1},
    {"Dialog_Guild.spr", 230, 390, Look::kPanel, "NEW GUILD", 1},
    {"dialog_minpa_change.spr", 230, 200, Look::kPanel, "", 1},
    {"Dialog_Guild_List.spr", 230, 390, Look::kPanel, "GUILDS", 1},
    {"Dialog_other_guild_Info.spr", 230, 340, Look::kPanel, "GUILD", 1},
    {"btn_JoinRequest.spr", 60, 22, Look::kButton, "JOIN", 0},
    {"Btn_other_guild_Cancel.spr", 60, 22, Look::kButton, "CANCEL", 0},
    {"Dialog_Notify_Send.spr", 230, 260, Look::kPanel, "NOTICE", 1},
    {"Dialog_Guild_Mail.spr", 230, 260, Look::kPanel, "MAIL", 1},
    {"dialog_Guild_Rank.spr", 230, 200, Look::kPanel, "RANK", 1},
    // the remote NPC service menu and the skill learning window
    {"Dialog_Remote_NPCService.spr", 166, 300, Look::kPanel, "SERVICES", 1},
    {"btn_D_R_NPCS_Move_Sprit.spr", 124, 24, Look::kButton, "MOVE", 0},
    {"btn_D_R_NPCS_Mix_Sprit.spr", 124, 24, Look::kButton, "MIX", 0},
    {"btn_D_R_NPCS_Equip_Sprit.spr", 124, 24, Look::kButton, "EQUIP", 0},
    {"btn_D_R_NPCS_Enchant_Sprit.spr", 124, 24, Look::kButton, "ENCHANT", 0},
    {"btn_D_R_NPCS_Donation.spr", 124, 24, Look::kButton, "DONATE", 0},
    {"btn_D_R_NPCS_Purification.spr", 124, 24, Look::kButton, "PURIFY", 0},
    {"btn_D_R_NPCS_Rare_Open.spr", 124, 24, Look::kButton, "RARE OPEN", 0},
    {"btn_D_R_NPCS_Rare_Mix.spr", 124, 24, Look::kButton, "RARE MIX", 0},
    {"btn_D_R_NPCS_Warper.spr", 124, 24, Look::kButton, "WARP", 0},
    {"dialog_learnskill.spr", 250, 380, Look::kPanel, "LEARN SKILL", 1},
    {"btn_learnskill_1.spr", 56, 22, Look::kButton, "LEARN", 0},
    {"btn_learnskill_2.spr", 56, 22, Look::kButton, "CLOSE", 0},
    {"Dialog_HightMixAck.spr", 210, 170, Look::kPanel, "RESULT", 1},
    // the infinity dungeon's ranking and cash-use windows
    {"Dialog_Infdun_EnterRank_1P.spr", 520, 460, Look::kPanel, "INFINITY DUNGEON", 1},
    {"Dialog_Infdun_EndRank1P.spr", 520, 460, Look::kPanel, "RUN OVER", 1},
    {"Dialog_Infdun_UseCash.spr", 300, 230, Look::kPanel, "OPTIONS", 1},
    {"Btn_Infdun_Enter.spr", 180, 34, Look::kButton, "ENTER", 0},
    {"Btn_Infdun_CloseWindow.spr", 180, 34, Look::kButton, "CLOSE", 0},
    {"btn_ok3.spr", 66, 22, Look::kButton, "OK", 0},
    {"btn_Cancel_w56.spr", 56, 22, Look::kButton, "CANCEL", 0},
    // the AD raid ranking window: one background frame a view
    {"Dialog_AD_Raid_Ranking.spr", 640, 580, Look::kPanel, "AD RAID", 5},
    {"img_AD_Raid_HP.spr", 100, 12, Look::kTrack, "", 0},
    {"Radio_AD_Raid_Result.spr", 88, 24, Look::kBox, "RESULT", 0},
    {"Radio_AD_Raid_Reward.spr", 88, 24, Look::kBox, "REWARD", 0},
    {"Radio_AD_Raid_Help.spr", 88, 24, Look::kBox, "HELP", 0},
    {"Radio_AD_Raid_topRank.spr", 80, 24, Look::kBox, "TOP", 0},
    {"Radio_AD_Raid_CutLine.spr", 80, 24, Look::kBox, "CUT", 0},
    {"Radio_AD_Raid_RankReward.spr", 80, 24, Look::kBox, "RANKS", 0},
    {"Radio_AD_Raid_PointReward.spr", 80, 24, Look::kBox, "POINTS", 0},
    // the CW_ATT ranking, donation and application window
    {"Dialog_CW_ATT_Rank.spr", 640, 560, Look::kPanel, "CW ATT", 1},
    {"Radio_CW_ATT_Ranking.spr", 60, 60, Look::kBox, "RANK", 0},
    {"Radio_CW_ATT_Donate.spr", 60, 60, Look::kBox, "GIVE", 0},
    {"Radio_CW_ATT_Apply.spr", 60, 60, Look::kBox, "APPLY", 0},
    {"btn_CW_ATT_Donate.spr", 90, 26, Look::kButton, "DONATE", 0},
    {"btn_CW_ATT_Apply.spr", 90, 26, Look::kButton, "APPLY", 0},
    {"Screen_Donation_Item.spr", 34, 34, Look::kTrack, "", 0},
    // the NPC scene window: one illustration, plate and name a scene, and its two buttons
    {"spr_IE_Char.spr", 300, 230, Look::kPanel, "NPC", 4},
    {"spr_IE_Name_BG.spr", 240, 40, Look::kPanel, "", 3},
    {"spr_IE_Name.spr", 160, 24, Look::kPanel, "NAME", 4},
    {"btn_IE_Close.spr", 34, 20, Look::kButton, "X", 0},
    {"btn_IE_OK.spr", 34, 20, Look::kButton, "OK", 0},
    // the seance card album: its window, cards' decorations, mix, help and exchange windows
    {"Dialog_Seance_Album.spr", 780, 570, Look::kPanel, "SEANCE ALBUM", 1},
    {"btn_Seance_Album_Close.spr", 24, 20, Look::kButton, "X", 0},
    {"tab_Seance_Album_Main.spr", 200, 40, Look::kPanel, "ALBUM", 2},
    {"btn_SeanceCardHelp.spr", 50, 20, Look::kButton, "HELP", 0},
    {"btn_Seance_Album_LeftArrow.spr", 14, 16, Look::kButton, "<", 0},
    {"btn_Seance_Album_RightArrow.spr", 14, 16, Look::kButton, ">", 0},
    {"radio_Seance_Album_Num1.spr", 16, 18, Look::kBox, "1", 0},
    {"radio_Seance_Album_Num2.spr", 16, 18, Look::kBox, "2", 0},
    {"radio_Seance_Album_Num3.spr", 16, 18, Look::kBox, "3", 0},
    {"radio_Seance_Album_Num4.spr", 16, 18, Look::kBox, "4", 0},
    {"radio_Seance_Album_Num5.spr", 16, 18, Look::kBox, "5", 0},
    {"radio_Seance_Album_Num6.spr", 16, 18, Look::kBox, "6", 0},
    {"spr_Seance_Album_Peg.spr", 24, 14, Look::kPanel, "", 1},
    {"spr_Seance_Card_Grade.spr", 12, 12, Look::kPanel, "", 11},
    {"tab_Seance_Album_Sub1.spr", 64, 24, Look::kBox, "TAB 1", 0},
    {"tab_Seance_Album_Sub2.spr", 64, 24, Look::kBox, "TAB 2", 0},
    {"btn_Seance_Album_Delete.spr", 25, 23, Look::kButton, "DEL", 0},
    {"Seance_Book_Mix_EF.spr", 30, 30, Look::kPanel, "", 5},
    {"spr_Seance_Album_Sort.spr", 130, 21, Look::kPanel, "", 2},
    {"btn_Seance_Album_Sort.spr", 20, 16, Look::kButton, "V", 0},
    {"Dialog_SeanceCardMix.spr", 390, 340, Look::kPanel, "MIX", 1},
    {"btn_SeanceCardMixOK.spr", 51, 16, Look::kButton, "OK", 0},
    {"btn_SeanceCardMixCancel.spr", 51, 16, Look::kButton, "CANCEL", 0},
    {"spr_SeanceCardMix_Gauge.spr", 330, 14, Look::kTrack, "", 0},
    {"Dialog_SeanceCardHelp.spr", 300, 300, Look::kPanel, "HELP", 3},
    {"btn_SeanceCardHelp1.spr", 90, 24, Look::kBox, "CARDS", 0},
    {"btn_SeanceCardHelp2.spr", 90, 24, Look::kBox, "MIXING", 0},
    {"btn_SeanceCardHelp3.spr", 90, 24, Look::kBox, "PACKS", 0},
    {"Dialog_SeanceCardChange.spr", 160, 190, Look::kPanel, "PACKS", 1},
    {"btn_WoodCardChange.spr", 123, 24, Look::kButton, "WOOD", 0},
    {"btn_BlueCardChange.spr", 123, 24, Look::kButton, "BLUE", 0},
    {"btn_SilverCardChange.spr", 123, 24, Look::kButton, "SILVER", 0},
    {"btn_GoldCardChange.spr", 123, 24, Look::kButton, "GOLD", 0},
    {"btn_CancelCardChange.spr", 48, 16, Look::kButton, "CANCEL", 0},
    {"btn_BackGroundArrow.spr", 34, 14, Look::kPanel, "", 2},
    // the pocket contents window: three cells a row
    {"Dialog_PocketInfoTable.spr", 140, 190, Look::kPanel, "POCKET", 1},
    {"btn_close_PocketInfoTable.spr", 16, 16, Look::kButton, "X", 0},
    // the QWKeeper game's 1P, 2P and ranking windows
    {"QWKeeper_1P_UI.spr", 660, 400, Look::kPanel, "QWKEEPER", 1},
    {"QWKeeper_1P_UI_startbtn.spr", 60, 40, Look::kButton, "START", 0},
    {"QWKeeper_Ranking.spr", 60, 20, Look::kButton, "RANK", 0},
    {"QWKeeper_1P_UI_exitbtn.spr", 60, 20, Look::kButton, "EXIT", 0},
    {"QWKeeper_2P_UI.spr", 660, 500, Look::kPanel, "QWKEEPER", 1},
    {"QWKeeper_2P_UI_startbtn.spr", 70, 30, Look::kButton, "START", 0},
    {"QWKeeper_2P_UI_exitbtn.spr", 60, 20, Look::kButton, "EXIT", 0},
    {"QWKeeper_2P_UI_readybtn.spr", 70, 30, Look::kButton, "READY", 0},
    {"QWKeeper_2P_UI_getoutbtn.spr", 60, 20, Look::kButton, "OUT", 0},
    {"QWKeeper_UI_Ranking.spr", 400, 370, Look::kPanel, "RANKING", 1},
    {"QWKeeper_Rank_Todaybtn.spr", 120, 24, Look::kBox, "TODAY", 0},
    {"QWKeeper_Rank_Totalbtn.spr", 120, 24, Look::kBox, "TOTAL", 0},
};

// Labels a window's own picture carries beside the values its statics draw (window pixels,
// left-aligned, three pixels under the value's top so the small letters sit on its line).
struct PanelLabel {
  const char* art;
  int x, y;
  const char* text;
  int frame = -1;  // the one frame of a paged window that carries it; -1: every frame
};
constexpr PanelLabel kPanelLabels[] = {
    // the character page: level, job, HP, MP, experience, fame and duel score, the four stats,
    // attack, magic, defence and the free points
    {"Dialog_char.spr", 16, 106, "LV"},
    {"Dialog_char.spr", 16, 126, "JOB"},
    {"Dialog_char.spr", 16, 146, "HP"},
    {"Dialog_char.spr", 16, 166, "MP"},
    {"Dialog_char.spr", 16, 186, "EXP"},
    {"Dialog_char.spr", 16, 206, "FAME"},
    {"Dialog_char.spr", 100, 206, "PVP"},
    {"Dialog_char.spr", 16, 241, "STR"},
    {"Dialog_char.spr", 16, 261, "DEX"},
    {"Dialog_char.spr", 16, 281, "INT"},
    {"Dialog_char.spr", 16, 301, "VIT"},
    {"Dialog_char.spr", 16, 321, "ATK"},
    {"Dialog_char.spr", 16, 341, "MAG"},
    {"Dialog_char.spr", 16, 361, "DEF"},
    {"Dialog_char.spr", 16, 384, "POINTS"},
    // the options, one background frame per page as its tabs choose it (GAME 0, VIEW 3,
    // VIDEO 2), each label 24 pixels right of its box or radio. GAME: its seven switches, the
    // three volume rows (left of their tracks) and the mute box.
    {"Dialog_SetUp.spr", 173, 104, "TRADE", 0},
    {"Dialog_SetUp.spr", 328, 104, "DUEL", 0},
    {"Dialog_SetUp.spr", 483, 104, "NAMES", 0},
    {"Dialog_SetUp.spr", 173, 139, "PARTY", 0},
    {"Dialog_SetUp.spr", 328, 139, "GUILD", 0},
    {"Dialog_SetUp.spr", 483, 139, "FRIEND", 0},
    {"Dialog_SetUp.spr", 173, 174, "WHISPER", 0},
    {"Dialog_SetUp.spr", 70, 254, "ALL", 0},
    {"Dialog_SetUp.spr", 70, 280, "SOUND", 0},
    {"Dialog_SetUp.spr", 70, 306, "MUSIC", 0},
    {"Dialog_SetUp.spr", 428, 332, "MUTE", 0},
    // VIEW: the screen mode, the five sizes and the ten view switches the role keeps
    {"Dialog_SetUp.spr", 228, 99, "FULL SCREEN", 3},
    {"Dialog_SetUp.spr", 445, 99, "WINDOW", 3},
    {"Dialog_SetUp.spr", 180, 171, "1024X768", 3},
    {"Dialog_SetUp.spr", 333, 171, "1280X720", 3},
    {"Dialog_SetUp.spr", 486, 171, "1366X768", 3},
    {"Dialog_SetUp.spr", 180, 200, "1600X900", 3},
    {"Dialog_SetUp.spr", 333, 200, "1920X1080", 3},
    {"Dialog_SetUp.spr", 147, 272, "VIEW 1", 3},
    {"Dialog_SetUp.spr", 263, 272, "VIEW 2", 3},
    {"Dialog_SetUp.spr", 379, 272, "VIEW 3", 3},
    {"Dialog_SetUp.spr", 147, 301, "VIEW 4", 3},
    {"Dialog_SetUp.spr", 263, 301, "VIEW 5", 3},
    {"Dialog_SetUp.spr", 379, 301, "VIEW 6", 3},
    {"Dialog_SetUp.spr", 147, 330, "VIEW 7", 3},
    {"Dialog_SetUp.spr", 263, 330, "EFFECTS", 3},
    {"Dialog_SetUp.spr", 379, 330, "MOTION", 3},
    {"Dialog_SetUp.spr", 495, 272, "VIEW 8", 3},
    {"Dialog_SetUp.spr", 495, 301, "VIEW 9", 3},
    // VIDEO: the two capture sizes and the recording mark
    {"Dialog_SetUp.spr", 173, 99, "SMALL", 2},
    {"Dialog_SetUp.spr", 328, 99, "LARGE", 2},
    {"Dialog_SetUp.spr", 173, 157, "REC MARK", 2},
    // the skill window's free points, left of their figure
    {"Dialog_skill.spr", 124, 361, "POINTS"},
    // the title window: the points at the top right, and above the selected title's lines
    // (its bonus at y 270, its texts at 330 and 410, its progress at 368)
    {"Dialog_TitleNickName.spr", 240, 24, "POINTS"},
    {"Dialog_TitleNickName.spr", 12, 256, "BONUS"},
    {"Dialog_TitleNickName.spr", 12, 316, "ABOUT"},
    {"Dialog_TitleNickName.spr", 228, 354, "PROGRESS"},
    // the auto-hunt window's three potion thresholds, right of their radios
    {"Dialog_AutoHunt_Main.spr", 277, 152, "75%"},
    {"Dialog_AutoHunt_Main.spr", 327, 152, "50%"},
    {"Dialog_AutoHunt_Main.spr", 377, 152, "25%"},
};

Canvas Labelled(int w, int h, Canvas::Colour fill, Canvas::Colour border, std::string_view label,
                Canvas::Colour ink) {
  Canvas c(w, h, fill);
  c.Frame(0, 0, w, h, 1, border);
  const int scale = h >= 30 && Canvas::TextWidth(label, 2) + 4 <= w ? 2 : 1;
  const int tw = Canvas::TextWidth(label, scale);
  if (tw + 2 <= w && 7 * scale <= h) c.Text((w - tw) / 2, (h - 7 * scale) / 2, label, scale, ink);
  return c;
}

// A button's four looks (plain, hovered, pressed, disabled): fill, border and ink.
struct ButtonLook {
  Canvas::Colour fill, border, ink;
};
constexpr ButtonLook kButtonLooks[] = {{kMoss, kGold, kWhite},
                                       {{78, 130, 94, 255}, kGold, kWhite},
                                       {{36, 62, 46, 255}, kGold, kMist},
                                       {{90, 90, 90, 255}, kMist, kMist}};

// The entry's word at the small or large scale, 4 pixels below its top edge, so that it keeps
// clear of the key caption the client draws from 22 pixels down.
Canvas MenuEntry(int w, int h, const ButtonLook& l, std::string_view label) {
  Canvas c = Labelled(w, h, l.fill, l.border, "", l.ink);
  const int scale = Canvas::TextWidth(label, 2) + 4 <= w ? 2 : 1;
  const int tw = Canvas::TextWidth(label, scale);
  if (tw + 2 <= w) c.Text((w - tw) / 2, 4, label, scale, l.ink);
  return c;
}

// The experience bar is placed two pixels below the screen's bottom edge: its picture ends in
// two clear rows, so its frame stays whole on the screen.
Canvas ExpBarFrame() {
  constexpr int kBarWidth = 680, kBarHeight = 12;
  Canvas c(kBarWidth, kBarHeight + kExpBarClearRows, kClear);
  c.FillRect(0, 0, kBarWidth, kBarHeight, kPanel);
  c.Frame(0, 0, kBarWidth, kBarHeight, 1, kGold);
  return c;
}

std::vector<Canvas> Draw(const Art& a) {
  switch (a.look) {
    case Look::kMenuEntry: {
      std::vector<Canvas> looks;
      for (const ButtonLook& l : kButtonLooks) looks.push_back(MenuEntry(a.w, a.h, l, a.label));
      return looks;
    }
    case Look::kButton: {
      std::vector<Canvas> looks;
      for (const ButtonLook& l : kButtonLooks)
        looks.push_back(Labelled(a.w, a.h, l.fill, l.border, a.label, l.ink));
      return looks;
    }
    case Look::kBox:
      return {Labelled(a.w, a.h, kInk, kMist, a.label, kMist),
              Labelled(a.w, a.h, kGold, kMist, a.label, kInk)};
    case Look::kShopTab:
      return {Labelled(a.w, a.h, kGold, kMist, a.label, kInk),
              Labelled(a.w, a.h, kInk, kMist, a.label, kMist)};
    case Look::kTrack:
      return {Labelled(a.w, a.h, kBar, kMist, "", kMist)};
    case Look::kPanel:
      break;
  }
  Canvas panel(a.w, a.h, kPanel);
  panel.FillRect(0, 0, a.w, std::min(20, a.h), kBar);
  panel.Frame(0, 0, a.w, a.h, 1, kGold);
  if (a.label[0] != 0) panel.Text(8, 6, a.label, 1, kGold);
  return std::vector<Canvas>(static_cast<size_t>(std::max(1, a.frames)), panel);
}

// A button too small for a word carries a pictogram in its label's ink, in each of its looks.
std::vector<Canvas> PictogramButton(int w, int h, void (*draw)(Canvas&, Canvas::Colour)) {
  std::vector<Canvas> looks;
  for (const ButtonLook& l : kButtonLooks) {
    Canvas c = Labelled(w, h, l.fill, l.border, "", l.ink);
    draw(c, l.ink);
    looks.push_back(std::move(c));
  }
  return looks;
}

// The bag's gift box button (20 x 20): a parcel with its lid, ribbon and bow.
void GiftBox(Canvas& c, Canvas::Colour ink) {
  c.FillRect(3, 7, 14, 3, ink);   // lid
  c.Frame(4, 10, 12, 7, 1, ink);  // box
  c.FillRect(9, 7, 2, 10, ink);   // ribbon
  for (int k = 0; k < 3; ++k) {   // bow
    c.FillRect(6 + k, 4 + k, 1, 1, ink);
    c.FillRect(13 - k, 4 + k, 1, 1, ink);
  }
}

// The bag's trash can button (16 x 16): a bin with its lid, handle and ribs.
void TrashCan(Canvas& c, Canvas::Colour ink) {
  c.FillRect(6, 2, 4, 1, ink);   // handle
  c.FillRect(3, 3, 10, 1, ink);  // lid
  c.Frame(4, 5, 8, 9, 1, ink);   // bin
  c.FillRect(6, 7, 1, 5, ink);   // ribs
  c.FillRect(9, 7, 1, 5, ink);
}

// The minimap's small, medium and large sizes, one frame each: the small one holds only the
// title band with the size buttons and tabs, the large one the buttons at (478, 418). The map
// view, drawn before the background, shows through a clear window at (7, 27): 198 x 111 in the
// medium size, 498 x 387 in the large one.
// The plain check box, off and on. In the options its box sits 17 pixels right of a volume
// figure's static, which centres up to three digits 5 pixels into it: the picture starts 3
// pixels in, so "100" keeps clear of it.
std::vector<Canvas> CheckBoxFrames() {
  std::vector<Canvas> frames;
  for (Canvas::Colour fill : {kInk, kGold}) {
    Canvas c(16, 16, kClear);
    c.FillRect(3, 1, 13, 13, fill);
    c.Frame(3, 1, 13, 13, 1, kMist);
    frames.push_back(std::move(c));
  }
  return frames;
}

std::vector<Canvas> MinimapFrames() {
  std::vector<Canvas> frames;
  for (auto [w, h, view_w, view_h] : {std::tuple(232, 48, 0, 0), std::tuple(232, 168, 198, 111),
                                      std::tuple(532, 440, 498, 387)}) {
    Canvas frame = Draw(Art{"dialog_minimap2.spr", w, h, Look::kPanel, "MAP", 1}).front();
    frame.FillRect(7, 27, view_w, view_h, kClear);
    frames.push_back(std::move(frame));
  }
  return frames;
}

// The inventory's frames: its window, then the pictures its own drawing lays over it. Frame 6
// (11 on the extended page) is the equipment board at (104, 9) under the slots, frame 7 the
// figure's board at (10, 26), frame 8 the small shade under the figure at (28, 200) and frame 9
// the convenience panel, whose size places the panel. None of them may be a whole window: each
// lands inside the bag's own window.
// The item service window's pictures behind its cells: frame 0 frames the first cell (placed by
// its own middle, 15 above the window's), frame 11 is the look window's last cell's mark, the
// own look. The other modes' pictures are left clear.
std::vector<Canvas> ServiceCellFrames() {
  std::vector<Canvas> frames(18, Canvas(1, 1, kClear));
  Canvas first(44, 44, kClear);
  first.Frame(0, 0, 44, 44, 1, kGold);
  first.Frame(3, 3, 38, 38, 1, kMist);
  frames[0] = std::move(first);
  Canvas own(24, 28, kClear);
  own.FillCircle(12, 6, 5, Canvas::Colour{236, 200, 170, 255});
  own.FillRect(6, 12, 12, 10, kHeather);
  own.FillRect(7, 22, 4, 6, kInk);
  own.FillRect(13, 22, 4, 6, kInk);
  frames[11] = std::move(own);
  return frames;
}

// The repair window: its cell at (84, 223), where the gear to repair is put, framed and named.
std::vector<Canvas> RepairWindowFrames() {
  Canvas window =
      Draw(Art{"dialog_repair_enchant.spr", 200, 380, Look::kPanel, "REPAIR", 1}).front();
  window.FillRect(84, 223, 34, 34, kBar);
  window.Frame(82, 221, 38, 38, 1, kGold);
  window.Frame(84, 223, 34, 34, 1, kMist);
  window.Text(101 - Canvas::TextWidth("GEAR", 1) / 2, 265, "GEAR", 1, kMist);
  return {std::move(window)};
}

// The storage: its page of 5 x 8 cells of 37 at (10, 51), where the grid draws the items.
std::vector<Canvas> StorageWindowFrames() {
  Canvas window = Draw(Art{"dialog_store.spr", 205, 440, Look::kPanel, "STORE", 1}).front();
  for (int column = 0; column < 5; ++column)
    for (int row = 0; row < 8; ++row)
      window.Frame(10 + 37 * column, 51 + 37 * row, 36, 36, 1, kMist);
  return {std::move(window)};
}

// The money box: the field of its amount under the prompt, where the entry at (22, 68) types.
std::vector<Canvas> MoneyBoxFrames() {
  Canvas window = Draw(Art{"Dialog_Money_InOut.spr", 200, 120, Look::kPanel, "", 1}).front();
  window.FillRect(18, 64, 128, 20, kBar);
  window.Frame(18, 64, 128, 20, 1, kMist);
  return {std::move(window)};
}

// The FateWar's entry window: its message by the player's faction (frames 0 and 1 the first
// side's entry and its full one, 2 and 3 the second side's, 4 and 5 the third faction's entry on
// either side, 6 its full one), and under it the entry's picture: 0 before the war, with the
// war's number, 1 while the war runs, beside the JOIN or MOVE that enters it or under the full
// side's message.
std::vector<Canvas> FateWarMessageFrames() {
  static constexpr const char* kLines[8][2] = {
      {"FOR SIDE I", "THE WAR ON THE FATE MOOR"},   {"SIDE I IS FULL", "WAIT FOR THE NEXT WAR"},
      {"FOR SIDE II", "THE WAR ON THE FATE MOOR"},  {"SIDE II IS FULL", "WAIT FOR THE NEXT WAR"},
      {"FOR SIDE I", "THE WAR ON THE FATE MOOR"},   {"FOR SIDE II", "THE WAR ON THE FATE MOOR"},
      {"THE WAR IS FULL", "WAIT FOR THE NEXT WAR"}, {"", ""}};
  std::vector<Canvas> frames;
  for (const auto& lines : kLines) {
    Canvas c(272, 56, kClear);
    for (int k = 0; k < 2; ++k)
      c.Text(136 - Canvas::TextWidth(lines[k], 1) / 2, 12 + 20 * k, lines[k], 1,
             k == 0 ? kGold : kMist);
    frames.push_back(std::move(c));
  }
  return frames;
}

// Frame 0 leaves its middle free for the war's number, which the window writes there.
std::vector<Canvas> FateWarEntryTimeFrames() {
  Canvas open(120, 20, kBar), closed(120, 20, kBar);
  for (Canvas* c : {&open, &closed}) c->Frame(0, 0, 120, 20, 1, kMist);
  open.Text(6, 7, "WAR", 1, kWhite);
  open.Text(114 - Canvas::TextWidth("OPEN", 1), 7, "OPEN", 1, kWhite);
  closed.Text(60 - Canvas::TextWidth("WAR UNDER WAY", 1) / 2, 7, "WAR UNDER WAY", 1, kWhite);
  std::vector<Canvas> frames;
  frames.push_back(std::move(open));
  frames.push_back(std::move(closed));
  return frames;
}

// The store's mark round its chosen good: a gold frame over the cell (drawn 3 pixels up and
// left of it), clear inside so the icon, name and price show through.
std::vector<Canvas> ShopSelectBoxFrames() {
  Canvas box(150, 42, kClear);
  box.Frame(0, 0, 150, 42, 2, kGold);
  return {std::move(box)};
}

// The auto-hunt window's HP/MP percentage: the chosen value's frames name 10 % to 90 % (frame =
// percentage / 10 - 1), and the open list names its nine rows from 90 % at the top, one row per
// frame height less one, as the window measures them; the list then ends above the play gauge.
std::vector<Canvas> HpMpPercentFrames() {
  std::vector<Canvas> frames;
  for (int k = 1; k <= 9; ++k)
    frames.push_back(Labelled(60, 16, kPanel, kGold, std::to_string(10 * k) + "%", kWhite));
  return frames;
}

std::vector<Canvas> HpMpPercentListFrames() {
  Canvas list(60, 135, kPanel);
  list.Frame(0, 0, 60, 135, 1, kGold);
  for (int row = 0; row < 9; ++row) {
    const std::string label = std::to_string(90 - 10 * row) + "%";
    list.Text((60 - Canvas::TextWidth(label, 1)) / 2, row * 15 + 4, label, 1, kMist);
  }
  return {std::move(list)};
}

std::vector<Canvas> InventoryFrames() {
  const Canvas window = Draw(Art{"Dialog_inven.spr", 262, 436, Look::kPanel, "BAG", 1}).front();
  Canvas board(158, 222, kBar);
  board.Frame(0, 0, 158, 222, 1, kGold);
  // The basic page's slots, 39 pixels apart, as the window places its slot statics.
  for (int column = 0; column < 4; ++column)
    for (int y : {20, 61, 101, 140, 182}) board.Frame(3 + 39 * column, y, 37, 37, 1, kMist);
  Canvas extended(158, 222, kBar);
  extended.Frame(0, 0, 158, 222, 1, kGold);
  Canvas figure_board(90, 200, kBar);
  figure_board.Frame(0, 0, 90, 200, 1, kGold);
  Canvas shade(64, 8, kClear);
  shade.FillRect(4, 2, 56, 4, kMist);
  // The side panel's picture: wide enough for its entry pictures (7 pixels past the window's
  // edge, 37 wide) and, at its right end, the show button beside them.
  Canvas convenience(84, 196, kPanel);
  convenience.Frame(0, 0, 84, 196, 1, kGold);
  return {window,
          window,
          window,
          window,
          window,
          window,
          board,
          figure_board,
          std::move(shade),
          std::move(convenience),
          board,
          std::move(extended)};
}

// The bag's two hover panels beside it: frame 2 the emblem panel of slot 16's cell (white texts,
// dark), frame 3 the premium panel (its three service rows, four item rows and its dark green
// footer at 310, on parchment).
std::vector<Canvas> InventoryTickWindowFrames() {
  std::vector<Canvas> frames{Canvas(34, 34, kClear), Canvas(34, 34, kClear)};
  constexpr Canvas::Colour kParchment{236, 230, 208, 255};
  for (const auto& [w, h, fill] :
       {std::tuple{214, 230, kPanel}, std::tuple{196, 330, kParchment}}) {
    Canvas panel(w, h, fill);
    panel.Frame(0, 0, w, h, 1, kGold);
    frames.push_back(std::move(panel));
  }
  return frames;
}

// The bag's side panel, shut, lies under the window with only its right edge out, where its show
// button sits: a pull handle with a grip of short bars (a plain button there reads as the thumb
// of a scroll bar).
std::vector<Canvas> SidePanelHandleFrames() {
  std::vector<Canvas> frames;
  for (const Canvas::Colour fill :
       {kMoss, Canvas::Colour{78, 130, 94, 255}, Canvas::Colour{36, 62, 46, 255},
        Canvas::Colour{90, 90, 90, 255}}) {
    Canvas c(16, 60, fill);
    c.Frame(0, 0, 16, 60, 1, kGold);
    for (int y = 20; y <= 40; y += 5) c.FillRect(4, y, 8, 2, kGold);
    frames.push_back(std::move(c));
  }
  return frames;
}

// The key window's page tabs: for each page (keys, keypad, gamepad) its selected look, then its
// plain look; the window draws the plain ones side by side and the shown page's over them.
std::vector<Canvas> KeyConfigTabFrames() {
  std::vector<Canvas> frames;
  for (const char* label : {"KEYS", "KEYPAD", "GAMEPAD"}) {
    frames.push_back(Labelled(70, 20, kGold, kGold, label, kInk));
    frames.push_back(Labelled(70, 20, kMoss, kGold, label, kMist));
  }
  return frames;
}

// The key window: its panel, and at frame 4 a picture of one page tab, whose size the stage's
// click on the tabs reads.
std::vector<Canvas> KeyConfigWindowFrames() {
  const Canvas window =
      Draw(Art{"Dialog_KeyConfig.spr", 720, 540, Look::kPanel, "KEYS", 1}).front();
  return {window, window, window, window, KeyConfigTabFrames()[1]};
}

// The gauges: hit points, spirit points, experience on the panel, an empty frame, the bar's.
std::vector<Canvas> Gauges() {
  return {Canvas(173, 10, Canvas::Colour{200, 50, 50, 255}),
          Canvas(173, 10, Canvas::Colour{60, 110, 220, 255}), Canvas(173, 6, kGold),
          Canvas(8, 8, kClear), Canvas(680, 6, kGold)};
}

// The other pictures the system dialogs' and game dialogs' builds load (windows still to come,
// the message popups' buttons, the chat filter's boxes): plain pictures by the kind the name
// tells, so that every file the client loads is there and named in the path table.
constexpr const char* kPlainArts[] = {"btn_JQV_CHAR_INFO.spr",
                                      "btn_rarodaLink_buff_info.spr",
                                      "Btn_Emoticon_Keysetting.spr",
                                      "btn_ChatRoomAsk.spr",
                                      "btn_chatroom_info.spr",
                                      "btn_ChatRoomOption.spr",
                                      "btn_chatroom_min.spr",
                                      "btn_ChatRoomList_charinfo.spr",
                                      "btn_ChatRoomList_RM.spr",
                                      "btn_FeeReceive.spr",
                                      "btn_ChangeFee.spr",
                                      "btn_chat.spr",
                                      "btn_letter.spr",
                                      "BTN_Itemlock.spr",
                                      "Btn_Notify_Send.spr",
                                      "btn_QuestCancel.spr",
                                      "btn_quest_accept.spr",
                                      "btn_quest_cancel.spr",
                                      "btn_quest_complete.spr",
                                      "radio_4a.spr",
                                      "radio_4b.spr",
                                      "radio_4c.spr",
                                      "radio_4d.spr",
                                      "btn_ListBoxItem.spr",
                                      "btn_LQuest_Accept.spr",
                                      "btn_LQuest_Cancel.spr",
                                      "btn_LQuest_Complete.spr",
                                      "radio_LetterQuest_Auto.spr",
                                      "radio_6a.spr",
                                      "radio_6b.spr",
                                      "radio_6c.spr",
                                      "radio_6d.spr",
                                      "btn_BloodSeed_Exchange.spr",
                                      "radio_Eye.spr",
                                      "radio_Hair.spr",
                                      "radio_skin.spr",
                                      "btn_Reset.spr",
                                      "btn_Equip_Clear.spr",
                                      "btn_ChangeOk.spr",
                                      "Dialog_SelectBox.spr",
                                      "auction_displaystand.spr",
                                      "auction_selectbox.spr",
                                      "auctionselectitem.spr",
                                      "btn_ChatTarget_Master_Renewal.spr",
                                      "btn_Dialog_Cancel.spr",
                                      "btn_GameEnd.spr",
                                      "btn_GoSelectChar.spr",
                                      "btn_KeyConfig.spr",
                                      "btn_Lock.spr",
                                      "btn_SeleteBoxItemSend.spr",
                                      "btn_SeleteBoxclose.spr",
                                      "btn_auction_background_highlight_charge.spr",
                                      "btn_auction_buy.spr",
                                      "btn_auction_item_color_charge.spr",
                                      "btn_auction_item_impeye_move.spr",
                                      "btn_auction_item_impeye_search.spr",
                                      "btn_auction_item_level_buy.spr",
                                      "btn_auction_item_level_sell.spr",
                                      "btn_auction_item_limit_sell.spr",
                                      "btn_auction_item_limite_time.spr",
                                      "btn_auction_item_name_buy.spr",
                                      "btn_auction_item_name_sell.spr",
                                      "btn_auction_item_price_buy.spr",
                                      "btn_auction_item_price_sell.spr",
                                      "btn_auction_item_seller_impeye.spr",
                                      "btn_auction_page_left.spr",
                                      "btn_auction_page_right.spr",
                                      "btn_auction_register_first_charge.spr",
                                      "btn_auction_register_max_charge.spr",
                                      "btn_auction_register_period_charge.spr",
                                      "btn_auction_sell.spr",
                                      "btn_auction_sell_page_left.spr",
                                      "btn_auction_sell_page_right.spr",
                                      "btn_auction_takeback.spr",
                                      "btn_auctionclose.spr",
                                      "btn_aucton_search.spr",
                                      "btn_cancel2.spr",
                                      "btn_chattarget_system_Renewal.spr",
                                      "btn_combobox_Auction.spr",
                                      "btn_combobox_Auction2.spr",
                                      "btn_recycle_main_DropDown.spr",
                                      "btn_recycle_main_Off.spr",
                                      "btn_recycle_main_Ok.spr",
                                      "check_chatshow_alli_ReS3.spr",
                                      "check_chatshow_guild_ReS3.spr",
                                      "check_chatshow_info_ReS3.spr",
                                      "check_chatshow_master_ReS3.spr",
                                      "check_chatshow_normal_ReS3.spr",
                                      "check_chatshow_party_ReS3.spr",
                                      "check_chatshow_whisper_ReS3.spr",
                                      "dialog_auction_buy.spr",
                                      "dialog_auction_impeye.spr",
                                      "dialog_auction_sell.spr",
                                      "dialog_cash_buy.spr",
                                      "dialog_recycle_main.spr",
                                      "iteminfo.spr",
                                      "radio_auction_buy.spr",
                                      "radio_auction_sell.spr",
                                      "radio_guide_pocket.spr",
                                      "radio_guide_pocket2.spr",
                                      "selectboxcho.spr",
                                      "yangyak_help.spr",
                                      "Btn_ChaosWar_Confirm.spr",
                                      "Btn_SellCancel.spr",
                                      "Btn_SellStart.spr",
                                      "Btn_questcall_close.spr",
                                      "Btn_questcall_open.spr",
                                      "btn_BloodSeed_Select.spr",
                                      "btn_CashshopMessage.spr",
                                      "btn_ChangeRatioCancle.spr",
                                      "btn_ChangeRatioConfirm.spr",
                                      "btn_ChangeRatioDropdown.spr",
                                      "btn_ChatTarget_Master2_Renewal.spr",
                                      "btn_CommitShopApply.spr",
                                      "btn_CommitShopOpen.spr",
                                      "btn_Enchant.spr",
                                      "btn_Enchant_Equip.spr",
                                      "btn_Enchant_Repair.spr",
                                      "btn_FollowerInvite.spr",
                                      "btn_FollowerKickOut.spr",
                                      "btn_FollowerLeave.spr",
                                      "btn_Guild_Create.spr",
                                      "btn_Guild_ImgAdd.spr",
                                      "btn_Guild_ImgCancel.spr",
                                      "btn_Guild_Info.spr",
                                      "btn_Hide_Renewal.spr",
                                      "btn_Mail_Send.spr",
                                      "btn_No.spr",
                                      "btn_PartyAdd.spr",
                                      "btn_PartyAway.spr",
                                      "btn_Partycomison.spr",
                                      "btn_Send.spr",
                                      "btn_Show_Renewal.spr",
                                      "btn_Yes.spr",
                                      "btn_alliguildpurge.spr",
                                      "btn_alliout.spr",
                                      "btn_chatroom.spr",
                                      "btn_chattarget_all2_Renewal.spr",
                                      "btn_chattarget_alli2_Renewal.spr",
                                      "btn_chattarget_guild2_Renewal.spr",
                                      "btn_chattarget_party2_Renewal.spr",
                                      "btn_chattarget_system2_Renewal.spr",
                                      "btn_combobox_CashShopLimitedItem.spr",
                                      "btn_faction_Frend.spr",
                                      "btn_guild_change_ok.spr",
                                      "btn_info_Renewal.spr",
                                      "btn_job_Frend.spr",
                                      "btn_jomiyang.spr",
                                      "btn_msg_checkpost.spr",
                                      "btn_partyPurge.spr",
                                      "btn_recv_item.spr",
                                      "btn_sliverbox.spr",
                                      "btn_sliverbox_gogo.spr",
                                      "btn_soulshop_Renewal.spr",
                                      "check_alliinfo.spr",
                                      "radio_1g.spr",
                                      "radio_7a.spr",
                                      "radio_Ex_5A.spr",
                                      "radio_Ex_5B.spr",
                                      "radio_Rank_admin.spr",
                                      "radio_Rank_boss.spr",
                                      "radio_Rank_sboss.spr",
                                      "radio_follower.spr",
                                      "radio_graduate.spr",
                                      "radio_sort_1e.spr",
                                      "radio_sort_1f.spr"};

// Pictures of the shared table whose look no window of the world shows yet: loaded, but clear,
// so that the screens show what they showed before the table held them.
constexpr const char* kClearArts[] = {"1000suyohwaSeleteBTN.spr",
                                      "7th_Event_shop_Selectbtn.spr",
                                      "Blank_Socket.spr",
                                      "ChaosWar_Result_LoseMark.spr",
                                      "ChaosWar_Result_WinMark.spr",
                                      "Dialog_Infdun_EndRank.spr",
                                      "Dialog_Infdun_EnterRank.spr",
                                      "Dialog_JQV_Soul_Skill.spr",
                                      "Dialog_Quick_Hide_Renewal.spr",
                                      "Dialog_ShortCut_Hide_Renewal.spr",
                                      "Dialog_jomiyang.spr",
                                      "Dialog_quickslot2_Renewal.spr",
                                      "Dialog_quickslot_Renewal.spr",
                                      "Dialog_shortcut0_Renewal.spr",
                                      "Dialog_shortcut2_Renewal.spr",
                                      "Dialog_shortcut_Renewal.spr",
                                      "HELL_ENTER_PRICE.spr",
                                      "HELL_SELECTBOX.spr",
                                      "PersonalShop_select.spr",
                                      "Pet_Exp_Number.spr",
                                      "Recommend_Cash_ItemBG.spr",
                                      "SItem.spr",
                                      "Static_FB_ResultMessage.spr",
                                      "TitleNickName_Equiped.spr",
                                      "UserInfoHide.spr",
                                      "cash_charge_close1.spr",
                                      "cash_charge_close2.spr",
                                      "cash_charge_close3.spr",
                                      "icon_inven_expert.spr",
                                      "ime_Renewal.spr",
                                      "img_ItemGrade_Box.spr",
                                      "img_Slot_Block.spr",
                                      "img_Tag_Active.spr",
                                      "img_Tag_Enable.spr",
                                      "img_lookchange_mark.spr",
                                      "img_lookchange_select.spr",
                                      "interface_GiftBox.spr",
                                      "item_shadow.spr",
                                      "slot_Close.spr",
                                      "static_Secret.spr"};

// A plain picture's look and size by its name.
Art PlainArt(const char* name) {
  const std::string_view n(name);
  auto starts = [&](std::string_view p) {
    return n.size() >= p.size() && std::equal(p.begin(), p.end(), n.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) ==
                    std::tolower(static_cast<unsigned char>(b));
           });
  };
  if (starts("check_") || starts("radio_")) return {name, 40, 16, Look::kBox, "", 0};
  if (starts("btn_combobox")) return {name, 18, 18, Look::kButton, "", 0};
  if (starts("btn_")) return {name, 60, 22, Look::kButton, "", 0};
  return {name, 260, 200, Look::kPanel, "", 1};
}

// The card album's slot shadows: 0 a card's drop shadow (its width centres the pin's shadow),
// 1 the equip places' backing and 2 the card places' backing (both drawn see-through, so an
// empty place reads as a place), 3 the pin's shadow, drawn 4 pixels below the slot's top at its
// middle.
std::vector<Canvas> AlbumShadowFrames() {
  constexpr Canvas::Colour kBacking{40, 48, 72, 255};
  Canvas drop(126, 194, Canvas::Colour{0, 0, 0, 90});
  Canvas equip(126, 194, kBacking);
  Canvas card(120, 190, kBacking);
  card.Frame(0, 0, 120, 190, 1, kMist);
  Canvas pin(12, 6, Canvas::Colour{0, 0, 0, 0});
  pin.FillRect(1, 1, 10, 4, Canvas::Colour{0, 0, 0, 140});
  return {drop, equip, card, pin};
}

// The two equipped cards' frames, one per place: an outline round the card with its word above
// it, clear inside so that the card drawn over it shows. Frames 2 and 3 are the clasps drawn
// over each equipped card 27 pixels down, at its left edge and 108 pixels right of it: 18
// pixels wide, so that they stay on the card's own 126.
std::vector<Canvas> AlbumEquipFrames() {
  constexpr Canvas::Colour kClear{0, 0, 0, 0};
  Canvas frame(126, 206, kClear);
  frame.Frame(0, 10, 126, 196, 1, kGold);
  frame.Text((126 - Canvas::TextWidth("EQUIP", 1)) / 2, 1, "EQUIP", 1, kGold);
  Canvas left(18, 140, kClear);
  left.FillRect(0, 0, 2, 140, kGold);
  left.FillRect(0, 0, 10, 2, kGold);
  left.FillRect(0, 138, 10, 2, kGold);
  Canvas right(18, 140, kClear);
  right.FillRect(16, 0, 2, 140, kGold);
  right.FillRect(8, 0, 10, 2, kGold);
  right.FillRect(8, 138, 10, 2, kGold);
  return {frame, frame, left, right};
}

// The skill window's level steps draw frame 2 for a row without a skill, for no points left and
// while pressed: that frame is the greyed look, so an empty row's steps read as out of use.
std::vector<Canvas> SkillStepFrames(const std::string& name) {
  const char* label = name == "btn_plus.spr" ? "+" : "-";
  // Frame 2 is the look of a row that cannot step (no skill in it, or no points left): a faint
  // mark on the window, so that the rows without a skill read as empty.
  constexpr ButtonLook kCannotStep{{28, 34, 52, 255}, {48, 56, 80, 255}, {60, 68, 94, 255}};
  std::vector<Canvas> looks;
  for (const ButtonLook& l : {kButtonLooks[0], kButtonLooks[1], kCannotStep, kButtonLooks[3]})
    looks.push_back(Labelled(16, 16, l.fill, l.border, label, l.ink));
  return looks;
}

// The key window's keyboard picture, drawn half see-through over the key cells: frame 0 from
// (42, 299) of the window on the keyboard page, frame 1 from (289, 361) on the keypad page.
// Each key is an outline just inside its cell with its caption at the bottom.
struct KeyCell {
  int x, y, w;
  const char* caption;
};

void DrawKeyCells(Canvas& c, int ox, int oy, const std::vector<KeyCell>& cells) {
  for (const KeyCell& k : cells) {
    // A pixel inside the cell: the pictures start a pixel right of and below the first cells.
    c.Frame(k.x - ox + 1, k.y - oy + 1, k.w - 2, 35, 1, kMist);
    c.Text(k.x - ox + 2, k.y - oy + 28, k.caption, 1, kMist);
  }
}

std::vector<Canvas> KeyConfigPrintFrames() {
  std::vector<KeyCell> keys;
  auto row = [&](int x, int y, std::initializer_list<const char*> captions) {
    for (const char* caption : captions) {
      keys.push_back({x, y, 34, caption});
      x += 34;
    }
  };
  // The cells of the key window's keyboard page, in the key table's rows.
  row(109, 298, {"F1", "F2", "F3", "F4"});
  row(262, 298, {"F5", "F6", "F7", "F8"});
  row(41, 347, {"`", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "\\"});
  row(92, 385, {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]"});
  row(109, 422, {"A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'"});
  row(68, 459, {"SHIFT"});
  row(126, 459, {"Z", "X", "C", "V", "B", "N", "M", ",", ".", "/"});
  row(492, 459, {"SHIFT"});
  row(50, 496, {"CTRL"});
  row(134, 496, {"ALT"});
  keys.push_back({212, 496, 134, "SPACE"});
  row(389, 496, {"ALT"});
  row(508, 496, {"CTRL"});
  row(568, 347, {"INS", "HOME", "PGUP"});
  row(568, 385, {"DEL", "END", "PGDN"});
  row(49, 385, {"TAB"});
  Canvas keyboard(630, 236, Canvas::Colour{0, 0, 0, 0});
  DrawKeyCells(keyboard, 42, 299, keys);
  std::vector<KeyCell> pad;
  const char* const digits[] = {"7", "8", "9", "4", "5", "6", "1", "2", "3"};
  for (int i = 0; i < 9; ++i)
    pad.push_back({288 + 34 * (i % 3), 360 + 37 * (i / 3), 34, digits[i]});
  pad.push_back({305, 472, 34, "0"});
  Canvas keypad(104, 150, Canvas::Colour{0, 0, 0, 0});
  DrawKeyCells(keypad, 289, 361, pad);
  return {keyboard, keypad};
}

// The actions' icons, frame n for action n: one or two words of what the action does, each
// line at most five letters so that it fits the 32-pixel icon.
std::vector<Canvas> KeyConfigActionFrames() {
  std::vector<Canvas> frames;
  for (int action = 0; action < kKeyActions; ++action) {
    const KeyActionCaption caption = KeyActionCaptionOf(action);
    Canvas c(32, 32, kMoss);
    c.Frame(0, 0, 32, 32, 1, kGold);
    const int top = caption.second.empty() ? 8 : 4;
    c.Text((32 - Canvas::TextWidth(caption.first, 1)) / 2, top, caption.first, 1, kWhite);
    c.Text((32 - Canvas::TextWidth(caption.second, 1)) / 2, top + 10, caption.second, 1, kWhite);
    frames.push_back(std::move(c));
  }
  return frames;
}

}  // namespace

KeyActionCaption KeyActionCaptionOf(int action) {
  // The windows of the menu bar keep the words of the menu entries' key captions.
  static const std::pair<int, KeyActionCaption> kWords[] = {
      {0, {"STAT", ""}},      {1, {"BAG", ""}},        {2, {"MINI", "MAP"}},  {3, {"QST", ""}},
      {4, {"SKL", ""}},       {5, {"FRND", ""}},       {6, {"STAL", ""}},     {7, {"EMO", "LIST"}},
      {8, {"BST", ""}},       {9, {"ATK", "TALK"}},    {10, {"SIT", ""}},     {11, {"PICK", "UP"}},
      {12, {"FORM", ""}},     {13, {"CARD", ""}},      {39, {"VIEW", ""}},    {40, {"KEYS", ""}},
      {41, {"MAP", ""}},      {42, {"HELP", ""}},      {43, {"CHAT", "TAB"}}, {44, {"WHSPR", ""}},
      {45, {"FRND", ""}},     {46, {"GLD", ""}},       {47, {"MAIL", "BOX"}}, {48, {"MAIL", ""}},
      {49, {"CHAT", "ROOM"}}, {50, {"GUILD", "CAFE"}}, {56, {"PET", ""}},     {57, {"PET", "<"}},
      {58, {"PET", ">"}},     {59, {"SLOT", "19"}},    {60, {"SCAN", ""}},    {61, {"GAME", ""}},
      {62, {"HOT", "KEYS"}},  {63, {"ALBM", "<"}},     {64, {"ALBM", ">"}},   {65, {"ALBM", ""}},
      {66, {"BUFF", ""}}};
  if (action >= 14 && action <= 31) return {"SLOT", std::to_string(action - 13)};
  if (action >= 32 && action <= 38) return {"EMO", std::to_string(action - 31)};
  if (action >= 51 && action <= 55) return {"PARTY", std::to_string(action - 50)};
  for (const auto& [n, words] : kWords)
    if (n == action) return words;
  return {};
}

const std::vector<std::string>& DialogSpriteNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all = {"HpSpExp_ReS3.spr",
                                    "scrollbar.spr",
                                    "Chat_ScrollBar_Renewal.spr",
                                    "Dialog_Exp_ReS3.spr",
                                    "check_1.spr",
                                    "Btn_GiftBox.spr",
                                    "GarBage.spr",
                                    "spr_Seance_Album_Shadow.spr",
                                    "spr_Seance_Album_Equip.spr",
                                    "slot_Dialog.spr",
                                    "img_Dailymission_NoticeBackGround.spr",
                                    "img_Dailymission_NoticeString.spr",
                                    "shop_selectbox.spr",
                                    "Inven_tick_windows.spr"};
    for (const Art& a : kArts) all.emplace_back(a.name);
    for (const char* name : kPlainArts) all.emplace_back(name);
    for (const char* name : kClearArts) all.emplace_back(name);
    return all;
  }();
  return names;
}

// A list's scroll bar: 0-2 the up arrow (plain, hovered, pressed), 3-5 the down arrow, 6 the
// thumb, stretched, and 7 the track, stretched (only the chat window draws a track).
std::vector<Canvas> ScrollBarFrames() {
  std::vector<Canvas> frames;
  for (const bool down : {false, true})
    for (const ButtonLook& l : {kButtonLooks[0], kButtonLooks[1], kButtonLooks[2]}) {
      Canvas c(16, 16, l.fill);
      c.Frame(0, 0, 16, 16, 1, l.border);
      for (int r = 0; r < 4; ++r) c.FillRect(7 - r, down ? 10 - r : 5 + r, 2 * r + 2, 1, l.ink);
      frames.push_back(c);
    }
  Canvas thumb(16, 16, kGold);
  thumb.Frame(0, 0, 16, 16, 1, kMoss);
  frames.push_back(thumb);
  frames.emplace_back(16, 16, Canvas::Colour{20, 30, 24, 255});
  return frames;
}

// The daily missions' banner: six bounce frames of a pale board, narrow to wide, tall enough
// for the mission line that the client writes 35 pixels below its centre in dark ink.
std::vector<Canvas> MissionNoticeBackgroundFrames() {
  std::vector<Canvas> frames;
  for (int f = 0; f < kMissionNoticeFrames; ++f) {
    const int w = kMissionNoticeWidth - (kMissionNoticeFrames - 1 - f) * 48;
    Canvas c(w, kMissionNoticeHeight, kMissionNoticeParchment);
    c.Frame(0, 0, w, kMissionNoticeHeight, 2, kGold);
    frames.push_back(std::move(c));
  }
  return frames;
}

// The banner's words on a clear ground: the new missions' headline, the mark before each
// mission, the all-done headline, and the all-done line in two halves that the client centres
// 95 pixels apart, so the first ends where the second begins.
std::vector<Canvas> MissionNoticeStringFrames() {
  auto words = [](int w, std::string_view text, int scale, int x) {
    Canvas c(w, 8 * scale, kClear);
    c.Text(x, 0, text, scale, kHeather);
    return c;
  };
  std::vector<Canvas> frames;
  frames.push_back(words(Canvas::TextWidth("TODAY'S MISSIONS", 2), "TODAY'S MISSIONS", 2, 0));
  // The mark's top is 3 pixels above the text's: its diamond sits low, beside the letters.
  Canvas mark(kMissionMarkSide, kMissionMarkHeight, kClear);
  const int top = kMissionMarkHeight - kMissionMarkSide;
  for (int r = 0; r < kMissionMarkSide / 2; ++r)
    mark.FillRect(kMissionMarkSide / 2 - 1 - r, top + r, 2 * r + 2, 1, kHeather);
  for (int r = 0; r < kMissionMarkSide / 2 - 1; ++r)
    mark.FillRect(r + 1, top + kMissionMarkSide / 2 + r, kMissionMarkSide - 2 - 2 * r, 1, kHeather);
  frames.push_back(std::move(mark));
  frames.push_back(words(Canvas::TextWidth("ALL MISSIONS DONE", 2), "ALL MISSIONS DONE", 2, 0));
  // The first half spans the centre +-80 with its words at its right end; the second, 30 wide
  // about centre + 95, begins at centre + 80.
  constexpr std::string_view kFirst = "TOKENS WAIT IN THE ";
  frames.push_back(words(160, kFirst, 1, 160 - Canvas::TextWidth(kFirst, 1)));
  frames.push_back(words(30, "BAG", 1, 0));
  return frames;
}

std::optional<std::vector<Canvas>> DialogArt(const std::string& name) {
  if (name == "img_Dailymission_NoticeBackGround.spr") return MissionNoticeBackgroundFrames();
  if (name == "img_Dailymission_NoticeString.spr") return MissionNoticeStringFrames();
  if (name == "HpSpExp_ReS3.spr") return Gauges();
  if (name == "check_1.spr") return CheckBoxFrames();
  if (name == "scrollbar.spr" || name == "Chat_ScrollBar_Renewal.spr") return ScrollBarFrames();
  if (name == "dialog_minimap2.spr") return MinimapFrames();
  if (name == "Dialog_inven.spr") return InventoryFrames();
  if (name == "Inven_tick_windows.spr") return InventoryTickWindowFrames();
  if (name == "dialog_repair_enchant.spr") return RepairWindowFrames();
  if (name == "dialog_store.spr") return StorageWindowFrames();
  if (name == "Static_FB_Message.spr") return FateWarMessageFrames();
  if (name == "Static_FB_Time.spr") return FateWarEntryTimeFrames();
  if (name == "shop_selectbox.spr") return ShopSelectBoxFrames();
  if (name == "Btn_HPMPSet_Select.spr") return HpMpPercentFrames();
  if (name == "Dialog_HPMPSet_Scroll.spr") return HpMpPercentListFrames();
  if (name == "Dialog_Money_InOut.spr") return MoneyBoxFrames();
  if (name == "slot_Dialog.spr") return ServiceCellFrames();
  if (name == "btn_inven_expert_show.spr") return SidePanelHandleFrames();
  if (name == "Btn_KeyConfig_Tab.spr") return KeyConfigTabFrames();
  if (name == "Dialog_KeyConfig.spr") return KeyConfigWindowFrames();
  if (name == "Btn_GiftBox.spr") return PictogramButton(20, 20, GiftBox);
  if (name == "GarBage.spr") return PictogramButton(16, 16, TrashCan);
  if (name == "spr_ShortCutPrint.spr") return KeyCaptionFrames();
  if (name == "Dialog_Exp_ReS3.spr") return std::vector<Canvas>{ExpBarFrame()};
  if (name == "spr_KeyConfigPrint.spr") return KeyConfigPrintFrames();
  if (name == "spr_KeyConfigAction.spr") return KeyConfigActionFrames();
  if (name == "btn_plus.spr" || name == "btn_minus.spr") return SkillStepFrames(name);
  if (name == "spr_Seance_Album_Shadow.spr") return AlbumShadowFrames();
  if (name == "spr_Seance_Album_Equip.spr") return AlbumEquipFrames();
  for (const Art& a : kArts) {
    if (name != a.name) continue;
    std::vector<Canvas> frames = Draw(a);
    for (const PanelLabel& l : kPanelLabels)
      if (name == l.art)
        for (size_t f = 0; f < frames.size(); ++f)
          if (l.frame < 0 || static_cast<size_t>(l.frame) == f)
            frames[f].Text(l.x, l.y, l.text, 1, kMist);
    return frames;
  }
  for (const char* plain : kPlainArts)
    if (name == plain) return Draw(PlainArt(plain));
  for (const char* clear : kClearArts)
    if (name == clear) return std::vector<Canvas>{Canvas(34, 34, kClear)};
  return std::nullopt;
}

std::vector<Canvas> KeyCaptionFrames() {
  // The captions in the key table's order; the longer names shortened to fit 34 pixels.
  static constexpr const char* kCaptions[] = {
      "F1",  "F2",   "F3",  "F4",   "F5",   "F6",  "F7",  "F8",   "`",     "1",     "2",   "3",
      "4",   "5",    "6",   "7",    "8",    "9",   "0",   "-",    "=",     "\\",    "Q",   "W",
      "E",   "R",    "T",   "Y",    "U",    "I",   "O",   "P",    "[",     "]",     "A",   "S",
      "D",   "F",    "G",   "H",    "J",    "K",   "L",   ";",    "'",     "SHIFT", "Z",   "X",
      "C",   "V",    "B",   "N",    "M",    ",",   ".",   "/",    "SHIFT", "CTRL",  "ALT", "SPACE",
      "ALT", "CTRL", "INS", "HOME", "PGUP", "DEL", "END", "PGDN", ""};
  std::vector<Canvas> frames;
  for (const char* caption : kCaptions) {
    const std::string_view text(caption);
    // Tab has no caption: a frame the client finds but that shows nothing.
    if (text.empty()) {
      frames.emplace_back(1, 1, Canvas::Colour{0, 0, 0, 0});
      continue;
    }
    const int w = Canvas::TextWidth(text, 1) + 3;
    Canvas c(w, 11, Canvas::Colour{24, 28, 44, 220});
    c.Frame(0, 0, w, 11, 1, kMist);
    c.Text(2, 2, text, 1, kGold);
    frames.push_back(std::move(c));
  }
  return frames;
}

std::vector<Canvas> SkillIconFrames() {
  constexpr int kFrames = 540;
  constexpr int kSide = 24;
  std::vector<Canvas> frames;
  frames.reserve(kFrames);
  for (int f = 0; f < kFrames; ++f) {
    // Neighbouring frames differ in colour, so a wrong frame shows.
    const Canvas::Colour fill{static_cast<uint8_t>(60 + (f * 37) % 160),
                              static_cast<uint8_t>(60 + (f * 53) % 160),
                              static_cast<uint8_t>(60 + (f * 71) % 160), 255};
    frames.push_back(Labelled(kSide, kSide, fill, kGold, "", kWhite));
  }
  return frames;
}

}  // namespace vaelmoor::world
