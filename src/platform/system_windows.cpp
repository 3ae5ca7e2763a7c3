// Clocks, starting programs and documents, and dialog boxes on Windows.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/sandbox.h"
#include "platform/system.h"

namespace linerun::platform {
namespace {

bool LooksLikeUrl(const std::string& text) {
  const size_t colon = text.find(':');
  // "C:\..." is a drive, not a scheme: schemes have two letters at least.
  if (colon == std::string::npos || colon < 2) return false;
  for (size_t i = 0; i < colon; ++i) {
    const char c = text[i];
    const bool schemeChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            c == '+' || c == '-' || c == '.';
    if (!schemeChar) return false;
  }
  return true;
}

bool EndsWithNoCase(const std::string& text, const char* suffix) {
  const size_t length = std::strlen(suffix);
  return text.size() >= length && lstrcmpiA(text.c_str() + text.size() - length, suffix) == 0;
}

bool IsProgram(const std::string& file) { return EndsWithNoCase(file, ".exe") || EndsWithNoCase(file, ".com"); }

// One word of a command line, quoted so that the C runtime of the started
// program splits it back into the same word.
void AppendQuoted(std::string& line, const std::string& word) {
  if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos) {
    line += word;
    return;
  }
  line += '"';
  size_t backslashes = 0;
  for (const char c : word) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count double only before a quote.
    line.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, '\\');
  line += '"';
}

std::string CommandLine(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty()) line += ' ';
    AppendQuoted(line, word);
  }
  return line;
}

// A program is started directly, with exactly these arguments.
bool StartProgram(const std::string& file, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{file};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::string line = CommandLine(words);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(file.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

// Documents and URLs go to the program the shell has for them.
bool OpenWithShell(const std::string& file, const std::vector<std::string>& arguments) {
  const std::string parameters = CommandLine(arguments);
  const HINSTANCE result = ShellExecuteA(nullptr, "open", file.c_str(), arguments.empty() ? nullptr : parameters.c_str(),
                                         nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

void WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) || written == 0) return;
    bytes.remove_prefix(written);
  }
}

// One line typed on the console without its line end; false at end of input.
bool ReadConsoleLine(HANDLE input, std::string& line) {
  line.clear();
  char c = 0;
  DWORD got = 0;
  for (;;) {
    if (!ReadFile(input, &c, 1, &got, nullptr) || got == 0) return !line.empty();
    if (c == '\n') return true;
    if (c != '\r') line.push_back(c);
  }
}

}  // namespace

LocalClock LocalNow() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

int64_t SecondsSinceEpoch() { return static_cast<int64_t>(_time64(nullptr)); }

bool StartDetached(const std::string& file, const std::vector<std::string>& arguments) {
  if (file.empty() || InSandbox()) return false;
  const DWORD attributes = GetFileAttributesA(file.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (!exists && !LooksLikeUrl(file)) return false;
  const bool directory = exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  if (exists && !directory && IsProgram(file)) return StartProgram(file, arguments);
  return OpenWithShell(file, arguments);
}

int ShowDialogBox(std::string_view caption, std::string_view text, int32_t style) {
  const std::string captionText(caption);
  const std::string bodyText(text);
  // 0, or -1 under some emulations of the system, when no box could be shown.
  const int answer = MessageBoxA(nullptr, bodyText.c_str(), captionText.c_str(), static_cast<UINT>(style));
  return answer > 0 ? answer : 0;
}

// Where no dialog box can be shown: the console the program runs in, as
// on other platforms' terminals.
int AskOnTerminal(std::string_view caption, std::string_view text, std::string_view prompt,
                  const std::function<int(std::string_view)>& choose, int fallback) {
  if (InSandbox()) return fallback;
  std::string shown(caption);
  shown.append("\r\n").append(text).append("\r\n");
  HANDLE input = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
  HANDLE output = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  DWORD mode = 0;
  if (input == INVALID_HANDLE_VALUE || output == INVALID_HANDLE_VALUE || !GetConsoleMode(input, &mode)) {
    if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
    if (output != INVALID_HANDLE_VALUE) CloseHandle(output);
    std::string report(caption);
    report.append("\n").append(text).append("\n");
    std::fwrite(report.data(), 1, report.size(), stderr);
    std::fflush(stderr);
    return fallback;
  }
  WriteAll(output, shown);
  std::string line;
  int answer = 0;
  while (answer == 0) {
    WriteAll(output, prompt);
    if (!ReadConsoleLine(input, line)) {
      WriteAll(output, "\r\n");
      answer = fallback;
    } else {
      answer = choose(line);
    }
  }
  CloseHandle(input);
  CloseHandle(output);
  return answer;
}

}  // namespace linerun::platform
