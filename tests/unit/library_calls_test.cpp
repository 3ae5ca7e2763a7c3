// Declared library functions against the project's test library: the
// reference counts the calls leave, arguments that are refused before any
// call, and the errors of the three commands.
#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "core/error_codes.h"
#include "linerun/tokenizer.h"
#include "test_support.h"

namespace linerun {
namespace {

namespace fs = std::filesystem;

// Each test loads its own copy of the library, so reference counts and the
// library's call counter start afresh whatever ran before in this process.
class LibraryCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.empty());
#ifdef _WIN32
    library_ = dir_ + "\\libt.dll";
#else
    library_ = dir_ + "/libt.so";
#endif
    fs::copy_file(LINERUN_TEST_LIBRARY, library_);
  }
  void TearDown() override { run_.reset(); }

  // {{lib}} stands for the copy of the test library.
  std::string Expand(std::string text) const {
    for (size_t at; (at = text.find("{{lib}}")) != std::string::npos;) text.replace(at, 7, library_);
    return text;
  }
  void Prepare(const std::string& program) {
    run_ = std::make_unique<testing::ProgramRun>(tool::Tokenize(Expand(program)));
    ASSERT_TRUE(run_->initialised);
    ASSERT_FALSE(run_->interpreter.reported) << "code " << run_->interpreter.reportedCode;
  }
  uint8_t Exec(const std::string& line) { return testing::ExecSource(run_->interpreter, Expand(line), text_); }
  Symbol* Variable(const char* name) { return testing::LookUp(run_->interpreter, name); }
  int32_t IntOf(const char* name) {
    return testing::ValueOf<int32_t>(run_->interpreter, name);
  }
  // Whether the loader holds the library, asked without loading it.
  bool Loaded() const {
#ifdef _WIN32
    return GetModuleHandleA(library_.c_str()) != nullptr;
#else
    void* probe = dlopen(library_.c_str(), RTLD_NOLOAD | RTLD_LAZY);
    if (probe != nullptr) dlclose(probe);
    return probe != nullptr;
#endif
  }

  testing::ScratchDirectory scratch_{"lib"};
  const std::string dir_ = scratch_.path();
  std::string library_;
  std::unique_ptr<testing::ProgramRun> run_;
  std::string text_;
};

// A missing export must give back the reference the call took: had it kept
// it, the release would leave the library loaded; had it dropped one more,
// the library would be gone before the release.
TEST_F(LibraryCallsTest, MissingExportLeavesTheReferenceCountAsItWas) {
  Prepare("DIM n: INT\n"
          "DECLARE \"{{lib}}\", lt_count(), INT\n"
          "DECLARE \"{{lib}}\", lt_absent(), INT\n");
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(Exec("n = lt_count()"), 0);
  EXPECT_EQ(Exec("lt_absent()"), kErrFunctionNotFound);
  EXPECT_EQ(Exec("lt_absent()"), kErrFunctionNotFound);
  EXPECT_TRUE(Loaded()) << "the calls released the declaration's reference";
  // Two declarations took two references.
  EXPECT_EQ(Exec("UNLOADLIB \"{{lib}}\""), 0);
  EXPECT_TRUE(Loaded());
  EXPECT_EQ(Exec("UNLOADLIB \"{{lib}}\""), 0);
  EXPECT_FALSE(Loaded()) << "a call kept a reference";
}

TEST_F(LibraryCallsTest, StructuresThatCannotBeLaidOutAreNeverPassed) {
  Prepare("DIM n: INT\n"
          "DECLARE \"{{lib}}\", lt_bump_natural(rec: USER_0)\n"
          "DECLARE \"{{lib}}\", lt_calls(), INT\n"
          "TYPE GOOD\n  DIM c: CHAR\n  DIM i: INT\nEND TYPE\n"
          "TYPE WITHFLOAT\n  DIM c: CHAR\n  DIM level: FLOAT\nEND TYPE\n"
          "TYPE WITHDOUBLE\n  DIM i: INT\n  DIM d: DOUBLE\nEND TYPE\n"
          "TYPE NESTED\n  DIM i: INT\n  DIM inner: GOOD\nEND TYPE\n"
          "TYPE WITHFILE\n  DIM i: INT\n  DIM f: FILE\nEND TYPE\n"
          "TYPE PACKNONE, 0\n  DIM c: CHAR\n  DIM i: INT\nEND TYPE\n"
          "DIM below: INT\nbelow = -4\nTYPE PACKBELOW, below\n  DIM c: CHAR\n  DIM i: INT\nEND TYPE\n"
          "DIM good: GOOD\nDIM withfloat: WITHFLOAT\nDIM withdouble: WITHDOUBLE\n"
          "DIM nested: NESTED\nDIM withfile: WITHFILE\nDIM packnone: PACKNONE\n"
          "DIM packbelow: PACKBELOW\n");
  for (const char* refused : {"withfloat", "withdouble", "nested", "withfile", "packnone", "packbelow"}) {
    EXPECT_EQ(Exec(std::string("lt_bump_natural(") + refused + ")"), kErrCannotPass) << refused;
  }
  ASSERT_EQ(Exec("n = lt_calls()"), 0);
  EXPECT_EQ(IntOf("n"), 0) << "a refused structure reached the function";
  EXPECT_EQ(Exec("good.i = 4"), 0);
  EXPECT_EQ(Exec("lt_bump_natural(good)"), 0);
  ASSERT_EQ(Exec("n = lt_calls()"), 0);
  EXPECT_EQ(IntOf("n"), 1);
  EXPECT_EQ(IntOf("good.i"), 42);
}

