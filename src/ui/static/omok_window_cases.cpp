/*
 * Draws the omok window: the board with its stones, both players' names and portraits, the move
 * timer and the figure. Draw chooses a helper by control id, and most helpers read the game
 * through the omok game port and its window state, which may be absent. The seat functions at the
 * end decide whose turn it is, and the board clicks use them too, so the stone preview and the
 * accepted click agree. Blinking comes from UpdateFrameCounter, not from state kept here.
 */
#include "ui/static/omok_window_cases.h"

#include "core/app_globals.h"
#include "field/omok_game_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "stage/stage_state.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/static/preview_avatars.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kOmokWhite = 0xFFFFFFFFu;
constexpr int32_t kOmokCell = 21;
constexpr int32_t kOmokCells = 19;
// 19 cells of 21 pixels less one, the same limit the click test uses, so a preview appears just
// where a click can land.
constexpr int32_t kOmokBoardSpan = 398;
constexpr int32_t kOmokPlayerSlots = 250;

jObject_MyPlayer* OmokLocalCharacter() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

// The window's sprites may be missing; a null one draws nothing.
void DrawOmokStone(jSprite* sprite, int32_t frame, int32_t x, int32_t y, uint32_t colour) {
  if (sprite != nullptr) sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// Shows a half-transparent stone under the mouse while the local player is to move. It does not
// look at the cell's content.
void DrawOmokPreview(OmokGamePort& game, const OmokWindowState& window, ScreenPoint p) {
  const jObject_MyPlayer* player = OmokLocalCharacter();
  if (player == nullptr) return;
  const int32_t mx = GuiMouse.x - p.x;
  const int32_t my = GuiMouse.y - p.y;
  // Checked before dividing, since integer division would pull small negative offsets into cell 0.
  if (mx < 0 || my < 0 || mx >= kOmokBoardSpan || my >= kOmokBoardSpan) return;
  // Snaps to the cell's corner: an offset of 50 is in cell 2 and gives 42.
  const int32_t x = kOmokCell * (mx / kOmokCell);
  const int32_t y = kOmokCell * (my / kOmokCell);
  const int32_t colour = game.GetActiveColour();
  const int32_t seat = OwnOmokSeat();
  if (colour == 2 && seat == 1)
    DrawOmokStone(window.stones2, 0, p.x + x, p.y + y, 0x7FFFFFFFu);
  else if (colour == 1 && seat == 0)
    DrawOmokStone(window.stones1, 0, p.x + x, p.y + y, 0x7FFFFFFFu);
}

void DrawOmokBoard(const CGUIStatic& control) {
  OmokGamePort& game = GetOmokGamePort();
  const OmokWindowState* window = game.WindowState();
  if (window == nullptr || !game.BoardExists() || window->stones1 == nullptr ||
      window->stones2 == nullptr)
    return;
  const ScreenPoint p = ControlPoint(control);
  // Drawn first so that placed stones cover the preview.
  DrawOmokPreview(game, *window, p);
  int32_t frame2 = 0;
  int32_t frame1 = 0;
  // Stone frames by result: 1 for the winning colour, 3 for the losing one and 2 for both in a
  // draw. The winner is tested before the full board, so a win with the last stone is shown as a
  // win.
  const int32_t winner = game.GetWinner();
  if (winner == 2) {
    frame2 = 1;
    frame1 = 3;
  } else if (winner == 1) {
    frame2 = 3;
    frame1 = 1;
  } else if (game.IsBoardFull()) {
    frame2 = frame1 = 2;
  }
  // In a cycle of 40 frames, phases 0 to 20 show the normal stones and 21 to 39 the result frames,
  // which makes the result blink.
  const int32_t phase = UpdateFrameCounter % 40;
  if (phase <= 20) frame2 = frame1 = 0;
  // The last stone blinks while the timer is above 1000, that is for the first 200 counts after a
  // reset to 1200.
  const bool hideLast = phase > 20 && window->moveTimer > 1000;
  for (int32_t r = 0; r < kOmokCells; ++r) {
    for (int32_t c = 0; c < kOmokCells; ++c) {
      const int32_t s = game.GetCell(c, r);
      // Other cell values are empty for the drawing.
      if (s != 1 && s != 2) continue;
      if (hideLast && c == window->lastMoveColumn && r == window->lastMoveRow) continue;
      DrawOmokStone(s == 2 ? window->stones2 : window->stones1, s == 2 ? frame2 : frame1,
                    p.x + kOmokCell * c, p.y + kOmokCell * r, kOmokWhite);
    }
  }
}

void DrawOmokName(const CGUIStatic& control, int32_t dx, std::u16string_view name) {
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + dx, p.y + 2, name, 0x1001, kOmokWhite);
}

