// A built pad's measurement back to its parts: noiseless round trips of every topology through
// padtool's own Touchstone files, the closed form at DC, seeded fault trials with an
// analyser's noise, and the measurements that cannot tell.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "padtool/diagnosis/closed_form_start.hpp"
#include "padtool/diagnosis/diagnosis.hpp"
#include "padtool/files/touchstone.hpp"
#include "padtool/measurement/touchstone_reading.hpp"
#include "padtool/pads/topology_table.hpp"
#include "padtool/rf/chip_package.hpp"
#include "padtool/rf/network_sweep.hpp"

namespace padtool {
namespace {

// The analyser's sweep: 101 points from 50 kHz to 300 MHz.
std::vector<Extended> bench_grid(std::size_t points = 101) {
  // Evenly spaced points from 50 kHz to 300 MHz with a step of (300e6 - 50e3) / (points - 1). With
  // the default 101 points the step is 2.9995 MHz, so i = 100 lands on 300 MHz exactly. The count
  // must be at least two.
  std::vector<Extended> hz;
  for (std::size_t i = 0; i < points; ++i)
    hz.push_back(
        Extended(50e3 + (300e6 - 50e3) * static_cast<double>(i) / static_cast<double>(points - 1)));
  return hz;
}

// Designs the named pad for 50 Ω to 50 Ω at the given loss and gives every resistor the package's
// typical parasitics. Both lookups are dereferenced, so the key and the package must be known
// ones.
DiagnosisRequest request_for(const char* key, double db, const char* package = "0603") {
  const Topology& topology = *find_topology(key);
  DiagnosisRequest request;
  request.pad = designed_network(topology, Real(50.0_ext), Real(50.0_ext), Real(Extended(db)));
  request.parasitics.assign(request.pad.resistors.size(), find_chip_package(package)->typical);
  request.package = package;
  return request;
}

// The pad built with each part's value multiplied by (1 + deviation), swept on the grid.
NetworkSweep built_sweep(const DiagnosisRequest& request, const std::vector<double>& deviation,
                         const std::vector<Extended>& hz) {
  // Only the resistances are scaled; the parasitics stay those of the request. A deviation of 0.02
  // turns a 50 Ω part into 51 Ω. The deviation vector needs at least one entry per resistor.
  PadNetwork built = request.pad;
  for (std::size_t i = 0; i < built.resistors.size(); ++i)
    built.resistors[i] = Real(Extended(built.resistors[i]) * Extended(1.0 + deviation[i]));
  const std::vector<PartBuild> builds(built.resistors.size(), PartBuild::kPart);
  return sweep_network(rf_network(built, builds, request.parasitics), hz);
}

// Writes the sweep with padtool's own Touchstone writer and parses it back, so the diagnosis sees
// only what a saved file carries.
MeasuredTwoPort read_back(const NetworkSweep& sweep) {
  const auto read = read_touchstone(touchstone_text(sweep, "a model"));
  EXPECT_TRUE(read) << read.reason();
  return *read;
}

TEST(Diagnosis, NoiselessRoundTripsOfEveryTopologyReturnTheBuiltValues) {
  struct Case {
    const char* key;
    double db;
    const char* package;
  };
  // The cases span every topology in the table, the ideal package and three chip sizes, at losses
  // from 3 to 40 dB.
  const Case cases[] = {{"t", 10, "0603"}, {"pi", 10, "0603"},       {"l", 6, "0603"},
                        {"h", 20, "0603"}, {"o", 20, "0603"},        {"t", 40, "ideal"},
                        {"pi", 3, "0402"}, {"bridged-t", 12, "0805"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.package);
    const DiagnosisRequest request = request_for(c.key, c.db, c.package);
    // A few per cent off each part, ganged parts alike (a two-port sees only their sum).
    std::vector<double> deviation(request.pad.resistors.size());
    // Unganged part i gets 0.02·(i+1) − 0.03: −1 %, +1 %, +3 %, +5 % for i = 0 to 3. A ganged part
    // copies the entry at its same_as index, which must come earlier so that the entry is already
    // set.
    for (std::size_t i = 0; i < deviation.size(); ++i) {
      const int same = request.pad.topology->parts[i].same_as;
      deviation[i] = same == kNotGanged ? 0.02 * static_cast<double>(i + 1) - 0.03
                                        : deviation[static_cast<std::size_t>(same)];
    }
    const auto diagnosis =
        diagnose(request, read_back(built_sweep(request, deviation, bench_grid())));
    ASSERT_TRUE(diagnosis) << diagnosis.reason();
    ASSERT_EQ(diagnosis->parts.size(), deviation.size());
    for (std::size_t i = 0; i < deviation.size(); ++i) {
      const PartDiagnosis& part = diagnosis->parts[i];
      EXPECT_EQ(part.name, request.pad.topology->parts[i].name);
      // Compares against the built value, not the nominal one, to within a part in a million,
      // since the data is noiseless.
      EXPECT_NEAR(part.fitted_ohm / (part.nominal_ohm * (1.0 + deviation[i])), 1.0, 1e-6)
          << part.name;
    }
  }
}

TEST(Diagnosis, TheClosedFormAloneAtDcGivesTheValues) {
  for (const char* key : {"t", "pi"}) {
    SCOPED_TRACE(key);
    const DiagnosisRequest request = request_for(key, 17.0, "ideal");
    // Sweeps at 0 Hz and 1 Hz; index 0 hands the closed form the DC point. With the ideal package
    // the factors 1.01, 0.98 and 1.03 come back to 1e-9.
    const std::vector<Extended> dc{0.0_ext, 1.0_ext};
    const MeasuredTwoPort measured = read_back(built_sweep(request, {0.01, -0.02, 0.03}, dc));
    const auto values = closed_form_values(*request.pad.topology, measured, 0);
    ASSERT_TRUE(values);
    const double built[] = {1.01, 0.98, 1.03};
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_NEAR((*values)[i] / static_cast<double>(Extended(request.pad.resistors[i])), built[i],
                  1e-9);
  }
}

// An analyser's noise: 0.05 dB and 0.3 degrees on S21 and S12, 0.003 on S11 and S22.
MeasuredTwoPort noisy(const NetworkSweep& sweep, std::mt19937& random) {
  // Through-terms are scaled by 10^(0.05·n/20) and rotated by 0.3°·n; reflections get 0.003·n
  // added to each of the real and imaginary parts. Every draw comes from the caller's generator,
  // so the order of calls fixes the noise.
  std::normal_distribution<double> normal;
  MeasuredTwoPort out;
  for (const Extended hz : sweep.hz)
    out.hz.push_back(static_cast<double>(hz));
  out.sweeps.emplace_back();
  const double radians = 0.3 * 3.14159265358979 / 180.0;
  for (std::size_t p = 0; p < sweep.hz.size(); ++p) {
    MeasuredPoint point;
    // The tuples map (k, j) to the MeasuredPoint slot, giving the order S11, S21, S12, S22.
    for (const auto& [k, j, at] : {std::tuple{0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 3}}) {
      const Complex s = sweep.at(p, k, j);
      point.s[static_cast<std::size_t>(at)] =
          k == j ? s + Complex(0.003 * normal(random), 0.003 * normal(random))
                 : s * std::pow(10.0, 0.05 * normal(random) / 20.0) *
                       std::polar(1.0, radians * normal(random));
    }
    out.sweeps.back().push_back(point);
  }
  return out;
}

TEST(Diagnosis, SeededFaultTrialsNameThePartAndLeaveGoodBuildsAlone) {
  // The fixed seed makes every trial repeatable. Adding or moving any draw from this generator
  // changes all the numbers that follow it.
  std::mt19937 random(20261218);
  std::uniform_real_distribution<double> within(-0.01, 0.01);
  // There are 2 pads × 4 losses × 6 trials × 4 values of off = 192 runs. Of these, 48 are good
  // builds (off = −1) and 144 are faults. That requires named ≥ 144·95/100 = 136, and flagged·100
  // ≤ 48, which means no good build may be flagged.
  int faults = 0, named = 0, good = 0, flagged = 0;
  for (const char* key : {"t", "pi"})
    for (const double db : {3.0, 10.0, 20.0, 40.0}) {
      const DiagnosisRequest request = request_for(key, db);
      for (int trial = 0; trial < 6; ++trial)
        for (int off = -1; off < 3; ++off) {
          // Every part lies within ±1 %. When off names a part, that part is pushed to +5 % on
          // even trials and −5 % on odd ones, well outside the others.
          std::vector<double> deviation{within(random), within(random), within(random)};
          if (off >= 0)
            deviation[static_cast<std::size_t>(off)] = trial % 2 == 0 ? 0.05 : -0.05;
          const auto diagnosis =
              diagnose(request, noisy(built_sweep(request, deviation, bench_grid()), random));
          ASSERT_TRUE(diagnosis) << diagnosis.reason();
          if (off < 0) {
            ++good;
            flagged += diagnosis->verdict != Verdict::kWithinTolerance;
          } else {
            ++faults;
            const bool right = diagnosis->suspect == request.pad.topology->parts[off].name;
            named += right;
          }
        }
    }
  EXPECT_GE(named, faults * 95 / 100);
  EXPECT_LE(flagged * 100, good);
}

// A one-path measurement: S12 and S22 written as zeros, as a one-path analyser saves them.
MeasuredTwoPort one_path(NetworkSweep sweep) {
  // Each point holds four S-parameters in sweep.s. Zeroing slots 1 and 3 is what makes the reader
  // mark the measurement one-path, as the assertion that follows requires.
  for (std::size_t p = 0; p < sweep.hz.size(); ++p) {
    sweep.s[p * 4 + 1] = {};  // S12
    sweep.s[p * 4 + 3] = {};  // S22
  }
  return read_back(sweep);
}

TEST(Diagnosis, OnePathMeasurementsAreFittedFromS11AndS21) {
  // An L pad has two parts, and the two numbers S11 and S21 give at DC are enough to pin them. Rs
  // is built 6 % high.
  const DiagnosisRequest l = request_for("l", 10.0);
  const MeasuredTwoPort measured = one_path(built_sweep(l, {0.06, 0.0}, bench_grid()));
  ASSERT_TRUE(measured.one_path);
  const auto diagnosis = diagnose(l, measured);
  ASSERT_TRUE(diagnosis) << diagnosis.reason();
  EXPECT_TRUE(diagnosis->one_path);
  EXPECT_EQ(diagnosis->verdict, Verdict::kPartOff) << diagnosis->reason;
  EXPECT_EQ(diagnosis->suspect, "Rs");
  EXPECT_NE(diagnosis->reason.find("Rs +6.0 %"), std::string::npos) << diagnosis->reason;

  // S11 and S21 are two numbers at DC: three parts of a T are more than they tell.
  const DiagnosisRequest t = request_for("t", 10.0);
  // Only the middle part of the T is off, yet with three unknowns the verdict must still be
  // kCannotTell.
  const auto three = diagnose(t, one_path(built_sweep(t, {0.0, 0.06, 0.0}, bench_grid())));
  ASSERT_TRUE(three) << three.reason();
  EXPECT_EQ(three->verdict, Verdict::kCannotTell);
  EXPECT_NE(three->reason.find("one-path"), std::string::npos) << three->reason;
}

TEST(Diagnosis, MeasurementsThatCannotTellSaySo) {
  std::mt19937 random(7);
  const DiagnosisRequest t = request_for("t", 10.0);
  struct Case {
    const char* name;
    MeasuredTwoPort measured;
    const char* reason;
  };
  // Scaling S12 by 0.9 puts it about 0.92 dB below S21, far beyond the 0.05 dB of noise on either
  // term.
  MeasuredTwoPort skewed = noisy(built_sweep(t, {0, 0, 0}, bench_grid()), random);
  for (auto& point : skewed.sweeps[0])
    point.s[2] *= 0.9;  // S12 a tenth below S21
  std::vector<Extended> high;
  // Runs from 5 GHz to 9.9 GHz in 100 MHz steps, so even the lowest point is far above the bench
  // grid.
  for (int i = 0; i < 50; ++i)
    high.push_back(Extended(5e9 + 1e8 * i));
  // The second case measures a 6 dB T against a request for a 10 dB one.
  const Case cases[] = {
      {"not reciprocal", skewed, "not reciprocal"},
      {"another pad", noisy(built_sweep(request_for("t", 6.0), {0, 0, 0}, bench_grid()), random),
       "the measured pad is not this pad"},
      {"lowest frequency too high", read_back(built_sweep(t, {0, 0, 0}, high)),
       "too high to pin the resistances"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto diagnosis = diagnose(t, c.measured);
    ASSERT_TRUE(diagnosis) << diagnosis.reason();
    EXPECT_EQ(diagnosis->verdict, Verdict::kCannotTell);
    // No part may be named when the measurement cannot decide.
    EXPECT_FALSE(diagnosis->suspect);
    EXPECT_NE(diagnosis->reason.find(c.reason), std::string::npos) << diagnosis->reason;
  }
}

TEST(Diagnosis, AnOpenPartIsNamed) {
  const DiagnosisRequest request = request_for("pi", 10.0);
  // Multiplying RA by 1 + 1e7 leaves it effectively open. Such a part gets the kOpen verdict and
  // no resistance uncertainty.
  const auto diagnosis =
      diagnose(request, read_back(built_sweep(request, {1e7, 0.0, 0.0}, bench_grid())));
  ASSERT_TRUE(diagnosis) << diagnosis.reason();
  EXPECT_EQ(diagnosis->verdict, Verdict::kPartOff) << diagnosis->reason;
  EXPECT_EQ(diagnosis->suspect, "RA");
  EXPECT_EQ(diagnosis->parts[0].verdict, PartVerdict::kOpen);
  EXPECT_FALSE(diagnosis->parts[0].sigma_ohm);
}

TEST(Diagnosis, EffectiveInductanceIsFittedWhenAsked) {
  DiagnosisRequest request = request_for("t", 10.0);
  std::vector<Parasitics> built = request.parasitics;
  // The resistances stay nominal; only the shunt's series inductance grows. At 300 MHz, 1.1 nH
  // adds 2π·3e8·1.1e-9 ≈ 2.07 Ω of reactance.
  built[2].series_henry += 1.1e-9_ext;  // the shunt's path: long vias
  const std::vector<PartBuild> builds(3, PartBuild::kPart);
  std::mt19937 random(11);
  const MeasuredTwoPort measured =
      noisy(sweep_network(rf_network(request.pad, builds, built), bench_grid()), random);
  request.fit_inductance = true;
  const auto diagnosis = diagnose(request, measured);
  ASSERT_TRUE(diagnosis) << diagnosis.reason();
  EXPECT_EQ(diagnosis->verdict, Verdict::kPartOff);
  EXPECT_EQ(diagnosis->suspect, "R3");
  // The extra inductance must come back within three of its own fitted standard deviations.
  EXPECT_NEAR(*diagnosis->parts[2].fitted_henry - *diagnosis->parts[2].nominal_henry, 1.1e-9,
              3.0 * *diagnosis->parts[2].sigma_henry);
  EXPECT_NE(diagnosis->reason.find("nH more than an 0603: long vias"), std::string::npos)
      << diagnosis->reason;
}

}  // namespace
}  // namespace padtool
