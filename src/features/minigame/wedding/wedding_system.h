#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "gui/gui_dialog.h"
#include "gui/messenger_window_ids.h"
#include "gui/wedding_ids.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

class jObject;
class ParticleManager;
class jObject_Player;

// One gift as the gift list message carries it: two narrow names and the amount.
struct WeddingGift {
  std::array<char, 20> guestName{};
  std::array<char, 20> secondName{};
  int64_t amount = 0;
};
static_assert(sizeof(WeddingGift) == 48);

// The wedding: invitation cards to up to five guests, the received card, and the couple's list
// of money gifts in six pages of ten. One process-wide object made by the resource preload;
// main thread.
class WeddingSystem {
 public:
  static constexpr int32_t kGuests = 5;
  static constexpr int32_t kGifts = 60;
  static constexpr int32_t kReceivedGifts = 54;
  static constexpr int32_t kPages = 6;
  static constexpr int32_t kRowsPerPage = 10;
  static constexpr int32_t kCardItem = 8849016;
  static constexpr size_t kCardMessageBytes = 120;

  WeddingSystem();
  ~WeddingSystem();
  WeddingSystem(const WeddingSystem&) = delete;
  WeddingSystem& operator=(const WeddingSystem&) = delete;

  void Init();
  void ResetState();
  void LoadSprites();
  void BuildDialogs();
  void Release();
  void Clear();
  // Every frame while the gift list shows: the buttons of the pages that hold gifts.
  void ShowGiftPageButtons();
  // The received gifts by amount, largest first; equal amounts keep their order.
  void SortGifts();
  // The received gifts emptied; the rest of the table stays.
  void ClearReceivedGifts();
  // Message 0x028C of the five names typed into the card.
  std::array<uint8_t, kCardMessageBytes> CardMessage() const;
  // The server's wedding messages; each takes the message's local copy and ignores a null or
  // short one.
  static constexpr size_t kGiftListBytes = 2604;
  void OnWeddingResult(const uint8_t* message, size_t size);      // 0x0289
  void OnInvitationCard(const uint8_t* message, size_t size);     // 0x028D
  void OnGiftList(const uint8_t* message, size_t size);           // 0x0291
  void OnWeddingDateResult(const uint8_t* message, size_t size);  // 0x0297
  // The wedding date, written and sent as a letter to the own character.
  void WriteDateLetter(std::u16string_view text);
  static constexpr size_t kCoupleAppearanceBytes = 160;
  // 0x0293: the ceremony window's step, and on step 1 the couple placed and dressed again.
  void OnCeremonyStep(const uint8_t* message, size_t size);
  // 0x029B: the groom's and the bride's display characters made anew from the message.
  void OnCoupleAppearance(const uint8_t* message, size_t size);
  // 650, the wedding start: unless the cash shop or an auction window is open, the couple's
  // display characters as 0x029B makes them, a target button beside each and the looks kept;
  // the stage shows the targets for 600 frames.
  void BuildWeddingTargets(const uint8_t* message, size_t size);
  // The stage's end of those 600 frames: both target buttons' shown bytes cleared, and each
  // shown display character hidden and deleted.
  void HideWeddingTargets();
  // Whether the screen point hits partner 0's or 1's shown target button.
  bool TargetHit(int32_t partner, float x, float y) const;
  // The display character of partner 0 (the groom) or 1 (the bride), or null.
  jObject_Player* Partner(int32_t partner) const;
  // The end-of-ceremony countdown and the banner's fade; the banner and the gift pages.
  void Update();
  void Draw();
  // The end of the ceremony's last step: the banner's 600 frames with its petals begin.
  void StartCelebration();
  // One frame's rolls of the banner's petals (into ceremonyParticles) and of the hall's confetti
  // (into the scene's particles).
  void EmitCeremonyPetals();
  void EmitHallConfetti();
  void DrawLoverEndMessage();

  // The sixteen dialog sprites' files, in their order.
  static std::span<const char16_t* const> SpriteFiles();

  int32_t coupleValue = 0;
  uint8_t coupleFlag = 0;
  uint32_t reserved = 0;
  uint32_t hallState = 0;
  int32_t messageAlpha = 200;
  int32_t ceremonyCountdown = 0;
  uint32_t weddingId = 0;
  int32_t ceremonyStep = 0;
  int64_t giftTotal = 0;
  std::array<int32_t, 6> tabFrames{};
  std::array<std::unique_ptr<jSprite>, 16> sprites;
  std::array<char16_t, 20> groomName{};
  std::array<char16_t, 20> brideName{};
  std::array<std::array<char16_t, 20>, kGuests> guestNames{};
  CGUIDialog cardDialog;
  CGUIDialog receivedCardDialog;
  CGUIDialog giftListDialog;
  std::unique_ptr<jSprite> groomDressSprite;
  std::unique_ptr<jMotionSet> groomDressMotion;
  std::unique_ptr<jSprite> brideDressSprite;
  std::unique_ptr<jMotionSet> brideDressMotion;
  std::unique_ptr<jSprite> brideAccessorySprite;
  std::unique_ptr<jMotionSet> brideAccessoryMotion;
  std::array<WeddingGift, kGifts> gifts{};
  std::array<uint8_t, kPages> pageSelected{};
  std::array<std::array<uint32_t, 13>, 2> coupleLook{};
  // The end-of-ceremony petals while the banner shows, or null.
  std::unique_ptr<ParticleManager> ceremonyParticles;
  // The couple's display characters, outside the scene's pools.
  std::unique_ptr<jObject_Player> WeddingGroom;
  std::unique_ptr<jObject_Player> WeddingBride;
  // The partners' target buttons with the pictures each was made with (declared after them, so
  // gone before them).
  std::array<std::unique_ptr<jSprite>, 2> targetSprites;
  std::array<std::unique_ptr<jMotionSet>, 2> targetMotions;
  std::array<std::unique_ptr<jObject>, 2> targetButtons;

 private:
  void AddPageButton(int32_t page);
  bool registered_ = false;
};

// The object of the last preload; null before it.
WeddingSystem* GetWeddingSystem();
WeddingSystem& CreateWeddingSystem();
// The preload's step: a new wedding object with its three dialogs.
void CreateWeddingDialogs();
void DestroyWeddingSystem();

}  // namespace vaelmoor
