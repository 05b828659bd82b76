/*
 * Runs a prize ring of eight cells: a request goes to the field server, the answer names a cell,
 * and the ring steps round until it stops there, shows the prize and reports back. Update drives
 * the states and counts ticks; Draw paints them, but also ends a round by closing the window or
 * leaving it ready for a repeat. PrepareOpen clears the round before Open shows the window, and
 * OnIndex starts the spin. The one object lives in a process-wide slot, and the GUI's dialog list
 * holds its window by address.
 */
#include "features/minigame/gamble_system.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "device/render_device.h"
#include "device/sound_front_ends.h"
#include "features/minigame/minigame_fireworks.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "resources/ui_sprite_loaders.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/events/case_helpers.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kGambleTextStatic = 70485;
constexpr uint32_t kGambleStartButton = 70486;
constexpr uint32_t kGambleCloseButton = 70487;
constexpr uint32_t kGambleWhite = 0xFFFFFFu;
constexpr uint32_t kGambleSpecialItem = 8890296;
constexpr uint32_t kGambleNamedPrize = 8846807;
constexpr int32_t kGambleNoticeLife = 1600;

struct GambleCellPoint {
  int32_t x, y;
};
// The ring cells at rest and the prize piece of each.
constexpr std::array<GambleCellPoint, 8> kGambleCells = {
    {{123, 44}, {123, 66}, {123, 121}, {124, 121}, {67, 121}, {45, 122}, {45, 65}, {67, 44}}};
constexpr std::array<GambleCellPoint, 8> kGamblePieces = {
    {{126, 53}, {88, 53}, {57, 85}, {57, 125}, {88, 150}, {126, 150}, {158, 125}, {155, 85}}};

// Owns the system. It is empty before CreateGambleSystem and after ReleaseGambleSystem, which is
// when GetGambleSystem returns null.
std::unique_ptr<GambleSystem>& GambleSlot() {
  return ProcessOwned<std::unique_ptr<GambleSystem>, struct GambleSystemSlot>();
}

// White with the alpha in the top byte: 128 gives 0x80FFFFFF. Without the clamp an alpha of 300
// would lose its high bit in the shift and come out as 0x2C.
uint32_t GambleAlpha(int32_t alpha) {
  return static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24 | kGambleWhite;
}

// A missing frame or rectangle counts as width 0, which makes Draw and DrawPrize measure from the
// middle of the screen.
int32_t GambleFrameWidth(jSprite* sprite) {
  const jSpriteFrame* frame = SpriteSet::GetFrame(sprite, 0);
  SpriteRect box;
  return frame != nullptr && frame->GetRect(&box) ? box.right - box.left : 0;
}

int32_t GambleFrameHeight(jSprite* sprite) {
  const jSpriteFrame* frame = SpriteSet::GetFrame(sprite, 0);
  SpriteRect box;
  return frame != nullptr && frame->GetRect(&box) ? box.bottom - box.top : 0;
}

void GambleNotice(const std::u16string& text) {
  MainNoticeLines.AddLine(text.c_str(), 255, 0, 0, kGambleNoticeLife);
}

}  // namespace

GambleSystem::GambleSystem() = default;
// The dialog list holds the address of a member, so the window must leave it before this object's
// memory goes.
GambleSystem::~GambleSystem() {
  Release();
  if (int32_t at = GUIManager.dialogList.IndexOf(&window); at >= 0)
    GUIManager.dialogList.Remove(at);
}

void GambleSystem::Create() {
  Reset();
  scale = 3.0f;
  particles_ = std::make_unique<ParticleManager>();
  particles_->Enable();
  BuildWindow();
}

std::span<const char16_t* const> GambleSystem::SpriteFiles() {
  static constexpr std::array<const char16_t*, 5> kFiles = {
      u"GemblesystemUi2.spr", u"GembleSelPiece.spr", u"Gemble_Get_item.spr",
      u"btn_dialog_start.spr", u"btn_dialog_close.spr"};
  return kFiles;
}

bool GambleSystem::LoadSprites() {
  const std::array<std::unique_ptr<jSprite>*, 5> slots = {&background_, &cells_, &pieces_,
                                                          &startButton_, &closeButton_};
  // Slots and files are paired by index, so both arrays must keep the same order.
  const auto files = SpriteFiles();
  // The first file that fails ends the loading.
  for (size_t i = 0; i < slots.size(); ++i)
    if (!LoadUISprite(*slots[i], files[i])) return false;
  return true;
}

