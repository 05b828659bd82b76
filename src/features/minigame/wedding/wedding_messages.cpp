/*
 * Handles the incoming wedding messages and runs the celebration. BuildWeddingTargets creates the
 * two partners through OnCoupleAppearance and keeps their look words, which OnCeremonyStep needs
 * later to dress them for step 1. The other handlers check the size first, then update the wedding
 * state, open a dialog or show a notice. StartCelebration sets a countdown; Update runs it down,
 * fades the banner and emits particles, and Draw paints what that state calls for. The partners
 * live in WeddingGroom and WeddingBride until HideWeddingTargets releases them.
 */
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "features/couples/letter_window_fill.h"
#include "features/minigame/raid/boss_time_sprite.h"
#include "features/minigame/wedding/wedding_system.h"
#include "features/npc_scene/ie_dialog.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/text_routines.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/game_object.h"
#include "objects/my_player_object.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "platform/rect.h"
#include "resources/motion_set.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/events/case_helpers.h"
#include "world/object_hit_tests.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The banner's names are in the slot whose default file is "Image/Font/qwfont3.fnt".
constexpr int kCeremonyFontSlot = 2;
// Index into sprites; it has to match kEndMessage, the first entry of SpriteSlot, whose picture is
// the banner.
constexpr size_t kLoverEndMessage = 0;

// Once this passes, callers use the stage and its local player without further null checks.
bool WeddingSceneReady() {
  return g_pProject != nullptr && g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr;
}

