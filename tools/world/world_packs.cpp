#include "world/world_packs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "charselect/char_select_settings.h"
#include "resources/pack_file_writer.h"
#include "world/world_bag.h"
#include "world/world_canvas.h"
#include "world/world_field_map.h"
#include "world/world_files.h"
#include "world/world_settings.h"

namespace vaelmoor::world {
namespace {

namespace fs = std::filesystem;
using Colour = Canvas::Colour;

constexpr const char* kAreaUi = "zKorea/Ui/Main";
// The monster's attack effect: wider than the monster, so that it reaches a step ahead.
constexpr int kMonsterSwipeWidth = 192;
constexpr int kMonsterSwipeHeight = 80;

// A floating number's record: digits of a kind k at 10k + d (k up to 3) or 10k - 7 + d (k from 4
// to 10), the heal's plus at 30 and the miss mark at 31, each in its kind's colour with a dark
// edge so that it reads over the sky and the ground alike.
Canvas NumberPicture(uint32_t id) {
  static constexpr Colour kInks[] = {
      {255, 236, 120, 255}, {240, 80, 64, 255}, {96, 224, 104, 255}, {128, 176, 255, 255}};
  std::string glyph;
  size_t ink = 0;
  if (id == 30) {
    ink = 2;
  } else if (id == 31) {
    glyph = "MISS";
    ink = 3;
  } else if (id < 33) {
    glyph = std::to_string(id % 10);
    ink = id / 10;
  } else {
    glyph = std::to_string((id - 33) % 10);
    ink = (id - 33) / 10 % std::size(kInks);
  }
  const int w = glyph.empty() ? 14 : Canvas::TextWidth(glyph, 2) + 2;
  Canvas c(w, 18, kClear);
  if (glyph.empty()) {
    // The plus: the canvas font has no such sign.
    c.FillRect(1, 7, 12, 4, kInk);
    c.FillRect(5, 3, 4, 12, kInk);
    c.FillRect(0, 6, 12, 4, kInks[ink]);
    c.FillRect(4, 2, 4, 12, kInks[ink]);
    return c;
  }
  c.Text(2, 2, glyph, 2, kInk);
  c.Text(0, 0, glyph, 2, kInks[ink]);
  return c;
}

// One small picture per record, labelled so that a drawn record can be told apart.
Canvas Tile(const std::string& label) {
  Canvas c(24, 24, kInk);
  c.Frame(0, 0, 24, 24, 1, kGold);
  c.Text(3, 8, label.substr(0, 3), 1, kMist);
  return c;
}

}  // namespace

Canvas HitSpark() {
  constexpr int n = kHitSparkSize;
  Canvas c(n, n, kClear);
  c.FillRect(2, n / 2 - 1, n - 4, 2, kHitSparkColour);
  c.FillRect(n / 2 - 1, 2, 2, n - 4, kHitSparkColour);
  for (int d = 6; d < n / 2 - 2; ++d)
    for (int sx : {-1, 1})
      for (int sy : {-1, 1}) c.FillRect(n / 2 + sx * d / 2, n / 2 + sy * d / 2, 1, 1, kGold);
  c.FillCircle(n / 2, n / 2, 4, kHitSparkColour);
  return c;
}

namespace {

PackRecord SparkRecord(const std::string& name, uint32_t id) {
  return {0, 0, {id}, SpriteFileBytes(name, {HitSpark()})};
}

PackRecord SpriteRecord(const std::string& name, std::vector<uint32_t> ids, uint16_t kind = 0,
                        uint16_t sub_kind = 0, bool boxed = false) {
  return {kind, sub_kind, std::move(ids), SpriteFileBytes(name, {Tile(name)}, boxed)};
}

PackRecord MotionRecord(const std::string& name, std::vector<uint32_t> ids, uint16_t kind = 0,
                        uint16_t sub_kind = 0) {
  return {kind, sub_kind, std::move(ids), MotionFileBytes(name, 1, 4)};
}

// A pack pair whose records serve `ids`, one record per id; `boxed` gives each picture a
// collision box over the whole of it, as the effects that strike need.
void PackPair(std::vector<WorldFile>& files, const fs::path& stem, const std::vector<uint32_t>& ids,
              bool with_motions = true, bool boxed = false) {
  std::vector<PackRecord> sprites, motions;
  for (uint32_t id : ids) {
    const std::string name = stem.filename().string() + "_" + std::to_string(id);
    sprites.push_back(SpriteRecord(name, {id}, 0, 0, boxed));
    motions.push_back(MotionRecord(name, {id}));
  }
  files.push_back({fs::path(stem).concat(".csp"), SpritePackBytes(sprites)});
  if (with_motions) files.push_back({fs::path(stem).concat(".cmo"), MotionPackBytes(motions)});
}

void SpriteAndMotion(std::vector<WorldFile>& files, const fs::path& stem, bool motion = true) {
  const std::string name = stem.filename().string();
  files.push_back({fs::path(stem).concat(".spr"), SpriteFileBytes(name + ".spr", {Tile(name)})});
  if (motion)
    files.push_back({fs::path(stem).concat(".mot"), MotionFileBytes(name + ".mot", 1, 4)});
}

// The worn weapon: a blade in the figure's hand, one picture per body frame.
std::vector<Canvas> WeaponFigure() {
  std::vector<Canvas> frames;
  for (int i = 0; i < 4 + static_cast<int>(std::size(kMarkedMotions)); ++i) {
    const int f = i % 4;
    Canvas c(48, 80, kClear);
    c.FillRect(38 - f, 10, 4, 40, kMist);
    c.FillRect(34 - f, 46, 12, 4, kGold);
    frames.push_back(std::move(c));
  }
  return frames;
}

}  // namespace

Canvas SweepArc(int width, int height, Colour colour) {
  Canvas sweep(width, height, kClear);
  const double cx = (width - 1) / 2.0, rx = (width - 4) / 2.0, ry = height - 8.0;
  for (int x = 0; x < width; ++x) {
    const double u = (x - cx) / rx;
    if (u <= -1.0 || u >= 1.0) continue;
    // The arc's outer edge, and its thickness: 10 pixels at the top, none at the ends.
    const double outer = height - 2 - ry * std::sqrt(1.0 - u * u);
    const int thick = static_cast<int>(10.0 * (1.0 - u * u));
    for (int t = 0; t < thick; ++t) {
      const int y = static_cast<int>(outer) + t;
      if (y >= 0 && y < height) sweep.FillRect(x, y, 1, 1, colour);
    }
  }
  return sweep;
}

namespace {

// A blow's sweep, boxed whole so that it strikes what it touches.
PackRecord SwipeRecord(const std::string& name, uint32_t id, int width, int height,
                       Colour colour = kGold) {
  return {0, 0, {id}, SpriteFileBytes(name, {SweepArc(width, height, colour)}, true)};
}

}  // namespace

std::vector<Canvas> CharacterFigure(Colour body) {
  // A see-through body is a ghost of one colour, head and legs too.
  const bool ghost = body.a < 255;
  const Colour head = ghost ? body : Colour{240, 210, 180, 255};
  const Colour legs = ghost ? body : kInk;
  std::vector<Canvas> frames;
  for (int f = 0; f < 4; ++f) {
    Canvas c(48, 80, kClear);
    c.FillCircle(24, 14, 10, head);
    c.FillRect(16, 26, 16, 30, body);
    c.FillRect(8 + f, 28, 6, 20, body);
    c.FillRect(34 - f, 28, 6, 20, body);
    c.FillRect(17, 56, 6, 22, legs);
    c.FillRect(25, 56, 6, 22, legs);
    frames.push_back(std::move(c));
  }
  for (const MarkedMotion& marked : kMarkedMotions) {
    Canvas c = frames[0];
    c.FillRect(10, 34, 28, 8, marked.colour);
    frames.push_back(std::move(c));
  }
  return frames;
}

std::vector<uint8_t> CharacterMotionBytes(const std::string& name, bool strike_events,
                                          bool launch_event, int16_t pass) {
  // The figure is 80 pixels high and drawn centred on the position: lifted by half of it.
  constexpr int16_t kFeet = -40;
  std::vector<WorldMotion> motions;
  for (int32_t i = 0; i < 32; ++i) {
    WorldMotion m{"motion" + std::to_string(i), {0}, 6, kFeet};
    if (i == 1) m = {"walk", {0, 1, 2, 3}, 6, kFeet};
    if (i == 2) m = {"run", {0, 1, 2, 3}, 3, kFeet};
    if (i >= 3 && i <= 8) m.frames = {2};
    if (i >= 10 && i <= 13) m = {"attack" + std::to_string(i), {0, 1, 2}, 4, kFeet};
    if (i == 0) m.name = "stand";
    for (const MarkedMotion& marked : kMarkedMotions) {
      if (marked.motion != i) continue;
      const size_t count = i == kLaunchMotion ? kSpellFrames : m.frames.size();
      m.frames.assign(count, marked.frame);
    }
    m.pass = pass;
    motions.push_back(std::move(m));
  }
  if (strike_events) {
    for (size_t s = 0; s < std::size(kStrikeMotions); ++s) {
      WorldMotion& m = motions[static_cast<size_t>(kStrikeMotions[s])];
      m.events.assign(m.frames.size(), 0);
      m.events[kStrikeEventFrame] = static_cast<int16_t>(kStrikeEffects[s]);
    }
  }
  if (launch_event) {
    WorldMotion& m = motions[static_cast<size_t>(kLaunchMotion)];
    m.events.assign(m.frames.size(), 0);
    m.events[kLaunchFrame] = kLaunchEvent;
  }
  return MotionSetBytes(name, motions);
}

namespace {

// The looks the character creation offers (the job table's costumes and weapons, the hair and
// eye rows of both genders), each a part drawn over the body figure's frames in a colour of its
// own, so that each choice shows on the creation's figure.
struct CreationLook {
  enum Kind { kCostume, kHair, kEyes, kWeapon } kind;
  std::vector<uint32_t> ids;
};

const std::vector<CreationLook>& CreationLooks() {
  static const std::vector<CreationLook> looks = {
      {CreationLook::kCostume,
       {8130011,  8130012,  8110011,  8110012,  8120011,  8120012,  8140011,  8140012,
        8160011,  8160012,  8150011,  8150012,  18120601, 18120602, 18130601, 18130602,
        18160601, 18160602, 18110601, 18110602, 18140601, 18140602}},
      {CreationLook::kHair,
       {9050321, 9050323, 9050325, 9050327, 9050322, 9050324, 9050326, 9050328}},
      {CreationLook::kEyes,
       {9150941, 9150943, 9150945, 9150947, 9150949, 9150942, 9150944, 9150950, 9150948, 9150946}},
      {CreationLook::kWeapon,
       {8050012,  8060012,  8010012,  8020012,  8030012,  8040012,  8070012,
        8080012,  7930012,  7940012,  7910012,  18030601, 18080601, 18050601,
        18060601, 18010601, 17940601, 18040601, 18020601, 17950601, 18070601}}};
  return looks;
}

// The step of a figure's drawing that draws a look: the dress over the body, the hair over
// the dress, the eyes on the face and the weapon in front.
int16_t CreationLookPass(CreationLook::Kind kind) {
  switch (kind) {
    case CreationLook::kCostume:
      return 6;
    case CreationLook::kHair:
      return 10;
    case CreationLook::kEyes:
      return 2;
    case CreationLook::kWeapon:
    default:
      return 14;
  }
}

// The shade of the look at `index` of its kind.
Colour CreationShade(size_t index) {
  return kCreationLookShades[index % std::size(kCreationLookShades)];
}

std::vector<Canvas> CreationLookFrames(CreationLook::Kind kind, size_t index) {
  const Colour shade = CreationShade(index);
  if (kind == CreationLook::kWeapon) return WeaponFigure();
  std::vector<Canvas> frames;
  for (int i = 0; i < 4 + static_cast<int>(std::size(kMarkedMotions)); ++i) {
    // A marked frame is the body's first pose with its mark, as CharacterFigure draws it.
    const bool marked = i >= 4;
    const int f = marked ? 0 : i;
    Canvas c(48, 80, kClear);
    if (kind == CreationLook::kCostume) {
      c.FillRect(16, 26, 16, 26, shade);
      c.FillRect(8 + f, 28, 6, 12, shade);
      c.FillRect(34 - f, 28, 6, 12, shade);
      // The dress covers the body's chest: it carries the motion's mark there, so that a
      // dressed figure shows which marked motion it plays.
      if (marked) c.FillRect(10, 34, 28, 8, kMarkedMotions[i - 4].colour);
    } else if (kind == CreationLook::kHair) {
      c.FillCircle(24, 9, 9, shade);
      c.FillRect(14, 8, 20, 5, shade);
    } else {
      c.FillRect(19, 13, 3, 3, shade);
      c.FillRect(27, 13, 3, 3, shade);
    }
    frames.push_back(std::move(c));
  }
  return frames;
}

}  // namespace

std::optional<Canvas::Colour> CreationLookShade(uint32_t item_id) {
  for (const CreationLook& look : CreationLooks()) {
    if (look.kind == CreationLook::kWeapon) continue;
    const auto at = std::find(look.ids.begin(), look.ids.end(), item_id);
    if (at != look.ids.end()) return CreationShade(static_cast<size_t>(at - look.ids.begin()));
  }
  return std::nullopt;
}

const std::vector<uint32_t>& CreationCostumeIds() {
  const std::vector<CreationLook>& looks = CreationLooks();
  return std::find_if(looks.begin(), looks.end(),
                      [](const CreationLook& look) { return look.kind == CreationLook::kCostume; })
      ->ids;
}

std::u16string CreationCostumeName(uint32_t item_id) {
  // The words of the shades, in kCreationLookShades' order.
  static constexpr const char16_t* kShadeWords[] = {u"Ember",   u"Tarn",  u"Gorse", u"Moss",
                                                    u"Heather", u"Amber", u"Fen",   u"Peat",
                                                    u"Mist",    u"Night", u"Bloom"};
  static_assert(std::size(kShadeWords) == std::size(kCreationLookShades));
  const std::vector<uint32_t>& ids = CreationCostumeIds();
  const auto at = std::find(ids.begin(), ids.end(), item_id);
  if (at == ids.end()) return {};
  // The job table lists each job's man's costume before its woman's.
  const auto index = static_cast<size_t>(at - ids.begin());
  return std::u16string(kShadeWords[index % std::size(kShadeWords)]) +
         (index % 2 == 0 ? u" Tunic" : u" Gown");
}

std::vector<Canvas> CreationLookArt(uint32_t item_id) {
  for (const CreationLook& look : CreationLooks()) {
    const auto at = std::find(look.ids.begin(), look.ids.end(), item_id);
    if (at != look.ids.end())
      return CreationLookFrames(look.kind, static_cast<size_t>(at - look.ids.begin()));
  }
  return {};
}

std::vector<WorldFile> AvatarPackFiles() {
  struct Part {
    const char* name;
    std::vector<uint32_t> ids;
  };
  // The skins: the empty slot's and those of new male and female characters.
  const WorldSettings& settings = GetWorldSettings();
  const auto empty_slot_body = static_cast<uint32_t>(CharSelectSettings{}.empty_slot_body_id);
  const Part parts[] = {
      {"Avatar_skin", {empty_slot_body, settings.male_body_id, settings.female_body_id}},
      {"Avatar_dress", {8110001}},
      {"Avatar_dress1", {8110002}},
      {"Avatar_dress_2", {9510001}},
      {"Avatar_dress_2_2", {9510002}},
      {"Avatar_dress_2_3", {9510003}},
      {"Avatar_eye", {9110001}},
      {"Avatar_face", {8710001}},
      {"Avatar_face_2", {9410001}},
      {"Avatar_hat", {8610001}},
      {"Avatar_hair", {9010001}},
      {"Avatar_weapon", {8010001, 8010002}},
      {"Avatar_weaponAcc", {7410001}},
      {"Avatar_mantle", {8410001}},
      {"Avatar_hairaccessory", {7300001}}};
  const std::pair<const char*, CreationLook::Kind> creation_parts[] = {
      {"Avatar_dress", CreationLook::kCostume},
      {"Avatar_hair", CreationLook::kHair},
      {"Avatar_eye", CreationLook::kEyes},
      {"Avatar_weapon", CreationLook::kWeapon}};
  std::vector<WorldFile> files;
  for (const Part& part : parts) {
    const fs::path stem = fs::path("data/Avatar") / part.name;
    std::vector<PackRecord> sprites, motions;
    for (const auto& [pack, kind] : creation_parts) {
      if (std::string_view(part.name) != pack) continue;
      for (const CreationLook& look : CreationLooks()) {
        if (look.kind != kind) continue;
        for (size_t i = 0; i < look.ids.size(); ++i) {
          const std::string name = std::string(part.name) + "_" + std::to_string(look.ids[i]);
          sprites.push_back(
              {0, 0, {look.ids[i]}, SpriteFileBytes(name, CreationLookFrames(kind, i))});
          motions.push_back({0,
                             0,
                             {look.ids[i]},
                             CharacterMotionBytes(name, false, false, CreationLookPass(kind))});
        }
      }
    }
    for (uint32_t id : part.ids) {
      const std::string name = std::string(part.name) + "_" + std::to_string(id);
      // A body look's pair becomes a character's sprite set and motion table. The empty slot's
      // is a grey figure: it stands on an open slot's mark, and the creation dresses it.
      const bool body =
          id == settings.male_body_id || id == settings.female_body_id || id == empty_slot_body;
      if (body) {
        const Colour colour = id == settings.male_body_id     ? kMaleBodyColour
                              : id == settings.female_body_id ? kFemaleBodyColour
                                                              : kEmptySlotBodyColour;
        sprites.push_back({0, 0, {id}, SpriteFileBytes(name, CharacterFigure(colour), true)});
        motions.push_back({0, 0, {id}, CharacterMotionBytes(name, false, true)});
        continue;
      }
      if (id == static_cast<uint32_t>(settings.field_weapon)) {
        sprites.push_back({0, 0, {id}, SpriteFileBytes(name, WeaponFigure())});
        motions.push_back({0, 0, {id}, CharacterMotionBytes(name, true)});
        continue;
      }
      // The bag's dress2 looks draw like the creation's dresses, so the look preview shows
      // them on the figure.
      const auto& looks = settings.field_dress2_looks;
      const auto look = std::find(looks.begin(), looks.end(), static_cast<int32_t>(id));
      if (look != looks.end()) {
        const auto index = static_cast<size_t>(look - looks.begin());
        sprites.push_back(
            {0, 0, {id}, SpriteFileBytes(name, CreationLookFrames(CreationLook::kCostume, index))});
        motions.push_back(
            {0,
             0,
             {id},
             CharacterMotionBytes(name, false, false, CreationLookPass(CreationLook::kCostume))});
        continue;
      }
      sprites.push_back(SpriteRecord(name, {id}));
      if (std::string_view(part.name) == "Avatar_mantle") {
        motions.push_back({0, 0, {id}, PlainMotionRecord(name + ".mot", 1, true, 0)});
      } else {
        motions.push_back(MotionRecord(name, {id}));
      }
    }
    files.push_back({fs::path(stem).concat(".csp"), SpritePackBytes(sprites)});
    files.push_back({fs::path(stem).concat(".cmo"), MotionPackBytes(motions)});
  }
  return files;
}

const std::vector<std::string>& EmoticonPackNames() {
  static const std::vector<std::string> names = {"Emoticon_emotion.csp", "Emoticon_play.csp",
                                                 "Emoticon_number.csp", "Emoticon_etc.csp"};
  return names;
}

std::vector<WorldFile> LoadingChapterFiles() {
  std::vector<WorldFile> files;
  // The client spells its data folder "data" and "Data": the path resolver takes an exact
  // name first, so each file sits below the spelling of the first folder its path names (the
  // folders below it match whatever their case).
  const fs::path obj = "data/OBJ";
  const fs::path held = "Data/OBJ";

  // Files read by path.
  SpriteAndMotion(files, obj / "NPC/npc_314015", false);
  SpriteAndMotion(files, obj / "Item/Arrow", false);
  for (const char* name : {"Exclamation", "Progress", "Complete"})
    SpriteAndMotion(files, held / "Other" / name);
  for (const char* name : {"JqvTransEffect", "JqvTransReleaseEffect", "GuideEventEffect"})
    SpriteAndMotion(files, held / "Effect" / name);
  SpriteAndMotion(files, held / "Effect/JqvTransDirection", false);
  SpriteAndMotion(files, obj / "JQV_body");

  // The interface packs of the emoticons.
  const std::pair<const char*, uint32_t> emoticons[] = {{"Emoticon_emotion", 6110001},
                                                        {"Emoticon_play", 6130001},
                                                        {"Emoticon_number", 6120001},
                                                        {"Emoticon_etc", 6140001}};
  for (const auto& [name, id] : emoticons) PackPair(files, fs::path(kAreaUi) / name, {id, id + 1});

  // The item icon packs: one icon each, but for the world's own items' packs.
  // Their motions come from the shared motion packs.
  const fs::path item = obj / "Item";
  // The weapons' and the consumables' packs draw their items (ItemIconFiles).
  const char* const icons[] = {"DP_CurvedJade", "DP_skin",     "DP_weaponAcc", "DP_dress",
                               "DP_dress2",     "DP_dress2_1", "DP_ring",      "DP_necklace",
                               "DP_mantle",     "DP_seal",     "DP_hat",       "DP_face",
                               "DP_face2",      "DP_eye",      "DP_pet",       "DP_hair",
                               "DP_Mark",       "DP_seance",   "DP_spend",     "DP_spend2",
                               "DP_Couple",     "DP_other",    "DP_other_mob", "DP_hairaccessory",
                               "DP_bracelet",   "DP_belt",     "DP_money",     "DP_soul",
                               "DP_spendpet",   "DP_pet_deco", "DP_earring",   "DP_other_spend"};
  uint32_t icon_id = 9700001;
  for (const char* name : icons) {
    if (IsWorldItemIconPack(name)) {
      ++icon_id;
      continue;
    }
    PackPair(files, item / name, {icon_id++}, false);
  }
  for (WorldFile& file : ItemIconFiles(GetWorldSettings())) files.push_back(std::move(file));
  const auto potion = static_cast<uint32_t>(GetWorldSettings().field_potion);
  const auto draught = static_cast<uint32_t>(GetWorldSettings().field_buff_item);
  // An item on the ground moves through three motions: in the air (0), lying (1) and flying
  // to the one who picked it up (2).
  for (const char* name : {"itemicon", "DP_money", "DP_soul"}) {
    const std::vector<WorldMotion> states = {{"air", {0}, 4}, {"lying", {0}, 4}, {"taken", {0}, 4}};
    files.push_back(
        {item / (std::string(name) + ".cmo"),
         MotionPackBytes(
             {{0, 0, {8010001, 8010002, potion, draught}, MotionSetBytes(name, states)}})});
  }

  // Effect, notice, avatar and pet groups.
  const std::pair<const char*, std::vector<uint32_t>> effects[] = {
      {"pet_attack", {4001}},
      {"pet_other", {5001}},
      {"Seance_Attack", {8001}},
      {"sunshine", {1}},
      // Read by the system dialogs' set-up.
      {"other", {101}}};
  for (const auto& [name, ids] : effects) PackPair(files, obj / "effect" / name, ids);
  files.push_back(
      {obj / "effect/normal1.csp", SpritePackBytes({SparkRecord("normal1_2002", 2002)})});
  files.push_back(
      {obj / "effect/normal1.cmo", MotionPackBytes({MotionRecord("normal1_2002", {2002})})});
  // The normal pack also holds the aura skill's aura, a ring about the figure.
  {
    const auto aura = static_cast<uint32_t>(GetWorldSettings().field_aura_effect);
    Canvas ring(kAuraEffectSize, kAuraEffectSize, kClear);
    ring.FillCircle(kAuraEffectSize / 2, kAuraEffectSize / 2, kAuraEffectSize / 2 - 1,
                    kAuraEffectColour);
    ring.FillCircle(kAuraEffectSize / 2, kAuraEffectSize / 2, kAuraEffectSize / 2 - 4, kClear);
    std::vector<PackRecord> sprites = {SparkRecord("normal_2001", 2001),
                                       {0, 0, {aura}, SpriteFileBytes("normal_aura", {ring})}};
    std::vector<PackRecord> motions = {MotionRecord("normal_2001", {2001}),
                                       MotionRecord("normal_aura", {aura})};
    files.push_back({obj / "effect/normal.csp", SpritePackBytes(sprites)});
    files.push_back({obj / "effect/normal.cmo", MotionPackBytes(motions)});
  }
  // The attack effects of the players and of the monsters strike what their boxes touch.
  const std::pair<const char*, std::vector<uint32_t>> strikes[] = {
      {"attack1", {1002}}, {"attackT", {1003}}, {"mattack1", {3002}}};
  for (const auto& [name, ids] : strikes) PackPair(files, obj / "effect" / name, ids, true, true);
  // The first attack pack also holds the basic attack's effects, which the weapon's frames
  // name: as wide as the monster's swipe, so that they meet a monster a step ahead.
  {
    std::vector<PackRecord> sprites = {SpriteRecord("attack_1001", {1001}, 0, 0, true)};
    std::vector<PackRecord> motions = {MotionRecord("attack_1001", {1001})};
    // The skill's launch effect, thrown from the hand at the wind-up's launch event.
    const auto launch = static_cast<uint32_t>(kLaunchEffect);
    Canvas ball(kLaunchEffectSize, kLaunchEffectSize, kClear);
    ball.FillCircle(kLaunchEffectSize / 2, kLaunchEffectSize / 2, kLaunchEffectSize / 2 - 1,
                    kLaunchEffectColour);
    sprites.push_back({0, 0, {launch}, SpriteFileBytes("attack_1201", {ball}, true)});
    motions.push_back(MotionRecord("attack_1201", {launch}));
    for (int32_t id : kStrikeEffects) {
      const std::string name = "attack_" + std::to_string(id);
      sprites.push_back(SwipeRecord(name, static_cast<uint32_t>(id), kStrikeWidth, kStrikeHeight,
                                    kStrikeEffectColour));
      // The strike shows long enough for a picture taken now and then to catch it.
      motions.push_back(
          {0, 0, {static_cast<uint32_t>(id)}, MotionFileBytes(name, 1, kStrikeShowUpdates)});
    }
    files.push_back({obj / "effect/attack.csp", SpritePackBytes(sprites)});
    files.push_back({obj / "effect/attack.cmo", MotionPackBytes(motions)});
  }
  // The monster's attack reaches a step in front of it: a wide swipe, only its outline drawn,
  // so that it hides nothing behind it.
  {
    // Two frames of the one picture: the first strikes for its delay, the second ends it.
    const auto id = static_cast<uint32_t>(kFieldMonsterAttackEffect);
    const std::string name = "mattack_" + std::to_string(id);
    std::vector<PackRecord> sprites = {
        SwipeRecord(name, id, kMonsterSwipeWidth, kMonsterSwipeHeight)};
    std::vector<PackRecord> motions = {
        {0, 0, {id}, MotionSetBytes(name, {WorldMotion{"swipe", {0, 0}, 8}})}};
    sprites.push_back(SpriteRecord("mattack_6422", {6422}, 0, 0, true));
    motions.push_back(MotionRecord("mattack_6422", {6422}));
    files.push_back({obj / "effect/mattack.csp", SpritePackBytes(sprites)});
    files.push_back({obj / "effect/mattack.cmo", MotionPackBytes(motions)});
  }
  // The floating numbers, read with their images at the chapter's load: every record a number
  // kind can ask for, each a digit a player reads (records 10-19 are also the guild war board's).
  {
    std::vector<PackRecord> sprites, motions;
    for (uint32_t id = 0; id <= kLastNumberRecord; ++id) {
      const std::string name = "number_" + std::to_string(id);
      sprites.push_back({0, 0, {id}, SpriteFileBytes(name, {NumberPicture(id)})});
      motions.push_back(MotionRecord(name, {id}));
    }
    files.push_back({obj / "effect/number.csp", SpritePackBytes(sprites)});
    files.push_back({obj / "effect/number.cmo", MotionPackBytes(motions)});
  }
  for (int kind = 1; kind <= 3; ++kind)
    PackPair(files, obj / "Other" / ("Notice_" + std::to_string(kind)), {1});
  PackPair(files, "data/Avatar/Avatar_Couple", {8892001});
  files.push_back({obj / "PET/pet_deco.csp", SpritePackBytes({SpriteRecord("deco", {1})})});
  files.push_back({obj / "PET/pet_deco.cmo", MotionPackBytes({MotionRecord("deco", {1})})});
  for (const char* name : {"JQV_weapon", "JQV_dress_2", "JQV_Eye", "JQV_face_2", "JQV_hair",
                           "JQV_mantle", "JQV_hair_2", "JQV_VaelDress", "VaelDress_Weapon"})
    PackPair(files, fs::path("data/Avatar/JQV") / name, {1});

  // Sprite packs without motions: the seance cards and the monster signs.
  PackPair(files, obj / "Seance/Cards", {1, 2}, false);
  PackPair(files, obj / "monster/Mob_SignImage", {1}, false);
  return files;
}

}  // namespace vaelmoor::world
