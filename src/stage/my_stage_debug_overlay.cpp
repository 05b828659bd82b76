/*
 * Builds and draws a text overlay of live client state for game masters, from camera, counts and
 * memory to the health of certain monsters. The F9 handler flips a switch in the shared stage
 * state, and drawing checks that switch together with the game master status. While it is on, each
 * draw collects a fresh list of positioned lines and then sends them to the text renderer,
 * changing fonts only where neighbouring lines differ. Values whose source is absent are left out
 * or shown as 0 or -1.
 */
#include "stage/my_stage_debug_overlay.h"

#include <string>
#include <thread>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "device/input_layer.h"
#include "device/sound_player.h"
#include "field/udp_client.h"
#include "gamedata/text_routines.h"
#include "gui/gui_services.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/round_tenth.h"
#include "platform/format.h"
#include "platform/input_keys.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_world_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "world/map_data.h"
#include "world/map_view.h"
#include "world/object_resources.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kGreen = 0xFF00FF64u;
constexpr uint64_t kMegabyte = 1048576;

// The special monsters whose gauge the overlay lists: (type id, text id).
struct GaugeMonster {
  int32_t typeId;
  // Used as a format string for two numbers, current and full health, in that order. A text added
  // here must accept both.
  int32_t textId;
};
constexpr GaugeMonster kGaugeMonsters[] = {{1000031, 1060061}, {1000032, 1060069},
                                           {1000033, 1060068}, {1000034, 1060062},
                                           {1000035, 1060070}, {1000036, 1060063}};

// 0 means the type has no gauge, and the caller then skips the monster.
int32_t GaugeText(int32_t typeId) {
  for (const GaugeMonster& m : kGaugeMonsters)
    if (m.typeId == typeId) return m.textId;
  return 0;
}

// The lists are held by unique_ptr and may not have been made yet; such a list counts as 0.
template <class T>
int32_t ListCount(const std::unique_ptr<SceneResourceList<T>>& list) {
  return list ? list->count : 0;
}

// Reads the map layer's value in the cell under the player. Without map data it gives -1, which
// the overlay prints as it is.
int32_t CellValue(const jMapView& view, const jObject_MyPlayer& player, int32_t layer) {
  const jMapData* data = view.GetMapData();
  if (data == nullptr) return -1;
  int32_t column = 0;
  int32_t row = 0;
  PixelToCell(column, row, RoundTenth(static_cast<double>(player.x)),
              RoundTenth(static_cast<double>(player.y)));
  return data->GetTileNumber(layer, column, row);
}

}  // namespace

// Both conditions are tested on each call, so losing the game master status hides the overlay
// although the switch stays set.
bool IsDebugOverlayOn() {
  return IsGameMaster() && GetStageState().DebugOverlaySwitch != 0;
}

// Players who are not game masters cannot change the switch, as the press is ignored before the
// state is touched.
void ProcessDebugOverlayKey(const cInputLayer& input) {
  if (!IsGameMaster() || !input.WasKeyPressed(DIK_F9)) return;
  uint8_t& on = GetStageState().DebugOverlaySwitch;
  on = on != 0 ? 0 : 1;
}

uint8_t DualProcessor() {
  // Worked out on the first call and kept. The library may report 0 when the count is unknown, and
  // that reads as a single processor.
  static const uint8_t dual = std::thread::hardware_concurrency() >= 2 ? 1 : 0;
  return dual;
}

uint16_t LocalUdpPort() {
  CUdpClient& udp = GetUdpClient();
  // A closed socket shows as port 0.
  return udp.IsSocketOpen() ? udp.BoundPort() : 0;
}

