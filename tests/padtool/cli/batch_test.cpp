// padtool batch: each request line gives, on its own line, exactly the object the matching
// command line prints with --format json; a refused line gives {"error": ...} with the command
// line's reason, and the lines after it still run.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "padtool_run.hpp"

namespace padtool {
namespace {

// Ordered: a report keeps its keys in the order padtool writes them.
using nlohmann::ordered_json;
using padtool_test::run;

// A batch request and the command line that must give the same report: line i of the batch's
// output is compared, as text, with the compact dump of running args with --format json added.
struct Twin {
  std::string line;               // a batch request
  std::vector<std::string> args;  // the same request as a command line
};

// Requests of every command and of every kind of option: lists as arrays and as texts,
// switches, units, the response, tolerance, legs, sweeps and splitters.
const std::vector<Twin>& twins() {
  // Built once, on the first call, and shared by both tests. The refusal test uses front() as the
  // good line after each refused one, so the first twin must be a request that succeeds. The
  // splitter twin gives "format": "json" in its request, which a request accepts, while its
  // command line leaves it out because command_line_json adds --format json to every command line.
  static const std::vector<Twin> kTwins{
      {R"({"command": "design", "source": 50, "load": 75, "loss": 10, "series": "E24", "pad": "t"})",
       {"design", "--source", "50", "--load", "75", "--loss", "10", "--series", "E24", "--pad",
        "t"}},
      {R"({"command": "design", "source": 75, "load": 50, "loss": "min", "pad": ["t", "pi", "l"]})",
       {"design", "--source", "75", "--load", "50", "--loss", "min", "--pad", "t,pi,l"}},
      {R"({"command": "design", "source": "1.5E3", "load": 600, "loss": "3:12:3", "series": "E96",
           "power": "1W", "pad": "all"})",
       {"design", "--source", "1.5E3", "--load", "600", "--loss", "3:12:3", "--series", "E96",
        "--power", "1W", "--pad", "all"}},
      {R"({"command": "design", "source": 50, "load": 50, "loss": 10.5, "series": "E24",
           "legs": 2, "tolerance": 1, "trials": 200, "seed": 3, "rating": "0.25W"})",
       {"design", "--source", "50", "--load", "50", "--loss", "10.5", "--series", "E24", "--legs",
        "2", "--tolerance", "1", "--trials", "200", "--seed", "3", "--rating", "0.25W"}},
      {R"({"command": "design", "source": 8, "load": 8, "loss": 6, "pad": "l", "match": "load"})",
       {"design", "--source", "8", "--load", "8", "--loss", "6", "--pad", "l", "--match", "load"}},
      {R"({"command": "design", "source": 50, "load": 50, "loss": 10, "series": "E24",
           "package": "0603", "freq": "1MHz:6GHz", "points": 21, "linear": true,
           "flatness": [0.05, 0.2], "return_loss_limit": 25, "pad": "t,bridged-t"})",
       {"design",
        "--source",
        "50",
        "--load",
        "50",
        "--loss",
        "10",
        "--series",
        "E24",
        "--package",
        "0603",
        "--freq",
        "1MHz:6GHz",
        "--points",
        "21",
        "--linear",
        "--flatness",
        "0.05,0.2",
        "--return-loss-limit",
        "25",
        "--pad",
        "t,bridged-t"}},
      {R"({"command": "design", "source": 50, "load": 50, "loss": 10, "pad": "pi", "package":
           "0805", "power": "100mW", "ambient": "85C", "derating": "70:150", "rth": 400,
           "duty": 50, "reverse": true, "check": true})",
       {"design", "--source",  "50",   "--load",  "50",    "--loss",    "10",     "--pad",
        "pi",     "--package", "0805", "--power", "100mW", "--ambient", "85C",    "--derating",
        "70:150", "--rth",     "400",  "--duty",  "50",    "--reverse", "--check"}},
      {R"({"command": "analyse", "source": 50, "load": 50, "pi": [100, 100, 68]})",
       {"analyse", "--source", "50", "--load", "50", "--pi", "100,100,68"}},
      {R"({"command": "analyze", "source": 50, "load": 75, "l-load": "43.3,86.6", "power": "30dBm",
           "parasitics": "L=1nH,C=0.1pF", "freq": "10MHz:1GHz", "points": 5})",
       {"analyze", "--source", "50", "--load", "75", "--l-load", "43.3,86.6", "--power", "30dBm",
        "--parasitics", "L=1nH,C=0.1pF", "--freq", "10MHz:1GHz", "--points", "5"}},
      {R"({"command": "splitter", "impedance": 50, "ways": 4, "series": "E12", "tolerance": 5,
           "trials": 100, "format": "json"})",
       {"splitter", "--impedance", "50", "--ways", "4", "--series", "E12", "--tolerance", "5",
        "--trials", "100"}},
  };
  return kTwins;
}

