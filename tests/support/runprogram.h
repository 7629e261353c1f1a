// Runs a helper program (pdftotext and the like) and returns what it printed.
#pragma once
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The PDF tools come from Debian's poppler-utils; a Windows build tested under Wine has none.
#define SKIP_WITHOUT_PROGRAM(program)                                                              \
    do {                                                                                           \
        if (QStandardPaths::findExecutable(QStringLiteral(program)).isEmpty())                    \
            QSKIP(program " is not installed (poppler-utils)");                                    \
    } while (false)

// Empty when the program cannot be started or does not finish within 20 seconds.
inline QString RunProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
