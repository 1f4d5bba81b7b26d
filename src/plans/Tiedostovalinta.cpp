#include "plans/Tiedostovalinta.h"

#include "common/ErrorBoxes.h"
#include "common/Polut.h"
#include "common/Presenter.h"
#include "common/Tiedostonimet.h"
#include "common/Tiedostot.h"
#include "plandb/Kirjoitussuoja.h"
#include "plandb/Tasetaulut.h"
#include "platform/db/Backup.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "state/OhjelmanTiedostot.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

bool ilmoita(const QString& teksti, common::Icon kuvake)
{
    common::show(teksti, kuvake);
    return false;
}

// A file without write permission for its owner counts as read-only even when
// this user could write it anyway (the administrator can).
bool vainLuettava(const QFileInfo& tiedosto)
{
    return !tiedosto.isWritable() || !tiedosto.permissions().testFlag(QFileDevice::WriteOwner);
}

// Only a probe: the file is not kept open for the calls that follow.
bool onkoViljaTaulu(const QString& polku)
{
    const bool on = basTaselaskenta::OnkoViljaTauluOlemassa(polku);
    platform::db::Database::closeIdle(polku);
    return on;
}

// The copy goes through the database engine, so that a plan open here is copied
// as it stands and a failed copy leaves no half file behind.
bool kopioiTiedosto(const QString& lahde, const QString& kohdePolku)
{
    try {
        platform::db::copyDatabase(lahde, kohdePolku);
        return true;
    } catch (const platform::db::Error& e) {
        if (e.number() == platform::db::TableLocked)
            return basTIEDOSTOT::NaytaSuunnitelmaKaytossa(lahde);
        return basTIEDOSTOT::NaytaLevyvirhe(e, basTIEDOSTOT::LevynVianTiedosto(e, kohdePolku).value_or(QString()));
    }
}

} // namespace

