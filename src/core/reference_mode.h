#pragma once

namespace linerun {

// Reference mode: every line runs from its text alone, and whatever the
// engine keeps of a line's decoded or compiled form stays unused. Runs with
// and without it must be identical in every byte they write, which is how
// those kept forms are proven. One switch for the whole engine, set before
// a program starts (LINERUN_REFERENCE=1) and read by every such cache.
bool ReferenceMode();
void SetReferenceMode(bool on);

}  // namespace linerun
