#include "app/Startup.h"
#include "board/Unit1.h"
#include "console/Console.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        CreateForms();
        // The quiz master's console follows the board from now on; F9 shows it.
        console::Console console;
        Form1->OnConsoleKey = [&console](TObject*) { console.Toggle(); };
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
