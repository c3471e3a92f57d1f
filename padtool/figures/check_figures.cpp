// The check group of a pad's figures (--check): whether the pad passes, and each failure as a
// sentence that names what would pass.
#include "numeric/number_echo.hpp"
#include "padtool/figures/figure_groups.hpp"
#include "padtool/text/number_text.hpp"

namespace padtool {

namespace {

// Used for the measured return loss alone; the limits beside it go through `short_number` instead.
std::string decibels(Extended db) {
  return padcalc::format_real(db, 0, 2) + " dB";
}

// Names the cheapest way out first: a larger single package, with the two-part leg added when that
// passes too, then a leg of two parts at the present rating, then two parts of a larger package,
// and otherwise says that nothing passes.
std::string over_rating(const CheckFailure& f, const Topology& topology) {
  std::string text = std::string(topology.parts[f.index].name) + " takes " +
                     engineering(f.value, "W") + ", over the " + engineering(f.limit, "W") +
                     " rating: ";
  // Shared by two branches so that both offer the leg in the same words.
  const std::string leg = "a leg of two parts of the rating in series or in parallel";
  if (f.package) {
    text += "a " + std::string(*f.package) + " part would pass";
    if (f.two_parts_pass)
      text += ", as would " + leg;
  } else if (f.two_parts_pass) {
    text += leg + " would pass";
  } else if (f.leg_package) {
    text += "two " + std::string(*f.leg_package) + " parts in series or in parallel would pass";
  } else {
    text += "no chip part, nor two in series or in parallel, would pass";
  }
  return text;
}

// Gives the ambient temperature and the film temperature, the latter to one decimal; unlike
// `over_rating` it offers no two-part leg, only a single larger package.
std::string over_temperature(const CheckFailure& f, const Topology& topology) {
  const std::string at = short_number(f.ambient_c) + " \u00b0C";
  return std::string(topology.parts[f.index].name) + " takes " + engineering(f.value, "W") +
         " at " + at + ", over the " + engineering(f.limit, "W") + " it may take there (film " +
         padcalc::format_real(f.film_c, 0, 1) + " \u00b0C): " +
         (f.package ? "a " + std::string(*f.package) + " part would pass"
                    : std::string("no chip part would pass on its own"));
}

// `f.index` means a part for the power failures and a port for the return-loss failure, so each
// case reads it against the matching list of the topology.
std::string failure_text(const CheckFailure& f, const Topology& topology) {
  switch (f.kind) {
    case CheckKind::kOverRating:
      return over_rating(f, topology);
    case CheckKind::kOverTemperature:
      return over_temperature(f, topology);
    case CheckKind::kBelowMinimumLoss:
      return "the attenuation lies below the minimum loss: the pad cannot be built";
    // A missing `at_hz` means the failure was found at DC rather than at a swept frequency.
    case CheckKind::kReturnLoss:
      return "return loss at the " + std::string(topology.ports[f.index].name) + " " +
             decibels(f.value) +
             (f.at_hz ? " at " + engineering(*f.at_hz, "Hz") : std::string(" at DC")) +
             ", below the " + short_number(f.limit) + " dB asked for";
    // With `at_hz` the flat band ends inside the sweep; without it the pad is out of limits from
    // the very first point.
    case CheckKind::kNotFlat:
      return f.at_hz ? "the flat band within " + short_number(f.limit) + " dB ends at " +
                           engineering(*f.at_hz, "Hz") + ", before the stop of the sweep"
                     : "not within " + short_number(f.limit) +
                           " dB and the return loss limit even at the start of the sweep";
  }
  // Reached only for a kind the switch does not name, which yields an empty sentence.
  return {};
}

}  // namespace

// With no check run, `passed` has no value and the group counts as not computed; a check that ran
// with no failures gives `passed` true and an empty list.
Figure check_group(const PadReport& pad) {
  Figure failures;
  failures.name = "failures";
  failures.column = "failures";
  failures.shape = Shape::kList;
  if (pad.check)
    for (const CheckFailure& f : *pad.check)
      failures.values.emplace_back(failure_text(f, *pad.exact.topology));
  std::vector<Figure> members{
      single("passed", "passed", Form::kPlain, pad.check ? Value(pad.check->empty()) : Value()),
      std::move(failures)};
  return group("check", "check_", std::move(members), pad.check.has_value());
}

}  // namespace padtool
