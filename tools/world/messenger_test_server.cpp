/*
 * Plays the messenger's side of a link: one worker accepts a client, opens the session in clear,
 * then reads, opens and records its frames and sends sealed messages back. Serve() owns the
 * listener loop and hands each link to ServeConnection(), which may return early and leave a newer
 * link in next_peer_ for the next round. The cipher and next_peer_ belong to the worker alone,
 * while the message list and the name source, shared with callers, have a mutex each.
 */
#include "world/messenger_test_server.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "net/messenger_server.h"
#include "net/net_settings.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "world/peer_connections.h"
#include "world/world_guild.h"
#include "world/world_settings.h"

namespace vaelmoor::world {
namespace {

constexpr uint32_t kAcceptWaitMs = 50;
constexpr uint32_t kMaxFrame = 65536;

std::vector<uint8_t> Message(uint16_t id, size_t length) {
  std::vector<uint8_t> m(length, 0);
  PutLe16(m.data(), id);
  return m;
}

// AA 55, n, sequence, flags, payload, check byte, 55 AA.
std::vector<uint8_t> Frame(const std::vector<uint8_t>& payload, uint8_t flags, uint16_t sequence) {
  // n counts the sequence, flags, payload and check byte, but not the marks or itself. A payload
  // of 17 gives n = 21 and a frame of 29 bytes: payload at 9 to 25, check byte at 26 over the 20
  // bytes from 6 on, end mark at 27 and 28.
  const uint32_t n = static_cast<uint32_t>(payload.size()) + 4;
  std::vector<uint8_t> f(static_cast<size_t>(n) + 8, 0);
  f[0] = 0xAA;
  f[1] = 0x55;
  PutLe32(f.data() + 2, n);
  PutLe16(f.data() + 6, sequence);
  f[8] = flags;
  // An empty payload's data() may be null, which memcpy must not get even for no bytes.
  std::copy(payload.begin(), payload.end(), f.begin() + 9);
  f[n + 5] = MessengerCheckByte(f.data() + 6, static_cast<int32_t>(n - 1));
  f[n + 6] = 0x55;
  f[n + 7] = 0xAA;
  return f;
}

// The siege announcement, a string-table notice.
std::vector<uint8_t> SiegeNotice() {
  auto siege = Message(3913, 17);
  PutLe32(siege.data() + 4, 1051143);
  PutLe32(siege.data() + 8, 1);
  PutLe32(siege.data() + 12, 3);
  return siege;
}

// The open chat rooms (3215) the world lists on the room page: a free room and a locked one,
// each with its number, its member and place counts, its owner and its title.
std::vector<uint8_t> WorldRoomList() {
  struct Room {
    int16_t number;
    uint8_t members, places;
    const char* owner;
    const char* title;
    uint8_t locked;
  };
  constexpr Room kRooms[] = {{0, 2, 6, "Ann", "Moor tea", 0}, {1, 1, 4, "Bram", "Bog watch", 1}};
  constexpr size_t kEntry = 90, kOwnerAt = 4, kTitleAt = 24, kLockedAt = 88;
  // Two rooms make 8 + 2 * 90 = 188 bytes, the second entry starting at 98. The buffer starts
  // zeroed, so names and titles shorter than their fields (20 and 64 bytes) end in zeros without a
  // terminator being copied.
  auto list = Message(3215, 8 + kEntry * std::size(kRooms));
  PutLe32(list.data() + 4, static_cast<uint32_t>(std::size(kRooms)));
  for (size_t i = 0; i < std::size(kRooms); ++i) {
    const Room& r = kRooms[i];
    uint8_t* e = list.data() + 8 + kEntry * i;
    PutLe16(e, static_cast<uint16_t>(r.number));
    // The entry has the places before the members, the reverse of the struct above.
    e[2] = r.places;
    e[3] = r.members;
    std::memcpy(e + kOwnerAt, r.owner, std::strlen(r.owner));
    std::memcpy(e + kTitleAt, r.title, std::strlen(r.title));
    e[kLockedAt] = r.locked;
  }
  return list;
}

}  // namespace

std::vector<uint8_t> MessengerTestServer::SessionStart() {
  auto m = Message(3000, 16);
  PutLe32(m.data() + 8, GetWorldSettings().messenger_key_a[0]);
  PutLe32(m.data() + 12, GetWorldSettings().messenger_key_a[1]);
  return m;
}

std::vector<std::vector<uint8_t>> MessengerTestServer::DefaultScript() {
  auto guild_result = Message(3157, 12);
  PutLe32(guild_result.data() + 4, 5);
  PutLe32(guild_result.data() + 8, 4);
  return {Message(3102, 2), guild_result, SiegeNotice(), SiegeNotice()};
}

std::vector<std::vector<uint8_t>> MessengerTestServer::WorldScript() {
  std::vector<std::vector<uint8_t>> script = {Message(3102, 2), SiegeNotice()};
  for (auto& m : WorldGuildMessages()) script.push_back(std::move(m));
  for (auto& m : WorldGuildRelations()) script.push_back(std::move(m));
  return script;
}

MessengerAnswers MessengerTestServer::WorldAnswers() {
  // Picked by position: a change to the order of WorldGuildMessages() changes what 3914 is
  // answered with.
  const auto guild = WorldGuildMessages();
  // The benefits record and the bought benefits, as on stage entry.
  return {{3914, {guild[2], guild[3]}},    {3917, {WorldGuildLog()}},
          {3102, {WorldGuildMembers()}},   {3114, {WorldOtherGuildCard()}},
          {3110, {WorldOtherGuildMark()}}, {3214, {WorldRoomList()}}};
}

std::vector<uint8_t> MessengerTestServer::WhisperEcho(const std::vector<uint8_t>& whisper,
                                                      const std::string& sender) {
  constexpr size_t kWhisperBytes = 222, kNameAt = 2, kNameBytes = 20;
  if (whisper.size() < kWhisperBytes || GetLe16(whisper.data()) != 3632 || sender.empty())
    return {};
  std::vector<uint8_t> echo(whisper.begin(), whisper.begin() + kWhisperBytes);
  // The whole field is cleared first, or the tail of a longer addressee's name would show behind a
  // short sender's. At most 19 bytes of the sender are copied, so the 20th stays zero and ends the
  // name.
  std::fill(echo.begin() + kNameAt, echo.begin() + kNameAt + kNameBytes, uint8_t{0});
  std::memcpy(echo.data() + kNameAt, sender.data(), std::min(sender.size(), kNameBytes - 1));
  return echo;
}

void MessengerTestServer::SetOwnNameSource(NameSource source) {
  std::lock_guard<std::mutex> lock(name_mutex_);
  name_source_ = std::move(source);
}

MessengerTestServer::MessengerTestServer(uint16_t port, uint32_t lifetime_ms,
                                         std::vector<std::vector<uint8_t>> script,
                                         MessengerAnswers answers)
    : listener_(TcpListenLoopback(port)),
      lifetime_ms_(lifetime_ms),
      script_(std::move(script)),
      answers_(std::move(answers)) {
  // With no listener no worker starts; finished_ is set here so that a caller polling finished()
  // does not wait forever.
  if (listener_ == kInvalidSocket) {
    finished_ = true;
    return;
  }
  port_ = SocketBoundPort(listener_);
  // Started last, since the worker uses the listener, script and answers at once.
  worker_ = std::thread([this] { Serve(); });
}

MessengerTestServer::~MessengerTestServer() {
  // The worker must be joined before the listener closes, because it may still be accepting on it.
  Stop();
  SocketClose(listener_);
}

void MessengerTestServer::Stop() {
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

std::vector<MessengerMessage> MessengerTestServer::Messages() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return messages_;
}

// Looks at least once even with a timeout of 0, and also finds messages of earlier connections, as
// the list is not cleared between them. The lock is dropped before the sleep so that the worker
// can add to the list.
bool MessengerTestServer::WaitForId(uint16_t id, uint32_t timeout_ms) const {
  const uint32_t start = TickCount();
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (const auto& m : messages_)
        if (m.id == id) return true;
    }
    if (TickCount() - start >= timeout_ms) return false;
    SleepMs(10);
  }
}

