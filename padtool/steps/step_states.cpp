/*
 * Finds a step attenuator's states at one frequency or over a band. section_chains solves each
 * section in both positions. states_at then walks every through/in combination, turns each product
 * back into S-parameters and judges each state against code 0. state_sweeps instead forms each
 * state's product afresh at each frequency.
 */
#include "padtool/steps/step_states.hpp"

#include <cstddef>

#include "padtool/rf/two_port_figures.hpp"

namespace padtool {

namespace {

// A relative phase into (-180, 180].
double wrapped_deg(double deg) {
  // Example: 270 becomes -90, and -180 becomes 180.
  while (deg > 180.0)
    deg -= 360.0;
  while (deg <= -180.0)
    deg += 360.0;
  return deg;
}

// Walks the tree of states: `product` is the chain of sections [0, depth) as `code` sets them.
void walk(const SectionChains& chains, std::size_t depth, unsigned code, const ChainMatrix& product,
          double ohms, std::vector<TwoPortFigures>& out) {
  // At a leaf every section is set, and bit i of code is set when section i is switched in.
  if (depth == chains.through.size()) {
    const TwoPortS s = scattering(product, ohms);
    out[code] = two_port_figures(s.s11, s.s21, s.s22);
    return;
  }
  // The product grows left to right in cascade order, so section 0 sits nearest the input. The
  // through branch is walked before the in branch.
  walk(chains, depth + 1, code, product * chains.through[depth], ohms, out);
  walk(chains, depth + 1, code | 1U << depth, product * chains.in[depth], ohms, out);
}

}  // namespace

SectionChains section_chains(std::span<const StepSection> sections, const StepPlan& plan,
                             double hz) {
  SectionChains chains;
  for (const StepSection& section : sections) {
    chains.through.push_back(section_chain(section, plan, SwitchPosition::kThrough, hz));
    chains.in.push_back(section_chain(section, plan, SwitchPosition::kIn, hz));
  }
  return chains;
}

ChainMatrix state_chain(const SectionChains& chains, unsigned code) {
  ChainMatrix product = ChainMatrix::Identity();
  for (std::size_t i = 0; i < chains.through.size(); ++i)
    product = product * (code >> i & 1U ? chains.in[i] : chains.through[i]);
  return product;
}

StatesAt states_at(const SectionChains& chains, std::span<const double> bits_db, double ohms,
                   double hz) {
  // Example: three sections give 8 states, codes 0 to 7, and code 5 has sections 0 and 2 switched
  // in.
  const std::size_t count = std::size_t{1} << chains.through.size();
  std::vector<TwoPortFigures> figures(count);
  walk(chains, 0, 0, ChainMatrix::Identity(), ohms, figures);
  StatesAt at;
  at.hz = hz;
  // Adding 0.0 turns -0 into +0.
  at.reference_loss_db = static_cast<double>(figures[0].attenuation_db) + 0.0;  // no -0
  at.reference_phase_deg = static_cast<double>(figures[0].phase_deg);
  at.states.resize(count);
  for (unsigned code = 0; code < count; ++code) {
    const TwoPortFigures& f = figures[code];
    StateFigures& state = at.states[code];
    state.code = code;
    state.nominal_db = nominal_db(bits_db, code);
    // Example: a reference loss of 0.4 dB and a state loss of 6.5 dB give an attenuation of 6.1
    // dB. Against a nominal 6 dB, the error is +0.1 dB.
    state.attenuation_db = static_cast<double>(f.attenuation_db) - at.reference_loss_db;
    state.error_db = state.attenuation_db - state.nominal_db;
    state.phase_deg = wrapped_deg(static_cast<double>(f.phase_deg) - at.reference_phase_deg);
    state.return_loss_in_db = static_cast<double>(f.return_loss_in_db);
    state.return_loss_out_db = static_cast<double>(f.return_loss_out_db);
  }
  return at;
}

std::vector<std::vector<TwoPortS>> state_sweeps(std::span<const StepSection> sections,
                                                const StepPlan& plan,
                                                std::span<const double> band_hz) {
  std::vector<std::vector<TwoPortS>> out(std::size_t{1} << sections.size());
  for (const double hz : band_hz) {
    // The chains change with frequency, so every section is solved again at each point. out[code]
    // gains one entry per frequency, in band order.
    const SectionChains chains = section_chains(sections, plan, hz);
    for (unsigned code = 0; code < out.size(); ++code)
      out[code].push_back(scattering(state_chain(chains, code), plan.ohms));
  }
  return out;
}

StatesAt states_at(std::span<const StepSection> sections, const StepPlan& plan, double hz) {
  return states_at(section_chains(sections, plan, hz), plan.bits_db, plan.ohms, hz);
}

}  // namespace padtool
