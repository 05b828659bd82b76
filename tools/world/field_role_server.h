#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/packet_cipher.h"
#include "net/char_select_messages.h"
#include "platform/socket_tcp.h"
#include "world/login_server.h"
#include "world/message_record.h"
#include "world/world_settings.h"

namespace vaelmoor::world {

// The sample world's field role on 127.0.0.1, on every channel's field port. On each new link it
// sends the entry message (20) from the settings; it takes the client's messages, plain or in
// the client's sealed wrapper (129), checks every header (check word, size against the bytes
// held, the wrapped message's own size), records each one (the wrapped message opened) and
// answers: the entry reply (24) with the map order (28) to the sample map's start point, the
// arrival (29) with the own character's appearance (30), a list (68) of one other character and
// the own character's information (80), gauges (81), items (100), skills (115) and quick slots
// (169), the map's monster (66) and a timed buff (87), which it ends (87 with time 0) once the
// buff's time has passed. A map move (133) to the cash shop's map or back to the sample map is
// granted (134), any other refused; a later arrival gets the own appearance on the map moved to,
// the shop map's catalogue (284) before it. The shop's opening (587) is answered with its
// balances and storage, a purchase (231) with its result (world_cash_shop.h).
// A chat line (23) goes back to the speaker as the map's chat, with the speaker's name; the
// knock line of the settings is answered instead with a knock-back hit on the own character
// (45 and 377) that names the other character as its attacker. The
// item move (108) and the item use (111) change the link's bag (WorldBag) and are answered with
// the changed pockets (102-106) or the items (100), the use also with the gauges (81).
// A use (118) of the aura skill switches the own character's aura on (959), and
// settings.field_aura_ms later the role switches it off (959 with state 0). The monster attacks
// (56) on a timer while it lives; a hit report (0x0045) naming it is answered with its hit (56)
// and, once its HP is gone, its death (56) and its loot (74) (a report of the quick-slot skill
// takes field_quick_skill_damage, any other field_monster_damage); the own character's pick-up
// request (76) for the loot gets its pick-up (77). Everything else, the keep-alive (0x0720)
// included, is recorded and left unanswered with the link kept. A bad header is recorded as bad and
// ends the link. A UDP port records the relay's datagrams (hellos, moves) and answers the first
// datagram of each sender with the other character's synchronisation (38), three times as a
// peer's move report goes out; the sender's answers (its position, 40) are recorded too.
//
// The record holds at most `settings.record_limit` messages, datagrams included; later ones are
// counted only. With a record path every kept message is also one line of that file, as
// LoginTestServer writes them, named as the client names their structures ("FieldMsg69"), and
// so is every message the role sends; the relay's datagrams carry connection 0.
//
// Threading: one worker accepts on every port, each link is served on a thread of its own and
// one more thread reads the UDP port; the public calls are safe from any thread. Bounded by
// Stop() and `lifetime_ms`.
class FieldRoleServer {
 public:
  // `relay_port` 0 takes any free UDP port (the entry message names the one bound).
  FieldRoleServer(std::vector<uint16_t> ports, std::filesystem::path record_path,
                  uint32_t lifetime_ms, const WorldSettings& settings = GetWorldSettings(),
                  uint16_t relay_port = GetWorldSettings().relay_port);
  ~FieldRoleServer();
  FieldRoleServer(const FieldRoleServer&) = delete;
  FieldRoleServer& operator=(const FieldRoleServer&) = delete;

  // True when every port listens and the UDP port is bound.
  bool ok() const { return ok_; }
  std::vector<uint16_t> ports() const;
  uint16_t relay_port() const { return relay_port_; }
  void Stop();
  bool finished() const { return finished_.load(); }

  // The kept record: the links' messages and the relay's datagrams (connection 0), in order.
  std::vector<ReceivedMessage> Messages() const { return record_.Messages(); }
  // The types of the well-framed messages of the links, in order.
  std::vector<uint16_t> Types() const { return record_.Types(); }
  bool WaitForType(uint16_t type, uint32_t timeout_ms) const {
    return record_.WaitForType(type, timeout_ms);
  }
  // Messages and datagrams that arrived after the record was full.
  size_t Uncounted() const { return record_.Uncounted(); }
  // How many links are still open.
  int32_t OpenLinks() const { return open_links_.load(); }

