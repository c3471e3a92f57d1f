/*
 * Reads a JSON request text into a Request without checking any value. request_object first bounds
 * the nesting, then parses the text and insists on an object. command_of runs before the other
 * keys, because set_key checks each key against the command's options. Each key has its
 * underscores turned into hyphens and is looked up in the option table, and it must be offered on
 * the given face. Its value is stored as the option's text, so the values are checked later by the
 * same code that reads command-line texts. The first refused key ends the reading.
 */
#include "padtool/request/request_json.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>

#include "padtool/model/report.hpp"
#include "padtool/pads/topology_table.hpp"
#include "padtool/request/option_table.hpp"
#include "padtool/text/one_line.hpp"

namespace padtool {

namespace {

using json = nlohmann::json;

std::string option(std::string_view name) {
  return "--" + std::string(name);
}

// An underscore stands for a hyphen, as a script's names have it: "return_loss_limit".
std::string key_name(const std::string& key) {
  // Every underscore becomes a hyphen; hyphens already present are kept.
  std::string name = key;
  std::replace(name.begin(), name.end(), '_', '-');
  return name;
}

// A number or a text as the option's text; none for any other JSON value.
std::optional<std::string> scalar_text(const json& value) {
  if (value.is_string())
    return value.get<std::string>();
  // Numbers keep their JSON text, so 50 becomes "50"; booleans, null, arrays and objects give
  // none.
  if (value.is_number())
    return value.dump();
  return std::nullopt;
}

// Arrays are accepted only for list options, and their scalar items are joined with commas: [100,
// 100, 68] becomes "100,100,68". A nested array as an item is refused.
Checked<std::string> value_text(std::string_view name, const json& value, bool list) {
  if (const std::optional<std::string> text = scalar_text(value))
    return *text;
  if (list && value.is_array()) {
    // An empty list would read as the key not given.
    if (value.empty())
      return Reason{option(name) + ": an empty list"};
    std::string joined;
    for (const json& item : value) {
      const std::optional<std::string> text = scalar_text(item);
      if (!text)
        return Reason{option(name) + ": " + item.dump() + " is neither a number nor a text"};
      joined += (joined.empty() ? "" : ",") + *text;
    }
    return joined;
  }
  return Reason{option(name) + ": " + value.dump() + " is neither a number nor a text" +
                (list ? " nor a list of them" : "")};
}

Checked<Command> command_of(const json& object) {
  const auto found = object.find("command");
  // A command that is not a string is dumped, so 3 is refused as "unknown command '3'". An absent
  // command, or an empty string, gives the empty word.
  const std::string word = found != object.end() && found->is_string() ? found->get<std::string>()
                           : found != object.end()                     ? found->dump()
                                                                       : "";
  if (word == "design")
    return Command::kDesign;
  if (word == "analyse" || word == "analyze")
    return Command::kAnalyse;
  if (word == "splitter")
    return Command::kSplitter;
  if (word == "step")
    return Command::kStep;
  if (word == "diagnose")
    return Command::kDiagnose;
  if (word.empty())
    return Reason{"a request needs \"command\": design, analyse, splitter, step or diagnose"};
  return Reason{"unknown command '" + word + "': use design, analyse, splitter, step or diagnose"};
}

// Sets one key of `request`, read on `face`; none when it is fine.
std::optional<Reason> set_key(Request& request, const std::string& name, const json& value,
                              bool FaceSet::*face) {
  // A file option on a face that writes no files gets its own reason, checked before the general
  // unknown-option one.
  const RequestOption* row = find_request_option(name);
  if (row && row->group == OptionGroup::kFiles && !(row->faces.*face))
    return Reason{option(name) + ": a request writes no files; its report carries every figure"};
  // Options not offered on this face are refused as unknown, just like names missing from the
  // table.
  if (!row || !(row->faces.*face))
    return Reason{"unknown option " + option(name)};
  // This relies on request.command being set before any other key is read.
  if (!takes(row->commands, request.command))
    return Reason{std::string(command_name(request.command)) + " takes no " + option(name)};
  // A switch takes only a JSON boolean, so the string "true" is refused.
  if (row->flag) {
    if (!value.is_boolean())
      return Reason{option(name) + ": " + value.dump() + " is neither true nor false"};
    request.*row->flag = value.get<bool>();
    return std::nullopt;
  }
  // A list is taken as a JSON array, its items joined by commas.
  const bool list = row->kind == ValueKind::kWords || row->kind == ValueKind::kNumbers;
  Checked<std::string> text = value_text(name, value, list);
  if (!text)
    return Reason{text.reason()};
  if (row->text) {
    request.*row->text = std::move(*text);
  } else if (row->file) {
    request.files[row->name] = std::move(*text);
  } else {
    // The vector is sized to the topology count so that the row's network index is in range;
    // values already set are kept.
    request.network_values.resize(topologies().size());
    request.network_values[row->network] = std::move(*text);
  }
  return std::nullopt;
}

// Whether `text` nests arrays and objects deeper than a request ever does, counted outside its
// strings before it is parsed: a reader's recursion must not meet a line of a hundred thousand
// '['.
bool nested_too_deep(std::string_view text) {
  // Brackets are counted only outside strings, with backslash escapes followed, so a "[" inside a
  // text is not counted. Unbalanced closers can drive the depth negative, and that text is left to
  // the parser.
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (const char c : text) {
    if (in_string) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // The text is refused as soon as one more level opens than kDeepestRequest allows.
      if (++depth > kDeepestRequest)
        return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

Checked<nlohmann::json> request_object(std::string_view text) {
  if (nested_too_deep(text))
    return Reason{"bad JSON: lists and objects nested deeper than " +
                  std::to_string(kDeepestRequest)};
  json object;
  try {
    object = json::parse(text);
  } catch (const json::exception& e) {
    // nlohmann's message opens with its own tag: "[json.exception.parse_error.101] parse ..."
    const std::string what = e.what();
    // Without the "] " tag the whole message is kept.
    const std::size_t tag = what.find("] ");
    return Reason{"bad JSON: " + one_line(tag == std::string::npos ? what : what.substr(tag + 2))};
  }
  // A top-level array, number or text is refused, and its dump is shown.
  if (!object.is_object())
    return Reason{"a request is a JSON object of options, not " + object.dump()};
  return object;
}

Checked<Request> request_from_object(const nlohmann::json& object, bool FaceSet::*face) {
  Request request;
  const Checked<Command> command = command_of(object);
  if (!command)
    return Reason{command.reason()};
  request.command = *command;
  // nlohmann::json's default object keeps its keys sorted, so the first refused key is the first
  // in that order, not in the text.
  for (const auto& [key, value] : object.items()) {
    if (key == "command")
      continue;
    if (std::optional<Reason> refused = set_key(request, key_name(key), value, face))
      return *refused;
  }
  return request;
}

Checked<Request> request_from_json(std::string_view text, bool FaceSet::*face) {
  const Checked<nlohmann::json> object = request_object(text);
  if (!object)
    return Reason{object.reason()};
  return request_from_object(*object, face);
}

}  // namespace padtool
