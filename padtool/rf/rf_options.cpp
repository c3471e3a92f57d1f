/*
 * Names the parts by their package and notes given parasitics; when both apply, the ideal
 * package's name is dropped.
 */
#include "padtool/rf/rf_options.hpp"

namespace padtool {

std::string parts_label(const RfOptions& rf) {
  const bool ideal = rf.package == kIdealPackage;
  if (!rf.parasitics_given)
    return rf.package + " parts";
  return ideal ? "parts with the given parasitics"
               : rf.package + " parts with the given parasitics";
}

}  // namespace padtool
