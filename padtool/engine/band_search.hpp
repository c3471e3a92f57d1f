#pragma once
// Builds a pad for a band: of the ways its resistors can be built, the one that keeps the pad
// flattest to the top of the sweep. Each resistor may take
//   * one of the sizes of --package (band_options.hpp), each with its parasitics;
//   * the standard value the DC search chose (standard_value_search.hpp) or one of its
//     kBandStepsPerSide neighbours either way in the series; with --legs 2 also the legs of two
//     parts (legs.hpp) nearest the exact value, whose parts share the current and so each
//     carry their own inductance and capacitance in a different arrangement.
// A part ganged to another (a topology's gang, or a symmetric pad's mirror image, as the DC
// search gangs them) takes that part's value and size. The band is not bought with the
// attenuation asked for: a set of values whose DC attenuation lies further from it than the
// first flatness limit (or than the plain build's, where that is further) is not built.
//
// What counts as best: the build whose first flat band (sweep_summary.hpp: the attenuation
// within the first --flatness limit of its own DC value, both return losses above
// --return-loss-limit) reaches furthest, the whole sweep best of all. Builds that reach as far
// go to the better DC judgement (the attenuation error and reflections the DC search scores,
// then the worst port, then fewer parts), then to the larger sizes, which run cooler.
//
// The search is pruned rather than blind. The DC figures do not depend on the sizes, so each set
// of values is judged at DC once and the sets are visited best first, each with the sizes
// largest first: the order of the tie-breaks, so a build met later never wins a tie. Once the
// best few all hold over the whole sweep nothing later can displace them and the search stops.
// Before a build's band is sought, it is tried at the one frequency the weakest of the best few
// reaches: a build that fails there cannot beat it and costs one solve.
//
// The plain build, for comparison, is the DC search's values, one part each, all of the first
// size. It is one of the builds searched, so the chosen band is never narrower than its band;
// with ideal parts every build is flat, and the plain build, best at DC, is chosen.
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

#include "padtool/engine/band_options.hpp"
#include "padtool/engine/standard_value_search.hpp"
#include "padtool/rf/rf_network.hpp"
#include "padtool/rf/sweep_summary.hpp"

namespace padtool {

/// Standard values either way of the DC search's value that a resistor may take.
inline constexpr int kBandStepsPerSide = 2;
/// How many builds a report shows after the best.
inline constexpr std::size_t kNextBuilds = 3;

struct BandGoal {
  SearchGoal standard;  // the series, the attenuation, --legs, --prefer, --min-return-loss
  const BandOptions* options;
  std::span<const Extended> hz;  // the sweep, rising
  Extended within_db;            // the first --flatness limit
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
  FlatBand band;
  std::optional<Compensation> capacitor;  // with --compensate, where one widens the band

  int parts() const { return dc.parts; }
  /// Each part's parasitics (part order), without the capacitor of compensation.
  std::vector<Parasitics> parasitics() const;
};

struct BandDesign {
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

/// When the best build falls short of the top of the sweep, the note that says how far it gets
/// and what would go further; none when it reaches the top.
std::optional<std::string> shortfall_note(const BandDesign& design, const BandGoal& goal);

}  // namespace padtool
