#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <type_traits>
#include <vector>

#include "field/field_msg_layout_table.h"
#include "net/field_layout.h"
#include "net/field_msg_header.h"

namespace vaelmoor {

#define VM_DECLARE_FIELD_MSG_WITH(...) VM_DECLARE_LAYOUT_MSG_WITH(FieldMsg, __VA_ARGS__)
#define VM_DECLARE_FIELD_MSG(...) VM_DECLARE_LAYOUT_MSG(FieldMsg, __VA_ARGS__)

VAELMOOR_FIELD_MSG_LAYOUTS(VM_DECLARE_FIELD_MSG, VM_DECLARE_FIELD_MSG_WITH)

#undef VM_DECLARE_FIELD_MSG
#undef VM_DECLARE_FIELD_MSG_WITH

// Every layout of the table, by type (type 325 has two: the 12-byte one first).
std::span<const FieldLayout* const> AllFieldLayouts();
// The first layout of `type`, or null.
const FieldLayout* FindFieldLayout(uint16_t type);

// The dispatcher's local copy of a received message: `bytes` long, built by the type's
// initialiser (zero where the type has none or a layout of another length), then overwritten
// with the message's bytes that its size word, `available` and `bytes` all allow.
std::vector<uint8_t> LocalFieldRecord(uint16_t type, size_t bytes, const uint8_t* message,
                                      size_t available);

// The messages kept filled in process-wide storage (built during static initialisation, so the
// copied serials hold 1). Main thread.
extern FieldMsg108 PrefilledMsg108;
extern FieldMsg125 PrefilledMsg125;
extern FieldMsg239 PrefilledMsg239;
extern FieldMsg244 PrefilledMsg244;
extern FieldMsg254 PrefilledMsg254;
extern FieldMsg461 PrefilledMsg461;
extern FieldMsg352 PrefilledMsg352;
extern FieldMsg414 PrefilledMsg414;
extern FieldMsg416 PrefilledMsg416;

}  // namespace vaelmoor
