// The main block: creates the windows in their start-up order and runs the message loop.
#include "app/MainBlock.h"

#include "platform/Application.h"
#include "platform/HelpViewer.h"
#include "ui/Unit1.h"
#include "ui/Unit10.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

namespace tolvi {

void CreateWindows(bool withSplash) {
    auto& application = plat::TApplication::Instance();
    application.Initialize();
    if (withSplash) {
        // Made directly, not through CreateForm, so it never becomes the main window.
        Form10 = new TForm10();
        application.Own(Form10);
        Form10->Show();
        Form10->Update();
    }
    application.HelpFile.clear();
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    application.CreateForm(Form3);
    application.CreateForm(Form4);
    application.CreateForm(Form5);
    application.CreateForm(Form6);
    application.CreateForm(Form7);
    application.CreateForm(Form8);
    application.CreateForm(Form9);
    application.CreateForm(Form11);
    if (Form10) {
        Form10->Hide();
        application.Free(Form10);
        Form10 = nullptr;
    }
}

int RunGame() {
    auto& application = plat::TApplication::Instance();
    static plat::THelpViewer* viewer = nullptr;
    application.HelpViewer = [](const std::string& file) {
        if (!viewer) viewer = new plat::THelpViewer();
        viewer->ShowContents(file);
    };
    CreateWindows(true);
    application.Run();
    delete viewer;
    viewer = nullptr;
    return 0;
}

}  // namespace tolvi