void WeddingNotice(const char16_t* text) {
  ShowSystemMessage(text, kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// A narrow name of a 20-byte field, converted and held to 19 characters; never read past it.
void ReadName(const uint8_t* field, std::array<char16_t, 20>& out) {
  const auto* text = reinterpret_cast<const char*>(field);
  std::u16string name = MultiByteToWide(ClientCodePage, std::string_view(text, strnlen(text, 20)));
  // Cutting at 19 leaves the last of the 20 elements at the zero that fill writes, so readers can
  // treat the array as a C string.
  if (name.size() > 19) name.resize(19);
  out.fill(0);
  std::copy(name.begin(), name.end(), out.begin());
}

// A look block's values in the equipment look's argument order.
PlayerEquipIds LookOfBlock(const uint32_t* v, std::initializer_list<int32_t> order) {
  // The list may hold at most 11 indices, the size of words, and each must lie within the block v.
  // An index of -1 stands for the value 0: the list {-1, 1, 2} gives 0, v[1], v[2] and leaves the
  // other eight words 0.
  std::array<int32_t, 11> words{};
  size_t i = 0;
  for (int32_t index : order) words[i++] = index < 0 ? 0 : static_cast<int32_t>(v[index]);
  return EquipIdsFromWords(words);
}

void DressPartner(jObject_Player& player, const PlayerEquipIds& look) {
  if (g_pMyStage != nullptr)
    ApplyPlayerEquipLook(*g_pMyStage, &player, look);
  else
    ApplyPlayerEquipLook(&player, look);
}

uint32_t AlphaOverWhite(int32_t alpha) {
  // Only the low eight bits of alpha count: 200 gives 0xC8FFFFFF, while 256 would wrap to fully
  // transparent.
  return (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0x00FFFFFFu;
}

}  // namespace

// Index 0 is the groom and 1 the bride, the same order as targetButtons and coupleLook. The
// pointer is borrowed and dangles once HideWeddingTargets releases the partner or a new appearance
// message replaces it.
jObject_Player* WeddingSystem::Partner(int32_t partner) const {
  if (partner == 0) return WeddingGroom.get();
  if (partner == 1) return WeddingBride.get();
  return nullptr;
}

// Steps 2 to 5 are only passed to the dialog and stored. Step 1 acts at once: it places and
// dresses the couple, and ceremonyStep keeps its old value.
void WeddingSystem::OnCeremonyStep(const uint8_t* message, size_t size) {
  if (message == nullptr || size < 16) return;
  const auto step = static_cast<int32_t>(GetLe32(message + 12));
  if (step < 1 || step > 5) return;
  TheIEDialog().OnCeremonyStep(step);
  if (step != 1) {
    ceremonyStep = step;
    return;
  }
  // With no partner at all, accounts of level 1 to 3 get a notice line; with just one partner the
  // next test ends the step silently.
  if (!WeddingGroom && !WeddingBride) {
    const int32_t level = AccountLevel.load();
    if (level >= 1 && level <= 3) MainNoticeLines.AddLine(StringText(1041039), 255, 50, 50, 1800);
    return;
  }
  if (!WeddingGroom || !WeddingBride) return;
  jObject_Player* couple[] = {WeddingGroom.get(), WeddingBride.get()};
  for (int32_t i = 0; i < 2; ++i) {
    jObject_Player& p = *couple[i];
    p.SetDirection(-1);
    p.SetPos(GetScreenWidth() - 100, 600.0);
    // coupleLook is filled by BuildWeddingTargets, so that message has to come before step 1 for
    // the look to be current. The -1 makes the first look word 0 here.
    DressPartner(p, LookOfBlock(coupleLook[i].data(), {-1, 1, 2, 3, 4, 8, 5, 6, 7, 9, 11}));
  }
}

// Builds each partner completely before moving it into its slot, so a slot holds either its old
// content or a finished new player. The move destroys the old player, and pointers taken from
// Partner end with it.
void WeddingSystem::OnCoupleAppearance(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kCoupleAppearanceBytes) return;
  struct Person {
    std::unique_ptr<jObject_Player>* slot;
    size_t nameAt;
    size_t lookAt;
    int8_t facing;
    int8_t role;
  };
  // The names take 20 bytes each at 13 and 33, the looks 13 words each at 56 and 108. The groom's
  // look ends at 56 + 4 * 13 = 108, just where the bride's begins.
  const Person people[] = {{&WeddingGroom, 13, 56, 1, 1}, {&WeddingBride, 33, 108, -1, 2}};
  for (const Person& who : people) {
    std::array<uint32_t, 13> look{};
    for (size_t i = 0; i < look.size(); ++i) look[i] = GetLe32(message + who.lookAt + 4 * i);
    auto player = std::make_unique<jObject_Player>();
    player->Reset();
    // Word 12 selects the sprite and the motion set, which is why the look list further down
    // leaves it out.
    const auto body = static_cast<int32_t>(look[12]);
    player->sprite = LoadAvatarPart(body);
    player->motionSet = GetAvatarPart(body);
    std::array<char16_t, 20> name{};
    ReadName(message + who.nameAt, name);
    player->name.Assign(std::u16string(name.data()));
    player->SetDirection(who.facing);
    player->typeId = 1003;
    player->inUse = 0;
    // HideWeddingTargets skips partners whose active is 0, so this flag is what lets it release
    // them.
    player->active = 1;
    player->SetVisible(0);
    player->SetMotion(0);
    player->SetFrame(0);
    player->SetPos(100.0, 100.0);
    DressPartner(*player, LookOfBlock(look.data(), {0, 1, 2, 3, 4, 6, 7, 8, 5, 9, 11}));
    player->m_stageRecord.weddingRole = who.role;
    *who.slot = std::move(player);
  }
}

// Does nothing while the cash shop or one of the three listed windows is open; the partners, the
// buttons and coupleLook then keep their earlier state.
void WeddingSystem::BuildWeddingTargets(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kCoupleAppearanceBytes || !WeddingSceneReady()) return;
  if (g_pMyStage->WindowsData().CashShopOpen != 0) return;
  for (uint32_t auction : {70712u, 70692u, 70773u}) {
    const CGUIDialog* window = FindDialog(auction);
    if (window != nullptr && window->visible != 0) return;
  }
  g_pMyStage->Notices().WeddingTargetsShown = 1;
  g_pMyStage->Notices().WeddingTargetsTimer = 600;
  OnCoupleAppearance(message, size);
  constexpr double kButtonX[] = {100.0, 200.0};
  for (size_t i = 0; i < targetButtons.size(); ++i) {
    // Loaded aside: a missing picture keeps the old button and the pictures it draws from.
    std::unique_ptr<jSprite> sprite;
    LoadUISprite(sprite, u"btn_Wedding_Target.spr");
    auto motions = std::make_unique<jMotionSet>();
    if (!motions->Load(u"./Image/Ui/Motion/3btn.mot")) motions.reset();
    if (sprite == nullptr || motions == nullptr) continue;
    // The old button points at the old sprite and motion set, so it goes first; replacing them
    // before it would leave it with dangling pointers.
    targetButtons[i].reset();
    targetSprites[i] = std::move(sprite);
    targetMotions[i] = std::move(motions);
    auto button = std::make_unique<jObject>();
    button->sprite = targetSprites[i].get();
    button->motionSet = targetMotions[i].get();
    button->SetMotion(0);
    button->SetFrame(0);
    button->typeId = 0;
    button->inUse = 1;
    button->active = 1;
    button->visible = 1;
    button->SetPos(kButtonX[i], 100.0);
    targetButtons[i] = std::move(button);
  }
  // The words are kept as they came for step 1 of the ceremony, which dresses the couple again
  // without this message at hand.
  constexpr size_t kLookAt[] = {56, 108};
  for (size_t who = 0; who < coupleLook.size(); ++who)
    for (size_t i = 0; i < coupleLook[who].size(); ++i)
      coupleLook[who][i] = GetLe32(message + kLookAt[who] + 4 * i);
}

