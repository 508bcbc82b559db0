#include "tools/pagegen/GeneratePageCode.h"

#include "framework/Latin1.h"
#include "tools/pagegen/GenInterface.h"
#include "tools/pagegen/GenInterfaceStep.h"
#include "tools/pagegen/Yaml.h"

bool GeneratePageCode(const PageCodePaths& paths)
{
    Yaml reader;
    // A description that failed to load is reported by the reader; page code from a part of
    // it would silently lose parameters.
    if (!reader.Load(Latin1ToWx(paths.mDescription)))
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
    return GeneratePageCode({WxToLatin1(gsYamlPath), WxToLatin1(gsTemplateCppPath),
                             WxToLatin1(gsTemplateHPath), WxToLatin1(gsPageCppPath),
                             WxToLatin1(gsPageHPath)});
}
