// The Debian package as cpack made it for this test run: what it holds, what it depends on,
// the programs run from it, and lintian's verdict.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pty_harness.hpp"
#include "tool_paths.hpp"
#include "version/version.hpp"

namespace padcalc::testing {
namespace {

namespace fs = std::filesystem;

/// The package of this release in the test's package folder, or "" when there is none.
std::string package_file() {
  // Only a name that starts with padcalc_, this release's version and an underscore, and ends in
  // .deb counts; the first such entry in directory order is returned.
  const std::string prefix = "padcalc_" + std::string(kVersion) + "_";
  std::error_code error;
  // With the error_code overload a missing folder yields no entries instead of throwing, so ""
  // comes back and SetUp reports it.
  for (const fs::directory_entry& entry : fs::directory_iterator(PACKAGE_DIR, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && name.ends_with(".deb"))
      return entry.path().string();
  }
  return "";
}

/// The package unpacked into a temporary folder for the life of the object.
class Unpacked {
 public:
  // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable string; on
  // failure root_ stays empty and the destructor removes nothing.
  explicit Unpacked(const std::string& package) {
    std::string pattern = (fs::temp_directory_path() / "padcalc-package-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      return;
    root_ = pattern;
    // dpkg-deb -x unpacks the package's file tree under root_; a failed run is recorded as a test
    // failure while the object still exists.
    const PipedRun run = run_piped(std::string(kDpkgDeb), {"-x", package, root_}, "", 60s);
    EXPECT_EQ(run.status, 0) << run.err;
  }
  // Errors while removing are ignored so the destructor never throws.
  ~Unpacked() {
    std::error_code ignored;
    if (!root_.empty())
      fs::remove_all(root_, ignored);
  }
  // Copies are forbidden so that two objects never both remove the same folder.
  Unpacked(const Unpacked&) = delete;
  Unpacked& operator=(const Unpacked&) = delete;

  std::string program(const char* name) const { return root_ + "/usr/bin/" + name; }
  // The path given must start with '/', so joining it gives a path under root_.
  std::string file(const std::string& absolute) const { return root_ + absolute; }

 private:
  std::string root_;
};

class DebianPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kDpkgDeb.empty())
      GTEST_SKIP() << "dpkg-deb is not installed";
    package_ = package_file();
    ASSERT_NE(package_, "") << "no package of release " << kVersion << " in " << PACKAGE_DIR;
  }
  // The package path always goes last, after the options given.
  PipedRun dpkg_deb(const std::vector<std::string>& args) {
    std::vector<std::string> all = args;
    all.push_back(package_);
    return run_piped(std::string(kDpkgDeb), all, "", 60s);
  }

  std::string package_;
};

TEST_F(DebianPackage, HoldsTheProgramsManualsCompletionAndDocuments) {
  const PipedRun contents = dpkg_deb({"--contents"});
  ASSERT_EQ(contents.status, 0) << contents.err;
  struct Entry {
    const char* path;
    const char* mode;
  };
  for (const Entry& entry :
       {Entry{"./usr/bin/padcalc", "-rwxr-xr-x root/root"},
        Entry{"./usr/bin/padtool", "-rwxr-xr-x root/root"},
        Entry{"./usr/share/man/man1/padcalc.1.gz", "-rw-r--r-- root/root"},
        Entry{"./usr/share/man/man1/padtool.1.gz", "-rw-r--r-- root/root"},
        Entry{"./usr/share/bash-completion/completions/padtool", "-rw-r--r-- root/root"},
        Entry{"./usr/share/doc/padcalc/copyright", "-rw-r--r-- root/root"},
        Entry{"./usr/share/doc/padcalc/changelog.gz", "-rw-r--r-- root/root"}}) {
    bool found = false;
    for (const std::string& line : lines_of(contents.out)) {
      // A listing line ends with a space and the path, and starts with the mode and owner; every
      // matching line is checked, not just the first.
      if (line.ends_with(std::string(" ") + entry.path)) {
        found = true;
        EXPECT_TRUE(line.starts_with(entry.mode)) << line;
      }
    }
    EXPECT_TRUE(found) << entry.path << " is missing:\n" << contents.out;
  }
}

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The page in one file is in the package exactly when the build had made it (scripts/web.sh)
// before the package was made, with the same bytes.
TEST_F(DebianPackage, HoldsThePageWhenTheBuildMadeIt) {
  const PipedRun contents = dpkg_deb({"--contents"});
  ASSERT_EQ(contents.status, 0) << contents.err;
  // The listing writes paths with a leading '.', so the installed absolute path is prefixed with
  // one.
  const std::string entry = std::string(" .") + PAGE_INSTALLED;
  bool listed = false;
  for (const std::string& line : lines_of(contents.out)) {
    if (line.ends_with(entry)) {
      listed = true;
      EXPECT_TRUE(line.starts_with("-rw-r--r-- root/root")) << line;
    }
  }
  std::error_code error;
  const bool built = fs::exists(PAGE_BUILT, error);
  // A page made after the package could not be in it, so the rule is checked only for a page that
  // existed first.
  if (built && fs::last_write_time(PAGE_BUILT) > fs::last_write_time(package_))
    GTEST_SKIP() << PAGE_BUILT << " was made after the package";
  // Listed and built must agree: a page in the package that was never built fails just as a built
  // page that is missing does.
  ASSERT_EQ(listed, built) << PAGE_BUILT << (built ? " is not in the package" : " is not built")
                           << ":\n"
                           << contents.out;
  if (!built)
    return;
  const Unpacked unpacked(package_);
  EXPECT_EQ(file_text(unpacked.file(PAGE_INSTALLED)), file_text(PAGE_BUILT));
}

