#pragma once
// Why a request is refused, as every face places it: the option it is about (its name without
// "--", "" for the request as a whole) and the one-line text padtool prints after "padtool: ".
// The command line prints the text, a batch line and the page carry both, Python raises it.

#include <string>

namespace padtool {

struct Refusal {
  std::string option;  // "match"; "" for a refusal of the whole request
  std::string text;    // "--match: 'x' is neither source nor load"
};

/// The refusal of `reason`, a one-line reason as the checks give it: the option is the one the
/// reason opens with ("--match: ...", "--legs 2 needs ..."), when the vocabulary has it.
Refusal refusal_of(const std::string& reason);

}  // namespace padtool
