#pragma once

#include <cstdint>
#include <vector>

namespace vaelmoor {

// What the receiving dialogs other than the item registration dialog take from the bag, and
// where a right-clicked item goes: the combination (70385), the look exchange (70928), the
// donation list (24000, acceptance only), the refine (71687) and the growth (75041) dialogs,
// and the CW_ATT donation screen (acceptance only). Main thread.

// The combination dialog's material kind: 0 or 1 section 2, 2 section 8, 3 section 5 materials.
// Set when the dialog opens.
int32_t& CombineKind();
// The exchange candidates dialog 70928 lists for its item (item ids, in record order).
std::vector<int32_t>& ExchangeCandidates();
// The refine dialog's first piece: armour or weapon.
struct RefineChoice {
  uint8_t RefineArmourChosen = 0;
  uint8_t RefineWeaponChosen = 0;
};
RefineChoice& GetRefineChoice();
// The three together, a member of the inventory's state (so the dialog layer's reset puts
// them back).
struct ReceivingDialogsState {
  int32_t combineKind = 0;
  std::vector<int32_t> exchangeCandidates;
  RefineChoice refine;
};

// A combination material's grade word (-1 without its section record) and gender byte (0 any);
// the mixture cells read them as the part kind and the grade.
int32_t CombinationMaterialGrade(int32_t id);
int32_t CombinationMaterialGender(int32_t id);

bool CombinationAccepts(int32_t itemId, int32_t index, int32_t pocket);
bool Dialog70928Accepts(int32_t itemId, int32_t index, int32_t pocket);
bool Dialog24000Accepts(int32_t itemId);
bool RefineAccepts(int32_t itemId, int32_t index, int32_t pocket);
bool GrowthAccepts(int32_t itemId, int32_t pocket);
bool CwAttDonationAccepts(int32_t itemId);

void CombinationPlaces(int32_t itemId, int32_t index, int32_t pocket);
void Dialog70928Places(int32_t itemId, int32_t index, int32_t pocket);
void RefinePlaces(int32_t itemId, int32_t index, int32_t pocket);
void GrowthPlaces(int32_t itemId, int32_t index, int32_t pocket);

}  // namespace vaelmoor
