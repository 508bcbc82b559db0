// The program: keeps its own arguments as bytes (single-byte text), then runs the toolkit
// with TheApp.
#include "app/TheApp.h"
#include "framework/CommandLineStore.h"

#include <wx/app.h>

wxIMPLEMENT_APP_NO_MAIN(TheApp);

int main(int argc, char** argv)
{
    SetProgramArguments(argc, argv);
    return wxEntry(argc, argv);
}
