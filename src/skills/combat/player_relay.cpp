#include "skills/combat/player_relay.h"

#include <algorithm>
#include <cstring>

#include "net/wire_bytes.h"
#include "skills/combat/own_echo.h"
#include "skills/combat/player_damage.h"
#include "skills/combat/player_movement.h"
#include "stage/my_stage.h"

namespace vaelmoor {
namespace {

NullFieldDispatchPort g_null_dispatch;

// The record in a message of its own fixed size; bytes beyond what the dispatcher copied keep
// their defaults.
template <class Msg>
Msg Copied(const uint8_t* record, size_t size) {
  Msg m;
  std::memcpy(m.data(), record, std::min(size, Msg::kBytes));
  return m;
}

}  // namespace

void PlayerRelayDispatch::Chain(FieldDispatchPort* next) {
  if (next != this) next_ = next;
}

FieldDispatchPort& PlayerRelayDispatch::Next() {
  return next_ != nullptr ? *next_ : g_null_dispatch;
}

void PlayerRelayDispatch::FieldCase(uint32_t id, const uint8_t* message, size_t available) {
  Next().FieldCase(id, message, available);
}

void PlayerRelayDispatch::AnswerPeerSync(int32_t sender) {
  Next().AnswerPeerSync(sender);
}

void PlayerRelayDispatch::RelayHandler(const char* handler, const uint8_t* record, int32_t size) {
  if (record != nullptr && size >= 16 && Route(record, static_cast<size_t>(size))) return;
  Next().RelayHandler(handler, record, size);
}

bool PlayerRelayDispatch::Route(const uint8_t* record, size_t size) {
  if (g_pMyStage == nullptr) return false;
  MyStage& stage = *g_pMyStage;
  switch (GetLe16(record + 2)) {
    case 39:
    case 385:
      // A route move belongs to the route-move handler.
      if (size > 29 && record[29] == 255) return false;
      OnPlayerMove(stage, Copied<PlayerMoveMsg>(record, size));
      return true;
    case 40:
      OnPlayerMoveTo(stage, Copied<PlayerMoveToMsg>(record, size));
      return true;
    case 41:
    case 384:
      OnPlayerSpeed(stage, Copied<PlayerSpeedMsg>(record, size));
      return true;
    case 42:
    case 386:
      OnPlayerJump(stage, Copied<PlayerJumpMsg>(record, size));
      return true;
    case 390:
      OnShadowWarp(stage, Copied<ShadowWarpMsg>(record, size));
      return true;
    case 744:
      OnPlayerPlace(stage, Copied<PlayerPlaceMsg>(record, size));
      return true;
    case 45: {
      PlayerDamageMsg m;
      m.Init();
      std::memcpy(m.data(), record, std::min(size, PlayerDamageMsg::kBytes));
      OnPlayerDamage(stage, m);
      return true;
    }
    case 43:
      return OnOwnAttackEcho(stage, record, size);
    case 49:
      return OnOwnSkillUse(stage, record, size);
    default:
      return false;
  }
}

}  // namespace vaelmoor