// The sprites are loaded first because the window and its buttons are given their raw pointers. A
// failed load does not stop the building; the sprites after the failed one are simply not loaded.
// The list test at the end keeps a second call from entering the window twice.
void GambleSystem::BuildWindow() {
  static_cast<void>(LoadSprites());
  BeginDialog(window, kWindowId, background_.get());
  window.AddStatic(kGambleTextStatic, 18, 45, nullptr, 0, 1, nullptr);
  window.AddButton(kGambleStartButton, 56, 415, startButton_.get(), 0, 1, nullptr);
  window.AddButton(kGambleCloseButton, 123, 415, closeButton_.get(), 0, 1, nullptr);
  window.Refresh();
  if (GUIManager.dialogList.IndexOf(&window) < 0) GUIManager.dialogList.Add(&window);
}

void GambleSystem::Release() {
  background_.reset();
  cells_.reset();
  pieces_.reset();
  startButton_.reset();
  closeButton_.reset();
  secondPiece.reset();
  particles_.reset();
}

// Sets the ring 30 pixels apart with the cells opaque and the piece invisible, the start of the
// idle animation. It zeroes kind, mode and itemId, so a caller has to set those after this call
// and before Open.
void GambleSystem::PrepareOpen() {
  scale = 3.0f;
  kind = 0;
  state = kIdle;
  active = 1;
  mode = 0;
  shrinking = 0;
  ticks = 0;
  cellAlpha = 255;
  pieceAlpha = 0;
  position = 0;
  nextStep = 10;
  itemId = 0;
  target = -1;
  spreadX = spreadY = 30;
  if (particles_ != nullptr) particles_->Enable();
}

// Starts where the idle animation ends: no spread, cell alpha 0, piece alpha 255, scale 1. Kind
// and mode survive, so a repeat keeps the look of the first spin. The target is cleared too, which
// is why OnIndex stores the new one only afterwards.
void GambleSystem::PrepareSpin() {
  scale = 1.0f;
  state = kIdle;
  active = 1;
  startRequestedToo = 0;
  shrinking = 0;
  ticks = 0;
  cellAlpha = 0;
  pieceAlpha = 255;
  position = 0;
  nextStep = 10;
  target = -1;
  itemId = 0;
  spreadX = spreadY = 0;
}

// Leaves itemId, requestValue, the sprites and the window itself untouched.
void GambleSystem::Reset() {
  scale = 0.0f;
  kind = 0;
  state = kClosed;
  active = resultReady = startRequested = startRequestedToo = shrinking = 0;
  mode = ticks = cellAlpha = pieceAlpha = spreadX = spreadY = position = nextStep = 0;
  target = -1;
}

void GambleSystem::Open() {
  // Kind 20 selects frame style 0 and kind 21 style 1.
  window.SetFrameStyle(kind - 20);
  if (CGUIStatic* text = window.GetStatic(kGambleTextStatic)) {
    text->width = 195;
    const std::u16string caption = kind == 20   ? std::u16string(StringText(1149235))
                                   : kind == 21 ? std::u16string(u"msg-2")
                                                : std::u16string(u"msg-3");
    text->SetTextNoResize(caption.c_str());
  }
  CGUIDialog::ClearFocus();
  // Read before the window is shown, since afterwards the top dialog could be this window and the
  // one losing focus would not be told.
  CGUIDialog* top = GUIManager.TopDialog();
  window.SetVisible(1);
  window.CenterOnScreen(0, 0);
  window.Refresh();
  if (top != nullptr && top != &window) top->OnFocusOut();
  // Taking the window out and adding it again moves it to the end of the list.
  if (int32_t at = GUIManager.dialogList.IndexOf(&window); at >= 0) {
    GUIManager.dialogList.Remove(at);
    GUIManager.dialogList.Add(&window);
  }
  window.focus = 1;
}

// One full pocket is enough for false, even when the other three have room. Pockets are numbered
// from 1, the array from 0.
bool GambleSystem::HasBagSpace() {
  for (int32_t pocket = 1; pocket <= 4; ++pocket) {
    const ItemData* slots =
        g_pMyInfoState != nullptr
            ? g_pMyInfoState->Pockets().pockets[static_cast<size_t>(pocket - 1)].data()
            : nullptr;
    if (!HasFreeBagSlot(slots, pocket)) return false;
  }
  return true;
}

