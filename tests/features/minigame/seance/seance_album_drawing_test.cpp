// The album's drawing: a card's badge, pegs and clock, the held card and its empty slot, the mix
// marks, the catalogue's placeholders, the mix going out after the fade, and the card tooltip.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../../../gui/gui_test_support.h"
#include "../../../ui/ui_case_fixture.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "features/minigame/seance/seance_card_album.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "objects/game_object.h"
#include "resources/effect_resources.h"
#include "resources/motion_set.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// The setup registers one picture for both ids, so either can be drawn without an item record.
// Tests that need a name, a required level or a grade must add the record themselves.
constexpr int32_t kCard = 6800001;
constexpr int32_t kOtherCard = 6800002;
// Indexes into the global sprite table. The setup fills these four entries and the teardown clears
// them, so a sprite added here needs both.
constexpr int32_t kPegSprite = 468;
constexpr int32_t kShadowSprite = 469;
constexpr int32_t kGradeSprite = 470;
constexpr int32_t kMixEffectSprite = 475;

// Fields count from 1 while the layout tables count from 0, hence the minus one. The value is
// stored low byte first over the field's own width.
void SetField(ItemRecord<19>& record, int field, int64_t value) {
  const ItemSectionLayout& layout = GetItemSectionLayout(19);
  const size_t at = layout.memoryOffset[static_cast<size_t>(field - 1)];
  // The limit of 8 keeps the shift at 56 bits or less, inside the 64-bit value, even for a field
  // wider than that.
  for (size_t i = 0; i < layout.width[static_cast<size_t>(field - 1)] && i < 8; ++i)
    record.bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A card item: its name, required level 7, card type 1 and grade 3.
void AddCardItem(int32_t id, const std::u16string& name) {
  ItemRecord<19> record{};
  std::memset(&record, 0, sizeof(record));
  // The id fills bytes 0 to 3, low byte first: 6800001 is 0x67C281 and is stored as 81 C2 67 00.
  for (int i = 0; i < 4; ++i) record.bytes[i] = static_cast<uint8_t>(id >> (8 * i));
  // The name follows the id as two-byte characters, low byte first, so "Ember" fills bytes 4 to
  // 13. No terminator is written; the zeroed record supplies it.
  for (size_t i = 0; i < name.size(); ++i) {
    record.bytes[4 + 2 * i] = static_cast<uint8_t>(name[i]);
    record.bytes[5 + 2 * i] = static_cast<uint8_t>(name[i] >> 8);
  }
  SetField(record, 3, 7);
  SetField(record, 9, 1);
  SetField(record, 10, 3);
  record.UpdateName();
  // A fatal assertion needs a function that returns void. When it fails it leaves only this
  // helper: the test is marked failed, but its body runs on.
  ASSERT_TRUE(GetItemDatabase().Section<19>().Append(record));
}

// Fixture around the global album: the setup replaces its pictures with sprites of known sizes
// that record each draw in `calls_`, and the tests set album fields directly, call Draw or a
// handler, then compare the recorded draws and queued texts.
class SeanceAlbumDrawingTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetGameDataState();
    ResetSeanceCardAlbumState();
    album_ = &GetSeanceCardAlbum();
    // The folder does not exist, so the tests supply the animation sprites and motions themselves
    // through Attach.
    album_->Init(u"./no-such-folder");
    // Slot positions are relative to their window, so expected screen positions add this origin: a
    // slot at x 30 is drawn at 130.
    album_->albumWindow.x = 100;
    album_->albumWindow.y = 50;
    album_->mixWindow.x = 300;
    album_->mixWindow.y = 200;
    test::MakeSprite(Sprite(kPegSprite), {{8, 8}}, &calls_, &releases_);
    test::MakeSprite(Sprite(kShadowSprite), {{40, 30}, {20, 20}, {20, 20}, {20, 20}}, &calls_,
                     &releases_);
    // Frame 0 is the peg and frames 1 to 10 are the badges. Only the top badge has an even width,
    // 12 against 9, which lets a test tell the two placements apart.
    test::MakeSprite(
        Sprite(kGradeSprite),
        {{4, 4}, {9, 9}, {9, 9}, {9, 9}, {9, 9}, {9, 9}, {9, 9}, {9, 9}, {9, 9}, {9, 9}, {12, 9}},
        &calls_, &releases_);
    test::MakeSprite(Sprite(kMixEffectSprite), {{5, 5}, {5, 5}}, &calls_, &releases_);
    CreateEffectResources();
    EffectGroup group;
    auto entry = std::make_unique<SpritePackEntry>();
    entry->ids = {static_cast<uint32_t>(kCard), static_cast<uint32_t>(kOtherCard)};
    test::MakeSprite(entry->sprite, {{126, 194}}, &calls_, &releases_);
    // The entry lives on the heap and only its owning pointer is moved below, so this address
    // stays valid until the effect resources are released.
    picture_ = &entry->sprite;
    group.spriteEntries.push_back(std::move(entry));
    group.recordOffsets.push_back(0);
    ASSERT_TRUE(g_pEffectResources->SetGroup(79, std::move(group)));
    MouseX.store(400);
    MouseY.store(300);
  }
  // The table's sprites and the album outlive the fixture, while the recording sprites write to
  // its members. They have to be cleared here, before `calls_` and `releases_` are destroyed.
  void TearDown() override {
    for (int32_t slot : {kPegSprite, kShadowSprite, kGradeSprite, kMixEffectSprite})
      Sprite(slot).Clear();
    ReleaseEffectResources();
    ResetSeanceCardAlbumState();
    ResetGameDataState();
    // The tooltip test points this at a local object that is already gone when the teardown runs.
    g_pMyInfoState = nullptr;
    MouseX.store(0);
    MouseY.store(0);
    test::UiCaseTest::TearDown();
  }
  static jSprite& Sprite(int32_t slot) { return GlobalSpriteTable()[static_cast<size_t>(slot)]; }
  // The draws of one sprite's frames as (frame, call).
  std::vector<std::pair<int, test::ImageDrawCall>> DrawsOf(const jSprite& sprite) const {
    std::vector<std::pair<int, test::ImageDrawCall>> out;
    for (const test::ImageDrawCall& c : calls_)
      if (int f = test::FrameIn(sprite, c); f >= 0) out.emplace_back(f, c);
    return out;
  }
  // The queued texts that are not outline copies, as (text, x, y, colour).
  struct Text {
    std::string text;
    int32_t x, y;
    uint32_t colour;
  };
  std::vector<Text> Texts() const {
    std::vector<Text> out;
    for (int32_t i = 0; i < renderer_->QueueCount(); ++i) {
      const TextQueueEntry& e = renderer_->QueueEntry(i);
      // Outline copies are recognised by a colour whose red, green and blue are all 0, whatever
      // the alpha. A text meant to be black would be left out as well.
      if ((e.colour & 0xFFFFFFu) == 0 || e.line == nullptr) continue;
      out.push_back({e.line->text, e.x, e.y, e.colour});
    }
    return out;
  }
  // The lookup result is dereferenced unchecked, so the id must belong to a control of the album
  // window.
  const CGUIControl& Slot(uint32_t id) { return *album_->albumWindow.GetControlById(id); }
  // Two recording frames and one motion of two frames of `delay` each for an animation.
  void Attach(jObject& object, std::unique_ptr<jSprite>& sprite,
              std::unique_ptr<jMotionSet>& motions, int16_t delay) {
    sprite = std::make_unique<jSprite>();
    test::MakeSprite(*sprite, {{10, 10}, {10, 10}}, &calls_, &releases_);
    motions = std::make_unique<jMotionSet>();
    motions->motionCount = 1;
    motions->motions = std::make_unique<jMotion[]>(1);
    jMotion& m = motions->motions[0];
    m.frameCount = 2;
    m.frames = std::make_unique<MotionFrame[]>(2);
    for (int16_t f = 0; f < 2; ++f) {
      m.frames[f].delay = delay;
      // Motion frame f shows sprite frame f, so the frame numbers found in the recorded draws are
      // also the animation's position.
      m.frames[f].frame0 = f;
    }
    // The object gets plain pointers; the two owning pointers passed in must outlive its use of
    // them. Both are set before SetMotion and SetFrame, which select within them.
    object.sprite = sprite.get();
    object.motionSet = motions.get();
    object.SetMotion(0);
    object.SetFrame(0);
  }
  // The frames of `sprite` drawn by one album draw.
  std::vector<int> DrawnFrames(const jSprite& sprite) {
    // Clearing first limits the result to this one draw. Nothing here calls Update, so asking
    // twice in a row does not advance an animation.
    calls_.clear();
    album_->Draw();
    std::vector<int> frames;
    for (const auto& [frame, call] : DrawsOf(sprite)) frames.push_back(frame);
    return frames;
  }

  SeanceCardAlbum* album_ = nullptr;
  jSprite* picture_ = nullptr;
  std::vector<test::ImageDrawCall> calls_;
  int releases_ = 0;
  // Ids in the first list get generated texts. The two in the second list have their own formats,
  // because the delete question is checked with its values filled in.
  test::StringTableFixture strings_{{1034043, 1034045, 1034046, 1015282, 1015283, 101030, 101033,
                                     1015285, 1015286, 1015472, 1015249, 1015080},
                                    {{1034001, "drop %s +%d/%d?"}, {1034002, "drop %s?"}}};
};

