#pragma once
// A step attenuator's figures, named once for every format as a pad's are (pad_figures.hpp).
// The run is an unnamed group of, in order:
//   command "step", source_ohms, load_ohms, switch_ron_ohms, switch_coff_farad, series (when
//   standard values are chosen), input_watts (the power the hottest resistor is found for),
//   reference_loss_db (the all-through state's own insertion loss),
//   worst_code, worst_error_db, rms_error_db, rms_phase_deg, monotonic, backwards_code (the
//   first state below the one before it, when there is one): at DC
//   hottest            a group: section (from 1), part, code, watts
//   sections           rows: section, pad, nominal_db, design_db, design_ohms, and the
//                      resistors (per part: ohms, with the standard value's label when built
//                      of them)
//   states             rows at DC: code, nominal_db, attenuation_db, error_db, phase_deg,
//                      return_loss_in_db, return_loss_out_db
//   worst_frequency    over a band: hz, the summary's figures as at DC, and its states
//   leakage            rows, one per section within 20 dB of its switches' isolation at the top
//                      of the band: section, nominal_db, isolation_db, hz, ripple_rise_db,
//                      ripple_fall_db

#include "padtool/figures/figure.hpp"
#include "padtool/steps/step_report.hpp"

namespace padtool {

Figure step_report_figures(const StepReport& report, const StepPlan& plan, std::string_view series);

}  // namespace padtool
