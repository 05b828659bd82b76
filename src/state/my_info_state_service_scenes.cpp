// The item-service scenes drawn inside the service window's cells (a glowing backdrop, the
// particles of manager 0 and the effect objects moved by the window's position for their draw),
// the particle layers the status window and the item cells draw, and the level-up event
// window's stamps.

#include <array>
#include <cstdint>

#include "gui/captions_window_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "objects/game_object.h"
#include "objects/object_map_port.h"
#include "objects/round_tenth.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/protect_charm.h"
#include "state/state_state.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

// Paints each item-service scene in a fixed order: DrawServiceScene puts down the glowing
// backdrop, then the layer of particle manager 0, then the active effect objects. The scene
// members choose a SceneLook and pass on the window point, while the particle layer members go
// straight to one manager with the current view rectangle. Managers, effect objects and the glow
// are shared through MyInfoState, and a missing manager makes its draw do nothing.
// DrawLevelUpEventMarks stands apart: it works from g_StateState and its own dialog, and changes
// button visibility and text as well as drawing.
constexpr int32_t kStampSlot = 1112;

// A negative slot means no backdrop; otherwise it indexes the global sprite table. The offsets a
// and b shift only the backdrop, while particles and effect objects use the scene point itself.
struct SceneLook {
  int32_t slot;
  int32_t a;
  int32_t b;
  bool redless;  // the red channel is 0 instead of the glow's grey
};

constexpr SceneLook kSceneA{300, 102, 221, false};
constexpr SceneLook kSceneB{441, 100, 221, false};
constexpr SceneLook kSceneC{353, 102, 226, true};
constexpr SceneLook kSceneD{299, 102, 226, false};
// The window effect layer: the scenes without a backdrop.
constexpr SceneLook kEffectLayer{-1, 0, 0, false};

// Both coordinates go through RoundTenth before the shift, so a move by +x and then -x returns an
// object to its rounded place, not to the exact value it had.
void MoveBy(jObject& o, double dx, double dy) {
  o.SetPos(RoundTenth(o.GetX()) + dx, RoundTenth(o.GetY()) + dy);
}

void DrawManager(ParticleManager* manager, int32_t x, int32_t y) {
  if (manager == nullptr) return;
  const Rect view = GetObjectMapPort().GetViewRect();
  manager->DrawLayer(&view, 0, 255, 255, 255, x, y);
}

void DrawServiceScene(MyInfoState& state, const SceneLook& look, int32_t x, int32_t y) {
  OwnEffects& effects = state.Effects();
  ParticleManager* particles = effects.particleManagers[0].get();
  // Without manager 0 the whole scene is skipped, backdrop and effect objects included.
  if (particles == nullptr) return;
  jSprite* backdrop =
      look.slot >= 0 ? &GlobalSpriteTable()[static_cast<size_t>(look.slot)] : nullptr;
  // Only the low byte of the glow counts. A glow of 0x80 gives 0xFF808080, or 0xFF008080 for a
  // redless look; alpha stays at 0xFF.
  const uint32_t g = static_cast<uint32_t>(state.Display().service.serviceGlow) & 0xFFu;
  const uint32_t colour = 0xFF000000u | (look.redless ? 0u : g << 16) | g << 8 | g;
  // Frame 1 is the one drawn, so the sprite needs at least two frames.
  if (backdrop != nullptr && backdrop->frameCount >= 2) {
    const int32_t bx = x + look.a;
    const int32_t by = y + look.b;
    constexpr std::array<std::array<int32_t, 2>, 4> kOffsets{{{0, 0}, {0, 2}, {2, 0}, {2, 2}}};
    for (const auto& d : kOffsets)
      backdrop->DrawFrameEx2(1, bx + d[0], by + d[1], 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  }
  DrawManager(particles, x, y);
  const Rect view = GetObjectMapPort().GetViewRect();
  for (jObject& o : effects.effectObjects) {
    if (o.active == 0 || !o.IsInViewRect(view.left, view.top, view.right, view.bottom)) continue;
    // The window point is added for this draw only. Without the opposite move afterwards the
    // objects would drift by x and y on every frame.
    MoveBy(o, x, y);
    o.Draw(view, -1);
    MoveBy(o, -x, -y);
  }
}

}  // namespace

