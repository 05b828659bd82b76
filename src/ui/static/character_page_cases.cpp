/*
 * Draws the texts of the character page, one control per call, for the own character or for the
 * one being viewed. Draw switches on the control id, and most cases take their figure either from
 * the viewed record or from the own state, depending on a global flag. Small helpers format and
 * paint the figure; the width they return places a coloured bonus three pixels to its right. The
 * own state must exist even while another character is viewed, since the title and part of the
 * defence bonus are read from it.
 */
#include "ui/static/character_page_cases.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gui/character_window_ids.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "resources/job_growth_text.h"
#include "resources/text_renderer.h"
#include "stage/stage_state.h"
#include "stage/title_rows.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "tables/string_tbl.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// Colours are alpha, red, green, blue from the top byte down.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBonusRed = 0xFFFF3232;
constexpr uint32_t kMinusBlue = 0xFF5064FF;

// Offsets of the viewed character's record (field message 256).
constexpr size_t kViewedStats = 106;
// Both stat tables hold four 16-bit values, so the bonuses fill bytes 160 to 167. The two attack
// bonuses that DrawAttack reads follow at 168 and 170.
constexpr size_t kViewedStatBonuses = 160;
// Entries are 20 bytes apart: slot 11 starts at 1068 + 220 = 1288.
constexpr size_t kViewedEquipEntries = 1068;

bool Viewing() {
  return ViewingOtherPlayer != 0;
}
const ViewedPlayerRecord& Viewed() {
  return GetStaticContentState().ViewedPlayerInfo;
}

// Null while there is no project, so callers test the result before using it.
jObject_MyPlayer* LocalPlayer() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

// Returns the drawn width, which callers add to x to place what follows.
int32_t Text(int32_t x, int32_t y, std::u16string_view text, uint32_t flags, uint32_t colour) {
  return DrawStaticText(x, y, text, flags, colour);
}

// "%d" of a figure; the 32-bit figures read as the signed number they hold.
int32_t Number(int32_t x, int32_t y, int64_t value, uint32_t flags, uint32_t colour) {
  char16_t text[256] = {};
  FormatToBufferW(text, 256, u"%d", static_cast<int32_t>(value));
  return Text(x, y, text, flags, colour);
}

// The format must take exactly one int, because the value is cut to 32 bits before it is passed.
void Bonus(int32_t x, int32_t y, const char16_t* format, int64_t value, uint32_t colour) {
  char16_t text[256] = {};
  FormatToBufferW(text, 256, format, static_cast<int32_t>(value));
  Text(x, y, text, 0x10001, colour);
}

// "+n" or "-n" of a signed bonus.
void SignedBonus(int32_t x, int32_t y, int64_t value, bool plusWhenPositive, uint32_t colour) {
  char16_t text[256] = {};
  // The sign comes from the flag and the digits from the magnitude, so the caller must pass a flag
  // that agrees with the value: -5 with a false flag gives "-5".
  FormatToBufferW(text, 256, u"%c%d", plusWhenPositive ? u'+' : u'-',
                  static_cast<int32_t>(std::llabs(value)));
  Text(x, y, text, 0x10001, colour);
}

void DrawStat(const CGUIStatic& control, const MyInfoState& s) {
  // The index relies on the four stat ids being consecutive. For k = 2 the viewed record is read
  // at 110 for the stat and at 164 for its bonus.
  const size_t k = control.id - kCharacterFirstStatText;
  const ScreenPoint p = ControlPoint(control);
  if (Viewing()) {
    const int32_t w = Number(p.x, p.y, Viewed().I16(kViewedStats + 2 * k), 0x10001, kWhite);
    // The viewed bonus is read unsigned and so is shown with a plus, while the own one below is
    // signed.
    const uint16_t bonus = Viewed().U16(kViewedStatBonuses + 2 * k);
    if (bonus != 0) Bonus(p.x + w + 3, p.y, u"+%d", bonus, kRed);
    return;
  }
  const int32_t w = Number(p.x, p.y, s.Stats().baseStats[k], 0x10001, kWhite);
  const int16_t bonus = s.Stats().statusValuesB[k];
  // The second stat shows its own bonus only above zero; the other three show a negative one as
  // well, for example "-3".
  if (control.id == kCharacterSecondStatText ? bonus > 0 : bonus != 0)
    SignedBonus(p.x + w + 3, p.y, bonus, bonus > 0, kRed);
}

