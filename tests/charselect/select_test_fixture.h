#pragma once

// A small select scene and a fixture that records what the chapter asks of its services.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charselect/char_select_state.h"
#include "charselect/my_char_select.h"
#include "charselect/project_select_scene.h"
#include "charselect/select_scene.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/client_log.h"
#include "core/launch_forms.h"
#include "gui/system_message.h"
#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/login_state.h"
#include "net/packet.h"
#include "objects/game_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "resources/motion_set.h"
#include "support/character_list_port_fake.h"
#include "support/client_log_lines.h"
#include "support/effect_volume_port_fake.h"
#include "support/loopback_server.h"
#include "support/recording_sound_player.h"
#include "support/scratch_dir.h"
#include "support/select_drawing_port_fake.h"
#include "support/select_stage_port_fake.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor::test {

// Pools of plain objects with screen hit rectangles chosen by the test.
class FakeSelectScene : public SelectScene {
 public:
  FakeSelectScene() {
    // Ten one-frame motions, so SetAction and SetMotion take any motion 0..9.
    motions_.motionCount = 10;
    motions_.motions = std::make_unique<jMotion[]>(10);
    for (int i = 0; i < 10; ++i) {
      motions_.motions[i].frameCount = 1;
      motions_.motions[i].frames = std::make_unique<MotionFrame[]>(1);
    }
    for (int kind = 1; kind <= 8; ++kind)
      pools_[kind].resize(kind == 4 || kind == 5 || kind == 7 ? 200 : 100);
    players_.resize(250);
    for (auto& [kind, pool] : pools_)
      for (auto& o : pool) o = MakeObject();
    for (auto& p : players_) p = MakePlayer();
  }

  // Puts an in-use, shown object with `id` into the first free slot of `kind`.
  jObject* Add(int32_t id, Rect hit = {}, int32_t kind = kButtonObjectKind, int32_t motion = 0) {
    for (auto& o : pools_[kind]) {
      if (o->inUse != 0 || o->typeId != 0) continue;
      o->typeId = id;
      o->inUse = 1;
      o->visible = 1;
      o->SetAction(motion);
      hits_[o.get()] = hit;
      return o.get();
    }
    return nullptr;
  }
  jObject* Find(int32_t id, int32_t kind = kButtonObjectKind) {
    for (auto& o : pools_[kind])
      if (o->typeId == id) return o.get();
    return nullptr;
  }
  void SetHit(jObject* o, Rect hit) { hits_[o] = hit; }

  bool LoadProject(const std::string& path) override {
    loaded_projects.push_back(path);
    return true;
  }
  int32_t MapObjectCount(int32_t kind) const override {
    auto it = pools_.find(kind);
    return it == pools_.end() ? 0 : static_cast<int32_t>(it->second.size());
  }
  jObject* MapObject(int32_t kind, int32_t index) override {
    auto it = pools_.find(kind);
    if (it == pools_.end() || index < 0 || index >= static_cast<int32_t>(it->second.size()))
      return nullptr;
    return it->second[static_cast<size_t>(index)].get();
  }
  int32_t PlayerCount() const override { return static_cast<int32_t>(players_.size()); }
  jObject_Player* Player(int32_t index) override {
    return players_[static_cast<size_t>(index)].get();
  }
  // Takes the first free player like the world scene, but also without resources (the tests
  // have no avatar packs); what it was given is recorded.
  jObject_Player* CreatePlayer(jSprite* sprite, jMotionSet* motionSet, int32_t typeId, double x,
                               double y) override {
    for (auto& p : players_) {
      if (p->inUse != 0) continue;
      p->sprite = sprite;
      p->motionSet = motionSet != nullptr ? motionSet : &motions_;
      p->typeId = typeId;
      p->inUse = 1;
      p->active = 1;
      p->visible = 1;
      p->SetPos(x, y);
      created_players.push_back({typeId, x, y});
      return p.get();
    }
    return nullptr;
  }
  void ResetPlayers() override {
    for (auto& p : players_) {
      p->Reset();
      p->motionSet = &motions_;
    }
    ++player_resets;
  }
  jObject* CreateMapObject(jSprite* sprite, jMotionSet* motionSet, int32_t objectId, int32_t motion,
                           int32_t x, int32_t y, int32_t kind, int32_t extra) override {
    jObject* o = Add(objectId, {}, kind, motion);
    if (o != nullptr) o->SetPos(x, y);
    return o;
  }
  void ResetFreeObjects(int32_t kind) override { ++free_resets[kind]; }
  void SetCameraPos(double x, double y) override {
    camera_x = x;
    camera_y = y;
  }
  double CameraX() const override { return camera_x; }
  double CameraY() const override { return camera_y; }
  Rect ViewRect() const override { return view; }
  Rect WorldRect() const override { return world; }
  Rect LayerExtent(int32_t kind) const override {
    auto it = extents.find(kind);
    return it == extents.end() ? view : it->second;
  }
  bool HitTest(const jObject& object, int32_t x, int32_t y) const override {
    auto it = hits_.find(&object);
    return it != hits_.end() && PtInRect(it->second, x, y);
  }
  bool BoxHitTest(const jObject& object, int32_t x, int32_t y) const override {
    return HitTest(object, x, y);
  }
  void DrawBackground(int32_t r, int32_t g, int32_t b) override { draws.push_back("background"); }
  void DrawTileLayer(int32_t layer, int32_t r, int32_t g, int32_t b) override {
    draws.push_back("tiles" + std::to_string(layer));
  }
  void DrawObjects(int32_t layer, int32_t r, int32_t g, int32_t b) override {
    draws.push_back("objects" + std::to_string(layer));
  }
  void DrawForeground(int32_t r, int32_t g, int32_t b) override { draws.push_back("foreground"); }

