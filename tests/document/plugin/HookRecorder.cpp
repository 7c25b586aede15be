#include "HookRecorder.h"
#include <string>

namespace {
std::vector<std::string>& list()
{
    static std::vector<std::string> calls;
    return calls;
}
} // namespace

void HookRecorder::record(int province, const char* hook)
{
    list().push_back(std::to_string(province) + ":" + hook);
}

std::vector<std::string> HookRecorder::calls() { return list(); }
void HookRecorder::clear() { list().clear(); }