// The rows up to 455 have fixed heights, so a row that is left out leaves a gap and the others
// stay where they are. Without a project the list is empty.
std::vector<DebugOverlayLine> DebugOverlayLines(MyStage& stage) {
  std::vector<DebugOverlayLine> lines;
  if (g_pProject == nullptr) return lines;
  const jProject& scene = *g_pProject;
  const jMapView* view = scene.GetMapView();
  const jObject_MyPlayer* player = stage.LocalPlayer;
  const StageState& state = GetStageState();
  const MyStageWorldData& world = stage.WorldData();
  // Sets only the height and the text; the remaining fields keep the defaults of DebugOverlayLine.
  auto add = [&lines](int32_t y, std::u16string text) {
    DebugOverlayLine line;
    line.y = y;
    line.text = std::move(text);
    lines.push_back(std::move(line));
  };

  add(90, FormatW(u"픽셀값(Hex): %X", stage.WorldMap().TotalMapHoverArea));
  if (view != nullptr)
    add(105, FormatW(u"프로젝트x:%d  프로젝트y:%d", static_cast<int32_t>(view->cameraX),
                     static_cast<int32_t>(view->cameraY)));
  // The total is cut to its low 32 bits below to match the %d in the format.
  const uint64_t soundBytes = g_pMSound != nullptr ? g_pMSound->bytes_loaded() : 0;
  add(120,
      FormatW(u"사운드 메모리data: %d", static_cast<int32_t>(static_cast<uint32_t>(soundBytes))));
  add(140, FormatW(u"현재 pvp상태?: %d", CanAttackPlayer(stage) ? 1 : 0));
  add(155, FormatW(u"PVP중?: %d", static_cast<int32_t>(stage.War().PlayersHittable)));
  add(170, FormatW(u"PlayerCount -> %d (T:%d,S:%d)", static_cast<int32_t>(world.PlayerCount),
                   state.CurrentTheme, state.CurrentStage));
  add(185, FormatW(u"PetCount -> %d", static_cast<int32_t>(world.PetCountA)));
  add(200, FormatW(u"ToyCount -> %d", static_cast<int32_t>(world.PetCountB)));
  if (view != nullptr && player != nullptr) {
    add(215, FormatW(u"CellIndex1 : %d", CellValue(*view, *player, 1)));
    add(230, FormatW(u"CellIndex2 : %d", CellValue(*view, *player, 2)));
  }
  add(245, DualProcessor() != 0 ? u"DualCPU? : YES" : u"DualCPU? : NO");
  if (player != nullptr) add(260, FormatW(u"Frame : %d", player->GetFrame()));
  add(275, FormatW(u"UdpPort : %d", static_cast<int32_t>(LocalUdpPort())));
  add(290, FormatW(u"MouseX : %d / MouseY : %d", MouseX.load(), MouseY.load()));
  if (view != nullptr) {
    add(305, FormatW(u"MotionDataListCount -> %d / 150", ListCount(scene.objectMotions)));
    add(320, FormatW(u"SpriteDataListCount -> %d / 150", ListCount(scene.objectSprites)));
  }
  add(335, FormatW(u"SeanceCount -> %d", static_cast<int32_t>(world.SeanceCount)));
  if (view != nullptr) {
    add(350, FormatW(u"PetSprListCount -> %d / 100", scene.unitedSpriteCounts[0]));
    add(365, FormatW(u"PetMotListCount -> %d / 100", scene.unitedMotionCounts[0]));
    add(380, FormatW(u"ToySprListCount -> %d / 150", scene.unitedSpriteCounts[1]));
    add(395, FormatW(u"ToyMotListCount -> %d / 150", scene.unitedMotionCounts[1]));
    add(410, FormatW(u"SeanSprListCount -> %d / 30", scene.unitedSpriteCounts[2]));
    if (player != nullptr) add(440, FormatW(u"X : %f  / Y : %f ", player->x, player->y));
    add(455, FormatW(u"mapX : %f  / mapY : %f ", static_cast<double>(view->cameraX),
                     static_cast<double>(view->cameraY)));

    const int32_t sw = GetScreenWidth();
    // This line is also the pattern for the two that follow, which copy it and change only what
    // differs. It is therefore pushed as a copy, not moved, and its fields must be complete before
    // the copies are made.
    DebugOverlayLine video;
    video.x = sw / 2;
    video.y = 20;
    video.text = FormatW(u"Max VM : [%ld MB] / Free VM : [%ld MB]",
                         static_cast<int32_t>(state.VideoMemoryTotal / kMegabyte),
                         static_cast<int32_t>(state.VideoMemoryFree / kMegabyte));
    video.format = 0x11001;
    video.scale = 0.66f;
    video.colour = kGreen;
    video.font = 1;
    lines.push_back(video);
    DebugOverlayLine push = video;
    push.x = sw / 2 + 130;
    push.text = u"[F9 PUSH]";
    push.format = 0x10001;
    push.colour = 0xFFFFFF00u;
    lines.push_back(push);
    // GetMemoryStatus fills five words: the total as low and high half, the available amount
    // likewise, and the percentage in use. A high half of 3 with a low half of 0 gives 3 * 4096 =
    // 12288 MB after the shift by 20.
    uint32_t memory[5] = {};
    GetMemoryStatus(memory);
    const uint64_t total = (static_cast<uint64_t>(memory[1]) << 32) | memory[0];
    const uint64_t available = (static_cast<uint64_t>(memory[3]) << 32) | memory[2];
    DebugOverlayLine system = video;
    system.y = 40;
    system.text = FormatW(u"Max SM : [%I64d MB] / Free SM : [%I64d MB] / Current SM : [%ld %%]",
                          static_cast<int64_t>(total >> 20), static_cast<int64_t>(available >> 20),
                          static_cast<int32_t>(memory[4]));
    lines.push_back(system);
  }

  // The gauges start below the last fixed row. y moves on only after a line is added, so skipped
  // monsters leave no gap: the first two stand at 465 and 485.
  int32_t y = 465;
  for (int32_t i = 0; i < scene.monsters.Made(); ++i) {
    const jObject_Monster& monster = scene.monsters[i];
    // Unused slots and dead monsters are passed over before the table is searched.
    if (monster.inUse == 0 || monster.hp <= 0) continue;
    const int32_t text = GaugeText(monster.typeId);
    if (text == 0) continue;
    add(y, FormatW(StringText(text), monster.hp, monster.maxHp));
    y += 20;
  }
  return lines;
}

void DrawDebugOverlay(MyStage& stage) {
  if (!IsDebugOverlayOn()) return;
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  // Drawing assumes font slot 0 is selected on entry.
  int32_t font = 0;
  for (const DebugOverlayLine& line : DebugOverlayLines(stage)) {
    if (line.font != font) {
      // The flush must come before the font change, so that text drawn up to here goes out in the
      // font it was meant for.
      text->Flush();
      text->SelectFont(FontSlotText(FontFiles[static_cast<size_t>(line.font)]));
      font = line.font;
    }
    text->DrawText(line.x, line.y, line.text, line.format, line.scale, line.colour, 255,
                   0xFF000000u);
  }
  text->Flush();
  // Puts slot 0 back when the last line used another, which restores what the next draw expects.
  if (font != 0) text->SelectFont(FontSlotText(FontFiles[0]));
}

}  // namespace vaelmoor
