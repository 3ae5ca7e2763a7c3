#pragma once
// A run with no effect beyond its working directory, for the engine's
// fuzzing harness: once entered (it cannot be left), no process is
// started, no sound is played, no library is loaded, no message box asks
// on the terminal, and no file whose name holds a path separator is
// opened, copied, removed, made or listed. Outside a sandbox nothing here
// changes what any call does.
namespace linerun::platform {

void EnterSandbox();
bool InSandbox();
// Whether the file system may be reached by this name: always outside a
// sandbox; inside one, only for a bare name (no '/' or '\').
bool NameAllowed(const char* name);

}  // namespace linerun::platform
