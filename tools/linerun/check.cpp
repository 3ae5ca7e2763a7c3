#include "linerun/check.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "linerun/check_model.h"
#include "linerun/lister.h"
#include "linerun/source_chars.h"
#include "linerun/tokenizer.h"
#include "platform/platform.h"

namespace linerun::tool {
namespace {

using check::Findings;
using check::Program;

// The order here shows in the output: findings at the same line and column stay in the order their
// families ran.
constexpr void (*kFamilies[])(const Program&, Findings&) = {
    check::CheckBlocks, check::CheckLabels, check::CheckForeignForms,
    check::CheckNames,  check::CheckExpressions,
};

constexpr int kUsageError = 2;

constexpr const char* kCheckUsage =
    "usage: linerun check FILE...\n"
    "Checks programs without running them; prints FILE:LINE:COL: error|warning: message,\n"
    "the line and a caret on standard error. Exit status 1 when there is an error.\n";

std::string_view SourceLineAt(std::string_view source, int number) {
  source = WithoutByteOrderMarks(source);
  size_t start = 0;
  for (int line = 1; line < number && start <= source.size(); ++line) {
    const size_t newline = source.find('\n', start);
    if (newline == std::string_view::npos) return {};
    start = newline + 1;
  }
  if (start > source.size()) return {};
  size_t end = source.find('\n', start);
  if (end == std::string_view::npos) end = source.size();
  if (end > start && source[end - 1] == '\r') --end;
  return source.substr(start, end - start);
}

}  // namespace

std::vector<Diagnostic> CheckSource(std::string_view file, std::string_view source) {
  const Program program = check::BuildProgram(source);
  Findings findings;
  for (auto family : kFamilies) family(program, findings);
  std::vector<Diagnostic> diagnostics;
  diagnostics.reserve(findings.size());
  for (const check::Finding& finding : findings) {
    // A finding holds an index into program.lines and a column counted from 0; a diagnostic holds
    // the source line number and a column counted from 1.
    diagnostics.push_back({std::string(file), program.lines[finding.line].number,
                           static_cast<int>(finding.column) + 1, finding.severity,
                           finding.message});
  }
  std::stable_sort(diagnostics.begin(), diagnostics.end(),
                   [](const Diagnostic& a, const Diagnostic& b) {
                     return a.line != b.line ? a.line < b.line : a.column < b.column;
                   });
  return diagnostics;
}

std::string FormatDiagnostic(const Diagnostic& diagnostic, std::string_view source_line) {
  std::string out = diagnostic.file + ":" + std::to_string(diagnostic.line) + ":" +
                    std::to_string(diagnostic.column) + ": " +
                    (diagnostic.severity == Severity::Error ? "error" : "warning") + ": " +
                    diagnostic.message + "\n";
  out.append(source_line);
  out += '\n';
  // Tabs are kept so that the caret lines up however the terminal sets
  // them; the continuation bytes of a UTF-8 character take no column.
  const size_t column = static_cast<size_t>(diagnostic.column - 1);
  // For a tab, a two-byte character and "=", a diagnostic at byte column 4 copies the tab, writes
  // one space for the character and puts the caret under "=". A column beyond the text puts the
  // caret just after it.
  for (size_t i = 0; i < column && i < source_line.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(source_line[i]);
    if (c == '\t') {
      out += '\t';
    } else if ((c & 0xC0) != 0x80) {
      out += ' ';
    }
  }
  out += "^\n";
  return out;
}

int RunCheckCommand(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::fputs(kCheckUsage, stderr);
    return kUsageError;
  }
  // All arguments are looked at before a file is read, so a help request or an unknown option
  // after some file names still stops the run. A lone "-" counts as a file name.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::fputs(kCheckUsage, stdout);
      return 0;
    }
    if (arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "linerun: unknown option %s\n%s", arg.c_str(), kCheckUsage);
      return kUsageError;
    }
  }
  int status = 0;
  for (const std::string& path : args) {
    std::vector<unsigned char> bytes;
    if (!platform::ReadFile(path, bytes)) {
      std::fprintf(stderr, "linerun: cannot read %s\n", path.c_str());
      // An unreadable file makes the run fail, but the remaining files are still checked.
      status = 1;
      continue;
    }
    std::string source(bytes.begin(), bytes.end());
    // Tokenised text is checked as its listing, which keeps its lines.
    if (HoldsTokens(source)) source = List(source);
    for (const Diagnostic& diagnostic : CheckSource(path, source)) {
      const std::string text = FormatDiagnostic(diagnostic, SourceLineAt(source, diagnostic.line));
      // Written by length, so a zero byte in the source line does not cut the output short.
      std::fwrite(text.data(), 1, text.size(), stderr);
      if (diagnostic.severity == Severity::Error) status = 1;
    }
  }
  return status;
}

}  // namespace linerun::tool
