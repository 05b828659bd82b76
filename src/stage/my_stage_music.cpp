// Map music, the background reload and the world-map view's opening.

#include <string>

#include "core/id_bands.h"
#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/sound_player.h"
#include "field/field_state.h"
#include "field/world_map_port.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_slider.h"
#include "gui/system_dialog_ids.h"
#include "objects/my_player_object.h"
#include "platform/crt_random.h"
#include "resources/sprite.h"
#include "stage/frame_event_draw_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_state.h"
#include "world/map_images.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kOptionsDialog = kOptionsDialogId;
constexpr uint32_t kMusicCheckBox = kOptionsMusicCheck;
constexpr uint32_t kMusicSlider = kOptionsMusicSlider;
// The sound system's loop flag: any value but 0 repeats the file without end.
constexpr int32_t kLooping = 1;
constexpr int32_t kOnce = 0;
// The leading separator is stripped in ReloadMapBackground, which loads this file from "./"
// instead of the project's own folder.
constexpr const char16_t* kEventBackground = u"\\Data\\back\\t42_2.bg";

// The music switch and volume of the options dialog; without the dialog (or a control of it)
// the music plays at full volume, as the options start.
struct MusicOption {
  bool on = true;
  int32_t volume = 100;
};
// Reads the dialog's controls anew on every call and keeps no copy, so a change of switch or
// volume reaches the music at the next start made here. Each control is looked up separately: a
// missing slider leaves volume 100 but still honours the check box.
MusicOption ReadMusicOption() {
  MusicOption option;
  if (const CGUIDialog* options = FindDialog(kOptionsDialog)) {
    if (const CGUICheckBox* box = options->GetCheckBox(kMusicCheckBox))
      option.on = box->checked != 0;
    if (const auto* slider =
            static_cast<const CGUISlider*>(options->GetControl(kMusicSlider, kGuiSlider)))
      option.volume = slider->current;
  }
  return option;
}

// One file of the theme table: the name below sound/bgm/ and whether it loops; an empty name
// starts nothing, `stop` stops the music.
struct BgmChoice {
  // Points at string literals in this file, so nothing owns or frees it.
  const char* name = nullptr;
  int32_t loop = kOnce;
  bool stop = false;
};

BgmChoice Once(const char* name) {
  return {name, kOnce, false};
}
BgmChoice Loop(const char* name) {
  return {name, kLooping, false};
}
// Silence and "no choice" are different results: kStop ends the music that is playing, while kNone
// leaves it running untouched. Both have a null name, so a caller has to test `stop` before the
// name.
constexpr BgmChoice kStop{nullptr, kOnce, true};
constexpr BgmChoice kNone{};

