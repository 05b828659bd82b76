// The dialog table built headless: every row's dialog at its place, with its controls and the
// sprites it names, at 1024 x 768.
#include "ui/dialogs/game_dialog_table.h"
#include "gui/cash_buy_ids.h"
#include "gui/key_config_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/shared_control_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "core/screen_size.h"
#include "dialog_build_fixture.h"
#include "gui/beauty_shop_ids.h"
#include "gui/character_window_ids.h"
#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/create_chat_room_ids.h"
#include "gui/emoticon_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_state.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_work_ids.h"
#include "gui/key_config_ids.h"
#include "gui/menu_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/title_nickname_ids.h"
#include "resources/ui_sprite_loaders.h"
#include "scripting/item_quest_window.h"
#include "scripting/npc_dialog_buttons.h"
#include "support/feature_window_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_quest_dialog.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/key_config_dialog.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_sprite_array.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/gui_event_table.h"
#include "ui/shop/npc_shop_dialogs.h"
#include "ui/ui_state.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

// Builds the full set of game dialogs and reads the outcome from three sides: the dialog objects,
// the two lists of GUIManager and the rows of the dialog table. The later cases turn to the event
// table and to rows that features and window folders add, which are built after the row they
// anchor on. Much of this state is shared and outlives a case, so the cases that add rows or
// install handlers take them out again. Settings that shape a build, such as the resolution,
// sprite frames, texts and added rows, must be in place before Build() is called.
class GameDialogTableTest : public test::GameDialogBuildTest {};

TEST_F(GameDialogTableTest, RowsAreUniqueAndResolveToTheirDialogs) {
  Build();
  std::set<uint32_t> ids;
  std::set<const CGUIDialog*> owners;
  for (const GameDialogRow& row : GameDialogTable()) {
    SCOPED_TRACE(row.id);
    // These two ids may stand in more than one row, so they are left out of the id check. The
    // owner check below still covers them: rows with the same id must lead to different objects.
    if (row.id != kSharedEventDialogId && row.id != kCashBuyDialogId) {
      EXPECT_TRUE(ids.insert(row.id).second) << "twice";
    }
    CGUIDialog& d = row.owner();
    EXPECT_TRUE(owners.insert(&d).second) << "two rows hold one object";
    EXPECT_EQ(d.id, row.id) << "the row's block built its dialog";
    // A dialog's background is a slot that the lists name.
    if (d.sprite != nullptr) {
      EXPECT_TRUE(Named(d.sprite));
    }
  }
  // Every control picture is a named slot too.
  for (const GameDialogRow& row : GameDialogTable()) {
    const CGUIDialog& d = row.owner();
    for (int32_t i = 0; i < d.controls.GetSize(); ++i) {
      const CGUIControl* c = d.controls.GetAt(i);
      // Empty places and controls without a picture are passed over; the null test has to come
      // first because the second one reads through the pointer.
      if (c == nullptr || c->sprite == nullptr) continue;
      EXPECT_TRUE(Named(c->sprite)) << row.id << " control " << c->id;
    }
  }
}

