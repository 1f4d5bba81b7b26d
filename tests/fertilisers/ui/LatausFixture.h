/*
 * Gives window tests a download server of their own and folders that vanish from the program's
 * view afterwards. The constructor points TMPDIR, the settings and the program folder at the test
 * folder, then serves a catalogue whose first fertiliser is renamed, so a downloaded copy can be
 * told from the program's own. The description is served after a test calls selite.
 */
#pragma once

#include "fertilisers/Lannoitepalvelin.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/HttpTestServer.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>

namespace fertilisers_ui_tests {

// A window test with a download server: the user's setting points at the test
// server, the temporary folder and the program folder are the test's own.
class LatausFixture : public testing_support::GlobalStateFixture {
protected:
    LatausFixture() : tempEnnen_(qgetenv("TMPDIR"))
    {
        QDir().mkpath(kansio.path("temp"));
        qputenv("TMPDIR", kansio.path("temp").toLocal8Bit());
        state().Asetukset.Asetuskansio = kansio.path();
        state().Asetukset.Ohjelmakansio = kansio.path();
        kansio.write(Lannoitepalvelin::AsetuksenNimi, palvelin.address().toUtf8());
        ohjelmanLuettelo = kansio.copyTemplate("suunA100.mdb");
        const QString ladattava = kansio.copyTemplate("ladattava.mdb");
        platform::db::Database::open(ladattava).execute(
            "UPDATE LANNOITTEET SET nimi = 'Netistä', txtMyyja = 'Verkko' WHERE keyLannoitteet = 1");
        // The database is let go before the file is read as raw bytes for the server.
        platform::db::Database::closeIdle(ladattava);
        QFile f(ladattava);
        f.open(QIODevice::ReadOnly);
        palvelin.respond("/lannoiteDB/suuna100.mdb", {.body = f.readAll()});
    }
    ~LatausFixture() override
    {
        // A null value means TMPDIR was not set at all, which differs from being set to an empty
        // text.
        if (tempEnnen_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tempEnnen_);
    }

    void selite(const QByteArray& teksti) { palvelin.respond("/lannoiteDB/selite_lannoitteet.txt", {.body = teksti}); }

    testing_support::TestFolder kansio;
    testing_support::HttpTestServer palvelin;
    QString ohjelmanLuettelo;

private:
    QByteArray tempEnnen_;
};

} // namespace fertilisers_ui_tests
