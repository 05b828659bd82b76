// The timed buff and torch messages of the own character.
#include <algorithm>
#include <climits>
#include <cstring>
#include <initializer_list>

#include "core/one_of.h"
#include "device/sound_front_ends.h"
#include "gamedata/item_database.h"
#include "gamedata/item_duration.h"
#include "gamedata/item_records.h"
#include "gui/notice_lines.h"
#include "state/buff_bar_port.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/own_skills.h"
#include "state/state_message_bytes.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

bool Has6(int32_t id) {
  return GetItemDatabase().FindSection6(id) != nullptr;
}

// Converts seconds to counts of 40 per second. The product is formed in 64 bits and then clamped:
// 60 gives 2400, while 53687092 would give 2147483680 and becomes INT32_MAX.
int32_t Frames(int64_t seconds) {
  const int64_t f = seconds * 40;
  return f > INT32_MAX ? INT32_MAX : f < INT32_MIN ? INT32_MIN : static_cast<int32_t>(f);
}

// Keeps a repeated message from adding a second icon for the same id.
void AddUnlessShown(int32_t id) {
  if (!BuffBarShows(static_cast<uint32_t>(id))) GetBuffBarPort().AddBuffIcon(id, 0);
}

// The value/time rule: an ended buff loses its icon, any other shows it once.
void ValueTimeRule(int32_t id, int32_t value, int32_t time) {
  // Both parts must have run out. A value of 5 with time 0 still keeps the icon, and a negative
  // time counts as ended.
  if (value == 0 && time <= 0) {
    if (GetBuffBarPort().IconCount() >= 1) GetBuffBarPort().RemoveBuffIcon(id);
    return;
  }
  AddUnlessShown(id);
}

// The zero value leaves the decision to the time alone.
void TimeRule(int32_t id, int32_t time) {
  ValueTimeRule(id, 0, time);
}

// The time rule whose removal is one RemoveBuffIcon call, whatever the bar holds.
void TimeRuleRemoveOnce(int32_t id, int32_t time) {
  if (time <= 0) {
    GetBuffBarPort().RemoveBuffIcon(id);
    return;
  }
  AddUnlessShown(id);
}

// Icons that displace each other when message 87 starts a buff; the next table does the same for
// message 88.
constexpr int32_t kGroup87[] = {8890060, 8890061, 8890048, 8843211, 8843212, 8890099,
                                8890129, 8843213, 8890246, 8890277, 8890280, 8843214,
                                8890361, 8890396, 8890458, 8890475, 8890537, 8890548,
                                8890648, 8890678, 8890687, 8890689, 8890690};
constexpr int32_t kGroup88[] = {8890062, 8890063, 8890049, 8843221, 8843222, 8890100,
                                8890128, 8843223, 8890217, 8890224, 8890245, 8843224};
// Items for which message 665 lets the time of `slot87` decide about the icon when `job1` is 3.
constexpr int32_t kList665[] = {8890061, 8890060, 8890171, 8890173, 8890172, 8890188,
                                8890377, 8890297, 8890298, 8890300, 8890301, 8890361,
                                8890475, 8890396, 8890458, 8890537, 8890548, 8890648,
                                8890678, 8890687, 8890688, 8890689};

template <size_t N>
bool InList(const int32_t (&list)[N], int32_t id) {
  return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

// Shows one icon of a group at a time. The icon is added before the item lookup, so an id unknown
// to section 6 keeps it and leaves the rest of the group untouched. An ended slot loses both the
// icon and its controls, again without touching the others.
template <size_t N>
void ExclusiveGroup(int32_t id, const BuffSlot& slot, const int32_t (&group)[N]) {
  BuffBarPort& bar = GetBuffBarPort();
  bar.AddBuffIcon(id, 0);
  if (!Has6(id)) return;
  if (slot.bonus == 0 && slot.time <= 0) {
    bar.RemoveBuffIcon(id);
    DeleteBuffIconControls(id);
    return;
  }
  for (int32_t other : group) bar.RemoveBuffIcon(other);
  // Needed because the loop also removes `id` itself when it is a member of the group.
  bar.AddBuffIcon(id, 0);
}

void Notice(int32_t text) {
  MainNoticeLines.AddLine(StringText(text), 50, 255, 50, 1600);
}

// Grade 11 uses one pair of icons and the other grades share a second pair. Both controls of a
// pair go, so it does not matter which of the two was shown.
void DeleteTorchIcons(int32_t grade) {
  if (grade == 11) {
    DeleteBuffIconControls(8840111);
    DeleteBuffIconControls(8840112);
  } else {
    DeleteBuffIconControls(8890011);
    DeleteBuffIconControls(8890021);
  }
}

// The section-6 fields a torch reads: its kind, grade and duration in seconds.
struct TorchFields {
  int32_t kind = 0;
  int32_t grade = 0;
  float duration = 0.0f;
};

// Kind and grade may already be filled in when the duration lookup fails, so `out` is meaningful
// only after a true result.
bool ReadTorchFields(int32_t id, TorchFields& out) {
  const ItemRecord<6>* record = GetItemDatabase().FindSection6(id);
  if (record == nullptr) return false;
  out.kind = static_cast<int32_t>(ReadItemRole(6, record->bytes, ItemRole::kKind, true));
  out.grade = static_cast<int32_t>(ReadItemRole(6, record->bytes, ItemRole::kKind2, true));
  return FindSection6Duration(id, &out.duration);
}

}  // namespace

