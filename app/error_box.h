#pragma once

// Routes reported errors to a modal message box with the error icon, captioned with the
// application title. While one box is open, further reports are not shown.
void InstallErrorBox();
