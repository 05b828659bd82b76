/*
 * Builds the two windows that show another player from one shared routine, BuildUserInfoWindow,
 * driven by tables of equipment cells and request buttons. A flag picks the messenger's form,
 * which has narrower x positions and no request buttons. Both windows use the same control ids for
 * the same parts, so a control is told apart by the dialog it sits in and not by its id alone.
 */
#include "ui/dialogs/user_info_dialogs.h"

#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// Both places are stored because the shift between the windows is not constant: the cell at x 203
// moves by 90 to 113, the one at 278 by 89 to 189. The y values are the same in both at present.
struct EquipCell {
  uint32_t id;
  int32_t x, y;    // in the user information window
  int32_t mx, my;  // in the messenger's window
};

// The equipment grid in creation order; 36058 is not made, and kUserInfoLastEquipment comes before
// the picture.
constexpr EquipCell kUserEquipment[] = {
    {kUserInfoFirstEquipment, 203, 74, 113, 74},    {kUserInfoSlot3Equipment, 203, 112, 113, 112},
    {kUserInfoSlot6Equipment, 278, 73, 189, 73},    {kUserInfoSlot14Equipment, 316, 73, 227, 73},
    {kUserInfoSlot12Equipment, 241, 74, 151, 74},   {kUserInfoSlot2Equipment, 278, 113, 189, 113},
    {kUserInfoSlot13Equipment, 241, 111, 151, 111}, {kUserInfoSlot0Equipment, 203, 32, 113, 32},
    {kUserInfoSlot1Equipment, 203, 149, 113, 149},  {kUserInfoSlot11Equipment, 241, 149, 151, 149},
    {kUserInfoSlot4Equipment, 279, 149, 189, 149},  {kUserInfoSlot5Equipment, 316, 32, 227, 32},
    {kUserInfoSlot10Equipment, 279, 191, 189, 191}, {kUserInfoSlot15Equipment, 316, 191, 227, 191},
    {kUserInfoSlot16Equipment, 241, 191, 151, 191}, {kUserInfoSlot19Equipment, 316, 112, 227, 112},
    {kUserInfoSlot22Equipment, 316, 148, 227, 148}, {kUserInfoSlot20Equipment, 241, 32, 151, 32},
    {kUserInfoLastEquipment, 279, 32, 189, 32}};

// The request buttons carry no position, since their place follows from their order in the table.
struct UserRequest {
  uint32_t id;
  const char16_t* file;
};

// One column at x 110, 25 pixels apart from y 34.
constexpr UserRequest kUserRequests[] = {{kUserInfoFriendButton, u"btn_friend_ask.spr"},
                                         {kUserInfoWhisperButton, u"btn_whisperforward.spr"},
                                         {kUserInfoTradeButton, u"btn_trade_ask.spr"},
                                         {kUserInfoPartyButton, u"btn_party_ask.spr"},
                                         {kUserInfoMatchButton, u"btn_pvp_ask.spr"},
                                         {kUserInfoGuildButton, u"btn_guildinfo.spr"},
                                         {kUserInfoCoupleButton, u"BTN_COUPLEINFO.spr"},
                                         {kUserInfoMasterButton, u"btn_MasterInfo.spr"}};

void BuildUserInfoWindow(CGUIDialog& d, uint32_t id, const char16_t* background, bool messenger) {
  // The figure, name lines and couple mark use the same places in both forms; only what follows
  // the close button depends on the flag.
  BeginDialog(d, id, GuiSprite(background));
  d.captionHeight = 20;
  PlaceDialog(d, 270, 150);
  d.AddStatic(kUserInfoFigure, 33, 73, nullptr, 0, 1, nullptr);
  d.AddStatic(kUserInfoNameLines, 54, 179, nullptr, 0, 1, nullptr);
  d.AddStatic(kUserInfoCoupleMark, 88, 183, nullptr, 0, 1, nullptr);
  AddCloseButton(d);
  if (!messenger) {
    int32_t y = 34;
    // The table's order is the order on screen: the first button is at y 34, the second at 59 and
    // the eighth at 34 + 7 * 25 = 209. An entry put in the middle moves every later button down by
    // 25.
    for (const UserRequest& r : kUserRequests) {
      d.AddButton(r.id, 110, y, GuiSprite(r.file), 0, 1, nullptr);
      y += 25;
    }
  }
  for (const EquipCell& c : kUserEquipment) {
    d.AddStatic(c.id, messenger ? c.mx : c.x, messenger ? c.my : c.y, nullptr, 0, 1, nullptr);
    // The cells are made without a sprite, so their 37 by 37 size is given here, after the control
    // exists and can be found by its id.
    ResizeControl(d, c.id, kGuiStatic, 37, 37);
  }
  d.AddStatic(kUserInfoHiddenMark, messenger ? 91 : 180, 9, nullptr, 0, 1, nullptr);
  ResizeControl(d, kUserInfoHiddenMark, kGuiStatic, 155, 155);
  FinishDialog(d);
}

}  // namespace

UserInfoDialogs& GetUserInfoDialogs() {
  return ProcessOwned<UserInfoDialogs>();
}

void BuildUserInfoDialog() {
  // The last argument is false for the full window with its request buttons, and true in the
  // messenger's builder below.
  BuildUserInfoWindow(GetUserInfoDialogs().UserInfoDialog, kUserInfoDialogId,
                      u"Dialog_UserInfo.spr", false);
}

void BuildMessengerUserInfoDialog() {
  BuildUserInfoWindow(GetUserInfoDialogs().MessengerUserInfoDialog, kMessengerUserInfoDialogId,
                      u"dialog_mes_userinfo.spr", true);
}

}  // namespace vaelmoor