// The buttons stay allocated and are only made inactive, while the partners are destroyed and have
// to be created again by the next appearance message.
void WeddingSystem::HideWeddingTargets() {
  for (std::unique_ptr<jObject>& button : targetButtons)
    if (button != nullptr && button->active != 0) button->active = 0;
  for (std::unique_ptr<jObject_Player>* partner : {&WeddingGroom, &WeddingBride}) {
    if (*partner == nullptr || (*partner)->active == 0) continue;
    (*partner)->SetVisible(0);
    // The sprite and motions are the shared avatar parts': only the references go.
    (*partner)->sprite = nullptr;
    (*partner)->motionSet = nullptr;
    partner->reset();
  }
}

// The partner has to exist as well as the button: HideWeddingTargets leaves a button's visible
// flag as it is, and it is the released partner that makes the test fail afterwards.
bool WeddingSystem::TargetHit(int32_t partner, float x, float y) const {
  if (partner < 0 || partner > 1 || Partner(partner) == nullptr) return false;
  const jObject* button = targetButtons[static_cast<size_t>(partner)].get();
  if (button == nullptr || button->visible == 0) return false;
  return TestObjectBoxes(Rect{0, 0, GetScreenWidth(), GetScreenHeight()}, button, x, y);
}

void WeddingSystem::OnWeddingResult(const uint8_t* message, size_t size) {
  if (message == nullptr || size < 16) return;
  constexpr int32_t kTexts[] = {1041008, 1041057, 1041076, 1041084, 1041064,
                                1022019, 1041023, 1041062, 1010020};
  const uint32_t code = GetLe32(message + 12);
  // Code 0 shows no text and switches off active skills instead.
  if (code == 0) {
    if (g_pMyStage != nullptr) SwitchOffActiveSkills(*g_pMyStage, 0);
    return;
  }
  // Codes start at 1, so code 3 shows kTexts[2], which is 1041076. The value is unsigned: a
  // negative code becomes very large and is ignored like the others above 9.
  if (code <= std::size(kTexts)) WeddingNotice(StringText(kTexts[code - 1]));
}

