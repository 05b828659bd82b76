#include "world/field_role_server.h"

#include <liblzf/lzf.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "field/field_msg_layouts.h"
#include "field/field_settings.h"
#include "net/field_msg_header.h"
#include "net/net_settings.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/socket_udp.h"
#include "world/char_select_server.h"
#include "world/peer_connections.h"
#include "world/world_bag.h"
#include "world/world_cash_shop.h"
#include "world/world_dictionary_art.h"
#include "world/world_event_maps.h"
#include "world/world_field_map.h"
#include "world/world_hunting_ground.h"
#include "world/world_level_up_event.h"
#include "world/world_message.h"
#include "world/world_pet.h"
#include "world/world_shop.h"
#include "world/world_storage.h"
#include "world/world_trade.h"

namespace vaelmoor::world {
namespace {

constexpr uint32_t kAcceptWaitMs = 20;
// The largest message (plain, opened from a wrapper, or a wrapper's body) the role takes.
constexpr size_t kMaxMessage = 8192;
constexpr size_t kMaxDatagram = 2048;
constexpr uint16_t kEntryType = 20;
constexpr uint16_t kRelayHelloType = 36;
constexpr uint16_t kEntrySize = 40;
constexpr uint16_t kEntryReplyType = 24;
constexpr uint16_t kMapOrderType = 28;
constexpr uint16_t kMapOrderSize = 20;
constexpr uint16_t kArrivalType = 29;
// The map move (133) and its answer (134).
constexpr uint16_t kMapMoveType = 133;
constexpr size_t kMapMoveBytes = 28;
constexpr uint16_t kMapChangeReplyType = 134;
constexpr uint16_t kMapChangeReplySize = 24;
constexpr uint16_t kHitReportType = 0x0045;
// The own character's damage report: the HP it lost at 12.
constexpr uint16_t kDamageReportType = 70;
constexpr size_t kDamageReportBytes = 32;
constexpr uint16_t kOwnDeathType = 72;
// The client's report of its own death (header only): a blow it takes without a damage report
// (the felling one, a hit drawn as effect 66 or 67) leaves the HP counted here above 0.
constexpr uint16_t kDeathReportType = 71;
constexpr uint16_t kOwnDeathSize = 24;
constexpr size_t kHitReportBytes = 52;
// The own character's pick-up request: the item's server id (12) and item id (16).
constexpr uint16_t kPickupRequestType = 76;
constexpr size_t kPickupRequestBytes = 24;
// The answer to the other character's party invitation: 1 accepts.
constexpr uint16_t kPartyAnswerType = 156;
constexpr size_t kPartyAnswerBytes = 16;
// The own character's leave of the party (159, header only) and its answer, the party left.
constexpr uint16_t kPartyLeaveType = 159;
constexpr uint16_t kPartyLeftType = 162;
constexpr uint16_t kPartyLeftBytes = 12;
// The storage courier asks for the cash storage's list (header only); the answer is the
// 30-entry list, here with one entry: the quest reward item in the first entry's first word.
constexpr uint16_t kStorageListRequestType = 0x01CB;
constexpr uint16_t kStorageListType = 0x01CC;
constexpr size_t kStorageListBytes = 1092;
constexpr size_t kStorageListFirstEntryAt = 12;
constexpr size_t kHitReportMonsterAt = 14;
constexpr size_t kHitReportSkillAt = 28;
// A hit report carries its cast's serial here; a touch report of a monster whose touch the role
// judges leaves the message's default, -1.
constexpr size_t kHitReportSerialAt = 36;
constexpr uint32_t kTouchReportSerial = 0xFFFFFFFFu;
constexpr uint16_t kMonsterListType = 66;
constexpr uint16_t kMonsterListSize = 2568;
constexpr uint16_t kMonsterActionType = 56;
constexpr uint16_t kMonsterActionSize = 96;
constexpr size_t kNameAt = 268;
constexpr uint16_t kChatType = 23;
constexpr size_t kChatBytes = 240;
constexpr size_t kChatNameAt = 20;
constexpr size_t kChatTextAt = 40;
// Sent back for the return chat line: the client leaves for character selection.
constexpr uint16_t kGoToCharacterSelectType = 790;
// The own appearance's FateWar kill count and side byte.
constexpr size_t kAppearanceKillCountAt = 316;
// The peer address of an appearance (30) and of an area list entry (68): public and local
// address, then the UDP port in network order. Every character of the world is on this host.
constexpr size_t kAppearancePublicAt = 230;
constexpr size_t kAppearanceLocalAt = 234;
constexpr size_t kAppearancePortAt = 238;
constexpr size_t kEntryPublicAt = 168;
constexpr size_t kEntryLocalAt = 172;
constexpr size_t kEntryPortAt = 176;
constexpr uint8_t kLoopback[4] = {127, 0, 0, 1};
constexpr size_t kAppearanceWarSideAt = 376;
// The gt_ battle's time as the role starts it, the client's own battle length.
constexpr int32_t kGtBattleSeconds = 300;
// The aura switch of skill 33107's aura 2677: 20 bytes, the character's id at 12, the state at 16.
constexpr uint16_t kAuraSwitchType = 959;
constexpr uint16_t kAuraSwitchBytes = 20;
constexpr size_t kNamePlace = 20;
constexpr uint16_t kItemMoveType = 108;
constexpr uint16_t kItemUseType = 111;
constexpr uint16_t kStorePurchaseType = 965;
constexpr uint16_t kStoreSaleType = 35;
// The item storage's deposit (172).
constexpr uint16_t kStorageDepositType = 172;
// Its withdrawal (173).
constexpr uint16_t kStorageWithdrawalType = 173;
// The storage's money put in (174) and taken out (175).
constexpr uint16_t kStorageMoneyInType = 174;
constexpr uint16_t kStorageMoneyOutType = 175;
// The shop's buy-back: its list asked for, or an entry of it bought back.
constexpr uint16_t kBuybackType = 755;
// The repair window's request of the item put on its cell.
constexpr uint16_t kRepairType = 479;
// The own character's skill use: the skill's tab (12) and index (13).
constexpr uint16_t kSkillUseType = 118;
// The acceptance of a quest's offer: the quest id at 12.
constexpr uint16_t kQuestAcceptType = 122;
constexpr size_t kQuestRequestBytes = 16;
// The states of the guide's quest as the quest messages carry them.
constexpr uint8_t kQuestOffered = 0;
constexpr uint8_t kQuestUnderWay = 1;
constexpr uint8_t kQuestDone = 2;
// The request to finish a quest for its reward: the quest id at 12.
constexpr uint16_t kQuestFinishType = 124;
constexpr size_t kQuestFinishBytes = 24;
constexpr size_t kSkillUseBytes = 29;
// The auto-hunt running request (0x0744, the wanted state at 12), its answer (0x0745) and the
// window's information (0x073F).
// The daily missions: the day's missions and their done flags (758), the client's own report
// of a mission it saw (757: value, count, kind) and the reward window's request (216, its
// request kind 11 and the tier 0-3 as its first value).
constexpr uint16_t kDailyMissionType = 758;
constexpr uint16_t kDailyMissionSize = 40;
constexpr uint16_t kMissionReportType = 757;
constexpr uint16_t kMissionReportBytes = 24;
constexpr uint16_t kGeneralRequestType = 216;
constexpr uint16_t kGeneralRequestBytes = 44;
constexpr uint16_t kMissionRewardRequest = 11;
constexpr std::array<int16_t, 4> kMissionRewardTokens{3, 7, 15, 30};
constexpr uint16_t kHuntRunRequestType = 0x0744;
constexpr uint16_t kHuntRunAnswerType = 0x0745;
constexpr uint16_t kHuntInfoType = 0x073F;
constexpr uint16_t kHuntInfoBytes = 100;

bool Send(SocketHandle peer, const std::vector<uint8_t>& m) {
  return SocketSend(peer, m.data(), static_cast<int32_t>(m.size())) ==
         static_cast<int32_t>(m.size());
}

// A field message by the client's name for its structure ("FieldMsg39"); a refused one "BadFrame".
std::string FieldMessageName(const ReceivedMessage& m) {
  if (!m.well_framed || m.payload.size() < 4) return "BadFrame";
  return "FieldMsg" + std::to_string(GetLe16(m.payload.data() + 2));
}

// What cutting the front of a link's bytes gave.
enum class Cut { kNeedMore, kMessage, kBad };

// An unpacked message's size word counts its bytes; the party request by name (513) counts 32
// of the 36 it carries (its name and four zero bytes after the header).
bool SizeWordFits(const std::vector<uint8_t>& plain) {
  if (plain.size() < 6) return false;
  const uint16_t size = GetLe16(plain.data() + 4);
  if (size == plain.size()) return true;
  return GetLe16(plain.data() + 2) == 513 && size == 32 && plain.size() == 36;
}

// Cuts one message off the front of `pending`: a plain one as it stands, a wrapper opened with
// `cipher` and unpacked. A wrapper that does not open, or whose message's size word is not the
// unpacked length, is kept as bad with the wrapper's bytes.
Cut CutMessage(std::vector<uint8_t>& pending, const PacketCipher& cipher, ReceivedMessage& out) {
  if (pending.size() < static_cast<size_t>(kFieldMsgHeaderSize)) return Cut::kNeedMore;
  const FieldMsgHeader h = ReadFieldMsgHeader(pending.data());
  const bool wrapped = h.type == kFieldMsgCompressedType;
  const size_t length = wrapped ? kFieldMsgHeaderSize + static_cast<size_t>(h.size) : h.size;
  if (h.type == 0 || h.type > 10000 || h.check != FieldMsgCheck(h.marker, h.type, h.size) ||
      length < static_cast<size_t>(kFieldMsgHeaderSize) || length > kMaxMessage ||
      (wrapped && (h.marker < kFieldMsgHeaderSize || h.marker > kMaxMessage || h.size < 4))) {
    out.well_framed = false;
    out.payload = pending;
    return Cut::kBad;
  }
  if (pending.size() < length) return Cut::kNeedMore;
  std::vector<uint8_t> bytes(pending.begin(), pending.begin() + static_cast<long>(length));
  pending.erase(pending.begin(), pending.begin() + static_cast<long>(length));
  out.well_framed = true;
  if (!wrapped) {
    out.payload = std::move(bytes);
    return Cut::kMessage;
  }
  std::vector<uint8_t> opened(h.size);
  const int32_t packed =
      cipher.Open(static_cast<int32_t>(h.size), bytes.data() + kFieldMsgHeaderSize, opened.data());
  std::vector<uint8_t> plain(h.marker);
  const unsigned got = packed < 0
                           ? 0u
                           : lzf_decompress(opened.data(), static_cast<unsigned>(packed),
                                            plain.data(), static_cast<unsigned>(plain.size()));
  if (got != plain.size() || !SizeWordFits(plain)) {
    out.well_framed = false;
    out.payload = std::move(bytes);
    return Cut::kMessage;
  }
  out.payload = std::move(plain);
  return Cut::kMessage;
}

}  // namespace

int16_t FieldRoleServer::MonsterY() {
  return static_cast<int16_t>(kFieldFloorRow * 32);
}

std::vector<uint8_t> FieldRoleServer::DailyMissionMessage(const WorldSettings& settings,
                                                          const std::array<bool, 3>& done) {
  std::vector<uint8_t> m = BlankFieldMessage(kDailyMissionType, kDailyMissionSize);
  bool all = true;
  for (size_t i = 0; i < 3; ++i) {
    PutLe32(m.data() + 12 + 4 * i, settings.field_daily_missions[i].key);
    m[36 + i] = done[i] ? 1 : 0;
    all = all && done[i];
  }
  m[39] = all ? 1 : 0;
  return m;
}

std::vector<uint8_t> FieldRoleServer::MonsterList(const WorldSettings& s) {
  std::vector<uint8_t> m = BlankFieldMessage(kMonsterListType, kMonsterListSize);
  // One entry: element 0 of each of the parallel arrays.
  PutLe32(m.data() + 12, 1);
  m[16] = 0;   // standing
  m[66] = 1;   // level
  m[166] = 1;  // facing right
  m[216] = 0;  // walks on its floor
  PutLe16(m.data() + 316, static_cast<uint16_t>(s.field_monster_id));
  PutLe16(m.data() + 416, static_cast<uint16_t>(s.field_monster_x));
  PutLe16(m.data() + 516, static_cast<uint16_t>(MonsterY()));
  PutLe16(m.data() + 1016, s.field_monster_power);  // its attack effects' power
  PutLe16(m.data() + 1216, s.field_monster_power);  // its touch's power
  PutLe32(m.data() + 1516, static_cast<uint32_t>(kFieldMonsterKind));
  PutLe32(m.data() + 2016, static_cast<uint32_t>(s.field_monster_hp));
  PutLe32(m.data() + 2216, static_cast<uint32_t>(s.field_monster_hp));
  m[2416] = s.field_monster_touch_judged ? 1 : 0;  // who judges its touch
  m[2516] = 0;                                     // mode 0
  return m;
}

std::vector<uint8_t> FieldRoleServer::MonsterAction(const WorldSettings& s, uint8_t kind,
                                                    int32_t damage, int32_t hp, int32_t target) {
  std::vector<uint8_t> m = BlankFieldMessage(kMonsterActionType, kMonsterActionSize);
  m[12] = kind;
  PutLe32(m.data() + 16, static_cast<uint32_t>(static_cast<int32_t>(s.field_monster_id)));
  m[24] = 1;  // facing right
  PutLe16(m.data() + 32, static_cast<uint16_t>(s.field_monster_x));
  PutLe16(m.data() + 34, static_cast<uint16_t>(MonsterY()));
  PutLe32(m.data() + 48, static_cast<uint32_t>(target));
  PutLe32(m.data() + 52, static_cast<uint32_t>(damage));
  PutLe32(m.data() + 64, static_cast<uint32_t>(hp));
  // The number shows over the monster's middle.
  PutLe16(m.data() + 88, static_cast<uint16_t>(s.field_monster_x));
  PutLe16(m.data() + 90, static_cast<uint16_t>(MonsterY() - 20));
  return m;
}

std::vector<uint8_t> FieldRoleServer::FellingBlow(const WorldSettings& s, int32_t hp,
                                                  int32_t own_x) {
  const bool from_left = own_x >= kFellingReach;
  const int32_t x = from_left ? own_x - kFellingReach : own_x + kFellingReach;
  std::vector<uint8_t> m =
      MonsterAction(s, kMonsterAttack, 0, hp, static_cast<int32_t>(s.field_character_index));
  m[24] = from_left ? 1 : 0xFF;
  PutLe16(m.data() + 32, static_cast<uint16_t>(x));
  PutLe16(m.data() + 88, static_cast<uint16_t>(x));
  return m;
}

PacketCipher FieldRoleServer::LinkCipher(const WorldSettings& settings) {
  PacketCipher cipher;
  const NetSettings& net = GetNetSettings();
  cipher.SetKeyB(net.field_key_b[0], net.field_key_b[1]);
  cipher.SetKeyA(settings.field_key_a[0], settings.field_key_a[1]);
  return cipher;
}

std::vector<uint8_t> FieldRoleServer::EntryMessage(const WorldSettings& settings,
                                                   uint16_t relay_port) {
  std::vector<uint8_t> m = BlankFieldMessage(kEntryType, kEntrySize);
  PutLe32(m.data() + 12, settings.field_character_index);
  PutLe32(m.data() + 16, settings.field_build_number);
  PutLe16(m.data() + 20, relay_port);
  PutLe32(m.data() + 24, settings.field_start_serial);
  const uint8_t loopback[4] = {127, 0, 0, 1};
  std::memcpy(m.data() + 28, loopback, 4);
  PutLe32(m.data() + 32, settings.field_key_a[0]);
  PutLe32(m.data() + 36, settings.field_key_a[1]);
  return m;
}

std::vector<uint8_t> FieldRoleServer::MapOrder(const WorldSettings& settings) {
  std::vector<uint8_t> m = BlankFieldMessage(kMapOrderType, kMapOrderSize);
  PutLe16(m.data() + 12, static_cast<uint16_t>(settings.map_theme));
  PutLe16(m.data() + 14, static_cast<uint16_t>(settings.map_stage));
  PutLe16(m.data() + 16, static_cast<uint16_t>(settings.start_x));
  PutLe16(m.data() + 18, static_cast<uint16_t>(settings.start_y));
  return m;
}

std::vector<uint8_t> FieldRoleServer::MapChangeReply(int32_t result, int16_t theme, int16_t stage,
                                                     int16_t x, int16_t y) {
  std::vector<uint8_t> m = BlankFieldMessage(kMapChangeReplyType, kMapChangeReplySize);
  PutLe32(m.data() + 12, static_cast<uint32_t>(result));
  PutLe16(m.data() + 16, static_cast<uint16_t>(theme));
  PutLe16(m.data() + 18, static_cast<uint16_t>(stage));
  PutLe16(m.data() + 20, static_cast<uint16_t>(x));
  PutLe16(m.data() + 22, static_cast<uint16_t>(y));
  return m;
}

std::optional<WorldSettings> FieldRoleServer::MapMoveTarget(const WorldSettings& settings,
                                                            const uint8_t* move, size_t size) {
  if (move == nullptr || size < kMapMoveBytes) return std::nullopt;
  const auto theme = static_cast<int16_t>(GetLe16(move + 12));
  const auto stage = static_cast<int16_t>(GetLe16(move + 14));
  if (theme == kCashShopTheme && stage == kCashShopStage) return CashShopMapSettings(settings);
  if (theme == kHuntingGroundTheme && stage == kHuntingGroundStage) {
    WorldSettings ground = HuntingGroundSettings(settings);
    ground.start_x = static_cast<int16_t>(GetLe16(move + 16));
    ground.start_y = static_cast<int16_t>(GetLe16(move + 18));
    return ground;
  }
  if (theme != settings.map_theme || stage != settings.map_stage) return std::nullopt;
  WorldSettings back = settings;
  back.start_x = static_cast<int16_t>(GetLe16(move + 16));
  back.start_y = static_cast<int16_t>(GetLe16(move + 18));
  return back;
}

uint16_t FieldRoleServer::OwnPeerPort() const {
  // Before the relay heard a hello, the port the client binds first.
  const uint16_t heard = own_udp_port_network_.load();
  return heard != 0 ? heard : HostToNetwork16(GetFieldSettings().udp_first_port);
}

void FieldRoleServer::SetCharacterSource(CharacterSource source) {
  std::lock_guard<std::mutex> lock(source_mutex_);
  character_source_ = std::move(source);
}

std::string FieldRoleServer::EnteredName() const {
  std::lock_guard<std::mutex> lock(source_mutex_);
  return entered_name_;
}

std::vector<uint8_t> FieldRoleServer::OwnAppearance(const WorldSettings& settings,
                                                    const std::string& name,
                                                    uint16_t own_port_network,
                                                    const CharListEntry* character) {
  FieldMsg30 m;
  m.Init();
  WriteFieldMsgHeader(m.data(), FieldMsg30::kType, FieldMsg30::kSize, 0);
  m.SetU32(12, settings.field_character_index);
  std::memcpy(m.data() + 16, name.data(), std::min<size_t>(name.size(), 19));
  m.SetU16(56, static_cast<uint16_t>(settings.map_theme));
  m.SetU16(58, static_cast<uint16_t>(settings.map_stage));
  m.SetU16(60, static_cast<uint16_t>(settings.start_x));
  m.SetU16(62, static_cast<uint16_t>(settings.start_y));
  m.SetU8(64, 1);
  m.SetU32(132, settings.field_body_look);
  m.SetU32(108, static_cast<uint32_t>(settings.field_weapon));  // E0, the weapon
  if (character != nullptr) {
    // The creation's choices as the list entry keeps them: costume, eyes and hair. The weapon
    // stays the world's, the one the bag wears and whose strikes the world's effects follow.
    const CharListEntry c = *character;
    m.SetU8(64, c.gender == 2 ? 2 : 1);
    m.SetU32(132, c.body_id);
    m.SetU32(100, c.worn_items[CharSelectTestServer::kCostumeItem]);  // E1
    m.SetU32(80, c.worn_items[CharSelectTestServer::kHairItem]);      // E4
    m.SetU32(96, c.worn_items[CharSelectTestServer::kEyesItem]);      // E6
  }
  m.SetU8(254, 0xFF);  // no stance message follows
  m.SetU32(kAppearanceKillCountAt, static_cast<uint32_t>(settings.field_fate_war_kills));
  m.SetU8(kAppearanceWarSideAt, settings.field_fate_war_side);
  std::memcpy(m.data() + kAppearancePublicAt, kLoopback, sizeof kLoopback);
  std::memcpy(m.data() + kAppearanceLocalAt, kLoopback, sizeof kLoopback);
  PutLe16(m.data() + kAppearancePortAt, own_port_network);
  return std::vector<uint8_t>(m.data(), m.data() + FieldMsg30::kSize);
}

std::vector<uint8_t> FieldRoleServer::OwnDeath(const WorldSettings& settings) {
  std::vector<uint8_t> m = BlankFieldMessage(kOwnDeathType, kOwnDeathSize);
  PutLe32(m.data() + 12, settings.field_character_index);
  PutLe16(m.data() + 16, static_cast<uint16_t>(settings.map_theme));
  PutLe16(m.data() + 18, static_cast<uint16_t>(settings.map_stage));
  PutLe16(m.data() + 20, static_cast<uint16_t>(settings.start_x));
  PutLe16(m.data() + 22, static_cast<uint16_t>(settings.start_y));
  return m;
}

std::vector<uint8_t> FieldRoleServer::OtherCharacters(const WorldSettings& settings,
                                                      uint16_t relay_port) {
  constexpr size_t kListFirst = 16;
  constexpr size_t kEntryBytes = 268;
  std::vector<uint8_t> m = BlankFieldMessage(68, static_cast<uint16_t>(kListFirst + kEntryBytes));
  PutLe32(m.data() + 12, 1);  // one entry
  uint8_t* e = m.data() + kListFirst;
  PutLe32(e, OtherCharacterIndex(settings));
  std::memcpy(e + 4, kOtherCharacterName, sizeof(kOtherCharacterName) - 1);
  PutLe16(e + 32, static_cast<uint16_t>(settings.start_x + kOtherCharacterDx));
  PutLe16(e + 34, static_cast<uint16_t>(settings.start_y));
  e[36] = 1;  // body kind: type 1001
  // E0, the weapon: the world's blade, whose strike frames name the effects of its swings.
  PutLe32(e + 84, static_cast<uint32_t>(settings.field_weapon));
  PutLe32(e + 260, settings.rival_body_look);
  std::memcpy(e + kEntryPublicAt, kLoopback, sizeof kLoopback);
  std::memcpy(e + kEntryLocalAt, kLoopback, sizeof kLoopback);
  PutLe16(e + kEntryPortAt, HostToNetwork16(relay_port));
  return m;
}

std::vector<uint8_t> FieldRoleServer::OtherCharacterInfo(const WorldSettings& settings) {
  constexpr size_t kListFirst = 16;
  constexpr size_t kEntryBytes = 160;
  std::vector<uint8_t> m = BlankFieldMessage(545, static_cast<uint16_t>(kListFirst + kEntryBytes));
  PutLe32(m.data() + 12, 1);  // one entry; the rest of it zero: no soul form, pet or spirit
  PutLe32(m.data() + kListFirst, OtherCharacterIndex(settings));
  return m;
}

std::vector<uint8_t> FieldRoleServer::RivalSync(const WorldSettings& settings) {
  std::vector<uint8_t> m = BlankFieldMessage(38, 124);
  const auto put_float = [&m](size_t at, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    PutLe32(m.data() + at, bits);
  };
  PutLe32(m.data() + 12, OtherCharacterIndex(settings));
  put_float(16, static_cast<float>(settings.start_x + kRivalSyncDx));
  put_float(20, static_cast<float>(settings.start_y));
  m[28] = 255;                      // facing left, toward the own character
  PutLe16(m.data() + 118, 0xFFFF);  // no war number, no bonus
  m[65] = 1;
  m[105] = 1;
  return m;
}

std::vector<uint8_t> FieldRoleServer::RivalAttack(const WorldSettings& settings) {
  std::vector<uint8_t> m = BlankFieldMessage(43, 60);
  PutLe32(m.data() + 12, OtherCharacterIndex(settings));
  m[17] = 1;  // action step 1: the wind-up leads into skill motion 11
  m[32] = 1;  // skill level; no skill, no target (both target ids 0)
  return m;
}

std::vector<std::vector<uint8_t>> FieldRoleServer::OwnCharacter(const WorldSettings& settings,
                                                                const std::string& name,
                                                                const CharListEntry* character) {
  std::vector<uint8_t> info = BlankFieldMessage(80, 216);
  std::memcpy(info.data() + 12, name.data(), std::min<size_t>(name.size(), 19));
  info[53] = settings.field_level;
  info[54] = settings.new_character_job;  // the job the world's skills are for
  info[59] = 255;                         // no growth branch: the job name is the class's own
  PutLe32(info.data() + 68, static_cast<uint32_t>(settings.field_max_hp));
  PutLe32(info.data() + 72, static_cast<uint32_t>(settings.field_hp));
  PutLe32(info.data() + 76, static_cast<uint32_t>(settings.field_max_mp));
  PutLe32(info.data() + 80, static_cast<uint32_t>(settings.field_max_mp));
  info[108] = settings.field_move_inputs[0];
  info[109] = settings.field_move_inputs[1];
  std::vector<uint8_t> gauges = BlankFieldMessage(81, 24);
  PutLe32(gauges.data() + 12, static_cast<uint32_t>(settings.field_hp));
  PutLe32(gauges.data() + 16, static_cast<uint32_t>(settings.field_max_mp));
  // Items: the equipment and the pockets the bag starts with.
  std::vector<uint8_t> items = WorldBag(settings, character).ItemsMessage();
  // The skill list (115), the basic skill in tab 0: tab 0's two-byte ids from 12 with its levels
  // from 32 and learned levels from 42, tab 1's two-byte ids from 52 with its levels from 92 and
  // 112, tab 3's four-byte ids from 172 with its levels from 252 and 272. No bonus: both levels are
  // equal.
  std::vector<uint8_t> skills = BlankFieldMessage(115, 708);
  const auto learn = [&skills](int32_t id, uint8_t tab, size_t index, uint8_t level) {
    if (tab == 0 || tab == 1) {
      PutLe16(skills.data() + (tab == 0 ? 12 : 52) + 2 * index, static_cast<uint16_t>(id));
      skills[(tab == 0 ? 32 : 92) + index] = level;
      skills[(tab == 0 ? 42 : 112) + index] = level;
    } else {
      PutLe32(skills.data() + 172 + 4 * index, static_cast<uint32_t>(id));
      skills[252 + index] = level;
      skills[272 + index] = level;
    }
  };
  learn(settings.field_basic_skill, 0, settings.field_basic_skill_index,
        settings.field_basic_skill_level);
  learn(settings.field_jump_skill, 0, settings.field_jump_skill_index,
        settings.field_jump_skill_level);
  learn(settings.field_quick_skill, settings.field_quick_skill_tab,
        settings.field_quick_skill_index, settings.field_quick_skill_level);
  learn(settings.field_aura_skill, settings.field_aura_skill_tab, settings.field_aura_skill_index,
        settings.field_aura_skill_level);
  // The quick-slot list (169) of the live bank: cell (0, 0) holds the skill by (tab, index),
  // cell (0, 1) the aura skill, every other entry empty.
  std::vector<uint8_t> quick = BlankFieldMessage(169, 208);
  for (size_t i = 0; i < 24; ++i) {
    PutLe32(quick.data() + 12 + 8 * i, 0xFFFFFFFFu);
    PutLe16(quick.data() + 16 + 8 * i, 0xFFFF);
    PutLe16(quick.data() + 18 + 8 * i, 0xFFFF);
  }
  PutLe32(quick.data() + 12, static_cast<uint32_t>(settings.field_quick_skill));
  PutLe16(quick.data() + 16, settings.field_quick_skill_tab);
  PutLe16(quick.data() + 18, settings.field_quick_skill_index);
  PutLe32(quick.data() + 20, static_cast<uint32_t>(settings.field_aura_skill));
  PutLe16(quick.data() + 24, settings.field_aura_skill_tab);
  PutLe16(quick.data() + 26, settings.field_aura_skill_index);
  return {info, gauges, items, skills, quick};
}

FieldRoleServer::FieldRoleServer(std::vector<uint16_t> ports, std::filesystem::path record_path,
                                 uint32_t lifetime_ms, const WorldSettings& settings,
                                 uint16_t relay_port)
    : lifetime_ms_(lifetime_ms),
      settings_(settings),
      record_(record_path, settings.record_limit, FieldMessageName) {
  for (uint16_t port : ports) {
    const SocketHandle s = TcpListenLoopback(port);
    if (s == kInvalidSocket) {
      ok_ = false;
      continue;
    }
    listeners_.push_back(s);
  }
  relay_ = UdpCreate();
  if (relay_ == kInvalidSocket || !UdpBind(relay_, ParseInetAddr("127.0.0.1"), relay_port) ||
      !SelectUdpEvents(relay_, 0, 0)) {
    ok_ = false;
  } else {
    relay_port_ = SocketBoundPort(relay_);
  }
  if (listeners_.empty() || relay_port_ == 0) {
    ok_ = false;
    finished_ = true;
    return;
  }
  worker_ = std::thread([this] { Serve(); });
  relay_worker_ = std::thread([this] { ServeRelay(); });
}

FieldRoleServer::~FieldRoleServer() {
  Stop();
  for (SocketHandle s : listeners_) SocketClose(s);
  UdpClose(relay_);
}

std::vector<uint16_t> FieldRoleServer::ports() const {
  std::vector<uint16_t> out;
  for (SocketHandle s : listeners_) out.push_back(SocketBoundPort(s));
  return out;
}

void FieldRoleServer::Stop() {
  stop_ = true;
  if (worker_.joinable()) worker_.join();
  if (relay_worker_.joinable()) relay_worker_.join();
}

void FieldRoleServer::Serve() {
  ServeConnections(listeners_, stop_, lifetime_ms_, kAcceptWaitMs,
                   [this](SocketHandle peer, int32_t id) { ServeConnection(peer, id); });
  finished_ = true;
}

void FieldRoleServer::ServeConnection(SocketHandle peer, int32_t connection) {
  ++open_links_;
  const uint32_t start = TickCount();
  const PacketCipher cipher = LinkCipher(settings_);
  std::string name;
  // The character that entered under `name`, as the source knows it.
  std::optional<CharListEntry> character;
  // The monster's HP on this link; it lives once the monster list went out.
  int32_t monster_hp = 0;
  // The monster as this link knows it: one placed after a death (on this link or an earlier
  // one: the client keeps the last dead monster across its entries) is a new monster with the
  // next server id, as a server spawns it, so that the client's auto-hunt (which never picks the
  // monster that died last) hunts it again.
  WorldSettings beetle = settings_;
  auto place_beetle = [&] {
    const int32_t first = settings_.field_monster_id;
    beetle.field_monster_id =
        static_cast<int16_t>(first + fallen_monsters_.load() % std::max(INT16_MAX - first, 1));
    monster_hp = settings_.field_monster_hp;
    return MonsterList(beetle);
  };
  // The loot lies on the ground from the monster's death until it is picked up.
  bool loot_lying = false;
  // The aura skill's aura, from its use until field_aura_ms later.
  bool aura_on = false;
  uint32_t aura_start = 0;
  // The other character's party invitation waits for its answer.
  bool invitation_open = false;
  // The other character's trade request waits for its answer.
  bool trade_asked = false;
  // The guide's quest: offered at arrival, under way once its offer is accepted (122).
  uint8_t quest_state = kQuestOffered;
  uint32_t quest_kills = 0;
  uint32_t last_attack = 0;
  // When the timed buff went out; it ends once its time (40 updates a second) has passed.
  bool buff_running = false;
  uint32_t buff_start = 0;
  const uint32_t buff_ms = static_cast<uint32_t>(std::max(settings_.field_buff_time, 0)) * 25u;
  // The character's items on this link: moves, uses and purchases change them.
  WorldBag bag(settings_);
  WorldStore store(&bag);
  WorldStorage storage;
  int32_t cash = kCashShopCash;  // the link's cash in the cash shop
  std::array<bool, 3> missions_done{};
  // The map the character stands on, from the first arrival on, and map moves change it.
  WorldSettings here = settings_;
  bool arrived = false;
  // Down from its death (72) until its revive request; the arrival after the revive's map
  // change brings its HP back.
  bool down = false;
  bool revived = false;
  // The fall line asked for a felling blow: the next damage report takes all of the HP.
  bool felling = false;
  bool open = SendRecorded(peer, connection, EntryMessage(settings_, relay_port_));
  std::vector<uint8_t> pending;
  while (open && !stop_ && TickCount() - start < lifetime_ms_) {
    // The beetle leaves a fallen character alone, and one that stands out of its reach.
    const bool in_reach = std::abs(own_x_.load() - int32_t{settings_.field_monster_x}) <=
                          settings_.field_monster_reach;
    if (monster_hp > 0 && !down && in_reach &&
        TickCount() - last_attack >= settings_.field_monster_attack_ms) {
      last_attack = TickCount();
      open = SendRecorded(peer, connection,
                          MonsterAction(beetle, kMonsterAttack, 0, monster_hp,
                                        static_cast<int32_t>(settings_.field_character_index)));
      if (!open) break;
    }
    if (buff_running && TickCount() - buff_start >= buff_ms) {
      buff_running = false;
      open = SendRecorded(peer, connection, TimedBuff(settings_, true));
      if (!open) break;
    }
    if (aura_on && TickCount() - aura_start >= settings_.field_aura_ms) {
      aura_on = false;
      open = SendRecorded(peer, connection, AuraState(settings_, false));
      if (!open) break;
    }
    const PeerRead read = ReadWaiting(peer, pending);
    if (read == PeerRead::kClosed) break;
    if (read == PeerRead::kNothing) continue;
    for (;;) {
      ReceivedMessage m;
      m.connection = connection;
      const Cut cut = CutMessage(pending, cipher, m);
      if (cut == Cut::kNeedMore) break;
      record_.Add(m);
      if (cut == Cut::kBad) {
        open = false;
        break;
      }
      if (!m.well_framed) continue;
      const uint16_t type = GetLe16(m.payload.data() + 2);
      if (type == kEntryReplyType && m.payload.size() >= kNameAt + kNamePlace) {
        const char* p = reinterpret_cast<const char*>(m.payload.data() + kNameAt);
        name.assign(p, strnlen(p, kNamePlace));
        {
          std::lock_guard<std::mutex> lock(source_mutex_);
          character = character_source_ ? character_source_(name) : std::nullopt;
          entered_name_ = name;
        }
        // The bag wears what the appearance wears: the figure in the bag is the one on the map.
        bag = WorldBag(settings_, character ? &*character : nullptr);
        open = SendRecorded(peer, connection, MapOrder(settings_));
      } else if (type == kMapMoveType && down) {
        // A fallen character's map move is its revive: back at the respawn point, HP restored
        // once it has arrived there.
        down = false;
        revived = true;
        here = settings_;
        open = SendRecorded(
            peer, connection,
            MapChangeReply(1, here.map_theme, here.map_stage, here.start_x, here.start_y));
      } else if (type == kMapMoveType) {
        const std::optional<WorldSettings> to =
            MapMoveTarget(settings_, m.payload.data(), m.payload.size());
        if (to) here = *to;
        open = SendRecorded(
            peer, connection,
            to ? MapChangeReply(1, to->map_theme, to->map_stage, to->start_x, to->start_y)
               : MapChangeReply(0, 0, 0, 0, 0));
      } else if (type == kCashShopPurchaseType) {
        if (cash >= kCashShopItemPrice) cash -= kCashShopItemPrice;
        open = SendRecorded(peer, connection, CashShopPurchaseResult());
        open = open && SendRecorded(peer, connection, CashShopBalances(cash));
      } else if (type == kCashShopGiftCheckType) {
        open = SendRecorded(
            peer, connection,
            CashShopGiftCheckResult(m.payload.data(), m.payload.size(), kOtherCharacterName));
      } else if (type == kCashShopGiftType) {
        const int32_t before = cash;
        open = SendRecorded(
            peer, connection,
            CashShopGiftResult(m.payload.data(), m.payload.size(), kOtherCharacterName, cash));
        // A gift taken is answered like a purchase: the balances follow the result (the
        // client asks for them again as well).
        if (cash != before) open = open && SendRecorded(peer, connection, CashShopBalances(cash));
      } else if (type == kCashShopOpenedType) {
        open = SendRecorded(peer, connection, CashShopBalances(cash));
        open = open && SendRecorded(peer, connection, CashShopStorage());
      } else if (type == kArrivalType && arrived) {
        // A later arrival, after a map move: the own appearance on that map; the shop map's
        // catalogue goes before it, as the shop copies it when it opens.
        own_x_ = here.start_x;
        if (here.map_theme == kCashShopTheme)
          open = SendRecorded(peer, connection, CashShopCatalogueMessage());
        // The war runs before the appearance arrives: the client keeps its kill count only
        // while the war's state is 1.
        const bool war_map = here.map_theme == kFateWarTheme && here.map_stage == kFateWarStage;
        if (war_map)
          open = open &&
                 SendRecorded(peer, connection, FateWarStateMessage(1, here.field_fate_war_side));
        open = open && SendRecorded(peer, connection,
                                    OwnAppearance(here, name, OwnPeerPort(),
                                                  character ? &*character : nullptr));
        // The map change took the other characters and the pet off the client's map: back on the
        // sample map the rival stands there again, and the pet follows onto every map but the
        // shop's.
        const bool home =
            here.map_theme == settings_.map_theme && here.map_stage == settings_.map_stage;
        if (home) {
          open = open && SendRecorded(peer, connection, OtherCharacters(settings_, relay_port_));
          open = open && SendRecorded(peer, connection, OtherCharacterInfo(settings_));
          open = open && SendRecorded(peer, connection, RivalLevel(settings_));
        }
        if (here.map_theme != kCashShopTheme) {
          if (const std::vector<uint8_t> pet =
                  OwnPetLookMessage(settings_, character ? &*character : nullptr);
              !pet.empty())
            open = open && SendRecorded(peer, connection, pet);
        }
        // The war's ranking with its time left, which its clock counts down from.
        if (war_map)
          open =
              open && SendRecorded(peer, connection, FateWarRankingMessage(kFateWarSeconds, name));
        // The appearance makes a new own figure, which takes its faction only from the
        // character information (80): without it the war's board stays off the war map.
        if (war_map) open = open && SendRecorded(peer, connection, OwnCharacter(here, name)[0]);
        // On the gt_ battle's map the battle starts: the score board and its clock (3), the
        // countdown and start (4), the scores and the time.
        if (here.map_theme == kOxQuizTheme && here.map_stage == kOxQuizStage) {
          for (const int8_t state : {kOxQuizAnnounced, kOxQuizHostOnStage})
            open = open && SendRecorded(peer, connection, OxQuizStateMessage(state));
        }
        if (here.map_theme == kGtBattleTheme && here.map_stage == kGtBattleStage) {
          for (const std::vector<uint8_t>& event :
               {GtStateMessage(3), GtStateMessage(4), GtScoresMessage(),
                GtRemainingTimeMessage(kGtBattleSeconds)})
            open = open && SendRecorded(peer, connection, event);
        }
        // The hunting ground has the sample map's beetle again, for the bot to hunt. Back on the
        // sample map (a rise, or the way back from the shop) the map change has taken the living
        // beetle off the client's map: it comes again, whole.
        if (here.map_theme == kHuntingGroundTheme || (home && monster_hp > 0)) {
          open = open && SendRecorded(peer, connection, place_beetle());
          last_attack = TickCount();
        }
        if (revived) {
          revived = false;
          bag.FillHp();
          open = open && SendRecorded(peer, connection, bag.GaugesMessage());
        }
      } else if (type == kDamageReportType && arrived && !down &&
                 m.payload.size() >= kDamageReportBytes) {
        bag.TakeDamage(felling ? bag.hp() : static_cast<int32_t>(GetLe32(m.payload.data() + 12)));
        felling = false;
        if (bag.hp() == 0) {
          down = true;
          open = SendRecorded(peer, connection, OwnDeath(settings_));
        }
      } else if (type == kDeathReportType && arrived && !down) {
        bag.TakeDamage(bag.hp());
        down = true;
        open = SendRecorded(peer, connection, OwnDeath(settings_));
      } else if (type == kArrivalType) {
        arrived = true;
        own_x_ = settings_.start_x;
        open = SendRecorded(
            peer, connection,
            OwnAppearance(settings_, name, OwnPeerPort(), character ? &*character : nullptr));
        open = open && SendRecorded(peer, connection, OtherCharacters(settings_, relay_port_));
        open = open && SendRecorded(peer, connection, OtherCharacterInfo(settings_));
        open = open && SendRecorded(peer, connection, RivalLevel(settings_));
        for (const auto& m : OwnCharacter(settings_, name, character ? &*character : nullptr))
          open = open && SendRecorded(peer, connection, m);
        // The character's pet comes with its look.
        if (const std::vector<uint8_t> pet =
                OwnPetLookMessage(settings_, character ? &*character : nullptr);
            !pet.empty())
          open = open && SendRecorded(peer, connection, pet);
        open = open && SendRecorded(peer, connection, place_beetle());
        last_attack = TickCount();
        open = open && SendRecorded(peer, connection, TimedBuff(settings_, false));
        open = open && SendRecorded(peer, connection, ItemBanner(settings_, name));
        open = open && SendRecorded(peer, connection, TitleList(settings_));
        open = open && SendRecorded(peer, connection, QuestList(settings_, quest_state));
        open = open && SendRecorded(peer, connection, EventStates(settings_));
        open = open && SendRecorded(peer, connection, RoundNotice(settings_));
        open = open && SendRecorded(peer, connection, MonsterPieces());
        // The item storage's first page, empty and open for good.
        open = open && SendRecorded(peer, connection, storage.PageMessage());
        open =
            open && SendRecorded(peer, connection, DailyMissionMessage(settings_, missions_done));
        buff_running = true;
        buff_start = TickCount();
      } else if (type == kItemMoveType || type == kItemUseType) {
        for (const auto& answer :
             type == kItemMoveType ? bag.AnswerMove(m.payload) : bag.AnswerUse(m.payload))
          open = open && SendRecorded(peer, connection, answer);
      } else if (type == kSkillUseType && m.payload.size() >= kSkillUseBytes &&
                 m.payload[12] == settings_.field_aura_skill_tab &&
                 m.payload[13] == settings_.field_aura_skill_index) {
        aura_on = true;
        aura_start = TickCount();
        open = SendRecorded(peer, connection, AuraState(settings_, true));
      } else if (type == kQuestAcceptType && m.payload.size() >= kQuestRequestBytes &&
                 GetLe16(m.payload.data() + 12) == kFieldNpcQuestId &&
                 quest_state == kQuestOffered) {
        quest_state = kQuestUnderWay;
        open = SendRecorded(peer, connection, QuestProgress(settings_, 0, quest_state));
      } else if (type == kQuestFinishType && m.payload.size() >= kQuestFinishBytes &&
                 GetLe16(m.payload.data() + 12) == kFieldNpcQuestId &&
                 quest_state == kQuestUnderWay &&
                 quest_kills >= static_cast<uint32_t>(settings_.field_quest_kill_count)) {
        // The quest is done: its reward money and item.
        quest_state = kQuestDone;
        open = SendRecorded(peer, connection, QuestProgress(settings_, quest_kills, quest_state));
        bag.money += kFieldQuestRewardMoney;
        open = open && SendRecorded(peer, connection, MoneyMessage(bag.money));
        if (bag.AddToPocket(1, kFieldQuestRewardItem, 1, 1))
          open = open && SendRecorded(peer, connection, bag.PocketMessage(1));
      } else if (type == kHuntRunRequestType && m.payload.size() >= 13) {
        std::vector<uint8_t> answer = BlankFieldMessage(kHuntRunAnswerType, 16);
        answer[12] = m.payload[12] == 1 ? 1 : 0;
        open = SendRecorded(peer, connection, HuntInfo(settings_)) &&
               SendRecorded(peer, connection, answer);
      } else if (type == kMissionReportType && m.payload.size() >= kMissionReportBytes) {
        // A reported mission of today's list is done; a report of another kind changes nothing.
        bool changed = false;
        for (size_t i = 0; i < 3; ++i) {
          const WorldDailyMission& mission = settings_.field_daily_missions[i];
          if (!missions_done[i] && m.payload[20] == mission.kind &&
              static_cast<int32_t>(GetLe32(m.payload.data() + 12)) == mission.value) {
            missions_done[i] = true;
            changed = true;
          }
        }
        if (changed)
          open = SendRecorded(peer, connection, DailyMissionMessage(settings_, missions_done));
      } else if (type == kGeneralRequestType && m.payload.size() >= kGeneralRequestBytes &&
                 GetLe16(m.payload.data() + 12) == kMissionRewardRequest) {
        // The tier's tokens are taken from their cell and its money paid; a tier outside 0-3
        // or more tokens than the cell holds is not answered.
        const auto tier = static_cast<int32_t>(GetLe32(m.payload.data() + 24));
        if (tier >= 0 && tier < static_cast<int32_t>(kMissionRewardTokens.size()) &&
            bag.TakeFromCell(4, static_cast<int32_t>(settings_.field_mission_token_cell),
                             settings_.field_mission_token,
                             kMissionRewardTokens[static_cast<size_t>(tier)])) {
          bag.money += settings_.field_mission_reward_step * (tier + 1);
          open = SendRecorded(peer, connection, bag.PocketMessage(4)) &&
                 SendRecorded(peer, connection, MoneyMessage(bag.money));
        }
      } else if (type == kRepairType && !settings_.field_repair_announcement.empty()) {
        // The repair is done at once: an announcement says so, for the window changes nothing.
        open = SendRecorded(peer, connection, Announcement(settings_.field_repair_announcement));
      } else if (type == kWorldLevelUpEventRequestType) {
        open = SendRecorded(peer, connection, WorldLevelUpEventStates(settings_));
      } else if (type == kStorageListRequestType) {
        open = SendRecorded(peer, connection, StorageList());
      } else if (type == kStorePurchaseType) {
        for (const auto& answer : store.Buy(m.payload))
          open = open && SendRecorded(peer, connection, answer);
      } else if (type == kStoreSaleType) {
        for (const auto& answer : store.Sell(m.payload))
          open = open && SendRecorded(peer, connection, answer);
      } else if (type == kStorageDepositType) {
        for (const auto& answer : storage.AnswerDeposit(bag, m.payload))
          open = open && SendRecorded(peer, connection, answer);
      } else if (type == kStorageWithdrawalType) {
        for (const auto& answer : storage.AnswerWithdrawal(bag, m.payload))
          open = open && SendRecorded(peer, connection, answer);
      } else if (type == kStorageMoneyInType || type == kStorageMoneyOutType) {
        for (const auto& answer : storage.AnswerMoney(bag, m.payload))
          open = open && SendRecorded(peer, connection, answer);
      } else if (type == kBuybackType) {
        for (const auto& answer : store.AnswerBuyback(m.payload))
          open = open && SendRecorded(peer, connection, answer);
      } else if (type == kChatType && m.payload.size() >= kChatBytes) {
        const char* text = reinterpret_cast<const char*>(m.payload.data() + kChatTextAt);
        const std::string line(text, strnlen(text, kChatBytes - kChatTextAt));
        if (!settings_.field_return_chat.empty() && line == settings_.field_return_chat) {
          std::vector<uint8_t> back(kFieldMsgHeaderSize, 0);
          WriteFieldMsgHeader(back.data(), kGoToCharacterSelectType,
                              static_cast<uint16_t>(back.size()), 0);
          open = SendRecorded(peer, connection, back);
        } else if (!settings_.field_knock_chat.empty() && line == settings_.field_knock_chat) {
          open = SendRecordedTogether(peer, connection, KnockBackHit(settings_));
        } else if (!settings_.field_fall_chat.empty() && line == settings_.field_fall_chat) {
          felling = !down;
          if (!down) {
            // A beetle killed before the line stands again, whole, to strike.
            if (monster_hp <= 0) open = SendRecorded(peer, connection, place_beetle());
            last_attack = TickCount();
            open = open && SendRecorded(peer, connection, FellingBlow(beetle, monster_hp, own_x_));
          }
        } else if (!settings_.field_trade_chat.empty() && line == settings_.field_trade_chat) {
          trade_asked = true;
          open =
              SendRecorded(peer, connection, TradeRequestMessage(OtherCharacterIndex(settings_)));
        } else if (!settings_.field_gt_event_chat.empty() &&
                   line == settings_.field_gt_event_chat) {
          open = SendRecorded(peer, connection, GtStateMessage(1));
        } else if (const std::optional<WorldSettings> to = EventMapOfChat(settings_, line)) {
          // Off the war map the war is over for the character: state 0 clears its counts.
          if (here.map_theme == kFateWarTheme && here.map_stage == kFateWarStage)
            open = SendRecorded(peer, connection, FateWarStateMessage(0, 0));
          here = *to;
          // The league is open with a match under way: entering its lobby ends the match for
          // the client (its state 2).
          if (here.map_theme == kLeagueLobbyTheme && here.map_stage == kLeagueLobbyStage)
            open =
                open && SendRecorded(peer, connection, LeagueAnnounceMessage(kLeagueMatchRunning));
          open = open && SendRecorded(peer, connection,
                                      MapChangeReply(1, here.map_theme, here.map_stage,
                                                     here.start_x, here.start_y));
        } else if (!line.empty() && (line == settings_.field_aura_on_chat ||
                                     line == settings_.field_aura_off_chat)) {
          std::vector<uint8_t> aura(kAuraSwitchBytes, 0);
          WriteFieldMsgHeader(aura.data(), kAuraSwitchType, kAuraSwitchBytes, 0);
          PutLe32(aura.data() + 12, settings_.field_character_index);
          aura[16] = line == settings_.field_aura_on_chat ? 1 : 0;
          open = SendRecorded(peer, connection, aura);
        } else {
          open = SendRecorded(peer, connection, ChatEcho(m.payload, name));
          open = open && SendRecorded(peer, connection, ChatAnnouncement(settings_));
        }
      } else if (type == kHitReportType && m.payload.size() >= kHitReportBytes &&
                 GetLe32(m.payload.data() + kHitReportSerialAt) == kTouchReportSerial) {
        // The own character touches the monster: the role lets the touch pass (the monster
        // hurts with its blows), so the character is not held in hit stun while it stands there.
      } else if (type == kHitReportType && m.payload.size() >= kHitReportBytes && monster_hp > 0 &&
                 static_cast<int16_t>(GetLe16(m.payload.data() + kHitReportMonsterAt)) ==
                     beetle.field_monster_id) {
        // The quick-slot skill's shot takes less than a blow, so the beetle outlives it.
        const bool skill_shot =
            static_cast<int32_t>(GetLe32(m.payload.data() + kHitReportSkillAt)) ==
            settings_.field_quick_skill;
        const int32_t damage = std::min(
            skill_shot ? settings_.field_quick_skill_damage : settings_.field_monster_damage,
            monster_hp);
        monster_hp -= damage;
        // The killing blow is the death itself, carrying its damage: the client shows the blow
        // and lets the body fade.
        // The kill counts for the quest before the death's own notice reads it.
        if (monster_hp == 0 && quest_state == kQuestUnderWay) {
          quest_kills = static_cast<uint32_t>(settings_.field_quest_kill_count);
          open =
              SendRecorded(peer, connection, QuestProgress(settings_, quest_kills, kQuestUnderWay));
        }
        open = open &&
               (monster_hp > 0
                    ? SendRecorded(peer, connection,
                                   MonsterAction(beetle, kMonsterHit, damage, monster_hp, 0))
                    : SendRecorded(
                          peer, connection,
                          MonsterAction(beetle, kMonsterDeath, damage, 0,
                                        static_cast<int32_t>(settings_.field_character_index))));
        if (monster_hp == 0) ++fallen_monsters_;
        if (open && monster_hp == 0) {
          open = SendRecorded(peer, connection, MonsterLoot(settings_));
          loot_lying = true;
        }
      } else if (type == kPickupRequestType && m.payload.size() >= kPickupRequestBytes &&
                 loot_lying &&
                 static_cast<int32_t>(GetLe32(m.payload.data() + 12)) ==
                     settings_.field_drop_serial &&
                 static_cast<int32_t>(GetLe32(m.payload.data() + 16)) ==
                     settings_.field_drop_item) {
        loot_lying = false;
        // The level-up fills HP on the client: the bag heals from the full figure from now on.
        bag.FillHp();
        open = SendRecorded(peer, connection, LootPickup(settings_)) &&
               SendRecorded(peer, connection, LevelUpExperience(settings_)) &&
               SendRecorded(peer, connection, LevelUp(settings_)) &&
               SendRecorded(peer, connection, PartyInvite(settings_));
        invitation_open = true;
      } else if (type == kTradeAnswerType && m.payload.size() >= kTradeAnswerBytes && trade_asked &&
                 GetLe32(m.payload.data() + 12) == 1) {
        // The yes to the other character's request: the window opens with its offer.
        trade_asked = false;
        const uint32_t partner = OtherCharacterIndex(settings_);
        open = SendRecorded(peer, connection, TradeOpenMessage(partner)) &&
               SendRecorded(peer, connection,
                            TradeOfferMessage(settings_.field_character_index, partner, settings_));
      } else if (type == kPartyAnswerType && m.payload.size() >= kPartyAnswerBytes &&
                 invitation_open && GetLe32(m.payload.data() + 12) == 1) {
        invitation_open = false;
        open = SendRecorded(peer, connection, PartyList(settings_, name));
      } else if (type == kPartyLeaveType) {
        // The party's leave is answered with the party left (162).
        open = SendRecorded(peer, connection, BlankFieldMessage(kPartyLeftType, kPartyLeftBytes));
      }
      if (!open) break;
    }
  }
  --open_links_;
}

std::vector<uint8_t> FieldRoleServer::HuntInfo(const WorldSettings& settings) {
  std::vector<uint8_t> m = BlankFieldMessage(kHuntInfoType, kHuntInfoBytes);
  PutLe32(m.data() + 12, static_cast<uint32_t>(settings.field_hunt_gauge));
  PutLe32(m.data() + 16, 50);
  PutLe32(m.data() + 20, 75);
  // The eight skill slots stay empty: the bot presses the attack action.
  for (size_t slot = 0; slot < 8; ++slot) {
    PutLe32(m.data() + 28 + 8 * slot, 0xFFFFFFFFu);
    PutLe32(m.data() + 32 + 8 * slot, 0xFFFFFFFFu);
  }
  PutLe32(m.data() + 92, static_cast<uint32_t>(settings.field_hunt_level));
  PutLe32(m.data() + 96, static_cast<uint32_t>(settings.field_hunt_seconds));
  return m;
}

std::vector<uint8_t> FieldRoleServer::StorageList() {
  std::vector<uint8_t> list(kStorageListBytes, 0);
  WriteFieldMsgHeader(list.data(), kStorageListType, kStorageListBytes, 0);
  PutLe32(list.data() + kStorageListFirstEntryAt, kFieldQuestRewardItem);
  return list;
}

bool FieldRoleServer::SendRecorded(SocketHandle peer, int32_t connection,
                                   const std::vector<uint8_t>& message) {
  record_.AddSent(connection, message);
  return Send(peer, message);
}

bool FieldRoleServer::SendRecordedTogether(SocketHandle peer, int32_t connection,
                                           const std::vector<std::vector<uint8_t>>& messages) {
  std::vector<uint8_t> all;
  for (const std::vector<uint8_t>& m : messages) {
    record_.AddSent(connection, m);
    all.insert(all.end(), m.begin(), m.end());
  }
  return Send(peer, all);
}

std::vector<std::vector<uint8_t>> FieldRoleServer::KnockBackHit(const WorldSettings& settings) {
  FieldMsg45 report;
  report.Init();
  report.SetU32(12, settings.field_character_index);
  report.SetU32(16, static_cast<uint32_t>(settings.field_knock_damage));
  report.SetU32(36, OtherCharacterIndex(settings));
  std::vector<uint8_t> lock = BlankFieldMessage(377, 16);
  PutLe32(lock.data() + 12, static_cast<uint32_t>(settings.field_knock_damage));
  return {std::vector<uint8_t>(report.data(), report.data() + FieldMsg45::kBytes), lock};
}

std::vector<uint8_t> FieldRoleServer::MonsterLoot(const WorldSettings& settings) {
  constexpr uint16_t kLootType = 74;
  constexpr uint16_t kLootBytes = 144;
  std::vector<uint8_t> m = BlankFieldMessage(kLootType, kLootBytes);
  // Place 0 holds the item; the other six places stay empty (item id 0).
  PutLe32(m.data() + 12, static_cast<uint32_t>(settings.field_drop_serial));
  PutLe32(m.data() + 40, static_cast<uint32_t>(settings.field_drop_item));
  PutLe16(m.data() + 68, static_cast<uint16_t>(settings.field_monster_x));
  PutLe16(m.data() + 82, static_cast<uint16_t>(MonsterY()));
  PutLe32(m.data() + 96, settings.field_character_index);
  PutLe32(m.data() + 100, 1);
  return m;
}

std::vector<uint8_t> FieldRoleServer::LootPickup(const WorldSettings& settings) {
  constexpr uint16_t kPickupType = 77;
  constexpr uint16_t kPickupBytes = 40;
  std::vector<uint8_t> m = BlankFieldMessage(kPickupType, kPickupBytes);
  PutLe32(m.data() + 12, settings.field_character_index);
  PutLe32(m.data() + 16, static_cast<uint32_t>(settings.field_drop_serial));
  PutLe32(m.data() + 20, static_cast<uint32_t>(settings.field_drop_item));
  PutLe16(m.data() + 26, 1);
  m[28] = static_cast<uint8_t>(settings.field_drop_slot);
  return m;
}

std::vector<uint8_t> FieldRoleServer::LevelUp(const WorldSettings& settings) {
  std::vector<uint8_t> m = BlankFieldMessage(93, 20);
  PutLe32(m.data() + 12, settings.field_character_index);
  m[16] = settings.field_level_up_level;
  return m;
}

std::vector<uint8_t> FieldRoleServer::RivalLevel(const WorldSettings& settings) {
  std::vector<uint8_t> m = BlankFieldMessage(93, 20);
  PutLe32(m.data() + 12, OtherCharacterIndex(settings));
  m[16] = settings.rival_level;
  return m;
}

std::vector<uint8_t> FieldRoleServer::LevelUpExperience(const WorldSettings& settings) {
  std::vector<uint8_t> m = BlankFieldMessage(91, 40);
  m[12] = settings.field_level_up_level;
  PutLe64(m.data() + 16, static_cast<uint64_t>(settings.field_level_up_experience));
  return m;
}

std::vector<uint8_t> FieldRoleServer::PartyInvite(const WorldSettings& settings) {
  std::vector<uint8_t> m = BlankFieldMessage(155, 36);
  PutLe32(m.data() + 12, OtherCharacterIndex(settings));
  std::memcpy(m.data() + 16, kOtherCharacterName, sizeof(kOtherCharacterName) - 1);
  return m;
}

std::vector<uint8_t> FieldRoleServer::PartyList(const WorldSettings& settings,
                                                const std::string& name) {
  constexpr size_t kFirstEntry = 12;
  constexpr size_t kEntryBytes = 80;
  constexpr size_t kNameBytes = 19;
  std::vector<uint8_t> m = BlankFieldMessage(157, 500);
  for (size_t slot = 0; slot < 6; ++slot) {
    uint8_t* e = m.data() + kFirstEntry + kEntryBytes * slot;
    PutLe32(e, 0xFFFFFFFFu);
    std::fill(e + 74, e + 78, 255);  // no job growth
  }
  const auto member = [&](size_t slot, uint32_t id, uint8_t level, const std::string& text) {
    uint8_t* e = m.data() + kFirstEntry + kEntryBytes * slot;
    PutLe32(e, id);
    PutLe16(e + 4, level);
    std::memcpy(e + 6, text.data(), std::min(text.size(), kNameBytes));
    PutLe32(e + 28, static_cast<uint32_t>(settings.field_max_hp));
    PutLe32(e + 32, static_cast<uint32_t>(settings.field_max_hp));
    PutLe32(e + 36, static_cast<uint32_t>(settings.field_max_mp));
    PutLe32(e + 40, static_cast<uint32_t>(settings.field_max_mp));
    const uint8_t loopback[4] = {127, 0, 0, 1};
    std::memcpy(e + 46, loopback, 4);
    std::memcpy(e + 50, loopback, 4);
  };
  member(0, settings.field_character_index, settings.field_level_up_level, name);
  member(1, OtherCharacterIndex(settings), settings.rival_level, kOtherCharacterName);
  return m;
}

std::vector<uint8_t> FieldRoleServer::ItemBanner(const WorldSettings& settings,
                                                 const std::string& name) {
  constexpr uint16_t kBannerType = 738;
  constexpr uint16_t kBannerBytes = 40;
  constexpr size_t kNameBytes = 19;
  std::vector<uint8_t> m(kBannerBytes, 0);
  WriteFieldMsgHeader(m.data(), kBannerType, kBannerBytes, 0);
  std::memcpy(m.data() + 12, name.data(), std::min(name.size(), kNameBytes));
  PutLe32(m.data() + 32, static_cast<uint32_t>(settings.field_pocket1_items[0]));
  PutLe32(m.data() + 36, static_cast<uint32_t>(settings.field_pocket1_items[1]));
  return m;
}

std::vector<uint8_t> FieldRoleServer::TitleList(const WorldSettings& settings) {
  constexpr size_t kMaxTitles = 400;
  std::vector<uint8_t> m = BlankFieldMessage(928, 2016);
  for (size_t k = 0; k < settings.field_titles.size() && k < kMaxTitles; ++k) {
    m[12 + k] = settings.field_titles[k].status;
    PutLe32(m.data() + 412 + 4 * k, static_cast<uint32_t>(settings.field_titles[k].progress));
  }
  PutLe32(m.data() + 2012, settings.field_title_points);
  return m;
}

std::vector<uint8_t> FieldRoleServer::EventStates(const WorldSettings&) {
  std::vector<uint8_t> m = BlankFieldMessage(687, 16);
  m[12] = static_cast<uint8_t>(kFieldEventState);
  m[14] = static_cast<uint8_t>(kFieldEventState);
  return m;
}

std::vector<uint8_t> FieldRoleServer::MonsterPieces() {
  std::vector<uint8_t> m = BlankFieldMessage(365, 1212);
  m[12] = kFieldMonsterPiecesLow;
  m[13] = kFieldMonsterPiecesHigh;
  return m;
}

std::vector<uint8_t> FieldRoleServer::RoundNotice(const WorldSettings&) {
  std::vector<uint8_t> m = BlankFieldMessage(kRoundNoticeType, 20);
  PutLe32(m.data() + 12, kFirstRoundState);
  return m;
}

namespace {

// One quest entry of the quest messages: kills, step, quest id, state, NPCs met.
void PutQuestEntry(uint8_t* at, uint32_t kills, int16_t quest, uint8_t state) {
  PutLe32(at, kills);
  PutLe32(at + 8, 0);
  PutLe16(at + 12, static_cast<uint16_t>(quest));
  at[14] = state;
  at[15] = 0;
}

}  // namespace

std::vector<uint8_t> FieldRoleServer::QuestList(const WorldSettings&, uint8_t state) {
  std::vector<uint8_t> m = BlankFieldMessage(121, 2252);
  PutQuestEntry(m.data() + 12, 0, static_cast<int16_t>(kFieldNpcQuestId), state);
  // The state characters from 252, one per quest id from 1: '0' offered, '1' under way.
  m[252 + static_cast<size_t>(kFieldNpcQuestId) - 1] = static_cast<uint8_t>('0' + state);
  return m;
}

std::vector<uint8_t> FieldRoleServer::QuestProgress(const WorldSettings&, uint32_t kills,
                                                    uint8_t state) {
  std::vector<uint8_t> m = BlankFieldMessage(128, 28);
  PutQuestEntry(m.data() + 12, kills, static_cast<int16_t>(kFieldNpcQuestId), state);
  return m;
}

std::vector<uint8_t> FieldRoleServer::AuraState(const WorldSettings& settings, bool on) {
  std::vector<uint8_t> m = BlankFieldMessage(959, 20);
  PutLe32(m.data() + 12, settings.field_character_index);
  m[16] = on ? 1 : 0;
  return m;
}

std::vector<uint8_t> FieldRoleServer::TimedBuff(const WorldSettings& settings, bool ended) {
  constexpr uint16_t kBuffType = 87;
  constexpr uint16_t kBuffBytes = 28;
  std::vector<uint8_t> m(kBuffBytes, 0);
  WriteFieldMsgHeader(m.data(), kBuffType, kBuffBytes, 0);
  PutLe16(m.data() + 12, ended ? 0 : settings.field_buff_bonus);
  PutLe32(m.data() + 16, static_cast<uint32_t>(ended ? 0 : settings.field_buff_time));
  PutLe32(m.data() + 20, static_cast<uint32_t>(settings.field_buff_item));
  return m;
}

std::vector<uint8_t> FieldRoleServer::ChatAnnouncement(const WorldSettings& settings) {
  return Announcement(settings.field_chat_announcement);
}

std::vector<uint8_t> FieldRoleServer::Announcement(const std::string& text) {
  constexpr uint16_t kAnnouncementType = 17;
  constexpr uint16_t kAnnouncementBytes = 76;
  constexpr size_t kTextAt = 13;
  std::vector<uint8_t> m(kAnnouncementBytes, 0);
  WriteFieldMsgHeader(m.data(), kAnnouncementType, kAnnouncementBytes, 0);
  m[12] = 1;  // a plain text
  std::memcpy(m.data() + kTextAt, text.data(),
              std::min(text.size(), kAnnouncementBytes - kTextAt - 1));
  return m;
}

std::vector<uint8_t> FieldRoleServer::ChatEcho(const std::vector<uint8_t>& line,
                                               const std::string& name) {
  std::vector<uint8_t> m(line.begin(), line.begin() + kChatBytes);
  WriteFieldMsgHeader(m.data(), kChatType, kChatBytes, 0);
  std::fill(m.begin() + kChatNameAt, m.begin() + kChatTextAt, 0);
  std::memcpy(m.data() + kChatNameAt, name.data(),
              std::min<size_t>(name.size(), kChatTextAt - kChatNameAt - 1));
  m[kChatBytes - 1] = 0;  // the text ends inside the message
  return m;
}

bool FieldRoleServer::IsOwnSkillReport(const WorldSettings& settings, const uint8_t* datagram,
                                       size_t size) {
  if (datagram == nullptr || size < kFieldMsgHeaderSize) return false;
  const FieldMsgHeader h = ReadFieldMsgHeader(datagram);
  if (h.check != FieldMsgCheck(h.marker, h.type, h.size) || h.size > size) return false;
  size_t skill_at = 0;
  if (h.type == 43 && h.size >= 32) {
    skill_at = 28;
  } else if (h.type == 46 && h.size >= 40) {
    skill_at = 36;
  } else if (h.type == 49 && h.size >= 24) {
    skill_at = 20;
  } else {
    return false;
  }
  return GetLe32(datagram + 12) == settings.field_character_index &&
         static_cast<int32_t>(GetLe32(datagram + skill_at)) == settings.field_quick_skill;
}

std::optional<int32_t> FieldRoleServer::OwnMoveX(const WorldSettings& settings,
                                                 const uint8_t* datagram, size_t size) {
  constexpr uint16_t kMoveType = 39;
  constexpr uint16_t kMoveBytes = 48;
  if (datagram == nullptr || size < kMoveBytes) return std::nullopt;
  const FieldMsgHeader h = ReadFieldMsgHeader(datagram);
  if (h.check != FieldMsgCheck(h.marker, h.type, h.size) || h.type != kMoveType ||
      h.size != kMoveBytes || GetLe32(datagram + 12) != settings.field_character_index)
    return std::nullopt;
  // The blow's place is a 16-bit word: a position outside it (or no number) is no place.
  const float x = std::bit_cast<float>(GetLe32(datagram + 16));
  if (!std::isfinite(x) || x < 0.0f || x > 65535.0f) return std::nullopt;
  return static_cast<int32_t>(x);
}

void FieldRoleServer::ServeRelay() {
  const uint32_t start = TickCount();
  std::vector<uint8_t> buffer(kMaxDatagram);
  std::vector<Ipv4SocketAddress> answered;
  // The rival's second move report, two seconds after a sender's first datagram: by then the
  // sender's client has the rival on its map and answers with the own position, which it cannot
  // do for a sync that came before the rival's appearance.
  constexpr uint32_t kSecondReportMs = 2000;
  std::vector<std::pair<Ipv4SocketAddress, uint32_t>> second_reports;
  uint32_t last_attack = 0;
  while (!stop_ && TickCount() - start < lifetime_ms_) {
    for (auto due = second_reports.begin(); due != second_reports.end();) {
      if (TickCount() - due->second < kSecondReportMs) {
        ++due;
        continue;
      }
      const std::vector<uint8_t> sync = RivalSync(settings_);
      for (int32_t i = 0; i < 3; ++i)
        UdpSendTo(relay_, sync.data(), static_cast<int32_t>(sync.size()), due->first);
      due = second_reports.erase(due);
    }
    const uint32_t every = settings_.rival_attack_interval_ms;
    if (every != 0 && !answered.empty() && TickCount() - last_attack >= every) {
      const std::vector<uint8_t> attack = RivalAttack(settings_);
      for (const Ipv4SocketAddress& to : answered)
        UdpSendTo(relay_, attack.data(), static_cast<int32_t>(attack.size()), to);
      last_attack = TickCount();
    }
    Ipv4SocketAddress from;
    const int32_t n = UdpRecvFrom(relay_, buffer.data(), static_cast<int32_t>(buffer.size()), from);
    if (n < 0) {
      SleepMs(5);
      continue;
    }
    record_.Add(
        {0, n >= kFieldMsgHeaderSize, std::vector<uint8_t>(buffer.begin(), buffer.begin() + n)});
    // The client's hello tells where its own datagrams come from.
    if (n >= kFieldMsgHeaderSize && GetLe16(buffer.data() + 2) == kRelayHelloType)
      own_udp_port_network_ = from.port_network;
    if (const std::optional<int32_t> x = OwnMoveX(settings_, buffer.data(), static_cast<size_t>(n)))
      own_x_ = *x;
    if (settings_.relay_echoes_own_skill &&
        IsOwnSkillReport(settings_, buffer.data(), static_cast<size_t>(n)))
      UdpSendTo(relay_, buffer.data(), n, from);
    // A new sender learns where the other character stands.
    const bool known = std::any_of(answered.begin(), answered.end(), [&from](const auto& a) {
      return a.address == from.address && a.port_network == from.port_network;
    });
    if (!known) {
      if (answered.empty()) last_attack = TickCount();
      answered.push_back(from);
      // Three times, as a peer's move report goes out over plain UDP: the first points the
      // sender's slot of the rival at the relay, so the sender's answers (40) come back here.
      const std::vector<uint8_t> sync = RivalSync(settings_);
      for (int32_t i = 0; i < 3; ++i)
        UdpSendTo(relay_, sync.data(), static_cast<int32_t>(sync.size()), from);
      second_reports.emplace_back(from, TickCount());
    }
  }
}

}  // namespace vaelmoor::world
