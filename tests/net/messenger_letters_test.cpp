// The letter lists of the messenger window, the server-written letters' texts and the
// attachment buttons.
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "messenger_link_fixture.h"
#include "net/messenger_letters.h"

namespace vaelmoor {
namespace {

using test::Msg;

// One entry of the list message, before it is packed. A letter made from only a sender and a title
// gets the date 26-12-31 09:05 and counts as unread.
struct Letter {
  std::string sender;
  std::string title;
  int8_t date[5] = {26, 12, 31, 9, 5};
  uint8_t read = 0;
};

// Packs the letters as message 3901: the box at byte 2, then 40 fixed slots of 538 bytes from byte
// 3, so 3 + 538 * 40 = 21523 of the 21524 bytes are used. In a slot the sender takes bytes 0 to
// 19, the title 20 to 531, the date 532 to 536 and the read mark 537. Slots without a letter stay
// zero, which reads as an empty sender.
std::vector<uint8_t> LetterList(uint8_t box, const std::vector<Letter>& letters) {
  auto m = Msg(3901, 21524);
  m[2] = box;
  for (size_t i = 0; i < letters.size() && i < 40; ++i) {
    uint8_t* e = m.data() + 3 + 538 * i;
    // The copies are clipped to their fields and add no terminator. Shorter texts end at the zero
    // fill, while a text that fills its field runs straight into the next one, which the tests
    // below rely on.
    std::memcpy(e, letters[i].sender.data(), std::min<size_t>(letters[i].sender.size(), 20));
    std::memcpy(e + 20, letters[i].title.data(), std::min<size_t>(letters[i].title.size(), 512));
    std::memcpy(e + 532, letters[i].date, 5);
    e[537] = letters[i].read;
  }
  return m;
}

// The messenger window 71300 with both letter lists and their twenty attachment buttons.
class MessengerLettersTest : public test::MessengerLinkFixture {
 protected:
  void SetUp() override {
    MessengerLinkFixture::SetUp();
    window_.id = kMessengerDialogId;
    window_.visible = 1;
    ASSERT_TRUE(window_.AddListControl(kMessengerReceivedLetterList, 0, 0, 200, 100, 2, nullptr, 0,
                                       0, &received_));
    ASSERT_TRUE(window_.AddListControl(kMessengerSentLetterList, 0, 0, 200, 100, 2, nullptr, 0, 0,
                                       &second_));
    // The two button rows have one id between them that belongs to neither, so the loop steps over
    // it and adds ten buttons for each list.
    for (uint32_t id = kMessengerReceivedItemRowFirst; id <= 71398; ++id)
      if (id != kMessengerReceivedItemRowLast) {
        ASSERT_TRUE(window_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr));
      }
    GUIManager.dialogList.Add(&window_);
  }
  void TearDown() override {
    // The global dialog list holds a pointer to window_, a member of this fixture, so it is
    // emptied before the fixture is destroyed.
    GUIManager.dialogList.RemoveAll();
    MessengerLinkFixture::TearDown();
  }
  std::u16string Cell(CGUIListControl* list, int32_t row, size_t column) {
    const ListControlRow* r = list->GetRow(row);
    return r != nullptr && column < r->cells.size() ? r->cells[column] : u"<none>";
  }
  std::u16string Detail(CGUIListControl* list, int32_t row) {
    const ListControlRow* r = list->GetRow(row);
    return r != nullptr && !r->details.empty() ? r->details[0] : u"<none>";
  }
  // The id must be one that SetUp added, because the control is used without a null check.
  bool ButtonShown(uint32_t id) { return window_.GetControlById(id)->visible != 0; }

