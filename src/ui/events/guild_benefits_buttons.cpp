#include "ui/events/guild_benefits_buttons.h"

#include <string>

#include "core/screen_size.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_static.h"
#include "net/messenger_server.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/guild_benefits_fill.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/events/guild_benefits_dialog.h"
#include "ui/events/guild_messenger_common.h"

namespace vaelmoor {
namespace {

void CloseBenefitsDialog(CGUIDialog& dialog) {
  dialog.SetVisible(0);
  dialog.OnFocusOut();
}

void FocusDonateEdit(CGUIDialog& box) {
  if (CGUIIMEEditBox* edit = box.GetIMEEditBox(kGuildDonateAmountEdit)) box.RequestFocus(edit);
}

}  // namespace

void OnGuildBenefitsButton() {
  GuildDialogs& guild = GetGuildDialogs();
  CGUIDialog& benefits = guild.GuildBenefitsDialog;
  if (benefits.visible != 0) return CloseBenefitsDialog(benefits);
  GetMessengerServer().SendMsg3914();
  FillGuildBenefitsDialog(kGuildBenefitsDonationTab);
  CGUIDialog& messenger = guild.GuildMessengerDialog;
  messenger.SetLocation(GetScreenWidth() / 2 - (benefits.width + messenger.width) / 2,
                        GetScreenHeight() / 2 - messenger.height / 2);
  benefits.SetLocation(messenger.x + messenger.width, messenger.y);
  ShowGuildDialogInFront(benefits);
}

void OnGuildDonateBoxButton() {
  CGUIDialog& box = GetGuildDialogs().GuildDonateDialog;
  if (box.visible != 0) return CloseBenefitsDialog(box);
  ClearGuildEdit(box, kGuildDonateAmountEdit);
  FocusDonateEdit(box);
  if (CGUIStatic* prompt = box.GetStatic(kGuildDonatePrompt))
    prompt->SetTextNoResize(StringText(1051145));
  ShowGuildDialogInFront(box);
}

void OnDonateAllMoneyButton() {
  CGUIDialog& box = GetGuildDialogs().GuildDonateDialog;
  const int64_t money = g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
  if (CGUIIMEEditBox* edit = box.GetIMEEditBox(kGuildDonateAmountEdit)) {
    edit->buffer.Clear();
    const std::u16string digits = FormatW(u"%I64d", money);
    edit->buffer.SetText(digits.c_str(), static_cast<int32_t>(digits.size()));
  }
  FocusDonateEdit(box);
  box.Refresh();
}

}  // namespace vaelmoor
