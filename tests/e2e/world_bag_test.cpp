// The field role's bag: the items it starts with, its answers to the item move (108) and the
// item use (111) taken by the client's own state over the client's field link, the moves it
// refuses, and the icons the world draws for its items.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "field/field_request_sender.h"
#include "field_role_fixture.h"
#include "gamedata/item_database.h"
#include "gui/character_hud_ids.h"
#include "gui/field_request_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "net/char_select_messages.h"
#include "platform/window_messages.h"
#include "resources/effect_resources.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "stage/quick_bar_port.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "state/pocket_extension_port.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "ui/quick_slot_banks.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/ui_state.h"
#include "ui/ui_wiring.h"
#include "world/char_select_server.h"
#include "world/map_view.h"
#include "world/scene_project.h"
#include "world/world_bag.h"
#include "world/world_field_map.h"
#include "world/world_packs.h"
#include "world/world_pet.h"

namespace vaelmoor::world {
namespace {

std::vector<uint8_t> Move(uint8_t from, uint8_t from_cell, uint8_t to, uint8_t to_cell) {
  FieldMsg108 m;
  m.Init();
  m.SetU8(12, from);
  m.SetU8(13, from_cell);
  m.SetU8(14, to);
  m.SetU8(15, to_cell);
  return {m.data(), m.data() + FieldMsg108::kSize};
}

std::vector<uint8_t> Use(uint8_t pocket, uint8_t cell) {
  FieldMsg111 m;
  m.Init();
  m.SetU8(12, pocket);
  m.SetU8(13, cell);
  return {m.data(), m.data() + FieldMsg111::kSize};
}

uint16_t TypeOf(const std::vector<uint8_t>& m) {
  return GetLe16(m.data() + 2);
}

// The link test with the client's own state taking the role's messages.
class WorldBagLinkTest : public FieldRoleLinkTest {
 protected:
  void SetUp() override {
    FieldRoleLinkTest::SetUp();
    ClientCodePage = 949;
    state_.OnStageEnter();
    g_pMyInfoState = &state_;
    SetFieldOwnStatePort(&own_);
    SetQuickSlotsPort(&GetQuickSlotBanks());
  }
  void TearDown() override {
    if (role_ != nullptr) role_->Stop();
    ResetUiState();
    SetQuickSlotsPort(nullptr);
    SetFieldOwnStatePort(nullptr);
    g_pMyInfoState = nullptr;
    ClientCodePage = 0;
    FieldRoleLinkTest::TearDown();
    role_.reset();
  }
  // With `source` the role finds the entering character there, as the served world finds it in
  // the character-select server's slots.
  void Arrive(FieldRoleServer::CharacterSource source = nullptr) {
    role_ = std::make_unique<FieldRoleServer>(std::vector<uint16_t>{0}, "", 60000, settings_, 0);
    if (source) role_->SetCharacterSource(std::move(source));
    Connect(*role_);
    ASSERT_TRUE(Pump([&] { return role_->WaitForType(24, 0); })) << "no entry reply";
    SendArrival();
    ASSERT_TRUE(Pump([&] { return state_.Pockets().pockets[0][0].itemId != 0; }))
        << "no character items";
  }
  void Send(const std::vector<uint8_t>& m) {
    ASSERT_GT(GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size())), 0);
  }
  const ItemData& Cell(int32_t pocket, int32_t cell) const {
    return state_.Pockets().pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(cell)];
  }

  MyInfoState state_;
  StateFieldOwnState own_;
  std::unique_ptr<FieldRoleServer> role_;
};

TEST_F(WorldBagLinkTest, ThePotionsArriveInPocketThreesFirstCell) {
  Arrive();
  EXPECT_EQ(int32_t{Cell(3, 0).itemId}, settings_.field_potion);
  EXPECT_EQ(Cell(3, 0).Count, settings_.field_potion_count);
  EXPECT_EQ(Cell(3, 0).ExpireTime, -1) << "the world's items never expire";
  EXPECT_EQ(int32_t{Cell(3, 1).itemId}, 0);
}

