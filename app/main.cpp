#include "app/application.h"
#include "app/error_box.h"
#include "app/theme.h"
#include "core/fpu.h"
#include "ui/pl.h"

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    // After the application object: nothing it loads may leave the FPU in another mode.
    EnsureExtendedPrecision();
    ApplyTheme(app);
    InstallErrorBox();
    TPl window;
    window.show();
    return app.exec();
}
