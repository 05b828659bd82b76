/*
 * Builds the minimap, the three list popups beneath it and the two name menus, all kept in the
 * shared MinimapDialogs object. The popups take their place from the minimap's position and size,
 * so BuildMinimapDialog must have run before them. BeginListPopup and FinishListPopup wrap what
 * the popups have in common, and the caller adds its list between the two. The minimap itself is
 * built in its medium layout, frame 1, which the layout code later swaps for a smaller or larger
 * one.
 */
#include "ui/dialogs/minimap_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_control.h"
#include "gui/minimap_ids.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// A list popup: right-aligned right under the minimap as it stands now, hidden, one list.
void BeginListPopup(CGUIDialog& d, uint32_t id, const char16_t* background) {
  BeginDialog(d, id, GuiSprite(background));
  const CGUIDialog& minimap = GetMinimapDialogs().MinimapDialog;
  // Lines up the right edges. With the minimap at x = 800 and 224 wide, a popup 240 wide goes to
  // 800 + 224 - 240 = 784, and both end at 1024. The place is worked out once, so a minimap that
  // moves or changes size later does not take the popup along.
  PlaceDialog(d, minimap.x + minimap.width - d.width, minimap.y + minimap.height);
}

void FinishListPopup(CGUIDialog& d) {
  d.SetVisible(0);
  FinishDialog(d);
}

// The friend and the guild popups' lists are alike.
void AddNameList(CGUIDialog& d, uint32_t id) {
  CGUIListControl* list = nullptr;
  // Without a list the popup is still finished by its builder, just empty.
  if (!d.AddListControl(id, 11, 10, 218, 197, 2, nullptr, 0, 0, &list) || list == nullptr) return;
  list->scrollBarWidth = 16;
  list->margin = 10;
  list->textOffsetX = 51;
  list->textOffsetY = 4;
  list->rowHeight = 20;
  // Only the first of the two columns is sized; the second keeps the width the factory gave it.
  list->SetColumnWidth(0, 102);
}

// A name menu: three buttons one under another.
void AddMenuButtons(CGUIDialog& d, uint32_t first, const char16_t* second_sprite,
                    const char16_t* third_sprite) {
  // Callers name just the first id and the other two buttons take first + 1 and first + 2, so each
  // menu's three ids must stay consecutive and in this order: whisper, then the second and third
  // sprites' actions.
  d.AddButton(first, 8, 9, GuiSprite(u"btn_minimap_whisper.spr"), 0, 1, nullptr);
  d.AddButton(first + 1, 8, 32, GuiSprite(second_sprite), 0, 1, nullptr);
  d.AddButton(first + 2, 8, 56, GuiSprite(third_sprite), 0, 1, nullptr);
}

}  // namespace

MinimapDialogs& GetMinimapDialogs() {
  return ProcessOwned<MinimapDialogs>();
}

