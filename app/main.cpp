#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/DisplayCheck.h"

int main(int argc, char** argv) {
    ExitUnlessDisplayOpens(argc, argv);
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        CreateForms();
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
