// The item tooltip's blocks of pet items of both places, pet-holding and stat items, sections 8,
// 12, 18 and 19, the level-bound equipment, weapon accessories, packages and look items.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../gamedata/gamedata_test_files.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/five_slot_record.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gamedata/keyed_tables.h"
#include "gamedata/pet_data.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_test_support.h"
#include "gui/item_drag_state.h"
#include "gui/parcel_search_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/user_info_ids.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/pet_object.h"
#include "platform/window_messages.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "support/cash_shop_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/inventory/inven_list_box_adapter.h"
#include "ui/inventory/item_registration_rules.h"
#include "ui/static/static_content_state.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"
#include "ui/tooltips/pet_item_values.h"
#include "ui/ui_state.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

using Kind = TooltipText::Kind;
using Row = std::vector<std::pair<std::u16string, uint32_t>>;
// Colours are 0xAARRGGBB, as the tooltip queues them. Tests compare whole words, so the alpha byte
// counts too.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kGreen = 0xFF64FF64;
constexpr uint32_t kBlue = 0xFF54B1FF;

constexpr int32_t kPet = 9210011;
constexpr int32_t kSecondPet = 9230011;

// A record writer that takes the item file's byte offsets.
ItemRecordWriter& Put(ItemRecordWriter& writer, int section, size_t offset, uint32_t value) {
  // Offset to field number goes through the section's layout, and 0 means that no field starts
  // there. The check is an EXPECT because a function returning a reference cannot use ASSERT, so
  // after a failure the write still runs with field 0.
  const int field = FieldAtRecordOffset(section, offset);
  EXPECT_NE(field, 0) << "section " << section << " has no field at " << offset;
  return writer.Field(field, value);
}

// Writes a wide text into a loaded record's description (its long text field).
void PutDescription(int section, int32_t id, std::u16string_view text) {
  // This writes straight into the parsed record, so it has to run after Load, and the record must
  // exist.
  auto* bytes = const_cast<uint8_t*>(GetItemDatabase().FindSectionBytes(section, id));
  ASSERT_NE(bytes, nullptr);
  const ItemSectionLayout& layout = GetItemSectionLayout(section);
  int field = 0;
  // The description is taken to be the first field from number 3 on that is at least 128 bytes
  // wide. Field numbers start at 1 and the layout arrays at 0, hence the - 1 here and below.
  for (int f = 3; f <= layout.fieldCount && field == 0; ++f)
    if (layout.width[static_cast<size_t>(f - 1)] >= 128) field = f;
  ASSERT_NE(field, 0);
  uint8_t* at = bytes + layout.memoryOffset[static_cast<size_t>(field - 1)];
  // Each character is stored low byte first: 'W' (0x0057) becomes 57 00. No terminator is written,
  // so the text must be shorter than the field and the bytes behind it must already be zero.
  for (size_t i = 0; i < text.size(); ++i) {
    at[2 * i] = static_cast<uint8_t>(text[i]);
    at[2 * i + 1] = static_cast<uint8_t>(text[i] >> 8);
  }
}

// A cash shop whose answers a test steers through the public fields. Queries that do not matter
// here give 0, -1 or false, so the tooltip sees a shop with no hovered cell and no current entry.
class CashShopPackages final : public test::CashShopPortFake {
 public:
  bool ListedItemCount(int32_t, int32_t, int32_t, int32_t&) override { return false; }
  int32_t FirstVisibleRow() override { return 0; }
  int32_t HoveredPosition() override { return -1; }
  bool CellAt(int32_t, TooltipCashShopCell&) override { return false; }
  uint32_t CurrencyMode() override { return 0; }
  uint32_t SelectedItemId() override { return 0; }
  int32_t GetItemPrice(uint32_t) override { return 0; }
  bool CurrentEntry(TooltipCashShopEntry&) override { return false; }
  bool OptionBlock(int8_t (&out)[20]) override {
    // out is a reference to an array, so sizeof gives all 20 bytes and not the size of a pointer.
    std::memcpy(out, block, sizeof out);
    return true;
  }
  bool PackageRecord(int32_t list, int32_t index, FiveSlotRecord& out) override {
    // Each question is logged before it is answered, so a test can check the list and index asked
    // for, and also that nothing was asked.
    asked.emplace_back(list, index);
    out = package;
    return true;
  }
  bool IsPackageUsable(const FiveSlotRecord&) override { return usable; }
  // For this one id the package line shows the entry's sixth value instead of its count: an entry
  // with count 2 and sixth value 30 reads "x 30".
  bool IsAltCountItem(int32_t itemId) override { return itemId == 8090141; }

  FiveSlotRecord package{};
  bool usable = true;
  int8_t block[20] = {};
  std::vector<std::pair<int32_t, int32_t>> asked;
};

// A test loads records, puts an item under the cursor with Hover, calls Draw and searches the
// queued texts with Find, Count or RowAfter. The tooltip, the hover position and the item database
// are globals, so SetUp and TearDown both put them back.
class PetAndSectionItemLinesTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ResetUiState();
    GetStageState() = {};
    state_->loaded = 1;
    // The tests build on this character: an item whose gender field is 2 shows a red name, and
    // level 20 meets the pets' required level of 12. Tests that need another result change these
    // fields.
    state_->Character().sex = 1;
    state_->Character().level = 20;
    g_pMyInfoState = state_.get();
    project_.mapView = std::make_unique<jMapView>();
    // g_pProject and g_pMyInfoState point into the fixture, so TearDown sets both to null before
    // the members go away.
    g_pProject = &project_;
    MouseX.store(100);
    MouseY.store(100);
    HoverItemPos.Clear();
    TooltipValue709 = 0;
    ClientCodePage = 1252;
  }
  void TearDown() override {
    // Tests may return early through an ASSERT, so globals they switch on are switched off here
    // and not just at the end of the test.
    ViewingOtherPlayer = 0;
    ClientCodePage = 0;
    g_pProject = nullptr;
    project_.mapView.reset();
    g_pMyInfoState = nullptr;
    HoverItemPos.Clear();
    TooltipValue709 = 0;
    WeaponAccList().clear();
    // Loaded items and appended pets live in the global database. Without this, a pet added by one
    // test would be found by the next.
    GetItemDatabase() = ItemDatabase{};
    GetStageState() = {};
    ResetUiState();
    GuiTest::TearDown();
  }

  void Load(const ItemFileWriter& file) {
    // The bytes are held in a local so that they stay alive while the parser reads them.
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }
  CItemTooltip& Tooltip() { return GetItemTooltip(); }
  // Puts `id` into cell `cell` of pocket `pocket` (1-5), hovers it and returns the cell.
  ItemData& Hover(int32_t id, int32_t pocket = 1, int32_t cell = 0) {
    // Pockets count from 1 and cells from 0: pocket 5, cell 4 is pockets[4][4]. HoverItemPos keeps
    // the pocket number as its kind.
    ItemData& item =
        state_->Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(cell)];
    // The cell is emptied first, so values from an item hovered there earlier in the same test do
    // not show up again.
    item = ItemData{};
    item.itemId = id;
    HoverItemPos.kind = static_cast<int16_t>(pocket);
    HoverItemPos.index = static_cast<int16_t>(cell);
    // The reference points into the character's pockets. Changing the item after Hover is enough
    // for the next Draw to show the new values.
    return item;
  }
  const std::vector<TooltipText>& Draw() {
    Tooltip().DrawHoverTooltip();
    // It is static because the function returns a reference, which must stay valid after the call
    // when no box was drawn.
    static const std::vector<TooltipText> kNone;
    // This refers to the tooltip's own list. Read what you need from one result before calling
    // Draw again, since the next draw works on the same list.
    return Tooltip().drawnBoxes.empty() ? kNone : Tooltip().drawnBoxes[0].texts;
  }
  static const TooltipText* Find(const std::vector<TooltipText>& box, std::u16string_view text) {
    for (const TooltipText& t : box)
      if (t.text == text) return &t;
    // Null means that no queued text equals the whole string; a part of a longer text does not
    // match. Tests dereference the result, so a missing text must be ruled out first.
    return nullptr;
  }
  static int Count(const std::vector<TooltipText>& box, std::u16string_view text) {
    int n = 0;
    for (const TooltipText& t : box) n += t.text == text ? 1 : 0;
    return n;
  }
  // The texts queued right after the label, up to the row's closing AddLine.
  static Row RowAfter(const std::vector<TooltipText>& box, std::u16string_view label,
                      int skip = 0) {
    // The label itself is left out, and the row ends with the first kLine entry, which is
    // included. A missing label gives an empty row, which differs from any expected row with text.
    Row row;
    bool in = false;
    for (const TooltipText& t : box) {
      if (!in) {
        in = t.text == label && skip-- == 0;
        continue;
      }
      row.emplace_back(t.text, t.colour);
      if (t.kind == Kind::kLine) break;
    }
    return row;
  }
  static const TooltipText* Name(const std::vector<TooltipText>& box) {
    // The item's name is the first paragraph queued. Null therefore means that the box has no name
    // line, which several tests check for.
    for (const TooltipText& t : box)
      if (t.kind == Kind::kParagraph) return &t;
    return nullptr;
  }
  // The texts before the closing lines: everything queued before the first text the closing
  // lines add is what the blocks queued; tests check what they expect to find there.
  static std::vector<std::u16string> Texts(const std::vector<TooltipText>& box) {
    // Icons and unfinished row pieces are left out, while the order is kept, so positions in this
    // list can be compared.
    std::vector<std::u16string> out;
    for (const TooltipText& t : box)
      if (t.kind == Kind::kLine || t.kind == Kind::kLineAlt || t.kind == Kind::kParagraph)
        out.push_back(t.text);
    return out;
  }

  // A pet record of kind `kind` with per-level values that name their level.
  PetRecord& AddPet(int32_t id, uint8_t kind, const std::u16string& name = u"Rex") {
    PetRecord pet;
    pet.id = id;
    for (size_t i = 0; i < name.size(); ++i) pet.name[i] = name[i];
    // byteD selects which rows a pet shows, and byteC is the level its owner needs, shown after
    // T220006.
    pet.byteD = kind;
    pet.byteC = 12;
    // Index i belongs to level i + 1. Level 3 thus has maximum 120 (levelK), measure 220 (levelL),
    // and 12 in the first of the eight columns.
    for (int i = 0; i < kPetLevels; ++i) {
      pet.levelK[i] = 100 + 10 * i;
      pet.levelL[i] = 200 + 10 * i;
      pet.levelM[i] = static_cast<uint16_t>(50 + i);
      pet.levelJ[i] = 1000;
      for (int c = 0; c < 8; ++c) pet.levelNtoU[c][i] = static_cast<uint16_t>(10 * (c + 1) + i);
    }
    // The last column's first entry chooses the closing text for kind 2. The loop would leave 80
    // there, so it is set to 0, which adds none.
    pet.levelNtoU[7][0] = 0;
    EXPECT_TRUE(GetItemDatabase().pets.Append(pet));
    return GetItemDatabase().pets[GetItemDatabase().pets.count() - 1];
  }
  static void Name20(ItemData& item, const char* name) {
    // The field is cleared and then filled without a terminator when the name takes up all of it;
    // a longer name is cut to the field's size.
    std::memset(item.TextA, 0, sizeof item.TextA);
    std::memcpy(item.TextA, name, std::min(std::strlen(name), sizeof item.TextA));
  }

  // Listed ids read as "T" plus the id, so an expected text names its string directly. The second
  // list holds the strings that need a format, such as 1015052, which turns "Kit" into "holds
  // Kit".
  StringTableFixture strings_{
      {1015063, 220006,  1015022, 151020,  151021,  1015003, 220035,  1015037, 1015079,
       1015078, 1015005, 1130148, 1130149, 1015036, 1022084, 1022080, 1130150, 1022060,
       1022082, 1015323, 1015324, 1015325, 1015096, 1015094, 1015013, 1015070, 1015031,
       1015026, 1015095, 1015077, 1015008, 1080022, 1074496, 1015032, 1015027, 1065126,
       1015282, 1015283, 101030,  101031,  101032,  101033,  101034,  101035,  101036,
       1015285, 1015286, 1015472, 1015287, 1015076, 1020027, 1020029, 1140037, 1140038,
       1120036, 1015289, 1072030, 1010218, 1010219, 1010220, 1015330, 1015571, 1015573,
       1130151, 1074281, 1130152, 1130153, 1130154, 1130155, 151000,  151001,  1130156,
       1130157, 101002,  101003,  101005,  1046018, 1080030, 1015018, 1015073, 1130128},
      {{1015321, "pet of %s"},
       {1015322, "Lucky"},
       {1015052, "holds %s"},
       {1015051, "grown %.1f"},
       {1015056, "holds two %s"},
       {1015024, "level %d"},
       {1015055, "grown two %.1f"},
       {1015574, "cost %d"},
       {1015572, "needs %d"},
       {100053, "%dD"},
       {100052, "%dH"},
       {100051, "%dM"}}};
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  jProject project_;
};

