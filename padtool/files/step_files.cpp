/*
 * Writes a step attenuator's files. For Touchstone, one file per switch state is filled from the
 * S-parameters that state_sweeps gives for each band frequency. For SPICE, one deck holds every
 * state. Each section is written twice as a subcircuit, once switched through and once switched
 * in. Each state code then instantiates its own chain, where bit i of the code chooses whether
 * section i+1 is in. The print lines compare every state's load voltage with state 0's.
 */
#include "padtool/files/step_files.hpp"

#include <sstream>

#include "padtool/files/spice_parts.hpp"
#include "padtool/files/touchstone.hpp"
#include "padtool/text/number_text.hpp"

namespace padtool {

namespace {

// The code with as many digits as the largest has: "05" of 32 states.
std::string code_text(unsigned code, std::size_t states) {
  // The width comes from the largest code, states - 1. For 32 states that is "31", so 2 digits,
  // and code 5 is written "05".
  const std::size_t digits = std::to_string(states - 1).size();
  std::string text = std::to_string(code);
  // The min keeps the padding count from going below zero when the code is as wide as the field.
  return std::string(digits - std::min(digits, text.size()), '0') + text;
}

// One section as a subcircuit between its input a and output b, switched in or out.
void write_section(std::ostringstream& deck, const StepSection& section, const StepPlan& plan,
                   std::size_t index, SwitchPosition position) {
  // When the section is switched in, the closed contacts join a and b to the pad's ports, and the
  // open ones reach the through node t. When it is switched through, the closed contacts run a to
  // t to b, and the pad hangs from the open contacts.
  const bool in = position == SwitchPosition::kIn;
  const std::string name = "sec" + std::to_string(index + 1) + (in ? "_in" : "_thru");
  const Topology& pad = *section.topology;
  const auto node = [&](NodeIndex n) {
    // Topology node 0 becomes SPICE ground. Every other node gets "p_" so it cannot clash with a,
    // b or t.
    return n == 0 ? std::string("0") : "p_" + std::string(pad.nodes[n]);
  };
  const std::string pad_in = node(pad.ports[0].plus), pad_out = node(pad.ports[1].plus);
  deck << ".subckt " << name << " a b\n";
  const std::string closed_in = in ? pad_in : "t", closed_out = in ? pad_out : "t";
  const std::string open_in = in ? "t" : pad_in, open_out = in ? "t" : pad_out;
  if (plan.switches.on_ohms > 0.0) {
    deck << "Ron1 a " << closed_in << " " << spice_number(Extended(plan.switches.on_ohms)) << "\n";
    deck << "Ron2 " << closed_out << " b " << spice_number(Extended(plan.switches.on_ohms)) << "\n";
  } else {
    deck << "Vwire1 a " << closed_in << " 0\n";
    deck << "Vwire2 " << closed_out << " b 0\n";
  }
  if (plan.switches.off_farad > 0.0) {
    deck << "Coff1 a " << open_in << " " << spice_number(Extended(plan.switches.off_farad)) << "\n";
    deck << "Coff2 " << open_out << " b " << spice_number(Extended(plan.switches.off_farad))
         << "\n";
    // Only in the switched-in position is t joined to the rest by capacitances alone, so only
    // there does it need the leak.
    if (in)
      deck << "Rleak t 0 1e12\n";
  }
  for (std::size_t p = 0; p < pad.parts.size(); ++p)
    deck << pad.parts[p].name << " " << node(pad.parts[p].from) << " " << node(pad.parts[p].to)
         << " " << spice_number(Extended(section.resistors[p])) << "\n";
  deck << ".ends\n";
}

// The figures of every state at the last analysis, under `prefix`.
void write_prints(std::ostringstream& deck, std::size_t states, std::size_t sections,
                  const std::string& prefix) {
  // A state's output is its load node, s<code>_<sections>.
  const auto output = [&](std::size_t code) {
    return "v(s" + std::to_string(code) + "_" + std::to_string(sections) + ")";
  };
  for (std::size_t code = 0; code < states; ++code) {
    const std::string c = std::to_string(code);
    // Attenuation relative to state 0 is db(v0) - db(v(code)). State 0 itself always gives 0.
    deck << "let " << prefix << "a" << c << " = db(" << output(0) << ") - db(" << output(code)
         << ")\n";
    // The phase difference is scaled by 180 / pi from radians to degrees.
    deck << "let " << prefix << "p" << c << " = (ph(" << output(code) << ") - ph(" << output(0)
         << ")) * 180 / pi\n";
    deck << "print " << prefix << "a" << c << " " << prefix << "p" << c << "\n";
  }
}

}  // namespace

Checked<std::vector<PadFile>> step_touchstone_files(const StepFileInput& in,
                                                    const std::string& path) {
  if (in.band_hz.empty())
    return Reason{"--touchstone needs a sweep: --freq START:STOP"};
  if (path.empty() || path.back() != '/')
    return Reason{
        "--touchstone: a step attenuator writes a file per state into a folder: "
        "end its name with /"};
  // The sweeps are indexed by state code, then by band frequency.
  const std::vector<std::vector<TwoPortS>> sweeps =
      state_sweeps(in.report.sections, in.plan, in.band_hz);
  std::vector<PadFile> files;
  for (unsigned code = 0; code < sweeps.size(); ++code) {
    NetworkSweep sweep;
    sweep.ports = 2;
    sweep.references = {{.plus = 1, .minus = 0, .reference_ohms = Extended(in.plan.ohms)},
                        {.plus = 2, .minus = 0, .reference_ohms = Extended(in.plan.ohms)}};
    for (std::size_t k = 0; k < in.band_hz.size(); ++k) {
      const TwoPortS& s = sweeps[code][k];
      sweep.hz.push_back(Extended(in.band_hz[k]));
      // Each frequency contributes its four entries in the order s11, s12, s21, s22.
      sweep.s.insert(sweep.s.end(), {s.s11, s.s12, s.s21, s.s22});
    }
    // The nominal step names the file, as in "state-05-2.5dB.s2p".
    const double nominal = nominal_db(in.plan.bits_db, code);
    const std::string step = short_number(Extended(nominal));
    files.push_back(
        {.path = path + "state-" + code_text(code, sweeps.size()) + "-" + step + "dB.s2p",
         .text = touchstone_text(sweep,
                                 "padtool: step attenuator, state " + std::to_string(code) +
                                     ", nominal " + step + " dB",
                                 in.touchstone_version)});
  }
  return files;
}

Checked<std::vector<PadFile>> step_spice_files(const StepFileInput& in, const std::string& path) {
  const std::vector<StepSection>& sections = in.report.sections;
  // There are 2^sections states: 3 sections give codes 0 to 7.
  const std::size_t states = std::size_t{1} << sections.size();
  std::ostringstream deck;
  deck << "* padtool: step attenuator, " << sections.size() << " sections in "
       << spice_number(Extended(in.plan.ohms)) << " ohms, every state a chain of its own\n";
  for (std::size_t i = 0; i < sections.size(); ++i) {
    write_section(deck, sections[i], in.plan, i, SwitchPosition::kThrough);
    write_section(deck, sections[i], in.plan, i, SwitchPosition::kIn);
  }
  const std::string line = spice_number(Extended(in.plan.ohms));
  // Code 5 (binary 101) with 3 sections chains sec1_in, sec2_thru and sec3_in from s5_0 to s5_3.
  for (std::size_t code = 0; code < states; ++code) {
    // Appended to, not concatenated: GCC 12 at -O3 warns falsely (-Wrestrict) of the latter.
    std::string s = "s";
    s += std::to_string(code);
    s += '_';
    deck << "V" << code << " " << s << "src 0 AC 1\n";
    // The source resistance runs from the generator node s<code>_src to the chain's first node
    // s<code>_0.
    deck << "RS" << code << " " << s << "src " << s << "0 " << line << "\n";
    for (std::size_t i = 0; i < sections.size(); ++i)
      deck << "X" << code << "_" << i + 1 << " " << s << i << " " << s << i + 1 << " sec" << i + 1
           << (code >> i & 1U ? "_in" : "_thru") << "\n";
    deck << "RL" << code << " " << s << sections.size() << " 0 " << line << "\n";
  }
  // An operating point among the netlist's own analyses, which batch mode wants to find.
  deck << ".op\n.control\n";
  // The first AC point is at 1 Hz, where the off-capacitances act as opens; its prints carry the
  // "dc_" prefix.
  deck << "ac lin 1 1 1\n";
  write_prints(deck, states, sections.size(), "dc_");
  // The "hf_" prints appear only when the report has a worst frequency.
  if (in.report.worst) {
    const std::string hz = spice_number(Extended(in.report.worst->hz));
    deck << "ac lin 1 " << hz << " " << hz << "\n";
    write_prints(deck, states, sections.size(), "hf_");
  }
  deck << ".endc\n.end\n";
  return std::vector<PadFile>{{.path = path, .text = std::move(deck).str()}};
}

}  // namespace padtool