// Picks the track for theme t and stage s without playing anything. The theme bands above 1000 are
// tested first and return at once; the switch then handles single themes, some of them split
// further by stage, warp stage, raid state or event state.
BgmChoice ChooseBgm(const MyStage& stage, int32_t t, int32_t s) {
  // Themes 10, 15 and 110 are split by this warp stage from the global state, not by the stage
  // passed in, so it has to be current before the choice is made.
  const int32_t w = GetStageState().WarpStage;
  // The parity of one draw picks between two files.
  auto either = [](const char* a, const char* b, int32_t loop) {
    // Every call draws a fresh number, so choosing twice for the same map can give two different
    // files. Only themes 1961 and 53 use it.
    return BgmChoice{CrtRand() % 2 == 0 ? a : b, loop, false};
  };
  if (InBand(t, 1101, 1105) || InBand(t, 1121, 1125)) return Loop("BGM_g_castle_lower");
  if (InBand(t, 1106, 1109) || InBand(t, 1126, 1130)) return Loop("BGM_g_castle_higher");
  if (t == 1110 || t == 1131) return Loop("BGM_g_castle_controlroom");
  if (InBand(t, 1911, 1915) || t == 1931 || t == 1941 || t == 1981) return Once("BGM_WarZone2");
  if (t == 1961) return either("bgm_e_christ1", "bgm_e_christ2", kOnce);
  switch (t) {
    case 0:
      return Once("bgm_dungeon");
    case 1:
      return s == 96 ? Loop("BGM_g_castle_lower") : Once("BGM_chungumgwan");
    case 2:
      return Once("bgm_cheerful");
    case 3:
    case 6:
    case 7:
      return Once("bgm_cold");
    case 4:
      return Once("bgm_light");
    case 5:
    case 8:
      return Once("bgm_dark");
    case 9:
    case 14:
      return Once("bgm_dark2");
    case 10:
      // Theme 10 by warp stage: 60 gives BGM_WarZone1, 63 gives BGM_WarZone2, and 5 falls through
      // to the castle track.
      if (w == 60) return Once("BGM_WarZone1");
      if (InBand(w, 21, 28) || InBand(w, 41, 46) || InBand(w, 61, 68)) return Once("BGM_WarZone2");
      return Once("BGM_moungjucastle");
    case 11:
      return kStop;
    case 12:
      return Once("BGM_yeongrimtavern");
    case 13:
      return InBand(s, 1, 4) || s == 21 || s == 22 ? Once("bgm_dark2") : Once("BGM_light2");
    case 15:
      return InBand(w, 21, 28) || InBand(w, 41, 46) ? Once("BGM_WarZone2")
                                                    : Once("BGM_yeongrimcastle");
    case 16:
      return Once("BGM_light");
    case 17:
      return InBand(s, 1, 2) ? Once("BGM_chulwanR1") : Once("BGM_chulwanR2");
    case 18:
      return Once("BGM_chulwanM");
    case 19:
      return Once("BGM_light3");
    case 20:
      return InBand(s, 70, 72) ? Loop("BGM_dungeon2") : Loop("BGM_dark3");
    case 21:
      return Loop("BGM_dungeon2");
    case 22:
      return Loop("BGM_tower1");
    case 23:
      if (s == 16 || s == 17) {
        // On stages 16 and 17 the track follows the raid's state, and a state other than 1 to 3
        // means silence. The state is read only at the moment of choosing, so a new raid state is
        // heard only after another call.
        switch (GetFrameEventDrawPort().BossRaidState()) {
          case 1:
            return Loop("BGM_raid1_1");
          case 2:
            return Loop("BGM_raid1_2");
          case 3:
            return Loop("BGM_raid1_3");
          default:
            return kStop;
        }
      }
      return Loop("BGM_tower1");
    case 24:
      return Loop("BGM_darkhill1");
    case 25:
      return Once("BGM_gorackvillage");
    case 26:
      return Once("BGM_temple");
    case 27:
      return Once("BGM_chunggang");
    case 28:
      return s == 29 ? Loop("BGM_hellgate") : Once("BGM_mineshaft");
    case 31:
      return Once("BGM_gorackbong");
    case 32:
      return Once("BGM_skyhigh");
    case 33:
      return Once("BGM_valley");
    case 34:
      return Once("BGM_port");
    case 35:
      return s == 2 || s == 3 ? Once("BGM_change2") : Once("BGM_change1");
    case 37:
      return Loop("BGM_turtle_w1");
    case 38:
      return Loop("BGM_turtle_w2");
    case 39:
      return Loop("BGM_turtle_a");
    case 40:
      return Loop("BGM_turtle_b2");
    case 41:
      return Loop("BGM_turtle_b1");
    case 42:
      // State 3 on either side wins before the phases are looked at.
      if (stage.Events().EventStateA == 3 || stage.Events().EventStateB == 3)
        return Loop("BGM_newhanyacastle2");
      // What remains for the third track is a phase of 1 on at least one side. Phases 0 and 2 give
      // newhanyacastle1; phases 1 and 2 give newhanyacastle3.
      if ((stage.Events().EventPhaseA == 2 && stage.Events().EventPhaseB == 2) ||
          (stage.Events().EventPhaseA != 1 && stage.Events().EventPhaseB != 1))
        return Loop("BGM_newhanyacastle1");
      return Loop("BGM_newhanyacastle3");
    case 43:
      return Loop("BGM_hanyasea1");
    case 44:
      return s == 2 ? Loop("BGM_hanya_warzone") : Loop("BGM_hanyaplain1");
    case 45:
      return Loop("BGM_bloodwhite1");
    case 46:
      return Loop("BGM_vaelvalley");
    case 47:
      return s == 0 ? Loop("BGM_chokyo1") : Loop("BGM_blood1");
    case 48:
      return Loop("BGM_bloodblack1");
    case 49:
      return s == 0 ? Loop("bgm_nampung") : Loop("bgm_skyhigh");
    case 50:
      return Loop("BGM_nampung");
    case 51:
      return Loop("BGM_sunyugok");
    case 52:
      if (s == 2 || s == 3 || s == 4 || s == 21) return Loop("BGM_bigtree_UP");
      if (s == 1 || s == 5 || s == 22) return Loop("BGM_bigtrss_down");
      // A stage of this theme not listed above keeps whatever music is already playing.
      return kNone;
    case 53:
      return either("BGM_bigtreetown", "BGM_bigtreetown2", kLooping);
    case 54:
      return Loop("BGM_dry_swamp");
    case 55:
      return Loop("BGM_cave_norudam");
    case 56:
      return Once("BGM_nokdon");
    case 57:
      return s == 3 || s == 21 ? Once("BGM_angorakingdom") : Once("BGM_angoracity");
    case 58:
      return s == 0 ? Once("BGM_angoracity") : kNone;
    case 60:
      return Once("bgm_nokdon");
    case 61:
      return Loop("BGM_dungeon");
    case 62:
      return Loop("bgm_BlackHill");
    case 63:
      return Loop("bgm_Burning_Ruins");
    case 64:
      return s == 91 ? Loop("BGM_g_castle_lower") : Loop("BGM_silence");
    case 65:
      return Loop("bgm_WesternBorderZone");
    case 67:
      return Loop("bgm_SkyGarden");
    case 68:
      return Loop("BGM_GreateWaterfall");
    case 77:
      return Once("bgm_cashmall");
    case 99:
      if (s == 1) return Loop("BGM_chungumgwan");
      if (s == 2) return Loop("BGM_hanyacastle");
      return kNone;
    case 100:
      if (s == 41 || s == 42) return Loop("bgm_e_christ1");
      if (InBand(s, 10, 29) || s == 40 || s == 43) return Loop("bgm_yeongrimtavern");
      if (s == 44) return Loop("BGM_hanyasea1");
      return kNone;
    case 101:
      if (s == 1 || s == 2) return Loop("WeddingWaitingroom");
      if (s == 3) return Loop("WeddingHall");
      return kNone;
    case 103:
      if (InBand(s, 1, 3)) return Loop("WhisperOfMonsterWaitingRoom");
      if (InBand(s, 11, 15)) return Loop("WhisperOfMonsterRoom");
      return kNone;
    case 105:
      return Once("BGM_WarZone2");
    case 106:
      return s == 1 || s == 2 ? Once("BGM_angorakingdom") : Once("BGM_WarZone2");
    case 110:
      return InBand(w, 61, 68) ? Once("BGM_WarZone2") : kNone;
    case 199:
      return Loop("BGM_hellgate");
    default:
      return kNone;
  }
}

