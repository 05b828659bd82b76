// The couple system's five dialogs: their build, their opening and their buttons, with the
// bind request, the answer and the divorce request they send.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "charselect/my_char_select.h"
#include "core/code_page_fonts.h"
#include "features/couples/couple_system.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "gamedata/item_gates.h"
#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/user_info_dialogs.h"

namespace vaelmoor {
namespace {

constexpr int32_t kDialogNoticeLife = 1600;
constexpr int32_t kCoupleReplyFrames = 400;
constexpr uint32_t kCoupleMessageBoxKind = kPlainNoticeKind;
constexpr uint32_t kCoupleBagListId = kInventoryGrid;

// Bridges the dialogs' plain callback to the one CoupleSystem's OnGUIEvent. CoupleStart sets it on
// all five dialogs, and it returns 0 whatever the event did.
uint32_t CoupleOnCoupleDialogEvent(uint32_t event, uint32_t controlId, CGUIControl* control) {
  GetCoupleSystem().OnGUIEvent(event, controlId, control);
  return 0;
}

void DialogRedNotice(int32_t text) {
  MainNoticeLines.AddLine(StringText(text), 255, 50, 50, kDialogNoticeLife);
}

void CoupleMessageBox(int32_t text) {
  const char16_t* shown = StringText(text);
  ShowSystemMessage(shown != nullptr ? shown : u"", kCoupleMessageBoxKind, 1, 0, 0, 0, 0, 8.0f,
                    53.0f, 0xFFFFFFFFu);
}

// Hides the dialog without taking it off the manager's list, so the same object can be opened
// again. Focus is cleared first, while the focused control still exists. Pointers to non-fixed
// controls must not be used after this call.
void CoupleClose(CGUIDialog& dialog) {
  CGUIDialog::ClearFocus();
  dialog.SetVisible(0);
  dialog.RemoveNonFixedControls();
}

void CoupleHandOverFocus(CGUIDialog& opened) {
  if (CGUIDialog* last = GUIManager.TopDialog(); last != nullptr) last->OnFocusOut();
  opened.OnFocusIn();
}

// The callback and captionHeight are written after BeginDialog, so its own setup cannot overwrite
// them. BuildDialogs adds the controls between this call and CoupleAppend.
void CoupleStart(CGUIDialog& dialog, uint32_t id, jSprite* background, int16_t dragStrip) {
  BeginDialog(dialog, id, background);
  dialog.callback = &CoupleOnCoupleDialogEvent;
  dialog.captionHeight = dragStrip;
}

void CoupleAppend(CGUIDialog& dialog) {
  dialog.Refresh();
  // The lookup keeps a dialog from being listed twice if BuildDialogs runs again.
  if (GUIManager.dialogList.IndexOf(&dialog) < 0) GUIManager.dialogList.Add(&dialog);
}

void CoupleAddStaticAt(CGUIDialog& dialog, uint32_t id, int32_t x, int32_t y) {
  dialog.AddStatic(id, x, y, nullptr, 0, 1, nullptr);
}

void CoupleAddButtonAt(CGUIDialog& dialog, uint32_t id, int32_t x, int32_t y, jSprite* sprite) {
  dialog.AddButton(id, x, y, sprite, 0, 1, nullptr);
}

std::u16string CoupleOwnName() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().Name() : std::u16string();
}

int32_t CoupleOwnChannel() {
  return GetMyCharSelect().GetChannelIndex();
}

// The tab counts from 0 and the pocket from 1, so tab 2 gives pocket 3. Without the list the first
// pocket is assumed. OnSend puts the result in the bind request beside bindItemSlot.
int32_t CoupleCurrentBagPocket() {
  const auto* list = static_cast<const CGUIInvenListBox*>(
      GetInventoryDialogs().InventoryDialog.GetControl(kCoupleBagListId, kGuiInvenListBox));
  return list != nullptr ? list->GetSelectedBagTab() + 1 : 1;
}

// The wait and answer dialogs' name texts in their colours.
void CoupleSetNames(CGUIDialog& dialog, uint32_t ownId, uint32_t partnerId,
                    const std::array<char16_t, 20>& partner) {
  const std::u16string own = FormatW(u"{0xFFFEBEF1}%s{END}", CoupleOwnName());
  // The partner array is read as a C string and must hold a terminator. OnCoupleInfo keeps one in
  // partnerName by copying at most 19 characters.
  const std::u16string other = FormatW(u"{0xFF76FFF4}\"  %s  \"{END}", partner.data());
  if (CGUIStatic* s = dialog.GetStatic(ownId)) s->SetTextNoResize(own.c_str());
  if (CGUIStatic* s = dialog.GetStatic(partnerId)) s->SetTextNoResize(other.c_str());
}

}  // namespace

