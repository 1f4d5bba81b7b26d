/*
 * Keeps the state of the print dialog and turns the chosen printout into one report request.
 * Clicks change tila_ and valittu_, which the file-name and formula methods only read. Printing
 * starts in Tulosta, which runs the first preparing steps and goes on through ajaRaportti to
 * TulostaRaportti, where the last rows are made and the request is filled in for the window's aja.
 * The steps must run before the report, because it reads the rows they leave in the plan. valittu_
 * is -1 until a printout is chosen, and that is tested before Tulosteet() is indexed with it.
 */
#include "printing/TulostusMalli.h"

#include "common/Presenter.h"
#include "fertilisers/Varastolaskenta.h"
#include "plandb/Kalkitus.h"
#include "plandb/Kierrot.h"
#include "plandb/Lannoitteet.h"
#include "printing/Kiertovalinta.h"
#include "printing/Muistiinpanolomake.h"
#include "printing/Ravinnesummat.h"
#include "printing/Taseyhteenveto.h"
#include "printing/Tilanyhteenveto.h"
#include "printing/basTULOSTE.h"
#include "state/GLOBAL.h"
#include "state/basLANLOMAKE.h"

#include <algorithm>
#include <initializer_list>

namespace printing {

namespace {

bool joukossa(int tuloste, std::initializer_list<int> joukko)
{
    return std::find(joukko.begin(), joukko.end(), tuloste) != joukko.end();
}

bool onSuunnitelmatuloste(int tuloste)
{
    return SuunnitelmatulosteenRyhma(tuloste).has_value();
}

// A summary list holds its planned parcels from element 1.
template <class Lista> bool tyhja(const Lista& lista)
{
    // Size 1 means that only the unused element 0 is there, so it counts as empty just like size
    // 0.
    return lista.size() <= 1;
}

const QString Tulossa = QStringLiteral("Tulossa myöhemmin");

} // namespace

TulostusMalli::TulostusMalli(QString polku, Lohkolista lista, GLOBAL::AvoinSuunnitelma& suunnitelma, Ikkunat ikkunat,
                             Koukut koukut)
    : polku_(std::move(polku)), lista_(std::move(lista)), suunnitelma_(suunnitelma), ikkunat_(std::move(ikkunat)),
      koukut_(std::move(koukut))
{
    for (const Tuloste& t : Tulosteet())
        tila_.tulosteet[t.numero].kaytossa = t.rakennettu;
    // This must follow the loop above, which would otherwise enable the empty groups again.
    for (int tuloste : Tyhjat(suunnitelma_))
        tila_.tulosteet[tuloste].kaytossa = false;
    tila_.pyoristys[0].valittu = true;
}

// Tests the four group summaries under the numbers of their printouts. With only berries planned
// the result is 0, 1 and 2, and the farm summary stays available because one group still has
// something to sum.
QList<int> TulostusMalli::Tyhjat(const GLOBAL::AvoinSuunnitelma& suunnitelma)
{
    const std::array<std::pair<int, bool>, 4> ryhmat{{{0, tyhja(suunnitelma.ViljaYhteenveto)},
                                                      {1, tyhja(suunnitelma.NurmiYhteenveto)},
                                                      {2, tyhja(suunnitelma.MuutYhteenveto)},
                                                      {20, tyhja(suunnitelma.MarjaYhteenveto)}}};
    QList<int> tyhjat;
    for (const auto& [tuloste, onTyhja] : ryhmat) {
        if (onTyhja)
            tyhjat << tuloste;
    }
    if (tyhjat.size() == 4)
        tyhjat << 3;
    return tyhjat;
}

// A plan printout disabled for its empty group gets no hint here, since its report exists; an
// out-of-range number gives an empty text too.
QString TulostusMalli::vihje(int tuloste)
{
    if (tuloste < 0 || tuloste >= Tulosteita || Tulosteet()[tuloste].rakennettu)
        return QString();
    return Tulossa;
}

// Resets what belongs to the earlier choice and enables the controls the new one uses.
// tulostaPTaseKirjanpidolle also calls this in the middle of a print, so it must not depend on a
// click.
void TulostusMalli::valitseTuloste(int tuloste)
{
    // A disabled option takes no click; the window sees to that.
    if (tuloste < 0 || tuloste >= Tulosteita)
        return;
    // One printout stays chosen, whichever tab page its option is on.
    for (Ohjain& t : tila_.tulosteet)
        t.valittu = false;
    tila_.tulosteet[tuloste].valittu = true;
    valittu_ = tuloste;

    // Each choice of the farm summary starts again from no rounding. Other printouts clear all
    // three options, and tilausyksikko then gives 0.
    const bool yhteenveto = tuloste == 3;
    for (int i = 0; i < 3; ++i)
        tila_.pyoristys[i] = {yhteenveto, yhteenveto && i == 0};

    const bool valitut = joukossa(tuloste, {0, 1, 2, 20, 6, 7, 10, 16, 17, 18});
    // The tick is cleared along with the enabling, because MuodostaValintakaava looks only at the
    // tick; one left over would limit a printout that does not offer the box.
    ruutu(Ruutu::VainValitut).kaytossa = valitut;
    if (!valitut)
        ruutu(Ruutu::VainValitut).valittu = false;
    // Printouts 16, 17 and 18 have the box but not the "Valitse" button.
    tila_.valitseKaytossa = valitut && !joukossa(tuloste, {16, 17, 18});

    // The rest keep their values while disabled.
    const bool suunnitelma = onSuunnitelmatuloste(tuloste);
    // A tick can outlive its printout here, so the code that reads these boxes must also test
    // which printout is chosen, as raporttitiedosto and nimettyKaava do.
    for (Ruutu r : {Ruutu::LyhytTuloste, Ruutu::VainKerralta, Ruutu::Muistilappu, Ruutu::Lannoitusmuistiinpano})
        ruutu(r).kaytossa = suunnitelma;
    ruutu(Ruutu::VainKaytetyt).kaytossa = tuloste == 11 || tuloste == 12;
    for (Ohjain& o : tila_.mistaTase)
        o.kaytossa = tuloste == 13;
    ruutu(Ruutu::TulostaTyhjana).kaytossa = tuloste == 6;
    ruutu(Ruutu::MyosPTase).kaytossa = tuloste == 6;
    tila_.tasePlus.kaytossa = tuloste == 14;
    tila_.taseNolla.kaytossa = tuloste == 14;
}

// Ticking one variant unticks the other two, while unticking leaves them alone, so none may be
// ticked. Muistilappu is not a variant and can be combined with any of them.
void TulostusMalli::asetaRuutu(Ruutu r, bool valittu)
{
    ruutu(r).valittu = valittu;
    const std::array<Ruutu, 3> muunnelmat{Ruutu::LyhytTuloste, Ruutu::Lannoitusmuistiinpano, Ruutu::VainKerralta};
    if (!valittu || std::find(muunnelmat.begin(), muunnelmat.end(), r) == muunnelmat.end())
        return;
    for (Ruutu muu : muunnelmat) {
        if (muu != r)
            ruutu(muu).valittu = false;
    }
}

void TulostusMalli::valitsePyoristys(int i)
{
    for (int j = 0; j < 3; ++j)
        tila_.pyoristys[j].valittu = i == j;
}

void TulostusMalli::valitseTase(int i)
{
    for (int j = 0; j < 5; ++j)
        tila_.mistaTase[j].valittu = i == j;
}

void TulostusMalli::valitsePTase(bool plus)
{
    tila_.tasePlus.valittu = plus;
    tila_.taseNolla.valittu = !plus;
}

void TulostusMalli::valitseKerta(const QString& kerta)
{
    tila_.miltaKerralta = kerta;
}

void TulostusMalli::valitseTyhjiaRiveja(const QString& riveja)
{
    tila_.tyhjiaRiveja = riveja;
}

// A plan printout's file name joins the ticked variant and the group's word: grass with
// LyhytTuloste gives "lyhyt_nurmet_a10.rpt", and with no variant "suunnitelma_nurmet_a10.rpt".
QString TulostusMalli::raporttitiedosto() const
{
    if (valittu_ < 0)
        return QString();
    if (const auto ryhma = SuunnitelmatulosteenRyhma(valittu_)) {
        const QString sana = SuunnitelmatulosteenSana(*ryhma);
        if (ruutu(Ruutu::Lannoitusmuistiinpano).valittu)
            return "lannoitteet_" + sana + "_a10.rpt";
        if (ruutu(Ruutu::LyhytTuloste).valittu)
            return "lyhyt_" + sana + "_a10.rpt";
        if (ruutu(Ruutu::VainKerralta).valittu)
            return "lannoitteet_kerralta_" + sana + "_a10.rpt";
        return "suunnitelma_" + sana + "_a10.rpt";
    }
    // The number is tested too, because the box keeps its tick when another printout is chosen.
    if (valittu_ == 6 && ruutu(Ruutu::TulostaTyhjana).valittu)
        return "muistiinpanot_a10.rpt";
    return QString::fromUtf8(Tulosteet()[valittu_].tiedosto);
}

QString TulostusMalli::nimettyKaava() const
{
    // The farm summary's report prints other summaries too: its title is the
    // printout's caption.
    if (valittu_ >= 0 && Tulosteet()[valittu_].valmistelu == Valmistelu::Yhteenveto)
        return QString("otsikko=\"%1\"").arg(QString::fromUtf8(Tulosteet()[valittu_].otsikko));
    const auto ryhma = SuunnitelmatulosteenRyhma(valittu_);
    if (!ryhma)
        return QString();
    // The variants come before Muistilappu, which may be ticked together with them and would
    // otherwise win. With the initial application "1" this gives "lanKerta=1".
    if (ruutu(Ruutu::VainKerralta).valittu)
        return "lanKerta=" + tila_.miltaKerralta.trimmed();
    if (ruutu(Ruutu::Lannoitusmuistiinpano).valittu)
        return QString();
    if (ruutu(Ruutu::Muistilappu).valittu)
        return "mLappu=//";
    return QString("mLappu={%1.txtMuistilappu}").arg(QString::fromUtf8(plandb::piirteet(*ryhma).taulu));
}

// The first matching limit wins, and an empty text limits nothing. Parcels 4 and 9 give
// "{LOHKOT.keyLohko}=4 or {LOHKOT.keyLohko}=9".
QString TulostusMalli::MuodostaValintakaava(const QStringList& avaimet, const QStringList& vuodet) const
{
    if (valittu_ < 0)
        return QString();
    const Tuloste& t = Tulosteet()[valittu_];
    const bool vainKaytetyt = ruutu(Ruutu::VainKaytetyt).valittu;
    if (t.valinta == Valintatapa::KaytetytLannoitteet && vainKaytetyt)
        return "{LANNOITTEET.kaytetty}>0";
    if (t.valinta == Valintatapa::KaytetytLantalajit && vainKaytetyt) {
        // A type spread only in tonnes without a volume weight has no m3 used, and is used all the same.
        QStringList termit{"{LANTALAJIT.kaytettyM3}>0"};
        for (qint32 avain :
             LANNOITA::TilavuuspainottomatLantalajit(suunnitelma_.LantalajiTaulukko, suunnitelma_.colKaytetytLannat))
            termit << "{LANTALAJIT.keyLantalaji}=" + QString::number(avain);
        return termit.join(" or ");
    }
    const bool vainValitut = ruutu(Ruutu::VainValitut).valittu;
    // A rotation printout lists its entry type also without the box.
    if (t.valinta == Valintatapa::Kierrot)
        return Kiertovalintakaava(KierronTyyppi(valittu_), vainValitut ? avaimet : QStringList(),
                                  vainValitut ? vuodet : QStringList());
    // The box alone decides here, not the table's valinta; this relies on valitseTuloste having
    // unticked it for printouts that do not offer it.
    if (!vainValitut || !lista_.valitutAvaimet)
        return QString();
    QStringList termit;
    for (qint32 avain : lista_.valitutAvaimet())
        termit << "{LOHKOT.keyLohko}=" + QString::number(avain);
    return termit.join(" or ");
}

// A plan printout keeps the chooser to its own group and hides the unplanned parcels; the others,
// and no choice at all, offer everything.
TulostusMalli::Lohkovalinta TulostusMalli::valitsimenArgumentit() const
{
    if (const auto ryhma = SuunnitelmatulosteenRyhma(valittu_))
        return {false, ryhma};
    return {true, std::nullopt};
}

bool TulostusMalli::Valitse()
{
    if (!lista_.valitseLohkot)
        return false;
    const Lohkovalinta valinta = valitsimenArgumentit();
    return lista_.valitseLohkot(valinta.naytaVapaat, valinta.ryhma);
}

void TulostusMalli::kirjoitaLannoitteet()
{
    // Once per opening; a failure has been told in the disk-error box, and the
    // report then reads what the plan holds.
    kirjoitettu_ = true;
    basTIEDOSTOT::TallennaLannoitteet(polku_, suunnitelma_.LannoiteTaulukko);
    basTIEDOSTOT::TallennaLantalajit(polku_, suunnitelma_.LantalajiTaulukko);
}

int TulostusMalli::tilausyksikko() const
{
    if (tila_.pyoristys[1].valittu)
        return 40;
    if (tila_.pyoristys[2].valittu)
        return 650;
    return 0;
}

// Runs inside TulostaRaportti, so these rows are made anew for every request. The kinds prepared
// in Tulosta or valmisteleTase fall to the default and pass. The caller must have checked that a
// printout is chosen.
bool TulostusMalli::valmisteleYhteenveto()
{
    switch (Tulosteet()[valittu_].valmistelu) {
    case Valmistelu::Yhteenveto: {
        // The field area as the plan window sums it, never read back from its text.
        common::SumOfSingles pelto;
        if (lista_.rivit) {
            for (const Lohkolista::Rivi& rivi : lista_.rivit())
                pelto.add(rivi.ala);
        }
        return basTULOSTE::TeeTilanYhteenveto(polku_, suunnitelma_, pelto.value(), tilausyksikko());
    }
    case Valmistelu::Ravinnesummat:
        return basTULOSTE::TeeRavinnesummat(polku_, suunnitelma_);
    case Valmistelu::Kalkitukset:
    case Valmistelu::Kierrot:
        return onTulostettavaa();
    default:
        return true;
    }
}

bool TulostusMalli::onTulostettavaa()
{
    // A report of no rows prints its headings alone (and the liming plan an
    // empty "Kaikki yhteensä"), which would only look like a plan whose
    // figures were lost.
    bool on = false;
    // The liming check has its own reader; the other kind that comes here is the rotations, which
    // are looked up by entry type. luettu tells whether the plan could be read, on whether a row
    // was found.
    const bool luettu = Tulosteet()[valittu_].valmistelu == Valmistelu::Kalkitukset
                            ? basKALKKI::OnKalkitussuunnitelmia(polku_, on)
                            : basTIEDOSTOT::OnKiertoja(polku_, "Tulosta raportti", KierronTyyppi(valittu_), on);
    if (!luettu)
        return false;
    if (!on)
        common::show("Suunnitelmassa ei ole tulostettavia rivejä.", common::Icon::Warning);
    return on;
}

// With nothing chosen every preparing step is skipped, and TulostaRaportti shows the message.
// Otherwise a failing step stops the run before the report, except the catalogue writing, whose
// result is not used.
bool TulostusMalli::Tulosta(int kohde)
{
    if (valittu_ >= 0 && Tulosteet()[valittu_].valmistelu == Valmistelu::LannoitteetJaLantalajit && !kirjoitettu_)
        kirjoitaLannoitteet();
    // Its used and stock m3 leave out tonnes spread without a volume weight.
    if (valittu_ >= 0 && Tulosteet()[valittu_].valinta == Valintatapa::KaytetytLantalajit)
        LANNOITA::KerroTilavuuspainottomatLantalajit(suunnitelma_.LantalajiTaulukko, suunnitelma_.colKaytetytLannat);
    // The choice may carry a space, as the initial "1 " does, so it is trimmed; text that is no
    // number becomes 0 lines.
    if (valittu_ >= 0 && Tulosteet()[valittu_].valmistelu == Valmistelu::Muistiinpanolomake &&
        !basTULOSTE::TeeMuistiinpanolomake(polku_, tila_.tyhjiaRiveja.trimmed().toInt()))
        return false;
    if (valittu_ >= 0 && Tulosteet()[valittu_].valmistelu == Valmistelu::Levityskerrat &&
        !basTULOSTE::TeeLannoitteetLevityskerroittain(polku_, suunnitelma_.LannoiteTaulukko))
        return false;
    // A given hook replaces valmisteleTase altogether, and the same holds for the step after the
    // report.
    if (valittu_ >= 0 && !(koukut_.ennenRaporttia ? koukut_.ennenRaporttia(valittu_) : valmisteleTase()))
        return false;
    if (!ajaRaportti(kohde))
        return false;
    return koukut_.jalkeen ? koukut_.jalkeen(valittu_, kohde) : tulostaPTaseKirjanpidolle(kohde);
}

bool TulostusMalli::ajaRaportti(int kohde)
{
    const std::optional<Raporttipyynto> pyynto = TulostaRaportti(kohde);
    return pyynto && ikkunat_.aja && ikkunat_.aja(*pyynto);
}

// No basis is chosen when the dialog opens, so the balance summary asks for one instead of
// assuming the first. The option's position, 0 to 4, is handed on as the basis.
bool TulostusMalli::valmisteleTase()
{
    switch (Tulosteet()[valittu_].valmistelu) {
    case Valmistelu::Tase: {
        for (int i = 0; i < int(tila_.mistaTase.size()); ++i) {
            if (tila_.mistaTase[i].valittu)
                return basTULOSTE::TeeTaseyhteenveto(polku_, lista_, qint16(i));
        }
        common::show("Valitse taseen laskentaperuste.", common::Icon::Information);
        return false;
    }
    case Valmistelu::PTase:
        return basTULOSTE::TeePTaseKirjanpidosta(polku_, lista_, tila_.tasePlus.valittu);
    default:
        return true;
    }
}

// Returns true even when the P rows could not be made, since the ledger the user asked for is
// already out.
bool TulostusMalli::tulostaPTaseKirjanpidolle(int kohde)
{
    if (valittu_ != 6 || !ruutu(Ruutu::MyosPTase).valittu)
        return true;
    // The ledger has been printed; P rows that could not be made have been told.
    if (!basTULOSTE::TeePTaseKirjanpidosta(polku_, lista_, tila_.tasePlus.valittu))
        return true;
    // TulostaRaportti works from the chosen printout, so the choice moves to 14 and stays there.
    // That also unticks VainValitut, so the P balance is not limited to the selected parcels.
    // ajaRaportti is called rather than Tulosta, which would make the P rows a second time.
    valitseTuloste(14);
    return ajaRaportti(kohde);
}

// The preparers run before the rotation chooser, so a plan with nothing to list is told before the
// user is asked to pick anything.
std::optional<Raporttipyynto> TulostusMalli::TulostaRaportti(int kohde)
{
    const QString tiedosto = raporttitiedosto();
    if (valittu_ >= 0 && !valmisteleYhteenveto())
        return std::nullopt;
    if (valittu_ >= 0 && koukut_.valmistele && !koukut_.valmistele(valittu_))
        return std::nullopt;
    if (valittu_ < 0) {
        common::show("Valitse mitä tulostetaan.");
        return std::nullopt;
    }
    Raporttipyynto pyynto;
    pyynto.kaava = nimettyKaava();
    QStringList avaimet;
    QStringList vuodet;
    // Without the box the chooser is not opened, and the empty lists leave the entry type as the
    // only limit.
    if (Tulosteet()[valittu_].valinta == Valintatapa::Kierrot && ruutu(Ruutu::VainValitut).valittu) {
        if (!ikkunat_.valitseKierrot || ikkunat_.valitseKierrot(polku_, KierronTyyppi(valittu_), avaimet, vuodet) == 0)
            return std::nullopt;
    }
    pyynto.valintakaava = MuodostaValintakaava(avaimet, vuodet);
    pyynto.tietokanta = polku_;
    // No separator is added after the program folder, so the setting has to end with one.
    pyynto.raporttitiedosto = GLOBAL::state().Asetukset.Ohjelmakansio + "raportitA10/" + tiedosto;
    pyynto.kohde = kohde;
    if (kohde == 0)
        pyynto.esikatselu = Esikatselualue(ikkunat_.naytonKoko ? ikkunat_.naytonKoko() : QSize());
    return pyynto;
}

} // namespace printing
