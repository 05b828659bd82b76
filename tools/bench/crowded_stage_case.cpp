#include "crowded_stage_case.h"

#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "app/config_files.h"
#include "app/loading_chapter.h"
#include "app/process_objects.h"
#include "app/startup.h"
#include "app/subsystem_wiring.h"
#include "bare_gl.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "device/device_state.h"
#include "device/render_device.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/startup_data.h"
#include "gamedata/word_filter.h"
#include "memory_report.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "platform/gl_es2_graphics.h"
#include "platform/gl_graphics.h"
#include "platform/platform_settings.h"
#include "platform/process_memory.h"
#include "platform/quad_batch.h"
#include "platform/rect.h"
#include "platform/window_system.h"
#include "resources/angle_tables.h"
#include "resources/resource_id_maps.h"
#include "scripting/npc_script_registry.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
#include "stage/stage_state.h"
#include "tables/table_catalogue.h"
#include "world/field_role_server.h"
#include "world/map_environment.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"
#include "world/world_field_map.h"
#include "world/world_generator.h"
#include "world/world_settings.h"

namespace vaelmoor::bench {
namespace {

struct Crowd {
  int monsters = 60;
  int players = 50;
  int effects = 200;
  int particles = 186;
};

// The monster list's parallel arrays (offset of element 0, width): element 0 is copied into
// the others.
constexpr std::pair<size_t, size_t> kMonsterArrays[] = {
    {16, 1},   {66, 1},   {116, 1},  {166, 1},  {216, 1},  {266, 1},  {316, 2},
    {416, 2},  {516, 2},  {616, 2},  {716, 2},  {816, 2},  {916, 2},  {1016, 2},
    {1116, 2}, {1216, 2}, {1316, 4}, {1516, 4}, {1716, 4}, {1916, 2}, {2016, 4},
    {2216, 4}, {2416, 1}, {2466, 1}, {2516, 1}};
constexpr int kMonsterListEntries = 50;

// The role's one-monster list made `count` monsters long from `first`, spread along the floor.
std::vector<uint8_t> MonsterList(const world::WorldSettings& s, int first, int count) {
  std::vector<uint8_t> m = world::FieldRoleServer::MonsterList(s);
  PutLe32(m.data() + 12, static_cast<uint32_t>(count));
  for (int i = 1; i < count; ++i)
    for (const auto& [at, width] : kMonsterArrays)
      std::memcpy(m.data() + at + static_cast<size_t>(i) * width, m.data() + at, width);
  for (int i = 0; i < count; ++i) {
    PutLe16(m.data() + 316 + 2 * i, static_cast<uint16_t>(s.field_monster_id + 1 + first + i));
    PutLe16(m.data() + 416 + 2 * i, static_cast<uint16_t>(s.start_x - 480 + (first + i) * 16));
  }
  return m;
}

// The role's area character list and information update with `count` characters.
std::vector<uint8_t> Repeated(const std::vector<uint8_t>& one, size_t entry_bytes, int count,
                              const world::WorldSettings& s, bool with_place) {
  constexpr size_t kFirst = 16;
  std::vector<uint8_t> m(kFirst + entry_bytes * static_cast<size_t>(count));
  std::memcpy(m.data(), one.data(), kFirst);
  WriteFieldMsgHeader(m.data(), GetLe16(one.data() + 2), static_cast<uint16_t>(m.size()), 0);
  PutLe32(m.data() + 12, static_cast<uint32_t>(count));
  for (int i = 0; i < count; ++i) {
    uint8_t* e = m.data() + kFirst + entry_bytes * static_cast<size_t>(i);
    std::memcpy(e, one.data() + kFirst, entry_bytes);
    PutLe32(e, world::FieldRoleServer::OtherCharacterIndex(s) + static_cast<uint32_t>(i));
    if (with_place) {
      e[4 + 5] = static_cast<uint8_t>('A' + i % 26);  // "Rival" + a letter: names differ
      PutLe16(e + 32, static_cast<uint16_t>(s.start_x - 450 + i * 18));
    }
  }
  return m;
}

// Copies every batch the device sends, in clip space, for the bare replay.
struct RecordedBatch {
  TextureHandle texture = 0;
  int texture_width = 0;
  int texture_height = 0;
  bool blend = false;
  BlendFactor src = BlendFactor::kOne;
  BlendFactor dest = BlendFactor::kZero;
  BatchKey key;
  std::vector<float> triangles;  // x, y, u, v
  // The batch as the device sent it: its vertices (x, y, z, w, u, v, r, g, b, a) and indices.
  std::vector<float> vertices;
  std::vector<uint16_t> indices;
};

// Why each batch after the first began: a new texture, or the same texture with other states
// (blend, alpha test, colour operations, sampler, depth); and how many textures the frame used.
void PrintBatchBreaks(const std::vector<RecordedBatch>& batches) {
  size_t texture = 0, state = 0, full = 0;
  std::map<TextureHandle, int> uses;
  for (size_t i = 0; i < batches.size(); ++i) {
    ++uses[batches[i].texture];
    if (i == 0) continue;
    if (batches[i].texture != batches[i - 1].texture)
      ++texture;
    else if (!(batches[i].key == batches[i - 1].key))
      ++state;
    else
      ++full;
  }
  std::printf(
      "  batches begun by a new texture %zu, by other states %zu, by a full queue %zu; "
      "%zu textures\n",
      texture, state, full, uses.size());
  // What each side hands the driver: the client its vertices and 16-bit indices, the bare side
  // its triangles' corners.
  size_t vertices = 0, indices = 0, corners = 0;
  for (const RecordedBatch& b : batches) {
    vertices += b.vertices.size() / 10;
    indices += b.indices.size();
    corners += b.triangles.size() / 4;
  }
  std::printf(
      "  the client sends %zu vertices (%zu KB) and %zu indices, the bare side %zu corners (%zu "
      "KB)\n",
      vertices, vertices * 40 / 1024, indices, corners, corners * 16 / 1024);
}

class BatchRecorder final : public BatchObserver {
 public:
  void OnBatch(const QuadBatch& batch, int texture_width, int texture_height) override {
    if (!recording) return;
    RecordedBatch r;
    r.texture = batch.key().texture;
    r.texture_width = texture_width;
    r.texture_height = texture_height;
    r.blend = batch.key().blend_enabled;
    r.src = batch.key().src_blend;
    r.dest = batch.key().dest_blend;
    r.key = batch.key();
    // The batch's indices point into the round's vertices, where its own come in order, each
    // fan's after the last: the replay gets those alone, its indices counted among them.
    const std::span<const BatchVertex> all = batch.vertices();
    std::vector<uint16_t> own;
    for (const uint16_t index : batch.indices())
      if (own.empty() || index > own.back()) own.push_back(index);
    for (const uint16_t index : own) {
      const BatchVertex& v = all[index];
      r.vertices.insert(r.vertices.end(), {v.x, v.y, v.z, v.w, v.u, v.v, v.r, v.g, v.b, v.a});
    }
    for (const uint16_t index : batch.indices())
      r.indices.push_back(
          static_cast<uint16_t>(std::lower_bound(own.begin(), own.end(), index) - own.begin()));
    for (uint16_t index : batch.indices()) {
      const BatchVertex& v = all[index];
      const float w = v.w != 0 ? v.w : 1.0f;
      r.triangles.insert(r.triangles.end(), {v.x / w, v.y / w, v.u, v.v});
    }
    batches.push_back(std::move(r));
  }
  bool recording = false;
  std::vector<RecordedBatch> batches;
};

// The limit twin's frame: each quad of the client's frame held as the scene gives it (its four
// corners' place and texture coordinates, and its one colour), by batch. Each frame the twin
// builds every quad into the device's vertex layout with its six indices and draws each batch
// indexed: the least a client that draws the same quads must do. A batch that is not all
// quads of one colour a quad is held as the triangles the device sent.
struct HeldQuad {
  float corners[4][6];  // x, y, z, w, u, v
  float colour[4];      // r, g, b, a
};
struct HeldBatch {
  size_t recorded = 0;  // its batch among the recorded ones
  std::vector<HeldQuad> quads;
  bool as_sent = false;  // not quads: drawn from the recorded vertices and indices
};

std::vector<HeldBatch> HoldQuads(const std::vector<RecordedBatch>& batches) {
  std::vector<HeldBatch> held;
  for (size_t b = 0; b < batches.size(); ++b) {
    const RecordedBatch& r = batches[b];
    HeldBatch h;
    h.recorded = b;
    const std::vector<uint16_t>& ix = r.indices;
    const auto vertex = [&](uint16_t i) { return r.vertices.data() + size_t{i} * 10; };
    for (size_t i = 0; i + 6 <= ix.size() && !h.as_sent; i += 6) {
      const uint16_t q = ix[i];
      if (ix[i + 1] != q + 1 || ix[i + 2] != q + 2 || ix[i + 3] != q || ix[i + 4] != q + 2 ||
          ix[i + 5] != q + 3 || size_t{q} + 4 > r.vertices.size() / 10) {
        h.as_sent = true;
        break;
      }
      HeldQuad quad;
      for (int c = 0; c < 4; ++c) {
        const float* v = vertex(static_cast<uint16_t>(q + c));
        std::copy(v, v + 6, quad.corners[c]);
        if (std::memcmp(v + 6, vertex(q) + 6, 4 * sizeof(float)) != 0) h.as_sent = true;
      }
      std::copy(vertex(q) + 6, vertex(q) + 10, quad.colour);
      h.quads.push_back(quad);
    }
    if (ix.size() % 6 != 0) h.as_sent = true;
    if (h.as_sent) h.quads.clear();
    held.push_back(std::move(h));
  }
  return held;
}

// The heap in use after each step of the case, for the memory print.
struct HeapStep {
  const char* step;
  uint64_t bytes;
  // What the allocator held free then.
  uint64_t free_held = HeapFreeHeldBytes();
};

// What each step of the stage's preload added to the heap in use, largest first.
struct PreloadHeap {
  std::string step;
  int64_t bytes = 0;
};

// The client's start-up steps the stage needs, in their order, on the case's own device.
bool StartClient(CRenderDevice& device, std::vector<HeapStep>& heap,
                 std::vector<PreloadHeap>& preload) {
  SelectServiceArea("KOREA");
  LoadClientConfig();
  CreateTableSingletons();
  InstallSubsystems();
  g_pRenderDevice = &device;
  if (!CreateProcessObject(ProcessObject::kBaseSprites)) return false;
  CreateProcessObject(ProcessObject::kInputLayer);
  CreateProcessObject(ProcessObject::kSound);
  SetUpdatePeriods();
  SetRect(FeatureScreenRect, 0, 0, GetScreenWidth(), GetScreenHeight());
  CreateSceneObjects();
  CreateBlankTexture();
  LoadNewTables();
  FillChapterTable();
  if (InitGameData() == -1 || g_pMyStage == nullptr) return false;
  BuildSpritePathLists();
  BuildAngleTables();
  GetProjectEnvTable().Load(kProjectEnvFile);
  BuildChatFilterList();
  BuildNameFilterList();
  RegisterNpcScriptFunctions();
  heap.push_back({"start-up: tables, scene, text renderer, quest script", HeapInUseBytes()});
  // The loading chapter's preload, step by step as it runs them.
  for (const PreloadEntry& entry : PreloadList()) {
    const uint64_t before = HeapInUseBytes();
    if (!RunPreloadStep(entry) && entry.checked) return false;
    preload.push_back({entry.name + (entry.motion.empty() ? "" : " + " + entry.motion),
                       static_cast<int64_t>(HeapInUseBytes()) - static_cast<int64_t>(before)});
  }
  heap.push_back({"the stage's preload (its largest steps below)", HeapInUseBytes()});
  std::sort(preload.begin(), preload.end(),
            [](const PreloadHeap& a, const PreloadHeap& b) { return a.bytes > b.bytes; });
  return true;
}

// The stage entered on the sample map as the field role puts the player there.
bool EnterStage(const world::WorldSettings& s, const Crowd& crowd, world::FieldRoleServer& role) {
  // The link takes messages only while connected: to the role, whose own messages are never
  // read; the crowd's are handed to the link as if they had arrived.
  if (!role.ok() || GetFieldServer().Connect(0, 100, "127.0.0.1", role.ports()[0]) != 1) {
    std::printf("crowded stage: no link to the field role\n");
    return false;
  }
  MyStage& stage = *g_pMyStage;
  // The entry reply names the own character.
  MyCharacterId = static_cast<int32_t>(s.field_character_index);
  stage.Create();
  ChapterIndex = kChapterStage;
  // The map order as it ends: the map the role placed the character on.
  StageState& state = GetStageState();
  state.CurrentTheme = state.WarpTheme = s.map_theme;
  state.CurrentStage = state.WarpStage = s.map_stage;
  stage.ChangeMap(s.map_theme, s.map_stage, s.start_x, s.start_y);
  // The frame loop's count of drawn frames, which the particles shed below.
  RenderFps = 60;
  ScreenFadeAlpha = 0;
  if (g_pProject == nullptr || g_pProject->loaded == 0) {
    std::printf("crowded stage: the sample map did not load\n");
    return false;
  }
  CFieldServer& link = GetFieldServer();
  auto deliver = [&link](const std::vector<uint8_t>& m) {
    link.OnPacket(GetLe16(m.data() + 2), m.data(), m.size());
  };
  deliver(world::FieldRoleServer::OwnAppearance(s, "Walker"));
  for (const auto& m : world::FieldRoleServer::OwnCharacter(s, "Walker")) deliver(m);
  for (int first = 0; first < crowd.monsters; first += kMonsterListEntries)
    deliver(MonsterList(s, first, std::min(kMonsterListEntries, crowd.monsters - first)));
  deliver(Repeated(world::FieldRoleServer::OtherCharacters(s), 268, crowd.players, s, true));
  deliver(Repeated(world::FieldRoleServer::OtherCharacterInfo(s), 160, crowd.players, s, false));
  return stage.LocalPlayer != nullptr;
}

int CountInUse(auto& pool) {
  int n = 0;
  for (auto& object : pool) n += object.inUse != 0 ? 1 : 0;
  return n;
}

int LiveParticles() {
  if (SceneParticles == nullptr) return 0;
  int n = 0;
  for (int layer = 0; layer < 3; ++layer) n += SceneParticles->GroupCount(layer);
  return n * kParticlesPerGroup;
}

// Tops the effects and particles up to the crowd's numbers (they end as they play).
void TopUp(const world::WorldSettings& s, const Crowd& crowd, int frame) {
  constexpr int32_t kind = world::kFieldMonsterAttackEffect;
  jSprite* sprite = LoadEffectSprite(kind);
  jMotionSet* motions = GetEffectSprite(kind);
  if (sprite == nullptr || motions == nullptr) return;
  for (int i = CountInUse(g_pProject->effects); i < crowd.effects; ++i) {
    const double x = s.start_x - 480 + (i * 37 + frame) % 960;
    const double y = world::FieldRoleServer::MonsterY() - (i % 5) * 20;
    if (jObject_Effect* e = CreateEffectObject(*g_pMyStage, sprite, motions, kind, 0, x, y, 0,
                                               static_cast<int8_t>(i % 2 == 0 ? 1 : -1)))
      e->SetLoop(1);
  }
  for (int i = LiveParticles(); i < crowd.particles; i += kParticlesPerGroup)
    SceneParticles->Emit(
        1029, sprite, motions, 0, static_cast<float>(s.start_x - 450 + (i * 29 + frame) % 900),
        static_cast<float>(world::FieldRoleServer::MonsterY() - 60), kParticlesPerGroup, 0.2f,
        static_cast<uint32_t>(i % 3), 0, 0, 0.0f, -1.0f, 0.0f, 1.0f, 1, 1);
}

void PrintStageMemory(const std::vector<HeapStep>& steps, const std::vector<PreloadHeap>& preload) {
  uint64_t own = 0;
  const std::vector<ResidentGroup> groups = ResidentByOwner();
  for (const ResidentGroup& group : groups)
    if (group.owner == "heap" || group.owner == "anonymous maps") own += group.kib;
  std::printf("memory on the crowded stage: %.1f MB resident, %.1f MB of it heap and anonymous\n",
              static_cast<double>(ResidentKib()) / 1024.0, static_cast<double>(own) / 1024.0);
  for (const ResidentGroup& group : groups)
    std::printf("  %-44s %7.1f MB\n", group.owner.c_str(), static_cast<double>(group.kib) / 1024.0);
  PrintLargestFiles(LargestLibraryFiles());
  PrintImageMemory(g_DeviceState.imageTextureBytes, g_DeviceState.imageCopyBytes);
  std::printf("  heap in use by step, and the allocator's free memory after it (MB):\n");
  uint64_t before = 0;
  for (const HeapStep& step : steps) {
    std::printf("    %-52s %+7.1f %7.1f free\n", step.step,
                (static_cast<double>(step.bytes) - static_cast<double>(before)) / (1024.0 * 1024.0),
                static_cast<double>(step.free_held) / (1024.0 * 1024.0));
    before = step.bytes;
  }
  std::printf("  the preload's largest steps (MB):\n");
  for (size_t i = 0; i < preload.size() && i < 12; ++i)
    std::printf("    %-52s %+7.1f\n", preload[i].step.c_str(),
                static_cast<double>(preload[i].bytes) / (1024.0 * 1024.0));
}

// One stage frame's ratio ranges from about 0.55 to 1.4 (the driver's time moves from frame to
// frame), so the median of nine frames moves by about 0.05 from run to run: the stage's lines
// take three times as many unless --repeat says how many.
constexpr int kStageRepetitions = 27;

}  // namespace

bool RunCrowdedStageCase(const Options& given) {
  Options o = given;
  if (!o.quick && !o.repetitions_given) o.repetitions = kStageRepetitions;
  Crowd crowd = o.quick ? Crowd{12, 10, 40, 36} : Crowd{};
  crowd.monsters *= o.crowd_scale;
  crowd.players *= o.crowd_scale;
  crowd.effects *= o.crowd_scale;
  crowd.particles *= o.crowd_scale;
  char pattern[] = "/tmp/vaelmoor-bench-stage-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    std::printf("crowded stage: FAILED: no scratch folder\n");
    return false;
  }
  const std::filesystem::path folder(pattern);
  const world::WorldSettings& s = world::GetWorldSettings();
  std::string error;
  world::GenerateWorld(folder, world::LaunchForm::kArea, error);
  // What the world's generation freed is no part of the client's memory: give it back.
  malloc_trim(0);
  std::vector<HeapStep> heap{{"sample world written (the bench's own)", HeapInUseBytes()}};
  const std::filesystem::path back = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  auto fail = [&](const char* why) {
    std::printf("crowded stage: FAILED: %s\n", why);
    std::filesystem::current_path(back);
    std::filesystem::remove_all(folder);
    return false;
  };
  if (!error.empty()) return fail("could not write the sample world");

