/*
 * Builds one wired stage per process and drives it with raw messages. Construction writes
 * generated world files into the working directory, loads them through the client's loaders,
 * installs the modules, then delivers the arrival messages through the same entry point the
 * harnesses use. Afterwards callers push field messages or relay datagrams in and run frames,
 * which move the test clock and update the stage. Nothing here resets the stage between inputs, so
 * what one input changes is still there for the next.
 */
#include "fuzz/stage_rig.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "device/input_layer.h"
#include "features/features_wiring.h"
#include "field/field_message_registry.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "field/field_settings.h"
#include "field/field_state.h"
#include "field/peer_slots.h"
#include "field/relay_message_registry.h"
#include "field/udp_client.h"
#include "fuzz/fuzz_support.h"
#include "gamedata/skill_tables.h"
#include "net/field_msg_header.h"
#include "net/net_ciphers.h"
#include "net/wire_bytes.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "resources/effect_resources.h"
#include "resources/resource_id_maps.h"
#include "resources/resource_services.h"
#include "skills/skills_wiring.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "stage/stage_wiring.h"
#include "state/my_info_state.h"
#include "state/state_field_own_state.h"
#include "ui/ui_wiring.h"
#include "world/field_role_server.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"
#include "world/world_field_map.h"
#include "world/world_files.h"
#include "world/world_game_files.h"
#include "world/world_generator.h"
#include "world/world_packs.h"
#include "world/world_settings.h"
#include "world/world_wiring.h"

namespace vaelmoor::fuzz {
namespace {

constexpr size_t kHeader = kFieldMsgHeaderSize;
// Held in network order as a little-endian machine reads it: 0x1234 is the bytes 34 12, port
// 13330.
constexpr uint16_t kRelayPort = 0x1234;
// The constructor puts this same value into the other character's slot, so datagrams that Relay
// sends as a peer carry that slot's address.
constexpr uint16_t kPeerPort = 0x4321;

void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
  WriteInput(path, bytes.data(), bytes.size());
}
// Aborting stops the run at once; going on would feed every input to a half-built stage.
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "stage rig: %s did not load\n", what);
  std::abort();
}

}  // namespace

// What the rig keeps alive for the process.
struct StageRig::Parts {
  // Files, arrival messages and stage numbers are all derived from these settings, which keeps
  // them consistent with each other.
  world::WorldSettings settings;
  RecordedMessageBoxes boxes;
  // g_pMyInfoState points at this member, so it must not move or be freed while the stage is in
  // use.
  MyInfoState info;
  StateFieldOwnState own;
  std::unique_ptr<cInputLayer> input;
  std::unique_ptr<MyStage> stage;
};

StageRig& StageRig::Get() {
  // Never deleted, so the parts are still valid while exit handlers run. The constructor calls the
  // members directly and must not reach Get, since re-entering a static's initialization is
  // undefined.
  static StageRig* rig = new StageRig();
  return *rig;
}

const world::WorldSettings& StageRig::settings() const {
  return parts_.settings;
}

void StageRig::Field(std::span<const uint8_t> message) {
  // The id is read from bytes 2 and 3, so anything shorter than a header is dropped before that
  // read.
  if (message.size() < kHeader) return;
  GetFieldServer().OnPacket(GetLe16(message.data() + 2), message.data(), message.size());
}

void StageRig::Relay(std::span<const uint8_t> datagram, bool from_peer) {
  Ipv4SocketAddress source{};
  source.family = 2;
  source.address = 0x0100007F;
  source.port_network = from_peer ? kPeerPort : kRelayPort;
  if (from_peer)
    GetUdpClient().OnDatagram(datagram.data(), datagram.size(), source, "127.0.0.1:13331");
  else
    GetUdpClient().OnPacket(datagram.data(), datagram.size(), source, "127.0.0.1:13330");
}

void StageRig::Frames(int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    // Time moves before each update, so Frames(3) advances the test clock by 75 in three steps; a
    // count of zero or less does nothing.
    AdvanceTestClock(25);
    parts_.stage->Update();
  }
}

void StageRig::Draw() {
  parts_.stage->Draw();
}

void StageRig::ClearBoxes() {
  // The recorder belongs to the rig rather than to one input, so no scope end empties it.
  parts_.boxes.clear();
}

// The spans point into `bytes` without copying, so the caller's buffer must outlive them. A tail
// shorter than a header is left out.
std::vector<std::span<const uint8_t>> StageRig::Messages(std::span<const uint8_t> bytes,
                                                         size_t limit) {
  std::vector<std::span<const uint8_t>> out;
  while (bytes.size() >= kHeader && out.size() < limit) {
    size_t n = GetLe16(bytes.data() + 4);
    // A size word that is too small or too large takes all the remaining bytes: with 100 left, 0
    // or 200 both give one last message of 100. This also guarantees progress, as a size of 0
    // would never advance.
    if (n < kHeader || n > bytes.size()) n = bytes.size();
    out.push_back(bytes.first(n));
    bytes = bytes.subspan(n);
  }
  return out;
}

