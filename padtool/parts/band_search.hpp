#pragma once
// Builds a pad for a band: of the ways its resistors can be built, the one that keeps the pad on
// target furthest up the sweep. Each resistor may take
//   * one of the sizes of --package (band_options.hpp), each with its parasitics;
//   * the standard value the DC search chose (standard_value_search.hpp) or one of its
//     kBandStepsPerSide neighbours either way in the series; with --legs 2 also the legs of two
//     parts (legs.hpp) nearest the exact value, whose parts share the current and so each
//     carry their own inductance and capacitance in a different arrangement.
// A part ganged to another by its topology takes that part's value and size. The mirror images
// of a symmetric pad, which the DC search keeps equal, are searched apart: at high frequency
// a series arm a step up on one side can make up for the other side's inductance. The band is
// not bought with the attenuation asked for: a set of values whose DC attenuation lies further
// from it than the first flatness limit (or than the plain build's, where that is further) is
// not built.
//
// The measure is the engineer's job: a build's band ("on target") reaches as far as its
// attenuation stays within the first --flatness limit of the attenuation asked for, with both
// return losses above --return-loss-limit (sweep_summary.hpp says how a band is judged on the
// sweep and its end found by bisection on the model). A build 0.2 dB off at DC is flat about
// its own DC value to a high frequency, but on target nowhere; its flatness about its own DC
// value is kept as a further figure of the builds reported (`flat`).
//
// What counts as best: the build whose band reaches furthest, the whole sweep best of all; but
// a band a hair's breadth further is no reason to give up the match, so builds whose bands end
// within kNearBandFraction of the furthest are near equals, and of them the better match wins:
// the higher return loss at the worst port at DC, then the better DC judgement (the attenuation
// error and reflections the DC search scores, then fewer parts), then the larger sizes, which
// run cooler. Each place after the first is filled the same way from the builds left: the
// furthest band among them, and the best matched of those near it. A band over the whole sweep
// is near only another over the whole sweep; no band at all only another without.
//
// The search is pruned rather than blind. The DC figures do not depend on the sizes, so each set
// of values is judged at DC once, and the builds are visited best matched first, each set with
// its sizes largest first: the order of the near-ties, so a build met later wins a place only
// by reaching beyond the near range of those met before it. A build that fails at a point of
// the sweep below the near range of the few best bands found so far cannot take a place, and
// each build is tried at that one point before its band is sought; once the best few all hold
// over the whole sweep nothing later can displace them and the search stops.
//
// The plain build, for comparison, is the DC search's values, one part each, all of the first
// size. It is one of the builds searched, so the chosen band never ends below the near range
// of the plain build's; with ideal parts every build on target holds over the whole sweep and
// the best matched is chosen.
//
// Compensation (--compensate): once the best build is found, one small capacitor of the E12
// series (kSmallestCompensation to kLargestCompensation) is tried across each part built of one
// standard part. Across a series arm it resonates the arm's inductance away, across a shunt it
// can balance the series arms' rise; in the model it adds to that part's parallel capacitance.
// The one whose band reaches furthest is kept, the smallest of equals, and only if its band
// reaches further than the build's own. The build's next few and the plain build take none.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "padtool/parts/band_options.hpp"
#include "padtool/parts/standard_value_search.hpp"
#include "padtool/rf/rf_network.hpp"
#include "padtool/rf/sweep_summary.hpp"

namespace padtool {

/// Standard values either way of the DC search's value that a resistor may take.
inline constexpr int kBandStepsPerSide = 2;
/// How many builds a report shows after the best.
inline constexpr std::size_t kNextBuilds = 3;
/// Bands ending within this fraction of the furthest are near equals, ranked by the match.
inline constexpr Extended kNearBandFraction = 0.01_ext;

struct BandGoal {
  SearchGoal standard;  // the series, the attenuation, --legs, --prefer, --min-return-loss
  const BandOptions* options;
  std::span<const Extended> hz;  // the sweep, rising
  Extended within_db;            // the first --flatness limit, about the attenuation asked for
  Extended return_loss_db;       // --return-loss-limit
};

/// The range of the capacitors of compensation, E12 values from the smallest to the largest.
inline constexpr Extended kSmallestCompensation = 0.1e-12_ext;
inline constexpr Extended kLargestCompensation = 10e-12_ext;

/// The name of a capacitor of compensation, in the report, the netlist and the files.
inline constexpr std::string_view kCompensationName = "C1";

/// A capacitor of compensation, across one part of the pad.
struct Compensation {
  std::size_t part = 0;  // part order
  Extended farad = 0.0_ext;
};

struct BandBuild {
  std::vector<std::optional<Leg>> values;  // part order; none: kept as designed (wire or open)
  std::vector<BandPackage> packages;       // part order; a part not built keeps the first size
  PadNetwork network;                      // the exact pad with the values in place
  Judgement dc;
  Extended dc_attenuation_db = 0.0_ext;
  FlatBand band;  // on target: within the limit of the attenuation asked for
  FlatBand flat;  // within the limit of its own DC attenuation (the builds reported only)
  std::optional<Compensation> capacitor;  // with --compensate, where one widens the band

  int parts() const { return dc.parts; }
  /// Each part's parasitics (part order), without the capacitor of compensation.
  std::vector<Parasitics> parasitics() const;
};

struct BandDesign {
  Extended target_db = 0.0_ext;  // the attenuation asked for, the bands' centre
  BandBuild best;
  std::vector<BandBuild> next;  // the next best, best first, at most kNextBuilds
  BandBuild plain;
  std::size_t builds = 0;   // the builds the choices allow
  std::size_t probed = 0;   // the builds whose band had to be found
  std::size_t tried = 0;    // the builds tried at one frequency before that
  bool compensate = false;  // the best build was offered a capacitor of compensation
};

/// `exact` must have no negative resistor; `builds` says which parts are built (part order).
BandDesign design_for_band(const PadNetwork& exact, std::span<const PartBuild> builds,
                           const BandGoal& goal);

/// The E12 capacitors a build may take for compensation, ascending.
std::vector<Extended> compensation_values();

/// The build as the frequency analysis sees it, its capacitor of compensation with it.
RfNetwork band_network(const BandBuild& build, std::span<const PartBuild> builds);

/// The sizes a build uses, each once, in the order of its parts: "0402,0603".
std::string band_sizes(const BandBuild& build);

/// How far a band reaches, to rank builds: the whole sweep beyond every frequency, no band at
/// all below every one.
Extended band_reach(const FlatBand& band);

/// Whether a band reaching `reach` is a near equal of one reaching `furthest` (at least as
/// far): within kNearBandFraction of it, or both over the whole sweep, or both no band at all.
bool near_band(Extended reach, Extended furthest);

/// When the best build falls short of the top of the sweep, the note that says how far it gets
/// and what would go further; none when it reaches the top.
std::optional<std::string> shortfall_note(const BandDesign& design, const BandGoal& goal);

}  // namespace padtool