// The name is looked up by server id in the player pool on each draw, so it disappears when the
// opponent's object is gone.
void DrawOmokOpponentNames(const CGUIStatic& control) {
  if (g_pProject == nullptr) return;
  const int32_t id = GetStageState().OmokOpponentId;
  for (int32_t i = 0; i < kOmokPlayerSlots; ++i) {
    const jObject_Player* other = g_pProject->GetPlayer(i);
    if (other != nullptr && other->inUse != 0 && other->serverId == id)
      DrawOmokName(control, 53, other->name.view());
  }
}

// Uses the preview avatar owned by the static content state. Its position is set right before the
// draw and stays set afterwards.
void DrawOmokLocalAvatar(const CGUIStatic& control) {
  jObject_Player* avatar = GetStaticContentState().avatars.PreviewAvatar.get();
  if (avatar == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  avatar->SetPos(p.x + 45, p.y + 104);
  avatar->DrawAvatar(DialogCameraPoint(), kOmokWhite, 1.0f, 0);
}

// The first in-use player object of the pool with the opponent's server id.
jObject_Player* OmokOpponent() {
  const int32_t id = GetStageState().OmokOpponentId;
  if (g_pProject == nullptr || id == -1) return nullptr;
  for (int32_t i = 0; i < kOmokPlayerSlots; ++i) {
    jObject_Player* other = g_pProject->GetPlayer(i);
    if (other != nullptr && other->inUse != 0 && other->serverId == id) return other;
  }
  return nullptr;
}

// The three anchors of a frame record: A (x0, y0), B (frame1, x1, y1), C (frame2, x2, y2).
enum class OmokAnchor { kA, kB, kC };

// kSkipped lets the next piece follow, while kEnd makes the caller stop the whole portrait.
enum class StillLayer { kDrawn, kSkipped, kEnd };

// One piece of the portrait: frame 0 of the sprite (or, `indexed`, the frame the anchor names)
// centred on the anchor of record 0 of motion 0 of its motion table, from the base point. A
// missing sprite or frame skips the piece; a sprite without that record ends the portrait.
StillLayer DrawStillLayer(jSprite* sprite, jMotionSet* motions, ScreenPoint base, OmokAnchor anchor,
                          bool indexed, ScreenPoint* drawnAt = nullptr) {
  // This check has to precede the record lookup: an empty layer is skipped, whereas a filled layer
  // without a record ends the portrait.
  if (sprite == nullptr || SpriteSet::GetFrame(sprite, 0) == nullptr) return StillLayer::kSkipped;
  const MotionFrame* record = GetFrameRecord(MotionTable::GetMotion(motions, 0), 0);
  if (record == nullptr) return StillLayer::kEnd;
  int32_t frame = 0;
  int32_t ax = record->x0;
  int32_t ay = record->y0;
  if (anchor == OmokAnchor::kB) {
    frame = record->frame1;
    ax = record->x1;
    ay = record->y1;
  } else if (anchor == OmokAnchor::kC) {
    frame = record->frame2;
    ax = record->x2;
    ay = record->y2;
  }
  // Without `indexed` the anchor gives the place alone and frame 0 is drawn there.
  if (!indexed) frame = 0;
  // A negative frame number in the record means no piece, so it is not looked up.
  const jSpriteFrame* f = frame >= 0 ? SpriteSet::GetFrame(sprite, frame) : nullptr;
  if (f == nullptr || !f->image) return StillLayer::kSkipped;
  // With base (100, 200), anchor (5, -30) and a 40 x 60 image, the corner is (85, 140).
  const ScreenPoint at{base.x + ax - f->image->width / 2, base.y + ay - f->image->height / 2};
  sprite->DrawFrame(frame, at.x, at.y);
  // Written for a drawn piece alone, so the caller must check the result before using the point.
  if (drawnAt != nullptr) *drawnAt = at;
  return StillLayer::kDrawn;
}

// Takes sprite and motion table from one layer, so that the two cannot be mixed up.
StillLayer DrawStillLayer(const CSpriteInstance& layer, ScreenPoint base, OmokAnchor anchor,
                          bool indexed, ScreenPoint* drawnAt = nullptr) {
  return DrawStillLayer(layer.sprite, layer.motionSet, base, anchor, indexed, drawnAt);
}

// The opponent's still first frame from its layers, in the depth order of a standing
// character: the mantle and the hair's back piece, the body, then (unless transformed) the
// face pieces, the hair with its front piece, the soul layer, the dress, the face's kind-7
// piece and the weapons. Avatar layers 0 to 7 are the layers from kDress2Layer on; the slot
// before layer 0 is kDressLayer and the transformation slot after layer 7 kTransformLayer.
void DrawOmokOpponentPortrait(const CGUIStatic& control) {
  jObject_Player* opponent = OmokOpponent();
  if (opponent == nullptr) return;
  using L = jObject_Player::LayerIndex;
  const auto layer = [opponent](L index) -> CSpriteInstance& { return opponent->Layer(index); };
  const ScreenPoint p = ControlPoint(control);
  const ScreenPoint base{p.x + 59, p.y + 104};
  constexpr OmokAnchor kA = OmokAnchor::kA;
  // Ride mode 3 is the transformed state, in which the body and the transformation layer are the
  // whole portrait.
  const bool transformed = opponent->m_rideMode == 3;
  if (opponent->motionSet != nullptr && opponent->sprite != nullptr && !transformed) {
    if (DrawStillLayer(layer(L::kMantleLayer), base, kA, false) == StillLayer::kEnd) return;
    // The hair layer is used three times: its C frame behind the body, frame 0 with the face
    // pieces, and its B frame in front.
    if (DrawStillLayer(layer(L::kHairLayer), base, OmokAnchor::kC, true) == StillLayer::kEnd)
      return;
  }
  if (DrawStillLayer(opponent->sprite, opponent->motionSet, base, kA, false) == StillLayer::kEnd)
    return;
  if (transformed) {
    DrawStillLayer(layer(L::kTransformLayer), base, kA, false);
    return;
  }
  // Layer 3's place, where its kind-7 piece is drawn again over the dress.
  ScreenPoint face{};
  bool faceDrawn = false;
  for (L index : {L::kEyeLayer, L::kFace2Layer, L::kFaceLayer, L::kHairLayer}) {
    const bool isFace = index == L::kFace2Layer;
    const StillLayer drawn =
        DrawStillLayer(layer(index), base, kA, false, isFace ? &face : nullptr);
    // Ends before faceDrawn is updated, which is harmless because nothing after it runs.
    if (drawn == StillLayer::kEnd) return;
    if (isFace) faceDrawn = drawn == StillLayer::kDrawn;
  }
  if (DrawStillLayer(layer(L::kHairLayer), base, OmokAnchor::kB, true) == StillLayer::kEnd) return;
  if (DrawStillLayer(layer(L::kHairAccessoryLayer), base, kA, false) == StillLayer::kEnd) return;
  // kDressLayer is a fallback, drawn when kDress2Layer has no sprite. The weapon layers below
  // follow the same pattern.
  if (layer(L::kDress2Layer).sprite == nullptr &&
      DrawStillLayer(layer(L::kDressLayer), base, kA, false) == StillLayer::kEnd)
    return;
  if (DrawStillLayer(layer(L::kDress2Layer), base, kA, false) == StillLayer::kEnd) return;
  // Needs the corner saved in the loop, so it is skipped when the face layer drew nothing.
  if (faceDrawn) layer(L::kFace2Layer).DrawSpriteFrame0(face.x, face.y, 7, 0);
  if (layer(L::kWeaponAccLayer).sprite == nullptr &&
      DrawStillLayer(layer(L::kWeaponLayer), base, kA, false) == StillLayer::kEnd)
    return;
  DrawStillLayer(layer(L::kWeaponAccLayer), base, kA, false);
}

// Draws the remaining time, the blinking turn sign and the mark beside the player to move. The
// digits are placed from the control, the sign and mark from the dialog.
void DrawOmokMoveTimer(const CGUIStatic& control) {
  OmokGamePort& game = GetOmokGamePort();
  const OmokWindowState* window = game.WindowState();
  if (window == nullptr || window->running == 0 || !game.BoardExists() ||
      window->timerFrameSprite == nullptr)
    return;
  const ScreenPoint p = ControlPoint(control);
  const int32_t active = game.GetActiveColour();
  const bool own = OmokLocalPlayerMoves(active);
  const uint32_t t = window->moveTimer;
  const uint32_t colour = own ? kOmokWhite : 0xFFFA0000u;
  // The opponent's clock disappears at 0, while the local player's stays and shows zeros.
  if (window->digitSprite != nullptr && (own || t != 0)) {
    // The timer counts 40 to the second, so one count is 2.5 hundredths. A timer of 1175 gives the
    // digits 2, 9, 3 and 7, read as 29.37 seconds.
    const auto hundredths = static_cast<int32_t>(static_cast<double>(t % 40) * 2.5);
    const int32_t digits[] = {static_cast<int32_t>(t / 400), static_cast<int32_t>((t / 40) % 10),
                              hundredths / 10, hundredths % 10};
    const int32_t xs[] = {0, 16, 39, 55};
    for (int i = 0; i < 4; ++i)
      window->digitSprite->DrawFrameEx(digits[i], p.x + xs[i], p.y, 1, 1.0f, 0.0f, colour, 0.0f,
                                       0.0f);
  }
  const CGUIDialog* dialog = control.dialog;
  const int32_t dx = dialog != nullptr ? dialog->x : 0;
  const int32_t dy = dialog != nullptr ? dialog->y : 0;
  // Visible for 21 of 40 frames, on the left for the local player and on the right for the
  // opponent.
  if (UpdateFrameCounter % 40 <= 20 && window->orderSprite != nullptr)
    window->orderSprite->DrawFrame(0, dx + (own ? 421 : 531), dy + 57);
  // The mark's sprite follows the colour to move, but its place follows whether that is the local
  // player.
  jSprite* marks = active == 2 ? window->turnMarks2 : window->turnMarks1;
  if (marks != nullptr)
    marks->DrawFrameEx2(UpdateFrameCounter % 20 > 10 ? 1 : 0, dx + (own ? 514 : 626), dy + 77, 1,
                        1.0f, 0.0f, kOmokWhite, 0.0f, 0.0f);
}

// Draws the figure as two digits at fixed places in the dialog: 37 uses frames 3 and 7, and 7 is
// shown with a leading 0. Zero or less draws nothing.
void DrawOmokFigure(const CGUIStatic& control) {
  const OmokWindowState* window = GetOmokGamePort().WindowState();
  if (window == nullptr || window->figure <= 0 || window->figureDigitSprite == nullptr) return;
  const CGUIDialog* dialog = control.dialog;
  const int32_t dx = dialog != nullptr ? dialog->x : 0;
  const int32_t dy = dialog != nullptr ? dialog->y : 0;
  jSprite& digits = *window->figureDigitSprite;
  // A figure of 100 or more has a tens frame the sprite lacks, which draws nothing.
  digits.DrawFrameEx(window->figure / 10, dx + 348, dy + 14, 1, 1.0f, 0.0f, kOmokWhite, 0.0f, 0.0f);
  digits.DrawFrameEx(window->figure % 10, dx + 359, dy + 14, 1, 1.0f, 0.0f, kOmokWhite, 0.0f, 0.0f);
}

}  // namespace

