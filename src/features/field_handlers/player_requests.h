#pragma once

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// Requests from other players: the trade request (146), the party invitation (155) and its
// answer (156), a member's gauges (161), the duel request (164) and its answer (165). Each asks
// in a question box, refuses with a notice while the player is busy, or (a duel) refuses to the
// server. Nothing before the scene and its map view exist. Main thread.
void OnTradeRequest(MyStage& stage, const FieldMsg146& message);
void OnPartyInvite(MyStage& stage, const FieldMsg155& message);
void OnPartyInviteAnswer(MyStage& stage, const FieldMsg156& message);
void OnPartyMemberGauge(MyStage& stage, const FieldMsg161& message);
void OnDuelRequest(MyStage& stage, const FieldMsg164& message);
void OnDuelAnswer(MyStage& stage, const FieldMsg165& message);

// The field dispatcher's entries: the received bytes copied into their message first.
void OnPartyInviteMessage(const uint8_t* message, size_t available);
void OnPartyInviteAnswerMessage(const uint8_t* message, size_t available);
void OnPartyMemberGaugeMessage(const uint8_t* message, size_t available);
void OnDuelRequestMessage(const uint8_t* message, size_t available);
void OnDuelAnswerMessage(const uint8_t* message, size_t available);

}  // namespace vaelmoor
