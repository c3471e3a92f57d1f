/*
 * Reads the step command's options into a StepJob; request_job refuses step and sends it here.
 * step_job checks the two required terminations, then read_job parses the rest in order: the line
 * impedance, the --bits sections, one pad per section, the switch model, the sweep through
 * rf_argument, power, series and the Touchstone settings. Any BadArgument becomes the returned
 * Reason.
 */
#include "padtool/request/step_job.hpp"

#include <string>

#include "padtool/pads/topology_table.hpp"
#include "padtool/request/argument_checks.hpp"
#include "padtool/request/file_arguments.hpp"
#include "padtool/request/rf_arguments.hpp"
#include "padtool/request/unit_quantity.hpp"

namespace padtool {

namespace {

// The words of a comma list, each without the blanks around it.
std::vector<std::string> comma_words(const std::string& text) {
  // "a, b" gives {"a", "b"}, and "a,," gives {"a", "", ""}; a word of only blanks becomes "".
  std::vector<std::string> words;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = text.find(',', from);
    // At the last word the length is npos, which takes the rest of the text.
    std::string word = text.substr(from, comma == std::string::npos ? comma : comma - from);
    const std::size_t first = word.find_first_not_of(" \t");
    const std::size_t last = word.find_last_not_of(" \t");
    words.push_back(first == std::string::npos ? "" : word.substr(first, last - first + 1));
    if (comma == std::string::npos)
      return words;
    from = comma + 1;
  }
}

std::vector<double> bits_argument(const std::string& text) {
  // Text made only of blanks counts as --bits not given.
  if (text.find_first_not_of(" \t") == std::string::npos)
    throw BadArgument("--bits is required: the sections' steps in dB, such as 1,2,4,8");
  std::vector<double> bits;
  for (const std::string& word : comma_words(text)) {
    // Sections are numbered from 1, so "1,,4" reports that section 2 is empty.
    if (word.empty())
      throw BadArgument("--bits: section " + std::to_string(bits.size() + 1) + " is empty");
    const std::optional<Extended> db = read_quantity(word, QuantityKind::kDecibels);
    if (!db)
      throw BadArgument("--bits: " + quoted(word) + " is not a number");
    bits.push_back(static_cast<double>(*db));
  }
  if (const Checked<void> fine = check_bits(bits); !fine)
    throw BadArgument(fine.reason());
  return bits;
}

// One pad for every section, or one each; without --pad (the request's default) a T each.
std::vector<const Topology*> pads_argument(const std::string& text, std::size_t sections) {
  // The request's default --pad text means one T for every section.
  const std::vector<std::string> words =
      text == kDefaultPads ? std::vector<std::string>{"t"} : comma_words(text);
  // With four bits, "t,pi" is refused with "(4), not 2".
  if (words.size() != 1 && words.size() != sections)
    throw BadArgument("--pad: one pad for every section or one each (" + std::to_string(sections) +
                      "), not " + std::to_string(words.size()));
  std::vector<const Topology*> pads;
  for (const std::string& word : words) {
    // The symmetric pads of one line, each grounded as the switches are.
    const Topology* pad = find_topology(word);
    // Only these three names are accepted, even where find_topology knows other pads.
    if (!pad || (word != "t" && word != "pi" && word != "bridged-t"))
      throw BadArgument("--pad: " + quoted(word) + " is no section of a step: t, pi or bridged-t");
    pads.push_back(pad);
  }
  // A single pad is repeated once for each section.
  if (pads.size() == 1)
    pads.assign(sections, pads.front());
  return pads;
}

double switch_argument(const char* option, const std::string& text, QuantityKind kind) {
  const std::optional<Extended> value = read_quantity(text, kind);
  if (!value)
    throw BadArgument(std::string(option) + ": " + quoted(text) + " is not a number (" +
                      unit_symbols(kind) + ")");
  return static_cast<double>(*value);
}

StepJob read_job(const Request& t) {
  StepJob job;
  // step_job has already refused empty texts, so both terminations are present here.
  const Real source = termination_argument("--source", t.source);
  const Real load = termination_argument("--load", t.load);
  // Compared as Extended, so only the exact same resistance passes.
  if (Extended(source) != Extended(load))
    throw BadArgument(
        "step: a step attenuator sits in one line: --source and --load must be equal");
  job.plan.ohms = static_cast<double>(source);
  job.plan.bits_db = bits_argument(t.bits);
  job.plan.topologies = pads_argument(t.pad, job.plan.bits_db.size());
  if (!t.switch_ron.empty())
    job.plan.switches.on_ohms =
        switch_argument("--switch-ron", t.switch_ron, QuantityKind::kResistance);
  if (!t.switch_coff.empty())
    job.plan.switches.off_farad =
        switch_argument("--switch-coff", t.switch_coff, QuantityKind::kCapacitance);
  // The switch model is checked even when neither switch option is given.
  if (const Checked<void> fine = check_switch(job.plan.switches); !fine)
    throw BadArgument(fine.reason());
  // A step runs no Monte Carlo, so no attenuation spread is drawn.
  job.rf = rf_argument(t, false);
  if (job.rf)
    job.plan.parasitics = job.rf->parasitics;
  if (!t.power.empty())
    job.input_watts = static_cast<double>(watts_argument("--power", t.power));
  if (!t.series.empty())
    job.series = series_argument(t.series);
  // Every port of every state sits in the line: a version 1.1 file refers them to it.
  const TouchstoneSettings touchstone = touchstone_argument(t);
  // When a reference is given, it must equal the line's resistance.
  if (touchstone.reference_ohms && *touchstone.reference_ohms != Extended(source))
    throw BadArgument("--reference: a step attenuator's files are referred to its line, " +
                      t.source + " ohms");
  job.touchstone_version = touchstone.version;
  return job;
}

}  // namespace

Checked<StepJob> step_job(const Request& request) {
  // These two are checked before parsing, so a missing termination is reported before any other
  // option.
  if (request.source.empty())
    return Reason{"--source is required"};
  if (request.load.empty())
    return Reason{"--load is required"};
  try {
    return read_job(request);
  } catch (const BadArgument& e) {
    return Reason{e.what()};
  }
}

}  // namespace padtool
