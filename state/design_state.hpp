#pragma once
// The record of working values that every operation of the calculator reads and writes.

#include "numeric/real.hpp"

namespace padcalc {

/// All working values of one calculator run, in their fixed order. Units: ohms, dB, nepers
/// (THETA) and percent of the pad's input power (P1 to PC).
struct DESIGNSTATE {
  Real RS;          // source (generator) resistance, left end of the network
  Real RL;          // load resistance, right end of the network
  Real DB1;         // current attenuation: designed for and shown
  Real DB2;         // attenuation the T network gives as it stands
  Real DB3;         // attenuation the Pi network gives as it stands
  Real THETA;       // DB1 in nepers, working value of the designs
  Real R1;          // T pad: series resistor, source side
  Real R2;          // T pad: series resistor, load side
  Real R3;          // T pad: shunt resistor
  Real RA;          // Pi pad: shunt resistor, source side
  Real RB;          // Pi pad: shunt resistor, load side
  Real RC;          // Pi pad: series resistor
  Real P1;          // share of the T pad's input power in R1
  Real P2;          // ... in R2
  Real P3;          // ... in R3
  Real PA;          // share of the Pi pad's input power in RA
  Real PB;          // ... in RB
  Real PC;          // ... in RC
  Real DBMINLOSS;   // loss of the minimum-loss matching pad between RS and RL
  Real DBMISMATCH;  // mismatch loss of the load connected directly to the source
  char CHOICE = 0;  // last command key accepted, upper-cased
};

}  // namespace padcalc
