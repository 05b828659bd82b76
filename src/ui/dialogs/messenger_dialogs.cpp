/*
 * Creates the controls of the messenger window, the friend menu and four companion boxes. Each
 * builder takes its dialog from the one MessengerDialogs object, opens it with BeginDialog, sets
 * its caption height or place, adds controls and closes with FinishDialog. The messenger's pages
 * share one dialog, so their lists are made hidden, several on the same spot, and code elsewhere
 * shows what a page needs. Two of the boxes get no controls here, because the buttons that open
 * them add these.
 */
#include "ui/dialogs/messenger_dialogs.h"

#include <initializer_list>

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// A list of the messenger's pages: hidden, with the settings most of them share (a scroll bar
// width of 0 keeps the constructor's) and the given column widths from column 0 on.
void AddPageList(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                 int32_t columns, int32_t scroll_bar, int32_t row_height, int8_t row_extra,
                 std::initializer_list<int32_t> widths) {
  // The factory hands the new list back through this pointer. If it reports failure or leaves the
  // pointer null, the page simply goes without that list and the build continues.
  CGUIListControl* list = nullptr;
  if (!d.AddListControl(id, x, y, w, h, columns, nullptr, 0, 0, &list) || list == nullptr) return;
  list->visible = 0;
  if (scroll_bar != 0) list->scrollBarWidth = scroll_bar;
  list->margin = 10;
  list->rowHeight = row_height;
  list->textOffsetY = row_extra;
  int32_t column = 0;
  // Columns beyond the given widths are left as the factory made them. The room list has 4 columns
  // and the widths {108, 136, 88}, so columns 0 to 2 are set and column 3 is not; an empty list of
  // widths sets none.
  for (int32_t width : widths) list->SetColumnWidth(column++, width);
}

// A name box of the shape the message box's frame 1 gives: prompt, name, OK and cancel.
void AddNameBox(CGUIDialog& d, uint32_t prompt, int32_t prompt_text, uint32_t box, uint32_t ok) {
  d.AddStatic(prompt, 32, 18, nullptr, 0, 1, nullptr);
  // The static is created without text, so its width is given by hand before the prompt goes in.
  // The cast yields null when the control is missing or of another type, and the prompt then stays
  // blank while the rest of the box is still built.
  if (auto* s = dynamic_cast<CGUIStatic*>(d.GetControl(prompt, kGuiStatic))) {
    s->width = 150;
    s->SetTextNoResize(StringText(prompt_text));
  }
  d.AddIMEEditBox(box, nullptr, 14, 126, 18, 61, 110, 20, 1, nullptr);
  d.AddButton(ok, 108, 59, GuiSprite(u"btn_ok.spr"), 0, 0, nullptr);
  // Cancel has the fixed id 1 in whichever dialog this is called for, so callers must not use 1
  // for their prompt, edit box or OK button.
  d.AddButton(1, 150, 59, GuiSprite(u"btn_Cancel.spr"), 0, 0, nullptr);
}

}  // namespace

MessengerDialogs& GetMessengerDialogs() {
  return ProcessOwned<MessengerDialogs>();
}

void BuildFriendMenuDialog() {
  CGUIDialog& d = GetMessengerDialogs().FriendMenuDialog;
  BeginDialog(d, kFriendMenuDialogId, GuiSprite(u"dialog_friend_info.spr"));
  d.CenterOnScreen(0, 0);
  static constexpr const char16_t* kButtons[] = {
      u"btn_mes_equip_info.spr", u"btn_mes_send_letter.spr", u"btn_mes_party_request.spr",
      u"btn_mes_guild_info.spr"};
  // Both the id and the row follow k, so kButtons must keep the order of the consecutive button
  // ids. For k = 2 the third id gets the party sprite at y = 7 + 48 = 55.
  for (uint32_t k = 0; k < 4; ++k)
    d.AddButton(kFriendMenuEquipInfoButton + k, 7, 7 + 24 * static_cast<int32_t>(k),
                GuiSprite(kButtons[k]), 0, 1, nullptr);
  FinishDialog(d);
}