TEST_F(GameDialogTableTest, HudDialogsStandAtTheirPlacesAt1024x768) {
  Build();
  // Two vectors are equal only if their order is too, so a HUD dialog registered earlier or later
  // than its neighbours fails here as well as a missing one.
  EXPECT_EQ(
      BaseIds(),
      (std::vector<uint32_t>{
          kKeyConfigDialogId, kSkillBuffBarDialogId, kIconBarDialogId, kSkillIconStripDialogId,
          kBuffBarDialogId, kChatWindowDialogId, kChatFilterBarDialogId, kChatTargetMenuDialogId,
          kQuickSlotDialogId, kExpBarDialogId, kMainMenuBarDialogId, kCharacterSubmenuDialogId,
          kCommunitySubmenuDialogId, kDictionarySubmenuDialogId, kSettingSubmenuDialogId}));
  const HudDialogs& hud = GetHudDialogs();
  EXPECT_FALSE(hud.SkillBuffBarDialog.visible);
  EXPECT_EQ(std::make_pair(hud.SkillBuffBarDialog.x, hud.SkillBuffBarDialog.y),
            std::make_pair(5, 694));
  EXPECT_TRUE(hud.IconBarDialog.visible);
  EXPECT_EQ(std::make_pair(hud.IconBarDialog.x, hud.IconBarDialog.y), std::make_pair(5, 660));
  EXPECT_EQ(std::make_pair(hud.SkillIconStripDialog.x, hud.SkillIconStripDialog.y),
            std::make_pair(500, 468));
  const CGUICheckBox* toggle = hud.SkillIconStripDialog.GetCheckBox(kSkillIconStripFoldBox);
  ASSERT_NE(toggle, nullptr);
  EXPECT_TRUE(toggle->checked);
  EXPECT_EQ(hud.BuffBarDialog.width, 0);
  EXPECT_EQ(hud.QuickSlotDialog.callback, nullptr) << "the slots handle their own clicks";
  EXPECT_EQ(hud.QuickSlotDialog.controls.GetSize(), 18);
  const int32_t w = hud.QuickSlotDialog.width;
  // At this size the slots stand 72 pixels right of the centre, and so does the experience bar.
  // The next case expects the plain centre at another resolution.
  EXPECT_EQ(hud.QuickSlotDialog.x, 512 - w / 2 + 72);
  // The lower edge of the slots lies at 771 less the height of the experience picture. With a
  // picture 30 high, the slots would end at 741.
  EXPECT_EQ(hud.QuickSlotDialog.y,
            768 + 3 - GuiFileHeight(u"Dialog_Exp_ReS3.spr") - hud.QuickSlotDialog.height);
  EXPECT_EQ(hud.ExpBarDialog.x, 512 - hud.ExpBarDialog.width / 2 + 72);
  EXPECT_TRUE(hud.CharacterInfoDialog.visible);
  // The caption covers the full height of this dialog and is not a strip at its top.
  EXPECT_EQ(hud.CharacterInfoDialog.captionHeight, hud.CharacterInfoDialog.height);

  const CGUIDialog& keys = KeyConfigDialog();
  EXPECT_FALSE(keys.visible);
  EXPECT_EQ(keys.controls.GetSize(), 176);
  const CGUIControl* space = keys.GetControl(kKeyConfigSpaceKeyCell, kGuiSlot);
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(std::make_pair(space->width, space->height), std::make_pair(134, 37));
  // These ids must have no control of whatever type, hence the lookup by id alone. Code that walks
  // the key cells by number has to expect such gaps.
  for (uint32_t missing : {60020u, 60068u, 60074u, 60152u, 60153u, 60164u, 60173u})
    EXPECT_EQ(keys.GetControlById(missing), nullptr) << missing;
}

TEST_F(GameDialogTableTest, QuickSlotsSitAtTheCentreAtOtherResolutions) {
  // Must be set before Build(), as the dialogs get their places there and are not moved by this
  // assignment. The expected x is worked out from GetScreenWidth(), so the check does not depend
  // on which size the index selects.
  ResolutionIndex = 1;
  Build();
  const HudDialogs& hud = GetHudDialogs();
  EXPECT_EQ(hud.QuickSlotDialog.x, GetScreenWidth() / 2 - hud.QuickSlotDialog.width / 2);
}

TEST_F(GameDialogTableTest, FreshChatLayout) {
  Build();
  ChatDialogs& chat = GetChatDialogs();
  const CGUIControl* list = chat.Window().GetControlById(kChatList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->height, 45);
  EXPECT_EQ(chat.TargetMenu().x, 6);
  const CGUIRadioButton* all = chat.TargetMenu().GetRadioButton(kChatTargetAll);
  ASSERT_NE(all, nullptr);
  EXPECT_TRUE(all->checked);
  // Taking 16 from 45 would leave 29, but the list stops at its least height of 44, which is three
  // rows of 16 less 4.
  chat.ResizeChatWindow(-16);
  EXPECT_EQ(chat.Window().GetControlById(kChatList)->height, 44) << "three rows less 4 at least";
  // The resize must also move the window: it keeps its lower edge on the bottom of the screen, so
  // y changes with the height, and the filter bar has to follow to the same y.
  EXPECT_EQ(chat.Window().y, GetScreenHeight() - chat.Window().height);
  EXPECT_EQ(chat.FilterBar().y, chat.Window().y);
}