  struct CreatedPlayer {
    int32_t typeId;
    double x;
    double y;
  };
  std::vector<CreatedPlayer> created_players;
  int32_t player_resets = 0;
  std::vector<std::string> loaded_projects;
  std::map<int32_t, int32_t> free_resets;
  std::vector<std::string> draws;
  double camera_x = 0.0;
  double camera_y = 0.0;
  Rect view{0, 0, 1024, 768};
  Rect world{0, 0, 2048, 1536};
  std::map<int32_t, Rect> extents;

 private:
  std::unique_ptr<jObject_Player> MakePlayer() {
    auto p = std::make_unique<jObject_Player>();
    p->motionSet = &motions_;
    p->inUse = 0;
    return p;
  }
  std::unique_ptr<jObject> MakeObject() {
    auto o = std::make_unique<jObject>();
    o->motionSet = &motions_;
    o->inUse = 0;
    return o;
  }
  jMotionSet motions_;
  std::map<int32_t, std::vector<std::unique_ptr<jObject>>> pools_;
  std::vector<std::unique_ptr<jObject_Player>> players_;
  std::map<const jObject*, Rect> hits_;
};

struct SentSelect {
  uint16_t group;
  uint16_t channel;
};

// Installs recording services and ports over a fresh scene and puts the folder's values back
// afterwards.
class CharSelectTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    ResetCharSelectState();
    SetSelectScene(&scene);
    strings_.emplace(StringTableIds(), std::map<int32_t, std::string>{}, "");
    // The chapter writes to the client's log, "Vael.log" in the scratch directory.
    g_ClientLog.Reset();
    ResetSystemMessageState();
    effect_volume_.slider = 80;
    SetTestClock(100000, LocalTime{});
    // The login link talks to a stand-in server that records what the chapter sends; the
    // character-select link stays closed.
    GetChannelServer().Disconnect();
    GetCharSelServer().Disconnect();
    GetCharSelServer().SetConnecting(0);
    ASSERT_EQ(GetChannelServer().Connect(0, 100, "127.0.0.1", login_server_.port_text()), 1);
    ASSERT_TRUE(login_server_.WaitAccepted(1));
    TestServerMode = 0;
    ChapterIndex = kChapterServerList;
    ChapterPhase = 4;
    ScreenFadeAlpha = 0;
    WaitOverlayAlpha = 0;
    AccountLevel = 0;
    SecondPasswordState = 0;
    MouseX = -1;
    MouseY = -1;
    SystemMessageDialog.visible = 0;
  }
  void TearDown() override {
    GetChannelServer().Disconnect();
    GetCharSelServer().Disconnect();
    GetCharSelServer().SetConnecting(0);
    ResetSystemMessageState();
    g_ClientLog.Disable();
    strings_.reset();
    ClearTestClock();
    ResetCharSelectState();
    AccountLevel = 0;
    SecondPasswordState = 0;
    TestServerMode = 0;
  }

  // A created chapter past its intro, on the server panel with full alpha.
  std::unique_ptr<MyCharSelect> CreatedChapter() {
    auto chapter = std::make_unique<MyCharSelect>();
    chapter->Create();
    chapter->set_intro_countdown(0);
    chapter->set_panel_alpha(255.0f);
    return chapter;
  }

  // Sets record (s, c) of the chapter's table.
  static ChannelRecord& Record(MyCharSelect& chapter, int32_t s, int32_t c, uint8_t state,
                               uint32_t users = 0, int16_t capacity = 100) {
    ChannelRecord& r = *chapter.channel_table().Find(s, c);
    r.state = state;
    r.userCount = users;
    r.capacity = capacity;
    r.groupId = static_cast<uint8_t>(10 + s);
    r.channelId = static_cast<uint8_t>(20 + c);
    return r;
  }

  void Click(MyCharSelect& chapter, int32_t x, int32_t y) {
    chapter.OnLButtonUp(nullptr, 0x0202, 0, 0, x, y);
  }
  void DoubleClick(MyCharSelect& chapter, int32_t x, int32_t y) {
    chapter.OnLButtonDblClk(nullptr, 0x0203, 0, 0, x, y);
  }

  // Every text the chapter shows (popups, the wait box, server names), each reading its own id.
  static std::vector<int32_t> StringTableIds() {
    std::vector<int32_t> ids = {100211,  109017,  1030072, 1150044, 1150073, 1150076, 1150085,
                                1150099, 1150113, 1150114, 1022044, 109018,  1010192, 1022094,
                                1022053, 1150087, 1022022, 1022052, 1150100, 100212,  1022032,
                                1022042, 1022021, 100020,  109000,  109001,  109010,  109011,
                                109015,  109020,  1150121, 1150122, 109016,  100312};
    for (int32_t server = 0; server < 32; ++server) ids.push_back(101201 + server);
    return ids;
  }
  static int32_t TextId(const std::u16string& text) {
    if (text.empty() || text.size() > 9) return -1;
    int32_t id = 0;
    for (char16_t c : text) {
      if (c < u'0' || c > u'9') return -1;
      id = id * 10 + (c - u'0');
    }
    return id;
  }

  // The messages of the client log's lines so far.
  static std::vector<std::u16string> Log() { return test::ClientLogMessages(); }

  // The ids of the effects started on bank A (Sounds) or bank B (SoundsB) since the last
  // ClearSounds, oldest first.
  std::vector<int32_t> Sounds() const { return BankSounds(false); }
  std::vector<int32_t> SoundsB() const { return BankSounds(true); }
  std::vector<int32_t> BankSounds(bool bank_b) const {
    std::vector<int32_t> ids;
    const auto& plays = sound_player_.output()->plays();
    for (size_t i = sounds_seen_; i < plays.size(); ++i) {
      if (plays[i].label.find("sound/bgm/") != std::string::npos) continue;  // the music
      bool on_b = false;
      for (int32_t c = 0; c < CMSound::kBankChannels; ++c)
        on_b = on_b || plays[i].sample == g_pMSound->BankB(c);
      if (on_b == bank_b) ids.push_back(std::atoi(plays[i].label.c_str()));
    }
    return ids;
  }
  void ClearSounds() { sounds_seen_ = sound_player_.output()->plays().size(); }

  // The popups shown so far as the ids of their texts, and their kinds.
  static std::vector<int32_t> Messages() {
    std::vector<int32_t> ids;
    for (const SystemMessageRecord& m : RecentSystemMessages()) ids.push_back(TextId(m.text));
    return ids;
  }
  static std::vector<int32_t> Kinds() {
    std::vector<int32_t> kinds;
    for (const SystemMessageRecord& m : RecentSystemMessages()) kinds.push_back(m.kind);
    return kinds;
  }
  static void ClearMessages() { ClearRecentSystemMessages(); }

  // How often the select music was started.
  size_t MusicStarts() const {
    size_t starts = 0;
    for (const RecordingAudioOutput::Play& play : sound_player_.output()->plays())
      starts += play.label.find("BGM_NewJob") != std::string::npos ? 1 : 0;
    return starts;
  }

  // The frames the login link sent so far (their bodies, type byte first). A marker frame sent
  // last shows that everything before it has arrived.
  std::vector<std::vector<uint8_t>> SentFrames() {
    const bool active = GetChannelServer().IsActive();
    GetChannelServer().SetActive(1);
    const uint8_t marker_body[] = {'~', 'e', 'n', 'd'};
    uint8_t marker[16];
    const int32_t n = BuildLoginFrame(marker_body, 4, marker, sizeof marker);
    const size_t before = login_server_.received().size();
    const bool marked = GetChannelServer().Send(marker, n) == n;
    GetChannelServer().SetActive(active ? 1 : 0);
    // Everything sent before the marker has arrived once the marker has. A closed link takes
    // no marker: then only a short quiet wait, not the whole limit.
    if (!marked) SleepMs(50);
    for (int waited = 0; marked && waited < 3000; waited += 2) {
      const std::vector<uint8_t> now = login_server_.received();
      if (now.size() >= before + static_cast<size_t>(n) &&
          std::equal(marker, marker + n, now.end() - n))
        break;
      SleepMs(2);
    }
    std::vector<std::vector<uint8_t>> frames;
    const std::vector<uint8_t> bytes = login_server_.received();
    for (size_t at = cleared_at_; at + 6 <= bytes.size();) {
      const size_t length = bytes[at + 2] | (bytes[at + 3] << 8);
      if (at + 6 + length > bytes.size()) break;
      std::vector<uint8_t> body(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                bytes.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
      at += 6 + length;
      if (body.size() == 4 && body[0] == '~') continue;
      frames.push_back(std::move(body));
    }
    return frames;
  }
  // The select requests ('4': group and channel ids) sent so far.
  std::vector<SentSelect> Selects() {
    std::vector<SentSelect> out;
    for (const auto& f : SentFrames())
      if (f.size() == 5 && f[0] == '4')
        out.push_back(
            {static_cast<uint16_t>(f[1] | (f[2] << 8)), static_cast<uint16_t>(f[3] | (f[4] << 8))});
    return out;
  }
  // The agent-list requests (';' with the server index) sent so far.
  std::vector<uint32_t> AgentRequests() {
    std::vector<uint32_t> out;
    for (const auto& f : SentFrames())
      if (f.size() == 5 && f[0] == ';')
        out.push_back(static_cast<uint32_t>(f[1] | (f[2] << 8) | (f[3] << 16) | (f[4] << 24)));
    return out;
  }
  // The server-list requests ('2') sent so far.
  int32_t ListRequests() {
    int32_t count = 0;
    for (const auto& f : SentFrames()) count += f.size() == 1 && f[0] == '2' ? 1 : 0;
    return count;
  }
  // Forgets what was sent so far.
  void ClearSent() {
    SentFrames();
    cleared_at_ = login_server_.received().size();
  }

  std::optional<StringTableFixture> strings_;
  // The chapter's sounds, on the process's sound player.
  LoopbackServer login_server_;
  size_t cleared_at_ = 0;
  RecordingSoundPlayer sound_player_{
      "sound/bgm/BGM_NewJob.mp3", "sound/Ui_Effect/UI_buttonselect.wav",
      "sound/Ui_Effect/clear_gong.wav", "sound/Ui_Effect/Ui_Effect_ServChannnelCollide.wav"};
  size_t sounds_seen_ = 0;
  EffectVolumePortFake effect_volume_;
  FakeSelectScene scene;
  SelectDrawingPortFake drawing;
  SelectStagePortFake stage;
  CharacterListPortFake characters;
  std::vector<std::u16string>& texts = drawing.texts;
};

}  // namespace vaelmoor::test
