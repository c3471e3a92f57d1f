/*
 * Turns the --pad text into the topologies to design. The text is lowercased and "both" is read as
 * the default pair. read_pad_list then checks the words against the keys of the designable
 * topologies. Each pad whose design limit gives a reason for any requested loss is refused with a
 * BadArgument naming it. Under "all" such a pad is instead dropped silently, so the result may be
 * empty.
 */
#include "padtool/cli/pad_choice.hpp"

#include <cctype>
#include <variant>

#include "padtool/cli/argument_checks.hpp"
#include "padtool/cli/command_texts.hpp"
#include "padtool/cli/pad_list.hpp"
#include "padtool/pads/topology_table.hpp"

namespace padtool {

namespace {

std::vector<const Topology*> designable() {
  std::vector<const Topology*> out;
  for (const Topology* t : topologies())
    if (t->design)
      out.push_back(t);
  return out;
}

// Why `t` cannot be designed for one of `losses`, or an empty text.
std::string limit_of(const Topology& t, Real source, Real load, const std::vector<Real>& losses,
                     const DesignOptions& options) {
  // A topology with no limit function accepts every loss.
  if (!t.design_limit)
    return "";
  // The first loss that gives a reason ends the check; later losses are not tried.
  for (const Real loss : losses)
    if (std::string why = t.design_limit(source, load, loss, options); !why.empty())
      return why;
  return "";
}

}  // namespace

std::vector<const Topology*> chosen_pads(const std::string& text, Real source, Real load,
                                         const std::vector<Real>& losses,
                                         const DesignOptions& options) {
  const std::vector<const Topology*> offered = designable();
  std::vector<std::string_view> keys;
  for (const Topology* t : offered)
    keys.push_back(t->key);
  std::string word = text;
  // The "all" and "both" checks see this lowercased word, so "ALL" counts as all.
  for (char& c : word)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool all = word == kAllPads;
  const PadList list = read_pad_list(word == kBothPads ? kDefaultPads : word, keys);
  if (const auto* why = std::get_if<std::string>(&list))
    throw BadArgument("--pad: " + *why);
  std::vector<const Topology*> chosen;
  // The chosen pads keep the order of the list read.
  for (const std::string_view key : std::get<std::vector<std::string_view>>(list)) {
    const Topology& t = *find_topology(key);
    const std::string why = limit_of(t, source, load, losses, options);
    if (why.empty())
      chosen.push_back(&t);
    else if (!all)
      throw BadArgument("--pad " + std::string(key) + ": " + why);
  }
  return chosen;
}

}  // namespace padtool