// The name must not be null, since it is appended to a std::string; PlayMapBgm checks the chosen
// name before coming here.
std::string BgmPath(const char* name) {
  return std::string("sound/bgm/") + name + ".mp3";
}

// Starts a looping war track at the options volume. It checks the sound player itself, because
// PlayMapBgm calls the war functions before its own null test.
void PlayFixedBgm(const char* name) {
  if (g_pMSound == nullptr) return;
  const MusicOption option = ReadMusicOption();
  if (option.on) g_pMSound->ChangeMusic(0, BgmPath(name), option.volume, kLooping);
}

}  // namespace

void PlayGuildWarBgm(MyStage& stage) {
  PlayFixedBgm("BGM_WarZone2");
}

void PlayCastleWarBgm(MyStage& stage) {
  PlayFixedBgm("BGM_moungjucastle2");
}

// The first matching rule decides: a playing flash changes nothing, theme 3's band from 70 to 79
// is silent, then guild war, then castle war, and only then the music switch and the theme table.
// Moving a rule changes which one wins when two apply, such as both wars at once.
void PlayMapBgm(MyStage& my_stage, int32_t theme, int32_t stage) {
  if (my_stage.Map().FlashPlaying != 0) return;
  if (theme == 3 && InBand(stage, 70, 79)) {
    if (g_pMSound != nullptr) g_pMSound->StopMusic();
    return;
  }
  if (GuildWarState == 2) {
    PlayGuildWarBgm(my_stage);
    return;
  }
  if (my_stage.War().CastleWarStageValue >= 2) {
    PlayCastleWarBgm(my_stage);
    return;
  }
  if (g_pMSound == nullptr) return;
  const MusicOption option = ReadMusicOption();
  if (!option.on) {
    g_pMSound->StopMusic();
    return;
  }
  // ChooseBgm has no entry for theme 102, so it takes the castle war track here.
  if (theme == 102) {
    PlayCastleWarBgm(my_stage);
  } else {
    const BgmChoice choice = ChooseBgm(my_stage, theme, stage);
    if (choice.stop)
      g_pMSound->StopMusic();
    else if (choice.name != nullptr)
      g_pMSound->ChangeMusic(0, BgmPath(choice.name), option.volume, choice.loop);
  }
  // ChooseBgm returns kNone for these themes, so this is their only start. Unlike PlayGuildWarBgm,
  // it plays the same file once instead of looping it.
  if (InBand(theme, 301, 310) || InBand(theme, 1801, 1840) || InBand(theme, 1971, 1975) ||
      InBand(theme, 2001, 2010))
    g_pMSound->ChangeMusic(0, BgmPath("BGM_WarZone2"), option.volume, kOnce);
}

