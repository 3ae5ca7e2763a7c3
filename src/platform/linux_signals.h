#pragma once
// Shared by the Linux platform files: what must happen when a signal ends
// the process. Every function here is async-signal-safe.

namespace linerun::platform::internal {

// Makes every signal that would end the process (and SIGPIPE, see
// ending_signals_linux.cpp) give the terminal back and write out buffered
// output first. Installed once; signals the parent set to be ignored stay
// ignored.
void InstallEndingSignalHandlers();

// Ends the process as `signal` would, after the terminal got its mode
// back and what standard output holds was written.
[[noreturn]] void EndBySignal(int signal);

// Standard output (standard_output_linux.cpp): true while a flush writes;
// a signal then waits for the flush (see DeferSignal).
bool StandardOutputFlushing();
// Remembers a signal that arrived while a flush was writing: the flush
// ends the process when its current write returns.
void DeferSignal(int signal);
// Writes what standard output holds and is not yet written, with write(2).
void WritePendingOutputNow();

// Terminal (terminal_linux.cpp).
void RestoreKeyModeNow();
void ResetColorsNow();

}  // namespace linerun::platform::internal
