#pragma once

// The action messages the local player, its shadow and its pet report: one zero-filled message
// with its header, and the values of the own character state that several of them carry.

#include <cstddef>
#include <cstdint>

#include "field/field_msg_layouts.h"
#include "net/field_msg_header.h"
#include "objects/player_own_state_port.h"

namespace vaelmoor {

// An action message of the layout table sent under another type (the shadow's reports), zero but
// for its header: the reports write only their own fields, and the table's defaults are the
// received record's.
template <class Message>
Message NamedActionMsg(uint16_t type, uint32_t serial) {
  Message m;
  WriteFieldMsgHeader(m.data(), type, static_cast<uint16_t>(Message::kBytes), serial);
  return m;
}

// The own attack values in a PlayerAttack: the character state's four, in the order 2, 1, 4, 3.
inline void PutReportAttackValues(FieldMsg43& m) {
  PlayerOwnStatePort& own = GetPlayerOwnStatePort();
  constexpr int32_t kOrder[FieldMsg43::kAttackValueCount] = {1, 0, 3, 2};
  for (size_t i = 0; i < FieldMsg43::kAttackValueCount; ++i)
    m.SetAttackValue(i, own.GetAttackValue(kOrder[i]));
}

// A PlayerSkill that lists no relay targets: every target byte 255.
inline void SetNoRelayTargets(FieldMsg49& m) {
  for (size_t i = 0; i < FieldMsg49::kRelayTargetsCount; ++i) m.SetRelayTargets(i, 255);
}

class jObject_MyPlayer;

// The local player's spell report (46), with the send serial and every other byte 0: the fields
// its spells and its rest's announce fill alike (the player, its place, the skill, its step and
// options, the spell values); each caller adds the targets and the use serial.
FieldMsg46 BuildSpellReport(const jObject_MyPlayer& player);

// The soul-form spells whose reports carry their own target list.
inline bool CarriesSkillTargetList(int32_t skillId) {
  switch (skillId) {
    case 2011:
    case 2013:
    case 2014:
    case 2015:
    case 2017:
    case 3011:
    case 3013:
    case 3015:
    case 3017:
      return true;
    default:
      return false;
  }
}

// The own guild id plus 1 (A + 1).
inline uint32_t ReportWarValue() {
  return static_cast<uint32_t>(GetPlayerOwnStatePort().MyGuildId() + 1);
}
// The bonus item kind x 1000 + the guild side + 1.
inline uint16_t ReportMarkValue() {
  PlayerOwnStatePort& own = GetPlayerOwnStatePort();
  return static_cast<uint16_t>(own.GetBonusItemKind() * 1000 + own.MyGuildSide() + 1);
}
inline uint8_t ReportPreviewKind() {
  return static_cast<uint8_t>(GetPlayerOwnStatePort().GetPreviewItemKind());
}
inline uint32_t ReportSeriesStep() {
  return static_cast<uint32_t>(GetPlayerOwnStatePort().GetSeriesItemStep());
}

}  // namespace vaelmoor
