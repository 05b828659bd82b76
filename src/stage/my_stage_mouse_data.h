#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/chapter_machine.h"

namespace vaelmoor {

class MyStage;
class jObject;
class jObject_Player;

// The mouse: held buttons, the last position, the context player and the world clicks' targets.
struct MyStageMouseData {
  uint8_t LeftButtonHeld = 0;
  uint8_t WeddingTargetPressed = 0;
  // Mouse move and right button.
  uint8_t FrameOverlayResizing = 0;
  float FrameOverlayWidth = 160.0f;
  float FrameOverlayHeight = 120.0f;
  int32_t LastMouseX = 0;
  int32_t LastMouseY = 0;
  uint32_t QuestMarkerHover = 0;
  // The channel-state icon beside the minimap: its value (0 or above while it is shown), its
  // hover flag and its 30 x 30 rectangle (left, top, right, bottom), placed by each move.
  int8_t ChannelStateValue = -1;
  uint8_t ChannelStateHover = 0;
  std::array<int32_t, 4> ChannelStateRect{};
  uint32_t QuestTrackerHover = 0;
  // The letter window's couple page: the mouse over the three hint spots beside its statics
  // (the hover tooltips' CouplePageHover1-3); kept while the page is not shown.
  uint8_t LetterHoverA = 0;
  uint8_t LetterHoverB = 0;
  uint8_t LetterHoverC = 0;
  int32_t ContextPlayerId = -1;
  jObject_Player* ContextPlayer = nullptr;
  uint32_t ChatFocusPending = 0;
  // The buff bar's cancel button was pressed (BuffCancelPressed); the release clears it.
  uint8_t BuffDeletePressed = 0;
  int32_t ShopOwnerId = -1;
  jObject_Player* ShopOwner = nullptr;
  int32_t ShopNpcId = -1;
  jObject* ShopNpc = nullptr;
  // Set once the tutorial guide's turn-in is due.
  uint8_t TutorialTurnIn = 0;
  // The local player's conversation-lock counter, kept here until the player object carries
  // it (above 0 refuses NPC and spirit conversations).
  int32_t PlayerTalkLock = 0;
};

// The couple page's three hint spots under the mouse, while the letter window shows the page.
void SetLetterHovers(MyStage& stage, int32_t x, int32_t y);
void RouteMouseToDialogs(MyStage& stage, ChapterWindow window, uint32_t message, uint32_t wparam,
                         uint32_t lparam, int32_t x, int32_t y);
// The world-object actions of a release (before the dialog routing) and the player and shop
// actions (every release that reaches the world-map panels).
void ReleaseOnWorldObjects(MyStage& stage);
void ReleaseOnPlayersAndShops(MyStage& stage);
// Pocket 3 has an empty slot (or a stack of `stackItem` below `stackBelow` items).
bool PocketThreeHasRoom(int32_t stackItem, int32_t stackBelow);
// The four event NPCs of the rounds 1..4.
bool IsEventNpcOfRound(int32_t npc, int32_t round);
// The event NPC's request (1012) when pocket 3 has room, else the box of text 1016087.
void SendEventNpcRequest(MyStage& stage);
void TalkToOwnSeance(MyStage& stage);
// The tutorial NPC's speech bubble (the stage's timed text): text, 300 frames.
void SetTutorialNpcSpeech(MyStage& stage, int32_t npcId, int32_t text);
// The release's steps: a whisper to a wedding partner, the key configuration tabs at the
// message's point, and the world-map panels at the stored mouse position.
void StartWhisperFromRelease(MyStage& stage, const std::u16string& name, bool first);
void ReleaseOnKeyConfigTabs(MyStage& stage, uint32_t lparam);
void ReleaseOnWorldMapPanels(MyStage& stage, int32_t mx, int32_t my);

}  // namespace vaelmoor
