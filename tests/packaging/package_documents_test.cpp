// The documents that go into the package: the changelog's latest entry is this release, and the
// compressed files are compressed as Debian requires (gzip -9n: best compression, no file name
// or time stamp inside), so that the same sources always give the same package.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "pty_harness.hpp"
#include "tool_paths.hpp"
#include "version/version.hpp"

namespace padcalc::testing {
namespace {

TEST(PackageDocuments, ChangelogStartsWithThisRelease) {
  if (kDpkgParsechangelog.empty())
    GTEST_SKIP() << "dpkg-parsechangelog is not installed";
  const PipedRun run =
      run_piped(std::string(kDpkgParsechangelog),
                {"-l", std::string(PACKAGING_SOURCE_DIR) + "/changelog", "-S", "Version"}, "", 30s);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, std::string(kVersion) + "\n")
      << "a new release needs a new entry at the top of packaging/changelog";
}

TEST(PackageDocuments, CompressedWithoutNameOrTimeAtBestCompression) {
  for (const char* name : {"padcalc.1.gz", "padtool.1.gz", "changelog.gz"}) {
    std::ifstream file(std::string(PACKAGING_BINARY_DIR) + "/" + name, std::ios::binary);
    std::array<unsigned char, 10> header{};
    ASSERT_TRUE(file.read(reinterpret_cast<char*>(header.data()), header.size())) << name;
    EXPECT_EQ(header[0], 0x1f) << name;  // gzip, deflate
    EXPECT_EQ(header[1], 0x8b) << name;
    EXPECT_EQ(header[2], 8) << name;
    EXPECT_EQ(header[3] & 0x08, 0) << name << ": holds the original file name";
    EXPECT_EQ(header[4] | header[5] | header[6] | header[7], 0) << name << ": holds a time";
    EXPECT_EQ(header[8], 2) << name << ": not compressed at level 9";
  }
}

}  // namespace
}  // namespace padcalc::testing
