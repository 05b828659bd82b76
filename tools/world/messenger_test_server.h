#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/packet_cipher.h"
#include "platform/socket_tcp.h"

namespace vaelmoor::world {

// The messages the role answers a request id with, each sealed in order.
using MessengerAnswers = std::vector<std::pair<uint16_t, std::vector<std::vector<uint8_t>>>>;

// One opened message the messenger role received.
struct MessengerMessage {
  uint16_t id = 0;
  std::vector<uint8_t> bytes;  // the whole message, its id first
};

// A stand-in messenger server on 127.0.0.1 for one client at a time. On each connection it
// opens the log-in with 3000 (in clear, carrying key A), then cuts the client's MessengerFrames,
// opens them with the messenger cipher and records each message; once the client's log-in
// answers (3002 and 3608) are in, it sends its script, sealed, in order; after the script, each
// request of an id of `answers` gets that id's messages.
//
// Threading: one worker thread; the public calls are safe from any thread. Bounded: the worker
// ends on Stop() or after `lifetime_ms`.
class MessengerTestServer {
 public:
  MessengerTestServer(uint16_t port, uint32_t lifetime_ms,
                      std::vector<std::vector<uint8_t>> script = DefaultScript(),
                      MessengerAnswers answers = {});
  ~MessengerTestServer();
  MessengerTestServer(const MessengerTestServer&) = delete;
  MessengerTestServer& operator=(const MessengerTestServer&) = delete;

  bool ok() const { return listener_ != kInvalidSocket; }
  uint16_t port() const { return port_; }
  void Stop();
  bool finished() const { return finished_.load(); }

  std::vector<MessengerMessage> Messages() const;
  bool WaitForId(uint16_t id, uint32_t timeout_ms) const;
  // True once the whole script went out on the current connection.
  bool ScriptSent() const { return script_sent_.load(); }

  // What the role sends after the log-in when none is given: an id the client ignores, a
  // guild result that only shows a notice, and the siege announcement twice.
  static std::vector<std::vector<uint8_t>> DefaultScript();
  // What the served sample world says after the log-in: the same without the guild result,
  // whose notice would greet every arrival on the map with an error box, and with the
  // character's guild (WorldGuildMessages).
  static std::vector<std::vector<uint8_t>> WorldScript();
  // What the served sample world answers: the guild's benefits again to their request (3914),
  // the purchase log to its request (3917), the guild's members to theirs (3102), the other
  // guild's card and mark (3114, 3110) and two open chat rooms to the room list's request (3214).
  static MessengerAnswers WorldAnswers();
  // The opening message with the role's key A.
  static std::vector<uint8_t> SessionStart();
  // A whisper (3632: the addressee's name at 2, the line at 22) sent back to its sender as the
  // messenger delivers one: under the sender's name, so that the sender's chat shows its own
  // line. Empty for a message that is no whisper or without a sender's name.
  static std::vector<uint8_t> WhisperEcho(const std::vector<uint8_t>& whisper,
                                          const std::string& sender);
  // Where the role finds the name of the character on the link (the field role's entered one);
  // without it, whispers go unanswered.
  using NameSource = std::function<std::string()>;
  void SetOwnNameSource(NameSource source);

 private:
  void Serve();
  // Serves one link until it closes or a newer one comes; a newer link is left in next_peer_.
  void ServeConnection(SocketHandle peer);
  void SendSealed(SocketHandle peer, const std::vector<uint8_t>& message);

  SocketHandle listener_ = kInvalidSocket;
  SocketHandle next_peer_ = kInvalidSocket;  // the worker's only
  uint16_t port_ = 0;
  uint32_t lifetime_ms_ = 0;
  std::vector<std::vector<uint8_t>> script_;
  MessengerAnswers answers_;
  mutable std::mutex name_mutex_;
  NameSource name_source_;
  PacketCipher cipher_;  // the worker's only
  std::atomic<bool> stop_{false};
  std::atomic<bool> finished_{false};
  std::atomic<bool> script_sent_{false};
  mutable std::mutex mutex_;
  std::vector<MessengerMessage> messages_;
  std::thread worker_;
};

}  // namespace vaelmoor::world
