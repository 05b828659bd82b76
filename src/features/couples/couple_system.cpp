/*
 * Turns the server's records about a lover bind or divorce into dialogs, notice lines and ceremony
 * state. A handler reads its fields at fixed offsets, then looks up a string id by code or moves
 * the state on. An accepted request stores the partner's name and opens a wait or answer dialog,
 * and a later result of 1 starts the celebration. Its countdowns are set here but run down in
 * Update, which treats 0 as "just expired" and -1 as "not running". Init has to run before the
 * avatars exist, and may run again because it releases first.
 */
#include "features/couples/couple_system.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/code_page_fonts.h"
#include "core/process_owned.h"
#include "features/couples/letter_window_fill.h"
#include "field/field_state.h"
#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kCoupleNoticeLife = 1600;
constexpr int32_t kCoupleCelebrationFrames = 400;
// Longer than the 400 celebration frames, so the particles go on for 600 more updates after the
// banner has ended.
constexpr int32_t kCoupleParticleLife = 1000;
constexpr int32_t kCoupleRefusalCooldown = 2400;
constexpr size_t kCouplePlayerSlots = 250;

struct CoupleCodeText {
  int32_t code;
  int32_t text;
};

// Keyed by the negative code. Codes may share a text, as -10 and -11 do, so a text does not lead
// back to one code.
constexpr CoupleCodeText kCoupleBindRequestTexts[] = {
    {-1, 1010155},  {-2, 110021},   {-3, 1010151},  {-4, 1041079},  {-5, 1041069},  {-6, 1041058},
    {-7, 1041025},  {-8, 1010099},  {-9, 1041007},  {-10, 1100052}, {-11, 1100052}, {-12, 1041086},
    {-13, 1041034}, {-14, 1041032}, {-15, 1010095}, {-16, 1010095}, {-17, 1041031},
};
// The codes are numbered separately from the request table: -2 gives 1041079 here but 110021
// there, so the tables cannot be merged.
constexpr CoupleCodeText kCoupleBindResultTexts[] = {
    {-1, 1010154},  {-2, 1041079},  {-3, 1041020},  {-4, 1010155},  {-5, 1041024},
    {-6, 1010100},  {-7, 1041007},  {-8, 1100052},  {-9, 1100052},  {-10, 1041085},
    {-11, 1041033}, {-12, 1041029}, {-13, 1041063}, {-14, 1041061}, {-15, 1041060},
};
// One-sided divorces (codes 1, 2, 4, 5) and those of two partners in one channel (3, 6).
constexpr CoupleCodeText kCoupleOneSidedDivorceTexts[] = {
    {-1, 1041080}, {-2, 1041078}, {-3, 1062010}, {-4, 1062010},
    {-5, 1010184}, {-6, 1010184}, {-7, 1071016},
};
constexpr CoupleCodeText kCoupleSameChannelDivorceTexts[] = {
    {-1, 1010184}, {-2, 1010184}, {-3, 1010098}, {-4, 1041078},  {-5, 1010095},  {-6, 1010094},
    {-7, 1041080}, {-8, 1041078}, {-9, 1062010}, {-10, 1062010}, {-11, 1071016}, {-12, 1041011},
};

// Returns 0 for a code without a row, which CoupleRedNotice takes as "show nothing". A bind
// request code of -18 therefore passes silently.
template <size_t N>
int32_t CoupleTextOf(const CoupleCodeText (&table)[N], int32_t code) {
  for (const CoupleCodeText& row : table)
    if (row.code == code) return row.text;
  return 0;
}

void CoupleRedNotice(int32_t text) {
  if (text != 0) MainNoticeLines.AddLine(StringText(text), 255, 50, 50, kCoupleNoticeLife);
}

// The cast keeps the sign of the wire value: four bytes of FF read as -1, which the code tables
// rely on.
int32_t CoupleI32At(const uint8_t* record, size_t at) {
  return static_cast<int32_t>(GetLe32(record + at));
}

// Building a string view from a null pointer is undefined, so a missing text becomes an empty
// view.
std::u16string_view CoupleText(const char16_t* text) {
  return text != nullptr ? std::u16string_view(text) : std::u16string_view();
}

}  // namespace

// `bytes` limits the narrow bytes, not the characters; in a multi-byte code page the result can be
// shorter than the field.
std::u16string CoupleFieldName(const uint8_t* field, size_t bytes) {
  const auto* start = reinterpret_cast<const char*>(field);
  return MultiByteToWide(ClientCodePage, std::string_view(start, strnlen(start, bytes)));
}

