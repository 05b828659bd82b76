// The helper guide at the right edge of the screen (made on first use, its look following the
// character kind, placed above the buff rows) and the two world-map panels' slide states with
// their hover tests.

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/world_map_port.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/hud_bar_ids.h"
#include "objects/game_object.h"
#include "platform/format.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Keeps two pieces of stage UI up to date: the helper guide at the right edge, and the sliding
// world-map panels. The guide path builds its object once, then each call picks a sprite by
// character kind, recomputes its place from the skill strip and buff rows, and steps its motion.
// The map path runs both panels through one slide routine over a shared offset, step and blink
// counter, so a panel can wait until the other has shut. Both take sizes from sprite frames; a
// failed size lookup leaves the caller's values untouched, so callers start them at 0.
bool FrameSize(jSprite* sprite, int32_t frame, int32_t& w, int32_t& h) {
  if (sprite == nullptr) return false;
  jSpriteFrame* f = sprite->Frame(frame);
  SpriteRect box;
  if (f == nullptr || !f->GetRect(&box)) return false;
  w = box.right - box.left;
  h = box.bottom - box.top;
  return true;
}

// The buff rows the buff bar shows, from its slot controls (0 while the panel is collapsed).
int32_t ShownBuffRows(uint8_t expanded) {
  // A collapsed panel takes no room, so the guide drops back to just above the strip.
  if (expanded == 0) return 0;
  const CGUIDialog* bar = FindDialog(kBuffBarDialogId);
  if (bar == nullptr) return 0;
  // An absent control, or one that is not a slot, counts as empty (0).
  auto value = [bar](uint32_t id) {
    const auto* slot = dynamic_cast<const CGUISlot*>(bar->GetControl(id, kGuiSlot));
    return slot != nullptr ? slot->ContentId : 0;
  };
  // The highest of these cells that exists tells which layout the bar has, and the rows count only
  // if that layout's test slot is filled. With 18646 present and 18643 empty the result is 0; the
  // smaller layouts are not tried.
  if (bar->GetControl(18646, kGuiSlot) != nullptr) return value(18643) > 0 ? 3 : 0;
  if (bar->GetControl(18634, kGuiSlot) != nullptr) return value(18629) > 0 ? 2 : 0;
  if (bar->GetControl(kBuffBarFirstCell, kGuiSlot) != nullptr)
    return value(kBuffBarFirstCell) > 0 ? 1 : 0;
  return 0;
}

// The helper sprite entry of a character kind; -1 keeps the current sprite.
int32_t HelperEntry(int32_t kind) {
  // The result indexes HelperSprites, whose files are numbered from 1: kind 8 gives entry 6,
  // helper_npc7.spr. Kinds 6, 9 and those above 11 fall through to -1.
  if (kind >= 0 && kind <= 5) return kind;
  if (kind == 7 || kind == 8 || kind == 10) return 6;
  if (kind == 11) return 7;
  return -1;
}

// One slide step toward `width` (opening) or 0 (shutting): the step halves, at least 2.
int32_t HalfStep(int32_t& step) {
  // Without the floor of 2, integer halving would reach 0 short of the goal. From 400 the steps
  // are 200, 100, 50, 25, 12, 6, 3, 2, 2, which add up to exactly 400 in nine calls.
  const int32_t d = step / 2;
  step = d < 2 ? 2 : d;
  return step;
}

}  // namespace

