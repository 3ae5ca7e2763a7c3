/*
 * Checks expression evaluation by running the same text twice, through the text evaluator and
 * through its compiled form, and comparing what the two leave behind. A test declares variables
 * and routines in a fake interpreter, presets what a call should return, then hands text to the
 * fixture's Eval and looks at the value, error code, string flag and recorded calls. The returned
 * value comes from the text run, but the interpreter's state afterwards is that of the compiled
 * run wherever the text compiled. Googletest builds a new fixture for each test, so symbols and
 * presets last for one test and build up within it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "compiled/eval_frames.h"
#include "compiled/expression.h"
#include "core/error_codes.h"
#include "core/opcodes.h"
#include "test_support.h"

namespace linerun {
namespace {

using testing::Op;

// An opcode with no command of its own, so the fake can stand in for one.
constexpr int kFakeCommand = 230;

// The argument's type fixes the length, so callers spell it out: int32_t{4} gives four bytes and
// uint16_t{0xFFFF} two. T must be trivially copyable for the memcpy.
template <typename T>
std::vector<unsigned char> Bytes(T value) {
  std::vector<unsigned char> bytes(sizeof value);
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

// Adds the terminator the copied text needs to be read as a C string: "hi" becomes three bytes.
std::vector<unsigned char> TextBytes(const std::string& text) {
  std::vector<unsigned char> bytes(text.begin(), text.end());
  bytes.push_back('\0');
  return bytes;
}

// Stands in for commands, SUBs and library functions: records what each
// call received and leaves a preset result in the scratch symbol.
struct TestInterpreter : Interpreter {
  struct Call {
    uint16_t opcode;
    std::vector<std::string> args;
    std::vector<ArgKind> kinds;
  };

  // Copies the arguments as strings, so a record stays valid whatever later happens to the block.
  // A failing call follows the handler convention used here: set errorCode, then return null
  // instead of the block.
  ArgBlock* FakeCall(ArgBlock* block) {
    Call call{block->opcode, {}, {}};
    for (int i = 0; i < block->argCount; ++i) {
      call.args.emplace_back(block->args[i]);
      call.kinds.push_back(block->kinds[i]);
    }
    // Recorded before the failure check and before any nested evaluation, so failed calls are
    // listed too, and an outer call stands ahead of calls made while it runs.
    calls.push_back(call);
    if (failWith != 0) {
      errorCode = failWith;
      return nullptr;
    }
    block->resultType = resultType;
    // This takes precedence over the preset result. The nested expression must not itself call a
    // faked routine, because that call would evaluate the same expression again without end.
    if (!nestedExpression.empty()) {
      // A command that evaluates an expression of its own meanwhile.
      const double value = Evaluate(nestedExpression.c_str());
      std::memcpy(sysDouble->data, &value, sizeof value);
      // Replaces the preset type set above, since the value now lies in sysDouble as a double.
      block->resultType = DOUBLE;
    } else if (Symbol* scratch = ScratchSymbolFor(resultType)) {
      // Copies exactly as many bytes as the preset holds, so the bytes must fit the scratch symbol
      // of resultType. Answer sets the two together for that reason.
      std::memcpy(scratch->data, result.data(), result.size());
    }
    return block;
  }
  // The form the handler table holds.
  static ArgBlock* FakeHandler(Interpreter& in, ArgBlock* block) {
    // The downcast holds because the tests install this handler only in the fixture's own
    // TestInterpreter.
    return static_cast<TestInterpreter&>(in).FakeCall(block);
  }

  std::vector<Call> calls;
  int32_t resultType = kNoResult;
  std::vector<unsigned char> result;
  // Any value but zero makes every later call fail with that code until it is set back.
  uint8_t failWith = 0;
  std::string nestedExpression;
};

class EvaluatorTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes googletest skip the test body, so no test runs on an interpreter
  // that did not initialise.
  void SetUp() override {
    ASSERT_TRUE(in_.Initialise());
    for (int opcode : {int{Opcode::OP_CALL_SUB}, int{Opcode::OP_CALL_LIBRARY_FUNCTION}, kFakeCommand}) {
      in_.handlerTable[opcode] = &TestInterpreter::FakeHandler;
    }
  }

  Symbol* Declare(const std::string& name, TypeCode type, uint32_t count = 1) {
    // CreateSymbol is given a writable buffer, hence the local copy. The name may carry a
    // dimension, as in "big[40000]".
    std::string text = name;
    Symbol* symbol = in_.CreateSymbol(text.data(), type, count, nullptr);
    EXPECT_NE(symbol, nullptr) << name;
    return symbol;
  }
  // The bytes go in unconverted, so their width has to match the type: INT takes
  // Bytes(int32_t{4}), not Bytes of a wider integer.
  Symbol* Variable(const std::string& name, TypeCode type, const std::vector<unsigned char>& bytes) {
    Symbol* symbol = Declare(name, type);
    std::memcpy(symbol->data, bytes.data(), bytes.size());
    return symbol;
  }
  // The library flag decides which opcode a call of this name arrives with:
  // OP_CALL_LIBRARY_FUNCTION when set, OP_CALL_SUB otherwise.
  Symbol* Routine(const std::string& name, bool library = false) {
    Symbol* symbol = Declare(name, LABEL_0, 0);
    symbol->isLibraryFunction = library ? 1 : 0;
    return symbol;
  }
  // Stays in force until the next Answer and serves every call in an expression, so after an INT
  // answer of 7 both calls in f(f(2)) give 7.
  void Answer(int32_t resultType, const std::vector<unsigned char>& bytes) {
    in_.resultType = resultType;
    in_.result = bytes;
  }

  // What one evaluation left behind, for comparing the two evaluators.
  struct Outcome {
    double value;
    uint8_t error;
    uint32_t isString;
    std::string text;
    std::string failingName;
    std::vector<std::string> calls;
    bool operator==(const Outcome& other) const {
      // Compares bits rather than using ==, so 0.0 and -0.0 count as different. NaNs are matched
      // separately because their bits may differ while both mean "not a number".
      const bool sameValue = std::memcmp(&value, &other.value, sizeof value) == 0 ||
                             (std::isnan(value) && std::isnan(other.value));
      return sameValue && error == other.error && isString == other.isString && text == other.text &&
             failingName == other.failingName && calls == other.calls;
    }
  };
  // Takes copies, because the next evaluation overwrites this state. The scratch text is read only
  // when the result is a string; otherwise it could hold leftovers that would make equal runs look
  // different.
  Outcome Observe(double value) const {
    Outcome outcome{value, in_.errorCode, in_.stringResult, in_.stringResult ? Scratch() : "", in_.unresolvedName, {}};
    for (const TestInterpreter::Call& call : in_.calls) {
      std::string line = std::to_string(call.opcode);
      for (size_t i = 0; i < call.args.size(); ++i) {
        // An assignment's target gets no kind: its slot keeps the one a
        // block's earlier use left, which differs between the two runs.
        const bool kindless = call.opcode == Opcode::OP_ASSIGN && i == 0;
        line += "|" + call.args[i] + ":" + (kindless ? "" : std::to_string(call.kinds[i]));
      }
      outcome.calls.push_back(line);
    }
    return outcome;
  }
  // Leaves stringResult alone on purpose of comparison: an evaluation has to set it itself, and a
  // test can seed it beforehand to prove that. The compiled run therefore starts with the flag the
  // text run left.
  void Prepare() {
    in_.errorCode = 0;
    in_.unresolvedName[0] = '\0';
    in_.calls.clear();
  }

  // Evaluates the text with the text evaluator and then, where it
  // compiles, with its compiled form: both must leave the same value,
  // error, failing name, string result and calls.
  double Eval(const std::string& text) {
    Prepare();
    const double value = in_.Evaluate(text.c_str());
    const Outcome fromText = Observe(value);
    // Null means the text has no compiled form; the text evaluator's outcome then stands alone.
    // Compiling comes after Observe has copied the first outcome, so nothing it does to the
    // interpreter can alter that copy.
    std::unique_ptr<compiled::Expression> expression = compiled::Expression::Compile(in_, frames_, text.c_str());
    if (expression != nullptr) {
      Prepare();
      // The argument is evaluated before Observe's body starts, so the state is read after the
      // compiled run has finished.
      const Outcome fromCompiled = Observe(expression->Evaluate(in_));
      EXPECT_TRUE(fromCompiled == fromText) << "the compiled form differs: " << text << " gave " << fromCompiled.value
                                            << " error " << int{fromCompiled.error} << ", text " << value
                                            << " error " << int{fromText.error} << "; failing names '"
                                            << fromCompiled.failingName << "' and '" << fromText.failingName
                                            << "'; calls " << fromCompiled.calls.size() << " and "
                                            << fromText.calls.size() << "; strings " << fromCompiled.isString << " '"
                                            << fromCompiled.text << "' and " << fromText.isString << " '"
                                            << fromText.text << "'";
    }
    return value;
  }
  // Reads up to the first zero byte, whatever stringResult says, so check that flag before relying
  // on the text.
  std::string Scratch() const { return reinterpret_cast<const char*>(in_.sysString->data); }

  TestInterpreter in_;
  // Shared by all expressions a test compiles, so a frame left in a bad state by one Eval can show
  // up in the next.
  compiled::EvalFrames frames_;
};

struct NumberCase {
  std::string text;
  double value;
};

TEST_F(EvaluatorTest, NumericOperatorsPrecedenceAndAssociativity) {
  // Equal operators group from the left, power included: 2^3^2 is 8^2 = 64. A leading minus binds
  // tighter than power, so -2^2 is 4. "||" is exclusive or and comes before "+": 2+6||3 is 2+5 =
  // 7. Comparisons come before "&", so 1=1&2=2 is 1&1 = 1. "%" drops fractions first: 7.9%3 is 7%3
  // = 1.
  const NumberCase cases[] = {
      {"2+3*4", 14},        {"(2+3)*4", 20},    {"2*3+4*5", 26},    {"5-3-1", 1},      {"8/4/2", 1},
      {"2^3^2", 64},        {"2*3^2", 18},      {"-2^2", 4},        {"1+2=3", 1},      {"1=1&2=2", 1},
      {"1=1&2=3", 0},       {"0|2>1", 1},       {"2+6||3", 7},      {"7/2", 3.5},      {"7%3", 1},
      {"-7%3", -1},         {"7.9%3", 1},       {"7%-3", 1},        {"6&3", 2},        {"6|3", 7},
      {"6||3", 5},          {"-1||0", -1},      {"2^0.5", std::sqrt(2.0)},
      {"1<2", 1},           {"2<1", 0},         {"2>1", 1},         {"2<=2", 1},       {"3<=2", 0},
      {"3>=3", 1},          {"2>=3", 0},        {"1<>2", 1},        {"2<>2", 0},       {"1~2", 1},
      {"2~2", 0},           {"3==3", 1},        {"3==4", 0},        {"2=<3", 0},       {"3=<3", 1},
      {"&H80000000|1", 2147483649.0},
      {"9223372036854775808 % -1", 0},  // the one remainder that overflows 64 bits
  };
  for (const NumberCase& c : cases) {
    EXPECT_DOUBLE_EQ(Eval(c.text), c.value) << c.text;
    EXPECT_EQ(in_.errorCode, 0) << c.text;
    EXPECT_EQ(in_.stringResult, 0u) << c.text;
  }
}

TEST_F(EvaluatorTest, LiteralsNegationAndGroups) {
  // Several results are easy to mistake for errors. An exponent counts only after a decimal point,
  // so 1.5e3 is 1500 but 1e3 is 1. A leading zero does not mean octal, and repeated minus signs
  // act as one. A comma at the top level leaves the last value, inside brackets the first. A
  // missing closing bracket is accepted, and empty text gives 0.
  const NumberCase cases[] = {
      {"&HFF", 255},        {"&hff", 255},      {"0xFF", 255},      {"0xFFFFFFFF", 4294967295.0},
      {"010", 10},          {"1.5e3", 1500},    {"1e3", 1},         {".5", 0.5},
      {"2.", 2},            {"-(2+3)", -5},     {"1--2", 3},        {"2*-3", -6},
      {"--5", -5},          {"+5", 5},          {"((7))", 7},       {"1, 2", 2},
      {"(1, 2)", 1},        {"1 2", 1},         {"(1+2", 3},        {"", 0},
      {"()", 0},            {"(1)+(2)*(3)", 7},
  };
  for (const NumberCase& c : cases) {
    EXPECT_DOUBLE_EQ(Eval(c.text), c.value) << c.text;
    EXPECT_EQ(in_.errorCode, 0) << c.text;
  }
  // The empty-group reference of a final "(" covers the terminator; the
  // longer text evaluated before must not show through behind it.
  Eval("1 + 0 * 999999");
  EXPECT_EQ(Eval("1 + ("), 1);
}

TEST_F(EvaluatorTest, StringOperatorsWorkLeftToRightInByteOrder) {
  Variable("s", STRING, TextBytes("hi"));
  // A comparison turns the result into a number, which is why stringResult must be 0 for these.
  // Bytes compare as unsigned: 0xC3 ranks above "z", where a signed char would rank below it.
  const NumberCase comparisons[] = {
      {"\"ab\" = \"ab\"", 1}, {"\"ab\" == \"ab\"", 1}, {"\"ab\" = \"abc\"", 0}, {"\"abc\" < \"abd\"", 1},
      {"\"B\" < \"a\"", 1},   {"\"a\" < \"B\"", 0},    {"\"b\" >= \"b\"", 1},   {"\"a\" <> \"a\"", 0},
      {"\"a\" ~ \"b\"", 1},   {"\"\xC3\" > \"z\"", 1}, {"s = \"hi\"", 1},
      {"\"a\" * \"b\"", 0},  // no string operator: the text stays, no number is made
      // No precedence: the comparison is made first, then "b" is joined on.
      {"\"a\" = \"a\" + \"b\"", 1},
  };
  for (const NumberCase& c : comparisons) {
    EXPECT_DOUBLE_EQ(Eval(c.text), c.value) << c.text;
    EXPECT_EQ(in_.errorCode, 0) << c.text;
    EXPECT_EQ(in_.stringResult, 0u) << c.text;
  }

  struct TextCase {
    std::string text;
    std::string result;
  };
  // These leave their result in the scratch symbol, so Eval's number is ignored. Indexing starts
  // at zero and gives a one-character string: s[1] of "hi" is "i".
  const TextCase joins[] = {
      {"\"ab\" + \"cd\"", "abcd"}, {"\"a\"", "a"},         {"(\"x\" + \"y\") + \"z\"", "xyz"},
      {"\"a(b\" + \")\"", "a(b)"}, {"s + \"!\"", "hi!"},   {"\"\" + \"\"", ""},
      {"s", "hi"},                 {"(s)", "hi"},          {"s[1]", "i"},
      // The string operators still see the joined text after comparing it.
      {"\"a\" + \"b\" = \"ab\"", "ab"},
  };
  for (const TextCase& c : joins) {
    Eval(c.text);
    EXPECT_EQ(in_.errorCode, 0) << c.text;
    EXPECT_EQ(in_.stringResult, 1u) << c.text;
    EXPECT_EQ(Scratch(), c.result) << c.text;
  }
}

TEST_F(EvaluatorTest, LongStringsAreCutAtTheScratchCapacity) {
  Symbol* big = Declare("big[40000]", ISTRING);
  std::memset(big->data, 'a', 40000);
  // The first join already exceeds the room: 40000 + 40000 is 80000, of which 65535 characters
  // stay. "tail" then adds nothing, and the cut is not an error.
  Eval("big + big + \"tail\"");
  EXPECT_EQ(in_.errorCode, 0);
  EXPECT_EQ(in_.stringResult, 1u);
  EXPECT_EQ(Scratch(), std::string(65535, 'a'));
}

struct ErrorCase {
  std::string text;
  uint8_t code;
};

TEST_F(EvaluatorTest, ErrorsEndTheEvaluationWithZero) {
  Variable("n", INT, Bytes(int32_t{4}));
  Variable("s", STRING, TextBytes("hi"));
  // In 1 % 0.5 the divisor loses its fraction and becomes 0, hence the division error. The last
  // entry is 1 + 1023 = 1024 characters long, one more than is accepted.
  const ErrorCase cases[] = {
      {"\"a\" + 1", kErrGeneral},
      {"1 + \"a\"", kErrGeneral},
      {"1 + s", kErrGeneral},
      {"s * 2", kErrGeneral},
      {"\"abc", kErrGeneral},
      {"1 ! 2", kErrGeneral},
      {"1 $ 2", kErrGeneral},
      {"1 . 2", kErrGeneral},
      {"n(1)", kErrGeneral},
      {"unknown(1)", kErrUnknownName},
      {"nosuch + 1", kErrUnknownName},
      {"1/0", kErrDivisionByZero},
      {"5 / (2-2) + 1", kErrDivisionByZero},
      {"1 % 0.5", kErrDivisionByZero},
      {"@nothing", kErrUndefinedNamedValue},
      {"\x04\x01", kErrGeneral},
      {"1 + \x05\x01", kErrGeneral},
      {"\xFE\xE0", kErrGeneral},
      {"\xFE\xFF\xE2", kErrGeneral},
      {"\xFE\xE0\x41", kErrGeneral},
      {"1" + std::string(1023, ' '), kErrGeneral},
  };
  for (const ErrorCase& c : cases) {
    // Seeded with the opposite of what is expected, so the check below fails unless the failing
    // evaluation clears the flag.
    in_.stringResult = 1;
    EXPECT_EQ(Eval(c.text), 0) << c.text;
    EXPECT_EQ(in_.errorCode, c.code) << c.text;
    EXPECT_EQ(in_.stringResult, 0u) << c.text;
  }
  // The other side of the length limit: 1 + 1022 = 1023 characters still evaluate.
  EXPECT_EQ(Eval("1" + std::string(1022, ' ')), 1);
}

// The separator goes between items only: "1", 3 and "+" give "1+1+1".
std::string Repeat(const std::string& item, int count, const std::string& separator) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i == 0 ? "" : separator) + item;
  return text;
}

TEST_F(EvaluatorTest, OperandsOperatorsAndSlotsAreLimited) {
  Routine("f");
  Answer(INT, Bytes(int32_t{1}));
  // Sixteen numbers fail even with just spaces between them, so operands are limited as well as
  // operators. Argument slots add up across both calls in one expression: 14 + 14 passes, while 15
  // + 14 does not, for numbers and strings alike.
  const ErrorCase cases[] = {
      {Repeat("1", 15, "+"), 0},
      {Repeat("1", 16, "+"), kErrTooManyOperators},
      {Repeat("1", 15, " "), 0},
      {Repeat("1", 16, " "), kErrTooManyOperators},
      // 14 + 14 + the final result use 29 number slots; one more is too many.
      {"f(" + Repeat("1", 14, ",") + ") + f(" + Repeat("1", 14, ",") + ")", 0},
      {"f(" + Repeat("1", 15, ",") + ") + f(" + Repeat("1", 14, ",") + ")", kErrTooManyResults},
      {"f(" + Repeat("\"a\"", 14, ",") + ") + f(" + Repeat("\"a\"", 14, ",") + ")", 0},
      {"f(" + Repeat("\"a\"", 15, ",") + ") + f(" + Repeat("\"a\"", 14, ",") + ")", kErrTooManyResults},
  };
  for (const ErrorCase& c : cases) {
    Eval(c.text);
    EXPECT_EQ(in_.errorCode, c.code) << c.text;
  }
}

TEST_F(EvaluatorTest, VariablesReadByTheirType) {
  struct TypeCase {
    TypeCode type;
    std::vector<unsigned char> bytes;
    double value;
  };
  // The bytes sit at the edge of each range to show signedness. CHAR is signed, so 200 reads as
  // 200 - 256 = -56. UINT, WORD, MEMORY and POINTER are unsigned, whereas a UINT64 with all bits
  // set reads as -1.
  const TypeCase cases[] = {
      {CHAR, Bytes(uint8_t{200}), -56},
      {INT, Bytes(int32_t{-5}), -5},
      {UINT, Bytes(uint32_t{0xFFFFFFFF}), 4294967295.0},
      {WORD, Bytes(uint16_t{0xFFFF}), 65535},
      {FLOAT, Bytes(1.5f), 1.5},
      {DOUBLE, Bytes(2.25), 2.25},
      {INT64, Bytes(int64_t{1} << 40), 1099511627776.0},
      {UINT64, Bytes(~uint64_t{0}), -1},
      {MEMORY, Bytes(uint32_t{0xFFFFFFFF}), 4294967295.0},
      {POINTER, Bytes(uint32_t{0x80000000}), 2147483648.0},
  };
  int index = 0;
  for (const TypeCase& c : cases) {
    // A new name per case, because the earlier variables remain declared in the same interpreter.
    const std::string name = "v" + std::to_string(index++);
    Variable(name, c.type, c.bytes);
    // Read as an operand, alone and negated, since a lone name must give the same value as one
    // inside a larger expression.
    EXPECT_DOUBLE_EQ(Eval(name + " + 0"), c.value) << name;
    EXPECT_DOUBLE_EQ(Eval(name), c.value) << name;
    EXPECT_DOUBLE_EQ(Eval("-" + name), -c.value) << name;
    EXPECT_EQ(in_.errorCode, 0) << name;
    EXPECT_EQ(in_.stringResult, 0u) << name;
  }
  Routine("sub");
  EXPECT_EQ(Eval("sub + 1"), 1);  // a label has no storage
}

TEST_F(EvaluatorTest, ConstantReferencesAndNamedValuesReadUnsigned) {
  in_.namedConsts.Set("MY_VAL", 42);
  // Stored as -1 but read as an unsigned 32-bit number, so @all gives 2^32 - 1 = 4294967295. The
  // lookups below also show that letter case is ignored.
  in_.namedConsts.Set("ALL", -1);
  const NumberCase cases[] = {
      {"\xFE\xE0\xEC", 2147483648.0},
      {"\xFE\xE0\xEC + 1", 2147483649.0},
      {"\xFE\xFF\xE1", static_cast<double>(in_.constTable[497])},
      {"@my_val", 42},
      {"@My_Val+1", 43},
      {"@all", 4294967295.0},
  };
  for (const NumberCase& c : cases) {
    EXPECT_DOUBLE_EQ(Eval(c.text), c.value) << c.text;
    EXPECT_EQ(in_.errorCode, 0) << c.text;
  }
}

TEST_F(EvaluatorTest, CallsReceiveTheirArgumentsWithKinds) {
  Routine("f");
  Routine("lib", true);
  Answer(INT, Bytes(int32_t{7}));
  struct CallCase {
    std::string text;
    uint16_t opcode;
    std::vector<std::string> args;
    std::vector<ArgKind> kinds;
  };
  // Arguments arrive as text. Constant arithmetic is worked out first, so 2+3 arrives as "5",
  // while -b stays an unevaluated expression and a plain name such as x is passed on even though
  // it is not declared. Whole numbers print without decimals, but 4294967296, beyond 32 bits, gets
  // sixteen. Routine calls carry the routine's name as args[0]; a command's list starts with its
  // first real argument.
  const CallCase cases[] = {
      {"f(x, 1.5, 2)", Opcode::OP_CALL_SUB, {"f", "x", "1.5000000000000000", "2"},
       {ARG_NAME, ARG_NAME, ARG_NUMBER, ARG_NUMBER}},
      {"f(a, -b)", Opcode::OP_CALL_SUB, {"f", "a", "-b"}, {ARG_NAME, ARG_NAME, ARG_EXPRESSION}},
      {"f()", Opcode::OP_CALL_SUB, {"f"}, {ARG_NAME}},
      {"f (\"hi\", -3, 2+3)", Opcode::OP_CALL_SUB, {"f", "\"hi\"", "-3", "5"},
       {ARG_NAME, ARG_STRING, ARG_NUMBER, ARG_NUMBER}},
      {"lib(1)", Opcode::OP_CALL_LIBRARY_FUNCTION, {"lib", "1"}, {ARG_NAME, ARG_NUMBER}},
      {Op(kFakeCommand) + "(\"s\", 4294967296)", kFakeCommand, {"\"s\"", "4294967296.0000000000000000"},
       {ARG_STRING, ARG_NUMBER}},
      {Op(kFakeCommand) + "()", kFakeCommand, {}, {}},
  };
  for (const CallCase& c : cases) {
    EXPECT_EQ(Eval(c.text), 7) << c.text;
    EXPECT_EQ(in_.errorCode, 0) << c.text;
    // Must be an ASSERT, as calls[0] is read next. One entry is right although Eval may run the
    // text twice, because Prepare empties the list in between.
    ASSERT_EQ(in_.calls.size(), 1u) << c.text;
    EXPECT_EQ(in_.calls[0].opcode, c.opcode) << c.text;
    EXPECT_EQ(in_.calls[0].args, c.args) << c.text;
    EXPECT_EQ(in_.calls[0].kinds, c.kinds) << c.text;
  }

  // The inner call runs first and returns 7, which becomes the outer call's argument. The outer
  // call returns 7 too, and 7 * 2 is 14. Hence calls[1] is the outer one.
  EXPECT_EQ(Eval("f(f(2)) * 2"), 14);
  ASSERT_EQ(in_.calls.size(), 2u);
  EXPECT_EQ(in_.calls[1].args, (std::vector<std::string>{"f", "7"}));
}

TEST_F(EvaluatorTest, CallResultsReadByResultType) {
  Routine("f");
  const struct {
    int32_t resultType;
    std::vector<unsigned char> bytes;
    // Unlike variables, UINT and POINTER results are read as signed: 0xFFFFFFFF gives -1 here but
    // 4294967295 from a UINT variable. A call without a result counts as 0 and raises no error.
    double value;
  } cases[] = {
      {INT, Bytes(int32_t{-7}), -7},
      {UINT, Bytes(uint32_t{0xFFFFFFFF}), -1},
      {DOUBLE, Bytes(2.5), 2.5},
      {FLOAT, Bytes(0.25f), 0.25},
      {POINTER, Bytes(int32_t{-2}), -2},
      {INT64, Bytes(int64_t{1} << 40), 1099511627776.0},
      {UINT64, Bytes(~uint64_t{0}), -1},
      {kNoResult, {}, 0},
  };
  for (const auto& c : cases) {
    Answer(c.resultType, c.bytes);
    EXPECT_DOUBLE_EQ(Eval("f() + 0"), c.value) << c.resultType;
    EXPECT_DOUBLE_EQ(Eval("f"), c.value) << c.resultType;
    EXPECT_EQ(in_.errorCode, 0) << c.resultType;
  }

  Answer(STRING, TextBytes("ok"));
  Eval("f() + \"!\"");
  EXPECT_EQ(in_.stringResult, 1u);
  EXPECT_EQ(Scratch(), "ok!");
  // The joined text is compared inside the expression, so the outcome is a number again and the
  // string flag must be back at 0.
  EXPECT_EQ(Eval("f(\"x\") = \"ok\""), 1);
  EXPECT_EQ(in_.stringResult, 0u);
}

TEST_F(EvaluatorTest, SingleNameCallsTheRoutineThroughNestedArgs) {
  Routine("f");
  Answer(INT, Bytes(int32_t{9}));
  // A routine's name needs no brackets to be called. The sign, surrounding brackets and spaces
  // must not hide that the expression is a single name.
  const NumberCase cases[] = {{"f", 9}, {"-f", -9}, {"(f)", 9}, {" f ", 9}};
  for (const NumberCase& c : cases) {
    EXPECT_EQ(Eval(c.text), c.value) << c.text;
    ASSERT_EQ(in_.calls.size(), 1u) << c.text;
    EXPECT_EQ(in_.calls[0].opcode, Opcode::OP_CALL_SUB) << c.text;
    EXPECT_EQ(in_.calls[0].args[0], "f") << c.text;
    EXPECT_EQ(in_.nestedArgs->opcode, Opcode::OP_CALL_SUB) << c.text;
  }
  Answer(STRING, TextBytes("text"));
  Eval("f");
  EXPECT_EQ(in_.stringResult, 1u);
  EXPECT_EQ(Scratch(), "text");
}

TEST_F(EvaluatorTest, CallFailuresAndOversizedArguments) {
  Routine("f");
  Answer(INT, Bytes(int32_t{1}));
  // An argument may have up to 255 characters, and a string's two quotes count: 253 + 2 fits, 254
  // + 2 does not. 1.0e300 is short in the source but is written out in full as an argument, with
  // 301 digits before the point.
  const ErrorCase cases[] = {
      {"f(\"" + std::string(253, 'x') + "\")", 0},
      {"f(\"" + std::string(254, 'x') + "\")", kErrGeneral},
      {"f(1.0e300)", kErrGeneral},
      {"f(" + std::string(255, 'y') + ")", 0},
      {"f(" + std::string(256, 'y') + ")", kErrGeneral},
  };
  for (const ErrorCase& c : cases) {
    Eval(c.text);
    EXPECT_EQ(in_.errorCode, c.code) << c.text.substr(0, 20);
  }
  // Set after the table because it stays on for the rest of the test. The handler's own code must
  // come through unchanged, and the pending "1 +" must not leak into the value.
  in_.failWith = kErrFileNotOpen;
  EXPECT_EQ(Eval("1 + f(1)"), 0);
  EXPECT_EQ(in_.errorCode, kErrFileNotOpen);
}

TEST_F(EvaluatorTest, NestedEvaluationsKeepTheOuterOnesState) {
  Routine("f");
  // Gives 101 * 2 = 202. It contains groups of its own, so it needs slots while the outer
  // expression still holds some.
  in_.nestedExpression = "(100 + 1) * (2 + 0)";
  // (1+2) and (3+4) sit in slots on both sides of the call.
  EXPECT_EQ(Eval("(1+2) * f() + (3+4)"), 3 * 202 + 7);
  EXPECT_EQ(in_.errorCode, 0);

  Symbol* a = Declare("a[5]", INT);
  // Each element holds its own index, so a wrong index changes the sum. With i = 2 the expression
  // below reads a[3], a[4] and a[1]: 3 * 10 + 4 - 1 = 33.
  for (int32_t i = 0; i < 5; ++i) std::memcpy(a->base + 4 * i, &i, sizeof i);
  Variable("i", INT, Bytes(int32_t{2}));
  // Each index is evaluated while the outer group's operands are pending.
  EXPECT_EQ(Eval("a[i+1] * 10 + a[i*2] - a[i-1]"), 30 + 4 - 1);
  EXPECT_EQ(in_.errorCode, 0);
}

// Random bytes as an expression end in a value or an error code, the same
// on every run; the sanitizer build checks that nothing is overrun.
TEST_F(EvaluatorTest, RandomBytesEndInAValueOrAnError) {
  // No real command may run from random text: every opcode is the fake.
  for (Handler& handler : in_.handlerTable) handler = &TestInterpreter::FakeHandler;
  Answer(INT, Bytes(int32_t{3}));
  Routine("f");
  Variable("n", INT, Bytes(int32_t{4}));
  Variable("s", STRING, TextBytes("str"));
  Declare("a[3]", INT);
  in_.namedConsts.Set("K", 5);

  // Half the characters come from this set of digits, operators, brackets and letters of the
  // declared names, so that many texts get past the first character or two instead of failing at
  // once.
  const std::string favoured = "0123456789.&xhH+-*/%^|=<>~,()\"@#[]afns $!_\t\xFE\xFF\xE0\xE2\xEC";
  // The C++ standard fixes this generator's sequence for a given seed, so a round number in a
  // failure message leads back to the same text. Plain remainders keep that true, as the library's
  // distributions may differ between implementations.
  std::mt19937 random(20240611);
  for (int round = 0; round < 50000; ++round) {
    std::string text(random() % 48, ' ');
    for (char& c : text) {
      // The range is 1 to 255: a zero byte would end the text early, since Eval passes it on as a
      // C string.
      c = random() % 2 == 0 ? favoured[random() % favoured.size()] : static_cast<char>(1 + random() % 255);
    }
    const double first = Eval(text);
    const uint8_t firstError = in_.errorCode;
    if (firstError != 0) {
      EXPECT_EQ(first, 0) << round;
      EXPECT_EQ(in_.stringResult, 0u) << round;
    }
    // The repeat shows whether the first evaluation left something behind that changes the next.
    // The fake handlers write to no variable, so the same text must give the same answer.
    const double second = Eval(text);
    EXPECT_EQ(in_.errorCode, firstError) << round;
    // NaN never equals itself, so such a result is left to the error check above.
    if (!std::isnan(first)) {
      EXPECT_EQ(second, first) << round;
    }
  }
}

}  // namespace
}  // namespace linerun