// The summoned pet is worn in equipment slot 10, where the pet state bar and the pet window look
// its record up: without it their gauges, maximum HP and SP stay empty.
TEST_F(WorldBagLinkTest, TheSummonedPetIsWornInThePetSlot) {
  Arrive();
  ASSERT_GT(settings_.field_pet_id, 0);
  EXPECT_EQ(int32_t{state_.Pockets().equipment[WorldBag::kPetSlot].itemId}, settings_.field_pet_id);
  WorldSettings none = settings_;
  none.field_pet_id = 0;
  EXPECT_EQ(WorldBag(none).Equipment(WorldBag::kPetSlot), 0) << "no pet, nothing worn";
}

// The slots of the character-select server after the create request that `fields` describe.
std::array<CharListEntry, 12> CreatedSlots(const CreateCharacterFields& fields,
                                           const WorldSettings& settings) {
  auto slots = CharSelectTestServer::EmptySlots(settings);
  const auto create = BuildCreateRequest(fields, 1);
  const std::vector<uint8_t> answer = CharSelectTestServer::AnswerTo(
      std::vector<uint8_t>(create.begin(), create.end()), slots, settings);
  EXPECT_EQ(answer.size() > 12 ? answer[12] : -1, settings.create_result) << "not created";
  return slots;
}

// The fields keep a view of the name: the name outlives them (the tests pass literals).
CreateCharacterFields Creation(std::string_view name, uint32_t costume) {
  CreateCharacterFields f;
  f.name = name;
  f.gender = 2;
  f.eye_id = 9150944;
  f.hair_id = 9050324;
  f.weapon_id = 8010012;
  f.costume_id = costume;
  f.job_code = 1;
  return f;
}

// A character made through the create request enters with its creation's costume, hair and
// eyes in the equipment (100), where the bag's figure is dressed from, as the appearance (30)
// dresses the map's figure; the weapon stays the world's.
TEST_F(WorldBagLinkTest, TheCreatedCharactersEquipmentWearsTheCreationsCostume) {
  const CreateCharacterFields f = Creation("Walker", 8130012);
  const std::array<CharListEntry, 12> slots = CreatedSlots(f, settings_);
  Arrive([slots](const std::string& name) {
    return CharSelectTestServer::FindCharacter(slots, name);
  });
  const auto worn = [&](int32_t slot) {
    return static_cast<uint32_t>(
        int32_t{state_.Pockets().equipment[static_cast<size_t>(slot)].itemId});
  };
  EXPECT_EQ(worn(WorldBag::kCostumeSlot), f.costume_id);
  EXPECT_EQ(worn(WorldBag::kHairSlot), f.hair_id);
  EXPECT_EQ(worn(WorldBag::kEyesSlot), f.eye_id);
  EXPECT_EQ(worn(WorldBag::kWeaponSlot), static_cast<uint32_t>(settings_.field_weapon));
  const std::vector<uint8_t> appearance =
      FieldRoleServer::OwnAppearance(settings_, "Walker", 0, &slots[0]);
  EXPECT_EQ(GetLe32(appearance.data() + 100), worn(WorldBag::kCostumeSlot)) << "E1, the map's";
  EXPECT_EQ(GetLe32(appearance.data() + 80), worn(WorldBag::kHairSlot)) << "E4, the map's";
  EXPECT_EQ(GetLe32(appearance.data() + 96), worn(WorldBag::kEyesSlot)) << "E6, the map's";
  // Taken off, the costume goes into the bag as any item: the role answers with the items.
  Send(Move(0, WorldBag::kCostumeSlot, 1, 10));
  ASSERT_TRUE(Pump([&] { return Cell(1, 10).itemId != 0; })) << "no answer to the move";
  EXPECT_EQ(static_cast<uint32_t>(int32_t{Cell(1, 10).itemId}), f.costume_id);
  EXPECT_EQ(worn(WorldBag::kCostumeSlot), 0u);
}

