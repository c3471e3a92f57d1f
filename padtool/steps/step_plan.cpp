/*
 * Validates the requested steps and switch values before any design, each check returning its
 * first failure as one message. It also sums a state's nominal attenuation from the bits of its
 * code.
 */
#include "padtool/steps/step_plan.hpp"

#include <cmath>
#include <string>

namespace padtool {

namespace {

// Beyond this the value is no switch: a kilohm of on-resistance, a nanofarad across the contact.
constexpr double kLargestOnOhms = 1e3;
constexpr double kLargestOffFarad = 1e-9;

}  // namespace

Checked<void> check_bits(std::span<const double> bits_db) {
  if (bits_db.empty())
    return Reason{"--bits: needs at least one section in dB"};
  if (bits_db.size() > kMostSteps)
    return Reason{"--bits: at most " + std::to_string(kMostSteps) + " sections, not " +
                  std::to_string(bits_db.size())};
  for (std::size_t i = 0; i < bits_db.size(); ++i)
    if (!(bits_db[i] > 0.0) || !std::isfinite(bits_db[i]) || bits_db[i] > 200.0)
      return Reason{"--bits: section " + std::to_string(i + 1) +
                    " needs a step above 0 dB and at most 200 dB"};
  return {};
}

Checked<void> check_switch(const SwitchModel& switches) {
  // Zero passes for both values, which is the ideal switch; NaN fails the >= test.
  if (!(switches.on_ohms >= 0.0) || switches.on_ohms > kLargestOnOhms)
    return Reason{"--switch-ron: needs 0 to 1000 ohms"};
  if (!(switches.off_farad >= 0.0) || switches.off_farad > kLargestOffFarad)
    return Reason{"--switch-coff: needs 0 to 1 nF"};
  return {};
}

double nominal_db(std::span<const double> bits_db, unsigned code) {
  double sum = 0.0;
  for (std::size_t i = 0; i < bits_db.size(); ++i)
    if (code >> i & 1U)
      sum += bits_db[i];
  return sum;
}

}  // namespace padtool