TEST_F(SeanceAlbumDrawingTest, ACardShowsItsLevelBadgeAtMostTenPegsAndItsClock) {
  AddCardItem(kCard, u"Ember");
  const CGUIControl& slot = Slot(kSeanceFirstSlot);
  const int32_t x = 100 + slot.x, y = 50 + slot.y;
  // The badge's frame sits 26 above the picture's bottom, the pegs 25.
  const int32_t bottom = y + 194;
  struct Case {
    int32_t level, cap, badge, pegs, firstPegX;
  };
  // An even-width badge keeps its width; cap 12 shows the top badge; odd caps shift the pegs.
  const Case cases[] = {
      {1, 4, 5, 2, x + 126 - 18 - 1}, {15, 12, 10, 10, x + 126 - 18}, {-3, 1, 2, 0, 0}};
  // The badge frame is the cap plus 1, at most 10: cap 4 gives 5 and cap 12 gives 10. The pegs
  // number the level plus 1, held between 0 and 10: level 1 gives two, 15 gives ten and -3 gives
  // none.
  for (const Case& c : cases) {
    calls_.clear();
    // Queued texts stay until flushed, so without this the text check would also see the previous
    // case's.
    renderer_->Flush();
    // The alpha 200 is 0xC8, the top byte of the colours expected below, and the card's 65 is
    // shown as "1:05".
    album_->DrawCard(static_cast<int32_t>(kSeanceFirstSlot), {1, kCard, 65, c.level, c.cap}, 200);
    const auto picture = DrawsOf(*picture_);
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_EQ(picture[0].second.x, x);
    EXPECT_EQ(picture[0].second.colour, 0xC8FFFFFFu);
    std::vector<int32_t> pegs;
    int badge = -1;
    for (const auto& [frame, call] : DrawsOf(Sprite(kGradeSprite))) {
      if (frame == 0) {
        pegs.push_back(call.x);
        EXPECT_EQ(call.y, bottom - 25);
        continue;
      }
      badge = frame;
      // Measured from the picture's right edge: the 12-wide badge starts 22 to the left of it, a
      // 9-wide one 14.
      EXPECT_EQ(call.x, x + 126 - (frame == 10 ? 12 : 9 - 5) - 10) << c.cap;
      EXPECT_EQ(call.y, bottom - 26);
    }
    EXPECT_EQ(badge, c.badge) << c.cap;
    ASSERT_EQ(static_cast<int32_t>(pegs.size()), c.pegs) << c.level;
    if (!pegs.empty()) {
      EXPECT_EQ(pegs[0], c.firstPegX);
      // This reads a second peg, so a case that shows pegs must show at least two, meaning level 1
      // or higher.
      EXPECT_EQ(pegs[1] - pegs[0], -5) << "each peg further left by its width and one";
    }
    std::vector<std::string> texts;
    for (const Text& t : Texts()) texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"7", "1:05"}));
    EXPECT_EQ(Texts()[0].colour, 0xC8FFFF00u);
  }
}

