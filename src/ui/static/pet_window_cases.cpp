/*
 * Draws the pet window, the small pet bar and the animated pet preview. Draw first serves the
 * icon, cover and SP percentage, which do not need the loaded own state; everything after that
 * requires both LoadedOwnState and SummonedPet. Current values come from the live pet object,
 * while maxima come from the per-level columns of the record for the pet item worn in equipment
 * slot 10. The preview borrows the live pet itself, moving it for one draw and then putting it
 * back.
 */
#include "ui/static/pet_window_cases.h"

#include <cmath>
#include <string>

#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "objects/pet_object.h"
#include "platform/format.h"
#include "resources/motion_set.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kTextFlags = 0x11001;
constexpr size_t kSkillNameLimit = 127;

// The pet is taken from pool index 0 without checking use or owner; SummonedPet adds those checks.
jObject_PET* PoolSlotPet() {
  return g_pProject != nullptr ? g_pProject->GetPet(0) : nullptr;
}

// The record of the pet worn in equipment slot 10.
const PetRecord* WornPetRecord(const MyInfoState& s) {
  return GetItemDatabase().FindPet(s.Pockets().equipment[10].itemId);
}

// A per-level column entry for a level 1..10; 0 outside.
template <typename T>
double Column(const T (&column)[kPetLevels], int32_t level) {
  // Levels count from 1, so level 1 reads entry 0 and level 10 reads entry 9.
  return level >= 1 && level <= kPetLevels ? static_cast<double>(column[level - 1]) : 0.0;
}

// The maximum HP: column K at the own (or the viewed character's) pet level plus the held
// item's bonus.
}  // namespace

int32_t MaximumHp(const MyInfoState& s, const PetRecord& record, const jObject_PET& pet) {
  const StaticContentState& ui = GetStaticContentState();
  // The level comes from the viewed player or the own pet state, not from the pet object, which
  // only supplies the held item.
  const int32_t level =
      ViewingOtherPlayer != 0 ? ui.ViewedPlayerInfo.PetLevel() : s.Pets().pet1State.level;
  // The column value is cut to a whole number before the bonus is added; at a level outside the
  // table only the bonus remains.
  return static_cast<int32_t>(Column(record.levelK, level)) + HeldItemBonus(pet.equipItemId);
}

namespace {

void DrawNumber(int32_t x, int32_t y, const char16_t* format, int32_t value) {
  char16_t text[32] = {};
  FormatToBufferW(text, 32, format, value);
  DrawStaticText(x, y, text, kTextFlags, kWhite);
}

void DrawIcon(CGUIStatic& control) {
  const jObject_PET* pet = PoolSlotPet();
  if (pet == nullptr || control.dialog == nullptr) return;
  jSprite* icon = GetItemIconSprite(pet->GetTypeId());
  if (icon == nullptr) return;
  const int32_t x = control.dialog->x + 6;
  const int32_t y = control.dialog->y + 6;
  // The pet mode of message 645: 1 while the summoned pet may not act.
  if (PetMode == 1)
    icon->DrawFrameEx(0, x, y, 1, 1.0f, 0.0f, 0xC8959595u, 0.0f, 0.0f);
  else
    icon->DrawFrame(0, x, y);
}

// The two ranges leave out 9210100. The result only affects where PetPreview places the pet.
bool IsLargePet(int32_t type) {
  return (type >= 9210091 && type <= 9210099) || (type >= 9210101 && type <= 9210108) ||
         type == 9210911 || type == 9210912;
}

void DrawSkill(CGUIStatic& control) {
  const StaticContentState& ui = GetStaticContentState();
  const SkillEntry* skill = GetSkillTable().Find(ui.PetSkillId);
  if (skill == nullptr) return;
  std::u16string name(skill->name, std::char_traits<char16_t>::length(skill->name));
  // The name is a local copy, so cutting it to 127 units does not touch the skill table.
  if (name.size() > kSkillNameLimit) name.resize(kSkillNameLimit);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + 42, p.y, name, kTextFlags, kWhite);
  DrawNumber(p.x + 149, p.y, u"+%d", ui.PetSkillBonus);
}

