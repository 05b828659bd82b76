#include "ui/events/guild_benefits_buy_log.h"

#include <string>
#include <string_view>

#include "core/code_page_fonts.h"
#include "gui/button_drawing.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "net/guild_benefit_log.h"
#include "platform/code_page.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/events/guild_messenger_common.h"

namespace vaelmoor {
namespace {

constexpr int32_t kLogRowsPerPage = 10;
constexpr int32_t kLogLastPage = 10;
constexpr size_t kLogNameUnits = 255;

// Steps the shown page; false when the step goes past an end.
bool StepLogPage(GuildBenefitLog& log, uint8_t next) {
  const int32_t used = log.UsedEntries();
  if (next != 0) {
    if (log.page >= (used - 1) / kLogRowsPerPage || log.page >= kLogLastPage) return false;
    ++log.page;
    return true;
  }
  if (log.page < 1) return false;
  --log.page;
  return true;
}

std::u16string BuyerName(const GuildBenefitLog& log, int32_t entry) {
  int32_t length = 0;
  const char* name = log.Name(entry, length);
  std::u16string wide =
      MultiByteToWide(ClientCodePage, std::string_view(name, static_cast<size_t>(length)));
  if (wide.size() > kLogNameUnits) wide.resize(kLogNameUnits);
  return wide;
}

}  // namespace

void ShowGuildBenefitsBuyLog(uint8_t next) {
  GuildBenefitLog& log = g_GuildBenefitLog;
  if (!StepLogPage(log, next)) return;
  CGUIDialog& window = GetGuildDialogs().GuildBenefitsBuyLogDialog;
  auto* list = static_cast<CGUIListControl*>(window.GetControl(kGuildBuyLogList, kGuiListControl));
  if (list == nullptr) return;
  list->RemoveAllRows();
  const int32_t used = log.UsedEntries();
  GuildbenefitsTbl& table = CreateAndLoad(g_pGuildbenefitsTbl);
  for (int32_t r = 0; r < kLogRowsPerPage; ++r) {
    const int32_t entry = kLogRowsPerPage * log.page + r;
    if (entry >= used) break;
    const TB_GUILDBENEFITS* record = table.Find(static_cast<int32_t>(log.BenefitId(entry)));
    if (record == nullptr) continue;
    list->AddRow(BuyerName(log, entry), 0xFFFFFFFFu, 0, 1);
    const int32_t row = list->GetRowCount() - 1;
    const char16_t* benefit = table.TextOf(record->szText7);
    list->SetCellText(row, 2, benefit != nullptr ? benefit : u"");
    list->SetCellText(row, 3, FormatNumberWithCommas(log.Amount(entry)));
  }
  list->UpdateRects();
  list->visible = 1;
  ShowGuildDialogInFront(window);
}

}  // namespace vaelmoor
