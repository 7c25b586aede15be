// The plug-in's only entry point. The loader resolves it by name, so it keeps C linkage and
// stays exported whatever the default symbol visibility of the build.
#include "NTTaxManager.h"

extern "C" __attribute__((visibility("default"))) CProvincialTaxManager* GetTaxManager()
{
    return new NTTaxManager;
}