namespace Tiedostovalinta {

QString SuunnitelmanTarkennin()
{
    return QStringLiteral(".s10");
}

QString TyypinTeksti(const QString& tarkennin)
{
    return "Suunnitelma (*" + tarkennin + ")";
}

QString TaydennaNimi(const QString& syotetty, const QString& tarkennin)
{
    const QString nimi = syotetty.trimmed();
    // A point in a folder of a typed path is no extension of the file.
    if (nimi.isEmpty() || nimi.mid(nimi.lastIndexOf('/') + 1).contains('.'))
        return nimi;
    return nimi + tarkennin;
}

QString HyvaksyNimi(Tarkoitus tarkoitus, const QString& syotetty, const QString& kansio, const QString& tarkennin)
{
    const QString nimi = TaydennaNimi(syotetty, tarkennin);
    if (nimi.isEmpty()) {
        ilmoita("Tiedoston nimi puuttuu.", common::Icon::Information);
        return {};
    }
    const QString polku = basTIEDOSTOT::TarkistaTiedostonimi(nimi, kansio, tarkennin);
    if (polku.isEmpty())
        return {};

    switch (tarkoitus) {
    case Tarkoitus::AvaaSuunnitelma:
    case Tarkoitus::AvaaOhjelmakansiosta:
        if (!OnkoSuunnitelma(polku)) {
            ilmoita(EiLuettavaSuunnitelma(polku), common::Icon::Warning);
            return {};
        }
        break;
    case Tarkoitus::UusiSuunnitelma:
        if (basTIEDOSTOT::OnkoNimiKaytossa(polku))
            return {};
        break;
    case Tarkoitus::TallennaNimella:
        // The open plan, a plan open elsewhere, a map or a file of the program
        // itself is never replaced by a copy, whatever the user would answer.
        if (const QString varattu = OhjelmanTiedostot::MiksiVarattu(polku); !varattu.isEmpty()) {
            ilmoita(varattu, common::Icon::Warning);
            return {};
        }
        if (basTIEDOSTOT::TiedostoOnOlemassa(polku, false) &&
            common::ask("Tiedosto on jo olemassa. Tallenna päälle?", common::Icon::Warning, common::Buttons::YesNo,
                        common::Answer::No) != common::Answer::Yes)
            return {};
        break;
    }
    return polku;
}

QString EiLuettavaSuunnitelma(const QString& polku)
{
    return "Lohkotietojen lukeminen levyltä ei onnistu. Tarkista tiedostonimi.\nTiedosto on: " + polku;
}

bool OnkoSuunnitelma(const QString& polku)
{
    const QFileInfo tiedosto(polku);
    if (!tiedosto.isFile())
        return false;
    if (!vainLuettava(tiedosto))
        return onkoViljaTaulu(polku);

    // The copy gets a folder of its own, so that no file of the same name already
    // in the temporary folder is overwritten or deleted.
    const QTemporaryDir valiaikainen(PERUS::HaeTempKansio() + "aravo-XXXXXX");
    if (!valiaikainen.isValid())
        return false;
    const QString kopio = valiaikainen.filePath(tiedosto.fileName());
    if (!QFile::copy(polku, kopio))
        return false;
    const bool on = onkoViljaTaulu(kopio);
    QFile::remove(kopio);
    return on;
}

bool TarkistaAlkukansio(const QString& kansio, const QString& konteksti)
{
    const qint32 virhe = common::kansionVirheenNumero(kansio);
    if (virhe == 0)
        return true;
    return PERUS::NaytaVirheilmoitus(konteksti, "Kansiota '" + kansio + "' ei voi avata", virhe);
}

std::optional<VanhaSuunnitelma> JaaVanhaPolku(const QString& vanhaPolku)
{
    const QString kansio = basTIEDOSTOT::PolunKansio(vanhaPolku);
    const QString nimi = basTIEDOSTOT::PolunTiedostonimi(vanhaPolku);
    if (kansio.isEmpty() || nimi.isEmpty() || common::kansionVirheenNumero(kansio) != 0) {
        ilmoita("Virhe tiedoston nimessä.", common::Icon::Warning);
        return std::nullopt;
    }
    return VanhaSuunnitelma{SiistiKansio(kansio), nimi, vanhaPolku.right(4)};
}

QString KopioiSuunnitelma(const QString& vanhaPolku, const QString& uusiPolku)
{
    if (uusiPolku == vanhaPolku)
        return {};
    // Another spelling of the same file (a link, "./"): opening the target for
    // writing would empty the plan before a byte of it was read.
    const QFileInfo vanha(vanhaPolku);
    const QFileInfo uusi(uusiPolku);
    if (uusi.exists() && uusi.canonicalFilePath() == vanha.canonicalFilePath())
        return {};
    return kopioiTiedosto(vanhaPolku, uusiPolku) ? uusiPolku : QString();
}

QString EntisenMalli(int optio)
{
    return optio == 0 ? QStringLiteral("*.s10") : QStringLiteral("*.s90");
}

bool AloitaVersiosta10(const QString& malli, bool vainVersio9)
{
    return !vainVersio9 && malli.contains("10");
}

QString TaydennaPolku(const QString& syotetty, const QString& kansio)
{
    QString polku = syotetty.trimmed();
    if (polku.isEmpty())
        return {};
    if (polku == "~" || polku.startsWith("~/"))
        polku = QDir::homePath() + polku.mid(1);
    return QDir::cleanPath(QDir(kansio).absoluteFilePath(polku));
}

bool HyvaksyEntinen(const QString& valinta)
{
    if (valinta.trimmed().isEmpty())
        return ilmoita("Valitse kansio", common::Icon::Information);
    if (!basTIEDOSTOT::TiedostoOnOlemassa(valinta, true))
        return false;
    if (!OnkoSuunnitelma(valinta))
        return ilmoita("Avattava tiedosto ei ole Aravo -tietokanta.\r" + common::tiedostorivi(valinta),
                       common::Icon::Information);
    if (basTIEDOSTOT::OnkoSuunnitelmaVarattu(valinta, false) != 0) {
        return ilmoita("Tietokanta on avattu jo toiseen ohjelmaan (Aravo tai tämä ohjelma). Sitä ei voi avata "
                       "yhtä aikaa kahteen ohjelmaan.",
                       common::Icon::Information);
    }
    return true;
}

} // namespace Tiedostovalinta
