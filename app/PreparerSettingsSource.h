#pragma once

class CT1AppConfig;

// Lets the return document read the preparer settings and filing values of this
// configuration (PreparerSettings). The configuration must outlive the installation; the
// main window installs its own and takes it away when it goes.
void InstallPreparerSettings(const CT1AppConfig* config);
// Takes the source away when it is still this configuration's.
void RemovePreparerSettings(const CT1AppConfig* config);
