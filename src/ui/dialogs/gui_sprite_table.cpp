/*
 * Ties picture file names to numbered slots of the shared sprite table, so that a dialog can ask
 * for a picture, or its size, by file name. Two constant lists hold the pairs: LoadGuiSpriteFiles
 * walks the list it is given to load the slots, and the lookups by name walk both. A name resolves
 * to its slot at any time, since that needs only the lists, but a size is real only once the file
 * has been loaded. Nothing here keeps state of its own; the loaded pictures live in the shared
 * table.
 */
#include "ui/dialogs/gui_sprite_table.h"

#include <array>
#include <cstddef>

#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {
namespace {

// Rows run in rising slot order with gaps, from 2 to 899. The search does not rely on that order,
// but it makes a number used twice easy to spot. A slot number stands in one row only across both
// lists: with a second row, both loads would go to the same slot and both file names would lead to
// whatever it then held. A new row also needs a slot below kGlobalSpriteCount, or GuiSprite
// returns null for it.
constexpr GuiSpriteFile kSystemFiles[] = {
    {2, u"Dialog_Chat_ReS3.spr"},
    {66, u"check_1.spr"},
    {186, u"btn_Cancel.spr"},
    {233, u"Dialog_setting.spr"},
    {234, u"Radio_Setting.spr"},
    {236, u"btn_KeyConfig.spr"},
    {237, u"btn_GameEnd.spr"},
    {238, u"btn_GoSelectChar.spr"},
    {239, u"btn_CloseDialog.spr"},
    {260, u"Dialog_Message.spr"},
    {261, u"btn_ok.spr"},
    {266, u"iteminfo.spr"},
    {280, u"chatBalloon_Renewal.spr"},
    {301, u"btn_cancel2.spr"},
    {421, u"btn_blockaccountinfo.spr"},
    {513, u"btn_dialog_start.spr"},
    {514, u"btn_Dialog_Cancel.spr"},
    {515, u"btn_dialog_close.spr"},
    {516, u"BTN_Itemlock.spr"},
    {567, u"Dialog_MessageServer.spr"},
    {649, u"Dialog_Setting_new.spr"},
    {650, u"Dialog_Setting_new2.spr"},
    {651, u"btn_Setting_GameSetting.spr"},
    {652, u"btn_Setting_Help.spr"},
    {653, u"btn_Setting_KeyConfig.spr"},
    {654, u"btn_Setting_Channelselect.spr"},
    {655, u"btn_Setting_GameEnd.spr"},
    {656, u"btn_exit_hangchun.spr"},
    {657, u"Dialog_SetUp.spr"},
    {658, u"btn_Setup_ok.spr"},
    {659, u"btn_Setup_cancle.spr"},
    {660, u"radio_Setup.spr"},
    {661, u"radio_Graphic.spr"},
    {662, u"radio_Avi.spr"},
    {663, u"soundslider.spr"},
    {664, u"Dialog_AviInfo.spr"},
    {673, u"yangyak_help.spr"},
    {685, u"btn_searchOK.spr"},
    {686, u"btn_searchSTOP.spr"},
    {690, u"radio_guide_pocket.spr"},
    {691, u"radio_guide_pocket2.spr"},
    {784, u"Dialog_SelectBox.spr"},
    {785, u"btn_SeleteBoxItemSend.spr"},
    {786, u"btn_SeleteBoxclose.spr"},
    {787, u"selectboxcho.spr"},
    {815, u"white.spr"},
    {816, u"Static_GameInfoTab.spr"},
    {817, u"dialog_auction_buy.spr"},
    {818, u"btn_aucton_search.spr"},
    {819, u"btn_auction_buy.spr"},
    {820, u"btn_auctionclose.spr"},
    {821, u"btn_auction_item_name_buy.spr"},
    {822, u"btn_auction_item_level_buy.spr"},
    {823, u"btn_auction_item_price_buy.spr"},
    {824, u"btn_auction_item_limite_time.spr"},
    {825, u"btn_auction_page_right.spr"},
    {826, u"btn_auction_page_left.spr"},
    {827, u"btn_combobox_Auction.spr"},
    {828, u"radio_auction_sell.spr"},
    {829, u"radio_auction_buy.spr"},
    {830, u"dialog_auction_sell.spr"},
    {831, u"btn_auction_sell.spr"},
    {832, u"btn_auction_register_period_charge.spr"},
    {833, u"btn_auction_item_color_charge.spr"},
    {834, u"btn_auction_register_max_charge.spr"},
    {835, u"btn_auction_register_first_charge.spr"},
    {836, u"btn_auction_background_highlight_charge.spr"},
    {837, u"btn_auction_item_name_sell.spr"},
    {838, u"btn_auction_item_level_sell.spr"},
    {839, u"btn_auction_item_price_sell.spr"},
    {840, u"btn_auction_item_limit_sell.spr"},
    {841, u"btn_auction_sell_page_right.spr"},
    {842, u"btn_auction_sell_page_left.spr"},
    {843, u"btn_auction_takeback.spr"},
    {844, u"btn_combobox_Auction2.spr"},
    {845, u"auction_selectbox.spr"},
    {846, u"auctionselectitem.spr"},
    {847, u"dialog_cash_buy.spr"},
    {848, u"btn_buy_ok.spr"},
    {849, u"btn_buy_cancel.spr"},
    {850, u"auction_displaystand.spr"},
    {851, u"dialog_recycle_main.spr"},
    {852, u"btn_recycle_main_DropDown.spr"},
    {853, u"btn_recycle_main_Ok.spr"},
    {854, u"btn_recycle_main_Off.spr"},
    {858, u"dialog_auction_impeye.spr"},
    {859, u"btn_auction_item_seller_impeye.spr"},
    {860, u"btn_auction_item_impeye_search.spr"},
    {861, u"btn_auction_item_impeye_move.spr"},
    {893, u"Dialog_Money_InOut.spr"},
    {894, u"btn_Money_In.spr"},
    {895, u"btn_Money_Out.spr"},
    {896, u"btn_Lock.spr"},
    {897, u"btn_Money_All.spr"},
    {898, u"btn_OK_w42.spr"},
    {899, u"btn_Cancel_w42.spr"},
};

// Rows are grouped by window, so the slot numbers jump: 687 stands between 33 and 34. A file name
// may repeat where a slot number may not. The file tab_NpcShop_Category.spr fills slots 287 to
// 291, but a lookup by that name stops at the first row and gives 287, so code that wants one of
// the other four has to use its number.
constexpr GuiSpriteFile kGameFiles[] = {
    // the chat area
    {3, u"list_Chat_ReS3.spr"},
    {4, u"btn_chatSize_ReS3.spr"},
    {7, u"Dialog_chattarget_Renewal.spr"},
    {8, u"btn_chattarget_guild_Renewal.spr"},
    {9, u"btn_chattarget_party_Renewal.spr"},
    {10, u"btn_chattarget_whisper_Renewal.spr"},
    {11, u"btn_chattarget_all_Renewal.spr"},
    {12, u"btn_chattarget_alli_Renewal.spr"},
    {15, u"btn_chattarget_whisper2_Renewal.spr"},
    {111, u"btn_ChatTarget_Master_Renewal.spr"},
    {113, u"check_chatshow_master_ReS3.spr"},
    {447, u"check_chatshow_normal_ReS3.spr"},
    {448, u"check_chatshow_whisper_ReS3.spr"},
    {449, u"check_chatshow_party_ReS3.spr"},
    {450, u"check_chatshow_guild_ReS3.spr"},
    {451, u"check_chatshow_alli_ReS3.spr"},
    {453, u"btn_chattarget_system_Renewal.spr"},
    {1087, u"check_chatshow_info_ReS3.spr"},
    // the information window, the character panel and the gauges
    {20, u"Dialog_info_Renewal.spr"},
    {21, u"btn_info_char_Renewal.spr"},
    {22, u"btn_info_inven_Renewal.spr"},
    {23, u"btn_info_skill_Renewal.spr"},
    {24, u"btn_info_quest_Renewal.spr"},
    {25, u"btn_info_interchange_Renewal.spr"},
    {26, u"btn_info_guildcafe_Renewal.spr"},
    {27, u"btn_info_monsterinfo_Renewal.spr"},
    {28, u"btn_info_emoticon_Renewal.spr"},
    {29, u"btn_info_shop_Renewal.spr"},
    {30, u"btn_info_setting_Renewal.spr"},
    {31, u"btn_info_appendixgame_Renewal.spr"},
    {32, u"btn_info_seancealbum_Renewal.spr"},
    {33, u"btn_info_Encyclopedia_Renewal.spr"},
    {687, u"btn_info_guildwindow_Renewal.spr"},
    {34, u"Dialog_charinfo.spr"},
    {35, u"HpSpExp_ReS3.spr"},
    {493, u"btn_SeanceArrowUp.spr"},
    {494, u"btn_SeanceArrowDown.spr"},
    // the inventory, its extension chooser and the skill window
    {192, u"Dialog_inven.spr"},
    {193, u"btn_invenItemAdd.spr"},
    {195, u"radio_5a.spr"},
    {196, u"radio_5b.spr"},
    {197, u"radio_5c.spr"},
    {198, u"radio_5d.spr"},
    {199, u"radio_5e.spr"},
    {201, u"Dialog_skill.spr"},
    {256, u"btn_plus.spr"},
    {257, u"btn_minus.spr"},
    {415, u"btn_ok2.spr"},
    {416, u"btn_cancel22.spr"},
    {542, u"Btn_GiftBox.spr"},
    {544, u"GarBage.spr"},
    {619, u"btn_inven_extend.spr"},
    {679, u"btn_RarOda.spr"},
    {680, u"RarOda_Static_bar.spr"},
    {681, u"btn_RarOda_back.spr"},
    {688, u"btn_invenlineup.spr"},
    {770, u"btn_inven_expert_show.spr"},
    {771, u"btn_inven_expert_left.spr"},
    {772, u"btn_inven_expert_right.spr"},
    {775, u"Btn_Equipslot_Basic.spr"},
    {776, u"Btn_Equipslot_Expend.spr"},
    {777, u"Btn_RarodaSlot.spr"},
    {781, u"img_RarodaSlot_Static_Bar.spr"},
    {1092, u"Dialog_Inven_Expend.spr"},
    {1093, u"Img_Inven_Expend_Sel.spr"},
    // the key configuration window
    {337, u"Dialog_KeyConfig.spr"},
    {338, u"Btn_KeyConfig_Tab.spr"},
    {339, u"btn_KeySave.spr"},
    {340, u"btn_KeyCancel.spr"},
    {341, u"btn_KeyAllDelete.spr"},
    {342, u"btn_KeyBase.spr"},
    {343, u"btn_KeyClose.spr"},
    // the HUD bars, the quick slots and the experience bar
    {678, u"Toggle_btn.spr"},
    {812, u"Dialog_Exp_ReS3.spr"},
    {1062, u"Dialog_QuickSlot_ReS3.spr"},
    // the menu bar and its submenus
    {1063, u"btn_Menu_Main_Char_ReS3.spr"},
    {1064, u"btn_Menu_Main_Community_ReS3.spr"},
    {1065, u"btn_Menu_Main_Dictionary_ReS3.spr"},
    {1066, u"btn_Menu_Main_Setting_ReS3.spr"},
    {1067, u"btn_SubMenu_Char_Status_ReS3.spr"},
    {1068, u"btn_SubMenu_Char_Bag_ReS3.spr"},
    {1069, u"btn_SubMenu_Char_Skill_ReS3.spr"},
    {1070, u"btn_SubMenu_Char_Quest_ReS3.spr"},
    {1071, u"btn_SubMenu_Char_Title_ReS3.spr"},
    {1072, u"Btn_SubMenu_Char_AutoHunt_ReS3.spr"},
    {1073, u"btn_SubMenu_Community_Friends_ReS3.spr"},
    {1074, u"btn_SubMenu_Community_Guilds_ReS3.spr"},
    {1075, u"btn_SubMenu_Community_PersonalShop_ReS3.spr"},
    {1076, u"btn_SubMenu_Community_Emoticon_ReS3.spr"},
    {1077, u"btn_SubMenu_Community_MiniGame_ReS3.spr"},
    {1078, u"btn_SubMenu_Dictionary_MonDic_ReS3.spr"},
    {1079, u"btn_SubMenu_Dictionary_MinionAlbum_ReS3.spr"},
    {1080, u"btn_SubMenu_Dictionary_Help_ReS3.spr"},
    {1081, u"btn_SubMenu_Dictionary_WorldMap_ReS3.spr"},
    {1082, u"btn_SubMenu_Setting_GameSetting_ReS3.spr"},
    {1083, u"btn_SubMenu_Setting_KeySetting_ReS3.spr"},
    {1084, u"btn_SubMenu_Setting_LogOut_ReS3.spr"},
    {1085, u"btn_SubMenu_Setting_GameExit_ReS3.spr"},
    {1086, u"btn_soulshop_ReS3.spr"},
    // the character window (the page tabs' pictures are the link-buff and soul windows' files)
    {244, u"Dialog_char.spr"},
    {245, u"btn_Change30.spr"},
    {258, u"btn_auto.spr"},
    {259, u"btn_plus10.spr"},
    {610, u"btn_JQV_CHAR_INFO.spr"},
    {1089, u"radio_jqv_Char_Info.spr"},
    {1090, u"radio_rarodaLink_char_info.spr"},
    {1091, u"btn_rarodaLink_buff_info.spr"},
    // the event, wish-event, title and emoticon windows
    {181, u"Dialog_Event.spr"},
    {183, u"Dialog_Wish_Event.spr"},
    {246, u"btn_Equip_68.spr"},
    {247, u"btn_Clear_68.spr"},
    {248, u"btn_CloseBox.spr"},
    {249, u"Dialog_TitleNickName.spr"},
    {323, u"Dialog_Emoticon.spr"},
    {324, u"Btn_Emoticon_Keysetting.spr"},
    // the chat room windows
    {95, u"Dialog_ChatRoom.spr"},
    {96, u"btn_ChatRoomAsk.spr"},
    {636, u"Dialog_CreateCRoom.spr"},
    {639, u"btn_chatroom_info.spr"},
    {640, u"btn_ChatRoomOption.spr"},
    {642, u"btn_chatroom_min.spr"},
    {643, u"Dialog_ChatRoomList_Menu.spr"},
    {644, u"btn_ChatRoomList_charinfo.spr"},
    {645, u"btn_ChatRoomList_RM.spr"},
    // the messenger windows
    {36, u"Dialog_Messenger.spr"},
    {38, u"radio_1a.spr"},
    {39, u"radio_1b.spr"},
    {40, u"radio_1c.spr"},
    {43, u"radio_1f.spr"},
    {45, u"radio_1h.spr"},
    {46, u"radio_1i.spr"},
    {47, u"radio_1j.spr"},
    {49, u"btn_whisper.spr"},
    {51, u"btn_msg_fridel.spr"},
    {68, u"btn_exchange_flist.spr"},
    {71, u"radio_sort_1a.spr"},
    {72, u"radio_sort_1b.spr"},
    {73, u"radio_sort_1c.spr"},
    {74, u"radio_sort_1d.spr"},
    {77, u"btn_mes_equip_info.spr"},
    {78, u"btn_mes_send_letter.spr"},
    {79, u"btn_mes_party_request.spr"},
    {80, u"btn_mes_guild_info.spr"},
    {81, u"dialog_friend_info.spr"},
    {100, u"dialog_ChangeRatio.spr"},
    {103, u"dialog_MasterInfo.spr"},
    {106, u"btn_FeeReceive.spr"},
    {107, u"btn_ChangeFee.spr"},
    {689, u"btn_msg_fricall_croom.spr"},
    {692, u"btn_block_ok.spr"},
    {693, u"btn_block_cancle.spr"},
    // the minimap and its list popups (its zoom buttons are listed with the quest panels)
    {255, u"dialog_minimap2.spr"},
    {577, u"btn_chat.spr"},
    {578, u"btn_groupAdd.spr"},
    {579, u"btn_letter.spr"},
    {584, u"btn_tradeAdd.spr"},
    {585, u"btn_minimap_whisper.spr"},
    {586, u"char_info.spr"},
    {587, u"tab_area.spr"},
    {590, u"Dialog_MFriend.spr"},
    {591, u"Dialog_MArea.spr"},
    {641, u"btn_chatroom_hide.spr"},
    {683, u"tab_searchNPC.spr"},
    {684, u"tab_questhelper.spr"},
    // the NPC dialog, the quest windows and panels
    {154, u"Btn_Notify_Send.spr"},
    {224, u"radio_4a.spr"},
    {225, u"radio_4b.spr"},
    {226, u"radio_4c.spr"},
    {227, u"radio_4d.spr"},
    {228, u"btn_QuestCancel.spr"},
    {229, u"btn_QuestComplete.spr"},
    {230, u"btn_quest_accept.spr"},
    {231, u"btn_quest_cancel.spr"},
    {232, u"btn_quest_complete.spr"},
    {282, u"Dialog_NPCSay.spr"},
    {430, u"Dialog_QuestTime.spr"},
    {431, u"Dialog_QuestReward.spr"},
    {439, u"Dialog_RunList.spr"},
    {440, u"dialog_RunTime.spr"},
    {452, u"btn_npcsay_close.spr"},
    {535, u"Dialog_quest_new.spr"},
    {536, u"Dialog_quest_call_open.spr"},
    {537, u"Dialog_quest_call_close.spr"},
    {580, u"btn_minimap_minus.spr"},
    {583, u"btn_minimap_plus.spr"},
    // the shops, the storage and the trade
    {273, u"dialog_store.spr"},
    {274, u"radio_6a.spr"},
    {275, u"radio_6b.spr"},
    {276, u"radio_6c.spr"},
    {277, u"radio_6d.spr"},
    {283, u"Dialog_Shop.spr"},
    {284, u"btn_buy.spr"},
    {285, u"btn_out.spr"},
    {286, u"btn_Repurchase_Change.spr"},
    {287, u"tab_NpcShop_Category.spr"},
    {288, u"tab_NpcShop_Category.spr"},
    {289, u"tab_NpcShop_Category.spr"},
    {290, u"tab_NpcShop_Category.spr"},
    {291, u"tab_NpcShop_Category.spr"},
    {292, u"Dialog_Shop_Repurchase.spr"},
    {295, u"btn_Shop_Change.spr"},
    {296, u"Dialog_Shop_Pvppoint.spr"},
    {317, u"Dialog_Trade.spr"},
    {318, u"btn_TradeReady.spr"},
    {319, u"btn_TradeOk.spr"},
    {320, u"btn_TradeCancel.spr"},
    {334, u"Dialog_Cash_Shout.spr"},
    {390, u"btn_BloodSeed_Exchange.spr"},
    {940, u"dialog_BeautyShop.spr"},
    {941, u"radio_Eye.spr"},
    {942, u"radio_Hair.spr"},
    {943, u"radio_skin.spr"},
    {944, u"btn_Reset.spr"},
    {945, u"btn_Equip_Clear.spr"},
    {946, u"btn_ChangeOk.spr"},
    // the item quest window
    {615, u"Dialog_ItemQuest.spr"},
    {616, u"btn_ItemQuest_Accept.spr"},
    {617, u"btn_ItemQuest_Cancel.spr"},
    {618, u"btn_ItemQuest_Complete.spr"},
};

}  // namespace