void WeddingSystem::OnInvitationCard(const uint8_t* message, size_t size) {
  // The bride's name starts at 36 and takes 20 bytes, so 56 is the least size that covers both
  // names.
  if (message == nullptr || size < 56 || !WeddingSceneReady()) return;
  const int32_t role = g_pMyStage->LocalPlayer->m_weddingRole;
  // The couple themselves, roles 1 and 2, get no card, and neither does a player who is already in
  // theme 101.
  if (role == 1 || role == 2 || GetStageState().CurrentTheme == 101) return;
  weddingId = GetLe32(message + 12);
  ReadName(message + 16, groomName);
  ReadName(message + 36, brideName);
  receivedCardDialog.SetVisible(1);
}

void WeddingSystem::OnGiftList(const uint8_t* message, size_t size) {
  if (message == nullptr || size < kGiftListBytes) return;
  for (size_t i = 0; i < kReceivedGifts; ++i) {
    WeddingGift& gift = gifts[i];
    // The stride is sizeof(WeddingGift), while the fields are read at fixed offsets 0, 20, 40 and
    // 44, so a member added to the struct would shift the records after the first.
    const uint8_t* record = message + 12 + sizeof(WeddingGift) * i;
    std::memcpy(gift.guestName.data(), record, gift.guestName.size());
    std::memcpy(gift.secondName.data(), record + 20, gift.secondName.size());
    // The names end within their fields.
    gift.guestName.back() = 0;
    gift.secondName.back() = 0;
    // The halves are joined unsigned, with the high one widened before the shift: low 5 and high 1
    // give 4294967301.
    gift.amount = static_cast<int64_t>(static_cast<uint64_t>(GetLe32(record + 40)) |
                                       static_cast<uint64_t>(GetLe32(record + 44)) << 32);
    giftTotal += gift.amount;
  }
  SortGifts();
  // After the sort the largest amount is in gifts[0], so this one entry tells if there is a gift
  // to show; it must also carry a guest name.
  if (gifts[0].amount > 0 && gifts[0].guestName[0] != 0) giftListDialog.SetVisible(1);
}

// Needs the letter window to exist; without it or the player's state the letter is skipped, and
// the caller still shows its notices.
void WeddingSystem::WriteDateLetter(std::u16string_view text) {
  CGUIDialog* letter = FindDialog(kLetterWindow);
  if (letter == nullptr || g_pMyInfoState == nullptr) return;
  FillLetterWindow(*letter, g_pMyInfoState->Character().Name(), text);
  // The window's own send button posts it, to oneself.
  if (CGUIControl* send = letter->GetControlById(kLetterSendButton))
    letter->SendEvent(kGuiEventClicked, 1, send);
}

void WeddingSystem::OnWeddingDateResult(const uint8_t* message, size_t size) {
  if (message == nullptr || size < 20) return;
  // Read as signed because two of the results are -1 and -2; values outside the four cases show
  // nothing.
  const auto result = static_cast<int32_t>(GetLe32(message + 12));
  const auto notice = [](int32_t text) {
    MainNoticeLines.AddLine(StringText(text), 255, 50, 50, 1600);
  };
  switch (result) {
    case 1: {
      const int64_t when = static_cast<int32_t>(GetLe32(message + 16));
      const LocalTime t = LocalTimeFromUnix(when);
      // The year is written as its distance from 2000, so 2031 appears as 31.
      std::u16string text =
          FormatW(StringText(1041006), t.year - 2000, t.month, t.day, t.hour, t.minute);
      if (text.size() > 1023) text.resize(1023);
      MainNoticeLines.AddLine(text, 255, 50, 50, 1600);
      WriteDateLetter(text);
      return notice(1041081);
    }
    case 2:
      return notice(1041030);
    case -1:
      return notice(1010184);
    case -2:
      return notice(1010126);
    default:
      return;
  }
}

