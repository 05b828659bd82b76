/*
 * Loads the world map table and answers lookups on it: from a map or a point to its entry, from a
 * theme to its region, from a mask colour to a lead theme. Load builds entries_ and records_ in
 * the same order, so an entry's index also finds its record. hovered and routeEntry point into
 * entries_, so whatever refills or empties that list must reset them too. The view and the region
 * names are two separate function statics, and ResetWorldMapView clears both.
 */
#include "features/minigame/worldmap/world_map_view.h"

#include <algorithm>
#include <cstring>

#include "device/jdib16.h"
#include "device/sprite_image_texture_port.h"
#include "platform/message_box.h"
#include "resources/sprite.h"
#include "stage/stage_state.h"
#include "tables/etb_table.h"

namespace vaelmoor {

namespace {

// An entry with this value as theme or stage is no map, and FindEntry then matches it by its
// second region only.
constexpr int32_t kNoRegion = 99;
constexpr int32_t kRegionNameRows = 40;
constexpr size_t kNonDataPosition = 11;

// Region indexes in the order the position lookup tries them.
constexpr int32_t kRegionOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11, 13, 15, 14};

// Indexed by region. Regions 11 and 14 have no lead theme, so -1 stands in their place.
constexpr int32_t kLeadThemes[16] = {1, 7, 12, 22, 20, 24, 27, 37, 42, 45, 51, -1, 52, 57, -1, 65};

bool InThemeRange(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

// Stages 10 to 13 of theme 18 count with themes 22 and 23, not with the rest of theme 18.
bool IsWingOfTheme18(int32_t theme, int32_t stage) {
  return theme == 18 && InThemeRange(stage, 10, 13);
}

// Text cut to its field.
std::u16string CutToField(const char16_t* text, size_t chars) {
  // A null text becomes an empty one, since building a string from a null pointer is undefined.
  std::u16string s = text != nullptr ? std::u16string(text) : std::u16string();
  if (s.size() > chars) s.resize(chars);
  return s;
}

std::u16string EtbColumnName(int32_t index) {
  // 0 -> "A", 25 -> "Z", 26 -> "AA".
  std::u16string name;
  // For 31 the first letter is 'A' + 31 / 26 - 1 = 'A' and the second 'A' + 5 = 'F', giving "AF".
  // Two letters reach as far as index 701, "ZZ".
  if (index >= 26) name += static_cast<char16_t>(u'A' + index / 26 - 1);
  name += static_cast<char16_t>(u'A' + index % 26);
  return name;
}

WorldMapRecord RecordFromEntry(const WorldMapEntry& e) {
  WorldMapRecord r;
  r.Name = e.name;
  r.Theme = e.theme;
  r.Stage = e.stage;
  // The kind line of a dangerous area is kind 1's.
  r.Danger = e.kind == 1 ? 1 : 0;
  // All places of each list are copied, empty ones too; the entry's counts are not applied here.
  r.Names.assign(e.lists[0].begin(), e.lists[0].end());
  r.Npcs.assign(e.lists[1].begin(), e.lists[1].end());
  r.MoreNpcs.assign(e.lists[2].begin(), e.lists[2].end());
  r.MoreNpcs.insert(r.MoreNpcs.end(), e.kept.begin(), e.kept.end());
  return r;
}

}  // namespace

int32_t RegionLeadTheme(int32_t region) {
  if (region < 0 || region > 15) return -1;
  return kLeadThemes[region];
}

// The stage matters for theme 18 only: with stage 11 it is in region 3, with stage 5 in region 2.
bool ThemeInRegion(int32_t region, int32_t theme, int32_t stage) {
  const int32_t t = theme;
  switch (region) {
    case 0:
      return InThemeRange(t, 1, 6);
    case 1:
      return InThemeRange(t, 7, 11) || t == 16;
    case 2:
      // Theme 16 lies inside this range but belongs to region 1, so it is taken out here.
      return InThemeRange(t, 12, 19) && t != 16 && !IsWingOfTheme18(t, stage);
    case 3:
      return t == 22 || t == 23 || IsWingOfTheme18(t, stage);
    case 4:
      return t == 20 || t == 21;
    case 5:
      return InThemeRange(t, 24, 26) || InThemeRange(t, 31, 36);
    case 6:
      return t == 27 || t == 28;
    case 7:
      return InThemeRange(t, 37, 41);
    case 8:
      return InThemeRange(t, 42, 44);
    case 9:
      return InThemeRange(t, 45, 48);
    case 10:
      return InThemeRange(t, 49, 51);
    case 11:
      return InThemeRange(t, 1101, 1110);
    case 12:
      return InThemeRange(t, 52, 55) || t == 61;
    case 13:
      return InThemeRange(t, 56, 58) || t == 60 || t == 62 || t == 63;
    case 14:
      return InThemeRange(t, 1121, 1131);
    case 15:
      return t == 65 || t == 67 || t == 68;
    default:
      return false;
  }
}

// Not interchangeable with ThemeInRegion: theme 34 is in region 5 there but gives -1 here, and so
// do themes 49 and 54 and the wing of theme 18.
int32_t HomeLeadTheme(int32_t theme, int32_t stage) {
  const int32_t t = theme;
  if (InThemeRange(t, 1, 6)) return 1;
  if (InThemeRange(t, 7, 11) || t == 16) return 7;
  if (InThemeRange(t, 12, 15) || InThemeRange(t, 17, 19))
    return IsWingOfTheme18(t, stage) ? -1 : 12;
  if (t == 20 || t == 21) return 20;
  if (t == 22 || t == 23) return 22;
  if (InThemeRange(t, 24, 26) || InThemeRange(t, 31, 33)) return 24;
  if (t == 27 || t == 28) return 27;
  if (InThemeRange(t, 37, 41)) return 37;
  if (InThemeRange(t, 42, 44)) return 42;
  if (InThemeRange(t, 45, 48)) return 45;
  if (t == 50 || t == 51) return 51;
  if (t == 52 || t == 53) return 52;
  if (InThemeRange(t, 56, 58) || t == 60 || t == 62 || t == 63) return 57;
  if (t == 65 || t == 67) return 65;
  return -1;
}

WorldMapView& GetWorldMapView() {
  static WorldMapView view;
  return view;
}

std::vector<std::u16string>& WorldMapRegionNames() {
  static std::vector<std::u16string> names;
  return names;
}

void ResetWorldMapView() {
  GetWorldMapView().Clear();
  // Assigning a new view also resets the fields that Clear does not touch. The names live outside
  // the view and need their own clear, since Load only adds to them.
  GetWorldMapView() = WorldMapView{};
  WorldMapRegionNames().clear();
}

bool WorldMapView::Load(const std::u16string& path) {
  CEtbTable table;
  // Nothing has been changed yet at this point, so a failed load keeps the former entries and
  // names.
  if (!table.Load(path.c_str())) {
    ShowMessageBox(u"WorldMapLoad Error", u"", MB_OK);
    return false;
  }
  entryCount = table.RowCount();
  std::vector<std::u16string>& names = WorldMapRegionNames();
  entries_.clear();
  // A negative row count would turn into a huge size in the cast, hence the lower bound of 0.
  entries_.reserve(static_cast<size_t>(std::max(entryCount, 0)));
  auto integer = [&](int32_t row, const char16_t* column) { return table.GetInt(row, 0, column); };
  for (int32_t r = 0; r < entryCount; ++r) {
    WorldMapEntry e;
    e.id = integer(r, u"A");
    e.secondRegion = static_cast<uint8_t>(integer(r, u"B"));
    e.region = static_cast<uint8_t>(integer(r, u"C"));
    e.x = integer(r, u"D");
    e.y = integer(r, u"E");
    e.listed = integer(r, u"F") != 0;
    e.parentId = integer(r, u"G");
    e.name = CutToField(table.GetString(r, 0, u"H"), WorldMapEntry::kNameChars);
    // Only the first 40 rows name regions, and a name already present is not added again, so the
    // list can be shorter than 40.
    if (r < kRegionNameRows && std::find(names.begin(), names.end(), e.name) == names.end())
      names.push_back(e.name);
    e.theme = integer(r, u"I");
    e.stage = integer(r, u"J");
    e.keptK = integer(r, u"K");
    e.keptL = integer(r, u"L");
    e.kind = static_cast<uint8_t>(integer(r, u"M"));
    e.counts = {static_cast<uint8_t>(integer(r, u"N")), static_cast<uint8_t>(integer(r, u"O")),
                static_cast<uint8_t>(integer(r, u"P"))};
    // Q (16) to AE (30): three lists of five; AF to AN: kept.
    for (size_t list = 0; list < 3; ++list)
      for (size_t i = 0; i < WorldMapEntry::kListTexts; ++i) {
        // List 1, text 2 gives 16 + 5 + 2 = 23, column "X".
        const std::u16string column = EtbColumnName(static_cast<int32_t>(16 + list * 5 + i));
        e.lists[list][i] =
            CutToField(table.GetString(r, 0, column.c_str()), WorldMapEntry::kListChars);
      }
    for (size_t i = 0; i < WorldMapEntry::kKeptTexts; ++i) {
      const std::u16string column = EtbColumnName(static_cast<int32_t>(31 + i));
      e.kept[i] = CutToField(table.GetString(r, 0, column.c_str()), WorldMapEntry::kListChars);
    }
    entries_.push_back(std::move(e));
  }
  // Built from entries_ in the same order, which RecordOf relies on.
  records_.clear();
  records_.reserve(entries_.size());
  for (const WorldMapEntry& e : entries_) records_.push_back(RecordFromEntry(e));
  // Clearing entries_ above ended the objects these two pointed at.
  hovered = nullptr;
  routeEntry = nullptr;
  // With fewer than 11 names the text goes last, the nearest place to 11 the list has.
  names.insert(
      names.begin() + static_cast<std::ptrdiff_t>(std::min(kNonDataPosition, names.size())),
      u"NonData");
  return true;
}

// Works in two ways. With x and y both -1 it looks for the exact theme and stage, and a hit leaves
// hovered alone. Otherwise it takes the first entry near the point whose region holds the given
// theme, and that entry becomes hovered. A miss clears hovered either way.
const WorldMapEntry* WorldMapView::FindEntry(int32_t theme, int32_t stage, int32_t x, int32_t y) {
  if (x == -1 && y == -1) {
    for (const WorldMapEntry& e : entries_)
      if (e.theme == theme && e.stage == stage) return &e;
    hovered = nullptr;
    return nullptr;
  }
  for (size_t i = 0; i < entries_.size(); ++i) {
    const WorldMapEntry& e = entries_[i];
    const bool map_entry = e.theme != kNoRegion && e.stage != kNoRegion;
    int32_t first = -1;
    // Takes the first region in the lookup order that matches either of the entry's two. An entry
    // with region 4 and second region 2 is therefore tested as region 2.
    for (int32_t k : kRegionOrder)
      if ((map_entry && e.region == k) || e.secondRegion == k) {
        first = k;
        break;
      }
    if (first < 0 || !ThemeInRegion(first, theme, stage)) continue;
    if (!IsNearEntry(i, x, y)) continue;
    // A mark with a negative coordinate has no place on the image, yet a point near the edge could
    // still fall inside its box.
    if (e.x < 0 || e.y < 0) continue;
    hovered = &e;
    return &e;
  }
  hovered = nullptr;
  return nullptr;
}

bool WorldMapView::IsNearEntry(size_t index, int32_t x, int32_t y) const {
  if (index >= entries_.size()) return false;
  const StageState& s = GetStageState();
  // The smaller box applies when theme 22 is shown or when the player stands in its region,
  // whichever region is shown then.
  const bool fine = shownRegion == 22 || s.CurrentTheme == 22 || s.CurrentTheme == 23 ||
                    IsWingOfTheme18(s.CurrentTheme, s.CurrentStage);
  const int32_t w = fine ? 5 : 15;
  const WorldMapEntry& e = entries_[index];
  // Both ends count: a mark at x 100 takes 85 to 115, or 95 to 105 with the smaller box.
  return e.x - w <= x && x <= e.x + w && e.y - w <= y && y <= e.y + w;
}

// Unlike FindEntry this never changes hovered. The pointer lasts until the entries are loaded
// again or cleared.
const std::u16string* WorldMapView::FindMapName(int32_t theme, int32_t stage) const {
  for (const WorldMapEntry& e : entries_)
    if (e.theme == theme && e.stage == stage) return &e.name;
  return nullptr;
}

// Gives 0 when no pixel can be read and -1 for a colour of no region, so only values above 0 are
// lead themes.
int32_t WorldMapView::RegionAtMaskPixel(jDib16* mask, int32_t x, int32_t y) {
  if (mask == nullptr) return 0;
  if (x < 0 || y < 0 || x >= mask->textureWidth || y >= mask->textureHeight) return 0;
  uint32_t pitch = 0;
  const uint8_t* pixels = mask->Lock(&pitch);
  if (pixels == nullptr) return 0;
  // Only what the lock really holds is read.
  const size_t at = static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 2;
  if (at + 2 > mask->pixels.size()) {
    // Every way out after a successful lock has to unlock the mask.
    mask->Unlock();
    return 0;
  }
  uint16_t colour = 0;
  // Copied bytewise, so the address needs no 16-bit alignment.
  std::memcpy(&colour, pixels + at, sizeof colour);
  mask->Unlock();
  return RegionOfMaskColour(colour);
}

int32_t WorldMapView::RegionAtPoint(jSprite* overview, int32_t x, int32_t y) const {
  // A set with fewer than two images has no mask.
  jSpriteFrame* frame = SpriteSet::GetFrame(overview, 1);
  // Frame 1 is the mask, with colours in place of the visible map.
  if (frame == nullptr || !frame->image) return 0;
  return RegionAtMaskPixel(GetSpriteImageTexturePort().TextureOf(frame->image.get()), x, y);
}

// Compares exact 16-bit values, so a colour one step off belongs to no region. The results are the
// lead themes of kLeadThemes, not region indexes.
int32_t WorldMapView::RegionOfMaskColour(uint16_t colour) {
  struct MaskColour {
    uint16_t value;
    int32_t lead;
  };
  static constexpr MaskColour kColours[] = {
      {0xB9E7, 1},  {0x9CEF, 7},  {0xC4C6, 12}, {0x9135, 20}, {0xA9E7, 22},
      {0xCCF0, 24}, {0xBCF3, 27}, {0x8F16, 37}, {0xFD03, 42}, {0xFE80, 45},
      {0xC3E0, 51}, {0xFC1B, 52}, {0xB41F, 57}, {0xEC6B, 65},
  };
  for (const MaskColour& c : kColours)
    if (c.value == colour) return c.lead;
  return -1;
}

// Both coordinates stay -1 when no group matches. Themes 52 to 55 have a fixed mark, tested first
// because region 12 is not in the table; theme 61, also of that region, therefore gets none. Theme
// 18, stage 11 gives 282, 154 through region 3.
void WorldMapView::GetMarkerPos(int32_t theme, int32_t stage, int32_t& x, int32_t& y) {
  struct Mark {
    int32_t region;
    int32_t x, y;
  };
  // By the region table's theme groups (the marks follow it, theme 61 aside).
  static constexpr Mark kMarks[] = {
      {0, 452, 252},  {1, 404, 210}, {2, 336, 170},  {3, 282, 154}, {4, 342, 294},
      {5, 280, 100},  {6, 530, 262}, {7, 214, 136},  {8, 432, 390}, {9, 328, 408},
      {10, 258, 368}, {13, 82, 278}, {15, 140, 230},
  };
  x = -1;
  y = -1;
  if (InThemeRange(theme, 52, 55)) {
    x = 110;
    y = 388;
    return;
  }
  for (const Mark& m : kMarks)
    if (ThemeInRegion(m.region, theme, stage)) {
      x = m.x;
      y = m.y;
      return;
    }
}

// Leaves hovered and routeEntry as they are; only Clear and Load reset those as well.
void WorldMapView::ClearTarget() {
  shownRegion = -1;
  targetRegion = -1;
  hasTarget = false;
  targetName.clear();
}

void WorldMapView::SetTargetName(std::u16string_view text) {
  // Longer text is cut to the limit; the view is copied, so the caller's buffer may go afterwards.
  targetName.assign(text.substr(0, kTargetNameChars));
}

void WorldMapView::Clear() {
  ClearTarget();
  entryCount = 0;
  entries_.clear();
  // clear alone keeps the capacity; this asks for the memory back.
  entries_.shrink_to_fit();
  records_.clear();
  records_.shrink_to_fit();
  hovered = nullptr;
  routeEntry = nullptr;
}

const WorldMapRecord* WorldMapView::RecordOf(const WorldMapEntry* entry) const {
  if (entry == nullptr || entries_.empty()) return nullptr;
  // Accepts only pointers into the present list, since the subtraction below is meaningless for
  // others. The third entry gives index 2 and so the third record.
  if (entry < entries_.data() || entry >= entries_.data() + entries_.size()) return nullptr;
  const auto index = static_cast<size_t>(entry - entries_.data());
  return index < records_.size() ? &records_[index] : nullptr;
}

}  // namespace vaelmoor
