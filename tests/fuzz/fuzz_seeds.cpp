// Writes the harnesses' seed corpora: fuzz_seeds <folder> puts <folder>/<harness>/<file>.
// Data files come from the sample world's generator (the client's own formats as the tool
// writes them), sorted to harnesses by file kind; images, cursors and messages, which the world
// does not write, from the small writers beside this file and the client's own encoders.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <liblzf/lzf.h>

#include "charselect/channel_table.h"
#include "device/input_layer.h"
#include "fuzz/stage_families.h"
#include "fuzz/window_families.h"
#include "gamedata/quest_definitions.h"
#include "net/channel_server.h"
#include "net/char_select_messages.h"
#include "net/field_msg_header.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "net/packet.h"
#include "net/wire_bytes.h"
#include "platform/cursor_test_files.h"
#include "platform/message_box.h"
#include "seed_writers.h"
#include "world/field_role_server.h"
#include "world/messenger_test_server.h"
#include "world/world_bag.h"
#include "world/world_canvas.h"
#include "world/world_cash_shop.h"
#include "world/world_files.h"
#include "world/world_generator.h"
#include "world/world_level_up_event.h"
#include "world/world_settings.h"
#include "world/world_shop.h"

namespace fs = std::filesystem;
using namespace vaelmoor;

namespace {

class SeedFolder {
 public:
  explicit SeedFolder(fs::path root) : root_(std::move(root)) {}
  void Put(const std::string& harness, const std::string& name, const std::vector<uint8_t>& b) {
    const fs::path folder = root_ / harness;
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
    ++count_;
  }
  size_t count() const { return count_; }

 private:
  fs::path root_;
  size_t count_ = 0;
};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A harness that gets a file kind, and the first byte it needs before the file (-1: none).
struct Target {
  std::string harness;
  int prefix = -1;
};

// The harnesses of each file kind the sample world writes, by lower-case file name (which
// wins) or extension.
std::vector<Target> TargetsFor(const fs::path& file) {
  const std::string name = Lower(file.filename().string());
  const std::string ext = Lower(file.extension().string());
  static const std::map<std::string, std::vector<Target>> kByName = {
      {"tb_string.tbl", {{"string_table"}, {"tbl_table"}}},
      {"item.itm", {{"item_file"}}},
      // The game-table harness's first byte picks the loader.
      {"spendcool.etb", {{"game_tables", 0}, {"etb_table"}}},
      {"sockettable.etb", {{"game_tables", 1}, {"etb_table"}}},
      {"selectbox.etb", {{"game_tables", 2}, {"etb_table"}}},
      {"helpsay.etb", {{"game_tables", 3}, {"etb_table"}}},
      {"petsay.etb", {{"game_tables", 4}, {"etb_table"}}},
      {"pet.etb", {{"game_tables", 5}, {"etb_table"}}},
      {"m000011.spr", {{"game_tables", 6}}},
      {"m000012.spr", {{"game_tables", 7}}},
      {"skillcnt.cnt", {{"game_tables", 8}}},
      {"channelexp.etb", {{"channel_table", 1}, {"etb_table"}}},
  };
  static const std::map<std::string, std::vector<Target>> kByExtension = {
      {".tbl", {{"tbl_table"}}},
      {".etb", {{"etb_table"}}},
      {".spr", {{"spr_sprite"}}},
      {".mot", {{"mot_motion"}}},
      {".fnt", {{"fnt_font"}}},
      {".ini", {{"ini_file"}}},
      {".cfg", {{"ini_file"}}},
      {".prj", {{"prj_project"}}},
      {".map", {{"map_data"}}},
      {".til", {{"tile_data"}}},
      {".env", {{"map_environment"}}},
      {".luc", {{"script_engine"}}},
      {".csp", {{"sprite_pack", 0}, {"sprite_pack", 1}}},
      {".cmo", {{"sprite_pack", 2}, {"sprite_pack", 3}}},
  };
  if (auto it = kByName.find(name); it != kByName.end()) return it->second;
  if (auto it = kByExtension.find(ext); it != kByExtension.end()) return it->second;
  return {};
}

std::vector<uint8_t> ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
}

std::vector<uint8_t> Prefixed(int prefix, std::vector<uint8_t> bytes) {
  if (prefix >= 0) bytes.insert(bytes.begin(), static_cast<uint8_t>(prefix));
  return bytes;
}

