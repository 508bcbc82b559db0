// The page-code generator's hook prepares its five paths at step 4 and nothing else.
#include "tamsel/PathHelpers.h"
#include "tools/pagegen/GenInterfaceStep.h"

#include <gtest/gtest.h>

TEST(GenInterfaceStep, SetsTheFivePathsAtStepFourOnly)
{
    // The base path is a full program path; the four page and template paths expected at step 4
    // are built in its folder, /opt/tamsel/bin/.
    SetBasePath("/opt/tamsel/bin/Tamsel");
    // These steps run before step 4, while the paths are still empty, so an empty path shows that
    // the step set nothing.
    for (int step : {0, 1, 2, 3, 5, 6, 7}) {
        GenInterfaceStep(nullptr, step);
        EXPECT_TRUE(gsYamlPath.empty()) << step;
        EXPECT_TRUE(gsPageHPath.empty()) << step;
    }
    GenInterfaceStep(nullptr, 4);
    // The YAML path stays relative; only the other four paths come from the base path's folder.
    EXPECT_EQ("../Src/Tamsel.Yaml", gsYamlPath);
    EXPECT_EQ("/opt/tamsel/bin/TemplatePage.cpp", gsTemplateCppPath);
    EXPECT_EQ("/opt/tamsel/bin/TemplatePage.h", gsTemplateHPath);
    EXPECT_EQ("/opt/tamsel/bin/TamselPage.cpp", gsPageCppPath);
    EXPECT_EQ("/opt/tamsel/bin/TamselPage.h", gsPageHPath);
}