  // Where the role finds the character that enters under a name (the character-select server's
  // slots), so that it appears with the look its creation chose; without a source, or for a name
  // the source does not know, it wears the world's own look.
  using CharacterSource = std::function<std::optional<CharListEntry>(const std::string& name)>;
  void SetCharacterSource(CharacterSource source);
  // The name the last character entered under (its entry reply), empty before one entered.
  std::string EnteredName() const;

  // The messages the role sends, exposed for the tests.
  static std::vector<uint8_t> EntryMessage(const WorldSettings& settings, uint16_t relay_port);
  static std::vector<uint8_t> MapOrder(const WorldSettings& settings);
  // The map change reply (134, 24 bytes): the result at 12 (1 granted, 0 refused), then the
  // theme, stage, x and y as 16-bit words at 16..22.
  static std::vector<uint8_t> MapChangeReply(int32_t result, int16_t theme, int16_t stage,
                                             int16_t x, int16_t y);
  // Where a map move (133: theme, stage, x, y as 16-bit words at 12..18) takes the character:
  // the shop map at its arrival point, or the sample map or the hunting ground at the move's
  // position; nothing for any other target or a move shorter than its 28 bytes.
  static std::optional<WorldSettings> MapMoveTarget(const WorldSettings& settings,
                                                    const uint8_t* move, size_t size);
  // Its peer address (public and local 127.0.0.1 at 230 and 234, the port in network order at
  // 238) is where the relay heard the client's hello: the client's own peer slot takes it.
  // With `character` it wears that character's body, costume (E1), hair (E4) and eyes (E6), and
  // its gender is the body kind.
  static std::vector<uint8_t> OwnAppearance(const WorldSettings& settings, const std::string& name,
                                            uint16_t own_port_network = 0,
                                            const CharListEntry* character = nullptr);
  // The own character's death (72, 24 bytes): its index at 12 and the respawn point (theme,
  // stage, x, y as 16-bit words at 16..22): the settings' map at its start point.
  static std::vector<uint8_t> OwnDeath(const WorldSettings& settings);
  // The area character list (68) sent after the own appearance: one other character, "Rival",
  // 120 pixels right of the start point in the rival's body look. Its peer address (public and
  // local 127.0.0.1 at 168 and 172, the port in network order at 176) is the relay's, which
  // speaks for it.
  static std::vector<uint8_t> OtherCharacters(const WorldSettings& settings,
                                              uint16_t relay_port = 0);
  // The information update (545) of the listed character, which dresses it in its listed
  // equipment: its weapon among them.
  static std::vector<uint8_t> OtherCharacterInfo(const WorldSettings& settings);
  static constexpr char kOtherCharacterName[] = "Rival";
  static constexpr int32_t kOtherCharacterDx = 120;
  static uint32_t OtherCharacterIndex(const WorldSettings& s) {
    return s.field_character_index + 1;
  }
  // The relay's synchronisation (38) of the other character: standing still, facing left,
  // kRivalSyncDx pixels right of the start point (farther than the list placed it).
  static std::vector<uint8_t> RivalSync(const WorldSettings& settings);
  static constexpr int32_t kRivalSyncDx = 200;
  // The rival's plain attack (43) without a target, which the relay sends every
  // rival_attack_interval_ms to the senders it answered: its wind-up leads into skill motion 11.
  static std::vector<uint8_t> RivalAttack(const WorldSettings& settings);
  // Whether a relay datagram is the own character's report of its quick-slot skill, which the
  // relay echoes to its sender (relay_echoes_own_skill): a well-framed PlayerAttack (43, at
  // least 32 bytes, the skill id at 28), PlayerSpell (46, at least 40 bytes, the skill in use
  // at 36) or PlayerSkill (49, at least 24 bytes, the skill in use at 20) whose sender at 12 is
  // the own character.
  static bool IsOwnSkillReport(const WorldSettings& settings, const uint8_t* datagram, size_t size);
  // The x of a relay datagram that is the own character's well-framed move (39, 48 bytes, the
  // sender at 12, x as a float at 16); nothing for any other datagram or an x off the map's
  // 16-bit range.
  static std::optional<int32_t> OwnMoveX(const WorldSettings& settings, const uint8_t* datagram,
                                         size_t size);
  // The answer to the storage courier's request 0x01CB: the 30-entry list 0x01CC (1092 bytes)
  // with one entry, the quest reward item.
  static std::vector<uint8_t> StorageList();
  // The auto-hunt window's information (0x073F): the gauge, settings and level of the settings.
  static std::vector<uint8_t> HuntInfo(const WorldSettings& settings);
  // What follows the own appearance: the character information (80), the gauges (81), the
  // character's items (100) with the worn weapon, its skill list (115) and its quick slots (169).
  // With `character` the items wear its creation's costume, hair and eyes (WorldBag).
  static std::vector<std::vector<uint8_t>> OwnCharacter(const WorldSettings& settings,
                                                        const std::string& name,
                                                        const CharListEntry* character = nullptr);
  // Where the settings' monster stands: on the sample map's floor.
  static int16_t MonsterY();
  // The monster list (66) sent after the own character: the one monster of the settings,
  // standing on the floor, at full HP.
  static std::vector<uint8_t> MonsterList(const WorldSettings& settings);
  // One monster action (56) of the settings' monster: `kind` as the action kinds number them
  // (3 attack, 6 first hit, 9 death), the damage it took or deals, its HP after it and, for an
  // attack, the character it goes for.
  static std::vector<uint8_t> MonsterAction(const WorldSettings& settings, uint8_t kind,
                                            int32_t damage, int32_t hp, int32_t target);
  // The fall line's blow: the monster's attack from kFellingReach left of the character's x,
  // facing it (or from its right, facing left, where the map's left edge leaves no room), so
  // that the swipe meets the character and not the monster's own touch.
  static std::vector<uint8_t> FellingBlow(const WorldSettings& settings, int32_t hp, int32_t own_x);
  static constexpr int32_t kFellingReach = 64;
  static constexpr uint8_t kMonsterAttack = 3;
  static constexpr uint8_t kMonsterHit = 6;
  static constexpr uint8_t kMonsterDeath = 9;
  // The monster's loot (74) when it dies: the settings' drop item at the monster's feet, owned
  // by the own character.
  static std::vector<uint8_t> MonsterLoot(const WorldSettings& settings);
  // The pick-up (77) that answers the own character's request for the loot: the own character
  // takes it into the settings' slot.
  static std::vector<uint8_t> LootPickup(const WorldSettings& settings);
  // The own character's level-up (93) to the settings' level.
  static std::vector<uint8_t> LevelUp(const WorldSettings& settings);
  // The rival's level (93 for the other character): the area list shows players by it.
  static std::vector<uint8_t> RivalLevel(const WorldSettings& settings);
  // The experience (91, 40 bytes) that brings the level-up: the new level at 12, the new total
  // at 16; it goes before the level-up, which the client shows with the level it holds.
  static std::vector<uint8_t> LevelUpExperience(const WorldSettings& settings);
  // The other character's party invitation (155), and the member list (157) once it is
  // accepted: the own character leads, the other character follows.
  static std::vector<uint8_t> PartyInvite(const WorldSettings& settings);
  static std::vector<uint8_t> PartyList(const WorldSettings& settings, const std::string& name);
  // The timed buff (87) of the settings: bonus, time in updates and item; `ended` gives the end
  // message (bonus and time 0) of the same item.
  static std::vector<uint8_t> TimedBuff(const WorldSettings& settings, bool ended);
  // The own character's aura state (959), on (the answer to a use of the aura skill) or off.
  static std::vector<uint8_t> AuraState(const WorldSettings& settings, bool on);
  // The knock-back hit that answers the knock chat line: the other character's damage report on
  // the own character (45, as the field server forwards the relay's messages), naming the other
  // character as the attacker, then the lock value (377) of the same damage. Sent in one write,
  // so that the client reads both between two of its frames.
  static std::vector<std::vector<uint8_t>> KnockBackHit(const WorldSettings& settings);
  // The item banner (738) that names `name` (cut to 19 bytes) as the finder of the settings'
  // two pocket-1 items.
  static std::vector<uint8_t> ItemBanner(const WorldSettings& settings, const std::string& name);
  // The title list (928): each title's status character and progress, and the title points.
  static std::vector<uint8_t> TitleList(const WorldSettings& settings);
  // The field's event states (687): the first and the second kFieldEventState, phases 0.
  static std::vector<uint8_t> EventStates(const WorldSettings& settings);
  // The war state message (0x03ED) of the first round: the client shows text 1063054 in its
  // notice box and echoes it into the chat.
  static std::vector<uint8_t> RoundNotice(const WorldSettings& settings);
  // The encyclopedia's pieces (365): the first piece word, the field monster's ("mob.mdd" names
  // it first), holds some of its pieces; sent last on arrival.
  static std::vector<uint8_t> MonsterPieces();
  // The day's missions (758) with the flags of those done; the day's state 1 once all are.
  static std::vector<uint8_t> DailyMissionMessage(const WorldSettings& settings,
                                                  const std::array<bool, 3>& done);
  // The quest list (121) with the guide's quest in `state` (0 offered, 1 under way), and its
  // progress (128) with `kills`.
  static std::vector<uint8_t> QuestList(const WorldSettings& settings, uint8_t state);
  static std::vector<uint8_t> QuestProgress(const WorldSettings& settings, uint32_t kills,
                                            uint8_t state);
  // The map's chat (23) for the speaker's `line` (a whole chat message it sent): its index,
  // kind and text, and the speaker's name.
  // The announcement (17, kind 1) that answers a chat line.
  static std::vector<uint8_t> ChatAnnouncement(const WorldSettings& settings);
  // An announcement (17, a plain text) of `text`, shown at the top of the screen.
  static std::vector<uint8_t> Announcement(const std::string& text);
  static std::vector<uint8_t> ChatEcho(const std::vector<uint8_t>& line, const std::string& name);
  // The field cipher as the client holds it after the entry message.
  static PacketCipher LinkCipher(const WorldSettings& settings);

