/*
 * Moves and draws a shop stall. Process steps the sprite frame and then runs Update, which picks a
 * handler by the current motion and leaves the movement to an NpcMovement built for the call from
 * the stall's roamRange and jumpRequest. Draw selects a row of a constant board table by signKind,
 * which also settles whether the board goes behind or in front of the body, while shopState
 * decides the text written on it.
 */
#include "objects/shop_npc_object.h"

#include <array>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "gui/gui_services.h"
#include "objects/npc_movement.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/on_screen_frame.h"
#include "objects/stall_board_port.h"
#include "platform/clock.h"
#include "platform/numeric.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kBrown = 0xFF311000u;
constexpr uint32_t kLightGrey = 0xFFE1E1E1u;
constexpr uint32_t kYellow = 0xFFFAF303u;

enum class Overlay : uint8_t { kNone, kBlink, kPhases };

// The offsets count from the same screen point as the board's own, not from the board's corner.
struct OverlayFrame {
  int16_t frame;  // -1: nothing in this phase
  int16_t dx, dy;
};

// One signboard: its frame, the animated overlay and where the title goes.
struct SignBoard {
  int32_t kind;
  int16_t frame, dx, dy;
  Overlay overlay;
  std::array<OverlayFrame, 4> overlayFrames;  // blink uses the first
  int16_t titleDx, titleDy, titleWidth;
  uint32_t titleColour;
};

constexpr OverlayFrame kNo{-1, 0, 0};

constexpr OverlayFrame At(int16_t frame, int16_t dx, int16_t dy) {
  return {frame, dx, dy};
}

// Four phases at one offset, for overlays that change their picture but not their place.
constexpr std::array<OverlayFrame, 4> Same(int16_t a, int16_t b, int16_t c, int16_t d, int16_t dx,
                                           int16_t dy) {
  return {At(a, dx, dy), At(b, dx, dy), At(c, dx, dy), At(d, dx, dy)};
}

constexpr std::array<OverlayFrame, 4> kNoOverlay{kNo, kNo, kNo, kNo};

// The array size must match the number of rows: a spare row would be zero-filled and so match kind
// 0, the default signKind. Kinds 1 and 2 both name frame 0, but DrawBoard asks for the sheet with
// a flag that is true for kind 1 only.
constexpr std::array<SignBoard, 20> kSignBoards{{
    {1, 0, -45, -154, Overlay::kNone, kNoOverlay, 20, -134, 75, kBrown},
    {2, 0, -55, -174, Overlay::kNone, kNoOverlay, 13, -118, 75, kBrown},
    {3, 1, -58, -174, Overlay::kNone, kNoOverlay, 12, -117, 75, kBrown},
    {4, 2, -72, -184, Overlay::kNone, kNoOverlay, -4, -115, 75, kBrown},
    {5, 3, -57, -170, Overlay::kBlink, {At(4, -48, -167), kNo, kNo, kNo}, 10, -156, 75, kBrown},
    {6, 5, -65, -155, Overlay::kPhases, Same(6, 7, 8, 7, 57, -44), 4, -148, 75, kBrown},
    {7, 9, -72, -163, Overlay::kNone, kNoOverlay, -2, -150, 75, kLightGrey},
    {8, 10, -66, -184, Overlay::kNone, kNoOverlay, 2, -175, 75, kBrown},
    {9,
     11,
     -70,
     -184,
     Overlay::kBlink,
     {At(12, -70, -184), kNo, kNo, kNo},
     0,
     -133,
     75,
     kLightGrey},
    {10, 13, -65, -174, Overlay::kPhases, Same(14, 15, 16, 17, -12, -114), 4, -171, 75, kBrown},
    {11,
     18,
     -70,
     -100,
     Overlay::kPhases,
     {At(19, -65, -129), At(20, -63, -131), At(21, -64, -130), At(22, -62, -130)},
     0,
     -122,
     60,
     kBrown},
    {12, 23, -68, -173, Overlay::kNone, kNoOverlay, 4, -118, 65, kBrown},
    {13, 24, -64, -174, Overlay::kPhases, Same(25, 26, 27, 24, -64, -174), 4, -132, 75, kBrown},
    {14,
     28,
     -64,
     -179,
     Overlay::kPhases,
     {At(29, -64, -179), At(30, -64, -179), At(28, -64, -179), kNo},
     7,
     -128,
     63,
     kBrown},
    {15, 31, -64, -186, Overlay::kPhases, Same(32, 33, 34, 31, -64, -186), 4, -130, 75, kBrown},
    {16, 35, -68, -184, Overlay::kNone, kNoOverlay, 4, -142, 58, kYellow},
    {17, 36, -80, -171, Overlay::kNone, kNoOverlay, 2, -149, 75, kBrown},
    {32, 37, -64, -174, Overlay::kPhases, Same(38, 39, 40, 38, -64, -174), 4, -120, 70, kBrown},
    {33, 41, -64, -174, Overlay::kPhases, Same(42, 41, 42, 41, -64, -174), 2, -139, 70, kBrown},
    {34, 43, -64, -174, Overlay::kPhases, Same(44, 45, 46, 43, -64, -174), 7, -139, 70, kBrown},
}};

