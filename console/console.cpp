#include "console/console.hpp"

namespace padcalc {
// Placeholder: implemented by the console work.
Console::Console(ConsoleDevice& device) : device_(device) {}
}  // namespace padcalc
