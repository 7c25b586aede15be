#pragma once
#include <string>
#include <vector>

// The hook calls of every test plug-in in the process, in call order, as "<code>:<hook>".
// A shared library of its own, so that all plug-ins and the test see one list.
namespace HookRecorder {
void record(int province, const char* hook);
std::vector<std::string> calls();
void clear();
} // namespace HookRecorder
