#include "world/world_generator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "gamedata/file_cipher.h"
#include "net/wire_bytes.h"
#include "tables/table_catalogue_list.h"
#include "tables/table_classes.h"
#include "tables/table_records.h"
#include "tables/tbl_file_writer.h"
#include "world/scene_project.h"
#include "world/world_cash_shop.h"
#include "world/world_cash_shop_art.h"
#include "world/world_courier.h"
#include "world/world_dialog_art.h"
#include "world/world_dictionary_art.h"
#include "world/world_event_art.h"
#include "world/world_event_maps.h"
#include "world/world_field_map.h"
#include "world/world_files.h"
#include "world/world_game_files.h"
#include "world/world_guild.h"
#include "world/world_hunting_ground.h"
#include "world/world_level_up_event.h"
#include "world/world_packs.h"
#include "world/world_pet.h"
#include "world/world_select_screen.h"
#include "world/world_shop.h"

namespace vaelmoor::world {
namespace {

namespace fs = std::filesystem;
using Colour = Canvas::Colour;

// The service area of the area form (KOREA) keeps its data below this folder.
constexpr const char* kAreaFolder = "zKorea";
// Every interface file of the world sits in one interface folder, "Ui/<kUiFolder>".
constexpr const char* kUiFolder = "Main";

// The sample world's quest script.
constexpr const char* kQuestScript = R"lua(-- Quests of the sample world: the Moorside Guide's.
QuestList = {}
-- A quest's name is bracketed: the journal draws the name inside the brackets.
QuestList[101] = {
  name = "[Moor Beetles]",
  needLevel = 1,
  contents = {"The beetles are eating the heather, PLAYERNAME.",
              "Will you drive them off the moor?",
              "ANSWER_QUEST_YES:Well done! Take this for your trouble."},
  answer = {"I will drive them off.", "Not today."},
  say = {"The beetles still gnaw at the heather.", "ANSWER_END:I am on my way."},
  goalItems = {}, rewardCounts = {1},
}

local function quest(id) return QuestList[id] or {} end
local function number(id, field) return quest(id)[field] or 0 end
local function goal(id, field, n) return (quest(id)[field] or {})[n] or 0 end

function getNeedLevel(id) return number(id, "needLevel") end
function getName(id) return quest(id).name or "" end
function getInfo(id) return quest(id).info or {} end
function getContents(id) return quest(id).contents or {} end
function getLimitTime(id) return number(id, "limitTime") end
function getkillMonsterID(id) return number(id, "killMonster") end
function getkillMonsterCount(id) return number(id, "killCount") end
function getGoalItemKind(id) return #(quest(id).goalItems or {}) end
function getGoalItem(id, n) return goal(id, "goalItems", n) end
function getGoalItemCount(id, n) return goal(id, "goalCounts", n) end
function getmeetNpcID(id, n) return goal(id, "meetNpcs", n) end
function getdeliveryNpcID(id) return number(id, "deliveryNpc") end
function getdeliveryItemID(id) return number(id, "deliveryItem") end
function getRewardMoney(id) return number(id, "money") end
function getRewardExp(id) return number(id, "exp") end
function getRewardFame(id) return number(id, "fame") end
function getRewardPvpPoint(id) return number(id, "pvpPoint") end
function getRewardMileage(id) return number(id, "mileage") end
function getRewardSkill(id) return number(id, "skill") end
function getRewardItemKind(id) return #(quest(id).rewardItems or {}) end
function getRewardItem(id, n) return goal(id, "rewardItems", n) end
function getRewardItemCount(id, n) return goal(id, "rewardCounts", n) end
function getNpcSay(n) return quest(n).say or {} end
function getAnswer(n) return quest(n).answer or {} end
-- The quests of this world are all the Moorside Guide's.
function getNPCid() return 4000001 end

QuestList[1617] = {
  name = "[The Seventeenth Cairn]",
  needLevel = 17,
  info = {"Lay a stone on the cairn above the moor."},
  money = 1700, exp = 3400,
  goalItems = {}, rewardItems = {}, rewardCounts = {},
}

-- The quest window's lists: record, listed, lowest and highest level, job (21 any first job),
-- faction (-1 any) and its limit, transformer (-1 none), a kept value, sex (0 any), quest
-- number (id - 1), prerequisite (-1 none) and its state, category (0 by level), title, text.
ADD_QUEST_LIST_DIALOG(0, 1, 1, 99, 21, -1, 32, -1, 0, 0, 100, -1, -1, 0,
                      "Moor Beetles", "Drive the beetles off the heather.")
ADD_QUEST_LIST_DIALOG(1, 1, 17, 17, 21, -1, 32, -1, 0, 0, 1616, -1, -1, 0,
                      "The Seventeenth Cairn", "Lay a stone on the cairn.")

local count = 0
for _ in pairs(QuestList) do count = count + 1 end
print("quest.luc: " .. count .. " quests, player level " .. GET_PLAYER_LEVEL())
)lua";

struct TableRow {
  std::u16string file;
  size_t record_size;
  std::vector<size_t> text_cells;
};

#define VM_WORLD_TABLE_ROW(Class, File, Record, Base, Keeper, ...) \
  TableRow{File, sizeof(Record), {__VA_ARGS__}},
#define VM_WORLD_CUSTOM_ROW(Class, File, Record, ...) TableRow{File, sizeof(Record), {__VA_ARGS__}},

std::vector<TableRow> CatalogueRows() {
  std::vector<TableRow> rows{VM_TABLE_CATALOGUE(VM_WORLD_TABLE_ROW, VM_WORLD_CUSTOM_ROW)};
  // The name filter shares the chat filter's record; its file is named by the configuration step.
  rows.push_back({u"tb_FilterName.tbl", sizeof(TB_CHATFILTER), {4}});
  return rows;
}

#undef VM_WORLD_TABLE_ROW
#undef VM_WORLD_CUSTOM_ROW

// Column type codes whose widths add up to the record: a 4-byte key, 4-byte text references at
// the record's text positions, single bytes elsewhere.
std::vector<uint32_t> ColumnTypes(const TableRow& row) {
  const std::set<size_t> texts(row.text_cells.begin(), row.text_cells.end());
  std::vector<uint32_t> types;
  size_t pos = 0;
  while (pos < row.record_size) {
    if (texts.count(pos)) {
      types.push_back(7);
      pos += 4;
    } else if (pos == 0 && row.record_size >= 4 && !texts.count(1) && !texts.count(2) &&
               !texts.count(3)) {
      types.push_back(5);
      pos += 4;
    } else {
      types.push_back(1);
      ++pos;
    }
  }
  return types;
}

// The quest table the quest window's lists name and rank their quests by: a two-byte id, then
// the record's bytes and texts where the quest table reads them.
TblFileWriter QuestTableFile() {
  TblFileWriter table;
  table.Column(3, "nID");
  for (int i = 0; i < 10; ++i) table.Column(1, "b" + std::to_string(i));
  table.Column(3, "questNumber").Column(3, "value12").Column(1, "value14");
  table.Column(1, "kind").Column(7, "name").Column(1, "category");
  for (int i = 0; i < 5; ++i) table.Column(7, "text" + std::to_string(i));
  table.Column(1, "guideKind");
  for (int i = 0; i < 5; ++i) table.Column(7, "step" + std::to_string(i));
  for (int i = 0; i < 40; ++i) table.Column(1, "tail" + std::to_string(i));
  struct Quest {
    uint8_t level;
    const char* name;
    const char* text;
    const char* goal;  // the text of the quest's first step, its goal line in the journal
  };
  // The journal finds a quest's row by its place: row id n is the quest of number n - 1, so the
  // rows run from 1 to the last quest without a gap, the places between them unlisted.
  const auto quest_of = [](uint16_t number) -> std::optional<Quest> {
    if (number == kFieldNpcQuestId - 1)
      return Quest{1, "[Moor Beetles]", "Drive the beetles off the heather.",
                   "Drive a Moor Beetle off the heather."};
    if (number == kFieldLevelQuestId - 1)
      return Quest{17, "[The Seventeenth Cairn]", "Lay a stone on the cairn.",
                   "Lay a stone on the cairn above the moor."};
    return std::nullopt;
  };
  for (uint16_t number = 0; number < kFieldLevelQuestId; ++number) {
    const std::optional<Quest> q = quest_of(number);
    table.Record().U16(static_cast<uint16_t>(number + 1)).U8(q ? 1 : 0);
    for (uint8_t b :
         {q ? q->level : uint8_t{0}, static_cast<uint8_t>(q ? 99 : 0), uint8_t{0}, uint8_t{0xFF},
          uint8_t{0xFF}, uint8_t{0}, uint8_t{0xFF}, uint8_t{0xFF}, uint8_t{0}})
      table.U8(b);
    // The group byte after the name files the quest under the field's area in the journal.
    // A place between the quests holds no quest number that any quest or script names.
    table.U16(q ? number : uint16_t{0xFFFF}).U16(0xFFFF).U8(0xFF).U8(0).Text(q ? q->name : "");
    table.U8(q ? kFieldQuestGroup : 0).Text(q ? q->text : "");
    for (int k = 0; k < 4; ++k) table.Text("");
    table.U8(0).Text(q ? q->goal : "");
    for (int k = 0; k < 4; ++k) table.Text("");
    for (int k = 0; k < 40; ++k) table.U8(0);
  }
  return table;
}

// The hell-dungeon window's table buttons: control id and picture.
std::vector<std::pair<uint16_t, std::string>> WorldHellDungeonButtons() {
  return {{37930, "BTN_HELL_STAGE_1.spr"}, {37931, "BTN_HELL_STAGE_2.spr"}};
}

TblFileWriter TableHeader(const TableRow& row) {
  TblFileWriter builder;
  const auto types = ColumnTypes(row);
  for (size_t i = 0; i < types.size(); ++i) builder.Column(types[i], "c" + std::to_string(i));
  return builder;
}

std::string Narrow(const std::u16string& text) {
  return std::string(text.begin(), text.end());  // catalogue file names are ASCII
}

Canvas Labelled(int w, int h, Colour fill, Colour border, std::string_view label, int scale,
                Colour ink) {
  Canvas c(w, h, fill);
  if (border.a != 0) c.Frame(0, 0, w, h, std::max(1, std::min(w, h) / 16), border);
  const int tw = Canvas::TextWidth(label, scale);
  c.Text((w - tw) / 2 + scale / 2, (h - 7 * scale) / 2, label, scale, ink);
  return c;
}

// A button in its four looks: normal, hovered, pressed, disabled.
std::vector<Canvas> Button(int w, int h, std::string_view label, int scale = 2) {
  return {Labelled(w, h, kMoss, kGold, label, scale, kWhite),
          Labelled(w, h, Colour{78, 130, 94, 255}, kGold, label, scale, kWhite),
          Labelled(w, h, Colour{36, 62, 46, 255}, kGold, label, scale, kMist),
          Labelled(w, h, Colour{90, 90, 90, 255}, kMist, label, scale, kMist)};
}

Canvas LoginBackground() {
  Canvas c(1024, 768, Colour{92, 110, 150, 255});
  for (int y = 0; y < 768; ++y) {
    const uint8_t shade = static_cast<uint8_t>(60 + y * 110 / 768);
    c.FillRect(
        0, y, 1024, 1,
        Colour{static_cast<uint8_t>(shade / 2), static_cast<uint8_t>(shade / 2 + 10), shade, 255});
  }
  c.FillCircle(820, 150, 60, kMist);     // the moon over the moor
  c.FillRect(0, 520, 1024, 248, kMoss);  // the moor
  for (int x = 0; x < 1024; x += 37) c.FillCircle(x, 520, 24, kHeather);
  c.Text(512 - Canvas::TextWidth("VAELMOOR", 10) / 2, 150, "VAELMOOR", 10, kGold);
  c.Text(512 - Canvas::TextWidth("SAMPLE WORLD", 3) / 2, 240, "SAMPLE WORLD", 3, kMist);
  // The login panel under the dialog at (360, 622), with its two fields and their captions; it
  // ends a few rows above the screen's bottom, so that its lower border shows whole.
  c.FillRect(360, 622, 362, 138, Colour{20, 24, 40, 230});
  c.Frame(360, 622, 362, 138, 2, kGold);
  c.Text(380, 657, "ID", 2, kMist);
  c.Text(380, 696, "PW", 2, kMist);
  // Dark fields: the login boxes draw their text and caret in white.
  c.Frame(443, 651, 154, 24, 1, kMist);
  c.Frame(443, 690, 154, 24, 1, kMist);
  return c;
}

Canvas Logo(std::string_view subtitle) {
  Canvas c(420, 200, kClear);
  c.FillCircle(60, 100, 48, kHeather);
  c.FillCircle(60, 100, 30, kGold);
  c.Text(130, 70, "VAELMOOR", 6, kInk);
  c.Text(132, 130, subtitle, 2, kMoss);
  return c;
}

Canvas Arrow() {
  Canvas c(32, 32, kClear);
  for (int y = 0; y < 20; ++y) c.FillRect(0, y, std::max(1, y * 2 / 3), 1, kWhite);
  c.FillRect(4, 18, 4, 10, kWhite);
  return c;
}

std::string Initials(const std::string& name) {
  std::string out;
  for (char ch : name.substr(0, name.find('.'))) {
    if (std::isupper(static_cast<unsigned char>(ch)) ||
        std::isdigit(static_cast<unsigned char>(ch))) {
      out += ch;
    }
  }
  if (out.empty()) out = name.substr(0, 2);
  return out.substr(0, 4);
}

// The life bar (frame 0) and the mana bar (frame 1) under the figures; the draws stretch them to
// the gauge's length.
std::vector<Canvas> GaugeBars() {
  std::vector<Canvas> bars;
  for (const Colour& colour : {Colour{200, 40, 40, 255}, Colour{50, 90, 220, 255}}) {
    Canvas bar(132, 3, colour);
    bar.FillRect(
        0, 0, 132, 1,
        Colour{static_cast<uint8_t>(colour.r / 2 + 127), static_cast<uint8_t>(colour.g / 2 + 127),
               static_cast<uint8_t>(colour.b / 2 + 127), 255});
    bars.push_back(std::move(bar));
  }
  return bars;
}

// A corner of a balloon: the outline on its outer row and column, rounded off.
Canvas BalloonCorner(Colour fill, int w, int h, bool right, bool bottom) {
  Canvas c(w, h, fill);
  const int x = right ? w - 1 : 0, y = bottom ? h - 1 : 0;
  const int dx = right ? -1 : 1, dy = bottom ? -1 : 1;
  c.FillRect(0, y, w, 1, kInk);
  c.FillRect(x, 0, 1, h, kInk);
  c.FillRect(x, y, 1, 1, kClear);
  c.FillRect(x + dx, y, 1, 1, kClear);
  c.FillRect(x, y + dy, 1, 1, kClear);
  c.FillRect(x + dx, y + dy, 1, 1, kInk);
  return c;
}

// The tail under a balloon's bottom edge: its top rows lie over that edge and open its outline,
// the point hangs below.
Canvas BalloonTail(Colour fill) {
  Canvas c(12, 22, kClear);
  c.FillRect(1, 0, 10, 13, fill);
  c.FillRect(0, 11, 1, 2, kInk);
  c.FillRect(11, 11, 1, 2, kInk);
  for (int k = 0; k < 8; ++k) {
    const int left = 1 + k * 4 / 7, right = 10 - k * 4 / 7;
    c.FillRect(left, 13 + k, right - left + 1, 1, fill);
    c.FillRect(left - 1, 13 + k, 1, 1, kInk);
    c.FillRect(right + 1, 13 + k, 1, 1, kInk);
  }
  c.FillRect(5, 21, 2, 1, kInk);
  return c;
}

// The speech balloons: frames 0 to 4 unused, then three skins (players, pets, NPCs) of ten
// pieces each in the balloon draw's order: top-left corner, top edge, top-right corner, left
// edge, middle, right edge, bottom-left corner, tail, bottom edge, bottom-right corner. The
// draws stretch edges and middle, so those are 2 pixels along their length. The draws put the
// left and top pieces 9 pixels before the middle; the middle and the edges reach past the text
// by a few per cent of its width, so the bottom pieces are 12 tall to cover them up to the
// longest texts.
std::vector<Canvas> BalloonPieces() {
  std::vector<Canvas> frames(5, Canvas(8, 8, kClear));
  // The fallen character's balloon draws its text from 28 pixels right of its left piece's x
  // over the text's width, while its right pieces start 23 pixels short of that width: they
  // must be 54 wide to reach 2 pixels past the text. The chat balloons share these pieces but
  // start them 2 pixels short of their text's end, so they stand 52 pixels past it: no width
  // frames both closely, and this is the narrowest that frames the fallen one's.
  constexpr int kNear = 9, kRight = 54, kBottom = 12;
  for (const Colour& fill :
       {Colour{250, 248, 236, 255}, Colour{236, 246, 250, 255}, Colour{248, 238, 222, 255}}) {
    Canvas top(2, kNear, fill), bottom(2, kBottom, fill), left(kNear, 2, fill),
        right(kRight, 2, fill);
    top.FillRect(0, 0, 2, 1, kInk);
    bottom.FillRect(0, kBottom - 1, 2, 1, kInk);
    left.FillRect(0, 0, 1, 2, kInk);
    right.FillRect(kRight - 1, 0, 1, 2, kInk);
    frames.push_back(BalloonCorner(fill, kNear, kNear, false, false));
    frames.push_back(std::move(top));
    frames.push_back(BalloonCorner(fill, kRight, kNear, true, false));
    frames.push_back(std::move(left));
    frames.push_back(Canvas(2, 2, fill));
    frames.push_back(std::move(right));
    frames.push_back(BalloonCorner(fill, kNear, kBottom, false, true));
    frames.push_back(BalloonTail(fill));
    frames.push_back(std::move(bottom));
    frames.push_back(BalloonCorner(fill, kRight, kBottom, true, true));
  }
  return frames;
}

// The helper guide stands at the right edge of the stage: a small figure on a clear ground, one
// coat colour per look, with no label (nothing reads as a window or a number box).
Canvas HelperFigure(int look) {
  static constexpr Canvas::Colour kCoats[] = {kHeather, kMoss, kWood, kGold};
  Canvas c(28, 44, kClear);
  c.FillCircle(14, 8, 6, Canvas::Colour{236, 200, 170, 255});
  c.FillRect(8, 15, 12, 16, kCoats[look % 4]);
  c.FillRect(9, 31, 4, 12, kInk);
  c.FillRect(15, 31, 4, 12, kInk);
  return c;
}

// The world-map scroll: frame 0 its left end, frame 1 the roller, frames 2 to 17 the region
// maps, each a parchment with the moor's hills, a tarn and the road across, framed in wood.
std::vector<Canvas> WorldMapScroll() {
  constexpr Colour kParchment{232, 220, 186, 255};
  constexpr int kW = 560, kH = 380;
  std::vector<Canvas> frames;
  Canvas end(24, kH + 20, kWood);
  end.Frame(0, 0, 24, kH + 20, 2, kInk);
  frames.push_back(std::move(end));
  Canvas roller(16, kH + 24, kWood);
  roller.Frame(0, 0, 16, kH + 24, 2, kInk);
  frames.push_back(std::move(roller));
  Canvas map(kW, kH, kParchment);
  map.Frame(0, 0, kW, kH, 3, kWood);
  for (int k = 0; k < 7; ++k) map.FillCircle(60 + 75 * k, 300, 44 + 9 * (k % 3), kMoss);
  map.FillRect(3, 300, kW - 6, kH - 303, kMoss);
  map.FillCircle(400, 150, 38, Colour{120, 160, 200, 255});
  map.FillRect(40, 250, kW - 80, 6, kWood);
  map.Text(24, 18, "MOORSIDE", 2, kInk);
  for (int frame = 2; frame < 18; ++frame) frames.push_back(map);
  return frames;
}

// The world map's buttons: frames 1 to 3 the close button's looks, 6 to 8 the switch to the
// whole world's looks; the other frames are not drawn.
std::vector<Canvas> WorldMapButtons() {
  std::vector<Canvas> frames(9, Canvas(1, 1, kClear));
  constexpr Colour kFills[] = {kMoss, Colour{78, 130, 94, 255}, Colour{36, 62, 46, 255}};
  for (int look = 0; look < 3; ++look) {
    Canvas close(20, 20, kFills[look]);
    close.Frame(0, 0, 20, 20, 1, kGold);
    close.Text(7, 7, "X", 1, kWhite);
    frames[static_cast<size_t>(1 + look)] = std::move(close);
    Canvas all(40, 18, kFills[look]);
    all.Frame(0, 0, 40, 18, 1, kGold);
    all.Text(11, 6, "ALL", 1, kWhite);
    frames[static_cast<size_t>(6 + look)] = std::move(all);
  }
  return frames;
}

// The world map's marks: frame 0 the ring at a place, frame 1 the exit arrow; the place
// labels (frames 2 to 60) are empty, the map carries its area's name itself.
std::vector<Canvas> WorldMapMarks() {
  std::vector<Canvas> frames(61, Canvas(1, 1, kClear));
  Canvas ring(24, 24, kClear);
  ring.FillCircle(12, 12, 11, kWhite);
  ring.FillCircle(12, 12, 8, kClear);
  frames[0] = std::move(ring);
  Canvas arrow(16, 12, kClear);
  for (int k = 0; k < 6; ++k) arrow.FillRect(k, 6 - k, 2, 2 * k + 1, kGold);
  arrow.FillRect(6, 4, 10, 4, kGold);
  frames[1] = std::move(arrow);
  return frames;
}

}  // namespace

