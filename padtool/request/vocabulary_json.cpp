/*
 * Builds the JSON description of the request vocabulary from the option table. Commands and groups
 * are copied in their table order. Each option row becomes one object through option_json, with
 * its command sets and faces turned into name arrays.
 */
#include "padtool/request/vocabulary_json.hpp"

#include <string>
#include <vector>

#include "padtool/model/report.hpp"
#include "padtool/request/option_table.hpp"

namespace padtool {

namespace {

using json = nlohmann::ordered_json;

std::string group_name(OptionGroup group) {
  for (const OptionGroupName& named : option_groups())
    if (named.group == group)
      return std::string(named.name);
  // A group absent from option_groups() is written as an empty string.
  return "";
}

json command_names(const CommandSet& commands) {
  json names = json::array();
  // Names follow request_commands() order, keeping only the commands the set takes.
  for (const Command command : request_commands())
    if (takes(commands, command))
      names.push_back(std::string(command_name(command)));
  return names;
}

json face_names(const FaceSet& faces) {
  json names = json::array();
  // The faces are always listed in the order cli, batch, python, page, whichever are offered.
  for (const auto& [offered, name] :
       {std::pair{faces.cli, "cli"}, std::pair{faces.batch, "batch"},
        std::pair{faces.python, "python"}, std::pair{faces.page, "page"}})
    if (offered)
      names.push_back(name);
  return names;
}

json option_json(const RequestOption& row, const std::string& name) {
  return {
      {"name", name},
      {"kind", std::string(value_kind_name(row.kind))},
      {"unit", row.unit},
      {"choices", row.choices},
      {"commands", command_names(row.commands)},
      {"required", command_names(row.required)},
      {"default", row.default_text},
      {"metavar", row.metavar},
      {"help", row.help},
      {"group", group_name(row.group)},
      {"changes_parts", row.changes_parts},
      {"faces", face_names(row.faces)},
  };
}

}  // namespace

json vocabulary_json() {
  json commands = json::array();
  for (const Command command : request_commands())
    commands.push_back(std::string(command_name(command)));
  json groups = json::array();
  for (const OptionGroupName& group : option_groups())
    groups.push_back({{"name", std::string(group.name)}, {"title", std::string(group.title)}});
  json options = json::array();
  for (const RequestOption& row : request_options()) {
    options.push_back(option_json(row, row.name));
    // Each alias repeats its option's row with only "name" changed, placed right after that
    // option.
    for (const std::string& alias : row.aliases)
      options.push_back(option_json(row, alias));
  }
  return {{"commands", std::move(commands)},
          {"groups", std::move(groups)},
          {"options", std::move(options)}};
}

}  // namespace padtool
