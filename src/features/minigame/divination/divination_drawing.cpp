/*
 * Draws one frame of the divination from the mode, subState and frameCounter that Update advances,
 * so each picture's alpha follows from the step and the ticks spent in it. Draw goes from back to
 * front: the reveal panel, the card rows, the hover frame, the board with the pen, and last the
 * two picked cards. Closing is not a mode of its own: subStates 7 and 8 fade out what the panel
 * and picked cards show in mode 7. Nothing may be drawn before the event is loaded, since several
 * objects are used without a null check.
 */
#include <algorithm>
#include <cmath>

#include "core/screen_size.h"
#include "features/minigame/divination/divination_event.h"
#include "gui/gui_services.h"
#include "objects/round_tenth.h"
#include "platform/rect.h"
#include "resources/text_renderer.h"

namespace vaelmoor {
namespace {

constexpr int32_t kOpaque = 255;

uint32_t WithAlpha(int32_t alpha, uint32_t rgb = 0xFFFFFFu) {
  // The clamp comes before the shift so that an alpha such as 300 becomes 255 and cannot lose its
  // high bits.
  return static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24 | rgb;
}

// At the default rate of 6 a fade is full from tick 43 on, as 6 * 42 is still 252. At rate 12 it
// is full from tick 22.
int32_t FadeIn(int32_t counter, int32_t rate = 6) {
  return std::min(rate * counter, 255);
}

// Rounded to 0.1, then whole pixels.
int32_t Pixel(double v) {
  return static_cast<int32_t>(RoundTenth(v));
}

void DrawFaded(jSprite* sprite, int32_t frame, int32_t x, int32_t y, int32_t alpha) {
  if (sprite == nullptr) return;
  if (alpha >= kOpaque)
    sprite->DrawFrame(frame, x, y);
  else
    sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, WithAlpha(alpha), 0.0f, 0.0f);
}

int32_t Width(jSprite* sprite, int32_t frame) {
  jSpriteFrame* f = sprite != nullptr ? sprite->Frame(frame) : nullptr;
  return f != nullptr && f->image ? f->image->width : 0;
}

}  // namespace

void DivinationEvent::DrawEtc(int32_t frame, int32_t x, int32_t y, int32_t alpha) {
  DrawFaded(sprites[kEtc].get(), frame, x, y, alpha);
}

void DivinationEvent::DrawCard(const jObject& card, int32_t alpha) {
  DrawEtc(2, Pixel(card.x), Pixel(card.y), alpha);
}

void DivinationEvent::DrawSlots(int32_t alpha) {
  // The step has to match slotX in the deal code, or cards would land beside their slots. With a
  // cardSpacing of 10 the slots lie at rowX plus 0, 112, 224 and 336.
  for (int32_t i = 0; i < 4; ++i) DrawEtc(0, rowX + i * (102 + cardSpacing), rowY, alpha);
}

