#include "versus/Versus.h"

namespace versus {

void registerControllersAndZones(engine::Registry& /*registry*/) {}

}  // namespace versus