// The two values fit together in Update: alpha holds at 200 for 400 ticks, then drops by 1 a tick
// and reaches 0 on the tick that ends the countdown. Another call during a celebration starts it
// over with a new particle manager.
void WeddingSystem::StartCelebration() {
  ceremonyCountdown = 600;
  messageAlpha = 200;
  ceremonyParticles = std::make_unique<ParticleManager>();
  ceremonyParticles->Enable();
}

void WeddingSystem::Update() {
  if (!WeddingSceneReady()) return;
  if (ceremonyCountdown > 0) {
    --ceremonyCountdown;
    if (ceremonyCountdown < 200 && messageAlpha > 0) --messageAlpha;
    // Runs once per celebration, since the outer test fails from the next tick on. The gift total
    // is cleared here, so it lasts no longer than the countdown.
    if (ceremonyCountdown <= 0) {
      ceremonyCountdown = 0;
      giftTotal = 0;
      const FieldMsg660 m = BuildFieldMsg660(2);
      GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg660::kSize));
    }
    EmitCeremonyPetals();
    if (ceremonyParticles) ceremonyParticles->Update(GetScreenWidth(), GetScreenHeight(), 0, 0);
  }
  // The hall effect depends on the place alone, not on the countdown, and stops once quitting has
  // been requested.
  const StageState& map = GetStageState();
  if (map.CurrentTheme == 101 && map.CurrentStage == 4 && !IsQuitRequested()) EmitHallConfetti();
}

namespace {

// One falling piece of the ceremony's two effects, its values drawn in the parameters' order.
struct FallingPiece {
  int32_t motion;
  float x;
  float gravity;
  uint32_t layer;
  uint8_t collide;
  float vx, vy, angle, scale;
};

// Gives 0.6 to 1.5 in steps of 0.1, with the sign flipped for half of the draws on average. It
// takes two random numbers each time.
float DrawSpeedX() {
  float vx = static_cast<float>(CrtRand() % 10 + 6) / 10.0f;
  if (CrtRand() % 2 == 0) vx = -vx;
  return vx;
}

// Gives 1.5 to 2.4 in steps of 0.1 and takes one random number.
float DrawSpeedY() {
  return static_cast<float>(CrtRand() % 10 + 15) / 10.0f;
}

void EmitPiece(ParticleManager& into, int32_t kind, int32_t effect, const FallingPiece& p) {
  into.Emit(kind, LoadEffectSprite(effect), GetEffectSprite(effect), p.motion, p.x, 0.0f, 1,
            p.gravity, p.layer, p.collide, 0, p.vx, p.vy, p.angle, p.scale, 1, 1);
}

}  // namespace

// The values of a piece are drawn before the 1 in 50 chance decides if it is used, so each roll
// takes seven random numbers either way; testing the chance first would change how many are taken
// from CrtRand. Seven rolls give 0.14 petals a tick on average, about one in seven ticks.
void WeddingSystem::EmitCeremonyPetals() {
  if (!ceremonyParticles) return;
  const int32_t w = GetScreenWidth();
  // The width is the divisor for the random x below, so zero must not get past this line.
  if (w <= 0) return;
  for (int32_t roll = 0; roll < 7; ++roll) {
    FallingPiece p{};
    p.motion = CrtRand() % 5;
    p.x = static_cast<float>(CrtRand() % w);
    p.gravity = static_cast<float>(CrtRand() % 10 + 1) / 55.0f + 0.1f;
    p.vx = DrawSpeedX();
    p.vy = DrawSpeedY();
    p.scale = 1.0f;
    if (CrtRand() % 50 == 0) EmitPiece(*ceremonyParticles, 1040, 2906, p);
  }
}

