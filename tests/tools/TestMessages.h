#pragma once
#include "FormkitMessages.h"
#include <deque>
#include <vector>

// Answers every message without blocking and records what was asked.
class TestMessages {
public:
    struct Entry {
        MsgKind kind;
        CString text;
        CString title;
    };
    static void install();
    static void clear();
    static const std::vector<Entry>& seen();
    // Answers for the next questions, in order; without one a question gets No.
    static void queueAnswer(bool yes);
};
