#pragma once

// Marks the library as the Saskatchewan plug-in. The program reaches the plug-in only through
// GetTaxManager; nothing constructs this class.
class __attribute__((visibility("default"))) Prov12Module {
public:
    Prov12Module();
};
