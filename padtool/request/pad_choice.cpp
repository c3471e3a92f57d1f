/*
 * Turns the text of --pad into the topologies to design, in the order the list gives them. The
 * text is lowered, "both" becomes the default pair, and the list is read against the keys of every
 * topology marked designable. Each chosen pad's design limit is then tried at every loss of the
 * request: a pad that fails throws BadArgument when named outright, and is left out only when the
 * text was "all".
 */
#include "padtool/request/pad_choice.hpp"

#include <cctype>

#include "padtool/pads/topology_table.hpp"
#include "padtool/request/argument_checks.hpp"
#include "padtool/request/pad_list.hpp"
#include "padtool/request/request.hpp"

namespace padtool {

namespace {

std::vector<const Topology*> designable() {
  std::vector<const Topology*> out;
  for (const Topology* t : topologies())
    if (t->design)
      out.push_back(t);
  return out;
}

// Fine, or why `t` cannot be designed for one of `losses`.
Checked<void> limit_of(const Topology& t, Real source, Real load, const std::vector<Real>& losses,
                       const DesignOptions& options) {
  // A topology without a design limit can be designed at any loss, so it is always kept.
  if (!t.design_limit)
    return {};
  for (const Real loss : losses)
    if (Checked<void> limit = t.design_limit(source, load, loss, options); !limit)
      return limit;
  return {};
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
  for (char& c : word)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Only the whole word "all", in any case, lets failing pads drop out quietly; a list such as
  // "t,l" that names a failing pad still throws.
  const bool all = word == kAllPads;
  const PadList list = read_pad_list(word == kBothPads ? kDefaultPads : word, keys);
  if (!list)
    throw BadArgument("--pad: " + list.reason());
  std::vector<const Topology*> chosen;
  for (const std::string_view key : *list) {
    const Topology& t = *find_topology(key);
    const Checked<void> limit = limit_of(t, source, load, losses, options);
    if (limit)
      chosen.push_back(&t);
    else if (!all)
      throw BadArgument("--pad " + std::string(key) + ": " + limit.reason());
  }
  return chosen;
}

}  // namespace padtool