// One line of a batch request: the twins' texts span lines for reading, a request does not.
std::string one_line(const std::string& text) {
  // Only the newline characters go; the indentation of a continued twin stays as spaces between
  // JSON tokens. For example, "E96",\n           "power" becomes "E96",           "power", which
  // still parses as the same object.
  std::string line;
  for (const char c : text)
    if (c != '\n')
      line += c;
  return line;
}

// Splits at each '\n' with getline, so a final newline adds no empty element: "a\nb\n" gives two
// lines. An empty line between others is kept as "", which would make the counts below disagree.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The args are taken by value, so appending --format json leaves the twin's own vector as it was.
// Parsing as ordered_json keeps padtool's key order, so dump() with no indent rebuilds the
// one-line text a batch writes, key for key. A failed run is only EXPECTed here, and a non-JSON
// output makes parse throw, which gtest reports as a failure of the test.
ordered_json command_line_json(std::vector<std::string> args) {
  args.insert(args.end(), {"--format", "json"});
  const auto outcome = run(args);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  return ordered_json::parse(outcome.out);
}

// Each request is followed by an empty line. Those lines must give no output at all, or the count
// of output lines would exceed the count of twins.
TEST(Batch, EachReportIsTheCommandLinesJsonOnOneLine) {
  std::string input;
  for (const Twin& twin : twins())
    input += one_line(twin.line) + "\n\n";  // blank lines are skipped
  // All the requests go to one batch run, as its input text.
  const auto outcome = run({"batch"}, input);
  EXPECT_EQ(outcome.status, 0) << outcome.out;
  EXPECT_EQ(outcome.err, "");
  const std::vector<std::string> lines = lines_of(outcome.out);
  // ASSERT rather than EXPECT, so the loop below never indexes past the end of twins().
  ASSERT_EQ(lines.size(), twins().size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Each twin's command line runs on its own. The comparison is of texts, so spacing, number
    // formatting and key order must all match the command line's JSON exactly.
    const ordered_json expected = command_line_json(twins()[i].args);
    EXPECT_EQ(lines[i], expected.dump()) << twins()[i].line;
  }
}

// A request the batch refuses. It is checked one of two ways: by the error of its twin command
// line when args is not empty, or else by the batch's own reason as a prefix.
struct Refused {
  std::string line;
  std::vector<std::string> args;  // the command line refused for the same reason; none: the
                                  // reason is the batch's own
  std::string reason = {};        // the batch's own reason
};

