/*
 * Reads each command-line argument and checks its range, turning any bad text into a BadArgument.
 * The message names the option and quotes what was typed. Each function returns the value in the
 * form later code uses: ohms as Real, power in watts, and tolerance as a fraction.
 */
#include "padtool/request/argument_checks.hpp"

#include <charconv>

#include "padtool/request/argument_limits.hpp"
#include "padtool/request/quantity_parsing.hpp"
#include "padtool/text/number_text.hpp"
#include "padtool/text/spoken_list.hpp"
#include "state/value_limits.hpp"

namespace padtool {

namespace {

std::string attenuation_range() {
  return limit_text(padcalc::kLowestAttenuation) + " to " +
         limit_text(padcalc::kHighestAttenuation) + " dB";
}

bool within_attenuation_range(Extended db) {
  return padcalc::attenuation_in_range(Real(db));
}

void check_sweep(const LossSweep& sweep, const std::string& text,
                 const std::vector<OutputNeeds>& outputs) {
  // Both ends of the sweep are checked, so the message names the whole sweep text.
  if (!within_attenuation_range(sweep.from_db) || !within_attenuation_range(sweep.to_db))
    throw BadArgument("--loss: the sweep " + text + " leaves " + attenuation_range());
  // The negated test also rejects a NaN step. FROM equal to TO is allowed and gives a single
  // point.
  if (!(sweep.step_db > 0.0_ext) || sweep.from_db > sweep.to_db)
    throw BadArgument("--loss: a sweep FROM:TO:STEP needs FROM <= TO and STEP > 0");
  // A sweep of N points has N - 1 steps. Example: 0:10:0.1 is 100 steps, 101 points, and is
  // refused if that passes the limit.
  if ((sweep.to_db - sweep.from_db) / sweep.step_db > Extended(kMostSweepPoints - 1))
    throw BadArgument("--loss: the sweep " + text + " has more than " +
                      std::to_string(kMostSweepPoints) + " steps");
  // The first output that needs a single attenuation is the one named in the error.
  for (const OutputNeeds& output : outputs)
    if (output.one_attenuation)
      throw BadArgument(output.option + ": " + output.what + " needs one attenuation, not a sweep");
}

// "three" for 3: how a message counts the values a network takes.
std::string count_word(std::size_t n) {
  static constexpr const char* kWords[] = {"no",   "one",    "two",   "three", "four",
                                           "five", "six",    "seven", "eight", "nine",
                                           "ten",  "eleven", "twelve"};
  // Counts past twelve fall back to digits.
  return n < std::size(kWords) ? kWords[n] : std::to_string(n);
}

}  // namespace

std::string quoted(const std::string& text) {
  return "'" + text + "'";
}

Extended number_argument(const char* option, const std::string& text) {
  const auto value = read_number(text);
  if (!value)
    throw BadArgument(std::string(option) + ": " + quoted(text) + " is not a number");
  return *value;
}

Real termination_argument(const char* option, const std::string& text) {
  const auto ohms = read_quantity(text, QuantityKind::kResistance);
  if (!ohms)
    throw BadArgument(std::string(option) + ": " + quoted(text) + " is not a resistance (" +
                      unit_symbols(QuantityKind::kResistance) + ")");
  const Real value = Real(*ohms);
  // The limits are compared in Real, after the conversion, so both the check and the return use
  // the same value.
  if (value < Real(padcalc::kLowestTermination))
    throw BadArgument(std::string(option) + ": " + text + " is below the smallest value, " +
                      limit_text(padcalc::kLowestTermination) + " ohm");
  if (value > kLargestResistance)
    throw BadArgument(std::string(option) + ": " + text + " is above the largest value, " +
                      limit_text(kLargestResistance) + " ohm");
  return value;
}

LossRequest loss_argument(const std::string& text, const std::vector<OutputNeeds>& outputs) {
  const auto request = read_loss(text);
  if (!request)
    throw BadArgument("--loss: " + quoted(text) + " is neither dB, 'min' nor FROM:TO:STEP");
  if (const auto* fixed = std::get_if<FixedLoss>(&*request))
    if (!within_attenuation_range(fixed->db))
      throw BadArgument("--loss: " + text + " dB lies outside " + attenuation_range());
  if (const auto* sweep = std::get_if<LossSweep>(&*request))
    check_sweep(*sweep, text, outputs);
  return *request;
}

Extended watts_argument(const char* option, const std::string& text) {
  const auto value = read_power_watts(text);
  if (!value)
    throw BadArgument(std::string(option) + ": " + quoted(text) +
                      " is not a power (watts, mW or dBm)");
  // Zero, negative and NaN powers all fail the negated test.
  if (!(*value > 0.0_ext))
    throw BadArgument(std::string(option) + ": " + text + " must be above 0 W");
  if (*value > kLargestPower)
    throw BadArgument(std::string(option) + ": " + text + " lies above " +
                      limit_text(kLargestPower) + " W");
  return *value;
}

Extended decibel_argument(const char* option, std::string_view text) {
  const auto db = read_quantity(text, QuantityKind::kDecibels);
  if (!db)
    throw BadArgument(std::string(option) + ": " + quoted(std::string(text)) + " is not in dB");
  // As with power, zero, negative and NaN values fail the negated test.
  if (!(*db > 0.0_ext))
    throw BadArgument(std::string(option) + ": " + std::string(text) + " must be above 0 dB");
  if (*db > kLargestLimitDb)
    throw BadArgument(std::string(option) + ": " + std::string(text) + " lies above " +
                      limit_text(kLargestLimitDb) + " dB");
  return *db;
}

Extended tolerance_argument(const std::string& text) {
  const Extended percent = number_argument("--tolerance", text);
  if (!(percent > 0.0_ext))
    throw BadArgument("--tolerance: " + text + " % must be above 0 %");
  if (percent > kLargestTolerancePercent)
    throw BadArgument("--tolerance: " + text + " % lies above " +
                      limit_text(kLargestTolerancePercent) + " %");
  // The limit is compared in percent, before the conversion: 1 % is returned as 0.01.
  return percent / 100.0_ext;
}

std::uint64_t count_argument(const char* option, const std::string& text, std::uint64_t lowest,
                             std::uint64_t highest) {
  std::uint64_t value = 0;
  // `from_chars` takes no sign or leading space, so "-5" fails; the end check rejects trailing
  // text such as "10k", and a value too large for 64 bits reports an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
    throw BadArgument(std::string(option) + ": " + quoted(text) + " is not a whole number from " +
                      std::to_string(lowest) + " to " + std::to_string(highest));
  return value;
}

std::vector<Real> part_values_argument(const Topology& topology, const std::string& text) {
  const std::string option = "--" + std::string(topology.key);
  // The count the topology expects is passed in, so a list of the wrong length fails here.
  const auto values = read_values(text, topology.parts.size());
  if (!values)
    throw BadArgument(option + ": " + quoted(text) + " is not " +
                      count_word(topology.parts.size()) + " resistances separated by commas");
  std::vector<Real> parts;
  for (std::size_t i = 0; i < values->size(); ++i) {
    const Real value = Real((*values)[i]);
    // Each value is checked on its own, and the error names the first part out of range by its
    // topology name.
    if (value < Real(padcalc::kLowestTypedResistor) || value > kLargestResistance)
      throw BadArgument(option + ": " + std::string(topology.parts[i].name) + " lies outside " +
                        limit_text(padcalc::kLowestTypedResistor) + " to " +
                        limit_text(kLargestResistance) + " ohm");
    parts.push_back(value);
  }
  return parts;
}

ESeries series_argument(const std::string& text) {
  const std::optional<ESeries> series = e_series_from_name(text);
  if (!series)
    throw BadArgument("--series: " + quoted(text) + " is none of " +
                      spoken_list(e_series_names(), ", "));
  return *series;
}

}  // namespace padtool