TEST_F(SeanceAlbumDrawingTest, TheHeldCardLeavesItsSlotEmptyAndFollowsTheMouseUntilTheMixOpens) {
  album_->ShowAlbum(true);
  album_->Slots[1][0][0] = {1, kCard, 60, 0, 3};
  album_->Slots[1][0][1] = {1, kOtherCard, 60, 0, 3};
  // The held card is a copy and the slot keeps its own. The slot is drawn empty because the held
  // control and page name it, not because the card was removed.
  album_->Held = album_->Slots[1][0][0];
  album_->HeldControl = kSeanceFirstSlot;
  album_->HeldPage = 0;
  album_->HeldOffsetX = 10;
  album_->HeldOffsetY = 20;
  album_->Draw();
  std::vector<std::pair<int32_t, uint32_t>> drawn;
  for (const auto& [frame, call] : DrawsOf(*picture_)) drawn.emplace_back(call.x, call.colour);
  const int32_t second = 100 + Slot(kSeanceFirstSlot + 1).x;
  EXPECT_EQ(drawn,
            (std::vector<std::pair<int32_t, uint32_t>>{{second, 0xFFFFFFFFu}, {390, 0x96FFFFFFu}}));

  calls_.clear();
  album_->mixWindow.SetVisible(1);
  album_->Draw();
  for (const auto& [frame, call] : DrawsOf(*picture_))
    EXPECT_NE(call.colour, 0x96FFFFFFu) << "no dragged copy while the mix window is open";
}

