#pragma once

// Marks the library as the Nunavut plug-in. The program reaches the plug-in only
// through GetTaxManager; nothing constructs this class.
class __attribute__((visibility("default"))) Prov08Module {
public:
    Prov08Module();
};
