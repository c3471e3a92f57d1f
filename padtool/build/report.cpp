/*
 * Gives the text shown for a resistor as built: a chosen standard value's label first, otherwise
 * "wire" or "open" from its condition, else empty.
 */
#include "padtool/build/report.hpp"

namespace padtool {

std::string built_label(const PadReport& pad, std::size_t index) {
  if (pad.standard && pad.standard->values[index])
    return pad.standard->values[index]->label();
  switch (pad.conditions[index]) {
    case ResistorCondition::kVanishing:
      return "wire";
    case ResistorCondition::kAtShuntLimit:
      return "open";
    default:
      return "";
  }
}

}  // namespace padtool