TEST_F(GameDialogTableTest, SystemDialogsKeepTheirInitialStates) {
  Build();
  const CGUIDialog& options = GetSystemDialogs().OptionsDialog;
  // Neither radio is checked after the build, so the fresh dialog does not tell which screen mode
  // is in use.
  for (uint32_t id : {kOptionsFullScreenRadio, kOptionsWindowedRadio}) {
    ASSERT_NE(options.GetRadioButton(id), nullptr);
    EXPECT_FALSE(options.GetRadioButton(id)->checked) << id;
  }
  // All resolution radios start checked and hidden, though they share one group. The checked state
  // after a build therefore does not single out a resolution, and code that shows these radios has
  // to set it.
  for (uint32_t id = kOptionsFirstResolutionRadio; id <= kOptionsLastResolutionRadio; ++id) {
    const CGUIRadioButton* r = options.GetRadioButton(id);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->checked) << id;
    EXPECT_FALSE(r->visible) << id;
    EXPECT_EQ(r->group, 2) << id;
  }
  // The message box is built but in neither of the manager's arrays.
  EXPECT_EQ(SystemMessageDialog.id, kSystemMessageDialogId);
  // The search goes by address and not by id, so a different dialog with the same id would not
  // disturb it.
  for (auto* list : {&GUIManager.hudList, &GUIManager.dialogList})
    for (int32_t i = 0; i < list->GetSize(); ++i) EXPECT_NE(list->GetAt(i), &SystemMessageDialog);
  // The second menu is centred with the first one's size.
  const CGUIDialog& first = GetSystemDialogs().SystemMenuDialog;
  const CGUIDialog& second = GetSystemDialogs().SystemMenuDialogB;
  EXPECT_EQ(second.x, GetScreenWidth() / 2 - first.width / 2);
  EXPECT_TRUE(GetSystemDialogs().GameInfoTabDialog.visible);
}

TEST_F(GameDialogTableTest, InventoryWindows) {
  Build();
  const CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  // The window is 31 pixels wider than its background picture, so its width cannot be taken from
  // the sprite alone.
  EXPECT_EQ(inventory.width, GuiFileWidth(u"Dialog_inven.spr") + 31);
  EXPECT_EQ(std::make_pair(inventory.x, inventory.y), std::make_pair(220, 60));
  // Collecting every checked radio, and not asking for the two expected ones, lets an additional
  // checked radio fail the case too.
  std::vector<uint32_t> checked;
  for (int32_t i = 0; i < inventory.controls.GetSize(); ++i) {
    const CGUIControl* c = inventory.controls.GetAt(i);
    // The type test has to come first: checked is a field of the radio class, and the cast is
    // valid only for controls of that type.
    if (c->type == kGuiRadioButton && static_cast<const CGUIRadioButton*>(c)->checked)
      checked.push_back(c->id);
  }
  EXPECT_EQ(checked, (std::vector<uint32_t>{kInventoryPocket1Tab, kInventoryBasicSlotsTab}));
  const CGUIDialog& expand = GetInventoryDialogs().InventoryExpandDialog;
  for (uint32_t id = kInventoryExpandFirstOption; id <= kInventoryExpandLastOption; ++id)
    EXPECT_FALSE(expand.GetRadioButton(id)->checked);
  // The build leaves the skill window without its first tab radio, so code that looks it up in a
  // fresh dialog gets null.
  EXPECT_EQ(GetInventoryDialogs().SkillDialog.GetControlById(kSkillTab0Radio), nullptr);
}

TEST_F(GameDialogTableTest, ConvenientFunctionPageCount) {
  UiState& ui = GetUiState();
  struct Case {
    int active;
    int32_t pages;
  };
  // Four entries fill a page, a started page counts in full, and there is at least one page: 0 and
  // 4 give 1, 5 gives 2, and 9 gives 3.
  for (const Case& c : {Case{0, 1}, Case{4, 1}, Case{5, 2}, Case{9, 3}}) {
    // Clears whatever the slots held before, so that the count rests only on the entries written
    // below.
    ConvenientFunctionSlots = {};
    for (int k = 0; k < c.active; ++k) {
      // The entries go into every second slot, so nine of them reach index 16. The count must step
      // over the empty slots between them; one that stopped at the first gap would find a single
      // entry.
      ConvenientFunctionSlots[static_cast<size_t>(2 * k)].bytes[4] = static_cast<uint8_t>(k + 1);
      ConvenientFunctionSlots[static_cast<size_t>(2 * k)].bytes[8] = 1;
    }
    // The page count is not returned but left in the UI state, which is why the case reads it from
    // there.
    FillConvenientFunctionPage(false);
    EXPECT_EQ(ui.ConvenientFunctionPageCount, c.pages) << c.active;
  }
}

TEST_F(GameDialogTableTest, AShortInventoryBackgroundMeasuresItsMissingFrameAsNothing) {
  // The sheet gets one frame of 200 by 300 before the build, so the further frame that the anchor
  // is measured with does not exist.
  Give(GuiSpriteSlot(u"Dialog_inven.spr"), {200, 300}, 1);
  Build();
  const CGUIControl* anchor =
      GetInventoryDialogs().InventoryDialog.GetControlById(kInventoryConvenienceAnchor);
  ASSERT_NE(anchor, nullptr);
  // The written-out 0 stands for the missing frame's size. In the next line it gives 300 - 0 - 1 =
  // 299; measuring the first frame in its place would give -1.
  EXPECT_EQ(anchor->x, 200 + GuiFileWidth(u"btn_inven_expert_show.spr") - 0 - 1);
  EXPECT_EQ(anchor->y, 300 - 0 - 1);
}

