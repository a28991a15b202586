#pragma once

// Makes our own widgets readable by screen readers: installs, once, the factory that gives the
// amount fields, the radio group, the speed buttons and the link their accessibility
// interfaces. The program calls it at start, before it creates a widget (the widgets do not know
// their interfaces); calling it again does nothing.
void InstallAccessibility();