void MessengerTestServer::Serve() {
  const uint32_t start = TickCount();
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 gives
  // 32.
  while (!stop_ && TickCount() - start < lifetime_ms_) {
    SocketHandle peer = next_peer_;
    next_peer_ = kInvalidSocket;
    if (peer == kInvalidSocket) peer = TcpAccept(listener_, kAcceptWaitMs);
    if (peer == kInvalidSocket) continue;
    ServeConnection(peer);
    SocketClose(peer);
  }
  // A link taken over just as the loop ends has nobody left to serve it.
  SocketClose(next_peer_);
  next_peer_ = kInvalidSocket;
  stop_ = true;
  finished_ = true;
}

void MessengerTestServer::SendSealed(SocketHandle peer, const std::vector<uint8_t>& message) {
  std::vector<uint8_t> sealed(message.size() + 4);
  uint32_t length = 0;
  cipher_.SealMsg(static_cast<int32_t>(message.size()), message.data(), length, sealed.data());
  // The buffer has 4 bytes to spare for sealing; it is cut to the length SealMsg reports before
  // framing, as Frame() derives n from the size. Flag 2 tells the reader that the payload is
  // sealed.
  sealed.resize(length);
  const auto f = Frame(sealed, 2, 1);
  SocketSend(peer, f.data(), static_cast<int32_t>(f.size()));
}

