#pragma once

// Marks the library as the Manitoba plug-in. The program reaches the plug-in only through
// GetTaxManager; nothing constructs this class.
class __attribute__((visibility("default"))) Prov03Module {
public:
    Prov03Module();
};