std::span<const char16_t* const> CoupleSystem::SpriteFiles() {
  static constexpr std::array<const char16_t*, 11> kFiles = {u"Couple_LoverBindUi.spr",
                                                             u"Couple_LoverBind_appLiCant_UI.spr",
                                                             u"Couple_LoverBind_Respondent_UI.spr",
                                                             u"Couple_LoverBind_Respondent_BTN.spr",
                                                             u"Couple_LoverDivorce.spr",
                                                             u"Btn_Msg_Divorce.spr",
                                                             u"Couple_Shodow.spr",
                                                             u"Couple_LoverMsgEnd.spr",
                                                             u"Couple_LoverInfo.spr",
                                                             u"Staic_couplechange.spr",
                                                             u"btn_CoupleMove.spr"};
  return kFiles;
}

bool CoupleSystem::LoadSprites() {
  // These slots run in parallel with SpriteFiles: entry i here is loaded from name i there. A
  // sprite added or moved in one list needs the same change in the other, or a dialog gets the
  // wrong picture.
  const std::array<std::unique_ptr<jSprite>*, 11> slots = {
      &bindRequestSprite, &applicantWaitSprite, &respondentSprite, &respondentButtonSprite,
      &divorceSprite,     &divorceButtonSprite, &shadowSprite,     &celebrationSprite,
      &otherLookSprite,   &coupleChangeSprite,  &coupleMoveSprite};
  // A sprite that does not load is simply not drawn.
  bool all = true;
  const auto files = SpriteFiles();
  // LoadUISprite stands left of && so that it still runs after an earlier failure. With the
  // operands swapped, the first sprite that failed would keep the rest from loading.
  for (size_t i = 0; i < slots.size(); ++i) all = LoadUISprite(*slots[i], files[i]) && all;
  return all;
}