TEST_F(GameDialogTableTest, ReleaseEmptiesEveryDialogAndAllowsANewBuild) {
  Build();
  ReleaseGameDialogs();
  EXPECT_EQ(GUIManager.hudList.GetSize(), 0);
  EXPECT_EQ(GUIManager.dialogList.GetSize(), 0);
  // The rows still hand out their objects after the release. Only the contents are gone, which is
  // what lets the next build fill the same dialogs again.
  for (const GameDialogRow& row : GameDialogTable()) EXPECT_EQ(row.owner().controls.GetSize(), 0);
  Build();
  // The same count as after a first build. Controls left over from before the release would make
  // it larger.
  EXPECT_EQ(KeyConfigDialog().controls.GetSize(), 176);
}

TEST_F(GameDialogTableTest, NpcAndQuestDialogsRegisterInBuildOrderWithTheJournalAfterTheWindow) {
  Build();
  std::vector<uint32_t> order;
  for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i) {
    // The scan keeps one entry for each registration, so a dialog that stands in the list twice
    // appears twice in order. The literal 40000 below and kNpcDialogId in the expected list must
    // be the same value for the case to pass.
    const uint32_t id = GUIManager.dialogList.GetAt(i)->id;
    for (uint32_t wanted : std::initializer_list<uint32_t>{
             40000u, kQuestDialogId, kQuestJournalDialogId, kQuestCallDialogId,
             kQuestCallClosedDialogId, kRunTimeDialogId, kRunListDialogId, kQuestTimeDialogId,
             kQuestRewardDialogId})
      if (id == wanted) order.push_back(id);
  }
  EXPECT_EQ(order,
            (std::vector<uint32_t>{kNpcDialogId, kQuestDialogId, kQuestJournalDialogId,
                                   kQuestCallDialogId, kQuestCallClosedDialogId, kRunTimeDialogId,
                                   kRunListDialogId, kQuestTimeDialogId, kQuestRewardDialogId}));
  const NpcQuestDialogs& n = GetNpcQuestDialogs();
  // Tab 0 of the journal and tab 1 of the window end checked.
  EXPECT_TRUE(n.QuestJournalDialog.GetRadioButton(kQuestJournalListTab)->checked);
  EXPECT_FALSE(n.QuestJournalDialog.GetRadioButton(kQuestJournalUnderWayTab)->checked);
  EXPECT_TRUE(n.QuestDialog.GetRadioButton(kQuestUnderWayTab)->checked);
  // The journal's pictures are quest sprite entries.
  EXPECT_EQ(n.QuestJournalDialog.sprite, QuestSprite(u"Dlg_Quest_Neo.spr"));
  EXPECT_EQ(n.QuestJournalDialog.width, Size(505).first);
}

TEST_F(GameDialogTableTest, TheWindowsFromTheCharacterToTheMinimapRegisterInBuildOrder) {
  Build();
  // The NPC dialog has to stay the last entry, because the scan below stops as soon as it meets
  // that id.
  const std::vector<uint32_t> wanted = {kCharacterInfoDialogId,     kCharacterDialogId,
                                        kInventoryDialogId,         kSkillDialogId,
                                        kSharedEventDialogId,       kWishEventDialogId,
                                        kChatRoomDialogId,          kChatRoomMemberMenuDialogId,
                                        kInviteNameDialogId,        kCreateChatRoomDialogId,
                                        kFriendMenuDialogId,        kTitleNickNameDialogId,
                                        kMessengerDialogId,         kFollowerInviteDialogId,
                                        kChangeFeeRatioDialogId,    kMasterInfoDialogId,
                                        kBlockNameDialogId,         kEmoticonDialogId,
                                        kMinimapDialogId,           kMinimapFriendListDialogId,
                                        kMinimapGuildListDialogId,  kMinimapAreaListDialogId,
                                        kMinimapFriendMenuDialogId, kMinimapAreaMenuDialogId,
                                        kBeautyShopDialogId,        kNpcDialogId};
  std::vector<uint32_t> order;
  for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i) {
    const uint32_t id = GUIManager.dialogList.GetAt(i)->id;
    // Windows outside the wanted ids may stand in between without harm, while a wanted id
    // registered twice before the NPC dialog makes the lists differ.
    if (std::find(wanted.begin(), wanted.end(), id) != wanted.end()) order.push_back(id);
    // Later stretches hold two more windows with the id 24100.
    if (id == kNpcDialogId) break;
  }
  EXPECT_EQ(order, wanted);
}