// Without a local player the seat is -1, which matches neither colour, so no turn is granted.
int32_t OwnOmokSeat() {
  const jObject_MyPlayer* player = OmokLocalCharacter();
  return player != nullptr ? player->m_omokSeatB : -1;
}

// Colour 2 belongs to seat 1 and colour 1 to seat 0. The preview and the win announcement spell
// out the same pairing, so a change has to reach them as well.
bool OmokLocalPlayerMoves(int32_t activeColour) {
  const int32_t seat = OwnOmokSeat();
  return (activeColour == 2 && seat == 1) || (activeColour == 1 && seat == 0);
}

void OmokWindowCases::Draw(CGUIStatic& control) {
  switch (control.id) {
    case kOmokBoard:
      return DrawOmokBoard(control);
    case kOmokFirstAvatar:
      return DrawOmokLocalAvatar(control);
    case kOmokFirstName:
      // The local name needs a player object; without one the control stays blank.
      if (const jObject_MyPlayer* player = OmokLocalCharacter())
        DrawOmokName(control, 39, player->name.view());
      return;
    case kOmokSecondName:
      return DrawOmokOpponentNames(control);
    case kOmokSecondAvatar:
      return DrawOmokOpponentPortrait(control);
    case kOmokTurnTimer:
      return DrawOmokMoveTimer(control);
    case kOmokStatus:
      return DrawOmokFigure(control);
    default:
      return;
  }
}

void OmokWindowCases::Register(StaticCaseTable& table) {
  // A new id needs a case in Draw as well, because the default draws nothing.
  for (uint32_t id : {kOmokBoard, kOmokFirstAvatar, kOmokFirstName, kOmokSecondAvatar,
                      kOmokSecondName, kOmokTurnTimer, kOmokStatus})
    table.draws.Register(id, *this);
}

}  // namespace vaelmoor