std::vector<WorldSkill> WorldSkills(const WorldSettings& settings) {
  WorldSkill strike{settings.field_quick_skill, u"Heather Strike",
                    settings.field_quick_skill_cool_down, u"Two blows of heather."};
  strike.job = settings.new_character_job;
  strike.max_targets = 1;
  strike.raise_limit = 12;
  strike.max_level = 15;
  // Row kinds other than the costs (0 hit points, 1 mana) and the buff markers (18, 19); rows 1
  // and 2 are the two rolls' percentages, row 3 the step and reach.
  strike.rows = {{5, 0.0f}, {6, 100.0f}, {7, 100.0f}, {8, settings.field_quick_skill_step}};
  WorldSkill aura{settings.field_aura_skill, u"Heather Ward", settings.field_aura_skill_cool_down,
                  u"A ward of heather about the body."};
  aura.job = settings.new_character_job;
  // The basic tab's skill: one of the built-in basic ids, so the skill window draws its icon.
  WorldSkill basic{settings.field_basic_skill, u"Heath Rest", 1.0f, u"A rest among the heather."};
  basic.job = settings.new_character_job;
  WorldSkill jump{settings.field_jump_skill, u"Moor Leap", 1.0f, u"A long leap over the heather."};
  jump.job = settings.new_character_job;
  return {{101, u"Mist Step", 1.5f, u"A quick step."}, strike, aura, basic, jump};
}

