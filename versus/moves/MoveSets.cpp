#include "versus/Versus.h"

namespace versus {

void registerMoveSets(engine::Registry& /*registry*/) {}

}  // namespace versus
