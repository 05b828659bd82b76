/*
 * Drives the regular status message to the field server from the frame tick. PeriodicStatusStep
 * counts ticks and watches a millisecond timer, and SendStatus gathers globals and port answers
 * into one 256-byte message. The two meet in status_flag_: the tick count raises it, and the next
 * status sent uses it up by scanning the inventory. A separate routine writes the traffic totals
 * to a file.
 */
#include "field/periodic_status.h"

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "field/death_report.h"
#include "field/field_entry_port.h"
#include "field/field_msg_layouts.h"
#include "field/field_own_player_port.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/inventory_port.h"
#include "gamedata/item_data.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "net/net_state.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/format.h"
#include "tables/map_location_port.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kStatusPeriodMs = 5000;
constexpr uint32_t kStatusScanTicks = 12000;
constexpr int32_t kStageChapter = 5;
constexpr int32_t kPocketSlots = 72;

struct PeriodicStatus {
  bool timing = false;
  uint32_t last_ms = 0;
  uint8_t since_notice = 0;
};
PeriodicStatus g_status;

// False when pocket 4 holds an item of the range and every such item has its confirmation
// flag set; true otherwise.
bool RangeClear(int32_t first, int32_t last) {
  bool any = false;
  for (int32_t slot = 0; slot < kPocketSlots; ++slot) {
    const ItemData* item = InventoryItem(4, slot);
    if (item == nullptr || item->itemId < first || item->itemId > last) continue;
    // One unlocked item in the range settles the answer, whatever the other slots hold.
    if (item->Locked == 0) return true;
    any = true;
  }
  return !any;
}

}  // namespace

void ResetPeriodicStatus() {
  g_status = {};
  GetFieldServer().ResetStatusTicks();
}

void CFieldServer::CountStatusTick() {
  if (++tick_counter_ >= kStatusScanTicks) {
    // Stays raised until SendStatus runs, so a pause delays the scan and does not lose it.
    status_flag_ = 1;
    tick_counter_ = 0;
  }
}

void PeriodicStatusStep() {
  CFieldServer& link = GetFieldServer();
  link.CountStatusTick();
  const uint32_t now = TickCount();
  // The first step only starts the timer, so no status goes out before 5000 ms have passed.
  if (!g_status.timing) {
    g_status.timing = true;
    g_status.last_ms = now;
  }
  // Unsigned subtraction stays right when the clock wraps: last 4294967000 and now 4704 give 5000.
  if (now - g_status.last_ms < kStatusPeriodMs) return;
  if (FieldReportsPaused == 0 && ChapterIndex.load() == kStageChapter) link.SendStatus();
  // Restarted even when nothing was sent, so a period spent paused or in another chapter is
  // skipped, not made up later.
  g_status.last_ms = now;
}

void CFieldServer::SendStatus() {
  FieldMsg21 m;
  m.Init();
  bool a = true;
  bool b = true;
  // Between scans a and b stay true and so hold nothing back in the tests below.
  if (status_flag_ != 0) {
    a = RangeClear(8950500, 8950599);
    b = RangeClear(8950101, 8950106);
    status_flag_ = 0;
  }
  FieldOwnStatePort& own = GetFieldOwnStatePort();
  // Without the scene's player object its two tests and its index read as false.
  const auto player = GetFieldOwnPlayerPort().OwnPlayer();
  bool p = false;
  bool q = false;
  if (CurrentTheme() == 77) {
    p = Theme77StatusP != 0;
    q = Theme77StatusQ != 0;
  } else {
    p = player && player->counter > 0 && a;
    q = (player && player->statusByte > 0 && b) || own.HoldsStatusItem() || StatusStateByte == 2;
  }
  // Bit 0 is p and bit 1 is q: p alone gives 1, q alone 2, both 3.
  m.SetU32(12, p && q ? 3u : p ? 1u : q ? 2u : 0u);
  m.SetU32(16, GetFieldEntryPort().ClientBuildNumber());
  m.SetU8(220, StatusFlagA == 1 ? 1 : 0);
  m.SetU32(224, MyCharacterId == 0 && player && player->index == 0 ? 1u : 0u);
  m.SetU32(228, StatusFlagB == 1 ? 1u : 0u);
  m.SetU32(248, StatusStateByte);
  m.SetU8(252, own.StatusFlag() ? 1 : 0);
  // The short circuit counts only statuses with an own player and a value of 0 or less; every
  // second one sends the death report ahead of the status.
  if (player && own.StatusValue() <= 0 && ++g_status.since_notice >= 2) {
    SendPacket(BuildDeathReport().data(), kFieldMsgHeaderSize);
    g_status.since_notice = 0;
    if (IsGameMaster()) NetShowMessage(NetString(1022063));
  }
  m.SetU16(254, static_cast<uint16_t>(AccountLevel.load()));
  SendPacket(m.data(), 256);
}

void CFieldServer::WriteTrafficFile() {
  // All four lines are joined first, so the file is written in a single call.
  const std::string text = FormatA("TcpSend_TotalSize : %d\n", TcpSend_TotalSize.load()) +
                           FormatA("TcpRecv_TotalSize : %d\n", TcpRecv_TotalSize) +
                           FormatA("TcpSend_MaxSize : %d\n", TcpSend_MaxSize.load()) +
                           FormatA("TcpRecv_MaxSize : %d\n", TcpRecv_MaxSize);
  WriteFileAtomic("UserData/TcpPacketTransInfo.txt", CrLfLines(text));
}

}  // namespace vaelmoor
