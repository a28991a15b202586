#pragma once

// Clocks and meters a benchmark reads from the kernel about its own process (Linux).

// Milliseconds since the kernel created this process, on CLOCK_BOOTTIME. The kernel keeps
// the start in clock ticks (10 ms at 100 Hz), so the figure may be up to one tick high
// unless the process was started just after a tick (see WaitForTickStart).
double MsSinceProcessStart();

// Sleeps until just after the next clock tick boundary, so that a process started right
// now has a start time the kernel reports almost exactly.
void WaitForTickStart();

// The peak resident set size of this process so far (VmHWM), in MiB; 0 if unknown.
double PeakResidentMib();