// x starts 300 left of the player and spans w + 600: with the player at 1000 and a width of 800 it
// lies between 700 and 2099. Twenty rolls at 1 in 40 give one piece every two ticks on average.
void WeddingSystem::EmitHallConfetti() {
  const int32_t w = GetScreenWidth();
  if (w + 600 <= 0 || !WeddingSceneReady()) return;
  const double px = g_pMyStage->LocalPlayer->GetX();
  for (int32_t roll = 0; roll < 20; ++roll) {
    FallingPiece p{};
    p.motion = CrtRand() % 10;
    p.x = static_cast<float>(px - 300.0 + CrtRand() % (w + 600));
    p.gravity = static_cast<float>(CrtRand() % 5) / 100.0f + 0.05f;
    p.layer = static_cast<uint32_t>(CrtRand() % 3);
    p.collide = 1;
    p.vx = DrawSpeedX();
    p.vy = DrawSpeedY();
    p.angle = static_cast<float>(CrtRand() % 10 + 1) / 3.0f + 2.0f;
    p.scale = 0.9f - static_cast<float>(CrtRand() % 5) / 10.0f;
    // The chance is tested before SceneParticles, so its random number is taken even when there is
    // no manager to receive the piece.
    if (CrtRand() % 40 == 0 && SceneParticles != nullptr) EmitPiece(*SceneParticles, 1057, 114, p);
  }
}

// The particles are painted first and the banner last, so the banner lies over them.
void WeddingSystem::Draw() {
  if (!WeddingSceneReady()) return;
  if (ceremonyCountdown > 0 && ceremonyParticles)
    ceremonyParticles->DrawLayer(&ScreenRect, 0, 255, 255, 255, 0, 0);
  if (GetStageState().CurrentTheme == 101)
    raid::GetBossTimeSprite().Draw(GetScreenWidth() / 2 - 60, 38);
  // Repeated on each draw, so the page buttons appear as soon as the list is open and its gifts
  // are in.
  if (giftListDialog.visible != 0) ShowGiftPageButtons();
  DrawLoverEndMessage();
}

void WeddingSystem::DrawLoverEndMessage() {
  jSprite* s = sprites[kLoverEndMessage].get();
  if (s == nullptr || ceremonyCountdown <= 0) return;
  const int32_t w = GetScreenWidth();
  const uint32_t c = AlphaOverWhite(messageAlpha);
  // Up to 200 the band fades with the writing; a higher alpha would keep the band opaque and
  // affect the writing alone.
  const uint32_t band = messageAlpha <= 200 ? c : 0xFFFFFFFFu;
  s->DrawFrameRegionCentered(4, w / 2 - 1, 200, w - 57, 126, 1, band);
  s->DrawFrameEx(3, 0, 137, 1, 1.0f, 0.0f, band, 0.0f, 0.0f);
  s->DrawFrameEx(5, w - 29, 137, 1, 1.0f, 0.0f, band, 0.0f, 0.0f);
  s->DrawFrameEx(0, w / 2 - 180, 140, 1, 1.0f, 0.0f, c, 0.0f, 0.0f);
  s->DrawFrameEx(1, w / 2 - 260, 240, 1, 1.0f, 0.0f, c, 0.0f, 0.0f);
  s->DrawFrameEx(2, w / 2 + 120, 240, 1, 1.0f, 0.0f, c, 0.0f, 0.0f);
  CTextRenderer* r = GetGuiServices().textRenderer;
  // This return comes before the font slot is changed, so there is nothing to put back.
  if (r == nullptr) return;
  // The couple's names from their display characters; without one, its role's text.
  const auto name = [](const std::unique_ptr<jObject_Player>& who, int32_t role_text) {
    return who != nullptr ? std::u16string(who->name.c_str()) : StringText(role_text);
  };
  SelectGuiFontSlot(kCeremonyFontSlot);
  r->DrawText(w / 2 - 202, 220, name(WeddingGroom, 1041035), 0x11001, 1.0f, c, messageAlpha,
              0xFF000000u);
  r->DrawText(w / 2 + 175, 220, name(WeddingBride, 1041048), 0x11001, 1.0f, c, messageAlpha,
              0xFF000000u);
  // The text is flushed while the ceremony font is still selected, and slot 0 is put back only
  // after that.
  r->Flush();
  SelectGuiFontSlot(0);
}

}  // namespace vaelmoor
