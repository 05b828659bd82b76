/*
 * Loads the item and pet files into record lists and answers questions about an item from its id.
 * A question first turns the id into a section through the ordered dispatch bands, then checks
 * that it covers this section, and then searches the section's list from the front. The dispatch
 * bands and the find ranges are separate tables that differ at some edges, so an id can get a
 * section whose find still refuses it. Pets have their own record type and list, so lookups that
 * cover them branch off before the section templates. Until the files are loaded the finds return
 * null. The pocket and range rules at the end need no loaded data.
 */
#include "gamedata/item_database.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/client_log.h"
#include "core/id_bands.h"
#include "gamedata/file_cipher.h"
#include "gamedata/gamedata_state.h"
#include "gui/item_drag_state.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "tables/byte_order.h"
#include "tables/etb_table.h"

namespace vaelmoor {

namespace {

// The ids each section's find accepts; several end one below a multiple of 10000 on purpose.
const std::initializer_list<IdBand>& FindRanges(int section) {
  // Indexed by section with pets last and no bounds check here, so callers test the number first.
  // Ranges of different sections may overlap, since a find already knows its section: 9225000 is
  // accepted both by section 15 and by pets.
  static const std::initializer_list<IdBand> kRanges[kItemSectionCount + 1] = {
      {{8010000, 8099998},
       {9300000, 9399998},
       {7930000, 7939998},
       {7940000, 7949998},
       {7991011, 7992255},
       {8000001, 8009999},
       {8100000, 8109999},
       {18010000, 18089999},
       {7910000, 7929999},
       {17930000, 17959999},
       {17991011, 17992255}},
      {{8110000, 8209999}, {18110000, 18209999}},
      {{9510000, 9609999}},
      {{8210000, 8309999}},
      {{8310000, 8409999}},
      {{8410000, 8509999}},
      {{8800000, 8909999}},
      {{8510000, 8609999}},
      {{8610000, 8709999}},
      {{9010000, 9109999}},
      {{9110000, 9209999}},
      {{8710000, 8799998}},
      {{9410000, 9509999}},
      {{8910000, 9009999}, {9610001, 9699998}},
      {{7810000, 7909998}},
      {{9220011, 9229998}},
      {{7410000, 7419998}, {9300000, 9399998}},
      {{1100000, 1199998}},
      {{7510000, 7519998}},
      {{6800000, 6999998}},
      {{1200000, 1299998}},
      {{7300001, 7399998}},
      {{7520000, 7529998}},
      {{7200000, 7299998}},
      {{9000001, 9000098}},
      {{7530001, 7530998}},
      {{9210001, 9309998}},  // pets
  };
  return kRanges[section];
}

// Tells whether a section may hold the id, not whether a record for it exists.
bool Accepts(int section, int32_t id) {
  return InAnyBand(id, FindRanges(section));
}

// Flags by which a single lookup bends the dispatch. kS0Short leaves out two section-0 bands,
// kS18Early and kS19First replace their section's band with a slightly narrower test made ahead of
// the table, and kS13b lets in the section-13 band that starts at 9610001.
enum Variant : uint32_t {
  kS0Short = 1,
  kS18Early = 2,
  kS13b = 4,
  kS19First = 8,
};

// One bit per section in a 32-bit mask; pets take the bit after the last section, so the section
// count has to stay below 32.
constexpr uint32_t Bit(int s) {
  return 1u << s;
}
// Covers sections 0 to kItemSectionCount - 1 without pets; lookups that admit pets add kPetBit.
constexpr uint32_t kAllSections = (1u << kItemSectionCount) - 1;
constexpr uint32_t kPetBit = Bit(kItemPets);
// S0-S8, S11-S18, S20-S23, S25 and pets.
constexpr uint32_t kKindCoverage =
    (kAllSections & ~Bit(9) & ~Bit(10) & ~Bit(19) & ~Bit(24)) | kPetBit;

// The dispatch bands in their order; the first band holding the id wins.
struct Band {
  int section;
  IdBand range;
};
// Section 15 must stay ahead of pets, whose band encloses it: 9225000 goes to section 15, while
// 9220005 lies just below that band and goes to pets.
const Band kBands[] = {
    {0, {8010000, 8099999}},   {0, {9300000, 9399999}},  {0, {7930000, 7949999}},
    {0, {7991011, 7992255}},   {0, {8000001, 8009999}},  {0, {8100000, 8109999}},
    {0, {18010000, 18089999}}, {0, {7910000, 7929999}},  {0, {17930000, 17959999}},
    {0, {17991011, 17992255}}, {19, {6800001, 6999999}}, {1, {8110000, 8209999}},
    {1, {18110000, 18209999}}, {2, {9510000, 9609999}},  {3, {8210000, 8309999}},
    {4, {8310000, 8409999}},   {5, {8410000, 8509999}},  {8, {8610000, 8689999}},
    {8, {8699001, 8699999}},   {11, {8710000, 8799999}}, {12, {9410000, 9509999}},
    {6, {8800000, 8909999}},   {20, {1200000, 1299999}}, {17, {1100000, 1199999}},
    {13, {8910000, 8999999}},  {13, {9610001, 9699999}}, {7, {8510000, 8609999}},
    {10, {9110000, 9209999}},  {9, {9010000, 9109999}},  {14, {7810000, 7909999}},
    {18, {7510000, 7519999}},  {15, {9220011, 9229999}}, {kItemPets, {9210000, 9299999}},
    {21, {7300001, 7399999}},  {22, {7520000, 7529999}}, {16, {7410000, 7419999}},
    {23, {7200000, 7299999}},  {24, {9000001, 9000099}}, {25, {7530001, 7530999}},
};

// Gives the section of an id, or kItemNoSection when no band holds it. It looks at numbers alone,
// so a section is no promise that a record exists.
int Dispatch(int32_t id, uint32_t variants) {
  if (variants & kS19First) {
    if (id >= 6800001 && id <= 6999998) return 19;
  }
  if (variants & kS18Early) {
    if (id >= 7510001 && id <= 7519998) return 18;
  }
  for (const Band& band : kBands) {
    if (!InBand(id, band.range.low, band.range.high)) continue;
    // The two bands are recognised by their low ends, so a changed low end in kBands has to be
    // changed here too. The same holds for 9610001 below.
    if ((variants & kS0Short) && band.section == 0 &&
        (band.range.low == 7991011 || band.range.low == 17991011)) {
      continue;
    }
    // The early test has already taken the ids it accepts, so the wider table band must not catch
    // the rest: with kS19First, 6999999 gets no section, while without the flag it gets 19.
    if ((variants & kS19First) && band.section == 19) continue;
    if ((variants & kS18Early) && band.section == 18) continue;
    if (!(variants & kS13b) && band.section == 13 && band.range.low == 9610001) continue;
    return band.section;
  }
  return kItemNoSection;
}

// Turns a section number known at run time into a template argument. The fold compares it with
// each S in the sequence and runs the typed find for the one that matches; a number outside the
// sequence, pets included, leaves the result null.
template <int... S>
const uint8_t* FindBytesImpl(const ItemDatabase& db, int section, int32_t id,
                             std::integer_sequence<int, S...>) {
  const uint8_t* result = nullptr;
  ((section == S ? (void)(result = [&]() -> const uint8_t* {
     const auto* record = db.FindSection<S>(id);
     return record ? record->bytes : nullptr;
   }())
                 : (void)0),
   ...);
  return result;
}

// The same fold as in FindBytesImpl, but it yields the record's name.
template <int... S>
const char16_t* FindNameImpl(const ItemDatabase& db, int section, int32_t id,
                             std::integer_sequence<int, S...>) {
  const char16_t* result = nullptr;
  ((section == S ? (void)(result = [&]() -> const char16_t* {
     const auto* record = db.FindSection<S>(id);
     return record ? record->name : nullptr;
   }())
                 : (void)0),
   ...);
  return result;
}

// Reads one record of section S from the stream; false once the stream has ended (the record
// then keeps zeros where nothing was read).
template <int S>
bool ReadRecord(const uint8_t* data, size_t size, size_t& cursor, ItemRecord<S>& record) {
  std::memset(&record, 0, sizeof(record));
  const ItemSectionLayout& layout = GetItemSectionLayout(S);
  bool complete = true;
  // Fields lie back to back in the file and go to their own offsets in memory, so bytes between
  // fields keep the zeros set above.
  for (int f = 0; f < layout.fieldCount; ++f) {
    const size_t width = layout.width[f];
    // The subtraction is unsigned and needs cursor <= size. Adding no more than `take` here and
    // the clamp in ParseSection keep that true.
    const size_t take = std::min(width, size - cursor);
    if (take > 0) std::memcpy(record.bytes + layout.memoryOffset[f], data + cursor, take);
    cursor += take;
    if (take < width) {
      complete = false;
      break;
    }
  }
  // Done for a cut record as well, because the caller still appends it.
  record.UpdateName();
  return complete;
}

// Reads a 4-byte count and then that many records, moving the shared cursor on. `ended` carries
// over to later sections: once it is set they read no count and are left empty, so blank padding
// can only occur in the section where the file broke off.
template <int S>
void ParseSection(ItemDatabase& db, const uint8_t* data, size_t size, size_t& cursor, bool& ended) {
  auto& list = db.Section<S>();
  int32_t count = 0;
  if (!ended) {
    if (size - cursor >= 4) {
      count = static_cast<int32_t>(LoadLe32(data + cursor));
    } else {
      ended = true;
    }
    // With fewer than 4 bytes left the cursor goes to the end of the data instead of past it.
    cursor = std::min(size, cursor + 4);
  }
  // Cleared before the count is judged, so a reload drops old records even when the new section is
  // empty or refused.
  list.Clear();
  // A zero or negative count leaves this section empty but does not end the file; the next section
  // reads its count from the following bytes.
  if (count <= 0) return;
  // A count beyond the ids a section can hold is damage, not a short file: nothing of it is
  // taken and nothing after it is read.
  if (static_cast<uint32_t>(count) > SectionIdCapacity(S)) {
    g_ClientLog.WriteLine("item.itm: section %d announces %d records; refused", S, count);
    ended = true;
    return;
  }
  // A file cut inside a section pads the section to its count with blank records, but never
  // beyond what the whole file could have held: a count with no records behind it would
  // otherwise have every one of them allocated and walked.
  const ItemSectionLayout& layout = GetItemSectionLayout(S);
  size_t record_bytes = 0;
  for (int f = 0; f < layout.fieldCount; ++f) record_bytes += layout.width[f];
  // Rounded down plus one, so a partly present record still counts: 1000 bytes with 300-byte
  // records allow 3 + 1 = 4. The max with 1 keeps a layout without any width from dividing by
  // zero.
  const uint64_t most = size / std::max<size_t>(record_bytes, 1) + 1;
  if (static_cast<uint64_t>(count) > most) {
    g_ClientLog.WriteLine("item.itm: section %d announces %d records, the file holds %d at most", S,
                          count, static_cast<int32_t>(most));
    count = static_cast<int32_t>(most);
  }
  ItemRecord<S> record;
  for (int32_t i = 0; i < count; ++i) {
    if (ended) {
      std::memset(&record, 0, sizeof(record));
    } else if (!ReadRecord<S>(data, size, cursor, record)) {
      // The cut record itself is appended with the bytes that were there; the blank ones start
      // with the next turn of the loop.
      ended = true;
    }
    // A list that takes no more records ends the whole load, because the cursor would no longer
    // stand at the next section's count.
    if (!list.Append(record)) {
      ended = true;
      return;
    }
  }
}

// The comma fold runs from left to right, which matters because the sections follow each other in
// the file in number order and each starts where the one before left the cursor.
template <int... S>
void ParseAllSections(ItemDatabase& db, const uint8_t* data, size_t size, size_t& cursor,
                      std::integer_sequence<int, S...>) {
  bool ended = false;
  (ParseSection<S>(db, data, size, cursor, ended), ...);
}

}  // namespace

// Adds up the sizes of a section's find ranges, both ends included, and gives ParseSection its
// limit for a believable count. Section 24 spans 9000001 to 9000098 and so allows 98 records. A
// number outside the sections and pets gives 0.
uint32_t SectionIdCapacity(int section) {
  if (section < 0 || section > kItemSectionCount) return 0;
  uint32_t total = 0;
  for (const IdBand& r : FindRanges(section)) total += static_cast<uint32_t>(r.high - r.low + 1);
  return total;
}

ItemDatabase& GetItemDatabase() {
  return GetGameDataState().items;
}

// Searches the list from the front for the id held in the first four bytes of each record, so the
// first of two records with the same id wins.
template <int S>
const ItemRecord<S>* ItemDatabase::FindSection(int32_t id) const {
  const auto& list = std::get<S>(sections_);
  // A record whose own id lies outside the section's ranges can be loaded but is never found.
  // Blank padding records hold id 0, which the first test keeps from matching.
  if (id < 1 || list.count() == 0 || !Accepts(S, id)) return nullptr;
  for (uint32_t i = 0; i < list.count(); ++i) {
    if (static_cast<int32_t>(LoadLe32(list[i].bytes)) == id) return &list[i];
  }
  return nullptr;
}

// The template's body is in this source file, so other sources link against the instantiations
// listed here; a new section needs its own line.
template const ItemRecord<0>* ItemDatabase::FindSection<0>(int32_t) const;
template const ItemRecord<1>* ItemDatabase::FindSection<1>(int32_t) const;
template const ItemRecord<2>* ItemDatabase::FindSection<2>(int32_t) const;
template const ItemRecord<3>* ItemDatabase::FindSection<3>(int32_t) const;
template const ItemRecord<4>* ItemDatabase::FindSection<4>(int32_t) const;
template const ItemRecord<5>* ItemDatabase::FindSection<5>(int32_t) const;
template const ItemRecord<6>* ItemDatabase::FindSection<6>(int32_t) const;
template const ItemRecord<7>* ItemDatabase::FindSection<7>(int32_t) const;
template const ItemRecord<8>* ItemDatabase::FindSection<8>(int32_t) const;
template const ItemRecord<9>* ItemDatabase::FindSection<9>(int32_t) const;
template const ItemRecord<10>* ItemDatabase::FindSection<10>(int32_t) const;
template const ItemRecord<11>* ItemDatabase::FindSection<11>(int32_t) const;
template const ItemRecord<12>* ItemDatabase::FindSection<12>(int32_t) const;
template const ItemRecord<13>* ItemDatabase::FindSection<13>(int32_t) const;
template const ItemRecord<14>* ItemDatabase::FindSection<14>(int32_t) const;
template const ItemRecord<15>* ItemDatabase::FindSection<15>(int32_t) const;
template const ItemRecord<16>* ItemDatabase::FindSection<16>(int32_t) const;
template const ItemRecord<17>* ItemDatabase::FindSection<17>(int32_t) const;
template const ItemRecord<18>* ItemDatabase::FindSection<18>(int32_t) const;
template const ItemRecord<19>* ItemDatabase::FindSection<19>(int32_t) const;
template const ItemRecord<20>* ItemDatabase::FindSection<20>(int32_t) const;
template const ItemRecord<21>* ItemDatabase::FindSection<21>(int32_t) const;
template const ItemRecord<22>* ItemDatabase::FindSection<22>(int32_t) const;
template const ItemRecord<23>* ItemDatabase::FindSection<23>(int32_t) const;
template const ItemRecord<24>* ItemDatabase::FindSection<24>(int32_t) const;
template const ItemRecord<25>* ItemDatabase::FindSection<25>(int32_t) const;

// The sequence stops before pets, so a pet id has to go through FindPet; asking here with
// kItemPets gives null.
const uint8_t* ItemDatabase::FindSectionBytes(int section, int32_t id) const {
  return FindBytesImpl(*this, section, id, std::make_integer_sequence<int, kItemSectionCount>());
}

// The number is tested first because the range table is indexed without a check.
bool ItemDatabase::SectionAccepts(int section, int32_t id) const {
  if (section < 0 || section > kItemSectionCount) return false;
  return Accepts(section, id);
}

// The pointer leads into the pet list, which LoadPetFile clears, so it must not be kept across a
// reload.
const PetRecord* ItemDatabase::FindPet(int32_t id) const {
  if (id < 1 || pets.count() == 0 || !Accepts(kItemPets, id)) return nullptr;
  for (uint32_t i = 0; i < pets.count(); ++i) {
    if (pets[i].id == id) return &pets[i];
  }
  return nullptr;
}

// --- loading ---------------------------------------------------------------------------------

void ItemDatabase::ParseItemStream(const uint8_t* data, size_t size) {
  size_t cursor = 0;
  std::memset(header, 0, sizeof(header));
  const size_t headerBytes = std::min<size_t>(size, sizeof(header));
  // The header is stored row by row with five 4-byte integers, or 20 bytes, to a row: bytes 44 to
  // 47 go to header[2][1], since 44 / 20 = 2 and (44 % 20) / 4 = 1.
  for (size_t i = 0; i + 4 <= headerBytes; i += 4) {
    header[i / 20][(i % 20) / 4] = static_cast<int32_t>(LoadLe32(data + i));
  }
  // Data that stops inside an integer still fills the low bytes of that entry, with the missing
  // ones as zero. This can only happen when the data is shorter than the header.
  if (headerBytes % 4 != 0) {
    uint8_t last[4] = {};
    std::memcpy(last, data + headerBytes - headerBytes % 4, headerBytes % 4);
    const size_t i = headerBytes - headerBytes % 4;
    header[i / 20][(i % 20) / 4] = static_cast<int32_t>(LoadLe32(last));
  }
  cursor = headerBytes;
  ParseAllSections(*this, data, size, cursor, std::make_integer_sequence<int, kItemSectionCount>());
}

// Returns 0 before anything is parsed, so a failed load leaves the sections already in memory as
// they were. A stream that turns out to be cut short still counts as loaded and returns 1.
int ItemDatabase::LoadItemFile(const char16_t* path) {
  if (path == nullptr) return 0;
  FileCipher cipher;
  std::vector<uint8_t> content;
  switch (cipher.Decipher(path, kFileKindItem, content)) {
    case FileCipher::Result::kDeciphered:
      break;
    case FileCipher::Result::kDamaged:
      g_ClientLog.WriteLine("item.itm: the enciphered file does not check out");
      return 0;
    // A file that is not enciphered is read as it stands; a path that does not resolve and a file
    // that cannot be read both end in 0.
    case FileCipher::Result::kNotEnciphered: {
      const auto resolved = ResolveDataPath(std::u16string_view(path));
      auto bytes = resolved ? ReadFileBytes(*resolved) : std::nullopt;
      if (!bytes) return 0;
      content = std::move(*bytes);
      break;
    }
  }
  ParseItemStream(content.data(), content.size());
  // A plain copy that an earlier run may have left behind goes as well.
  std::error_code ec;
  // This overload reports failure through ec instead of throwing, and ec is not looked at, so a
  // missing or locked copy cannot spoil a finished load.
  std::filesystem::remove(std::filesystem::path(FileCipher::kTempName), ec);
  return 1;
}

int ItemDatabase::LoadPetFile(const char16_t* path) {
  if (path == nullptr) return 0;
  // Cleared before the table is opened, so a table that fails to load leaves no pets at all,
  // unlike LoadItemFile, which keeps its old sections.
  pets.Clear();
  CEtbTable table;
  if (!table.Load(path)) return 0;
  static const char16_t* const kNtoU[8] = {u"N", u"O", u"P", u"Q", u"R", u"S", u"T", u"U"};
  for (int32_t r = 0; r < table.RowCount(); ++r) {
    PetRecord pet;
    pet.id = table.GetInt(r, 0, u"A");
    const char16_t* name = table.GetString(r, 0, u"B");
    // The copy stops after 30 units and writes no terminator of its own, so the name's end depends
    // on what a new PetRecord holds.
    for (int i = 0; i < 30 && name && name[i]; ++i) pet.name[i] = name[i];
    // In unsigned arithmetic: an id from the file may lie anywhere in the int32_t range.
    pet.petIndex = static_cast<uint16_t>((static_cast<uint32_t>(pet.id) - 9210000u) / 10u);
    pet.byteC = static_cast<uint8_t>(table.GetInt(r, 0, u"C"));
    // Each row has one sub-row per level; columns that do not vary with the level are read from
    // sub-row 0.
    for (int s = 0; s < kPetLevels; ++s) {
      pet.levelK[s] = table.GetInt(r, s, u"K");
      pet.levelL[s] = table.GetInt(r, s, u"L");
      pet.levelM[s] = static_cast<uint16_t>(table.GetInt(r, s, u"M"));
      pet.levelJ[s] = table.GetInt(r, s, u"J");
      for (int c = 0; c < 8; ++c) {
        pet.levelNtoU[c][s] = static_cast<uint16_t>(table.GetInt(r, s, kNtoU[c]));
      }
      // Column V holds hundredths: 150 becomes 1.5.
      pet.levelV[s] = static_cast<float>(table.GetInt(r, s, u"V") / 100.0);
    }
    pet.byteD = static_cast<uint8_t>(table.GetInt(r, 0, u"D"));
    pet.byteE = static_cast<uint8_t>(table.GetInt(r, 0, u"E"));
    pet.constant = 1;
    pet.byteF = static_cast<uint8_t>(table.GetInt(r, 0, u"F"));
    pet.byteG = static_cast<uint8_t>(table.GetInt(r, 0, u"G"));
    pet.kind = static_cast<uint16_t>(table.GetInt(r, 0, u"H"));
    pet.valueW = table.GetInt(r, 0, u"W");
    pet.valueX = table.GetInt(r, 0, u"X");
    pet.valueY = table.GetInt(r, 0, u"Y");
    pet.flag = static_cast<uint8_t>(table.GetInt(r, 0, u"Z"));
    // A full list ends the loop but not the load: the pets appended so far stay and the result is
    // still 1.
    if (!pets.Append(pet)) break;
  }
  return 1;
}

// Goes through the table twice, first for the largest entry index, so the entries are sized once,
// and then for the texts. Nothing is cleared beforehand, so loading again appends the same texts a
// second time.
int LoadPetSayFile(const char16_t* path) {
  if (path == nullptr) return 0;
  CEtbTable table;
  if (!table.Load(path)) return 0;
  auto& entries = GetItemDatabase().PetSayTable;
  // Starting from 0 keeps negative indexes from counting and leaves at least one entry after a
  // load.
  int32_t largest = 0;
  for (int32_t r = 0; r < table.RowCount(); ++r)
    largest = std::max(largest, table.GetInt(r, 0, u"B"));
  // Each entry index names a real pet kind; an index beyond any plausible table is damage.
  constexpr int32_t kMaxEntries = 65536;
  if (largest >= kMaxEntries) {
    g_ClientLog.WriteLine("PetSay.etb: entry index %d refused", largest);
    return 0;
  }
  // Grows the table but never shrinks it; the second pass relies on this and needs no upper bound
  // test of its own.
  if (entries.size() < static_cast<size_t>(largest) + 1)
    entries.resize(static_cast<size_t>(largest) + 1);
  static const char16_t* const kColumns[11] = {u"C", u"D", u"E", u"F", u"G", u"H",
                                               u"I", u"J", u"K", u"L", u"M"};
  for (int32_t r = 0; r < table.RowCount(); ++r) {
    const int32_t e = table.GetInt(r, 0, u"B");
    // The first pass bounds the index from above only, so negative ones are dropped here.
    if (e < 0) continue;
    for (int s = 0; s < kPetLevels; ++s) {
      for (int k = 0; k < 11; ++k) {
        const char16_t* text = table.GetString(r, s, kColumns[k]);
        if (text == nullptr || text[0] == 0) continue;
        // Each column feeds two lists, one for sub-rows 0 to 4 and one for the rest. Column E has
        // k = 2, so its text from sub-row 3 goes to list 4 and from sub-row 6 to list 5.
        entries[static_cast<size_t>(e)]
            .lists[static_cast<size_t>(2 * k + (s < 5 ? 0 : 1))]
            .emplace_back(text);
      }
    }
  }
  return 1;
}

// Splits a packed 32-bit value into fields of 9, 6, 6, 6 and 5 bits, from the top down, and stores
// them in the pet's shared record, where the latest call wins. For example 26518471 gives 3, 10,
// 20, 30 and 7. An unknown pet id changes nothing.
void ItemDatabase::UnpackPetValue(int32_t value, int32_t petId) {
  const PetRecord* found = FindPet(petId);
  if (found == nullptr) return;
  // FindPet is const and returns a const pointer, but the record belongs to this object, which is
  // not const here, so it may be written.
  PetRecord& pet = const_cast<PetRecord&>(*found);
  const uint32_t v = static_cast<uint32_t>(value);
  // Shifts the signed value, so the top field keeps its sign, while the others are masked and
  // never negative: -1 unpacks to -1, 63, 63, 63 and 31.
  pet.unpacked[0] = value >> 23;
  pet.unpacked[1] = static_cast<int32_t>((v >> 17) & 0x3F);
  pet.unpacked[2] = static_cast<int32_t>((v >> 11) & 0x3F);
  pet.unpacked[3] = static_cast<int32_t>((v >> 5) & 0x3F);
  pet.unpacked[4] = static_cast<int32_t>(v & 0x1F);
}

// --- lookups ---------------------------------------------------------------------------------

int ItemDatabase::Place(int32_t id, const Lookup& lookup) const {
  if (id < 0) return kItemNoSection;
  const int section = Dispatch(id, lookup.variants);
  // Coverage is tested after the dispatch has settled on a section. An id whose section is not
  // covered gets none, even if a later band would hold it too.
  if (section == kItemNoSection || !(lookup.covered & Bit(section))) return kItemNoSection;
  return section;
}

// Fails when the id has no covered section, the section lacks the role or the record is missing.
// `value` is then left untouched, so callers that ignore the result depend on the value they set
// beforehand.
bool ItemDatabase::ReadRole(int32_t id, const Lookup& lookup, ItemRole role, int64_t& value,
                            bool signedValue, int* sectionOut) const {
  const int section = Place(id, lookup);
  // Written before the first failure return, so the caller learns the section even when no record
  // is found.
  if (sectionOut) *sectionOut = section;
  if (section == kItemNoSection) return false;
  if (section == kItemPets) {
    const PetRecord* pet = FindPet(id);
    if (pet == nullptr) return false;
    // Pet records have no section layout, so just these four roles are mapped to their fields by
    // hand.
    switch (role) {
      case ItemRole::kKind:
        value = pet->kind;
        return true;
      case ItemRole::kKind2:
        value = pet->kind2;
        return true;
      case ItemRole::kFlag:
        value = pet->flag;
        return true;
      case ItemRole::kPrice:
        // Going through uint32_t stops the sign from spreading into the 64-bit value: a stored -1
        // reads as 4294967295.
        value = static_cast<uint32_t>(pet->price);
        return true;
      default:
        return false;
    }
  }
  if (!ItemSectionHasRole(section, role)) return false;
  const uint8_t* record = FindSectionBytes(section, id);
  if (record == nullptr) return false;
  value = ReadItemRole(section, record, role, signedValue);
  return true;
}

namespace {
constexpr uint32_t kAllWithPets = kAllSections | kPetBit;
}  // namespace

// Null when the id has no section or its record is not loaded, so callers have to test before
// using the name.
const char16_t* ItemDatabase::GetItemName(int32_t id) const {
  const int section = Place(id, {kAllWithPets, kS13b});
  if (section == kItemNoSection) return nullptr;
  if (section == kItemPets) {
    const PetRecord* pet = FindPet(id);
    return pet ? pet->name : nullptr;
  }
  return FindNameImpl(*this, section, id, std::make_integer_sequence<int, kItemSectionCount>());
}

// Sections 9, 10, 19 and 24 are outside kKindCoverage, so their ids answer false without a record
// being read. The other kind tests with this coverage do the same.
bool ItemDatabase::IsItemKind7(int32_t id) const {
  int64_t kind = 0;
  return ReadRole(id, {kKindCoverage, kS0Short}, ItemRole::kKind, kind) && kind == 7;
}

bool ItemDatabase::IsItemKind6(int32_t id) const {
  int64_t kind = 0;
  return ReadRole(id, {kKindCoverage, kS0Short}, ItemRole::kKind, kind) && kind == 6;
}

bool ItemDatabase::CheckItemUse2(int32_t id) const {
  int64_t kind = 0;
  return ReadRole(id, {kKindCoverage, kS0Short}, ItemRole::kKind, kind) && kind >= 3 && kind <= 5;
}

// Separates two kinds of "no": 0 means no kind could be read, -1 means the item has a kind other
// than 3, 4 or 5. Kind 4 gives 3 and kind 5 gives 5.
int32_t ItemDatabase::GetItemClassCode(int32_t id) const {
  int64_t kind = 0;
  if (!ReadRole(id, {kKindCoverage, kS0Short}, ItemRole::kKind, kind)) return 0;
  if (kind == 3 || kind == 4) return 3;
  if (kind == 5) return 5;
  return -1;
}

const char16_t* ItemDatabase::GetNameForKind12(int32_t id) const {
  int64_t kind = 0;
  const Lookup lookup{kAllWithPets & ~Bit(19), kS0Short | kS18Early | kS13b};
  if (!ReadRole(id, lookup, ItemRole::kKind, kind) || (kind != 1 && kind != 2)) return nullptr;
  // FindPet cannot return null here, because ReadRole has just read the kind from the same pet.
  // Both calls must use the same lookup for this to hold.
  if (Place(id, lookup) == kItemPets) return FindPet(id)->name;
  return FindNameImpl(*this, Place(id, lookup), id,
                      std::make_integer_sequence<int, kItemSectionCount>());
}

// Gives the kind when it is 1 or 2 and otherwise 0. An item outside the pets also needs a price
// other than zero.
int32_t ItemDatabase::CheckItemUse(int32_t id) const {
  const Lookup lookup{kAllWithPets & ~Bit(19), kS0Short | kS18Early};
  int64_t kind = 0;
  int section = kItemNoSection;
  if (!ReadRole(id, lookup, ItemRole::kKind, kind, false, &section)) return 0;
  if (kind != 1 && kind != 2) return 0;
  // Pets leave before the price test, so their price has no say in the answer.
  if (section == kItemPets) return static_cast<int32_t>(kind);
  int64_t price = 0;
  if (!ReadRole(id, lookup, ItemRole::kPrice, price) || price == 0) return 0;
  return static_cast<int32_t>(kind);
}

bool ItemDatabase::IsItemFlagged(int32_t id) const {
  int64_t flag = 0;
  return ReadRole(id, {kKindCoverage, kS0Short}, ItemRole::kFlag, flag) && flag == 1;
}

// Its variants differ from those of the kind tests: the two section-0 bands that kS0Short removes
// are included here, while the edge ids 7510000, 7519999 and 6999999 get no section.
bool ItemDatabase::IsItemFlag2(int32_t id) const {
  int64_t kind2 = 0;
  const Lookup lookup{kAllWithPets & ~Bit(16) & ~Bit(21) & ~Bit(24), kS18Early | kS19First};
  return ReadRole(id, lookup, ItemRole::kKind2, kind2) && kind2 == 1;
}

int32_t ItemDatabase::GetItemValueA(int32_t id) const {
  if (id < 0) return 0;
  const uint32_t variants = kS0Short | kS18Early;
  // Pets are answered from the id alone, so even a pet without a record gets a value: 9235000
  // gives 15 and 9240000 gives 10. Ids in section 15's band do not count as pets here.
  if (Dispatch(id, variants) == kItemPets) return (id >= 9230000 && id <= 9239999) ? 15 : 10;
  int64_t type = 0;
  const Lookup lookup{kAllSections & ~Bit(19) & ~Bit(24), variants};
  if (!ReadRole(id, lookup, ItemRole::kType, type, true)) return -1;
  return static_cast<int32_t>(type);
}

int32_t ItemDatabase::GetItemValueB(int32_t id) const {
  const Lookup lookup{kAllSections & ~Bit(24), kS13b};
  int64_t on = 0;
  int64_t value = 0;
  // The switch is read first, so -1 covers an item whose value is turned off as well as one that
  // is not found.
  if (!ReadRole(id, lookup, ItemRole::kValueBOn, on) || on == 0) return -1;
  // The result is not checked: if the section has no such value, the 0 set above is returned.
  ReadRole(id, lookup, ItemRole::kValueB, value, true);
  return static_cast<int32_t>(value);
}

int32_t ItemDatabase::GetItemValueC(int32_t id) const {
  const Lookup lookup{kAllWithPets, kS13b};
  // Pets hold no such field, so having a record counts as 1. They must leave here because ReadRole
  // knows no such role for them.
  if (Place(id, lookup) == kItemPets) return FindPet(id) ? 1 : 0;
  int64_t value = 0;
  if (!ReadRole(id, lookup, ItemRole::kValueC, value, true)) return 0;
  return static_cast<int32_t>(value);
}

int32_t ItemDatabase::GetItemValueD(int32_t id) const {
  uint32_t covered = 0;
  for (int s = 0; s <= 15; ++s) covered |= Bit(s);
  covered |= Bit(20) | Bit(22) | Bit(23) | Bit(25);
  const Lookup lookup{covered, kS0Short | kS13b};
  const int section = Place(id, lookup);
  // These four sections are covered but answer 0 without their records being read.
  if (section == 15 || section == 22 || section == 23 || section == 25) return 0;
  int64_t value = 0;
  if (!ReadRole(id, lookup, ItemRole::kByte3, value)) return 0;
  return static_cast<int32_t>(value & 0xFF);
}

int32_t ItemDatabase::GetItemByteField(int32_t id) const {
  int64_t value = 0;
  const Lookup lookup{Bit(0) | Bit(1) | Bit(2) | Bit(3) | Bit(4) | Bit(5), 0};
  if (!ReadRole(id, lookup, ItemRole::kByte5, value)) return 0;
  return static_cast<int32_t>(value & 0xFF);
}

// 0 stands both for a price of zero and for an item that is not found; callers cannot tell them
// apart.
uint32_t ItemDatabase::GetItemPrice(int32_t id) const {
  int64_t value = 0;
  if (!ReadRole(id, {kAllWithPets, kS13b}, ItemRole::kPrice, value)) return 0;
  return static_cast<uint32_t>(value);
}

int32_t ItemDatabase::GetItemField6(int32_t id) const {
  int64_t value = 0;
  if (!ReadRole(id, {Bit(0) | Bit(1), 0}, ItemRole::kWord6, value, true)) return 0;
  return static_cast<int32_t>(value);
}

// Supplies the record's default for a section-6 item that has no value yet. A ValueA of 1 or more
// is kept, so a second call does not overwrite a filled value.
void ItemDatabase::FillSection6Value(ItemData& item) const {
  const int32_t id = item.itemId;
  if (id < 8800000 || id > 8909999) return;
  const auto* record = FindSection<6>(id);
  if (record == nullptr || item.ValueA >= 1) return;
  item.ValueA = static_cast<int32_t>(ReadItemRole(6, record->bytes, ItemRole::kFill, true));
}

// Multiplies the counts in HeadValues by weights chosen through the id and adds them up in
// unsigned arithmetic, which wraps on overflow. Ids outside the ranges below give 0.
uint32_t ItemDatabase::GetWeightedTotal(const ItemData& item) const {
  const int32_t id = item.itemId;
  uint32_t total = 0;
  // The weights run against the counts: the first count takes the highest row. An item 8110005
  // with HeadValues[0] = 2 and HeadValues[3] = 1 gives 2 * header[9][1] + 1 * header[6][1]. Counts
  // below 1 are skipped, so a negative one cannot lower the total.
  auto byColumn = [&](int column, int counts, int topRow) {
    for (int i = 0; i < counts; ++i) {
      const int32_t n = item.HeadValues[i];
      if (n < 1) continue;
      total += static_cast<uint32_t>(n) * static_cast<uint32_t>(header[topRow - i][column]);
    }
  };
  if (InAnyBand(id, {{8010000, 8099999},
                     {9300000, 9399999},
                     {7930000, 7949999},
                     {8100000, 8109999},
                     {18010000, 18089999},
                     {7910000, 7929999},
                     {17930000, 17959999}})) {
    byColumn(0, 10, 9);
  } else if (InAnyBand(id, {{8110000, 8209999}, {18110000, 18209999}, {9510000, 9609999}})) {
    byColumn(1, 10, 9);
  } else if (InAnyBand(id, {{8310000, 8409999}, {8210000, 8309999}, {7520000, 7529999}})) {
    byColumn(2, 5, 4);
  } else if (id >= 7510000 && id <= 7519999) {
    // These items take the fixed weights 5, 4, 3, 2, 1 instead of the header: counts 1, 0, 2, 0, 0
    // give 5 + 6 = 11.
    for (int i = 0; i < 5; ++i) {
      const int32_t n = item.HeadValues[i];
      if (n >= 1) total += static_cast<uint32_t>(n) * static_cast<uint32_t>(5 - i);
    }
    static constexpr uint32_t kMultipliers[11] = {0, 8, 3, 3, 1, 200, 15, 15, 240, 80, 1};
    // The record's selector picks a multiplier for that sum: selector 1 turns 11 into 88, and
    // selector 0 turns it into 0. Without a record the sum stays as it is.
    if (const auto* record = FindSection<18>(id)) {
      const int64_t selector = ReadItemRole(18, record->bytes, ItemRole::kMultiplier);
      if (selector <= 4 || selector == 9 || selector == 10) total *= kMultipliers[selector];
    }
  } else if (id >= 8000001 && id <= 8009999) {
    byColumn(3, 10, 9);
  } else if (id >= 7410000 && id <= 7419999) {
    byColumn(0, 10, 9);
  }
  return total;
}

// Takes an item of any section, not just 18, and returns its weighted total as a signed number. A
// null item or an id below 1 gives 0.
int32_t ItemDatabase::GetSection18Value(const ItemData* item) const {
  if (item == nullptr || item->itemId <= 0) return 0;
  return static_cast<int32_t>(GetWeightedTotal(*item));
}

// --- set members -----------------------------------------------------------------------------

template <int S>
void ItemDatabase::CollectSet(int32_t id, int32_t lo, int32_t hi,
                              std::initializer_list<int32_t> special,
                              std::vector<ItemRecord<S>>& out) const {
  // The caller's limits may be narrower than the section's find ranges, so they are tested
  // separately. On any early return `out` keeps what it held; results are appended and never
  // replace earlier ones.
  if (id < 1 || id < lo || id > hi) return;
  const auto& list = std::get<S>(sections_);
  const ItemRecord<S>* own = FindSection<S>(id);
  if (own == nullptr || list.count() == 0) return;
  // The listed ids stand alone: asking for one gives just its own record, whatever its key. The
  // scan below does not leave them out, so they can still turn up in the result for another item
  // with the same key.
  if (std::find(special.begin(), special.end(), id) != special.end()) {
    out.push_back(*own);
    return;
  }
  // Every key value forms a group, 0 included. The item's own record matches its key too, so it is
  // part of the result, which follows the list's order.
  const int64_t key = ReadItemRole(S, own->bytes, ItemRole::kSet, true);
  for (uint32_t i = 0; i < list.count(); ++i) {
    if (ReadItemRole(S, list[i].bytes, ItemRole::kSet, true) == key) out.push_back(list[i]);
  }
}

void ItemDatabase::CollectSameSetItems(int32_t id, std::vector<ItemRecord<2>>& out) const {
  CollectSet<2>(id, 9510000, 9609999, {9511611, 9511612, 9511613, 9511614}, out);
}

// The upper limit leaves out 8699001 to 8699999, which also belong to section 8: asking for one of
// those collects nothing.
void ItemDatabase::CollectSameSetItems8(int32_t id, std::vector<ItemRecord<8>>& out) const {
  CollectSet<8>(id, 8610000, 8689999, {8611311, 8611312, 8611313, 8611314}, out);
}

void ItemDatabase::CollectSameSetItems5(int32_t id, std::vector<ItemRecord<5>>& out) const {
  CollectSet<5>(id, 8410000, 8509999, {8494011, 8494012}, out);
}

// --- id rules without data --------------------------------------------------------------------

int32_t GetItemPocket(int32_t id, int32_t containerCode) {
  if (id < 0) return -1;
  // Codes 0 and 6 to 9 refuse every item and also let go of the held one. A caller that merely
  // wants the pocket must pass another code, as GuiItemRules does with -1.
  if (containerCode == 0 || (containerCode >= 6 && containerCode <= 9)) {
    if (HeldItemRef.itemId > 0) HeldItemRef.Clear();
    return -1;
  }
  // The pocket ranges are a third set, separate from the dispatch bands and the find ranges, and
  // many stop one short: 8099999 has a section but no pocket. A change to an id range has to be
  // weighed in all three.
  if (InAnyBand(id, {{8010000, 8099998},
                     {7930000, 7939998},
                     {7940000, 7949998},
                     {7991011, 7992255},
                     {17991011, 17992255},
                     {8110000, 8209998},
                     {18110000, 18209999},
                     {9510000, 9609998},
                     {9300000, 9399998},
                     {8000001, 8004998},
                     {8005000, 8009998},
                     {8100000, 8109998},
                     {7410000, 7419998},
                     {18010000, 18089999},
                     {7910000, 7929999},
                     {17930000, 17949999},
                     {17950000, 17959999}})) {
    return 1;
  }
  if (InAnyBand(id, {{7510000, 7519998},
                     {8210000, 8309998},
                     {8310000, 8409998},
                     {8410000, 8509998},
                     {8510000, 8609998},
                     {8610000, 8689998},
                     {8710000, 8799998},
                     {9410000, 9509998},
                     {9010000, 9109998},
                     {9110000, 9209998},
                     {6800000, 6999998},
                     {8699001, 8699999},
                     {7300001, 7399999},
                     {7520000, 7529999},
                     {7200000, 7299999},
                     {7530001, 7530999}})) {
    return 2;
  }
  if (InAnyBand(id, {{8800001, 8909998}, {1100001, 1199998}, {1200001, 1299998}})) return 3;
  if (InAnyBand(id, {{8910001, 8999998}})) return 4;
  // The first range is wider than pets alone, since it also holds the ids of section 15; they
  // share pocket 5 with section 14.
  if (InAnyBand(id, {{9210000, 9299998}, {7810000, 7909998}})) return 5;
  return -1;
}

bool IsItemRangeA(int32_t id) {
  const uint32_t u = static_cast<uint32_t>(id);
  // A negative id becomes 0x80000000 or more when read as unsigned, so this test turns it away
  // before the ranges are looked at.
  if (u > 0x7FFFFFFFu) return false;
  return InAnyBand(static_cast<int32_t>(u), {{8030001, 8039999},
                                             {8080001, 8089999},
                                             {8050000, 8059999},
                                             {8060000, 8069999},
                                             {8120001, 8129999},
                                             {8130001, 8139999},
                                             {8010001, 8019999},
                                             {7940000, 7949999},
                                             {8160000, 8169999},
                                             {8110000, 8119999},
                                             {8020001, 8029999},
                                             {8040000, 8049999}});
}

// Shares no id with IsItemRangeA. Besides ids from 17940000 upwards it takes 8070001 to 8079999
// and 8140000 to 8149999, which lie in gaps of that list: 8075000 is in B and not in A.
bool IsItemRangeB(int32_t id) {
  const uint32_t u = static_cast<uint32_t>(id);
  if (u > 0x7FFFFFFFu) return false;
  return InAnyBand(static_cast<int32_t>(u), {{18030011, 18039605},
                                             {18080101, 18089605},
                                             {18050000, 18059999},
                                             {18060000, 18069999},
                                             {18110000, 18209999},
                                             {17940000, 17949999},
                                             {18010000, 18019999},
                                             {18020000, 18029999},
                                             {18040000, 18049999},
                                             {18070000, 18079999},
                                             {8070001, 8079999},
                                             {18140000, 18149999},
                                             {8140000, 8149999}});
}

}  // namespace vaelmoor