// Up to `most` files of each harness (of each loader, where the first byte picks one), spread
// over the sizes: small ones mutate fast, a large one keeps the longer paths in reach.
void SeedsFromWorld(SeedFolder& seeds, const fs::path& scratch) {
  std::string error;
  const auto files = world::GenerateWorld(scratch, world::LaunchForm::kArea, error);
  if (!error.empty()) throw std::runtime_error("sample world: " + error);
  std::map<std::pair<std::string, int>, std::vector<std::pair<fs::path, int>>> by_harness;
  for (const fs::path& relative : files) {
    for (const Target& target : TargetsFor(relative)) {
      by_harness[{target.harness, target.prefix}].push_back({scratch / relative, target.prefix});
    }
  }
  constexpr size_t most = 6;
  for (auto& [key, list] : by_harness) {
    const std::string& harness = key.first;
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
      const auto sa = fs::file_size(a.first), sb = fs::file_size(b.first);
      return sa != sb ? sa < sb : a.first < b.first;
    });
    const size_t take = std::min(most, list.size());
    for (size_t i = 0; i < take; ++i) {
      const auto& [file, prefix] = list[take == 1 ? 0 : i * (list.size() - 1) / (take - 1)];
      seeds.Put(harness, "world_" + Lower(file.filename().string()),
                Prefixed(prefix, ReadAll(file)));
    }
  }
}

// Files the client writes into its working directory and reads back: the key file as the input
// layer writes it (its default map and one of the player's own) and the quest-definition cache;
// and the start-up line files as the sample world writes them. The first byte picks the reader.
void SavedFileSeeds(SeedFolder& seeds, const fs::path& scratch) {
  fs::remove_all(scratch);
  fs::create_directories(scratch / "Data");
  const fs::path back = fs::current_path();
  fs::current_path(scratch);
  setenv("VAELMOOR_HEADLESS", "1", 1);
  {
    RecordedMessageBoxes boxes;
    cInputLayer layer(false);
    layer.Setup();  // a missing key file is written with the default map
    seeds.Put("config_lines", "default_key.cfg", Prefixed(0, ReadAll("Data/key.cfg")));
    layer.SetKeyMapping(7, 57);
    layer.SetKeyMapping(66, cInputLayer::kInputCount - 1);
    if (!layer.SaveKeyMap()) throw std::runtime_error("cannot write the key file");
    seeds.Put("config_lines", "own_key.cfg", Prefixed(0, ReadAll("Data/key.cfg")));
  }
  QuestDefinitionMap quests;
  QuestDefinition& first = quests[3];
  first.id = 3;
  first.needLevel = 10;
  first.requstItem = {{1, 8010001, 2}};
  first.killMonster = {{1001, 5}, {1002, 1}};
  first.meetNpc = {7};
  first.rewardItems = {{8010001, 1}};
  first.rewardSkills = {11, 12};
  quests[-2].id = 65534;  // keys are kept in 16 bits and read back sign-extended
  SaveQtTab(quests);
  seeds.Put("game_tables", "qt.tab", Prefixed(10, ReadAll("qt.tab")));
  fs::current_path(back);
  fs::remove_all(scratch);
  const world::WorldSettings& world = world::GetWorldSettings();
  seeds.Put(
      "config_lines", "serverinfo.cfg",
      Prefixed(1, world::Utf16Lines({world.server_address, std::to_string(world.server_port)})));
  seeds.Put("config_lines", "event_item.cfg",
            Prefixed(1, world::Utf16Lines({world.account_id, "3", "-12"})));
}

void ImageSeeds(SeedFolder& seeds) {
  const ImageArgb small = fuzz::SeedPicture(4, 3);
  const ImageArgb square = fuzz::SeedPicture(16, 16);
  seeds.Put("png_image", "small.png", fuzz::PngBytes(small));
  seeds.Put("png_image", "square.png", fuzz::PngBytes(square));
  seeds.Put("jpeg_image", "small.jpg", fuzz::JpegBytes(small, 90));
  seeds.Put("jpeg_image", "square.jpg", fuzz::JpegBytes(square, 40));
  seeds.Put("bmp_image", "small.bmp", [&] {
    std::vector<uint8_t> b{0};  // the harness's first byte: 0 a BMP file
    const auto file = EncodeBmp24(small);
    b.insert(b.end(), file.begin(), file.end());
    return b;
  }());
  for (int bits : {8, 32}) {
    // 1: a bare icon bitmap, as it follows a cursor file's directory.
    const auto cursor = test::MakeCursorFile(16, 16, 0, 0, square.pixels, bits);
    std::vector<uint8_t> b{1};
    b.insert(b.end(), cursor.begin() + 22, cursor.end());
    seeds.Put("bmp_image", "icon" + std::to_string(bits) + ".dib", b);
  }
  seeds.Put("dds_image", "dxt1.dds", fuzz::DdsBytes(8, 4, 1));
  seeds.Put("dds_image", "dxt5.dds", fuzz::DdsBytes(5, 6, 5));
  seeds.Put("dds_image", "dxt3.dds", fuzz::DdsBytes(4, 4, 3));
}

