#include "plans/SuunMuutosMalli.h"

#include "common/Clock.h"
#include "common/ErrorBoxes.h"
#include "common/Polut.h"
#include "common/Presenter.h"
#include "common/Tiedostot.h"
#include "plandb/Frame.h"
#include "plandb/Kirjoitussuoja.h"
#include "plandb/PlanValues.h"
#include "plandb/Suunnitelmalista.h"
#include "plans/Tiedostovalinta.h"
#include "plans/Tietokannankorjaus.h"
#include "plans/Versiot.h"
#include "platform/db/Backup.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/PendingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <stdexcept>

namespace {

using common::Icon;

// The file-error number of a path whose folder is missing.
constexpr qint32 PolkuaEiLoydy = 76;

const QString TunnusPuuttuu = "Suunnitelman tunnus listassa puuttuu.";
const QString EiLevylla = "Tiedostoa ei ole levyllä. Korjaa tiedostonimeä.";
const QString PoistetaankoListasta = "Poistetaanko suunnitelma listasta. Tämä ei poista suunnitelmaa levyltä.";
const QString PoistetaankoLevylta = "Poistetaanko suunnitelma kokonaan levyltä.";
const QString JoKansiossa = "Yrität palauttaa suunnitelmaa, joka jo on ohjelmakansiossa. Valitse toinen "
                            "tallennusväline (es. levyke tai CD), josta palautettava suunnitelma luetaan.";
const QString PalautettuNimi = "Palautettu varmuuskopio ";
const QString EiLoydy = "Tiedostoa ei löydy levyltä";
const QString TeeVarmuuskopio = "Ennen tietokannan korjaamista, tee siitä varmuuskopio seuraavassa ikkunassa.";
const QString ItsensaPaalle =
    "Olet kopioimassa tiedostoa itsensä päälle. Muuta varmuuskopioitavan tiedoston nimeä tai kansiota.";
const QString OlemassaOlevanPaalle = "Olet kopioimassa tiedostoa jo ennestään olemassa olevan tiedoston päälle. "
                                     "Tallenna varmuuskopio toiseen kansioon tai muuta kopioitavan tiedoston nimeä.";
const QString VirheellinenNimi = "Antamasi tiedoston nimi on virheellinen. Anna nimi uudestaan.";
const QString AntamaasiEiLevylla = "Antamaasi tiedostoa ei ole levyllä. Korjaa tiedoston nimeä.";
const QString VarmuuskopionKonteksti = "Korjattavan tiedoston varmuuskopioiminen.";

QString korvataanko()
{
    return QStringList({"Aravo:n kansiossa on jo samanniminen tiedosto. Saako varmuuskopion tallentaa sen päälle?", "",
                        "Kyllä= kopioi entisen päälle, jolloin entinen tiedosto tuhoutuu.",
                        "Ei= ei kopioida päälle, vaan yritetään muodostaa toinen nimi, jolloin entinen tiedosto "
                        "säilyy.",
                        "Peru= en osaa päättää, keskeytän."})
        .join('\r');
}

// The hourglass for a scope, however the scope is left.
class Odotus {
public:
    explicit Odotus(const std::function<void(bool)>& odotus) : odotus_(odotus)
    {
        if (odotus_)
            odotus_(true);
    }
    ~Odotus()
    {
        if (odotus_)
            odotus_(false);
    }
    Odotus(const Odotus&) = delete;
    Odotus& operator=(const Odotus&) = delete;

private:
    const std::function<void(bool)>& odotus_;
};

// The backup's name: a plan's extension, in any case, and no other point in the
// file's own name. A point in a folder's name is no concern of the file's.
bool kelpaavaVarmuuskopionNimi(const QString& polku)
{
    return polku.toLower().endsWith(Tiedostovalinta::SuunnitelmanTarkennin()) &&
           PERUS::PolunTiedostonimi(polku).count('.') <= 1;
}

// A failure of "Hyväksy": a missing folder or file in its own words, anything
// else in the disk-error box. The window stays open.
SuunMuutosMalli::Tulos ilmoitaVirhe(const common::Failure& virhe)
{
    if (virhe.number == PolkuaEiLoydy || virhe.number == platform::db::FileNotFound)
        common::show(AntamaasiEiLevylla, Icon::Warning);
    else
        basTIEDOSTOT::NaytaLevyvirhe(virhe);
    return SuunMuutosMalli::Tulos::Pysy;
}

// The in-use lock of a file about to be replaced or deleted; null after telling
// why it could not be taken, in the words the plan's opening uses (a lock file
// that cannot be made is named).
std::unique_ptr<plandb::PlanLock> lukitse(const QString& polku)
{
    common::Failure virhe;
    auto lukko = plandb::PlanLock::takeUnopened(polku, virhe);
    if (!lukko)
        plandb::PlanLock::reportFailure(polku, virhe);
    return lukko;
}

} // namespace