TEST_F(LibraryCallsTest, ArgumentCountIsCheckedBeforeLoading) {
  Prepare("DIM x: INT\nDECLARE \"{{lib}}\", lt_store(p: POINTER, v: INT)\n");
  // Moved out of reach: only a call that tries to load the library sees it.
  Symbol* function = Variable("lt_store");
  ASSERT_NE(function, nullptr);
  std::strcpy(function->libraryName, "/nonexistent/libt.so");
  EXPECT_EQ(Exec("lt_store(x)"), kErrArgumentCount);
  EXPECT_EQ(Exec("lt_store(x, 1, 2)"), kErrArgumentCount);
  EXPECT_EQ(Exec("lt_store(x, 1)"), kErrLibraryNotLoaded);
}

// A pointer cell is translated through the handle table: 0 goes as a null
// address, and a cell that names nothing live is refused, never followed.
TEST_F(LibraryCallsTest, PointerCellsAreTranslated) {
  Prepare("DIM n: INT\nDIM p: POINTER\nDECLARE \"{{lib}}\", lt_peek(p: POINTER), INT\n"
          "TYPE HOLDER\n  DIM p: POINTER\nEND TYPE\nDIM h: HOLDER\n"
          "DECLARE \"{{lib}}\", lt_hex(rec: USER_0, n: INT, out: STRING)\nDIM out: STRING\n");
  ASSERT_EQ(Exec("n = lt_peek(p)"), 0);
  EXPECT_EQ(IntOf("n"), -1);
  const uint32_t forged = 0x7FFF0000;
  std::memcpy(Variable("p")->data, &forged, sizeof forged);
  EXPECT_EQ(Exec("n = lt_peek(p)"), kErrCannotPass);
  std::memcpy(Variable("h.p")->data, &forged, sizeof forged);
  EXPECT_EQ(Exec("lt_hex(h, 8, out)"), kErrCannotPass);
  uint32_t cell;
  std::memcpy(&cell, Variable("h.p")->data, sizeof cell);
  EXPECT_EQ(cell, forged) << "the copy back replaced a cell the call never used";
}

TEST_F(LibraryCallsTest, ErrorsOfDeclarationsCallsAndReleases) {
  const std::string longLibrary = "/" + std::string(79, 'l');
  const std::string longExport(30, 'e');
  struct Case {
    const char* setup;
    std::string line;
    uint8_t code;
  };
  const Case cases[] = {
      {"", "DECLARE \"/nonexistent/libt.so\", f(x: INT)", kErrLibraryNotLoaded},
      {"", "DECLARE \"" + longLibrary + "\", f(x: INT)", kErrLibraryNotLoaded},
      {"DIM n: INT", "DECLARE n, f(x: INT)", kErrWrongType},
      {"", "DECLARE \"{{lib}}\", lt_count", kErrGeneral},
      {"", "DECLARE \"{{lib}}\", lt_count)(", kErrGeneral},
      {"", "DECLARE \"{{lib}}\", f|(x: INT)", kErrGeneral},
      {"", "DECLARE \"{{lib}}\", (x: INT)", kErrGeneral},
      {"", "DECLARE \"{{lib}}\", f(x INT)", kErrGeneral},
      {"", "DECLARE \"{{lib}}\", f| " + longExport + "(x: INT)", kErrFunctionNotFound},
      {"", "DECLARE \"{{lib}}\", lt_count(), NUMBER", kErrUndefinedType},
      {"DECLARE \"{{lib}}\", lt_count(), INT", "DECLARE \"{{lib}}\", lt_count(), INT", kErrDuplicateParameter},
      {"DECLARE \"{{lib}}\", lt_count(), INT", "lt_count(1)", kErrCannotPass},
      {"DECLARE \"{{lib}}\", lt_greeting(which: INT), STRING", "lt_greeting(\"x\")", kErrCannotPass},
      {"DECLARE \"{{lib}}\", lt_peek(p: POINTER), INT", "lt_peek(3)", kErrCannotPass},
      {"DIM c: CHAR\nDECLARE \"{{lib}}\", lt_flip(x: UINT), UINT", "lt_flip(c)", kErrCannotPass},
      {"DIM v: INT\nDECLARE \"{{lib}}\", lt_sum(a[]: INT, n: INT), INT", "lt_sum(v, 1)", kErrWrongType},
      {"DIM v[2]: INT64\nDECLARE \"{{lib}}\", lt_sum(a[]: INT64, n: INT), INT", "lt_sum(v, 1)", kErrCannotPass},
      // The last refused argument names the error.
      {"DIM v: INT\nDECLARE \"{{lib}}\", lt_sum(a[]: INT, n: INT), INT", "lt_sum(v, \"x\")", kErrCannotPass},
      {"DECLARE \"{{lib}}\", lt_count(), INT", "CALLLIB lt_count, nothing_here", kErrUnknownName},
      {"DIM n: INT", "CALLLIB n", kErrWrongType},
      {"", "CALLLIB nothing_here", kErrUnknownName},
      {"", "UNLOADLIB \"a\", \"b\"", kErrArgumentCount},
      {"", "UNLOADLIB", kErrArgumentCount},
      {"", "UNLOADLIB 5", kErrWrongType},
      {"", "UNLOADLIB \"libnothing_loaded_here.so\"", 0},
  };
  for (const Case& c : cases) {
    Prepare(c.setup);
    EXPECT_EQ(Exec(c.line), c.code) << c.line;
    // Every declaration above that loaded the copy is given back.
    for (int i = 0; i < 4 && Loaded(); ++i) Exec("UNLOADLIB \"{{lib}}\"");
    EXPECT_FALSE(Loaded()) << c.line;
  }
}

}  // namespace
}  // namespace linerun
