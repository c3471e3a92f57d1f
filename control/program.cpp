#include "control/program.hpp"

namespace padcalc {
// Placeholder until the main loop lands.
int Program::run() { return 0; }
}  // namespace padcalc