 private:
  void Serve();
  void ServeConnection(SocketHandle peer, int32_t connection);
  void ServeRelay();
  bool SendRecorded(SocketHandle peer, int32_t connection, const std::vector<uint8_t>& message);
  // Records each of `messages` and sends them in one write.
  bool SendRecordedTogether(SocketHandle peer, int32_t connection,
                            const std::vector<std::vector<uint8_t>>& messages);

  std::vector<SocketHandle> listeners_;
  SocketHandle relay_ = kInvalidSocket;
  uint16_t relay_port_ = 0;
  bool ok_ = true;
  uint32_t lifetime_ms_;
  WorldSettings settings_;
  mutable std::mutex source_mutex_;
  CharacterSource character_source_;
  std::string entered_name_;  // under source_mutex_
  std::atomic<bool> stop_{false};
  std::atomic<bool> finished_{false};
  std::atomic<int32_t> open_links_{0};
  // Where the own character stands on the floor: its arrival point, then each of its moves (39)
  // the relay hears. The fall line's blow strikes there.
  std::atomic<int32_t> own_x_{0};
  // How many monsters died on the role's links: the next one placed takes the next server id.
  std::atomic<int32_t> fallen_monsters_{0};
  // The port (network order) the relay heard the client's hello (36) from; 0 before it.
  std::atomic<uint16_t> own_udp_port_network_{0};
  // The own appearance's peer port (network order).
  uint16_t OwnPeerPort() const;
  MessageRecord record_;
  std::thread worker_;
  std::thread relay_worker_;
};

}  // namespace vaelmoor::world
