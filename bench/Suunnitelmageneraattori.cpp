#include "Suunnitelmageneraattori.h"

#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <memory>

namespace bench {

clsColLohkonNaytteet kolmeNaytetta()
{
    clsColLohkonNaytteet naytteet;
    for (int i = 1; i <= 3; ++i) {
        auto nayte = std::make_shared<clsViljavuusnayte>();
        nayte->naytNroLohkolla = i;
        nayte->naytOnPaanayte = i == 1;
        nayte->naytMaalaji = "HtS, hietasavi";
        nayte->naytPPit = "12.5";
        naytteet.LisaaNayte(nayte);
    }
    return naytteet;
}

namespace {

QString tee(const QString& polku, int lohkoja)
{
    QFile::copy(QStringLiteral(ARAVO_BENCH_PROGRAM_DIR) + "/suunA100.mdb", polku);
    QFile::setPermissions(polku, QFile::ReadOwner | QFile::WriteOwner);
    ViljaTietue vilja;
    NurmiTietue nurmi;
    MuutTietue muut;
    MarjaTietue marja;
    clsColLanta lannat;
    for (int i = 1; i <= 2; ++i) {
        auto lanta = std::make_shared<clsLanta>();
        lanta->milleLevityskerralle = qint16(i);
        lannat.LisaaLanta(lanta);
    }
    SiemenTietue siemen;
    Kasvinsuojelurivit suojaus{std::make_shared<clsKasvinsuojelutietue>(), std::make_shared<clsKasvinsuojelutietue>()};
    vilja.lannanKaytto = nurmi.lannanKaytto = muut.lannanKaytto = marja.lannanKaytto = 2;
    vilja.siemenenKaytto = muut.siemenenKaytto = 1;
    Kasvisuunnitelmat suunnitelmat{vilja, nurmi, muut, marja, {lannat, siemen, suojaus}};
    const auto naytteet = kolmeNaytetta();
    const auto tietokanta = platform::db::Database::open(polku);
    platform::db::Transaction tapahtuma(tietokanta);
    const char* sanat[] = {"VILJA", "NURMI", "MUUT ", "MARJA"};
    for (int i = 0; i < lohkoja; ++i) {
        LohkoTietue lohko;
        lohko.Lohko = QString("Lohko %1").arg((i * 7919) % lohkoja);
        if (i % 3 == 0)
            lohko.sNumeroListassa = QString::number(i % 97).rightJustified(3);
        lohko.tauluTamaVuosi = "UUSI ";
        lohko.Pala = 1.5f;
        qint32 avain = 0;
        basTIEDOSTOT::LisaaLohko(polku, lohko, avain);
        auto omat = naytteet;
        basTIEDOSTOT::TallennaLohkonNaytteet(polku, avain, omat);
        basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", polku, sanat[i % 4], avain, suunnitelmat);
    }
    tapahtuma.commit();
    platform::db::Database::closeIdle();
    return polku;
}

} // namespace

const QString& suunniteltuSuunnitelma(int lohkoja)
{
    static QTemporaryDir kansio;
    static QMap<int, QString> tehdyt;
    if (!tehdyt.contains(lohkoja))
        tehdyt.insert(lohkoja, tee(kansio.filePath(QString("suunniteltu%1.s10").arg(lohkoja)), lohkoja));
    return tehdyt[lohkoja];
}

} // namespace bench
