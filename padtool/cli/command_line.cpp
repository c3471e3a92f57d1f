#include "padtool/cli/command_line.hpp"

#include <vector>

#include "padtool/cli/command_options.hpp"
#include "padtool/cli/exit_status.hpp"
#include "padtool/text/one_line.hpp"

namespace padtool {

namespace {

Invocation invocation(CommandTexts& texts, const Commands& commands) {
  Invocation run;
  run.batch = commands.batch->parsed();
  run.request = std::move(texts.request);
  run.request.command = commands.splitter->parsed()  ? Command::kSplitter
                        : commands.analyse->parsed() ? Command::kAnalyse
                                                     : Command::kDesign;
  run.format = find_format(texts.format);
  for (const Output& output : outputs()) {
    const auto given = texts.files.find(std::string(output.name));
    if (given == texts.files.end() || given->second.empty())
      continue;
    run.files.push_back({&output, given->second});
    run.request.outputs.push_back(needs_of(output, given->second));
  }
  return run;
}

bool is_command(const std::string& word) {
  return word == "design" || word == "analyse" || word == "analyze" || word == "splitter" ||
         word == "batch";
}

// CLI11's matching: none after a clean parse, else the status to stop with.
std::optional<int> parse(CLI::App& app, std::span<const std::string> args, std::ostream& out,
                         std::ostream& err) {
  std::vector<const char*> argv{"padtool"};
  for (const std::string& a : args)
    argv.push_back(a.c_str());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e, out, err);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e, out, err);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    err << "padtool: " << one_line(e.what()) << " (see padtool --help)\n";
    return kExitBadArguments;
  }
  return std::nullopt;
}

}  // namespace

CommandLine read_command_line(std::span<const std::string> args, std::ostream& out,
                              std::ostream& err) {
  CommandTexts texts;
  CLI::App app(
      "Resistive pads built from real parts, at DC and RF: S-parameters, Touchstone,\n"
      "SPICE and plots; exact designs, standard values, power and tolerance, with the\n"
      "calculator's own arithmetic.",
      "padtool");
  add_program_options(app);
  const Commands commands = add_commands(app, texts);
  if (!args.empty() && !args.front().empty() && args.front().front() != '-' &&
      !is_command(args.front())) {
    err << "padtool: unknown command '" << args.front()
        << "': use design, analyse, splitter or batch\n";
    return {std::nullopt, kExitBadArguments};
  }
  if (const std::optional<int> status = parse(app, args, out, err))
    return {std::nullopt, *status};
  return {invocation(texts, commands), kExitSuccess};
}

}  // namespace padtool