// The span views a constant array that lasts for the whole run, so a caller may keep it.
// GuiSpriteSlot searches this list first, and a file named in both lists would resolve to its slot
// here.
std::span<const GuiSpriteFile> SystemDialogSpriteFiles() {
  return kSystemFiles;
}

// InitFeatureWindows passes this list to LoadGuiSpriteFiles ahead of the game pass, so the blocks
// of that pass can measure these pictures.
std::span<const GuiSpriteFile> GameDialogSpriteFiles() {
  return kGameFiles;
}

// Names are compared exactly, letter case included: btn_ok.spr gives 261, while Btn_ok.spr gives
// -1. The walk is linear, so a game file is found only after every system row has been compared; a
// caller that needs one picture often does better to keep the result.
int32_t GuiSpriteSlot(std::u16string_view file) {
  for (std::span<const GuiSpriteFile> list : {SystemDialogSpriteFiles(), GameDialogSpriteFiles()})
    for (const GuiSpriteFile& row : list)
      if (file == row.file) return row.slot;
  // No row can be mistaken for this answer, as the lowest slot in the lists is 2.
  return -1;
}

// A result other than null says that the name is listed, not that its picture has loaded, because
// the address is that of the slot itself, empty or filled. The pointer leads into the shared
// table, so the caller must not delete it.
jSprite* GuiSprite(std::u16string_view file) {
  const int32_t slot = GuiSpriteSlot(file);
  // The negative test has to come before the cast below: -1 as a size_t becomes the largest value
  // and would index far beyond the table. The upper test refuses kGlobalSpriteCount itself, the
  // last usable slot being one less. An unlisted name and a slot out of range look alike to the
  // caller.
  if (slot < 0 || slot >= kGlobalSpriteCount) return nullptr;
  return &GlobalSpriteTable()[static_cast<size_t>(slot)];
}

