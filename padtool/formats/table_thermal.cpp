/*
 * Writes the thermal lines: ambient, derating and thermal resistance first, then a heat balance
 * when average_watts exists, then the largest input from each side. Each value is read by member
 * name and written in that member's own form.
 */
#include "padtool/formats/table_thermal.hpp"

#include <string>

#include "padtool/formats/table_form.hpp"

namespace padtool {

namespace {

std::string text_of(const Figure& group, std::string_view name) {
  // The member is dereferenced, so every name asked for must exist in the group.
  return table_text(group.value_of(name), group.member(name)->form);
}

std::string celsius(const Figure& thermal, std::string_view name) {
  return text_of(thermal, name) + " \u00b0C";
}

// "198.1 mW (22.97 dBm) from the source, set by RA", or that no resistor takes power.
std::string side_limit(const Figure& limit, const std::string& side) {
  // A max_input_watts that is not a number means no resistor on that side takes power.
  if (!number(limit.value_of("max_input_watts")))
    return "no resistor takes power " + side;
  return text_of(limit, "max_input_watts") + " (" + text_of(limit, "max_input_dbm") + ") " + side +
         ", set by " + text_of(limit, "limited_by");
}

}  // namespace

void write_table_thermal(const Figure& thermal, std::ostream& out) {
  const bool typical = std::get<bool>(thermal.value_of("rth_typical"));
  const std::string package = text_of(thermal, "package");
  out << "  ambient " << celsius(thermal, "ambient_c") << ", derating "
      << text_of(thermal, "derating_knee_c") << ":" << celsius(thermal, "derating_max_c") << ", "
      << text_of(thermal, "rth_k_per_w") << " K/W a part ("
      << (!typical             ? std::string("as given")
          : package == "ideal" ? std::string("typical for its rating; the board decides")
                               : "typical of " + package + "; the board decides")
      << ")\n";
  const auto duty = number(thermal.value_of("duty_percent"));
  // A duty under 100 counts as pulsed, and the last line then says "peak"; a missing duty is not
  // pulsed.
  const bool pulsed = duty && *duty < 100.0L;
  if (thermal.member("average_watts")) {
    if (pulsed)
      out << "  pulsed at " << text_of(thermal, "duty_percent") << " % duty: the average "
          << text_of(thermal, "average_watts") << " sets the heat\n";
    Extended in_resistors = 0.0L;
    // The resistor heat is summed from the per-part watts, with non-numbers counted as zero: 60
    // mW, 30 mW and none give 90 mW.
    for (const Value& watts : thermal.member("watts")->values)
      in_resistors += number(watts).value_or(0.0L);
    out << "  heat from the " << text_of(thermal, "power_enters") << ": "
        << table_text(in_resistors, Form::kWatts) << " in the resistors, "
        << text_of(thermal, "termination_watts") << " in the terminations, "
        << text_of(thermal, "reflected_watts") << " reflected\n";
  }
  out << "  largest " << (pulsed ? "peak " : "") << "input at " << celsius(thermal, "ambient_c")
      << ": " << side_limit(*thermal.member("from_source"), "from the source") << ";\n    "
      << side_limit(*thermal.member("from_load"), "from the load") << "\n";
}

}  // namespace padtool