// The dependencies are those of the programs' shared libraries, as dpkg-shlibdeps finds them.
TEST_F(DebianPackage, DependsOnTheLibrariesTheProgramsUse) {
  // --field with no field names prints the whole control file.
  const PipedRun control = dpkg_deb({"--field"});
  ASSERT_EQ(control.status, 0) << control.err;
  EXPECT_NE(control.out.find("Package: padcalc\n"), std::string::npos) << control.out;
  EXPECT_NE(control.out.find("Version: " + std::string(kVersion) + "\n"), std::string::npos);
  const std::size_t depends = control.out.find("Depends: ");
  ASSERT_NE(depends, std::string::npos) << control.out;
  // When Depends is the last line with no newline, find returns npos and substr takes the rest of
  // the text.
  const std::string line = control.out.substr(depends, control.out.find('\n', depends) - depends);
  // Only the library name and the start of a minimum-version constraint are checked, not the
  // version numbers.
  for (const char* library : {"libc6 (>= ", "libncursesw6 (>= ", "libstdc++6 (>= "})
    EXPECT_NE(line.find(library), std::string::npos) << line;
}

TEST_F(DebianPackage, ProgramsRunFromTheUnpackedPackage) {
  const Unpacked unpacked(package_);
  const PipedRun version = run_piped(unpacked.program("padcalc"), {"--version"}, "");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "padcalc " + std::string(kVersion) + "\n");
  // The session reads one line of input on standard input and must print the T-matching heading.
  const PipedRun session = run_piped(unpacked.program("padcalc"), {}, "E50 600 20\n");
  EXPECT_EQ(session.status, 0);
  EXPECT_NE(session.out.find("T-MATCHING PAD"), std::string::npos) << session.out;
  const PipedRun design =
      run_piped(unpacked.program("padtool"),
                {"design", "--source", "50", "--load", "600", "--loss", "20"}, "");
  EXPECT_EQ(design.status, 0) << design.err;
  EXPECT_NE(design.out.find("T pad"), std::string::npos) << design.out;
}

TEST_F(DebianPackage, PadtoolFromThePackageTellsItsVersion) {
  const Unpacked unpacked(package_);
  const PipedRun version = run_piped(unpacked.program("padtool"), {"--version"}, "");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "padtool " + std::string(kVersion) + "\n");
}

TEST_F(DebianPackage, LintianFindsNoError) {
  if (kLintian.empty())
    GTEST_SKIP() << "lintian is not installed";
  const PipedRun run =
      run_piped(std::string(kLintian), {"--allow-root", "--fail-on", "error", package_}, "", 240s);
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out.find("E: "), std::string::npos) << run.out;
}

}  // namespace
}  // namespace padcalc::testing