// Finds the pocket slot that SendRequest sends for items 49194 to 49203, so it has to run first.
// When no slot qualifies, requestValue keeps its earlier value.
void GambleSystem::ChooseUseSlot() {
  if (itemId < 49194 || itemId > 49203 || g_pMyInfoState == nullptr) return;
  // Item 49194 gives ticket 8510011 and each following item adds 10, up to 8510101 for 49203.
  const int32_t ticket = static_cast<int32_t>(10 * itemId + 8018071);
  const uint8_t* record = GetItemDatabase().FindSectionBytes(7, ticket);
  if (record == nullptr) return;
  const uint32_t maximum = ProgressMaximumOf(record);
  // A ticket without a maximum has no share to compare.
  if (maximum == 0) return;
  const auto& pocket = g_pMyInfoState->Pockets().pockets[1];
  const int32_t slots =
      std::min<int32_t>(GetPocketSlotCount(2), static_cast<int32_t>(pocket.size()));
  for (int32_t i = 0; i < slots; ++i) {
    const ItemData& slot = pocket[static_cast<size_t>(i)];
    if (slot.itemId != ticket) continue;
    // Whole percent, rounded down: 999 uses of a maximum of 1000 give 99 and end the search.
    // Tickets at the maximum before that point each overwrite requestValue, so the last of them
    // counts.
    if (static_cast<uint32_t>(ItemUseCount(slot)) * 100u / maximum < 100u) break;
    requestValue = static_cast<uint32_t>(i);
  }
}

void GambleSystem::SendRequest() {
  FieldMsg509 m;
  m.Init();
  // Two items send a fixed number; any other sends the slot index left in requestValue.
  const uint32_t value = itemId == 49190                ? 100u
                         : itemId == kGambleSpecialItem ? 296u
                                                        : requestValue;
  m.SetU32(12, value);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg509::kSize));
}

void GambleSystem::OnIndex(const uint8_t* message, size_t available) {
  // The first body word is never used; the cell or error code is the i16 after it.
  if (message == nullptr || available < 18) return;
  // Signed on purpose: 0 to 7 is a ring cell, -1 to -3 each have their own notice, and lower
  // values end without one.
  const auto v = static_cast<int16_t>(GetLe16(message + 16));
  const int32_t level = AccountLevel.load();
  if (level == 1 || level == 2) GambleNotice(FormatW(u"INDEX = %d", static_cast<int32_t>(v)));
  // A cell off the ring is a bad answer: nothing starts.
  if (v > 7) return;
  if (v >= 0) {
    // After a finished round startRequested is set, so the ring is put back first. This must come
    // before the state and target are written, as PrepareSpin overwrites both.
    if (startRequested != 0) PrepareSpin();
    resultReady = 1;
    PlaySound2D(408, "sound/Ui_Effect/gamble1.wav", 0, 0);
    state = kRunning;
    target = v;
    return;
  }
  if (v == -1) GambleNotice(StringText(1071016));
  if (v == -2) GambleNotice(StringText(1016009));
  if (v == -3) GambleNotice(FormatW(StringText(1140082), std::u16string_view(StringText(1140301))));
}

// Only shows the value to account levels 1 to 3; the round's state does not depend on this
// message.
void GambleSystem::OnResult(const uint8_t* message, size_t available) {
  if (message == nullptr || available < 16) return;
  const int32_t level = AccountLevel.load();
  if (level >= 1 && level <= 3)
    GambleNotice(FormatW(u"RESULT = %d", static_cast<int32_t>(GetLe32(message + 12))));
}

bool GambleSystem::UsesSecondPiece() const {
  return mode == 1 || mode == 2 || itemId == kGambleSpecialItem;
}

