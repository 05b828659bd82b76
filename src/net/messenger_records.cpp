/*
 * Sets the default bytes of the link's stored records and turns list messages into fixed-size
 * records. The constructor gives each message record its id and its -1 fields, while Reset and
 * ClearData later clear different parts of that state. ParseMessengerList first fills a record
 * with defaults, then lays the received entries over them, so callers can read every slot up to
 * the capacity whatever the message held.
 */
#include "net/messenger_records.h"

#include <algorithm>
#include <cstring>

#include "net/messenger_server.h"
#include "net/wire_bytes.h"

namespace vaelmoor {

namespace {

// All bits set, so the field reads as -1 through a signed type.
constexpr uint32_t kNone = 0xFFFFFFFFu;

void DefaultDirectoryEntry(uint8_t* e) {
  std::memset(e, 0, MessengerRecords::kDirectoryEntrySize);
  PutLe32(e, kNone);
  PutLe32(e + 44, kNone);
}

void DefaultAllianceEntry(uint8_t* e) {
  std::memset(e, 0, MessengerRecords::kAllianceEntrySize);
  PutLe32(e, kNone);
  PutLe32(e + 44, kNone);
}

// Ids without a case, such as 3215, keep plain zero entries. The size must be the shape's entry
// size, because the cases write at fixed offsets inside it: 3601 writes its last -1 at 32 to 35,
// the end of a 36-byte entry.
void DefaultEntry(uint16_t id, uint8_t* e, int32_t size) {
  std::memset(e, 0, static_cast<size_t>(size));
  switch (id) {
    case 3103:
    case 3319:
      DefaultMemberRecord(e);
      return;
    case 3105:
      PutLe32(e + 4, kNone);
      return;
    case 3107:
      DefaultDirectoryEntry(e);
      return;
    case 3305:
      DefaultAllianceEntry(e);
      return;
    case 3601:
      std::memset(e + 20, 0xFF, 7);
      PutLe32(e + 28, kNone);
      PutLe32(e + 32, kNone);
      return;
    default:
      return;
  }
}

template <uint16_t Id, size_t N>
void IdOnly(std::array<uint8_t, N>& record) {
  record = NewMessengerRecord<Id, N>();
}

void DefaultMasterInfo(std::array<uint8_t, 240>& r) {
  IdOnly<3924>(r);
  PutLe32(r.data() + 26, 1);
  r[30] = 0xFF;
  // Five blocks of 41 bytes start at 35; the last begins at 199 and ends at 240, exactly the
  // record's size.
  for (int32_t k = 0; k < 5; ++k) {
    uint8_t* e = r.data() + 35 + 41 * k;
    PutLe32(e + 28, 1);
    std::memset(e + 32, 0xFF, 5);
  }
}

void DefaultMasterDetail(std::array<uint8_t, 156>& r) {
  IdOnly<3934>(r);
  PutLe32(r.data() + 26, 1);
  r[30] = 0xFF;
}

}  // namespace

void DefaultMemberRecord(uint8_t* record32) {
  std::memset(record32, 0, MessengerRecords::kMemberSlotSize);
  record32[29] = 0xFF;
}

void DefaultRelatedLists(std::array<uint8_t, 164>& record) {
  IdOnly<3324>(record);
  std::memset(record.data() + 4, 0xFF, 160);
}

MessengerRecords::MessengerRecords()
    : guildDirectory(static_cast<size_t>(kDirectoryEntries * kDirectoryEntrySize)),
      allianceTable(static_cast<size_t>(kAllianceEntries * kAllianceEntrySize)) {
  IdOnly<3915>(guildBenefits);
  IdOnly<3115>(otherGuild);
  PutLe32(otherGuild.data() + kOtherGuildFactionAt, kNone);
  for (int32_t i = 0; i < kDirectoryEntries; ++i)
    DefaultDirectoryEntry(guildDirectory.data() + i * kDirectoryEntrySize);
  for (int32_t i = 0; i < kAllianceEntries; ++i)
    DefaultAllianceEntry(allianceTable.data() + i * kAllianceEntrySize);
  IdOnly<3117>(board);
  IdOnly<3158>(relationRequest);
  DefaultRelatedLists(relatedListsA);
  DefaultRelatedLists(relatedListsB);
  IdOnly<3311>(board2);
  IdOnly<3507>(castleWarJoinList);
  IdOnly<3502>(castleState);
  PutLe16(castleState.data() + 2, 0xFFFF);
  PutLe16(castleState.data() + 4, 0xFFFF);
  IdOnly<3320>(guildValues);
  PutLe32(guildValues.data() + 4, kNone);
  PutLe32(guildValues.data() + 8, kNone);
  IdOnly<3922>(masterCounters);
  ResetSmallWords();
  for (int32_t i = 0; i < kMemberSlots; ++i)
    DefaultMemberRecord(memberSlots.data() + i * kMemberSlotSize);
  DefaultMasterInfo(masterInfo);
  DefaultMasterDetail(masterDetail);
}

// Shared by the constructor and Reset, so a new link and a reset one start from the same words.
void MessengerRecords::ResetSmallWords() {
  wordsA.fill(0);
  word256 = 256;
  wordsB.fill(kNone);
  requestFlag = 0;
  nameA.fill(0);
  nameB.fill(0);
  wordsC.fill(kNone);
  wordD = 0;
  wordsE.fill(0);
}

// Zeroing whole records also wipes their leading ids and the 0xFF and 1 defaults that the
// constructor wrote. Of masterCounters the first 8 of 10 bytes are cleared.
void MessengerRecords::Reset() {
  memberSlots.fill(0);
  masterInfo.fill(0);
  masterDetail.fill(0);
  std::memset(masterCounters.data(), 0, 8);
  ResetSmallWords();
}

void MessengerRecords::ClearData() {
  DefaultRelatedLists(relatedListsB);
  std::fill(guildDirectory.begin(), guildDirectory.end(), uint8_t{0});
}

const MessengerListShape* FindMessengerList(uint16_t id) {
  for (const MessengerListShape& s : kMessengerLists)
    if (s.id == id) return &s;
  return nullptr;
}

std::vector<uint8_t> ParseMessengerList(const MessengerListShape& shape, const uint8_t* message,
                                        int32_t length) {
  const auto size = static_cast<size_t>(shape.entrySize);
  std::vector<uint8_t> record(8 + size * static_cast<size_t>(shape.capacity));
  PutLe16(record.data(), shape.id);
  for (int32_t i = 0; i < shape.capacity; ++i)
    DefaultEntry(shape.id, record.data() + 8 + size * static_cast<size_t>(i), shape.entrySize);
  // A null or too short message gives the default record with a count of 0.
  if (message == nullptr || length < 4) return record;
  std::memcpy(record.data(), message, 4);
  const uint32_t count = length >= 8 ? GetLe32(message + 4) : 0;
  const size_t available = static_cast<size_t>(length) > 8 ? static_cast<size_t>(length) - 8 : 0;
  // Rounds up. With 28-byte entries and a 50-byte message, 42 bytes are available and held is (42
  // + 27) / 28 = 2, the second entry having 14 bytes.
  const size_t held = (available + size - 1) / size;  // a cut-short entry counts
  const size_t copied =
      std::min({static_cast<size_t>(count), static_cast<size_t>(shape.capacity), held});
  for (size_t i = 0; i < copied; ++i) {
    uint8_t* entry = record.data() + 8 + size * i;
    const size_t from = size * i;
    // Since i is below held, from is below available and the subtraction cannot wrap.
    const size_t bytes = std::min(size, available - from);
    // Clears the defaults first, so the missing tail of a cut-short entry reads as zero, not as
    // -1.
    std::memset(entry, 0, size);
    std::memcpy(entry, message + 8 + from, bytes);
  }
  // Replaces the sender's count, so loops over the record stay within the entries really copied.
  PutLe32(record.data() + 4, static_cast<uint32_t>(copied));
  return record;
}

int32_t MessengerRecords::OtherGuildFaction() const {
  return static_cast<int32_t>(GetLe32(otherGuild.data() + kOtherGuildFactionAt));
}

}  // namespace vaelmoor
