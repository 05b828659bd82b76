// The stage picture as the real client shows it on the sample map: the dialogs built by
// BuildGameDialogs from the world's interface sprites, the map entered through the stage's own
// map change, the world's hit sparks and the window keys through the stage's key pass.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>

#include "app/config_files.h"
#include "app/main_window.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "features/cash_shop/cash_shop.h"
#include "features/cash_shop/cash_shop_catalogue.h"
#include "features/cash_shop/cash_shop_messages.h"
#include "features/cash_shop/cash_shop_state.h"
#include "features/encyclopedia/monster_dictionary.h"
#include "field/field_message_registry.h"
#include "field_role_fixture.h"
#include "gamedata/startup_data.h"
#include "gui/character_hud_ids.h"
#include "gui/chat_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/free_warp_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/menu_ids.h"
#include "gui/minimap_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/quest_call_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/title_nickname_ids.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/wide_text.h"
#include "platform/window_messages.h"
#include "scripting/npc_script_registry.h"
#include "scripting/scripting_state.h"
#include "stage/my_stage_title_list.h"
#include "stage/stage_state.h"
#include "stage/title_rows.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/message_box_reply_state.h"
#include "world/world_cash_shop.h"
#include "world/world_generator.h"

namespace vaelmoor::world {
namespace {

class FieldRoleStageHudTest : public FieldRoleStageTest {
 protected:
  void SetUp() override {
    FieldRoleStageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldStage());
    for (int i = 0; i < 5; ++i) Frame({});
  }
  void TearDown() override {
    LeaveWorldStage();
    FieldRoleStageTest::TearDown();
  }
  static std::set<uint32_t> VisibleDialogs() {
    std::set<uint32_t> ids;
    for (const auto* list : {&GUIManager.hudList, &GUIManager.dialogList})
      for (int32_t i = 0; i < list->GetSize(); ++i)
        if (const CGUIDialog* d = list->GetAt(i); d != nullptr && d->visible != 0)
          ids.insert(d->id);
    return ids;
  }
  static bool Shown(uint32_t id) {
    const CGUIDialog* d = FindDialog(id);
    return d != nullptr && d->visible != 0;
  }
  // A press of one key as the window gets it: the key's messages through the window procedure
  // around a poll with the key down, then a poll with nothing held.
  void Tap(uint8_t key, char letter) {
    MainWndProc(WM_KEYDOWN, static_cast<uint64_t>(letter), 0);
    MainWndProc(WM_CHAR, static_cast<uint64_t>(letter - 'A' + 'a'), 0);
    Frame({key});
    MainWndProc(WM_KEYUP, static_cast<uint64_t>(letter), 0);
    Frame({});
  }
};

TEST_F(FieldRoleStageHudTest, OnEntryTheHudAndTheQuestPanelShowAndNothingElse) {
  // The HUD bars, the quick slots, the chat area, the menu bar, the game-information panel, the
  // minimap and, below it, the panel of quests under way; the orb window on the HUD's right edge;
  // the soul icon window under the character information, shown from the start.
  const std::set<uint32_t> expected = {
      kIconBarDialogId,       kSkillIconStripDialogId, kBuffBarDialogId,  kChatWindowDialogId,
      kChatFilterBarDialogId, kQuickSlotDialogId,      kExpBarDialogId,   kMainMenuBarDialogId,
      kGameInfoTabDialogId,   kCharacterInfoDialogId,  kSoulIconDialogId, kMinimapDialogId,
      kQuestCallDialogId,     kOrbSlotDialogId};
  EXPECT_EQ(VisibleDialogs(), expected);
  // With no quest under way the panel says so in the world's words.
  const auto* list = dynamic_cast<const CGUIListBox*>(
      FindDialog(kQuestCallDialogId)->GetControlById(kQuestCallList));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetItemCount(), 5);
  for (int32_t row = 0; row < 4; ++row) EXPECT_EQ(std::u16string(list->GetItem(row)->text), u"");
  EXPECT_EQ(std::u16string(list->GetItem(4)->text), u"No quests yet.");
}