std::vector<Canvas> InterfaceArt(const std::string& name) {
  // The chat target menu's entries, 16 pixels apart from y 3 in its 80-pixel menu: a labelled
  // row each, lit while checked or hovered (frame 1).
  static constexpr std::pair<const char*, const char*> kChatTargets[] = {
      {"btn_chattarget_guild_Renewal.spr", "GUILD"},
      {"btn_chattarget_party_Renewal.spr", "PARTY"},
      {"btn_chattarget_whisper_Renewal.spr", "WHISPER"},
      {"btn_chattarget_all_Renewal.spr", "ALL"},
      {"btn_chattarget_alli_Renewal.spr", "ALLIANCE"},
      {"btn_ChatTarget_Master_Renewal.spr", "MASTER"},
      {"btn_chattarget_system_Renewal.spr", "SYSTEM"}};
  for (const auto& [file, label] : kChatTargets)
    if (name == file)
      return {Labelled(74, 15, kInk, kGold, label, 1, kWhite),
              Labelled(74, 15, kMoss, kGold, label, 1, kWhite)};
  if (auto select = SelectScreenArt(name)) return *select;
  // Before the dialogs' plain panels: the encyclopedia's book has light pages for its texts.
  if (auto dictionary = DictionaryArt(name)) return *dictionary;
  if (auto dialog = DialogArt(name)) return *dialog;
  if (auto event = EventArt(name)) return *event;
  if (auto shop = CashShopArt(name)) return *shop;
  // The fade stretches it by screen width / 20: it must be 20 pixels wide to cover the screen.
  if (name == "white.spr") return {Canvas(20, 20, kWhite)};
  if (name == "worldmap.spr") return WorldMapScroll();
  if (name == "worldmap_etc.spr") return WorldMapButtons();
  if (name == "worldmap_ani.spr") return WorldMapMarks();
  if (name == "intro.spr") return {Logo("SAMPLE WORLD"), Logo("PARTNER EDITION")};
  if (name == "Login.spr") return {LoginBackground()};
  if (name == "Login_start.spr") return Button(64, 26, "START");
  if (name == "Login_end.spr") return Button(64, 26, "EXIT");
  // The message box and the dialogs set OK and CANCEL 42 pixels apart.
  if (name == "btn_ok.spr") return Button(40, 20, "OK");
  if (name == "btn_Cancel.spr") return Button(40, 20, "CANCEL", 1);
  if (name == "btn_blockaccountinfo.spr") return Button(72, 24, "INFO");
  if (name == "miniicon.spr") {
    // The minimap's marks, a dot a frame: 0 the own character, 2 a party member, 3 another
    // player, 5 a monster; the others (map objects, NPC roles, war states) mist.
    std::vector<Canvas> frames;
    for (int frame = 0; frame < 32; ++frame) {
      const Colour ink = frame == 0   ? kGold
                         : frame == 2 ? Colour{90, 200, 110, 255}
                         : frame == 3 ? kWhite
                         : frame == 5 ? Colour{220, 70, 60, 255}
                                      : kMist;
      Canvas c(10, 10, kClear);
      c.FillCircle(5, 5, 4, ink);
      frames.push_back(std::move(c));
    }
    return frames;
  }
  if (name == "chatBalloon_Renewal.spr") return BalloonPieces();
  if (name == kGaugeSpriteFile) return GaugeBars();
  if (name == "Dialog_Message.spr") {
    // One frame per popup style: the popup takes its size from the frame, and its buttons sit
    // at the style's own height (59, or 100 for the tall styles 4 and 7, 407, 369, 410 for
    // styles 6, 9, 10, 110 for the wide questions 12 and 14).
    constexpr int kSizes[15][2] = {{356, 100}, {356, 120}, {356, 100}, {356, 100}, {356, 136},
                                   {356, 100}, {356, 440}, {356, 136}, {356, 100}, {356, 400},
                                   {356, 445}, {356, 80},  {500, 150}, {356, 100}, {500, 150}};
    // The client draws the popup's frame as it is: opaque, so that nothing behind a question
    // or a notice reads through its text.
    std::vector<Canvas> frames;
    for (size_t i = 0; i < std::size(kSizes); ++i)
      frames.push_back(
          Labelled(kSizes[i][0], kSizes[i][1], Colour{20, 24, 40, 255}, kGold, "", 1, kWhite));
    return frames;
  }
  if (name == "Dialog_Tooltip_Piece.spr") {
    // Frame 0 the background, 1-8 the border pieces: all white and opaque, so that the colours
    // the tooltip draws them in are the colours seen (the background 0xDC000000, the border
    // its grey, gold or red).
    return std::vector<Canvas>(9, Canvas(8, 8, kWhite));
  }
  if (name == "slider.spr") {
    return {Canvas(12, 12, kGold), Canvas(12, 12, kMist), Canvas(8, 100, kInk)};
  }
  if (name == "OpeningImg.spr" || name == "ResourceLoading.spr") {
    Canvas c(1024, 768, kInk);
    c.Text(512 - Canvas::TextWidth("VAELMOOR", 8) / 2, 300, "VAELMOOR", 8, kGold);
    // Frames 1 and 2: the loading bar's frame and fill.
    return {std::move(c), Labelled(500, 15, kInk, kMist, "", 1, kWhite), Canvas(8, 8, kGold)};
  }
  // The dungeon result's two pictures and the remaining time's ten digits.
  if (name == "InDun_Result.spr")
    return {Labelled(160, 48, kInk, kGold, "CLEAR", 3, kMist),
            Labelled(160, 48, kInk, kMist, "FAIL", 3, kGold)};
  // The chat window: its background is as wide as the window and as tall as list and input
  // line together; its input line's field lies in the top strip that the window shows at its
  // bottom edge.
  if (name == "Dialog_Chat_ReS3.spr") {
    Canvas c(440, 100, kClear);
    c.FillRect(0, 0, 440, 30, Colour{20, 24, 40, 220});
    c.Frame(84, 4, 352, 22, 1, kMist);
    return {std::move(c)};
  }
  // The chat background: a clear strip stretched behind the lines (the map and its figures show
  // through), and the thin top and bottom edges that fade with it.
  if (name == "list_Chat_ReS3.spr") {
    Canvas top(440, 6, kClear), bottom(440, 6, kClear);
    top.FillRect(0, 5, 440, 1, kMist);
    bottom.FillRect(0, 0, 440, 1, kMist);
    return {Canvas(440, 4, kClear), std::move(top), std::move(bottom)};
  }
  // The size handle's frames: the handle's height is the second frame's.
  if (name == "btn_chatSize_ReS3.spr") return {Canvas(24, 12, kMist), Canvas(24, 12, kGold)};
  if (name == "Dialog_chattarget_Renewal.spr")
    return {Labelled(80, 116, Colour{20, 24, 40, 230}, kGold, "", 1, kWhite)};
  if (name == "btn_chattarget_whisper2_Renewal.spr") return Button(32, 16, "TO");
  if (name == "inven_LastItemCursor.spr") return {Labelled(32, 32, kClear, kGold, "", 1, kGold)};
  // The item banner slides in at the top right: its board, then three twinkles in turn.
  if (name == "her.spr")
    return {Labelled(206, 124, Colour{20, 24, 40, 225}, kGold, "", 1, kGold),
            Labelled(10, 10, kGold, kGold, "", 1, kGold),
            Labelled(8, 8, kMist, kMist, "", 1, kMist),
            Labelled(12, 12, kWhite, kGold, "", 1, kGold)};
  // The guild war board and its banners: name plates 0-2 and 13-14, the two guild marks 7 and
  // 8, the board's left edge, middle and right edge 10-12.
  if (name == "GuildWarUI.spr") {
    std::vector<Canvas> frames;
    for (int i = 0; i < 15; ++i) {
      if (i == 11)
        frames.push_back(Canvas(8, 106, Colour{20, 24, 40, 200}));
      else if (i == 10 || i == 12)
        frames.push_back(Labelled(28, 106, Colour{20, 24, 40, 200}, kGold, "", 1, kWhite));
      else if (i == 7 || i == 8)
        frames.push_back(Labelled(24, 24, kInk, kGold, i == 7 ? "A" : "B", 1, kWhite));
      else
        frames.push_back(Labelled(160, 40, kInk, kGold, "", 1, kWhite));
    }
    return frames;
  }
  // The notice box: frame 0 for screens up to 800 pixels, 1 above; the panel inside it at
  // (37, 26), where the text shows, 37 pixels short of either edge. The box is centred at the
  // top edge: it stays narrower than the gap between the character panel (323 pixels wide) and
  // the minimap (231 pixels from the right edge), so it covers neither the HP gauge nor the
  // map's name. It ends above the faction war's board title (centred at y 50), which it would
  // otherwise hide while it shows; the panel holds the line drawn at y 26.
  if (name == "noticebox.spr")
    return {Labelled(kNoticeBoxWidths[0], 40, Colour{20, 24, 40, 230}, kGold, "", 1, kWhite),
            Labelled(kNoticeBoxWidths[1], 40, Colour{20, 24, 40, 230}, kGold, "", 1, kWhite)};
  if (name == "NoticeBox_Back.spr")
    return {Canvas(kNoticeBoxWidths[0] - 74, 13, Colour{40, 44, 64, 255}),
            Canvas(kNoticeBoxWidths[1] - 74, 13, Colour{40, 44, 64, 255})};
  // The element icons, frame e - 1 for element e.
  if (name == "Property_Inven.spr") {
    std::vector<Canvas> icons;
    for (const char* e : {"1", "2", "3", "4", "5"})
      icons.push_back(Labelled(16, 16, kInk, kGold, e, 1, kWhite));
    return icons;
  }
  if (name == "cwtime.spr") {
    std::vector<Canvas> digits;
    for (char d = '0'; d <= '9'; ++d)
      digits.push_back(Labelled(12, 16, kInk, kInk, std::string(1, d), 1, kWhite));
    return digits;
  }
  if (name.starts_with("helper_npc") && name.size() > 10 &&
      std::isdigit(static_cast<unsigned char>(name[10])))
    return {HelperFigure(name[10] - '1')};
  // The yangyak event's map icon: a flower, lit (frame 0) and dim (frame 1), no letters.
  if (name == "yangyak_icon.spr") {
    std::vector<Canvas> frames;
    for (Colour petal : {Colour{236, 120, 160, 255}, Colour{150, 110, 125, 255}}) {
      Canvas c(64, 32, kInk);
      c.Frame(0, 0, 64, 32, 2, kGold);
      for (int d : {-7, 7}) {
        c.FillCircle(32 + d, 16, 6, petal);
        c.FillCircle(32, 16 + d, 6, petal);
      }
      c.FillCircle(32, 16, 4, kGold);
      frames.push_back(c);
    }
    return frames;
  }
  return {Labelled(64, 32, kInk, kGold, Initials(name), 2, kMist)};
}