// Kinds without a row, such as 0 or 18 to 31, give null, and Draw then shows the body alone.
const SignBoard* FindSignBoard(int32_t kind) {
  for (const SignBoard& board : kSignBoards) {
    if (board.kind == kind) return &board;
  }
  return nullptr;
}

// Kinds whose board is drawn behind the body; the others with a board are drawn in front of it.
bool BoardBehindBody(int32_t kind) {
  // Of the kinds in the table, this leaves 2 to 8 in front of the body.
  return kind == 1 || (kind >= 9 && kind <= 17) || (kind >= 32 && kind <= 34);
}

constexpr int kPrimaryFontSlot = 0;
constexpr int kSecondaryFontSlot = 1;

}  // namespace

jObject_SHOPNPC::jObject_SHOPNPC() {
  jObject_SHOPNPC::Reset();
}

jObject_SHOPNPC::~jObject_SHOPNPC() {
  title.Clear();
}

// Resets the base part only; shopState, signKind, title and the other fields declared by this
// class keep their values.
void jObject_SHOPNPC::Reset() {
  jObject::Reset();
}

// The tick times move on even when there is no frame record. The result of Update is dropped, so
// this returns true without a scene as well.
bool jObject_SHOPNPC::Process() {
  prevTickTime = tickTime;
  tickTime = TickCount();
  if (GetCurrentFrameRec() == nullptr) return false;
  StepFrame();
  Update();
  return true;
}

bool jObject_SHOPNPC::Update() {
  if (!GetObjectPoolPort().SceneExists()) return false;
  switch (GetMotion()) {
    case 0:
      UpdateStand();
      break;
    case 1:
      UpdateAction();
      break;
    case 2:
      UpdateWalk();
      break;
    default:
      break;
  }
  // Runs after the handler of any motion, including one the switch does not know, so the ground
  // step works on what the handler left.
  StepOnGround();
  NpcMovement(*this, roamRange, jumpRequest).MoveAfterChat();
  return true;
}

void jObject_SHOPNPC::UpdateStand() {
  NpcMovement(*this, roamRange, jumpRequest).UpdateStand();
}

// The action motion plays once: looping is switched off so that it can end, and when the delay of
// the last frame has run out the stall goes back to motion 0, the stand.
void jObject_SHOPNPC::UpdateAction() {
  if (IsLoop() != 0) SetLoop(0);
  if (IsLastFrame() && GetDelay() <= 0) NpcMovement::TakeMotion(*this, 0);
}

void jObject_SHOPNPC::UpdateWalk() {
  NpcMovement(*this, roamRange, jumpRequest).UpdateWalk();
}

void jObject_SHOPNPC::StepOnGround() {
  NpcMovement(*this, roamRange, jumpRequest).StepOnGround();
}

void jObject_SHOPNPC::StepInAir() {
  NpcMovement(*this, roamRange, jumpRequest).StepInAir();
}

