/*
 * Builds the balanced H and O designs by asking the calculator for the unbalanced T or Pi, then
 * halving each series resistor and keeping each shunt whole.
 */
#include "padtool/pads/balanced_design.hpp"

#include "design/pad_design.hpp"

namespace padtool {

namespace {

padcalc::Real half(padcalc::Real r) {
  // The division is done in the extended type and rounded back to a stored real once.
  return static_cast<padcalc::Extended>(r) / 2.0L;
}

}  // namespace

HPadDesign design_h_pad(padcalc::Real source, padcalc::Real load, padcalc::Real loss_db) {
  const padcalc::TPadDesign t = padcalc::design_t_pad(source, load, loss_db);
  return {.input_half = half(t.R1), .output_half = half(t.R2), .shunt = t.R3};
}

OPadDesign design_o_pad(padcalc::Real source, padcalc::Real load, padcalc::Real loss_db) {
  const padcalc::PiPadDesign pi = padcalc::design_pi_pad(source, load, loss_db);
  return {.input_shunt = pi.RA, .output_shunt = pi.RB, .series_half = half(pi.RC)};
}

}  // namespace padtool
