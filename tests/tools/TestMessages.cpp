#include "TestMessages.h"

namespace {
std::vector<TestMessages::Entry>& entries()
{
    static std::vector<TestMessages::Entry> e;
    return e;
}
std::deque<bool>& answers()
{
    static std::deque<bool> a;
    return a;
}
} // namespace

void TestMessages::install()
{
    setMessageAnswerer([](MsgKind kind, const CString& title, const CString& text) {
        entries().push_back({kind, text, title});
        if (kind != MsgKind::Question)
            return true;
        if (answers().empty())
            return false;
        bool a = answers().front();
        answers().pop_front();
        return a;
    });
}

void TestMessages::clear()
{
    entries().clear();
    answers().clear();
}

const std::vector<TestMessages::Entry>& TestMessages::seen() { return entries(); }
void TestMessages::queueAnswer(bool yes) { answers().push_back(yes); }