void CoupleSystem::BuildDialogs() {
  // The sprites must load before the dialogs are built, since CoupleStart is given the raw pointer
  // each unique_ptr holds at that moment. The result is dropped on purpose of going on: a failed
  // sprite does not stop the build.
  static_cast<void>(LoadSprites());
  jSprite* start = GuiSprite(u"btn_dialog_start.spr");
  jSprite* close = GuiSprite(u"btn_dialog_close.spr");
  jSprite* cancel = GuiSprite(u"btn_cancel2.spr");

  CoupleStart(bindRequestDialog, kCoupleBindRequestDialog, bindRequestSprite.get(), 20);
  CoupleAddButtonAt(bindRequestDialog, kCoupleBindSendButton, 42, 317, start);
  CoupleAddButtonAt(bindRequestDialog, kCoupleBindCloseButton, 106, 317, close);
  CoupleAppend(bindRequestDialog);

  CoupleStart(applicantWaitDialog, kCoupleWaitDialog, applicantWaitSprite.get(), 0);
  CoupleAddStaticAt(applicantWaitDialog, kCoupleWaitOwnName, 104, 51);
  CoupleAddStaticAt(applicantWaitDialog, kCoupleWaitPartnerName, 100, 200);
  CoupleAddButtonAt(applicantWaitDialog, kCoupleWaitCloseButton, 77, 279, close);
  if (CGUIButton* hidden = applicantWaitDialog.GetButton(kCoupleWaitCloseButton))
    hidden->visible = 0;
  CoupleAppend(applicantWaitDialog);

  CoupleStart(respondentDialog, kCoupleAnswerDialog, respondentSprite.get(), 0);
  CoupleAddStaticAt(respondentDialog, kCoupleAnswerOwnName, 104, 51);
  CoupleAddStaticAt(respondentDialog, kCoupleAnswerPartnerName, 100, 200);
  CoupleAddButtonAt(respondentDialog, kCoupleAnswerAcceptButton, 44, 279,
                    respondentButtonSprite.get());
  CoupleAddButtonAt(respondentDialog, kCoupleAnswerRefuseButton, 108, 279, cancel);
  CoupleAppend(respondentDialog);

  CoupleStart(divorceDialog, kCoupleDivorceDialog, divorceSprite.get(), 20);
  CoupleAddStaticAt(divorceDialog, kCoupleDivorceFee, 100, 282);
  CoupleAddButtonAt(divorceDialog, kCoupleDivorceConfirmButton, 42, 317, start);
  CoupleAddButtonAt(divorceDialog, kCoupleDivorceCancelButton, 108, 319, cancel);
  CoupleAppend(divorceDialog);

  CoupleStart(otherCoupleDialog, kCoupleOtherLookDialog, otherLookSprite.get(), 20);
  CoupleAddStaticAt(otherCoupleDialog, kCoupleOtherLookAnchor, 100, 170);
  CoupleAddButtonAt(otherCoupleDialog, kCoupleOtherLookCloseButton, 403, 7,
                    GuiSprite(u"btn_CloseDialog.spr"));
  CoupleAppend(otherCoupleDialog);
}

void CoupleSystem::RecenterDialogs() {
  // otherCoupleDialog is left out, because OpenOtherCoupleDialog places it beside the user info
  // window and not in the centre.
  for (CGUIDialog* d :
       {&bindRequestDialog, &divorceDialog, &applicantWaitDialog, &respondentDialog}) {
    d->CenterOnScreen(0, 0);
    d->Refresh();
  }
}

// The name edit box is created here at each opening, not in BuildDialogs, and OnSend finds it
// again by its id. If it cannot be added the dialog still opens, and OnSend then treats the name
// as empty.
void CoupleSystem::OpenBindRequestDialog() {
  CloseTopDialogs();
  CGUIDialog::ClearFocus();
  bindRequestDialog.SetVisible(1);
  CGUIIMEEditBox* edit = nullptr;
  if (bindRequestDialog.AddIMEEditBox(kCoupleBindNameEdit, u"", 16, 144, 50, 277, 115, 16, 0,
                                      &edit) &&
      edit != nullptr) {
    bindRequestDialog.RequestFocus(edit);
    edit->OnFocusIn();
  }
  bindRequestDialog.CenterOnScreen(0, 0);
  bindRequestDialog.Refresh();
  CoupleHandOverFocus(bindRequestDialog);
}

void CoupleSystem::OpenOtherCoupleDialog() {
  CGUIDialog::ClearFocus();
  otherCoupleDialog.SetVisible(1);
  CGUIDialog& info = GetUserInfoDialogs().UserInfoDialog;
  // The user info window moves to x 230 below, so this dialog starts on its last pixel column: at
  // a width of 300 the window covers 230 to 529 and the dialog begins at 529. The two positions
  // must change together.
  otherCoupleDialog.x = info.width + 229;
  otherCoupleDialog.y = 218;
  otherCoupleDialog.UpdateRect();
  otherCoupleDialog.Refresh();
  info.x = 230;
  info.y = 200;
  info.UpdateRect();
  info.Refresh();
  CoupleHandOverFocus(otherCoupleDialog);
}