// Loads the background picture again, from the event's file while an event is on and from the
// project's own file otherwise, then enlarges the view where both it and the picture are smaller
// than the screen.
void ReloadMapBackground(MyStage& stage) {
  if (g_pProject == nullptr) return;
  jMapView* view = g_pProject->GetMapView();
  if (view == nullptr) return;
  const StageState& s = GetStageState();
  // A side counts as on with state 1 to 3 while its phase is 0, or with phase 1 whatever its
  // state. State 2 with phase 0 is on; state 2 with phase 2 is not, unless the other side is on.
  const bool event_on =
      (InBand(stage.Events().EventStateA, 1, 3) && stage.Events().EventPhaseA == 0) ||
      (InBand(stage.Events().EventStateB, 1, 3) && stage.Events().EventPhaseB == 0) ||
      stage.Events().EventPhaseA == 1 || stage.Events().EventPhaseB == 1;
  const std::u16string previous(g_pProject->backgroundName.view());
  std::u16string file = previous;
  jString folder = g_pProject->baseFolder;
  if (event_on) {
    // While an event is on, maps other than theme 42, stages 1 to 5, are left entirely alone,
    // without even a plain reload.
    if (s.CurrentTheme != 42 || !InBand(s.CurrentStage, 1, 5)) return;
    file = kEventBackground;
    folder.Assign(u"./");
  }
  // A leading separator names the working directory, never the file-system root.
  while (!file.empty() && (file.front() == u'\\' || file.front() == u'/')) file.erase(0, 1);
  if (file.empty()) return;
  SceneImageList& images = g_pProject->images;
  // Comes after the early returns, so a call that has nothing to load leaves the list and the
  // picture as they were. From here on the view needs a picture from a new load.
  images.Free();
  jDib16* image = images.LoadImage(folder, file.c_str());
  if (image == nullptr) {
    // The old picture stays.
    if (!previous.empty())
      view->backgroundImage = images.LoadImage(g_pProject->baseFolder, previous.c_str());
    return;
  }
  view->backgroundImage = image;
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  Rect& r = view->viewRect;
  // Height grows only if the view and the picture are both too short. With a screen height of 768,
  // a top of 100 and both 600 high, the bottom becomes 868.
  if (r.Height() < h && image->displayHeight < h) r.bottom = r.top + h;
  if (r.Width() < w && image->displayWidth < w) {
    r.right = r.left + w;
    // Replaces any bottom set just above, so the width rule has to come second. The product is
    // truncated: a width of 1024 gives 716.8, and the bottom lands 716 below the top.
    r.bottom = r.top + static_cast<int32_t>(w * 0.7);
  }
}

void OpenWorldMapView(MyStage& stage) {
  if (stage.StageStarted == 0 || stage.LocalPlayer == nullptr || g_pProject == nullptr ||
      g_pProject->GetMapView() == nullptr || stage.WorldMap().WorldMapSprite == nullptr)
    return;
  const StageState& s = GetStageState();
  if (GetWorldMapPort().EntryName(s.CurrentTheme, s.CurrentStage).empty()) return;
  // Any state but 0 refuses the opening, including the 3 that CloseWorldMapView sets, so the view
  // can't reopen until the state is back at 0.
  if (stage.WorldMap().WorldMapStateA != 0) return;
  stage.WorldMap().WorldMapStateA = 4;
  stage.WorldMap().WorldMapFrame = 0;
  SpriteRect third;
  // Index 2 is the third frame. Without that frame or its rectangle the width keeps its former
  // value; a rectangle from 10 to 210 gives 200.
  if (jSpriteFrame* frame = SpriteSet::GetFrame(stage.WorldMap().WorldMapSprite.get(), 2);
      frame != nullptr && frame->GetRect(&third))
    stage.WorldMap().WorldMapWidth = third.right - third.left;
}

// Sets state 3 rather than 0, whatever the state was before, and clears the map port's target at
// once.
void CloseWorldMapView(MyStage& stage) {
  stage.WorldMap().WorldMapStateA = 3;
  GetWorldMapPort().ClearTarget();
}

}  // namespace vaelmoor
