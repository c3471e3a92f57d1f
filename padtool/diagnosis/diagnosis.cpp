/*
 * Diagnoses a measured two-port against the pad as built. It first checks the port count and that
 * there is enough data. The starting point is the closed-form low-frequency values when they
 * exist, else the nominal ones; the model is fitted over every frequency and each part group is
 * judged. Checks then run in a fixed order, and the first that fails turns the result into "cannot
 * tell": non-reciprocity, parasitics at the lowest frequency, correlated parameters, a fit far
 * from the noise or several parts off, and a held-out top quarter. A "cannot tell" result keeps
 * the fitted figures but resets every part verdict to unknown.
 */
#include "padtool/diagnosis/diagnosis.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "padtool/diagnosis/closed_form_start.hpp"
#include "padtool/diagnosis/measurement_noise.hpp"
#include "padtool/diagnosis/pad_fit.hpp"
#include "padtool/diagnosis/pad_model.hpp"
#include "padtool/rf/part_model.hpp"
#include "padtool/text/number_text.hpp"
#include "padtool/text/spoken_list.hpp"

namespace padtool {

namespace {

// A part beyond a hundred times its value, or below a hundredth, is open or shorted.
constexpr double kOpenRatio = 100.0;

// Signed, one decimal; `plain_percent` gives two significant digits with no forced sign.
std::string percent(double fraction) {
  return signed_fixed(Extended(fraction * 100.0), 1) + " %";
}

std::string plain_percent(double fraction) {
  return significant(Extended(fraction * 100.0), 2) + " %";
}

// A figure with one decimal, no sign: "7.6", "570.3".
std::string one_decimal(double value) {
  // A leading plus, if `signed_fixed` gives one, is dropped; a minus stays.
  std::string text = signed_fixed(Extended(value), 1);
  return text.front() == '+' ? text.substr(1) : text;
}

// A count of sigmas; beyond a thousand, only that it is (a noiseless file's sigma is tiny).
std::string sigmas(double count) {
  // Any count above 1000 prints only as "over 1000σ".
  return count > 1000.0 ? "over 1000σ" : one_decimal(count) + "σ";
}

std::string hertz(double hz) {
  return engineering(Extended(hz), "Hz");
}

std::string decibels(double magnitude) {
  // Magnitude as a positive loss: 0.5 gives -20·log10(0.5) = 6.0 dB. The floor at 1e-15 turns a
  // zero magnitude into 300 dB rather than infinity.
  return one_decimal(-20.0 * std::log10(std::max(magnitude, 1e-15))) + " dB";
}

// The indices 0 to count-1, i.e. every frequency point.
std::vector<std::size_t> every_point(std::size_t count) {
  std::vector<std::size_t> points(count);
  std::iota(points.begin(), points.end(), std::size_t{0});
  return points;
}

// |S21 - S12| against its noise: about 1 for a reciprocal two-port.
double non_reciprocity(const MeasuredTwoPort& measured, const std::array<double, 4>& noise) {
  // The result is the root of the mean |S21 - S12|² over all points, divided by the spread that
  // noise alone on those two traces would give. A value of 3 therefore means three times the
  // noise.
  double sum = 0.0;
  for (std::size_t p = 0; p < measured.hz.size(); ++p) {
    const MeasuredPoint s = measured.mean_at(p);
    sum += squared_magnitude(s.s21() - s.s12());
  }
  const double expected = 2.0 * (noise[1] * noise[1] + noise[2] * noise[2]);
  return std::sqrt(sum / static_cast<double>(measured.hz.size()) / expected);
}

// The largest share by which a built part's parasitics move its impedance at `hz`.
double parasitic_share(const RfNetwork& network, double hz) {
  double share = 0.0;
  const Extended omega = angular_frequency(Extended(hz));
  for (const RfPart& part : network.parts) {
    // Parts that are not built as plain parts, and zero or negative values, are skipped. This also
    // keeps the division below away from zero.
    if (part.build != PartBuild::kPart || part.ohms <= 0.0_ext)
      continue;
    const Complex z = part_impedance(part.ohms, network.of(part), omega);
    const double ohms = static_cast<double>(part.ohms);
    // The share is |Z - R| / R: a 100 Ω part at 100 + j5 Ω gives 0.05.
    share = std::max(share, magnitude(z - Complex(ohms, 0.0)) / ohms);
  }
  return share;
}

// The place of a part in plain words: "the output shunt path", "the input series arm".
std::string path_words(const Part& part) {
  // A shunt is called a "path"; any other arm is called an "arm".
  return "the " + std::string(part.place) + (part.arm == Arm::kShunt ? " path" : " arm");
}

// The within, inductance and unknown verdicts get an empty cause.
std::string cause_of(PartVerdict verdict) {
  switch (verdict) {
    case PartVerdict::kHigh:
      return "a wrong value or a cracked part";
    case PartVerdict::kLow:
      return "a wrong value, or solder or flux across the part";
    case PartVerdict::kOpen:
      return "a missing or cracked part, or a dry joint";
    case PartVerdict::kShorted:
      return "a solder bridge across the part";
    default:
      return "";
  }
}

// What a measurement shows at its lowest frequency, for the sentence that says the measured
// pad is not this one.
std::string what_it_measures(const MeasuredPoint& s) {
  // S21's loss first, then S11's, both through `decibels`.
  return decibels(magnitude(s.s21())) + " with " + decibels(magnitude(s.s11())) + " return loss";
}

// The fit from `start`, and from each part open and shorted when the first stays far above
// the noise: the best of them.
PadFit best_fit(PadModel& model, const std::vector<double>& start, const MeasuredTwoPort& measured,
                const std::array<double, 4>& noise, std::span<const std::size_t> points) {
  // A first fit within `kFarAboveNoise` is returned without trying the extremes.
  PadFit best = fit_pad(model, start, measured, noise, points);
  if (best.reduced_chi_square() <= kFarAboveNoise)
    return best;
  // Each group's parameter is pushed to plus and minus half of `kLargestLogRatio` in turn,
  // starting from the current best. A better fit found earlier in the loop therefore seeds the
  // later tries. Only group parameters are tried, and the total chi square decides which fit is
  // kept.
  for (std::size_t g = 0; g < model.groups().size(); ++g)
    for (const double extreme : {kLargestLogRatio * 0.5, -kLargestLogRatio * 0.5}) {
      std::vector<double> other = best.parameters;
      other[g] = extreme;
      PadFit fit = fit_pad(model, other, measured, noise, points);
      if (fit.chi_square < best.chi_square)
        best = std::move(fit);
    }
  return best;
}

void judge_parts(const DiagnosisRequest& request, const PadModel& model, const PadFit& fit,
                 Diagnosis& out) {
  const Topology& topology = *request.pad.topology;
  double furthest = 0.0;
  for (std::size_t g = 0; g < model.groups().size(); ++g) {
    const double nominal = model.nominal_ohms(g);
    const double x = fit.parameters[g];
    const double fitted = model.group_ohms(g, fit.parameters);
    // The deviation is a fraction of nominal: 105 Ω fitted against 100 Ω gives 0.05. Scaling the
    // parameter's sigma by fitted/nominal puts it in the same units.
    const double deviation = fitted / nominal - 1.0;
    const double sigma = (1.0 + deviation) * fit.sigma[g];
    PartVerdict verdict = PartVerdict::kWithin;
    std::string cause;
    double beyond = 0.0;  // sigmas beyond the tolerance
    // The parameter is compared against ±log(100) ≈ ±4.6. Beyond that the part is open or shorted,
    // and `beyond` is set to the largest double so it outranks any high or low part.
    if (x > std::log(kOpenRatio)) {
      verdict = PartVerdict::kOpen;
      beyond = std::numeric_limits<double>::max();
    } else if (x < -std::log(kOpenRatio)) {
      verdict = PartVerdict::kShorted;
      beyond = std::numeric_limits<double>::max();
    } else if (std::abs(deviation) - request.tolerance > 3.0 * sigma) {
      verdict = deviation > 0.0 ? PartVerdict::kHigh : PartVerdict::kLow;
      beyond = (std::abs(deviation) - request.tolerance) / sigma;
    }
    // The first part of a group names the whole group.
    const std::string name(topology.parts[model.groups()[g].parts.front()].name);
    if (verdict == PartVerdict::kOpen || verdict == PartVerdict::kShorted)
      cause = name + " " + std::string(verdict_word(verdict)) + ": " + cause_of(verdict);
    else if (verdict != PartVerdict::kWithin)
      cause = name + " " + percent(deviation) + " ± " + plain_percent(sigma) + " (" +
              sigmas(std::abs(deviation) / sigma) + "): " + cause_of(verdict);

    std::optional<double> nominal_henry, fitted_henry, sigma_henry;
    if (model.fits_inductance()) {
      nominal_henry = model.nominal_henry(g);
      fitted_henry = model.group_henry(g, fit.parameters);
      // The inductance sigma is capped at 1e9 before scaling by 1e-9, so it is at most 1 H.
      sigma_henry = std::min(fit.sigma[model.inductance_parameter(g)], 1e9) * 1e-9;
      const double more = *fitted_henry - *nominal_henry;
      // Only a part whose resistance is within tolerance can be flagged for inductance. The change
      // must exceed both `kInductanceSlack` and three sigma.
      if (verdict == PartVerdict::kWithin && std::abs(more) > kInductanceSlack &&
          std::abs(more) > 3.0 * *sigma_henry) {
        verdict = PartVerdict::kInductance;
        beyond = std::abs(more) / *sigma_henry;
        const Part& part = topology.parts[model.groups()[g].parts.front()];
        const std::string amount = engineering(Extended(std::abs(more)), "H");
        cause = path_words(part) + " (" + name + ") has " + amount +
                (more > 0.0 ? " more" : " less") + " than an " + request.package +
                (more > 0.0 ? ": long vias or a missing ground"
                            : ": a part of another size, or the package's figures are off");
      }
    }
    // Every part of the group gets an entry sharing the group's figures. The absolute sigma is
    // fitted × fractional sigma, and is left out when it is not finite or the part is open or
    // shorted.
    for (const std::size_t i : model.groups()[g].parts)
      out.parts.push_back({topology.parts[i].name, nominal, fitted,
                           std::isfinite(fit.sigma[g]) && verdict != PartVerdict::kOpen &&
                                   verdict != PartVerdict::kShorted
                               ? std::optional(fitted * fit.sigma[g])
                               : std::nullopt,
                           deviation, verdict, nominal_henry, fitted_henry, sigma_henry});
    // The suspect is the group furthest beyond its limit. The strict comparison keeps the earlier
    // group on a tie.
    if (verdict != PartVerdict::kWithin && beyond > furthest) {
      furthest = beyond;
      out.suspect = name;
      out.reason = cause;
    }
  }
  // Entries are put back in the topology's part order; a name not found sorts last.
  std::sort(out.parts.begin(), out.parts.end(), [&](const auto& a, const auto& b) {
    const auto index = [&](std::string_view n) {
      for (std::size_t i = 0; i < topology.parts.size(); ++i)
        if (topology.parts[i].name == n)
          return i;
      return topology.parts.size();
    };
    return index(a.name) < index(b.name);
  });
  // The verdict is "part off" exactly when some group set a suspect.
  out.verdict = out.suspect ? Verdict::kPartOff : Verdict::kWithinTolerance;
  if (!out.suspect)
    out.reason = "every part lies within its tolerance of " + plain_percent(request.tolerance);
}

// Keeps the fit's figures and part values but clears the suspect and marks every part unknown.
Diagnosis cannot_tell(Diagnosis out, std::string reason) {
  out.verdict = Verdict::kCannotTell;
  out.suspect.reset();
  out.reason = std::move(reason);
  for (PartDiagnosis& part : out.parts)
    part.verdict = PartVerdict::kUnknown;
  return out;
}

}  // namespace

// A value not listed falls through to "cannot tell", as the part overload below falls through to
// "unknown".
std::string_view verdict_word(Verdict verdict) {
  switch (verdict) {
    case Verdict::kWithinTolerance:
      return "within tolerance";
    case Verdict::kPartOff:
      return "part off";
    case Verdict::kCannotTell:
      break;
  }
  return "cannot tell";
}

std::string_view verdict_word(PartVerdict verdict) {
  switch (verdict) {
    case PartVerdict::kWithin:
      return "ok";
    case PartVerdict::kHigh:
      return "high";
    case PartVerdict::kLow:
      return "low";
    case PartVerdict::kOpen:
      return "open";
    case PartVerdict::kShorted:
      return "shorted";
    case PartVerdict::kInductance:
      return "inductance";
    case PartVerdict::kUnknown:
      break;
  }
  return "unknown";
}

Checked<Diagnosis> diagnose(const DiagnosisRequest& request, const MeasuredTwoPort& measured) {
  const Topology& topology = *request.pad.topology;
  if (topology.ports.size() != 2)
    return Reason{"a measured two-port diagnoses a pad of two ports, not a " +
                  std::string(topology.name)};
  PadModel model(request.pad, request.parasitics, measured.reference_ohms, request.fit_inductance);
  // A one-path file has S11 and S21 only. Each trace gives two reals per point, and at least
  // 2·parameters + 2 reals are needed. Example: 3 parameters need 8 reals, which is one point for
  // a full two-port or two points for one path.
  const std::size_t traces = measured.one_path ? 2 : 4;
  if (measured.hz.size() * traces * 2 < 2 * model.parameter_count() + 2 ||
      !measurement_noise(measured))
    return Reason{"the measurement has too few frequencies to fit " +
                  std::to_string(model.parameter_count()) + " values"};

  Diagnosis out;
  // The noise is estimated again here; the dereference relies on the check above having found it.
  out.noise = *measurement_noise(measured);
  out.lowest_hz = measured.hz.front();
  out.highest_hz = measured.hz.back();
  out.points = measured.hz.size();
  out.one_path = measured.one_path;
  const std::vector<double> nominal = model.nominal_parameters();
  out.nominal = model.network_at(nominal);

  std::vector<double> start = nominal;
  // The closed form is taken at point 0, the lowest frequency, and turned into parameters. When it
  // gives none, the start stays nominal.
  if (const auto closed = closed_form_values(topology, measured, 0))
    start = model.parameters_for(*closed);
  const std::vector<std::size_t> points = every_point(measured.hz.size());
  const PadFit fit = best_fit(model, start, measured, out.noise, points);
  // The residual is in multiples of the noise: the root of the reduced chi square.
  out.residual = std::sqrt(fit.reduced_chi_square());
  out.fitted = model.network_at(fit.parameters);
  judge_parts(request, model, fit, out);

  if (!measured.one_path) {
    const double skew = non_reciprocity(measured, out.noise);
    if (skew > 3.0)
      return cannot_tell(std::move(out),
                         "the two-port is not reciprocal: S21 and S12 differ by " +
                             one_decimal(skew) +
                             " times their noise, a calibration fault or an active device");
  }
  // The share uses the nominal network at the lowest frequency, where the resistances should
  // dominate.
  const double share = parasitic_share(out.nominal, out.lowest_hz);
  if (share > kParasiticShare)
    return cannot_tell(std::move(out),
                       "the lowest frequency, " + hertz(out.lowest_hz) +
                           ", is too high to pin the resistances: there the parasitics move a "
                           "part by " +
                           plain_percent(share));
  // An open or shorted part has no value to pin, only a side: its parameter is left out.
  const auto pinned = [&](std::size_t i) {
    // Indices past the groups, the inductance parameters, always count as pinned.
    return i >= model.groups().size() || std::abs(fit.parameters[i]) < std::log(kOpenRatio);
  };
  // Every pair of pinned parameters is checked; the first pair above `kMostCorrelation` ends the
  // diagnosis.
  for (std::size_t i = 0; i < fit.parameters.size(); ++i)
    for (std::size_t j = i + 1; j < fit.parameters.size(); ++j)
      if (pinned(i) && pinned(j) && std::abs(fit.correlation(i, j)) > kMostCorrelation)
        return cannot_tell(
            std::move(out),
            "the fit is ill-conditioned: two of its values are correlated beyond " +
                significant(Extended(kMostCorrelation), 2) +
                (measured.one_path ? ", as a one-path measurement's S11 and S21 alone cannot "
                                     "tell more than two parts apart: measure the pad turned "
                                     "round as well"
                                   : ", so that the measurement cannot tell them apart"));
  // Far from the noise, or with several parts off, the measured pad is another pad.
  std::vector<std::string> off;
  for (const PartDiagnosis& part : out.parts)
    if (part.verdict != PartVerdict::kWithin)
      off.emplace_back(part.name);
  // The failing case compares the measured lowest point with the nominal design's S11 and S21 at
  // the same frequency.
  if (fit.reduced_chi_square() > kFarAboveNoise || off.size() > 1) {
    const ScatteringMatrix<Complex> design = scattering_at(out.nominal, Extended(out.lowest_hz));
    const std::string why =
        off.size() > 1 ? "several parts are off (" + spoken_list(off, "and") + ")"
                       : "the residual stays " + one_decimal(out.residual) + " times the noise";
    return cannot_tell(std::move(out),
                       why + ", so the measured pad is not this pad: it measures " +
                           what_it_measures(measured.mean_at(0)) + " at " + hertz(out.lowest_hz) +
                           ", where this one gives " +
                           what_it_measures(MeasuredPoint{{design(0, 0), design(1, 0), {}, {}}}));
  }

  // The highest quarter held out of a second fit.
  const std::size_t kept = points.size() - points.size() / 4;
  // kept = n - n/4: 10 points keep 8 and hold out 2. This needs at least 8 points and enough reals
  // among the kept ones.
  if (points.size() >= 8 && kept * traces * 2 > 2 * model.parameter_count() + 2) {
    const std::span<const std::size_t> low(points.data(), kept);
    const std::span<const std::size_t> high(points.data() + kept, points.size() - kept);
    // The refit starts from the full fit's values but sees only the lower points.
    const PadFit part = fit_pad(model, fit.parameters, measured, out.noise, low);
    // The held-out chi square is divided by its count of reals, so it is comparable to a reduced
    // chi square.
    const double held = chi_square_of(model, part.parameters, measured, out.noise, high) /
                        static_cast<double>(high.size() * traces * 2);
    // The held-out points must be far above the noise and also more than four times worse than the
    // lower fit, whose figure is floored at 1.
    if (held > kFarAboveNoise && held > 4.0 * std::max(part.reduced_chi_square(), 1.0))
      return cannot_tell(std::move(out),
                         "the frequencies above " + hertz(measured.hz[kept]) +
                             ", held out of the fit, fit " + one_decimal(std::sqrt(held)) +
                             " times worse than the noise: the pad's parasitics are not its "
                             "package's (see --fit-parasitics)");
  }
  // A diagnosis that passes every check keeps the verdict from `judge_parts`.
  return out;
}

}  // namespace padtool