// Each case checks its own minimum size, copies the message into the shared buff state and then
// adds or removes the icon of the item concerned. Message 1841 is the one accepted before the
// character is loaded. Whether the item lookup comes before or after the store differs by case,
// and decides if an unknown item still updates the state.
void MyInfoState::OnBuffMessage(uint32_t id, const uint8_t* m, size_t size) {
  if (m == nullptr) return;
  if (id != 1841 && loaded == 0) return;
  auto need = [&](size_t n) { return size >= n; };
  BuffBarPort& bar = GetBuffBarPort();
  switch (id) {
    case 82:
    case 83:
    case 89:
    case 619:
    case 620: {
      if (!need(24)) return;
      BuffSlot& slot = id == 82    ? Buffs().hpBonusB
                       : id == 83  ? Buffs().mpBonusB
                       : id == 89  ? Buffs().slot89
                       : id == 619 ? Buffs().hpBonusA
                                   : Buffs().mpBonusA;
      slot.bonus = MsgU16(m, 12);
      slot.time = MsgI32(m, 16);
      // The value is an optional tail: a message 83 of 24 to 27 bytes leaves the previous value in
      // place.
      if (id == 83 && need(28)) slot.value = MsgI32(m, 24);
      const int32_t item = MsgI32(m, 20);
      if (Has6(item)) ValueTimeRule(item, slot.bonus, slot.time);
      // Runs after the general rule and so has the last word for these items: with `value843()` at
      // 0 the icon goes even if the bonus just stored is nonzero.
      if (id == 82 && item >= 8890267 && item <= 8890275) TimeRule(item, value843());
      return;
    }
    case 84:
      if (!need(20)) return;
      Buffs().slowValue.value = MsgU16(m, 12);
      Buffs().slowValue.time = MsgI32(m, 16);
      ValueTimeRule(8840031, Buffs().slowValue.value, Buffs().slowValue.time);
      return;
    case 85:
    case 86: {
      if (!need(20)) return;
      SlowSlot8& slot = id == 85 ? Buffs().moveSlowB : Buffs().moveSlowA;
      // The value is a single byte here, unlike the 16-bit value of message 84.
      slot.value = m[12];
      slot.time = MsgI32(m, 16);
      ValueTimeRule(id == 85 ? 8840051 : 8840061, slot.value, slot.time);
      return;
    }
    case 87:
    case 88: {
      if (!need(28)) return;
      BuffSlot& slot = id == 87 ? Buffs().slot87 : Buffs().slot88;
      slot.bonus = MsgU16(m, 12);
      slot.time = MsgI32(m, 16);
      slot.value = MsgI32(m, 24);
      const int32_t item = MsgI32(m, 20);
      if (id == 87)
        ExclusiveGroup(item, slot, kGroup87);
      else
        ExclusiveGroup(item, slot, kGroup88);
      return;
    }
    case 507:
    case 508: {
      if (!need(26)) return;
      BuffSlot& slot = id == 507 ? Buffs().slot507 : Buffs().slot508;
      slot.bonus = MsgU16(m, 12);
      slot.time = MsgI32(m, 16);
      slot.value = MsgI16(m, 24);
      const int32_t item = MsgI32(m, 20);
      if (!Has6(item)) return;
      if (slot.bonus != 0 || slot.time > 0) {
        // A running buff has its controls deleted and its icon added again on each message,
        // instead of being left alone when already shown.
        DeleteBuffIconControls(item);
        bar.AddBuffIcon(item, 0);
        return;
      }
      // Reached only with bonus 0 and no time left, so this call takes the removal branch.
      ValueTimeRule(item, slot.bonus, slot.time);
      return;
    }
    case 645: {
      if (!need(24)) return;
      Buffs().areaTimes[7] = MsgI32(m, 20);
      const int32_t item = MsgI32(m, 16);
      // This item is looked up in section 14, not in section 6 like the others.
      if (GetItemDatabase().FindSectionBytes(14, item) != nullptr)
        TimeRule(item, Buffs().areaTimes[7]);
      return;
    }
    case 647:
    case 750:
    case 777:
    case 843:
    case 920:
    case 1828:
    case 1829: {
      if (!need(20)) return;
      const int32_t v = MsgI32(m, 16);
      const int32_t item = MsgI32(m, 12);
      // These messages share one layout and differ in where the number is kept. `time` stays equal
      // to it except for 777, where a negative number becomes 0. The stores come before the item
      // lookup, so they happen for unknown items too.
      int32_t time = v;
      bool once = false;
      if (id == 647) Buffs().areaValues[0] = v;
      if (id == 750) Buffs().slot750 = {v, v};
      if (id == 777) time = Buffs().areaTimes[6] = std::max(v, 0);
      if (id == 843) value843() = v, once = true;
      if (id == 920) Buffs().areaValues[6] = v;
      if (id == 1828 || id == 1829) value1828() = v, once = true;
      if (!Has6(item)) return;
      if (once)
        TimeRuleRemoveOnce(item, time);
      else
        TimeRule(item, time);
      return;
    }
    case 665: {
      if (!need(32)) return;
      const int32_t item = MsgI32(m, 24);
      // Checked before the stores, so an unknown item leaves both slots as they were.
      if (!Has6(item)) return;
      Buffs().slot87.bonus = MsgU16(m, 12);
      Buffs().slot88.bonus = MsgU16(m, 14);
      Buffs().slot87.time = MsgI32(m, 16);
      Buffs().slot88.time = MsgI32(m, 20);
      Buffs().slot87.value = MsgI16(m, 28);
      Buffs().slot88.value = MsgI16(m, 30);
      const bool listed = InList(kList665, item);
      // With the alternative skill layout the time of `slot87` alone decides for a listed item.
      if (Character().job1 == 3 && Skills().altSkillLayout != 0 && listed) {
        TimeRule(item, Buffs().slot87.time);
        return;
      }
      // Otherwise `job1` selects the slot that counts. For `job1` 1 with `slot88.time` 200 the
      // icon is shown even if `slot87.time` is 0. For `job1` 3 an item outside the list is not
      // removed here, whatever its time.
      if ((Buffs().slot87.time <= 0 && Character().job1 == 3 && listed) ||
          (Buffs().slot88.time <= 0 && Character().job1 != 3))
        bar.RemoveBuffIcon(item);
      else
        AddUnlessShown(item);
      return;
    }
    case 711: {
      if (!need(48)) return;
      const int32_t item = MsgI32(m, 12);
      if (!Has6(item)) return;
      // The three words come from offsets 20, 24 and 28 and go to `slot975`, although the other
      // fields of this message go elsewhere.
      for (size_t i = 0; i < 3; ++i) Buffs().slot975.words[i] = MsgU16(m, 20 + 4 * i);
      // The item decides which of two times the message updates; the other keeps its earlier
      // value.
      const bool second = IsOneOf(item, {8871713, 8871717, 8871723, 8871734, 8890476, 8871736,
                                         8871738, 8871740, 8871744, 8890621, 8890622, 8890641});
      (second ? msg711Second() : Buffs().slot711.value) = MsgI32(m, 16);
      Buffs().slot711.words[0] = MsgU16(m, 40);
      Buffs().slot711.words[1] = MsgU16(m, 44);
      // Only the items named here and those of the second group can lose their icon. Any other
      // item is shown even when its time is 0.
      if ((IsOneOf(item, {8871701, 8871715, 8890450, 8890568}) && Buffs().slot711.value <= 0) ||
          (second && msg711Second() <= 0))
        bar.RemoveBuffIcon(item);
      else
        AddUnlessShown(item);
      return;
    }
    case 712: {
      if (!need(24)) return;
      const int32_t item = MsgI32(m, 20);
      if (!Has6(item)) return;
      Buffs().slot711.words[2] = MsgU16(m, 12);
      const bool second = IsOneOf(item, {8871714, 8871718, 8871724, 8871735, 8871737, 8871739});
      (second ? msg712Second() : msg712First()) = MsgI32(m, 16);
      // Items outside these three leave `on` at 0, which skips the notices altogether.
      const int32_t on = item == 8871702   ? 1050022
                         : item == 8871716 ? 1050052
                         : item == 8871704 ? 1050020
                                           : 0;
      if (on != 0) {
        if (msg712First() > 0 || msg712Second() > 0) Notice(on);
        if (msg712First() <= 0 || msg712Second() <= 0) Notice(on - 1);
      }
      if ((IsOneOf(item, {8871702, 8871704, 8871716}) && msg712First() <= 0) ||
          (second && msg712Second() <= 0))
        bar.RemoveBuffIcon(item);
      else
        AddUnlessShown(item);
      return;
    }
    case 713: {
      if (!need(24)) return;
      const int32_t item = MsgI32(m, 20);
      if (!Has6(item)) return;
      value713() = MsgI32(m, 16);
      TimeRule(item, value713());
      return;
    }
    case 1007: {
      if (!need(28)) return;
      // Message 777 writes the same entry without conversion, whereas this one converts from
      // seconds: 30 becomes 1200, and a negative number becomes 0.
      Buffs().areaTimes[6] = Frames(std::max(MsgI32(m, 24), 0));
      if (!Has6(8871501)) return;
      if (Buffs().areaTimes[6] > 0) {
        AddUnlessShown(8871501);
        return;
      }
      for (int32_t i = 0; i < bar.IconCount(); ++i)
        if (bar.IconAt(i) == 8871501) bar.RemoveBuffIcon(8871501);
      return;
    }
    case 1841:
    case 1842: {
      if (!need(20)) return;
      const int32_t item = MsgI32(m, 12);
      const int32_t seconds = MsgI32(m, 16);
      // The range check keeps both table indexes below within bounds: item 8871727 gives
      // `buffArray` entry 2 and `itemFlagTable` entry 302.
      const bool known = item >= 8871725 && item <= 8871729;
      if (seconds > 0) {
        if (id == 1841) value1841() = Frames(seconds);
        if (id == 1842 && known) {
          Buffs().buffArray[static_cast<size_t>(item - 8871725)] = Frames(seconds);
          Buffs().itemFlagTable[static_cast<size_t>(item - 8871425)] = 1;
        }
        // These are the two icons of a grade 11 torch, whose controls give way to the new icon.
        DeleteBuffIconControls(8840111);
        DeleteBuffIconControls(8840112);
        bar.AddBuffIcon(item, 0);
        return;
      }
      // Message 1842 needs a positive item id before an icon is removed; 1841 passes its id on
      // unchecked.
      if (id == 1841 || item > 0) bar.RemoveBuffIcon(item);
      if (id == 1842 && known) {
        Buffs().itemFlagTable[static_cast<size_t>(item - 8871425)] = 0;
        Buffs().buffArray[static_cast<size_t>(item - 8871725)] = 0;
      }
      return;
    }
    default:
      return;
  }
}