TEST_F(FieldRoleStageHudTest, TheHitSparksOfTheWorldEndWithTheirMotion) {
  ASSERT_NE(player_, nullptr);
  // The hit sparks' packs, which the system dialogs' build loads once the world's files are there.
  ASSERT_TRUE(LoadSpriteIntoEx(40, u"./data/OBJ/effect/normal.csp", u"./data/OBJ/effect/normal.cmo",
                               false));
  ASSERT_TRUE(LoadSpriteIntoEx(41, u"./data/OBJ/effect/normal1.csp",
                               u"./data/OBJ/effect/normal1.cmo", false));
  const auto x = static_cast<int32_t>(player_->GetX());
  const auto y = static_cast<int32_t>(player_->GetY());
  for (int32_t kind : {2001, 2002}) {
    SCOPED_TRACE(kind);
    jObject_Effect* spark =
        GetSkillEffectSpawnPort().SpawnHitEffect(MyCharacterId, kind, x, y - 30, 1, 1, 0, 1);
    ASSERT_NE(spark, nullptr) << "the world has no art for the spark";
    // The world's spark is one picture shown for four frames.
    EXPECT_TRUE(Frames([&] { return spark->inUse == 0; }, 12)) << "the spark stays on screen";
  }
}

TEST_F(FieldRoleStageHudTest, TheWindowKeysOfTheDefaultKeyMapToggleTheirWindows) {
  // I opens the inventory and D the skill window; K is bound to nothing by default.
  struct Case {
    uint8_t key;
    char letter;
    uint32_t window;
  };
  for (const Case& c : {Case{DIK_I, 'I', kInventoryDialogId}, Case{DIK_D, 'D', kSkillDialogId}}) {
    SCOPED_TRACE(c.window);
    ASSERT_FALSE(Shown(c.window));
    Tap(c.key, c.letter);
    EXPECT_TRUE(Shown(c.window)) << "the key did not open its window";
    Tap(c.key, c.letter);
    EXPECT_FALSE(Shown(c.window)) << "the key did not close its window";
  }
  const std::set<uint32_t> before = VisibleDialogs();
  Tap(DIK_K, 'K');
  EXPECT_EQ(VisibleDialogs(), before);
}

// The stage with the title table loaded before the dialogs' build, as the client's start-up
// loads it.
class FieldRoleTitleWindowTest : public FieldRoleStageTest {
 protected:
  void SetUp() override {
    FieldRoleStageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldStage(true));
  }
  void TearDown() override {
    LeaveWorldStage();
    FieldRoleStageTest::TearDown();
  }
};

// The role's title list (928) at the arrival reaches the stage's handler: the title window's
// list, hidden by its build, shows one row per world title under its name, the held ones in
// their grade's colour, the others grey, and the window shows the points.
TEST_F(FieldRoleTitleWindowTest, TheRolesTitleListFillsAndShowsTheTitleWindowsRows) {
  const std::vector<WorldTitle>& titles = settings_.field_titles;
  ASSERT_TRUE(Frames([&] { return GetStageState().TitleRows.size() == titles.size(); }, 400))
      << "no title list from the role: " << GetStageState().TitleRows.size() << " rows, points "
      << GetStageState().TitlePoints;
  const CGUIDialog* window = FindDialog(kTitleNickNameDialogId);
  ASSERT_NE(window, nullptr);
  const CGUIListControl* list = window->GetListControl(kTitleNickNameList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->visible, 1);
  ASSERT_EQ(list->GetRowCount(), static_cast<int32_t>(titles.size()));
  for (size_t k = 0; k < titles.size(); ++k) {
    SCOPED_TRACE(titles[k].name);
    const ListControlRow* row = list->GetRow(static_cast<int32_t>(k));
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->cells.empty());
    EXPECT_EQ(row->cells[0], Utf8ToUtf16(titles[k].name));
    EXPECT_EQ(std::u16string(GetStageState().TitleRows[k].name), Utf8ToUtf16(titles[k].name));
    EXPECT_EQ(row->colour, TitleRowColour(titles[k].status, titles[k].grade));
  }
  EXPECT_EQ(list->GetRow(2)->colour, 0xFF7F7F7Fu) << "the title not held is grey";
  EXPECT_EQ(GetStageState().TitlePoints, settings_.field_title_points);
  const CGUIStatic* points = window->GetStatic(kTitleNickNamePoints);
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(std::u16string(points->text), u"1,250");
}

