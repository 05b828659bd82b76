/*
 * Exercises the select screen from the arrival of the character list to previews, deletion,
 * creation, slot moves and panel fades. Tests build messages as bytes, hand them to the chapter's
 * handlers, and then read the chapter, the scene and the bytes a loopback server received.
 * ListedChapter brings a chapter to the list panel, ChooseGroup takes it to the job panel, and
 * SetupChapter uses both to reach the setup panel. Much of the state is global, such as
 * ChapterIndex, ChapterPhase and the mouse position, so tests set what they need first. Slots
 * count from 0 in the chapter, but list and deletion messages count them from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "charselect/character_list_adapter.h"
#include "charselect/my_char_select.h"
#include "charselect/select_fade_adapter.h"
#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "gamedata/startup_data.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/system_message_ids.h"
#include "net/char_sel_server.h"
#include "net/char_select_messages.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/player_object.h"
#include "platform/wide_text.h"
#include "platform/window_messages.h"
#include "resources/motion_set.h"
#include "resources/resource_services.h"
#include "resources/resource_test_files.h"
#include "resources/sprite.h"
#include "select_test_fixture.h"
#include "support/link_buff_port_fake.h"
#include "support/scoped_resource_path_table.h"

namespace vaelmoor::test {
namespace {

// A character of a list or page message.
CharListEntry Character(const char* name, uint8_t gender, uint32_t slot_number, uint8_t shown = 1) {
  // The braces zero the whole entry, so lock, move flag, job and looks are 0 until a test sets
  // them.
  CharListEntry e{};
  // Pads a short name with zeros, but a name of twenty bytes or more would be left without a
  // terminator.
  std::strncpy(e.name, name, sizeof e.name);
  e.slot_open = 1;
  e.gender = gender;
  e.shown = shown;
  e.body_id = 9000002;
  // Counted from 1, unlike the index in the list: Alpha at index 0 carries number 1.
  e.slot_number = slot_number;
  return e;
}

// A slot the player may use but which holds no character. Gender 0 marks it as empty, the same
// state a deletion leaves behind, while a closed slot has slot_open 0.
CharListEntry OpenSlot() {
  CharListEntry e{};
  e.slot_open = 1;
  return e;
}

// A list message: the entries from slot 0, the count, the last-played slot and the page.
std::vector<uint8_t> ListMessage(const std::vector<CharListEntry>& entries, int32_t count,
                                 uint32_t last_played, uint32_t page) {
  // Layout: a 12-byte header, the count at 12, the entries from 16, the last-played slot at 1576
  // and the page at 1580. Bytes that no entry covers stay zero, which reads as closed slots.
  std::vector<uint8_t> m(kCharListAnswerSize);
  WriteFieldMsgHeader(m.data(), kCharListAnswerType, kCharListAnswerSize, 0);
  PutLe32(m.data() + 12, static_cast<uint32_t>(count));
  // Copies whatever it is given, so the entries must fit into the 1560 bytes between offsets 16
  // and 1576; more would run into the two words behind them.
  for (size_t i = 0; i < entries.size(); ++i)
    std::memcpy(m.data() + 16 + i * sizeof(CharListEntry), &entries[i], sizeof(CharListEntry));
  PutLe32(m.data() + 1576, last_played);
  PutLe32(m.data() + 1580, page);
  return m;
}

// The select screen with the chapter's own list behind the list port and the character-select
// link on a stand-in server that records what the chapter sends.
class CharacterListTest : public CharSelectTest {
 protected:
  // The base set-up comes first because the link and the list port build on it. The link must be
  // up before a test runs, since the chapter sends its requests through the shared
  // GetCharSelServer.
  void SetUp() override {
    CharSelectTest::SetUp();
    SetCharacterListPort(&adapter_);
    ASSERT_EQ(GetCharSelServer().Connect(0, 100, "127.0.0.1", char_server_.port_text()), 1);
    // Connect can return before the other side has accepted; waiting here makes sure the server is
    // ready to record the first request.
    ASSERT_TRUE(char_server_.WaitAccepted(1));
  }
  // The port holds the address of a member of this fixture, so it must be taken back before the
  // fixture is destroyed. The login id is global and would otherwise reach the next test.
  void TearDown() override {
    SetCharacterListPort(nullptr);
    LoginAccountId.clear();
    CharSelectTest::TearDown();
  }

  // The messages the chapter sent on the character-select link, cut by their size words.
  std::vector<std::vector<uint8_t>> Sent(size_t at_least) {
    // The number is in bytes and covers what the server has recorded so far, not just the newest
    // message. A test that expects a second message adds the size of the first, as
    // CheckNameButtonSendsTheTypedName does.
    EXPECT_TRUE(char_server_.WaitReceived(at_least));
    const std::vector<uint8_t> bytes = char_server_.received();
    std::vector<std::vector<uint8_t>> out;
    for (size_t at = 0; at + 12 <= bytes.size();) {
      const size_t size = GetLe16(bytes.data() + at + 4);
      // A size below the 12-byte header would not carry the loop past it, and size 0 would loop
      // for ever. A message that has not fully arrived ends the cutting as well.
      if (size < 12 || at + size > bytes.size()) break;
      out.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
      at += size;
    }
    return out;
  }

  // The server id of a preview is its list slot, counted from 0. Figures of empty slots carry -1,
  // and players no longer in use are passed over, so null means that no live preview stands for
  // the slot.
  jObject_Player* PlayerWithServerId(int32_t id) {
    for (int32_t i = 0; i < scene.PlayerCount(); ++i) {
      jObject_Player* p = scene.Player(i);
      if (p->inUse != 0 && p->GetServerId() == id) return p;
    }
    return nullptr;
  }

  // A created chapter on the character list with `entries` loaded from the channel panel.
  std::unique_ptr<MyCharSelect> ListedChapter(const std::vector<CharListEntry>& entries,
                                              int32_t count, uint32_t last = 0, uint32_t page = 1) {
    // The list is delivered while the channel panel is open, because on that way in the
    // last-played slot and the page of the message choose the selection.
    auto chapter = CreatedChapter();
    chapter->OpenPanel(kPanelChannel);
    // The temporary message lives until the end of this statement, which is long enough for the
    // handler to read it.
    chapter->OnCharacterList(ListMessage(entries, count, last, page).data());
    chapter->ClosePanel(kPanelChannel);
    chapter->OpenPanel(kPanelCharList);
    // Index and phase are globals, set by hand here to those of a chapter that stands on its list.
    ChapterIndex = kChapterCharacterList;
    ChapterPhase = 4;
    return chapter;
  }

  // Runs `update` until the current panel changes, at most `limit` frames; the frames it took.
  static int32_t FadeUntilPanelChanges(MyCharSelect& chapter, bool (MyCharSelect::*update)(),
                                       int32_t limit = 40) {
    // Remembers the starting panel and compares after each update, so the result counts the update
    // that made the change. The answer is -1 when the limit runs out, which fails the callers'
    // checks for 15 frames.
    const int32_t panel = chapter.current_panel();
    for (int32_t frame = 1; frame <= limit; ++frame) {
      (chapter.*update)();
      if (chapter.current_panel() != panel) return frame;
    }
    return -1;
  }
  // The group panel shown at full alpha, then left for the job panel through `group`.
  static void ChooseGroup(MyCharSelect& chapter, jObject* group) {
    // Whatever panel is current is closed first, so the helper also works a second time in one
    // test, from the job panel.
    chapter.ClosePanel(chapter.current_panel());
    chapter.OpenPanel(kPanelGroup);
    // The 15 frames expected below are those of a fade that starts at 255.
    chapter.set_panel_alpha(255.0f);
    EXPECT_TRUE(chapter.GroupPanelClick(group));
    EXPECT_EQ(chapter.current_panel(), kPanelGroup) << "the group panel fades out first";
    EXPECT_EQ(FadeUntilPanelChanges(chapter, &MyCharSelect::UpdateGroupPanel), 15);
    EXPECT_EQ(chapter.current_panel(), kPanelJob);
  }

  CharacterListAdapter adapter_;
  LoopbackServer char_server_;
};

TEST_F(CharacterListTest, ListFromTheChannelPanelChoosesSelectionAndPage) {
  struct Case {
    const char* what;
    uint32_t last;
    uint32_t page;
    int32_t selected;
    int32_t page_after;
    int32_t first_slot_shown;
  };
  // Characters stand at indices 0 and 4. The last-played value counts from 1, so 5 selects index
  // 4, and page 2 begins at slot (2 - 1) * 3 = 3. Slot 13 and page 9 lie outside twelve slots on
  // four pages and fall back to no selection and page 1.
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 1, 1);
  entries[4] = Character("Echo", 2, 5);
  const Case cases[] = {
      {"nothing played", 0, 1, -1, 1, 0},
      {"slot 5 on page 2", 5, 2, 4, 2, 3},
      {"a slot and a page outside the list", 13, 9, -1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto chapter = CreatedChapter();
    chapter->OpenPanel(kPanelChannel);
    // Drops the players recorded in the previous round, so the three found below are this list's.
    scene.created_players.clear();
    chapter->OnCharacterList(ListMessage(entries, 2, c.last, c.page).data());
    EXPECT_EQ(chapter->selected_slot(), c.selected);
    EXPECT_EQ(chapter->character_page(), c.page_after);
    EXPECT_TRUE(chapter->list_received());
    EXPECT_TRUE(chapter->previews_loaded());
    ASSERT_EQ(scene.created_players.size(), 3u);
    const Point first = CharacterSlotStandPoint(c.first_slot_shown);
    EXPECT_EQ(scene.created_players[0].x, first.x);
    EXPECT_EQ(scene.created_players[0].y, first.y);
    EXPECT_EQ(CharSlotCount, 12);
    EXPECT_EQ(chapter->CharacterCount(), 2);
  }
}

TEST_F(CharacterListTest, StartingTheGameMarksTheGameAsBeingEntered) {
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 1, 1);
  auto chapter = ListedChapter(entries, 1);
  // The list alone does not choose a server here, so the remembered one is set before the start.
  chapter->SetServerIndex(chapter->remembered_server());
  EnteringGame = 0;
  // Tries the refusal first: without a selected slot StartGame must leave the mark at 0. With slot
  // 0 selected, the same call moves the phase to 6 and sets the mark.
  chapter->set_selected_slot(-1);
  chapter->StartGame();
  EXPECT_EQ(EnteringGame, 0) << "no character chosen";
  chapter->set_selected_slot(0);
  chapter->StartGame();
  EXPECT_EQ(ChapterPhase.load(), 6);
  EXPECT_EQ(EnteringGame, 1);
  // The mark is a global that outlives the chapter, so it is put back.
  EnteringGame = 0;
}

TEST_F(CharacterListTest, PreviewsOfCharactersAndOpenSlots) {
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 1, 1);
  entries[1] = Character("Bravo", 2, 2);
  // A closed slot still gets a figure on the page. It is missing from CharSlotCount, which drops
  // from 12 to 11.
  entries[2].slot_open = 0;
  auto chapter = ListedChapter(entries, 2);
  ASSERT_EQ(scene.created_players.size(), 3u);
  // For a character the type is 1000 plus its gender: 1 gives 1001 and 2 gives 1002. An empty slot
  // has gender 0 and gets 1002, so the type alone does not tell a female character from an empty
  // slot.
  EXPECT_EQ(scene.created_players[0].typeId, 1001);
  EXPECT_EQ(scene.created_players[1].typeId, 1002);
  EXPECT_EQ(scene.created_players[2].typeId, 1002) << "an empty slot stands as 1002";
  jObject_Player* alpha = PlayerWithServerId(0);
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->name.view(), u"Alpha");
  EXPECT_EQ(alpha->active, 1);
  // The empty slot's preview has no list slot and cannot be picked.
  jObject_Player* empty = scene.Player(2);
  EXPECT_EQ(empty->GetServerId(), -1);
  EXPECT_EQ(empty->inUse, 1);
  EXPECT_EQ(empty->active, 0);
  EXPECT_EQ(CharSlotCount, 11);

  // A count of 14 or more leaves the old list in place.
  auto bad = ListMessage({Character("Zulu", 1, 1)}, 14, 0, 1);
  chapter->OnCharacterList(bad.data());
  EXPECT_EQ(chapter->CharacterCount(), 2);
  EXPECT_EQ(std::string(chapter->Entry(0).name), "Alpha");
}

TEST_F(CharacterListTest, APreviewTakesTheEntrysGenderJobAndGrowthBytes) {
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 2, 1);
  // The bytes get different values, so one read from its neighbour's place would show. The growth
  // bytes 1, 2, 3 also pin their order.
  entries[0].job = 7;
  entries[0].appearance[0] = 1;
  entries[0].appearance[1] = 2;
  entries[0].appearance[2] = 3;
  entries[0].carried47 = 55;
  entries[0].appearance48 = 9;
  auto chapter = ListedChapter(entries, 1);
  jObject_Player* alpha = PlayerWithServerId(0);
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->m_sex, 2);
  EXPECT_EQ(alpha->m_jobClass, 7);
  EXPECT_EQ(alpha->m_jobGrowth, (std::array<uint8_t, 3>{1, 2, 3}));
  EXPECT_EQ(alpha->m_attributeExtra, 9);
  EXPECT_EQ(alpha->m_attribute, 0) << "the carried byte stays with the entry";
  EXPECT_TRUE(alpha->m_stageRecord.secondName.empty());
  EXPECT_EQ(alpha->m_floatSettings, (std::array<float, 2>{5.0f, 20.0f})) << "the preview floats";
}

TEST_F(CharacterListTest, EntryNamesAreReadWithinTheirTwentyBytes) {
  CharListEntry e = Character("x", 1, 1);
  std::memset(e.name, 'N', sizeof e.name);  // no terminator: the next field follows at once
  // Filled too, so that a read running past the name finds more letters instead of a zero that
  // would hide the mistake.
  std::memset(e.second_text, 'S', sizeof e.second_text);
  auto chapter = ListedChapter({e}, 1);
  jObject_Player* p = PlayerWithServerId(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->name.view(), std::u16string(20, u'N'));
}

// The slot fade asks for the names every frame; a new list's names replace the ones it had,
// slots three apart keep their own, and a name of twenty bytes stays whole.
TEST_F(CharacterListTest, TheSlotFadesNamesFollowTheList) {
  // The adapter is given no chapter, so the list has to go to the shared one that GetMyCharSelect
  // returns. A chapter made by CreatedChapter would leave the adapter reading another list.
  MyCharSelect& chapter = GetMyCharSelect();
  chapter.Create();
  chapter.OpenPanel(kPanelChannel);
  CharListEntry full = Character("x", 2, 4);
  std::memset(full.name, 'N', sizeof full.name);
  std::vector<CharListEntry> first = {Character("Alpha", 1, 1), OpenSlot(), OpenSlot(),
                                      Character("Delta", 1, 2), full};
  chapter.OnCharacterList(ListMessage(first, 5, 0, 1).data());
  SelectFadeAdapter adapter;
  // Slots 0 and 3 share the first column on pages 1 and 2. Asking for 0, then 3, then 0 again
  // would expose names kept by column instead of by slot.
  EXPECT_EQ(adapter.SlotName(0), u"Alpha");
  EXPECT_EQ(adapter.SlotName(3), u"Delta");
  EXPECT_EQ(adapter.SlotName(0), u"Alpha");
  EXPECT_EQ(adapter.SlotName(4), std::u16string(20, u'N'));
  EXPECT_EQ(adapter.SlotName(1), u"");
  // Just one name changes. Slot 0 must give up the name it was asked for before, and slot 3 must
  // come through the new list unchanged.
  first[0] = Character("Bravo", 1, 1);
  chapter.OnCharacterList(ListMessage(first, 5, 0, 1).data());
  EXPECT_EQ(adapter.SlotName(0), u"Bravo");
  EXPECT_EQ(adapter.SlotName(3), u"Delta");
}

TEST_F(CharacterListTest, DeletingTheTwelfthCharacterShowsPageFour) {
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 1, 1);
  entries[11] = Character("Lima", 1, 12);
  // Last-played slot 12 on page 4 selects index 11, the last place of the last page.
  auto chapter = ListedChapter(entries, 2, 12, 4);
  EXPECT_EQ(chapter->selected_slot(), 11);
  // Turned on by hand, so the final check shows that the deletion turned it off along with the
  // selection.
  scene.Add(select_ids::kStart)->active = 1;
  std::vector<uint8_t> answer(kDeleteAnswerSize);
  WriteFieldMsgHeader(answer.data(), kDeleteAnswerType, kDeleteAnswerSize, 0);
  // The answer names the slot by its number, so 12 means index 11. The page comes from the index,
  // 11 / 3 + 1 = 4; the number used as an index would give 5, a page that does not exist.
  answer[12] = 12;
  chapter->OnCharacterDeleted(answer.data());
  EXPECT_EQ(chapter->character_page(), 4);
  EXPECT_EQ(chapter->selected_slot(), -1);
  EXPECT_EQ(chapter->CharacterCount(), 1);
  // The entry is emptied but stays an open slot, ready for a new character.
  EXPECT_EQ(chapter->Entry(11).gender, 0);
  EXPECT_EQ(chapter->Entry(11).slot_open, 1);
  EXPECT_EQ(PlayerWithServerId(11), nullptr) << "no preview keeps the deleted slot";
  EXPECT_EQ(scene.Find(select_ids::kStart)->active, 0);
}

TEST_F(CharacterListTest, DressingChoosesTheLayerByTheItemId) {
  struct Case {
    int32_t id;
    int32_t layer;  // -1: none
  };
  // Several layers are reached from more than one id: hair from 9050321 and 8610000, weapons from
  // 8010012, 7910012 and 17950601. Id 5 belongs to no layer, yet the call returns true and changes
  // nothing. False comes back for id 0 and for a null player.
  const Case cases[] = {
      {8110011, jObject_Player::kDressLayer},
      {18110601, jObject_Player::kDressLayer},
      {9510000, jObject_Player::kDress2Layer},
      {9150941, jObject_Player::kEyeLayer},
      {8710000, jObject_Player::kFaceLayer},
      {9410000, jObject_Player::kFace2Layer},
      {9050321, jObject_Player::kHairLayer},
      {8610000, jObject_Player::kHairLayer},
      {8410000, jObject_Player::kMantleLayer},
      {8010012, jObject_Player::kWeaponLayer},
      {7910012, jObject_Player::kWeaponLayer},
      {17950601, jObject_Player::kWeaponLayer},
      {7300001, jObject_Player::kHairAccessoryLayer},
      {7410000, jObject_Player::kWeaponAccLayer},
      {5, -1},
  };
  auto chapter = CreatedChapter();
  for (const Case& c : cases) {
    // A fresh player for each id, so a layer filled by an earlier id cannot pass for this one's.
    jObject_Player player;
    player.active = 1;
    // Placed before it is dressed, because the new layer takes over the player's position.
    player.SetPos(330.0, 529.0);
    EXPECT_TRUE(chapter->DressPreviewCharacter(&player, c.id)) << c.id;
    for (int32_t l = 0; l < jObject_Player::kLayerCount; ++l) {
      // Goes through the whole set of layers to show that the id lands on its own layer and leaves
      // the others at 0.
      const CSpriteInstance& layer = player.Layer(static_cast<jObject_Player::LayerIndex>(l));
      EXPECT_EQ(layer.value, static_cast<uint32_t>(l == c.layer ? c.id : 0))
          << c.id << " layer " << l;
      if (l == c.layer) {
        EXPECT_EQ(layer.x(), 330.0);
        EXPECT_EQ(layer.b0, 1);
      }
    }
  }
  jObject_Player player;
  EXPECT_FALSE(chapter->DressPreviewCharacter(&player, 0));
  EXPECT_FALSE(chapter->DressPreviewCharacter(nullptr, 8110011));
}

TEST_F(CharacterListTest, DeleteAsksForTheLoginIdThenSendsTheSlot) {
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 1, 1);
  entries[1] = Character("Bravo", 1, 2);
  // A non-zero lock means that the character already waits for its deletion, so it cannot be
  // deleted again.
  entries[1].lock = 3;
  auto chapter = ListedChapter(entries, 2);
  LoginAccountId = u"Tester";
  jObject* del = scene.Add(select_ids::kDelete);

  // Two refusals in a row, first for no selection and then for the locked character. Neither opens
  // the dialog, and each leaves its own message.
  chapter->set_selected_slot(-1);
  EXPECT_FALSE(chapter->DeleteButtonClick(del));
  chapter->set_selected_slot(1);
  EXPECT_FALSE(chapter->DeleteButtonClick(del));
  EXPECT_EQ(Messages(), (std::vector<int32_t>{1022044, 109018}));

  chapter->set_selected_slot(0);
  ASSERT_TRUE(chapter->DeleteButtonClick(del));
  CGUIDialog& dialog = chapter->delete_dialog();
  EXPECT_EQ(dialog.visible, 1);
  CGUIIMEEditBox* edit = dialog.GetIMEEditBox(kDeleteDialogEditId);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->maxBytes, 20);

  // One character more is refused and the text stays.
  ClearMessages();
  // One letter too many catches a comparison that stops at the length of the login id, Tester.
  edit->buffer.text = u"Testerr";
  EXPECT_TRUE(chapter->OnDeleteDialogEvent(kDeleteDialogOkId));
  EXPECT_EQ(Messages(), std::vector<int32_t>{1010192});
  EXPECT_EQ(dialog.visible, 1);
  EXPECT_EQ(edit->buffer.text, u"Testerr");
  // Another letter case passes: the question follows, the dialog closes.
  edit->buffer.text = u"tESTER";
  EXPECT_TRUE(chapter->OnDeleteDialogEvent(kDeleteDialogOkId));
  EXPECT_EQ(Messages().back(), 1022094);
  EXPECT_EQ(Kinds().back(), 31106);
  EXPECT_EQ(dialog.visible, 0);
  EXPECT_TRUE(edit->buffer.text.empty());

  // The question's confirm sends message 14 with the slot's number and mode 0.
  EXPECT_TRUE(chapter->OnDeleteDialogEvent(kDeleteConfirmId));
  const auto sent = Sent(kDeleteRequestSize);
  // Exactly one message shows that the refusals, the wrong id and the right id sent nothing; the
  // request waits for the confirm.
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), static_cast<size_t>(kDeleteRequestSize));
  EXPECT_EQ(GetLe16(sent[0].data() + 2), kDeleteRequestType);
  // Slot 0 goes out as number 1. Whoever changes this must keep it apart from the slot-move
  // request, which sends plain indices.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 0u);
  // Cancel empties the box and closes the dialog; other controls are not taken.
  chapter->OpenDeleteDialog();
  edit->buffer.text = u"abc";
  EXPECT_TRUE(chapter->OnDeleteDialogEvent(kDeleteDialogCancelId));
  EXPECT_TRUE(edit->buffer.text.empty());
  EXPECT_EQ(dialog.visible, 0);
  EXPECT_FALSE(chapter->OnDeleteDialogEvent(12345));
}

TEST_F(CharacterListTest, NoticeOkDismissesThePopupOnTheSelectScreens) {
  ChapterIndex = kChapterServerList;
  ShowSystemMessage(u"x", kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  // Shown by hand, so the check that follows sees the handler hide it.
  SystemMessageDialog.visible = 1;
  EXPECT_TRUE(OnCharSelectGUIEvent(kGuiEventClicked, kNoticeOkId));
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_EQ(CurrentMessageBoxKind, -1);
  // On the stage the handler answers false, which tells the caller that the event was not taken.
  ChapterIndex = kChapterStage;
  EXPECT_FALSE(OnCharSelectGUIEvent(kGuiEventClicked, kNoticeOkId));
}

TEST_F(CharacterListTest, ButtonDownOnAListedCharacterSelectsItsSlot) {
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 1, 1);
  entries[1] = Character("Bravo", 1, 2);
  auto chapter = ListedChapter(entries, 2);
  jObject* start = scene.Add(select_ids::kStart);
  // Hidden at first, so the test sees that choosing a character is what shows the start button.
  start->inUse = 0;
  chapter->set_selected_slot(-1);
  // Slot 2's place holds the empty slot's figure (no list slot): nothing is picked there.
  chapter->OnLButtonDown(nullptr, 0x0201, 0, 0, 730, 500);
  EXPECT_EQ(chapter->selected_slot(), -1);
  EXPECT_EQ(start->inUse, 0);
  const Rect second = CharacterSlotHitRect(1);
  chapter->OnLButtonDown(nullptr, 0x0201, 0, 0, second.left + 1, second.top + 1);
  EXPECT_EQ(chapter->selected_slot(), 1);
  EXPECT_EQ(start->inUse, 1);
  // The slot's rectangle holds its right and bottom edges; one pixel past them is outside.
  const struct {
    // The last number is a mark, not a slot: 0 means that the click picks slot 1, and -1 that it
    // picks nothing.
    int32_t x, y, picked;
  } edges[] = {{second.right, second.bottom, 0},
               {second.left, second.top, 0},
               {second.right + 1, second.bottom, -1},
               {second.right, second.bottom + 1, -1}};
  for (const auto& e : edges) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y);
    // Cleared before each click, so a selection made by the previous edge cannot pass for a hit.
    chapter->set_selected_slot(-1);
    chapter->OnLButtonDown(nullptr, 0x0201, 0, 0, e.x, e.y);
    EXPECT_EQ(chapter->selected_slot(), e.picked == 0 ? 1 : -1);
  }
}

TEST_F(CharacterListTest, LeavingTheServerListFadesTheChannelPanelIntoTheList) {
  auto chapter = CreatedChapter();
  chapter->OpenPanel(kPanelChannel);
  ChapterIndex = kChapterServerList;
  // The chapter index moves to the character list at once, while the channel panel has yet to fade
  // out. During that time the index does not tell which panel is on the screen.
  chapter->FadeOut();
  EXPECT_TRUE(chapter->channel_panel_leaving());
  EXPECT_EQ(ChapterIndex.load(), kChapterCharacterList);
}

// A page arrow takes the list's texts and overlays off until the next list; the previews, which
// the page answer rebuilds, stay marked built so their emblems still show.
TEST_F(CharacterListTest, PageArrowClearsTheListLoadedFlagOnly) {
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 1, 1);
  entries[3] = Character("Beta", 2, 4);
  auto chapter = ListedChapter(entries, 2, 1);
  chapter->set_screen_mode(2);
  ASSERT_TRUE(chapter->list_received());
  jObject* next = scene.Find(select_ids::kNextPage);
  // Looks for the button before adding it. Two objects with one id would leave it open which of
  // them the chapter finds.
  if (next == nullptr) next = scene.Add(select_ids::kNextPage);
  scene.SetHit(next, {880, 480, 920, 520});
  next->inUse = 1;
  // The point lies inside the rectangle set above. The page number moves with the click, ahead of
  // the server's answer, and that is why the texts of the old page have to go.
  Click(*chapter, 900, 500);
  EXPECT_EQ(chapter->character_page(), 2);
  EXPECT_FALSE(chapter->list_received());
  EXPECT_TRUE(chapter->previews_loaded());
}

// The list's 20054 only clicks.
TEST_F(CharacterListTest, Button20054OnlyPlaysTheClick) {
  std::vector<CharListEntry> entries(12, OpenSlot());
  auto chapter = ListedChapter(entries, 0);
  scene.Add(20054, {10, 10, 40, 40});
  // Building the chapter may have played sounds of its own; the comparison below needs those of
  // this click alone.
  ClearSounds();
  Click(*chapter, 20, 20);
  EXPECT_EQ(Sounds(), std::vector<int32_t>{547});
  EXPECT_EQ(chapter->current_panel(), kPanelCharList);
}

TEST_F(CharacterListTest, CreateWithoutAFreeSlotIsRefused) {
  std::vector<CharListEntry> entries;
  // Characters numbered 1 to 12 take up the twelve slots, so creation has no place to offer. The
  // refusal leaves the list panel standing and starts no fade.
  for (uint32_t s = 1; s <= 12; ++s) entries.push_back(Character("C", 1, s));
  auto chapter = ListedChapter(entries, 12);
  jObject* create = scene.Add(select_ids::kCreate);
  EXPECT_FALSE(chapter->CharListPanelClick(create));
  EXPECT_EQ(Messages(), std::vector<int32_t>{1150100});
  EXPECT_EQ(chapter->current_panel(), kPanelCharList);
}

TEST(EmblemTest, TheJobChoosesTheEmblemFrame) {
  // The pairs test the ends of the runs: 0 and 5 have frame 1, 6 and 10 have frame 0, and 11
  // stands apart with frame 1. Jobs outside these, such as 12 and 255, have no emblem and give -1.
  const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 1},  {5, 1},   {11, 1},  {6, 0},
                                                          {10, 0}, {12, -1}, {-1, -1}, {255, -1}};
  for (const auto& [job, frame] : cases) EXPECT_EQ(EmblemFrame(job), frame) << job;
}

TEST(FiveIntegersTest, OnlyTheFiveIntegersAreFormatted) {
  // Values are used from left to right and are not padded, so 9 and 5 give 9:5. A format with
  // fewer markers drops the remaining values, and %% gives one percent sign without using a value
  // up. Plain printf would look for arguments behind %s and %n that are not there, so those stay
  // as text.
  const std::array<int32_t, 5> v{2026, 12, 17, 9, 5};
  struct Case {
    std::u16string format;
    std::u16string out;
  };
  for (const Case& c : std::vector<Case>{
           {u"%d-%d-%d %d:%d", u"2026-12-17 9:5"},
           {u"%s %n %x %d", u"%s %n %x 2026"},      // nothing but the integers is read
           {u"%d%d%d%d%d%d%d", u"2026121795%d%d"},  // a sixth and seventh stay text
           {u"100%% at %d", u"100% at 2026"},
           {u"trailing %", u"trailing %"},
       }) {
    EXPECT_EQ(FormatFiveIntegers(c.format, v), c.out)
        << std::string(c.format.begin(), c.format.end());
  }
}

TEST_F(CharacterListTest, SelectedCharacterTextsAndTheBuffBoxOnThePanel) {
  // Stands in for the buff display during this test and notes where each box was drawn.
  LinkBuffPortFake buffs;
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 1, 1);
  // Copies five letters without a terminator; the zeroed entry supplies it.
  std::memcpy(entries[0].second_text, "Guild", 5);
  auto chapter = ListedChapter(entries, 1, 1, 1);
  // The texts of the selected character wait for a fully shown panel, so the alpha must be 255
  // here. At 200, further down, they are left out although a character is selected.
  chapter->set_panel_alpha(255.0f);
  ASSERT_EQ(chapter->Draw(), 1);
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"Alpha"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"Guild"), texts.end());
  ASSERT_EQ(buffs.draws.size(), 1u);
  EXPECT_EQ(buffs.draws[0], std::make_pair(50, 720));
  // Nothing selected: no texts, no box; a fading panel shows no texts either.
  texts.clear();
  chapter->set_selected_slot(-1);
  chapter->Draw();
  EXPECT_EQ(std::find(texts.begin(), texts.end(), u"Alpha"), texts.end());
  // Still the one box from the first Draw: without a selection none is added.
  EXPECT_EQ(buffs.draws.size(), 1u);
  chapter->set_selected_slot(0);
  chapter->set_panel_alpha(200.0f);
  chapter->Draw();
  EXPECT_EQ(std::find(texts.begin(), texts.end(), u"Alpha"), texts.end());
}

TEST_F(CharacterListTest, OverlaysShowTheClosedSlotTipAndTheDeletionDate) {
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 1, 1);
  // One lock value does two jobs: not being zero, it marks the character as waiting for deletion,
  // and it is the time from which the date is made.
  entries[0].lock = 86400;  // a day after the epoch
  entries[0].move_flag = 1;
  entries[4].slot_open = 0;
  {
    // Without the deletion image the date is not drawn.
    auto bare = ListedChapter(entries, 1);
    bare->Draw();
    EXPECT_EQ(std::find(texts.begin(), texts.end(), u"109015"), texts.end());
  }
  // The path table and both images must be in place before the next chapter is built, since a
  // chapter built without them draws no date. The table lasts until the end of the test.
  ScopedResourcePathTable paths({"Img_Dlg_DelCharInfo.spr", "Bttn_Char_Delete_Cancel.spr"}, "Main");
  WriteTestSprite(Utf16ToUtf8(ResourceUiPath(u"Img_Dlg_DelCharInfo.spr")), "info");
  WriteTestSprite(Utf16ToUtf8(ResourceUiPath(u"Bttn_Char_Delete_Cancel.spr")), "cancel");
  auto chapter = ListedChapter(entries, 1);
  chapter->Draw();
  // The texts read their own ids: 109015 holds no %d, so it shows as it stands.
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"109015"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"109020"), texts.end());
  // Slot 4 is closed: on page 2 the mouse over its place shows the closed-slot tip.
  texts.clear();
  // Page 2 shows slots 3 to 5, so slot 4 is in the middle column, where the mouse is put.
  chapter->SetCharacterPage(2);
  MouseX = 500;
  MouseY = 500;
  drawing.tooltip_lines.clear();
  chapter->Draw();
  // A paragraph and a line, drawn as one tooltip beside the mouse.
  ASSERT_EQ(drawing.tooltip_lines.size(), 2u);
  EXPECT_EQ(drawing.tooltip_lines[0].text, u"109010");
  EXPECT_TRUE(drawing.tooltip_lines[0].paragraph);
  EXPECT_EQ(drawing.tooltip_lines[0].colour, 0xFF54B1FFu);
  EXPECT_EQ(drawing.tooltip_lines[1].text, u"109011");
  EXPECT_FALSE(drawing.tooltip_lines[1].paragraph);
  ASSERT_EQ(drawing.tooltips.size(), 1u);
  // The tooltip keeps clear of the mouse: 500 + 35 across and 500 + 30 down.
  EXPECT_EQ(drawing.tooltips[0].x, 535);
  EXPECT_EQ(drawing.tooltips[0].y, 530);
  // These are globals. Off the screen, the mouse hovers over nothing in the tests that follow.
  MouseX = -1;
  MouseY = -1;
}

// Group and job choice.
TEST_F(CharacterListTest, GroupsChooseTheirJobRangeAndTheArrowsWrap) {
  auto chapter = CreatedChapter();
  jObject* group2 = scene.Add(select_ids::kGroup2);
  jObject* prev = scene.Add(select_ids::kPrevJob);
  jObject* next = scene.Add(select_ids::kNextJob);
  // The second group covers jobs 6 to 10 and opens on its last one. The first covers 0 to 5 and
  // opens on 5, so a step forward wraps at once in both.
  ChooseGroup(*chapter, group2);
  EXPECT_EQ(chapter->chosen_group(), 1);
  EXPECT_EQ(chapter->job_index(), 10);
  // False does not mean that the click was ignored: the job changes, as the next check shows.
  EXPECT_FALSE(chapter->JobPanelClick(next));
  EXPECT_EQ(chapter->job_index(), 6) << "next from the range's last wraps to its start";
  EXPECT_FALSE(chapter->JobPanelClick(prev));
  EXPECT_EQ(chapter->job_index(), 10) << "previous from 6 wraps to 10";
  EXPECT_EQ(chapter->costume_id(), 18140601u);
  // The job code is not the job index: index 10 has code 9.
  EXPECT_EQ(chapter->job_code(), 9u);
  EXPECT_EQ(chapter->weapon_id(), 18070601u);

  jObject* group1 = scene.Add(select_ids::kGroup1);
  ChooseGroup(*chapter, group1);
  EXPECT_EQ(chapter->job_index(), 5);
  EXPECT_FALSE(chapter->JobPanelClick(next));
  EXPECT_EQ(chapter->job_index(), 0);
}

// A chapter in setup with the creation preview made by the begin-creation answer.
class CreationTest : public CharacterListTest {
 protected:
  // Walks the way to the setup panel: list, group, job, the request to begin, and the server's
  // answer to it. The answer turns an empty slot's figure into the creation preview, so the page
  // must have an empty slot, and Alpha takes just one of three.
  std::unique_ptr<MyCharSelect> SetupChapter() {
    std::vector<CharListEntry> entries(12, OpenSlot());
    entries[0] = Character("Alpha", 1, 1);
    auto chapter = ListedChapter(entries, 1);
    scene.Add(select_ids::kGroup1);
    ChooseGroup(*chapter, scene.Find(select_ids::kGroup1));
    chapter->BeginCreation();
    EXPECT_TRUE(chapter->begin_create());
    std::vector<uint8_t> answer(kCreationModeSize);
    WriteFieldMsgHeader(answer.data(), kCreationModeType, kCreationModeSize, 0);
    // Mode 1 answers the request to begin a creation, while mode 2 later reports a created
    // character. The word at 16 is the page.
    answer[12] = 1;
    PutLe32(answer.data() + 16, 1);
    chapter->OnCreateAnswer(answer.data());
    chapter->ClosePanel(kPanelJob);
    chapter->OpenPanel(kPanelSetup);
    return chapter;
  }
  CGUIIMEEditBox* NameEdit(MyCharSelect& chapter) {
    return chapter.name_box().GetIMEEditBox(30011);
  }
  // The name check as the server accepts it.
  void CheckName(MyCharSelect& chapter, const std::u16string& name) {
    // The answer carries a bare yes without a name, so it must follow SendNameCheck for this very
    // text. If the text changes afterwards, the create request is refused.
    NameEdit(chapter)->buffer.text = name;
    chapter.SendNameCheck();
    chapter.OnNameCheck(true);
  }
};

TEST_F(CreationTest, BeginCreationAnswerMakesTheCreationPreview) {
  auto chapter = SetupChapter();
  EXPECT_FALSE(chapter->begin_create());
  EXPECT_EQ(chapter->screen_mode(), 3);
  // Stops the test when there is no preview, since the index is used to fetch the player next.
  ASSERT_GE(chapter->creation_preview(), 0);
  jObject_Player* preview = scene.Player(chapter->creation_preview());
  // Keeps -1, since it stands for no entry of the list. Tests therefore reach it by
  // creation_preview() and not by its slot.
  EXPECT_EQ(preview->GetServerId(), -1);
  EXPECT_EQ(preview->active, 1);
  EXPECT_EQ(preview->visible, 1);
  EXPECT_EQ(preview->Layer(jObject_Player::kDressLayer).value, 8150011u);
  // The empty slot's figure becomes a male figure with no look bytes of its own.
  EXPECT_EQ(preview->m_sex, 1);
  for (uint8_t growth : preview->m_jobGrowth) EXPECT_EQ(growth, 255);
  EXPECT_EQ(preview->m_attributeExtra, 255);
  // The creation preview is the last empty-slot figure; the others are hidden.
  EXPECT_EQ(chapter->creation_preview(), 2);
  EXPECT_EQ(scene.Player(0)->visible, 0);
  // Message 11 with mode 1 went out for the current page.
  const auto sent = Sent(kCreationModeSize);
  // Guards back(), which must not be called on an empty list. The last message is the one to look
  // at, whatever went out before it.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(GetLe16(sent.back().data() + 2), kCreationModeType);
  EXPECT_EQ(sent.back()[12], 1);
  EXPECT_EQ(GetLe32(sent.back().data() + 16), 1u);
}

TEST_F(CreationTest, TypedKeysReachTheNameBoxOnlyWhileCreating) {
  auto chapter = SetupChapter();
  CGUIIMEEditBox* edit = NameEdit(*chapter);
  ASSERT_NE(edit, nullptr);
  chapter->RouteDialogKeys(WM_CHAR, 'W', 0);
  chapter->RouteDialogKeys(WM_CHAR, 'a', 0);
  EXPECT_EQ(edit->buffer.text, u"Wa");
  // Leaves the creation screen, which is mode 3. The box keeps its text but takes no more keys.
  chapter->set_screen_mode(2);
  chapter->RouteDialogKeys(WM_CHAR, 'x', 0);
  EXPECT_EQ(edit->buffer.text, u"Wa");
}

TEST_F(CreationTest, FemaleTakesTheFemaleColumnAndFirstHairAndEyes) {
  auto chapter = SetupChapter();
  jObject* female = scene.Add(select_ids::kFemale);
  EXPECT_TRUE(chapter->PickGender(female));
  EXPECT_EQ(chapter->gender(), 2);
  // The female costume is the male id plus one, 8150012. Hair and eyes start over at the first
  // female look, one above the male ones as well: 9050322 and 9150942.
  EXPECT_EQ(chapter->costume_id(), 8150011u + 1);
  EXPECT_EQ(chapter->hair_id(), 9050322u);
  EXPECT_EQ(chapter->eye_id(), 9150942u);
  jObject_Player* preview = scene.Player(chapter->creation_preview());
  EXPECT_EQ(preview->m_sex, 2);
  // The figure follows at once; the picked ids and its layers must not drift apart.
  EXPECT_EQ(preview->Layer(jObject_Player::kHairLayer).value, 9050322u);
  EXPECT_EQ(preview->Layer(jObject_Player::kEyeLayer).value, 9150942u);
}

// A gender change lights the new gender's first hair and first eye buttons and darkens the rest
// of the looks, the earlier pick among them.
TEST_F(CreationTest, GenderChangeLightsTheFirstLooksOfTheNewGender) {
  auto chapter = SetupChapter();
  for (int32_t id = select_ids::kHair0; id < select_ids::kHair0 + 8; ++id)
    if (scene.Find(id) == nullptr) scene.Add(id);
  for (int32_t id = select_ids::kEye0; id < select_ids::kEye0 + 10; ++id)
    if (scene.Find(id) == nullptr) scene.Add(id);
  // Lights a male hair and a male eye button by hand, as an earlier pick would, so that the gender
  // change has something to darken.
  scene.Find(select_ids::kHair0 + 2)->SetAction(1);
  scene.Find(select_ids::kEye0 + 3)->SetAction(1);
  jObject* female = scene.Find(select_ids::kFemale);
  if (female == nullptr) female = scene.Add(select_ids::kFemale);
  ASSERT_TRUE(chapter->PickGender(female));
  // Eight hair buttons, four to a gender: the first female one is at + 4.
  for (int32_t id = select_ids::kHair0; id < select_ids::kHair0 + 8; ++id)
    EXPECT_EQ(scene.Find(id)->GetMotion(), id == select_ids::kHair0 + 4 ? 1 : 0) << id;
  // Ten eye buttons, five to a gender: the first female one is at + 5.
  for (int32_t id = select_ids::kEye0; id < select_ids::kEye0 + 10; ++id)
    EXPECT_EQ(scene.Find(id)->GetMotion(), id == select_ids::kEye0 + 5 ? 1 : 0) << id;
}

// Opening the setup through the job panel's select button lights the job's first weapon (the
// right button of the last three jobs) and the first looks, whatever an earlier visit left lit.
TEST_F(CharacterListTest, SetupOpensWithTheFirstWeaponAndLooksLit) {
  // The group leads to the job: group 0 opens on job 5, which has one weapon button to look at,
  // and group 1 on job 10, which has two. A dark value of 0 means that there is no second button.
  const struct {
    int32_t group;
    int32_t lit;
    int32_t dark;
  } cases[] = {{0, 1531540, 0}, {1, 1531550, 1531549}};
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 1, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    auto chapter = ListedChapter(entries, 1);
    const int32_t group_id = c.group == 0 ? select_ids::kGroup1 : select_ids::kGroup2;
    jObject* group = scene.Find(group_id);
    if (group == nullptr) group = scene.Add(group_id);
    ChooseGroup(*chapter, group);
    for (int32_t id = select_ids::kWeapon0; id <= select_ids::kWeapon0 + 20; ++id)
      if (scene.Find(id) == nullptr) scene.Add(id);
    for (int32_t id = select_ids::kHair0; id < select_ids::kHair0 + 8; ++id)
      if (scene.Find(id) == nullptr) scene.Add(id);
    for (int32_t id = select_ids::kEye0; id < select_ids::kEye0 + 10; ++id)
      if (scene.Find(id) == nullptr) scene.Add(id);
    // Each button starts in the wrong state, the expected one dark and the other one lit. A panel
    // that left them alone would fail both checks.
    scene.Find(c.lit)->SetAction(0);
    if (c.dark != 0) scene.Find(c.dark)->SetAction(1);
    scene.Find(select_ids::kHair0 + 1)->SetAction(1);
    scene.Find(select_ids::kEye0 + 2)->SetAction(1);
    jObject* select = scene.Find(select_ids::kSelectJob);
    if (select == nullptr) select = scene.Add(select_ids::kSelectJob);
    // The hit rectangle must hold the click at 500, 730 for the select button to get it.
    scene.SetHit(select, {480, 700, 540, 760});
    select->inUse = 1;
    Click(*chapter, 500, 730);
    ASSERT_EQ(chapter->current_panel(), kPanelSetup);
    EXPECT_EQ(scene.Find(c.lit)->GetMotion(), 1);
    EXPECT_EQ(scene.Find(c.lit)->inUse, 1);
    if (c.dark != 0) {
      EXPECT_EQ(scene.Find(c.dark)->GetMotion(), 0);
    }
    EXPECT_EQ(scene.Find(select_ids::kHair0)->GetMotion(), 1);
    EXPECT_EQ(scene.Find(select_ids::kHair0 + 1)->GetMotion(), 0);
    EXPECT_EQ(scene.Find(select_ids::kEye0)->GetMotion(), 1);
    EXPECT_EQ(scene.Find(select_ids::kEye0 + 2)->GetMotion(), 0);
  }
}

// A click on the setup panel redresses the figure: the chosen gender's body, not the grey
// figure of the empty slot it was made from, with the chosen looks on it.
TEST_F(CreationTest, AClickGivesTheFigureTheChosenGendersBody) {
  auto chapter = SetupChapter();
  // The start-up's two bodies, put back whatever the test's end.
  struct Bodies {
    // Holds new bodies at first and the real ones after the swap. The constructor and the
    // destructor make the same exchange, so the globals are put back even when an ASSERT leaves
    // the test early.
    std::unique_ptr<jSprite> boy = std::make_unique<jSprite>();
    std::unique_ptr<jSprite> girl = std::make_unique<jSprite>();
    std::unique_ptr<jMotionSet> boy_motions = std::make_unique<jMotionSet>();
    std::unique_ptr<jMotionSet> girl_motions = std::make_unique<jMotionSet>();
    void Swap() {
      std::swap(BoySprite, boy);
      std::swap(GirlSprite, girl);
      std::swap(BoyMotionSet, boy_motions);
      std::swap(GirlMotionSet, girl_motions);
    }
    Bodies() { Swap(); }
    ~Bodies() { Swap(); }
  } bodies;
  jObject_Player* preview = scene.Player(chapter->creation_preview());
  ASSERT_NE(preview, nullptr);
  // The preview was made before the swap, so its body is neither of the two new ones. It stays
  // that way until a click dresses the figure.
  jSprite* const empty_slot_body = preview->sprite;
  scene.Add(select_ids::kFemale, {880, 220, 910, 240});
  scene.Add(select_ids::kMale, {820, 220, 850, 240});
  struct Step {
    int32_t x, y;
    jSprite* body;
    jMotionSet* motions;
    uint32_t hair;
  };
  // The first two points hit the female and the male button. The third hits neither and has to
  // dress the figure again with what is already chosen.
  const Step steps[] = {{895, 230, GirlSprite.get(), GirlMotionSet.get(), 9050322u},
                        {835, 230, BoySprite.get(), BoyMotionSet.get(), 9050321u},
                        // A click beside every button keeps the chosen body.
                        {100, 100, BoySprite.get(), BoyMotionSet.get(), 9050321u}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    Click(*chapter, s.x, s.y);
    EXPECT_NE(preview->sprite, empty_slot_body);
    EXPECT_EQ(preview->sprite, s.body);
    EXPECT_EQ(preview->motionSet, s.motions);
    EXPECT_EQ(preview->Layer(jObject_Player::kHairLayer).value, s.hair);
    EXPECT_EQ(preview->Layer(jObject_Player::kDressLayer).value, chapter->costume_id());
  }
}

TEST_F(CreationTest, RowsScrollWithinTheirOffsets) {
  auto chapter = SetupChapter();
  jObject* hair_up = scene.Add(20048);
  jObject* eye_up = scene.Add(20050);
  jObject* eye_down = scene.Add(20049);
  // Four clicks are more than either row can take. The hair row stops at 1 and the eye row at 2,
  // and further clicks must not push them on.
  for (int i = 0; i < 4; ++i) {
    chapter->ScrollHairRow(hair_up);
    chapter->ScrollEyeRow(eye_up);
  }
  EXPECT_EQ(chapter->hair_offset(), 1);
  EXPECT_EQ(chapter->eye_offset(), 2);
  // Four clicks back from 2 must stop at 0 and not go below it.
  for (int i = 0; i < 4; ++i) chapter->ScrollEyeRow(eye_down);
  EXPECT_EQ(chapter->eye_offset(), 0);
}

// The check-name button presses again and sends the typed name; a name the rules refuse shows
// its text and sends nothing.
TEST_F(CreationTest, CheckNameButtonSendsTheTypedName) {
  auto chapter = SetupChapter();
  jObject* check = scene.Find(select_ids::kCheckName);
  if (check == nullptr) check = scene.Add(select_ids::kCheckName);
  scene.SetHit(check, {850, 130, 900, 150});
  check->inUse = 1;
  // Begins in motion 1, so the change to 2 shows that the click pressed the button.
  check->SetAction(1);
  NameEdit(*chapter)->buffer.text = u"Walker";
  ClearSounds();
  Click(*chapter, 860, 140);
  EXPECT_EQ(check->GetMotion(), 2) << "the pressed motion plays again";
  EXPECT_EQ(Sounds().front(), 547);
  // Before it only the begin-creation message went out.
  const auto sent = Sent(kCreationModeSize + kNameCheckRequestSize);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(GetLe16(sent[1].data() + 2), kNameCheckRequestType);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[1].data() + 12)), "Walker");

  // An empty name is stopped before anything is sent and answered with a message of its own.
  NameEdit(*chapter)->buffer.text = u"";
  Click(*chapter, 860, 140);
  EXPECT_EQ(Messages().back(), 1022052);
}

TEST_F(CreationTest, NameRulesBeforeTheCreateRequest) {
  auto chapter = SetupChapter();
  // Without a check.
  EXPECT_FALSE(chapter->SendCreateCharacter());
  EXPECT_EQ(Messages().back(), 1022053);
  // Edited after its check: refused and emptied.
  CheckName(*chapter, u"Walker");
  // The check vouched for Walker, so the longer text must not go out under it. Emptying the box
  // makes the player type and check anew.
  NameEdit(*chapter)->buffer.text = u"Walkers";
  EXPECT_FALSE(chapter->SendCreateCharacter());
  EXPECT_EQ(Messages().back(), 1150087);
  EXPECT_TRUE(NameEdit(*chapter)->buffer.text.empty());
  // Three bytes: refused for players.
  CheckName(*chapter, u"abc");
  // The account level decides about short names: 0 refuses three bytes, while level 1 sends them
  // in the next test.
  AccountLevel = 0;
  EXPECT_FALSE(chapter->SendCreateCharacter());
  EXPECT_EQ(Messages().back(), 1022022);
  // A refused request must not count as pending, or it would block the next try.
  EXPECT_FALSE(chapter->create_pending());
}

TEST_F(CreationTest, CreateRequestCarriesTheChoices) {
  auto chapter = SetupChapter();
  // A three-byte name is sent for account level 1 (the name check itself refuses it before
  // sending, so the check's answer is given directly).
  AccountLevel = 1;
  NameEdit(*chapter)->buffer.text = u"abc";
  chapter->SendNameCheck();
  chapter->OnNameCheck(true);
  // Brings the panel to its full alpha in 15 updates before the button is used.
  for (int32_t i = 0; i < 15; ++i) chapter->UpdateSetupPanel();
  ASSERT_EQ(chapter->panel_alpha(), 255.0f);
  ASSERT_TRUE(chapter->SetupPanelClick(scene.Add(select_ids::kCreate2)));
  EXPECT_TRUE(chapter->create_pending());
  EXPECT_TRUE(chapter->setup_fade().leaving) << "the setup fades out into the list";
  // Phase 2 is the waiting phase; the chapter now depends on the server's answer.
  EXPECT_EQ(ChapterPhase.load(), 2);
  EXPECT_FALSE(chapter->SendCreateCharacter()) << "one request at a time";
  std::vector<uint8_t> create;
  // Picks the request by its type, since the message that began the creation is in the same
  // record.
  for (const auto& m : Sent(kCreationModeSize + kCreateRequestSize))
    if (GetLe16(m.data() + 2) == kCreateRequestType) create = m;
  ASSERT_EQ(create.size(), static_cast<size_t>(kCreateRequestSize));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(create.data() + 12)), "abc");
  // The name takes the 20 bytes from 12 to 31, so the gender is at 32. From 36 on come whole
  // words, in the order eyes, hair, weapon, costume, and a last word that is 11 and not the job
  // index 5.
  EXPECT_EQ(create[32], 1);
  EXPECT_EQ(GetLe32(create.data() + 36), 9150941u);
  EXPECT_EQ(GetLe32(create.data() + 40), 9050321u);
  EXPECT_EQ(GetLe32(create.data() + 44), 7910012u);
  EXPECT_EQ(GetLe32(create.data() + 48), 8150011u);
  EXPECT_EQ(GetLe32(create.data() + 52), 11u);

  // The answer enters the character at the page's free place and asks for the whole list.
  std::vector<uint8_t> answer(kCreationModeSize);
  WriteFieldMsgHeader(answer.data(), kCreationModeType, kCreationModeSize, 0);
  answer[12] = 2;
  PutLe32(answer.data() + 16, 1);
  chapter->OnCreateAnswer(answer.data());
  EXPECT_FALSE(chapter->create_pending());
  EXPECT_EQ(chapter->CharacterCount(), 2);
  // Alpha holds slot 0, so index 1 is the first free place on page 1. The chapter enters the new
  // character there itself, ahead of the list it asks for.
  EXPECT_EQ(std::string(chapter->Entry(1).name), "abc");
  EXPECT_EQ(chapter->Entry(1).worn_items[1], 8150011u);
  EXPECT_EQ(chapter->Entry(1).counters[3], 500);
  // The answer does not cut the fade short; the panel changes after its 15 frames even though the
  // server has already replied.
  EXPECT_EQ(chapter->current_panel(), kPanelSetup);
  EXPECT_EQ(FadeUntilPanelChanges(*chapter, &MyCharSelect::UpdateSetupPanel), 15);
  EXPECT_EQ(chapter->current_panel(), kPanelCharList);
  EXPECT_EQ(ChapterPhase.load(), 2) << "the list is awaited";
  EXPECT_EQ(chapter->screen_mode(), 2);
  bool list_asked = false;
  // Waits for the total of three messages, the new list request being the last of them.
  for (const auto& m : Sent(kCreationModeSize + kCreateRequestSize + kCharListRequestSize))
    list_asked = list_asked || GetLe16(m.data() + 2) == kCharListRequestType;
  EXPECT_TRUE(list_asked);
}

TEST_F(CreationTest, TypedNameIsKeptToItsTwentyBytesInTheList) {
  auto chapter = SetupChapter();
  AccountLevel = 1;
  // 30 letters are more than the 20 bytes of the field. 19 of them remain, followed by the
  // terminator.
  const std::u16string long_name(30, u'w');
  CheckName(*chapter, long_name);
  ASSERT_TRUE(chapter->SendCreateCharacter());
  std::vector<uint8_t> answer(kCreationModeSize);
  WriteFieldMsgHeader(answer.data(), kCreationModeType, kCreationModeSize, 0);
  answer[12] = 2;
  PutLe32(answer.data() + 16, 1);
  chapter->OnCreateAnswer(answer.data());
  // The length is bounded by the field, so the check itself cannot read past it if the terminator
  // were missing.
  EXPECT_EQ(std::string(chapter->Entry(1).name, strnlen(chapter->Entry(1).name, 20)),
            std::string(19, 'w'));
}

// The back button fades each panel out into the one before it.
TEST_F(CharacterListTest, BackFadesEachPanelOutIntoThePreviousOne) {
  struct Case {
    int32_t panel;
    bool (MyCharSelect::*update)();
    int32_t opens;
  };
  // Each row pairs a panel with its own update method, since that method runs the panel's fade and
  // opens the next one. A wrong pair would never finish the fade.
  const Case cases[] = {
      {kPanelGroup, &MyCharSelect::UpdateGroupPanel, kPanelCharList},
      {kPanelJob, &MyCharSelect::UpdateJobPanel, kPanelGroup},
      {kPanelCharList, &MyCharSelect::UpdateCharListPanel, kPanelChannel},
      {kPanelSetup, &MyCharSelect::UpdateSetupPanel, kPanelJob},
  };
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    auto chapter = ListedChapter(entries, 1);
    jObject* back = scene.Find(select_ids::kGoBack);
    if (back == nullptr) back = scene.Add(select_ids::kGoBack, {900, 700, 950, 760});
    chapter->ClosePanel(kPanelCharList);
    chapter->OpenPanel(c.panel);
    back->inUse = 1;
    // Fully shown first (the job panel's illustrations slide in on the way).
    for (int32_t i = 0; i < 20; ++i) (chapter.get()->*c.update)();
    ASSERT_EQ(chapter->panel_alpha(), 255.0f);
    // Released away from the button: nothing fades.
    chapter->OnLButtonUp(nullptr, 0, 0, 0, 10, 10);
    (chapter.get()->*c.update)();
    EXPECT_EQ(chapter->panel_alpha(), 255.0f);
    // Empties the record, so a page request found later can come from the back button alone.
    ClearSent();
    chapter->OnLButtonUp(nullptr, 0, 0, 0, 920, 730);
    EXPECT_EQ(chapter->current_panel(), c.panel) << "the panel fades out first";
    // More than 1 rules out two mistakes at once: a panel that switches without fading, and -1 for
    // one that does not switch at all.
    EXPECT_GT(FadeUntilPanelChanges(*chapter, c.update), 1);
    EXPECT_EQ(chapter->current_panel(), c.opens);
    // The panel that opens starts at 0 and has its own fade still to come.
    EXPECT_EQ(chapter->panel_alpha(), 0.0f);
    if (c.panel == kPanelGroup) {
      // The list comes back with its previews and asks for its page again.
      EXPECT_TRUE(chapter->previews_loaded());
      // Looks for the request by type instead of counting, because other messages may go out with
      // it.
      bool page_asked = false;
      for (const auto& m : Sent(kPageRequestSize))
        page_asked = page_asked || GetLe16(m.data() + 2) == kPageRequestType;
      EXPECT_TRUE(page_asked);
    }
    if (c.panel == kPanelCharList) {
      // The list's texts wait for the next list; the previews stay built.
      EXPECT_FALSE(chapter->list_received());
      EXPECT_TRUE(chapter->previews_loaded());
    }
  }
}

TEST_F(CharacterListTest, CreateFadesTheListIntoTheGroupsWithTheJobFiguresLoaded) {
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 1, 1);
  auto chapter = ListedChapter(entries, 1);
  // Starts from a fully shown list, so that the fade out takes its full 15 frames.
  for (int32_t i = 0; i < 15; ++i) chapter->UpdateCharListPanel();
  ASSERT_EQ(chapter->panel_alpha(), 255.0f);
  jObject* create = scene.Add(select_ids::kCreate);
  EXPECT_TRUE(chapter->CharListPanelClick(create));
  EXPECT_EQ(chapter->current_panel(), kPanelCharList);
  EXPECT_TRUE(chapter->list_fade().leaving);
  EXPECT_EQ(FadeUntilPanelChanges(*chapter, &MyCharSelect::UpdateCharListPanel), 15);
  // The groups open even though nothing has been sent to the server for a creation yet, so no
  // request is pending.
  EXPECT_EQ(chapter->current_panel(), kPanelGroup);
  EXPECT_FALSE(chapter->create_pending());
  for (int32_t i = 0; i < scene.PlayerCount(); ++i)
    EXPECT_EQ(scene.Player(i)->inUse, 0) << "the list's figures leave with it";
}

TEST(JobSlideTargetsTest, EachJobHasItsTwoTargets) {
  const struct {
    // The two numbers are where the job's two pictures come to rest. The last two rows are the
    // ends of the second group, which share one pair.
    int32_t job;
    std::array<int32_t, 2> targets;
  } cases[] = {{0, {170, 270}}, {1, {120, 250}}, {2, {110, 285}}, {3, {150, 275}},
               {4, {155, 315}}, {5, {170, 270}}, {6, {170, 330}}, {10, {170, 330}}};
  for (const auto& c : cases) EXPECT_EQ(JobSlideTargets(c.job), c.targets) << c.job;
}

TEST_F(CharacterListTest, JobIllustrationsSlideInAndTheFigureShowsOnceTheyStand) {
  auto chapter = CreatedChapter();
  jObject* next = scene.Add(select_ids::kNextJob);
  jObject* group1 = scene.Add(select_ids::kGroup1);
  ChooseGroup(*chapter, group1);
  ASSERT_EQ(chapter->job_index(), 5);
  chapter->JobPanelClick(next);  // job 0: 170 and 270
  ASSERT_EQ(chapter->job_index(), 0);
  // Starts fade and slide together, so one count of frames serves for both.
  chapter->set_panel_alpha(0.0f);
  for (int32_t i = 0; i < 6; ++i) chapter->UpdateJobPanel();
  // Both pictures move 30 a frame: after 6 frames the second is at 180, while the first has been
  // stopped at its target of 170. Three more frames bring the second to 270.
  EXPECT_EQ(chapter->job_slides(), (std::array<int32_t, 2>{170, 180}));
  for (int32_t i = 0; i < 3; ++i) chapter->UpdateJobPanel();
  EXPECT_EQ(chapter->job_slides(), (std::array<int32_t, 2>{170, 270}));
  EXPECT_FALSE(chapter->job_preview_shown()) << "the panel is still fading in";
  // 15 frames in all, which completes the fade. The figure needs both the pictures in place and
  // the panel at 255; the pictures alone were not enough at frame 9.
  for (int32_t i = 0; i < 6; ++i) chapter->UpdateJobPanel();
  EXPECT_EQ(chapter->panel_alpha(), 255.0f);
  EXPECT_TRUE(chapter->job_preview_shown());
  // Another job starts its slide again.
  chapter->JobPanelClick(next);
  EXPECT_EQ(chapter->job_slides(), (std::array<int32_t, 2>{0, 0}));
  EXPECT_FALSE(chapter->job_preview_shown());
}

TEST_F(CharacterListTest, SlotArrowsMoveTheSelectionWhenBothSlotsAllowIt) {
  struct Case {
    const char* what;
    int32_t selected;
    bool up;
    int32_t message;  // 0: sent
    int32_t target;
  };
  std::vector<CharListEntry> entries(12, OpenSlot());
  // Slots 0, 1 and 4 hold characters that can be moved, slot 6 one that cannot, and slot 2 is
  // closed. The rest are open and empty and can take a character.
  for (int32_t s : {0, 1, 4}) {
    entries[static_cast<size_t>(s)] = Character("Mover", 1, static_cast<uint32_t>(s + 1));
    entries[static_cast<size_t>(s)].move_flag = 1;
  }
  entries[6] = Character("Fixed", 1, 7);  // move flag 0: stays in its slot
  entries[2].slot_open = 0;
  const Case cases[] = {
      {"back from slot 1", 1, true, 0, 0},
      {"forward from slot 4", 4, false, 0, 5},
      {"back from the first slot", 0, true, 1150121, 0},
      {"forward into a closed slot", 1, false, 1150121, 1},
      {"a character that stays in its slot", 6, true, 1150122, 6},
      {"forward next to one", 5, false, 1150122, 5},
  };
  // The server's record grows over the cases, so the second move has to wait for two messages'
  // worth of bytes. The loop below then keeps the last one it meets, which is this case's.
  size_t moves_sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto chapter = ListedChapter(entries, 4);
    jObject* arrow =
        scene.Add(c.up ? select_ids::kSlotMoveLeft : select_ids::kSlotMoveRight, {0, 0, 20, 20});
    chapter->set_selected_slot(c.selected);
    ClearMessages();
    chapter->OnLButtonDown(nullptr, 0, 0, 0, 10, 10);
    // The selection goes with the character at once, without waiting for an answer. After a
    // refusal it stays where it was.
    EXPECT_EQ(chapter->selected_slot(), c.target);
    if (c.message != 0) {
      ASSERT_FALSE(Messages().empty());
      EXPECT_EQ(Messages().back(), c.message);
    } else {
      EXPECT_TRUE(Messages().empty());
      std::vector<uint8_t> move;
      for (const auto& m : Sent(kSlotMoveRequestSize * ++moves_sent))
        if (GetLe16(m.data() + 2) == kSlotMoveRequestType) move = m;
      ASSERT_EQ(move.size(), static_cast<size_t>(kSlotMoveRequestSize));
      // Both slots are indices from 0 in this message, while the deletion request sends a number
      // from 1.
      EXPECT_EQ(move[12], c.selected);
      EXPECT_EQ(move[13], c.target);
      EXPECT_EQ(arrow->GetMotion(), 2) << "pressed";
    }
    // Takes the arrow out of use and strips its id, so the next case cannot find this one instead
    // of its own.
    arrow->inUse = 0;
    arrow->typeId = 0;
  }
}

TEST_F(CharacterListTest, TheSealShakesOnlyUnderTheMouseAndKeepsItsCount) {
  const struct {
    int32_t frame, dx, dy;
  } offsets[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, -1}, {3, 0, -1}, {4, -3, -1}};
  for (const auto& o : offsets) {
    // 9 is no valid offset here, so a value left unwritten would show, even for frame 0 where both
    // must be 0.
    int32_t dx = 9, dy = 9;
    SealFrameOffset(o.frame, &dx, &dy);
    EXPECT_EQ(dx, o.dx) << o.frame;
    EXPECT_EQ(dy, o.dy) << o.frame;
  }
  // The first use starts the clock; each 300 ms advances one frame, 4 wraps to 0.
  EXPECT_EQ(StepSealFrame(1000), 0);
  // 299 ms are not enough. At 1400 the frame stays as well, because the step at 1300 started the
  // count again.
  EXPECT_EQ(StepSealFrame(1299), 0);
  EXPECT_EQ(StepSealFrame(1300), 1);
  EXPECT_EQ(StepSealFrame(1400), 1);
  EXPECT_EQ(StepSealFrame(1600), 2);
  EXPECT_EQ(StepSealFrame(1900), 3);
  EXPECT_EQ(StepSealFrame(2200), 4);
  EXPECT_EQ(StepSealFrame(2500), 0);
  // Drawing a hovered unsealed character steps the same counter; away from it the count stays.
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 1, 1);
  auto chapter = ListedChapter(entries, 1);
  // The calls above moved the shared counter, so it is reset, and the scene is then handed over
  // again.
  ResetCharSelectState();
  SetSelectScene(&scene);
  MouseX = 300;
  MouseY = 500;
  // This Draw starts the clock at frame 0, and the one after 300 ms takes it to 1.
  chapter->Draw();
  AdvanceTestClock(300);
  chapter->Draw();
  EXPECT_EQ(GetCharSelectState().sealFrame, 1);
  ASSERT_FALSE(drawing.tooltip_lines.empty());
  EXPECT_EQ(drawing.tooltip_lines.back().text, u"109001");
  MouseX = -1;
  MouseY = -1;
  // Time enough for three more frames, but with the mouse away nothing steps the counter.
  AdvanceTestClock(900);
  chapter->Draw();
  EXPECT_EQ(GetCharSelectState().sealFrame, 1);
}

TEST_F(CharacterListTest, TheSelectedCharacterShowsItsJobName) {
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 1, 1);
  auto chapter = ListedChapter(entries, 1, 1, 1);
  chapter->set_panel_alpha(255.0f);
  chapter->Draw();
  // No job-growth table here: the name is the table's missing text, at its place.
  bool job_drawn = false;
  // Text and place are compared together, so the same missing text drawn elsewhere on the screen
  // does not count. Across, the place is 1024 / 2 + 29 = 541.
  for (size_t i = 0; i < texts.size(); ++i)
    job_drawn = job_drawn || (texts[i] == u"NonData" && drawing.text_places[i].x == 1024 / 2 + 29 &&
                              drawing.text_places[i].y == 317);
  EXPECT_TRUE(job_drawn);
}

TEST_F(CharacterListTest, MarksStandAtTheirSlotsAndTheCancelMarkAsksForTheLockedOne) {
  ScopedResourcePathTable paths(
      {"PosMark_Char.spr", "charwings2.spr", "Bttn_Char_Delete_Cancel.spr"}, "Main");
  // 40 x 20 pictures, so that the marks can be hit.
  for (const char16_t* name : {u"PosMark_Char", u"charwings2", u"Bttn_Char_Delete_Cancel"}) {
    ByteWriter w;
    WriteSpriteHeader(w, "mark", "second", 1);
    WriteSpriteFrame(w, 0, {}, {}, 4, 40, 20);
    const std::string stem = Utf16ToUtf8(ResourceUiPath(std::u16string(name) + u".spr"));
    std::filesystem::create_directories(std::filesystem::path(stem).parent_path());
    w.Save(stem);
    // Despite its name, stem still ends in .spr; the last four characters are cut off to put the
    // motion file beside the sprite.
    WriteTestMotion(stem.substr(0, stem.size() - 4) + ".mot", "mark", 2);
  }
  WriteTestMotion("Image/Ui/Motion/2btn.mot", "2btn", 3);
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[3] = Character("Delta", 1, 4);
  entries[4] = Character("Echo", 2, 5);
  entries[4].lock = 86400;  // waits for its deletion
  auto chapter = ListedChapter(entries, 2);
  // The marks exist because their files were written before the chapter was made. They are checked
  // here since the rest of the test goes through these pointers.
  ASSERT_NE(chapter->position_mark(), nullptr);
  ASSERT_NE(chapter->wings(), nullptr);
  ASSERT_NE(chapter->cancel_deletion_mark(), nullptr);
  chapter->SetCharacterPage(2);
  chapter->set_selected_slot(4);
  chapter->set_panel_alpha(255.0f);
  chapter->Draw();
  // The height of the screen, from which the marks are measured upwards: 768 - 227 = 541 and 768 -
  // 85 = 683. The columns are 200 apart, at 330, 530 and 730.
  const int32_t h = 768;
  // The page's last slot placed the position mark last; the wings and the cancel mark stand at
  // the selected slot's column.
  EXPECT_EQ(chapter->position_mark()->x, 730.0);
  EXPECT_EQ(chapter->position_mark()->y, h - 227.0);
  EXPECT_EQ(chapter->wings()->x, 530.0);
  EXPECT_EQ(chapter->wings()->y, h - 227.0);
  EXPECT_EQ(chapter->cancel_deletion_mark()->x, 530.0);
  EXPECT_EQ(chapter->cancel_deletion_mark()->y, h - 85.0);
  ClearMessages();
  // One pixel inside the cancel mark, which stands at 530, 683.
  chapter->OnLButtonUp(nullptr, 0, 0, 0, 531, h - 84);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), 109016);
  EXPECT_EQ(Kinds().back(), 31117);
  // Kept as a slot number from 1: index 4 is 5.
  EXPECT_EQ(chapter->pending_delete_slot(), 5) << "the question names the locked character";
  // An unlocked selection: the mark keeps its place but asks nothing.
  SystemMessageDialog.SetVisible(0);
  ClearMessages();
  chapter->set_selected_slot(3);
  chapter->Draw();
  chapter->OnLButtonUp(nullptr, 0, 0, 0, 531, h - 84);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(CharacterListTest, ListUpdateShowsTheSlotArrowsAndBlinksTheNextPageArrow) {
  std::vector<CharListEntry> entries(12, OpenSlot());
  entries[0] = Character("Alpha", 1, 1);
  entries[1] = Character("Bravo", 1, 2);
  entries[1].move_flag = 1;
  auto chapter = ListedChapter(entries, 2);
  jObject* left = scene.Add(select_ids::kSlotMoveLeft);
  jObject* right = scene.Add(select_ids::kSlotMoveRight);
  jObject* next = scene.Add(select_ids::kNextPage);
  // The arrows show for a selected character that may move, and hide for one that may not.
  chapter->set_selected_slot(0);
  chapter->UpdateCharListPanel();
  EXPECT_EQ(left->inUse, 1);
  EXPECT_EQ(right->inUse, 1);
  // The left arrow stands 45 to the left of the slot's column at 330.
  EXPECT_EQ(left->x, 330.0 - 45);
  chapter->set_selected_slot(1);
  chapter->UpdateCharListPanel();
  EXPECT_EQ(left->inUse, 0);
  EXPECT_EQ(right->inUse, 0);
  // Slot 3 is open beyond page 1: the next-page arrow toggles every 500 ms.
  std::vector<int32_t> motions;
  for (int32_t step = 0; step < 4; ++step) {
    // Each step is exactly one blink long. The checks compare the steps with one another and not
    // with fixed motions, because the first one depends on where the arrow started.
    AdvanceTestClock(500);
    chapter->UpdateCharListPanel();
    motions.push_back(next->GetMotion());
  }
  EXPECT_NE(motions[0], motions[1]);
  EXPECT_EQ(motions[0], motions[2]);
  EXPECT_NE(motions[2], motions[3]);
  // 200 ms after the last change is too early for the next.
  AdvanceTestClock(200);
  chapter->UpdateCharListPanel();
  EXPECT_EQ(next->GetMotion(), motions[3]) << "not before its 500 ms";
}

}  // namespace
}  // namespace vaelmoor::test
