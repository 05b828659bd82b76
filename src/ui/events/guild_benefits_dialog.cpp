#include "ui/events/guild_benefits_dialog.h"

#include <string>

#include "field/field_server.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "net/messenger_server.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/guild_benefits_fill.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_messenger_common.h"
#include "ui/events/number_entry_case.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kDonationTab = kGuildBenefitsDonationTab;
// The edit holds 12 characters; a longer text is no amount.
constexpr int32_t kDonateEditUnits = 64;
int64_t OwnMoney() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
}

int64_t DonationAmount() {
  return ReadEnteredNumber(
      GuildEditText(GetGuildDialogs().GuildDonateDialog, kGuildDonateAmountEdit, kDonateEditUnits));
}

}  // namespace

void OnGuildDonateButton() {
  CGUIDialog& box = GetGuildDialogs().GuildDonateDialog;
  box.SetVisible(0);
  box.OnFocusOut();
  const int64_t amount = DonationAmount();
  if (amount <= 0) return ShowTextBox(1051145);
  if (amount > OwnMoney()) return ShowTextBox(1071016);
  ShowReadyTextBox(FormatW(StringText(1051166), amount), kGuildDonateQuestion);
}

void OnGuildDonateConfirm() {
  // The edit is read again; the box's button can empty or change it while the question is up,
  // so an amount the checks would refuse is not sent.
  const int64_t amount = DonationAmount();
  if (amount > 0 && amount <= OwnMoney()) {
    auto m = NewFieldMessage<FieldMsg945>();
    m.SetDonationAmount(amount);
    GetFieldServer().SendPacket(m.data(), FieldMsg945::kSize);
  }
  FillGuildBenefitsDialog(kDonationTab);
}

void OnGuildBenefitsRefresh() {
  GetMessengerServer().SendMsg3917();
}

}  // namespace vaelmoor
