/*
 * Keeps the monster dictionary: its entries from a table, the nine picture pieces owned of each,
 * and the two-page window that shows them. LoadTable must come first; ApplyPieceMessage then sets
 * all pieces and loads the images, and ApplyPieceUpdate changes one monster. ShowPage gathers the
 * entries of a tab into Slots, and Cursor, an even slot index, names the left page of the open
 * spread. LoadPageImages builds the grey pictures and coloured pieces of that spread, which
 * DrawPages paints each frame. DrawEffect steps the completion animation.
 */
#include "features/encyclopedia/monster_dictionary.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/sound_front_ends.h"
#include "device/sprite_image_texture_port.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "platform/file_io.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/etb_table.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/free_warp_dialogs.h"

namespace vaelmoor {
namespace {

constexpr size_t kEntryShortText = 24;
constexpr size_t kEntryLongText = 512;
constexpr uint32_t kDictionaryPrev = kMonsterDictionaryPrevButton;
constexpr uint32_t kDictionaryNext = kMonsterDictionaryNextButton;

// The field holds at most `size` units, the terminating zero included.
std::u16string DictionaryFieldText(const char16_t* text, size_t size) {
  std::u16string out = text != nullptr ? std::u16string(text) : std::u16string();
  // The size must be at least 1, since size - 1 is unsigned. A size of 24 keeps 23 units.
  if (out.size() > size - 1) out.resize(size - 1);
  return out;
}

// Reads leading spaces, one sign and then digits, and stops at the first other character: "12a"
// gives 12, and a text without digits gives 0. The sum is 64 bits wide and the loop ends once it
// reaches INT32_MAX, so a long number is clamped instead of overflowing.
int32_t DictionaryTextNumber(const char16_t* text) {
  if (text == nullptr) return 0;
  int64_t value = 0;
  bool negative = false;
  size_t i = 0;
  while (text[i] == u' ') ++i;
  if (text[i] == u'-' || text[i] == u'+') negative = text[i++] == u'-';
  for (; text[i] >= u'0' && text[i] <= u'9' && value < INT32_MAX; ++i)
    value = value * 10 + (text[i] - u'0');
  value = std::min<int64_t>(value, INT32_MAX);
  return static_cast<int32_t>(negative ? -value : value);
}

// Account levels 1 and 2 get the loading diagnostics; other players see none of those notices.
bool DictionaryStaff() {
  const int32_t level = AccountLevel.load();
  return level == 1 || level == 2;
}

void DictionaryNoticeBox(const char16_t* text) {
  ShowSystemMessage(text, kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// One frame's texture locked as 1-5-5-5 pixels; reads outside it answer 0. Unlocks when it goes.
class LockedPixels {
 public:
  LockedPixels(jSprite* sprite, int32_t frame) {
    jSpriteFrame* f = SpriteSet::GetFrame(sprite, frame);
    dib_ =
        f != nullptr && f->image ? GetSpriteImageTexturePort().TextureOf(f->image.get()) : nullptr;
    if (dib_ == nullptr) return;
    uint32_t pitch = 0;
    uint8_t* bytes = dib_->Lock(&pitch);
    const int32_t w = dib_->textureWidth;
    const int32_t h = dib_->textureHeight;
    // Only a 16-bit copy that holds every row is used.
    if (bytes == nullptr || w <= 0 || h <= 0 || pitch < static_cast<uint32_t>(w) * 2 ||
        dib_->pixels.size() < static_cast<size_t>(pitch) * static_cast<size_t>(h) ||
        dib_->pixels.size() / (static_cast<size_t>(w) * h) != 2) {
      // The destructor unlocks only when pixels_ is set, so a lock that is turned down here must
      // be undone at once.
      if (bytes != nullptr) dib_->Unlock();
      dib_ = nullptr;
      return;
    }
    pixels_ = bytes;
    // The pitch is in bytes and the stride in pixels: a pitch of 512 gives a stride of 256.
    stride_ = pitch / 2;
    width = w;
    height = h;
  }
  ~LockedPixels() {
    if (pixels_ != nullptr) dib_->Unlock();
  }
  LockedPixels(const LockedPixels&) = delete;
  LockedPixels& operator=(const LockedPixels&) = delete;

  bool ok() const { return pixels_ != nullptr; }
  // Unlike Get, this has no bounds check; x and y must lie inside width and height, and ok() must
  // be true.
  uint16_t& At(int32_t x, int32_t y) {
    return reinterpret_cast<uint16_t*>(pixels_)[static_cast<size_t>(y) * stride_ + x];
  }
  uint16_t Get(int32_t x, int32_t y) const {
    // The 0 has a clear alpha bit and so counts as transparent. This lets a target larger than the
    // picture be filled without a separate size check.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    uint16_t v = 0;
    std::memcpy(&v, pixels_ + (static_cast<size_t>(y) * stride_ + x) * 2, 2);
    return v;
  }

  int32_t width = 0;
  int32_t height = 0;

 private:
  jDib16* dib_ = nullptr;
  uint8_t* pixels_ = nullptr;
  size_t stride_ = 0;
};

CGUIDialog& DictionaryWindow() {
  return GetFreeWarpDialogs().MonsterDictionaryDialog;
}

void ShowDictionaryButton(uint32_t id, bool show) {
  if (CGUIControl* control = DictionaryWindow().GetControlById(id)) control->visible = show ? 1 : 0;
}

// The ids that stand for another monster's entry.
int32_t DictionaryAlias(int32_t id) {
  switch (id) {
    case 1004111:
      return 1004101;
    case 1010021:
      return 1010005;
    case 1010023:
      return 1010006;
    case 1010024:
      return 1010007;
    default:
      return id;
  }
}

// Tested on the id as given, before the alias step. 1004111 is therefore not unnamed, though it
// stands for 1004101, and takes its name from the entry that 1004101 leads to.
bool IsUnnamedEntry(int32_t id) {
  return id == 1004101 || (id >= 1010005 && id <= 1010007) || (id >= 1090001 && id <= 1090003);
}

// The string-table name of a special id; 0 when it has none.
int32_t SpecialEntryNameText(int32_t id) {
  switch (id) {
    case 1090016:
      return 1140100;
    case 1090035:
      return 1112009;
    case 1060001:
      return 1031008;
    case 1060002:
      return 1031009;
    case 1060003:
      return 1031010;
    case 1005803:
      return 1031011;
    case 1005804:
      return 1031012;
    case 1005805:
      return 1031013;
    case 1090038:
      return 1140344;
    default:
      return 0;
  }
}

// Strips the base from an id: 1004103 and 1104103 both give 4103. The higher base is tested first
// because its ids pass the second test too.
int32_t EntryPageDigit(int32_t id) {
  if (id >= 1100001) return id - 1100000;
  if (id >= 1000001) return id - 1000000;
  return 0;
}

// First and last page of a tab, both included.
struct DictionaryTabRange {
  uint32_t id;
  int32_t first, last;
};

// Pages 201 to 699 belong to no tab, so SelectTab leaves all the radio buttons unchecked for them.
constexpr DictionaryTabRange kDictionaryTabRanges[] = {
    {kMonsterDictionaryTab1, 1, 30},    {kMonsterDictionaryTab2, 31, 60},
    {kMonsterDictionaryTab3, 61, 90},   {kMonsterDictionaryTab4, 91, 120},
    {kMonsterDictionaryTab5, 121, 150}, {kMonsterDictionaryTab6, 151, 180},
    {kMonsterDictionaryTab7, 181, 200}, {kMonsterDictionaryTab8, 700, 999}};

}  // namespace

int32_t MonsterEntry::PieceCount() const {
  // Only the value 1 counts, so code that sets pieces must store 0 or 1, as the two message
  // handlers do by masking single bits.
  return static_cast<int32_t>(std::count(Pieces.begin(), Pieces.end(), uint8_t{1}));
}

// Drops what the player owns of this monster and its piece images; the texts read from the table
// stay.
void MonsterEntry::Release() {
  Pieces.fill(0);
  Complete = 0;
  PieceSprite.reset();
}

MonsterDictionary::MonsterDictionary() {
  // -1 marks an empty slot. The page turns rely on it to find the end of the list.
  Slots.fill(-1);
}

namespace {
// Lives outside the object, so ResetMonsterDictionary, which assigns a fresh dictionary, does not
// set it back.
uint32_t g_namesVersion = 0;
}  // namespace

uint32_t MonsterDictionary::NamesVersion() {
  return g_namesVersion;
}

bool MonsterDictionary::LoadTable(const std::u16string& path) {
  // Raised even when the load then fails, because the old names are gone in either case.
  ++g_namesVersion;
  Entries.clear();
  EntryCount = 0;
  CEtbTable table;
  if (!table.Load(path.c_str())) {
    ShowMessageBox(u"error_MonExecl88888", u"ERROR", 0);
    return false;
  }
  // A negative row count becomes 0. CutPieces later compares this number with the frame count of
  // the picture sprite, so it has to be the table's full row count.
  EntryCount = std::max(table.RowCount(), 0);
  Entries.reserve(static_cast<size_t>(EntryCount));
  for (int32_t r = 0; r < EntryCount; ++r) {
    MonsterEntry entry;
    entry.Id = table.GetInt(r, 0, u"A");
    entry.Name = DictionaryFieldText(table.GetString(r, 0, u"B"), kEntryShortText);
    entry.Page = table.GetInt(r, 0, u"C");
    entry.Detail = DictionaryFieldText(table.GetString(r, 0, u"D"), kEntryShortText);
    std::u16string pair = DictionaryFieldText(table.GetString(r, 0, u"E"), kEntryLongText);
    pair += u" / ";
    pair += DictionaryFieldText(table.GetString(r, 0, u"F"), kEntryLongText);
    // Columns E and F are joined first and cut afterwards, to 23 units for both and the separator:
    // with 10 units in E, 10 units of F remain.
    entry.Pair = DictionaryFieldText(pair.c_str(), kEntryShortText);
    entry.Description = DictionaryFieldText(table.GetString(r, 0, u"G"), kEntryLongText);
    entry.ImageFrame = table.GetInt(r, 0, u"H");
    entry.Extra = DictionaryTextNumber(table.GetString(r, 0, u"I"));
    Entries.push_back(std::move(entry));
  }
  return true;
}

// Mode 0 asks for no pieces, 1 for at least one and 2 for all nine; other modes match nothing.
bool MonsterDictionary::PageState(const MonsterEntry& entry, int32_t mode) {
  const int32_t count = entry.PieceCount();
  switch (mode) {
    case 0:
      return count == 0;
    case 1:
      return count > 0;
    case 2:
      return count == 9;
    default:
      return false;
  }
}

// A linear search in which the first of equal ids wins. The pointer goes into Entries and is dead
// once LoadTable refills it.
MonsterEntry* MonsterDictionary::FindById(int32_t id) {
  for (MonsterEntry& entry : Entries)
    if (entry.Id == id) return &entry;
  return nullptr;
}

const MonsterEntry* MonsterDictionary::FindById(int32_t id) const {
  for (const MonsterEntry& entry : Entries)
    if (entry.Id == id) return &entry;
  return nullptr;
}

// Matches by page and last digit of the id and ignores the tens digit of n: 4153 finds the entry
// on page 41 whose id ends in 3. In a piece item's number that tens digit is the piece.
const MonsterEntry* MonsterDictionary::FindByPageDigit(int32_t n) const {
  for (const MonsterEntry& entry : Entries)
    if (entry.Page == n / 100 && entry.Id % 10 == n % 10) return &entry;
  return nullptr;
}

// Item 1104153 gives n = 4153, so page 41, last digit 3 and piece 5. The piece is written even
// when no entry is found.
const MonsterEntry* MonsterDictionary::FindByPieceItem(int32_t itemId, int32_t* piece) const {
  const int32_t n = itemId - 1100000;
  *piece = n % 100 / 10;
  return FindByPageDigit(n);
}

bool MonsterDictionary::HasPiece(int32_t itemId) const {
  int32_t piece = 0;
  const MonsterEntry* entry = FindByPieceItem(itemId, &piece);
  // Pieces are numbered 1 to 9 in item ids and stored at 0 to 8, so a tens digit of 0 names no
  // piece.
  if (entry == nullptr || piece < 1 || piece > 9) return false;
  return entry->Pieces[static_cast<size_t>(piece - 1)] != 0;
}

uint8_t MonsterDictionary::IsComplete(int32_t monsterId) const {
  const MonsterEntry* entry = FindById(monsterId);
  return entry != nullptr ? entry->Complete : 0;
}

int32_t MonsterDictionary::CountPieces(int32_t monsterId) const {
  // -1 means that there is no count, as opposed to 0 pieces. The ids that aliases point to answer
  // -1 when asked for directly, while 1004111 gets the count of 1004101.
  if (monsterId == 1004101 || (monsterId >= 1010005 && monsterId <= 1010007)) return -1;
  const MonsterEntry* entry = FindById(DictionaryAlias(monsterId));
  return entry != nullptr ? entry->PieceCount() : -1;
}

// Leaves a one-time wish for ShowPage, which turns to the spread holding this monster and then
// clears it. An entry without pieces is not chosen, because ShowPage does not list it.
void MonsterDictionary::SelectByPieceItem(int32_t itemId) {
  int32_t piece = 0;
  const MonsterEntry* entry = FindByPieceItem(itemId, &piece);
  Selected = entry != nullptr && entry->PieceCount() > 0 ? entry->Id : -1;
}

// When no name is found, out keeps what the caller had in it. The special names go first, so they
// win over a table entry.
void MonsterDictionary::GetEntryName(int32_t id, std::u16string& out) const {
  if (IsUnnamedEntry(id)) return;
  if (const int32_t text = SpecialEntryNameText(id); text != 0) {
    out = StringText(text);
    return;
  }
  if (const MonsterEntry* entry = FindByPageDigit(EntryPageDigit(DictionaryAlias(id))))
    out = entry->Name;
}

// Like GetEntryName but tells the caller whether out was set; some ids are refused before any
// lookup, and two share one text.
bool MonsterDictionary::GetMonsterName(int32_t id, std::u16string& out) const {
  if ((id >= 1006003 && id <= 1006013) || id == 1010003 || (id >= 1010201 && id <= 1010203))
    return false;
  if (id == 1099801 || id == 1099802) {
    out = StringText(1031014);
    return true;
  }
  if (IsUnnamedEntry(id)) return false;
  if (const int32_t text = SpecialEntryNameText(id); text != 0) {
    out = StringText(text);
    return true;
  }
  const MonsterEntry* entry = FindByPageDigit(EntryPageDigit(DictionaryAlias(id)));
  if (entry == nullptr) return false;
  out = entry->Name;
  return true;
}

bool MonsterDictionary::IsListedMonster(int32_t id) {
  constexpr int32_t kListed[] = {1008801, 1010001, 1010002, 1010601, 1010801, 1011001, 1010902,
                                 1085001, 1011301, 1011501, 1011701, 1012001, 1012301, 1012801,
                                 1013001, 1013201, 1013401, 1013801, 1014001, 1014201, 1014401,
                                 1014601, 1014801, 1012401, 1014903, 1013103, 1015003};
  if ((id >= 1000021 && id <= 1000027) || (id >= 1004101 && id <= 1004110)) return true;
  return std::find(std::begin(kListed), std::end(kListed), id) != std::end(kListed);
}

// Replaces the pieces of all monsters. The file at path holds a count and monster ids, and the id
// at position k owns the two-byte word at message + 12 + 2 * k. No length is passed, so the
// message must hold a word for each id used, up to kPieceWords. The words are changed in place, so
// a message is to be applied only once.
void MonsterDictionary::ApplyPieceMessage(const std::u16string& path, uint8_t* message) {
  Reset();
  if (Entries.empty()) {
    if (DictionaryStaff()) DictionaryNoticeBox(StringText(1031003));
    return;
  }
  ClearPieces();
  CGUIDialog& window = DictionaryWindow();
  if (window.visible != 0) {
    // Reset has just emptied the slots and images, so an open window is closed and has to be
    // opened again.
    window.SetVisible(0);
    CGUIDialog::ClearFocus();
  }
  const std::optional<std::filesystem::path> resolved = ResolveDataPath(path);
  const std::optional<std::vector<uint8_t>> bytes =
      resolved ? ReadFileBytes(*resolved) : std::nullopt;
  if (!bytes || bytes->size() < 4) {
    ShowMessageBox(u"error_MonOpen88888", u"ERROR", 0);
    return;
  }
  // Only the ids the file holds are read, and only the 600 the message has words for.
  const uint32_t promised = GetLe32(bytes->data());
  const size_t present = (bytes->size() - 4) / 4;
  const size_t n = std::min<size_t>({promised, kPieceWords, present});
  for (MonsterEntry& entry : Entries) {
    size_t k = 0;
    while (k < n && static_cast<int32_t>(GetLe32(bytes->data() + 4 + 4 * k)) != entry.Id) ++k;
    // An entry whose id is not in the file stays without pieces, as ClearPieces left it.
    if (k == n) continue;
    uint8_t* word = message + 12 + 2 * k;
    const uint8_t low = word[0];
    // High bytes 0x40 to 0x7F stay; others are doubled, keeping the low eight bits. 0x05 becomes
    // 0x0A, whose bits 1 and 3 set Pieces[1] and Pieces[3].
    if (static_cast<int8_t>(word[1]) < 64) word[1] = static_cast<uint8_t>(word[1] * 2);
    const uint8_t high = word[1];
    for (size_t i = 0; i < 6; ++i) entry.Pieces[i] = (high >> i) & 1;
    // The low byte supplies the last three pieces: 0x05 sets Pieces[6] and Pieces[8].
    for (size_t i = 0; i < 3; ++i) entry.Pieces[6 + i] = (low >> i) & 1;
    // Already complete on arrival, so a later update does not play the completion effect for it.
    if (entry.PieceCount() == 9) entry.Complete = 1;
  }
  LoadImages();
}

// The layout differs from ApplyPieceMessage: the id is at byte 12, byte 16 holds the first eight
// pieces from bit 0 up, and bit 0 of byte 17 the ninth. FF 01 is thus a full set. The message must
// have at least 18 bytes.
void MonsterDictionary::ApplyPieceUpdate(const uint8_t* message) {
  const auto id = static_cast<int32_t>(GetLe32(message + 12));
  MonsterEntry* entry = FindById(id);
  if (entry == nullptr) return;
  for (size_t i = 0; i < 8; ++i) entry->Pieces[i] = (message[16] >> i) & 1;
  entry->Pieces[8] = message[17] & 1;
  // With the window closed only the pieces are stored; Complete stays as it was and no effect
  // plays.
  if (DictionaryWindow().visible == 0) return;
  Selected = id;
  // Id 1004103 gives page 41, the second tab. Selected is set before this call because the tab
  // event goes out inside it, and a ShowPage that follows needs to know the monster.
  SelectTab((id - 1000000) / 100);
  // Complete marks a shown completion, so a later update of the same monster does not replay it.
  if (entry->PieceCount() == 9 && entry->Complete == 0) PlayCompleteEffect(id);
}

bool MonsterDictionary::LoadImages() {
  ReleaseImages();
  const bool picture = LoadUISprite(ImageSprite, u"Mon_Dic_Image.spr");
  if (!picture && DictionaryStaff())
    DictionaryNoticeBox(u"[GM]MonsterDictionary MonsterImage Loading Fail");
  const bool mask = picture && LoadUISprite(MaskSprite, u"Mon_Dic_Mask.spr");
  // Empty holders for now; MakeGrayImage loads them for each page and gives up when they are null.
  GrayLeft = std::make_unique<jSprite>();
  GrayRight = std::make_unique<jSprite>();
  if (!mask) {
    ReleaseImages();
    return false;
  }
  return true;
}

// Also drops the cut pieces of every entry and the running effect, so nothing made from the old
// images stays on screen.
void MonsterDictionary::ReleaseImages() {
  ImageSprite.reset();
  GrayLeft.reset();
  GrayRight.reset();
  MaskSprite.reset();
  for (MonsterEntry& entry : Entries) entry.PieceSprite.reset();
  ReleaseEffect();
}

// Answers -1 for any index outside the slots, which lets callers ask for Cursor + 1 or for a
// PrevCursor of -1 without a check.
int32_t MonsterDictionary::SlotAt(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(kSlotCount)) return -1;
  return Slots[static_cast<size_t>(index)];
}

void MonsterDictionary::ReleasePieceSpriteAt(int32_t slotIndex) {
  const int32_t id = SlotAt(slotIndex);
  if (id <= 0) return;
  if (MonsterEntry* entry = FindById(id)) entry->PieceSprite.reset();
}

void MonsterDictionary::Reset() {
  ReleaseImages();
  for (int32_t index : {Cursor, Cursor + 1, PrevCursor, PrevCursor + 1})
    ReleasePieceSpriteAt(index);
  PrevCursor = -1;
  Selected = -1;
  RangeFrom = -1;
  RangeTo = -1;
  // Emptied last, because ReleasePieceSpriteAt finds its entries through the slots. The owned
  // pieces stay; ClearPieces drops those.
  Slots.fill(-1);
}

void MonsterDictionary::ClearPieces() {
  for (MonsterEntry& entry : Entries) entry.Release();
}

// PageButtons is 0 with both buttons hidden, 1 with both shown and 2 with only the previous one
// shown. Cursor and Selected are left alone, since ShowPage still needs them afterwards.
void MonsterDictionary::ClearSelection() {
  PageButtons = 0;
  ShowDictionaryButton(kDictionaryPrev, false);
  ShowDictionaryButton(kDictionaryNext, false);
  Slots.fill(-1);
}

// Lists the monsters with at least one piece whose page lies in first to last and opens a spread
// of them. The same range again keeps the place, a new one starts at the front, and 0, 0 clears
// the state. Nothing happens while the window is hidden.
void MonsterDictionary::ShowPage(int32_t first, int32_t last) {
  if (DictionaryWindow().visible == 0) return;
  bool changed = false;
  if (first != RangeFrom || last != RangeTo) {
    // Must run before ClearSelection, which empties the slots that lead to the old spread's
    // images.
    ReleasePieceSpriteAt(PrevCursor);
    ReleasePieceSpriteAt(PrevCursor + 1);
    PrevCursor = -1;
    changed = true;
  }
  ClearSelection();
  if (first == 0 && last == 0) {
    RangeFrom = RangeTo = Cursor = PrevCursor = TabFrom = TabTo = -1;
    return;
  }
  if (first > 0 && last > 0 && first != TabFrom && last != TabTo) {
    TabFrom = first;
    TabTo = last;
    Cursor = 0;
    PrevCursor = -1;
  }
  size_t count = 0;
  for (const MonsterEntry& entry : Entries) {
    if (count == kSlotCount) break;
    if (entry.Page >= first && entry.Page <= last && PageState(entry, 1)) Slots[count++] = entry.Id;
  }
  // Only the filled part is sorted; the -1 of the empty slots would otherwise move to the front.
  std::sort(Slots.begin(), Slots.begin() + static_cast<std::ptrdiff_t>(count));
  if (count == 1) {
    PageButtons = 2;
    ShowDictionaryButton(kDictionaryPrev, true);
    ShowDictionaryButton(kDictionaryNext, false);
    if (changed || Cursor < 0) Cursor = 0;
    LoadPageImages(false);
  } else if (count == 0) {
    PageButtons = 0;
    PrevCursor = -1;
  } else {
    if (Selected >= 1) {
      const auto* at =
          std::find(Slots.begin(), Slots.begin() + static_cast<std::ptrdiff_t>(count), Selected);
      if (at != Slots.begin() + static_cast<std::ptrdiff_t>(count))
        Cursor = static_cast<int32_t>(at - Slots.begin()) / 2 * 2;
    }
    // True when the last monster stands alone on the left page: with 5 entries and Cursor 4, slot
    // 5 is empty.
    const bool single = Cursor + 1 == static_cast<int32_t>(count) && count % 2 == 1;
    PageButtons = single ? 2 : 1;
    ShowDictionaryButton(kDictionaryPrev, true);
    ShowDictionaryButton(kDictionaryNext, !single);
    LoadPageImages(!single);
  }
  Selected = -1;
  RangeFrom = first;
  RangeTo = last;
}

// Unchecks all nine radio buttons, then sends the change event for the tab that holds the page and
// checks it. A page in no tab sends no event.
void MonsterDictionary::SelectTab(int32_t page) {
  CGUIDialog& window = DictionaryWindow();
  for (uint32_t id : {kMonsterDictionaryTab0, kMonsterDictionaryTab1, kMonsterDictionaryTab2,
                      kMonsterDictionaryTab3, kMonsterDictionaryTab4, kMonsterDictionaryTab5,
                      kMonsterDictionaryTab6, kMonsterDictionaryTab7, kMonsterDictionaryTab8})
    if (CGUIRadioButton* radio = window.GetRadioButton(id)) radio->SetChecked(0, 0, 0);
  for (const DictionaryTabRange& tab : kDictionaryTabRanges) {
    if (page < tab.first || page > tab.last) continue;
    CGUIRadioButton* radio = window.GetRadioButton(tab.id);
    if (radio == nullptr) return;
    window.SendEvent(kGuiEventRadioChanged, 1, radio);
    radio->SetChecked(1, 0, 0);
    return;
  }
}

void MonsterDictionary::PrevPage() {
  if (Cursor < 2 || SlotAt(Cursor - 2) == -1) return;
  Cursor -= 2;
  // The next button was hidden on a half-filled last spread. Any spread before it has two pages,
  // so the button returns and both pages are loaded.
  if (PageButtons == 2) {
    PageButtons = 1;
    ShowDictionaryButton(kDictionaryNext, true);
  }
  LoadPageImages(true);
  PlaySound2D(498, "sound/ETC/encyclopedia_turn.wav", 0, 0);
}

void MonsterDictionary::NextPage() {
  if (Cursor < 0 || Cursor + 2 >= static_cast<int32_t>(kSlotCount) || SlotAt(Cursor + 2) == -1)
    return;
  Cursor += 2;
  // An empty right slot means that the last monster is alone on this spread.
  if (SlotAt(Cursor + 1) == -1) {
    PageButtons = 2;
    ShowDictionaryButton(kDictionaryNext, false);
    LoadPageImages(false);
  } else {
    LoadPageImages(true);
  }
  PlaySound2D(498, "sound/ETC/encyclopedia_turn.wav", 0, 0);
}

// Prepares the images for the spread at Cursor and releases those of the one shown before. Without
// twoPages the right side is -1 and only the left entry is built.
void MonsterDictionary::LoadPageImages(bool twoPages) {
  if (DictionaryWindow().visible == 0 || PrevCursor < -1) return;
  const int32_t left = SlotAt(Cursor);
  const int32_t right = twoPages ? SlotAt(Cursor + 1) : -1;
  for (MonsterEntry& entry : Entries) {
    if (entry.Id != left && (right == -1 || entry.Id != right)) continue;
    // Loaded for each build because CutPieces writes the picture over the mask pixels, after which
    // they no longer serve as a mask.
    if (!LoadUISprite(entry.PieceSprite, u"Mon_Dic_Mask.spr")) {
      ReleaseImages();
      return;
    }
    const auto index = static_cast<int32_t>(&entry - Entries.data());
    MakeGrayImage(index, entry.Id == left ? 0 : 1);
    if (!CutPieces(index)) return;
  }
  // The old spread goes only after the new one is ready. When the cursor has not moved, both are
  // the same sprites and must stay.
  if (PrevCursor >= 0 && PrevCursor != Cursor) {
    ReleasePieceSpriteAt(PrevCursor);
    ReleasePieceSpriteAt(PrevCursor + 1);
  }
  PrevCursor = Cursor;
}

// Averages the three 5-bit colours and darkens the result by 2 where it is above 2. Multiplying by
// 0x0421 puts the value into all three fields: 0xFC00 has 31, 0, 0, so 10, then 8, giving 0xA108.
// A pixel without the alpha bit becomes 0.
uint16_t MonsterDictionary::GrayPixel(uint16_t pixel) {
  if ((pixel & 0x8000) == 0) return 0;
  int32_t g = (((pixel >> 10) & 31) + ((pixel >> 5) & 31) + (pixel & 31)) / 3;
  if (g > 2) g -= 2;
  return static_cast<uint16_t>(0x8000 | g * 0x0421);
}

bool MonsterDictionary::MakeGrayImage(int32_t entryIndex, int32_t side) {
  if (side != 0 && side != 1) return false;
  std::unique_ptr<jSprite>& gray = side == 0 ? GrayLeft : GrayRight;
  if (!gray || !ImageSprite || entryIndex < 0 || entryIndex >= static_cast<int32_t>(Entries.size()))
    return false;
  // The sprite is loaded for its size and texture; each of its pixels is overwritten below.
  if (!LoadUISprite(gray, u"MonDic_Gray.spr")) return false;
  LockedPixels target(gray.get(), 0);
  LockedPixels picture(ImageSprite.get(), Entries[static_cast<size_t>(entryIndex)].ImageFrame);
  if (!target.ok() || !picture.ok()) return false;
  for (int32_t y = 0; y < target.height; ++y)
    for (int32_t x = 0; x < target.width; ++x) target.At(x, y) = GrayPixel(picture.Get(x, y));
  return true;
}

bool MonsterDictionary::CutPieces(int32_t entryIndex) {
  // ImageFrame is only meaningful when the sprite has one frame for each table row, so a mismatch
  // stops the cut. Staff get a notice.
  if (!ImageSprite || ImageSprite->frameCount != EntryCount) {
    if (DictionaryStaff())
      MainNoticeLines.AddLine(
          u"[GM]요괴백과 엑셀데이터의 데이타 총 갯수와 요괴백과 요괴이미지의 총 spr갯수가 "
          u"맞지않습니다.",
          255, 50, 50, 1000);
    return false;
  }
  if (entryIndex < 0 || entryIndex >= static_cast<int32_t>(Entries.size())) return false;
  MonsterEntry& entry = Entries[static_cast<size_t>(entryIndex)];
  if (!entry.PieceSprite) return false;
  LockedPixels picture(ImageSprite.get(), entry.ImageFrame);
  if (!picture.ok()) return false;
  for (int32_t i = 0; i < 9; ++i) {
    LockedPixels piece(entry.PieceSprite.get(), i);
    if (!piece.ok()) return false;
    for (int32_t y = 0; y < piece.height; ++y)
      for (int32_t x = 0; x < piece.width; ++x) {
        uint16_t& p = piece.At(x, y);
        // Opaque white in mask frame i marks the area of piece i and takes the picture's pixel at
        // the same place; the rest turns transparent. All nine are cut, owned or not, and
        // DrawPages picks the owned ones.
        p = p == 0xFFFF ? picture.Get(x, y) : 0;
      }
  }
  return true;
}

void MonsterDictionary::DrawPages() {
  CGUIDialog& window = DictionaryWindow();
  if (Cursor < 0 || window.visible == 0 || SlotAt(Cursor) == -1) return;
  CTextRenderer* text = GetGuiServices().textRenderer;
  const int32_t x = window.x;
  const int32_t y = window.y;
  constexpr uint32_t kInk = 0xFF19130Cu;
  struct Side {
    int32_t slot;
    jSprite* gray;
    int32_t picture, name, number, detail, pair, description;  // x offsets
  };
  const Side sides[2] = {{SlotAt(Cursor), GrayLeft.get(), 78, 188, 128, 232, 190, 70},
                         {SlotAt(Cursor + 1), GrayRight.get(), 314, 424, 364, 470, 428, 310}};
  for (int32_t s = 0; s < 2; ++s) {
    const Side& side = sides[s];
    if (side.slot == -1) continue;
    for (MonsterEntry& entry : Entries) {
      if (entry.Id != side.slot) continue;
      // Without the grey picture the whole draw ends. The notice is tied to the left side.
      if (side.gray == nullptr || side.gray->frameCount < 1) {
        if (s == 0) MainNoticeLines.AddLine(StringText(1160129), 255, 255, 255, 1000);
        return;
      }
      side.gray->DrawFrame(0, x + side.picture, y + 31);
      // Each piece frame shares the picture's origin, so the owned ones land in colour exactly
      // over the grey picture.
      for (int32_t i = 0; i < 9; ++i)
        if (entry.Pieces[static_cast<size_t>(i)] != 0 && entry.PieceSprite)
          entry.PieceSprite->DrawFrame(i, x + side.picture, y + 31);
      if (text == nullptr) continue;
      const int32_t pieces = entry.PieceCount();
      // The name appears with the first piece; number, detail, pair and description need all nine.
      if (pieces > 0)
        text->DrawText(x + side.name, y + 178, entry.Name, 0x1001, 1.0f, kInk, 255, 0xFF000000u);
      if (pieces < 9) continue;
      std::u16string number;
      // Pages 900 to 999 hide their number, and 700 to 899 count from 700, so page 705 shows 5.
      if (entry.Page >= 900 && entry.Page <= 999)
        number = u"???";
      else if (entry.Page >= 700 && entry.Page <= 899)
        number = FormatW(u"%d", entry.Page - 700);
      else
        number = FormatW(u"%d", entry.Page);
      text->DrawText(x + side.number, y + 204, number, 0x1001, 1.0f, kInk, 255, 0xFF000000u);
      text->DrawText(x + side.detail, y + 204, entry.Detail, 0x1001, 1.0f, kInk, 255, 0xFF000000u);
      text->DrawText(x + side.pair, y + 230, entry.Pair, 0x1001, 1.0f, kInk, 255, 0xFF000000u);
      text->DrawTextEx(x + side.description, y + 264, 200.0f, 15.0f, entry.Description, 1, 1.0f,
                       kInk, false, false, false);
    }
  }
}

void MonsterDictionary::PlayCompleteEffect(int32_t monsterId) {
  ReleaseEffect();
  CGUIDialog& window = DictionaryWindow();
  if (window.visible != 0 &&
      LoadUISpriteFolder(EffectSprite, u"MonPieceFull.spr", EffectMotion, u"MonPieceFull.mot")) {
    PlaySound2D(486, "sound/ETC/divination4.wav", 0, 0);
    Effect = std::make_unique<jObject>();
    // The object only borrows the sprite and motion, so both must outlive it.
    Effect->sprite = EffectSprite.get();
    Effect->motionSet = EffectMotion.get();
    Effect->SetMotion(0);
    Effect->SetFrame(0);
    // Only DrawEffect draws it, so the scene's pass never sees it shown.
    Effect->SetVisible(0);
    Effect->inUse = 1;
    Effect->active = 1;
    Effect->SetScale(2.0f);
    // A first position; the x is replaced below when the monster is found in a slot.
    Effect->SetPos(0, window.y + 95);
  }
  MonsterEntry* entry = FindById(monsterId);
  // Complete is set only for a full set not yet marked. It is set even if the animation could not
  // be loaded, so the effect is not tried again.
  if (entry == nullptr || entry->PieceCount() != 9 || entry->Complete != 0) return;
  const auto* at = std::find(Slots.begin(), Slots.end(), monsterId);
  if (Effect && at != Slots.end()) {
    // Even slots are left pages and odd slots right pages.
    const bool left = (at - Slots.begin()) % 2 == 0;
    Effect->SetPos(window.x + (left ? 163 : 404), window.y + 95);
  }
  entry->Complete = 1;
}

void MonsterDictionary::DrawEffect() {
  if (!EffectSprite || !EffectMotion || !Effect) return;
  if (DictionaryWindow().visible == 0) {
    ReleaseEffect();
    return;
  }
  if (Effect->inUse == 0 || Effect->active == 0 || Cursor < 0) return;
  // Dialog coordinates are screen pixels.
  Effect->Draw(ScreenRect, static_cast<int32_t>(0x32787878u));
  // Checked after the draw, so the last frame is still shown once before the release.
  if (Effect->IsLastFrame()) {
    ReleaseEffect();
    return;
  }
  // Drawing alone holds the first frame; the animation steps once per drawn frame.
  Effect->Process();
}

void MonsterDictionary::ReleaseEffect() {
  // The object goes first, because it points at the motion and sprite released after it.
  Effect.reset();
  EffectMotion.reset();
  EffectSprite.reset();
}

MonsterDictionary& GetMonsterDictionary() {
  static MonsterDictionary dictionary;
  return dictionary;
}

void ResetMonsterDictionary() {
  // The object keeps its address, so references from GetMonsterDictionary stay valid, while
  // pointers to its entries do not.
  GetMonsterDictionary() = MonsterDictionary();
}

}  // namespace vaelmoor