void UpdateHelperGuide(MyStage& stage) {
  // The sprites are loaded by the first attempt only; while the guide stays uncreated the motion
  // file is tried again on every frame, as long as the first sprite is there (without it no guide
  // can be made, and a new attempt would show the missing files' boxes on every frame).
  if (!stage.WorldMap().QuestMarker && !stage.WorldMap().HelperSpritesTried) {
    // Set ahead of the loads, so a failed load still counts as the one attempt.
    stage.WorldMap().HelperSpritesTried = true;
    for (size_t i = 0; i < stage.WorldMap().HelperSprites.size(); ++i) {
      const std::u16string name = FormatW(u"helper_npc%d.spr", static_cast<int32_t>(i + 1));
      // A failed entry is left null; the check for a full sprite set further down relies on that.
      if (!LoadUISprite(stage.WorldMap().HelperSprites[i], name))
        stage.WorldMap().HelperSprites[i].reset();
    }
  }
  // Creation needs only the first sprite and the motions. The other sprites matter later, for
  // placement and for the look by kind.
  if (!stage.WorldMap().QuestMarker && stage.WorldMap().HelperSprites[0]) {
    stage.WorldMap().HelperMotions = std::make_unique<jMotionSet>();
    if (!LoadMotionSetInto(*stage.WorldMap().HelperMotions, u"./Image/Ui/Motion/helper.mot"))
      stage.WorldMap().HelperMotions.reset();
    if (stage.WorldMap().HelperSprites[0] && stage.WorldMap().HelperMotions) {
      stage.WorldMap().QuestMarker = std::make_unique<jObject>();
      // The object gets raw pointers; HelperSprites and HelperMotions keep ownership and must
      // outlive their use by the marker.
      stage.WorldMap().QuestMarker->sprite = stage.WorldMap().HelperSprites[0].get();
      stage.WorldMap().QuestMarker->motionSet = stage.WorldMap().HelperMotions.get();
      stage.WorldMap().QuestMarker->SetMotion(0);
      stage.WorldMap().QuestMarker->SetFrame(0);
      stage.WorldMap().QuestMarker->typeId = 0;
      stage.WorldMap().QuestMarker->inUse = 1;
      stage.WorldMap().QuestMarker->active = 1;
      // Starts hidden; the end of this function shows it once its motion has reached the last
      // frame.
      stage.WorldMap().QuestMarker->SetVisible(0);
    }
  }
  // The slot dialogs' select box animates here, whether or not a dialog shows it.
  if (g_pProject != nullptr && g_pProject->SelectBoxObject != nullptr)
    g_pProject->SelectBoxObject->Process();
  // Placement needs the marker, the motions and every sprite. If one sprite is missing, the guide
  // keeps its first sprite and is not moved here.
  bool all = stage.WorldMap().QuestMarker != nullptr && stage.WorldMap().HelperMotions != nullptr;
  for (const std::unique_ptr<jSprite>& sprite : stage.WorldMap().HelperSprites)
    all = all && sprite != nullptr;
  if (all) {
    // Without an own state kind 0 is used, which selects the first sprite.
    const int32_t kind = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().job1 : 0;
    if (const int32_t entry = HelperEntry(kind); entry >= 0)
      stage.WorldMap().QuestMarker->sprite =
          stage.WorldMap().HelperSprites[static_cast<size_t>(entry)].get();
    const CGUIDialog* panel = FindDialog(kSkillIconStripDialogId);
    const int32_t bar_top = panel != nullptr ? panel->y : 0;
    // Each shown buff row lifts the guide by 32 pixels: a strip top of 600 with 2 rows gives 600 -
    // 20 - 64 = 516. Without the strip dialog the top counts as 0.
    stage.WorldMap().HelperY =
        bar_top - 20 - 32 * ShownBuffRows(stage.WorldMap().BuffPanelExpanded);
    int32_t w = 0, h = 0;
    // The size comes from the first sprite whatever kind is shown, so a change of look does not
    // shift the guide.
    FrameSize(stage.WorldMap().HelperSprites[0].get(), 0, w, h);
    stage.WorldMap().HelperX = GetScreenWidth() + 15 - w;
    // The click area reaches a third of the sprite to each side of the position. With w = 90 on a
    // 1024 wide screen, x is 949 and the area spans 919 to 979.
    stage.WorldMap().QuestTrackerToggleRect = {
        stage.WorldMap().HelperX - w / 3, stage.WorldMap().HelperY - h / 3,
        stage.WorldMap().HelperX + w / 3, stage.WorldMap().HelperY + h / 3};
    stage.WorldMap().QuestMarker->SetPos(stage.WorldMap().HelperX, stage.WorldMap().HelperY);
  }
  if (stage.WorldMap().QuestMarker) {
    // Tested before Process, so it sees the last frame with its delay used up before the motion is
    // stepped again.
    if (stage.WorldMap().QuestMarker->IsLastFrame() &&
        stage.WorldMap().QuestMarker->GetDelay() <= 0)
      stage.WorldMap().QuestMarker->SetVisible(1);
    stage.WorldMap().QuestMarker->Process();
  }
}