const std::vector<std::string>& InterfaceSpriteNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all = {
        // start-up, intro, login and the data start-up
        "white.spr", "Dialog_Tooltip_Piece.spr", "OpeningImg.spr", "slider.spr", "intro.spr",
        "Login.spr", "Login_start.spr", "Login_end.spr", "btn_ok.spr", "btn_Cancel.spr",
        "btn_blockaccountinfo.spr", "Dialog_Message.spr", "chatBalloon_Renewal.spr", "rating.spr",
        "o_brin.spr",
        // the resource-loading chapter, and the gauges the scene's sprites bind beside it
        kGaugeSpriteFile, "ResourceLoading.spr", "yangyak_icon.spr", "omok_signboard.spr",
        "omok_badukboard.spr", "f_number1.spr", "BloodGate_Mark.spr", "GM_Event.spr",
        "mouseclick.spr", "vaelmoor_logo.spr", "pvpicon.spr", "pvpicon2.spr", "helper_char.spr",
        "seance_mark.spr", "helper_title.spr", "BellLetter.spr", "bellletter_p.spr",
        "sangin_talk_Click.spr", "img_RarodaSlot_Selectbox.spr", "btn_soulshop_ReS3.spr",
        "Party_King_My.spr", "Party_King_Other.spr", "other_work.spr", "premiumTick.spr",
        "Munjang.spr", "img_Achieve_Mark.spr", "cwstate.spr", "cwarrow.spr", "SearchWay_Arrow.spr",
        "munpa_stone.spr", "addqzsoultime_image.spr", "range_talk.spr", "Dialog_WeddingShout.spr",
        "cooltime.spr", "miniicon.spr", "quest_number.spr", "title.spr", "ThemeAttribute.spr",
        "eballoon.spr", "pshop.spr", "cpshop.spr", "nameboard3.spr", "nameboard5.spr",
        "nameboard7.spr", "nameboard9.spr", "SystemHelpMessage.spr", "SystemHelpMessageTitle.spr",
        "thirtyminuteevent.spr", "ShoutItem.spr", "coinevent.spr", "icon_DonateStone.spr",
        "img_DonateStone_EF_ON.spr", "icon_Tag.spr", "Img_Equip_Refine_Slot.spr",
        "EF_Equip_Refine_Basic.spr", "EF_Equip_Refine_Catalyst.spr", "EF_Equip_Refine_Result.spr",
        "Coin_event.spr", "orbrinminuteevent.spr", "btn_ChWebEvent.spr", "attendenceeventBtn.spr",
        "quest_new_paper.spr", "quest_new_paper2.spr", "static_quest_call_title.spr",
        "NPC_Illust_BG.spr", "NPC_ILLUST.spr", "NPC_NAME.spr", "NPC_NAMEBG.spr",
        "icon_TradeMoney.spr", "img_CNumber1.spr", "img_CNumber2.spr", "img_ComboBack1.spr",
        "img_ComboBack2.spr", "GuildWarUI.spr",
        // the OX quiz's windows, digits and result picture, loaded at the resource preload
        "OX_RESULT.spr", "OX_GM_UI.spr", "BTN_OX_O.spr", "BTN_OX_X.spr", "OX_WINNER_UI.spr",
        "OX_USER_UI.spr", "OX_NUMBER.spr",
        // the gamble wheel's ring, cells and prizes, loaded at the resource preload
        "GemblesystemUi2.spr", "GembleSelPiece.spr", "Gemble_Get_item.spr",
        // the auto-hunt window and its HUD bar, built with the game dialogs
        "Dialog_AutoHunt_Main.spr", "Btn_AutoHunt_Mini.spr", "Btn_AutoHunt_Normal.spr",
        "Btn_AutoHunt_Tooltip.spr", "AutoHunt_HPMP_Gauge.spr", "Dialog_HPMPSet_Scroll.spr",
        "Btn_HPMPSet_Select.spr", "Btn_HPMPSet_Scroll_Down.spr", "Btn_HPMP_SelfCharge.spr",
        "Btn_HPMP_AutoCharge.spr", "AutoHunt_Play_Gauge.spr", "Btn_AutoHunt_Play.spr",
        "Btn_AutoHunt_cancel.spr", "Btn_AutoHunt_Close.spr", "Dialog_AutoHunt_Mini.spr",
        "Btn_AutoHunt_Mini_Main.spr", "AutoHunt_Mini_HPMP_Gauge.spr",
        "AutoHunt_Mini_Play_Gauge.spr", "Btn_Mini_AutoHunt_OnOff.spr",
        "Dialog_AutoHunt_Tooltip.spr",
        // the battle match's pictures, loaded at the resource preload
        "battle_match.spr", "battle_result.spr", "battle_pass.spr", "f_state.spr", "f_start.spr",
        "f_number2.spr",
        // the monster-whisper event's banner, animations, score board and dialogs, loaded at
        // the resource preload
        "Whisper_direction.spr", "Whisper_Message.spr", "WisperOfMonsterStartIcon.spr",
        "WisperOfMonsterEndDir.spr", "WisperOfMonsterStartDir.spr", "WisperOfMonsterScoreUtil.spr",
        "WisperOfMonsterRarOdaWin.spr", "WisperOfMonsterSkeletonWin.spr",
        "fatewar_timeAndScoreUI.spr", "fatewar_mygetscore.spr", "wisperofmonstermonskill.spr",
        "WisperOfMonsterSuhoSkill.spr", "Whisper_Punish.spr", "Dialog_Whisper_ItemJoin.spr",
        "BTN_Whisper_Join.spr", "Dialog_Whisper_Channel.spr", "Dialog_Whisper_hostResult.spr",
        "Dialog_Whisper_Explane.spr", "BTN_Whisper_Explane_Close.spr", "Dialog_Whisper_Result.spr",
        "BTN_Whisper_Channel_OK.spr", "BTN_Whisper_Channel_CANCEL.spr",
        // the wedding's card, received card and gift list, loaded at the resource preload
        "Wedding_LoverEndMsg.spr", "Dialog_WeddingCard.spr", "btn_WeddingCard_ok.spr",
        "btn_WeddingCard_Cancle.spr", "Dialog_GetWeddingCard.spr", "btn_GetWeddingCard_ok.spr",
        "btn_GetWeddingCard_cancle.spr", "btn_GetWeddingMoney.spr", "Dialog_WeddingMoneyList.spr",
        "number.spr", "btn_number_1.spr", "btn_number_2.spr", "btn_number_3.spr",
        "btn_number_4.spr", "btn_number_5.spr", "btn_number_6.spr",
        // the couple dialogs and celebration, and the timed quest's window, loaded at the
        // resource preload; the key window's captions at the stage start, its icons on opening
        "Couple_LoverBindUi.spr", "Couple_LoverBind_appLiCant_UI.spr",
        "Couple_LoverBind_Respondent_UI.spr", "Couple_LoverBind_Respondent_BTN.spr",
        "Couple_LoverDivorce.spr", "Btn_Msg_Divorce.spr", "Couple_Shodow.spr",
        "Couple_LoverMsgEnd.spr", "Couple_LoverInfo.spr", "Staic_couplechange.spr",
        "btn_CoupleMove.spr", "dialog_runtime2.spr", "quest_number.spr", "spr_ShortCutPrint.spr",
        "spr_KeyConfigAction.spr", "spr_KeyConfigPrint.spr",
        // the five element icons of the property inventory, loaded at the resource preload
        "Property_Inven.spr",
        // the notice box and the panel its notices scroll through
        "noticebox.spr", "NoticeBox_Back.spr",
        // the own character state's item cursor, loaded at every stage entry, and its item
        // banner, loaded when the first one comes
        "inven_LastItemCursor.spr", "her.spr",
        // the stage's own sprites
        "worldmap.spr", "worldmap_ani.spr", "worldmaptotal.spr", "worldmap_currentpos.spr",
        "worldmap_etc.spr", "buff_board.spr", "seance_loading.spr", "img_channel_state_signal.spr",
        "mask.spr",
        // the helper guide's eight looks, one per group of character kinds
        "helper_npc1.spr", "helper_npc2.spr", "helper_npc3.spr", "helper_npc4.spr",
        "helper_npc5.spr", "helper_npc6.spr", "helper_npc7.spr", "helper_npc8.spr",
        // the dungeon display's sprites, loaded by the data start-up
        "InDun_Theme.spr", "InDun_Result.spr", "InDun_LimitTime.spr", "cwtime.spr",
        // the event direction screens' sprites, loaded by the data start-up, and the yut
        // game's, loaded when it opens
        "Yangyak_Direction.spr", "Yangyak_Message.spr", "InDun_ILLUST.spr", "InDun_NAME.spr",
        "InDun_NAMEBG.spr", "yangyak_title.spr", "img_Yut.spr", "img_YutNoriHorse.spr",
        "img_YutNoriItem.spr", "yut_image.spr", "img_YutPinpoint.spr", "img_YutGauge.spr",
        "Back800_600.spr", "Back1024_768.spr",
        // the faction war's icon, boards, digits, banners, direction and punish mark, loaded at
        // the resource preload
        "FB_OutsideIcon.spr", "Faction_War_Score_Board.spr", "ChaosWar_Score_Number.spr",
        "Faction_War_Start_End.spr", "fate_kill.spr", "fatewar_timeAndScoreUI.spr",
        "fatewar_currstate.spr", "fatewar_mygetscore.spr", "fatewar_timenumber.spr",
        "fatewar_direction.spr", "fatewar_message.spr", "static_fb_faction_help.spr",
        "Whisper_Punish.spr",
        // the chat window and its target menu, loaded before the game dialogs' build
        "Dialog_Chat_ReS3.spr", "list_Chat_ReS3.spr", "btn_chatSize_ReS3.spr",
        "Dialog_chattarget_Renewal.spr", "btn_chattarget_guild_Renewal.spr",
        "btn_chattarget_party_Renewal.spr", "btn_chattarget_whisper_Renewal.spr",
        "btn_chattarget_all_Renewal.spr", "btn_chattarget_alli_Renewal.spr",
        "btn_chattarget_whisper2_Renewal.spr",
        // the own state's item cursor, loaded on stage entry
        "inven_LastItemCursor.spr"};
    // the server and channel selection
    const auto& select = SelectScreenSpriteNames();
    all.insert(all.end(), select.begin(), select.end());
    // the game dialogs' pictures (some, like the soul-shop button, are named above already)
    for (const std::string& name : DialogSpriteNames())
      if (std::find(all.begin(), all.end(), name) == all.end()) all.push_back(name);
    // the map events' displays
    for (const std::string& name : EventSpriteNames())
      if (std::find(all.begin(), all.end(), name) == all.end()) all.push_back(name);
    // the cash shop's pictures
    for (const std::string& name : CashShopSpriteNames())
      if (std::find(all.begin(), all.end(), name) == all.end()) all.push_back(name);
    // the monster encyclopedia's pictures
    for (const std::string& name : DictionarySpriteNames())
      if (std::find(all.begin(), all.end(), name) == all.end()) all.push_back(name);
    return all;
  }();
  return names;
}

const std::vector<const char*>& WorldGameTips() {
  // The chat window's list splits a tip only at its line feeds, and a row wider than the
  // window runs under its scroll buttons: each line stays short.
  static const std::vector<const char*> tips = {
      "Tip: the Heather Strike lands twice out on the moor;\nlet it rest between blows.",
      "Tip: the folk of Vaelmoor know the mist better than\nanyone. Talk to them.",
      "Tip: when the light fades, keep to the high ledges.",
  };
  return tips;
}