// Any state but 2 gives the closed text, the initial -1 included. The view does not own its
// characters, so use it before the title changes.
std::u16string_view jObject_SHOPNPC::ShownTitle() const {
  if (shopState == 2) return title.view();
  return StringText(kClosedTitleText);
}

// (bx, by) is the stall's screen point, to which all table offsets are added. A missing sheet
// skips the pictures only; the title is still drawn.
void jObject_SHOPNPC::DrawBoard(int32_t bx, int32_t by) {
  const SignBoard* board = FindSignBoard(signKind);
  if (board == nullptr) return;
  if (jSprite* sheet = GetStallBoardPort().StallBoardSprite(signKind == 1)) {
    sheet->DrawFrame(board->frame, bx + board->dx, by + board->dy);
    const int32_t c = UpdateFrameCounter;
    const OverlayFrame* shown = nullptr;
    // The blink shows its overlay for counts 0 to 4 of every ten and hides it for 5 to 9.
    if (board->overlay == Overlay::kBlink && c % 10 <= 4) {
      shown = &board->overlayFrames[0];
    } else if (board->overlay == Overlay::kPhases) {
      // Each phase lasts ten counts of a cycle of forty: at count 65, 65 % 40 = 25 and 25 / 10 =
      // 2, so kind 11 shows its third entry, frame 21 at (-64, -130).
      shown = &board->overlayFrames[(c % 40) / 10];
    }
    // Frame -1 leaves the bare board, as in the last phase of kind 14, counts 30 to 39 of the
    // cycle.
    if (shown != nullptr && shown->frame >= 0)
      sheet->DrawFrame(shown->frame, bx + shown->dx, by + shown->dy);
  }
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  if (renderer == nullptr) return;
  // The factor matches the 0.75 text scale passed to DrawTextEx below: a font height of 16 gives
  // 12, or 10 for kind 14.
  float height = static_cast<float>(renderer->GetFontHeight()) * 0.75f;
  if (signKind == 14) height -= 2.0f;
  // Colour tags are honoured in the client's own closed text only: a title typed by another
  // player is drawn in the board's colour whatever markup it carries.
  const bool own_text = shopState != 2;
  renderer->DrawTextEx(bx + board->titleDx, by + board->titleDy,
                       static_cast<float>(board->titleWidth), height, ShownTitle(), 0x1001, 0.75f,
                       board->titleColour, own_text, false, false);
}

void jObject_SHOPNPC::Draw(const Rect& view, int32_t /*colour*/) {
  OnScreenFrame at;
  if (!FindOnScreenFrame(*this, view, &at)) return;
  // The screen test uses the stall's position; the body and board are drawn from the camera's.
  const int32_t px = at.px, py = at.py;
  jSpriteFrame* spriteFrame = at.frame;
  if (signKind < 0) return;

  // Without a map view the point stays (0, 0) and drawing goes on from there.
  int32_t bx = 0, by = 0;
  ObjectMapPort& map = GetObjectMapPort();
  if (map.HasMapView()) GetScreenPos(map.GetViewRect(), &bx, &by);
  // Every early return stands above this line, so the secondary font slot is always switched back
  // to the primary one below.
  SelectGuiFontSlot(kSecondaryFontSlot);
  const bool has_board = FindSignBoard(signKind) != nullptr;
  // Draw order decides what covers what, so the board is drawn either here or after the body,
  // never twice.
  if (has_board && BoardBehindBody(signKind)) DrawBoard(bx, by);
  spriteFrame->DrawEx2(bx + 3, by - 40, direction, 1.0f, angle, static_cast<uint32_t>(color),
                       static_cast<float>(px), static_cast<float>(py));
  frameLayer = 0;
  if (has_board && !BoardBehindBody(signKind)) DrawBoard(bx, by);
  SelectGuiFontSlot(kPrimaryFontSlot);
  if (CTextRenderer* renderer = GetGuiServices().textRenderer) renderer->Flush();
}

}  // namespace vaelmoor
