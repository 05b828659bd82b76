/*
 * Finds an item's name from its id and, on request, announces it as a notice line. The id is
 * matched against a table of number bands to get a database section, and the section number picks
 * a lookup function from an array built at compile time. Pets have a lookup of their own, and an
 * id without a band or record ends as "NonData". For low-level characters, a few ids also bring up
 * a stage hint.
 */
#include <array>
#include <utility>

#include "gamedata/item_database.h"
#include "gui/notice_lines.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/stage_hint_port.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// Negative values stand outside the section numbers, so they can't be taken for an index into
// kNameLookups.
constexpr int32_t kPetSection = -1;
constexpr int32_t kNoSection = -2;

struct NameBand {
  int32_t lo;
  int32_t hi;
  int32_t section;
};

// Which item-database section names an id, tested in this order.
constexpr NameBand kNameBands[] = {
    {7510000, 7519999, 18},  {6800000, 6999999, 19},          {7910000, 7929999, 0},
    {7930000, 7939999, 0},   {7940000, 7949999, 0},           {7991011, 7992255, 0},
    {8000001, 8004999, 0},   {8005000, 8009999, 0},           {8010000, 8099999, 0},
    {8100000, 8109999, 0},   {9300000, 9399999, 0},           {17930000, 17949999, 0},
    {17950000, 17959999, 0}, {17991011, 17992255, 0},         {18010000, 18089999, 0},
    {8110000, 8209999, 1},   {18110000, 18209999, 1},         {9510000, 9609999, 2},
    {8210000, 8309999, 3},   {8310000, 8409999, 4},           {8410000, 8509999, 5},
    {8510000, 8609999, 7},   {8800000, 8909999, 6},           {1200000, 1299999, 20},
    {1100000, 1199999, 17},  {8610000, 8689999, 8},           {8699001, 8699999, 8},
    {8910000, 8999999, 13},  {9610001, 9699999, 13},          {8710000, 8799999, 11},
    {9410000, 9509999, 12},  {9110000, 9209999, 10},          {9010000, 9109999, 9},
    {9220011, 9229999, 15},  {9210000, 9299999, kPetSection}, {7810000, 7909999, 14},
    {7300001, 7399999, 21},  {7410000, 7419999, 16},          {7520000, 7529999, 22},
    {7200000, 7299999, 23},  {7530001, 7530999, 25}};

// Both ends of a band are included and the first match wins. 9225000 gives section 15 because that
// band stands before the wider pet band, while 9215000 falls through to the pets. Moving the pet
// band up would hide section 15.
int32_t NameSection(int32_t id) {
  for (const NameBand& band : kNameBands)
    if (id >= band.lo && id <= band.hi) return band.section;
  return kNoSection;
}

// Turns the section number, a template argument of FindSection, into a plain function that can be
// chosen at run time. Null when the section has no such record.
template <int S>
const char16_t* NameInSection(const ItemDatabase& db, int32_t id) {
  const ItemRecord<S>* record = db.FindSection<S>(id);
  return record != nullptr ? record->name : nullptr;
}

using NameLookup = const char16_t* (*)(const ItemDatabase&, int32_t);

template <int... S>
constexpr std::array<NameLookup, sizeof...(S)> NameLookups(std::integer_sequence<int, S...>) {
  return {&NameInSection<S>...};
}

// Entry i looks in section i, so a section number in kNameBands must stay below kItemSectionCount.
constexpr auto kNameLookups = NameLookups(std::make_integer_sequence<int, kItemSectionCount>{});

}  // namespace

int32_t ItemInfoSection(int32_t id) {
  return NameSection(id);
}

// The returned text belongs to the database record or is a literal, so the caller must not free
// it.
const char16_t* MyInfoState::BuildItemInfoText(int32_t id, int8_t announce) {
  const ItemDatabase& db = GetItemDatabase();
  const int32_t section = NameSection(id);
  const char16_t* name = nullptr;
  if (section == kPetSection) {
    const PetRecord* pet = db.FindPet(id);
    name = pet != nullptr ? pet->name : nullptr;
  } else if (section >= 0) {
    name = kNameLookups[static_cast<size_t>(section)](db, id);
  }
  // An unknown item leaves here, before the notice and the hint.
  if (name == nullptr) return u"NonData";
  if (announce != 0) MainNoticeLines.AddLine(FormatW(StringText(100040), name), 255, 255, 50, 1600);
  // The hint doesn't depend on `announce`. The level limit includes 10.
  if (section == 13 && Character().level <= 10 && (id == 8910011 || id == 8910021 || id == 8910031))
    GetStageHintPort().ShowHint(4, 1200);
  return name;
}

}  // namespace vaelmoor
