/*
 * Runs the divination as a state machine driven by ticks and the mouse. Open loads the pictures
 * and starts mode 0, where the pen uncovers the board; mode 1 deals four cards, 2 waits for a pick
 * and 3 turns it over, then 4 to 6 do the same with the second row, and 7 reveals the texts.
 * Within a mode subState is the step and frameCounter the ticks since the last reset.
 * OnResultMessage may store a new result while an old one is showing, so the drawing uses separate
 * shown values, copied at Open or when a new round starts.
 */
#include "features/minigame/divination/divination_event.h"

#include <cstring>
#include <limits>

#include "core/app_globals.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/round_tenth.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/chat_history.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

constexpr int32_t kPenId = 100;
// Card ids run from 101 to 108 and map to cards[id - 101]: 101 to 104 are the first row, 105 to
// 108 the second.
constexpr int32_t kFirstCardId = 101;
constexpr int32_t kLuckyCardId = 202;
constexpr int32_t kMonsterCardId = 203;
constexpr int32_t kCardStep = 102;
constexpr int32_t kItemReward = 100;
constexpr int32_t kCardFrame = 2;
constexpr int32_t kButtonHoverFrame = 10;

void PlayDivinationSound(int32_t id) {
  switch (id) {
    case 483:
      PlaySound2D(id, "sound/ETC/divination1.wav", 0, 0);
      break;
    case 484:
      PlaySound2D(id, "sound/ETC/divination2.wav", 0, 0);
      break;
    case 485:
      PlaySound2D(id, "sound/ETC/divination3.wav", 0, 0);
      break;
    case 486:
      PlaySound2D(id, "sound/ETC/divination4.wav", 0, 0);
      break;
    default:
      PlaySound2D(465, "sound/ETC/jobchange.wav", 0, 0);
      break;
  }
}

// A fortune key of a value times ten plus one of its four alternatives; keys outside the
// table's 16-bit range have no record.
const TB_FORTUNETEXT* FortuneText(int32_t value) {
  // Widened before multiplying, since a value of 300000000 would give 3000000000, too large for 32
  // bits. With value 105 the keys are 1050 to 1053.
  const int64_t key = static_cast<int64_t>(value) * 10 + CrtRand() % 4;
  if (g_pFortuneTextTbl == nullptr || key < std::numeric_limits<int32_t>::min() ||
      key > std::numeric_limits<int32_t>::max())
    return nullptr;
  return g_pFortuneTextTbl->Find(static_cast<int32_t>(key));
}

const TB_FORTUNEBASE* FortuneBase(int32_t key) {
  return g_pFortuneBaseTbl != nullptr ? g_pFortuneBaseTbl->Find(key) : nullptr;
}

// Arrived this frame, or already without a target.
bool Reached(jObject& object) {
  // This check is also what moves the object, so call it once per tick for each moving object. The
  // second test keeps the answer true after arrival, while a step still waits for something else.
  return object.UpdateMoveTargetFast() || object.targetActive == 0;
}

bool MotionFinished(const jObject& object) {
  return object.IsLastFrame() && object.GetDelay() <= 0;
}

void Target(jObject& object, double x, double y) {
  object.SetMoveTarget(static_cast<float>(x), static_cast<float>(y), 0.0f);
}

}  // namespace

// The object keeps bare pointers to the sprite and motions, which therefore have to outlive it.
std::unique_ptr<jObject> DivinationEvent::CreateObject(jSprite* sprite, jMotionSet* motions,
                                                       int32_t id) {
  auto object = std::make_unique<jObject>();
  object->sprite = sprite;
  object->motionSet = motions;
  object->typeId = id;
  object->inUse = 1;
  object->active = 0;
  object->drawMode = kDrawModeScreen;
  object->direction = 1;
  object->scale = 1.0f;
  object->SetVisible(1);
  object->SetMotion(0);
  object->SetFrame(0);
  object->speed = 10.0f;
  // A position of zero also means not placed yet: DrawPickedCard skips a card that still has it.
  object->SetPos(0.0, 0.0);
  object->ResetTimestamps();
  return object;
}

