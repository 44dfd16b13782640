#include "app/Startup.h"
#include "platform/Application.h"

// Every argument of the command line is ignored.
int main() {
    TApplication application;
    try {
        CreateForms();
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