// The panel builds up step by step: a part fades in during its own subState and is opaque in the
// later ones. At subState 2 and tick 10 the lucky text has alpha 60, while its heading from step 1
// is already at 255.
void DivinationEvent::DrawPanel() {
  if (mode != 7 || subState == -1) return;
  const bool closing = subState == 7 || subState == 8;
  const int32_t a = closing ? 255 - FadeIn(frameCounter) : FadeIn(frameCounter);
  // While closing, the panel counts as fully built, so every part is drawn and they fade out
  // together.
  const int32_t s = closing ? 5 : subState;
  const auto alphaAt = [&](int32_t step) { return closing || subState == step ? a : kOpaque; };
  const int32_t w1 = Width(sprites[kEtc].get(), 1);
  const int32_t panelAlpha = subState == 0 || closing ? a : kOpaque;
  DrawEtc(1, panelX, panelY, panelAlpha);
  DrawEtc(0, panelX - cardSpacing - 100, panelY, panelAlpha);
  DrawEtc(0, panelX + w1 - 18 + cardSpacing, panelY, panelAlpha);
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (s >= 1)
    DrawFaded(sprites[kLuckyText].get(), shownRewardType, panelX + 5, panelY + 5, alphaAt(1));
  if (s >= 2 && text != nullptr && luckyText != nullptr)
    text->DrawTextEx(panelX + 8, panelY + 49, 233.0f, 15.0f, luckyText, 1, 1.0f,
                     WithAlpha(alphaAt(2)), false, false, false);
  if (s >= 3) {
    jSprite* heading = sprites[kMonsterText].get();
    // Right-aligns the heading at panelX + 239: a heading 100 wide starts at panelX + 139.
    DrawFaded(heading, shownRateOrItem, panelX - Width(heading, shownRateOrItem) + 239,
              panelY + 103, alphaAt(3));
  }
  if (s >= 4 && text != nullptr && monsterText != nullptr)
    text->DrawTextEx(panelX + 8, panelY + 131, 233.0f, 15.0f, monsterText, 1, 1.0f,
                     WithAlpha(alphaAt(4)), false, false, false);
  if (s >= 5 && text != nullptr) {
    const int32_t c = frameCounter;
    // The counter starts at 0 on entering step 5, so the reward text blinks off twice, at ticks 41
    // to 44 and 61 to 64, and then stays on.
    const bool blinkOff = !closing && ((c > 40 && c < 45) || (c > 60 && c < 65));
    if (!blinkOff)
      text->DrawTextEx(panelX + 7, panelY + 185, 235.0f, 15.0f, rewardText, 0x10001, 1.0f,
                       closing ? WithAlpha(a, 0x00FFFF) : 0xFF00FFFFu, false, false, false);
  }
  if (text != nullptr) text->Flush();
  // The button shows in step 5 alone and vanishes at once when closing starts. States 0 to 2
  // select frames 10 to 12.
  if (subState == 5) DrawEtc(10 + std::clamp(buttonState, 0, 2), buttonX, buttonY, kOpaque);
}

void DivinationEvent::DrawCardRows() {
  const int32_t w = GetScreenWidth();
  jSprite* etc = sprites[kEtc].get();
  const auto caption = [&](int32_t frame, int32_t alpha) {
    DrawEtc(frame, (w - Width(etc, frame)) / 2, boardY + 108, alpha);
  };
  const int32_t out = 255 - FadeIn(frameCounter);
  if (mode == 4) {
    DrawSlots(kOpaque);
    if (subState == -1) {
      caption(9, FadeIn(frameCounter, 12));
    } else {
      caption(9, kOpaque);
      // Draws the cards that have landed and the one on its way. At subState 1 these are cards 7
      // and 6; the rest wait unseen at their starting slot.
      for (int32_t i = 7; i >= 7 - std::min(subState, 3); --i) DrawCard(*cards[i], kOpaque);
    }
  } else if (mode == 5 || mode == 6) {
    if (mode == 6 && subState == 2) {
      DrawSlots(out);
      return;
    }
    DrawSlots(kOpaque);
    const bool fading = mode == 6 && subState == 1;
    caption(9, fading ? out : kOpaque);
    // From the pick on, the chosen card is left out of its row because DrawPickedCard draws it
    // turning over.
    for (int32_t i = 4; i < 8; ++i)
      if (mode == 5 || cards[i]->typeId != hoveredCard) DrawCard(*cards[i], fading ? out : kOpaque);
  } else if (mode == 1) {
    if (subState == -2) {
      caption(8, FadeIn(frameCounter));
    } else if (subState == -1) {
      DrawSlots(FadeIn(frameCounter));
      caption(8, kOpaque);
    } else {
      caption(8, kOpaque);
      DrawSlots(kOpaque);
      for (int32_t i = 0; i <= std::min(subState, 3); ++i) DrawCard(*cards[i], kOpaque);
    }
  } else if (mode == 2 || mode == 3) {
    DrawSlots(kOpaque);
    const bool fading = mode == 3 && subState == 1;
    caption(8, fading ? out : kOpaque);
    // As in the second row, the chosen card is left to DrawPickedCard.
    for (int32_t i = 0; i < 4; ++i)
      if (mode == 2 || cards[i]->typeId != hoveredCard) DrawCard(*cards[i], fading ? out : kOpaque);
  }
}

