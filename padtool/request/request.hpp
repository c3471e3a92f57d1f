#pragma once
// A request: what padtool is asked to compute, as a plain value (request_job.hpp checks it).
//
// Every setting is the text a user typed for padtool's long option of the same name ("50",
// "1k5", "10:20:0.5", "27dBm", "t,pi"), so that every face (the command line, `padtool batch`,
// the web page, the Python module) reads numbers the same way and a request it refuses gets the
// same one-line reason ("--load: 'abc' is not a number"). An empty text is an option not given.
// The engine checks the whole request; nothing here is checked yet.

#include <map>
#include <string>
#include <vector>

#include "padtool/model/command.hpp"
#include "padtool/model/output_needs.hpp"

namespace padtool {

/// The pads designed unless --pad says otherwise, and the word for every designable pad.
inline constexpr const char* kDefaultPads = "t,pi";
inline constexpr const char* kAllPads = "all";
/// The earlier word for the default pair, still taken.
inline constexpr const char* kBothPads = "both";

struct Request {
  Command command = Command::kDesign;
  // design
  std::string source, load, loss, series, pad = kDefaultPads, match = "source", legs = "1";
  // analyse: the part values given for each entry of the topology table, in table order
  // ("27,24,36" for --t); exactly one of them is given
  std::vector<std::string> network_values;
  // splitter
  std::string impedance, ways;
  // step: the sections' steps in dB, in cascade order ("0.5,1,2,4"), and the switches
  std::string bits, switch_ron, switch_coff;
  // every command
  std::string power, rating, tolerance, trials, seed;  // trials, seed: the Monte Carlo's default
  std::string prefer, min_return_loss, distribution;
  bool check = false;
  // the heat at the working temperature
  std::string ambient, derating, rth, duty;
  bool reverse = false;
  // the frequency response
  std::string package, parasitics, freq, points, flatness, return_loss_limit;
  bool linear = false;
  // design for a band: "band", or none (band_search.hpp)
  std::string optimise;
  bool compensate = false;  // the band's best build may take a capacitor of compensation
  // the Touchstone files' version ("1" or "2") and the one reference of version 1
  std::string touchstone_version, reference;
  // diagnose: the measured two-port's Touchstone text (the command line reads it from the file
  // it is given), and the parasitics fitted beside the resistances ("L": L - R^2 C)
  std::string measurement, fit_parasitics;
  // a request's own (no command-line option): the frequencies one by one ("1e6,2.5e6,1GHz"),
  // in place of --freq; and every Monte Carlo trial's figures in the report, not only their
  // percentiles
  std::string frequencies;
  bool every_trial = false;
  // what comes out: standard output's format ("" for the face's own: the command line's table,
  // a batch's JSON), and each file output asked for, by its name, with the file it writes
  std::string format;
  std::map<std::string, std::string> files;
  // the outputs asked beside the report, and what they need of it
  std::vector<OutputNeeds> outputs;
};

}  // namespace padtool
