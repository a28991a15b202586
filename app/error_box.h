#pragma once

// Routes reported errors to a modal message box with the error icon, captioned with the
// application title.
void InstallErrorBox();
