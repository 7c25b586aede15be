#include "AppLogFiles.h"
#include "FormkitClock.h"
#include "FormkitFunctions.h"
#include "PrivateFile.h"

QByteArray MakeLogLine(const CString& message)
{
    const QString when = FormkitClock::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss "));
    QByteArray line("Log: ");
    line += when.toUtf8();
    line += QByteArray::fromStdString(message.toStdStringUTF8());
    line += '\n';
    return line;
}

bool StartLogFile(const QString& path)
{
    QFile file(path);
    if (!OpenPrivateFile(file, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    file.write("Log file created\n");
    file.close();
    return true;
}

void AppendLogLine(const QString& path, const CString& message)
{
    QFile file(path);
    if (!OpenPrivateFile(file, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    file.write(MakeLogLine(message));
    file.close();
}

void AppendEfileRecord(const QString& path, const QString& name, const QString& result, const QString& confirmation,
                       const QString& message)
{
    QFile file(path);
    if (!OpenPrivateFile(file, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    file.write(QByteArray("Time: ") + QByteArray::fromStdString(GetCurTime(0).toStdStringUTF8()) + " \n");
    file.write("Name: " + name.toUtf8() + "\n");
    file.write("Result: " + result.toUtf8() + "\n");
    file.write("Confirmation: " + confirmation.toUtf8() + "\n");
    file.write("Msg: " + message.toUtf8() + "\n\n\n");
    file.close();
}
