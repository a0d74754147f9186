#include "versus/Versus.h"

namespace versus {

void registerStagesAndFlow(engine::Registry& /*registry*/) {}

}  // namespace versus
