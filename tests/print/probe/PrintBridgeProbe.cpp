// print_bridge_probe: drives the Java report bridge in a process of its own, since a process
// holds one Java VM for good and each case needs a fresh one.
//
//   print_bridge_probe [--appdir DIR] [--classpath CP] [--jvmpath FILE] [--printheader 0|1]
//                      [--retpdf DIR] [--pdf DIR] [--xml DIR] STEP...
//
// Steps run in order; each answers with one line on standard output:
//   start                                         "start CODE"
//   report FILE SPOUSE MODE CATEGORY INSTANCE FLAGS OUTDIR
//                                                 "report CODE PDFPATH" (OUTDIR "-" for empty;
//                                                 PDFPATH "unchanged" when the maker named none)
//   jvmpath FILE | printheader 0|1                "set"
//   property NAME VALUE                           "property 0" when set in the running VM
//   vms                                           "vms COUNT" (JNI_GetCreatedJavaVMs)
#include "CT1AppConfig.h"
#include "JavaReportBridge.h"
#include "JavaSystemProperty.h"
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {
void say(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int usage(const QString& problem)
{
    std::fprintf(stderr, "print_bridge_probe: %s\n", problem.toUtf8().constData());
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Arguments as UTF-8 whatever the locale: the cases name folders with accents.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromUtf8(argv[i]);

    CT1AppConfig config;
    QString appFolder = QCoreApplication::applicationDirPath();
    int i = 0;
    const auto next = [&args, &i]() { return i < args.size() ? args.at(i++) : QString(); };
    while (i < args.size() && args.at(i).startsWith(QLatin1String("--"))) {
        const QString option = next();
        const QString value = next();
        if (option == QLatin1String("--appdir"))
            appFolder = value;
        else if (option == QLatin1String("--classpath"))
            config.m_JAVACLASSPATH = value;
        else if (option == QLatin1String("--jvmpath"))
            config.m_JVMPATH = value;
        else if (option == QLatin1String("--printheader"))
            config.m_bPrintHeader = value != QLatin1String("0");
        else if (option == QLatin1String("--retpdf"))
            config.m_RetPdfPath = value;
        else if (option == QLatin1String("--pdf"))
            config.m_PDFPATH = value;
        else if (option == QLatin1String("--xml"))
            config.m_XMLPATH = value;
        else
            return usage(QStringLiteral("unknown option ") + option);
    }

    JavaReportBridge* bridge = GetJavaReportBridge();
    CString pdfPath("unchanged");
    while (i < args.size()) {
        const QString step = next();
        if (step == QLatin1String("start")) {
            say(QStringLiteral("start %1").arg(bridge->Start(config, appFolder)));
        } else if (step == QLatin1String("report")) {
            const QString file = next();
            const int spouse = next().toInt();
            const int mode = next().toInt();
            const int category = next().toInt();
            const int instance = next().toInt();
            const int flags = next().toInt();
            QString folder = next();
            if (folder == QLatin1String("-"))
                folder.clear();
            const int code = bridge->MakeReport(file, spouse, mode, category, instance, flags, folder, pdfPath);
            say(QStringLiteral("report %1 %2").arg(code).arg(QString(pdfPath)));
        } else if (step == QLatin1String("jvmpath")) {
            config.m_JVMPATH = next();
            say(QStringLiteral("set"));
        } else if (step == QLatin1String("printheader")) {
            config.m_bPrintHeader = next() != QLatin1String("0");
            say(QStringLiteral("set"));
        } else if (step == QLatin1String("property")) {
            const QString name = next();
            const QString value = next();
            say(QStringLiteral("property %1").arg(setJavaSystemProperty(bridge->env, name, value) ? 0 : 1));
        } else if (step == QLatin1String("vms")) {
            say(QStringLiteral("vms %1").arg(bridge->CreatedJavaVMs()));
        } else {
            return usage(QStringLiteral("unknown step ") + step);
        }
    }
    return 0;
}
