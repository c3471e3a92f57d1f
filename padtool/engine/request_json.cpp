/*
 * Reads a JSON request object into the same Request the command line fills. The command is read
 * first, because every other key is checked against the commands that take it. Each value is then
 * turned into the option's text, with arrays joined by commas. Keys are looked up in kKeys and
 * then among the topologies' keys, which carry analyse's network values. File keys are refused,
 * and so is any format other than json. The first refused key ends the reading with its reason, so
 * a request is either taken whole or refused.
 */
#include "padtool/engine/request_json.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "padtool/engine/report.hpp"
#include "padtool/pads/topology_table.hpp"
#include "padtool/text/one_line.hpp"

namespace padtool {

namespace {

using json = nlohmann::json;

// Which commands take a key.
struct Commands {
  bool design = false;
  bool analyse = false;
  bool splitter = false;
};

// These command sets say which of design, analyse and splitter take a key; for example, only
// analyse and design take the terminations.
constexpr Commands kEvery{.design = true, .analyse = true, .splitter = true};
constexpr Commands kTerminations{.design = true, .analyse = true};
constexpr Commands kDesignOnly{.design = true};
constexpr Commands kStandardValues{.design = true, .splitter = true};
constexpr Commands kSplitterOnly{.splitter = true};

// A key of a request: an option's name and the field of the request it fills.
struct Key {
  std::string_view name;
  // A key sets either text or flag; a non-null flag marks a true-or-false switch.
  std::string Request::*text = nullptr;  // a value or a list
  bool Request::*flag = nullptr;         // a switch
  bool list = false;                     // an array is taken, its items joined by commas
  Commands commands;
};

// The array size must equal the entry count, which is 35. "optimise" and "optimize" fill the same
// field, so when both are given the one read later wins.
constexpr std::array<Key, 35> kKeys{{
    {.name = "source", .text = &Request::source, .commands = kTerminations},
    {.name = "load", .text = &Request::load, .commands = kTerminations},
    {.name = "loss", .text = &Request::loss, .commands = kDesignOnly},
    {.name = "pad", .text = &Request::pad, .list = true, .commands = kDesignOnly},
    {.name = "match", .text = &Request::match, .commands = kDesignOnly},
    {.name = "impedance", .text = &Request::impedance, .commands = kSplitterOnly},
    {.name = "ways", .text = &Request::ways, .commands = kSplitterOnly},
    {.name = "series", .text = &Request::series, .commands = kStandardValues},
    {.name = "legs", .text = &Request::legs, .commands = kStandardValues},
    {.name = "prefer", .text = &Request::prefer, .commands = kStandardValues},
    {.name = "power", .text = &Request::power, .commands = kEvery},
    {.name = "rating", .text = &Request::rating, .commands = kEvery},
    {.name = "min-return-loss", .text = &Request::min_return_loss, .commands = kEvery},
    {.name = "check", .flag = &Request::check, .commands = kEvery},
    {.name = "ambient", .text = &Request::ambient, .commands = kEvery},
    {.name = "derating", .text = &Request::derating, .commands = kEvery},
    {.name = "rth", .text = &Request::rth, .commands = kEvery},
    {.name = "duty", .text = &Request::duty, .commands = kEvery},
    {.name = "reverse", .flag = &Request::reverse, .commands = kEvery},
    {.name = "tolerance", .text = &Request::tolerance, .commands = kEvery},
    {.name = "distribution", .text = &Request::distribution, .commands = kEvery},
    {.name = "trials", .text = &Request::trials, .commands = kEvery},
    {.name = "seed", .text = &Request::seed, .commands = kEvery},
    {.name = "freq", .text = &Request::freq, .commands = kEvery},
    {.name = "points", .text = &Request::points, .commands = kEvery},
    {.name = "linear", .flag = &Request::linear, .commands = kEvery},
    {.name = "package", .text = &Request::package, .list = true, .commands = kEvery},
    {.name = "parasitics", .text = &Request::parasitics, .commands = kEvery},
    {.name = "flatness", .text = &Request::flatness, .list = true, .commands = kEvery},
    {.name = "return-loss-limit", .text = &Request::return_loss_limit, .commands = kEvery},
    {.name = "optimise", .text = &Request::optimise, .commands = kDesignOnly},
    {.name = "optimize", .text = &Request::optimise, .commands = kDesignOnly},
    {.name = "compensate", .flag = &Request::compensate, .commands = kDesignOnly},
    // A request's own: a script hands over its frequencies, or takes every trial's figures.
    {.name = "frequencies", .text = &Request::frequencies, .list = true, .commands = kEvery},
    {.name = "every-trial", .flag = &Request::every_trial, .commands = kEvery},
}};

// Keys the command line has and a request does not: the report carries what they write.
constexpr std::array<std::string_view, 3> kFileKeys{"spice", "touchstone", "plot"};

// Design is handled after the switch, so any Command the switch does not return from gets the
// design set.
bool takes(const Commands& commands, Command command) {
  switch (command) {
    case Command::kAnalyse:
      return commands.analyse;
    case Command::kSplitter:
      return commands.splitter;
    case Command::kDesign:
      break;
  }
  return commands.design;
}

std::string option(std::string_view name) {
  return "--" + std::string(name);
}

// An underscore stands for a hyphen, as a script's names have it: "return_loss_limit".
std::string key_name(const std::string& key) {
  // For example, "return_loss_limit" becomes "return-loss-limit", so both spellings of a name
  // reach the same key.
  std::string name = key;
  std::replace(name.begin(), name.end(), '_', '-');
  return name;
}

// A number or a text as the option's text; none for any other JSON value.
std::optional<std::string> scalar_text(const json& value) {
  if (value.is_string())
    return value.get<std::string>();
  // A number keeps its JSON text through dump(), so 10 gives "10" and 2.5 gives "2.5".
  if (value.is_number())
    return value.dump();
  return std::nullopt;
}

Checked<std::string> value_text(std::string_view name, const json& value, bool list) {
  if (const std::optional<std::string> text = scalar_text(value))
    return *text;
  // Only list keys take an array; for any other key an array falls through to the refusal below.
  if (list && value.is_array()) {
    // An empty list would read as the key not given.
    if (value.empty())
      return Reason{option(name) + ": an empty list"};
    std::string joined;
    for (const json& item : value) {
      const std::optional<std::string> text = scalar_text(item);
      if (!text)
        return Reason{option(name) + ": " + item.dump() + " is neither a number nor a text"};
      // For example, [50, "75"] is joined as "50,75", and a nested array or a boolean item is
      // refused.
      joined += (joined.empty() ? "" : ",") + *text;
    }
    return joined;
  }
  // Booleans, null, objects, and arrays given to non-list keys all end here; a list key's reason
  // also names the list form.
  return Reason{option(name) + ": " + value.dump() + " is neither a number nor a text" +
                (list ? " nor a list of them" : "")};
}

Checked<Command> command_of(const json& object) {
  const auto found = object.find("command");
  // A command that is not a string is kept as its JSON text so the refusal can show it, for
  // example 3 as "3". A missing command gives an empty word, and so does an empty string.
  const std::string word = found != object.end() && found->is_string() ? found->get<std::string>()
                           : found != object.end()                     ? found->dump()
                                                                       : "";
  if (word == "design")
    return Command::kDesign;
  if (word == "analyse" || word == "analyze")
    return Command::kAnalyse;
  if (word == "splitter")
    return Command::kSplitter;
  if (word.empty())
    return Reason{"a request needs \"command\": design, analyse or splitter"};
  return Reason{"unknown command '" + word + "': use design, analyse or splitter"};
}

// Sets one key of `request`; none when it is fine.
std::optional<Reason> set_key(Request& request, const std::string& name, const json& value) {
  // File keys are refused before kKeys is searched, whatever their value.
  if (std::find(kFileKeys.begin(), kFileKeys.end(), name) != kFileKeys.end())
    return Reason{option(name) + ": a request writes no files; its report carries every figure"};
  if (name == "format") {
    // The comparison is made with a JSON value, so a non-string format, such as a number, is
    // refused as well.
    if (value != "json")
      return Reason{"--format: a request's report is JSON"};
    return std::nullopt;
  }
  for (const Key& key : kKeys) {
    if (key.name != name)
      continue;
    // The command is checked before the value, so a key the command does not take is refused
    // whatever its value.
    if (!takes(key.commands, request.command))
      return Reason{std::string(command_name(request.command)) + " takes no " + option(name)};
    if (key.flag) {
      if (!value.is_boolean())
        return Reason{option(name) + ": " + value.dump() + " is neither true nor false"};
      request.*key.flag = value.get<bool>();
      return std::nullopt;
    }
    Checked<std::string> text = value_text(name, value, key.list);
    if (!text)
      return Reason{text.reason()};
    request.*key.text = std::move(*text);
    return std::nullopt;
  }
  // Network values are indexed by the topology's position in topologies(). The resize keeps values
  // set by earlier keys.
  for (std::size_t i = 0; i < topologies().size(); ++i) {
    if (topologies()[i]->key != name)
      continue;
    if (request.command != Command::kAnalyse)
      return Reason{std::string(command_name(request.command)) + " takes no " + option(name)};
    Checked<std::string> text = value_text(name, value, true);
    if (!text)
      return Reason{text.reason()};
    request.network_values.resize(topologies().size());
    request.network_values[i] = std::move(*text);
    return std::nullopt;
  }
  return Reason{"unknown option " + option(name)};
}

}  // namespace

Checked<Request> request_from_json(std::string_view text) {
  json object;
  try {
    object = json::parse(text);
  } catch (const json::exception& e) {
    // nlohmann's message opens with its own tag: "[json.exception.parse_error.101] parse ..."
    const std::string what = e.what();
    const std::size_t tag = what.find("] ");
    // The library tag is cut at its first "] ", so the reason reads like "bad JSON: parse error
    // ...". The whole text is kept when there is no tag.
    return Reason{"bad JSON: " + one_line(tag == std::string::npos ? what : what.substr(tag + 2))};
  }
  // A top-level array, number or string is refused, and its JSON text is shown in the reason.
  if (!object.is_object())
    return Reason{"a request is a JSON object of options, not " + object.dump()};
  Request request;
  const Checked<Command> command = command_of(object);
  if (!command)
    return Reason{command.reason()};
  request.command = *command;
  for (const auto& [key, value] : object.items()) {
    // The command has already been read, so its key is skipped here; otherwise set_key would
    // report it as unknown.
    if (key == "command")
      continue;
    if (std::optional<Reason> refused = set_key(request, key_name(key), value))
      return *refused;
  }
  return request;
}

}  // namespace padtool
