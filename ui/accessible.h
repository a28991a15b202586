#pragma once

// Makes our own widgets readable by screen readers: installs, once, the factory that gives the
// amount fields, the radio group and the link their accessibility interfaces. Widgets whose
// interface a screen reader needs call it when they are created; calling it again does nothing.
void InstallAccessibility();