void DrawAttack(const CGUIStatic& control, const MyInfoState& s) {
  const bool first = control.id == kCharacterFirstAttackText;
  const ScreenPoint p = ControlPoint(control);
  const bool viewing = Viewing();
  // Only the first attack figure depends on a weapon. With an empty weapon slot it is a plain
  // white 0 without a bonus; the second figure is drawn regardless.
  if (first) {
    int32_t weapon = 0;
    if (viewing) {
      weapon = Viewed().EquipmentItemId(0);
    } else {
      const jObject_MyPlayer* player = LocalPlayer();
      if (player == nullptr) return;
      // While m_soulForm is set the weapon is looked up in slot 17 instead of slot 0, which is why
      // the own branch needs the player object.
      weapon = s.Pockets().equipment[player->m_soulForm != 0 ? 17 : 0].itemId;
    }
    if (weapon <= 0) {
      Text(p.x, p.y, u"0", 0x10001, kWhite);
      return;
    }
  }
  // Each figure is a pair of 32-bit values, low then high: bytes 116 and 120 or 124 and 128 of the
  // viewed record, entries 0 and 1 or 2 and 3 of the own array.
  const size_t at = first ? 116 : 124;
  const uint32_t low = viewing ? Viewed().U32(at) : s.Combat().attack[first ? 0 : 2];
  const uint32_t high = viewing ? Viewed().U32(at + 4) : s.Combat().attack[first ? 1 : 3];
  // The low end alone decides the colour, so 1600 ~ 2100 is painted in the band that starts at
  // 1500.
  const uint32_t colour = AttackBandColour(static_cast<int64_t>(low));
  char16_t text[256] = {};
  if (low == high)
    FormatToBufferW(text, 256, u"%d", static_cast<int32_t>(low));
  else
    FormatToBufferW(text, 256, u"%d ~ %d", static_cast<int32_t>(low), static_cast<int32_t>(high));
  const int32_t w = Text(p.x, p.y, text, 0x10001, colour);
  const int32_t bx = p.x + w + 3;
  if (viewing) {
    const uint16_t bonus = Viewed().U16(first ? 168 : 170);
    if (bonus != 0) Bonus(bx, p.y, u"+%d", bonus, kRed);
    return;
  }
  // Entries 4 and 5 follow the four stat bonuses that DrawStat reads from the same array.
  const int16_t own = s.Stats().statusValuesB[first ? 4 : 5];
  const auto& buffs = first ? GetStaticContentState().BuffBonuses.attack1
                            : GetStaticContentState().BuffBonuses.attack2;
  const bool any_buff = buffs[0] != 0 || buffs[1] != 0 || buffs[2] != 0;
  // A negative own bonus is shown only together with a buff. With -4 and no buffs nothing is
  // drawn; with -4 and a buff of 10 the sum of 6 appears.
  if (own <= 0 && !any_buff) return;
  const int32_t sum = own + buffs[0] + buffs[1] + buffs[2];
  if (low == high) {
    SignedBonus(bx, p.y, sum, sum >= 0, kRed);
  } else {
    const auto sum16 = static_cast<int16_t>(sum);
    SignedBonus(bx, p.y, sum16, sum16 > 0, kRed);
  }
}

// The signed refinement byte of an equipment record (byte 29).
int32_t Refinement(const ItemData& item) {
  return item.OptionBytes[14];
}

// The refinement of an own equipment record: its refinement byte less the section-16 figure.
int32_t EquipRefineBonus(const ItemData& item) {
  const uint8_t* record = GetItemDatabase().FindSectionBytes(16, item.itemId);
  // An empty slot or an item without a section-16 record adds nothing. Otherwise a refinement byte
  // of 7 and a table figure of 3 give 4.
  if (item.itemId == 0 || record == nullptr) return 0;
  return Refinement(item) - static_cast<int32_t>(ItemRecordWordAt(16, record, 82) & 0xFFFF);
}

// The refinement of a viewed equipment slot from its entry and the item's section-2 figures.
int32_t ViewedEquipRefineBonus(int32_t id, size_t slot) {
  const uint8_t* record = GetItemDatabase().FindSectionBytes(2, id);
  if (record == nullptr) return 0;
  // The entry byte is a total, so the first table figure is taken off and the second put back: 40
  // - 35 + 2 = 7.
  return Viewed().I8(kViewedEquipEntries + 20 * slot) -
         static_cast<int32_t>(ItemRecordWordAt(2, record, 108)) +
         static_cast<int32_t>(ItemRecordWordAt(2, record, 70) & 0xFFFF);
}

