#include "NetTemplates.h"
#include <QtGlobal>
#include <mutex>

static void registerNetResources() { Q_INIT_RESOURCE(net); }

void EnsureNetTemplates()
{
    static std::once_flag once;
    std::call_once(once, registerNetResources);
}