// --- pet values and the two pet places --------------------------------------------------------

TEST_F(PetAndSectionItemLinesTest, PackedBonusWordsUnpackFromTheTopBit) {
  AddPet(kSecondPet, 3);
  struct Case {
    uint32_t word;
    int32_t bonus[5];
  };
  // The split is 1 sign-carrying top part from bit 23, then 6, 6, 6 and 5 bits. 0x00A2B0C3 has bit
  // 23 set, 17 in bits 17 to 22, 22 in bits 11 to 16, 6 in bits 5 to 10 and 3 below; the second
  // case builds the same word from these parts.
  const Case cases[] = {
      {0x00A2B0C3, {1, 17, 22, 6, 3}},
      {(1u << 23) + (17u << 17) + (22u << 11) + (6u << 5) + 3u, {1, 17, 22, 6, 3}},
      {0xFFFFFFFF, {-1, 63, 63, 63, 31}},
      {0, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The five numbers are stored in the pet record itself and not returned. Items of the same pet
    // share that record, so each unpacking overwrites the one before.
    GetItemDatabase().UnpackPetValue(static_cast<int32_t>(c.word), kSecondPet);
    const PetRecord* pet = GetItemDatabase().FindPet(kSecondPet);
    ASSERT_NE(pet, nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pet->unpacked[i], c.bonus[i]) << c.word << " " << i;
  }
}

TEST_F(PetAndSectionItemLinesTest, KindOnePetShowsLevelValuesShareAndSpread) {
  PetRecord& pet = AddPet(kPet, 1);
  // Level 3 reads index 2 of each table. The values set here differ from AddPet's pattern, so a
  // row read from another level would show.
  pet.levelK[2] = 150;
  pet.levelL[2] = 300;
  pet.levelNtoU[0][2] = 77;
  ItemData& item = Hover(kPet, 5, 4);
  Name20(item, "Fido");
  item.ByteA = 3;
  item.ValuesA[0] = 120;
  item.ValuesA[1] = 45;
  struct Case {
    uint16_t m;
    const char16_t* spread;
  };
  // The spread is 90 % to 110 % of levelM with the fraction cut off: 100 gives 90 and 110, and 15
  // gives 13.5 and 16.5, shown as 13 and 16.
  for (const Case& c : {Case{100, u" 90 ~ 110"}, Case{15, u" 13 ~ 16"}}) {
    pet.levelM[2] = c.m;
    const auto& box = Draw();
    ASSERT_NE(Name(box), nullptr);
    EXPECT_EQ(Name(box)->text, u"Rex");
    EXPECT_EQ(Name(box)->colour, kBlue);
    EXPECT_EQ(RowAfter(box, u"T1015063"), (Row{{u" Fido", kWhite}}));
    EXPECT_EQ(RowAfter(box, u"T1015022"), (Row{{u" 3", kWhite}}));
    EXPECT_EQ(RowAfter(box, u"T151020"), (Row{{u" 120 / 150", kWhite}}));
    // The second value against the level's measure: 45 of 300 is 15.0 %.
    EXPECT_EQ(RowAfter(box, u"T151021"), (Row{{u" 15.0%", kWhite}}));
    EXPECT_EQ(RowAfter(box, u"T1015003"), (Row{{c.spread, kWhite}}));
    EXPECT_EQ(RowAfter(box, u"T220035"), (Row{{u"77", kWhite}}));
  }
  EXPECT_EQ(Tooltip().noComparison, 1);
}

TEST_F(PetAndSectionItemLinesTest, RequiredLevelIsRedBelowItAndWhiteFromIt) {
  AddPet(kPet, 2);
  ItemData& item = Hover(kPet, 5, 0);
  item.ByteA = 1;
  // 11 and 12 lie on either side of the pet's byteC of 12, so the owner's level may equal the
  // required one.
  for (const auto& [level, colour] :
       {std::pair{10, kRed}, {11, kRed}, {12, kWhite}, {40, kWhite}}) {
    state_->Character().level = static_cast<uint8_t>(level);
    EXPECT_EQ(RowAfter(Draw(), u"T220006"), (Row{{u" 12", colour}})) << level;
  }
}

TEST_F(PetAndSectionItemLinesTest, KindTwoPetShowsThreeRowsAndTheClosingText) {
  PetRecord& pet = AddPet(kPet, 2);
  Hover(kPet, 5, 0).ByteA = 2;
  for (const auto& [u1, text] : {std::pair{1, u"T1015079"}, {2, u"T1015078"}, {0, u""}}) {
    // The item is level 2, yet the closing text follows the entry at index 0, so it belongs to the
    // pet and not to its level.
    pet.levelNtoU[7][0] = static_cast<uint16_t>(u1);
    const auto& box = Draw();
    EXPECT_NE(Find(box, u"T1015063"), nullptr);
    EXPECT_NE(Find(box, u"T220006"), nullptr);
    EXPECT_NE(Find(box, u"T1015022"), nullptr);
    EXPECT_EQ(Find(box, u"T151020"), nullptr);
    EXPECT_EQ(Find(box, u"T1015003"), nullptr);
    EXPECT_EQ(Find(box, u"T1015079") != nullptr, u1 == 1);
    EXPECT_EQ(Find(box, u"T1015078") != nullptr, u1 == 2);
    // With 0 there is no closing text, so Find would give null and must not be dereferenced.
    if (u1 != 0) {
      EXPECT_EQ(Find(box, text)->colour, kWhite);
    }
  }
  pet.byteD = 7;
  const auto& other = Draw();
  EXPECT_NE(Name(other), nullptr);
  EXPECT_EQ(Find(other, u"T1015063"), nullptr) << "only the name line for another kind";
}

TEST_F(PetAndSectionItemLinesTest, SourcesGiveTheirValuesAndTheOwnPetAddsTheWornBonus) {
  PetRecord& pet = AddPet(kPet, 1);
  // Level 1 and level 3 get clearly different maxima and measures, so each source below can be
  // told from the others by its rows.
  pet.levelK[0] = 90;
  pet.levelL[0] = 400;
  pet.levelK[2] = 150;
  // The item the own pet wears adds 25 to its maximum.
  constexpr int32_t kWorn = 9220101;
  ItemFileWriter file;
  ItemRecordWriter worn(15, kWorn, u"Collar");
  // The worn item is a section 15 record, and its value at offset 0x48 is what the own pet's
  // maximum gains.
  Put(worn, 15, 0x48, 25);
  file.Add(worn, 15);
  Load(file);
  jObject_PET* object = project_.GetPet(0);
  ASSERT_NE(object, nullptr);
  object->equipItemId = kWorn;
  object->stamina = 60;

  // Pocket 5: the copy's values, the maximum without the worn bonus.
  ItemData& item = Hover(kPet, 5, 2);
  // Pocket 5 takes level, value and measure from the item itself: 120 of 150 at level 3.
  item.ByteA = 3;
  item.ValuesA[0] = 120;
  item.ValuesA[1] = 30;
  const auto& pocket = Draw();
  EXPECT_EQ(RowAfter(pocket, u"T151020"), (Row{{u" 120 / 150", kWhite}}));
  EXPECT_EQ(RowAfter(pocket, u"T151021"), (Row{{u" 13.6%", kWhite}}));  // 30 / 220

  // The own pet (k 0): the state's level and value 1, value 2 from the pet object, the bonus.
  state_->Pockets().equipment[10] = item;
  Pet1State& own = state_->Pets().pet1State;
  own.level = 3;
  own.value = 101;
  const std::u16string ownName = u"Own";
  std::copy(ownName.begin(), ownName.end(), own.name);
  HoverItemPos.kind = 0;
  HoverItemPos.index = 10;
  const auto& worn0 = Draw();
  EXPECT_EQ(RowAfter(worn0, u"T1015063"), (Row{{u" Own", kWhite}}));
  // 101 comes from the pet state, and 175 is level 3's maximum of 150 plus the 25 of the worn
  // item.
  EXPECT_EQ(RowAfter(worn0, u"T151020"), (Row{{u" 101 / 175", kWhite}}));
  EXPECT_EQ(RowAfter(worn0, u"T151021"), (Row{{u" 27.3%", kWhite}}));  // 60 / 220

  // A kind with no rule (3): level 1 and level 1's values.
  state_->Pockets().pockets[2][5] = item;
  HoverItemPos.kind = 3;
  HoverItemPos.index = 5;
  const auto& other = Draw();
  EXPECT_EQ(RowAfter(other, u"T1015022"), (Row{{u" 1", kWhite}}));
  // Both values equal level 1's maximum and measure, so the item's 120 and 30 are ignored here and
  // the share is full.
  EXPECT_EQ(RowAfter(other, u"T151020"), (Row{{u" 90 / 90", kWhite}}));
  EXPECT_EQ(RowAfter(other, u"T151021"), (Row{{u" 100.0%", kWhite}}));
}

// The own equipment's pet slot shows another character's pet while one is shown: the player
// information window's entry, the previewed character's pet (with the own pet's wear in its
// maximum) or the messenger's character view's entry.
TEST_F(PetAndSectionItemLinesTest, AnotherCharactersPetShowsItsRecordsValues) {
  PetRecord& pet = AddPet(kPet, 1);
  pet.levelK[2] = 150;  // level 3: maximum 150, measure 220
  constexpr int32_t kWorn = 9220101;
  ItemFileWriter file;
  ItemRecordWriter worn(15, kWorn, u"Collar");
  Put(worn, 15, 0x48, 25);
  file.Add(worn, 15);
  Load(file);
  project_.GetPet(0)->equipItemId = kWorn;
  Pet1State& own = state_->Pets().pet1State;
  // The own pet is at level 1 with value 1, so a row that falls back to it cannot be mistaken for
  // another character's level 3 pet.
  own.level = 1;
  own.value = 1;
  state_->Pockets().equipment[10].itemId = kPet;
  CGUIDialog& messenger = Dialog(kMessengerUserInfoDialogId, 0, 0, 100, 100);
  StaticContentState& ui = GetStaticContentState();
  // Writes a pet's name, level and values at the record's places.
  const auto write = [](uint8_t* r, size_t name, const char* text, size_t level, size_t v1,
                        size_t v2, uint32_t value1, uint32_t value2) {
    std::memcpy(r + name, text, std::strlen(text));
    r[level] = 3;
    PutLe32(r + v1, value1);
    PutLe32(r + v2, value2);
  };
  write(GetStageState().CharacterInfoCopy.data(), 942, "Vee", 962, 964, 968, 111, 44);
  // 40 is slot 10 times 4 bytes, the place of the hovered slot among the item ids that start at
  // 16. The other two records add the same 40 to their own start.
  PutLe32(GetStageState().CharacterInfoCopy.data() + 16 + 40, kPet);
  write(ui.ViewedPlayerInfo.bytes.data(), 2556, "Pia", 2576, 2580, 2584, 112, 55);
  PutLe32(ui.ViewedPlayerInfo.bytes.data() + 628 + 40, kPet);
  write(g_MessengerViewState.record.data(), 950, "Max", 970, 972, 976, 113, 66);
  PutLe32(g_MessengerViewState.record.data() + 8 + 16 + 40, kPet);
  HoverItemPos.kind = 0;
  HoverItemPos.index = 10;

  struct Case {
    const char* where;
    uint8_t inspect, preview, messengerOpen;
    std::u16string name, value, share;
  };
  // The flags overlap on purpose: the information window wins over the preview, and the preview
  // over the messenger. The window's maximum stays 150, while the other two add the own pet's worn
  // 25. The shares are 44, 55 and 66 of 220.
  const Case cases[] = {
      {"information window", 1, 1, 1, u" Vee", u" 111 / 150", u" 20.0%"},
      {"preview", 0, 1, 1, u" Pia", u" 112 / 175", u" 25.0%"},
      {"messenger view", 0, 0, 1, u" Max", u" 113 / 175", u" 30.0%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ui.InspectSlotHover = c.inspect;
    ViewingOtherPlayer = c.preview;
    // The messenger view counts while its dialog is visible, which is why that dialog is created
    // without further controls.
    messenger.visible = c.messengerOpen;
    const auto& box = Draw();
    EXPECT_EQ(RowAfter(box, u"T1015063"), (Row{{c.name, kWhite}}));
    EXPECT_EQ(RowAfter(box, u"T1015022"), (Row{{u" 3", kWhite}}));
    EXPECT_EQ(RowAfter(box, u"T151020"), (Row{{c.value, kWhite}}));
    EXPECT_EQ(RowAfter(box, u"T151021"), (Row{{c.share, kWhite}}));
  }
  ui = StaticContentState{};
  g_MessengerViewState = MessengerViewState{};
}

// A pet item of a letter, over the letter window's received or sent item cell, shows the
// letter copy's own values (hovered at kind 3, a kind without a rule, it would show level 1);
// the second place's bonus word is the copy's there too.
TEST_F(PetAndSectionItemLinesTest, ALettersPetShowsTheLetterCopysValues) {
  // Level 3 has maximum 150 and measure 220, so the letter's 120 and 44 must read "120 / 150" and
  // 20.0 %.
  PetRecord& pet = AddPet(kPet, 1);
  pet.levelK[2] = 150;
  ItemData letter{};
  letter.itemId = kPet;
  letter.ByteA = 3;
  letter.ValuesA[0] = 120;
  letter.ValuesA[1] = 44;
  MessengerRecords& records = GetMessengerServer().Records();
  for (auto* entries : {&records.receivedLetterEntries, &records.sentLetterEntries}) {
    entries->assign(MessengerRecords::kLetterEntrySize, 0);
    // The attached item lies at the very start of a letter entry, so copying an ItemData over the
    // first bytes fills it in.
    std::memcpy(entries->data(), &letter, sizeof(ItemData));
  }
  // Both lists hold one entry, and index 0 makes it the letter shown in either window.
  GetMessengerWindowState().ShownReceivedLetter = 0;
  GetMessengerWindowState().ShownSentLetter = 0;
  Hover(kPet, 3, 5);
  // This draw has no letter cell under the mouse, so it gives the level 1 result that the letter
  // rule must replace below.
  EXPECT_EQ(RowAfter(Draw(), u"T1015022"), (Row{{u" 1", kWhite}}));
  CGUIDialog& panel = Dialog(kShoutItemSlotSecondDialogId, 0, 0, 100, 100);
  for (uint32_t id : {kShoutItemSlotReceivedCell, kShoutItemSlotSentCell}) {
    SCOPED_TRACE(id);
    CGUISlot* cell = nullptr;
    ASSERT_TRUE(panel.AddSlot(id, 0, 0, 0, 34, 34, 1, &cell));
    // The letter rule looks at the hovered control and not at HoverItemPos, which still says kind
    // 3, cell 5. Both the cell's own flag and the global pointer are set, as for a real hover.
    cell->mouseOver = 1;
    GUIHoverControl = cell;
    const auto& box = Draw();
    EXPECT_EQ(RowAfter(box, u"T1015022"), (Row{{u" 3", kWhite}}));
    EXPECT_EQ(RowAfter(box, u"T151020"), (Row{{u" 120 / 150", kWhite}}));
    EXPECT_EQ(RowAfter(box, u"T151021"), (Row{{u" 20.0%", kWhite}}));
    ItemTooltipCall call;
    call.containerKind = 23;  // a kind whose word is otherwise 0
    // The word is put into the call's item, the copy that the tooltip works on, and must come back
    // unchanged.
    call.item.ValuesA[0] = 0x7001;
    EXPECT_EQ(PetPackedWord(call, PetValues{}), 0x7001u);
    // The pointer is cleared after each round, so the second cell is tested on its own and no
    // pointer to a control outlives the test.
    GUIHoverControl = nullptr;
    cell->mouseOver = 0;
  }
  records.receivedLetterEntries.clear();
  records.sentLetterEntries.clear();
  GetMessengerWindowState() = MessengerWindowState{};
}

TEST_F(PetAndSectionItemLinesTest, LevelsWithoutARowAndAZeroMeasureShowZero) {
  PetRecord& pet = AddPet(kPet, 1);
  ItemData& item = Hover(kPet, 5, 0);
  item.ValuesA[0] = 5;
  item.ValuesA[1] = 45;
  // Level 0 would read index -1, and 11 and 255 lie past the table's end. The maximum, measure and
  // spread then count as 0, while the item's own value 5 is still shown.
  for (uint8_t level : {uint8_t{0}, uint8_t{11}, uint8_t{255}}) {
    item.ByteA = level;
    const auto& box = Draw();
    EXPECT_EQ(RowAfter(box, u"T151020"), (Row{{u" 5 / 0", kWhite}})) << int{level};
    EXPECT_EQ(RowAfter(box, u"T151021"), (Row{{u" 0.0%", kWhite}})) << int{level};
    EXPECT_EQ(RowAfter(box, u"T1015003"), (Row{{u" 0 ~ 0", kWhite}})) << int{level};
  }
  item.ByteA = 4;
  // Level 4 does have a row, but its measure is 0. The share must be given as 0.0 % without
  // dividing by it.
  pet.levelL[3] = 0;
  EXPECT_EQ(RowAfter(Draw(), u"T151021"), (Row{{u" 0.0%", kWhite}}));
}

TEST_F(PetAndSectionItemLinesTest, NamesOfTwentyBytesStopAtTheirField) {
  AddPet(kPet, 2);
  ItemData& item = Hover(kPet, 5, 0);
  item.ByteA = 1;
  std::memset(item.TextA, 'A', sizeof item.TextA);  // no zero byte in the field
  item.ByteA = 'Z';                                 // the byte after the field
  item.ByteA = 1;
  // The name has to end after 20 characters by the field's size alone, since no zero byte stops
  // it.
  EXPECT_EQ(RowAfter(Draw(), u"T1015063"), (Row{{u" " + std::u16string(20, u'A'), kWhite}}));
  // The other way round, a zero byte inside the field ends the name, and what follows it is
  // dropped.
  EXPECT_EQ(PetNameFromField("Bo\0xx"), u"Bo");
}

TEST_F(PetAndSectionItemLinesTest, NamedPetAndSkillRowFollowTheExtraValues) {
  AddPet(kPet, 1);
  AddPet(9210021, 1, u"Ancestor");  // the first record is not held across this append
  ItemData& item = Hover(kPet, 5, 6);
  item.ByteA = 1;
  // pocket5Extra runs alongside pocket 5, so the hovered cell 6 has its extra values at index 6.
  // The first value names another pet record.
  auto& extra = state_->Pockets().pocket5Extra[6];
  extra = {9210021, 0, 7};
  const auto& box = Draw();
  ASSERT_NE(Name(box), nullptr);
  // Format 1015321 with the name of the pet that the extra values point to; the hovered pet's own
  // name "Rex" is replaced, and the colour changes with it.
  EXPECT_EQ(Name(box)->text, u"pet of Ancestor");
  EXPECT_EQ(Name(box)->colour, 0xFFFF8040);
  EXPECT_EQ(Find(box, u"T1015037"), nullptr) << "no skill record for e2 0";
  extra = {9219999, 0, 7};  // no pet of that id
  // An id without a pet record leaves the ordinary name in place.
  EXPECT_EQ(Name(Draw())->text, u"Rex");
}

TEST_F(PetAndSectionItemLinesTest, SecondPlaceNamesRowsAndBonusRows) {
  PetRecord& pet = AddPet(9232112, 3, u"Bird");
  pet.kind = 1;  // CheckItemUse2 false
  ItemData& item = Hover(9232112, 5, 1);
  // A name that starts with a string id is replaced by that string. 1015322 is "Lucky" in the
  // table above, and the trailing x has no effect.
  Name20(item, "1015322x");
  item.ByteA = 2;
  item.ValuesA[1] = 21;
  // -1 is the expiry of an endless item. Together with the pet's kind of 1 it lets the bonus rows
  // from 1022084 on appear.
  item.ExpireTime = -1;
  // The packed word unpacks to 1, 17, 22, 6 and 3, the five numbers in the last three rows checked
  // below.
  item.ValuesA[0] = static_cast<int32_t>(0x00A2B0C3);
  const auto& box = Draw();
  EXPECT_EQ(Name(box)->text, u"Lucky");
  EXPECT_EQ(RowAfter(box, u"T1015063"), (Row{{u" Lucky", kWhite}}));
  EXPECT_EQ(RowAfter(box, u"T151021"), (Row{{u" 10.0%", kWhite}}));  // 21 / 210
  // Level 2 reads index 1: 110 from levelK, 51 from levelM, and 11, 21 and 31 from the first three
  // columns.
  EXPECT_EQ(RowAfter(box, u"T151020"), (Row{{u" +110", kWhite}}));
  EXPECT_EQ(RowAfter(box, u"T1015005"), (Row{{u" +51", kWhite}}));
  EXPECT_EQ(RowAfter(box, u"T1130148"), (Row{{u" +11", kWhite}}));
  EXPECT_EQ(RowAfter(box, u"T1130149"), (Row{{u" +21", kWhite}}));
  EXPECT_EQ(RowAfter(box, u"T1015036"), (Row{{u" +31", kWhite}}));
  EXPECT_EQ(RowAfter(box, u"T1022084"),
            (Row{{u" +1 \t\t\t", kWhite}, {u"T1022080", 0xFFB1A7FF}, {u" +17", kWhite}}));
  EXPECT_EQ(RowAfter(box, u"T1130150"),
            (Row{{u" +22\t", kWhite}, {u"T1022060", 0xFFB1A7FF}, {u" +6", kWhite}}));
  EXPECT_EQ(RowAfter(box, u"T1022082"), (Row{{u" +3", kWhite}}));

  // The cash-shop map shows the record's name in both places.
  GetStageState().CurrentTheme = 77;
  const auto& shop = Draw();
  EXPECT_EQ(Name(shop)->text, u"Bird");
  EXPECT_EQ(RowAfter(shop, u"T1015063"), (Row{{u" Bird", kWhite}}));
  GetStageState().CurrentTheme = 0;

  // A name starting with other characters shows itself; the state row follows message 709.
  Name20(item, "x1015322");
  // Value 2 gives the row with string 1015324. Value 4, tried next, has no such row.
  TooltipValue709 = 2;
  const auto& named = Draw();
  EXPECT_EQ(RowAfter(named, u"T1015063"), (Row{{u" x1015322", kWhite}}));
  ASSERT_NE(Find(named, u"T1015324"), nullptr);
  EXPECT_EQ(Find(named, u"T1015324")->colour, kYellow);
  TooltipValue709 = 4;
  EXPECT_EQ(Find(Draw(), u"T1015324"), nullptr);
}

TEST_F(PetAndSectionItemLinesTest, SecondPlaceBonusRowsNeedAnEndlessUnusableItemOrItem9232065) {
  AddPet(kSecondPet, 3);
  AddPet(9232065, 3);
  // Taken after both appends: a growing list moves its records.
  PetRecord& pet = const_cast<PetRecord&>(*GetItemDatabase().FindPet(kSecondPet));
  struct Case {
    int32_t id;
    int32_t expiry;
    uint16_t classCode;
    int16_t kind;
    bool rows;
  };
  // For an ordinary pet both conditions are needed: expiry -1 and a class other than 4. Item
  // 9232065 shows the rows with expiry 0 and class 4 as well.
  const Case cases[] = {
      {kSecondPet, -1, 1, 5, true}, {kSecondPet, -1, 4, 5, false}, {kSecondPet, 0, 1, 5, false},
      {9232065, 0, 4, 5, true},     {9232065, 0, 4, 23, false},
  };
  for (const Case& c : cases) {
    pet.kind = c.classCode;
    // Both records get the class code, so the same loop works whichever of the two the case
    // hovers.
    const_cast<PetRecord*>(GetItemDatabase().FindPet(9232065))->kind = c.classCode;
    ItemData& item = Hover(c.id, 5, 0);
    item.ByteA = 1;
    item.ExpireTime = c.expiry;
    // Hover has set the kind to 5, so a case's own kind has to be written after it.
    HoverItemPos.kind = c.kind;
    if (c.kind == 23) continue;  // the cash shop's grid: checked by the rule below
    EXPECT_EQ(Find(Draw(), u"T1022084") != nullptr, c.rows) << c.id << " " << c.expiry;
  }
  // Kind 23 (the cash shop's grid) takes its item from the call's id and unpacks word 0.
  pet.kind = 4;
  HoverItemPos.kind = 23;
  HoverItemPos.index = 0;
  Tooltip().DrawItemTooltip(9232065, 0, 0);
  ASSERT_FALSE(Tooltip().drawnBoxes.empty());
  // In pocket 5 this id shows the rows even though its word is 0, so it is kind 23 that keeps them
  // away here.
  EXPECT_EQ(Find(Tooltip().drawnBoxes[0].texts, u"T1022084"), nullptr);
}

// A pet offered in a trade shows the values of the level its offer entry holds, whatever the
// offer's own value words say, in both grids.
TEST_F(PetAndSectionItemLinesTest, APetInTheTradeGridsShowsItsLevelsValues) {
  AddPet(kPet, 1);  // level 3: value 1 = 120, measure 220
  InvenListBoxAdapter lists;
  // The grids reach the character's items through this port, which has to be set before they
  // handle the mouse.
  SetInvenListBoxPort(&lists);
  CGUIDialog& trade = Dialog(kTradeDialogId, 0, 300, 400, 200);
  CGUIInvenListBox* own = nullptr;
  CGUIInvenListBox* other = nullptr;
  ASSERT_TRUE(trade.AddInvenListBox(kTradeOwnGrid, 10, 10, 36, 36, 3, 4, &own));
  ASSERT_TRUE(trade.AddInvenListBox(kTradeOtherGrid, 200, 10, 36, 36, 3, 4, &other));
  trade.Refresh();
  // Entries 4 and 1 match the cells hovered below. The words 7 and 11 must not appear in the
  // tooltip: level 3 alone gives 120 of 120 and a full share.
  for (auto* offer : {&state_->Trade().tradeItemsA[4], &state_->Trade().tradeItemsB[1]}) {
    offer->itemId = kPet;
    offer->ByteA = 3;
    offer->ValuesA[0] = 7;
    offer->ValuesA[1] = 11;
  }
  struct Case {
    CGUIInvenListBox* grid;
    int32_t cell;
  };
  for (const Case& c : {Case{own, 4}, Case{other, 1}}) {
    SCOPED_TRACE(c.grid->id);
    // The remainder by the column count gives the cell's column and the quotient its row. Ten
    // pixels further in lies inside the cell.
    const int32_t x = c.grid->itemArea.left + 10 + (c.cell % c.grid->columns) * c.grid->cellWidth;
    const int32_t y = c.grid->itemArea.top + 10 + (c.cell / c.grid->columns) * c.grid->cellHeight;
    // The hover position comes from the grid's own mouse handling here and not from the test, and
    // the ASSERT below confirms that the intended cell was found.
    c.grid->HandleMouse(WM_MOUSEMOVE, x, y, 0, MakeLParam(x, y));
    GuiMouse.x = x;
    GuiMouse.y = y;
    ASSERT_EQ(HoverItemPos.index, c.cell);
    const auto& box = Draw();
    EXPECT_EQ(RowAfter(box, u"T1015022"), (Row{{u" 3", kWhite}}));
    EXPECT_EQ(RowAfter(box, u"T151020"), (Row{{u" 120 / 120", kWhite}}));
    EXPECT_EQ(RowAfter(box, u"T151021"), (Row{{u" 100.0%", kWhite}}));
    // The first grid would otherwise keep its hovered cell while the second one is tested.
    c.grid->hoverCell = -1;
  }
  // The adapter is a local object, so the global port must let go of it before the test ends.
  SetInvenListBoxPort(nullptr);
  state_->Trade() = OwnTrade{};
}

TEST_F(PetAndSectionItemLinesTest, PacketWordOfAnUnnamedPocketSlotKeepsTheCopy) {
  AddPet(kSecondPet, 3);
  ItemTooltipCall call;
  // Each possible source holds a different number, so the word returned tells where it came from:
  // 77 is the call's copy, 5 the pet values, 33 the pocket, and 44 and 55 the two trade offers.
  call.item.ValuesA[0] = 77;
  PetValues values;
  values.value1 = 5;
  struct Case {
    int32_t kind;
    int32_t slot;
    uint32_t word;
  };
  state_->Pockets().pockets[4][3].ValuesA[0] = 33;
  state_->Trade().tradeItemsA[3].ValuesA[0] = 44;  // the trade's own offer, entry 3
  state_->Trade().tradeItemsB[3].ValuesA[0] = 55;  // the other's offer
  // Kind 0 takes the pet values' word, and kinds 23 and 24 give 0. Pocket slots -1 and 72 and
  // trade slot 40 name no entry, so they must not be read and the call's copy stays. Kinds without
  // a rule, such as 10 and 999, keep it too.
  const Case cases[] = {{0, 3, 5},  {5, 3, 33}, {5, -1, 77}, {5, 72, 77}, {10, 3, 77}, {999, 3, 77},
                        {23, 3, 0}, {24, 3, 0}, {21, 3, 44}, {22, 3, 55}, {22, 40, 77}};
  for (const Case& c : cases) {
    call.containerKind = c.kind;
    call.slotIndex = c.slot;
    EXPECT_EQ(PetPackedWord(call, values), c.word) << c.kind << " " << c.slot;
  }
}

TEST_F(PetAndSectionItemLinesTest, SellPricesTruncateTheSinglePrecisionFifth) {
  // The factor is the single-precision 0.2, which is slightly above one fifth, and the fraction is
  // cut off. 999999999 times it is about 200000002.8, giving 200000002 where an exact fifth would
  // give 199999999. The product is not rounded to single precision, which could not hold that
  // result.
  for (const auto& [price, sell] : {std::pair{0xFFFFFFFFu, 858993471},
                                    {999999999u, 200000002},
                                    {1000u, 200},
                                    {0u, 0},
                                    {1u, 0},
                                    {5u, 1}})
    EXPECT_EQ(ItemSellPrice(price), sell) << price;
  AddPet(kPet, 1);
  Hover(kPet, 5, 0).ByteA = 1;
  Draw();
  const PetRecord* pet = GetItemDatabase().FindPet(kPet);
  EXPECT_EQ(pet->price, 0) << "Pet.etb never fills the price";
}

TEST_F(PetAndSectionItemLinesTest, MissingPetRecordQueuesNothingAndSetsTheFlag) {
  // The tooltip object is shared and may still carry a 1 from before, so the flag is cleared to
  // prove that this draw sets it.
  Tooltip().noComparison = 0;
  Hover(9210000, 5, 0);
  const auto& box = Draw();
  EXPECT_EQ(Name(box), nullptr);
  EXPECT_EQ(Tooltip().noComparison, 1);
}

// --- section 14 and section 11 -------------------------------------------------------------------

TEST_F(PetAndSectionItemLinesTest, PetHolderShowsTheHeldPetsGrowth) {
  ItemFileWriter file;
  ItemRecordWriter holder(14, 7830031, u"Cage");
  file.Add(holder, 14);
  file.Add(ItemRecordWriter(14, 7849011, u"Double cage"), 14);
  Load(file);
  PetRecord& pet = AddPet(kPet, 1, u"Kit");
  // Level 1 now takes 200 experience, so the 50 set below is 25 %.
  pet.levelJ[0] = 200;
  ItemData& item = Hover(7830031, 5, 0);
  // The second value names the pet held, ByteA is its level and the third value its experience.
  item.ValuesA[1] = kPet;  // pet id
  item.ByteA = 1;
  item.ValuesA[2] = 50;  // experience
  const auto& box = Draw();
  EXPECT_NE(Find(box, u"holds Kit"), nullptr);
  EXPECT_NE(Find(box, u"T1015022 1"), nullptr);
  EXPECT_NE(Find(box, u"grown 25.0"), nullptr);
  int icons = 0;
  for (const TooltipText& t : box)
    if (t.kind == Kind::kIcon) {
      // Both gauge icons carry the same whole percentage as the text "grown 25.0".
      EXPECT_EQ(t.percent, 25);
      ++icons;
    }
  EXPECT_EQ(icons, 2);

  // Level 2 counts the steps below it: (1250 - 200) of 1000.
  item.ByteA = 2;
  item.ValuesA[2] = 1250;
  // 1050 of 1000 is shown as 105.0: the number in the text is not held at 100.
  EXPECT_NE(Find(Draw(), u"grown 105.0"), nullptr);

  // The double holder shows its second place once that place names a pet or a level.
  ItemData& twin = Hover(7849011, 5, 1);
  twin.ValuesA[1] = kPet;
  twin.ByteA = 1;
  twin.ByteB = 3;  // second level without a second pet id
  const auto& empty = Draw();
  EXPECT_NE(Name(empty), nullptr);
  EXPECT_EQ(Find(empty, u"holds two Kit"), nullptr);
  twin.ByteB = 0;
  EXPECT_NE(Find(Draw(), u"holds two Kit"), nullptr);
}

TEST_F(PetAndSectionItemLinesTest, StatItemRowsUpgradeRowsAndTheClosingText) {
  ItemFileWriter file;
  ItemRecordWriter stat(11, 8718001, u"Ring");
  // Offset 0x44 feeds the row 1015096 and 0x4e the row 1015077. Fields left at 0 add no such row.
  Put(stat, 11, 0x44, 4);
  Put(stat, 11, 0x4e, 9);
  file.Add(stat, 11);
  file.Add(ItemRecordWriter(11, 8718004, u"Band"), 11);
  Load(file);
  ItemData& item = Hover(8718001, 2, 0);
  item.HeadValues[0] = 3;
  // The flag starts at 1, so the 0 checked below proves that drawing a section 11 item clears it.
  Tooltip().noComparison = 1;
  const auto& box = Draw();
  EXPECT_EQ(RowAfter(box, u"T1015096"), (Row{{u" 4", kWhite}}));
  EXPECT_EQ(RowAfter(box, u"T1015077"), (Row{{u" 9", kWhite}}));
  // The label 1015077 occurs twice: first the record's 9, then the upgrade row, where a byte of 3
  // is worth 300. skip 1 picks the second.
  EXPECT_EQ(RowAfter(box, u"T1015077", 1), (Row{{u" 300", kWhite}}));
  EXPECT_EQ(RowAfter(box, u"T1015094"), (Row{{u" 3", kWhite}}));
  EXPECT_EQ(Find(box, u"T1015289")->colour, kGreen);
  EXPECT_EQ(Tooltip().noComparison, 0);

  // 0x80 is -128 as a signed byte. Read as unsigned it would be 128 and add a large upgrade row.
  item.HeadValues[0] = static_cast<int8_t>(0x80);
  EXPECT_EQ(Count(Draw(), u"T1015077"), 1) << "a negative upgrade byte adds no row";
  Hover(8718004, 2, 1);
  // The closing text 1015289 follows the item id: 8718001 has it and 8718004 does not.
  EXPECT_EQ(Find(Draw(), u"T1015289"), nullptr);
}

// --- sections 19, 8, 12 and 18 -------------------------------------------------------------------

TEST_F(PetAndSectionItemLinesTest, SectionNineteenTimeRankAndHint) {
  ItemFileWriter file;
  // Level, timed mark, rank and time by their field numbers.
  ItemRecordWriter timed(19, 6800001, u"Scroll");
  // 3725 seconds are 62 full minutes and 5 seconds, shown as "62:05" without a change to hours.
  // Rank 2 gives string 101032, so the rank is added to 101030.
  timed.Field(3, 20).Field(9, 1).Field(10, 2).Field(11, 3725);
  file.Add(timed, 19);
  Load(file);
  ItemData& item = Hover(6800001, 1, 0);
  const auto& box = Draw();
  EXPECT_EQ(RowAfter(box, u"T1015282"), (Row{{u"20", kWhite}}));
  EXPECT_EQ(RowAfter(box, u"T1015283"), (Row{{u" 62:05", kWhite}}));
  EXPECT_EQ(RowAfter(box, u"T101030"), (Row{{u"T101032", 0xFF00AAFF}}));
  // The number shown is the item's count plus one: an untouched item gives 1, and a byte of 4
  // gives 5 under the label 1015286.
  EXPECT_EQ(RowAfter(box, u"T1015285"), (Row{{u"1 T1015472", kWhite}}));
  ASSERT_NE(Find(box, u"T1015287"), nullptr);
  EXPECT_EQ(Find(box, u"T1015287")->colour, 0xFFFFFF3C);
  EXPECT_EQ(Tooltip().noComparison, 1);

  // One level below the required 20 turns the number red, while the text stays the same.
  state_->Character().level = 19;
  item.HeadValues[1] = 4;
  const auto& lower = Draw();
  EXPECT_EQ(RowAfter(lower, u"T1015282"), (Row{{u"20", kRed}}));
  EXPECT_EQ(RowAfter(lower, u"T1015286"), (Row{{u"5 T1015472", kWhite}}));

  // A rank without its own text has no row at all.
  for (uint8_t rank : {uint8_t{0}, uint8_t{7}}) {
    auto* bytes = const_cast<uint8_t*>(GetItemDatabase().FindSectionBytes(19, 6800001));
    // Field 10 is the rank, at index 9 of the offsets. The loaded record is patched in place, so
    // the file need not be built again for each rank.
    bytes[GetItemSectionLayout(19).memoryOffset[9]] = rank;
    const auto& box2 = Draw();
    EXPECT_EQ(Find(box2, u"T101030"), nullptr) << int{rank};
    EXPECT_EQ(Count(box2, u" 62:05"), 1) << "the time row is not repeated";
  }
}

TEST_F(PetAndSectionItemLinesTest, SectionEightBasesOptionsAndClosingText) {
  ItemFileWriter file;
  ItemRecordWriter gear(8, 8650229, u"Charm");
  Put(gear, 8, 0x4e, 40);
  // Offset 0x42 is the gender in this section, and 2 differs from the character's 1, which makes
  // the name red and sets noComparison.
  Put(gear, 8, 0x42, 2);
  file.Add(gear, 8);
  file.Add(ItemRecordWriter(8, 8650228, u"Plain"), 8);
  ItemRecordWriter plus(8, 8699050, u"Plus");
  Put(plus, 8, 0x48, 7);
  file.Add(plus, 8);
  Load(file);
  ItemData& item = Hover(8650229, 1, 0);
  item.OptionBytes[0] = 2;
  item.OptionBytes[2] = 5;
  item.OptionBytes[3] = 1;
  const auto& box = Draw();
  EXPECT_EQ(Name(box)->colour, kRed);
  EXPECT_EQ(Tooltip().noComparison, 1) << "the other gender's item is not compared";
  EXPECT_NE(Find(box, u"T1015076 +40"), nullptr);
  // Options 0 and 2 share one row, with the yellow label 1015094 between their values. Option 3
  // starts a row of its own.
  EXPECT_EQ(RowAfter(box, u"T1015096"),
            (Row{{u" 2  ", kWhite}, {u"T1015094", kYellow}, {u" 5  ", kWhite}}));
  EXPECT_EQ(RowAfter(box, u"T1015070"), (Row{{u" 1  ", kWhite}}));
  EXPECT_EQ(Find(box, u"T1015289")->colour, kGreen);

  item.OptionBytes[19] = 1;
  item.OptionBytes[4] = 3;
  const auto& rare = Draw();
  EXPECT_EQ(Name(rare)->colour, kYellow);
  // The row shows the total of base 40 and option 3, then the added 3 again in red. The colour is
  // written as markup inside a single text, so the whole string is compared.
  EXPECT_NE(Find(rare, u"T151020 +43 {0xFFFF0000}+ 3{END}"), nullptr);

  Hover(8650228, 1, 1);
  // This plain item of the same section has no closing text.
  EXPECT_EQ(Find(Draw(), u"T1015289"), nullptr);
  Hover(8699050, 1, 2);
  const auto& band = Draw();
  EXPECT_EQ(RowAfter(band, u"T1015013"), (Row{{u"+7", kWhite}}));
  EXPECT_EQ(Count(band, u"+7"), 1) << "no green row without a text of its own";
}

TEST_F(PetAndSectionItemLinesTest, SectionTwelveStatsGenderAndFixedRows) {
  ItemFileWriter file;
  ItemRecordWriter wear(12, 9419003, u"Coat");
  Put(wear, 12, 0x42, 2);
  Put(wear, 12, 0x4c, 6);
  Put(wear, 12, 0x54, 1000);
  file.Add(wear, 12);
  Load(file);
  // The item file is already parsed here, as PutDescription needs a loaded record to write into.
  PutDescription(12, 9419003, u"Warm");
  Tooltip().noComparison = 1;
  Hover(9419003, 2, 0);
  const auto& box = Draw();
  EXPECT_EQ(Name(box)->colour, kRed);
  EXPECT_EQ(Tooltip().noComparison, 0);
  EXPECT_EQ(RowAfter(box, u"T1015095"), (Row{{u" 6", kWhite}}));
  // The stat behind this label is 0 in the record, and a zero stat gets no row.
  EXPECT_EQ(Find(box, u"T1015096"), nullptr);
  const auto texts = Texts(box);
  const auto at = [&](std::u16string_view t) {
    // A text that is not in the list gives the list's size, so a missing text on the left of a
    // comparison makes it fail.
    return std::find(texts.begin(), texts.end(), t) - texts.begin();
  };
  EXPECT_LT(at(u"T1072030"), at(u"T1010218"));
  EXPECT_LT(at(u"T1010220"), at(u"Warm"));
  ASSERT_NE(Find(box, u"Warm"), nullptr);
  EXPECT_EQ(Find(box, u"Warm")->colour, kGreen);
  state_->Character().sex = 2;
  // The record asks for gender 2. With the character changed to 2 the name goes from red to blue.
  EXPECT_EQ(Name(Draw())->colour, kBlue);
}

TEST_F(PetAndSectionItemLinesTest, SectionEighteenBonusesAndSpecialIds) {
  ItemFileWriter file;
  ItemRecordWriter main(18, 7510001, u"Gem");
  // The values at 0x7c and 0x44 are the bases 4 and 10 of the first two rows checked below.
  Put(main, 18, 0x7c, 4);
  Put(main, 18, 0x44, 10);
  Put(main, 18, 0x58, 5);
  file.Add(main, 18);
  ItemRecordWriter special(18, 7511054, u"Orb");
  Put(special, 18, 0x50, 12);
  file.Add(special, 18);
  Load(file);
  ItemData& gem = Hover(7510001, 1, 0);
  gem.HeadValues[0] = 1;
  gem.HeadValues[1] = 1;
  gem.HeadValues[6] = 2;
  gem.HeadValue = 7;
  const auto& box = Draw();
  // The base 4 and the upgrade's 0.5 are added into one number. The row is red because an upgrade
  // has a part in it.
  EXPECT_EQ(RowAfter(box, u"T1015095"), (Row{{u" +4.5", kRed}}));
  EXPECT_EQ(RowAfter(box, u"T1015096"), (Row{{u" 10", kWhite}}));
  // The text " 10" closes its own row, so used as a label it returns the row behind it.
  EXPECT_EQ(RowAfter(box, u" 10"), (Row{{u" +6", kRed}})) << "the bonus row follows";
  // The record's 5 at 0x58 less the item's HeadValue of 7 is -2, and the row shows it without
  // stopping at 0.
  EXPECT_EQ(RowAfter(box, u"T1080022"), (Row{{u" -2", kWhite}}));

  ItemData& orb = Hover(7511054, 1, 1);
  orb.HeadValues[0] = 1;
  orb.HeadValues[4] = 2;
  const auto& weighted = Draw();
  EXPECT_EQ(RowAfter(weighted, u"T1065126"), (Row{{u" 1680", kWhite}}));
  EXPECT_EQ(Count(weighted, u"T220035"), 2) << "stat g above 0 shows its row twice";
  orb.HeadValues[0] = -1;
  orb.HeadValues[4] = 1;
  // With the two upgrade bytes at -1 and 1, where 1 and 2 gave 1680, the row goes away entirely.
  EXPECT_EQ(Find(Draw(), u"T1065126"), nullptr);
}

// --- the level-bound equipment and the weapon accessories ----------------------------------------

TEST_F(PetAndSectionItemLinesTest, LevelEquipmentRowsOfTheFourSections) {
  ItemFileWriter file;
  file.Header(4, 2, 1);  // a positive upgrade bonus for section 22
  ItemRecordWriter hair(21, 7300001, u"Pin");
  Put(hair, 21, 0x42, 2);
  // The row 1015096 adds the item's option byte 3 to this 12 and shows 15.
  Put(hair, 21, 0x68, 12);
  Put(hair, 21, 0x44, 100);
  file.Add(hair, 21);
  ItemRecordWriter band(22, 7520001, u"Band");
  // In section 22 the offset 0x42 holds the required level and not the gender as in section 21, so
  // the same offset means 40 here and 2 above.
  Put(band, 22, 0x42, 40);
  file.Add(band, 22);
  ItemRecordWriter coat(25, 7530001, u"Coat");
  Put(coat, 25, 0x4d, 5);
  file.Add(coat, 25);
  Load(file);
  ItemData& pin = Hover(7300001, 2, 0);
  pin.OptionBytes[0] = 3;
  pin.HeadValues[9] = 2;
  const auto& box = Draw();
  EXPECT_EQ(Name(box)->colour, kRed);
  EXPECT_EQ(RowAfter(box, u"T1015096"), (Row{{u" 15", kWhite}}));
  EXPECT_EQ(RowAfter(box, u"T220035"), (Row{{u"100", kWhite}}));
  // The ninth upgrade byte is worth 28 a step, so 2 gives 56, added on a row with a text of its
  // own.
  EXPECT_NE(Find(box, u" +56"), nullptr);

  ItemData& item = Hover(7520001, 2, 1);
  const int8_t bytes[5] = {1, 0, 2, 0, 0};
  // Just the first five upgrade bytes are written; the rest stay 0 from Hover.
  std::copy(std::begin(bytes), std::end(bytes), item.HeadValues);
  item.OptionBytes[0] = 4;
  // 39 is one short of the band's 40, so the level row turns red. The name stays blue all the
  // same.
  state_->Character().level = 39;
  const auto& b22 = Draw();
  EXPECT_EQ(Name(b22)->colour, kBlue);
  EXPECT_EQ(RowAfter(b22, u"T1015077"), (Row{{u" 360", kRed}}));
  EXPECT_EQ(RowAfter(b22, u"T220006"), (Row{{u" 40", kRed}}));
  // Option 0 without a partner leaves its row open, and the single space closes it.
  EXPECT_EQ(RowAfter(b22, u"T1015096"), (Row{{u"4", kWhite}, {u" ", kWhite}}));

  ItemData& worn = Hover(7530001, 2, 2);
  worn.HeadValue = 7;
  worn.HeadValues[0] = 3;
  const auto& b25 = Draw();
  // As in section 18, this is the record's number less HeadValue: 5 - 7 = -2, here with the number
  // at 0x4d.
  EXPECT_EQ(RowAfter(b25, u"T1080022"), (Row{{u" -2", kWhite}}));
  ASSERT_NE(Find(b25, u"T1015096"), nullptr);
  EXPECT_EQ(Find(b25, u"T1015096")->colour, kRed);
  EXPECT_EQ(RowAfter(b25, u"T1015096"), (Row{{u"3", kRed}}));
}

TEST_F(PetAndSectionItemLinesTest, LevelEquipmentBonusRowsOfEachSection) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(21, 7300002, u"Clip"), 21);
  ItemRecordWriter badge(23, 7200001, u"Badge");
  Put(badge, 23, 0x44, 10);
  file.Add(badge, 23);
  file.Add(ItemRecordWriter(25, 7530002, u"Vest"), 25);
  file.Add(ItemRecordWriter(22, 7520002, u"Cord"), 22);
  Load(file);

  // Section 21 with the field 0: one red row of 28 per ninth upgrade byte.
  Hover(7300002, 2, 0).HeadValues[9] = 2;
  EXPECT_EQ(RowAfter(Draw(), u"T220035"), (Row{{u"56", kRed}}));

  // Section 23: the attack split with the ninth byte, and lowered by a negative one.
  ItemData& item23 = Hover(7200001, 2, 1);
  item23.HeadValues[9] = 1;
  // The first number is the total, 10 plus 28, and the red part repeats the share that the upgrade
  // has in it.
  EXPECT_EQ(RowAfter(Draw(), u"T220035"), (Row{{u"38", kWhite}, {u" +28", kRed}}));
  item23.HeadValues[9] = -1;
  const auto& lowered = Draw();
  // A negative byte is subtracted: 10 - 28 = -18. It gets no red part, and the text 1015573
  // appears as well.
  EXPECT_EQ(RowAfter(lowered, u"T220035"), (Row{{u"-18", kWhite}}));
  EXPECT_NE(Find(lowered, u"T1015573"), nullptr);

  // Section 25: option byte 4 with the field 0 shows 0 and the red +20 on one row.
  Hover(7530002, 2, 2).OptionBytes[4] = 2;
  // An option byte of 2 adds 20 here. The base is shown even at 0, because the row has a bonus to
  // carry.
  EXPECT_EQ(RowAfter(Draw(), u"T1015077"), (Row{{u"0", kWhite}, {u" +20", kRed}}));

  // Section 22's option pairs: o0 and o2 on one row, o3 alone on the next.
  ItemData& cord = Hover(7520002, 2, 3);
  cord.OptionBytes[0] = 5;
  cord.OptionBytes[2] = 7;
  cord.OptionBytes[3] = 9;
  const auto& pairs = Draw();
  EXPECT_EQ(RowAfter(pairs, u"T1015096"),
            (Row{{u"5", kWhite}, {u"T1015094", kYellow}, {u"7", kWhite}}));
  EXPECT_EQ(RowAfter(pairs, u"T1015070"), (Row{{u"9", kWhite}}));
  // The lone space is the piece that closes a row holding option 0 alone. Here option 2 has closed
  // it already.
  EXPECT_EQ(Find(pairs, u" "), nullptr) << "no open row is left";
}