const std::vector<WorldText>& WorldTexts() {
  static const std::vector<WorldText> texts = {
      {100010, "Vaelmoor"},
      {100032, "Could not enter the server"},
      {100020, "The name holds a letter that cannot be used."},
      // The stage's first chat line.
      {100210, "Welcome to Vaelmoor."},
      {100211, "There is no character yet. Please create one."},
      // The quest panel below the minimap with no quest under way.
      {1032007, "No quests yet."},
      // The kill notice's state: the goal reached, or the kills still wanted.
      {1010135, "done"},
      {1032205, "%d to go"},
      // The minimap's map kind label of a field.
      {1015147, "Field"},
      // The notice box's round notice sent on arrival.
      {kRoundNoticeText, "Round %d: the moor's watch begins"},
      {100212, "Type your account ID to delete the character."},
      {100213, "This name cannot be used."},
      {109016, "Cancel the deletion of this character?"},
      {109017, "This character is waiting to be deleted."},
      {109018, "This character is already waiting to be deleted."},
      {1010192, "The account ID does not match."},
      {1022021, "The name is too long."},
      {1022022, "The name is too short."},
      {1022032, "No more characters can be created."},
      {1022041, "The name could not be checked."},
      {1022042, "This name is already taken."},
      {1022043, "This name can be used."},
      {1022044, "Please select the character to delete."},
      {1022046, "The character could not be deleted."},
      {1022052, "Please type a name."},
      {1022053, "Please check the name first."},
      {1022058, "This name cannot be used."},
      {1022068, "The character could not be deleted now."},
      {1022094, "Delete this character for ever?"},
      {1051053, "A character in a guild cannot be deleted."},
      {1075010, "A married character cannot be deleted."},
      {101201, ServerNames()[0]},
      {101202, ServerNames()[1]},
      {101203, ServerNames()[2]},
      {101204, ServerNames()[3]},
      {160001, "Level"},
      {160002, "Price"},
      {160003, "Durability"},
      {160004, "Weight"},
      {160005, "Type"},
      // the energy panel's tooltip and the charge strike's refusal
      {160006, "Energy charges: each charge strike spends one."},
      {160007, "No energy charges left."},
      {160600, "Soul Warrior"},
      {193003, "Vaelmoor"},
      {1010156, "Please wait a moment before taking another screenshot."},
      // The screenshot's folder below the documents folder (or, without one, beside the
      // client), its file name, and the notice that follows a saved picture.
      {1014002, "%s\\Vaelmoor"},
      {1014009, "Screenshots"},
      {1014018, "%s\\%s_%04d%02d%02d_%02d%02d%02d.%s"},
      {1014005, "The screenshot was saved in Documents/Vaelmoor."},
      {1014016, "%sThe screenshot was saved as %s."},
      // The screen recording (Scroll Lock): its folder below the documents folder, the start
      // and stop notices, the refusal when it cannot start, and the quality change under way.
      {1014020, "Vaelmoor Videos"},
      {1014019, "%d-%02d-%02d %02d:00"},
      {1014006, "Screen recording started."},
      {1014004, "Screen recording stopped."},
      {1014017, "The screen recording could not start."},
      {1014007, "The new quality applies to the next recording."},
      {100215, "The screen recorder could not be loaded."},
      {1030072, "Connecting to the character server"},
      {1020082, "Soul Warrior"},
      {1020083, "Soul Gauge"},
      {1020084, "Transformation"},
      {1020085, "Release"},
      {1020086, "Soul Shop"},
      {1020087, "Soul Time"},
      {1020089, "Soul Level"},
      // The messenger role's notices on stage entry: its guild answer and its siege notice.
      {1051035, "Your guild grade has changed."},
      {1051041, "The guild request was not completed."},
      {1051143, "The siege begins in %d minutes."},
      // The character's guild (the messenger role's guild answers) and its benefits window.
      {1131001, "The guild hall greets you: %d members, %d banners."},
      {1051068, "You are not in a guild."},
      {1051145, "Enter the amount to give to the guild fund."},
      {1051146, "Member steps are bought one after another."},
      {1051147, "A guild holds one greater benefit at a time."},
      {1051148, "A guild holds up to two buffs at a time."},
      {1051165, "The guild has no points to give."},
      {1051166, "Give %I64d to the guild fund?"},
      // The auto-hunt window: its ticket's end (month, day, hour), the running lines (level
      // with the minutes and seconds left, level with its gain), the low charge warning, and
      // its boxes and refusals.
      {1046008, "Ticket until %d/%d %d:00"},
      {111101, "Level %d  %s:%s left"},
      {111102, "Level %d  gain %d%%"},
      {111105, "The charge is running low."},
      {111106, "Stop the auto hunt first."},
      {111091, "Open the window again."},
      {111092, "Shrink the window."},
      {111093, "The charge left."},
      {111094, "The hunting level."},
      {111098, "Refill the charge by itself."},
      {111113, "Show or hide the window."},
      {111097, "Not while held by a condition."},
      {111100, "That skill does not go in this cell."},
      {1065205, "No auto hunt while in a party."},
      {1074564, "Not while the character is down."},
      // A bag item clicked while the character cannot act (down, or held by a lock).
      {1022017, "You cannot do that now."},
      {1020054, "The pet cannot act now."},
      // The bag's sort and add refusals.
      {1016008, "Close the open window first."},
      {1074394, "Not on this stage."},
      {1074395, "Close the mixture window first."},
      {1074233, "Put the held item down first."},
      {111095, "The window shrinks only while hunting."},
      {111107, "The charge could not be bought."},
      {111110, "The charge was filled."},
      {111111, "The charge now refills by itself."},
      {111112, "The charge no longer refills by itself."},
      {111116, "An auto-hunt ticket is needed."},
      {1010145, "The auto hunt is already running."},
      {1010141, "No auto hunt on this map."},
      {1022035, "Hold a weapon first."},
      {1010080, "Equip a second item first."},
      {1016101, "Not enough MP or charge to start."},
      // The bag's trash can question, and the skill rows' link question and refusal.
      {1075009, "Throw the held item away?"},
      {1074377, "Link this skill to the second bar?"},
      {1015244, "The link cannot change now."},
      // The point gauge's lines (the storage courier's label is with the courier's rows).
      {1146371, "The point gauge is full."},
      {1146375, "Points gather as you play."},
      // The lines the balloon over the fallen own character picks from; each fits the
      // balloon's 92 pixels, which it would break by letters, not by words.
      {1111041, "Ouch..."},
      // The title window's bonus parts, each followed by its sign and figure.
      {1130152, "STR"},
      {1130154, "DEX"},
      {1130153, "INT"},
      {1130155, "VIT"},
      {1022206, "ATK"},
      {1022207, "MAG"},
      {1130157, "DEF"},
      {1022208, "HP"},
      {1022209, "MP"},
      {1022210, "CRIT"},
      {1022211, "DODGE"},
      {1111042, "Help me!"},
      // The window of the fallen character: its help lines (each wraps at 116 pixels, 14 apart,
      // so a longer line runs into the next), button hints and answers; its first button asks
      // before the character rises again at the start point.
      {1015129, "Rise again at the"},
      {1015130, "start point, with"},
      {1015131, "start point with"},
      {1015132, "full HP."},
      {1015133, "Uses a rescue"},
      {1015134, "potion you carry."},
      {1015135, "Only after a long"},
      {1015136, "time of play."},
      {170900, "Choose an effect"},
      {170901, "Use a rescue potion"},
      {170902, "Rise again at the start point"},
      {1062002, "Rise again at the start point?"},
      {1074194, "You have no rescue potion."},
      {1130025, "You have not played long enough for this."},
      {1073082, "That is switched off."},
      {1140237, "Quiz"},
      {1140238, "Correct"},
      {1140239, "Wrong"},
      {1140240, "Time left"},
      {1140241, "Round"},
      {1140242, "Winner"},
      // The trade: the other character's request, the window's opening lines and a refusal.
      {1042001, "%s would like to trade with you."},
      {1042015, "The trade begins."},
      {1010144, "Check both offers before you accept."},
      {1042046, "%s refused the trade."},
      // The OX quiz's notices, questions, refusals, winner lines and the figures' balloons.
      {1140003, "The OX quiz begins soon on the quiz map."},
      {1140004, "The OX quiz is over."},
      {1140005, "The game master is asking a question on the quiz map."},
      {1140006, "Leave the OX quiz?"},
      {1140002, "That cannot be used on the quiz map."},
      {1140007, "Take part in the OX quiz?"},
      {1032109, "Join the OX quiz"},
      {1140236, "Nobody won this time."},
      {1015057, "and %d more"},
      {1043030, "The text holds a word that may not be used."},
      {1010057, "Please type a text first."},
      {1140248, "O, surely!"},
      {1140249, "Hmm..."},
      {1140250, "X, I think."},
      {1140251, "Who knows?"},
      {1140252, "Not so fast!"},
      {1140253, "I know this one."},
      {1140254, "Tricky!"},
      {1140256, "Think again."},
      {1140257, "Time is running out!"},
      {1140258, "Go with your heart."},
      {1140259, "Stand on your answer!"},
      {1140261, "Almost there!"},
      {1150002, "The server is busy (%d). Please try again later."},
      {1150004, "Returning to character selection."},
      {1150006, "Vaelmoor is already running."},
      {1150008, "This account is blocked."},
      {1150009, "Please start Vaelmoor from its launcher."},
      {1150011, "Vaelmoor was updated. Please start it again."},
      {1150016, "The graphics device could not be created."},
      {1150027, "This account is already logged in."},
      {1150030, "The server is under maintenance."},
      {1150044, "Please select a server first."},
      {1150045, "Please enter your ID and password."},
      {1150046, "The launch parameters are incomplete."},
      {1150047, "That channel cannot be entered now."},
      {1150049, "This account has expired."},
      {1150053, "The character list could not be read."},
      {1150057, "Too many login attempts."},
      {1150059, "The launch parameters could not be read."},
      {1150063, "The launch parameters are not valid."},
      {1150064, "The launcher could not sign you in."},
      {1150068, "Could not connect to the character server."},
      {1150073, "Please select a channel first."},
      {1150075, "The character list is not available."},
      {1150076, "Please select a character first."},
      {1150082, "Please wait"},
      {1150085, "This channel is full. Please choose another channel."},
      {1150087, "The name was changed after its check. Please check it again."},
      {1150099, "This channel is not open."},
      {1150100, "There is no free character slot."},
      {1150113, "This channel is closed."},
      {1150114, "No channel of this server is open."},
      {1150115, "Loading"},
      {1150117, "Login is not possible at this time."},
      {1150118, "The ID or password is wrong."},
      {1150119, "Please confirm your account first."},
      {1151001, "Login failed (%d)."},
      {1160133, "Could not load"},
      // The sample NPC's weapon-shop, repair and storage buttons.
      {1032033, "Weapons"},
      {kFieldNpcRepairText, kFieldNpcRepairCaption},
      {kFieldNpcStorageText, kFieldNpcStorageCaption},
      // The repair window's help line (one line: the window wraps at its width) and the
      // storage page's term: a page without an end date (-1), or one not open (0).
      {1010104, "Repair the worn gear?"},
      {1017003, "This page does not run out."},
      {1017004, "This page is closed."},
      // The storage's money box: its prompts to put money in and to take it out, each on the
      // one line of the box's 150-pixel prompt (the prompt wraps within a word).
      {1016012, "Gold to put in?"},
      {1016064, "Gold to take out?"},
      // A bag item put into the storage, or a stored stack taken out, with a count: the count
      // box's two prompts, and the refusals of a count the item does not hold or of a full
      // page.
      {1016010, "How many to put in?"},
      {1016063, "How many to take?"},
      {1074231, "The count is not right."},
      {1016034, "The storage page is full."},
      // The stone mending window: its button, title, slot captions, help line and refusals.
      {kFieldNpcMendText, kFieldNpcMendCaption},
      {300040, kFieldMendTitle},
      {300001, "Stone"},
      {300041, "Equipment"},
      {300042, "Put a mending stone and the item to mend, then start."},
      {1010062, "Another item window is open."},
      // The refusals of a pet collar made for another kind of pet.
      {1113122, "Only a small moor pet can wear this."},
      {1113124, "Only a fen pet can wear this."},
      // The pet equipment tooltip's label of the pets that wear it.
      {1015039, "Worn by: "},
      // The dress ticket's question, its window's texts and refusals.
      {1073030, "Try on new looks with this ticket?"},
      {1015047, "Change of Look"},
      {1074207, "Drop a coat above; pick a look."},
      {1074229, "Change into this look?"},
      // The exchange's item-process window and its state line.
      {1072004, "Crest Exchange"},
      {1074338, "Drop crests above."},
      {1010016, "Drop at least ten crests."},
      {1010017, "Too few crests for one unit."},
      {1072001, "The crests are worth %d."},
      {1010018, "Only crests are exchanged here."},
      // The guild's member list: the ranks, and where an offline member or one online without
      // a channel stands.
      {1051032, "Master"},
      {1051077, "Officer"},
      {1112026, "Elder"},
      {1051104, "Member"},
      {1150097, "Offline"},
      {1150096, "Online"},
      {1150031, "Away"},
      // The other guild's card: its faction's name.
      {1021101, "Moor side"},
      {1021102, "Fen side"},
      {1021103, "Free side"},
      {10178, "No side"},
      // The look window's last cell, under the mouse.
      {1074402, "Own look"},
      {1074094, "Click to put your own look back."},
      {1074091, "That item cannot change its look here."},
      {1131030, "This coat's look cannot change any more."},
      {1074244, "Close the look window first."},
      // The cash shop's box after a purchase.
      {1130071, "Bought: the item waits in your storage."},
      // The helper marker's hint: it opens the event window.
      {102041, "Events"},
      // The gift window's boxes: the receiver to check first, the check's answers and the
      // refusal of one's own character.
      {1130046, "Check the receiver's name first."},
      {1022057, "The gift can go to that name."},
      {1022056, "No character has that name."},
      {1010084, "You cannot send a gift to your own character."},
      // The gift's answers and the letter that tells its receiver.
      {1130073, "The gift is on its way."},
      {1130051, "The gift could not be sent."},
      {1130052, "The receiver cannot take this gift."},
      {1130006, "%s sent you a gift: %s"},
      {1130007, "%s sent you a gift with a bonus: %s"},
      {1070010, "That stone cannot mend anything."},
      {1080015, "That stone does not suit this equipment."},
      // The alliance quest button and its answer.
      {kFieldNpcAllianceText, kFieldNpcAllianceCaption},
      {kFieldAllianceQuestNotice, kFieldAllianceQuestLine},
      // The equipment delivery button, its window's title and help, and its start's refusals.
      {kFieldNpcDeliveryText, kFieldNpcDeliveryCaption},
      {1064004, kFieldDeliveryTitle},
      {1074118, kFieldDeliveryHelp},
      {1140049, "Put a piece of gear from the first pocket in the cell."},
      {1140050, "Only a single piece can be delivered."},
      // The guide's store: its button, the count box's prompt and the purchase refusals.
      {1012188, kFieldStoreCaption},
      {1110005, kFieldCountPrompt},
      {1110006, kFieldCountPrompt},
      {1071016, "You do not have enough money."},
      // The sale: the count box's prompt, the tooltip's price line and the shop's refusal.
      {1074308, "How many to sell?"},
      {1074309, "Sells for %s"},
      {1074315, "The shop does not buy this item."},
      {1074314, "This item cannot be sold."},
      {110020, "There is no room in your %s."},
      // The hints of the bag's line-up and add-row buttons, and their shared wait.
      {110000, "Sort this bag."},
      // The footers of the bag's emblem and premium panels.
      {110006, "Emblem bonus to your stats"},
      {110007, "Premium services"},
      {1074006, "%d/%d %dh"},
      {110014, "Add a row to this bag."},
      {110001, "Wait %d s to ask again."},
      {110902, "consumables"},
      // The item banner the field role shows on arrival: who found what.
      {1015217, "found"},
      {1015218, "%s and %s"},
      {1015219, "on the moor!"},
      // The quest panel's title, the party invitation's and the channel move's questions, and the
      // line of an item got.
      {1032009, "Quests"},
      {1050001, "%s invites you to a party. Join?"},
      {100035, "Move to channel %d?"},
      // The role's refusal of a map move.
      {1010199, "You cannot go there now."},
      // The minimap's quest-helper tab names itself in a green hint while the mouse is on it.
      {150004, "Quest helper: where your quests lead"},
      {100040, "You got %s."},
      // The level-up line, the walking Enter's refusal and a weapon without ammunition.
      {1010043, "Level up!"},
      // The experience lines: gained, gained on the bonus map, lost.
      {1074009, "You gained %I64d experience."},
      {1074011, "You gained %I64d experience (bonus map)."},
      {1074012, "You lost %I64d experience."},
      {1043012, "Stand still to chat."},
      {1015192, "You have no ammunition."},
      // The soul shop's refusal while a trade runs.
      {1130011, "Finish the trade before opening the soul shop."},
      // The party member menu's leadership question and its refusals.
      {1050002, "Make %s the party leader?"},
      {1050026, "Choose a party member first."},
      {1050047, "Only the party leader can do that."},
      // The party's two options as a party list tells them (0 and 1 each).
      {1050005, "Party loot: each keeps what they find."},
      {1050004, "Party loot: goes round the party."},
      {1050054, "Party experience: each earns their own."},
      {1050055, "Party experience: shared by the party."},
      // The quest window's tree: its category nodes and level bands, the level quests' hint
      // and reward lines.
      {1015120, "All quests"},
      {1015121, "Main story"},
      {1015122, "By level"},
      {1015123, "Hunting"},
      {1015124, "Errands"},
      {1015125, "Events"},
      {1015126, "Others"},
      {1015570, "Level %d - %d"},
      // The cash shop's buy dialog: how long what is bought lasts (by hours, for good, by days).
      {1015535, "Lasts for its hours"},
      {1015536, "Yours to keep"},
      {1015537, "Lasts for its days"},
      // The quest journal's reward lines of a chosen quest.
      {1012144, "Money: %d"},
      {1012145, "Fame: %d"},
      {1012146, "PvP points: %d"},
      {1012147, "Experience: %d"},
      // The quest journal's empty tabs: nothing under way, nothing done yet.
      {1032225, "No quest is under way."},
      {1032226, "No quest is done yet."},
      // The whisper key's question for the name.
      {1043034, "Whisper to whom?"},
      // The quest journal's title row, above its area groups.
      {1120100, "Daily missions"},
      // The daily missions' lines: the kinds' texts, a line with its count, the gathering
      // lines, the reward window's captions and its refusals.
      {1120105, "Hunt moor beetles"},
      {1120114, "Use the NPC search"},
      {1120125, "%s (%d)"},
      {1120126, "Gather %s (%d)"},
      {1120116, "Trade mission tokens"},
      {1120117, "3 tokens: 500 gold"},
      {1120118, "7 tokens: 1,000 gold"},
      {1120119, "15 tokens: 1,500 gold"},
      {1120120, "30 tokens: 2,000 gold"},
      {1120122, "You do not have enough mission tokens."},
      {1120123, "Choose a reward first."},
      // The chat line's command that opens the NPC search with the name after it and searches.
      {1015914, "/find"},
      {1010033, "Type at least two letters to search."},
      // The NPC search box's hint while it is empty (it clears when the box takes the keys).
      {160100, "NPC name"},
      // The buy-back window's caption above what was sold.
      {1011057, "Sold items"},
      {1032021, "Level quests open at level 17."},
      {1015557, "Money: %d"},
      {1015558, "Experience: %d"},
      // The menu bar's and its submenus' hover labels.
      {102000, "Character"},
      {102010, "Community"},
      {102020, "Dictionary"},
      {102030, "Settings"},
      {102001, "Status"},
      {102002, "Bag"},
      {102003, "Skills"},
      {102004, "Quests"},
      {102005, "Titles"},
      {102006, "Auto hunt"},
      {102011, "Friends"},
      {102012, "Guilds"},
      {102013, "Shop"},
      {102014, "Emoticons"},
      {102015, "Mini-games"},
      {102021, "Monster dictionary"},
      {102022, "Minions"},
      {102023, "Help"},
      {102024, "World map"},
      {102031, "Options"},
      {102032, "Settings"},
      {102033, "Change character"},
      {102034, "Leave"},
      // The guide's quest talk: the page buttons, the reward line under the offer, the level
      // gate, the limit on quests under way and the refusals of an accept.
      {1012028, "Next"},
      {1012076, "Back"},
      {140000, "%d G  %d XP"},
      {140001, "Fame %d  PvP %d"},
      {1022011, "Come back when you are stronger."},
      {1032017, "You have too many quests under way."},
      {1032006, "Finish the timed quest under way first."},
      {1052003, "This quest cannot be taken now."},
      // The key window's question on saving or closing.
      {160400, "Save the key settings?"},
      // The games window's three games, its questions and refusals.
      {1030054, "Omok"},
      {1074487, "Yut Nori"},
      {1074488, "Board Game"},
      {1030056, "Open an omok room?"},
      {810002, "Open a yut nori room?"},
      {810003, "Open a board game room?"},
      {1030023, "Choose a game first."},
      {1030021, "You are already seated at a game."},
      {1020007, "You are in a game now."},
      {1030074, "Room title"},
      {810001, "Let's play!"},
      // The menu's soul-shop question, and the stall's map refusal (the STALL entry and the
      // stall's own opening both give it off the market maps).
      {190102, "Go to the soul shop?"},
      // Its refusal while a shop of the guide is open, and while a skill or quick-slot entry
      // picked up from the quick slots is still held (the aura skill's has no icon at the mouse).
      {1130043, "Close the shop first."},
      {1090037, "Put down the skill you are holding first."},
      {1040036, "A stall can be set up only in the market."},
      // The cash shop's take-out question and its notices.
      {1016082, "Move this item to your inventory?"},
      {1130162, kCashShopMenuSeparator},
      {100011, "Buy the items one at a time."},
      {940013, "Purchases are not available for this account."},
      {940015, "Gifts are not available for this account."},
      {1132012, "These items can be tried on only at a PC cafe."},
      // The buy dialog's OK when the price is more than the cash and the bonus hold.
      {1130019, "You do not have enough cash."},
      // The chat's money lines: what a purchase cost, what was got and a bonus beside it.
      {1071003, "You spent %I64d gold."},
      {1071004, "You got %I64d gold."},
      {1050976, " (bonus %I64d)"},
      // The system menu's exit question and the options' save question.
      {100031, "Do you want to quit the game?"},
      {1013004, "Save these settings?"},
      // The menu bar's tooltip: the money line, its two help lines and the wait after a use.
      {190101, "Money: %s"},
      {190100, "Click to open the menu."},
      {1130014, "Never tell anyone your password."},
      {100070, "Please wait %d seconds."},
      // The storage courier's label over the icon it threw.
      {1016091, "Your storage is here."},
      // The guide's travel button to the hunting ground and its question.
      {1100159, "Travel to the hunting moor"},
      {1112004, "Travel to the hunting moor, where the auto-hunt may run?"},
      // The character window: the title of a character without one and the four stats' tooltips.
      {1022205, "No title"},
      {1090140, "Strength: raises your attack."},
      {1090137, "Dexterity: raises your accuracy and evasion."},
      {1090142, "Intelligence: raises your magic."},
      {1090136, "Vitality: raises your HP and defence."},
      // The item tooltip's rows of the sample weapons.
      {1015071, "Job"},
      {220006, "Level"},
      {1015003, "Attack"},
      {1015088, "Slots "},
      {110032, "Hold Ctrl to compare with the worn one."},
      {1074150, "Equipped"},
      // The pet item's rows: name, its level, stamina, growth, defence and its temper.
      {1015063, "Name"},
      {1015022, "Pet level"},
      {151020, "Stamina"},
      {151021, "Growth"},
      {220035, "Defence "},
      {1015079, "Tame"},
      {1015078, "Wild"},
      // The skill tooltip's rows of the sample skills: kind, weapon, element and the levels.
      {220000, "Kind"},
      {1090028, "Active"},
      {1090067, "Passive"},
      {220003, "Weapon"},
      {101000, "Any"},
      {220005, "Element"},
      {220007, "Level %d"},
      {220008, "Next %d"},
      // The soul icon's tooltip before the character has a soul.
      {151005, "Soul"},
      {151006, "Souls answer a character of grade 10 and above."},
      {151007, "Right-click the icon to open the soul window."},
      {1020073, "Soul points and soul experience"},
      {1020003, "Take soul form to spend soul points."},
      // The gt_ battle's icon tooltip (on the event channel formatted with the league's count,
      // which this text leaves out), its join questions and answers and its screens.
      {1065223, "GT battle: click the icon to join."},
      {1065224, "GT battle: click the icon for the results."},
      {1065220, "Join the GT battle with your party?"},
      {1050033, "Make a party to join the GT battle."},
      {1050031, "Only the party's leader can join."},
      {1010146, "Your party has joined already."},
      {1065221, "Your party cannot join now."},
      {1065222, "The GT battle is full."},
      {1065227, "Joining has closed."},
      {1065228, "The match-up is set."},
      {1065234, "Your party has joined the GT battle."},
      {1065239, "No opponent this round."},
      // The FateWar's ranking rows on the war map, and the name of a row nobody holds.
      {1063046, "1st"},
      {1063047, "2nd"},
      {1063048, "3rd"},
      {1063049, "4th"},
      {1063050, "5th"},
      {1063084, "---"},
      // The PvP league's waiting window, its score board's header and its icon's questions.
      {1065152, "Waiting for a match..."},
      {1065156, "TEAM"},
      {1065157, "KILLS"},
      {1065158, "DEATHS"},
      {1065159, "POINTS"},
      {1065170, "Join the league's queue?"},
      {1065181, "Leave the league's queue?"},
  };
  return texts;
}

