#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "objects/game_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

// The card fortune the field server grants: a pen writes the board's heading, four cards are
// dealt from the left and one picked (the lucky card), four from the right and one picked (the
// monster card), then the result panel shows both fortunes and the reward. The server decides
// the reward; the picks only choose which card turns. One object; main thread.
class DivinationEvent {
 public:
  static constexpr int32_t kCards = 8;
  static constexpr int32_t kMessageBytes = 24;
  // The five sprites in the field order.
  enum Sprite : int32_t { kLuckyCard, kMonsterCard, kEtc, kLuckyText, kMonsterText, kSprites };

  bool IsActive() const { return active != 0; }
  // Message 0x080C's record: false when the event shows nothing for it.
  bool OnResultMessage(const uint8_t* record);
  void SetMode(bool again);
  bool Open();
  void EnterMode(int32_t next);
  bool Load();
  void Release();
  void Layout();
  void Update();
  // The board, the cards, the picked cards and the result panel, in screen space.
  void Draw();
  void OnMouseMove(int32_t x, int32_t y);
  void OnLButtonDown(int32_t x, int32_t y);
  void OnLButtonUp(int32_t x, int32_t y);

  // The card of id 101..108, 202 (lucky) or 203 (monster); null for other ids.
  jObject* ObjectById(int32_t id);
  // A screen-space object of the event: motion 0, frame 0, at (0, 0).
  static std::unique_ptr<jObject> CreateObject(jSprite* sprite, jMotionSet* motions, int32_t id);

  int32_t buttonState = 0;
  const char16_t* luckyText = nullptr;
  const char16_t* monsterText = nullptr;
  std::u16string rewardText;
  std::array<std::unique_ptr<jSprite>, kSprites> sprites;
  std::unique_ptr<jMotionSet> cardMotions;
  std::unique_ptr<jMotionSet> penMotions;
  uint8_t active = 0;
  int32_t boardX = 0, boardY = 0;
  int32_t rowX = 0, rowY = 0;
  int32_t panelX = 0, panelY = 0;
  int32_t buttonX = 0, buttonY = 0;
  int32_t cardSpacing = 30;
  int32_t mode = 0;
  int32_t subState = 0;
  int32_t frameCounter = 0;
  uint8_t loaded = 0;
  std::unique_ptr<jObject> pen;
  std::array<std::unique_ptr<jObject>, kCards> cards;
  std::unique_ptr<jObject> luckyCard;
  std::unique_ptr<jObject> monsterCard;
  int32_t hoveredCard = 0;
  float penStartDistance = 0.0f;
  int32_t rewardType = 0;
  int32_t rateOrItem = 0;
  int32_t shownRewardType = 0;
  int32_t shownRateOrItem = 0;

 private:
  static void LaunchObject(jObject& object);
  int32_t FrameWidth(Sprite sprite, int32_t frame) const;
  // The first collision box of a divine_Etc frame moved to (x, y), rounded to 0.1.
  bool InBox(int32_t frame, double bx, double by, int32_t x, int32_t y) const;
  void HoverCards(int32_t firstId, int32_t x, int32_t y);
  void UpdatePen();
  void UpdateFirstDeal();
  void UpdateSecondDeal();
  // Modes 3 and 6: the picked card's turn and flight to its place.
  void UpdatePickedCard(jObject& card, int32_t besideId, double toX);
  void UpdateReveal();
  void DrawPanel();
  void DrawCardRows();
  void DrawBoard();
  void DrawPickedCard(jObject& card, Sprite face, int32_t turnMode);
  void DrawEtc(int32_t frame, int32_t x, int32_t y, int32_t alpha);
  void DrawCard(const jObject& card, int32_t alpha);
  void DrawSlots(int32_t alpha);
};

DivinationEvent& GetDivinationEvent();

}  // namespace vaelmoor