// The message gives no item id. Bytes 24 and 25 select an item record, and that item's section-6
// data supplies kind, grade and duration. If any of the checks fails, the current torch stays as
// it is and no sound plays.
void MyInfoState::OnTorchStart(const uint8_t* m, size_t size) {
  if (loaded == 0 || m == nullptr || size < 26) return;
  ItemData record{};
  GetItemRecord(record, MsgI8(m, 24), MsgI8(m, 25));
  TorchFields torch_record;
  if (!ReadTorchFields(record.itemId, torch_record)) return;
  const int32_t grade = torch_record.grade;
  if (torch_record.kind != 17 || grade <= 0) return;
  if (grade != 1 && grade != 2 && grade != 11) return;
  PlaySound2D(468, "sound/ETC/torchlight_s.wav", 0, 0);
  Buffs().torch.light = static_cast<uint16_t>(grade);
  // Seconds are stored at 40 counts each, so a duration of 600 becomes 24000.
  Buffs().torch.time = static_cast<int32_t>(torch_record.duration * 40.0f);
  // Must precede the add below, since the new icon can belong to the pair being deleted.
  DeleteTorchIcons(grade);
  GetBuffBarPort().AddBuffIcon(record.itemId, 0);
}

// Kind and grade come from the message itself, so no item lookup is needed to end a torch.
void MyInfoState::OnTorchEnd(const uint8_t* m, size_t size) {
  if (loaded == 0 || m == nullptr || size < 14) return;
  const int32_t grade = MsgI8(m, 13);
  if (m[12] != 17 || grade <= 0) return;
  if (grade != 1 && grade != 2 && grade != 11) return;
  BuffBarPort& bar = GetBuffBarPort();
  if (grade == 11) MainNoticeLines.AddLine(StringText(1073097), 0, 255, 0, 1000);
  PlaySound2D(469, "sound/ETC/torchlight_e.wav", 0, 0);
  // Clears light and time together, so no part of the ended torch remains.
  Buffs().torch = {};
  DeleteTorchIcons(grade);
  // The message tells the grade but not the item, so both icons of the pair are removed.
  if (grade == 11) {
    bar.RemoveBuffIcon(8840111);
    bar.RemoveBuffIcon(8840112);
  } else {
    bar.RemoveBuffIcon(8890011);
    bar.RemoveBuffIcon(8890021);
  }
}

}  // namespace vaelmoor