// Name, level, HP and skill are handled before the record lookup, so they still appear when the
// worn item has no pet record. The figures below need its columns.
void DrawWindowFigure(CGUIStatic& control, const MyInfoState& s, jObject_PET& pet) {
  const ScreenPoint p = ControlPoint(control);
  if (control.id == kPetName) {
    control.SetTextNoResize(pet.petName.c_str());
    DrawStaticText(p.x + 40, p.y + 1, pet.petName.view(), kTextFlags, kWhite);
    return;
  }
  if (control.id == kPetLevel) return DrawNumber(p.x, p.y, u"%d", pet.level);
  if (control.id == kPetHp) return DrawNumber(p.x + 15, p.y - 1, u"%d", pet.hp);
  if (control.id == kPetSkill) return DrawSkill(control);
  const PetRecord* record = WornPetRecord(s);
  if (record == nullptr) return;
  char16_t text[64] = {};
  switch (control.id) {
    case kPetMaxHp:
      return DrawNumber(p.x - 15, p.y - 1, u"%d", MaximumHp(s, *record, pet));
    case kPetExpPercent:
      // A pet that needs no experience gets a fixed zero text. Otherwise 250 points against a
      // column value of 1000 give "25.00 %".
      if (pet.expNeeded == 0)
        FormatToBufferW(text, 64, u"0.00%%");
      else
        FormatToBufferW(text, 64, u"%.2f %%",
                        static_cast<float>(pet.exp) / Column(record->levelJ, pet.level) * 100.0);
      DrawStaticText(p.x + 56, p.y, text, kTextFlags, kWhite);
      return;
    case kPetAttackRange: {
      // The range is 10 percent either side of the column value: 200 is shown as "180 ~ 220".
      const double m = Column(record->levelM, pet.level);
      FormatToBufferW(text, 64, u"%d ~ %d", static_cast<int32_t>(m / 100.0 * 90.0),
                      static_cast<int32_t>(m / 100.0 * 110.0));
      DrawStaticText(p.x + 42, p.y, text, kTextFlags, kWhite);
      return;
    }
    case kPetSecondFigure:
      return DrawNumber(p.x + 16, p.y, u"%d",
                        static_cast<int32_t>(Column(record->levelNtoU[0], pet.level)));
    default:
      return;
  }
}

// The SP figure reads the pet without the loaded flag.
void DrawSpPercent(CGUIStatic& control) {
  const MyInfoState* s = OwnState();
  jObject_PET* pet = SummonedPet();
  if (s == nullptr || pet == nullptr) return;
  const PetRecord* record = WornPetRecord(*s);
  if (record == nullptr) return;
  char16_t text[64] = {};
  FormatToBufferW(text, 64, u"%.1f%%",
                  static_cast<float>(pet->stamina) / Column(record->levelL, pet->level) * 100.0);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x - 52, p.y, text, kTextFlags, kWhite);
}

// Each gauge is drawn only for a value above 0, which also keeps the experience division below
// from dividing by zero.
void DrawBarGauge(CGUIStatic& control, const MyInfoState& s, const jObject_PET& pet) {
  if (control.sprite == nullptr) return;
  const PetRecord* record = WornPetRecord(s);
  if (record == nullptr) return;
  if (control.id == kPetBarHpGauge && pet.hp > 0) {
    DrawGauge(control, GaugePercent(pet.hp, MaximumHp(s, *record, pet), false));
  } else if (control.id == kPetBarSpGauge && pet.stamina > 0) {
    DrawGauge(control, GaugePercent(pet.stamina, Column(record->levelL, pet.level), false));
  } else if (control.id == kPetBarExpGauge && pet.exp > 0) {
    // The bar stays empty once the experience passes the level's maximum.
    const double maximum = Column(record->levelJ, pet.level);
    // The quotient is cut to a whole number: 80 of 100 gives 1 and is shown, as does exactly 100,
    // while 120 gives 0 and draws the gauge at 0.
    const bool shown = static_cast<int64_t>(maximum / pet.exp) > 0;
    DrawGauge(control, shown ? GaugePercent(pet.exp, maximum, false) : 0);
  }
}

}  // namespace

// The pool pet counts only while it is in use and its owner is the local character; otherwise the
// result is null, which callers must check.
jObject_PET* SummonedPet() {
  jObject_PET* pet = PoolSlotPet();
  if (pet == nullptr || pet->inUse == 0 || pet->owner == nullptr) return nullptr;
  return pet->owner->GetServerId() == MyCharacterId ? pet : nullptr;
}

int32_t HeldItemBonus(int32_t itemId) {
  const ItemRecord<15>* item = GetItemDatabase().FindSection<15>(itemId);
  if (item == nullptr) return 0;
  // The bonus is an unsigned 16-bit number stored low byte first at offset 72: bytes 0x2C 0x01
  // give 300.
  const uint8_t* b = item->bytes + 72;
  return static_cast<int32_t>(static_cast<uint16_t>(b[0] | b[1] << 8));
}