SuunMuutosMalli::SuunMuutosMalli(QString yhteinenTietokanta, QString tietokansio, Palvelut palvelut)
    : yhteinen_(std::move(yhteinenTietokanta)), tietokansio_(std::move(tietokansio)), palvelut_(std::move(palvelut))
{
}

void SuunMuutosMalli::NaytaSuunMuutos(const QString& nimi, const QString& polku, std::optional<qint32> avain)
{
    nimi_ = avausNimi_ = nimi;
    polku_ = avausPolku_ = polku;
    avausAvain_ = avain;
    valittu_.reset();
    kohdistus_.reset();
}

bool SuunMuutosMalli::kaytettavissa(int toiminto) const
{
    if (toiminto < 0 || toiminto >= Toimintoja)
        return false;
    if (toiminto <= PoistaLevylta)
        return !avausNimi_.isEmpty() || !avausPolku_.isEmpty();
    return true;
}

void SuunMuutosMalli::valitseToiminto(int toiminto)
{
    if (!kaytettavissa(toiminto))
        return;
    valittu_ = toiminto;
    if (toiminto == LisaaListaan) {
        nimi_.clear();
        polku_.clear();
    } else {
        nimi_ = avausNimi_;
        polku_ = avausPolku_;
    }
}

bool SuunMuutosMalli::kentatMuokattavissa() const
{
    return valittu_ == KorjaaTiedot || valittu_ == LisaaListaan;
}

void SuunMuutosMalli::Selaa()
{
    if (!kentatMuokattavissa() || !palvelut_.SelaaSuunnitelma)
        return;
    const QString valinta = palvelut_.SelaaSuunnitelma();
    if (basTIEDOSTOT::TiedostoOnOlemassa(valinta, false))
        polku_ = valinta;
}

SuunMuutosMalli::Tulos SuunMuutosMalli::Hyvaksy()
{
    kohdistus_.reset();
    if (!valittu_)
        return Tulos::Sulje;
    try {
        switch (*valittu_) {
        case KorjaaTiedot:
        case LisaaListaan:
            return korjaaTaiLisaa();
        case PoistaListasta:
        case PoistaLevylta:
            return poista();
        case PalautaKopio:
            return palauta();
        case KorjaaTietokanta:
            return korjaaTietokanta();
        default:
            break;
        }
    } catch (const std::exception& virhe) {
        return ilmoitaVirhe(plandb::failureOf(virhe));
    }
    return Tulos::Sulje;
}

bool SuunMuutosMalli::luettavaksi(bool onnistui) const
{
    // A registry routine that failed has told why; the list then stays as it is.
    if (onnistui && palvelut_.LueSuunnitelmalista)
        palvelut_.LueSuunnitelmalista();
    return onnistui;
}