void DivinationEvent::LaunchObject(jObject& object) {
  object.moveSpeed = 2.0f;
  object.accel = 1.5f;
}

int32_t DivinationEvent::FrameWidth(Sprite sprite, int32_t frame) const {
  jSpriteFrame* f = sprites[sprite] ? sprites[sprite]->Frame(frame) : nullptr;
  return f != nullptr && f->image ? f->image->width : 0;
}

// Tests the first box of the frame with its edges included; a frame without a box is never hit.
// The position is rounded as in the drawing code, so the hit area lies on the picture as drawn.
bool DivinationEvent::InBox(int32_t frame, double bx, double by, int32_t x, int32_t y) const {
  jSpriteFrame* f = sprites[kEtc] ? sprites[kEtc]->Frame(frame) : nullptr;
  if (f == nullptr || f->boxCount < 1) return false;
  CollisionBox box;
  f->GetBoxRect(box, 0, 1.0f, 1);
  const int32_t ox = static_cast<int32_t>(RoundTenth(bx));
  const int32_t oy = static_cast<int32_t>(RoundTenth(by));
  return box.left + ox <= x && x <= box.right + ox && box.top + oy <= y && y <= box.bottom + oy;
}

jObject* DivinationEvent::ObjectById(int32_t id) {
  if (id >= kFirstCardId && id < kFirstCardId + kCards) return cards[id - kFirstCardId].get();
  if (id == kLuckyCardId) return luckyCard.get();
  if (id == kMonsterCardId) return monsterCard.get();
  return nullptr;
}

// Reads three little-endian values at offsets 12, 16 and 20, so the record must hold at least 24
// bytes. True means that the texts and both values are ready for Open or a new round.
bool DivinationEvent::OnResultMessage(const uint8_t* record) {
  const auto result = static_cast<int32_t>(GetLe32(record + 12));
  const auto type = static_cast<int32_t>(GetLe32(record + 16));
  const auto value = static_cast<int32_t>(GetLe32(record + 20));
  if (AccountLevel.load() == 1)
    AddChatLine(
        g_pChatHistory, 6,
        FormatW(u"GM] Result: %d, RewardType: %d, Rate or itemNo: %d\n", result, type, value));
  // Any nonzero result ends the event and frees its pictures, but a message is shown for -1 and -2
  // alone.
  if (result != 0) {
    if (result == -2 || result == -1)
      ShowSystemMessage(StringText(result == -2 ? 1033003 : 1016085), kPlainNoticeKind, 1, 0, 0, 0,
                        0, 8.0f, 53.0f, 0xFFFFFFFFu);
    Release();
    active = 0;
    return false;
  }
  rewardType = type;
  rateOrItem = value;
  const TB_FORTUNETEXT* lucky = FortuneText(type);
  if (lucky == nullptr) return false;
  const TB_FORTUNETEXT* monster = FortuneText(value);
  if (monster == nullptr) return false;
  luckyText = g_pFortuneTextTbl->TextOf(lucky->szText);
  monsterText = g_pFortuneTextTbl->TextOf(monster->szText);
  // An item reward is looked up by its value, any other reward by its type.
  const TB_FORTUNEBASE* base = FortuneBase(type == kItemReward ? value : type);
  if (base == nullptr) return false;
  if (type == kItemReward) {
    int32_t itemId = 0;
    // Copied byte by byte because the cells are raw bytes with no promise of alignment for a
    // 32-bit read.
    std::memcpy(&itemId, base->cells04 + 4, sizeof itemId);
    const uint8_t count = base->cells04[8];
    const char16_t* name =
        g_pMyInfoState != nullptr ? g_pMyInfoState->BuildItemInfoText(itemId, 0) : nullptr;
    rewardText = FormatW(StringText(1033001), name != nullptr ? name : u"NonData",
                         static_cast<int32_t>(count));
  } else {
    const char16_t* text = g_pFortuneBaseTbl->TextOf(base->szText);
    rewardText = text != nullptr ? text : u"";
  }
  // Turned into frame numbers only now, after the lookups above have used the raw values: type 100
  // becomes frame 0 and value 203 becomes frame 3.
  rewardType = type - 100;
  rateOrItem = value - 200;
  return true;
}