// What the bag wears without a creation's choice: a character the source does not know, or one
// created without a costume, keeps the world's coat; a choice of no hair or eyes leaves those
// slots empty.
TEST(WorldBagTest, ACharacterWithoutACostumeKeepsTheWorldsCoat) {
  const WorldSettings& settings = GetWorldSettings();
  struct Case {
    const char* what;
    uint32_t costume, hair, eyes;
    int32_t want_costume, want_hair, want_eyes;
  };
  const Case cases[] = {
      {"a costume chosen", 8110012, 9050322, 9150942, 8110012, 9050322, 9150942},
      {"no costume chosen", 0, 9050322, 9150942, settings.field_dress, 9050322, 9150942},
      {"no hair or eyes", 8110012, 0, 0, 8110012, 0, 0},
  };
  for (const Case& c : cases) {
    CreateCharacterFields f = Creation("Heather", c.costume);
    f.hair_id = c.hair;
    f.eye_id = c.eyes;
    const std::array<CharListEntry, 12> slots = CreatedSlots(f, settings);
    const std::optional<CharListEntry> created =
        CharSelectTestServer::FindCharacter(slots, "Heather");
    ASSERT_TRUE(created.has_value()) << c.what;
    const WorldBag bag(settings, &*created);
    EXPECT_EQ(bag.Equipment(WorldBag::kCostumeSlot), c.want_costume) << c.what;
    EXPECT_EQ(bag.Equipment(WorldBag::kHairSlot), c.want_hair) << c.what;
    EXPECT_EQ(bag.Equipment(WorldBag::kEyesSlot), c.want_eyes) << c.what;
    EXPECT_EQ(bag.Equipment(WorldBag::kWeaponSlot), settings.field_weapon) << c.what;
  }
  const WorldBag unknown(settings);
  EXPECT_EQ(unknown.Equipment(WorldBag::kCostumeSlot), settings.field_dress);
  EXPECT_EQ(unknown.Equipment(WorldBag::kHairSlot), 0);
  EXPECT_EQ(unknown.Equipment(WorldBag::kEyesSlot), 0);
}

// The look preview's road starts in the bag: the dress ticket in pocket 3 and the first
// dress2 look in pocket 1, after the weapons.
TEST_F(WorldBagLinkTest, TheDressTicketAndTheFirstCoatArriveInTheBag) {
  Arrive();
  const auto ticket = static_cast<int32_t>(settings_.field_look_ticket_cell);
  EXPECT_EQ(int32_t{Cell(3, ticket).itemId}, settings_.field_look_ticket);
  EXPECT_EQ(Cell(3, ticket).Count, 1);
  const auto coat = static_cast<int32_t>(settings_.field_pocket1_items.size());
  EXPECT_EQ(int32_t{Cell(1, coat).itemId}, settings_.field_dress2_looks[0]);
  EXPECT_EQ(GetItemPocket(settings_.field_dress2_looks[0], 1), 1) << "a coat lies in pocket 1";
  EXPECT_EQ(GetItemPocket(settings_.field_look_ticket, 3), 3) << "the ticket lies in pocket 3";
}

// The look-change window's road starts in the bag too: its ticket in pocket 3.
TEST_F(WorldBagLinkTest, TheLookChangeTicketArrivesInPocketThree) {
  Arrive();
  const auto cell = static_cast<int32_t>(settings_.field_look_change_ticket_cell);
  EXPECT_EQ(int32_t{Cell(3, cell).itemId}, settings_.field_look_change_ticket);
  EXPECT_EQ(Cell(3, cell).Count, 1);
  EXPECT_EQ(GetItemPocket(settings_.field_look_change_ticket, 3), 3);
}

TEST_F(WorldBagLinkTest, TheAutoHuntTicketArrivesInPocketFourWithItsExpiry) {
  Arrive();
  EXPECT_EQ(int32_t{Cell(4, 0).itemId}, settings_.field_hunt_ticket);
  EXPECT_EQ(Cell(4, 0).ExpireTime, settings_.field_hunt_ticket_expiry);
  EXPECT_GE(Cell(4, 0).ExpireTime, 0) << "a ticket that expires at -1 would not count";
}

TEST_F(WorldBagLinkTest, AMoveWithinPocketOneChangesTheClientsBag) {
  Arrive();
  Send(Move(1, 1, 1, 4));
  ASSERT_TRUE(Pump([&] { return Cell(1, 4).itemId != 0; })) << "no pocket answer";
  EXPECT_EQ(int32_t{Cell(1, 4).itemId}, settings_.field_pocket1_items[1]);
  EXPECT_EQ(int32_t{Cell(1, 1).itemId}, 0);
  EXPECT_EQ(int32_t{Cell(1, 0).itemId}, settings_.field_pocket1_items[0]) << "the other cell stays";
  EXPECT_TRUE(role_->WaitForType(108, 1000)) << "the move is recorded";
}