// Prepares just the two message records; the avatars wait for Init.
CoupleSystem::CoupleSystem() {
  coupleInfo.Init();
  otherCoupleLook.Init();
}

CoupleSystem::~CoupleSystem() {
  Release();
}

CoupleSystem& GetCoupleSystem() {
  return ProcessOwned<CoupleSystem>();
}

// Timers go to -1, not 0, because Update acts on 0: it would close an open dialog or free the
// particles. The partner's name, the avatars and the dialogs are left as they are.
void CoupleSystem::ResetState() {
  relationKind = kCoupleNone;
  ceremonyState = kCeremonyIdle;
  divorceFeeKind = kDivorceFeeNone;
  celebrationAlpha = 255;
  bindItemSlot = -1;
  replyCountdown = -1;
  celebrationFrames = -1;
  particleLife = -1;
  requestCooldown = -1;
  inspectedRelationKind = -1;
}

void CoupleSystem::Init() {
  Release();
  ResetState();
  partnerName.fill(u'\0');
  for (auto* avatar : {&partnerAvatar, &inspectedAvatar, &inspectedPartnerAvatar}) {
    *avatar = std::make_unique<jObject_Player>();
    (*avatar)->Reset();
  }
  BuildDialogs();
}

void CoupleSystem::Reset() {
  ResetState();
}

void CoupleSystem::Release() {
  // The controls go before the sprites are freed below, so no control of these dialogs can keep a
  // pointer to a freed sprite.
  for (CGUIDialog* d : {&bindRequestDialog, &divorceDialog, &applicantWaitDialog, &respondentDialog,
                        &otherCoupleDialog})
    d->RemoveAllControls();
  partnerAvatar.reset();
  inspectedAvatar.reset();
  inspectedPartnerAvatar.reset();
  for (auto& part : couplePageParts) part.reset();
  for (auto& part : otherCoupleParts) part.reset();
  for (auto* sprite : {&bindRequestSprite, &divorceSprite, &applicantWaitSprite, &respondentSprite,
                       &respondentButtonSprite, &divorceButtonSprite, &celebrationSprite,
                       &shadowSprite, &otherLookSprite, &coupleChangeSprite, &coupleMoveSprite})
    sprite->reset();
  celebrationParticles.reset();
}

// A negative code is an error and leaves the stored partner name untouched. Code 1 is the
// applicant's side, which waits, and code 2 the respondent's, which answers.
void CoupleSystem::OnBindRequest(const uint8_t* record, const std::u16string& name) {
  const int32_t code = CoupleI32At(record, 12);
  if (code < 0) return CoupleRedNotice(CoupleTextOf(kCoupleBindRequestTexts, code));
  // The name arrives bounded by its 20-byte field; a longer one is cut to keep the terminator.
  partnerName.fill(u'\0');
  // At most 19 characters are copied into the 20 places. The fill above also clears the tail of a
  // longer earlier name.
  std::copy_n(name.begin(), std::min(name.size(), partnerName.size() - 1), partnerName.begin());
  if (code == 1) {
    OpenApplicantWaitDialog();
    ceremonyState = kCeremonyPending;
  } else if (code == 2) {
    OpenRespondentDialog();
  }
}

void CoupleSystem::OnBindResult(const uint8_t* record) {
  const int32_t result = CoupleI32At(record, 12);
  // Stopped before anything else, so that Update cannot later reach 0 and report a time-out for a
  // request that has been answered.
  replyCountdown = -1;
  if (result == 1 || result == 2) {
    if (applicantWaitDialog.visible != 0) applicantWaitDialog.SetVisible(0);
  }
  if (result == 1) {
    // Replaces the manager of an earlier celebration if its particles are still running.
    celebrationParticles = std::make_unique<ParticleManager>();
    celebrationParticles->Enable();
    // Two countdowns start together: this one drives the emitting and the banner, particleLife the
    // moving and drawing of the particles.
    celebrationFrames = kCoupleCelebrationFrames;
    particleLife = kCoupleParticleLife;
    ceremonyState = kCeremonyCelebrating;
    return;
  }
  if (result == 2) {
    CoupleRedNotice(1065061);
    requestCooldown = kCoupleRefusalCooldown;
    ceremonyState = kCeremonyIdle;
    return;
  }
  // Every result other than 1 and 2 ends the ceremony, including one the table does not list,
  // which shows no line.
  ceremonyState = kCeremonyIdle;
  CoupleRedNotice(CoupleTextOf(kCoupleBindResultTexts, result));
}

