#pragma once

// Marks the library as the Yukon plug-in. The program reaches the plug-in only
// through GetTaxManager; nothing constructs this class.
class __attribute__((visibility("default"))) Prov13Module {
public:
    Prov13Module();
};