// Window state: StageState in stage/stage_state.h, through GetStageState().
void BuildMinimapDialog() {
  CGUIDialog& d = GetMinimapDialogs().MinimapDialog;
  BeginDialog(d, kMinimapDialogId, GuiSprite(u"dialog_minimap2.spr"), 1);
  d.captionHeight = 10;
  // The width is known only after BeginDialog has set the background. Subtracting it from the
  // screen width puts the minimap's right edge on the screen's, at the top.
  PlaceDialog(d, GetScreenWidth() - d.width, 0);
  PumpOneMessage();
  // The map area is drawn before the other controls; buttons and tabs are not fixed.
  d.AddStatic(kMinimapView, 7, 27, nullptr, 0, 0, nullptr);
  // The view has no sprite to take a size from, so it is given one: 218 by 130, the same as in the
  // medium layout.
  ResizeControl(d, kMinimapView, kGuiStatic, 218, 130);
  d.AddStatic(kMinimapNameLine, 89, 12, nullptr, 0, 1, nullptr);
  d.AddStatic(kMinimapChannelLabel, 150, 12, nullptr, 0, 1, nullptr);
  ResizeControl(d, kMinimapChannelLabel, kGuiStatic, 47, 17);
  d.AddButton(kMinimapShrinkButton, 10, 11, GuiSprite(u"btn_minimap_minus.spr"), 0, 0, nullptr);
  d.AddButton(kMinimapEnlargeButton, 22, 11, GuiSprite(u"btn_minimap_plus.spr"), 0, 0, nullptr);
  // These are the places that last, equal to the medium layout's; the coordinates passed to
  // AddButton above are replaced at once.
  if (CGUIControl* shrink = d.GetControl(kMinimapShrinkButton, kGuiButton))
    shrink->SetLocation(190, 142);
  if (CGUIControl* enlarge = d.GetControl(kMinimapEnlargeButton, kGuiButton))
    enlarge->SetLocation(178, 142);
  d.AddButton(kMinimapAreaTab, 137, 138, GuiSprite(u"tab_area.spr"), 0, 0, nullptr);
  d.AddButton(kMinimapChatRoomButton, 53, 143, GuiSprite(u"btn_chatroom_hide.spr"), 0, 0, nullptr);
  // The button is created hidden because its place overlaps the quest helper tab's, which starts
  // at x = 62.
  HideControl(d, kMinimapChatRoomButton, kGuiButton);
  d.AddButton(kMinimapNpcSearchTab, 100, 138, GuiSprite(u"tab_searchNPC.spr"), 0, 0, nullptr);
  d.AddButton(kMinimapQuestHelperTab, 62, 138, GuiSprite(u"tab_questhelper.spr"), 0, 0, nullptr);
  CGUIListControl* channels = nullptr;
  if (d.AddListControl(kMinimapChannelList, 146, 27, 58, 114, 1, nullptr, 0, 0, &channels) &&
      channels != nullptr) {
    // With rows of 13 pixels, the 114 pixels of height show 8 whole channels, 104 pixels in all.
    // The list starts hidden, as it lies over the map view.
    channels->rowHeight = 13;
    channels->visible = 0;
  }
  d.SetVisible(1);
  FinishDialog(d);
}

void BuildMinimapFriendListDialog() {
  CGUIDialog& d = GetMinimapDialogs().MinimapFriendListDialog;
  BeginListPopup(d, kMinimapFriendListDialogId, u"Dialog_MFriend.spr");
  AddNameList(d, kMinimapFriendList);
  FinishListPopup(d);
  // Waiting messages are handled only after the popup is finished and hidden, so they do not meet
  // it half built.
  PumpOneMessage();
}

void BuildMinimapGuildListDialog() {
  CGUIDialog& d = GetMinimapDialogs().MinimapGuildListDialog;
  BeginListPopup(d, kMinimapGuildListDialogId, u"Dialog_MFriend.spr");
  AddNameList(d, kMinimapGuildList);
  FinishListPopup(d);
}

void BuildMinimapAreaListDialog() {
  CGUIDialog& d = GetMinimapDialogs().MinimapAreaListDialog;
  BeginListPopup(d, kMinimapAreaListDialogId, u"Dialog_MArea.spr");
  CGUIListControl* list = nullptr;
  if (d.AddListControl(kMinimapAreaList, 11, 10, 262, 196, 3, nullptr, 0, 0, &list) &&
      list != nullptr) {
    list->scrollBarWidth = 16;
    list->margin = 10;
    list->textOffsetX = 3;
    list->textOffsetY = 5;
    list->rowHeight = 20;
    // The first two columns take 88 + 106 = 194 of the 262 pixels; the third is left at the
    // factory's width.
    list->SetColumnWidth(0, 88);
    list->SetColumnWidth(1, 106);
  }
  FinishListPopup(d);
}

void BuildMinimapFriendMenuDialog() {
  CGUIDialog& d = GetMinimapDialogs().MinimapFriendMenuDialog;
  BeginDialog(d, kMinimapFriendMenuDialogId, GuiSprite(u"char_info.spr"));
  // The list that opens it moves it to the cursor.
  PlaceDialog(d, GetScreenWidth() / 2, GetScreenHeight() / 2);
  AddMenuButtons(d, kMinimapFriendWhisperButton, u"btn_letter.spr", u"btn_chat.spr");
  FinishDialog(d);
}

void BuildMinimapAreaMenuDialog() {
  // No place: it stays at (0, 0) until the area list moves it to the cursor.
  CGUIDialog& d = GetMinimapDialogs().MinimapAreaMenuDialog;
  BeginDialog(d, kMinimapAreaMenuDialogId, GuiSprite(u"char_info.spr"));
  AddMenuButtons(d, kMinimapAreaWhisperButton, u"btn_groupAdd.spr", u"btn_tradeAdd.spr");
  FinishDialog(d);
}

}  // namespace vaelmoor
