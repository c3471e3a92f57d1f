#pragma once
// The checks that turn a request's texts into values. A text that is not what its option takes
// throws BadArgument, whose message becomes the request's one-line reason ("--load: 'abc' is not
// a number"); the request's check (request_job.hpp) catches it, its only catch, and returns it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "padtool/model/build_job.hpp"
#include "padtool/parts/e_series.hpp"
#include "padtool/request/request.hpp"

namespace padtool {

struct BadArgument : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// "'text'": how a message quotes what was typed.
std::string quoted(const std::string& text);

Extended number_argument(const char* option, const std::string& text);

/// A source or load resistance, within the calculator's range of them.
Real termination_argument(const char* option, const std::string& text);

/// An attenuation, 'min' or a sweep; an output of `outputs` that takes one attenuation refuses
/// a sweep.
LossRequest loss_argument(const std::string& text, const std::vector<OutputNeeds>& outputs);

/// A power in watts (watts, mW or dBm as typed).
Extended watts_argument(const char* option, const std::string& text);

/// A limit in dB ("20", "0.1dB"), above 0 and at most kLargestLimitDb.
Extended decibel_argument(const char* option, std::string_view text);

/// A tolerance in percent, as a fraction.
Extended tolerance_argument(const std::string& text);

std::uint64_t count_argument(const char* option, const std::string& text, std::uint64_t lowest,
                             std::uint64_t highest);

/// A standard series by its name (--series).
ESeries series_argument(const std::string& text);

/// The values of a network's parts, as many as `topology` has, each a resistor one can type.
std::vector<Real> part_values_argument(const Topology& topology, const std::string& text);

}  // namespace padtool