void MyInfoState::DrawServiceSceneA(int32_t x, int32_t y) {
  DrawServiceScene(*this, kSceneA, x, y);
  // The charm plays at a fixed place of the item-service window, not at the scene's point.
  const CGUIDialog* service = FindDialog(kCaptionsDialogId);
  GetProtectCharm().StepAnimation(service != nullptr ? service->x : 0,
                                  service != nullptr ? service->y : 0);
}

void MyInfoState::DrawServiceSceneB(int32_t x, int32_t y) {
  DrawServiceScene(*this, kSceneB, x, y);
}

// Same look as scene A, but without the StepAnimation call, so this draw leaves the charm where it
// is.
void MyInfoState::DrawServiceSceneA2(int32_t x, int32_t y) {
  DrawServiceScene(*this, kSceneA, x, y);
}

void MyInfoState::DrawServiceSceneC(int32_t x, int32_t y) {
  // AnimateRequest301 zeroes this start value once it has sent its request, which also ends the
  // scene.
  if (Display().service.request301.start == 0) return;
  DrawServiceScene(*this, kSceneC, x, y);
}

void MyInfoState::DrawServiceSceneD(int32_t x, int32_t y) {
  DrawServiceScene(*this, kSceneD, x, y);
}

void DrawWindowEffectLayer(MyInfoState& state, int32_t x, int32_t y) {
  DrawServiceScene(state, kEffectLayer, x, y);
}

void MyInfoState::DrawParticleLayer3(int32_t x, int32_t y) {
  DrawManager(Effects().particleManagers[3].get(), x, y);
}

void MyInfoState::DrawParticleLayer5(int32_t x, int32_t y) {
  DrawManager(Effects().particleManagers[5].get(), x, y);
}

void MyInfoState::DrawParticleLayer6(int32_t x, int32_t y) {
  DrawManager(Effects().particleManagers[6].get(), x, y);
}

// With show set, first chooses between manager 2 (first is 0) and manager 1 (any other value),
// drawn at x, y. With show 0, manager 1 is drawn tinted and both x, y and first are ignored.
void MyInfoState::DrawParticleLayer12(int32_t x, int32_t y, int8_t show, int8_t first) {
  auto& managers = Effects().particleManagers;
  if (show != 0) {
    DrawManager(managers[first == 0 ? 2 : 1].get(), x, y);
    return;
  }
  if (ParticleManager* manager = managers[1].get()) {
    const Rect view = GetObjectMapPort().GetViewRect();
    manager->DrawLayerTinted(&view, 0, 255, 255, 255, -1);
  }
}

void MyInfoState::DrawParticleLayer4Tinted(int32_t /*x*/, int32_t /*y*/) {
  if (ParticleManager* manager = Effects().particleManagers[4].get()) {
    const Rect view = GetObjectMapPort().GetViewRect();
    manager->DrawLayerTinted(&view, 0, 255, 255, 255, -1);
  }
}

void DrawLevelUpEventMarks() {
  CGUIDialog* window = FindDialog(kEventIntegrationDialogId);
  if (window == nullptr) return;
  jSprite& stamp = GlobalSpriteTable()[static_cast<size_t>(kStampSlot)];
  const auto& states = g_StateState.levelUpEventStates;
  for (int32_t k = 0; k < static_cast<int32_t>(states.size()); ++k) {
    const uint8_t s = states[static_cast<size_t>(k)];
    // Stamps stand five to a row, 110 pixels apart: k = 7 lands in column 2 of the second row, at
    // window offset (475, 420). The stamp comes before the button lookup, so a missing button
    // doesn't suppress it.
    if (s == 2)
      stamp.DrawFrameEx(0, window->x + 255 + 110 * (k % 5), window->y + (k < 5 ? 230 : 420), 1,
                        1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    CGUIButton* reward = window->GetButton(kEventFirstGradeButton + static_cast<uint32_t>(k));
    if (reward == nullptr) continue;
    // State 1 shows the reward button, 0 and 2 hide it, and any other value leaves its visibility
    // as it was.
    if (s == 1) reward->visible = 1;
    if (s == 0 || s == 2) reward->visible = 0;
  }
  if (CGUIStatic* level = window->GetStatic(kEventLevel)) {
    const int32_t shown = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
    level->SetText(FormatW(u"%d", shown).c_str());
  }
}

}  // namespace vaelmoor
