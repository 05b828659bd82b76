/*
 * Turns a frame's event drawing into a list of names, so a test can check which draws were asked
 * for and in what order. The draw methods append one fixed string each to the shared calls list,
 * while the queries answer without leaving a trace there. Tests steer the caller through the two
 * raid values; the omok and wedding answers are fixed.
 */
#pragma once

#include <string>
#include <vector>

#include "stage/frame_event_draw_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; records the frame's event draws in their order (the omok
// board stays closed, no raid, no wedding partners).
class FrameEventDrawPortFake final : public FrameEventDrawPort {
 public:
  FrameEventDrawPortFake() { SetFrameEventDrawPort(this); }
  // Passes null rather than an earlier port, so with two fakes alive, the end of either one clears
  // the installation.
  ~FrameEventDrawPortFake() override { SetFrameEventDrawPort(nullptr); }
  // A copy would not run the installing constructor, yet its destructor would still clear the port
  // while the first fake lives.
  FrameEventDrawPortFake(const FrameEventDrawPortFake&) = delete;
  FrameEventDrawPortFake& operator=(const FrameEventDrawPortFake&) = delete;

  bool IsOmokOpen() override { return false; }
  // Recorded whatever IsOmokOpen answers, so a caller that draws the board while it is closed
  // shows up in calls.
  void DrawOmokBoard() override { calls.push_back("omok board"); }
  void DrawOmokStones() override { calls.push_back("omok stones"); }
  void DrawQWKeeperGame() override { calls.push_back("qwkeeper"); }
  void DrawYutGame() override { calls.push_back("yut"); }
  void DrawBossRaidNotice() override { calls.push_back("raid notice"); }
  int32_t BossRaidState() override { return raid_state; }
  int32_t BossRaidPhase() override { return raid_phase; }
  // The two arguments are dropped, so calls shows that the gauge was drawn but not with which
  // values.
  void DrawBossRaidGauge(int32_t, int32_t) override { calls.push_back("raid gauge"); }
  void DrawBossRaidTimer(int32_t, int32_t) override { calls.push_back("raid timer"); }
  void DrawBossRaidStoneGauges() override { calls.push_back("raid stones"); }
  // Null for any index, so callers take their path without a partner.
  jObject_Player* WeddingPartner(int32_t) override { return nullptr; }
  jObject* WeddingRing(int32_t) override { return nullptr; }
  void DrawRuntimeQuest() override { calls.push_back("runtime quest"); }
  void DrawCoupleSystem() override { calls.push_back("couple"); }
  void DrawOxQuiz() override { calls.push_back("ox quiz"); }
  void DrawDivination() override { calls.push_back("divination"); }
  void DrawWeddingSystem() override { calls.push_back("wedding"); }
  void DrawTutorialGuide() override { calls.push_back("tutorial guide"); }
  void DrawBattleMatchCountdown() override { calls.push_back("battle match countdown"); }
  void DrawBattleMatchOverlay() override { calls.push_back("battle match overlay"); }
  void DrawWhisperOfMonsterEvent() override { calls.push_back("whisper"); }
  void DrawFateWarOverlay() override { calls.push_back("fate war"); }
  void DrawFateWarStageHook() override { calls.push_back("fate war stage hook"); }
  void DrawFateWarDirection() override { calls.push_back("fate war direction"); }
  void DrawSeanceAlbum() override { calls.push_back("seance album"); }
  void DrawGambleSystem() override { calls.push_back("gamble"); }

  std::vector<std::string> calls;
  // The raids' values the stage reads: the tree-boss raid's state and the stone-boss raid's phase.
  int32_t raid_state = 0;
  int32_t raid_phase = 0;
};

}  // namespace vaelmoor::test
