#include "padtool/cli/command_line.hpp"

#include <vector>

#include "padtool/cli/command_options.hpp"
#include "padtool/cli/exit_status.hpp"
#include "padtool/request/option_table.hpp"
#include "padtool/text/one_line.hpp"

namespace padtool {

namespace {

Invocation invocation(Request& request, const Commands& commands) {
  Invocation run;
  run.batch = commands.batch->parsed();
  run.request = std::move(request);
  run.request.command = commands.splitter->parsed()   ? Command::kSplitter
                        : commands.analyse->parsed()  ? Command::kAnalyse
                        : commands.step->parsed()     ? Command::kStep
                        : commands.diagnose->parsed() ? Command::kDiagnose
                                                      : Command::kDesign;
  return run;
}

// Why the first word of `args` that looks like a long option is not one of the command given:
// CLI11 reports a missing required option before an unknown one, and "--los 6" is a typo of
// --loss, not a missing --loss. An option of the vocabulary that another command takes is
// refused as a request refuses it.
std::optional<std::string> unknown_option(const CLI::App& app, std::span<const std::string> args) {
  const CLI::App* command = nullptr;
  for (const std::string& word : args) {
    if (!command) {
      for (const CLI::App* sub : app.get_subcommands({}))
        if (sub->check_name(word))
          command = sub;
      continue;
    }
    if (word == "--")
      break;
    if (word.rfind("--", 0) != 0 || word.size() == 2)
      continue;
    const std::string name = word.substr(0, word.find('='));
    if (command->get_option_no_throw(name) || app.get_option_no_throw(name))
      continue;
    const RequestOption* row = find_request_option(name.substr(2));
    if (row && row->faces.cli)
      return command->get_name() + " takes no " + name;
    return "unknown option " + name;
  }
  return std::nullopt;
}

bool is_command(const std::string& word) {
  return word == "design" || word == "analyse" || word == "analyze" || word == "splitter" ||
         word == "step" || word == "diagnose" || word == "batch";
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
    if (const std::optional<std::string> unknown = unknown_option(app, args)) {
      err << "padtool: " << *unknown << "\n";
      return kExitBadArguments;
    }
    err << "padtool: " << one_line(e.what()) << " (see padtool --help)\n";
    return kExitBadArguments;
  }
  return std::nullopt;
}

}  // namespace

CommandLine read_command_line(std::span<const std::string> args, std::ostream& out,
                              std::ostream& err) {
  Request request;
  CLI::App app(
      "Resistive pads built from real parts, at DC and RF: S-parameters, Touchstone,\n"
      "SPICE and plots; exact designs, standard values, power and tolerance, with the\n"
      "calculator's own arithmetic.",
      "padtool");
  add_program_options(app);
  const Commands commands = add_commands(app, request);
  if (!args.empty() && !args.front().empty() && args.front().front() != '-' &&
      !is_command(args.front())) {
    err << "padtool: unknown command '" << args.front()
        << "': use design, analyse, splitter, step, diagnose or batch\n";
    return {std::nullopt, kExitBadArguments};
  }
  if (const std::optional<int> status = parse(app, args, out, err))
    return {std::nullopt, *status};
  return {invocation(request, commands), kExitSuccess};
}

}  // namespace padtool