void CursorSeeds(SeedFolder& seeds) {
  const ImageArgb picture = fuzz::SeedPicture(8, 8);
  const std::vector<uint32_t>& pixels = picture.pixels;
  seeds.Put("cur_cursor", "true_colour.cur", test::MakeCursorFile(8, 8, 3, 4, pixels));
  seeds.Put("cur_cursor", "paletted.cur", test::MakeCursorFile(8, 8, 0, 7, pixels, 8));
  seeds.Put("cur_cursor", "icon.ico", test::MakeCursorFile(8, 8, 1, 32, pixels, 32, 1));
  test::AniSpec plain;
  plain.frames = {test::MakeSolidCursor(0x112233), test::MakeCursorFile(8, 8, 1, 1, pixels, 8)};
  seeds.Put("ani_cursor", "plain.ani", test::MakeAniFile(plain));
  test::AniSpec sequenced = plain;
  sequenced.sequence = {1, 0, 1};
  sequenced.rates = {3, 6, 12};
  seeds.Put("ani_cursor", "sequenced.ani", test::MakeAniFile(sequenced));
}

// A field-header message of `size` bytes whose body counts up from 1.
std::vector<uint8_t> FieldMessage(uint16_t type, uint16_t size) {
  std::vector<uint8_t> m(size);
  WriteFieldMsgHeader(m.data(), type, size, 0);
  for (size_t i = 12; i < m.size(); ++i) m[i] = static_cast<uint8_t>(i);
  return m;
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The messenger's frame: AA 55, n, sequence, flags, payload (packed with LZF for flag 1,
// sealed for flag 2), check byte, 55 AA.
std::vector<uint8_t> MessengerFrame(const std::vector<uint8_t>& message, uint8_t flags) {
  std::vector<uint8_t> payload = message;
  if (flags & 1) {
    std::vector<uint8_t> packed(message.size() * 2 + 16);
    const unsigned n = lzf_compress(message.data(), static_cast<unsigned>(message.size()),
                                    packed.data(), static_cast<unsigned>(packed.size()));
    packed.resize(n);
    payload = packed;
  }
  if (flags & 2) {
    std::vector<uint8_t> sealed(payload.size() + 4);
    uint32_t length = 0;
    MessengerCipher().SealMsg(static_cast<int32_t>(payload.size()), payload.data(), length,
                              sealed.data());
    sealed.resize(length);
    payload = sealed;
  }
  const uint32_t n = static_cast<uint32_t>(payload.size()) + 4;
  std::vector<uint8_t> f(n + 8);
  f[0] = 0xAA;
  f[1] = 0x55;
  PutLe32(f.data() + 2, n);
  PutLe16(f.data() + 6, 0x0101);
  f[8] = flags;
  std::copy(payload.begin(), payload.end(), f.begin() + 9);
  f[n + 5] = MessengerCheckByte(f.data() + 6, static_cast<int32_t>(n - 1));
  f[n + 6] = 0x55;
  f[n + 7] = 0xAA;
  return f;
}

// The server's LZF wrapper around one field message.
std::vector<uint8_t> FieldWrapper(const std::vector<uint8_t>& inner) {
  std::vector<uint8_t> packed(inner.size() + 64);
  const unsigned n = lzf_compress(inner.data(), static_cast<unsigned>(inner.size()), packed.data(),
                                  static_cast<unsigned>(packed.size()));
  std::vector<uint8_t> out(12 + n);
  const auto word0 = static_cast<uint16_t>(inner.size());
  PutLe16(out.data(), word0);
  PutLe16(out.data() + 2, kFieldMsgCompressedType);
  PutLe16(out.data() + 4, static_cast<uint16_t>(n));
  PutLe16(out.data() + 6, FieldMsgCheck(word0, kFieldMsgCompressedType, static_cast<uint16_t>(n)));
  std::copy(packed.begin(), packed.begin() + n, out.begin() + 12);
  return out;
}

std::vector<uint8_t> Text(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

void MessageSeeds(SeedFolder& seeds) {
  SetUpLinkCiphers();
  // Login link: the first byte is the read size (0: one read).
  {
    CPacketLoginAck ack;
    CPacketStream& stream = ack.Write();
    std::vector<uint8_t> frame(static_cast<size_t>(stream.GetLength()) + 6);
    frame.resize(static_cast<size_t>(BuildLoginFrame(
        stream.GetData(), stream.GetLength(), frame.data(), static_cast<int32_t>(frame.size()))));
    std::vector<uint8_t> table =
        FieldMessage(CChannelServer::kChannelTableType, CChannelServer::kChannelTableSize);
    seeds.Put("login_link", "login_answer.bin", Prefixed(0, frame));
    seeds.Put("login_link", "answer_and_table.bin", Prefixed(7, Join({frame, table, frame})));
  }
  // Character-select link: every answer at its size.
  seeds.Put("char_select_link", "list.bin",
            Join({FieldMessage(kCharListAnswerType, kCharListAnswerSize), {0}}));
  seeds.Put("char_select_link", "answers.bin",
            Join({FieldMessage(kCreationModeType, kCreationModeSize),
                  FieldMessage(kNameCheckAnswerType, kNameCheckAnswerSize),
                  FieldMessage(kDeleteAnswerType, kDeleteAnswerSize),
                  FieldMessage(kPageAnswerType, 40),
                  {0}}));
  // The chapter's list: two characters, the last played and the page; then a page, a deletion
  // and a creation answer. The first byte is the panel (1: the channel panel).
  {
    std::vector<uint8_t> list = FieldMessage(kCharListAnswerType, kCharListAnswerSize);
    PutLe32(list.data() + 12, 2);
    for (uint32_t s = 0; s < 12; ++s) {
      uint8_t* e = list.data() + 16 + s * 120;
      e[40] = 1;
      if (s < 2) {
        e[0] = 'A' + static_cast<uint8_t>(s);
        e[41] = 1 + static_cast<uint8_t>(s);
        e[42] = 1;
        PutLe32(e + 60, 8010012);
        PutLe32(e + 108, s + 1);
      }
    }
    PutLe32(list.data() + 1576, 2);
    PutLe32(list.data() + 1580, 1);
    std::vector<uint8_t> deleted = FieldMessage(kDeleteAnswerType, kDeleteAnswerSize);
    deleted[12] = 2;
    std::vector<uint8_t> created = FieldMessage(kCreationModeType, kCreationModeSize);
    created[12] = 1;
    PutLe32(created.data() + 16, 1);
    seeds.Put(
        "char_select_chapter", "list_page_delete_create.bin",
        Prefixed(
            1,
            Join({list, FieldMessage(kPageAnswerType, kPageAnswerSize), deleted, created, {0}})));
  }
  // The world's server: every request the client sends.
  {
    const auto list = BuildCharListRequest("tester", 1);
    const auto begin = BuildCreationModeRequest(1, 1, 2);
    const auto check = BuildNameCheckRequest("Walker", 3);
    CreateCharacterFields f;
    f.name = "Walker";
    f.gender = 1;
    const auto create = BuildCreateRequest(f, 4);
    const auto page = BuildPageRequest(1);
    const auto del = BuildDeleteRequest(1, 0, 5);
    seeds.Put("world_char_select", "requests.bin",
              Join({{list.begin(), list.end()},
                    {begin.begin(), begin.end()},
                    {check.begin(), check.end()},
                    {create.begin(), create.end()},
                    {page.begin(), page.end()},
                    {del.begin(), del.end()}}));
  }
  // Messenger: plain, packed, sealed, both.
  std::vector<uint8_t> message = {0xB9, 0x0B};  // id 3001
  for (int i = 0; i < 30; ++i) message.push_back(static_cast<uint8_t>(i % 7));
  for (uint8_t flags = 0; flags < 4; ++flags) {
    seeds.Put("messenger_link", "frame_flags" + std::to_string(flags) + ".bin",
              MessengerFrame(message, flags));
  }
  // Messenger messages the dispatcher reads itself, whole and cut short.
  struct DispatchedSeed {
    uint16_t id;
    size_t length;
  };
  const DispatchedSeed dispatched[] = {
      {3000, 16}, {3053, 28},   {3141, 8},     {3152, 8}, {3157, 12},  {3206, 22},  {3414, 8},
      {3913, 40}, {3927, 1006}, {3217, 8},     {3912, 8}, {3634, 228}, {3636, 228}, {3932, 226},
      {3205, 8},  {3904, 22},   {3803, 11204}, {3805, 8}, {3807, 32}};
  for (const DispatchedSeed& d : dispatched) {
    std::vector<uint8_t> whole(d.length, 0x31);
    whole[0] = static_cast<uint8_t>(d.id & 0xFF);
    whole[1] = static_cast<uint8_t>(d.id >> 8);
    seeds.Put("messenger_link", "message" + std::to_string(d.id) + ".bin",
              MessengerFrame(whole, 0));
    whole.resize(3);
    seeds.Put("messenger_link", "short" + std::to_string(d.id) + ".bin", MessengerFrame(whole, 2));
  }
  // Field link: plain messages and the LZF wrapper, whole and in 16-byte reads.
  const std::vector<uint8_t> field =
      Join({FieldMessage(28, 20), FieldWrapper(FieldMessage(31, 24)), FieldMessage(215, 12)});
  seeds.Put("field_link", "messages.bin", Prefixed(0, field));
  seeds.Put("field_link", "messages_in_reads.bin", Prefixed(1, field));
  // The map's players: a full list (count above its cap, names without their end), a list
  // cut short of what it claims, and a character leaving the map.
  {
    std::vector<uint8_t> full = FieldMessage(68, 53616);
    PutLe32(full.data() + 12, 100000);
    for (size_t e = 0; e < 200; ++e) PutLe32(full.data() + 16 + e * 268, static_cast<uint32_t>(e));
    std::vector<uint8_t> cut = FieldMessage(68, 16 + 3 * 268);
    PutLe32(cut.data() + 12, 200);
    cut.resize(16 + 268 + 40);
    std::vector<uint8_t> left = FieldMessage(31, 16);
    PutLe32(left.data() + 12, 3);
    seeds.Put("field_link", "player_list.bin", Prefixed(0, FieldWrapper(full)));
    seeds.Put("field_link", "player_list_cut.bin", Prefixed(0, Join({left, cut})));
  }
  // A trade from request to its end.
  seeds.Put(
      "field_link", "trade.bin",
      Prefixed(0, Join({FieldMessage(146, 16), FieldMessage(147, 20),
                        FieldWrapper(FieldMessage(154, 2812)), FieldMessage(148, 12),
                        FieldMessage(149, 12), FieldMessage(150, 12), FieldMessage(151, 12)})));
  seeds.Put("field_link", "trade_completed.bin",
            Prefixed(0, Join({FieldMessage(146, 16), FieldMessage(152, 12)})));
  // The own state's messages, some cut short of their fields.
  {
    std::vector<uint8_t> death = FieldMessage(72, 24);
    PutLe32(death.data() + 12, 0);
    std::vector<uint8_t> short_death = FieldMessage(72, 24);
    short_death.resize(18);
    PutLe16(short_death.data() + 4, 18);
    seeds.Put(
        "field_link", "own_state.bin",
        Prefixed(0, Join({death, short_death, FieldMessage(81, 24), FieldMessage(91, 40),
                          FieldMessage(93, 20), FieldMessage(94, 16), FieldMessage(107, 28),
                          FieldMessage(119, 24), FieldMessage(120, 16), FieldMessage(128, 28),
                          FieldWrapper(FieldMessage(100, 23088)), FieldMessage(782, 20),
                          FieldMessage(909, 176), FieldMessage(918, 16), FieldMessage(2010, 12)})));
    seeds.Put(
        "field_link", "own_state_texts.bin",
        Prefixed(1, Join({FieldMessage(647, 40), FieldMessage(738, 40), FieldMessage(723, 16),
                          FieldMessage(725, 32), FieldMessage(624, 56), FieldMessage(639, 20)})));
  }
  // Monsters and items, the map change reply and the character messages.
  seeds.Put("field_link", "map_objects.bin",
            Prefixed(0, Join({FieldMessage(56, 96), FieldMessage(63, 52), FieldMessage(67, 20),
                              FieldMessage(77, 40), FieldMessage(92, 192),
                              FieldWrapper(FieldMessage(79, 5016))})));
  {
    std::vector<uint8_t> accepted = FieldMessage(134, 24);
    PutLe32(accepted.data() + 12, 1);
    PutLe16(accepted.data() + 16, 10);
    PutLe16(accepted.data() + 18, 63);
    std::vector<uint8_t> markers = FieldMessage(316, 6100);
    PutLe16(markers.data() + 4, 6100);
    seeds.Put("field_link", "map_change_and_character.bin",
              Prefixed(0, Join({accepted, FieldMessage(134, 24), FieldMessage(169, 208),
                                FieldWrapper(markers), FieldMessage(358, 56),
                                FieldWrapper(FieldMessage(256, 30820)), FieldMessage(333, 16)})));
  }
  // Stage and world messages: the timed window, rankings, the account text.
  seeds.Put(
      "field_link", "stage_and_world.bin",
      Prefixed(0, Join({FieldMessage(758, 40), FieldMessage(448, 16), FieldMessage(464, 16),
                        FieldWrapper(FieldMessage(840, 972)), FieldWrapper(FieldMessage(955, 1620)),
                        FieldMessage(841, 16), FieldMessage(862, 24), FieldMessage(1043, 28),
                        FieldMessage(966, 12)})));
  // Relay datagrams from the relay and from a stranger.
  seeds.Put("relay_datagram", "from_relay.bin", Prefixed(0, FieldMessage(28, 20)));
  seeds.Put("relay_datagram", "from_peer.bin", Prefixed(1, FieldMessage(31, 24)));
  // The raw channel table.
  seeds.Put("channel_table", "table.bin",
            Prefixed(0, FieldMessage(CChannelServer::kChannelTableType,
                                     static_cast<uint16_t>(kChannelTableMessageBytes))));
  // Launch lines of both forms and of the other words the client knows.
  for (const auto form : {world::LaunchForm::kArea, world::LaunchForm::kLauncher}) {
    seeds.Put("launch_line", form == world::LaunchForm::kArea ? "area.txt" : "launcher.txt",
              Text(world::BuildLaunchLine(form)));
  }
  seeds.Put("launch_line", "partner.txt", Text("ZXQ_GG 127.0.0.1 15100 someone secret 1 2"));
  seeds.Put("launch_line", "inetoff.txt", Text("INETOFF 10.0.0.1 15100 user pass"));
}

void RecordSeeds(SeedFolder& seeds) {
  // Image records as sprite frames and tile sheets embed them, 32- and 16-bit, and a DXT1 one.
  world::Canvas canvas(6, 5, {10, 200, 30, 255});
  canvas.FillRect(1, 1, 3, 2, {250, 250, 0, 128});
  seeds.Put("dib16_image", "argb32.rec", world::ImageRecordBytes(canvas, world::kImageFormat32));
  seeds.Put("dib16_image", "argb16.rec", world::ImageRecordBytes(canvas, world::kImageFormat16));
  const std::vector<uint8_t> dds = fuzz::DdsBytes(8, 8, 1);
  std::vector<uint8_t> dxt;
  auto word = [&dxt](uint32_t v) {
    for (int i = 0; i < 4; ++i) dxt.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  word(6);  // format: DXT1
  word(0);  // blend kind
  word(2);  // attribute
  dxt.insert(dxt.end(), {255, 0, 255});
  word(8);
  word(8);
  word(64);
  word(static_cast<uint32_t>(dds.size()));
  dxt.insert(dxt.end(), dds.begin(), dds.end());
  seeds.Put("dib16_image", "dxt1.rec", dxt);
}

void TextSeeds(SeedFolder& seeds) {
  // The world's own texts, and the markup of chat lines and tooltips.
  size_t n = 0;
  for (const world::WorldText& text : world::WorldTexts()) {
    if (n++ % 8 == 0)
      seeds.Put("text_markup", "world_text_" + std::to_string(n) + ".txt", Text(text.text));
  }
  seeds.Put("text_markup", "colours.txt", Text("A{0xFFFF00}yellow{END} and {0x00FF00}green{END}"));
  seeds.Put("text_markup", "lines.txt", Text("first line\nsecond {brace group} line\r\nthird"));
  seeds.Put("text_markup", "multibyte.txt", Text("\xB0\xA1\xB0\xA2 {0xFF0000}\xC7\xD1{END}~|i}"));
}

// The stage harnesses' seeds: the sample world's own traffic as its field role and relay send it
// (the arrival's messages, the monster's actions and loot, the rival's sync and attack), and the
// movement records a client on the sample map broadcasts, at the world's start position.
std::vector<uint8_t> RelayMove(uint16_t type, uint16_t size, uint32_t who,
                               std::initializer_list<std::pair<size_t, float>> floats) {
  std::vector<uint8_t> m(size, 0);
  WriteFieldMsgHeader(m.data(), type, size, 0);
  PutLe32(m.data() + 12, who);
  for (const auto& [at, v] : floats) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    PutLe32(m.data() + at, bits);
  }
  return m;
}

void StageSeeds(SeedFolder& seeds) {
  using world::FieldRoleServer;
  const world::WorldSettings settings;
  const std::string name = "Walker";
  const uint32_t rival = FieldRoleServer::OtherCharacterIndex(settings);
  const auto x = static_cast<float>(settings.start_x + 40);
  const auto y = static_cast<float>(settings.start_y);
  // Relay: from the relay (0), from the peer (1), forwarded by the field link (2); one frame
  // more for each step of 4.
  const std::vector<std::pair<std::string, std::vector<uint8_t>>> relay = {
      {"rival_sync", FieldRoleServer::RivalSync(settings)},
      {"rival_attack", FieldRoleServer::RivalAttack(settings)},
      {"move", RelayMove(39, 48, rival, {{16, x}, {20, y}, {24, 4.0f}})},
      {"move_to", RelayMove(40, 36, rival, {{20, x}, {24, y}, {28, 0.0f}})},
      {"speed", RelayMove(41, 44, rival, {{20, 9.5f}, {24, x}, {28, y}})},
      {"jump", RelayMove(42, 40, rival, {{20, x}, {24, y - 40.0f}, {28, 3.0f}, {32, -12.0f}})},
      {"place", RelayMove(744, 36, rival, {{16, x}, {20, y}, {28, 2.0f}})},
      {"pet_move", RelayMove(267, 36, rival, {{16, x}, {20, y}, {24, 3.0f}})},
      {"pet_jump", RelayMove(272, 44, rival, {{20, x}, {24, y}, {28, 2.5f}, {32, -20.0f}})},
      {"shadow_warp", RelayMove(390, 28, rival, {{16, x}, {20, y}})},
  };
  for (const auto& [label, m] : relay) {
    seeds.Put("stage_relay", label + "_relay.bin", Prefixed(0, m));
    seeds.Put("stage_relay", label + "_peer.bin", Prefixed(1 | 4, m));
    seeds.Put("stage_relay", label + "_field.bin", Prefixed(2 | 8, m));
  }
  // Field messages: the arrival, the monster's life and the rewards, as the role sends them.
  std::vector<std::vector<uint8_t>> arrival = {FieldRoleServer::OwnAppearance(settings, name),
                                               FieldRoleServer::OtherCharacters(settings)};
  for (const auto& m : FieldRoleServer::OwnCharacter(settings, name)) arrival.push_back(m);
  arrival.push_back(FieldRoleServer::MonsterList(settings));
  std::vector<std::vector<uint8_t>> later = {
      FieldRoleServer::MonsterAction(settings, FieldRoleServer::kMonsterAttack, 0,
                                     settings.field_monster_hp, 0),
      FieldRoleServer::MonsterAction(settings, FieldRoleServer::kMonsterHit, 5,
                                     settings.field_monster_hp - 5, 0),
      FieldRoleServer::MonsterAction(settings, FieldRoleServer::kMonsterDeath, 5, 0,
                                     static_cast<int32_t>(settings.field_character_index)),
      FieldRoleServer::MonsterLoot(settings),
      FieldRoleServer::LootPickup(settings),
      FieldRoleServer::LevelUp(settings),
      FieldRoleServer::PartyInvite(settings),
      FieldRoleServer::PartyList(settings, name),
      FieldRoleServer::TimedBuff(settings, false),
      FieldRoleServer::TimedBuff(settings, true),
      FieldRoleServer::ItemBanner(settings, name),
      FieldRoleServer::ChatAnnouncement(settings),
      FieldRoleServer::MapOrder(settings),
  };
  size_t n = 0;
  for (const auto* group : {&arrival, &later}) {
    for (const std::vector<uint8_t>& m : *group) {
      const std::string file =
          "message" + std::to_string(n++) + "_" + std::to_string(GetLe16(m.data() + 2)) + ".bin";
      seeds.Put("stage_field_messages", file, m);
      const uint16_t id = GetLe16(m.data() + 2);
      const struct {
        const char* harness;
        std::span<const uint16_t> ids;
      } families[] = {{"stage_combat", fuzz::kCombatIds},
                      {"stage_own_state", fuzz::kOwnStateIds},
                      {"stage_map_change", fuzz::kMapChangeIds}};
      for (const auto& f : families)
        if (const int32_t at = fuzz::FamilyByte(f.ids, id); at >= 0)
          seeds.Put(f.harness, file, Prefixed(at, m));
    }
  }
  seeds.Put("stage_field_messages", "arrival_and_fight.bin",
            Join({arrival[0], arrival[1], later[0], later[1], later[2], later[3]}));
  // The combat reports of the rival as the field link forwards them.
  for (const auto& [label, m] : relay) {
    const int32_t at = fuzz::FamilyByte(fuzz::kCombatIds, GetLe16(m.data() + 2));
    if (at >= 0) seeds.Put("stage_combat", label + ".bin", Prefixed(at, m));
  }
  // The map change reply, accepted onto the sample map.
  std::vector<uint8_t> accepted = FieldMessage(134, 24);
  PutLe32(accepted.data() + 12, 1);
  PutLe16(accepted.data() + 16, static_cast<uint16_t>(settings.map_theme));
  PutLe16(accepted.data() + 18, static_cast<uint16_t>(settings.map_stage));
  seeds.Put("stage_map_change", "reply_accepted.bin",
            Prefixed(fuzz::FamilyByte(fuzz::kMapChangeIds, 134), accepted));
}

// The window harnesses' seeds: the sample world's own field and messenger messages, each one a
// chunk of the families that hold its id, and all of a family's in one input.
void WindowSeeds(SeedFolder& seeds) {
  using world::FieldRoleServer;
  const world::WorldSettings settings;
  const std::string name = "Walker";
  std::vector<std::pair<fuzz::WindowLink, std::vector<uint8_t>>> messages;
  auto field = [&](std::vector<uint8_t> m) {
    messages.emplace_back(fuzz::WindowLink::kField, std::move(m));
  };
  auto messenger = [&](std::vector<uint8_t> m) {
    messages.emplace_back(fuzz::WindowLink::kMessenger, std::move(m));
  };
  for (std::vector<uint8_t>& m : FieldRoleServer::OwnCharacter(settings, name)) field(m);
  field(FieldRoleServer::MonsterLoot(settings));
  field(FieldRoleServer::LootPickup(settings));
  field(FieldRoleServer::PartyInvite(settings));
  field(FieldRoleServer::PartyList(settings, name));
  field(FieldRoleServer::ChatAnnouncement(settings));
  // The day's missions, none done and the second done.
  field(FieldRoleServer::DailyMissionMessage(settings, {false, false, false}));
  field(FieldRoleServer::DailyMissionMessage(settings, {false, true, false}));
  // The event window's level-up states.
  field(world::WorldLevelUpEventStates(settings));
  // The bag's messages and the store's answers to a purchase of each of its goods.
  world::WorldBag bag(settings);
  field(bag.ItemsMessage());
  for (int32_t pocket = 1; pocket <= world::WorldBag::kPockets; ++pocket)
    field(bag.PocketMessage(pocket));
  field(bag.GaugesMessage());
  world::WorldStore store(&bag);
  for (const world::WorldStoreGoods& goods : world::kFieldStoreGoods) {
    std::vector<uint8_t> buy = FieldMessage(965, 24);
    PutLe32(buy.data() + 12, world::kFieldStoreListId);
    PutLe32(buy.data() + 16, static_cast<uint32_t>(goods.row));
    PutLe32(buy.data() + 20, 2);
    for (std::vector<uint8_t>& m : store.Buy(buy)) field(m);
  }
  // The cash shop's answers to a gift's receiver check and to the gift, found and refused.
  for (const char* to : {FieldRoleServer::kOtherCharacterName, "Nobody"}) {
    std::vector<uint8_t> check = FieldMessage(world::kCashShopGiftCheckType, 32);
    std::fill_n(check.begin() + 12, 20, uint8_t{0});
    std::memcpy(check.data() + 12, to, std::strlen(to));
    field(world::CashShopGiftCheckResult(check.data(), check.size(),
                                         FieldRoleServer::kOtherCharacterName));
    std::vector<uint8_t> gift = FieldMessage(world::kCashShopGiftType, 76);
    PutLe32(gift.data() + 12, static_cast<uint32_t>(world::kCashShopItem));
    std::fill_n(gift.begin() + 16, 20, uint8_t{0});
    std::memcpy(gift.data() + 16, to, std::strlen(to));
    int32_t cash = world::kCashShopCash;
    field(world::CashShopGiftResult(gift.data(), gift.size(), FieldRoleServer::kOtherCharacterName,
                                    cash));
  }
  // The messenger role's scripts and answers.
  for (std::vector<uint8_t>& m : world::MessengerTestServer::DefaultScript()) messenger(m);
  for (std::vector<uint8_t>& m : world::MessengerTestServer::WorldScript()) messenger(m);
  for (auto& [request, answers] : world::MessengerTestServer::WorldAnswers())
    for (std::vector<uint8_t>& m : answers) messenger(m);

  for (const fuzz::WindowFamily& family : fuzz::kWindowFamilies) {
    std::vector<uint8_t> all;
    size_t in_all = 0;
    for (size_t i = 0; i < messages.size(); ++i) {
      const auto& [link, m] = messages[i];
      if (m.size() < 2) continue;
      const uint16_t id = GetLe16(m.data() + (link == fuzz::WindowLink::kField ? 2 : 0));
      const int32_t pick = fuzz::WindowByte(family, link, id);
      if (pick < 0) continue;
      std::vector<uint8_t> one;
      fuzz::AppendWindowChunk(one, static_cast<uint8_t>(pick), m);
      seeds.Put(family.harness, "message" + std::to_string(i) + "_" + std::to_string(id) + ".bin",
                one);
      if (in_all++ < 8) all.insert(all.end(), one.begin(), one.end());
    }
    // Every id of the family once, as an empty message of its header alone.
    std::vector<uint8_t> headers;
    for (size_t i = 0; i < family.messages.size(); i += 1) {
      std::vector<uint8_t> m = family.messages[i].link == fuzz::WindowLink::kField
                                   ? FieldMessage(family.messages[i].id, 16)
                                   : std::vector<uint8_t>(8, 0);
      fuzz::AppendWindowChunk(headers, static_cast<uint8_t>(i), m);
      if ((i + 1) % 8 == 0 || i + 1 == family.messages.size()) {
        seeds.Put(family.harness, "headers" + std::to_string(i / 8) + ".bin", headers);
        headers.clear();
      }
    }
    if (!all.empty()) seeds.Put(family.harness, "together.bin", all);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
    return 2;
  }
  try {
    const fs::path root = fs::absolute(argv[1]);
    fs::remove_all(root);
    fs::create_directories(root);
    SeedFolder seeds(root);
    const fs::path scratch = root.parent_path() / (root.filename().string() + "-world");
    fs::remove_all(scratch);
    SeedsFromWorld(seeds, scratch);
    fs::remove_all(scratch);
    SavedFileSeeds(seeds, scratch);
    ImageSeeds(seeds);
    CursorSeeds(seeds);
    MessageSeeds(seeds);
    RecordSeeds(seeds);
    TextSeeds(seeds);
    StageSeeds(seeds);
    WindowSeeds(seeds);
    std::printf("wrote %zu seeds into %s\n", seeds.count(), root.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
    return 1;
  }
  return 0;
}