  if (!o.texture_pages) {
    PlatformSettings settings = GetPlatformSettings();
    settings.texture_page_max_side = 0;
    SetPlatformSettings(settings);
  }
  std::unique_ptr<PlatformWindow> window = CreateSdlWindow();
  if (!window || !window->Create("stage", 0, 0, GetScreenWidth(), GetScreenHeight(), true))
    return fail("no window");
  auto graphics = window->CreateGraphics(GetScreenWidth(), GetScreenHeight(), &error);
  if (!graphics) return fail("no graphics");
  const ClientContext own{SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext()};
  auto device = std::make_unique<CRenderDevice>();
  if (!device->CreateOn(std::move(graphics), window.get(), GetScreenWidth(), GetScreenHeight(),
                        true))
    return fail("no render device");
  device->SetProjection(1.570795f, 10.0f, 2000.0f, 1.0f);
  SetRect(ScreenRect, 0, 0, GetScreenWidth(), GetScreenHeight());
  SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
  std::vector<PreloadHeap> preload;
  if (!StartClient(*device, heap, preload)) return fail("the client's start-up did not finish");
  world::FieldRoleServer role({0}, {}, 600000, s, 0);
  if (!EnterStage(s, crowd, role)) return fail("the own character did not arrive");
  // The map change seeds the game's draws from the clock; a fixed seed makes every run draw the
  // same frames (which NPC begins to talk, which particles start), so runs compare alike.
  CrtSrand(1);
  heap.push_back({"the map and the crowd's arrival", HeapInUseBytes()});
  GraphicsDevice& g = *device->graphics();
  BatchRecorder recorder;

