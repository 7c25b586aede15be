#include "Prov02Module.h"

Prov02Module::Prov02Module() = default;
