// Field message 636: the area effects of the own character.
#include <cstring>

#include "gamedata/item_database.h"
#include "gui/notice_lines.h"
#include "objects/my_player_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/format.h"
#include "state/buff_bar_port.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/state_message_bytes.h"
#include "state/state_state.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

void AreaNotice(const std::u16string& text) {
  MainNoticeLines.AddLine(text, 50, 255, 50, 1600);
}

// The result can go straight to SetActive, which accepts null.
jObject_Effect* Spawn(int32_t kind, int32_t x, int32_t y) {
  return GetSkillEffectSpawnPort().SpawnHitEffect(-1, kind, x, y, 1, 2, 0, 1);
}

// Without a running duration the effect is still there, but inactive and hidden, so an end message
// goes through the same path as a start message.
void SetActive(jObject_Effect* effect, int32_t duration) {
  if (effect == nullptr) return;
  effect->active = duration > 0 ? 1 : 0;
  effect->SetVisible(duration > 0 ? 1 : 0);
}

// The icon of an area effect: shown once while its time runs, else removed once per icon.
void AreaIcon(int32_t icon, int32_t time) {
  BuffBarPort& bar = GetBuffBarPort();
  if (time > 0) {
    if (!BuffBarShows(static_cast<uint32_t>(icon))) bar.AddBuffIcon(icon, 0);
    return;
  }
  // The count is read once, before any removal, so it fixes the number of calls even if the bar
  // shrinks meanwhile. With 3 icons the same id is removed three times; with an empty bar no call
  // is made.
  const int32_t n = bar.IconCount();
  for (int32_t i = 0; i < n; ++i) bar.RemoveBuffIcon(icon);
}

// `time` indexes `areaTimes` and `position` indexes the area positions. The two are not
// interchangeable: kind 4 uses time 4 with position 3, and kind 5 uses time 3 with position 4.
struct PlainKind {
  int32_t kind, time, position, icon, effect, notice;
};
// Kinds 1-5: the `areaTimes` entry, the position, icon, effect and notice of each.
constexpr PlainKind kPlainKinds[] = {{1, 0, 0, 8871411, 2605, 1100133},
                                     {2, 1, 1, 8871421, 2606, 1100027},
                                     {3, 2, 2, 8871431, 2607, 1022077},
                                     {4, 4, 3, 8871441, 2608, 1073104},
                                     {5, 3, 4, 8871451, 2609, 1015033}};

// These kinds carry a name and have no icon. They share `areaTimes[5]`, and kinds 8 to 10 also
// share position 8, so a later message replaces the earlier one's data. `check` is the item that
// must exist before anything is shown.
struct NamedKind {
  int32_t kind, position, check, effect, on, off;
};
constexpr NamedKind kNamedKinds[] = {{7, 7, 8871412, 2616, 1074026, 1074027},
                                     {8, 8, 8871413, 2750, 1015220, 1015221},
                                     {9, 8, 8871414, 2801, 1074612, 1074613},
                                     {10, 8, 8871415, 2802, 1074623, 1074624}};

// Kinds 100 and 110 share position 5, and 101 and 111 share position 6, but each has its own time
// entry. `side` and `theme` decide who gets the notice and icon.
struct FactionKind {
  int32_t kind, entry, position, icon, effect, notice, side, theme;
};
constexpr FactionKind kFactionKinds[] = {{100, 0, 5, 8871465, 2739, 1052019, 0, 10},
                                         {101, 1, 6, 8871466, 2740, 1052021, 1, 10},
                                         {110, 2, 5, 8871467, 2739, 1052020, 0, 15},
                                         {111, 3, 6, 8871468, 2740, 1052022, 1, 15}};

}  // namespace

// Looks the kind up in the three tables in turn. No kind appears twice, so at most one row is
// handled, and an unlisted kind changes nothing. Position and time are stored before the item
// lookup, so an item missing from section 6 holds back the display but not the state.
void MyInfoState::OnAreaEffect(const uint8_t* m, size_t size) {
  if (loaded == 0 || m == nullptr || size < 44) return;
  const int32_t kind = MsgU16(m, 12);
  const int32_t x = MsgI16(m, 14);
  const int32_t y = MsgI16(m, 16);
  const int32_t duration = MsgI32(m, 20);
  AreaEffectState& area = TheAreaEffectState();
  const ItemDatabase& db = GetItemDatabase();

  for (const PlainKind& k : kPlainKinds) {
    if (k.kind != kind) continue;
    Buffs().areaTimes[static_cast<size_t>(k.time)] = duration;
    area.positions[static_cast<size_t>(k.position)] = {x, y};
    if (db.FindSection6(k.icon) == nullptr) return;
    SetActive(Spawn(k.effect, x, y), duration);
    const int32_t time = Buffs().areaTimes[static_cast<size_t>(k.time)];
    if (time > 0) AreaNotice(StringText(k.notice));
    AreaIcon(k.icon, time);
    return;
  }
  for (const NamedKind& k : kNamedKinds) {
    if (k.kind != kind) continue;
    Buffs().areaTimes[5] = duration;
    area.positions[static_cast<size_t>(k.position)] = {x, y};
    area.namedKind = kind;
    // The name is cut to 19 bytes and terminated.
    std::memset(area.name, 0, sizeof area.name);
    // Clearing the buffer first drops the tail of a longer earlier name and supplies the
    // terminator. The scan ends at byte 42 at the latest, inside the 44 bytes checked on entry.
    std::memcpy(area.name, m + 24, strnlen(reinterpret_cast<const char*>(m + 24), 19));
    if (db.FindSection6(k.check) == nullptr) return;
    const std::u16string name = MsgText(reinterpret_cast<const uint8_t*>(area.name), 0, 20);
    if (duration > 0) {
      AreaNotice(FormatW(StringText(k.on), name));
    } else {
      AreaNotice(FormatW(StringText(k.off), name));
      area.namedKind = 0;
    }
    const auto& at = area.positions[static_cast<size_t>(k.position)];
    SetActive(Spawn(k.effect, at.x, at.y), duration);
    return;
  }
  for (const FactionKind& k : kFactionKinds) {
    if (k.kind != kind) continue;
    area.positions[static_cast<size_t>(k.position)] = {x, y};
    // A reference to the stored entry, so the later tests of `time` see the new duration.
    int32_t& time = factionAreaTime(k.entry);
    time = duration;
    const bool found = db.FindSection6(k.icon) != nullptr;
    jObject_Effect* effect = Spawn(k.effect, x, y);
    if (!found) return;
    SetActive(effect, duration);
    const jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
    // Either source of the faction is enough, so a missing project or player object falls back on
    // the character data. The effect itself does not depend on this: kind 110 outside theme 15
    // still sets its effect, but gives no notice and leaves the icon alone.
    const bool side =
        Character().faction == k.side || (player != nullptr && player->m_nFaction == k.side);
    if (!side || GetMapLocationPort().CurrentTheme() != k.theme) return;
    if (time > 0) AreaNotice(StringText(k.notice));
    AreaIcon(k.icon, time);
    return;
  }
}

}  // namespace vaelmoor
