#pragma once
// A step attenuator as it is asked for: its sections in the order they are cascaded, each a pad
// of the topology table switched in or out of the line by a pair of changeover switches, in a
// line of one impedance (source and load alike).
//
// The switch. Each changeover switch joins its common contact to the section's pad or to the
// through line beside it. The closed contact is an on-resistance in the path; the open contact
// is an off-capacitance across it, through which some signal leaks past the way not taken.
//
//        Ron / Coff                       Coff / Ron
//   A --o---------- through line ----------o-- B       (a section switched out: Ron to the
//        \                                /             through line, Coff to the pad)
//         +---------- pad -------------- +
//
// Without a switch model the switches are ideal: no resistance, no capacitance.
//
// The state code: bit i is section i (the first cascaded is bit 0), set when the section is
// switched in. Code 0, every section through, is the reference state.

#include <cstddef>
#include <span>
#include <vector>

#include "padtool/network/topology.hpp"
#include "padtool/rf/part_parasitics.hpp"
#include "padtool/text/checked.hpp"

namespace padtool {

inline constexpr std::size_t kMostSteps = 12;  // 4096 states

/// The switch of every section: on-resistance in the path, off-capacitance across the open
/// contact. Zero for both is the ideal switch.
struct SwitchModel {
  double on_ohms = 0.0;
  double off_farad = 0.0;
};

struct StepPlan {
  std::vector<double> bits_db;              // each section's step, in cascade order
  std::vector<const Topology*> topologies;  // one per section
  double ohms = 50.0;                       // the line: source and load
  SwitchModel switches;                     // of every section
  Parasitics parasitics;                    // of every built resistor (at a frequency)
  bool compensate = true;                   // design around the switches' on-resistance
};

/// Fine, or why the sections cannot be a step attenuator: none, more than kMostSteps, or a
/// step that is not above 0 dB (one line naming it).
Checked<void> check_bits(std::span<const double> bits_db);

/// Fine, or why the switch values cannot be: negative or beyond any part.
Checked<void> check_switch(const SwitchModel& switches);

/// The nominal step of state `code`: the sum of its sections' dB.
double nominal_db(std::span<const double> bits_db, unsigned code);

}  // namespace padtool
