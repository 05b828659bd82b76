#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "gui/gui_dialog.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {

// The CW_ATT window (dialog 71987): a ranking tab whose list the server sends (860 / 861), a
// donation tab with ten item slots handed to the server (858 / 859) and an application tab
// (856 / 857). One object for the run (TheCwAttRanking); main thread.
class CwAttRanking {
 public:
  static constexpr uint32_t kDialogId = 71987;
  static constexpr uint32_t kFirstSlot = 71992;
  static constexpr int32_t kSlotCount = 10;

  static std::span<const GuiSpriteFile> SpriteFiles();
  void LoadSprites();
  // The layout, once.
  void BuildDialog();
  void Open(uint8_t show);
  void ShowRankingTab();
  void ShowDonateTab();
  void ShowApplyTab();
  // Message 860, only while no request is outstanding.
  void RequestRanking();
  // Message 858 with the filled slots' positions; false (nothing sent) without a filled slot.
  bool SendDonation();
  void HideDonateButton();
  // Message 856; the apply button waits hidden for the answer.
  void SendApply();
  // Messages 857, 859 and 861 (their local copies).
  void OnApplyResult(const uint8_t* record, size_t size);
  void OnDonationResult(const uint8_t* record, size_t size);
  void OnRankingList(const uint8_t* record, size_t size);

  CGUIDialog dialog;
  uint8_t RankingRequestAllowed = 1;
  bool built = false;

 private:
  void EmptySlots();
  void SetShown(uint32_t id, uint8_t shown);
};

// TheCwAttRanking: null while the window object does not exist.
CwAttRanking* TheCwAttRanking();
CwAttRanking& CreateCwAttRanking();
// The game dialogs' build: its sprites and its dialog, once; nothing while the object does not
// exist.
void BuildCwAttRankingDialog();
void ReleaseCwAttRanking();

}  // namespace vaelmoor
