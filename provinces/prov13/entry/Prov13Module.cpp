#include "Prov13Module.h"

Prov13Module::Prov13Module() = default;