// Step 7 deals again and step 8 closes. Update handles both before looking at the mode, and the
// counter restarts because each of them lasts 40 ticks.
void DivinationEvent::SetMode(bool again) {
  frameCounter = 0;
  subState = again ? 7 : 8;
}

bool DivinationEvent::Open() {
  if (!Load()) return false;
  active = 1;
  EnterMode(0);
  hoveredCard = 0;
  buttonState = 0;
  // Layout measures frames, so it has to follow a successful Load, and the first Update needs its
  // positions.
  Layout();
  shownRewardType = rewardType;
  shownRateOrItem = rateOrItem;
  return true;
}

// Step -1 is where a mode places its objects, on a later Update. hoveredCard is kept on purpose of
// the pick modes, which still need to know the chosen card.
void DivinationEvent::EnterMode(int32_t next) {
  mode = next;
  subState = -1;
  frameCounter = 0;
}

bool DivinationEvent::Load() {
  Release();
  static constexpr struct {
    Sprite slot;
    const char16_t* name;
  } kFiles[] = {{kLuckyText, u"divine_Lucky_Text.spr"},
                {kMonsterText, u"divine_Monster_Text.spr"},
                {kLuckyCard, u"divine_Lucky_Card.spr"},
                {kMonsterCard, u"divine_Monster_Card.spr"},
                {kEtc, u"divine_Etc.spr"}};
  bool ok = true;
  // After the first failure the remaining files are skipped, and what did load is released below.
  for (const auto& file : kFiles)
    if (ok && !LoadUISprite(sprites[file.slot], file.name)) ok = false;
  if (ok) ok = LoadMotionSet(cardMotions, u"./Image/Ui/Motion/3btn.mot");
  if (ok) ok = LoadMotionSet(penMotions, u"./Image/Ui/Motion/divine_pen.mot");
  if (!ok) {
    Release();
    return false;
  }
  pen = CreateObject(sprites[kEtc].get(), penMotions.get(), kPenId);
  for (int32_t i = 0; i < kCards; ++i)
    cards[i] = CreateObject(sprites[kEtc].get(), cardMotions.get(), kFirstCardId + i);
  luckyCard = CreateObject(sprites[kLuckyCard].get(), cardMotions.get(), kLuckyCardId);
  monsterCard = CreateObject(sprites[kMonsterCard].get(), cardMotions.get(), kMonsterCardId);
  // Set last, so that drawing, mouse input and Update stay out until every object exists.
  loaded = 1;
  return true;
}

// May be called repeatedly and on a half-loaded event. It leaves active alone; callers that end
// the event clear it themselves.
void DivinationEvent::Release() {
  // The objects point at the sprites and motions; they go first.
  pen.reset();
  for (auto& card : cards) card.reset();
  luckyCard.reset();
  monsterCard.reset();
  for (auto& sprite : sprites) sprite.reset();
  cardMotions.reset();
  penMotions.reset();
  loaded = 0;
}

void DivinationEvent::Layout() {
  if (loaded == 0) return;
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  boardX = (w - FrameWidth(kEtc, 7)) / 2;
  // A height of 600 gives 92.4, cut to 92, which puts the card row and the panel at 230.
  boardY = static_cast<int32_t>(static_cast<double>(h) * 0.154);
  // Centres four slots plus 42 pixels: with a slot width of 100 and a screen width of 800 the row
  // starts at (800 - 442) / 2 = 179.
  rowX = (w - 42 - 4 * FrameWidth(kEtc, 0)) / 2;
  rowY = boardY + 138;
  panelX = (w - FrameWidth(kEtc, 1)) / 2;
  panelY = boardY + 138;
  buttonX = panelX + 227;
  buttonY = boardY + 147;
}