TEST_F(GameDialogTableTest, NpcDialogAndRewardPanelShareTheRewardIdsAtTheirOwnPlaces) {
  Build();
  const NpcQuestDialogs& n = GetNpcQuestDialogs();
  const CGUIDialog& npc = n.NpcSayDialog;
  const CGUIDialog& reward = n.QuestRewardDialog;
  // 50 pixels above the screen centre; the reward panel right below it.
  EXPECT_EQ(npc.x, 512 - npc.width / 2);
  // On a screen 768 high the centre is at 384, so a dialog 400 high would start at 384 - 200 - 50
  // = 134.
  EXPECT_EQ(npc.y, 384 - npc.height / 2 - 50);
  EXPECT_EQ(reward.x, npc.x);
  EXPECT_EQ(reward.y, npc.y + npc.height);
  // One control id with the place it is expected at in each of the two dialogs. The type belongs
  // to the key, since GetControl() looks for both.
  struct Place {
    uint32_t id, type;
    int32_t npc_x, npc_y, reward_x, reward_y;
  };
  // The slots are laid out differently: in the NPC dialog 435 lies 41 pixels right of and 41 below
  // 432, while in the reward panel both stand in one row at y 61.
  for (const Place& p :
       {Place{kNpcSayRewards, kGuiStatic, 40, 308, 52, 25}, Place{432, kGuiSlot, 24, 219, 53, 61},
        Place{435, kGuiSlot, 65, 260, 178, 61},
        Place{kNpcSayCompleteButton, kGuiButton, 252, 301, 106, 111}}) {
    SCOPED_TRACE(p.id);
    const CGUIControl* a = npc.GetControl(p.id, p.type);
    const CGUIControl* b = reward.GetControl(p.id, p.type);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ((std::pair{a->x, a->y}), (std::pair{p.npc_x, p.npc_y}));
    EXPECT_EQ((std::pair{b->x, b->y}), (std::pair{p.reward_x, p.reward_y}));
  }
  // The same id is hidden in one dialog and shown in the other after the build. Code that shows or
  // hides the button must therefore pick the dialog first and not go by the id alone.
  EXPECT_FALSE(npc.GetControl(kNpcSayCompleteButton, kGuiButton)->visible);
  EXPECT_TRUE(reward.GetControl(kNpcSayCompleteButton, kGuiButton)->visible);
  EXPECT_EQ(npc.GetStatic(kNpcTextStaticId)->width, npc.width - 170);
}

TEST_F(GameDialogTableTest, ItemQuestWindowIsCentredWithItsButtonsHidden) {
  // Must exist before Build(), because the hint takes its text from the string table while the
  // dialog is built. The fixture gives the number 1074489 the text T1074489, which is checked
  // below.
  test::StringTableFixture texts{{1074489}};
  Build();
  const CGUIDialog& d = ItemQuestDialog();
  const int32_t w = d.width;
  EXPECT_EQ(w, Size(615).first);
  EXPECT_EQ(d.x, 512 - w / 2);
  EXPECT_EQ(d.y, 384 - d.height / 2);
  EXPECT_EQ(d.captionHeight, 20);
  EXPECT_EQ(d.GetControl(1, kGuiButton)->x, w - 27);
  // The kill and item goal rows share one place; the widths follow the dialog's.
  const CGUIControl* kill = d.GetControl(kItemQuestKillGoal, kGuiStatic);
  const CGUIControl* items = d.GetControl(kItemQuestItemGoal, kGuiStatic);
  EXPECT_EQ((std::pair{kill->x, kill->y}), (std::pair{items->x, items->y}));
  // The text widths are taken from half the dialog's width. For a width of 600 the name gets 265,
  // the amounts 280 and the hint the full 300.
  EXPECT_EQ(d.GetStatic(kItemQuestName)->width, w / 2 - 35);
  EXPECT_EQ(d.GetStatic(kItemQuestAmounts)->width, w / 2 - 20);
  EXPECT_EQ(std::u16string(d.GetStatic(kItemQuestHint)->text), u"T1074489");
  // The hint's text keeps the half width it was given (a resizing text would fit it to its words).
  EXPECT_EQ(d.GetStatic(kItemQuestHint)->width, w / 2);
  EXPECT_EQ(d.GetControl(kItemQuestLastRewardCell, kGuiSlot)->x, 404);
  // The three buttons start hidden and are not fixed, so they do not belong to the controls that
  // the dialog keeps when its non-fixed ones are removed.
  for (uint32_t id : {kItemQuestAcceptButton, kItemQuestCancelButton, kItemQuestCompleteButton}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(d.GetControl(id, kGuiButton)->visible);
    EXPECT_FALSE(d.GetControl(id, kGuiButton)->fixed);
  }
  EXPECT_EQ(d.GetControl(kItemQuestCompleteButton, kGuiButton)->sprite,
            GuiSprite(u"btn_ItemQuest_Complete.spr"));
}

