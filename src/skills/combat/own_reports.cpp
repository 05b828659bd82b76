/*
 * Builds and sends the local character's damage reports. OwnDamageReport prepares the peer
 * message, which callers may complete before SendOwnDamageReport sends it; SendDamageToServer
 * builds its own message for the field server.
 */
#include "skills/combat/own_reports.h"

#include "field/field_msg_builders.h"
#include "field/field_state.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_report_sink.h"
#include "stage/my_stage.h"

namespace vaelmoor {

PlayerReportSink& OwnReportSink() {
  if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr)
    return g_pMyStage->LocalPlayer->GetReportSink();
  return DefaultPlayerReportSink();
}

PlayerDamageMsg OwnDamageReport() {
  PlayerDamageMsg m = BuildFieldMsg45(static_cast<uint32_t>(MyCharacterId));
  // The own state's report word is not kept yet; the field keeps its default.
  if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr) {
    // A slot that is off sends 0 even if its proc flag is still set.
    const jObject_MyPlayer& own = *g_pMyStage->LocalPlayer;
    for (size_t i = 0; i < 3; ++i)
      m.SetOption(i, own.m_procEnabled[i] != 0 ? own.m_procFlags[i] : 0);
  }
  return m;
}

// Takes the message by value because the serial is written into it between the two sends.
// Broadcasting has to come first, or the peers would receive the changed bytes as well.
void SendOwnDamageReport(PlayerDamageMsg m, PlayerReportSink& sink) {
  const auto bytes = static_cast<int32_t>(PlayerDamageMsg::kBytes);
  sink.Broadcast(m.data(), bytes);
  WriteFieldMsgSerial(m.data(), static_cast<uint32_t>(MyCharacterId));
  sink.SendToRelay(m.data(), bytes);
}

void SendDamageToServer(PlayerReportSink& sink, int32_t amount, uint16_t kind, uint16_t attacker,
                        int32_t target, int32_t skill) {
  FieldMsg70 f = BuildFieldMsg70(amount);
  f.SetHitEffect(kind).SetAttackerId(attacker).SetHitSource(target).SetHitParam(skill);
  sink.SendToField(f.data(), static_cast<int32_t>(FieldMsg70::kBytes));
}

}  // namespace vaelmoor
