#pragma once
// A built pad's measurement against its design: which part is off, or why the measurement
// cannot tell.
//
// The fit (pad_fit.hpp) starts from the exact low-frequency closed form where the pad has one
// (closed_form_start.hpp), else from the design. Then, in this order, the measurement cannot
// tell when
//   - the two-port is not reciprocal beyond the noise: |S21 - S12| over 3 sigma, a calibration
//     fault or an active device;
//   - the lowest frequency is too high: there the expected parasitics move a part's impedance
//     by more than kParasiticShare, so that the resistances are not pinned;
//   - the fit is ill-conditioned: two parameters correlated beyond kMostCorrelation;
//   - the residual stays far above the noise (after trying each part open and shorted): the
//     measured pad is not this pad, and the verdict says what it measures instead;
//   - the highest quarter of the frequencies, held out of a second fit, fits much worse than
//     the rest.
// Otherwise a part is off when its value lies outside nominal +- tolerance by more than 3
// sigma; the suspect is the part furthest beyond (in sigmas), named with its deviation, sigma
// and the likely cause. With effective inductances fitted, a part whose L - R^2 C lies more
// than 3 sigma and kInductanceSlack from its package's is off as well.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "padtool/measurement/measured_two_port.hpp"
#include "padtool/network/pad_network.hpp"
#include "padtool/rf/rf_network.hpp"

namespace padtool {

inline constexpr double kParasiticShare = 0.1;
inline constexpr double kMostCorrelation = 0.95;
inline constexpr double kFarAboveNoise = 9.0;  // reduced chi-square: a residual 3 times the noise
inline constexpr double kInductanceSlack = 0.2e-9;

/// What the pad was meant to be.
struct DiagnosisRequest {
  PadNetwork pad;                      // nominal values, part order
  std::vector<Parasitics> parasitics;  // each part's expected parasitics, part order
  std::string package;                 // their package's name, for the words ("0603")
  double tolerance = 0.01;             // the parts' tolerance, a fraction
  bool fit_inductance = false;         // fit each part's L - R^2 C as well
};

enum class Verdict { kWithinTolerance, kPartOff, kCannotTell };

enum class PartVerdict { kWithin, kHigh, kLow, kOpen, kShorted, kInductance, kUnknown };

/// The verdict's word: "within tolerance", "part off", "cannot tell"; a part's: "ok", "high",
/// "low", "open", "shorted", "inductance", "unknown".
std::string_view verdict_word(Verdict verdict);
std::string_view verdict_word(PartVerdict verdict);

struct PartDiagnosis {
  std::string_view name;
  double nominal_ohm = 0.0;
  double fitted_ohm = 0.0;
  std::optional<double> sigma_ohm;  // none for a part open or shorted: only its side is known
  double deviation = 0.0;           // fitted / nominal - 1
  PartVerdict verdict = PartVerdict::kUnknown;
  // With effective inductances fitted: L - R^2 C, expected and fitted, henries.
  std::optional<double> nominal_henry, fitted_henry, sigma_henry;
};

struct Diagnosis {
  Verdict verdict = Verdict::kCannotTell;
  std::optional<std::string> suspect;  // the part's name
  std::string reason;                  // one sentence: the suspect's cause, or why not
  std::vector<PartDiagnosis> parts;    // part order, built parts only
  std::array<double, 4> noise{};       // S11, S21, S12, S22, each part's standard deviation
  double residual = 0.0;               // RMS residual over the noise: about 1 for a good fit
  double lowest_hz = 0.0, highest_hz = 0.0;
  std::size_t points = 0;
  bool one_path = false;  // fitted from S11 and S21 alone
  RfNetwork fitted;       // the fitted model, ports referred to the measurement's
  RfNetwork nominal;      // the design's model, referred alike
};

/// The diagnosis, or the reason there is none (a pad that is not a two-port, too few points).
Checked<Diagnosis> diagnose(const DiagnosisRequest& request, const MeasuredTwoPort& measured);

}  // namespace padtool