TEST_F(GameDialogTableTest, SharedPlacesOfTheQuestWindowsAndTheRunRankingsTwoCloseButtons) {
  Build();
  const NpcQuestDialogs& n = GetNpcQuestDialogs();
  const CGUIDialog& j = n.QuestJournalDialog;
  const CGUIControl* s46 = j.GetControlById(kQuestJournalMoney);
  // The goals and the hint start at the money's place but run almost across the whole journal,
  // where the money takes only about half. For a width of 500 that is 464 against 214, so the
  // texts would cover each other if shown together.
  for (uint32_t id : {kQuestJournalGoals, kQuestJournalHint}) {
    const CGUIControl* c = j.GetControlById(id);
    EXPECT_EQ((std::pair{c->x, c->y}), (std::pair{s46->x, s46->y}));
    EXPECT_EQ(c->width, j.width - 36);
  }
  EXPECT_EQ(s46->width, j.width / 2 - 36);
  // All three buttons share one place, so at most one of them can usefully be shown at a time, and
  // each starts hidden.
  for (uint32_t id :
       {kQuestJournalAcceptButton, kQuestJournalRefuseButton, kQuestJournalCompleteButton}) {
    const CGUIControl* c = j.GetControlById(id);
    EXPECT_EQ((std::pair{c->x, c->y}), (std::pair{306, 422}));
    EXPECT_FALSE(c->visible);
    EXPECT_FALSE(c->fixed);
  }
  const CGUIDialog& q = n.QuestDialog;
  // The loop counts through the ids, so each one from the title to the hint must belong to a
  // control of the quest window. All of them fill the same area, which means that their texts take
  // turns.
  for (uint32_t id = kQuestLevelTitle; id <= kQuestLevelHint; ++id) {
    const CGUIControl* c = q.GetControlById(id);
    EXPECT_EQ((std::tuple{c->x, c->y, c->width}), (std::tuple{18, 125, q.width - 36}));
  }
  EXPECT_EQ(q.GetButton(kQuestLevelAcceptButton)->x, q.GetButton(kQuestLevelCancelButton)->x);
  EXPECT_EQ(q.GetButton(kQuestLevelAcceptButton)->y, q.GetButton(kQuestLevelCancelButton)->y);
  // The ranking's first 49081 is its close button.
  const CGUIDialog& runs = n.RunListDialog;
  // The lookup gives the first control with this id, so the place checked here also settles which
  // of the buttons sharing it has to be added first.
  const CGUIButton* close = runs.GetButton(kRunListCloseButton);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->x, GuiFileWidth(u"Dialog_RunList.spr") - 30);
  EXPECT_EQ(close->y, 7);
}

TEST_F(GameDialogTableTest, ShopDialogs) {
  Build();
  const ShopDialogs& s = GetShopDialogs();
  EXPECT_EQ(s.BeautyShopDialog.GetButton(1)->x, GuiFileWidth(u"dialog_BeautyShop.spr") - 27);
  // The cash shout window has no controls and is centred by the message box's size.
  EXPECT_EQ(s.CashShoutDialog.controls.GetSize(), 0);
  // The size comes from a different dialog, so the message box must have its size before this
  // window is placed. Reordering the two builds would shift the window.
  EXPECT_EQ(s.CashShoutDialog.x, 512 - SystemMessageDialog.width / 2);
  EXPECT_EQ(s.CashShoutDialog.y, 384 - SystemMessageDialog.height / 2);
}

TEST_F(GameDialogTableTest, TheInstallerRegistersEveryCaseIdOnce) {
  // The event table is shared and keeps its cases between tests. Ids left in it would be refused
  // when the installer registers them and would look like duplicates.
  GetGuiEventTable().Clear();
  InstallUi();
  const std::vector<uint32_t> refused = GetGuiEventTable().cases.Refused();
  EXPECT_TRUE(refused.empty()) << "registered twice: " << testing::PrintToString(refused);
  EXPECT_NE(GetGuiEventTable().questButtons, nullptr);
  // The quest range's own cases stay theirs.
  for (uint32_t id : {49159u, 49179u}) EXPECT_NE(GetGuiEventTable().cases.Find(id), nullptr) << id;
  // The base id itself leads to no handler, while 45000 goes to the one handler for the quest
  // buttons. CaseOf() thus answers for that range as well as for single ids.
  EXPECT_EQ(GetGuiEventTable().CaseOf(kNpcQuestButtonBase), nullptr);
  EXPECT_EQ(GetGuiEventTable().CaseOf(45000), GetGuiEventTable().questButtons);
  // Takes the installed handlers out again, so that later cases do not meet them in the shared
  // table.
  GetGuiEventTable().Clear();
}