void CoupleSystem::OpenApplicantWaitDialog() {
  CloseTopDialogs();
  HeldItemRef.Clear();
  CGUIDialog::ClearFocus();
  // The name texts are rebuilt from partnerName at each opening, so a new partner's name has to be
  // stored before this method is called.
  CoupleSetNames(applicantWaitDialog, kCoupleWaitOwnName, kCoupleWaitPartnerName, partnerName);
  applicantWaitDialog.SetVisible(1);
  applicantWaitDialog.CenterOnScreen(0, 0);
  applicantWaitDialog.Refresh();
  CoupleHandOverFocus(applicantWaitDialog);
  replyCountdown = kCoupleReplyFrames;
}

void CoupleSystem::OpenRespondentDialog() {
  // A pending item request drops the opening altogether: open dialogs stay as they are, the
  // countdown is not started and no answer is sent from here.
  if (GetFieldOwnStatePort().ItemRequestPending()) return;
  CloseTopDialogs();
  HeldItemRef.Clear();
  CGUIDialog::ClearFocus();
  CoupleSetNames(respondentDialog, kCoupleAnswerOwnName, kCoupleAnswerPartnerName, partnerName);
  respondentDialog.SetVisible(1);
  respondentDialog.CenterOnScreen(0, 0);
  respondentDialog.Refresh();
  CoupleHandOverFocus(respondentDialog);
  replyCountdown = kCoupleReplyFrames;
}

void CoupleSystem::OpenDivorceDialog() {
  CloseTopDialogs();
  CGUIDialog::ClearFocus();
  divorceDialog.SetVisible(1);
  HeldItemRef.Clear();
  if (relationKind == 2) divorceDialog.frameIndex = 0;
  if (relationKind == 3) divorceDialog.frameIndex = 1;
  const int32_t channel = coupleInfo.PartnerChannel();
  const char16_t* fee = nullptr;
  // Channel 0 means the partner is offline, and the divorce count then decides the fee: a count of
  // 30 still shows 20,000,000, while 31 shows 1,000,000.
  if (channel == 0 && coupleInfo.DivorceCount() <= 30) {
    divorceFeeKind = 1;
    fee = u"20,000,000";
  } else if (channel == 0) {
    divorceFeeKind = 2;
    fee = u"1,000,000";
  } else if (channel == CoupleOwnChannel() + 1) {
    // The own channel index counts from 0 and PartnerChannel from 1, so own index 2 meets partner
    // channel 3. A partner on another channel matches none of the cases, and OnConfirmDivorce
    // turns the request down.
    divorceFeeKind = 3;
    fee = u"5,000,000";
  }
  if (fee != nullptr)
    if (CGUIStatic* s = divorceDialog.GetStatic(kCoupleDivorceFee)) s->SetTextNoResize(fee);
  divorceDialog.CenterOnScreen(0, 0);
  divorceDialog.Refresh();
  CoupleHandOverFocus(divorceDialog);
}

// Dispatches on the control id alone. The event code is not looked at, so whatever event one of
// these buttons reports runs its action. The dialog comes from the control; when that is null,
// OnSend and OnConfirmDivorce fall back to their own dialogs and the other cases close nothing.
void CoupleSystem::OnGUIEvent(uint32_t, uint32_t controlId, CGUIControl* control) {
  CGUIDialog* dialog = control != nullptr ? control->dialog : nullptr;
  switch (controlId) {
    case kCoupleBindSendButton:
      return OnSend(dialog);
    case kCoupleBindCloseButton:
    case kCoupleDivorceCancelButton:
    case kCoupleOtherLookCloseButton:
      if (dialog != nullptr) CoupleClose(*dialog);
      return;
    case kCoupleWaitCloseButton:
      if (dialog != nullptr) CoupleClose(*dialog);
      replyCountdown = -1;
      return;
    case kCoupleAnswerAcceptButton:
    case kCoupleAnswerRefuseButton: {
      FieldMsg524 answer;
      answer.Init().SetAnswer(controlId == kCoupleAnswerAcceptButton ? 1 : 0);
      GetFieldServer().SendPacket(answer.data(), static_cast<int32_t>(FieldMsg524::kBytes));
      if (dialog != nullptr) CoupleClose(*dialog);
      return;
    }
    case kCoupleDivorceConfirmButton:
      return OnConfirmDivorce(dialog);
    default:
      if (dialog != nullptr && dialog->visible != 0) dialog->Refresh();
      return;
  }
}

