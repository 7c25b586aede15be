#pragma once

// Marks the library as the Ontario plug-in. The program reaches the plug-in only through
// GetTaxManager; nothing constructs this class.
class __attribute__((visibility("default"))) Prov09Module {
public:
    Prov09Module();
};
