#include "ValidationGroup.h"
#include <QString>

void ValidationGroup::AppendFormattedMessage(const char* format, const char* argument)
{
    messages.push_back(CString(QString::asprintf(format, argument)));
}

void ValidationGroup::AppendMessage(const char* text) { messages.push_back(CString(text)); }
