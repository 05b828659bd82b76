#include "net/char_select_messages.h"

#include <algorithm>
#include <cstring>

namespace vaelmoor {
namespace {

void PutText(uint8_t* out, std::string_view text, size_t place) {
  const size_t n = text.size() < place - 1 ? text.size() : place - 1;
  std::copy_n(text.begin(), n, out);
  out[n] = 0;
}

}  // namespace

std::array<uint8_t, kCharListRequestSize> BuildCharListRequest(std::string_view text,
                                                               uint32_t serial) {
  std::array<uint8_t, kCharListRequestSize> m{};
  WriteFieldMsgHeader(m.data(), kCharListRequestType, kCharListRequestSize, serial);
  PutText(m.data() + 12, text.substr(0, text.find('\0')), 256);
  return m;
}

std::array<uint8_t, kCreationModeSize> BuildCreationModeRequest(uint8_t mode, uint32_t page,
                                                                uint32_t serial) {
  std::array<uint8_t, kCreationModeSize> m{};
  WriteFieldMsgHeader(m.data(), kCreationModeType, kCreationModeSize, serial);
  m[12] = mode;
  m[13] = m[14] = m[15] = 0xFF;
  PutLe32(m.data() + 16, page);
  return m;
}

std::array<uint8_t, kNameCheckRequestSize> BuildNameCheckRequest(std::string_view name,
                                                                 uint32_t serial) {
  std::array<uint8_t, kNameCheckRequestSize> m{};
  WriteFieldMsgHeader(m.data(), kNameCheckRequestType, kNameCheckRequestSize, serial);
  PutText(m.data() + 12, name, 20);
  return m;
}

std::array<uint8_t, kCreateRequestSize> BuildCreateRequest(const CreateCharacterFields& f,
                                                           uint32_t serial) {
  std::array<uint8_t, kCreateRequestSize> m{};
  WriteFieldMsgHeader(m.data(), kCreateRequestType, kCreateRequestSize, serial);
  PutText(m.data() + 12, f.name, 20);
  m[32] = f.gender;
  PutLe32(m.data() + 36, f.eye_id);
  PutLe32(m.data() + 40, f.hair_id);
  PutLe32(m.data() + 44, f.weapon_id);
  PutLe32(m.data() + 48, f.costume_id);
  PutLe32(m.data() + 52, f.job_code);
  return m;
}

std::array<uint8_t, kDeleteRequestSize> BuildDeleteRequest(uint32_t slot, uint32_t flag,
                                                           uint32_t serial) {
  std::array<uint8_t, kDeleteRequestSize> m{};
  WriteFieldMsgHeader(m.data(), kDeleteRequestType, kDeleteRequestSize, serial);
  PutLe32(m.data() + 12, slot);
  PutLe32(m.data() + 16, flag);
  return m;
}

std::array<uint8_t, kPageRequestSize> BuildPageRequest(uint32_t page) {
  std::array<uint8_t, kPageRequestSize> m{};
  WriteFieldMsgHeader(m.data(), kPageRequestType, kPageRequestSize, 0);
  PutLe32(m.data() + 12, page);
  return m;
}

std::array<uint8_t, kSlotMoveRequestSize> BuildSlotMoveRequest(uint8_t source, uint8_t target) {
  std::array<uint8_t, kSlotMoveRequestSize> m{};
  WriteFieldMsgHeader(m.data(), kSlotMoveRequestType, kSlotMoveRequestSize, 0);
  m[12] = source;
  m[13] = target;
  m[14] = m[15] = 0xFF;
  return m;
}

std::array<uint8_t, kPageAnswerSize> DefaultPageAnswer() {
  std::array<uint8_t, kPageAnswerSize> m{};
  WriteFieldMsgHeader(m.data(), kPageAnswerType, kPageAnswerSize, 0);
  for (int i = 0; i < 3; ++i) m[16 + i * sizeof(CharListEntry) + 112] = 1;
  return m;
}

}  // namespace vaelmoor