// Draws the defence figure and at most one bonus. Five equipment slots are summed first, then the
// viewed and the own character follow separate rules for which bonus is shown and in which colour.
void DrawDefence(const CGUIStatic& control, const MyInfoState& s) {
  const bool viewing = Viewing();
  const ScreenPoint p = ControlPoint(control);
  const int32_t value = viewing ? Viewed().Defence() : s.Combat().combatValue;
  const int32_t base = viewing ? Viewed().DefenceBase() : s.Stats().statusValueC;
  // The viewed record holds no option bytes: its share comes from the own equipment.
  int32_t s18 = 0;
  int32_t refine = 0;
  for (size_t slot : {1u, 2u, 11u, 13u, 20u}) {
    s18 += GetItemDatabase().GetSection18Value(&s.Pockets().equipment[slot]);
    refine += viewing ? ViewedEquipRefineBonus(Viewed().EquipmentItemId(slot), slot)
                      : EquipRefineBonus(s.Pockets().equipment[slot]);
  }
  const int32_t a =
      viewing ? Viewed().I8(kViewedEquipEntries + 20 * 11) : Refinement(s.Pockets().equipment[11]);
  // d is the base without the refinement byte of slot 11. The branches below use it so that this
  // byte is not counted again when refine is added.
  const int32_t d = base - a;
  const int32_t w = Number(p.x, p.y, value, 0x10001, AttackBandColour(value));
  const int32_t bx = p.x + w + 3;
  if (viewing) {
    if (base == 0) return;
    // With base 30, slot 11 at 5 and refine 4 the text is "+29". When the slot 11 byte is zero,
    // refine is left out and d stands alone.
    if (s18 > 0)
      Bonus(bx, p.y, u"+%d", a != 0 ? d + refine : d, kBonusRed);
    else if (refine > 0 || d > 0)
      Bonus(bx, p.y, u"+%d", d + refine, kRed);
    return;
  }
  const CharacterBuffBonuses& buffs = GetStaticContentState().BuffBonuses;
  // The first term is widened so that the whole sum runs in 64 bits.
  const int64_t p4 = static_cast<int64_t>(buffs.defence16[0]) + buffs.defence16[1] +
                     buffs.defence32[0] + buffs.defence32[1];
  // Buffs and base together decide whether a bonus is shown at all: zero draws nothing, and a
  // negative total is drawn in blue with the minus sign of the number itself.
  const int64_t b = p4 + base;
  if (b == 0) return;
  if (b < 0) {
    Bonus(bx, p.y, u"%d", b, kMinusBlue);
    return;
  }
  if (s18 > 0 || p4 > 0) {
    // With buffs of 20, base 30, slot 11 at 5 and refine 4 this is 49. Refine can still pull the
    // sum below zero, hence the second test of the sign for text and colour.
    const int64_t sum = p4 + base - a + refine;
    Bonus(bx, p.y, sum >= 0 ? u"+%d" : u"%d", sum, sum >= 0 ? kBonusRed : kMinusBlue);
    return;
  }
  if (refine <= 0 && d <= 0) return;
  const int32_t second = Refinement(s.Pockets().equipment[20]);
  // The refinement bytes of slots 11 and 20 are both taken off, but when just one of them is
  // positive only that one counts. With 5 and -2 the deduction is 5, not 3, so a negative byte
  // cannot raise the bonus.
  int64_t less = a + second;
  if (a > 0 && second <= 0) less = a;
  if (a <= 0 && second > 0) less = second;
  Bonus(bx, p.y, u"+%d", p4 + base + refine - less, kRed);
}

// Shows the own selected title even while another character is viewed. A negative id stands for no
// entry in the title rows and draws a fixed string-table text.
void DrawTitle(const CGUIStatic& control, const MyInfoState& s) {
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  const int32_t id = s.Character().selectedTitle;
  std::u16string_view name;
  if (id < 0) {
    name = StringText(1022205);
  } else {
    const std::vector<TitleRow>& titles = GetStageState().TitleRows;
    const auto found =
        std::find_if(titles.begin(), titles.end(), [id](const TitleRow& t) { return t.key == id; });
    // An id that is not in the rows draws nothing, nor does a row whose status is zero, whether
    // stored as a number or as the character '0'.
    if (found == titles.end() || found->status == 0 || found->status == '0') return;
    // The name is a view, so it has to be drawn before the title rows change.
    name = found->name;
  }
  if (CTextRenderer* r = StaticTextRenderer(); r != nullptr && !name.empty())
    r->DrawTextEx(p.x, p.y - 40, 170.0f, 16.0f, name, 0x11001, 1.0f, kWhite, true, false, false);
}