TEST_F(PetAndSectionItemLinesTest, PackageCountSuffixFollowsTheBand) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(13, 9610001, u"Box"), 13);
  for (int32_t id : {8800000, 8800001, 8909998, 8909999})
    file.Add(ItemRecordWriter(6, id, u"I" + std::u16string(1, char16_t(u'0' + id % 10))), 6);
  Load(file);
  CashShopPackages shop;
  HoverItemPos.kind = 13;
  HoverItemPos.index = 0;
  // For kind 13 the hover position carries the item id in owner, since no pocket cell holds the
  // package.
  HoverItemPos.owner = 9610001;
  struct Case {
    int32_t id;
    int32_t count;
    std::u16string line;
  };
  // A count of 1 is written out for ids from 8800001 to 8909998 and left out at 8800000 and
  // 8909999, just outside. A count above 1 shows outside the band too, and 0 is left out even
  // inside it.
  const Case cases[] = {{8800000, 1, u"I0"}, {8800001, 1, u"I1x 1"}, {8909998, 1, u"I8x 1"},
                        {8909999, 1, u"I9"}, {8909999, 3, u"I9x 3"}, {8800001, 0, u"I1"}};
  for (const Case& c : cases) {
    shop.package = {};
    // lead is the number of entries in use, so entries behind it are not listed.
    shop.package.lead = 1;
    shop.package.entries[0] = {c.id, c.count, 0, 0, 0, 0, 0, 0};
    const auto& box = Draw();
    EXPECT_NE(Find(box, c.line), nullptr) << c.id << " x " << c.count;
  }
  // A package of count 0 shows its name in blue and its description only.
  shop.package = {};
  shop.usable = false;
  // The package is marked unusable, yet the name is not red: with no entries the usable check has
  // no effect on the colour.
  EXPECT_EQ(Name(Draw())->colour, kBlue);
}

