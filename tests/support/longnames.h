// Player names longer than a printed line, for the printouts' titles: the name has no length
// limit, so its title wraps, and only past what the page's room holds is it shortened.
#pragma once
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace LongNames {

inline QString Of47() { return QStringLiteral("Karoline Margrethe Østergaard-Christiansen Bøgh"); }
inline QString Of60() { return QStringLiteral("Anne-Sofie Vilhelmine Margrethe Østergaard Christiansen Bøgh"); }
// No space to break at.
inline QString Unbroken60() { return QStringLiteral("AnneSofieVilhelmineMargretheOestergaardChristiansenBoeghHans"); }
inline QString Repeated(int length)
{
    QString name;
    while (name.size() < length)
        name += Of60() + u' ';
    return name.left(length);
}

// The rows of a test: the name and whether its title is printed whole.
inline void AddRows(bool long300Whole, int shortenedLength)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    QTest::newRow("47 characters") << Of47() << true;
    QTest::newRow("60 characters") << Of60() << true;
    QTest::newRow("60 characters without a space") << Unbroken60() << true;
    QTest::newRow("300 characters") << Repeated(300) << long300Whole;
    if (shortenedLength > 0)
        QTest::addRow("%d characters", shortenedLength) << Repeated(shortenedLength) << false;
}

inline QString WithoutSpaces(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

}
