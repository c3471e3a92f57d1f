// padcalc's command line as a function: which arguments are answered, which are refused, and
// what each answer says, with the streams in memory.

#include "options/command_line.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "options/usage_text.hpp"
#include "version/version.hpp"

namespace padcalc {
namespace {

// An empty status means the command line left the run to the calculator, as with no arguments; out
// and err hold every byte written to the two streams.
struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

// A stream in memory that collects what is written to it.
class MemoryStream {
 public:
  // data_ and size_ are declared before file_, so they are initialised before open_memstream
  // receives their addresses; if the stream cannot be opened file_ is null, which the destructor
  // checks.
  MemoryStream() : file_(open_memstream(&data_, &size_)) {}
  ~MemoryStream() {
    if (file_ != nullptr)
      std::fclose(file_);
    // The buffer is freed only after fclose has finished with it; with no stream it is still null,
    // and freeing null does nothing.
    std::free(data_);
  }
  std::FILE* file() { return file_; }
  // open_memstream updates data_ and size_ only on a flush or close, so without this flush output
  // still buffered would be missing from the text.
  std::string text() {
    std::fflush(file_);
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

// The words are taken by value so that data() gives writable char pointers into this copy, which
// outlives the call; the list holds arguments only, no program name, so an empty list means no
// arguments.
Answer answer(std::vector<std::string> words) {
  std::vector<char*> args;
  for (std::string& word : words)
    args.push_back(word.data());
  MemoryStream out, err;
  Answer result;
  result.status = answer_command_line(args, out.file(), err.file());
  result.out = out.text();
  result.err = err.text();
  return result;
}

TEST(CommandLine, NoArgumentsLeaveItToTheCalculator) {
  const Answer a = answer({});
  EXPECT_FALSE(a.status.has_value());
  EXPECT_EQ(a.out, "");
  EXPECT_EQ(a.err, "");
}

TEST(CommandLine, KnownOptionsAnswerOnStandardOutput) {
  const std::string version = "padcalc " + std::string(kVersion) + "\n";
  const std::string help(kUsageText);
  struct Case {
    std::vector<std::string> args;
    const std::string& out;
  };
  // Each expected text is a reference to help or version above, which live for the whole loop;
  // when two known options are given, only the first decides the answer.
  const Case cases[] = {
      {{"--help"}, help},          {{"-h"}, help},
      {{"--version"}, version},    {{"--version", "--help"}, version},  // the first one decides
      {{"-h", "--version"}, help},
  };
  for (const Case& c : cases) {
    const Answer a = answer(c.args);
    // Every case has at least one argument, so front() is always valid and labels a failure.
    EXPECT_EQ(a.status, 0) << c.args.front();
    EXPECT_EQ(a.out, c.out) << c.args.front();
    EXPECT_EQ(a.err, "") << c.args.front();
  }
}

TEST(CommandLine, AnythingElseIsOneLineOnStandardErrorAndStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* err;
  };
  // Unknown options and stray words, even an empty word or a lone '-', are refused with the first
  // offending word quoted, nothing on standard output, and kBadArgumentsStatus.
  const Case cases[] = {
      {{"--bogus"}, "padcalc: unknown option '--bogus' (see padcalc --help)\n"},
      {{"-x"}, "padcalc: unknown option '-x' (see padcalc --help)\n"},
      {{"--"}, "padcalc: unknown option '--' (see padcalc --help)\n"},
      {{"--help=all"}, "padcalc: unknown option '--help=all' (see padcalc --help)\n"},
      {{"--vers"}, "padcalc: unknown option '--vers' (see padcalc --help)\n"},
      {{"-hv"}, "padcalc: unknown option '-hv' (see padcalc --help)\n"},
      {{"50"}, "padcalc: unexpected argument '50': padcalc takes none (see padcalc --help)\n"},
      {{"-"}, "padcalc: unexpected argument '-': padcalc takes none (see padcalc --help)\n"},
      {{""}, "padcalc: unexpected argument '': padcalc takes none (see padcalc --help)\n"},
      // A known option does not excuse an unknown one, wherever it stands.
      {{"--help", "x"},
       "padcalc: unexpected argument 'x': padcalc takes none (see padcalc --help)\n"},
      {{"--version", "--verbose"}, "padcalc: unknown option '--verbose' (see padcalc --help)\n"},
  };
  for (const Case& c : cases) {
    const Answer a = answer(c.args);
    EXPECT_EQ(a.status, kBadArgumentsStatus) << c.err;
    EXPECT_EQ(a.out, "") << c.err;
    EXPECT_EQ(a.err, c.err);
  }
}

// `padcalc --help > /dev/full`: the help is lost, so the status says so.
TEST(CommandLine, AnAnswerThatCannotBeWrittenFails) {
  // /dev/full opens for writing but every write to it fails with ENOSPC, whose system message ends
  // the expected error line.
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr)
    GTEST_SKIP() << "no /dev/full here";
  std::string word = "--version";
  std::vector<char*> args{word.data()};
  MemoryStream err;
  EXPECT_EQ(answer_command_line(args, full, err.file()), kWriteFailedStatus);
  EXPECT_EQ(err.text(), "padcalc: cannot write to standard output: No space left on device\n");
  std::fclose(full);
}

}  // namespace
}  // namespace padcalc
