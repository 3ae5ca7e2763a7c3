/*
 * Answers the questions through Win32 attributes and handles, and reads standard input through the
 * C runtime's descriptor. Reasons come from the thread's last error, which MessageOf turns into
 * text, so a failure is reported before another call can overwrite it. File identity goes through
 * Identify, which holds each path open just long enough to query it.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "platform/file_questions.h"

namespace linerun::platform {
namespace {

// The system's text for an error code, without its closing line end.
std::string MessageOf(DWORD error) {
  char text[512];
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                      0, text, sizeof text, nullptr);
  // FormatMessageA returns 0 when it fails, which leaves this empty and leads to the numeric
  // fallback below.
  std::string message(text, length);
  // For example, "Access is denied.\r\n" loses its LF, CR and period and becomes "Access is
  // denied".
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' ' ||
                              message.back() == '.')) {
    message.pop_back();
  }
  if (message.empty()) message = "error " + std::to_string(error);
  return message;
}

// Identity of an existing file or directory, through links.
bool Identify(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  // FILE_FLAG_BACKUP_SEMANTICS opens directories too; no access is asked,
  // only the file's identity.
  HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool ok = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  return ok;
}

}  // namespace

std::string LastFailureReason() { return MessageOf(GetLastError()); }

std::string ReadFailureReason(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return LastFailureReason();
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return "is a directory";
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastFailureReason();
  // A device name such as NUL can open successfully too; the handle's type tells it from a file on
  // disk.
  const bool isFile = GetFileType(file) == FILE_TYPE_DISK;
  CloseHandle(file);
  if (!isFile) return "not a regular file";
  return "could not be read to its end";
}

bool SameFile(const std::string& first, const std::string& second) {
  BY_HANDLE_FILE_INFORMATION one, two;
  if (!Identify(first, one) || !Identify(second, two)) return false;
  // The file index is one 64-bit number in two halves, unique only within its volume.
  return one.dwVolumeSerialNumber == two.dwVolumeSerialNumber && one.nFileIndexHigh == two.nFileIndexHigh &&
         one.nFileIndexLow == two.nFileIndexLow;
}

bool IsDirectory(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would pass
  // as a directory.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool ReadStandardInput(std::vector<unsigned char>& bytes) {
  // Bytes as they are: no line-end translation of text mode.
  const int fd = _fileno(stdin);
  const int previous = _setmode(fd, _O_BINARY);
  unsigned char chunk[1 << 16];
  bool ok = true;
  for (;;) {
    const int got = _read(fd, chunk, sizeof chunk);
    if (got < 0) ok = false;
    // End of input (0) and an error (-1) both leave the loop here, so the mode is put back either
    // way; chunks already appended stay in bytes.
    if (got <= 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  if (previous != -1) _setmode(fd, previous);
  return ok;
}

}  // namespace linerun::platform
