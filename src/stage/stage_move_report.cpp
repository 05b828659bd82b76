#include "stage/stage_move_report.h"

#include <cmath>
#include <cstring>

#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "field/udp_client.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"

namespace vaelmoor {

namespace {

constexpr size_t kPlayerMoveToBytes = 36;

void PutF32(uint8_t* out, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof(bits));
  PutLe32(out, bits);
}

// The faction maps, where UDP over TCP sends the report only once.
bool FactionMap() {
  const StageState& s = GetStageState();
  return (s.CurrentTheme == 10 || s.CurrentTheme == 15) && s.CurrentStage >= 21 &&
         s.CurrentStage <= 26;
}

}  // namespace

bool FillOwnSync(const MyStage& stage, uint8_t* message124) {
  const jObject_MyPlayer* own = stage.LocalPlayer;
  if (own == nullptr || message124 == nullptr) return false;
  uint8_t* m = message124;
  PutLe32(m + 12, static_cast<uint32_t>(MyCharacterId));
  PutF32(m + 16, static_cast<float>(own->GetX()));
  PutF32(m + 20, static_cast<float>(own->GetY()));
  PutF32(m + 24, own->moveSpeed);
  m[28] = static_cast<uint8_t>(own->GetDirection());
  PutLe32(m + 32, static_cast<uint32_t>(own->m_combat.guildId + 1));
  const int32_t bonus = g_pMyInfoState != nullptr ? g_pMyInfoState->GetBonusItemKind() : 0;
  PutLe16(m + 118, static_cast<uint16_t>(bonus * 1000 + own->m_combat.warNumber + 1));
  m[121] = own->m_hasSeance;
  return true;
}

bool FillGuildReport(const MyStage& stage, uint8_t* message124) {
  if (!FillOwnSync(stage, message124)) return false;
  for (size_t at : {size_t{16}, size_t{20}}) {
    uint32_t bits = GetLe32(message124 + at);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    PutF32(message124 + at, std::floor((value + 0.05f) * 10.0f) / 10.0f);
  }
  return true;
}

void SendMoveReport(MyStage& stage, int32_t id) {
  if (stage.LocalPlayer == nullptr || id != MyCharacterId) return;
  FieldMsg38 sync;
  sync.Init();
  if (!FillOwnSync(stage, sync.data())) return;
  CUdpClient& relay = GetUdpClient();
  int32_t times = ArenaRelayMode != 0 && FactionMap() ? 1 : 3;
  if (PvpRelayMode != 0 && CanAttackPlayer(stage)) times += 4;
  for (int32_t i = 0; i < times; ++i) relay.BroadcastMsg38(sync.data());
}

void AnswerPeerSync(MyStage& stage, int32_t peer) {
  const jObject_MyPlayer* own = stage.LocalPlayer;
  if (own == nullptr) return;
  uint8_t m[kPlayerMoveToBytes] = {};
  WriteFieldMsgHeader(m, 40, kPlayerMoveToBytes, SendSerial.load());
  PutLe32(m + 12, static_cast<uint32_t>(MyCharacterId));
  PutLe32(m + 16, static_cast<uint32_t>(peer));
  PutF32(m + 20, static_cast<float>(own->GetX()));
  PutF32(m + 24, static_cast<float>(own->GetY()));
  PutF32(m + 28, own->moveSpeed);
  m[32] = static_cast<uint8_t>(own->GetDirection());
  GetUdpClient().SendToPeerByIndex(m);
}

}  // namespace vaelmoor
