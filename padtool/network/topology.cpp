/*
 * Builds the caption and the part list from the part table in part order. An entry with no parts
 * gives an empty string.
 */
#include "padtool/network/topology.hpp"

namespace padtool {

std::string caption(const Topology& topology) {
  std::string text;
  for (const Part& part : topology.parts)
    text += (text.empty() ? "" : ", ") + std::string(part.name) + " " + std::string(part.place);
  return text;
}

std::string part_list(const Topology& topology) {
  std::string text;
  for (const Part& part : topology.parts)
    text.append(text.empty() ? "" : ",").append(part.name);
  return text;
}

}  // namespace padtool