std::vector<fs::path> GenerateWorld(const fs::path& root, LaunchForm form, std::string& error,
                                    const WorldSettings& settings) {
  std::vector<fs::path> written;
  error.clear();
  auto put = [&](const fs::path& relative, const std::vector<uint8_t>& bytes) {
    if (!error.empty()) return;
    if (WriteBytes(root / relative, bytes)) {
      written.push_back(relative);
    } else {
      error = (root / relative).string();
    }
  };
  auto text = [&](const fs::path& relative, const std::string& content) {
    put(relative, std::vector<uint8_t>(content.begin(), content.end()));
  };
  const fs::path area = kAreaFolder;

  // Options and configuration. The version line has no line end: it is compared byte for byte
  // with the login kind of the command line (the launcher form passes none).
  text("Vael.ini", "[DEBUG]\r\nOPTION=0\r\nLOG=0\r\nMONITOR_WINDOW=0\r\nFRAME=0\r\n");
  text("DATA/common.dat", form == LaunchForm::kArea ? settings.login_kind : std::string());
  text("Config/Font.cfg", "[TAILAND]\r\nFONTSIZE=12 12 12 12 12 12 12 12 12 12\r\n");
  if (form == LaunchForm::kLauncher) {
    put("serverinfo.cfg",
        Utf16Lines({settings.server_address, std::to_string(settings.server_port)}));
  }

  // Tables: every catalogue table, with the rows the start-up reads.
  for (const TableRow& row : CatalogueRows()) {
    TblFileWriter table = TableHeader(row);
    if (row.file == u"tb_string.tbl") {
      for (const WorldText& t : WorldTexts()) {
        // A text is stored reversed and xor-ed: one that ends in the scramble byte would start
        // with a zero byte in the file, and the loader reads such a cell as empty.
        const std::string_view plain(t.text);
        if (!plain.empty() &&
            static_cast<uint8_t>(plain.back()) == GetTableSettings().tbl_scramble_byte) {
          error = "tb_string.tbl: text " + std::to_string(t.id) + " cannot be stored";
          return written;
        }
        table.Record()
            .U32(static_cast<uint32_t>(t.id))
            .U8(0)
            .Text(t.text)
            .Text("T" + std::to_string(t.id));
      }
    } else if (row.file == u"tb_ResourceDir.tbl") {
      uint32_t id = 1;
      for (const std::string& name : InterfaceSpriteNames()) {
        table.Record().U32(id++).U8(0).U8(0).Text(name).Text(kUiFolder);
      }
      for (const std::string& name : EmoticonPackNames()) {
        table.Record().U32(id++).U8(0).U8(0).Text(name).Text(kUiFolder);
      }
    } else if (row.file == u"tb_npc.tbl") {
      // The sample map's guide by name; the NPC dialog's title shows it.
      table.Record().U32(static_cast<uint32_t>(kFieldNpcTypeId)).Text(kFieldNpcName).U8(1);
    } else if (row.file == u"tb_JobBase.tbl") {
      // Job 0, that of the items any job uses: the item tooltip's job row names it.
      table.Record().U32(0).Text("Any");
      for (int i = 0; i < 32; ++i) table.U8(0);
    } else if (row.file == u"tb_Condition.tbl") {
      // Condition 1, the one the sample strike names.
      table.Record().U16(1).Text("Heather").U8(0).U8(0).Text("").U8(0).U8(0);
    } else if (row.file == u"tb_JobGrowth.tbl") {
      // Tier 1, variant 0, the class: the key of a class without a growth step.
      table.Record().U32(1).Text(kNewCharacterJobName).Text(kNewCharacterGrowthLine);
      table.U8(1).U8(0).U8(settings.new_character_job);
      for (int i = 0; i < 16; ++i) table.U8(0);
      table.Record().U32(2).Text(kNoClassJobName).Text(kNoClassJobName);
      table.U8(0).U8(0).U8(0);
      for (int i = 0; i < 16; ++i) table.U8(0);
    } else if (row.file == u"tb_Map.tbl") {
      // The sample map's name; the minimap's name line shows it.
      const auto stage = static_cast<uint16_t>(settings.map_stage);
      table.Record().U32(static_cast<uint32_t>(settings.map_theme)).U16(stage).U16(0);
      table.Text(kFieldMapName).Text("").Text("").Text("").U8(0);
      table.Record().U32(static_cast<uint32_t>(kCashShopTheme)).U16(kCashShopStage).U16(0);
      table.Text(kCashShopMapName).Text("").Text("").Text("").U8(0);
      table.Record().U32(static_cast<uint32_t>(kHuntingGroundTheme)).U16(kHuntingGroundStage);
      table.U16(0).Text(kHuntingGroundName).Text("").Text("").Text("").U8(0);
      for (const auto& [theme, stage, map_name] :
           {std::tuple{kGtBattleTheme, kGtBattleStage, kGtBattleMapName},
            std::tuple{kFateWarTheme, kFateWarStage, kFateWarMapName},
            std::tuple{kLeagueLobbyTheme, kLeagueLobbyStage, kLeagueLobbyMapName},
            std::tuple{kOxQuizTheme, kOxQuizStage, kOxQuizMapName}}) {
        table.Record().U32(static_cast<uint32_t>(theme)).U16(static_cast<uint16_t>(stage));
        table.U16(0).Text(map_name).Text("").Text("").Text("").U8(0);
      }
    } else if (row.file == u"tb_theme.tbl") {
      // The sample map's theme is a field (kind 0); its label follows the name.
      table.Record().U16(static_cast<uint16_t>(settings.map_theme)).U8(0);
      table.Record().U16(static_cast<uint16_t>(kCashShopTheme)).U8(0);
      table.Record().U16(static_cast<uint16_t>(kHuntingGroundTheme)).U8(0);
      // The event maps' themes are fields too (the gt_ battle and the lobby share theme 105).
      table.Record().U16(static_cast<uint16_t>(kGtBattleTheme)).U8(0);
      table.Record().U16(static_cast<uint16_t>(kFateWarTheme)).U8(0);
      table.Record().U16(static_cast<uint16_t>(kOxQuizTheme)).U8(0);
    } else if (row.file == u"tb_YangyakText.tbl") {
      // The yangyak event icon's hover texts: titles (group 0) and a description (group 1).
      table.Record().U32(1).U8(0).Text("title").U8(0).U32(0).Text("Petal Festival");
      table.Record().U32(2).U8(0).Text("title").U8(0).U32(0).Text("Petal Festival: the hall");
      table.Record().U32(3).U8(0).Text("text").U8(1).U32(0).Text("Petals fall on the moor.");
    } else if (row.file == u"tb_GameTip.tbl") {
      // The chat window's tips, numbered from 1 as the random pick asks for them.
      uint32_t id = 1;
      for (const char* tip : WorldGameTips()) table.Record().U32(id++).Text(tip);
    } else if (row.file == u"tb_NpcStoreL.tbl") {
      AddStoreListRecords(table, settings);
    } else if (row.file == u"tb_NpcStoreItem.tbl") {
      AddStoreGoodsRecords(table);
    } else if (row.file == u"tb_GuildBenefits.tbl") {
      AddGuildBenefitRecords(table);
    } else if (row.file == u"tb_IndunUiInfo.tbl") {
      // Two listed dungeon buttons of the first group: the hell-dungeon window's first rows.
      uint32_t id = 1;
      for (const auto& [button, picture] : WorldHellDungeonButtons()) {
        table.Record().U32(id++).U8(0).U8(0).U8(static_cast<uint8_t>(button & 0xFF));
        table.U8(static_cast<uint8_t>(button >> 8)).U8(1).Text("").U8(0).U8(0);
        for (int k = 0; k < 5; ++k) table.Text("");
        for (int k = 0; k < 30; ++k) table.U8(0);
        table.Text("").Text(picture);
      }
    } else if (row.file == u"tb_IntergrationEventUiInfo.tbl") {
      // The event window's one event, active at the list's first place.
      table.Record().U32(1).U8(1).U32(static_cast<uint32_t>(kWorldLevelUpEventTab));
    } else if (row.file == u"tb_LevelUpEvent.tbl") {
      uint32_t key = 1;
      for (const WorldLevelUpReward& reward : WorldLevelUpRewards(settings)) {
        const std::array<uint8_t, 31> record = WorldLevelUpRecord(key++, reward);
        table.Record().U32(GetLe32(record.data()));
        for (size_t at = 4; at < record.size(); ++at) table.U8(record[at]);
      }
    } else if (row.file == u"tb_CashshopMenu.tbl") {
      table = CashShopMenuTableFile();
    } else if (row.file == u"tb_ListQuest.tbl") {
      table = QuestTableFile();
    } else if (row.file == u"tb_TitleNickName.tbl") {
      // Shown byte, grade, the progress a title needs, its bonus bytes (record offsets 8 to 38)
      // and its two texts; keys from 0 in list order.
      uint32_t key = 0;
      for (const WorldTitle& t : settings.field_titles) {
        table.Record().U32(key++).Text(t.name).U8(1).U8(t.grade);
        table.U32(static_cast<uint32_t>(t.max_progress));
        std::array<uint8_t, 31> cells{};
        for (const auto& [offset, value] : t.bonus) {
          if (offset < 14 || offset > 38) continue;
          cells[static_cast<size_t>(offset - 8)] = static_cast<uint8_t>(value & 0xFF);
          if (offset <= 31)
            cells[static_cast<size_t>(offset - 7)] = static_cast<uint8_t>(value >> 8);
        }
        for (int i = 6; i < 31; ++i) table.U8(cells[static_cast<size_t>(i)]);
        table.Text(t.about).Text(t.more);
      }
    } else if (row.file == u"tb_Daymission.tbl") {
      // Key, kind, then the value and the count, byte by byte (little-endian).
      for (const WorldDailyMission& m : settings.field_daily_missions) {
        table.Record().U32(m.key).U8(m.kind);
        for (uint32_t word : {static_cast<uint32_t>(m.value), m.count})
          for (int shift = 0; shift < 32; shift += 8) table.U8(static_cast<uint8_t>(word >> shift));
      }
    } else if (row.file == u"tb_FilterChat.tbl" || row.file == u"tb_FilterName.tbl") {
      uint32_t id = 1;
      for (const char* word : {"badword", "cheat"}) table.Record().U32(id++).Text(word);
    }
    put(area / "Chart" / Narrow(row.file), table.Bytes());
  }

  // The .etb tables of the data start-up and the login chapter, without rows.
  for (const char* name : {"sockettable.etb", "Selectbox.etb", "indun_text.etb", "npc_text.etb",
                           "spendcool.etb", "helpsay.etb", "PetSay.etb"}) {
    put(area / "table" / name, EtbFileBytes({0, 2}, 1));
  }
  // The world map's areas, which also name the quest journal's groups.
  put(area / "table" / "WorldMapData.etb",
      EtbFileBytes(WorldMapTableColumns(), WorldMapTableRows(settings)));
  // The monster encyclopedia: the field map's monster on page 3 (its id ends in 1), so that its
  // name labels it and names it in the quest lines.
  put(area / "table" / "Mon_Data.etb",
      EtbFileBytes({0, 2, 0, 2, 2, 2, 2, 0, 2},
                   {{EtbValue{kFieldMonsterKind, ""}, EtbValue{0, kFieldMonsterName},
                     EtbValue{(kFieldMonsterKind - 1000000) / 100, ""}, EtbValue{0, "Beetle"},
                     EtbValue{0, "Moor"}, EtbValue{0, "Marsh"},
                     EtbValue{0, "A beetle of the moor's wet ground."}, EtbValue{0, ""},
                     EtbValue{0, "0"}}}));
  // The pieces the field server counts for the encyclopedia: one piece word, the field monster's.
  {
    std::vector<uint8_t> pieces(8);
    PutLe32(pieces.data(), 1);
    PutLe32(pieces.data() + 4, static_cast<uint32_t>(kFieldMonsterKind));
    put(area / "table" / "mob.mdd", pieces);
  }
  // The hidden prices the stage creation reads: item id in "C", price in "E"; no rows.
  put(area / "table" / "Hidden_cash.etb", EtbFileBytes({0, 0, 0, 0, 0}, 1));
  put(area / "table" / "ChannelExp.etb", EtbFileBytes(ChannelExpColumns(), ChannelExpRows()));
  put(area / "table" / "Pet.etb", PetTableBytes(settings));
  // The card album's trade table: group ("A") and card id ("B"), one card of group 1.
  put(area / "table" / "Trade_Table.etb",
      EtbFileBytes({0, 0}, {{EtbValue{1, ""}, EtbValue{6800101, ""}}}));
  // The RarOda skill rows the stage entry loads: required level, skill id, name, key, text,
  // value (columns "A" to "F").
  auto etb_number = [](int32_t v) { return EtbValue{v, ""}; };
  auto etb_text = [](const char* t) { return EtbValue{0, t}; };
  put(area / "table" / "rarodaskill.etb",
      EtbFileBytes({0, 0, 2, 0, 2, 0}, {{etb_number(20), etb_number(13101), etb_text("Rising Mist"),
                                         etb_number(1), etb_text("Mist"), etb_number(5)},
                                        {etb_number(40), etb_number(14201), etb_text("Moor Ward"),
                                         etb_number(2), etb_text("Ward"), etb_number(8)}}));

  // The data start-up's item, skill and word files; the item and skill files enciphered, as
  // the client keeps them.
  const fs::path table = area / "table";
  std::vector<WorldItem> items = {
      // The blade is the cash shop's item too: its kind lets the shop sell it.
      {0, kCashShopItem, u"Moor Blade", 0, 1, 1000, u"", 0, false, 1},
      {0, kFieldStoreBuys[0].item, u"Heather Staff", 0, 1, kFieldStoreBuys[0].price, u"", 0, true},
      // The guide's weapons, the first the quest's reward: their tooltips name them and their
      // rows, and Ctrl compares them with the worn blade.
      {0, kFieldNpcWeapons[0].first, u"Heather Blade", 0, 1,
       static_cast<uint32_t>(kFieldNpcWeapons[0].second), u"", 0, false},
      {0, kFieldNpcWeapons[1].first, u"Gold Blade", 0, 1,
       static_cast<uint32_t>(kFieldNpcWeapons[1].second), u"", 0, false},
      {6, settings.field_buff_item, u"Heath Ale", kFieldDraughtStack, 0, 0,
       u"An ale of heather that wards the body.", 1},
      {6, settings.field_potion, u"Moor Tonic", kFieldDraughtStack, 0, 0,
       u"A draught of moor herbs that mends wounds.", 1},
      // The pet collars of pocket 5.
      {15, settings.field_pocket5_pet_gear[0], u"Moss Collar", 0, 0, 0, u"Small moor pets", 0,
       false, 0},
      {15, settings.field_pocket5_pet_gear[1], u"Fen Collar", 0, 0, 0, u"Fen pets", 0, false, 0},
      // The look preview's ticket and the dress2 looks it offers.
      {6, settings.field_look_ticket, u"Moor Dress Ticket", 1, 0, 0,
       u"Try on the moor's coats, then change into one.", 1},
      // Not for instant use: its right click opens the window instead.
      {6, settings.field_look_change_ticket, u"Mirror Ticket", 1, 0, 0,
       u"Opens the look change window on the look you wear.", 0},
      // The daily missions' tokens and the flower the gathering mission asks for.
      // The token's id lies in section 13's band, where the item data looks it up.
      {13, settings.field_mission_token, u"Mission Token", kFieldDraughtStack, 0, 0,
       u"Earned by the daily missions; the quest journal's rewards take them.", 0},
      {6, settings.field_mission_panel_prize, u"Moor Keepsake", kFieldDraughtStack, 0, 0,
       u"A keepsake of the moor for a day of missions.", 0},
      {6, settings.field_daily_missions[0].value, u"Heath Bloom", kFieldDraughtStack, 0, 0,
       u"A bloom of the heather.", 0},
      // The exchange's crests, ten to a unit.
      {6, settings.field_donation_item, u"Fen Crest", kFieldDraughtStack, 0, 0,
       u"Ten of them buy one unit of the exchange.", 1},
      {2, settings.field_dress2_looks[0], u"Ember Coat", 0, 0, 0, u"", 0, false, 0},
      {2, settings.field_dress2_looks[1], u"Tarn Coat", 0, 0, 0, u"", 0, false, 0},
      {2, settings.field_dress2_looks[2], u"Gorse Coat", 0, 0, 0, u"", 0, false, 0}};
  // The creation's costumes: a created character's bag wears the one it chose. Like the blade
  // they ask for level 1.
  for (uint32_t id : CreationCostumeIds())
    items.push_back(
        {1, static_cast<int32_t>(id), CreationCostumeName(id), 0, 1, 0, u"", 0, false, 0});
  put(table / "item.itm", ItemFileBytes(items));
  put(table / "M000011.spr", SkillFileBytes(WorldSkills(settings)));
  // The emoticon editor's tabs list these words, each with the emoticon its pack draws (two
  // per pack); no word is in the road's chat line, so that line plays no emoticon.
  put(table / "M000012.spr", WordListBytes({{{{6110001, u"smile"}, {6110002, u"frown"}},
                                             {{6130001, u"dance"}, {6130002, u"wave"}},
                                             {{6120001, u"one"}, {6120002, u"two"}},
                                             {{6140001, u"heart"}, {6140002, u"star"}}}}));
  put(table / "skillcnt.cnt", SkillCountBytes({{101, 3}}));
  for (const auto& [name, kind] :
       {std::pair{"item.itm", kFileKindItem}, std::pair{"M000011.spr", kFileKindSkill}}) {
    if (error.empty() && !EncipherWorldFile(root, table / name, kind)) {
      error = (root / table / name).string();
    }
  }

  // The bitmap fonts of the area's font slots (the same letters in every slot).
  std::string face_path;
  const std::vector<uint8_t> font_bytes = WorldFontBytes(2, face_path);
  if (face_path.empty())
    std::fprintf(stderr,
                 "no Korean font face found (scripts/setup installs one): the client's "
                 "Korean texts will show stand-in letters\n");
  for (const char* font :
       {"qwfont1.fnt", "qwfont2.fnt", "qwfont3.fnt", "qwfont4.fnt", "qwfont_name.fnt"}) {
    put(fs::path("Image/Font") / font, font_bytes);
  }
  // Interface sprites, all in the one interface folder the resource-path table names.
  for (const std::string& name : InterfaceSpriteNames()) {
    const auto frames = InterfaceArt(name);
    put(area / "Ui" / kUiFolder / name,
        SpriteFileBytes(name, frames, true,
                        IsDictionaryPixelSprite(name) ? kImageFormat16 : kImageFormat32));
    const std::string motion = name.substr(0, name.size() - 4) + ".mot";
    const auto& shared = EventSharedMotions();
    if (std::none_of(shared.begin(), shared.end(),
                     [&](const EventMotion& m) { return m.name == motion; }))
      put(area / "Ui" / kUiFolder / motion,
          MotionFileBytes(motion, static_cast<int32_t>(frames.size()), 4));
  }
  for (const EventMotion& motion : EventSharedMotions())
    put(area / "Ui" / kUiFolder / motion.name,
        MotionFileBytes(motion.name, motion.frames, static_cast<int16_t>(motion.delay)));

  // The skill icons the skill icon table's frames index.
  put("Image/Icon/Icon_Skill.spr", SpriteFileBytes("Icon_Skill.spr", SkillIconFrames()));
  // The cursor and the two base characters (their stored names must name their files).
  put("Image/Cursor/cursor.spr", SpriteFileBytes("cursor.spr", {Arrow()}));
  put("Image/Cursor/cursor.mot", MotionFileBytes("cursor.mot", 1, 4));
  // The helper guide's motions: one motion showing the sprite's first frame.
  put("Image/Ui/Motion/helper.mot", MotionSetBytes("helper.mot", {{"stand", {0}, 4}}));
  // The PvP league's entry icon loops its four frames.
  put("Image/Ui/Motion/pvpleague_icon.mot", MotionFileBytes("pvpleague_icon.mot", 4, 4));
  put("data/OBJ/boy.spr", SpriteFileBytes("boy.spr", CharacterFigure(kMaleBodyColour)));
  put("data/OBJ/boy.mot", CharacterMotionBytes("boy.mot"));
  put("data/OBJ/girl.spr", SpriteFileBytes("girl.spr", CharacterFigure(kFemaleBodyColour)));
  put("data/OBJ/girl.mot", CharacterMotionBytes("girl.mot"));
  // The couple's wedding clothes.
  for (const char* dress : {"Wedding_Man", "Wedding_Girl", "Wedding_GirlAcc"}) {
    const std::string base = std::string("data/Avatar/") + dress;
    put(base + ".spr",
        SpriteFileBytes(std::string(dress) + ".spr", CharacterFigure(kMaleBodyColour)));
    put(base + ".mot", CharacterMotionBytes(std::string(dress) + ".mot"));
  }

  // Avatar packs of the data start-up: one small part each.
  for (const WorldFile& file : AvatarPackFiles()) put(file.path, file.bytes);

  // The resource-loading chapter's packs and the files it reads by path.
  for (const WorldFile& file : LoadingChapterFiles()) put(file.path, file.bytes);

  // The server and channel selection's project, map, scenery and button motion sets, and the
  // field's sample map; one environment table holds both projects' records (no lighting or
  // weather: all values 0).
  for (const WorldFile& file : SelectScreenFiles())
    if (file.path != fs::path(kProjectEnvFile)) put(file.path, file.bytes);
  for (const WorldFile& file : FieldMapFiles(settings)) put(file.path, file.bytes);
  for (const WorldFile& file : CashShopMapFiles()) put(file.path, file.bytes);
  for (const WorldFile& file : HuntingGroundFiles(settings)) put(file.path, file.bytes);
  for (const WorldFile& file : EventMapFiles(settings)) put(file.path, file.bytes);
  for (const WorldFile& file : PetFiles()) put(file.path, file.bytes);
  for (const WorldFile& file : CourierDollFiles()) put(file.path, file.bytes);
  put(kProjectEnvFile,
      ProjectEnvFileBytes(
          {MakeEnvRecord(kSelectProjectName), MakeEnvRecord(FieldProjectName(settings)),
           MakeEnvRecord(CashShopProjectName()),
           MakeEnvRecord(FieldProjectName(HuntingGroundSettings(settings))),
           MakeEnvRecord(
               FieldProjectName(EventMapSettings(kGtBattleTheme, kGtBattleStage, settings))),
           MakeEnvRecord(
               FieldProjectName(EventMapSettings(kFateWarTheme, kFateWarStage, settings))),
           MakeEnvRecord(FieldProjectName(
               EventMapSettings(kLeagueLobbyTheme, kLeagueLobbyStage, settings)))}));

  // Sounds: short tones of our own. The select screen's music stays absent like the login's.
  put("sound/Ui_Effect/UI_buttonselect.wav", SineWavBytes(880.0, 80));
  put("sound/Ui_Effect/clear_gong.wav", SineWavBytes(330.0, 600));
  put("sound/Ui_Effect/Ui_Effect_ServChannnelCollide.wav", SineWavBytes(1320.0, 40));
  put("sound/Ui_Effect/Ui_Effect_GameStart.wav", SineWavBytes(523.0, 300));
  put("sound/Ui_Effect/Ui_Effect_GroupAppear.wav", SineWavBytes(440.0, 200));
  put("sound/Ui_Effect/UI_error.wav", SineWavBytes(220.0, 200));
  put("sound/Ui_Effect/UI_itemselect.wav", SineWavBytes(660.0, 60));
  put("sound/Ui_Effect/UI_itemmove.wav", SineWavBytes(740.0, 60));
  put("sound/Ui_Effect/UI_remedyselect.wav", SineWavBytes(990.0, 80));

  // The quest script that start-up runs (Lua source; the client refuses bytecode): the quest
  // getters the client asks by quest id, over a world that has no quests yet. Its top level
  // calls a client function, as the client's own quest scripts may.
  text(area / "Script" / "quest.luc",
       std::string(kQuestScript) + "QuestList[" + std::to_string(kFieldNpcQuestId) +
           "].killMonster = " + std::to_string(kFieldMonsterKind) + "\nQuestList[" +
           std::to_string(kFieldNpcQuestId) +
           "].killCount = " + std::to_string(settings.field_quest_kill_count) + "\nQuestList[" +
           std::to_string(kFieldNpcQuestId) +
           "].money = " + std::to_string(kFieldQuestRewardMoney) + "\nQuestList[" +
           std::to_string(kFieldNpcQuestId) + "].rewardItems = {" +
           std::to_string(kFieldQuestRewardItem) + "}\n");
  // The sample map's NPC talks through its own script and the shared chat script.
  for (const WorldFile& file : FieldNpcScripts()) put(area / "Script" / file.path, file.bytes);
  return written;
}

}  // namespace vaelmoor::world
