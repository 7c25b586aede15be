#pragma once

// Marks the library as the Alberta plug-in. The program reaches the plug-in only through
// GetTaxManager; nothing constructs this class.
class __attribute__((visibility("default"))) Prov01Module {
public:
    Prov01Module();
};
