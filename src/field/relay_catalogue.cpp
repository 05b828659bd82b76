/*
 * Describes the messages of the peer relay as one constant table and finds a row by message type.
 * Each row ties a type to its name, its size, the names of its handlers, a condition and a rule
 * for the peer's address. The lookup is a binary search, so the ascending order of the types is
 * what makes it work, and a compile-time check guards that order. Nothing here changes at run
 * time; rows are handed out as pointers or a span into the table.
 */
#include "field/relay_catalogue.h"

#include <algorithm>
#include <iterator>

namespace vaelmoor {
namespace {

// A new row goes in at its place by type, not at the end. Types 37 and 48 name no handler, and
// only 39 and 385 name two. The fourth value is 12 except for 703, which has 16, and for 161, 204
// and 752, which have -1. Rows 384 to 389 repeat the sizes of the plain player messages, such as
// 44 for both 41 and 384, so a size changed in one needs a look at its partner. Type 386 shares
// its handler name with 42, while the other shadow rows have their own.
constexpr RelayRow kRows[] = {
    {37, "peer port", 20, 12, nullptr, nullptr, kRelayAlways, kRelayPort},
    {38, "PlayerSync", 124, 12, "MyStage::OnPeerPlayerSync", nullptr, kRelayAlways, kRelaySet},
    {39, "PlayerMove", 48, 12, "MyStage::OnPeerPlayerMove", "MyStage::OnPeerPlayerMoveB",
     kRelayAlways, kRelayLearn},
    {40, "PlayerMoveTo", 36, 12, "MyStage::OnPeerPlayerMoveTo", nullptr, kRelayAlways, kRelaySet},
    {41, "PlayerSpeed", 44, 12, "MyStage::OnPeerPlayerSpeed", nullptr, kRelayAlways, kRelayLearn},
    {42, "PlayerJump", 40, 12, "MyStage::OnPeerPlayerJump", nullptr, kRelayAlways, kRelayLearn},
    {43, "PlayerAttack", 60, 12, "MyStage::OnPeerPlayerAttack", nullptr, kRelayAlways, kRelayLearn},
    {44, "PlayerDefence", 60, 12, "MyStage::OnPeerPlayerDefence", nullptr, kRelayAlways,
     kRelayLearn},
    {45, "PlayerDamage", 76, 12, "MyStage::OnPeerPlayerDamage", nullptr, kRelayAlways, kRelayLearn},
    {46, "PlayerSpell", 72, 12, "MyStage::OnPeerPlayerSpell", nullptr, kRelayAlways, kRelayLearn},
    {47, "PlayerDead", 20, 12, "MyStage::OnPeerPlayerDead", nullptr, kRelayAlways, kRelayLearn},
    {48, "peer address", 16, 12, nullptr, nullptr, kRelayAlways, kRelayLearn},
    {49, "PlayerSkill", 92, 12, "MyStage::OnPeerPlayerSkill", nullptr, kRelayAlways, kRelayLearn},
    {161, "PartyHpSp", 32, -1, "MyStage::OnPeerPartyHpSp", nullptr, kRelayInParty,
     kRelayAddressNone},
    {204, "EmoticonChat", 20, -1, "MyStage::OnPeerEmoticonChat", nullptr, kRelayAlways,
     kRelayAddressNone},
    {267, "PetMove", 36, 12, "MyStage::OnPeerPetMove", nullptr, kRelayAlways, kRelayLearn},
    {268, "PetMoveto", 36, 12, "MyStage::OnPeerPetMoveTo", nullptr, kRelayAlways, kRelaySet},
    {269, "PetMoveBird", 52, 12, "MyStage::OnPeerPetMoveBird", nullptr, kRelayAlways, kRelayLearn},
    {270, "PetMoveBirdTo", 56, 12, "MyStage::OnPeerPetMoveBirdTo", nullptr, kRelayAlways,
     kRelaySet},
    {271, "PetSpeed", 32, 12, "MyStage::OnPeerPetSpeed", nullptr, kRelayAlways, kRelayLearn},
    {272, "PetJump", 44, 12, "MyStage::OnPeerPetJump", nullptr, kRelayAlways, kRelayLearn},
    {273, "PetAttack", 44, 12, "MyStage::OnPeerPetAttack", nullptr, kRelayAlways, kRelayLearn},
    {274, "PetDefence", 28, 12, "MyStage::OnPeerPetDefence", nullptr, kRelayAlways, kRelayLearn},
    {275, "PetDamage", 24, 12, "MyStage::OnPeerPetDamage", nullptr, kRelayAlways, kRelayLearn},
    {276, "PetSpell", 36, 12, "MyStage::OnPeerPetSpell", nullptr, kRelayAlways, kRelayLearn},
    {277, "PetDead", 20, 12, "MyStage::OnPeerPetDead", nullptr, kRelayAlways, kRelayLearn},
    {278, "PetSkill", 48, 12, "MyStage::OnPeerPetSkill", nullptr, kRelayAlways, kRelayLearn},
    {279, "PetWarp", 28, 12, "MyStage::OnPeerPetWarp", nullptr, kRelayAlways, kRelayLearn},
    {280, "PetSay", 28, 12, "MyStage::OnPeerPetSay", nullptr, kRelayAlways, kRelayLearn},
    {384, "PlayerSpeed (shadow)", 44, 12, "MyStage::OnPeerShadowSpeed", nullptr, kRelayAlways,
     kRelayLearn},
    {385, "PlayerMove (shadow)", 48, 12, "MyStage::OnPeerShadowMove", "MyStage::OnPeerShadowMoveB",
     kRelayAlways, kRelayLearn},
    {386, "PlayerJump (shadow)", 40, 12, "MyStage::OnPeerPlayerJump", nullptr, kRelayAlways,
     kRelayLearn},
    {387, "PlayerAttack (shadow)", 60, 12, "MyStage::OnPeerShadowAttack", nullptr, kRelayAlways,
     kRelayLearn},
    {388, "PlayerSkill (shadow)", 92, 12, "MyStage::OnPeerShadowSkill", nullptr, kRelayAlways,
     kRelayLearn},
    {389, "PlayerSpell (shadow)", 72, 12, "MyStage::OnPeerShadowSpell", nullptr, kRelayAlways,
     kRelayLearn},
    {390, "SPlayerWarp", 28, 12, "MyStage::OnPeerShadowWarp", nullptr, kRelayAlways, kRelayLearn},
    {559, "SSWRELAY", 28, 12, "QWKeeperGame::OnRelayUnified", nullptr, kRelayAlways, kRelayLearn},
    {560, "SSWSTATE", 20, 12, "QWKeeperGame::OnRelayState", nullptr, kRelayBoardGame, kRelayLearn},
    {561, "SSWCHOICE", 20, 12, "QWKeeperGame::OnRelayChoice", nullptr, kRelayBoardGame,
     kRelayLearn},
    {562, "SSWCHANGE", 24, 12, "QWKeeperGame::OnRelayChange", nullptr, kRelayBoardGame,
     kRelayLearn},
    {563, "SSWCANCEL", 24, 12, "QWKeeperGame::OnRelayCancel", nullptr, kRelayBoardGame,
     kRelayLearn},
    {703, "TargetEffect", 24, 16, "MyStage::OnPeerTargetEffect", nullptr, kRelayAlways,
     kRelayLearn},
    {727, "PlayerCondition", 36, 12, "MyStage::OnPeerPlayerCondition", nullptr, kRelayAlways,
     kRelayLearn},
    {744, "peer position", 36, 12, "MyStage::OnPeerPosition", nullptr, kRelayAlways,
     kRelayAddressNone},
    {752, "own value", 16, -1, "MyInfoState::OnPeerValue752", nullptr, kRelayAlways,
     kRelayAddressNone},
    {811, "peer values", 24, 12, "MyStage::OnPeerPlayerValues", nullptr, kRelayAlways,
     kRelayAddressNone},
    {1830, "peer effect", 20, 12, "MyStage::OnPeerEffect1830", nullptr, kRelayAlways,
     kRelayAddressNone},
};

// A row out of order stops the build here; otherwise the binary search could miss types that are
// in the table. Equal neighbours pass the check, and the lookup would then return the first of
// them, so each type should have a single row.
static_assert(std::is_sorted(std::begin(kRows), std::end(kRows),
                             [](const RelayRow& a, const RelayRow& b) { return a.type < b.type; }));

}  // namespace

// Finds the first row whose type is not below the one asked for, then tests for equality. Type 50
// lands on row 161 and gives null; type 2000 lands on the end, which must be ruled out before the
// row is read. Callers have to expect null for a type without a row. A pointer returned stays
// valid for the whole run.
const RelayRow* FindRelayRow(uint16_t type) {
  const auto it = std::lower_bound(std::begin(kRows), std::end(kRows), type,
                                   [](const RelayRow& r, uint16_t t) { return r.type < t; });
  return it != std::end(kRows) && it->type == type ? &*it : nullptr;
}

// The span views the table itself, in ascending type order, and copies nothing.
std::span<const RelayRow> RelayRows() {
  return kRows;
}

}  // namespace vaelmoor