void DivinationEvent::UpdatePen() {
  jObject& p = *pen;
  const double x0 = boardX;
  const double y0 = boardY;
  switch (subState) {
    case -1:
      p.SetPos(GetScreenWidth() * 0.65, GetScreenHeight() - 30);
      Target(p, x0 + 6, y0 - 100);
      p.moveSpeed = 12.0f;
      p.accel = 0.0f;
      subState = 0;
      break;
    case 0:
      if (Reached(p)) {
        Target(p, x0 + 102, y0 - 60);
        p.moveSpeed = 4.0f;
        p.accel = 0.0f;
        subState = 1;
      } else if (p.GetMoveTargetDistance() < 200.0f) {
        // The pen brakes over the last 200 pixels before the board.
        p.accel = -0.4f;
      }
      break;
    case 1:
      if (Reached(p)) {
        PlayDivinationSound(483);
        p.SetAction(1);
        subState = 2;
      }
      break;
    case 2:
      p.Process();
      if (MotionFinished(p)) {
        Target(p, x0 + 378, y0 - 74);
        p.moveSpeed = 7.0f;
        // Measured after the target is set and before the first move, as DrawBoard takes it for
        // the whole length of the stroke.
        penStartDistance = p.GetMoveTargetDistance();
        subState = 3;
      }
      break;
    case 3:
      if (Reached(p)) {
        Target(p, x0 + 398, y0 - 114);
        p.SetFrame(0);
        p.moveSpeed = 3.0f;
        p.accel = 0.0f;
        p.SetAction(2);
        subState = 4;
      }
      break;
    case 4: {
      p.Process();
      // Both results are taken before they are combined, so the pen keeps moving on ticks when its
      // motion is not finished.
      const bool finished = MotionFinished(p);
      const bool reached = Reached(p);
      if (finished && reached) {
        Target(p, x0 + 577, y0 - 404);
        p.SetFrame(2);
        p.moveSpeed = 6.0f;
        p.accel = 0.4f;
        subState = 5;
      } else if (!finished && p.GetFrame() == 2) {
        p.SetPos(x0 + 385, y0 - 84);
      }
      break;
    }
    case 5:
      if (Reached(p)) {
        EnterMode(1);
        // After the pen, the caption still has to fade in, which is step -2. A repeated round
        // enters mode 1 at -1 and skips it.
        subState = -2;
      }
      break;
    default:
      break;
  }
}

// Steps -2 and -1 give the caption and then the slots 40 ticks each to fade in. From 0 on,
// subState is the index of the card on its way.
void DivinationEvent::UpdateFirstDeal() {
  const double y = rowY + 10;
  const auto slotX = [&](int32_t i) { return rowX + 9 + i * (kCardStep + cardSpacing); };
  if (subState == -2) {
    if (frameCounter >= 40) {
      frameCounter = 0;
      subState = -1;
    }
    return;
  }
  if (subState == -1) {
    if (frameCounter < 40) return;
    cards[0]->SetPos(-100, y);
    // Cards 1 to 3 wait in the first slot and set out from there one by one, each when the card
    // before it has landed. DrawCardRows does not show them until their turn.
    for (int32_t i = 1; i < 4; ++i) cards[i]->SetPos(slotX(0), y);
    for (int32_t i = 0; i < 4; ++i) LaunchObject(*cards[i]);
    Target(*cards[0], slotX(0), y);
    subState = 0;
    return;
  }
  if (subState < 0 || subState > 3) return;
  if (!Reached(*cards[subState])) return;
  PlayDivinationSound(484);
  if (subState == 3) {
    EnterMode(2);
    return;
  }
  Target(*cards[subState + 1], slotX(subState + 1), y);
  ++subState;
}

