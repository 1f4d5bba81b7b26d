#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <gtest/gtest.h>

namespace testing_support {

// Copies the folder with everything under it, as a home is copied to another path.
inline void kopioiKansio(const QString& mista, const QString& minne)
{
    QDirIterator kaikki(mista, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (kaikki.hasNext()) {
        const QString tiedosto = kaikki.next();
        const QString kohde = minne + tiedosto.mid(mista.size());
        QDir().mkpath(QFileInfo(kohde).absolutePath());
        ASSERT_TRUE(QFile::copy(tiedosto, kohde)) << kohde.toStdString();
    }
}

// Every file under the folder with its contents, by its path below the folder.
inline QMap<QString, QByteArray> kansionSisalto(const QString& kansio)
{
    QMap<QString, QByteArray> sisalto;
    QDirIterator kaikki(kansio, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (kaikki.hasNext()) {
        QFile tiedosto(kaikki.next());
        EXPECT_TRUE(tiedosto.open(QIODevice::ReadOnly));
        sisalto.insert(tiedosto.fileName().mid(kansio.size()), tiedosto.readAll());
    }
    return sisalto;
}

} // namespace testing_support
