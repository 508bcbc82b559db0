#include "tools/pagegen/GeneratePageCode.h"

#include "tools/pagegen/GenInterface.h"
#include "tools/pagegen/GenInterfaceStep.h"
#include "tools/pagegen/Yaml.h"

bool GeneratePageCode(const PageCodePaths& paths)
{
    Yaml reader;
    // A description that failed to load is reported by the reader; page code from a part of
    // it would silently lose parameters.
    if (!reader.Load(paths.mDescription))
        return false;
    GenInterface gen;
    gen.DoBoxes(reader);
    // The walk has named each error with its line.
    if (gen.ErrorCount() > 0)
        return false;
    return gen.WriteFiles(paths);
}

bool GeneratePageCode()
{
    return GeneratePageCode(
        {gsYamlPath, gsTemplateCppPath, gsTemplateHPath, gsPageCppPath, gsPageHPath});
}