TEST_F(SeanceAlbumDrawingTest, AHeldTabOneCardMarksEachPageCardMixableOrDimmed) {
  album_->ShowAlbum(true);
  album_->MixEffectFrame = 1;
  album_->Page = 2;
  for (int32_t k = 0; k < 3; ++k) album_->Slots[1][2][k] = {1, kCard, 60, 1, 3};
  album_->Slots[1][2][2].Level = 2;
  album_->Held = {1, kCard, 60, 1, 3};
  // This slot holds no card, so none of the three on the page is hidden as the held one and each
  // gets a mark.
  album_->HeldControl = kSeanceFirstSlot + 5;
  struct Case {
    int32_t heldPage;
    size_t effects, dims;
  };
  // From this page: equal cards mix, the other level is dimmed; from another page every card is
  // only a move.
  const Case cases[] = {{2, 2, 1}, {1, 0, 3}};
  for (const Case& c : cases) {
    calls_.clear();
    album_->HeldPage = c.heldPage;
    album_->Draw();
    const auto effects = DrawsOf(Sprite(kMixEffectSprite));
    size_t dims = 0;
    for (const auto& [frame, call] : DrawsOf(Sprite(kShadowSprite)))
      if (frame == 0) ++dims;
    EXPECT_EQ(effects.size(), c.effects) << c.heldPage;
    EXPECT_EQ(dims, c.dims) << c.heldPage;
    for (const auto& [frame, call] : effects) EXPECT_EQ(frame, 1);
  }
  // The draws are still those of the last case, where all three cards are dimmed, so the first
  // slot must have its mark.
  if (!DrawsOf(Sprite(kShadowSprite)).empty()) {
    const CGUIControl& slot = Slot(kSeanceFirstSlot);
    bool found = false;
    for (const auto& [frame, call] : DrawsOf(Sprite(kShadowSprite)))
      found |= frame == 0 && call.x == 100 + slot.x + 20 && call.y == 50 + slot.y + 15 &&
               call.colour == 0x66FFFFFFu;
    EXPECT_TRUE(found) << "the dim sits half the shadow in";
  }
}

