#pragma once
// What padtool is asked to build: a design from source, load and attenuation, or a network as
// it was given, and the options that apply to every pad it reports. The command line fills
// these in, read and range-checked (request/request_job.hpp); engine/build_report.hpp computes
// them.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "padtool/diagnosis/diagnose_options.hpp"
#include "padtool/model/touchstone_choice.hpp"
#include "padtool/network/pad_network.hpp"
#include "padtool/parts/band_options.hpp"
#include "padtool/parts/e_series.hpp"
#include "padtool/parts/monte_carlo.hpp"
#include "padtool/parts/thermal_options.hpp"
#include "padtool/parts/tolerance_draw.hpp"
#include "padtool/parts/value_preference.hpp"
#include "padtool/rf/rf_options.hpp"

namespace padtool {

struct FixedLoss {
  Extended db;
};
struct MinimumLoss {};
struct LossSweep {
  Extended from_db;
  Extended to_db;
  Extended step_db;
};
using LossRequest = std::variant<FixedLoss, MinimumLoss, LossSweep>;

/// Options that apply to every pad padtool reports, designed or given.
struct BuildOptions {
  std::optional<Extended> power_watts;   // power entering the pad
  std::optional<Extended> rating_watts;  // each resistor's power rating
  std::optional<Extended> tolerance;     // fraction: 0.01 for 1 %
  std::uint64_t trials = kDefaultTrials;
  std::uint64_t seed = kDefaultSeed;
  Distribution distribution = Distribution::kUniform;  // of the Monte Carlo's draws
  bool every_trial = false;         // each Monte Carlo trial's figures, beside their percentiles
  std::optional<RfOptions> rf{};    // with --freq: the frequency response of each built pad
  TouchstoneSettings touchstone{};  // with --touchstone: the files' version and reference
  Preference prefer = Preference::kBalanced;     // what standard values trade (--prefer)
  std::optional<Extended> min_return_loss_db{};  // the lowest return loss a port may have
  bool check = false;  // --check: find what fails (build_check.hpp); the exit status tells
  std::optional<BandOptions> band{};        // --optimise band: each pad built for the flattest band
  std::optional<ThermalOptions> thermal{};  // with --ambient: the heat at the ambient
  std::optional<DiagnoseOptions> diagnose{};  // diagnose: the measurement to judge the pad by
};

struct DesignJob {
  Real source;
  Real load;
  LossRequest loss;
  std::vector<Real> losses;  // the attenuations designed, from `loss` (request/design_losses.hpp)
  std::vector<const Topology*> topologies;  // designable entries (the pads, or a splitter)
  DesignOptions design;                     // the side an L pad matches (minimum_loss is set
                                            // from `loss`)
  std::optional<ESeries> series;
  int legs = 1;  // standard parts per resistor: 1, or 2 in series or parallel
  int ways = 0;  // a splitter of this many outputs (its one topology); 0: pads
  BuildOptions options;
};

struct AnalyseJob {
  PadNetwork network;
  BuildOptions options;
};

using BuildJob = std::variant<DesignJob, AnalyseJob>;

}  // namespace padtool
