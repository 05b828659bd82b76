/*
 * Stands in for the stage behind FieldStagePort: queries answer from public fields that a test
 * fills in, while commands append to lists, bump counters or store the last value for the test to
 * read. A command changes a later answer in just two places: SetWarpTarget feeds WarpTheme and
 * WarpStage, and ClearStageKeyFlag lowers StageKeyFlag. Each list keeps its own order, but the
 * order of calls across different lists is lost. The class has no installing code of its own, so a
 * test must do more than create one to put it in use.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "field/field_stage_port.h"

namespace vaelmoor::test {

// Answers with the values set; records the look-ups, the players hidden and listed, the
// tutorial's players, the target clears, the map changes and the appearances.
class FieldStagePortFake : public FieldStagePort {
 public:
  bool GmNoticesOn() override { return gm_notices; }
  bool CanAttackPlayer() override { return can_attack; }
  int32_t OwnPlayerState() override { return own_state; }
  // The 16-bit key widens without loss, so one array type holds the triple: a call with (-1, 4, 9)
  // is kept as {-1, 4, 9}.
  void FindRecordByPair(int16_t key, int32_t a, int32_t b) override {
    pairs.push_back({key, a, b});
  }
  void OnCharacterLeft(int32_t index) override { hidden.push_back(index); }
  int32_t WarpTheme() override { return warp_theme; }
  int32_t WarpStage() override { return warp_stage; }
  // No length comes with the pointer, so entry must have 268 readable bytes. They are copied
  // during the call, which leaves the record intact if the caller reuses its buffer.
  void OnCharacterListEntry(const uint8_t* entry) override {
    list_entries.emplace_back(entry, entry + 268);
  }
  void OnFieldPlayerEntry(const uint8_t* entry) override {
    player_entries.emplace_back(entry, entry + 160);
  }
  bool TutorialGuideExists() override { return tutorial_guide; }
  void AddTutorialPlayer(int32_t index) override { tutorial_players.push_back(index); }
  int32_t OwnPlayerClass() override { return own_class; }
  // A triple must match in all three values: with {2, 5, 1} listed, (2, 5, 1) answers true and (2,
  // 5, 0) false. An empty list answers false for any map.
  bool IsMapOfKind(int32_t kind, int32_t theme, int32_t stage) override {
    for (const auto& m : kind_maps)
      if (m[0] == kind && m[1] == theme && m[2] == stage) return true;
    return false;
  }
  bool StageEventFlag() override { return event_flag; }
  void ClearStageTarget() override { ++target_clears; }
  void SetCurrentMap(int32_t theme, int32_t stage) override { current_map = {theme, stage}; }
  // Writes the theme and stage twice: into the fields the getters answer from, and into warp. A
  // test that presets warp_theme directly leaves warp at -1, so warp still tells whether this was
  // called.
  void SetWarpTarget(int32_t theme, int32_t stage, int32_t x, int32_t y) override {
    warp_theme = theme;
    warp_stage = stage;
    warp_xy = {x, y};
    warp = {theme, stage, x, y};
  }
  // Only records the request; current_map and the warp fields keep their values.
  void ChangeMap(int32_t theme, int32_t stage, int32_t x, int32_t y) override {
    map_changes.push_back({theme, stage, x, y});
  }
  // Counts the call but leaves map_load_pending as the test set it.
  void ClearMapChangePending() override { ++pending_clears; }
  void OnCharacterAppear(FieldMsg30& message) override {
    appearances.emplace_back(message.data(), message.data() + FieldMsg30::kBytes);
  }
  bool MapLoadPending() override { return map_load_pending; }
  bool StageKeyFlag() override { return key_flag; }
  void StartArrivalDisplay() override { ++arrival_displays; }
  bool ArrivalDisplayRequested() override { return display_request; }
  void ClearStageKeyFlag() override { key_flag = false; }
  void SetBonusShown(bool shown) override { bonus_shown.push_back(shown); }
  void SetFirstArrival() override { ++first_arrivals; }
  int32_t StageMenuByte() override { return menu_byte; }
  bool BossTimerActive() override { return boss_timer; }
  void ClearEventMode() override { ++event_mode_clears; }
  // With the default instance_theme of -1, a theme of -1 answers true and other themes false.
  bool IsInstanceTheme(int32_t theme) override { return theme == instance_theme; }
  void OnFriendMemoNameCheck(int8_t result) override { memo_checks.push_back(result); }

  bool gm_notices = false;
  bool can_attack = false;
  int32_t own_state = 0;
  std::vector<std::array<int32_t, 3>> pairs;
  std::vector<int32_t> hidden;
  int32_t warp_theme = 0;
  int32_t warp_stage = 0;
  std::vector<std::vector<uint8_t>> player_entries;
  std::vector<std::vector<uint8_t>> list_entries;
  bool tutorial_guide = false;
  std::vector<int32_t> tutorial_players;
  int32_t own_class = -1;
  // (kind, theme, stage) triples IsMapOfKind answers true for.
  std::vector<std::array<int32_t, 3>> kind_maps;
  bool event_flag = false;
  int32_t target_clears = 0;
  std::array<int32_t, 2> current_map{};
  std::array<int32_t, 2> warp_xy{};
  // The last warp target set, (-1, ...) before any.
  std::array<int32_t, 4> warp{-1, -1, -1, -1};
  std::vector<std::array<int32_t, 4>> map_changes;
  int32_t pending_clears = 0;
  std::vector<std::vector<uint8_t>> appearances;
  bool map_load_pending = false;
  bool key_flag = false;
  bool display_request = false;
  std::vector<bool> bonus_shown;
  int32_t arrival_displays = 0;
  int32_t first_arrivals = 0;
  int32_t menu_byte = 0;
  bool boss_timer = false;
  int32_t event_mode_clears = 0;
  int32_t instance_theme = -1;
  std::vector<int8_t> memo_checks;
};

}  // namespace vaelmoor::test