void BuildMessengerDialog() {
  CGUIDialog& d = GetMessengerDialogs().MessengerDialog;
  BeginDialog(d, kMessengerDialogId, GuiSprite(u"Dialog_Messenger.spr"));
  d.captionHeight = 20;
  d.CenterOnScreen(0, 0);
  // The page tabs stand side by side, each overlapping its left neighbour a little.
  const int32_t a = GuiFileWidth(u"radio_1a.spr");
  // These widths are measured from the sprite files, so a tab drawn wider or narrower shifts the
  // tabs to its right without other changes.
  const int32_t b = GuiFileWidth(u"radio_1b.spr");
  const int32_t c = GuiFileWidth(u"radio_1c.spr");
  const int32_t h = GuiFileWidth(u"radio_1h.spr");
  const int32_t i = GuiFileWidth(u"radio_1i.spr");

  AddCloseButton(d);
  d.AddButton(kMessengerWhisperButton, 90, 346, GuiSprite(u"btn_whisper.spr"), 0, 0, nullptr);
  d.AddButton(kMessengerFriendDeleteButton, 162, 346, GuiSprite(u"btn_msg_fridel.spr"), 0, 0,
              nullptr);
  d.AddButton(kMessengerRoomCallButton, 235, 346, GuiSprite(u"btn_msg_fricall_croom.spr"), 0, 0,
              nullptr);
  d.AddStatic(kMessengerRoomCallHelp, 0, 0, nullptr, 0, 0, nullptr);
  d.AddButton(kMessengerFriendViewButton, 20, 346, GuiSprite(u"btn_exchange_flist.spr"), 0, 0,
              nullptr);
  static constexpr const char16_t* kSorts[] = {u"radio_sort_1a.spr", u"radio_sort_1b.spr",
                                               u"radio_sort_1c.spr", u"radio_sort_1d.spr"};
  static constexpr int32_t kSortX[] = {25, 110, 230, 356};
  // The sort buttons form radio group 2 and the page tabs group 1, so picking a sort order leaves
  // the chosen page alone. The first of the four starts checked.
  for (uint32_t k = 0; k < 4; ++k)
    d.AddRadioButton(kMessengerSortRadio0 + k, 2, kSortX[k], 63, GuiSprite(kSorts[k]), 0, 0,
                     k == 0 ? 1 : 0, nullptr);
  AddPageList(d, kMessengerRoomList, 20, 80, 411, 240, 4, 16, 22, 5, {108, 136, 88});
  AddPageList(d, kMessengerFriendList, 28, 83, 404, 240, 4, 16, 22, 5, {92, 136, 104});
  // Messages handled here meet a half-built window: it has the controls added so far and none of
  // those below.
  PumpOneMessage();
  AddPageList(d, kMessengerCheckedList, 62, 84, 146, 237, 1, 16, 22, 4, {});
  // The party list keeps the scroll bar width its constructor gave it.
  AddPageList(d, kMessengerPartyList, 20, 82, 295, 244, 4, 0, 22, 4, {92, 137, 115});
  // Received and sent letters have lists of the same place and shape, so the page can swap one for
  // the other without moving anything.
  AddPageList(d, kMessengerReceivedLetterList, 198, 105, 232, 217, 3, 16, 22, 5, {83});
  AddPageList(d, kMessengerSentLetterList, 198, 105, 232, 217, 3, 16, 22, 5, {83});
  d.AddRadioButton(kMessengerFriendsTab, 1, 10, 28, GuiSprite(u"radio_1a.spr"), 0, 1, 1, nullptr);
  // A tab starts at the summed widths of the tabs before it plus a small offset. With a = 60 and b
  // = 50, the party tab is at 69, one pixel inside the friends tab, which ends at 70, and the
  // letters tab is at 118.
  d.AddRadioButton(kMessengerPartyTab, 1, a + 9, 28, GuiSprite(u"radio_1b.spr"), 0, 1, 0, nullptr);
  d.AddRadioButton(kMessengerLettersTab, 1, a + b + 8, 28, GuiSprite(u"radio_1c.spr"), 0, 1, 0,
                   nullptr);
  PumpOneMessage();
  d.AddRadioButton(kMessengerBlockTab, 1, a + b + c + 7, 28, GuiSprite(u"radio_1h.spr"), 0, 1, 0,
                   nullptr);
  AddPageList(d, kMessengerBlockList, 28, 103, 404, 240, 4, 16, 22, 5, {92});
  AddPageList(d, kMessengerBlockSecondList, 230, 103, 404, 240, 4, 16, 22, 5, {92});
  // Two buttons on one place: the page code keeps the one of its page.
  d.AddButton(kMessengerBlockAddButton, 164, 346, GuiSprite(u"btn_block_ok.spr"), 0, 0, nullptr);
  d.AddButton(kMessengerBlockRemoveButton, 253, 346, GuiSprite(u"btn_block_cancle.spr"), 0, 0,
              nullptr);
  d.AddButton(kMessengerBlockFriendButton, 164, 346, GuiSprite(u"btn_block_ok.spr"), 0, 0, nullptr);
  // Added before the followers and chat-room tabs but placed to the right of both: h and i are
  // already in the sum, and it starts one radio_1f width beyond the chat-room tab. The order of
  // creation is therefore not the order on screen.
  d.AddRadioButton(kMessengerCoupleTab, 1, a + b + c + h + i + GuiFileWidth(u"radio_1f.spr") + 5,
                   28, GuiSprite(u"radio_1f.spr"), 0, 1, 0, nullptr);
  struct Place {
    uint32_t id;
    int32_t x, y;
  };
  static constexpr Place kCouple[] = {
      {kMessengerCouplePartnerName, 120, 100},   {kMessengerCoupleNumberText, 300, 30},
      {kMessengerCoupleValueText, 140, 300},     {kMessengerCoupleJobText, 200, 300},
      {kMessengerCoupleAttributeText, 140, 330}, {kMessengerCoupleOtherName, 200, 330},
      {kMessengerCoupleChannelText, 250, 330},   {kMessengerCoupleDateText, 200, 30},
      {kMessengerCoupleStatusText, 140, 350},    {kMessengerCoupleTimeText, 200, 350}};
  for (const Place& p : kCouple) d.AddStatic(p.id, p.x, p.y, nullptr, 0, 1, nullptr);
  // The couple page's texts start hidden like the page lists, since the friends tab is the one
  // checked at the start. A text added to kCouple is both created and hidden by these two loops.
  for (const Place& p : kCouple) HideControl(d, p.id, kGuiStatic);
  d.AddRadioButton(kMessengerFollowersTab, 1, a + b + c + h + 5, 28, GuiSprite(u"radio_1i.spr"), 0,
                   1, 0, nullptr);
  d.AddRadioButton(kMessengerChatRoomsTab, 1, a + b + c + h + i + 5, 28, GuiSprite(u"radio_1j.spr"),
                   0, 1, 0, nullptr);
  d.AddStatic(kMessengerMasterCounterA, 385, 91, nullptr, 0, 1, nullptr);
  d.AddStatic(kMessengerMasterCounterB, 385, 107, nullptr, 0, 1, nullptr);
  HideControl(d, kMessengerMasterCounterA, kGuiStatic);
  HideControl(d, kMessengerMasterCounterB, kGuiStatic);
  AddPageList(d, kMessengerFollowerList, 36, 196, 383, 120, 5, 16, 24, 5, {88, 85, 85});
  // One button per visible row of the follower list: the list is 120 high with rows of 24, which
  // makes 5, and both start at y = 196. The last button is at 196 + 96 = 292, on the fifth row.
  // Changing the row height means changing this step too.
  for (uint32_t k = 0; k < 5; ++k)
    d.AddButton(kMessengerFeeReceiveFirst + k, 371, 196 + 24 * static_cast<int32_t>(k),
                GuiSprite(u"btn_FeeReceive.spr"), 0, 1, nullptr);
  AddPageList(d, kMessengerGraduateList, 36, 196, 383, 120, 5, 16, 24, 5, {85, 85, 85});
  // The fee buttons lie over the list's right part, so they are hidden until the page shows them.
  // The loop relies on the five ids being consecutive.
  for (uint32_t k = 0; k < 5; ++k) HideControl(d, kMessengerFeeReceiveFirst + k, kGuiButton);
  d.AddButton(kMessengerChangeFeeButton, 357, 153, GuiSprite(u"btn_ChangeFee.spr"), 0, 0, nullptr);
  FinishDialog(d);
}