void DrawTooltip(uint32_t id) {
  CTextRenderer* r = StaticTextRenderer();
  if (r == nullptr) return;
  // Listed in the order of the four tip ids and indexed without a range check, so the caller may
  // pass only those ids, as Draw does.
  constexpr int32_t kTexts[] = {1090140, 1090137, 1090142, 1090136};
  SelectStaticFont(6);
  r->penY -= 4;
  r->AddLine(StringText(kTexts[id - kCharacterFirstStatTip]), 0x10000, 1.0f, 0xFF00FF00, true);
  r->FlushAsTooltip(GuiMouse.x, GuiMouse.y + 30, false, false, false);
  // Font 0 is put back because other cases, such as the stat figures, draw without choosing a
  // font.
  SelectStaticFont(0);
}

void DrawJobLine(const CGUIStatic& control, const MyInfoState& s) {
  const ScreenPoint p = ControlPoint(control);
  std::u16string text;
  if (Viewing()) {
    // For any other step the text stays empty, and the line can then consist of the separator
    // alone.
    if (Viewed().ExtraGrowthStep() == 1)
      FormatJobGrowthText(text, static_cast<int8_t>(Viewed().JobClass()),
                          static_cast<int8_t>(Viewed().GrowthStep(0)),
                          static_cast<int8_t>(Viewed().GrowthStep(1)),
                          static_cast<int8_t>(Viewed().GrowthStep(2)), 1);
  } else {
    const OwnCharacter& c = s.Character();
    FormatJobGrowthText(text, static_cast<int8_t>(c.job1), static_cast<int8_t>(c.job2),
                        static_cast<int8_t>(c.profileByte3), static_cast<int8_t>(c.profileByte4),
                        static_cast<int8_t>(c.transformer));
  }
  // The separator follows the own caption in both modes; the viewed record has no caption.
  const jObject_MyPlayer* player = LocalPlayer();
  if (player != nullptr && !player->m_titleText.empty()) {
    text += u'-';
    if (!Viewing()) text += player->m_titleText;
  }
  Text(p.x + (Viewing() ? 60 : 70), p.y, text, 0x11001, kWhite);
}

}  // namespace

// The limits are tested from the top down and each belongs to its own band: 1750 gives 0xFF008284,
// 1749 still 0xFF00FF40. A new band must keep this descending order, or an earlier test would hide
// it.
uint32_t AttackBandColour(int64_t value) {
  if (value >= 2000) return 0xFFCE9AFF;
  if (value >= 1875) return 0xFF00FFFF;
  if (value >= 1750) return 0xFF008284;
  if (value >= 1500) return 0xFF00FF40;
  if (value >= 1000) return 0xFF9CCF00;
  return kWhite;
}