void DivinationEvent::UpdateSecondDeal() {
  const double y = rowY + 10;
  const auto slotX = [&](int32_t i) { return rowX + 9 + i * (kCardStep + cardSpacing); };
  if (subState == -1) {
    // These 20 ticks let the new caption fade in before the first card comes from the right.
    if (frameCounter < 20) return;
    cards[7]->SetPos(GetScreenWidth() + 100, y);
    for (int32_t i = 4; i < 7; ++i) cards[i]->SetPos(slotX(3), y);
    for (int32_t i = 4; i < 8; ++i) LaunchObject(*cards[i]);
    Target(*cards[7], slotX(3), y);
    subState = 0;
    return;
  }
  if (subState < 0 || subState > 3) return;
  // Card 108 lands first, 105 last, each at the next slot to the left.
  if (!Reached(*cards[7 - subState])) return;
  PlayDivinationSound(484);
  if (subState == 3) {
    EnterMode(5);
    return;
  }
  // At subState 1 card 6 has just landed, and card 5 sets out for slot 1.
  Target(*cards[6 - subState], slotX(2 - subState), y);
  ++subState;
}

// Shared by mode 3 for the lucky card and mode 6 for the monster card; toX is where the card comes
// to rest beside its row.
void DivinationEvent::UpdatePickedCard(jObject& card, int32_t besideId, double toX) {
  switch (subState) {
    case -1:
      // Puts the card exactly over the picked one. This relies on hoveredCard staying unchanged,
      // which holds because mouse moves are ignored in modes 3 and 6.
      if (jObject* picked = ObjectById(hoveredCard))
        card.SetPos(RoundTenth(picked->x), RoundTenth(picked->y));
      PlayDivinationSound(486);
      subState = 0;
      break;
    case 0:
      if (frameCounter < 40) break;
      if (jObject* beside = ObjectById(besideId)) Target(card, toX, beside->y);
      LaunchObject(card);
      subState = 1;
      frameCounter = 0;
      break;
    case 1:
      // Held at 40 so that the equality test below still succeeds when the card takes longer than
      // 40 ticks to arrive.
      if (frameCounter > 40) frameCounter = 40;
      if (Reached(card) && frameCounter == 40) {
        frameCounter = 0;
        // The first pick leads to the second deal. The second pick goes through step 2, where the
        // empty slots fade out, before the reveal.
        if (mode == 3)
          EnterMode(4);
        else
          subState = 2;
      }
      break;
    case 2:
      if (frameCounter >= 40) EnterMode(7);
      break;
    default:
      break;
  }
}

void DivinationEvent::UpdateReveal() {
  const int32_t w1 = FrameWidth(kEtc, 1);
  switch (subState) {
    case -1:
      frameCounter = 0;
      Target(*luckyCard, panelX - cardSpacing - 91, panelY + 10);
      Target(*monsterCard, panelX + w1 + cardSpacing - 9, panelY + 10);
      LaunchObject(*luckyCard);
      LaunchObject(*monsterCard);
      subState = 0;
      break;
    case 0: {
      if (frameCounter > 40) frameCounter = 40;
      // Stored separately because Reached also moves the card; joined directly with a logical and,
      // the second card would stand still until the first arrived.
      const bool lucky = Reached(*luckyCard);
      const bool monster = Reached(*monsterCard);
      if (lucky && monster && frameCounter == 40) {
        frameCounter = 0;
        subState = 1;
        PlayDivinationSound(465);
      }
      break;
    }
    case 1:
    case 2:
    case 3:
    case 4:
      // Steps 1 to 4 last 20 ticks apiece, and DrawPanel adds one part of the panel in each.
      if (frameCounter >= 20) {
        frameCounter = 0;
        ++subState;
      }
      break;
    case 5:
      // With no click on the button, the event closes by itself after 800 ticks.
      if (frameCounter >= 800) {
        frameCounter = 0;
        subState = 8;
      }
      break;
    default:
      break;
  }
}