TEST_F(WorldBagLinkTest, EquippingSwapsTheWornWeaponWithThePocketItem) {
  Arrive();
  Send(Move(1, 1, 0, 0));
  ASSERT_TRUE(Pump([&] { return state_.Pockets().equipment[0].itemId != settings_.field_weapon; }))
      << "no items answer";
  EXPECT_EQ(int32_t{state_.Pockets().equipment[0].itemId}, settings_.field_pocket1_items[1]);
  EXPECT_EQ(int32_t{Cell(1, 1).itemId}, settings_.field_weapon);
  EXPECT_EQ(int32_t{Cell(3, 0).itemId}, settings_.field_potion)
      << "the items message keeps the rest";
  // A sword swing would read the chosen cell as ammunition and refuse it.
  EXPECT_EQ(state_.Pockets().ammoSlot, -1) << "the items message names no ammunition";
}

TEST_F(WorldBagLinkTest, UsingAPotionTakesOneAndHeals) {
  // Hurt, so that the potion's whole heal shows.
  settings_.field_hp = settings_.field_max_hp / 5;
  Arrive();
  Send(Use(3, 0));
  ASSERT_TRUE(Pump([&] { return Cell(3, 0).Count == settings_.field_potion_count - 1; }))
      << "no pocket-3 answer";
  ASSERT_TRUE(Pump([&] { return state_.Stats().hp != settings_.field_hp; })) << "no gauges";
  EXPECT_EQ(state_.Stats().hp, settings_.field_hp + settings_.field_potion_heal);
  EXPECT_EQ(int32_t{Cell(3, 0).itemId}, settings_.field_potion);
  EXPECT_EQ(state_.Pockets().ammoSlot, -1) << "pocket 3's message names no ammunition";
}

// Pocket 5's first cell holds the world's pet at its level with the pet's name, and its tooltip
// over the client's own data names the pet, the required level, the level and the level's
// hit points and stamina (the table's third level row: a table of one level row reads 0 there).
TEST_F(WorldBagLinkTest, ThePocketFivePetShowsItsTooltipRows) {
  ASSERT_TRUE(WriteBytes("table/Pet.etb", PetTableBytes(settings_)));
  ASSERT_EQ(GetItemDatabase().LoadPetFile(u"table/Pet.etb"), 1);
  Arrive();
  ASSERT_TRUE(Pump([&] { return Cell(5, 0).itemId != 0; })) << "no pocket 5";
  EXPECT_EQ(int32_t{Cell(5, 0).itemId}, settings_.field_pocket5_pet);
  EXPECT_EQ(Cell(5, 0).ByteA, settings_.field_pocket5_pet_level);
  EXPECT_EQ(Cell(5, 0).ValuesA[0], settings_.field_pocket5_pet_value1);
  EXPECT_EQ(Cell(5, 0).ValuesA[1], settings_.field_pocket5_pet_value2);
  // The pet collars lie beside it.
  EXPECT_EQ(int32_t{Cell(5, 1).itemId}, settings_.field_pocket5_pet_gear[0]);
  EXPECT_EQ(int32_t{Cell(5, 2).itemId}, settings_.field_pocket5_pet_gear[1]);

  test::StringTableFixture strings({1015063, 220006, 1015022, 151020, 151021});
  jProject project;
  project.mapView = std::make_unique<jMapView>();
  g_pProject = &project;
  HoverItemPos.kind = 5;
  HoverItemPos.index = 0;
  CItemTooltip& tooltip = GetItemTooltip();
  tooltip.DrawHoverTooltip();
  g_pProject = nullptr;
  HoverItemPos.Clear();
  ASSERT_FALSE(tooltip.drawnBoxes.empty());
  const auto& texts = tooltip.drawnBoxes[0].texts;
  auto after = [&](std::u16string_view label) -> std::u16string {
    for (size_t i = 0; i + 1 < texts.size(); ++i)
      if (texts[i].text == label) return texts[i + 1].text;
    return u"(none)";
  };
  EXPECT_EQ(after(u"T1015063"), u" Moss");
  EXPECT_EQ(after(u"T220006"), u" 0");
  EXPECT_EQ(after(u"T1015022"), u" 3");
  EXPECT_EQ(after(u"T151020"), u" 120 / 150");
  EXPECT_EQ(after(u"T151021"), u" 37.5%");
  GetItemDatabase().pets.Clear();
}