TEST_F(PetAndSectionItemLinesTest, WeaponAccessoryAttackKindsAndOptions) {
  ItemFileWriter file;
  file.Header(9, 0, 12);  // upgrade byte 0 weighs 12
  ItemRecordWriter acc(16, 7410001, u"Tassel");
  // 0x4e and 0x50 hold the attack values for the two kinds of characters. Which one shows depends
  // on job1, tried below with 1 and 3.
  Put(acc, 16, 0x4e, 30);
  Put(acc, 16, 0x50, 8);
  file.Add(acc, 16);
  Load(file);
  WeaponAccRecord row;
  row.id = 7410001;
  row.permissions[0] = true;
  row.permissions[2] = true;
  // The permissions come from this global list and not from the item file. TearDown empties it.
  WeaponAccList().push_back(row);
  ItemData& item = Hover(7410001, 1, 0);
  item.HeadValues[0] = 1;
  state_->Character().job1 = 1;
  const auto& box = Draw();
  EXPECT_EQ(Name(box)->colour, kRed) << "no weapon worn";
  // The total is 30 plus one upgrade step of 12, followed by the 12 alone in red.
  EXPECT_EQ(RowAfter(box, u"T1015003"), (Row{{u" 42", kWhite}, {u" +12", kRed}}));
  // Permissions 0 and 2 give the strings 101002 and 101005, joined by a comma. The label queued
  // ends with a space, which is part of the match.
  EXPECT_EQ(RowAfter(box, u"T1130151 "), (Row{{u"T101002,T101005", kWhite}}));
  EXPECT_EQ(Find(box, u"T1074281")->colour, kGreen);

  state_->Character().job1 = 3;
  item.HeadValues[0] = 0;
  item.OptionBytes[2] = 4;
  const auto& alt = Draw();
  // An option byte above 0 makes the name yellow, even though still no weapon is worn.
  EXPECT_EQ(Name(alt)->colour, kYellow);
  EXPECT_EQ(Find(alt, u"T1015003"), nullptr);
  EXPECT_EQ(RowAfter(alt, u"T1015026"), (Row{{u" 8", kWhite}}));
  EXPECT_EQ(RowAfter(alt, u"T1130154"), (Row{{u" : 4", kWhite}}));

  // In the cash-shop map the shop's option block decides.
  CashShopPackages shop;
  shop.block[13] = 2;
  // The item's own options are back at 0, so the yellow name and the value 2 can come from the
  // shop's block alone.
  item.OptionBytes[2] = 0;
  item.OptionBytes[0] = 0;
  GetStageState().CurrentTheme = 77;
  const auto& cash = Draw();
  EXPECT_EQ(Name(cash)->colour, kYellow);
  EXPECT_EQ(RowAfter(cash, u"T1130156"), (Row{{u" : 2", kWhite}}));
}