// The main menu's shop button asks its question; its yes moves the character to the shop map,
// where the shop opens on the catalogue the role sent.
TEST_F(FieldRoleStageHudTest, TheShopQuestionsYesMovesToTheShopMapWhereTheShopOpens) {
  CGUIDialog* bar = FindDialog(kMainMenuBarDialogId);
  ASSERT_NE(bar, nullptr);
  CGUIControl* button = bar->GetControlById(kMenuSoulShopButton);
  ASSERT_NE(button, nullptr);
  bar->SendEvent(kGuiEventClicked, 1, button);
  ASSERT_EQ(CurrentMessageBoxKind, 37523);
  CGUIControl* yes = SystemMessageDialog.GetControlById(37026);
  ASSERT_NE(yes, nullptr);
  SystemMessageDialog.SendEvent(kGuiEventClicked, 1, yes);

  // The shop object, as the process makes it at start-up, for this test alone.
  struct ShopObject {
    ShopObject() { SetCashShop(object.get()); }
    ~ShopObject() { SetCashShop(nullptr); }
    std::unique_ptr<CashShop> object = std::make_unique<CashShop>();
  } shop_object;
  const CashShop* shop = GetCashShop();
  ASSERT_NE(shop, nullptr);
  // The field's own handlers of the shop's catalogue, storage and balances, which the stage
  // fixture's installers leave out.
  RegisterFieldFunction<&OnCashShopCatalogue<284>>(284);
  RegisterFieldFunction<&OnCashShopSessionData>(230);
  RegisterFieldFunction<&OnCashShopBalanceB>(243);
  // The granted move fades the stage out through the chapter machine, which then changes the map.
  bool opened = false;
  for (int i = 0; i < 1500 && !opened; ++i) {
    if (ChapterPhase.load() == 6) {
      if (SocketPendingBytes(GetFieldServer().GetSocket()) > 0) GetFieldServer().OnReceive();
      ChapterPhaseStep();
    } else {
      Frame({});
    }
    opened = GetCashShopState().shop.m_bOpened != 0;
    SleepMs(2);
  }
  ASSERT_TRUE(opened) << "the shop did not open";
  // The world's menu table gave the title line its groups, the limited-item icon its motions.
  ASSERT_EQ(GetCashShopState().shop.m_vecMenuGroups.size(), 8u);
  EXPECT_FALSE(GetCashShopState().shop.m_vecMenuGroups[1].title.empty());
  const jObject* limited = shop->FindButton(1184);
  ASSERT_NE(limited, nullptr);
  EXPECT_NE(limited->motionSet, nullptr);
  EXPECT_EQ(GetStageState().CurrentTheme, kCashShopTheme);
  EXPECT_EQ(GetStageState().CurrentStage, kCashShopStage);
  // The way back is the sample map where the character stood.
  EXPECT_EQ(GetStageState().ReturnPoint.Theme, settings_.map_theme);
  EXPECT_EQ(GetStageState().ReturnPoint.Stage, settings_.map_stage);
  // The catalogue's row came before the arrival.
  EXPECT_EQ(static_cast<int32_t>(GetLe32(GetCashShopCatalogue().block1.data() + 12)),
            kCashShopItem);

  ASSERT_NO_FATAL_FAILURE(Settle());
  const std::vector<std::vector<uint8_t>> moves = Recorded(133);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(GetLe16(moves[0].data() + 12), static_cast<uint16_t>(kCashShopTheme));
  EXPECT_EQ(GetLe16(moves[0].data() + 14), static_cast<uint16_t>(kCashShopStage));
  EXPECT_EQ(GetLe16(moves[0].data() + 16), static_cast<uint16_t>(kCashShopX));
  EXPECT_EQ(GetLe16(moves[0].data() + 18), static_cast<uint16_t>(kCashShopY));
  // Opening the shop asks the server for the shop's session once; the role's balances and
  // storage reach the shop.
  EXPECT_EQ(Count(587), 1u);
  ASSERT_TRUE(Frames(
      [&] { return GetCashShopState().shop.m_CashStorage.anItemId[0] == kCashShopItem; }, 300))
      << "the storage did not arrive";
  EXPECT_EQ(GetCashShopState().shop.m_CashStorage.awCount[0], 1);
  EXPECT_EQ(GetCashShopState().shop.m_CashStorage.anItemId[1], 0);
  EXPECT_EQ(GetCashShopState().shop.m_Msg243.m_nCash, kCashShopCash);

  // A double click on the stored item, through the stage, asks whether to take it out.
  ASSERT_NE(g_pMyStage, nullptr);
  const ShopPosition cell = ShopPositions()[10];
  MouseX.store(cell.x + 5);
  MouseY.store(cell.y + 5);
  g_pMyStage->OnLButtonDblClk(nullptr, WM_LBUTTONDBLCLK, 0,
                              static_cast<uint32_t>(MakeLParam(cell.x + 5, cell.y + 5)), cell.x + 5,
                              cell.y + 5);
  EXPECT_EQ(CurrentMessageBoxKind, 37570);
  const std::array<uint8_t, 16>& prepared = GetMessageBoxReplyState().PreparedMessage16A;
  EXPECT_EQ(GetLe16(prepared.data() + 2), 239u) << "the storage's take request";
  EXPECT_EQ(GetLe32(prepared.data() + 12), 0u) << "its first slot";
  EXPECT_NE(std::u16string(StringText(1016082)), u"NonData") << "the world names the question";
  CloseSystemMessage();
}

}  // namespace
}  // namespace vaelmoor::world