TEST(WorldBagTest, TheLastPotionEmptiesItsCellAndAnEmptyCellAnswersNothing) {
  WorldSettings settings;
  settings.field_potion_count = 1;
  settings.field_hp = settings.field_max_hp - 10;
  WorldBag bag(settings);
  const auto answers = bag.AnswerUse(Use(3, 0));
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(TypeOf(answers[0]), 104);
  EXPECT_EQ(TypeOf(answers[1]), 81);
  EXPECT_EQ(bag.At(3, 0).id, 0);
  EXPECT_EQ(bag.hp(), settings.field_max_hp) << "healing stops at the maximum";
  EXPECT_TRUE(bag.AnswerUse(Use(3, 0)).empty());
}

TEST(WorldBagTest, MovesOutsideTheBagAcrossPocketsOrFromEmptyCellsAreNotAnswered) {
  const WorldSettings settings;
  struct Case {
    std::vector<uint8_t> message;
    const char* why;
  } cases[] = {
      {Move(1, 0, 2, 0), "two pockets"},
      {Move(1, 72, 1, 0), "a cell past the pocket"},
      {Move(1, 0, 1, 72), "a target past the pocket"},
      {Move(0, 25, 1, 3), "an equipment slot past the 25"},
      {Move(6, 0, 1, 0), "the warehouse"},
      {Move(1, 9, 1, 0), "an empty source"},
      {Move(0, 0, 0, 1), "equipment to equipment"},
      {Move(1, 0, 1, 4), "a short message"},
  };
  cases[std::size(cases) - 1].message.resize(15);
  for (const Case& c : cases) {
    WorldBag bag(settings);
    EXPECT_TRUE(bag.AnswerMove(c.message).empty()) << c.why;
    EXPECT_EQ(bag.At(1, 0).id, settings.field_pocket1_items[0]) << c.why;
  }
  WorldBag bag(settings);
  EXPECT_TRUE(bag.AnswerUse(Use(1, 0)).empty()) << "only pocket 3 is used";
  EXPECT_TRUE(bag.AnswerUse(Use(3, 200)).empty());
}

TEST(WorldBagTest, TakingOffMovesTheWeaponIntoTheChosenCell) {
  const WorldSettings settings;
  WorldBag bag(settings);
  const auto answers = bag.AnswerMove(Move(0, 0, 1, 5));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(TypeOf(answers[0]), 100);
  EXPECT_EQ(bag.Equipment(0), 0);
  EXPECT_EQ(bag.At(1, 5).id, settings.field_weapon);
  EXPECT_EQ(bag.At(1, 5).count, 1);
}

// The generator's icon packs load as the loading chapter loads them, and each of the world's
// items has a drawn icon of its own.
class WorldItemIconTest : public test::ScratchDirTest {
 protected:
  void TearDown() override {
    ReleaseEffectResources();
    ResetResourcesState();
  }
};

TEST_F(WorldItemIconTest, EveryItemOfTheWorldHasADrawnIcon) {
  const WorldSettings& settings = GetWorldSettings();
  for (const WorldFile& file : LoadingChapterFiles())
    ASSERT_TRUE(WriteBytes(file.path, file.bytes));
  ClearPathCache();
  CreateEffectResources();
  ASSERT_TRUE(
      LoadItemIconGroup(0, u"./data/OBJ/Item/DP_weapon.csp", u"./data/OBJ/Item/itemicon.cmo"));
  ASSERT_TRUE(
      LoadItemIconGroup(16, u"./data/OBJ/Item/DP_spend.csp", u"./data/OBJ/Item/itemicon.cmo"));
  std::vector<const jSpriteFrame*> frames;
  for (int32_t id : {8010001, 8010002, kFieldNpcWeapons[0].first, kFieldNpcWeapons[1].first,
                     settings.field_potion, settings.field_buff_item, settings.field_mission_token,
                     settings.field_mission_panel_prize}) {
    jSprite* icon = GetItemIconSprite(id);
    ASSERT_NE(icon, nullptr) << id;
    const jSpriteFrame* frame = SpriteSet::GetFrame(icon, 0);
    ASSERT_NE(frame, nullptr) << id;
    frames.push_back(frame);
  }
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_NE(frames[i], frames[0]);
}