TEST_F(SeanceAlbumDrawingTest, TheCatalogueWithoutAGroupShowsThePlaceholderOnEverySlot) {
  album_->ShowAlbum(true);
  album_->Mode = 1;
  album_->CatalogueGroup = -1;
  // With level 2 and cap 4 this card would show a badge if it were drawn, so the empty badge list
  // below proves that the stored card stays hidden.
  album_->Catalogue[0][3] = {1, kOtherCard, 0, 2, 4};
  album_->Draw();
  EXPECT_EQ(DrawsOf(*picture_).size(), 10u);
  size_t pegs = DrawsOf(Sprite(kPegSprite)).size();
  EXPECT_EQ(pegs, 10u);
  EXPECT_TRUE(DrawsOf(Sprite(kGradeSprite)).empty()) << "placeholders carry no badge";
}

TEST_F(SeanceAlbumDrawingTest, TheMixGoesOutOnceFromTheDrawWhenTheCardsHaveFaded) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  album_->ShowAlbum(true);
  album_->Page = 1;
  album_->MixControlA = kSeanceFirstSlot + 2;
  album_->MixControlB = kSeanceFirstSlot + 5;
  album_->OpenMixWindow({1, kCard, 5, 1, 3}, {1, kCard, 5, 1, 3});
  album_->MixStarted = 1;
  // At 11 the draw sends nothing. At 10 the next draw sends the mix and leaves the alpha at 0, and
  // the further draw must not send it again.
  album_->MixFadeAlpha = 11;
  album_->Draw();
  EXPECT_TRUE(Sent().empty());
  album_->MixFadeAlpha = 10;
  album_->Draw();
  album_->Draw();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 576);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 2u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 2u);
  // The second card goes out as its slot number, 5, not as its control id.
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 5u);
  EXPECT_EQ(album_->MixFadeAlpha, 0);
}

TEST_F(SeanceAlbumDrawingTest, TheCardTooltipListsTheCardAndLowersAStoredCapAboveNine) {
  AddCardItem(kCard, u"Ember");
  MyInfoState own;
  // Level 5 is below the card's required 7, which turns that line red.
  own.Character().level = 5;
  g_pMyInfoState = &own;
  // The 125 reads as "2:05". The cap of 12 is lowered to 9 and shown counted from 1, hence the "10
  // " below.
  album_->Equipped[1] = {1, kCard, 125, 2, 12};
  album_->TooltipKind = 3;
  album_->TooltipCardId = kCard;
  ASSERT_TRUE(album_->QueueTooltip());
  std::vector<std::pair<std::string, uint32_t>> lines;
  for (const Text& t : Texts()) lines.emplace_back(t.text, t.colour);
  ASSERT_GE(lines.size(), 11u);
  EXPECT_EQ(lines[0], (std::pair<std::string, uint32_t>{"Ember", 0xFF54B1FFu}));
  EXPECT_EQ(lines[2], (std::pair<std::string, uint32_t>{"7", 0xFFFF0000u}))
      << "below the required level reads red";
  EXPECT_EQ(lines[4].first, "  2:05");
  EXPECT_EQ(lines[6].second, 0xFFFFFF00u) << "grade 3's colour";
  EXPECT_EQ(lines[10].first.substr(0, 3), "10 ");
  // Queuing the tooltip changes the equipped card itself, not only the text shown.
  EXPECT_EQ(album_->Equipped[1].LevelCap, 9);
}

