#include "ui/events/guild_benefits_dialog.h"

#include <string>

#include "field/field_server.h"
#include "gui/button_drawing.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "net/guild_benefit_state.h"
#include "net/guild_benefit_values.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_dialog_state.h"
#include "ui/events/guild_messenger_common.h"
#include "ui/events/number_entry_case.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kDonationTab = kGuildBenefitsDonationTab;
// The edit holds 12 characters; a longer text is no amount.
constexpr int32_t kDonateEditUnits = 64;
// The required guild level's place in a benefits record.
constexpr size_t kRequiredLevelOffset = 30;

CGUIDialog& BenefitsDialog() {
  return GetGuildDialogs().GuildBenefitsDialog;
}

// A control of the window's tab range as a button, a static or a list; null for other kinds.
CGUIControl* BenefitsControl(CGUIDialog& dialog, uint32_t id) {
  for (uint32_t type : {kGuiButton, kGuiStatic, kGuiListControl})
    if (CGUIControl* c = dialog.GetControl(id, type)) return c;
  return nullptr;
}

void ShowBenefitsRange(CGUIDialog& dialog, uint32_t first, uint32_t last) {
  for (uint32_t id = first; id <= last; ++id)
    if (CGUIControl* c = BenefitsControl(dialog, id)) c->visible = 1;
}

void SetBenefitFrame(CGUIDialog& dialog, uint32_t id, int32_t frame) {
  if (CGUIStatic* picture = dialog.GetStatic(id)) picture->frameIndex = frame;
}

void SetBenefitText(CGUIDialog& dialog, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* line = dialog.GetStatic(id)) line->SetTextNoResize(text.c_str());
}

void SetBenefitCost(CGUIDialog& dialog, uint32_t id, uint64_t cost) {
  SetBenefitText(dialog, id, FormatNumberWithCommas(static_cast<int64_t>(cost)));
}

int32_t RequiredGuildLevel(const TB_GUILDBENEFITS& record) {
  return static_cast<int32_t>(
      GetLe32(reinterpret_cast<const uint8_t*>(&record) + kRequiredLevelOffset));
}

void FillDonationTab(CGUIDialog& dialog) {
  if (auto* tab = static_cast<CGUIRadioButton*>(dialog.GetControl(kDonationTab, kGuiRadioButton)))
    tab->SetChecked(1, 1, 0);
  for (uint32_t id : {kGuildBenefitsMoneyDonateButton, kGuildBenefitsBuyLogButton,
                      kGuildBenefitsFameDonateButton, kGuildBenefitsFame})
    if (CGUIControl* c = BenefitsControl(dialog, id)) c->visible = 1;
  // The benefit information request.
  if (GetFieldServer().IsInField()) GetFieldServer().SendMsg947();
  if (CGUIControl* list = dialog.GetControl(kGuildBenefitsLog, kGuiListControl))
    if (list->visible == 0) list->visible = 1;
}

// Kind 2: one step a guild level; the reached levels, the next one and the others.
void FillRankTab(CGUIDialog& dialog, GuildbenefitsTbl& table, int32_t level) {
  for (int32_t n = 0; n < 10; ++n) {
    const TB_GUILDBENEFITS* record = table.FindByPairLoaded(2, n + 1);
    if (record == nullptr) continue;
    const uint32_t k = static_cast<uint32_t>(n);
    const int32_t frame = level > n ? 20 + n : RequiredGuildLevel(*record) == level ? 10 + n : n;
    SetBenefitFrame(dialog, kGuildBenefitsRankFirstIcon + k, frame);
    SetBenefitCost(dialog, kGuildBenefitsRankFirstLine + k, table.FindByPair(2, n + 1));
  }
  ShowBenefitsRange(dialog, kGuildBenefitsRankFirstIcon, kGuildBenefitsRankLastLine);
}

// Kind 3: a chain bought in order; the bought ones, the next one and the others. A missing
// record keeps its icon's frame.
void FillMembersTab(CGUIDialog& dialog, GuildbenefitsTbl& table, int32_t level) {
  const int32_t g = g_GuildBenefitState.kind3BenefitId;
  for (int32_t n = 0; n < 4; ++n) {
    const uint32_t k = static_cast<uint32_t>(n);
    if (const TB_GUILDBENEFITS* record = table.FindByPairLoaded(3, n + 1)) {
      const int32_t v = record->nID;
      int32_t frame = n;
      if (v <= g)
        frame = 8 + n;
      else if (level >= 1 && (v == g + 1 || (g <= 0 && n == 0)))
        frame = 4 + n;
      SetBenefitFrame(dialog, kGuildBenefitsMemberFirstIcon + k, frame);
    }
    SetBenefitCost(dialog, kGuildBenefitsMemberFirstLine + k, table.FindByPair(3, n + 1));
  }
  SetBenefitText(dialog, kGuildBenefitsMemberFootnote, StringText(1051146));
  ShowBenefitsRange(dialog, kGuildBenefitsMemberFirstIcon, kGuildBenefitsMemberFootnote);
}

