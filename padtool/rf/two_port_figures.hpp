#pragma once
// What a person reads off a two-port's S-parameters at one frequency:
//
//   attenuation        -20 log10 |S21| dB (the transducer loss between the references)
//   return loss        -20 log10 |S11| dB at the input, -20 log10 |S22| dB at the output
//   VSWR               (1 + |S11|) / (1 - |S11|), likewise at the output
//   phase              arg S21 in degrees, -180 to 180
//
// For a pad matched at DC, the attenuation at DC is the figure of the calculator's analysis
// (power entering the pad over power in the load): with S11 = 0 all the available power enters.
// A return loss never exceeds kSweepReturnLossCeilingDb, which a perfect match would, and an
// attenuation is held at the same figure for a port that passes nothing; VSWR has no value at
// |S| = 1.

#include <optional>

#include "padtool/rf/nodal_scattering.hpp"

namespace padtool {

inline constexpr Extended kSweepReturnLossCeilingDb = 300.0_ext;

struct TwoPortFigures {
  Extended attenuation_db = 0.0_ext;
  Extended phase_deg = 0.0_ext;
  Extended return_loss_in_db = 0.0_ext;
  Extended return_loss_out_db = 0.0_ext;
  std::optional<Extended> vswr_in;
  std::optional<Extended> vswr_out;
};

/// -20 log10 |x| dB, at most kSweepReturnLossCeilingDb.
Extended loss_db(Extended magnitude);

TwoPortFigures two_port_figures(const Complex& s11, const Complex& s21, const Complex& s22);
TwoPortFigures two_port_figures(const ScatteringMatrix<Complex>& s);
TwoPortFigures two_port_figures(const ScatteringMatrix<Extended>& s);

}  // namespace padtool
