#pragma once

namespace vaelmoor {

// The control ids of the remote NPC service menu: its close button and the nine services called
// from afar. Here rather than beside the builder because the stage's space key reaches it too.
enum RemoteNpcServiceControlId {
  kRemoteNpcServiceDialogId = 30016,
  kRemoteNpcServiceCloseButton = 30017,
  kRemoteNpcServiceMoveSpiritButton = 30018,
  kRemoteNpcServiceMixSpiritButton = 30019,
  kRemoteNpcServiceEquipSpiritButton = 30020,
  kRemoteNpcServiceEnchantSpiritButton = 30021,
  kRemoteNpcServiceDonationButton = 30022,
  kRemoteNpcServicePurificationButton = 30023,
  kRemoteNpcServiceRareOpenButton = 30024,
  kRemoteNpcServiceRareMixButton = 30025,
  kRemoteNpcServiceWarperButton = 30026,
};

}  // namespace vaelmoor
