/*
 * Reads the one or two comma-separated L= and C= entries of --parasitics into optional slots, so
 * applied_to later replaces only the keys given.
 */
#include "padtool/request/parasitics_text.hpp"

#include "padtool/request/unit_quantity.hpp"

namespace padtool {

namespace {

// Reads one "KEY=VALUE" into the setting; false when it is malformed or repeats a key.
bool read_entry(std::string_view entry, ParasiticsSetting& setting) {
  // The key is one letter and '=', and at least one character of value must follow, so "L=" alone
  // is refused.
  if (entry.size() < 3 || entry[1] != '=')
    return false;
  const bool inductance = entry[0] == 'L' || entry[0] == 'l';
  const bool capacitance = entry[0] == 'C' || entry[0] == 'c';
  if (!inductance && !capacitance)
    return false;
  std::optional<Extended>& slot = inductance ? setting.series_henry : setting.parallel_farad;
  if (slot)
    return false;
  slot = read_quantity(entry.substr(2),
                       inductance ? QuantityKind::kInductance : QuantityKind::kCapacitance);
  return slot.has_value();
}

}  // namespace

std::optional<ParasiticsSetting> read_parasitics(std::string_view text) {
  ParasiticsSetting setting;
  const std::size_t comma = text.find(',');
  if (!read_entry(text.substr(0, comma), setting))
    return std::nullopt;
  // Only the first comma splits; a repeated key such as "L=1n,L=2n" fails because its slot is
  // already set.
  if (comma != std::string_view::npos && !read_entry(text.substr(comma + 1), setting))
    return std::nullopt;
  return setting;
}

}  // namespace padtool