TEST_F(SeanceAlbumDrawingTest, HintTooltipsShowOnlyWhileTheAlbumIsClosedAndNoneInTheCatalogue) {
  AddCardItem(kCard, u"Ember");
  album_->TooltipKind = 0;
  ASSERT_TRUE(album_->QueueTooltip());
  EXPECT_EQ(Texts().size(), 2u);
  // Empties the queue after the one accepted tooltip, so the count of 0 at the end covers all the
  // refused ones.
  renderer_->Flush();
  album_->ShowAlbum(true);
  album_->TooltipKind = 0;
  EXPECT_FALSE(album_->QueueTooltip()) << "the key hint is for the closed album";
  album_->TooltipKind = 2;
  album_->TooltipCardId = kCard;
  album_->Mode = 1;
  EXPECT_FALSE(album_->QueueTooltip()) << "the catalogue has no tooltip";
  // Back out of the catalogue, so that the id alone is the reason for the next refusal.
  album_->Mode = 0;
  album_->TooltipCardId = 6700000;
  EXPECT_FALSE(album_->QueueTooltip()) << "not a card id";
  EXPECT_EQ(renderer_->QueueCount(), 0);
}

TEST_F(SeanceAlbumDrawingTest, TheNewCardPlaysOnItsSlotOnlyOnItsPageAndAPickUpEndsIt) {
  album_->ShowAlbum(true);
  album_->Tab = 1;
  album_->Page = 0;
  album_->AnimateNewCards = 1;
  // Tab 1, page 0, slot 2. The draws below appear only while the album shows that tab and page.
  album_->StartNewCardAnimation(1, 0, 2);
  ASSERT_NE(album_->newCardAnimation, nullptr);
  const CGUIControl& slot = Slot(kSeanceFirstSlot + 2);
  EXPECT_EQ(album_->newCardAnimation->GetX(), 100 + slot.x + slot.width / 2);
  EXPECT_EQ(album_->newCardAnimation->GetY(), 50 + slot.y + slot.height / 2);
  EXPECT_EQ(album_->newCardAnimation->active, 1);
  jObject& animation = *album_->newCardAnimation;
  Attach(animation, album_->newCardSprite, album_->newCardMotion, 2);
  EXPECT_EQ(DrawnFrames(*album_->newCardSprite), std::vector<int>{0});
  // The stage update steps it.
  album_->Update();
  EXPECT_EQ(DrawnFrames(*album_->newCardSprite), std::vector<int>{1});
  album_->Page = 1;
  EXPECT_TRUE(DrawnFrames(*album_->newCardSprite).empty()) << "another page";
  album_->Page = 0;
  album_->Tab = 0;
  EXPECT_TRUE(DrawnFrames(*album_->newCardSprite).empty()) << "another tab";
  album_->Tab = 1;

  // Picking a card up stops it.
  album_->Slots[1][0][0] = {1, kCard, 5, 0, 0};
  // This destroys the animation, so the `animation` reference taken above must not be used from
  // here on.
  album_->PickUp(kSeanceFirstSlot, 0, 0);
  EXPECT_EQ(album_->newCardAnimation, nullptr);
  EXPECT_EQ((std::tuple{album_->AnimateNewCards, album_->NewCardPage, album_->NewCardTab}),
            (std::tuple{uint8_t{0}, -1, -1}));
}