void CharacterPageCases::Draw(CGUIStatic& control) {
  MyInfoState* own = OwnState();
  if (own == nullptr) return;
  MyInfoState& s = *own;
  const bool viewing = Viewing();
  const ViewedPlayerRecord& v = Viewed();
  const ScreenPoint p = ControlPoint(control);
  // While the soul page is shown, the attack and defence controls below draw nothing.
  const bool soul_page = GetStaticContentState().SoulCharPageShown != 0;
  switch (control.id) {
    case kCharacterNameText:
    case kCharacterSecondNameText: {
      // The names need the state to be loaded, which is stricter than the check at the top of this
      // method.
      if (LoadedOwnState() == nullptr) return;
      if (control.id == kCharacterNameText) SelectStaticFont(0);
      const bool name = control.id == kCharacterNameText;
      // The viewed names are two adjoining fields of 20, at 12 and 32. The own name is copied so
      // that both branches yield the same string type.
      const std::u16string text =
          viewing ? v.Text(name ? 12 : 32, 20)
                  : std::u16string(name ? s.Character().characterName : s.Character().secondText);
      Text(p.x + 60, p.y, text, 0x11001, kWhite);
      break;
    }
    case kCharacterLevelText:
      Number(p.x, p.y, viewing ? v.Level() : s.Character().level, 0x11001, kWhite);
      break;
    case kCharacterJobNameText: {
      std::u16string text;
      if (viewing)
        FormatJobGrowthName(text, v.JobClass(), v.GrowthStep(0), v.GrowthStep(1), v.GrowthStep(2));
      else
        FormatJobGrowthName(text, s.Character().job1, s.Character().job2,
                            s.Character().profileByte3, s.Character().profileByte4);
      Text(p.x + 28, p.y, text, 0x11001, kWhite);
      break;
    }
    case kCharacterJobLineText:
      DrawJobLine(control, s);
      break;
    case kCharacterMaxHpText:
      // The cast only gives both branches one type. Number turns the value back into a signed one,
      // so -1 is still printed as -1.
      Number(p.x, p.y, viewing ? v.MaxHp() : static_cast<uint32_t>(s.Stats().maxHp), 0x11001,
             kWhite);
      break;
    case kCharacterHpText:
      Number(p.x, p.y, viewing ? v.Hp() : static_cast<uint32_t>(s.Stats().hp), 0x11001, kWhite);
      break;
    case kCharacterMaxMpText:
      // The viewed figure is the record's own maximum: the own MP bonuses are not the viewed
      // character's.
      Number(p.x, p.y, viewing ? v.MaxMp() : static_cast<uint32_t>(s.Stats().maxMp), 0x11001,
             kWhite);
      break;
    case kCharacterMpText:
      Number(p.x, p.y, viewing ? v.Mp() : static_cast<uint32_t>(s.Stats().mp), 0x11001, kWhite);
      break;
    case kCharacterExpText: {
      const double span = static_cast<double>(viewing ? v.ExpA() : s.Character().expA);
      const double exp = static_cast<double>(viewing ? v.ExpB() : s.Character().expB);
      // Equal to exp / span * 100, with both zero cases caught first: a span of 2000 and exp of
      // 500 give "25.00 %".
      const double percent = span != 0.0 && exp != 0.0 ? 100.0 / (span / exp) : 0.0;
      char16_t text[256] = {};
      FormatToBufferW(text, 256, u"%.2f %%", percent);
      Text(p.x - 20, p.y, text, 0x11001, kWhite);
      break;
    }
    case kCharacterFameText:
      Number(p.x, p.y, viewing ? v.CounterA() : static_cast<uint32_t>(s.Character().fame), 0x11001,
             kWhite);
      break;
    case kCharacterPvpScoreText: {
      int64_t score = 0;
      if (viewing) {
        score = v.Score();
      } else {
        // The clamped value is written back into the own state, so 12500 stays 10000 for later
        // readers too. A viewed score is drawn as it was received.
        s.Character().pvpPoint = std::clamp(s.Character().pvpPoint, 0, 10000);
        score = s.Character().pvpPoint;
      }
      Number(p.x + 45, p.y, score, 0x11001, kWhite);
      Text(p.x + 91, p.y, u"10000", 0x11001, kWhite);
      break;
    }
    case kCharacterFirstStatText:
    case kCharacterSecondStatText:
    case kCharacterThirdStatText:
    case kCharacterFourthStatText:
      DrawStat(control, s);
      break;
    case kCharacterFirstAttackText:
    case kCharacterSecondAttackText:
      if (!soul_page) DrawAttack(control, s);
      break;
    case kCharacterDefenceText:
      if (!soul_page) DrawDefence(control, s);
      break;
    case kCharacterStatPointsText:
      Number(p.x - 45, p.y, viewing ? v.CounterB() : s.Stats().statPoints, 0x11001, kWhite);
      break;
    case kCharacterTitleText:
      DrawTitle(control, s);
      break;
    case kCharacterFirstStatTip:
    case kCharacterSecondStatTip:
    case kCharacterThirdStatTip:
    case kCharacterFourthStatTip:
      DrawTooltip(control.id);
      break;
    default:
      break;
  }
}

void CharacterPageCases::Register(StaticCaseTable& table) {
  table.RegisterDraws(kCharacterNameText, kCharacterMpText, *this);
  table.RegisterDraws(kCharacterExpText, kCharacterStatPointsText, *this);
  // These ids must stay consecutive, because DrawTooltip turns their distance from the first into
  // an array index.
  table.RegisterDraws(kCharacterFirstStatTip, kCharacterFourthStatTip, *this);
  for (uint32_t id : {10042u, 10048u}) table.draws.Register(id, *this);
}

}  // namespace vaelmoor