// The "bad JSON: " entry is matched only as a prefix, since the rest of that reason depends on the
// parser's message. The "frob" entry has args, so its reason comes from the command line's
// unknown-command error, not from its empty reason field.
const std::vector<Refused>& refused() {
  static const std::vector<Refused> kRefused{
      {R"({"command": "design", "source": "x", "load": 50, "loss": 10})",
       {"design", "--source", "x", "--load", "50", "--loss", "10"}},
      {R"({"command": "design", "source": 50, "load": 50, "loss": 100})",
       {"design", "--source", "50", "--load", "50", "--loss", "100"}},
      {R"({"command": "design", "source": 50, "load": 75, "loss": 10, "pad": "bridged-t"})",
       {"design", "--source", "50", "--load", "75", "--loss", "10", "--pad", "bridged-t"}},
      {R"({"command": "design", "source": 50, "load": 50, "loss": 10, "legs": 2})",
       {"design", "--source", "50", "--load", "50", "--loss", "10", "--legs", "2"}},
      {R"({"command": "design", "source": 50, "load": 50, "loss": 10, "points": 5})",
       {"design", "--source", "50", "--load", "50", "--loss", "10", "--points", "5"}},
      {R"({"command": "design", "source": 50, "load": 50, "loss": 10, "freq": "2GHz:1GHz"})",
       {"design", "--source", "50", "--load", "50", "--loss", "10", "--freq", "2GHz:1GHz"}},
      {R"({"command": "analyse", "source": 50, "load": 50, "t": [1, 2]})",
       {"analyse", "--source", "50", "--load", "50", "--t", "1,2"}},
      {R"({"command": "analyse", "source": 50, "load": 50})",
       {"analyse", "--source", "50", "--load", "50"}},
      {R"({"command": "splitter", "impedance": 50, "ways": 17})",
       {"splitter", "--impedance", "50", "--ways", "17"}},
      {R"({"command": "splitter", "impedance": 50, "ways": 2, "tolerance": 60})",
       {"splitter", "--impedance", "50", "--ways", "2", "--tolerance", "60"}},
      {R"({"command": "frob"})", {"frob"}, ""},
      {"{\"command\": \"design\", ", {}, "bad JSON: "},
      {"[1, 2]", {}, "a request is a JSON object of options, not [1,2]"},
      {R"({"source": 50})",
       {},
       "a request needs \"command\": design, analyse, splitter, step or diagnose"},
      {R"({"command": "design", "source": 50, "load": 50})", {}, "--loss is required"},
      {R"({"command": "design", "source": 50, "load": 50, "loss": 10, "frob": 1})",
       {},
       "unknown option --frob"},
      {R"({"command": "splitter", "impedance": 50, "ways": 2, "pad": "t"})",
       {},
       "splitter takes no --pad"},
      {R"({"command": "design", "source": 50, "load": 50, "loss": 10, "spice": "a.cir"})",
       {},
       "--spice: a request writes no files; its report carries every figure"},
      {R"({"command": "design", "source": 50, "load": 50, "loss": 10, "format": "csv"})",
       {},
       "--format: a request's report is JSON"},
      {R"({"command": "design", "source": true, "load": 50, "loss": 10})",
       {},
       "--source: true is neither a number nor a text"},
      {R"({"command": "design", "source": 50, "load": 50, "loss": 10, "linear": "yes"})",
       {},
       "--linear: \"yes\" is neither true nor false"},
  };
  return kRefused;
}

// Each refused line is followed by the good first twin. The output must alternate an error object
// with the full report, which shows that a refusal does not end the run. The status of the whole
// batch is 2 once any line was refused.
TEST(Batch, RefusedLinesGiveTheirReasonAndTheRunGoesOn) {
  const std::string good = one_line(twins().front().line);
  std::string input;
  for (const Refused& r : refused())
    input += r.line + "\n" + good + "\n";
  const auto outcome = run({"batch"}, input);
  EXPECT_EQ(outcome.status, 2);
  const std::vector<std::string> lines = lines_of(outcome.out);
  // Two output lines per refused request: its error object, then the report of the good line after
  // it.
  ASSERT_EQ(lines.size(), 2 * refused().size());
  // Computed once; every good line must reproduce this same text.
  const std::string report = command_line_json(twins().front().args).dump();
  for (std::size_t i = 0; i < refused().size(); ++i) {
    const Refused& r = refused()[i];
    // An error line is an object with exactly one key, "error", whose value is a string. The
    // conversion below throws if that value is not a string.
    const ordered_json error = ordered_json::parse(lines[2 * i]);
    ASSERT_TRUE(error.contains("error")) << r.line;
    EXPECT_EQ(error.size(), 1u);
    const std::string reason = error["error"];
    if (!r.args.empty()) {
      // The twin command line must fail with status 2, and its stderr must be "padtool:
      // <reason>\n", as BadArguments checks for the command line's errors.
      const auto line = run(r.args);
      EXPECT_EQ(line.status, 2) << r.line;
      // The command line names the one more command it has: batch.
      std::string expected = line.err.substr(std::string("padtool: ").size());
      expected.pop_back();
      // The command line's list of commands ends in "step, diagnose or batch", while a batch
      // request cannot name batch. So "use design, analyse, splitter, step, diagnose or batch"
      // becomes "use design, analyse, splitter, step or diagnose".
      if (const std::size_t batch = expected.find(", diagnose or batch");
          batch != std::string::npos)
        expected.replace(batch, std::string(", diagnose or batch").size(), " or diagnose");
      EXPECT_EQ(reason, expected) << r.line;
    } else {
      // Only the start of the reason is compared. A reason longer than the expected prefix passes,
      // as long as it begins with it.
      EXPECT_EQ(reason.substr(0, r.reason.size()), r.reason) << r.line;
    }
    // The good line after each refusal gives the same full report as its command line.
    EXPECT_EQ(lines[2 * i + 1], report) << "after " << r.line;
  }
}

}  // namespace
}  // namespace padtool
