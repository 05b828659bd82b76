// The messenger's answers about the own guild's information and benefits: the information
// record (3113), the benefits record with its contributors (3915), the active benefits (3916)
// and the purchase log (3918).
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "gui/button_drawing.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/guild_window_ids.h"
#include "gui/notice_lines.h"
#include "net/guild_benefit_log.h"
#include "net/guild_benefit_log_port.h"
#include "net/guild_benefit_state.h"
#include "net/guild_benefit_values.h"
#include "net/messenger_server.h"
#include "net/net_services.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kBenefitsDialog = kGuildBenefitsDialogId;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr int32_t kContributors = 10;
constexpr int32_t kContributorNameBytes = 20;
constexpr int32_t kInfoSlots = 5;
constexpr int32_t kInfoSlotSize = 48;
// Slot i starts at 92 + 48 * i, so the five slots take bytes 92 to 331 of the information record.
constexpr int32_t kInfoSlotsOffset = 92;

// A message over its whole record; what the message does not hold reads 0.
template <size_t N>
void CopyBenefitRecord(std::array<uint8_t, N>& record, const uint8_t* message, int32_t length) {
  // Clearing first keeps a short message from leaving the tail of the previous one in the record.
  record.fill(0);
  // The length is tested while it is still signed: a negative one cast to size_t would be huge and
  // would copy all N bytes.
  if (message != nullptr && length > 0)
    std::memcpy(record.data(), message, std::min<size_t>(N, static_cast<size_t>(length)));
}

// A 20-byte name field as wide text, ending at its NUL or the field's end.
std::u16string ContributorName(const uint8_t* field) {
  // The bound matters for a name that fills all 20 bytes: it has no NUL, and the scan would run on
  // into the next contributor's name.
  size_t n = 0;
  while (n < static_cast<size_t>(kContributorNameBytes) && field[n] != 0) ++n;
  return MultiByteToWide(ServiceCodePage(),
                         std::string_view(reinterpret_cast<const char*>(field), n));
}

void SetBenefitsStatic(CGUIDialog& dialog, uint32_t id, int64_t value) {
  if (CGUIStatic* text = dialog.GetStatic(id))
    text->SetTextNoResize(FormatNumberWithCommas(value).c_str());
}

bool IsGuildSlotItem(uint32_t item) {
  return item == 8849018 || item == 8849033 || item == 8849058;
}

}  // namespace

void CMessengerServer::OnGuildInfo(const uint8_t* message, int32_t length) {
  CopyBenefitRecord(guildInfo, message, length);
  int32_t count = 0;
  // The item id lies 20 bytes into its slot, so slot 0 is read at 112 and slot 4 at 304. The count
  // starts from zero with every message and replaces the kept one.
  for (int32_t i = 0; i < kInfoSlots; ++i)
    if (IsGuildSlotItem(GetLe32(guildInfo.data() + kInfoSlotsOffset + kInfoSlotSize * i + 20)))
      ++count;
  g_NetState.guildSlotItemCount = count;
  MainNoticeLines.AddLine(
      FormatW(NetString(1131001), GetLe32(guildInfo.data() + 20), static_cast<uint32_t>(count)),
      255, 255, 255, 1000);
}

// The record is stored before the dialog is looked up, so it is up to date even when there is no
// dialog to fill. Its 490 bytes hold ten 8-byte amounts from 10, ten names from 90 and ten more
// names from 290; entry 9 therefore has its amount at 82, and its names at 270 and 470.
void CMessengerServer::OnGuildBenefits(const uint8_t* message, int32_t length) {
  std::array<uint8_t, 490>& record = records_->guildBenefits;
  CopyBenefitRecord(record, message, length);
  CGUIDialog* dialog = FindDialog(kBenefitsDialog);
  if (dialog == nullptr) return;
  SetBenefitsStatic(*dialog, kGuildBenefitsMoney, GuildBenefitsMoney(*this));
  SetBenefitsStatic(*dialog, kGuildBenefitsFund, GuildInfoFund(*this));
  auto* list =
      static_cast<CGUIListControl*>(dialog->GetControl(kGuildBenefitsLog, kGuiListControl));
  if (list == nullptr) return;
  list->RemoveAllRows();
  for (int32_t i = 0; i < kContributors; ++i) {
    const auto amount = static_cast<int64_t>(GetLe64(record.data() + 10 + 8 * i));
    // Only a zero amount marks an unused entry. The loop goes on after one, because a later entry
    // may still be in use.
    if (amount == 0) continue;
    list->AddRow(ContributorName(record.data() + 290 + kContributorNameBytes * i), kWhite, 0, 1);
    // The cells go to the row just added, so that a zero amount leaves no gap.
    const int32_t row = list->GetRowCount() - 1;
    list->SetCellText(row, 2, ContributorName(record.data() + 90 + kContributorNameBytes * i));
    list->SetCellText(row, 3, FormatNumberWithCommas(amount));
  }
  list->UpdateRects();
}

void CMessengerServer::OnGuildBenefitState(const uint8_t* message, int32_t length) {
  std::array<uint8_t, 82> r{};
  CopyBenefitRecord(r, message, length);
  GuildBenefitState& state = g_GuildBenefitState;
  // The state is rebuilt from nothing, so a benefit that the new message no longer names
  // disappears.
  state = {};
  GuildbenefitsTbl& table = CreateAndLoad(g_pGuildbenefitsTbl);
  for (int32_t i = 0; i < 10; ++i) {
    const auto id = static_cast<int32_t>(GetLe32(r.data() + 2 + 8 * i));
    const auto value = static_cast<int32_t>(GetLe32(r.data() + 6 + 8 * i));
    // An id of -1 ends the list. Entries missing from a short message read as id 0 instead, which
    // is kind 0 and is passed over below.
    if (id == -1) break;
    // The thousands of the id give its kind: 4012 / 1000 is 4.
    const int32_t kind = id / 1000;
    if (kind == 3) {
      // Kind 3 keeps the id itself and needs no table row; its value is not used. If several are
      // sent, the last one stays.
      state.kind3BenefitId = id;
      continue;
    }
    if (kind != 4 && kind != 5) continue;
    const TB_GUILDBENEFITS* benefit = table.Find(id);
    if (benefit == nullptr) continue;
    if (kind == 4) {
      state.kind4Index = benefit->second;
      state.kind4Value = value;
    } else if (state.kind5FirstIndex == 0) {
      state.kind5FirstIndex = benefit->second;
      state.kind5FirstValue = value;
    } else {
      state.kind5SecondIndex = benefit->second;
      state.kind5SecondValue = value;
    }
  }
}

// The record, the valid flag and the page are all set before the window is asked for, so whatever
// it reads from the shared log belongs to this message.
void CMessengerServer::OnGuildBenefitsLog(const uint8_t* message, int32_t length) {
  GuildBenefitLog& log = g_GuildBenefitLog;
  CopyBenefitRecord(log.record, message, length);
  log.valid = 1;
  // Page 1 and a step back: the window always opens on the first page.
  log.page = 1;
  GetGuildBenefitLogPort().ShowGuildBenefitsBuyLog(0);
}

}  // namespace vaelmoor
