#include "maps/UusiKarttaMalli.h"

#include "common/ErrorBoxes.h"
#include "common/Levyt.h"
#include "common/Presenter.h"
#include "common/Tiedostot.h"
#include "maps/KartanPolut.h"
#include "maps/KartanSuunnitelma.h"
#include "maps/Kartansuoja.h"
#include "maps/Kartantiedostot.h"
#include "maps/Kartantunnisteet.h"
#include "maps/Karttakansiot.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "maps/Kuvatiedostot.h"
#include "maps/Kuvioavainmuisti.h"
#include "maps/Otsikkotietueet.h"
#include "platform/db/Backup.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/PendingFile.h"
#include "platform/mapcad/MapFormat.h"
#include "state/OhjelmanTiedostot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace maps {

namespace {

using common::Answer;
using common::Buttons;
using common::Icon;

bool kerro(const QString& teksti, Icon kuvake = Icon::Information)
{
    common::show(teksti, kuvake);
    return false;
}

// `vastaamatta` is the answer when no one is there to give it.
bool kysy(const QString& teksti, Buttons napit, Answer vastaamatta, Icon kuvake = Icon::None)
{
    const Answer vastaus = common::ask(teksti, kuvake, napit, vastaamatta);
    return vastaus == Answer::Yes || vastaus == Answer::Ok;
}

// The entry of the folder with the name, letter case aside; empty when none.
QString loydaNimi(const QString& kansio, const QString& nimi, QDir::Filters suodin)
{
    for (const QString& olemassa : QDir(kansio).entryList(suodin | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (olemassa.compare(nimi, Qt::CaseInsensitive) == 0)
            return olemassa;
    }
    return {};
}

QString ilmanPaatetta(const QString& nimi)
{
    return nimi.left(nimi.size() - 4);
}

const QString IndeksiEpaonnistui = "Indeksitiedostoa ei saatu kopioitua.";

} // namespace

std::optional<QString> TarkistaNimi(bool tila, const QString& nimi)
{
    const QString n = nimi.trimmed();
    const int enintaan = tila ? 20 : 8;
    if (n.size() > enintaan)
        return "Nimi on liian pitkä, merkkejä sallitaan enintään " + QString::number(enintaan) + ".";
    if (n.isEmpty())
        return QString("Anna nimi.");
    // The maps folder's backups live in a folder of this name, which no farm
    // list shows: a farm of the name could never be chosen.
    if (tila && basKartta::OnVarmuuskopioidenKansio(n))
        return QString("Nimi BACKUP on varattu karttojen varmuuskopioille. Anna tilalle toinen nimi.");
    for (const QChar c : n.toUpper()) {
        const bool sallittu =
            (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || c == u'Ä' || c == u'Ö' || (tila && c == u' ');
        if (!sallittu)
            return tila ? QString("Nimessä sallitaan vain merkkejä a..ö, 0..9 ja välilyönti")
                        : QString("Nimessä sallitaan vain merkkejä a..ö, 0..9. Ei välilyöntiä.");
    }
    return std::nullopt;
}

UusiKarttaMalli::UusiKarttaMalli(Tila tila, QString nykyinen, KartanSuunnitelma* suunnitelma, Ikkuna ikkuna)
    : tila_(tila), nykyinen_(std::move(nykyinen)), suunnitelma_(suunnitelma), ikkuna_(std::move(ikkuna))
{
}

QString UusiKarttaMalli::otsikko() const
{
    return tila_ == Tila::Hallinta ? "Luo uusi kartta tai tila" : "Valitse käytettävä kartta";
}

qint32 UusiKarttaMalli::ohjeaihe() const
{
    return tila_ == Tila::Hallinta ? 860 : 822;
}

bool UusiKarttaMalli::alusta()
{
    juuri_ = basKartta::KarttojenKansio();
    if (juuri_.isEmpty())
        return false;
    taytaTilat();
    if (tila_ == Tila::Valinta && tilat_.isEmpty())
        return kerro("Ohjelmalla ei ole käytössään yhtään karttaa. Luo uusi kartta painikkeella \"Käsittele "
                     "kaikkia karttoja\".");
    if (tila_ == Tila::Valinta && tilat_.size() == 1)
        valitseTila(0);
    return true;
}

void UusiKarttaMalli::taytaTilat()
{
    basKartta::LueTilat(juuri_, tilat_);
    valittuTila_ = -1;
    kartat_.clear();
    kartanTiedostot_.clear();
    taustat_.clear();
    valittuKartta_ = -1;
    valittuTausta_ = -1;
}

QString UusiKarttaMalli::lblTila() const
{
    return valittuTila_ < 0 ? QString("Tila: ?") : "Tila: " + tilat_.at(valittuTila_).toUpper();
}

QString UusiKarttaMalli::lblKartta() const
{
    return valittuKartta_ < 0 ? QString("Kartta: ?") : "Kartta: " + kartat_.at(valittuKartta_).toUpper();
}

QString UusiKarttaMalli::nykyinenTila() const
{
    const QString tila = basKartta::PalautaYlakansio(nykyinen_ + ".dbf");
    return nykyinen_.isEmpty() || tila.isEmpty() ? QString() : "Nykyinen: " + tila.toUpper();
}

QString UusiKarttaMalli::nykyinenKartta() const
{
    return nykyinen_.isEmpty() ? QString() : "Nykyinen: " + basKartta::PalautaKartanNimi(nykyinen_).toUpper();
}

QString UusiKarttaMalli::tilanKansio() const
{
    return valittuTila_ < 0 ? QString() : QDir(juuri_).filePath(tilat_.at(valittuTila_));
}

QString UusiKarttaMalli::kartanTiedosto() const
{
    return valittuKartta_ < 0 ? QString() : QDir(tilanKansio()).filePath(kartanTiedostot_.at(valittuKartta_));
}

QString UusiKarttaMalli::indeksinTiedosto() const
{
    const QString nimi = loydaNimi(tilanKansio(), kartat_.at(valittuKartta_) + ".ndx", QDir::Files);
    return nimi.isEmpty() ? kartanPolku() + ".ndx" : QDir(tilanKansio()).filePath(nimi);
}

QString UusiKarttaMalli::kartanPolku() const
{
    return valittuKartta_ < 0 ? QString() : QDir(tilanKansio()).filePath(kartat_.at(valittuKartta_));
}

void UusiKarttaMalli::valitseTila(int rivi)
{
    valittuTila_ = rivi >= 0 && rivi < tilat_.size() ? rivi : -1;
    kartat_.clear();
    kartanTiedostot_.clear();
    taustat_.clear();
    valittuKartta_ = -1;
    valittuTausta_ = -1;
    if (valittuTila_ < 0)
        return;
    QStringList dbf;
    basKartta::LueTiedostot(tilanKansio(), ".DBF", dbf, ".BMP", &taustat_);
    for (const QString& nimi : std::as_const(dbf))
        kartat_ << ilmanPaatetta(nimi);
    kartanTiedostot_ = dbf;
    if (kartat_.size() == 1)
        valitseKartta(0);
}

void UusiKarttaMalli::valitseKartta(int rivi)
{
    valittuKartta_ = rivi >= 0 && rivi < kartat_.size() ? rivi : -1;
    valittuTausta_ = -1;
    if (tila_ != Tila::Hallinta || valittuKartta_ < 0)
        return;
    // The bitmap the map stores as its background, when it is one of the farm's.
    QString tausta;
    if (!basKartta::LueTaustakartanNimi(kartanPolku(), tausta))
        return;
    for (int i = 0; i < taustat_.size(); ++i) {
        if (QDir(tilanKansio()).filePath(taustat_.at(i)) == tausta)
            valittuTausta_ = i;
    }
}

bool UusiKarttaMalli::cmdAvaa()
{
    if (valittuTila_ < 0)
        return kerro("Käytettävää tilaa ei ole valittu listasta.");
    if (valittuKartta_ < 0)
        return kerro("Käytettävää karttaa ei ole valittu listasta.");
    return true;
}

QString UusiKarttaMalli::avattavaKartta() const
{
    return kartanPolku();
}

bool UusiKarttaMalli::cmdLuoUusi(bool tila, const QString& nimi, Tausta tausta)
{
    const QString n = nimi.trimmed();
    if (const auto virhe = TarkistaNimi(tila, n))
        return kerro(*virhe);
    return tila ? luoTila(n) : luoKartta(n, tausta);
}

bool UusiKarttaMalli::luoTila(const QString& nimi)
{
    if (!QFileInfo(juuri_).isDir())
        return false;
    if (!basKartta::SaakoKansioonKirjoittaa(basKartta::Kansiotoimi::UusiTila, juuri_))
        return false;
    if (!loydaNimi(juuri_, nimi, QDir::Dirs).isEmpty())
        return kerro("Antamasi tilan nimi on jo käytössä. Muuta nimeä.", Icon::Warning);
    if (!kysy("Haluatko luoda uuden tilakansion nimellä: " + nimi, Buttons::YesNo, Answer::No))
        return true;
    const QString uusi = nimi.toLower();
    if (!QDir(juuri_).mkdir(uusi)) {
        PERUS::NaytaVirheilmoitus("Kartta", "Kansiota ei voitu luoda.", 75, QDir(juuri_).filePath(uusi));
        return false;
    }
    taytaTilat();
    valitseTila(int(tilat_.indexOf(uusi)));
    return true;
}

QStringList UusiKarttaMalli::irrotettavatLevyt() const
{
    return ikkuna_.irrotettavatLevyt ? ikkuna_.irrotettavatLevyt() : basTIEDOSTOT::IrrotettavatLevyt();
}

std::optional<QString> UusiKarttaMalli::odotaLevyketta() const
{
    // The user said the file is on a removable disk: a fixed or network disk
    // mounted under /mnt is no such disk.
    for (;;) {
        const QStringList levyt = irrotettavatLevyt();
        qint32 numero = 0;
        if (!levyt.isEmpty() && basTIEDOSTOT::OnkoKansioLuettavissa(levyt.first(), numero))
            return levyt.first();
        if (!kysy("Levykeasemaa ei voida lukea, aseta levyke asemaan.\nJos tiedosto on tällä tietokoneella, valitse "
                  "\"Peru\" ja vastaa kysymykseen levykkeestä \"Ei\".",
                  Buttons::OkCancel, Answer::Cancel))
            return std::nullopt;
    }
}

std::optional<QString> UusiKarttaMalli::kopionNimi(const QString& nimi) const
{
    const QString kansio = tilanKansio();
    if (loydaNimi(kansio, nimi + ".BMP", QDir::Files).isEmpty())
        return nimi.toLower() + ".bmp";
    for (int i = 1; i <= 99; ++i) {
        const QString ehdokas = "tausta" + QString::number(i) + ".bmp";
        if (loydaNimi(kansio, ehdokas, QDir::Files).isEmpty())
            return ehdokas;
    }
    kerro("Taustakarttaa ei voida kopioida. Nimi virhe", Icon::Warning);
    return std::nullopt;
}

bool UusiKarttaMalli::kelpaakoTausta(const QString& kuva) const
{
    return basKartta::KelpaakoTaustaksi(kuva, [this](const QString& k) {
        return ikkuna_.naytettavaTausta ? ikkuna_.naytettavaTausta(k) : basKartta::OnkoTaustaLadattu(k);
    });
}

std::optional<QString> UusiKarttaMalli::taustanLahde(Tausta tausta, bool& levylta)
{
    levylta = false;
    if (tausta == Tausta::Ei)
        return QString();
    if (tausta == Tausta::Listasta) {
        if (taustat_.isEmpty()) {
            kerro("Tilakansiossa ei ole taustakarttoja. Listasta ei voida valita.", Icon::Warning);
            return std::nullopt;
        }
        if (valittuTausta_ < 0) {
            kerro("Uuteen karttaan liitettävää taustaa ei ole valittu taustakarttojen listasta.", Icon::Warning);
            return std::nullopt;
        }
        const QString kuva = QDir(tilanKansio()).filePath(taustat_.at(valittuTausta_));
        const int kaytossa = basKartta::OnkoTaustakarttaKaytossa(tilanKansio(), kuva);
        if (kaytossa == 1)
            kerro("Listasta valittu taustakartta on jo liitetty toiseen karttaan. \r\nValitse jokin muu taustakartta.",
                  Icon::Warning);
        if (kaytossa != 0 || !kelpaakoTausta(kuva))
            return std::nullopt;
        return kuva;
    }
    levylta = true;
    QString alku = juuri_;
    QString suodatin = "BMP- kuvat |*.BMP";
    if (kysy("Asennatko taustakartan levykkeeltä.", Buttons::YesNo, Answer::No)) {
        const std::optional<QString> levyke = odotaLevyketta();
        if (!levyke)
            return std::nullopt;
        alku = *levyke;
        suodatin = "BMP- kuvat,myös pakatut |*.BM*";
    }
    const QString valittu = ikkuna_.avaaTiedosto ? ikkuna_.avaaTiedosto(alku, suodatin) : QString();
    // A bitmap the map could never show is not copied in.
    if (valittu.isEmpty() || !kelpaakoTausta(valittu))
        return std::nullopt;
    return valittu;
}

bool UusiKarttaMalli::luoKartta(const QString& nimi, Tausta tausta)
{
    if (tausta == Tausta::EiValittu)
        return kerro("Valitse ensin valintanappien avulla mistä uuden kartan tausta luetaan.");
    if (tilat_.size() == 1 && valittuTila_ < 0)
        valitseTila(0);
    if (valittuTila_ < 0)
        return kerro("Valitse listasta tila jolle kartta kuuluu.");
    const QString kansio = tilanKansio();
    if (!QFileInfo(kansio).isDir())
        return kerro("Listasta valittua tilaa ei löydy levyltä.", Icon::Stop);
    if (!basKartta::SaakoKansioonKirjoittaa(basKartta::Kansiotoimi::UusiKartta, kansio))
        return false;
    if (!loydaNimi(kansio, nimi + ".dbf", QDir::Files).isEmpty())
        return kerro("Antamasi kartan nimi on jo käytössä. Anna jokin muu nimi.");
    bool levylta = false;
    const std::optional<QString> lahde = taustanLahde(tausta, levylta);
    if (!lahde)
        return false;
    QString kuva = *lahde;
    if (levylta) {
        const std::optional<QString> kopio = kopionNimi(nimi);
        if (!kopio)
            return false;
        kuva = QDir(kansio).filePath(*kopio);
    }
    // A background whose name the map cannot hold is told before anything is made.
    const QString uusi = QDir(kansio).filePath(nimi);
    if (const QString liianPitka = basKartta::TaustanNimiEiMahdu(uusi, kuva, platform::mapcad::MapTextWidth);
        !kuva.isEmpty() && !liianPitka.isEmpty())
        return kerro(liianPitka, Icon::Warning);
    if (!kysy("Luodaanko uusi karttasivu nimellä \"" + nimi.toUpper() + "\" tilalle \"" +
                  tilat_.at(valittuTila_).toUpper() + "\"",
              Buttons::YesNo, Answer::No))
        return false;
    // The bitmap goes in first: a map is made only when its background is
    // there, and a bitmap copied for a map that could not be made goes again.
    if (levylta && !PERUS::PuraTiedosto(*lahde, kuva))
        return kerro("Taustakarttaa ei pystytty asentamaan. Karttaa ei luotu.", Icon::Warning);
    const QString kartta = basKartta::LuoUusiKartta(nimi + ".dbf", kansio);
    if (kartta.isEmpty()) {
        if (levylta)
            QFile::remove(kuva);
        return false;
    }
    // The background's path as it is on disk: its case names the file.
    if (!kuva.isEmpty())
        basKartta::TallennaTaustakartanNimi(kartta, kuva);
    return true;
}

bool UusiKarttaMalli::kysySuunnitelmasta(bool tila, const QString& poistettavanTila) const
{
    if (!suunnitelma_)
        return true;
    Karttaliitokset& liitokset = suunnitelma_->mcolKarttojenLiitokset();
    liitokset.PaikannaTassaKodissa();
    const QString lainattu = "\"" + poistettavanTila.toUpper() + "\"";
    QString kysymys;
    if (liitokset.mcolKarttojenLiitokset().isEmpty()) {
        kysymys = tila ? "Tiloja ei saa poistaa kuin muualta kuin siitä suunnitelmasta käsin jolle tila kuuluu.\r"
                         "Tämä kartta kuuluu tilalle: " +
                             lainattu
                       : "Karttoja ei saa poistaa kuin muualta kuin siitä suunnitelmasta käsin jolle kartta "
                         "kuuluu.\rPoistettava kartta kuuluu tilalle: " +
                             lainattu;
        kysymys += "\rOnko tämä sama tila jolle suunnitelma on tehty?";
    } else if (liitokset.PalautaLiitettyTila(juuri_) != poistettavanTila) {
        kysymys = tila ? "Olet poistamassa tilaa, joka on eri tila kuin suunnitelmassa. Tämä voi aiheuttaa virheen. "
                         "Haluatko varmasti jatkaa?"
                       : "Olet poistamassa karttaa, joka kuuluu eri tilalle kuin suunnitelma. Tämä voi aiheuttaa "
                         "virheen, kun kartan liitoksia ei kyetä purkamaan. Haluatko varmasti jatkaa?";
    }
    return kysymys.isEmpty() || kysy(kysymys, Buttons::YesNoDefaultNo, Answer::No, Icon::Warning);
}

void UusiKarttaMalli::puraLiitokset(bool tila, const QString& poistettavanTila, const QString& kartta) const
{
    if (!suunnitelma_)
        return;
    Karttaliitokset& liitokset = suunnitelma_->mcolKarttojenLiitokset();
    if (liitokset.mcolKarttojenLiitokset().isEmpty() || liitokset.PalautaLiitettyTila(juuri_) != poistettavanTila)
        return;
    qsizetype purettu = 0;
    if (tila) {
        purettu = liitokset.mcolKarttojenLiitokset().size();
        liitokset.PoistaKaikkiLiitokset();
    } else {
        purettu = liitokset.PuraKaikkiKartanLiitokset(kartta);
    }
    if (purettu > 0)
        suunnitelma_->TallennaKartanAvaimet();
}

bool UusiKarttaMalli::saakoMuuttaa(const QString& kartta) const
{
    const QString viesti = basKartta::VainLukuViesti(kartta, juuri_);
    return viesti.isEmpty() || kerro(viesti, Icon::Warning);
}

bool UusiKarttaMalli::saakoMuuttaa(const QString& kansio, const QString& kartta) const
{
    return basKartta::SaakoKansioonKirjoittaa(basKartta::Kansiotoimi::Palautus, kansio, kartta);
}

void UusiKarttaMalli::cmdPoista(bool tila)
{
    if (tila)
        poistaTila();
    else
        poistaKartta();
}

void UusiKarttaMalli::poistaTila()
{
    if (valittuTila_ < 0) {
        kerro("Valitse poistettava tila listasta");
        return;
    }
    const QString nimi = tilat_.at(valittuTila_);
    if (!nykyinen_.isEmpty() && QFileInfo(nykyinen_ + ".dbf").absolutePath() == QDir(tilanKansio()).absolutePath()) {
        kerro("Tilan kartta on on käytössä. Tilaa ei voida poistaa.");
        return;
    }
    const QString kansio = tilanKansio();
    QStringList tilanKartat;
    basKartta::LueTiedostot(kansio, ".DBF", tilanKartat);
    for (const QString& kartta : std::as_const(tilanKartat)) {
        if (!saakoMuuttaa(QDir(kansio).filePath(kartta)))
            return;
    }
    if (!kysy("Poistetaanko tila " + nimi.toUpper() + " ja kaikki sen kartat?", Buttons::YesNoDefaultNo, Answer::No) ||
        !kysySuunnitelmasta(true, nimi))
        return;
    // The keys the maps have given outlive them: a farm made again under the
    // name gives none of them again.
    QStringList polut;
    for (const QString& kartta : std::as_const(tilanKartat))
        polut << QDir(kansio).filePath(kartta);
    if (!basKartta::MuistaKarttojenAvaimet(polut))
        return;
    // The maps go first: without them the rest is of no use.
    const qint16 kartat = PERUS::PoistaTiedostoRoskakoriin(kansio + "/*.dbf", false, true);
    if (kartat == PERUS::PoistoEpaonnistui) {
        kerro(PERUS::EiRoskakoriin("Tilan karttoja", kansio, "Tila ja sen kartat jäävät levylle."), Icon::Warning);
        taytaTilat();
        valitseTila(0);
        return;
    }
    if (kartat == PERUS::Poistettu) {
        for (const char* malli : {"/*.ndx", "/*.bmp", "/*.tif", "/*.jpg"})
            PERUS::PoistaTiedostoRoskakoriin(kansio + malli, false, true);
    }
    if (basTIEDOSTOT::OnkoKansioTyhja(kansio) && QDir(juuri_).rmdir(nimi)) {
        taytaTilat();
        valitseTila(0);
        puraLiitokset(true, nimi, {});
        return;
    }
    kerro("Tilakansiota ei voitu tyhjentää. Se sisältää muita kuin karttatiedostoja.");
    taytaTilat();
    valitseTila(0);
}

void UusiKarttaMalli::poistaKartta()
{
    if (valittuTila_ < 0 || valittuKartta_ < 0) {
        kerro("Valitse poistettava kartta listasta");
        return;
    }
    const QString kartta = kartanPolku();
    if (kartta == nykyinen_) {
        kerro("Valittu kartta on käytössä. Sitä ei voida poistaa.");
        return;
    }
    // A map this user may not write is not deleted either: told before anything is asked.
    if (QFile::exists(kartanTiedosto()) && !saakoMuuttaa(kartanTiedosto()))
        return;
    const QString tila = tilat_.at(valittuTila_);
    if (!kysy("Poistetaanko kartta " + kartat_.at(valittuKartta_).toUpper() + "?", Buttons::YesNoDefaultNo,
              Answer::No) ||
        !kysySuunnitelmasta(false, tila))
        return;
    const QString dbf = kartanTiedosto();
    if (QFile::exists(dbf)) {
        // The keys the map has given outlive it: a map made again under its
        // name gives none of them again.
        if (!basKartta::MuistaKarttojenAvaimet({dbf}))
            return;
        // A map that stays keeps its links.
        const qint16 poisto = PERUS::PoistaTiedostoRoskakoriin(dbf, true, true);
        if (poisto == PERUS::PoistoEpaonnistui)
            kerro(PERUS::EiRoskakoriin("Karttaa", dbf, "Kartta jää levylle."), Icon::Warning);
        if (poisto != PERUS::Poistettu)
            return;
        const QString indeksi = indeksinTiedosto();
        if (QFile::exists(indeksi))
            PERUS::PoistaTiedostoRoskakoriin(indeksi, false, true);
    }
    const int rivi = valittuTila_;
    taytaTilat();
    valitseTila(rivi);
    puraLiitokset(false, tila, dbf);
}

void UusiKarttaMalli::cmdKopioi()
{
    if (valittuTila_ < 0 || valittuKartta_ < 0) {
        kerro("Valitse tila ja varmuuskopioitava kartta listasta.");
        return;
    }
    const QString dbf = kartanTiedosto();
    const QString ndx = indeksinTiedosto();
    if (!basKartta::KartanTiedostotLoytyvat(dbf))
        return;
    // A backup goes to a removable disk when one is in; else the user chooses
    // from the maps folder. A fixed or network disk mounted under /mnt is no
    // place the backup is proposed to.
    const QStringList levyt = irrotettavatLevyt();
    const QString alku = levyt.isEmpty() ? juuri_ : levyt.first();
    QString kohde;
    for (;;) {
        kohde =
            ikkuna_.tallennaTiedosto ? ikkuna_.tallennaTiedosto(alku, kartat_.at(valittuKartta_) + ".dbf") : QString();
        if (kohde.isEmpty())
            return;
        // A backup never takes the place of a map, of the open plan or of a
        // file of the program itself, whatever the user would answer.
        for (const QString& paikka : {kohde, ilmanPaatetta(kohde) + ".ndx"}) {
            if (const QString varattu = OhjelmanTiedostot::MiksiVarattu(paikka); !varattu.isEmpty()) {
                kerro(varattu, Icon::Warning);
                return;
            }
        }
        // Nor does it go into a farm's folder, where it would be one of the
        // farm's maps, listed and drawn on, its keys another map's: the user
        // names another place.
        const QString tila = basKartta::TilanKansio(kohde, juuri_);
        if (tila.isEmpty())
            break;
        kerro("Varmuuskopiota ei voi tallentaa tilan kansioon\r" + tila +
                  "\rsillä siinä se olisi tilan kartta. Tallenna varmuuskopio vaihdettavalle levylle tai muuhun "
                  "kansioon, esimerkiksi karttojen kansion kansioon BACKUP.",
              Icon::Warning);
    }
    if (QFile::exists(kohde) && !saakoKorvataKopion(kohde, dbf))
        return;
    if (!kohde.toLower().endsWith(".dbf")) {
        kerro("Väärä nimi, tiedostoa ei voida kopioida.");
        return;
    }
    const QString indeksi = ilmanPaatetta(kohde) + ".ndx";
    const QFileInfo indeksinPaikka(indeksi);
    if (indeksinPaikka.exists() && !indeksinPaikka.isFile()) {
        basTIEDOSTOT::NaytaLevyvirhe({75, "Väärä polku tai tiedostonimi: tiedoston paikalla on kansio"}, indeksi);
        return;
    }
    // The index and the map are both made beside their places and put there
    // only once both are whole on the disk: a backup that cannot be made whole
    // replaces nothing, an older backup stays as it was, and no backup is left
    // without its index.
    try {
        platform::db::PendingFile uusiKartta(kohde);
        platform::db::copyDatabase(dbf, uusiKartta);
        platform::db::PendingFile uusiIndeksi(indeksi);
        uusiIndeksi.copyFrom(ndx);
        uusiKartta.writeOut();
        uusiIndeksi.writeOut();
        uusiKartta.moveToTarget(true);
        uusiIndeksi.moveToTarget(true);
    } catch (const platform::db::Error& virhe) {
        for (const QString& tiedosto : {kohde, indeksi}) {
            const auto levyn = basTIEDOSTOT::LevynVianTiedosto(virhe, tiedosto);
            if (!levyn)
                continue;
            // A backup goes to a removable disk, which may be changed for an empty one.
            if (virhe.number() == platform::db::DiskFull) {
                basTIEDOSTOT::NaytaLevyvirhe(
                    {virhe.number(), "Levy on täynnä. Jos kopioit vaihdettavalle asemalle, niin vaihda tyhjä levy ja "
                                     "yritä uudestaan. Jos tämä ei onnistu, on tiedosto liian iso kopioitavaksi "
                                     "levylle"},
                    *levyn);
            } else {
                basTIEDOSTOT::NaytaLevyvirhe(virhe, *levyn);
            }
            return;
        }
        basKartta::NaytaKarttavirhe(virhe);
        return;
    }
    kerro("Varmuuskopiointi suoritettu. Taustakarttaa ei varmuuskopioida. Voit tehdä sen tarvittaessa "
          "käyttöjärjestelmän työkaluilla.");
}

void UusiKarttaMalli::cmdPalauta()
{
    if (valittuTila_ < 0) {
        kerro("Valitse listasta tila jonne varmuuskopio palautetaan.");
        return;
    }
    if (!basKartta::SaakoKansioonKirjoittaa(basKartta::Kansiotoimi::Palautus, tilanKansio()))
        return;
    QString alku = juuri_;
    if (kysy("Palautatko varmuuskopion levykkeeltä?", Buttons::YesNo, Answer::No)) {
        const std::optional<QString> levyke = odotaLevyketta();
        if (!levyke)
            return;
        alku = *levyke;
    }
    const QString lahde = ikkuna_.avaaTiedosto ? ikkuna_.avaaTiedosto(alku, "kartat *.DBF|*.DBF") : QString();
    if (lahde.isEmpty())
        return;
    // The backup takes the place of the farm's map of its name, however the case
    // of that map's file names is written; a map new to the farm is named with
    // ".dbf" and ".ndx", whatever the case of the backup's extensions.
    const QString nimi = platform::mapcad::withoutDataExtension(QFileInfo(lahde).fileName());
    const QString olemassa = loydaNimi(tilanKansio(), nimi + ".dbf", QDir::Files);
    const QString kohde = QDir(tilanKansio()).filePath(olemassa.isEmpty() ? nimi + ".dbf" : olemassa);
    const QString indeksinLahde = basKartta::KartanIndeksitiedosto(lahde);
    const QString indeksinKohde = platform::mapcad::companionFile(kohde);
    if (lahde.toUpper().contains("TEMP.DBF") || lahde.toUpper().contains("TEMP1.DBF")) {
        kerro("Olet valinnut palautettavaksi ohjelman aputietokannan. Niitä ei voida palauttaa.");
        return;
    }
    // A backup without its index would be a map no way can open: nothing is copied.
    if (!basKartta::KartanTiedostotLoytyvat(lahde))
        return;
    // A map this user may not write is not replaced, nor one put where it may not write.
    if (QFile::exists(kohde) ? !saakoMuuttaa(kohde) : !saakoMuuttaa(tilanKansio(), kohde))
        return;
    // Nothing is replaced by a file that is not one of our maps.
    QString tunniste;
    if (const auto varmuuskopio = basKartta::AvaaKarttaTietokanta(lahde))
        tunniste = varmuuskopio->identity();
    else
        return;
    platform::db::Database::closeIdle(lahde);
    // Another map's backup put in the place of a map would give its polygons
    // the keys the plans' links name: told, naming both, before anything else.
    const bool toisenKartan = QFile::exists(kohde) && !onKartanKopio(tunniste, kohde);
    if (toisenKartan && !saakoPalauttaaToisenKartan(lahde, tunniste, kohde))
        return;
    const bool nykyinen = !nykyinen_.isEmpty() && kohde == platform::mapcad::dataFile(nykyinen_);
    if (nykyinen) {
        if (!kysy("Palautettava tiedosto on tällä hetkellä ohjelman käytössä. Palauttaminen tuhoaa nykyisen kartan. "
                  "Haluatko todella jatkaa?",
                  Buttons::YesNoDefaultNo, Answer::No, Icon::Warning))
            return;
        platform::db::Database::closeIdle(kohde);
    } else if (QFile::exists(kohde) && !toisenKartan &&
               !kysy("Kiintolevyllä on jo samanniminen tiedosto. Kopioidaanko entisen tiedoston päälle (kopioiminen "
                     "tuhoaa entisen tiedoston).",
                     Buttons::YesNoDefaultNo, Answer::No)) {
        return;
    }
    // The keys the replaced map has given outlive it: the backup put in its
    // place gives none of them again, however old it is.
    if (QFile::exists(kohde) && !basKartta::MuistaKarttojenAvaimet({kohde}))
        return;
    // The index is copied beside its place first: a backup whose index cannot
    // be copied replaces nothing, and the map never stays without its index.
    // Both files are made as any file of the farm folder is, with its ordinary
    // modes, whatever modes the backup's files had (a write-protected stick's):
    // the restored map is drawn on as any map.
    std::optional<platform::db::PendingFile> uusiIndeksi;
    try {
        uusiIndeksi.emplace(indeksinKohde);
        uusiIndeksi->copyFrom(indeksinLahde);
        uusiIndeksi->writeOut();
    } catch (const platform::db::Error&) {
        kerro(IndeksiEpaonnistui, Icon::Warning);
        return;
    }
    try {
        // The copy takes the target's place only when it is whole.
        platform::db::copyDatabase(lahde, kohde);
    } catch (const platform::db::Error& virhe) {
        basKartta::NaytaKarttavirhe(virhe);
        return;
    }
    if (nykyinen)
        rbAlaKaytaEntista_ = true;
    try {
        uusiIndeksi->moveToTarget(true);
    } catch (const platform::db::Error&) {
        kerro(IndeksiEpaonnistui, Icon::Warning);
    }
    basKartta::MerkitseMuistetut(kohde);
    const int rivi = valittuTila_;
    taytaTilat();
    valitseTila(rivi);
    kerroPalautetunTausta(kohde);
}

QString UusiKarttaMalli::kenenKopio(const QString& tunniste, const QString& ohita) const
{
    const QString kartta = basKartta::TunnisteenKartta(juuri_, tunniste, ohita);
    return kartta.isEmpty() ? QString("toisen kartan") : basKartta::KartanNimiGenetiivissa(kartta);
}

bool UusiKarttaMalli::onKartanKopio(const QString& tunniste, const QString& kartta)
{
    // A map that cannot be read tells nothing of itself: the backup may well be its own.
    const std::optional<QString> kartan = basKartta::LueKartanTunniste(kartta);
    return !kartan || *kartan == tunniste;
}

bool UusiKarttaMalli::saakoKorvataKopion(const QString& kohde, const QString& kartta) const
{
    const std::optional<QString> entinen = basKartta::LueKartanTunniste(kohde);
    const std::optional<QString> oma = basKartta::LueKartanTunniste(kartta);
    if (entinen && oma && *entinen != *oma) {
        return kysy("Levyllä on jo tiedosto\r" + kohde + "\rjoka on " + kenenKopio(*entinen, kartta) +
                        " varmuuskopio. Jos jatkat, " + basKartta::KartanNimiGenetiivissa(kartta) +
                        " varmuuskopio tuhoaa sen. Jatketaanko?",
                    Buttons::YesNoDefaultNo, Answer::No, Icon::Warning);
    }
    return kysy("Levyllä on jo saman niminen tiedosto. Varmuuskopioinnin jatkaminen tuhoaa entisen tiedoston. "
                "Jatketaanko?",
                Buttons::YesNoDefaultNo, Answer::No);
}

bool UusiKarttaMalli::saakoPalauttaaToisenKartan(const QString& lahde, const QString& tunniste,
                                                 const QString& kohde) const
{
    const QString kartta = basKartta::KartanNimiGenetiivissa(kohde);
    return kysy("Varmuuskopio\r" + lahde + "\ron " + kenenKopio(tunniste, kohde) + " varmuuskopio, ei " + kartta +
                    ". Palauttaminen korvaa kartan " + basKartta::PalautaKartanNimi(kohde).toUpper() +
                    " kuviot toisen kartan kuvioilla, ja suunnitelmien lohkot, jotka on liitetty sen kuvioihin, "
                    "osoittavat sen jälkeen vääriin kuvioihin. Palautetaanko varmuuskopio silti?",
                Buttons::YesNoDefaultNo, Answer::No, Icon::Warning);
}

void UusiKarttaMalli::kerroPalautetunTausta(const QString& kartta) const
{
    // A backup holds no bitmap, and a background in the map's own folder is
    // stored by its name: the map now takes whatever picture of that name the
    // farm folder holds, its own or not.
    QString kuva;
    if (!basKartta::LueTaustakartanNimi(kartta, kuva) || kuva.isEmpty())
        return;
    const QString nimi = basKartta::PalautaKartanNimi(kartta).toUpper();
    const QString haeTausta = "hae kartalle tausta karttaikkunan välilehden \"Kartta\" painikkeella \"Hae tausta\".";
    if (QFileInfo(kuva).isFile()) {
        kerro("Palautettu kartta " + nimi + " piirretään taustakartan\r" + kuva +
              "\rpäälle. Taustakarttaa ei varmuuskopioida kartan mukana: jos kuva ei ole kartan oma, kopioi oma "
              "taustakartta sen paikalle tai " +
              haeTausta);
        return;
    }
    kerro("Palautetun kartan " + nimi + " taustakarttaa ei löydy:\r" + kuva +
              "\rTaustakarttaa ei varmuuskopioida kartan mukana. Kopioi kartan oma taustakartta tähän paikkaan tai " +
              haeTausta,
          Icon::Warning);
}

} // namespace maps