TEST_F(GameDialogTableTest, ADuplicateCaseIdIsRefused) {
  // Both handlers have the same type and behaviour, so only their addresses tell which one the
  // table kept.
  struct Case final : GuiEventHandler {
    bool OnGuiEvent(GuiEvent&) override { return true; }
  } first, second;
  // A table of its own, so the refusal provoked here does not enter the shared one.
  GuiEventTable table;
  EXPECT_TRUE(table.cases.Register(kSystemMenuGameEndButton, first));
  EXPECT_FALSE(table.cases.Register(kSystemMenuGameEndButton, second));
  EXPECT_EQ(table.cases.Refused(), (std::vector<uint32_t>{kSystemMenuGameEndButton}));
  // The first registration wins and a refused one changes nothing, apart from its id being noted
  // in the refused list.
  EXPECT_EQ(table.cases.Find(kSystemMenuGameEndButton), &first);
  // The quest button handler is a single place with the same rule: a second handler is turned away
  // and does not replace the first.
  EXPECT_TRUE(table.RegisterQuestButtons(first));
  EXPECT_FALSE(table.RegisterQuestButtons(second));
}

// Rows a later folder adds: each block runs as the last dialog listed is its anchor's.
std::vector<std::pair<int, const CGUIDialog*>>& AddedRowLog() {
  // A static local lets the row blocks, which are plain functions without arguments, write to one
  // log. Its entries stay from case to case, so a case must clear it before it builds.
  static std::vector<std::pair<int, const CGUIDialog*>> log;
  return log;
}
// Gives the dialog registered most recently at the moment of the call, or null while the list is
// still empty. Called from a row's block, it shows which anchor the block ran after.
const CGUIDialog* LastListed() {
  const int32_t n = GUIManager.dialogList.GetSize();
  return n > 0 ? GUIManager.dialogList.GetAt(n - 1) : nullptr;
}
// The number tells which block ran and the pointer tells when. The block registers no dialog of
// its own, so a further block on the same anchor still sees that anchor as the last one listed.
void RecordFirst() {
  AddedRowLog().push_back({1, LastListed()});
}
void RecordSecond() {
  AddedRowLog().push_back({2, LastListed()});
}
void RecordAfterCashBuy() {
  AddedRowLog().push_back({3, LastListed()});
}
// A 4 in the log would mean that the build ran a row of its own moment; the expected log has none.
void RecordOwnMoment() {
  AddedRowLog().push_back({4, LastListed()});
}
// The object is static, so its address is the same at each call and can be compared with what a
// lookup returns.
CGUIDialog* AddedDialog() {
  static CGUIDialog dialog;
  return &dialog;
}

// The added rows run right after their anchor's block, in the order given; an id the table
// has twice anchors at its first row; a row of its own moment is not built by either pass.
TEST_F(GameDialogTableTest, AddedRowsAreBuiltRightAfterTheirAnchorsAndFoundByTheirIds) {
  // A row gives its id, the id of its anchor, the block to run, the function that hands out its
  // dialog, or null if it has none, and the pass it belongs to. The last row has 0 for an anchor.
  static constexpr FeatureDialogRow kAdded[] = {
      {900001, kLookChangeDialogId, &RecordFirst, nullptr, DialogPass::kGame},
      {900002, kLookChangeDialogId, &RecordSecond, nullptr, DialogPass::kGame},
      {900003, kCashBuyDialogId, &RecordAfterCashBuy, &AddedDialog, DialogPass::kGame},
      {900004, 0, &RecordOwnMoment, &AddedDialog, DialogPass::kOwnMoment},
  };
  AddedRowLog().clear();
  SetFeatureDialogRows(kAdded);
  Build();
  SetFeatureDialogRows({});
  // The third row is logged first, since the place of the anchor in the table decides and not the
  // order in kAdded. The given order counts only between rows with the same anchor, here 1 before
  // 2.
  const std::vector<std::pair<int, const CGUIDialog*>> expected = {
      {3, &GetCashBuyDialogs().AuctionChargeBuyDialog},
      {1, &GetItemWorkDialogs().LookChangeDialog},
      {2, &GetItemWorkDialogs().LookChangeDialog}};
  EXPECT_EQ(AddedRowLog(), expected);

  SetFeatureDialogRows(kAdded);
  const std::vector<DialogTableEntry> entries = DialogTableInBuildOrder();
  // Summing up the folders' rows keeps the expected count right when a folder gains a row. The 4
  // added to it are the rows of kAdded, the one of its own moment included.
  size_t folder_rows = 0;
  for (const auto& rows : WindowFolderDialogRows()) folder_rows += rows.size();
  ASSERT_EQ(entries.size(), GameDialogTable().size() + folder_rows + 4);
  EXPECT_EQ(entries.back().id, 900004u) << "the rows of their own moment come last";
  EXPECT_EQ(FindTableDialog(900003), AddedDialog());
  EXPECT_EQ(FindTableDialog(900001), nullptr) << "no object, no dialog";
  EXPECT_EQ(FindTableDialog(kLookChangeDialogId), &GetItemWorkDialogs().LookChangeDialog);
  EXPECT_EQ(FindTableDialog(900009), nullptr);
  SetFeatureDialogRows({});
  // Lookup follows the rows that are set at the time, so a dialog is no longer found once its row
  // is gone, although the object still exists.
  EXPECT_EQ(FindTableDialog(900003), nullptr);
}

