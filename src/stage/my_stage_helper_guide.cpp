// The helper guide at the right edge of the screen (made on first use, its look following the
// character kind, placed above the buff rows) and the two world-map panels' slide states with
// their hover tests.

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "objects/game_object.h"
#include "platform/format.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "stage/world_map_panel_port.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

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
  if (expanded == 0) return 0;
  const CGUIDialog* bar = FindDialog(18621);
  if (bar == nullptr) return 0;
  auto value = [bar](uint32_t id) {
    const auto* slot = dynamic_cast<const CGUISlot*>(bar->GetControl(id, kGuiSlot));
    return slot != nullptr ? slot->ContentId : 0;
  };
  if (bar->GetControl(18646, kGuiSlot) != nullptr) return value(18643) > 0 ? 3 : 0;
  if (bar->GetControl(18634, kGuiSlot) != nullptr) return value(18629) > 0 ? 2 : 0;
  if (bar->GetControl(18622, kGuiSlot) != nullptr) return value(18622) > 0 ? 1 : 0;
  return 0;
}

// The helper sprite entry of a character kind; -1 keeps the current sprite.
int32_t HelperEntry(int32_t kind) {
  if (kind >= 0 && kind <= 5) return kind;
  if (kind == 7 || kind == 8 || kind == 10) return 6;
  if (kind == 11) return 7;
  return -1;
}

// One slide step toward `width` (opening) or 0 (shutting): the step halves, at least 2.
int32_t HalfStep(int32_t& step) {
  const int32_t d = step / 2;
  step = d < 2 ? 2 : d;
  return step;
}

}  // namespace

void MyStage::UpdateHelperGuide() {
  // The sprites are loaded by the first attempt only; while the guide stays uncreated the motion
  // file is tried again on every frame, as long as the first sprite is there (without it no guide
  // can be made, and a new attempt would show the missing files' boxes on every frame).
  if (!HelperObject && !HelperSpritesTried) {
    HelperSpritesTried = true;
    for (size_t i = 0; i < HelperSprites.size(); ++i) {
      const std::u16string name = FormatW(u"helper_npc%d.spr", static_cast<int32_t>(i + 1));
      if (!LoadUISprite(HelperSprites[i], name)) HelperSprites[i].reset();
    }
  }
  if (!HelperObject && HelperSprites[0]) {
    HelperMotions = std::make_unique<jMotionSet>();
    if (!LoadMotionSetInto(*HelperMotions, u"./Image/Ui/Motion/helper.mot")) HelperMotions.reset();
    if (HelperSprites[0] && HelperMotions) {
      HelperObject = std::make_unique<jObject>();
      HelperObject->sprite = HelperSprites[0].get();
      HelperObject->motionSet = HelperMotions.get();
      HelperObject->SetMotion(0);
      HelperObject->SetFrame(0);
      HelperObject->typeId = 0;
      HelperObject->inUse = 1;
      HelperObject->active = 1;
      HelperObject->SetVisible(0);
    }
  }
  bool all = HelperObject != nullptr && HelperMotions != nullptr;
  for (const std::unique_ptr<jSprite>& sprite : HelperSprites) all = all && sprite != nullptr;
  if (all) {
    const int32_t kind = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().job1 : 0;
    if (const int32_t entry = HelperEntry(kind); entry >= 0)
      HelperObject->sprite = HelperSprites[static_cast<size_t>(entry)].get();
    const CGUIDialog* panel = FindDialog(18609);
    const int32_t bar_top = panel != nullptr ? panel->y : 0;
    HelperY = bar_top - 20 - 32 * ShownBuffRows(BuffPanelExpanded);
    int32_t w = 0, h = 0;
    FrameSize(HelperSprites[0].get(), 0, w, h);
    HelperX = GetScreenWidth() + 15 - w;
    HelperBox = {HelperX - w / 3, HelperY - h / 3, HelperX + w / 3, HelperY + h / 3};
    HelperObject->SetPos(HelperX, HelperY);
  }
  if (HelperObject) {
    if (HelperObject->IsLastFrame() && HelperObject->GetDelay() <= 0) HelperObject->SetVisible(1);
    HelperObject->Process();
  }
}

void MyStage::UpdateWorldMapPanels() {
  WorldMapPanelPort& view = GetWorldMapPanelPort();
  const int32_t mouse_x = MouseX.load(), mouse_y = MouseY.load();
  int32_t local_w = 0, local_h = 0;
  const bool local = FrameSize(WorldMapSprite.get(), 2, local_w, local_h);
  auto button_states = [this](int32_t mx, int32_t my, bool with_switch) {
    const int32_t pressed = LeftButtonHeld != 0 ? 2 : 1;
    WorldMapCloseButton = mx >= 528 && mx <= 548 && my >= 9 && my <= 29 ? pressed : 0;
    if (with_switch)
      WorldMapSwitchButton = mx >= 444 && mx <= 508 && my >= 0 && my <= 18 ? pressed : 0;
  };
  // One panel's slide; `other` is the panel that may wait in state 5.
  auto slide = [this, local_w](int32_t& panel, int32_t width, int32_t& other) {
    switch (panel) {
      case 4:
        WorldMapStep -= 70;
        if (WorldMapStep <= 0) {
          panel = 1;
          WorldMapStep = width;
        }
        break;
      case 1:
        WorldMapSlide += HalfStep(WorldMapStep);
        if (WorldMapSlide >= width) {
          WorldMapSlide = width;
          panel = 2;
          WorldMapStep = width;
        }
        break;
      case 3:
        WorldMapSlide -= HalfStep(WorldMapStep);
        if (WorldMapSlide <= 0) {
          WorldMapSlide = 0;
          panel = 0;
          WorldMapStep = local_w;
          if (other == 5) other = 4;
        }
        break;
      default:
        break;
    }
  };
  if (local) {
    const int32_t mx = mouse_x - (GetScreenWidth() / 2 - local_w / 2);
    const int32_t my = mouse_y - (GetScreenHeight() / 2 - local_h / 2);
    const bool sliding_open = WorldMapStateA == 1;
    if (sliding_open) view.SetHighlightedEntry(-1);
    slide(WorldMapStateA, local_w, WorldMapStateB);
    if (sliding_open && WorldMapStateA == 2) WorldMapEntryFound = 0;
    if (WorldMapStateA == 2) {
      if (++WorldMapBlink >= 80) WorldMapBlink = 0;
      const int32_t area =
          view.Area() == -1 && g_pProject != nullptr ? g_pProject->theme : view.Area();
      const int32_t stage = g_pProject != nullptr ? g_pProject->stage : 0;
      bool marked = false;
      const bool found = view.FindEntry(area, stage, mx, my, marked);
      WorldMapEntryFound = found ? 1 : 0;
      if (found && marked && WorldMapEntryFrames < 9) ++WorldMapEntryFrames;
      if (!found) WorldMapEntryFrames = 0;
      button_states(mx, my, true);
    }
  }
  int32_t total_w = 0, total_h = 0;
  if (FrameSize(WorldMapTotalSprite.get(), 0, total_w, total_h)) {
    const int32_t mx = mouse_x - (GetScreenWidth() / 2 - total_w / 2);
    const int32_t my = mouse_y - (GetScreenHeight() / 2 - total_h / 2);
    slide(WorldMapStateB, total_w, WorldMapStateA);
    if (WorldMapStateB == 2) {
      if (++WorldMapBlink >= 80) WorldMapBlink = 0;
      if (WorldMapSprite) TotalMapHoverArea = view.GetAreaPixel(mx, my);
      button_states(mx, my, false);
    }
  }
}

}  // namespace vaelmoor