  MyStage& stage = *g_pMyStage;
  std::vector<uint32_t> pixel;
  auto draw = [&] {
    device->Clear(0, 1.0f);
    device->BeginScene();
    stage.Draw();
    device->EndScene();
  };
  // A few frames for the crowd to settle (fading in, effects started).
  for (int i = 0; i < 20; ++i) {
    TopUp(s, crowd, i);
    stage.Update();
    draw();
    g.ReadPixels(0, 0, 1, 1, pixel);
  }
  heap.push_back({"20 frames (effects, particles, text lines)", HeapInUseBytes()});
  std::printf(
      "crowded stage: %d monsters, %d players, %d effects, %d particles; %d frames a line\n",
      CountInUse(g_pProject->monsters), CountInUse(g_pProject->players),
      CountInUse(g_pProject->effects), LiveParticles(), o.repetitions);

  int frame = 20;
  double submit = 0;
  uint64_t calls = 0;
  // The submit's two parts: the client's own drawing (the stage's draw, queueing) and the flush
  // at the read-back (the driver's calls), each timed frame's.
  std::vector<double> own_draws, flushes;
  auto client = [&] {
    TopUp(s, crowd, ++frame);
    stage.Update();
    const uint64_t before = g.draw_calls();
    const auto t = Clock::now();
    const double cpu = ThreadCpuSeconds();
    draw();
    const double drawn = ThreadCpuSeconds();
    // The device sends what it queued at the read-back, so the submit runs to its end (the wait
    // for the driver is no CPU of this thread); the bare side's likewise runs to its read-back.
    g.ReadPixels(0, 0, 1, 1, pixel);
    submit = ThreadCpuSeconds() - cpu;
    own_draws.push_back(drawn - cpu);
    flushes.push_back(submit - (drawn - cpu));
    const double whole = Seconds(t);
    calls = g.draw_calls() - before;
    return whole;
  };
  std::vector<double> updates;
  auto update_only = [&] {
    TopUp(s, crowd, ++frame);
    const auto t = Clock::now();
    stage.Update();
    updates.push_back(Seconds(t));
    draw();
    g.ReadPixels(0, 0, 1, 1, pixel);
  };
  for (int i = 0; i < o.repetitions; ++i) update_only();
  const double update = Median(updates);
  std::printf("crowded stage update                         %.3f ms median\n", update * 1000.0);

