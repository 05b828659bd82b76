/*
 * Holds the one process-wide table of scene callbacks and wraps some of them with fallbacks, so
 * callers need not test whether a hook is installed. The wrappers read the table on each call, so
 * a hook installed later takes effect at the next call.
 */
#include "world/scene_hooks.h"

#include "core/debug_monitor.h"
#include "net/login_state.h"

namespace vaelmoor {

SceneHooks& GetSceneHooks() {
  static SceneHooks hooks;
  return hooks;
}

void SceneCentreNotice(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b, int32_t ms) {
  if (const auto& hook = GetSceneHooks().add_centre_notice) hook(text, r, g, b, ms);
}

void SceneMainNotice(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b, int32_t ms) {
  if (const auto& hook = GetSceneHooks().add_main_notice) hook(text, r, g, b, ms);
}

void ScenePostMonitorCode(int32_t code, std::u16string_view text) {
  // An installed hook takes the code alone; the monitor's list is not written as well.
  if (const auto& hook = GetSceneHooks().post_monitor_code) {
    hook(code, text);
    return;
  }
  // Without a monitor window the code and its text go to the monitor's list.
  if (g_pDebugMonitor != nullptr) {
    DebugMonitor::LogW(g_pDebugMonitor, u"[%d] %s", code, std::u16string(text));
  }
}

int32_t SceneAccountLevel() {
  if (const auto& hook = GetSceneHooks().account_level) return hook();
  return AccountLevel.load();
}

int32_t SceneMyCharacterId() {
  if (const auto& hook = GetSceneHooks().my_character_id) return hook();
  return 0;
}

std::array<int8_t, 4> SceneEventStateBytes() {
  if (const auto& hook = GetSceneHooks().event_state_bytes) return hook();
  return {0, 0, 0, 0};
}

// A hook that returns 0 yields 0; the fallback stands in only for an empty function.
int32_t SceneHookValue(const std::function<int32_t()>& hook, int32_t fallback) {
  return hook ? hook() : fallback;
}

}  // namespace vaelmoor