void DivinationEvent::DrawBoard() {
  jSprite* etc = sprites[kEtc].get();
  if (mode == 0) {
    // The board picture is uncovered in time with the pen: first by ten for each frame of its
    // motion, then by the distance it has travelled.
    if (subState == 2 && etc != nullptr)
      etc->DrawFrameClipped(7, boardX, boardY, 0.0f, 0.0f, static_cast<float>(10 * pen->GetFrame()),
                            100.0f, 0xFFFFFFFFu);
    if (subState == 3 && etc != nullptr && penStartDistance > 0.0f) {
      // With a start distance of 400 and 100 left, done is 0.75 and the clip reaches 20 + 60 = 80.
      // The test for a positive start distance keeps the division valid.
      const float done = (penStartDistance - pen->GetMoveTargetDistance()) / penStartDistance;
      etc->DrawFrameClipped(7, boardX, boardY, 0.0f, 0.0f, 20.0f + 80.0f * done, 100.0f,
                            0xFFFFFFFFu);
    }
    if (subState >= 4) DrawEtc(7, boardX, boardY, kOpaque);
    const Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
    pen->Draw(screen, -1);
  } else if (mode == 7 && subState == 8) {
    DrawEtc(7, boardX, boardY, 255 - FadeIn(frameCounter));
  } else {
    DrawEtc(7, boardX, boardY, kOpaque);
  }
}

// turnMode is the mode in which this card turns over, 3 for the lucky card and 6 for the monster
// card.
void DivinationEvent::DrawPickedCard(jObject& card, Sprite face, int32_t turnMode) {
  const int32_t x = Pixel(card.x);
  const int32_t y = Pixel(card.y);
  // A card still at the left or top edge has not been placed yet.
  if (x == 0 || y == 0) return;
  jSprite* faces = sprites[face].get();
  const int32_t frame = face == kLuckyCard ? shownRewardType : shownRateOrItem;
  if (mode == turnMode && subState == 0) {
    // The back is swapped for the face at 90 degrees, on tick 20. The turn reaches 180 degrees on
    // tick 40, the tick at which UpdatePickedCard leaves step 0.
    const float angle = 4.5f * static_cast<float>(frameCounter);
    if (angle < 90.0f) {
      if (sprites[kEtc])
        sprites[kEtc]->DrawFrameEx(2, x, y, 1, 1.0f, angle, 0xFFFFFFFFu, 0.0f, 10000.0f);
    } else if (faces != nullptr) {
      faces->DrawFrameEx(frame, x, y, -1, 1.0f, angle, 0xFFFFFFFFu, 0.0f, 10000.0f);
    }
    return;
  }
  // Once turned, the card stays through all later modes up to 7. A new deal returns to mode 1,
  // which is below turnMode, and so hides it.
  const bool shown = (mode == turnMode && subState >= 1) || (mode > turnMode && mode <= 7);
  if (!shown) return;
  const bool closing = mode == 7 && (subState == 7 || subState == 8);
  DrawFaded(faces, frame, x, y, closing ? 255 - FadeIn(frameCounter) : kOpaque);
}

void DivinationEvent::Draw() {
  if (loaded == 0) return;
  DrawPanel();
  DrawCardRows();
  // The hover frame belongs to the two modes that wait for a pick. The id ranges ignore a pick
  // left over from the other row.
  if ((mode == 2 && hoveredCard >= 101 && hoveredCard <= 104) ||
      (mode == 5 && hoveredCard >= 105 && hoveredCard <= 108))
    if (const jObject* card = ObjectById(hoveredCard))
      DrawEtc(3, Pixel(card->x), Pixel(card->y), kOpaque);
  DrawBoard();
  DrawPickedCard(*luckyCard, kLuckyCard, 3);
  DrawPickedCard(*monsterCard, kMonsterCard, 6);
}

}  // namespace vaelmoor
