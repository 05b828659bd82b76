/*
 * Plays the server side of character selection on loopback ports, holding twelve character slots
 * in memory. A worker thread accepts connections, cuts the incoming bytes into framed messages,
 * records each one and passes it to AnswerTo, which reads or changes the slots and builds the
 * reply. The slots are shared between that thread and callers that look at them, so both sides
 * take the mutex. Stopping has to join the worker before the listening sockets are closed.
 */
#include "world/char_select_server.h"

#include <cstring>

#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "world/peer_connections.h"
#include "world/world_message.h"

namespace vaelmoor::world {
namespace {

constexpr uint32_t kAcceptWaitMs = 20;
// The size field has 16 bits and could announce up to 65535 bytes; anything above this limit ends
// the connection.
constexpr size_t kMaxMessage = 4096;

// Copies the struct's memory straight into the message, so its layout is the wire layout. The
// caller must leave room for a whole entry at `at`.
void PutEntry(std::vector<uint8_t>& m, size_t at, const CharListEntry& e) {
  std::memcpy(m.data() + at, &e, sizeof e);
}

int32_t CountCharacters(const std::array<CharListEntry, 12>& slots) {
  int32_t n = 0;
  // A gender of 0 marks a slot without a character; the other functions here use the same test.
  for (const CharListEntry& e : slots) n += e.gender != 0 ? 1 : 0;
  return n;
}

// A name field of a request: at most `place` bytes up to the first NUL, kept to 19 bytes.
std::string NameAt(const std::vector<uint8_t>& m, size_t at, size_t place) {
  // Reads without checking the message size, so callers compare it first. Cutting to 19 leaves
  // room for the closing NUL in a 20-byte name field.
  const char* p = reinterpret_cast<const char*>(m.data() + at);
  return std::string(p, strnlen(p, place)).substr(0, 19);
}

// A character-select message by what it asks or answers ("CharListRequest").
std::string CharSelectMessageName(const ReceivedMessage& m) {
  // The type sits in bytes 2 and 3, so shorter payloads cannot be named by it.
  if (!m.well_framed || m.payload.size() < 4) return "BadFrame";
  const uint16_t type = GetLe16(m.payload.data() + 2);
  switch (type) {
    case kCharListRequestType:
      return "CharListRequest";
    case kCharListAnswerType:
      return "CharListAnswer";
    case kCreateRequestType:
      return "CreateRequest";
    case kCreationModeType:
      return "CreationMode";
    case kNameCheckRequestType:
      return "NameCheckRequest";
    case kNameCheckAnswerType:
      return "NameCheckAnswer";
    case kDeleteRequestType:
      return "DeleteRequest";
    case kDeleteAnswerType:
      return "DeleteAnswer";
    case kPageRequestType:
      return "PageRequest";
    case kPageAnswerType:
      return "PageAnswer";
    case kSlotMoveRequestType:
      return "SlotMoveRequest";
    default:
      return "CharSelectMsg" + std::to_string(type);
  }
}

}  // namespace

std::array<CharListEntry, 12> CharSelectTestServer::EmptySlots(const WorldSettings& settings) {
  std::array<CharListEntry, 12> slots{};
  for (size_t s = 0; s < slots.size(); ++s) {
    // With open_slots 6, slots 1 to 6 are open and 7 to 12 closed. Slot numbers count from 1,
    // array indices from 0.
    slots[s].slot_open = s < settings.open_slots ? 1 : 0;
    slots[s].slot_number = static_cast<uint32_t>(s + 1);
    slots[s].move_flag = 1;
  }
  return slots;
}

// Works on its arguments alone and takes no lock; ServeConnection holds the mutex around the call.
// An empty result means that nothing is sent back, as for unknown types and requests that are too
// short. Only creating and deleting change the slots.
std::vector<uint8_t> CharSelectTestServer::AnswerTo(const std::vector<uint8_t>& request,
                                                    std::array<CharListEntry, 12>& slots,
                                                    const WorldSettings& settings) {
  if (request.size() < static_cast<size_t>(kFieldMsgHeaderSize)) return {};
  const uint16_t type = GetLe16(request.data() + 2);
  switch (type) {
    case kCharListRequestType: {
      std::vector<uint8_t> m = BlankFieldMessage(kCharListAnswerType, kCharListAnswerSize);
      PutLe32(m.data() + 12, static_cast<uint32_t>(CountCharacters(slots)));
      for (size_t s = 0; s < slots.size(); ++s)
        PutEntry(m, 16 + s * sizeof(CharListEntry), slots[s]);
      PutLe32(m.data() + 1576, 0);
      PutLe32(m.data() + 1580, 1);
      return m;
    }
    case kCreationModeType: {
      if (request.size() < static_cast<size_t>(kCreationModeSize) || request[12] != 1) return {};
      std::vector<uint8_t> m = BlankFieldMessage(kCreationModeType, kCreationModeSize);
      // Compares characters held with slots open: with 6 open, the sixth character turns the
      // answer from 1 to 0xFC, the value a create request also gets when no slot is free.
      m[12] = CountCharacters(slots) < settings.open_slots ? 1 : 0xFC;
      // Returns the number the client sent, raised to at least 1.
      PutLe32(m.data() + 16, std::max<uint32_t>(GetLe32(request.data() + 16), 1));
      return m;
    }
    case kCreateRequestType: {
      if (request.size() < static_cast<size_t>(kCreateRequestSize)) return {};
      // A create request has no answer type of its own; its result travels in a creation mode
      // message.
      std::vector<uint8_t> m = BlankFieldMessage(kCreationModeType, kCreationModeSize);
      // Results 1 to 10 store the character; any other value is sent back as it is and leaves the
      // slots alone.
      const bool succeeds = settings.create_result >= 1 && settings.create_result <= 10;
      CharListEntry* free_slot = nullptr;
      // The null test keeps the first free slot although the loop runs on to the end.
      for (CharListEntry& e : slots)
        if (e.slot_open == 1 && e.gender == 0 && free_slot == nullptr) free_slot = &e;
      if (!succeeds || free_slot == nullptr) {
        m[12] = succeeds ? 0xFC : settings.create_result;
        return m;
      }
      CharListEntry& e = *free_slot;
      // Saved before the reset, because e refers to the slot itself and the assignment below
      // clears its number.
      const uint32_t number = e.slot_number;
      e = CharListEntry{};
      const std::string name = NameAt(request, 12, 20);
      // At most 19 bytes go into a name just zeroed, so it stays NUL-terminated.
      std::memcpy(e.name, name.data(), name.size());
      e.slot_open = 1;
      // Anything but 2 becomes 1. The value must never be 0, or the new character would count as
      // an empty slot.
      e.gender = request[32] == 2 ? 2 : 1;
      // Byte 42 is the level the list shows: the field role's, so list and stage agree.
      e.shown = settings.field_level;
      e.job = settings.new_character_job;
      e.appearance[0] = e.appearance[1] = e.appearance[2] = 255;
      e.appearance48 = 255;
      e.counters[2] = 200;
      e.counters[3] = 500;
      e.worn_items[kWeaponItem] = GetLe32(request.data() + 44);
      e.worn_items[kCostumeItem] = GetLe32(request.data() + 48);
      e.worn_items[kEyesItem] = GetLe32(request.data() + 36);
      e.worn_items[kHairItem] = GetLe32(request.data() + 40);
      e.body_id = e.gender == 2 ? settings.female_body_id : settings.male_body_id;
      e.slot_number = number;
      e.move_flag = 1;
      m[12] = settings.create_result;
      // The page that shows the new character, three slots to a page: slot 3 gives (3 - 1) / 3 + 1
      // = 1, slot 4 gives 2.
      PutLe32(m.data() + 16, (number - 1) / 3 + 1);
      return m;
    }
    case kNameCheckRequestType: {
      if (request.size() < static_cast<size_t>(kNameCheckRequestSize)) return {};
      std::vector<uint8_t> m = BlankFieldMessage(kNameCheckAnswerType, kNameCheckAnswerSize);
      const std::string name = NameAt(request, 12, 20);
      bool taken = false;
      // Both names go through NameAt and are cut alike before the comparison, which is exact, so
      // upper and lower case differ.
      for (const CharListEntry& e : slots)
        taken = taken ||
                (e.gender != 0 && NameAt(std::vector<uint8_t>(e.name, e.name + 20), 0, 20) == name);
      // 0 for an empty name, 2 for one already held, 1 for a free one.
      m[12] = name.empty() ? 0 : taken ? 2 : 1;
      return m;
    }
    case kDeleteRequestType: {
      if (request.size() < static_cast<size_t>(kDeleteRequestSize)) return {};
      std::vector<uint8_t> m = BlankFieldMessage(kDeleteAnswerType, kDeleteAnswerSize);
      const uint32_t slot = GetLe32(request.data() + 12);
      // The range test comes first and guards the index: slot 0 would wrap round in slot - 1, and
      // 13 would lie past the array.
      const bool held = slot >= 1 && slot <= 12 && slots[slot - 1].gender != 0;
      // A configured refusal wins over every other reason and is sent as its own code; an empty
      // slot or a non-zero value at byte 16 answers 0.
      if (settings.delete_refusal != 0 || !held || GetLe32(request.data() + 16) != 0) {
        m[12] = settings.delete_refusal != 0 ? settings.delete_refusal : 0;
        return m;
      }
      // The slot is emptied but stays open under its old number, so the next create request can
      // use it.
      slots[slot - 1] = CharListEntry{};
      slots[slot - 1].slot_open = 1;
      slots[slot - 1].slot_number = slot;
      slots[slot - 1].move_flag = 1;
      // Success is the slot number itself, 1 to 12, and so differs from the 0 of a failed delete.
      m[12] = static_cast<uint8_t>(slot);
      return m;
    }
    case kPageRequestType: {
      if (request.size() < static_cast<size_t>(kPageRequestSize)) return {};
      const uint32_t page = GetLe32(request.data() + 12);
      // Four pages of three cover the twelve slots: page 2 reads indices 3 to 5, page 4 reads 9 to
      // 11.
      if (page < 1 || page > 4) return {};
      std::vector<uint8_t> m = BlankFieldMessage(kPageAnswerType, kPageAnswerSize);
      for (uint32_t k = 0; k < 3; ++k)
        PutEntry(m, 16 + k * sizeof(CharListEntry), slots[(page - 1) * 3 + k]);
      return m;
    }
    default:
      return {};
  }
}

CharSelectTestServer::CharSelectTestServer(std::vector<uint16_t> ports,
                                           std::filesystem::path record_path, uint32_t lifetime_ms,
                                           const WorldSettings& settings)
    : lifetime_ms_(lifetime_ms),
      settings_(settings),
      slots_(EmptySlots(settings)),
      record_(record_path, settings.record_limit, CharSelectMessageName) {
  // A port that cannot be opened clears ok_, but the others are still served. Only when none opens
  // does the server count as finished at once, without a thread.
  for (uint16_t port : ports) {
    const SocketHandle s = TcpListenLoopback(port);
    if (s == kInvalidSocket) {
      ok_ = false;
      continue;
    }
    listeners_.push_back(s);
  }
  if (listeners_.empty()) {
    ok_ = false;
    finished_ = true;
    return;
  }
  // Started last, because Serve reads the listeners without a lock; the list must not change from
  // here on.
  worker_ = std::thread([this] { Serve(); });
}

CharSelectTestServer::~CharSelectTestServer() {
  // The join comes first, as the worker may still be accepting on these sockets.
  Stop();
  for (SocketHandle s : listeners_) SocketClose(s);
}

// Ports that failed to open are missing, so positions may not match the list given to the
// constructor.
std::vector<uint16_t> CharSelectTestServer::ports() const {
  std::vector<uint16_t> out;
  for (SocketHandle s : listeners_) out.push_back(SocketBoundPort(s));
  return out;
}

void CharSelectTestServer::Stop() {
  stop_ = true;
  // After the first join the thread is no longer joinable, so a second call, such as the
  // destructor's, does nothing more.
  if (worker_.joinable()) worker_.join();
}

std::array<CharListEntry, 12> CharSelectTestServer::Slots() const {
  // The copy is made under the lock, so a caller never sees a slot half written by a create
  // request.
  std::lock_guard<std::mutex> lock(mutex_);
  return slots_;
}

std::optional<CharListEntry> CharSelectTestServer::Character(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return FindCharacter(slots_, name);
}

std::optional<CharListEntry> CharSelectTestServer::FindCharacter(
    const std::array<CharListEntry, 12>& slots, const std::string& name) {
  // Cut like the stored names, so a longer name still finds its character. An empty name finds
  // nothing.
  const std::string wanted = name.substr(0, 19);
  if (wanted.empty()) return std::nullopt;
  for (const CharListEntry& e : slots)
    if (e.gender != 0 && NameAt(std::vector<uint8_t>(e.name, e.name + 20), 0, 20) == wanted)
      return e;
  return std::nullopt;
}

void CharSelectTestServer::Serve() {
  ServeConnections(listeners_, stop_, lifetime_ms_, kAcceptWaitMs,
                   [this](SocketHandle peer, int32_t id) { ServeConnection(peer, id); });
  finished_ = true;
}

void CharSelectTestServer::ServeConnection(SocketHandle peer, int32_t connection) {
  const uint32_t start = TickCount();
  std::vector<uint8_t> pending;
  // The lifetime is counted anew for each connection. The unsigned difference stays right when the
  // tick count wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
  while (!stop_ && TickCount() - start < lifetime_ms_) {
    const PeerRead read = ReadWaiting(peer, pending);
    if (read == PeerRead::kClosed) return;
    if (read == PeerRead::kNothing) continue;
    // Whole messages off the front; a bad marker or size ends the link after recording it.
    while (pending.size() >= static_cast<size_t>(kFieldMsgHeaderSize)) {
      const uint16_t marker = GetLe16(pending.data());
      // The size counts the header too, which is why a value below the header size is refused; it
      // would also let the loop run on without using up its bytes.
      const size_t size = GetLe16(pending.data() + 4);
      if (marker != kFieldMsgMarker || size < static_cast<size_t>(kFieldMsgHeaderSize) ||
          size > kMaxMessage) {
        // All waiting bytes are recorded, since no message end can be trusted after a bad header;
        // the false flag makes the record call it BadFrame.
        record_.Add({connection, false, pending});
        return;
      }
      // The rest of the message has not arrived; the bytes stay in pending and the next read adds
      // to them.
      if (pending.size() < size) break;
      std::vector<uint8_t> message(pending.begin(), pending.begin() + static_cast<long>(size));
      pending.erase(pending.begin(), pending.begin() + static_cast<long>(size));
      // Recorded before answering, so requests that get no answer show up as well.
      record_.Add({connection, true, message});
      std::vector<uint8_t> answer;
      {
        // Held only while the answer is built, so a slow peer cannot keep Slots or Character
        // waiting during the send.
        std::lock_guard<std::mutex> lock(mutex_);
        answer = AnswerTo(message, slots_, settings_);
      }
      if (answer.empty()) continue;
      record_.AddSent(connection, answer);
      SocketSend(peer, answer.data(), static_cast<int32_t>(answer.size()));
    }
  }
}

}  // namespace vaelmoor::world
