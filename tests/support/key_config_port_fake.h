#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "stage/key_config_port.h"

namespace vaelmoor::test {

// A key configuration whose unusable cells, lock mode, tab mode and edited group a test sets;
// records the window openings, group sorts, the replies' steps and the working copy's
// clearings and defaults; answers the key names a test sets; installs itself while it lives.
class KeyConfigPortFake : public KeyConfigPort {
 public:
  KeyConfigPortFake() { SetKeyConfigPort(this); }
  ~KeyConfigPortFake() override { SetKeyConfigPort(nullptr); }
  bool QuickSlotCellUsable(int32_t index) override { return unusable.count(index) == 0; }
  int32_t ActionLockMode() override { return lock_mode; }
  void OpenKeyConfigWindow() override { calls.push_back("open"); }
  int32_t TabMode() override { return tab_mode; }
  void SetTabMode(int32_t mode) override { tab_mode = mode; }
  int32_t EditedShortcutGroup() override { return group; }
  void SortShortcutGroup(int32_t g) override { calls.push_back("sort " + std::to_string(g)); }
  void ClearEditedShortcutGroup() override { group = -1; }
  void ApplyKeyConfig() override { calls.push_back("apply"); }
  void RefreshSlotKeys() override { calls.push_back("refresh"); }
  void ReloadKeyConfigFromLive() override { calls.push_back("reload"); }
  void CloseKeyConfigDialog() override { calls.push_back("close"); }
  void SortActionGroup(int32_t g) override { calls.push_back("sort action " + std::to_string(g)); }
  void ClearPage() override { calls.push_back("clear page"); }
  void LoadDefaults() override { calls.push_back("defaults"); }
  void OnStageCreate() override { calls.push_back("stage create"); }
  void DrawKeyConfigWindow() override { calls.push_back("draw"); }
  std::u16string_view GetKeyName(int32_t code) override {
    const auto found = key_names.find(code);
    return found != key_names.end() ? std::u16string_view(found->second) : std::u16string_view();
  }

  std::set<int32_t> unusable;
  int32_t lock_mode = 0;
  int32_t tab_mode = 0;
  int32_t group = -1;
  std::vector<std::string> calls;
  std::map<int32_t, std::u16string> key_names;
};

}  // namespace vaelmoor::test