// Makes one load call per row in list order, even when a file repeats, so the five rows of
// tab_NpcShop_Category.spr make five calls, one for each slot. It has to run before any dialog
// block that lays itself out by GuiFileWidth or GuiFileHeight, because those read the slot at the
// moment of the call and load nothing themselves.
void LoadGuiSpriteFiles(std::span<const GuiSpriteFile> files) {
  // A file that does not load leaves its slot empty (its dialogs measure it 0 x 0); the loader
  // tells game masters of levels 1 and 2, and the build goes on.
  for (const GuiSpriteFile& row : files) LoadGlobalUISprite(row.slot, row.file);
}

// Takes the sprite itself, so it also serves a picture that is in neither list, such as the one
// SkillIconSprite returns. The answer holds for the one frame asked for.
int32_t GuiFrameWidth(jSprite* sprite, int32_t frame) {
  const jSpriteFrame* f = SpriteSet::GetFrame(sprite, frame);
  // The frame is tested before its image is read, since a frame may be absent or may exist without
  // an image. Either case gives 0, and a layout that adds this width to a position then stays
  // where it was: 100 + 0 is 100.
  return f != nullptr && f->image ? f->image->width : 0;
}

// Falls back to 0 under the same two tests as GuiFrameWidth, so a missing picture measures 0 on
// both sides and never has just one real side.
int32_t GuiFrameHeight(jSprite* sprite, int32_t frame) {
  const jSpriteFrame* f = SpriteSet::GetFrame(sprite, frame);
  return f != nullptr && f->image ? f->image->height : 0;
}

// Goes from name to slot, from slot to sprite and from sprite to frame; btn_cancel2.spr, for
// example, is measured in slot 301. Each call searches the lists again, so asking for the width
// and the height of one file costs two searches. Taking GuiSprite once and passing its result to
// GuiFrameWidth and GuiFrameHeight costs one.
int32_t GuiFileWidth(std::u16string_view file, int32_t frame) {
  return GuiFrameWidth(GuiSprite(file), frame);
}

// A 0 may mean that the frame is absent, that it has no image or that the image has no height.
// Code that must tell these apart has to take the sprite from GuiSprite and look at its frame.
int32_t GuiFileHeight(std::u16string_view file, int32_t frame) {
  return GuiFrameHeight(GuiSprite(file), frame);
}

}  // namespace vaelmoor
