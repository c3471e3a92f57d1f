#pragma once
// One pad's report as named figures (figure.hpp): the one place where padtool decides what a
// figure is called in each format, in which order the figures come, and which of them a run
// has. Every writer walks the tree this makes.
//
// The pad is a group (CSV prefix "T_", "Pi_") of, in order:
//   ohms, share_percent (per part), load_share_percent, attenuation_db, one group per port
//     ("input", "output": ohms, reflection, return_loss_db, vswr), the topology's own figures
//     (a splitter's isolation_db)                                    the exact network
//   topology, caption                                                its table entry's name,
//                                                                    and (table only) caption
//   standard   with --series: the chosen values (labelled), the same network figures for them,
//              series, attenuation_error_db
//   power      with --power: input_watts, input_dbm, watts (per part), load_watts, and with
//              --rating over_rating (per part)
//   rating     with --rating: rating_watts, max_input_watts, max_input_dbm, limited_by
//   thermal    with --ambient: the ambient, the derating's knee and maximum, the package, the
//              thermal resistance (and whether it is the typical one), the duty cycle and the
//              side the power enters; derated_watts and allowed_watts per part; with --power
//              average_watts, reflected_watts, termination_watts, and per part watts, film_c,
//              headroom_watts and over_temperature; the largest input power each way
//              (from_source, from_load: max_input_watts, max_input_dbm, limited_by)
//   tolerance  with --tolerance: percent, corner_count, corners (attenuation_db and a
//              return_loss_<port>_db range per port), monte_carlo (trials, seed, distribution,
//              percentiles, and the same figures at each percentile)
//   frequency_response  with --freq: the parts' parasitics, the sweep's summary against the
//              DC figures (response_figures.cpp) and every point of the sweep
//   band_design  with --optimise band: the best build for the band, the next few and the plain
//              build, each with its parts, sizes, band and DC figures, and how far the band grew
//              (band_figures.cpp)
//   notes
// A group the options ask for is there for every pad, computed or not, so that every CSV line
// of a run has the same columns.
//
// Adding a figure: add it here, in the group and place it belongs; each writer then writes it
// by its shape, and the table shows it if it fits one of the table's blocks.

#include <optional>

#include "padtool/figures/figure.hpp"
#include "padtool/model/report.hpp"

namespace padtool {

/// What a pad's figures depend on beyond the pad itself.
struct FigureContext {
  std::optional<ESeries> series;  // the series chosen with --series
  const BuildOptions* options;    // which figures the run asks for
  Real loss_db;                   // the step's attenuation, as designed or as analysed
};

Figure pad_figures(const PadReport& pad, const FigureContext& context);

}  // namespace padtool