void CoupleSystem::OnSend(CGUIDialog* dialog) {
  if (requestCooldown > 0) return DialogRedNotice(1041059);
  CGUIDialog& d = dialog != nullptr ? *dialog : bindRequestDialog;
  CGUIIMEEditBox* edit = d.GetIMEEditBox(kCoupleBindNameEdit);
  const std::u16string name = edit != nullptr ? edit->buffer.text : std::u16string();
  if (name.empty()) {
    DialogRedNotice(1044015);
    d.Refresh();
    return;
  }
  FieldMsg522 request;
  request.Init().SetInventoryPocket(CoupleCurrentBagPocket()).SetBindItemSlot(bindItemSlot);
  // The name keeps its terminator inside the 20-byte field.
  const std::string narrow = WideToMultiByte(ClientCodePage, name);
  // The name field starts at byte 20 of the packet. A name of 25 bytes in the client code page is
  // cut to its first 19, and one of 6 bytes is copied whole.
  std::memcpy(request.data() + 20, narrow.data(), std::min<size_t>(narrow.size(), 19));
  GetFieldServer().SendPacket(request.data(), static_cast<int32_t>(FieldMsg522::kBytes));
  // A non-empty name proves that edit is not null. The clearing has to come before CoupleClose,
  // which may remove the edit box.
  edit->buffer.Clear();
  CoupleClose(d);
}

void CoupleSystem::OnConfirmDivorce(CGUIDialog* dialog) {
  CGUIDialog& d = dialog != nullptr ? *dialog : divorceDialog;
  // The fee follows the kind that OpenDivorceDialog chose, while the cases below read coupleInfo
  // anew, because OnCoupleInfo may have replaced it while the dialog was open.
  const int64_t fee = DivorceFee(divorceFeeKind);
  const int64_t money = g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
  const auto refuse = [&d](int32_t text) {
    CoupleMessageBox(text);
    d.Refresh();
  };
  if (money < fee) return refuse(1080138);
  const int32_t channel = coupleInfo.PartnerChannel();
  const bool kindTwo = relationKind == 2;
  const bool kindThree = relationKind == 3;
  int32_t code = 0;
  if (channel == 0 && coupleInfo.DivorceCount() <= 30) {
    // Guards against a case that changed since the opening. If the dialog was opened for a fee of
    // 5,000,000 and the partner then went offline with a count of 10, this case needs 20,000,000
    // and the request is refused.
    if (fee < 20000000) return refuse(1071011);
    code = 1;
  } else if (channel == 0) {
    if (fee < 1000000) return refuse(1071010);
    code = 2;
  } else if (channel == CoupleOwnChannel() + 1) {
    if (fee < 5000000) return refuse(1071012);
    code = 3;
  } else {
    return refuse(1150094);
  }
  // Relation kind 2 sends codes 1 to 3 and kind 3 sends 4 to 6: an offline partner with a count of
  // 31 has code 2, which becomes 5 for kind 3. Other relation kinds send 0.
  code = kindTwo ? code : kindThree ? code + 3 : 0;
  FieldMsg526 request;
  request.Init().SetDivorceCode(static_cast<uint16_t>(code));
  GetFieldServer().SendPacket(request.data(), static_cast<int32_t>(FieldMsg526::kBytes));
  CoupleClose(d);
}

void InitCoupleDialogs() {
  GetCoupleSystem().Init();
}

}  // namespace vaelmoor
