#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "stage/encyclopedia.h"
#include "stage/four_choice_dialog.h"

namespace vaelmoor {

class MyStage;
class jObject_MyPlayer;
class jObject_Player;

// The stage windows' open flags, the interface mode, the window keys, the web window and the parcel
// slots.
struct MyStageWindowsData {
  uint8_t GmDisplaySwitch = 0;
  // Set by the quest window's own button: a developer's "//nq" then leaves the information
  // window as it is and clears this instead.
  uint8_t QuestJournalInfoLinked = 0;
  uint8_t WebEventFirstClick = 1;
  int32_t WebPageStateA = 0;
  int32_t WebPageStateB = 0;
  int32_t WebPageStateC = 0;
  // The player the user information window (36000) was opened for (-1 none) and its pending
  // request flag; the window's close forgets both.
  int32_t UserInfoTarget = -1;
  uint8_t UserInfoPending = 0;
  // The run-time window's request (dialog 49082; id -1 none).
  int32_t RunTimeRequestId = -1;
  int32_t RunTimeRequestCount = 0;
  // Set by the return to character selection: returning, and its two pending flags.
  uint8_t ReturningToSelect = 0;
  uint8_t ReturnPendingA = 0;
  uint8_t ReturnPendingB = 0;
  // The record window's two values (message 792) and the four-choice dialog skill execution
  // opens (deleting the previous one).
  int32_t RecordWindowValueA = 0;
  int32_t RecordWindowValueB = 0;
  std::unique_ptr<FourChoiceDialog> AttachedPanel;
  // Set while the stage waits before leaving for character selection: the draw shows only the
  // blackout and the waiting text. No leave path sets it yet (the return to character selection
  // counts down with BusyCounter).
  uint8_t StageExitPending = 0;
  // The pressed-button mark: buttons 38100 to 38131 draw pressed while it is set and names them.
  uint8_t PressedButtonSet = 0;
  int32_t PressedButtonId = 0;
  uint8_t CashShopOpen = 0;
  // The player a trade is with: its character id (-1 none; the player menu sets it to the player
  // it acts on) and its pooled player while found (borrowed from the scene).
  int32_t TradePartnerIndex = -1;
  jObject_Player* TradePartner = nullptr;
  uint8_t KeyConfigOpen = 0;
  // The skill group the skill learning window lists (2, 3 or 4; any other lists nothing).
  int32_t LearnSkillMode = 0;
  uint8_t EncyclopediaOpen = 0;
  // The help encyclopedia while it exists (the help buttons make it).
  std::unique_ptr<CEncyclopedia> Encyclopedia;
  uint8_t SidePanelBusy = 0;
  // The inventory's side panels: the mouse is over slot 16's cell (11025), and the panels open
  // to the inventory's left because that cell is near the screen's right edge.
  uint8_t SidePanelHover = 0;
  uint8_t BagHintLeft = 0;
  // The interface mode (-1 the full interface, 0..3 reduced), the guard that skips the main Esc
  // step, the view mode of the keypad key, the emoticon wait (update steps), the marker and
  // chat-size toggles.
  int8_t InterfaceMode = -1;
  uint8_t EscGuard = 0;
  int32_t ViewMode = 0;
  int32_t EmoticonCooldown = 0;
  uint8_t GmMarkerToggle = 0;
  uint8_t ChatSizeShown = 0;
  uint8_t ChatSizeEdit = 0;
  // The event window's tutorial byte and the options-changed byte Esc's closing re-applies.
  uint8_t TutorialWindowOpen = 0;
  uint8_t OptionsChanged = 0;
  // The skill window's, character window's and store's open flags Esc clears.
  uint8_t SkillWindowOpen = 0;
  uint8_t CharacterWindowOpen = 0;
  uint8_t StoreWindowOpen = 0;
  // The quick bar's item answers: the follow window's slot and the slots kept for boxes 37778,
  // 70573 and 70656 (70658 shares 70573's).
  uint8_t FollowSlot = 255;
  int8_t Box37778Slot = 0;
  uint8_t Box70573Slot = 0;
  uint8_t Box70656Slot = 0;
  std::u16string NpcSearchText;
  struct ParcelSlot {
    uint8_t used = 0;
    std::array<uint8_t, 184> record{};
  };
  std::array<ParcelSlot, 40> ParcelSlotsA{};
  std::array<ParcelSlot, 40> ParcelSlotsB{};
  // The web window: a token while one is open (0: none), its size and place, its states.
  uint32_t WebWindow = 0;
  std::string WebWindowTitle;
  std::array<int32_t, 4> WebWindowRect{};
  int32_t WebWindowStateA = 0;
  int32_t WebWindowStateB = 0;
  int32_t MallLoginState = 0;
  uint8_t WebPageSmall = 0;
};

// The Esc steps of the key pass: the cash shop's branch, the events' questions and the main
// step; each true when the pass ends here.
bool ProcessCashShopEscape(MyStage& stage, jObject_MyPlayer& player);
bool ProcessEscapeQuestions(MyStage& stage);
bool ProcessEscapeKey(MyStage& stage, jObject_MyPlayer& player);
// The window and toggle keys at their steps of the key pass (faction zone, chat size, the down
// state, the game-master toggles, the map keys, emoticons, the window hot keys and the late
// keys); the bool ones are true when the pass ends here.
bool ProcessFactionZoneKeys(MyStage& stage);
bool ProcessChatSizeKeys(MyStage& stage);
bool ProcessDownStateKeys(MyStage& my_stage, jObject_MyPlayer& player);
void ProcessGmToggleKeys(MyStage& stage);
bool ProcessMapKeys(MyStage& stage, jObject_MyPlayer& player);
bool ProcessEmoticonKeys(MyStage& stage);
bool ProcessWindowHotKeys(MyStage& stage, jObject_MyPlayer& player);
void ProcessLateKeys(MyStage& stage);
// Clicks button `buttonId` of dialog `dialogId` as a mouse click would; false without either.
bool ClickDialogButton(MyStage& stage, uint32_t dialogId, uint32_t buttonId);
void ToggleFollowWindow(MyStage& stage);
void ResetPendingWindows(MyStage& stage);
// The user information window's target becomes -1 and its pending flag 0.
void ClearUserInfoTarget(MyStage& stage);
void ToggleNpcSearchWindow(MyStage& stage);
void SubmitFollowName(MyStage& stage);
// A chat line clicked while the follow window is shown: its name goes into the edit box.
void FillFollowNameFromLine(MyStage& stage, std::u16string_view line);
void OpenLetterPage(MyStage& stage);
void ClearParcelSlotsA(MyStage& stage);
void ClearParcelSlotsB(MyStage& stage);
// Opens `address` (http or https only) in a web window at (x, y); false when it was refused.
// What a web window created now reads: the login, the own character and the channel.
struct WebCtrlCreateValues;
WebCtrlCreateValues StageWebCreateValues();
bool OpenWebWindow(MyStage& stage, std::string_view address, int32_t x, int32_t y);
void PlaceWebWindow(MyStage& stage, int32_t x, int32_t y);
// A web window (any of the pending web pages) or the cash shop is open: the box questions then
// answer themselves after their countdown.
bool WebWindowOrCashShopOpen(const MyStage& stage);
// Sets SidePanelHover and BagHintLeft from the mouse position and shows the premium panel (11020)
// while the mouse is over its spot; nothing while the inventory is hidden.
void SetSidePanelPlace(MyStageWindowsData& data, int32_t x, int32_t y);

}  // namespace vaelmoor
