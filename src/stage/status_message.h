#pragma once

#include <cstdint>

#include "field/field_msg_layouts.h"
#include "stage/aura_state_port.h"

namespace vaelmoor {

// Hands one locally built status message to the aura handler `variant` of its type. The
// character messages build them from their status bytes with the builders below (or, for a
// record made in one place only, as an initialised field message), serial 0.
template <typename Msg>
void SendStatusMessage(const Msg& message, int32_t variant) {
  GetAuraStatePort().OnAuraState(Msg::kType, variant, message.data(), Msg::kSize);
}

// The status records the character messages make for the aura handlers, one builder each: the
// layout's Init (serial 0) with the character and the record's values.
inline FieldMsg367 BuildFieldMsg367(int16_t characterId, int8_t gaugeValue) {
  FieldMsg367 m;
  m.Init().SetCharacterId(characterId).SetGaugeValue(gaugeValue);
  return m;
}
inline FieldMsg380 BuildFieldMsg380(int16_t characterId, int32_t skillId) {
  FieldMsg380 m;
  m.Init().SetCharacterId(characterId).SetSkillId(skillId);
  return m;
}
inline FieldMsg399 BuildFieldMsg399(int32_t characterId, uint8_t state) {
  FieldMsg399 m;
  m.Init().SetCharacterId(characterId).SetState(state);
  return m;
}
inline FieldMsg400 BuildFieldMsg400(int32_t characterId, uint8_t subKind) {
  FieldMsg400 m;
  m.Init().SetCharacterId(characterId).SetSubKind(subKind);
  return m;
}
inline FieldMsg402 BuildFieldMsg402(int32_t characterId, uint8_t subKind) {
  FieldMsg402 m;
  m.Init().SetCharacterId(characterId).SetSubKind(subKind);
  return m;
}
inline FieldMsg403 BuildFieldMsg403(int32_t characterId, uint8_t state) {
  FieldMsg403 m;
  m.Init().SetCharacterId(characterId).SetState(state);
  return m;
}
inline FieldMsg404 BuildFieldMsg404(int32_t characterId, uint8_t state) {
  FieldMsg404 m;
  m.Init().SetCharacterId(characterId).SetState(state);
  return m;
}
inline FieldMsg478 BuildFieldMsg478(int32_t characterId, int32_t skillId, uint8_t value) {
  FieldMsg478 m;
  m.Init().SetCharacterId(characterId).SetSkillId(skillId).SetValue(value);
  return m;
}
inline FieldMsg701 BuildFieldMsg701(int32_t characterId, uint8_t state, int32_t value) {
  FieldMsg701 m;
  m.Init().SetCharacterId(characterId).SetState(state).SetValue(value);
  return m;
}
inline FieldMsg702 BuildFieldMsg702(int32_t characterId, int32_t skillId, uint8_t value) {
  FieldMsg702 m;
  m.Init().SetCharacterId(characterId).SetSkillId(skillId).SetValue(value);
  return m;
}
inline FieldMsg835 BuildFieldMsg835(int32_t characterId, int32_t skillId, uint8_t value) {
  FieldMsg835 m;
  m.Init().SetCharacterId(characterId).SetSkillId(skillId).SetValue(value);
  return m;
}
inline FieldMsg842 BuildFieldMsg842(int32_t characterId, uint8_t state) {
  FieldMsg842 m;
  m.Init().SetCharacterId(characterId).SetState(state);
  return m;
}
inline FieldMsg958 BuildFieldMsg958(int32_t characterId, uint8_t state) {
  FieldMsg958 m;
  m.Init().SetCharacterId(characterId).SetState(state);
  return m;
}
inline FieldMsg959 BuildFieldMsg959(int32_t characterId, uint8_t state) {
  FieldMsg959 m;
  m.Init().SetCharacterId(characterId).SetState(state);
  return m;
}

}  // namespace vaelmoor
