/*
 * Configuration steps go as text into one ordered list, while slot, binding, tab and held-action
 * setters change fields that the matching questions read back. Both sort methods log a line in
 * calls, add the code to returned and then rebuild a range of action slots. Steps such as
 * defaults, clear page and reload are just recorded, so the arrays keep their contents afterwards.
 * The constructor fills the arrays with -1 before registering the object, and destruction passes
 * null.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gui/key_config_port.h"

namespace vaelmoor::test {

// A key configuration whose unusable cells, lock mode, tab mode and held action a test sets;
// records the window openings, group sorts, the replies' steps and the working copy's
// clearings and defaults; answers the key names a test sets. Its key binding table is held in
// arrays whose group returns sort as the key configuration's do (`returned` counts them); it
// answers `open`, the key frames of `keyFrames`, `keyPicture` and the quick-slot caption frames
// of `captionFrames`. Installs itself while it lives.
class KeyConfigPortFake : public KeyConfigPort {
 public:
  KeyConfigPortFake() {
    actions.fill(-1);
    bindings.fill(-1);
    SetKeyConfigPort(this);
  }
  ~KeyConfigPortFake() override { SetKeyConfigPort(nullptr); }
  KeyConfigPortFake(const KeyConfigPortFake&) = delete;
  KeyConfigPortFake& operator=(const KeyConfigPortFake&) = delete;

  // A cell is usable unless listed, so an empty set leaves all of them usable, including indexes
  // outside any real range.
  bool QuickSlotCellUsable(int32_t index) override { return unusable.count(index) == 0; }
  int32_t ActionLockMode() override { return lock_mode; }
  void OpenKeyConfigWindow() override { calls.push_back("open"); }
  int32_t TabMode() override { return tab_mode; }
  void SetTabMode(int32_t mode) override { tab_mode = mode; }
  void SortShortcutGroup(int32_t code) override {
    calls.push_back("sort " + std::to_string(code));
    // Noted before the range checks, so a code that belongs to no shortcut group, such as 30, is
    // still recorded though no slot changes.
    returned.push_back(code);
    if (code >= 9 && code <= 13) Sort(67, 71, code, 67);
    if (code >= 14 && code <= 21) Sort(72, 79, code, 72);
  }
  void ApplyKeyConfig() override { calls.push_back("apply"); }
  void RefreshSlotKeys() override { calls.push_back("refresh"); }
  void ReloadKeyConfigFromLive() override { calls.push_back("reload"); }
  void CloseKeyConfigDialog() override { calls.push_back("close"); }
  void SortActionGroup(int32_t code) override {
    calls.push_back("sort action " + std::to_string(code));
    returned.push_back(code);
    // Each pair is both the code range and the slot range of a group. Together they cover 0 to 66
    // without gap or overlap, so a code is sorted into one group at most.
    static constexpr std::array<std::array<int32_t, 2>, 9> kGroups = {
        {{0, 8}, {9, 13}, {14, 31}, {32, 38}, {39, 44}, {45, 50}, {51, 55}, {56, 60}, {61, 66}}};
    for (const auto& g : kGroups)
      if (code >= g[0] && code <= g[1]) Sort(g[0], g[1], code, g[0]);
  }
  void ClearPage() override { calls.push_back("clear page"); }
  void LoadDefaults() override { calls.push_back("defaults"); }
  void OnStageCreate() override { calls.push_back("stage create"); }
  void DrawKeyConfigWindow() override { calls.push_back("draw"); }
  std::u16string_view GetKeyName(int32_t code) override {
    const auto found = key_names.find(code);
    // The view points into the stored string and is valid only while that map entry stays
    // unchanged; an unknown code gives an empty view.
    return found != key_names.end() ? std::u16string_view(found->second) : std::u16string_view();
  }
  // Slots run from 0 to 79 and bindings from 0 to 90. Outside them a read gives -1, the same
  // answer as an empty cell, and a write is dropped.
  int32_t ActionSlot(int32_t e) override { return e >= 0 && e < 80 ? actions[e] : -1; }
  void SetActionSlot(int32_t e, int32_t code) override {
    if (e >= 0 && e < 80) actions[e] = code;
  }
  int32_t KeyBinding(int32_t e) override { return e >= 0 && e < 91 ? bindings[e] : -1; }
  void SetKeyBinding(int32_t e, int32_t code) override {
    if (e >= 0 && e < 91) bindings[e] = code;
  }
  int32_t HeldAction() override { return held; }
  void SetHeldAction(int32_t code) override { held = code; }
  void PutHeldActionDown() override {
    held = -1;
    mark = 0xFFFF;
  }
  bool KeyConfigWindowOpen() const override { return open; }
  int32_t FindKeyFrame(int32_t actionCode) override {
    auto it = keyFrames.find(actionCode);
    // Missing frames answer -1 and not 0, because 0 can be a stored frame number;
    // QuickSlotCaptionFrame follows the same rule.
    return it == keyFrames.end() ? -1 : it->second;
  }
  jSprite* KeyPictureSprite() override { return keyPicture; }
  int32_t QuickSlotCaptionFrame(int32_t index) override {
    auto it = captionFrames.find(index);
    return it == captionFrames.end() ? -1 : it->second;
  }

  std::set<int32_t> unusable;
  int32_t lock_mode = 0;
  int32_t tab_mode = 0;
  std::vector<std::string> calls;
  std::map<int32_t, std::u16string> key_names;
  std::array<int32_t, 80> actions{};
  std::array<int32_t, 91> bindings{};
  int32_t held = -1;
  uint16_t mark = 0;
  std::vector<int32_t> returned;
  bool open = false;
  std::map<int32_t, int32_t> keyFrames;
  // Not owned by the fake: the test that sets the sprite keeps it alive, and null is answered
  // until then.
  jSprite* keyPicture = nullptr;
  std::map<int32_t, int32_t> captionFrames;

 private:
  // Gathers the group's codes, sorts them and writes them back packed to the front. If slots 9 to
  // 13 hold 12, -1, 11, -1, -1 and code 10 returns, they become 10, 11, 12, -1, -1.
  void Sort(int32_t first, int32_t last, int32_t code, int32_t firstEntry) {
    const int32_t count = last - first + 1;
    std::vector<int32_t> codes{code};
    for (int32_t i = 0; i < count; ++i)
      if (actions[firstEntry + i] > -1) codes.push_back(actions[firstEntry + i]);
    std::sort(codes.begin(), codes.end());
    // Writes no more than count slots. When the group was already full, the list is one longer and
    // its largest code is left out, so the next group's slots stay untouched.
    for (int32_t i = 0; i < count; ++i)
      actions[firstEntry + i] = i < static_cast<int32_t>(codes.size()) ? codes[i] : -1;
  }
};

}  // namespace vaelmoor::test