void BuildFollowerInviteDialog() {
  // Empty: the follower page's invite button adds its controls each time it opens the box.
  CGUIDialog& d = GetMessengerDialogs().FollowerInviteDialog;
  // Uses the same background and frame 1 as the block-name box, which is the shape that
  // AddNameBox's positions are made for.
  BeginDialog(d, kFollowerInviteDialogId, GuiSprite(u"Dialog_Message.spr"), 1);
  d.captionHeight = 20;
  d.CenterOnScreen(0, 0);
  FinishDialog(d);
}

void BuildChangeFeeRatioDialog() {
  // Empty too: the change-fee button fills it when it opens it.
  CGUIDialog& d = GetMessengerDialogs().ChangeFeeRatioDialog;
  BeginDialog(d, kChangeFeeRatioDialogId, GuiSprite(u"dialog_ChangeRatio.spr"));
  // The window grows before it is centred, so the taller size is the one CenterOnScreen works
  // with.
  d.height += 83;
  d.captionHeight = 20;
  d.CenterOnScreen(0, 0);
  FinishDialog(d);
}

void BuildMasterInfoDialog() {
  CGUIDialog& d = GetMessengerDialogs().MasterInfoDialog;
  BeginDialog(d, kMasterInfoDialogId, GuiSprite(u"dialog_MasterInfo.spr"));
  d.CenterOnScreen(0, 0);
  d.captionHeight = 20;
  // Followers and graduates occupy the same rectangle and both start hidden; whoever opens the
  // window shows the list it wants.
  AddPageList(d, kMasterInfoFollowerList, 36, 176, 383, 120, 2, 16, 24, 5, {88});
  AddPageList(d, kMasterInfoGraduateList, 36, 176, 383, 120, 2, 16, 24, 5, {88});
  FinishDialog(d);
}

void BuildBlockNameDialog() {
  CGUIDialog& d = GetMessengerDialogs().BlockNameDialog;
  BeginDialog(d, kBlockNameDialogId, GuiSprite(u"Dialog_Message.spr"), 1);
  // A fixed place, not derived from the screen size as in the other builders here.
  PlaceDialog(d, 568, 396);
  d.captionHeight = 20;
  AddNameBox(d, kBlockNamePrompt, 160200, kBlockNameEdit, kBlockNameOkButton);
  FinishDialog(d);
}

}  // namespace vaelmoor