// --- packages, look items and item 9800006 ---------------------------------------------------

TEST_F(PetAndSectionItemLinesTest, PackageDurationsJoinTheirPieces) {
  for (const auto& [seconds, text] :
       {std::pair{90061, u"1D1H1M"}, {3600, u"1H"}, {59, u""}, {86400 * 3 + 120, u"3D2M"}})
    EXPECT_EQ(PackageDurationText(seconds), text) << seconds;
}

TEST_F(PetAndSectionItemLinesTest, PackageLinesNameTheirItemsCountsAndDurations) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(13, 9620005, u"Bundle"), 13);
  file.Add(ItemRecordWriter(6, 8800001, u"Tonic"), 6);
  Load(file);
  CashShopPackages shop;
  shop.package.lead = 3;
  // The first value is the item, the second its count and the fourth the duration in seconds.
  shop.package.entries[0] = {8800001, 1, 0, 90061, 0, 0, 0, 0};
  // 59 seconds hold no full minute, so the brackets drawn for the duration stay empty.
  shop.package.entries[1] = {8090141, 2, 0, 59, 0, 30, 0, 0};
  shop.package.entries[2] = {0, 5, 0, 0, 0, 0, 0, 0};
  HoverItemPos.kind = 13;
  HoverItemPos.index = 7;
  HoverItemPos.owner = 9620005;
  const auto& box = Draw();
  // The record is fetched once per draw. The list asked for is 1, and the index is the one in
  // HoverItemPos.
  ASSERT_EQ(shop.asked.size(), 1u);
  EXPECT_EQ(shop.asked[0], (std::pair<int32_t, int32_t>{1, 7}));
  EXPECT_EQ(Name(box)->colour, kBlue);
  ASSERT_NE(Find(box, u"Tonicx 1"), nullptr);
  EXPECT_EQ(Find(box, u"Tonicx 1")->colour, kGreen);
  EXPECT_NE(Find(box, u"(1D1H1M)"), nullptr);
  EXPECT_NE(Find(box, u"x 30"), nullptr) << "the alternative number of 8090141";
  EXPECT_NE(Find(box, u"()"), nullptr);

  shop.usable = false;
  // This package has entries, so being unusable does turn its name red.
  EXPECT_EQ(Name(Draw())->colour, kRed);
  // A slot outside the list gives an empty package: blue, no entry line.
  HoverItemPos.index = 300;
  shop.asked.clear();
  const auto& outside = Draw();
  EXPECT_TRUE(shop.asked.empty());
  EXPECT_EQ(Name(outside)->colour, kBlue);
  EXPECT_EQ(Find(outside, u"Tonicx 1"), nullptr);
}

