#pragma once
#include "CString.h"
#include <functional>

// Messages and questions from data, calculation and document code. The program shows them
// as message boxes; tests and batch runs install an answerer that never blocks.
enum class MsgKind { Information, Warning, Critical, Question };

// Answers: true for Yes/OK. The answerer receives the title and the text.
using MessageAnswerer = std::function<bool(MsgKind kind, const CString& title, const CString& text)>;

void setMessageAnswerer(MessageAnswerer answerer);  // empty: back to message boxes
CString gMsgGetTitle();                              // "Brindlewharf 2025"
void gMsgInformation(const CString& text);
void gMsgWarning(const CString& text);
// A warning with a title of its own in place of the program's title.
void gMsgWarning(const CString& text, const CString& title);
void gMsgCritical(const CString& text);
bool gMsgQuestion(const CString& text);              // true for Yes
// Information and questions with a title of their own, like the warning above.
void gMsgInformation(const CString& text, const CString& title);
bool gMsgQuestion(const CString& text, const CString& title);
// Whether an answerer is installed (tests, batch): then nothing may block.
bool hasMessageAnswerer();
