#pragma once

// The program: start-up, then the batch calculation or the main window's event loop.
int ReturnStudioMain(int& argc, char** argv);
