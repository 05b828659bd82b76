#pragma once

#include <cstdint>

#include "skills/combat/player_damage.h"

namespace vaelmoor {

class PlayerReportSink;

// The reports the combat code sends about the local character. Main thread.

// Where the local character's own reports go (its sink, or the default one without it).
PlayerReportSink& OwnReportSink();
// A hit report about the local character: its id, and for each of its aura slots that is on the
// slot's proc mark; the rest as FieldMsg45::Init leaves it.
PlayerDamageMsg OwnDamageReport();
// To every peer and, through the broadcast's loopback, to this client's own relay dispatcher
// (which plays it before this returns); then to the relay with the own id in the serial word.
void SendOwnDamageReport(PlayerDamageMsg message, PlayerReportSink& sink);
// Field message 70: the damage amount with its kind, the attacker word, the target server id and
// the skill id.
void SendDamageToServer(PlayerReportSink& sink, int32_t amount, uint16_t kind,
                        uint16_t attacker = 0xFFFF, int32_t target = -1, int32_t skill = -1);

}  // namespace vaelmoor
