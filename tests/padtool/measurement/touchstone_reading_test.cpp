// Reading a measured two-port: every unit, format and version a bench writes, and the files
// that are not a two-port refused with their line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "padtool/measurement/touchstone_reading.hpp"

namespace padtool {
namespace {

// One point, S11 = 0.1, S21 = 0.5j, S12 = 0.5j, S22 = -0.2, in every unit and format.
struct GoodCase {
  const char* name;
  const char* text;
  // Expected frequency in hertz; each case's point comes out at 1 kHz once its unit is applied:
  // 1000 Hz, 1 kHz, 0.001 MHz, or 1e-6 in the default GHz.
  double hz;
  // Expected reference per port; the 1.1 cases give both ports the option line's R, or 50 ohms
  // without one, while the 2.0 cases can set the two ports apart.
  std::array<double, 2> reference;
};

// The DB case works out as 20 log10(0.5) = -6.0206 dB and 20 log10(0.1) = -20 dB; angles of 90 and
// 180 or -180 degrees make 0.5j and -0.2.
TEST(TouchstoneReading, EveryUnitFormatAndVersion) {
  const GoodCase cases[] = {
      {"RI in Hz", "# Hz S RI R 50\n1000 0.1 0 0 0.5 0 0.5 -0.2 0\n", 1e3, {50, 50}},
      {"MA in kHz, any case", "# khz s ma r 75\n1 0.1 0 0.5 90 0.5 90 0.2 180\n", 1e3, {75, 75}},
      {"DB in MHz",
       "#MHz S DB R 50\n0.001 -20 0 -6.0205999132796 90 -6.0205999132796 90 "
       "-13.979400086720 180\n",
       1e3,
       {50, 50}},
      {"GHz and MA by default", "#\n1e-6 0.1 0 0.5 90 0.5 90 0.2 -180\n", 1e3, {50, 50}},
      {"no option line at all", "1e-6 0.1 0 0.5 90 0.5 90 0.2 180\n", 1e3, {50, 50}},
      {"comments anywhere, tabs, CRLF",
       "! bench\r\n  ! more\r\n# Hz S RI R 50 ! trailing\r\n\r\n1000\t0.1 0 0 0.5 0 0.5 -0.2 0 ! "
       "x\r\n",
       1e3,
       {50, 50}},
      {"2.0 as padtool writes it",
       "[Version] 2.0\n! padtool\n# Hz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] "
       "21_12\n[Number of Frequencies] 1\n[Reference]\n50 600\n[Network Data]\n1000 0.1 0 0 0.5 "
       "0 0.5 -0.2 0\n[End]\n",
       1e3,
       {50, 600}},
      {"2.0 with 12_21, reference inline, information, wrapped data",
       "[Version] 2.0\n# Hz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
       "[Begin Information]\n[Anything] at all\n[End Information]\n[Reference] 60 70\n"
       "[Matrix Format] Full\n[Network Data]\n1000 0.1 0\n 0 0.5 0 0.5\n-0.2 0\n[End]\n",
       1e3,
       {60, 70}},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = read_touchstone(c.text);
    // A fatal failure returns from the whole test, so later cases go unchecked; reason() carries
    // the refusal text.
    ASSERT_TRUE(read) << read.reason();
    ASSERT_EQ(read->hz.size(), 1u);
    EXPECT_NEAR(read->hz[0], c.hz, 1e-9);
    // The two-port reference is compared as a whole array, so a swapped pair also fails.
    EXPECT_EQ(read->reference_ohms, c.reference);
    ASSERT_EQ(read->sweeps.size(), 1u);
    const MeasuredPoint& p = read->sweeps[0][0];
    // The magnitude of the complex difference covers both parts at once, and it absorbs the
    // rounding of the DB and MA trigonometry.
    EXPECT_NEAR(std::abs(p.s11() - Complex(0.1, 0)), 0.0, 1e-9);
    EXPECT_NEAR(std::abs(p.s21() - Complex(0, 0.5)), 0.0, 1e-9);
    EXPECT_NEAR(std::abs(p.s12() - Complex(0, 0.5)), 0.0, 1e-9);
    EXPECT_NEAR(std::abs(p.s22() - Complex(-0.2, 0)), 0.0, 1e-9);
    // All four parameters are nonzero here, so none of these files may count as one-path.
    EXPECT_FALSE(read->one_path);
  }
}

// One-path files either carry S12 and S22 as zeros or stop after S11 and S21 with four values per
// line; both forms must read the same.
TEST(TouchstoneReading, OnePathFilesWithZerosOrWithoutTheColumns) {
  for (const char* text : {"# MHz S RI R 50\n1 0.1 0 0.5 0 0 0 0 0\n2 0.1 0 0.5 0 0 0 0 0\n",
                           "# MHz S RI R 50\n1 0.1 0 0.5 0\n2 0.1 0 0.5 0\n"}) {
    const auto read = read_touchstone(text);
    ASSERT_TRUE(read) << read.reason();
    EXPECT_TRUE(read->one_path);
    EXPECT_EQ(read->hz.size(), 2u);
    // Exact equality holds because RI values of 0.5 and 0 need no conversion.
    EXPECT_EQ(read->sweeps[0][1].s21(), Complex(0.5, 0));
  }
}

// Dropping back to the first sweep's starting frequency (1 MHz after 2 MHz) begins a second sweep
// instead of a refusal.
TEST(TouchstoneReading, RepeatedSweepsAreKeptApart) {
  const auto read = read_touchstone(
      "# MHz S RI R 50\n1 0.1 0 0.5 0 0.5 0 0.1 0\n2 0.1 0 0.5 0 0.5 0 0.1 0\n"
      "1 0.2 0 0.5 0 0.5 0 0.1 0\n2 0.2 0 0.5 0 0.5 0 0.1 0\n");
  ASSERT_TRUE(read) << read.reason();
  // The frequency list holds one entry per point of a sweep, not per data line.
  EXPECT_EQ(read->hz.size(), 2u);
  ASSERT_EQ(read->sweeps.size(), 2u);
  // At index 1 (2 MHz), S11 is 0.1 in the first sweep and 0.2 in the second, so the mean is (0.1 +
  // 0.2) / 2 = 0.15.
  EXPECT_NEAR(read->mean_at(1).s11().real(), 0.15, 1e-12);
}

struct HostileCase {
  const char* name;
  const char* text;
  const char* reason;  // what the refusal must say
};

TEST(TouchstoneReading, HostileFilesAreRefusedWithTheirLine) {
  // The decibel case overflows in the conversion: 100000 dB is a magnitude of 10^(100000/20) =
  // 10^5000, beyond a double.
  const HostileCase cases[] = {
      {"empty", "", "holds no data"},
      {"comments only", "! nothing\n# Hz S RI R 50\n", "holds no data"},
      {"wrong number of values", "# Hz S RI\n1 0 0 0 0 0 0 0\n", "line 2: 7 values"},
      {"one value too many", "# Hz S RI\n1 0 0 0 0 0 0 0 0 0\n", "line 2: 9 values"},
      {"one-port", "# Hz S RI\n1 0.1 0\n2 0.1 0\n", "line 2: a one-port"},
      {"one-port 2.0", "[Version] 2.0\n# Hz S RI\n[Number of Ports] 1\n", "line 3: a one-port"},
      {"four ports", "[Version] 2.0\n# Hz S RI\n[Number of Ports] 4\n", "line 3: a file of '4'"},
      {"letters", "# Hz S RI\n1 0 0 abc 0 0 0 0 0\n", "line 2: 'abc' is not a number"},
      {"nan", "# Hz S RI\n1 0 0 nan 0 0 0 0 0\n", "line 2: 'nan' is not a number"},
      {"inf", "# Hz S RI\n1 0 0 inf 0 0 0 0 0\n", "line 2: 'inf' is not a number"},
      {"overflow", "# Hz S RI\n1 0 0 1e999 0 0 0 0 0\n", "line 2: '1e999' is not a number"},
      {"decibels that overflow", "# Hz S DB\n1 0 0 100000 0 0 0 0 0\n",
       "line 2: a value too large"},
      {"frequency falls", "# Hz S RI\n2 0 0 0 0 0 0 0 0\n3 0 0 0 0 0 0 0 0\n1 0 0 0 0 0 0 0 0\n",
       "line 4: the frequency does not rise"},
      {"frequency repeats", "# Hz S RI\n2 0 0 0 0 0 0 0 0\n2 0 0 0 0 0 0 0 0\n",
       "line 3: the frequency does not rise"},
      {"negative frequency", "# Hz S RI\n-1 0 0 0 0 0 0 0 0\n", "line 2: a frequency is 0"},
      {"Z-parameters", "# Hz Z RI R 50\n1 0 0 0 0 0 0 0 0\n", "line 1: the file holds Z"},
      {"zero reference", "# Hz S RI R 0\n", "line 1: R needs a positive"},
      {"unknown option word", "# Hz S RI Q\n", "line 1: 'Q' is no unit"},
      {"keyword in 1.1", "# Hz S RI\n[Number of Ports] 2\n", "line 2: a keyword in a file"},
      {"include on a file's say-so", "[Version] 2.0\n[Include] /etc/passwd\n",
       "line 2: the keyword '[Include]' is not read"},
      {"2.0 data before network data", "[Version] 2.0\n# Hz S RI\n1 0 0 0 0 0 0 0 0\n",
       "line 3: data before [Network Data]"},
      {"2.0 point cut short", "[Version] 2.0\n# Hz S RI\n[Network Data]\n1 0 0 0 0\n",
       "line 4: the last point stops"},
      {"2.0 frequencies miscounted",
       "[Version] 2.0\n# Hz S RI\n[Number of Frequencies] 2\n[Network Data]\n1 0 0 0 0 0 0 0 0\n",
       "[Number of Frequencies] is 2"},
      {"lower matrix", "[Version] 2.0\n# Hz S RI\n[Matrix Format] Lower\n", "line 3: only a full"},
      {"version 3", "[Version] 3.0\n", "line 1: version"},
      {"repeat cut short", "# Hz S RI\n1 0 0 0 0 0 0 0 0\n2 0 0 0 0 0 0 0 0\n1 0 0 0 0 0 0 0 0\n",
       "a repeated sweep stops"},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = read_touchstone(c.text);
    // Each of these texts must fail.
    ASSERT_FALSE(read);
    // A substring match, so the reason may say more than the expected words.
    EXPECT_NE(read.reason().find(c.reason), std::string::npos) << read.reason();
    // Each reason must stay on one line so it can be shown as one message.
    EXPECT_EQ(read.reason().find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace padtool