// The creation's costumes have their icons in the costumes' pack, each its own picture (a coat
// in the shade it wears on the figure), so that the bag's costume slot shows the one worn.
TEST_F(WorldItemIconTest, EveryCostumeOfTheCreationHasAnIconOfItsOwn) {
  for (const WorldFile& file : LoadingChapterFiles())
    ASSERT_TRUE(WriteBytes(file.path, file.bytes));
  ClearPathCache();
  CreateEffectResources();
  ASSERT_TRUE(
      LoadItemIconGroup(1, u"./data/OBJ/Item/DP_dress.csp", u"./data/OBJ/Item/itemicon.cmo"));
  ASSERT_FALSE(CreationCostumeIds().empty());
  std::vector<const jSprite*> icons;
  for (uint32_t id : CreationCostumeIds()) {
    jSprite* icon = GetItemIconSprite(static_cast<int32_t>(id));
    ASSERT_NE(icon, nullptr) << id;
    ASSERT_NE(SpriteSet::GetFrame(icon, 0), nullptr) << id;
    EXPECT_EQ(std::count(icons.begin(), icons.end(), icon), 0) << id << " shares an icon";
    icons.push_back(icon);
  }
}

}  // namespace
}  // namespace vaelmoor::world

namespace vaelmoor::world {
namespace {

// The potion's road with the client's own bag grid and quick-slot bar over the link: picked
// from pocket 3 and dropped on the bar's second cell (168 recorded by the role), then used with
// a right click (111), after which the role's pocket answer leaves four in the stack the cell
// shows.
TEST_F(WorldBagLinkTest, APotionDroppedOnTheBarAndUsedFromTheBag) {
  InstallUi();
  GetQuickSlotBanks().Clear();
  Arrive();
  ASSERT_TRUE(Pump([&] { return Cell(3, 0).itemId == settings_.field_potion; }));
  // The arrival's quick-slot list (the aura skill in the bar's second cell) comes after the items:
  // on a loaded machine it could otherwise land after the drop and replace the potion.
  ASSERT_TRUE(Pump([&] {
    return GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, 1).itemId == settings_.field_aura_skill;
  })) << "no quick-slot list";
  CGUIDialog bag;
  bag.id = kInventoryDialogId;
  bag.width = 300;
  bag.height = 500;
  bag.visible = 1;
  for (uint32_t k = 0; k < 5; ++k)
    bag.AddRadioButton(kInventoryPocket1Tab + k, 5, 0, 0, nullptr, 0, 1, k == 2 ? 1 : 0, nullptr);
  CGUIInvenListBox* list = nullptr;
  ASSERT_TRUE(bag.AddInvenListBox(kInventoryGrid, 15, 257, 37, 37, 6, 4, &list));
  list->width = 226;
  bag.Refresh();
  CGUIDialog bar;
  bar.id = kQuickSlotDialogId;
  bar.width = 350;
  bar.height = 80;
  bar.visible = 1;
  bar.AddSlot(kQuickSlotFirstCell + 1, 43, 43, 0, 34, 34, 0, nullptr);
  GUIManager.dialogList.Add(&bag);
  GUIManager.dialogList.Add(&bar);
  const int32_t x = list->itemArea.left + 10, y = list->itemArea.top + 10;

  list->HandleMouse(WM_LBUTTONDOWN, x, y, 0, MakeLParam(x, y));
  EXPECT_EQ(int32_t{HeldItemRef.itemId}, settings_.field_potion) << "picked up from pocket 3";
  bar.GetSlot(kQuickSlotFirstCell + 1)->HandleMouse(WM_LBUTTONDOWN, 0, 0, 0, 0);
  list->HandleMouse(WM_RBUTTONDOWN, x, y, 0, MakeLParam(x, y));
  const bool used = Pump([&] { return Cell(3, 0).Count == settings_.field_potion_count - 1; });
  const QuickSlotEntry entry = GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, 1);
  GUIManager.dialogList.RemoveAll();
  // What InstallUi put in for the grid and the cells.
  SetInvenListBoxPort(nullptr);
  SetSlotControlPort(nullptr);
  SetQuickBarPort(nullptr);
  SetPocketExtensionPort(nullptr);
  ASSERT_TRUE(used) << "the role's pocket answer";

