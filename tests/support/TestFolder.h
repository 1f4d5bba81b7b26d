#pragma once

#include "shell/Kansiot.h"
#include "support/QtPrinters.h"

#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// A temporary folder for one test, removed afterwards.
class TestFolder {
public:
    TestFolder();
    QString path(const QString& name = QString()) const;
    // Writes a file (UTF-8) and returns its path.
    QString write(const QString& name, const QByteArray& content) const;
    QByteArray read(const QString& name) const;
    // Copies the generated template database here and returns its path.
    QString copyTemplate(const QString& name = "suunnitelma.s10") const;
    // A plan as another program makes it, from the SQL fixture of the plan
    // file's layout (no column this program keeps besides); returns its path.
    QString createForeignPlan(const QString& name = "vieras.s10") const;
    // A plan of the previous version, from its SQL fixture; returns its path.
    QString createVersion9Plan(const QString& name = "vanha.s90") const;
    // A plan of the version before it, from its SQL fixture; returns its path.
    QString createVersion8Plan(const QString& name = "vanha.s80") const;
    // Makes this folder a program folder: copies the generated reference databases here.
    void copyReferenceDatabases() const;
    // The folders of a run with this folder as the delivered files' folder and
    // the user's folders inside it: "kayttaja/asetukset/" for the settings file,
    // "kayttaja/tiedot/" for the databases and plans.
    shell::Kansiot runFolders() const;

private:
    QString createFromFixture(const QString& fixture, const QString& name) const;
    QTemporaryDir dir_;
};

// A database's schema and every row of every table, as text: two files with the
// same content give the same text whatever their page layout or counters.
QString databaseContent(const QString& path);

// The program folder of the build, with the generated reference databases.
QString programFolder();

} // namespace testing_support
