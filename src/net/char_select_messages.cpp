/*
 * Builds the requests of the character-select link as fixed-size byte arrays, plus the default
 * page answer. Each builder starts from the layout's Init, sets its fields and returns the whole
 * message by value, so the builders share no state. Where a serial is passed in, it is written
 * after Init, which would otherwise leave it 0.
 */
#include "net/char_select_messages.h"

#include <algorithm>
#include <span>

namespace vaelmoor {
namespace {

// The text cut to the run's length less one and a NUL; the rest stays zero.
template <size_t Place>
void PutText(std::span<uint8_t, Place> out, std::string_view text) {
  // With a place of 20, a text of 25 bytes gives n = 19 and the NUL lands in the last byte; an
  // empty text writes only the NUL.
  const size_t n = std::min(text.size(), Place - 1);
  std::copy_n(text.begin(), n, out.begin());
  out[n] = 0;
}

}  // namespace

std::array<uint8_t, kCharListRequestSize> BuildCharListRequest(std::string_view text,
                                                               uint32_t serial) {
  CharSelectMsg8 m;
  m.Init();
  WriteFieldMsgSerial(m.data(), serial);
  // The text ends at its first NUL, so bytes behind one are not sent. Without a NUL, find gives
  // npos and substr keeps it all.
  PutText(m.TextBytes(), text.substr(0, text.find('\0')));
  return m.Whole();
}

std::array<uint8_t, kCreationModeSize> BuildCreationModeRequest(uint8_t mode, uint32_t page,
                                                                uint32_t serial) {
  CharSelectMsg11 m;
  // SetMode writes byte 12 alone; the 0xFF in 13 to 15 comes from Init.
  m.Init().SetMode(mode).SetPage(page);
  WriteFieldMsgSerial(m.data(), serial);
  return m.Whole();
}

std::array<uint8_t, kNameCheckRequestSize> BuildNameCheckRequest(std::string_view name,
                                                                 uint32_t serial) {
  CharSelectMsg12 m;
  m.Init();
  WriteFieldMsgSerial(m.data(), serial);
  PutText(m.NameBytes(), name);
  return m.Whole();
}

std::array<uint8_t, kCreateRequestSize> BuildCreateRequest(const CreateCharacterFields& f,
                                                           uint32_t serial) {
  CharSelectMsg10 m;
  m.Init()
      .SetGender(f.gender)
      .SetEyeId(f.eye_id)
      .SetHairId(f.hair_id)
      .SetWeaponId(f.weapon_id)
      .SetCostumeId(f.costume_id)
      .SetJobCode(f.job_code);
  WriteFieldMsgSerial(m.data(), serial);
  PutText(m.NameBytes(), f.name);
  return m.Whole();
}

std::array<uint8_t, kDeleteRequestSize> BuildDeleteRequest(uint32_t slot, uint32_t flag,
                                                           uint32_t serial) {
  CharSelectMsg14 m;
  m.Init().SetSlot(slot).SetFlag(flag);
  WriteFieldMsgSerial(m.data(), serial);
  return m.Whole();
}

std::array<uint8_t, kPageRequestSize> BuildPageRequest(uint32_t page) {
  CharSelectMsg1030 m;
  m.Init().SetPage(page);
  return m.Whole();
}

std::array<uint8_t, kSlotMoveRequestSize> BuildSlotMoveRequest(uint8_t source, uint8_t target) {
  CharSelectMsg1032 m;
  m.Init().SetSource(source).SetTarget(target);
  return m.Whole();
}

std::array<uint8_t, kPageAnswerSize> DefaultPageAnswer() {
  CharSelectMsg1031 m;
  // The move flag lies 112 bytes into an entry, so Init puts the 1 at 128, 248 and 368.
  m.Init();
  return m.Whole();
}

}  // namespace vaelmoor
