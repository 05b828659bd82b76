#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "field/field_msg_layouts.h"
#include "gui/couple_ids.h"
#include "gui/gui_dialog.h"

namespace vaelmoor {

class CGUIControl;
class jObject;
class jObject_Player;
class jMotionSet;
class jSprite;
class ParticleManager;

enum CoupleRelationKind : int32_t { kCoupleNone = 0 };
enum CoupleCeremonyState : int32_t {
  kCeremonyIdle = 0,
  kCeremonyPending = 1,
  kCeremonyCelebrating = 2
};
enum DivorceFeeKind : int32_t { kDivorceFeeNone = 0 };

// The lover bind and divorce: the state of a running exchange, the couple information the
// server last sent, the couple dialogs and the celebration. One object for the run
// (GetCoupleSystem); main thread.
class CoupleSystem {
 public:
  CoupleSystem();
  ~CoupleSystem();
  CoupleSystem(const CoupleSystem&) = delete;
  CoupleSystem& operator=(const CoupleSystem&) = delete;

  void Init();
  void Reset();
  void Release();

  // The couple messages; records are the dispatcher's local copies of the message's size.
  void OnBindRequest(const uint8_t* record, const std::u16string& name);
  void OnBindResult(const uint8_t* record);
  void OnDivorceResult(const uint8_t* record);
  void OnPartnerLetter(const uint8_t* record);
  void OnCoupleNotice(const uint8_t* record);
  void OnCoupleMark(const uint8_t* record);
  void OnCoupleMarkEntry(const uint8_t* entry);
  // The couple information (0x0213): stored, shown on the letter window's couple page, and
  // the partner's avatar and the page's three part objects made from it.
  void OnCoupleInfo(const uint8_t* record, size_t size);
  // The inspected character's relation kind (0x0216), the refusal of its look (0x021B) and the
  // look of its partner (0x021C).
  void OnInspectedRelation(const uint8_t* record);
  void OnOtherCoupleNone(const uint8_t* record);
  void OnOtherCoupleLook(const uint8_t* record);
  // The inspected avatar becomes a copy of `player`'s figure; null changes nothing.
  void CopyPartnerAvatar(jObject_Player* player);
  void SetPartnerAvatar(const std::u16string& name, const std::array<int32_t, 12>& equip);
  void SetOtherPartnerAvatar(const std::u16string& name, const std::array<int32_t, 12>& equip);
  // A shown part object of one avatar-part item's resources; null when either is missing. The
  // caller owns it.
  static std::unique_ptr<jObject> CreatePartObject(jSprite* sprite, jMotionSet* motions,
                                                   int32_t typeId, int32_t motion, double x,
                                                   double y, int32_t drawMode, int8_t direction,
                                                   float scale);
  // Other-couple part `index` (0-2), when it exists and is displayed, drawn at (x, y).
  void DrawOtherPart(int32_t index, int32_t x, int32_t y);

  void SetRelationKind(int32_t kind) { relationKind = kind; }
  void SetCeremonyState(int32_t state) { ceremonyState = state; }

  // The dialogs; their eleven sprite files in load order.
  static std::span<const char16_t* const> SpriteFiles();
  bool LoadSprites();
  void BuildDialogs();
  void RecenterDialogs();
  void OpenBindRequestDialog();
  void OpenApplicantWaitDialog();
  void OpenRespondentDialog();
  void OpenDivorceDialog();
  // The other couple's look beside the other player's information window (dialog 36000).
  void OpenOtherCoupleDialog();
  void OnGUIEvent(uint32_t event, uint32_t controlId, CGUIControl* control);
  bool IsApplicantWaitOpen() const { return applicantWaitDialog.visible != 0; }
  bool IsRespondentOpen() const { return respondentDialog.visible != 0; }

  // The per-frame step and the celebration's drawing.
  void Update();
  void Draw();

  FieldMsg531 coupleInfo;
  FieldMsg540 otherCoupleLook;
  std::array<char16_t, 20> partnerName{};
  int32_t relationKind = kCoupleNone;
  int32_t ceremonyState = kCeremonyIdle;
  int32_t bindItemSlot = -1;
  int32_t replyCountdown = -1;
  int32_t celebrationFrames = -1;
  int32_t particleLife = -1;
  int32_t requestCooldown = -1;
  int32_t celebrationAlpha = 255;
  int32_t inspectedRelationKind = -1;
  int32_t divorceFeeKind = kDivorceFeeNone;
  std::unique_ptr<jObject_Player> partnerAvatar;
  std::unique_ptr<jObject_Player> inspectedAvatar;
  std::unique_ptr<jObject_Player> inspectedPartnerAvatar;
  std::array<std::unique_ptr<jObject>, 3> couplePageParts;
  std::array<std::unique_ptr<jObject>, 3> otherCoupleParts;

  // The sprites in declaration order.
  std::unique_ptr<jSprite> bindRequestSprite;
  std::unique_ptr<jSprite> divorceSprite;
  std::unique_ptr<jSprite> applicantWaitSprite;
  std::unique_ptr<jSprite> respondentSprite;
  std::unique_ptr<jSprite> respondentButtonSprite;
  std::unique_ptr<jSprite> divorceButtonSprite;
  std::unique_ptr<jSprite> celebrationSprite;
  std::unique_ptr<jSprite> shadowSprite;
  std::unique_ptr<jSprite> otherLookSprite;
  std::unique_ptr<jSprite> coupleChangeSprite;
  std::unique_ptr<jSprite> coupleMoveSprite;

  CGUIDialog bindRequestDialog;
  CGUIDialog divorceDialog;
  CGUIDialog applicantWaitDialog;
  CGUIDialog respondentDialog;
  CGUIDialog otherCoupleDialog;

  std::unique_ptr<ParticleManager> celebrationParticles;

 private:
  void ResetState();
  void ApplyCoupleMark(int32_t characterId, uint8_t mark);
  void OnSend(CGUIDialog* dialog);
  void OnConfirmDivorce(CGUIDialog* dialog);
  void EmitCelebration();
};

// The run's couple system.
CoupleSystem& GetCoupleSystem();
// Right after the game dialogs' build, whose shared button sprites its five dialogs use.
void InitCoupleDialogs();

// A narrow name inside its field of `bytes`, read up to its terminator and never past the field.
std::u16string CoupleFieldName(const uint8_t* field, size_t bytes);

// The divorce fee of a DivorceFeeKind; 0 for any other.
int64_t DivorceFee(int32_t feeKind);

}  // namespace vaelmoor
