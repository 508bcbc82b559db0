#pragma once
// The "CLI" page and the program's access to its run parameters. The parameters
// themselves live in the display-free store (framework/CommandLineStore.h); the first use
// of any operation here creates the page (registered like every page) and the store.

#include "framework/BasePage.h"
#include "framework/ModuleStep.h"

class CommandLineStore;
class wxGrid;

class CommandLine : public BasePage
{
public:
    ~CommandLine() override;

    static CommandLine* Get();

    static wxString Param(const wxString& key);
    static void SetParam(const wxString& key, const wxString& value);
    static bool IsGeneratorMode();
    static bool IsValidatorMode();
    static bool IsUnattended();
    static bool IsVhdl();
    static bool HasHostUrl();
    // The store itself, for what no forward above asks (its refusal, problems and notes).
    static const CommandLineStore& Store();

    // Lays the page out in the frame's page book: a grid of the parameters as they are now.
    void BuildPage(GuiBuilder& S);

    wxGrid* mpGrid = nullptr;

private:
    CommandLine();
};

extern CommandLine* gpCommandLine;

// The command "Log: Command Line": the arguments to the debug log.
void LogArguments();
