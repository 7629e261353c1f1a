// Runs a helper program (pdftotext and the like) and returns what it printed.
#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

// Empty when the program cannot be started or does not finish within 20 seconds.
inline QString RunProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
