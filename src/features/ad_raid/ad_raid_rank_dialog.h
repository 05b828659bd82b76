#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "gui/gui_dialog.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {

// The AD raid ranking window (dialog 71965): the raid boss's health, the top 100 with the own
// line, the participants around the reward cut lines, the rank and point rewards of the reward
// table and a help page, one background frame a view. It asks for the ranking (1843) and fills
// itself from the answers 1844 and 1845, shown or not. Main thread.
class AdRaidRankDialog {
 public:
  static constexpr uint32_t kDialogId = 71965;
  static constexpr size_t kTopRankingSize = 4864;
  static constexpr size_t kCutLineSize = 544;

  AdRaidRankDialog();

  static std::span<const GuiSpriteFile> SpriteFiles();
  void LoadSprites();
  // The layout and the reward lists, once.
  void Build();
  // Message 1843: 1 the top ranking, 2 the cut-line list; the main thread then waits 100 ms.
  void RequestRanking(int32_t request);
  void Open(bool show);
  void ShowResultTab();
  void ShowTopRankView();
  void ShowCutLineView();
  void ShowRewardTab();
  void ShowRankRewardView();
  void ShowPointRewardView();
  void ShowHelpTab();
  // Messages 1844 and 1845; a message shorter than its size is dropped.
  void OnTopRanking(const uint8_t* message, size_t size);
  void OnCutLineList(const uint8_t* message, size_t size);

  CGUIDialog dialog;
  int32_t bossHealth = 0;
  int32_t ownRank = 0;
  char ownName[20] = {};
  int32_t ownB = 0;
  int32_t ownC = 0;
  int64_t ownD = 0;
  int64_t ownE = 0;
  bool built = false;

 private:
  void SetView(int32_t view);
  // Statics 71983, 71982 and 71974: the rank, the points and the boss health.
  void SetOwnStatics(int32_t rank, int64_t points);
};

// AdRaidRankWindow: null while the window object does not exist.
AdRaidRankDialog* AdRaidRankWindow();
// Creates the window object when it does not exist yet; returns it.
AdRaidRankDialog& CreateAdRaidRankWindow();
// The game dialogs' build: creates the window object when there is none yet, then its sprites
// and its layout, once.
void BuildAdRaidRankDialog();
// Deletes it (the process's release, and tests).
void ReleaseAdRaidRankWindow();

}  // namespace vaelmoor
