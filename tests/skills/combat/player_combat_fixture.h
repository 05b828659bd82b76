#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "field/udp_client.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "gamedata/skill_tables.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/own_vitals_port.h"
#include "objects/player_report_sink.h"
#include "skills/combat/combat_test_fixture.h"
#include "skills/combat/player_damage.h"
#include "state/own_stats.h"
#include "state/state_own_vitals.h"

namespace vaelmoor::test {

// Records what the local player sends, by destination; a broadcast is also handed to the relay
// dispatcher as the real broadcast's loopback does.
class LoopbackReportSink final : public PlayerReportSink {
 public:
  struct Sent {
    char to;  // 'b' peers, 'r' relay, 'f' field server
    std::vector<uint8_t> bytes;
    uint16_t Type() const { return static_cast<uint16_t>(bytes[2] | (bytes[3] << 8)); }
    int32_t I32(size_t at) const { return static_cast<int32_t>(GetLe32(bytes.data() + at)); }
    uint16_t U16(size_t at) const { return GetLe16(bytes.data() + at); }
    uint8_t U8(size_t at) const { return bytes[at]; }
  };
  void Broadcast(const uint8_t* message, int32_t length) override {
    Add('b', message, length);
    GetUdpClient().OnPacket(message, static_cast<size_t>(length), Ipv4SocketAddress{}, "self");
  }
  void SendToRelay(const uint8_t* message, int32_t length) override { Add('r', message, length); }
  void SendToField(const uint8_t* message, int32_t length) override { Add('f', message, length); }

  std::vector<Sent> Of(char to, uint16_t type) const {
    std::vector<Sent> out;
    for (const Sent& s : sent)
      if (s.to == to && s.Type() == type) out.push_back(s);
    return out;
  }
  std::vector<Sent> sent;

 private:
  void Add(char to, const uint8_t* message, int32_t length) {
    sent.push_back({to, std::vector<uint8_t>(message, message + length)});
  }
};

// The combat fixture with the relay handlers installed, the local player (id 7) reporting into a
// recording loopback sink, and an own state.
class PlayerCombatTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    character_motions_ = MakeUniformMotionSet(32);
    own_->motionSet = character_motions_.get();
    own_->SetReportSink(&sink_);
    info_ = &InstallOwnInfo();
    info_->Stats().hp = 100;
    SetOwnVitalsPort(&vitals_);
  }
  void TearDown() override {
    own_->SetReportSink(nullptr);
    GetSkillTable().Clear();
    GetItemDatabase() = ItemDatabase{};
    SetOwnVitalsPort(nullptr);
    CombatTest::TearDown();
  }

  // A relay message of `type` and `size` bytes from the network, through the relay dispatcher.
  static std::vector<uint8_t> Message(uint16_t type, uint16_t size) {
    std::vector<uint8_t> m(size, 0);
    WriteFieldMsgHeader(m.data(), type, size, 0);
    return m;
  }
  static void Relay(const std::vector<uint8_t>& m) {
    GetUdpClient().OnPacket(m.data(), m.size(), Ipv4SocketAddress{}, "peer");
  }
  static void Relay(const PlayerDamageMsg& m) {
    GetUdpClient().OnPacket(m.data(), PlayerDamageMsg::kBytes, Ipv4SocketAddress{}, "peer");
  }
  static void PutF32(std::vector<uint8_t>& m, size_t at, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    PutLe32(m.data() + at, bits);
  }

  // A hit report about `victim` with hit value `value`.
  static PlayerDamageMsg Damage(int32_t victim, int32_t value, int32_t attacker = -1) {
    PlayerDamageMsg m;
    m.Init();
    m.SetU32(damage_at::kVictim, static_cast<uint32_t>(victim));
    m.SetU32(damage_at::kHitValue, static_cast<uint32_t>(value));
    m.SetU32(damage_at::kAttacker, static_cast<uint32_t>(attacker));
    return m;
  }

  // Item 8872041 with a reflect percentage.
  static void AddReflectItem(int32_t percent) {
    ItemRecord<6> record{};
    PutLe32(record.bytes, 8872041);
    PutLe32(record.bytes + 72, static_cast<uint32_t>(percent));
    ASSERT_TRUE(GetItemDatabase().Section<6>().Append(record));
  }

  // A skill file of these skills; each row's value is the same at every level (0 for rows not
  // given; four rows unless a later one is given), the group byte is 3 and the class byte 0. A
  // skill named in `repeats` repeats its action (flag 1) that many times.
  static void LoadSkillFile(const std::vector<std::pair<int32_t, std::map<int32_t, float>>>& skills,
                            const std::map<int32_t, int32_t>& repeats = {}) {
    auto text = [](double v) {
      const std::string t = std::to_string(v);
      return std::u16string(t.begin(), t.end());
    };
    std::vector<uint8_t> file;
    AddSkillField(file, text(static_cast<double>(skills.size())));
    for (const auto& [id, values] : skills) {
      for (const char16_t* v : {u"0", u"0", u"0", u"0"}) AddSkillField(file, v);
      AddSkillField(file, text(id));
      AddSkillField(file, u"Skill");
      for (const char16_t* v : {u"3", u"0", u"1.0", u"0", u"0"}) AddSkillField(file, v);
      // At least four rows, more when a later row is given.
      int32_t rows = 4;
      for (const auto& [row, value] : values) rows = std::max(rows, row + 1);
      AddSkillField(file, text(rows));
      for (int32_t r = 0; r < rows; ++r) {
        AddSkillField(file, u"0");
        const float v = values.count(r) != 0 ? values.at(r) : 0.0f;
        for (int32_t level = 1; level <= 40; ++level) AddSkillField(file, text(v));
      }
      file.insert(file.end(), 256, 0);
      const bool repeating = repeats.count(id) != 0;
      for (const char16_t* v : {u"0", u"-1", u"-1"}) AddSkillField(file, v);
      AddSkillField(file, repeating ? u"1" : u"0");
      AddSkillField(file, text(repeating ? repeats.at(id) : 0));
      for (const char16_t* v : {u"0", u"0"}) AddSkillField(file, v);
    }
    WriteBytes("M000011.spr", file);
    GetSkillTable().Clear();
    ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
  }

  std::vector<SkillEffectSpawnPortFake::Request> SparksOfKind(int32_t kind) const {
    std::vector<SkillEffectSpawnPortFake::Request> out;
    for (const auto& r : Sparks())
      if (r.kind == kind) out.push_back(r);
    return out;
  }

  // Player slot `slot` with server id `id` at (x, y), with every character motion.
  jObject_Player& Character(int32_t slot, int32_t id, double x = 600.0, double y = 300.0) {
    jObject_Player& p = Player(slot, id, x, y);
    p.motionSet = character_motions_.get();
    return p;
  }
  jObject_PlayerShadow& Shadow(int32_t slot, int32_t id, double x = 600.0, double y = 300.0) {
    jObject_PlayerShadow& s = g_pProject->playerShadows[slot];
    s.inUse = 1;
    s.serverId = id;
    s.SetPos(x, y);
    s.motionSet = character_motions_.get();
    return s;
  }

  std::unique_ptr<jMotionSet> character_motions_;
  LoopbackReportSink sink_;
  MyInfoState* info_ = nullptr;
  StateOwnVitals vitals_;
};

}  // namespace vaelmoor::test