namespace vaelmoor::world {
namespace {

// The stage with the encyclopedia's table read before the arrival, as the client's start-up
// reads it, so that the arrival's piece message fills its entry.
class EncyclopediaOnStageTest : public FieldRoleStageTest {
 protected:
  void SetUp() override {
    FieldRoleStageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(LoadWorldAsTheClient());
    ASSERT_TRUE(GetMonsterDictionary().LoadTable(TableFilePath(u"Mon_Data.etb")));
    BuildGameDialogs();
    ASSERT_NO_FATAL_FAILURE(Enter(true));
    ChapterTable[kChapterStage] = g_pMyStage;
    ChapterIndex = kChapterStage;
    ChapterPhase = 4;
  }
  void TearDown() override {
    ResetMonsterDictionary();
    LeaveWorldStage();
    FieldRoleStageTest::TearDown();
  }
};

// BOOKS -> BEASTS opens the encyclopedia with no tab chosen; its ALL tab lists nothing and its A
// tab (pages 1 to 30) lists the beetle alone on the left page, cut into its pieces and drawn
// through the page control.
TEST_F(EncyclopediaOnStageTest, TheBeastsEntryAndTheATabShowTheBeetleOnTheLeftPage) {
  MonsterDictionary& dictionary = GetMonsterDictionary();
  ASSERT_TRUE(Frames([&] { return dictionary.CountPieces(kFieldMonsterKind) == 5; }, 40))
      << "the arrival's piece message did not reach the encyclopedia";
  CGUIDialog* submenu = FindDialog(kDictionarySubmenuDialogId);
  ASSERT_NE(submenu, nullptr);
  CGUIControl* beasts = submenu->GetControlById(kSubmenuMonsterDictionaryButton);
  ASSERT_NE(beasts, nullptr);
  submenu->SendEvent(kGuiEventClicked, 1, beasts);
  CGUIDialog& window = GetFreeWarpDialogs().MonsterDictionaryDialog;
  ASSERT_EQ(FindDialog(kMonsterDictionaryDialogId), &window);
  ASSERT_NE(window.visible, 0);
  EXPECT_EQ(dictionary.Slots[0], -1) << "no tab is chosen on opening";

  struct Tab {
    uint32_t id;
    int32_t first_slot;
  };
  for (const Tab& t :
       {Tab{kMonsterDictionaryTab0, -1}, Tab{kMonsterDictionaryTab1, kFieldMonsterKind},
        Tab{kMonsterDictionaryTab2, -1}}) {
    SCOPED_TRACE(t.id);
    CGUIRadioButton* tab = window.GetRadioButton(t.id);
    ASSERT_NE(tab, nullptr);
    window.SendEvent(kGuiEventRadioChanged, 1, tab);
    EXPECT_EQ(dictionary.Slots[0], t.first_slot);
    EXPECT_EQ(dictionary.Slots[1], -1);
  }
  CGUIRadioButton* a_tab = window.GetRadioButton(kMonsterDictionaryTab1);
  window.SendEvent(kGuiEventRadioChanged, 1, a_tab);
  EXPECT_EQ(dictionary.Cursor, 0);
  EXPECT_EQ(dictionary.PageButtons, 2) << "one monster: only the previous-page button";
  ASSERT_NE(dictionary.GrayLeft, nullptr);
  EXPECT_EQ(dictionary.GrayLeft->frameCount, 1);
  const MonsterEntry* beetle = nullptr;
  for (const MonsterEntry& e : dictionary.Entries)
    if (e.Id == kFieldMonsterKind) beetle = &e;
  ASSERT_NE(beetle, nullptr);
  ASSERT_NE(beetle->PieceSprite, nullptr);
  EXPECT_EQ(beetle->PieceSprite->frameCount, 9);
  // The page control draws it without complaint (a missing grey picture says so in the notices).
  MainNoticeLines.AddLine(u"before the page", 255, 255, 255, 1000);
  window.OnRender();
  ASSERT_GT(MainNoticeLines.count, 0);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(MainNoticeLines.count - 1)), u"before the page");
}

}  // namespace
}  // namespace vaelmoor::world
