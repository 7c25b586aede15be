#include "Prov01Module.h"

Prov01Module::Prov01Module() = default;
