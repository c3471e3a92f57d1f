#pragma once
// Every state of a step attenuator at one frequency: the sections' chain matrices in both
// switch positions are found once (2n nodal solves), and the 2^n states multiply them down a
// tree, the product of the first sections shared by every state that sets them alike, so that
// all the states cost about two products each.
//
// Each state is judged against the reference state (code 0, every section through), as the
// switches' own loss and phase are in every state alike: its attenuation and phase relative to
// the reference, its error from the nominal step (the sum of its sections' dB), and its return
// loss at both ports.

#include <span>
#include <vector>

#include "padtool/steps/step_section.hpp"

namespace padtool {

struct StateFigures {
  unsigned code = 0;
  double nominal_db = 0.0;
  double attenuation_db = 0.0;  // relative to the reference state
  double error_db = 0.0;        // attenuation - nominal
  double phase_deg = 0.0;       // relative to the reference state, in (-180, 180]
  double return_loss_in_db = 0.0;
  double return_loss_out_db = 0.0;
};

/// The states at one frequency, by code, and the reference state's own insertion loss.
struct StatesAt {
  double hz = 0.0;
  std::vector<StateFigures> states;  // 2^n, states[code]
  double reference_loss_db = 0.0;    // of the all-through state, switches and all
  double reference_phase_deg = 0.0;
};

/// Each section's chain matrix switched out ([0]) and in ([1]) at `hz` (0: DC).
struct SectionChains {
  std::vector<ChainMatrix> through, in;
};
SectionChains section_chains(std::span<const StepSection> sections, const StepPlan& plan,
                             double hz);

/// The states of `chains` for the nominal steps `bits_db` (one per section).
StatesAt states_at(const SectionChains& chains, std::span<const double> bits_db, double ohms,
                   double hz);

/// The states of `sections` at `hz`.
StatesAt states_at(std::span<const StepSection> sections, const StepPlan& plan, double hz);

/// The chain matrix of state `code`.
ChainMatrix state_chain(const SectionChains& chains, unsigned code);

/// Every state's S-parameters at each frequency of `band_hz` (above 0): [code][point].
std::vector<std::vector<TwoPortS>> state_sweeps(std::span<const StepSection> sections,
                                                const StepPlan& plan,
                                                std::span<const double> band_hz);

}  // namespace padtool
