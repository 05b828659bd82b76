#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "net/field_layout.h"
#include "net/field_msg_header.h"

namespace vaelmoor {

// Messages of the character-select link: field-header messages without wrapper, cipher or
// checksum. The builders zero-fill and write each field little-endian at its offset.

// One character slot as the list (type 9) and the page (type 1031) carry it.
#pragma pack(push, 1)
struct CharListEntry {
  char name[20];
  char second_text[20];
  uint8_t slot_open;
  uint8_t gender;
  uint8_t shown;
  uint8_t job;
  uint8_t appearance[3];
  uint8_t carried47;
  uint8_t appearance48;
  uint8_t carried49;
  uint16_t counters[4];
  uint8_t carried58[2];
  uint32_t worn_items[11];
  uint32_t body_id;
  uint32_t slot_number;
  uint8_t move_flag;
  uint8_t pad113[3];
  int32_t lock;
};
#pragma pack(pop)
static_assert(sizeof(CharListEntry) == 120);

inline constexpr uint16_t kCharListRequestType = 8;
inline constexpr uint16_t kCharListAnswerType = 9;
inline constexpr uint16_t kCreateRequestType = 10;
inline constexpr uint16_t kCreationModeType = 11;
inline constexpr uint16_t kNameCheckRequestType = 12;
inline constexpr uint16_t kNameCheckAnswerType = 13;
inline constexpr uint16_t kDeleteRequestType = 14;
inline constexpr uint16_t kDeleteAnswerType = 15;
inline constexpr uint16_t kPageRequestType = 1030;
inline constexpr uint16_t kPageAnswerType = 1031;
inline constexpr uint16_t kSlotMoveRequestType = 1032;

inline constexpr int32_t kCharListRequestSize = 268;
inline constexpr int32_t kCharListAnswerSize = 1584;
inline constexpr int32_t kCreateRequestSize = 56;
inline constexpr int32_t kCreationModeSize = 20;
inline constexpr int32_t kNameCheckRequestSize = 32;
inline constexpr int32_t kNameCheckAnswerSize = 16;
inline constexpr int32_t kDeleteRequestSize = 20;
inline constexpr int32_t kDeleteAnswerSize = 24;
inline constexpr int32_t kPageRequestSize = 16;
inline constexpr int32_t kPageAnswerSize = 384;
inline constexpr int32_t kSlotMoveRequestSize = 16;

// The link's own layouts, rows as in the field's table: X(id, type, size word, structure bytes,
// serial rule, defaults...) or N(..., (named fields), defaults...). Each becomes a
// CharSelectMsg<id> with its Init; a builder starts from Init and writes the named fields.
// clang-format off
#define VAELMOOR_CHAR_SELECT_MSG_LAYOUTS(X, N) \
  N(8, kCharListRequestType, kCharListRequestSize, kCharListRequestSize, kSerialZero, (VM_ARRAY(Text, uint8_t, 12, 256))) \
  N(10, kCreateRequestType, kCreateRequestSize, kCreateRequestSize, kSerialZero, (VM_ARRAY(Name, uint8_t, 12, 20) VM_FIELD(Gender, uint8_t, 32) VM_FIELD(EyeId, uint32_t, 36) VM_FIELD(HairId, uint32_t, 40) VM_FIELD(WeaponId, uint32_t, 44) VM_FIELD(CostumeId, uint32_t, 48) VM_FIELD(JobCode, uint32_t, 52))) \
  N(11, kCreationModeType, kCreationModeSize, kCreationModeSize, kSerialZero, (VM_FIELD(Mode, uint8_t, 12) VM_FIELD(Page, uint32_t, 16)), VM_FILL(1, -1, 13, 1, 3)) \
  N(12, kNameCheckRequestType, kNameCheckRequestSize, kNameCheckRequestSize, kSerialZero, (VM_ARRAY(Name, uint8_t, 12, 20))) \
  N(14, kDeleteRequestType, kDeleteRequestSize, kDeleteRequestSize, kSerialZero, (VM_FIELD(Slot, uint32_t, 12) VM_FIELD(Flag, uint32_t, 16))) \
  N(1030, kPageRequestType, kPageRequestSize, kPageRequestSize, kSerialZero, (VM_FIELD(Page, uint32_t, 12))) \
  X(1031, kPageAnswerType, kPageAnswerSize, kPageAnswerSize, kSerialZero, VM_FILL(1, 1, 16 + 112, sizeof(CharListEntry), 3)) \
  N(1032, kSlotMoveRequestType, kSlotMoveRequestSize, kSlotMoveRequestSize, kSerialZero, (VM_FIELD(Source, uint8_t, 12) VM_FIELD(Target, uint8_t, 13)), VM_FILL(1, -1, 14, 1, 2))
// clang-format on

#define VM_DECLARE_CHAR_SELECT_MSG_WITH(...) VM_DECLARE_LAYOUT_MSG_WITH(CharSelectMsg, __VA_ARGS__)
#define VM_DECLARE_CHAR_SELECT_MSG(...) VM_DECLARE_LAYOUT_MSG(CharSelectMsg, __VA_ARGS__)
VAELMOOR_CHAR_SELECT_MSG_LAYOUTS(VM_DECLARE_CHAR_SELECT_MSG, VM_DECLARE_CHAR_SELECT_MSG_WITH)
#undef VM_DECLARE_CHAR_SELECT_MSG
#undef VM_DECLARE_CHAR_SELECT_MSG_WITH

// Type 8: the 256-byte text at 12, NUL-terminated (cut to 255 bytes), rest zero.
std::array<uint8_t, kCharListRequestSize> BuildCharListRequest(std::string_view text,
                                                               uint32_t serial);
// Type 11 request: u8 mode at 12 (1 begin creation, 2 end creation), bytes 13..15 0xFF,
// u32 page at 16.
std::array<uint8_t, kCreationModeSize> BuildCreationModeRequest(uint8_t mode, uint32_t page,
                                                                uint32_t serial);
// Type 12: the name (client code page, cut to 19 bytes and a NUL) at 12.
std::array<uint8_t, kNameCheckRequestSize> BuildNameCheckRequest(std::string_view name,
                                                                 uint32_t serial);

struct CreateCharacterFields {
  std::string_view name;  // client code page
  uint8_t gender = 0;
  uint32_t eye_id = 0;
  uint32_t hair_id = 0;
  uint32_t weapon_id = 0;
  uint32_t costume_id = 0;
  uint32_t job_code = 0;
};
// Type 10: name at 12 (19 bytes and a NUL), u8 gender at 32, u32 eye, hair, weapon, costume and
// job code at 36, 40, 44, 48, 52.
std::array<uint8_t, kCreateRequestSize> BuildCreateRequest(const CreateCharacterFields& fields,
                                                           uint32_t serial);
// Type 14: u32 slot at 12, u32 flag at 16.
std::array<uint8_t, kDeleteRequestSize> BuildDeleteRequest(uint32_t slot, uint32_t flag,
                                                           uint32_t serial);
// Type 1030: u32 page at 12, serial 0.
std::array<uint8_t, kPageRequestSize> BuildPageRequest(uint32_t page);
// Type 1032: u8 source slot at 12, u8 target at 13, bytes 14..15 0xFF, serial 0.
std::array<uint8_t, kSlotMoveRequestSize> BuildSlotMoveRequest(uint8_t source, uint8_t target);

// The page answer as the chapter gets it before the server's bytes are laid over it: header of
// type 1031, three default slots (all 0 but the move flag, 1).
std::array<uint8_t, kPageAnswerSize> DefaultPageAnswer();

}  // namespace vaelmoor