// Clips the pet to the mask with the depth buffer. The device state and the pet's position are
// changed on the way and reset at the end, so a return added in between would leave later drawing
// and the world pet altered. The checks that can leave early therefore all come first.
void PetPreview(CGUIStatic& control, jObject_PET& pet, bool largeMoves) {
  CRenderDevice* device = g_pRenderDevice;
  jSprite* mask = control.sprite;
  CGUIDialog* dialog = control.dialog;
  if (LoadedOwnState() == nullptr || device == nullptr || mask == nullptr || dialog == nullptr)
    return;
  const int32_t maskHeight = FrameHeight(mask, 1);
  if (maskHeight == 0) return;
  const MotionFrame* first = GetFrameRecord(MotionTable::GetMotion(pet.motionSet, 0), 0);
  if (first == nullptr) return;
  // The offset centres the pet using its first idle record. With frame height 100 and y0 10 it is
  // 40; a 120-pixel mask then gives (120 + 40) / 2 + 248 = 328 below the dialog's top.
  const int32_t k = pet.frameHeight / 2 - first->y0;
  // The mask is all but invisible: it only marks its area at depth 0 for the pet.
  SetQuadDepth(0.0f);
  device->SetZEnable(true);
  // The mask must pass whatever depth is already there, hence kAlways. Switching to kEqual
  // afterwards lets pet pixels through only where the stored depth matches, which confines the pet
  // to the mask's area.
  device->SetZFunc(CompareFunc::kAlways);
  mask->DrawFrameEx(1, dialog->x + 19, dialog->y + 248, 1, 1.0f, 0.0f, 0x01FFFFFFu, 0.0f, 0.0f);
  device->SetZFunc(CompareFunc::kEqual);
  const int32_t yOffset = (maskHeight + k) / 2 + 248;
  double savedX = 0.0, savedY = 0.0;
  pet.GetPos(&savedX, &savedY);
  const int8_t savedFacing = pet.GetDirection();
  double x = dialog->x + control.x;
  double y = dialog->y + yOffset;
  const int32_t type = pet.GetTypeId();
  if (largeMoves) {
    // The sideways shift depends on the facing: 10 pixels right for -1, otherwise 10 left. It
    // applies only from level 6 and to the listed types.
    const double side = savedFacing == -1 ? 10.0 : -10.0;
    if (pet.level >= 6 && IsLargePet(type)) {
      x += side;
      y -= 25.0;
    } else if (pet.level >= 6 && type >= 9210131 && type <= 9210136) {
      x += side;
      y -= 45.0;
    }
  }
  pet.SetPos(x, y);
  // These two types are drawn with direction 1 whichever way the pet faces in the world.
  if (largeMoves && (type == 9212031 || type == 9212051)) pet.SetDirection(1);
  pet.DrawWithEquip(Rect{0, 0, GetScreenWidth(), GetScreenHeight()}, -1, 0);
  // The pet is the live world object, so its real position has to return before anything else
  // reads it.
  pet.SetPos(savedX, savedY);
  if (largeMoves) pet.SetDirection(savedFacing);
  // Later drawing gets back the less-or-equal test, depth testing switched off and quad depth 1.
  device->SetZFunc(CompareFunc::kLessEqual);
  device->SetZEnable(false);
  SetQuadDepth(1.0f);
}

void PetWindowCases::Draw(CGUIStatic& control) {
  switch (control.id) {
    case kPetBarIcon:
      return DrawIcon(control);
    case kPetBarCover:
      if (control.sprite != nullptr) {
        const ScreenPoint p = ControlPoint(control);
        control.sprite->DrawFrame(1, p.x, p.y);
      }
      return;
    case kPetSpPercent:
      return DrawSpPercent(control);
    default:
      break;
  }
  // From here on a missing pet, or one owned by another character, draws nothing.
  MyInfoState* s = LoadedOwnState();
  jObject_PET* pet = SummonedPet();
  if (s == nullptr || pet == nullptr) return;
  if (control.id == kPetPreview) return PetPreview(control, *pet, true);
  if (control.id == kPetBarHpGauge || control.id == kPetBarSpGauge || control.id == kPetBarExpGauge)
    return DrawBarGauge(control, *s, *pet);
  DrawWindowFigure(control, *s, *pet);
}

void PetWindowCases::Register(StaticCaseTable& table) {
  constexpr uint32_t kDrawn[] = {kPetBarIcon,  kPetBarHpGauge, kPetBarSpGauge, kPetBarExpGauge,
                                 kPetBarCover, kPetPreview,    kPetSkill};
  for (uint32_t id : kDrawn) table.draws.Register(id, *this);
  // The figures are registered as id ranges, so their ids must stay in order; DrawWindowFigure
  // ignores an id it has no case for.
  table.RegisterDraws(kPetName, kPetSpPercent, *this);
  table.RegisterDraws(kPetExpPercent, kPetSecondFigure, *this);
}

}  // namespace vaelmoor
