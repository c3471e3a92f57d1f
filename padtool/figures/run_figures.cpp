/*
 * Names the run's and each step's own figures. run_figures gives the command, terminations and
 * losses, and marks some words as table-only. step_figures gives a group of exactly one figure,
 * its shape set by whether the network was given or designed; step_loss relies on that single
 * member.
 */
#include "padtool/figures/run_figures.hpp"

namespace padtool {

Figure run_figures(const Report& report) {
  // A given network is analysed, not designed; this chooses between the pad and network wording
  // and gates the design-only members.
  const bool designed = !report.given;
  // The report must have at least one step; the first step's losses are the ones shown for the
  // run.
  const DesignStep& first = report.steps.front();
  std::vector<Figure> members;
  members.push_back(
      single("command", std::nullopt, Form::kPlain, std::string(command_name(report.kind))));
  members.push_back(single("source_ohms", "source_ohm", Form::kOhms, Extended(report.source)));
  members.push_back(single("load_ohms", "load_ohm", Form::kOhms, Extended(report.load)));
  members.push_back(single("minimum_loss_db", "minimum_loss_db", Form::kDecibels,
                           Extended(first.minimum_loss_db)));
  members.push_back(single("mismatch_loss_db", "mismatch_loss_db", Form::kDecibels,
                           Extended(first.mismatch_loss_db)));
  if (report.kind == ReportKind::kSplitter)
    members.push_back(
        single("ways", std::nullopt, Form::kPlain, static_cast<std::uint64_t>(report.ways)));
  if (designed)
    members.push_back(single("minimum_loss_pad", std::nullopt, Form::kPlain, report.minimum_loss));
  if (designed && report.series)
    members.push_back(
        single("series", std::nullopt, Form::kPlain, std::string(e_series_name(*report.series))));
  // Table-only words: plain text with no column and left out of JSON.
  const auto word = [&](std::string name, std::string text) {
    members.push_back(single(std::move(name), std::nullopt, Form::kPlain, std::move(text)));
    members.back().in_json = false;
  };
  word("pad_noun", designed ? "pad" : "network");
  word("values", designed ? "exact" : "given");
  // A diagnosis run wins first; otherwise a design shows its command name, and an analysed network
  // shows "analysis".
  word("title", report.kind == ReportKind::kDiagnose ? "diagnosis"
                : designed                           ? std::string(command_name(report.kind))
                                                     : "analysis");
  return group("", "", std::move(members));
}

Figure step_figures(const Report& report, const DesignStep& step) {
  if (report.given)
    return group(
        "", "",
        {single("attenuation_db", "attenuation_db", Form::kDecibels, Extended(step.loss_db))});
  return group("designs", "",
               {single("loss_db", "loss_db", Form::kDecibels, Extended(step.loss_db))});
}

// Valid only on a group from step_figures, whose single member is the loss in both shapes.
const Figure& step_loss(const Figure& step) {
  return step.members.front();
}

}  // namespace padtool