  // Ids in the first list read as T and their number, such as T1051171, so an expected text names
  // the string that was looked up. The second list gives the formats whose fields the tests fill
  // in.
  test::StringTableFixture strings_{{100010, 1051171, 1032223, 1022201, 1022202},
                                    {{1050984, "Academy %s %d %d"},
                                     {1050985, "Academy level %d"},
                                     {1050986, "Academy %s at %d"},
                                     {1045023, "P1 %s %d"},
                                     {1045024, "P2 %s %d"},
                                     {1045025, "From %s: %s x%d"},
                                     {1045026, "P4 %s %d"},
                                     {1045027, "P5 %s %s %d %d"},
                                     {1045028, "P6 %s %d"}}};
  CGUIDialog window_;
  CGUIListControl* received_ = nullptr;
  CGUIListControl* second_ = nullptr;
};

// A title between the !@ and @! marks is replaced by a string, and its comma-separated fields fill
// that string's format: "!@Parcel3@!,Bob,Sword,5" uses 1045025 and becomes "From Bob: Sword x5".
// Without the marks, "Level150" stays as it is. Only the guild letter's sender changes the row
// colour.
TEST_F(MessengerLettersTest, ServerLettersAreListedWithTheirTextsAndOthersUnchanged) {
  const struct {
    std::string sender;
    std::string title;
    std::u16string shownSender;
    std::u16string shownTitle;
    uint32_t colour;
  } cases[] = {
      {"Ann", "Hello there", u"Ann", u"Hello there", 0xFFFFFFFFu},
      {"!@GuildLetter@!", "Muster", u"T1051171", u"Muster", 0xFFFF6D27u},
      {"!@Vael@!", "!@Level150@!", u"T100010", u"T1022201", 0xFFFFFFFFu},
      {"!@Vael@!", "!@glassLetterstringchange@!", u"T100010", u"T1032223", 0xFFFFFFFFu},
      // The sender field holds 20 bytes: read to its end without a terminator.
      {std::string(20, 's'), "t", std::u16string(20, u's'), u"t", 0xFFFFFFFFu},
      {"Sys", "!@Level170@!", u"Sys", u"T1022202", 0xFFFFFFFFu},
      {"Sys", "!@Parcel3@!,Bob,Sword,5", u"Sys", u"From Bob: Sword x5", 0xFFFFFFFFu},
      {"Sys", "!@Academy2@!,12", u"Sys", u"Academy level 12", 0xFFFFFFFFu},
      {"Sys", "!@Academy1@!,Owl,3,-4", u"Sys", u"Academy Owl 3 -4", 0xFFFFFFFFu},
      {"Sys", "!@Parcel5@!,Bob,Axe,2,7", u"Sys", u"P5 Bob Axe 2 7", 0xFFFFFFFFu},
      // Missing fields format as empty texts and 0.
      {"Sys", "!@Parcel3@!,Bob", u"Sys", u"From Bob:  x0", 0xFFFFFFFFu},
      {"Sys", "Level150", u"Sys", u"Level150", 0xFFFFFFFFu},
  };
  std::vector<Letter> letters;
  for (const auto& c : cases) letters.push_back({c.sender, c.title});
  // One read letter among unread ones shows that the mark is taken from each entry.
  letters[0].read = 1;
  On(LetterList(0, letters));
  ASSERT_EQ(received_->GetRowCount(), static_cast<int32_t>(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int32_t row = static_cast<int32_t>(i);
    EXPECT_EQ(Cell(received_, row, 0), cases[i].shownSender) << i;
    EXPECT_EQ(Detail(received_, row), cases[i].shownTitle) << i;
    EXPECT_EQ(received_->GetRow(row)->colour, cases[i].colour) << i;
    EXPECT_EQ(received_->GetRow(row)->key, i);
    EXPECT_EQ(Cell(received_, row, 1), u"261231-09:05") << i;
  }
  EXPECT_EQ(received_->GetRow(0)->readFlag, 1u);
  EXPECT_EQ(received_->GetRow(1)->readFlag, 0u);
}

// Eight letters with the sixth one's sender cleared give seven rows. The key is the entry's index
// in the message, not the row, so row 6 carries key 7.
TEST_F(MessengerLettersTest, AnEmptySenderIsSkippedAndALongTitleStaysInItsField) {
  std::vector<Letter> letters(8, Letter{"Ann", "t"});
  letters[5].sender.clear();
  letters[7].title = std::string(512, 'x');  // no terminator in its field
  On(LetterList(0, letters));
  ASSERT_EQ(received_->GetRowCount(), 7);
  EXPECT_EQ(received_->GetRow(6)->key, 7u) << "entries after the empty one are still listed";
  const std::u16string title = Detail(received_, 6);
  EXPECT_FALSE(title.empty());
  EXPECT_LE(title.size(), 256u);
  // The date follows the title directly, so reading past the 512 bytes would add characters other
  // than x.
  EXPECT_EQ(title, std::u16string(title.size(), u'x')) << "read within its field";
}

TEST_F(MessengerLettersTest, EachBoxFillsItsOwnListAndClearsOnlyItsParcelSlots) {
  On(LetterList(0, {{"Ann", "a"}}));
  // The first list has been through the handler too, so its record is dropped to leave only what
  // the second one clears.
  stage_.clearedBoxes.clear();
  On(LetterList(1, {{"Bob", "b"}, {"Cyd", "c"}}));
  EXPECT_EQ(stage_.clearedBoxes, std::vector<uint8_t>{1});
  ASSERT_EQ(received_->GetRowCount(), 1);
  EXPECT_EQ(Cell(received_, 0, 0), u"Ann");
  ASSERT_EQ(second_->GetRowCount(), 2);
  EXPECT_EQ(Cell(second_, 1, 0), u"Cyd");

  // Another box value changes nothing, not even the parcel slots.
  stage_.clearedBoxes.clear();
  On(LetterList(2, {{"Eve", "e"}}));
  EXPECT_TRUE(stage_.clearedBoxes.empty());
  EXPECT_EQ(received_->GetRowCount(), 1);
  EXPECT_EQ(second_->GetRowCount(), 2);

  // A short message lists what it holds.
  auto shortList = LetterList(0, {{"Ann", "a"}, {"Bob", "b"}});
  // 3 + 538 bytes hold the box and exactly one entry, so Ann is listed and Bob, whose bytes are
  // cut off, is not.
  shortList.resize(3 + 538);
  On(shortList);
  EXPECT_EQ(received_->GetRowCount(), 1);
}

// The buttons follow the slots and not the letters: the list has one row, yet slots 3 and 9 show
// 71392 and 71398, the fourth and tenth buttons of the sent row.
TEST_F(MessengerLettersTest, AttachmentButtonsFollowTheParcelSlotsOfTheVisibleRows) {
  stage_.parcelSlots[1][3] = true;
  stage_.parcelSlots[1][9] = true;
  stage_.parcelSlots[1][10] = true;  // below the tenth visible row
  stage_.parcelSlots[0][4] = true;   // the other box's slot shows nothing here
  // This button stands for slot 1, which is empty. Making it visible first proves that the update
  // hides buttons as well as showing them.
  window_.GetControlById(71390)->visible = 1;
  On(LetterList(1, {{"Ann", "a"}}));
  std::vector<uint32_t> shown;
  for (uint32_t id = kMessengerSentItemRowFirst; id <= 71398; ++id)
    if (ButtonShown(id)) shown.push_back(id);
  EXPECT_EQ(shown, (std::vector<uint32_t>{71392, 71398}));
  // Ten questions, one for each visible row in order, and none for slot 10 although it is filled.
  EXPECT_EQ(stage_.usedAsked, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  for (uint32_t id = kMessengerReceivedItemRowFirst; id <= 71387; ++id)
    EXPECT_TRUE(ButtonShown(id)) << "box 0 untouched";
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

using MessengerLetterRequestTest = test::MessengerLinkFixture;

// Every letter, whoever writes it, is the one builder's: its id, its kind, the name and the text
// cut on a whole character inside their fields, and SendLetter's dashes in the text.
TEST_F(MessengerLetterRequestTest, EachKindGoesOutWithItsIdAndFieldsCutOnWholeCharacters) {
  // The code page is a global that later tests share, so it is put back below before the first
  // ASSERT, which could leave the function early.
  const uint32_t saved = ClientCodePage;
  // In code page 949 the character U+AC00 takes two bytes. Twenty of them need 40 bytes, but the
  // 20-byte name field has room for nine and a terminator, hence 18. The text is likewise cut
  // after 127 characters, at 254 bytes.
  ClientCodePage = 949;
  const struct {
    uint8_t kind;
    std::u16string name;
    std::u16string text;
    size_t nameBytes;
    size_t textBytes;
    const char* asciiText;  // the text as sent, when it is plain
  } kCases[] = {
      {0, u"Tom", u"see you", 3, 7, "see you"},
      {1, std::u16string(20, u'\uAC00'), std::u16string(300, u'\uAC00'), 18, 254, nullptr},
      {3, u"Guild", u"it's, \"odd\"", 5, 11, "it-s- -odd-"},
  };
  for (const auto& c : kCases) {
    auto letter = NewLetterRequest(c.kind, c.name, c.text);
    // The kind is printed as an int because a uint8_t would go to the stream as a character.
    EXPECT_TRUE(link_.SendLetter(letter.data())) << int{c.kind};
  }
  // The frames cross a socket, so this waits for all three. They arrive in sending order, which
  // lets the loop below match them to the cases by index.
  const auto sent = Sent(std::size(kCases));
  ClientCodePage = saved;
  ASSERT_EQ(sent.size(), std::size(kCases));
  for (size_t i = 0; i < sent.size(); ++i) {
    const auto& c = kCases[i];
    const std::vector<uint8_t>& m = sent[i];
    ASSERT_EQ(m.size(), kLetterRequestBytes) << int{c.kind};
    EXPECT_EQ(GetLe16(m.data()), 3902);
    EXPECT_EQ(m[2], c.kind);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(m.data() + 3)), c.nameBytes) << int{c.kind};
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(m.data() + 23)), c.textBytes)
        << int{c.kind};
    // Apostrophe, comma and quotes each become one dash and the space stays, so the length remains
    // 11. The wide text has no plain form to compare and is checked by its length only.
    if (c.asciiText != nullptr) {
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 23)), c.asciiText);
    }
    EXPECT_EQ(m[535], 0);
  }
}

}  // namespace
}  // namespace vaelmoor
