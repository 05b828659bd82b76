#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "features/infinity_dungeon/infinity_dungeon_ui.h"
#include "gui/gui_dialog.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {

#pragma pack(push, 1)
// One ranking entry of message 845: rank (0 none), a NUL-ended code-page name, the stage reached
// and the run's time in seconds.
struct InfDunRankEntry {
  uint32_t rank;
  char name[20];
  int32_t stage;
  int32_t seconds;
};
static_assert(sizeof(InfDunRankEntry) == 32);
#pragma pack(pop)

// The single-player infinity dungeon's run state with its three windows: the entry ranking (908)
// that the NPC's button asks for, the cash-use choice (71725) its enter button opens, and the end
// ranking (71713) a finished run brings. One object for the run (InfDunDisplay); main thread.
class InfinityDungeon1PUI final : public InfinityDungeonUI {
 public:
  static constexpr uint32_t kEnterRankDialogId = 908;
  static constexpr uint32_t kEndRankDialogId = 71713;
  static constexpr uint32_t kUseCashDialogId = 71725;
  static constexpr size_t kRankListSize = 1680;
  static constexpr int32_t kEntryTicket = 8990163;
  static constexpr int32_t kCashUseItem = 8990164;

  // The windows' sprite slots (the enter button's 903 among them), then the three windows,
  // registered with the GUI manager. Once.
  static std::span<const GuiSpriteFile> SpriteFiles();
  void LoadSprites();
  void BuildDialogs();
  // 71700: message 844.
  void RequestRankList();
  // Message 845: kind 0 fills and opens the entry ranking, any other kind the end ranking. A
  // message shorter than its 1680 bytes is dropped.
  void OnRankList(const uint8_t* message, size_t size);
  // 71711: both options off, option A offered only to a best stage below 50 with a time; the
  // entry ranking gives way to the cash-use window.
  void OpenUseCashDialog();
  void SelectOptionA();
  void DeselectOptionA();
  void SelectOptionB();
  void DeselectOptionB();
  // Static 71732: "chosen / held" of the cash-use items in pocket 4.
  void UpdateUseCount();
  // 71730: message 846 with the two options once the ticket is held and the chosen options do
  // not outnumber the cash-use items.
  void ConfirmUseCash();
  // The stage intro's slide and, while the own character is down, the regeneration countdown
  // with its move back to the dungeon's first map. Each frame while the state is above 0.
  void Update();

  // The heads-up display: its sprites and animations (with the windows' slots), and the
  // stage's per-frame drawing by state.
  void LoadHudSprites();
  void Draw();
  void DrawTitleLogo();
  // 1 success, 2 fail; any other kind nothing.
  void DrawAllClear(int32_t kind);
  void DrawStageIntro();
  void DrawMainPanel();
  void DrawStageTimePanel();
  // "%02d:%02d:%02d" of the total time, the hours taken modulo 60.
  static std::u16string TotalTimeText(int32_t totalSeconds);

  CGUIDialog enterRankDialog;
  CGUIDialog endRankDialog;
  CGUIDialog useCashDialog;
  int32_t myBestStage = 0;
  int32_t myBestSeconds = 0;
  uint8_t optionA = 0;
  uint8_t optionB = 0;
  int32_t chosenCount = 0;
  int32_t ownedCount = 0;
  bool built = false;

 private:
  void SetOption(uint32_t checked, uint32_t cleared, uint8_t& flag, uint8_t value);
};

InfinityDungeon1PUI& InfDunDisplay();
// The game dialogs' build of its three dialogs (once, with their sprites).
void BuildInfinityDungeonDialogs();
// Puts the windows' values back and forgets their controls (tests, and the next run's build).
void ResetInfDunDisplay();

}  // namespace vaelmoor
