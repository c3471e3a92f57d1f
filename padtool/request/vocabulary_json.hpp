#pragma once
// The request vocabulary (option_table.hpp) as JSON, for the faces that are generated from it
// or read it at run time: the manual page's OPTIONS, the bash completion and the Python stub at
// build time (the padtool_vocabulary program), the page and the Python module through the
// query {"query": "options"}. Its shape, field for field:
//
//   {"commands": ["design", "analyse", "splitter"],
//    "groups": [{"name": "terminations", "title": "Terminations"}, ...],
//    "options": [{"name", "kind", "unit", "choices", "commands", "required", "default",
//                 "metavar", "help", "group", "changes_parts", "faces"}, ...]}
//
// An option's aliases are rows of their own, with the same fields.

#include <nlohmann/json.hpp>

namespace padtool {

/// The vocabulary, its keys in the order above.
nlohmann::ordered_json vocabulary_json();

}  // namespace padtool