void GambleSystem::Update() {
  if (state == kIdle) {
    // Counted from PrepareOpen, the spread of 30 reaches 0 on tick 30 and the fade then takes 51
    // steps of 5, ending on tick 80. Tick 81 below is therefore the first one after the finished
    // animation.
    ++ticks;
    if (startRequested != 0) {
      state = kStarting;
      position = 64;
      ticks = 0;
    } else if (ticks == 81 && target >= 0) {
      state = kStarted;
      position = 64;
      ticks = 0;
    }
    // The idle ring closes in, then the prize piece shows.
    --spreadX;
    --spreadY;
    // From here the spread is held at 0 while the cells fade out, the piece fades in and its scale
    // falls from 3 to 1.
    if (spreadX < 1 && spreadY < 1) {
      pieceAlpha = std::min(pieceAlpha + 5, 255);
      cellAlpha = std::max(cellAlpha - 5, 0);
      scale = std::max(scale - 0.1f, 1.0f);
      spreadX = spreadY = 0;
    }
  } else {
    ++ticks;
    if (state != kPrize) {
      // The fast run: from the idle start the first step comes on tick 10, then one every second
      // tick, so position 64 reaches 0 on tick 136.
      if (ticks == nextStep) {
        --position;
        nextStep += 2;
        state = kRunning;
      }
      // OnIndex can set kRunning while position is still 0, as both Prepare methods leave it; the
      // fast run is then skipped and the slow laps begin at once.
      if (position < 1 && state == kRunning) {
        state = kSlowing;
        // Both values are multiples or halves of the eight-cell lap: 56 is seven laps, 28 three
        // and a half.
        position = mode == 1 || mode == 2 ? 28 : 56;
        // Ticks is at least 1 here, so a next step of 0 switches the fast stepping off.
        nextStep = 0;
      }
      if (state == kSlowing) UpdateSlowing();
    } else if (ticks > 160) {
      state = kReporting;
    }
  }
  // Passed through within one update, so the sound plays once per round.
  if (state == kStopped) {
    state = kPrize;
    PlaySound2D(409, "sound/Ui_Effect/gamble2.wav", 0, 0);
  }
  // Also passed through in one update, which keeps the report to one per round. Clearing active
  // with kStarting is the signal on which Draw ends the round; startRequested makes the next
  // answer call PrepareSpin.
  if (state == kReporting) {
    if (particles_ != nullptr) DrawMinigameFireworks(*particles_);
    SendReport();
    active = 0;
    startRequested = startRequestedToo = 1;
    ticks = 0;
    state = kStarting;
    resultReady = 0;
  }
  // The fireworks go on for 40 ticks after the report as long as the state stays kStarting.
  if ((state == kStarting && ticks <= 40) || state == kPrize || state == kReporting) {
    EmitFirework();
    if (particles_ != nullptr) particles_->Update(GetScreenWidth(), GetScreenHeight(), 0, 0);
  }
}

// Slows the ring by waiting more ticks per cell as position falls: 3 from 57 down to 31, then 4,
// 5, 6, and 7 from 10 down.
void GambleSystem::UpdateSlowing() {
  int32_t every = 0;
  if (position >= 31 && position <= 57)
    every = 3;
  else if (position >= 16 && position <= 30)
    every = 4;
  else if (position >= 14 && position <= 15)
    every = 5;
  else if (position >= 11 && position <= 13)
    every = 6;
  else if (position <= 10)
    every = 7;
  // Position falls by one at a time and the target is at most 7, so the ring stops exactly on the
  // target. For target 5, a run from 56 makes 51 steps and ends at 5, which is also the cell Draw
  // shows.
  const bool reached = position <= 10 && position <= target;
  if (every == 0 || reached) {
    state = kStopped;
    ticks = 0;
    return;
  }
  if (ticks % every == 0) --position;
}

