/*
 * Supplies the addresses fixed in the build and fills the registry with the game's clip classes by
 * calling the parts' register functions.
 */
#include "shell/Game.h"

#include "shell/Adverts.h"
#include "shell/CharacterSelect.h"
#include "shell/Holder.h"
#include "shell/MainMenu.h"
#include "shell/SavedRecords.h"
#include "shell/ScreenFlow.h"
#include "shell/Sounds.h"
#include "shell/StandIns.h"

namespace shell {

// The values go in by position and all four are text, so a swapped pair would still compile: site,
// first advert path, second advert path, social address.
Settings builtInSettings() {
  return Settings{FIGHTGAME_SITE_URL, FIGHTGAME_ADVERT1_PATH, FIGHTGAME_ADVERT2_PATH,
                  FIGHTGAME_SOCIAL_URL};
}

void registerClasses(engine::Registry& registry, const Settings& settings) {
  registerScreenFlow(registry);
  registerHolder(registry);
  registerSoundPlayers(registry);
  registerSaveClip(registry);
  registerMainMenu(registry, settings);
  registerAdverts(registry, settings);
  registerCharacterSelect(registry);
  registerBackControl(registry);
  registerSecondModePage(registry);
  // The versus and brawler classes register here, before the stand-ins that fill their place.
  registerStandIns(registry);
}

}  // namespace shell
