#include "tools/pagegen/GeneratePageCode.h"

#include "framework/FileIo.h"
#include "framework/Latin1.h"
#include "tools/pagegen/ByteText.h"
#include "tools/pagegen/GenInterface.h"
#include "tools/pagegen/GenInterfaceStep.h"
#include "tools/pagegen/Yaml.h"

bool GeneratePageCode(const PageCodePaths& paths)
{
    // The two page files in one place would leave the header alone there, the source lost.
    const std::string page = ResolvedPath(paths.mPageCpp);
    if (page == ResolvedPath(paths.mPageH)) {
        ReportLine(FormatBytes("Cannot write the page source and header to one file \"%s\"", {page}));
        return false;
    }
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