  std::vector<std::vector<uint8_t>> quick, use;
  for (const ReceivedMessage& m : role_->Messages()) {
    if (m.connection == 0 || !m.well_framed || m.payload.size() < 16) continue;
    const uint16_t type = GetLe16(m.payload.data() + 2);
    if (type == 168) quick.push_back(m.payload);
    if (type == 111) use.push_back(m.payload);
  }
  ASSERT_EQ(quick.size(), 1u);
  EXPECT_EQ(std::vector<uint8_t>(quick[0].begin() + 12, quick[0].begin() + 25),
            (std::vector<uint8_t>{0, 0, 1, 0, 0x0B, 0x47, 0x86, 0, 3, 0, 0, 0, 0}));
  ASSERT_EQ(use.size(), 1u);
  EXPECT_EQ(use[0][12], 3);
  EXPECT_EQ(use[0][13], 0);
  EXPECT_EQ(int32_t{entry.itemId}, settings_.field_potion);
  EXPECT_EQ(entry.pocket, 3);
  EXPECT_EQ(entry.slot, 0);
  EXPECT_EQ(Cell(3, entry.slot).Count, 4) << "the count the cell shows";
}

}  // namespace
}  // namespace vaelmoor::world

namespace vaelmoor::world {
namespace {

// The blade's staff moved within pocket 1 with the client's own grid: picked from cell 1,
// dropped on cell 4; the role records the move and the client's bag shows it in cell 4.
TEST_F(WorldBagLinkTest, TheStaffMovedWithTheClientsGridLandsInCellFour) {
  InstallUi();
  FieldRequestSender requests;
  SetFieldRequestPort(&requests);
  Arrive();
  CGUIDialog bag;
  bag.id = kInventoryDialogId;
  bag.width = 300;
  bag.height = 500;
  bag.visible = 1;
  for (uint32_t k = 0; k < 5; ++k)
    bag.AddRadioButton(kInventoryPocket1Tab + k, 5, 0, 0, nullptr, 0, 1, k == 0 ? 1 : 0, nullptr);
  CGUIInvenListBox* list = nullptr;
  ASSERT_TRUE(bag.AddInvenListBox(kInventoryGrid, 15, 257, 37, 37, 6, 4, &list));
  list->width = 226;
  bag.Refresh();
  GUIManager.dialogList.Add(&bag);
  const auto press = [&](int32_t cell) {
    const int32_t x = list->itemArea.left + cell * 37 + 10, y = list->itemArea.top + 10;
    list->HandleMouse(WM_LBUTTONDOWN, x, y, 0, MakeLParam(x, y));
  };
  press(1);
  EXPECT_EQ(int32_t{HeldItemRef.itemId}, settings_.field_pocket1_items[1]);
  press(4);
  const bool moved = Pump([&] { return Cell(1, 4).itemId == settings_.field_pocket1_items[1]; });
  GUIManager.dialogList.RemoveAll();
  SetFieldRequestPort(nullptr);
  SetInvenListBoxPort(nullptr);
  SetSlotControlPort(nullptr);
  SetQuickBarPort(nullptr);
  SetPocketExtensionPort(nullptr);
  ASSERT_TRUE(moved) << "the role's pocket answer";
  EXPECT_EQ(int32_t{Cell(1, 1).itemId}, 0);
  std::vector<uint8_t> body;
  for (const ReceivedMessage& m : role_->Messages())
    if (m.connection != 0 && m.well_framed && m.payload.size() >= 20 &&
        GetLe16(m.payload.data() + 2) == 108)
      body.assign(m.payload.begin() + 12, m.payload.begin() + 20);
  EXPECT_EQ(body, (std::vector<uint8_t>{1, 1, 1, 4, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace vaelmoor::world
