#pragma once
#include <string>
#include <string_view>
#include <vector>

// `linerun check`: static checks of source text, without running it. The
// diagnostics point at what the engine would stop on (errors) and at what
// would run differently from what the writer evidently meant (warnings).
namespace linerun::tool {

enum class Severity { Warning, Error };

struct Diagnostic {
  std::string file;
  int line = 0;    // 1-based source line
  int column = 0;  // 1-based byte column within the line
  Severity severity = Severity::Warning;
  std::string message;
};

// Checks one source text; `file` only labels the diagnostics. They come in
// order of line and column.
std::vector<Diagnostic> CheckSource(std::string_view file, std::string_view source);

// "FILE:LINE:COL: error|warning: message", the source line and a caret under
// the column, each ending in a newline.
std::string FormatDiagnostic(const Diagnostic& diagnostic, std::string_view source_line);

// `linerun check FILE...`: prints the diagnostics of every file on standard
// error, as compilers do. Returns 1 when there is an error (or a file cannot
// be read), 0 otherwise, 2 for a usage error.
int RunCheckCommand(const std::vector<std::string>& args);

}  // namespace linerun::tool