void MessengerTestServer::ServeConnection(SocketHandle peer) {
  // Both ends start from the configured key words with the shared key B; 3000 goes out in
  // clear and moves both to its key A.
  cipher_ = PacketCipher();
  // A fresh cipher drops the keys of the previous link. Key A may change only after the opening is
  // built from SessionStart(), whose words at 8 and 12 are the ones the client receives.
  cipher_.SetKeyB(GetNetSettings().messenger_key_b[0], GetNetSettings().messenger_key_b[1]);
  const auto start_message = SessionStart();
  const auto opening = Frame(start_message, 0, 1);
  SocketSend(peer, opening.data(), static_cast<int32_t>(opening.size()));
  cipher_.SetKeyA(GetLe32(start_message.data() + 8), GetLe32(start_message.data() + 12));
  script_sent_ = false;

  const uint32_t began = TickCount();
  std::vector<uint8_t> pending;
  bool login_seen = false, settings_seen = false;
  while (!stop_ && TickCount() - began < lifetime_ms_) {
    const PeerRead read = ReadWaiting(peer, pending);
    if (read == PeerRead::kClosed) return;
    if (read == PeerRead::kNothing) {
      // The client keeps one link: a new one means it has left this one, whose close reads as
      // nothing waiting.
      next_peer_ = TcpAccept(listener_, 0);
      if (next_peer_ != kInvalidSocket) return;
      continue;
    }
    while (pending.size() >= 8) {
      if (pending[0] != 0xAA || pending[1] != 0x55) return;  // the client frames strictly
      const uint32_t n = GetLe32(pending.data() + 2);
      // The upper bound limits what a client can make pending grow to, and keeps n + 8 from
      // overflowing; the lower one keeps n - 4 from wrapping.
      if (n < 4 || n > kMaxFrame) return;
      // An incomplete frame stays in pending for the next read: with n = 21, 20 bytes wait until
      // all 29 are there.
      if (pending.size() < n + 8) break;
      const uint8_t flags = pending[8];
      std::vector<uint8_t> opened(n);
      uint32_t length = n - 4;
      if (flags & 2) {
        if (!cipher_.OpenMsg(static_cast<int32_t>(n - 4), pending.data() + 9, length,
                             opened.data()))
          return;
      } else {
        std::memcpy(opened.data(), pending.data() + 9, n - 4);
      }
      opened.resize(length);
      // Erased only after opening, which reads from pending, and before the short-message skip, so
      // that the loop moves on.
      pending.erase(pending.begin(), pending.begin() + n + 8);
      if (opened.size() < 2) continue;
      const uint16_t id = GetLe16(opened.data());
      {
        std::lock_guard<std::mutex> lock(mutex_);
        messages_.push_back({id, opened});
      }
      // The two may come in either order, and the script waits for both.
      login_seen |= id == 3002;
      settings_seen |= id == 3608;
      if (login_seen && settings_seen && !script_sent_) {
        for (const auto& m : script_) SendSealed(peer, m);
        script_sent_ = true;
        // The message that completes the log-in gets the script and no answer of its own; earlier
        // ones are only recorded.
        continue;
      }
      if (!script_sent_) continue;
      if (id == 3632) {
        std::string sender;
        {
          // The source is called with name_mutex_ held, so it must not call SetOwnNameSource().
          // The lock is released before sending.
          std::lock_guard<std::mutex> lock(name_mutex_);
          if (name_source_) sender = name_source_();
        }
        if (const std::vector<uint8_t> echo = WhisperEcho(opened, sender); !echo.empty())
          SendSealed(peer, echo);
      }
      // Every entry with this id is sent, so two entries for one request add up.
      for (const auto& [request, replies] : answers_)
        if (request == id)
          for (const auto& m : replies) SendSealed(peer, m);
    }
  }
}

}  // namespace vaelmoor::world
