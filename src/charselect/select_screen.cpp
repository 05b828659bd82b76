// The select screen's resources, its scene objects and the per-frame scene step.
#include <algorithm>
#include <cmath>

#include "charselect/character_list_port.h"
#include "charselect/my_char_select.h"
#include "charselect/project_select_scene.h"
#include "charselect/select_scene.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "device/sound_front_ends.h"
#include "device/sound_player.h"
#include "objects/game_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "world/particle_manager.h"

namespace vaelmoor {

namespace {

// Loads and frees the images of the select screen, creates its panel objects and steps the scene
// behind the panels. LoadScreenResources goes from motion sets to project to panels, since each
// stage needs the one before; ReleaseScreenResources undoes it. StepScenePools does the frame's
// work in two passes told apart by its argument, and shares with StepMovers the job of moving the
// scenery. Objects belong to the scene's pools, while their sprites are held by the members here.
constexpr char kSelectProject[] = "./Data/Project/login.prj";

// Slot layout: three slots a page round centre x 530, 200 apart, standing at y 529, with
// margins left 50, top 80, right 50, bottom 5.
constexpr int32_t kSlotCentreX = 530;
// Distance between neighbouring columns, which puts the three slots of a page at x 330, 530 and
// 730.
constexpr int32_t kSlotSpacing = 200;
constexpr int32_t kSlotStandY = 529;
constexpr int32_t kSlotMarginLeft = 50;
constexpr int32_t kSlotMarginTop = 80;
constexpr int32_t kSlotMarginRight = 50;
constexpr int32_t kSlotMarginBottom = 5;

// The drifting scenery groups of the select project.
struct MoverGroup {
  // The map-object kind the group lives in. The kind and group index passed to StepMovers have to
  // agree with it, as in StepMovers(8, 3) for the fourth group.
  int32_t kind;
  // Unused places hold 0, which InGroup rules out as an id.
  int32_t ids[3];
  float speed;
};
constexpr MoverGroup kGroupA{2, {3311045, 3311059, 3311060}, 0.75f};
constexpr MoverGroup kGroupB{4, {3311047, 0, 0}, 0.25f};
constexpr MoverGroup kGroupC{3, {3311044, 3311057, 3311058}, 2.0f};
constexpr MoverGroup kGroupD{8, {3311046, 0, 0}, 2.0f};

// Without the test for 0, an object with id 0 would match the filler entries of the groups that
// have a single id.
bool InGroup(const MoverGroup& group, int32_t id) {
  return id != 0 && (id == group.ids[0] || id == group.ids[1] || id == group.ids[2]);
}

// Rule H (through SetAction) or rule M (through SetMotion) at the stored mouse position.
void HoverRule(SelectScene* scene, jObject* o, bool by_motion) {
  const bool hit = scene->HitTest(*o, MouseX.load(), MouseY.load());
  const int32_t motion = o->GetMotion();
  const auto select = [&](int32_t m) {
    if (by_motion)
      o->SetMotion(m);
    else
      o->SetAction(m);
  };
  if (hit) {
    if (motion != 1 && motion != 2) select(1);
  } else if (motion != 0) {
    select(0);
  }
}

}  // namespace

// Works for slots of any page: slot 3 falls in column 0 at x 330 and gives the rectangle 280, 449,
// 380, 534.
Rect CharacterSlotHitRect(int32_t slot) {
  // Adding 3 before the second remainder keeps negative slots in range: -1 % 3 is -1 in C++, which
  // becomes column 2.
  const int32_t column = ((slot % 3) + 3) % 3;
  const int32_t x = kSlotCentreX + (column - 1) * kSlotSpacing;
  return Rect{x - kSlotMarginLeft, kSlotStandY - kSlotMarginTop, x + kSlotMarginRight,
              kSlotStandY + kSlotMarginBottom};
}

Point CharacterSlotStandPoint(int32_t slot) {
  const int32_t column = ((slot % 3) + 3) % 3;
  return Point{kSlotCentreX + (column - 1) * kSlotSpacing, kSlotStandY};
}

// The replacing loaders empty the slot first and show the load-fail message themselves.
bool MyCharSelect::ReloadSprite(std::unique_ptr<jSprite>& slot, const std::u16string& name) {
  return LoadUISprite(slot, name) && slot;
}

bool MyCharSelect::ReloadMotionSet(std::unique_ptr<jMotionSet>& slot, const std::u16string& path) {
  return LoadMotionSet(slot, path) && slot;
}

void MyCharSelect::LoadSelectProject() {
  LoadSelectSceneProject(kSelectProject);
}

// Motion sets come first because buttons are skipped without them, and the project comes before
// RegisterGuiCallbacks because the buttons are placed in its scene.
void MyCharSelect::LoadScreenResources() {
  ReloadMotionSet(motion_2btn_, u"./Image/Ui/Motion/2btn.mot");
  ReloadMotionSet(motion_3btn_, u"./Image/Ui/Motion/3btn.mot");
  ReloadSprite(side_left_, u"CCharOtnL.spr");
  ReloadSprite(side_right_, u"CCharOtnR.spr");
  LoadSelectProject();
  ReloadSprite(intro_image_, u"Review_Image.spr");
  RegisterGuiCallbacks();
  ReloadSprite(channel_row_image_, u"static_channel_ratebox.spr");
  ReloadSprite(arrow_back_, u"static_arrowback.spr");
  ReloadSprite(slot_back_, u"static_charslotback.spr");
  ReloadSprite(event_logo_, u"Event_logo.spr");
  ReloadSprite(event_slot_mark_, u"charSlotEvent.spr");
  static constexpr const char16_t* kKeypad[] = {u"Second_Main.spr", u"Static_menu.spr",
                                                u"btn_SecondOK.spr", u"btn_SecondCancle.spr"};
  keypad_sprites_.clear();
  const auto load_keypad = [&](const std::u16string& name) {
    // The entry is added before loading, so a failed file leaves an empty place and the indexes
    // hold: 0..3 are the named images, 4..13 the digits 0 to 9, and 14 the backspace.
    keypad_sprites_.emplace_back();
    ReloadSprite(keypad_sprites_.back(), name);
  };
  for (const char16_t* name : kKeypad) load_keypad(name);
  for (int32_t i = 0; i <= 9; ++i) load_keypad(Utf8ToUtf16(FormatA("btn_number%d.spr", i)));
  load_keypad(u"btn_backspace.spr");
  // A shown second-password dialog keeps its background across a rebuild of the screen.
  if (second_password_dialog_.visible) second_password_dialog_.sprite = keypad_sprites_[0].get();
}

// Also needed before a rebuild of the screen. The dialog's visible flag is left alone, which is
// how LoadScreenResources knows to give it its background back.
void MyCharSelect::ReleaseScreenResources() {
  created_ = 0;
  ReleasePanels();
  motion_2btn_.reset();
  motion_3btn_.reset();
  channel_row_image_.reset();
  side_left_.reset();
  side_right_.reset();
  intro_image_.reset();
  arrow_back_.reset();
  slot_back_.reset();
  event_logo_.reset();
  event_slot_mark_.reset();
  keypad_sprites_.clear();
  // The dialog points to a sprite owned by keypad_sprites_, which has just been emptied.
  second_password_dialog_.sprite = nullptr;
}

// Walks the sprites held by the screen and skips empty slots. A sprite member added to the class
// has to be added here as well, or its textures are not set aside with the rest.
void MyCharSelect::SetScreenTexturesAside() {
  const auto aside = [](const std::unique_ptr<jSprite>& sprite) {
    if (sprite) sprite->SetTexturesAside();
  };
  for (const std::unique_ptr<jSprite>* sprite : {&side_left_,
                                                 &side_right_,
                                                 &intro_image_,
                                                 &channel_row_image_,
                                                 &arrow_back_,
                                                 &slot_back_,
                                                 &event_logo_,
                                                 &event_slot_mark_,
                                                 &caption_list_,
                                                 &server_mark_,
                                                 &server_button_back_,
                                                 &server_button_,
                                                 &second_setup_,
                                                 &second_clear_,
                                                 &channel_dialog_,
                                                 &selected_server_list_,
                                                 &channel_state_list_,
                                                 &channel_exp_board_,
                                                 &connect_button_,
                                                 &finish_button_,
                                                 &go_back_button_,
                                                 &empty_slot_,
                                                 &emblems_,
                                                 &character_info_,
                                                 &seal_,
                                                 &delete_info_,
                                                 &cancel_deletion_sprite_,
                                                 &group_background_,
                                                 &job_background_,
                                                 &job_descriptions_,
                                                 &job_boys_,
                                                 &job_girls_,
                                                 &setup_background_,
                                                 &setup_properties_})
    aside(*sprite);
  for (const std::unique_ptr<jSprite>& sprite : keypad_sprites_) aside(sprite);
  for (const std::unique_ptr<jSprite>& sprite : channel_buttons_) aside(sprite);
  for (const std::unique_ptr<jSprite>& sprite : character_buttons_) aside(sprite);
  for (const Figure* figure : {&position_mark_, &wings_, &cancel_deletion_, &setup_mark_})
    aside(figure->sprite);
}

// Returns null without a scene or when the scene could make no object, so callers test the result
// before changing it. The object comes back in use and with its motion started.
jObject* MyCharSelect::CreatePanelObject(jSprite* sprite, jMotionSet* motionSet, int32_t objectId,
                                         int32_t motion, int32_t x, int32_t y, int32_t kind,
                                         int32_t extra) {
  SelectScene* scene = Scene();
  if (scene == nullptr) return nullptr;
  jObject* o = scene->CreateMapObject(sprite, motionSet, objectId, motion, x, y, kind, extra);
  if (o == nullptr) return nullptr;
  o->inUse = 1;
  o->SetAction(motion);
  return o;
}

// Runs the object's view step before the hit test, so the test works on its state for the current
// view. A probe therefore changes the object and is not a plain query.
bool MyCharSelect::ProbeObject(jObject* object, int32_t x, int32_t y) {
  SelectScene* scene = Scene();
  if (object == nullptr || scene == nullptr) return false;
  object->ProcessInView(scene->ViewRect());
  return scene->HitTest(*object, x, y);
}

void MyCharSelect::UpdateAmbience(int32_t step) {
  // The weather and thunder states are never set: the target is always white.
  if (step == 0) {
    tint_ = {255, 255, 255};
    return;
  }
  // Raises each channel by 8 a call and stops at 255: 250 becomes 258 and is cut to 255. From 0 to
  // full takes 32 calls.
  for (int32_t& channel : tint_) channel = std::min(channel + (channel < 255 ? 8 : 0), 255);
}

void MyCharSelect::UpdateAmbientVolume() {
  SelectScene* scene = Scene();
  if (scene == nullptr) return;
  // Turns the camera height into a percentage: y 150 gives 100, y 100 about 91.7 and y -150 gives
  // 50. Larger heights are capped at 100 below.
  float level = static_cast<float>((scene->CameraY() + 450.0) / 600.0 * 100.0);
  level = std::min(level, 100.0f);
  ambient_level_ = level;
  // The level scales the user's effect volume: a volume of 80 at level 50 gives 40. The level is
  // stored even when there is no sound player.
  if (g_pMSound != nullptr)
    g_pMSound->SetEffectVolume(static_cast<int32_t>(CurrentEffectVolume() * 0.01 * level));
}

// Moves the drifting objects of one kind; needs a scene, a group index of 0..3 and the kind that
// belongs to that group.
void MyCharSelect::StepMovers(int32_t kind, int32_t group_index) {
  SelectScene* scene = Scene();
  const MoverGroup* groups[] = {&kGroupA, &kGroupB, &kGroupC, &kGroupD};
  const MoverGroup& group = *groups[group_index];
  const Rect view = scene->ViewRect();
  const Rect world = scene->WorldRect();
  const Rect extent = scene->LayerExtent(kind);
  for (int32_t i = 0; i < scene->MapObjectCount(kind); ++i) {
    jObject* o = scene->MapObject(kind, i);
    if (o == nullptr || o->inUse == 0) continue;
    if (!InGroup(group, o->typeId)) {
      // Kinds 2 and 8 step their other objects against their layer extent.
      if (kind == 2 || kind == 8) o->ProcessInView(extent);
      continue;
    }
    o->ProcessInView(group_index == 0 || group_index == 2 ? extent : view);
    // The group's speed is the step UpdateMoveTarget advances by; the walk speed would leave
    // the step at 0, and every mover would jump to its arrival point at once.
    if (o->moveSpeed <= 0.0f) {
      // Happens on the first step of an object, as the speed is positive afterwards. The current
      // place is kept as its home, from which later laps take their height.
      o->SetSpawnPosition(o->GetX(), o->GetY());
      o->moveSpeed = group.speed;
    }
    // Targets and restarts use the home height, not the current one. Otherwise the rise of 30 in
    // groups 0 and 2 would add up lap after lap.
    const double start_y = o->spawnY;
    // An object without a target gets one in this call and starts to move in a later one.
    if (o->targetActive == 0) {
      switch (group_index) {
        case 0:
          o->SetMoveTarget(static_cast<float>(extent.right + 150),
                           static_cast<float>(start_y - 30.0));
          break;
        case 1:
          o->SetMoveTarget(static_cast<float>(world.left + 700), static_cast<float>(start_y));
          break;
        case 2:
          o->SetMoveTarget(static_cast<float>(extent.right + 50),
                           static_cast<float>(start_y - 30.0));
          break;
        default:
          o->SetMoveTarget(static_cast<float>(world.left + 400), static_cast<float>(start_y));
          break;
      }
    } else if (o->UpdateMoveTarget()) {
      // Where a mover starts over once it has reached its target, by group index: index 0 goes
      // back to x -50, index 3 to x 2000.
      static constexpr double kArrivalX[] = {-50.0, 1600.0, 200.0, 2000.0};
      o->SetPos(kArrivalX[group_index], start_y);
    }
  }
}

// Needs a scene. The pass with false steps players, particles, buttons and kinds 1, 2 and 4; the
// pass with true moves the groups of kinds 4, 3 and 8 and clears free objects of kind 7.
void MyCharSelect::StepScenePools(bool after_panel) {
  SelectScene* scene = Scene();
  const Rect view = scene->ViewRect();
  const int32_t buttons = scene->MapObjectCount(kButtonObjectKind);
  if (after_panel) {
    scene->ResetFreeObjects(7);
    StepMovers(4, 1);
    scene->ResetFreeObjects(4);
    StepMovers(3, 2);
    StepMovers(8, 3);
    scene->ResetFreeObjects(8);
    return;
  }
  if (current_panel_ == kPanelJob) {
    for (int32_t i = 0; i < buttons; ++i) {
      jObject* o = scene->MapObject(kButtonObjectKind, i);
      if (o == nullptr || o->inUse == 0 || o->typeId != select_ids::kServer0) continue;
      o->ProcessInView(view);
      HoverRule(scene, o, false);
    }
  }
  UpdateAmbience(1);
  UpdateAmbientVolume();
  const Rect world = scene->WorldRect();
  if (SceneParticles != nullptr)
    SceneParticles->Update(world.right - world.left, world.bottom - world.top,
                           static_cast<int32_t>(scene->CameraX()),
                           static_cast<int32_t>(scene->CameraY()));
  for (int32_t i = 0; i < scene->PlayerCount(); ++i) {
    jObject_Player* p = scene->Player(i);
    if (p == nullptr || p->inUse == 0) continue;
    const int32_t motion = p->GetMotion();
    // Tested before ProcessInView, while the figure still stands on the last frame of its motion.
    if (motion == 5 && p->IsLastFrame() && p->GetDelay() <= 1) {
      if (screen_mode_ == 3) {
        // Changing the mode from 3 to 2 makes the request go out once; a later frame or another
        // figure in motion 5 finds mode 2 and sends nothing.
        GetCharacterListPort().SendCreateMode(0xFF02, character_page_);
        screen_mode_ = 2;
      }
    } else if (motion == 8 && p->IsLastFrame() && p->GetDelay() <= 1) {
      p->SetSpeed(0.0f);
    }
    p->ProcessInView(view);
    // The stop stance of a preview never times out into the stand.
    if (p->GetMotion() == 9) p->m_stopTime = TickCount();
    if (ChapterIndex.load() == kChapterCharacterList && ChapterPhase.load() == 4) {
      // Only the chosen figure sparkles; the others drop what they still show.
      if (p->GetServerId() == selected_slot_) {
        // The remainder test lets the burst through on about half of the frames.
        if (CrtRand() % 2 == 0) p->EmitLookBurst(1, 1, 1.7f);
      } else if (p->m_particles != nullptr) {
        p->m_particles->Clear();
      }
    }
  }
  scene->ResetFreeObjects(1);
  StepMovers(2, 0);
  scene->ResetFreeObjects(2);
  for (int32_t i = 0; i < scene->MapObjectCount(4); ++i) {
    jObject* o = scene->MapObject(4, i);
    if (o != nullptr && o->inUse != 0) o->ProcessInView(view);
  }
  scene->ResetFreeObjects(4);
  for (int32_t i = 0; i < buttons; ++i) {
    jObject* o = scene->MapObject(kButtonObjectKind, i);
    if (o == nullptr || o->inUse == 0) continue;
    const int32_t id = o->typeId;
    if (id == select_ids::kGoBack) {
      o->ProcessInView(view);
      // The button keeps being stepped, but reacts to the mouse only while the selected and
      // remembered servers agree.
      if (selected_server_ == remembered_server_) HoverRule(scene, o, false);
    } else if (id == select_ids::kBackToList || id == select_ids::kConnect || id == 20010 ||
               id == select_ids::kDelete || id == select_ids::kFinish ||
               id == select_ids::kSelectJob || id == select_ids::kCreate2 ||
               id == select_ids::kSecondSetup || id == select_ids::kSecondClear || id == 20053) {
      o->ProcessInView(view);
      HoverRule(scene, o, false);
    } else if (id == select_ids::kCheckName) {
      // On the other panels this button is neither stepped nor hovered, even if it is in use.
      if (current_panel_ == kPanelSetup) {
        o->ProcessInView(view);
        HoverRule(scene, o, false);
      }
    } else if (id >= 20047 && id <= 20050) {
      o->ProcessInView(view);
      HoverRule(scene, o, true);
    }
  }
}

}  // namespace vaelmoor
