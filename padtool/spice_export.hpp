#pragma once
// The netlist of a report: every pad that can be built, with the values it is built from (the
// standard values when chosen, else the exact ones). A pad with a negative resistor has no
// place in it.

#include <string>

#include "padtool/report.hpp"

namespace padtool {

std::string report_netlist(const Report& report);

}  // namespace padtool
