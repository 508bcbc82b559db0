#pragma once
// The module step hooks: each subsystem contributes one, and the main frame calls all of
// them, in one fixed order, for every step it broadcasts (4, 0, 1, 2, 3 while it builds its
// layout, 6 and 7 when it starts, 5 when it is destroyed). A hook ignores the steps that it
// does not serve; subsystems never call each other at start-up.

class TheFrame;

using ModuleStepHook = void (*)(TheFrame* frame, int step);

void AboutDialogStep(TheFrame* frame, int step);       // app/AboutDialog
void GenInterfaceStep(TheFrame* frame, int step);      // tools/pagegen/GenInterfaceStep
void TamselExtPageStep(TheFrame* frame, int step);     // tamsel/TamselExtPageStep
void TamselProgramPageStep(TheFrame* frame, int step); // tamsel/TamselProgramPageStep
void TamselGeneratorStep(TheFrame* frame, int step);   // tamsel/TamselGeneratorStep
void ValuesFileStep(TheFrame* frame, int step);        // framework/ValuesFileStep
void TgiClientTestImplStep(TheFrame* frame, int step); // tgi/TgiClientTestImplStep
void CommandLineStep(TheFrame* frame, int step);       // app/CommandLine
void ShuttleTgiStep(TheFrame* frame, int step);        // tgi/ShuttleTgiStep