// Kinds 4 and 5: the owned ones, the ones the guild level allows and the others.
void FillGreaterTab(CGUIDialog& dialog, GuildbenefitsTbl& table, int32_t level) {
  const int32_t owned = g_GuildBenefitState.kind4Index;
  for (int32_t n = 0; n < 4; ++n) {
    const uint32_t k = static_cast<uint32_t>(n);
    if (const TB_GUILDBENEFITS* record = table.FindByPairLoaded(4, n + 1)) {
      const int32_t frame = record->second == owned                ? 8 + n
                            : RequiredGuildLevel(*record) <= level ? 4 + n
                                                                   : n;
      SetBenefitFrame(dialog, kGuildBenefitsGreaterFirstIcon + k, frame);
    }
    SetBenefitCost(dialog, kGuildBenefitsGreaterFirstLine + k, table.FindByPair(4, n + 1));
  }
  SetBenefitText(dialog, kGuildBenefitsGreaterFootnote, StringText(1051147));
  ShowBenefitsRange(dialog, kGuildBenefitsGreaterFirstIcon, kGuildBenefitsGreaterFootnote);
}

void FillBuffTab(CGUIDialog& dialog, GuildbenefitsTbl& table, int32_t level) {
  const GuildBenefitState& state = g_GuildBenefitState;
  for (int32_t n = 0; n < 6; ++n) {
    const uint32_t k = static_cast<uint32_t>(n);
    if (const TB_GUILDBENEFITS* record = table.FindByPairLoaded(5, n + 1)) {
      const int32_t grade = record->second;
      int32_t frame = 6 + n;
      if (grade == state.kind5FirstIndex || grade == state.kind5SecondIndex)
        frame = 12 + n;
      else if (RequiredGuildLevel(*record) > level)
        frame = n;
      SetBenefitFrame(dialog, kGuildBenefitsBuffFirstIcon + k, frame);
    }
    SetBenefitCost(dialog, kGuildBenefitsBuffFirstLine + k, table.FindByPair(5, n + 1));
  }
  SetBenefitText(dialog, kGuildBenefitsBuffFootnote, StringText(1051148));
  ShowBenefitsRange(dialog, kGuildBenefitsBuffFirstIcon, kGuildBenefitsBuffFootnote);
}

int64_t OwnMoney() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
}

int64_t DonationAmount() {
  return ReadEnteredNumber(
      GuildEditText(GetGuildDialogs().GuildDonateDialog, kGuildDonateAmountEdit, kDonateEditUnits));
}

}  // namespace

void FillGuildBenefitsDialog(uint32_t tabId) {
  CGUIDialog& dialog = BenefitsDialog();
  for (uint32_t id = kGuildBenefitsMoneyDonateButton; id <= kGuildBenefitsBuffFootnote; ++id)
    if (CGUIControl* c = BenefitsControl(dialog, id)) c->visible = 0;
  SetBenefitCost(dialog, kGuildBenefitsFund,
                 static_cast<uint64_t>(static_cast<int64_t>(GuildInfoFund())));
  if (tabId < kDonationTab || tabId > kDonationTab + 4) return;
  const auto tab = static_cast<int32_t>(tabId - kDonationTab);
  GetGuildDialogState().GuildBenefitsTab = tab;
  dialog.frameIndex = tab;
  if (tabId == kDonationTab) return FillDonationTab(dialog);
  GuildbenefitsTbl& table = CreateAndLoad(g_pGuildbenefitsTbl);
  const int32_t level = GuildInfoLevel();
  switch (tabId) {
    case kGuildBenefitsRankTab:
      return FillRankTab(dialog, table, level);
    case kGuildBenefitsMemberTab:
      return FillMembersTab(dialog, table, level);
    case kGuildBenefitsGreaterTab:
      return FillGreaterTab(dialog, table, level);
    default:
      return FillBuffTab(dialog, table, level);
  }
}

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
