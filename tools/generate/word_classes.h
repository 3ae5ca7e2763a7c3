#pragma once
#include <string>
#include <vector>

// The words of the language sorted into the classes that editors colour
// differently, all taken from the tool's keyword table, the engine's type
// table and the constant table.
namespace linerun::generate {

struct WordClasses {
  std::vector<std::string> control;       // IF, FOR, GOTO, SUB, RETURN ...
  std::vector<std::string> declarations;  // DIM, CONST, DECLARE, TYPE ...
  std::vector<std::string> builtins;      // every other keyword: functions and commands
  std::vector<std::string> types;         // INT, STRING, FILE ...
  std::vector<std::string> constants;     // constant names, without the @
};

// Throws std::runtime_error when a word the classes name is no keyword, so
// a renamed keyword cannot silently lose its colour.
WordClasses ClassifyWords();

}  // namespace linerun::generate
