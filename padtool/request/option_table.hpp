#pragma once
// padtool's request vocabulary: every option a request may give, one row each. Every face is
// built from this table: the command line's options and their help, the keys `padtool batch`,
// the web page and the Python module read, the manual page's OPTIONS and the bash completion
// (generated at build time from vocabulary_json.hpp's JSON). A row says what the option is
// called, where its value goes in the request, what kind of value it takes, which commands take
// it and must have it, and how help names it. What a value must be (a resistance of at least
// 1 ohm, a known series) is checked once, where the request is read into a job, in the same
// words on every face.
//
// A new option is its row here, its check and its effect.

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "padtool/request/request.hpp"

namespace padtool {

/// The kind of value an option takes.
enum class ValueKind {
  kNumber,   // a number or its text with a unit: "50", "1k5", "27dBm", "85C"
  kWord,     // one word of the row's choices
  kWords,    // a comma list of words, or a JSON array of them
  kNumbers,  // a comma list of numbers, or a JSON array of them
  kRange,    // "A:B", or "A:B:STEP" for a sweep of the attenuation
  kFile,     // a file's name: what a file output writes
  kFlag,     // a switch: given, or true and false
  kText,     // free text: parasitics "L=..,C=..", a list of frequencies
};

/// The groups options are shown in, in the order help and the manual page give them.
enum class OptionGroup {
  kTerminations,
  kDesign,
  kStandard,
  kPower,
  kHeat,
  kTolerance,
  kRf,
  kFiles,
  kOutput,
  kRequest
};

/// Which commands an option is for.
struct CommandSet {
  bool design = false;
  bool analyse = false;
  bool splitter = false;
  bool step = false;
  bool diagnose = false;
};

/// Where an option is offered: padtool's command line, `padtool batch`, the Python module and
/// the web page.
struct FaceSet {
  bool cli = false;
  bool batch = false;
  bool python = false;
  bool page = false;
};

struct RequestOption {
  static constexpr std::size_t kNoNetwork = std::numeric_limits<std::size_t>::max();

  std::string name = {};                  // the long option without "--", the JSON key
  std::vector<std::string> aliases = {};  // other spellings taken for it ("optimize")
  // Where its value goes: a text, a switch, one network's values (analyse), or a file output's
  // file; exactly one of them.
  std::string Request::*text = nullptr;
  bool Request::*flag = nullptr;
  std::size_t network = kNoNetwork;  // the entry of the topology table
  bool file = false;                 // Request::files under the name
  ValueKind kind = ValueKind::kNumber;
  std::string unit = {};                  // ohm, dB, Hz, W, %, C, K/W; "" for none
  std::vector<std::string> choices = {};  // the accepted words of a word or words; of another
                                          // kind, the words it takes beside ('min')
  CommandSet commands = {};               // the commands that take it
  CommandSet required = {};               // the commands that must have it
  std::string default_text = {};          // as help shows it; "" for none
  bool help_shows_default = false;        // the command line's help adds "=default"
  bool help_lists_choices = false;        // the command line's help adds ":{choices}"
  std::string metavar = {};               // the value's name in help: OHMS, DB, START:STOP, FILE
  std::string help = {};
  OptionGroup group = OptionGroup::kDesign;
  bool changes_parts = false;  // it changes which parts are built
  FaceSet faces = {};
};

/// Every option of a request, in the order help gives them: a command's options are the rows
/// that name it.
std::span<const RequestOption> request_options();

/// The option called `name` (or one of its aliases), or none.
const RequestOption* find_request_option(std::string_view name);

/// Whether `command` takes (or must have) an option of `commands`.
bool takes(const CommandSet& commands, Command command);

/// The commands, as a request names them: design, analyse, splitter, diagnose.
std::span<const Command> request_commands();

struct OptionGroupName {
  OptionGroup group;
  std::string_view name;   // "rf"
  std::string_view title;  // "Frequency response"
};

/// Every group, in order.
std::span<const OptionGroupName> option_groups();

std::string_view value_kind_name(ValueKind kind);

}  // namespace padtool