SuunMuutosMalli::Tulos SuunMuutosMalli::korjaaTaiLisaa()
{
    if (nimi_.trimmed().isEmpty()) {
        common::show(TunnusPuuttuu, Icon::Warning);
        kohdistus_ = Kentta::Nimi;
        return Tulos::Pysy;
    }
    if (!basTIEDOSTOT::TiedostoOnOlemassa(polku_, false)) {
        common::show(EiLevylla, Icon::Warning);
        kohdistus_ = Kentta::Polku;
        return Tulos::Pysy;
    }
    // A file new to the list must be a plan; a listed plan keeps its place even
    // when it is too damaged to open, so that it can still be repaired.
    const bool uusiTiedosto = *valittu_ == LisaaListaan || polku_ != avausPolku_;
    if (uusiTiedosto) {
        const bool suunnitelma = Tiedostovalinta::OnkoSuunnitelma(polku_);
        platform::db::Database::closeIdle(polku_);
        if (!suunnitelma) {
            common::show(Tiedostovalinta::EiLuettavaSuunnitelma(polku_), Icon::Warning);
            kohdistus_ = Kentta::Polku;
            return Tulos::Pysy;
        }
        if (!plandb::planValuesUsable(polku_)) {
            kohdistus_ = Kentta::Polku;
            return Tulos::Pysy;
        }
    }
    // Only the list changes: the file stays where it is, under its own name.
    if (*valittu_ == KorjaaTiedot)
        luettavaksi(basTIEDOSTOT::KorjaaSuunnitelmalistassa(yhteinen_, avausPolku_, nimi_, polku_, avausAvain_));
    else
        luettavaksi(basTIEDOSTOT::LisaaSuunnitelmalistaan(yhteinen_, nimi_, polku_));
    return Tulos::Sulje;
}

SuunMuutosMalli::Tulos SuunMuutosMalli::poista()
{
    const bool levylta = *valittu_ == PoistaLevylta;
    if (common::ask(levylta ? PoistetaankoLevylta : PoistetaankoListasta, Icon::Question,
                    common::Buttons::YesNoDefaultNo, common::Answer::No) != common::Answer::Yes)
        return Tulos::Pysy;
    if (levylta && basTIEDOSTOT::TiedostoOnOlemassa(avausPolku_, false)) {
        // A plan open in the plan window, here or in another program, is not taken from under it.
        const auto lukko = lukitse(avausPolku_);
        if (!lukko)
            return Tulos::Sulje;
        platform::db::Database::closeIdle(avausPolku_);
        const qint16 poisto = PERUS::PoistaTiedostoRoskakoriin(avausPolku_, true, true);
        // A plan still on the disk stays in the list; only the user's own no goes untold.
        if (poisto == PERUS::PoistoEpaonnistui)
            common::show(PERUS::EiRoskakoriin("Suunnitelmaa", avausPolku_, "Suunnitelma jää levylle ja listaan."),
                         Icon::Warning);
        if (poisto != PERUS::Poistettu)
            return Tulos::Sulje;
    }
    luettavaksi(basTIEDOSTOT::PoistaSuunnitelmalistasta(yhteinen_, avausPolku_, avausAvain_));
    return Tulos::Sulje;
}

SuunMuutosMalli::Tulos SuunMuutosMalli::palauta()
{
    const QString valinta = palvelut_.SelaaSuunnitelma ? palvelut_.SelaaSuunnitelma() : QString();
    if (!basTIEDOSTOT::TiedostoOnOlemassa(valinta, false))
        return Tulos::Sulje;
    // The copy goes into the user's own plan folder; the program's folder is never written.
    if (!QFileInfo(tietokansio_).isDir())
        return ilmoitaVirhe({PolkuaEiLoydy, QString("Kansiota '%1' ei löydy").arg(tietokansio_)});
    QString kohde = tietokansio_ + PERUS::PolunTiedostonimi(valinta);
    if (PERUS::SamaTiedosto(valinta, kohde)) {
        common::show(JoKansiossa);
        return Tulos::Pysy;
    }
    // A plan the opening would refuse is neither listed nor copied in.
    if (!plandb::planValuesUsable(valinta))
        return Tulos::Pysy;
    if (QFileInfo::exists(kohde)) {
        // No keeps the plan there and stores the copy beside it under a new name: only Cancel stores nothing.
        const common::Answer vastaus =
            common::ask(korvataanko(), Icon::Warning, common::Buttons::YesNoCancelDefaultNo, common::Answer::Cancel);
        switch (vastaus) {
        case common::Answer::Yes:
            break;
        case common::Answer::No: {
            QString vapaa;
            if (!PERUS::LuoVersionTiedostonimi(kohde, vapaa))
                return Tulos::Sulje;
            kohde = vapaa;
            break;
        }
        default:
            return Tulos::Sulje;
        }
    }
    std::unique_ptr<plandb::PlanLock> lukko;
    if (QFileInfo::exists(kohde)) {
        // A plan open in the plan window is not replaced under it.
        lukko = lukitse(kohde);
        if (!lukko)
            return Tulos::Pysy;
        platform::db::Database::closeIdle(kohde);
    }
    try {
        const Odotus odota(palvelut_.Odotus);
        platform::db::copyDatabase(valinta, kohde);
    } catch (const platform::db::Error& virhe) {
        // A fault of the disk names the plan being written, whatever the engine's words.
        if (const auto tiedosto = basTIEDOSTOT::LevynVianTiedosto(virhe, kohde)) {
            basTIEDOSTOT::NaytaLevyvirhe(virhe, *tiedosto);
            return Tulos::Pysy;
        }
        throw;
    }
    luettavaksi(
        basTIEDOSTOT::LisaaSuunnitelmalistaan(yhteinen_, PalautettuNimi + common::today().toString("dd.MM.yy"), kohde));
    return Tulos::Sulje;
}