void DivinationEvent::Update() {
  if (loaded == 0) {
    active = 0;
    return;
  }
  // Counted before the step runs, so a step that sets the counter to 0 leaves 1 for the next tick
  // to see.
  ++frameCounter;
  // Play again and close end every mode, so that a result or a question button that comes
  // during the deal cannot leave the event running for ever.
  if (subState == 7) {
    if (frameCounter >= 40) {
      // The new result replaces the old one only after the 40 ticks of fading, so the outgoing
      // cards and headings do not change while still visible.
      shownRewardType = rewardType;
      shownRateOrItem = rateOrItem;
      EnterMode(1);
    }
    return;
  }
  if (subState == 8) {
    if (frameCounter >= 40) {
      Release();
      active = 0;
    }
    return;
  }
  switch (mode) {
    case 0:
      UpdatePen();
      break;
    case 1:
      UpdateFirstDeal();
      break;
    case 3:
      UpdatePickedCard(*luckyCard, kFirstCardId,
                       cards[0]->x - FrameWidth(kMonsterCard, 0) - cardSpacing);
      break;
    case 4:
      UpdateSecondDeal();
      break;
    case 6:
      UpdatePickedCard(*monsterCard, kFirstCardId + 7,
                       cards[7]->x + FrameWidth(kMonsterCard, 0) + cardSpacing - 2);
      break;
    case 7:
      UpdateReveal();
      break;
    default:  // 2 and 5 wait for the mouse
      break;
  }
}

// The first card that contains the point wins, and no hit clears the hover.
void DivinationEvent::HoverCards(int32_t firstId, int32_t x, int32_t y) {
  const int32_t before = hoveredCard;
  hoveredCard = 0;
  for (int32_t id = firstId; id < firstId + 4; ++id) {
    const jObject* card = ObjectById(id);
    if (card != nullptr && InBox(kCardFrame, card->x, card->y, x, y)) {
      hoveredCard = id;
      break;
    }
  }
  // The sound marks entering from empty space; moving straight from one card to another is silent.
  if (before == 0 && hoveredCard != 0) PlayDivinationSound(485);
}

void DivinationEvent::OnMouseMove(int32_t x, int32_t y) {
  if (loaded == 0) return;
  if (mode == 2) {
    HoverCards(kFirstCardId, x, y);
  } else if (mode == 5) {
    HoverCards(kFirstCardId + 4, x, y);
  } else if (mode == 7 && subState >= 1 && subState <= 5) {
    if (InBox(kButtonHoverFrame, buttonX, buttonY, x, y)) {
      // A pressed button stays pressed while the pointer is inside. Leaving it resets the state to
      // 0, so coming back gives a plain hover and the press has to be made again.
      if (buttonState != 2) buttonState = 1;
    } else {
      buttonState = 0;
    }
  }
}

void DivinationEvent::OnLButtonDown(int32_t x, int32_t y) {
  if (loaded == 0) return;
  // The id range matters because a pick from the other row can still be in hoveredCard until the
  // mouse moves.
  if (mode == 2 && hoveredCard >= kFirstCardId && hoveredCard <= kFirstCardId + 3) {
    EnterMode(3);
  } else if (mode == 5 && hoveredCard >= kFirstCardId + 4 && hoveredCard <= kFirstCardId + 7) {
    EnterMode(6);
  } else if (mode == 7 && subState >= 1 && subState <= 5) {
    if (InBox(kCardFrame, buttonX, buttonY, x, y)) {
      if (buttonState == 1) buttonState = 2;
    } else {
      buttonState = 0;
    }
  }
}

void DivinationEvent::OnLButtonUp(int32_t x, int32_t y) {
  if (loaded == 0) return;
  // Hovering and pressing are tracked from step 1, but a release closes the event only in step 5,
  // when the button is drawn, and only if the press began on it.
  if (mode == 7 && subState == 5 && buttonState == 2 && InBox(kCardFrame, buttonX, buttonY, x, y)) {
    frameCounter = 0;
    subState = 8;
  }
}

DivinationEvent& GetDivinationEvent() {
  return ProcessOwned<DivinationEvent>();
}

}  // namespace vaelmoor
