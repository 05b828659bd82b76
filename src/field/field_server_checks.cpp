#include <cstring>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "gui/notice_lines.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "tables/map_location_port.h"

namespace vaelmoor {
namespace {

void RedLine(int32_t text_id, int32_t r, int32_t g, int32_t b, int32_t lifetime) {
  MainNoticeLines.AddLine(NetString(text_id), r, g, b, lifetime);
}

// The classes that may not enter theme 10's stages 60 to 68 or theme 1101.
bool IsRestrictedClass(int32_t cls) {
  return (cls >= 1 && cls <= 4) || (cls >= 9 && cls <= 16);
}

bool IsRestrictedMap(int32_t theme, int32_t stage) {
  return (theme == 10 && stage >= 60 && stage <= 68) || theme == 1101;
}

// The first rule of a map move: during the guild war outside theme 77, no move into a kind-1
// map from outside one and none into theme 77; otherwise none while the own state is busy.
bool MapMoveAllowedNow(int32_t theme, int32_t stage) {
  FieldStagePort& stagePort = GetFieldStagePort();
  if ((GuildWarState == 1 || GuildWarState == 2) && CurrentTheme() != 77) {
    const bool hereKind1 = stagePort.IsMapOfKind(1, CurrentTheme(), CurrentStage());
    if (!hereKind1 && stagePort.IsMapOfKind(1, theme, stage)) {
      RedLine(1061078, 255, 50, 50, 1000);
      return false;
    }
    if (theme == 77) {
      RedLine(1061079, 255, 50, 50, 1000);
      return false;
    }
    return true;
  }
  if (GetFieldOwnStatePort().IsBusy()) {
    RedLine(1100038, 255, 50, 50, 1600);
    return false;
  }
  return true;
}

}  // namespace

void CFieldServer::SendMsg965(const void* message) {
  if (message == nullptr) return;
  FieldMsg965 purchase;
  std::memcpy(purchase.data(), message, FieldMsg965::kBytes);
  if (purchase.Count() > 100) {
    NetShowMessage(NetString(1146370));
    RedLine(1146370, 255, 0, 0, 1600);
    return;
  }
  SendCopy(message, FieldMsg965::kBytes);
}

void CFieldServer::SendMsg314(uint32_t value) {
  FieldOwnStatePort& own = GetFieldOwnStatePort();
  if (own.ItemRequestPending()) return;
  const FieldMsg314 m = BuildFieldMsg314(value);
  Send(m.data(), FieldMsg314::kSize);
  if (value != 0) own.StartItemRequest(60);
}

void CFieldServer::SendMapMove(const void* message) {
  if (message == nullptr) return;
  const auto* bytes = static_cast<const uint8_t*>(message);
  const int32_t theme = GetLe16(bytes + 12);
  const int32_t stage = GetLe16(bytes + 14);
  if (!MapMoveAllowedNow(theme, stage)) return;
  // Without an own player object there is no class to refuse; the move goes on.
  if (IsRestrictedMap(theme, stage) && IsRestrictedClass(GetFieldStagePort().OwnPlayerClass())) {
    NetShowMessage(NetString(1020037));
    return;
  }
  SendCopy(message, 28);
  if ((theme == 10 || theme == 15) && stage >= 21 && stage <= 23)
    GetFieldStagePort().ClearStageTarget();
  if (theme == 77 && !GetFieldStagePort().StageEventFlag()) SendMsg228(0xFFFFFFFFu);
}

void CFieldServer::SendMsg71(const void* message) {
  if (message == nullptr) return;
  if (Msg677Pending != 0) {
    const FieldMsg677 end = BuildFieldMsg677();
    SendPacket(end.data(), FieldMsg677::kSize);
    Msg677Pending = 0;
  }
  SendCopy(message, 12);
}

}  // namespace vaelmoor
