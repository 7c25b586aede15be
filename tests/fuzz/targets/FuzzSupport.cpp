#include "FuzzSupport.h"
#include "FormkitMessages.h"
#include "FormkitPrompts.h"
#include "TddWebService.h"
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

void startProgram(int* argc, char*** argv)
{
    static QCoreApplication* app = nullptr;
    if (app)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own warnings about bad input (a JSON or URL it refuses) would flood
    // the fuzzer's output.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false;*.info=false");
    app = new QCoreApplication(*argc, *argv);
    setMessageAnswerer([](MsgKind, const CString&, const CString&) { return false; });
    // The one question a reader asks is a return's password: the seeds' protected
    // returns use this one.
    setTextAnswerer([](const CString&, const CString&, CString& out, bool) {
        out = CString(kSeedPassword);
        return true;
    });
    TddWebService::setPauseScale(0);
}

void broken(const char* target, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

} // namespace fuzzsupport