TEST_F(SeanceAlbumDrawingTest, TheMixResultPlaysAtTheScreenCentreOnceAndIsGoneAfterItsLastFrame) {
  album_->ShowAlbum(true);
  std::vector<uint8_t> failure(16, 0);
  album_->OnMixResult(failure.data(), failure.size());
  ASSERT_NE(album_->mixResultAnimation, nullptr);
  EXPECT_EQ(album_->mixResultAnimation->GetX(), GetScreenWidth() / 2);
  EXPECT_EQ(album_->mixResultAnimation->GetY(), GetScreenHeight() / 2);
  EXPECT_EQ(album_->mixResultAnimation->active, 0);
  Attach(*album_->mixResultAnimation, album_->mixResultSprite, album_->mixResultMotion, 2);
  // The first step leaves the first frame; the last one shows for its delay and is not played
  // again.
  std::vector<int> shown;
  // Drawing before each update gives frame 0, then frame 1 twice for its delay of 2, and the third
  // update removes the animation. The limit of 12 ends the loop should it never be removed.
  for (int i = 0; i < 12 && album_->mixResultAnimation != nullptr; ++i) {
    for (int f : DrawnFrames(*album_->mixResultSprite)) shown.push_back(f);
    album_->Update();
  }
  EXPECT_EQ(album_->mixResultAnimation, nullptr);
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 1}));

  // It plays over the album only: while the album is closed it waits.
  album_->OnMixResult(failure.data(), failure.size());
  // The second result makes a new animation object, so the recording sprite and motion have to be
  // attached again.
  Attach(*album_->mixResultAnimation, album_->mixResultSprite, album_->mixResultMotion, 2);
  album_->ShowAlbum(false);
  EXPECT_TRUE(DrawnFrames(*album_->mixResultSprite).empty());
  EXPECT_NE(album_->mixResultAnimation, nullptr);
}

// The delete button asks before a card goes: a levelled card's question names its level and cap
// (counted from 1), a plain card's only its name; an empty slot or a card without its item
// record asks nothing.
TEST_F(SeanceAlbumDrawingTest, TheDeleteButtonAsksBeforeDiscardingTheHoveredCard) {
  AddCardItem(kCard, u"Moth");
  // Built by hand because AddCardItem also sets a level, type and grade; this record has only an
  // id and the one-letter name.
  ItemRecord<19> plain{};
  std::memset(&plain, 0, sizeof(plain));
  for (int i = 0; i < 4; ++i) plain.bytes[i] = static_cast<uint8_t>(kOtherCard >> (8 * i));
  plain.bytes[4] = 'O';
  plain.UpdateName();
  ASSERT_TRUE(GetItemDatabase().Section<19>().Append(plain));
  album_->ShowAlbum(true);
  album_->Tab = 1;
  album_->Page = 0;
  album_->Slots[1][0][0] = {1, kCard, 60, 2, 4};
  album_->Slots[1][0][1] = {1, kOtherCard, 60, 0, 0};
  // No item record is added for this id, so the slot is filled but there is no name to ask about.
  album_->Slots[1][0][2] = {1, 6800999, 60, 0, 0};
  struct Case {
    uint32_t control;
    const char16_t* question;
  };
  for (const Case& c :
       {Case{kSeanceFirstSlot, u"drop Moth +3/5?"}, Case{kSeanceFirstSlot + 1, u"drop O?"},
        Case{kSeanceFirstSlot + 2, nullptr}, Case{kSeanceFirstSlot + 3, nullptr}}) {
    CloseSystemMessage();
    album_->HoverControl = static_cast<int32_t>(c.control);
    // Set again for each case: asking the question resets it to -1, while a case without a
    // question must leave it alone.
    album_->TooltipCardId = kCard;
    const size_t before = BoxTexts().size();
    // 0x202 is the Windows message for releasing the left mouse button, sent here to the delete
    // button's control. The card is picked by the hovered slot, not by the mouse position.
    album_->HandleMouse(70534, 0x202, 0, 0);
    if (c.question == nullptr) {
      EXPECT_EQ(BoxTexts().size(), before) << c.control;
      EXPECT_EQ(album_->TooltipCardId, kCard);
      continue;
    }
    ASSERT_EQ(BoxTexts().size(), before + 1) << c.control;
    EXPECT_EQ(BoxTexts().back(), c.question);
    EXPECT_EQ(RecentSystemMessages().back().kind, SeanceCardAlbum::kDiscardQuestionKind);
    EXPECT_EQ(album_->TooltipCardId, -1);
  }
  CloseSystemMessage();
}

}  // namespace
}  // namespace vaelmoor
