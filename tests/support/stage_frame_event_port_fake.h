/*
 * Replaces the event systems behind the stage's frame with an ordered list of step names. Steps
 * append to `calls`, while the state questions answer public fields and leave no entry. Map
 * changes go to `raid_maps` instead, so their order relative to the other steps isn't kept. A hook
 * lets a test act partway through a frame, between two recorded steps.
 */
#pragma once

#include <string>
#include <vector>

#include "stage/stage_frame_event_port.h"

namespace vaelmoor::test {

// Records the event steps and resets the stage's frame groups ask for, in order; installs
// itself while it lives.
class StageFrameEventPortFake : public StageFrameEventPort {
 public:
  StageFrameEventPortFake() { SetStageFrameEventPort(this); }
  ~StageFrameEventPortFake() override { SetStageFrameEventPort(nullptr); }
  void ResetBattleMatch() override { calls.push_back("battle match reset"); }
  void UpdateDivination() override { calls.push_back("divination"); }
  void StepBossRaidStone() override { calls.push_back("raid stone"); }
  void StepBossRaidGaugeFade() override { calls.push_back("raid gauge fade"); }
  void StepBossRaidTree() override { calls.push_back("raid tree"); }
  bool BossTimerActive() override { return boss_timer_active; }
  bool boss_timer_active = false;
  void ChangeRaidMap(int32_t theme, int32_t stage, int32_t, int32_t) override {
    // Theme 3 with stage 7 is kept as 307. The number is unambiguous only for stages 0 to 99,
    // since theme 2 with stage 107 gives 307 as well.
    raid_maps.push_back(theme * 100 + stage);
  }
  void UpdateWhisperOfMonsterTimers() override { calls.push_back("whisper timers"); }
  void UpdateWhisperOfMonsterState() override { calls.push_back("whisper state"); }
  bool WhisperOfMonsterHoldsCamera() override { return whisper_holds_camera; }
  bool whisper_holds_camera = false;
  void ResetSeanceCardAlbum() override { calls.push_back("album reset"); }
  void UpdateTutorialGuide() override { calls.push_back("tutorial guide"); }
  void NotifyTutorialGuide(int32_t kind, int32_t value) override {
    // Kind 2 with value 5 is recorded as "tutorial notify 2,5".
    calls.push_back("tutorial notify " + std::to_string(kind) + "," + std::to_string(value));
  }
  void DressTutorialPlayer(int32_t id) override {
    calls.push_back("tutorial dress " + std::to_string(id));
  }
  bool QWKeeperLetsMusicRestart() override { return music_restart; }
  void UpdateBattleMatchCountdown(int32_t left, int32_t total) override {
    // Left comes first: 3 of 10 is recorded as "battle countdown 3/10".
    calls.push_back("battle countdown " + std::to_string(left) + "/" + std::to_string(total));
  }
  void UpdateWeddingSystem() override { calls.push_back("wedding"); }
  void HideWeddingTargets() override { calls.push_back("wedding-targets"); }
  void UpdateOxQuiz() override { calls.push_back("ox quiz"); }
  void UpdateOmokGame() override { calls.push_back("omok"); }
  void UpdateQWKeeperGame() override { calls.push_back("qwkeeper"); }
  void UpdateOxQuizState() override { calls.push_back("ox quiz state"); }
  void UpdateYutGame() override { calls.push_back("yut"); }
  void UpdateFateWarStatus() override { calls.push_back("fate war"); }
  void AutoHuntFirstStep() override { calls.push_back("auto-hunt first"); }
  void AutoHuntSecondStep() override { calls.push_back("auto-hunt second"); }
  void UpdateSeanceAlbum() override {
    calls.push_back("seance album");
    // The step is recorded before the hook runs, so anything the hook causes to be recorded comes
    // after "seance album".
    if (on_seance_album != nullptr) on_seance_album->Run();
  }
  void UpdateRuntimeQuestTimer() override { calls.push_back("quest timer"); }
  void BeginRuntimeQuest() override { calls.push_back("quest begin"); }

  // How many times a call was recorded.
  size_t Count(const std::string& call) const {
    // Compares whole strings, so counting "wedding" doesn't include "wedding-targets", and a step
    // with numbers in its text must be asked for with those numbers.
    size_t n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  // Something a test runs in the middle of the world step.
  struct Hook {
    virtual ~Hook() = default;
    virtual void Run() = 0;
  };
  // Not owned: the test keeps the hook alive for as long as it is set here, or sets this back to
  // null.
  Hook* on_seance_album = nullptr;
  bool music_restart = false;
  std::vector<std::string> calls;
  // theme x 100 + stage of each map change.
  std::vector<int32_t> raid_maps;
};

}  // namespace vaelmoor::test
