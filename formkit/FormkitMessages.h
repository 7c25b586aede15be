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
void gMsgCritical(const CString& text);
bool gMsgQuestion(const CString& text);              // true for Yes