void RecordFolderA() {
  AddedRowLog().push_back({5, LastListed()});
}
void RecordFolderB() {
  AddedRowLog().push_back({6, LastListed()});
}
void RecordFeatureAfterLookChange() {
  AddedRowLog().push_back({7, LastListed()});
}
// A separate object from AddedDialog(), so a lookup that returned the wrong row's dialog would
// show.
CGUIDialog* FolderBDialog() {
  static CGUIDialog dialog;
  return &dialog;
}

// Two window folders add their rows: a folder's row may anchor on another folder's row and runs
// right after it, both before a feature's row of the same ui anchor; a folder added twice is
// kept once, and both folders' dialogs are found by id until they are taken out.
TEST_F(GameDialogTableTest, RowsOfTwoWindowFoldersChainOnTheirAnchorsAndAreKeptOnce) {
  static constexpr FeatureDialogRow kFolderA[] = {
      {900011, kLookChangeDialogId, &RecordFolderA, nullptr, DialogPass::kGame}};
  static constexpr FeatureDialogRow kFolderB[] = {
      {900012, 900011, &RecordFolderB, &FolderBDialog, DialogPass::kGame}};
  static constexpr FeatureDialogRow kFeature[] = {
      {900013, kLookChangeDialogId, &RecordFeatureAfterLookChange, nullptr, DialogPass::kGame}};
  AddedRowLog().clear();
  // B goes in first although its row anchors on A's, so an anchor may be added after the rows that
  // name it. Resolving anchors at the moment of adding would miss 900011 here.
  AddWindowFolderDialogRows(kFolderB);
  AddWindowFolderDialogRows(kFolderA);
  AddWindowFolderDialogRows(kFolderA);
  SetFeatureDialogRows(kFeature);
  Build();
  SetFeatureDialogRows({});
  const CGUIDialog* look = &GetItemWorkDialogs().LookChangeDialog;
  // None of the three blocks registers a dialog, so each sees the look change dialog as the last
  // one and only the numbers show the order. 5 is A on the table's row, 6 is B on A's row 900011,
  // and 7 is the feature, which comes after the whole chain.
  const std::vector<std::pair<int, const CGUIDialog*>> expected = {{5, look}, {6, look}, {7, look}};
  EXPECT_EQ(AddedRowLog(), expected);
  EXPECT_EQ(WindowFolderDialogRows().size(), 6u)
      << "the storage's, the shop's, the trade's, the personal shop's, B's and A's once";
  EXPECT_EQ(FindTableDialog(900012), FolderBDialog());
  EXPECT_EQ(FindTableDialog(kNpcShopDialogId), &GetNpcShopDialogs().NpcShopDialog)
      << "the first folder's rows stay";
  // This empties the list completely, including the four folders that the case did not add itself.
  // Whatever needs their rows afterwards has to add them again.
  ClearWindowFolderDialogRows();
  EXPECT_TRUE(WindowFolderDialogRows().empty());
  EXPECT_EQ(FindTableDialog(900012), nullptr);
}

// The game dialogs' build asks the features to start the screen effect, once however often it
// is called.
TEST_F(GameDialogTableTest, TheGameDialogsBuildStartsTheScreenEffectOnce) {
  // The fake must exist before the first build, because that is when the request for the effect is
  // made and counted.
  test::FeatureWindowPortFake features;
  BuildGameDialogs();
  // The second call must leave the count at 1. The dialog checked at the end shows that the builds
  // did their work and that the count is not low for want of a build.
  BuildGameDialogs();
  EXPECT_EQ(features.screenEffectCreations, 1);
  EXPECT_EQ(GetItemWorkDialogs().UpgradeItemDialog.id, kUpgradeItemDialogId);
}

}  // namespace
}  // namespace vaelmoor