void UpdateWorldMapPanels(MyStage& my_stage) {
  // Panel states as the code uses them: 0 shut, 1 opening, 2 open, 3 shutting, 4 counting down
  // before opening, 5 waiting for the other panel to finish shutting.
  WorldMapPort& view = GetWorldMapPort();
  const int32_t mouse_x = MouseX.load(), mouse_y = MouseY.load();
  int32_t local_w = 0, local_h = 0;
  // If this frame has no size, the first panel is skipped altogether and local_w stays 0 in the
  // lambdas below.
  const bool local = FrameSize(my_stage.WorldMap().WorldMapSprite.get(), 2, local_w, local_h);
  // Takes coordinates relative to the panel's top left corner; bounds are inclusive. A button
  // reads 0 off the mouse, 1 under it and 2 under it with the left button held.
  auto button_states = [&my_stage](int32_t mx, int32_t my, bool with_switch) {
    const int32_t pressed = my_stage.MouseData().LeftButtonHeld != 0 ? 2 : 1;
    my_stage.WorldMap().WorldMapCloseButton =
        mx >= 528 && mx <= 548 && my >= 9 && my <= 29 ? pressed : 0;
    if (with_switch)
      my_stage.WorldMap().WorldMapSwitchButton =
          mx >= 444 && mx <= 508 && my >= 0 && my <= 18 ? pressed : 0;
  };
  // One panel's slide; `other` is the panel that may wait in state 5.
  auto slide = [&my_stage, local_w](int32_t& panel, int32_t width, int32_t& other) {
    switch (panel) {
      case 4:
        // In state 4 the step serves as a countdown: 560 takes eight calls at 70 each. It is then
        // reloaded with the width, as the opening slide starts by halving it.
        my_stage.WorldMap().WorldMapStep -= 70;
        if (my_stage.WorldMap().WorldMapStep <= 0) {
          panel = 1;
          my_stage.WorldMap().WorldMapStep = width;
        }
        break;
      case 1:
        my_stage.WorldMap().WorldMapSlide += HalfStep(my_stage.WorldMap().WorldMapStep);
        if (my_stage.WorldMap().WorldMapSlide >= width) {
          // The last step may overshoot, so the offset is pinned to the width and the step
          // reloaded for the later shutting slide.
          my_stage.WorldMap().WorldMapSlide = width;
          panel = 2;
          my_stage.WorldMap().WorldMapStep = width;
        }
        break;
      case 3:
        my_stage.WorldMap().WorldMapSlide -= HalfStep(my_stage.WorldMap().WorldMapStep);
        if (my_stage.WorldMap().WorldMapSlide <= 0) {
          my_stage.WorldMap().WorldMapSlide = 0;
          panel = 0;
          // Whichever panel has shut, the step is loaded with the first panel's width, which is
          // also the countdown length for a panel leaving state 5.
          my_stage.WorldMap().WorldMapStep = local_w;
          // When the first panel shuts, the second is slid later in the same call and already
          // takes off its first 70. The other way round, the countdown starts on the next call.
          if (other == 5) other = 4;
        }
        break;
      default:
        break;
    }
  };
  if (local) {
    // Turns the mouse position into panel coordinates, the panel being centred on the screen.
    const int32_t mx = mouse_x - (GetScreenWidth() / 2 - local_w / 2);
    const int32_t my = mouse_y - (GetScreenHeight() / 2 - local_h / 2);
    // Read before the slide, which can move the state from 1 to 2 within this call.
    const bool sliding_open = my_stage.WorldMap().WorldMapStateA == 1;
    if (sliding_open) view.SetHighlightedEntry(-1);
    slide(my_stage.WorldMap().WorldMapStateA, local_w, my_stage.WorldMap().WorldMapStateB);
    if (sliding_open && my_stage.WorldMap().WorldMapStateA == 2)
      my_stage.WorldMap().WorldMapEntryFound = 0;
    if (my_stage.WorldMap().WorldMapStateA == 2) {
      // The counter runs from 0 to 79 and is shared with the other panel.
      if (++my_stage.WorldMap().WorldMapBlink >= 80) my_stage.WorldMap().WorldMapBlink = 0;
      // A view area of -1 stands for the theme the player is in.
      const int32_t area =
          view.Area() == -1 && g_pProject != nullptr ? g_pProject->theme : view.Area();
      const int32_t stage = g_pProject != nullptr ? g_pProject->stage : 0;
      bool marked = false;
      const bool found = view.FindEntry(area, stage, mx, my, marked);
      my_stage.WorldMap().WorldMapEntryFound = found ? 1 : 0;
      // Counts up to 9 while a marked entry is under the mouse. An unmarked entry holds the count;
      // leaving all entries clears it.
      if (found && marked && my_stage.WorldMap().WorldMapEntryFrames < 9)
        ++my_stage.WorldMap().WorldMapEntryFrames;
      if (!found) my_stage.WorldMap().WorldMapEntryFrames = 0;
      button_states(mx, my, true);
    }
  }
  int32_t total_w = 0, total_h = 0;
  if (FrameSize(my_stage.WorldMap().WorldMapTotalSprite.get(), 0, total_w, total_h)) {
    const int32_t mx = mouse_x - (GetScreenWidth() / 2 - total_w / 2);
    const int32_t my = mouse_y - (GetScreenHeight() / 2 - total_h / 2);
    // Same routine with the roles swapped, so this panel's shutting can release the first one from
    // state 5.
    slide(my_stage.WorldMap().WorldMapStateB, total_w, my_stage.WorldMap().WorldMapStateA);
    if (my_stage.WorldMap().WorldMapStateB == 2) {
      if (++my_stage.WorldMap().WorldMapBlink >= 80) my_stage.WorldMap().WorldMapBlink = 0;
      if (my_stage.WorldMap().WorldMapSprite)
        my_stage.WorldMap().TotalMapHoverArea = view.GetAreaPixel(mx, my);
      // This panel passes false, which leaves the switch button's state as it was.
      button_states(mx, my, false);
    }
  }
}

}  // namespace vaelmoor
