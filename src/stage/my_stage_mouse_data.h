#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

class jObject;
class jObject_Player;

// The mouse: held buttons, the last position, the context player and the world clicks' targets.
struct MyStageMouseData {
  // Set while the stage waits before leaving for character selection: the draw shows only the
  // blackout and the waiting text.
  uint8_t LeftButtonHeld = 0;
  uint8_t WeddingTargetPressed = 0;
  uint8_t BuffCancelPressed = 0;
  // Mouse move and right button.
  uint8_t FrameOverlayResizing = 0;
  float FrameOverlayWidth = 160.0f;
  float FrameOverlayHeight = 120.0f;
  int32_t LastMouseX = 0;
  int32_t LastMouseY = 0;
  uint32_t QuestMarkerHover = 0;
  uint32_t QuestTrackerHover = 0;
  uint8_t BagHintLeft = 0;
  int32_t ContextPlayerId = -1;
  jObject_Player* ContextPlayer = nullptr;
  uint32_t ChatFocusPending = 0;
  // Cancels the buff of that skill from its icon.
  uint8_t BuffDeletePressed = 0;
  int32_t ShopOwnerId = -1;
  jObject_Player* ShopOwner = nullptr;
  int32_t ShopNpcId = -1;
  jObject* ShopNpc = nullptr;
  // The own spirit's dialogue text the spirit's script fills.
  std::u16string SeanceTalkText;
  // Set once the tutorial guide's turn-in is due.
  uint8_t TutorialTurnIn = 0;
  // The local player's conversation-lock counter, kept here until the player object carries
  // it (above 0 refuses NPC and spirit conversations).
  int32_t PlayerTalkLock = 0;
};

}  // namespace vaelmoor