TEST_F(PetAndSectionItemLinesTest, LookItemsAndItem9800006) {
  ItemFileWriter file;
  ItemRecordWriter eyes(10, 9110001, u"Eyes");
  // Look items keep their gender at 0x42 as well: 2 against the character's 1 gives the red name.
  Put(eyes, 10, 0x42, 2);
  file.Add(eyes, 10);
  file.Add(ItemRecordWriter(9, 9010001, u"Hair"), 9);
  Load(file);
  Tooltip().noComparison = 0;
  HoverItemPos.kind = 13;
  HoverItemPos.owner = 9110001;
  const auto& box = Draw();
  EXPECT_EQ(Name(box)->colour, kRed);
  EXPECT_EQ(Tooltip().noComparison, 0) << "eyes leave the flag";
  HoverItemPos.owner = 9010001;
  EXPECT_EQ(Name(Draw())->colour, kBlue);
  EXPECT_EQ(Tooltip().noComparison, 1);
  // The hair item has just set the flag, so it is cleared again before the id without a record is
  // drawn.
  Tooltip().noComparison = 0;
  HoverItemPos.owner = 9000099;  // section 24 without a record
  EXPECT_EQ(Name(Draw()), nullptr);
  EXPECT_EQ(Tooltip().noComparison, 1);

  HoverItemPos.owner = 9800006;
  const auto& one = Draw();
  // No record with this id was loaded. The box still opens, with string 1046018 as its first text
  // and no name paragraph.
  EXPECT_EQ(Name(one), nullptr);
  ASSERT_FALSE(one.empty());
  const auto texts = Texts(one);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), u"T1046018");
  EXPECT_EQ(Find(one, u"T1046018")->colour, kGreen);
}

}  // namespace
}  // namespace vaelmoor::test