// The code at 12 picks the table for the result at 16. A result of -1 shows 1041080 for code 1 but
// 1010184 for code 3.
void CoupleSystem::OnDivorceResult(const uint8_t* record) {
  const int32_t code = CoupleI32At(record, 12);
  const int32_t result = CoupleI32At(record, 16);
  switch (code) {
    case 1:
    case 2:
    case 4:
    case 5:
      return CoupleRedNotice(CoupleTextOf(kCoupleOneSidedDivorceTexts, result));
    case 3:
    case 6:
      if (result == 0) {
        const char16_t* text = StringText(1041067);
        ShowSystemMessage(text != nullptr ? text : u"", 70505, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                          0xFFFFFFFFu);
        return;
      }
      return CoupleRedNotice(CoupleTextOf(kCoupleSameChannelDivorceTexts, result));
    default:
      return;
  }
}

// Result 1 alone goes on to the letter; 2, -1 and -2 show a notice, and other values are ignored.
void CoupleSystem::OnPartnerLetter(const uint8_t* record) {
  const int32_t result = CoupleI32At(record, 12);
  if (result == 2) return CoupleRedNotice(1041030);
  if (result == -1) return CoupleRedNotice(1010184);
  if (result == -2) return CoupleRedNotice(1010126);
  if (result != 1) return;
  // A negative time has no calendar date before 1970 on every platform: it shows as the epoch.
  const int32_t seconds = CoupleI32At(record, 16);
  const LocalTime t = LocalTimeFromUnix(std::max<int64_t>(seconds, 0));
  // The year is passed as years since 2000, so 2031 becomes 31.
  std::u16string text =
      FormatW(CoupleText(StringText(1041097)), t.year - 2000, t.month, t.day, t.hour, t.minute);
  if (text.size() > 511) text.resize(511);
  // The recipient is the name kept in partnerName, not one from this record. Without the messenger
  // window the notice below is still shown.
  if (CGUIDialog* letter = FindDialog(kMessengerDialogId))
    FillLetterWindow(*letter, CoupleText(partnerName.data()), text);
  MainNoticeLines.AddLine(StringText(1041081), 255, 50, 50, kCoupleNoticeLife);
}

void CoupleSystem::OnCoupleNotice(const uint8_t* record) {
  // The name fills bytes 12 to 31, so the 16-bit kind follows at 32.
  const std::u16string name = CoupleFieldName(record + 12, 20);
  if (name.empty()) return;
  const uint16_t kind = GetLe16(record + 32);
  const int32_t format = kind == 2 ? 1041005 : kind == 3 ? 1041003 : 0;
  if (format == 0) return;
  std::u16string text = FormatW(CoupleText(StringText(format)), name);
  if (text.size() > 127) text.resize(127);
  MainNoticeLines.AddLine(text, 255, 255, 255, kCoupleNoticeLife);
}

// A mark for a character that is not present is dropped, not kept for later. The own character is
// reached through the project's own player and never searched for in the slots.
void CoupleSystem::ApplyCoupleMark(int32_t characterId, uint8_t mark) {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return;
  if (characterId == MyCharacterId) {
    if (jObject_MyPlayer* own = g_pProject->GetMyPlayer()) own->SetCoupleMark(mark);
    return;
  }
  // Limited by both numbers: with 40 players made 40 slots are searched, with 300 only 250.
  const size_t slots =
      std::min<size_t>(kCouplePlayerSlots, static_cast<size_t>(g_pProject->players.Made()));
  for (size_t i = 0; i < slots; ++i) {
    jObject_Player& player = g_pProject->players[static_cast<int32_t>(i)];
    // The inUse test comes first because a slot out of use may still carry an old id.
    if (player.inUse != 0 && player.serverId == characterId) return player.SetCoupleMark(mark);
  }
}

void CoupleSystem::OnCoupleMark(const uint8_t* record) {
  ApplyCoupleMark(CoupleI32At(record, 12), record[16]);
}

// A list entry has no 12 bytes in front of its fields, so the id is at 0 and the mark at 4,
// against 12 and 16 in the single message.
void CoupleSystem::OnCoupleMarkEntry(const uint8_t* entry) {
  ApplyCoupleMark(CoupleI32At(entry, 0), entry[4]);
}

int64_t DivorceFee(int32_t feeKind) {
  switch (feeKind) {
    case 1:
      return 20000000;
    case 2:
      return 1000000;
    case 3:
      return 5000000;
    default:
      return 0;
  }
}

}  // namespace vaelmoor