StageRig::StageRig() : parts_(*new Parts()) {
  // Must come before the relative paths below. Exit handlers run in reverse order, so the
  // directory's removal, registered here, happens after the releases registered at the end.
  EnterWorkDir();
  BindMainThread();
  SetUpLinkCiphers();
  SetTestClock(100000, LocalTime{});
  ClientCodePage = 949;
  SetServiceCodePage(949);
  // Read, changed and stored back, so the other field settings keep their values; the address is
  // limited to loopback.
  FieldSettings field = GetFieldSettings();
  field.udp_bind_address = "127.0.0.1";
  SetFieldSettings(field);
  parts_.info.OnStageEnter();
  g_pMyInfoState = &parts_.info;
  SetFieldOwnStatePort(&parts_.own);
  InstallUi();
  std::filesystem::create_directories("table");
  std::filesystem::create_directories("Data");
  // The table has to be on disk first, because the loader takes only a path.
  Put("table/M000011.spr", world::SkillFileBytes(world::WorldSkills(parts_.settings)));
  if (!GetSkillTable().Load(u"table/M000011.spr")) Fail("the world's skill table");
  parts_.input = std::make_unique<cInputLayer>(false);
  parts_.input->Setup();

  CreateWorldScene();
  CreateSceneParticles();
  for (const world::WorldFile& file : world::FieldMapFiles(parts_.settings))
    Put(file.path, file.bytes);
  for (const world::WorldFile& file : world::AvatarPackFiles()) Put(file.path, file.bytes);
  for (const world::WorldFile& file : world::LoadingChapterFiles()) Put(file.path, file.bytes);
  CreateEffectResources();
  LoadSpriteIntoEx(65, u"./data/Avatar/Avatar_skin.csp", u"./data/Avatar/Avatar_skin.cmo", false);
  LoadSpriteIntoEx(80, u"./data/OBJ/effect/number.csp", u"./data/OBJ/effect/number.cmo", false);
  LoadSpriteIntoEx(43, u"./data/obj/effect/mattack.csp", u"./data/obj/effect/mattack.cmo", false);
  LoadSpriteIntoEx(48, u"./data/Avatar/Avatar_weapon.csp", u"./data/Avatar/Avatar_weapon.cmo",
                   false);
  LoadSpriteIntoEx(37, u"./data/obj/effect/attack.csp", u"./data/obj/effect/attack.cmo", false);
  LoadItemIconGroup(0, u"./data/OBJ/Item/DP_weapon.csp", u"./data/OBJ/Item/itemicon.cmo");
  ClearPathCache();
  // Each char is widened on its own below, which is correct only while the project name is ASCII.
  const std::string project = "./Data/Project/" + world::FieldProjectName(parts_.settings);
  if (!g_pProject->LoadProject(std::u16string(project.begin(), project.end())))
    Fail("the sample map");
  StageState& state = GetStageState();
  // Current and warp values both name the map whose files were just generated.
  state.CurrentTheme = state.WarpTheme = parts_.settings.map_theme;
  state.CurrentStage = state.WarpStage = parts_.settings.map_stage;
  InstallWorld();
  InstallStage();
  InstallSkills();
  InstallFeatures();
  parts_.stage = std::make_unique<MyStage>();
  // A borrowed pointer: the parts own the stage, and the exit handler clears this.
  g_pMyStage = parts_.stage.get();
  parts_.stage->StageStarted = 1;
  GetFieldServer().SetActive(1);

  // The field role's answer to the arrival: the own character, the other one, the monster.
  using world::FieldRoleServer;
  const std::string name = "Walker";
  Field(FieldRoleServer::EntryMessage(parts_.settings, parts_.settings.relay_port));
  Field(FieldRoleServer::OwnAppearance(parts_.settings, name));
  Field(FieldRoleServer::OtherCharacters(parts_.settings));
  for (const std::vector<uint8_t>& m : FieldRoleServer::OwnCharacter(parts_.settings, name))
    Field(m);
  Field(FieldRoleServer::MonsterList(parts_.settings));
  // Field returns no result, so the handlers' effect on the stage is what shows whether the
  // arrival worked.
  if (parts_.stage->LocalPlayer == nullptr) Fail("the own character");
  // The other character's slot answers at its own address, as the relay table gave it.
  const auto other = static_cast<int32_t>(FieldRoleServer::OtherCharacterIndex(parts_.settings));
  bool listed = false;
  // Only entries in use count, so an id left in a free one cannot match.
  for (const jObject_Player& p : g_pProject->players) listed |= p.inUse != 0 && p.serverId == other;
  // The same text is printed when the project has no map view.
  if (!listed || g_pProject->GetMapView() == nullptr) Fail("the other character");
  // The index comes from a message value, so it is range-checked before it subscripts the slots.
  if (IsPeerIndex(other)) {
    CUserData& slot = PeerSlots()[other];
    slot.live = 1;
    slot.given_address.family = 2;
    slot.given_address.address = 0x0100007F;
    slot.given_address.port_network = kPeerPort;
    slot.address = slot.given_address;
  }
  // The first input then meets a stage that has already been updated.
  Frames(3);
  // The scene, its particles and the effect groups go before the statics that their objects
  // point into, as the client's owner releases them.
  std::atexit([] {
    // Cleared first, so nothing run by the releases below can reach the stage through it.
    g_pMyStage = nullptr;
    ReleaseSceneParticles();
    ReleaseWorldScene();
    ReleaseEffectResources();
  });
}

}  // namespace vaelmoor::fuzz