SuunMuutosMalli::Tulos SuunMuutosMalli::korjaaTietokanta()
{
    if (polku_.isEmpty() || !basTIEDOSTOT::TiedostoOnOlemassa(polku_, false)) {
        common::show(EiLoydy, Icon::Warning);
        return Tulos::Pysy;
    }
    // Held from the backup to the end: nobody writes the plan while it is rebuilt and replaced.
    const auto lukko = lukitse(polku_);
    if (!lukko)
        return Tulos::Pysy;
    if (!VarmuuskopioiKorjattava(polku_))
        return Tulos::Pysy;
    plans::Tietokannankorjaus::Korjaus korjaus;
    {
        const Odotus odota(palvelut_.Odotus);
        korjaus = plans::Tietokannankorjaus::Korjaa(polku_);
    }
    if (korjaus.korvattu)
        common::show(plans::Tietokannankorjaus::Lopputulos(polku_, korjaus),
                     korjaus.este.isEmpty() ? Icon::None : Icon::Warning);
    return Tulos::Pysy;
}

bool SuunMuutosMalli::VarmuuskopioiKorjattava(const QString& polku)
{
    try {
        common::show(TeeVarmuuskopio);
        const QString valinta = palvelut_.KysyVarmuuskopio ? palvelut_.KysyVarmuuskopio(PERUS::PolunKansio(polku),
                                                                                        PERUS::PolunTiedostonimi(polku))
                                                           : QString();
        if (valinta.trimmed().isEmpty())
            return false;
        const QString kopio = Tiedostovalinta::TaydennaNimi(valinta, Tiedostovalinta::SuunnitelmanTarkennin());
        if (PERUS::SamaTiedosto(kopio, polku)) {
            common::show(ItsensaPaalle);
            return false;
        }
        if (QFileInfo::exists(kopio)) {
            common::show(OlemassaOlevanPaalle);
            return false;
        }
        if (!kelpaavaVarmuuskopionNimi(kopio)) {
            common::show(VirheellinenNimi);
            return false;
        }
        const Odotus odota(palvelut_.Odotus);
        // The plan to repair may be damaged anywhere, and the engine copies some
        // damage without noticing while it rewrites the header: the backup is the
        // plan's bytes as they are. The plan is held, so nobody writes it
        // meanwhile. The copy is made beside its name and takes the name only
        // when all of it is on the disk, and never over a file that took the
        // name meanwhile.
        try {
            platform::db::PendingFile varmuuskopio(kopio);
            varmuuskopio.copyFrom(polku);
            if (!varmuuskopio.moveToTarget(false)) {
                common::show(OlemassaOlevanPaalle);
                return false;
            }
        } catch (const platform::db::Error& virhe) {
            if (const auto tiedosto = basTIEDOSTOT::LevynVianTiedosto(virhe, kopio))
                return basTIEDOSTOT::NaytaLevyvirhe(virhe, *tiedosto);
            throw;
        }
        return true;
    } catch (const std::exception& virhe) {
        return plandb::reportProgramError(VarmuuskopionKonteksti, virhe);
    }
}
