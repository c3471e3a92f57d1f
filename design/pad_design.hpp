#pragma once
// T-pad and Pi-pad design for the attenuation DB1 between RS and RL.
//
// Both designs start alike: CF = 20 / ln 10 (computed, then rounded to a stored real) and
// THETA = DB1 / CF. The T pad is
//
//   R3 = sqrt(RS * RL) / SINH(THETA),  R1 = RS / TANH(THETA) - R3,  R2 = RL / TANH(THETA) - R3,
//
// each rounded to a stored real as it is assigned, R1 and R2 subtracting the rounded R3. The Pi
// pad is the delta of that star: with Y = R1 * R2 + R1 * R3 + R2 * R3 (added left to right,
// rounded), RA = Y / R2, RB = Y / R1, RC = Y / R3, and a shunt above 9999999999.99 ohms is
// replaced by 9999999999.984375 (design/shunt_limit.hpp). Both set the loss figures of source
// and load: DBMINLOSS = CF * INVERSECOSH(sqrt(larger / smaller)) and DBMISMATCH =
// (CF / 2) * ln((RS + RL)^2 / 4 / RS / RL).
//
// Worked examples (two decimals as the results display shows them):
//
//   RS   RL   DB1   R1      R2      R3      RA       RB       RC      DBMINLOSS  DBMISMATCH
//   50   50   10    25.97   25.97   35.14   96.25    96.25    71.15   0.000      0.000
//   50   600  20    16.02   577.13  34.99   51.98    1872.76  857.37  16.626     5.466
//   50   600  10    -60.61  611.62  121.72  49.05    -495.01  246.48  16.626     5.466
//
// Below the minimum loss the series arm on the side of the smaller resistance, and the shunt on
// the side of the larger, come out negative (the third row). A zero attenuation and resistors
// beyond the stored range are settled in design/out_of_range.hpp.

#include "state/design_state.hpp"

namespace padcalc {

/// The two losses that depend on source and load alone, dB: the loss of the minimum-loss
/// matching pad between them (0 when they are equal) and the mismatch loss of the load connected
/// straight to the source, relative to the power available into a matched load.
struct SourceLoadLosses {
  Real DBMINLOSS;
  Real DBMISMATCH;
};

/// The T pad for DB1 between RS and RL, with THETA = DB1 in nepers.
struct TPadDesign {
  Real THETA;
  Real R1;
  Real R2;
  Real R3;
  SourceLoadLosses losses;
};

/// The Pi pad for DB1 between RS and RL, with THETA = DB1 in nepers.
struct PiPadDesign {
  Real THETA;
  Real RA;
  Real RB;
  Real RC;
  SourceLoadLosses losses;
};

/// The matched T pad; DB1 is used as it stands (no clamp).
TPadDesign design_t_pad(Real RS, Real RL, Real DB1);
/// The matched Pi pad; DB1 is used as it stands (no clamp).
PiPadDesign design_pi_pad(Real RS, Real RL, Real DB1);
/// The minimum loss and the mismatch loss, the same values both designs give.
SourceLoadLosses source_load_losses(Real RS, Real RL);

/// Designs R1, R2, R3 from RS, RL and DB1 and sets THETA, DBMINLOSS, DBMISMATCH.
void COMPUTETRESISTORS(DESIGNSTATE& state);
/// Designs RA, RB, RC from RS, RL and DB1 and sets THETA, DBMINLOSS, DBMISMATCH.
void COMPUTEPIRESISTORS(DESIGNSTATE& state);

}  // namespace padcalc