  // The bare replay: the triangles of the frame the client drew last, one draw per run of a
  // texture and blend. A frame's work moves widely from frame to frame (effects, speech, the
  // crowd coming and going), so each timed client frame is drawn once more, untimed, with its
  // batches copied, and the bare side's next repetition replays that: both sides time the same
  // frames. The copying is the bench's, not the client's: a real frame has nobody watching its
  // batches.
  auto bare_gl = std::make_unique<BareGl>(GetScreenWidth(), GetScreenHeight());
  if (!bare_gl->ok()) return fail("no bare context");
  std::vector<RecordedBatch> frame_batches;
  // A bare texture for each texture handle and size the recorded frames read.
  std::map<std::tuple<TextureHandle, int, int>, size_t> textures;
  const auto texture_key = [](const RecordedBatch& b) {
    return std::tuple{b.texture, b.texture_width, b.texture_height};
  };
  auto texture_of = [&](const RecordedBatch& b) { return textures.at(texture_key(b)); };
  auto record_frame = [&] {
    own.MakeCurrent();
    recorder.batches.clear();
    recorder.recording = true;
    g.SetBatchObserver(&recorder);
    draw();
    g.ReadPixels(0, 0, 1, 1, pixel);
    recorder.recording = false;
    g.SetBatchObserver(nullptr);
    frame_batches.swap(recorder.batches);
    bare_gl->MakeCurrent();
    for (const RecordedBatch& b : frame_batches)
      if (const auto [at, added] = textures.try_emplace(texture_key(b), 0); added)
        at->second =
            bare_gl->AddTexture(std::max(b.texture_width, 1), std::max(b.texture_height, 1));
  };
  own.MakeCurrent();
  client();
  record_frame();
  std::vector<float> vertices;
  size_t bare_draws = 0;
  double bare_submit = 0;
  auto bare = [&] {
    const auto t = Clock::now();
    const double cpu = ThreadCpuSeconds();
    BareGl::Clear();
    bare_draws = 0;
    size_t i = 0;
    while (i < frame_batches.size()) {
      const RecordedBatch& first = frame_batches[i];
      vertices.clear();
      for (; i < frame_batches.size() && frame_batches[i].texture == first.texture &&
             frame_batches[i].blend == first.blend && frame_batches[i].src == first.src &&
             frame_batches[i].dest == first.dest;
           ++i)
        vertices.insert(vertices.end(), frame_batches[i].triangles.begin(),
                        frame_batches[i].triangles.end());
      bare_gl->SetBlend(first.blend, first.src, first.dest);
      bare_gl->Draw(texture_of(first), vertices);
      ++bare_draws;
    }
    BareGl::Finish();
    bare_submit = ThreadCpuSeconds() - cpu;
    return Seconds(t);
  };
  auto run_bare = [&] {
    bare_gl->MakeCurrent();
    return bare();
  };
  auto run_client = [&] {
    own.MakeCurrent();
    const double whole = client();
    record_frame();
    return whole;
  };
  // The frame to its read-back, and the main thread's part of it before the wait.
  Report("crowded stage frame", o, run_client, run_bare);
  Report(
      "crowded stage submit (main thread CPU)", o,
      [&] {
        run_client();
        return submit;
      },
      [&] {
        run_bare();
        return bare_submit;
      });
  std::printf("  %llu draw calls a frame (bare %zu), last submit %.3f ms\n",
              static_cast<unsigned long long>(calls), bare_draws, submit * 1000.0);
  std::printf("  of the client's submit: its own drawing %.3f ms, the flush %.3f ms (medians)\n",
              Median(own_draws) * 1000.0, Median(flushes) * 1000.0);
  PrintBatchBreaks(frame_batches);
  // The same batches through the device's own GL path (its vertex layout, indices from client
  // memory, one call a batch): where this twin matches the bare one, what the client spends
  // beyond it is its own drawing code, not the calls it makes.
  // With `one_texture` every batch reads the first batch's texture: the bare textures all hold
  // one texel value, so the pixels stay, and the difference is what the texture changes cost.
  auto run_device_path = [&](bool one_texture) {
    bare_gl->MakeCurrent();
    const double cpu = ThreadCpuSeconds();
    BareGl::Clear();
    for (const RecordedBatch& b : frame_batches) {
      bare_gl->SetBlend(b.blend, b.src, b.dest);
      const RecordedBatch& read = one_texture ? frame_batches.front() : b;
      bare_gl->DrawDeviceLayout(texture_of(read), b.vertices, b.indices);
    }
    BareGl::Finish();
    return ThreadCpuSeconds() - cpu;
  };
  const auto client_submit = [&] {
    run_client();
    return submit;
  };
  Report("  the same, bare in the device's GL path", o, client_submit,
         [&] { return run_device_path(false); });
  // The limit twin: the frame's quads, held as the scene gives them, built into the device's
  // layout each frame and drawn indexed. Held again from each frame the client drew.
  std::vector<float> twin_vertices;
  std::vector<uint16_t> twin_indices;
  auto run_limit_twin = [&] {
    const std::vector<HeldBatch> held = HoldQuads(frame_batches);
    bare_gl->MakeCurrent();
    const double cpu = ThreadCpuSeconds();
    BareGl::Clear();
    for (const HeldBatch& h : held) {
      const RecordedBatch& b = frame_batches[h.recorded];
      bare_gl->SetBlend(b.blend, b.src, b.dest);
      if (h.as_sent) {
        bare_gl->DrawDeviceLayout(texture_of(b), b.vertices, b.indices);
        continue;
      }
      twin_vertices.resize(h.quads.size() * 40);
      twin_indices.resize(h.quads.size() * 6);
      float* v = twin_vertices.data();
      uint16_t* ix = twin_indices.data();
      uint16_t first = 0;
      for (const HeldQuad& q : h.quads) {
        for (const auto& corner : q.corners) {
          std::memcpy(v, corner, sizeof corner);
          std::memcpy(v + 6, q.colour, sizeof q.colour);
          v += 10;
        }
        ix[0] = first;
        ix[1] = static_cast<uint16_t>(first + 1);
        ix[2] = static_cast<uint16_t>(first + 2);
        ix[3] = first;
        ix[4] = static_cast<uint16_t>(first + 2);
        ix[5] = static_cast<uint16_t>(first + 3);
        ix += 6;
        first = static_cast<uint16_t>(first + 4);
      }
      bare_gl->DrawDeviceLayout(texture_of(b), twin_vertices, twin_indices);
    }
    BareGl::Finish();
    return ThreadCpuSeconds() - cpu;
  };
  // The twin's pixels are those of the client's batches drawn as sent (the bare textures stand
  // for the client's, so this checks every quad's place, texture coordinates, colour and blend).
  const auto bare_frame = [&] {
    std::vector<uint8_t> rgba(static_cast<size_t>(GetScreenWidth()) * GetScreenHeight() * 4);
    glReadPixels(0, 0, GetScreenWidth(), GetScreenHeight(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
  };
  run_device_path(false);
  const std::vector<uint8_t> as_sent = bare_frame();
  run_limit_twin();
  const std::vector<uint8_t> twin_pixels = bare_frame();
  size_t held_quads = 0, unheld = 0;
  for (const HeldBatch& h : HoldQuads(frame_batches)) {
    held_quads += h.quads.size();
    unheld += h.as_sent ? 1 : 0;
  }
  size_t twin_differ = 0;
  for (size_t i = 0; i + 4 <= as_sent.size() && i + 4 <= twin_pixels.size(); i += 4)
    twin_differ += std::memcmp(&as_sent[i], &twin_pixels[i], 4) != 0 ? 1 : 0;
  std::printf(
      "  the limit twin holds %zu quads (%zu batches as sent); %zu of its pixels differ from "
      "the client's batches\n",
      held_quads, unheld, twin_differ);
  if (twin_differ != 0) return fail("the limit twin drew other pixels than the client's batches");
  std::vector<double> twin_submits;
  Report("  the submit against the limit twin", o, client_submit, [&] {
    const double t = run_limit_twin();
    twin_submits.push_back(t);
    return t;
  });
  std::printf(
      "  the client: its own drawing %.3f ms, the flush %.3f ms; the limit twin %.3f ms "
      "(medians)\n",
      Median(own_draws) * 1000.0, Median(flushes) * 1000.0, Median(twin_submits) * 1000.0);
  if (!frame_batches.empty())
    Report("  the same with one texture for every batch", o, client_submit,
           [&] { return run_device_path(true); });
  bare_gl.reset();
  own.MakeCurrent();
  g.SetBatchObserver(nullptr);
  // The pixels the shared texture pages give: the last frame drawn again as it is, then with a
  // texture of its own for every image (which the pages must not change).
  auto frame_pixels = [&] {
    std::vector<uint32_t> pixels;
    draw();
    g.ReadPixels(0, 0, GetScreenWidth(), GetScreenHeight(), pixels);
    return pixels;
  };

  // What the frame shows may move from draw to draw (a scrolling notice): the pixels that
  // differ between three draws are left out of the comparison.
  std::vector<std::vector<uint32_t>> paged;
  for (int i = 0; i < 3; ++i) paged.push_back(frame_pixels());
  if (!KeepTexturesApart(g)) return fail("not the GL device");
  const std::vector<uint32_t> apart = frame_pixels();
  size_t moving = 0, changed = 0;
  for (size_t i = 0; i < apart.size() && i < paged[0].size(); ++i) {
    if (paged[0][i] != paged[1][i] || paged[1][i] != paged[2][i]) {
      ++moving;
    } else if (apart[i] != paged[2][i]) {
      ++changed;
    }
  }
  if (apart.size() != paged[0].size()) changed += std::max(apart.size(), paged[0].size());
  std::printf(
      "  pixels: %zu move from draw to draw (left out); with a texture for each image %zu "
      "others differ\n",
      moving, changed);
  if (changed != 0) return fail("the shared texture pages changed pixels");
  heap.push_back({"the measured frames and the bare replay", HeapInUseBytes()});
  // What the bare replay's own context freed is no part of the client's memory: give it back.
  ReturnFreeHeap();
  PrintStageMemory(heap, preload);
  GetFieldServer().Disconnect();
  role.Stop();
  std::filesystem::current_path(back);
  std::filesystem::remove_all(folder);
  return true;
}

}  // namespace vaelmoor::bench