void GambleSystem::SendReport() {
  // The item, pocket and slot fill bytes 12 to 19, and the name field of 32 bytes ends exactly at
  // 52. Only mode 2 writes a name.
  auto m = NewFieldMessage<52>(511);
  PutLe32(m.data() + 12, usedItemId);
  PutLe16(m.data() + 16, usedPocket);
  PutLe16(m.data() + 18, usedSlot);
  if (mode == 2) {
    const char16_t* name = GetItemDatabase().GetItemName(static_cast<int32_t>(kGambleNamedPrize));
    if (name != nullptr) PutCodePageField(m.data() + 20, 32, ClientCodePage, name);
  }
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

void GambleSystem::EmitFirework() {
  // Drawn before the null test, so the shared random sequence advances even without a particle
  // manager. The effect number is 118 to 122.
  const int32_t k = CrtRand() % 5;
  if (particles_ == nullptr) return;
  EmitMinigameFirework(*particles_, 118 + k, 55.0f);
}

void GambleSystem::DrawRing(int32_t ox, int32_t oy, int32_t sx, int32_t sy, int32_t highlighted,
                            uint32_t highlight) {
  if (cells_ == nullptr) return;
  // Spread: the right cells move right, the left ones left, the top ones up, the bottom down.
  const std::array<GambleCellPoint, 8> spread = {
      {{sx, -sy}, {sx, 0}, {sx, 0}, {sx, sy}, {-sx, sy}, {-sx, 0}, {-sx, 0}, {-sx, -sy}}};
  for (int32_t c = 0; c < 8; ++c) {
    const GambleCellPoint at = kGambleCells[static_cast<size_t>(c)];
    const GambleCellPoint d = spread[static_cast<size_t>(c)];
    // A negative index gives all cells the highlight colour. Otherwise only the chosen cell gets
    // it; with a cell alpha of 0 that cell disappears and leaves a gap for the piece drawn there.
    const uint32_t colour = highlighted < 0 || c == highlighted ? highlight : 0xFFFFFFFFu;
    cells_->DrawFrameEx(c, ox + at.x + d.x, oy + at.y + d.y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  }
}

void GambleSystem::Draw() {
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  const int32_t bw = GambleFrameWidth(background_.get());
  const int32_t bh = GambleFrameHeight(background_.get());
  // Mode 1 has its own offsets. On a screen 1024 wide with a background of 200, the origin is 422
  // in mode 1 and 406 otherwise.
  const int32_t ox = mode == 1 ? w / 2 - bw / 2 + 10 : w / 2 - bw / 2 - 6;
  const int32_t oy = mode == 1 ? h / 2 - bh / 2 + 75 : h / 2 - bh / 2 + 133;
  jSprite* piece = UsesSecondPiece() ? secondPiece.get() : pieces_.get();
  if (active != 0 && state == kIdle) {
    DrawRing(ox, oy, spreadX, spreadY, -1, GambleAlpha(cellAlpha));
    if (piece != nullptr)
      piece->DrawFrameEx(0, ox + 142, oy + 70, 1, scale, 0.0f, GambleAlpha(pieceAlpha), 0.0f, 0.0f);
  }
  if (active != 0 && state != kReporting) {
    // The second addition keeps the index in 0 to 7 for a negative position: -1 becomes 7.
    const int32_t c = ((position % 8) + 8) % 8;
    DrawRing(ox, oy, 0, 0, c, GambleAlpha(cellAlpha));
    const GambleCellPoint at = kGamblePieces[static_cast<size_t>(c)];
    const uint32_t colour = UsesSecondPiece() ? 0xFFFFFFFFu : GambleAlpha(pieceAlpha);
    if (piece != nullptr)
      piece->DrawFrameEx(c, ox + at.x, oy + at.y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    if (state == kPrize) {
      DrawPrize();
      if (particles_ != nullptr) DrawMinigameFireworks(*particles_);
    }
  }
  // The end of a round, reached after Update has reported. With a mode other than 0 and the window
  // open, the resting ring stays for another spin; otherwise the window is hidden and Reset stops
  // this branch from running again.
  if (active == 0 && state == kStarting) {
    if (particles_ != nullptr) DrawMinigameFireworks(*particles_);
    pieceAlpha = 255;
    if (g_pRenderDevice != nullptr) g_pRenderDevice->SetTextureFilter(2);
    if (mode != 0 && IsOpen()) {
      startRequested = 1;
      DrawRing(ox, oy, 0, 0, -1, 0xFFFFFFFFu);
      if (piece != nullptr) piece->DrawFrame(0, ox + 126, oy + 53);
    } else {
      window.SetVisible(0);
      window.OnFocusOut();
      Reset();
    }
  }
}

// Shows the won piece enlarged. The second piece is animated here, so its scale and alpha change
// per drawn frame, while the waits are counted in Update's ticks.
void GambleSystem::DrawPrize() {
  const int32_t x = GetScreenWidth() / 2 - GambleFrameWidth(background_.get()) / 2 + 130;
  const int32_t y = GetScreenHeight() / 2 - GambleFrameHeight(background_.get()) / 2 + 195;
  if (!UsesSecondPiece()) {
    if (pieces_ != nullptr)
      pieces_->DrawFrameEx(target, x, y, 1, 3.5f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    return;
  }
  if (g_pRenderDevice != nullptr) g_pRenderDevice->SetTextureFilter(1);
  if (ticks < 40 || secondPiece == nullptr) return;
  secondPiece->DrawFrameEx(target, x, y, 1, scale, 0.0f, GambleAlpha(pieceAlpha), 0.0f, 0.0f);
  if (scale > 2.0f)
    secondPiece->DrawFrameEx(target, x, y, 1, scale + 1.0f, 0.0f, 0x96FFFFFFu, 0.0f, 0.0f);
  // A scale of 3 shrinks by 0.2 a frame down to 2; only then, and after tick 120, does the piece
  // fade by 2 a frame.
  if (scale > 2.0f) {
    shrinking = 1;
    scale = std::max(scale - 0.2f, 2.0f);
  } else if (ticks > 120) {
    pieceAlpha = std::max(pieceAlpha - 2, 0);
  }
}

GambleSystem* GetGambleSystem() {
  return GambleSlot().get();
}

// Storing the new object destroys the old one, which takes its window out of the dialog list
// before Create adds the new window. Pointers from an earlier GetGambleSystem are invalid
// afterwards.
GambleSystem& CreateGambleSystem() {
  GambleSlot() = std::make_unique<GambleSystem>();
  GambleSlot()->Create();
  return *GambleSlot();
}

void ReleaseGambleSystem() {
  GambleSlot().reset();
}

void CreateGambleWindow() {
  CreateGambleSystem();
}

}  // namespace vaelmoor
