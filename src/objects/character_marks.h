#pragma once

#include <array>
#include <cstdint>

#include "objects/name_plate_record.h"
#include "resources/fixed_string.h"

namespace vaelmoor {

class jObject;

// What the scene draws on and around a character besides its body: the stall and board-game
// signs, the fishing catch, the text board, the chat balloon and the name plate's values. Set by
// the field handlers and the stage, read by the scene pass; one value record in each player
// class, put back with `= {}` when the player is reset. Main thread.
struct CharacterMarks {
  static constexpr size_t kChatCapacity = 128;
  static constexpr size_t kCaptionCapacity = 64;

  // The values first and the texts last: the scene pass tests most of the values of every
  // character it draws, and they fill a line or two before the long texts.
  // The chat balloon's countdown (shown while above 0; a chat line sets 240) and the concealed
  // byte first: the walk tests them of players it does not draw as well.
  int32_t balloonTime = 0;
  uint8_t concealed = 0;    // set: the character is not drawn at all
  int8_t shopSignKind = 0;  // 0 or less: no stall sign
  int8_t fishingKind = 0;   // the catch kind 1..3
  uint8_t workFlag = 0;     // the work animation over the head
  int8_t concealmentLevel = 0;
  uint8_t effectsBehind = 0;  // the effect list is drawn behind the body
  uint8_t blend = 0;          // non-zero: the body's blended draw with this value
  int32_t gateMark = 0;       // n > 0 draws frame n - 1 of the gate mark sprite
  // The text board over the head: its size class (0..2, other values none), shown flag, the
  // board object (not owned); its caption is among the texts below.
  int8_t textBoardClass = -1;
  uint8_t textBoardShown = 0;
  uint8_t elevated = 0;  // lifts the text board and the balloon
  jObject* textBoard = nullptr;
  int32_t boardItemId = 0;  // the board item held up; 0 none
  int32_t captionOffsetY = 0;
  uint32_t captionColour = 0xFFFFFFFFu;
  float chatScale = 1.0f;
  uint8_t bigHit = 0;
  // The name plate.
  uint8_t customNameColourOn = 0;
  int32_t customNameColour = 0;
  NamePlateRecord nameRoll;
  uint8_t faction = 0;
  int32_t teamSlotId = -1;
  int32_t guildKind = 0;
  int32_t titleIndex = -1;
  int32_t emblemKind = 0;
  uint8_t restrictedView = 0;
  uint8_t paired = 0;
  int32_t teamNumber = 0;
  // The local player's observer mode: its movement keys are ignored and the minimap follows
  // the mouse.
  uint8_t observer = 0;
  // The monster-battle maps' special state (6) and its sub-state, the highlight byte of their
  // later states, and the number game masters see beside the minimap icon.
  uint8_t specialState = 0;
  uint8_t subState = 0;
  uint8_t highlight = 0;
  int32_t displayNumber = 0;
  // Another player's name tag: its level, the side values of the side maps and the wars (-1
  // none), the name-hide code (5 hides the box and so the name) and the tag text shown in
  // brackets beside the name.
  uint8_t level = 0;
  int32_t sideValue = -1;
  int8_t factionWarSide = -1;
  int8_t chaosWarSide = -1;
  uint8_t nameHideCode = 0;
  // The texts: the name tag's tag (first, as every drawn plate reads it), the stall sign's
  // title, the text board's caption and the chat balloon's line.
  jString tagText;
  jString shopTitle;
  std::array<char16_t, kCaptionCapacity> caption{};
  std::array<char16_t, kChatCapacity> chatText{};
};

}  // namespace vaelmoor
