#include "versus/Versus.h"

namespace versus {

void registerHudAndButtons(engine::Registry& /*registry*/) {}

}  // namespace versus
