#include "brawler/Brawler.h"

#include "brawler/stage/Stage.h"

namespace brawler {

void registerClasses(engine::Registry& registry) {
  stage::registerClasses(registry);
}

}  // namespace brawler
