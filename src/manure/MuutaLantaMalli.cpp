/*
 * Browses, edits, adds and removes the manure types of a plan file through one set of text fields.
 * The state tila_ decides which actions are accepted: selecting, starting an edit, adding and
 * removing need Selaus, and accepting needs Muutos or Lisays. rivi_ holds the stored record of the
 * shown type, ladatut_ its texts as loaded and kentat the texts as they now stand; a difference
 * between the last two is what gets written. Writes go to the file first, and the list is read
 * again after an edit, a successful addition or a removal attempt.
 */
#include "manure/MuutaLantaMalli.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/LantalajiTietue.h"
#include "plandb/bas10Versio.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The P usable share of the environmental aid rules, per cent.
constexpr int YmparistotuenPHyvaksikaytto = 85;
constexpr int NimenPituus = 25;
constexpr int PaivamaaranPituus = 10;

// The figures are texts with a decimal comma, ready to be shown beside the fields; no calculation
// here uses them.
struct Taulukkorivi {
    const char* nimi;
    const char* n;
    const char* p;
};

// The table values of 2007, kg per tonne.
constexpr Taulukkorivi Taulukkoarvot2007[] = {
    {"Naudan kuivikelanta", "1,2", "1,2"},  {"Naudan lietelanta", "1,8", "0,5"},
    {"Naudan virtsa", "1,8", "0,1"},        {"Sian kuivikelanta", "1,5", "2,5"},
    {"Sian lietelanta", "2,7", "0,8"},      {"Sian virtsa", "1,6", "0,2"},
    {"Lampaan kuivikelanta", "1,2", "1,5"}, {"Hevosen kuivikelanta", "0,4", "0,5"},
    {"Kanan kuivikelanta", "4,5", "4,4"},   {"Broilerin kuivikelanta", "5,1", "3,5"},
    {"Ketun kuivikelanta", "3,8", "11,5"},  {"Minkin kuivikelanta", "2,4", "9,5"},
};

bool onLuku(const QString& teksti)
{
    return PERUS::OnkoNumeerinen(teksti);
}

double arvo(const QString& teksti)
{
    return PERUS::Desimaaliluvuksi(teksti);
}

// A stored figure as its box shows it: up to seven digits, the decimal comma.
QString naytettava(float luku)
{
    // Seven digits hide the noise of a float: 1.8 is stored as about 1.79999995 and still shows as
    // "1,8".
    return QString::number(double(luku), 'g', 7).replace(u'.', u',');
}

MuutaLantaMalli::Kentat kentatRivista(const LantalajiTietue& laji)
{
    MuutaLantaMalli::Kentat k;
    k.nimi = laji.nimi;
    // The order soluble N, P, K, total N is shared with the pointer array in rivi() and with the
    // indexes PoistuPitoisuudesta takes; change them together.
    k.pitoisuus = {naytettava(laji.NPit), naytettava(laji.PPit), naytettava(laji.KPit), naytettava(laji.KokonaisN)};
    k.kgPerTonni = laji.pitOnKgPerTonni;
    k.tilPaino = naytettava(laji.kgM3);
    k.pHyvaksikaytto = QString::number(laji.PnHyvaksikayttoPros);
    k.kaPros = naytettava(laji.kaPros);
    k.naytteenPvm = laji.txtPaivamaara;
    return k;
}

// A typed figure as its column keeps it; "Hyväksy" has checked that the column
// can hold it, and a figure beyond a single is not kept.
float sarakkeeseen(const QString& teksti)
{
    try {
        return common::CSng(arvo(teksti));
    } catch (const common::NumberOverflow&) {
        return 0;
    }
}

bool mahtuuSarakkeeseen(const QString& teksti)
{
    // Compared as a double, before any narrowing, so that a figure too large for the column is
    // still seen as such.
    const double a = std::abs(arvo(teksti));
    return a <= std::numeric_limits<float>::max();
}

} // namespace

// Clears what an earlier plan left behind before the list is read, so that a failed read does not
// show old texts.
bool MuutaLantaMalli::Avaa(const QString& polku)
{
    polku_ = polku;
    tila_ = Tila::Selaus;
    kentat = {};
    ladatut_ = {};
    taulukonN_.clear();
    taulukonP_.clear();
    return taytaLista();
}

// Reads the list again and shows its first type. An empty list counts as success, with nothing
// selected.
bool MuutaLantaMalli::taytaLista()
{
    lista_.clear();
    valittu_ = -1;
    // Must be emptied before Valitse(0) below: Valitse first stores the shown type's changes, and
    // would otherwise write fields that belong to the list's earlier state.
    rivi_.reset();
    seuraavaAvain_ = 0;
    QList<basTIEDOSTOT::LantalajinNimi> nimet;
    if (!basTIEDOSTOT::LueLantalajienNimet(polku_, nimet))
        return false;
    for (const basTIEDOSTOT::LantalajinNimi& n : std::as_const(nimet)) {
        // The reserved row is ignored everywhere, also when it is named "-" as
        // in plans made from an older template.
        if (n.keyLantalaji == 0)
            continue;
        // A placeholder row is not listed; its key is kept for the next added type. With several
        // placeholders the last one read gives the key.
        if (plandb::onPaikanpitajanNimi(n.nimi))
            seuraavaAvain_ = n.keyLantalaji;
        else
            lista_ << n;
    }
    return lista_.isEmpty() || Valitse(0);
}

// The name is locked only while editing a delivered type. When a type is added, rivi_ is empty and
// the name is free.
bool MuutaLantaMalli::nimiMuutettavissa() const
{
    return !(tila_ == Tila::Muutos && rivi_ && onToimitettu(rivi_->keyLantalaji));
}

// True also when there was nothing to store. After a failed write ladatut_ is left alone, so the
// fields still count as changed.
bool MuutaLantaMalli::tallennaNaytetty()
{
    if (!rivi_ || kentat == ladatut_)
        return true;
    const LantalajiTietue muutettu = rivi(*rivi_, false);
    if (!basTIEDOSTOT::MuutaLantalaji(polku_, muutettu))
        return false;
    rivi_ = muutettu;
    ladatut_ = kentat;
    return true;
}

LantalajiTietue MuutaLantaMalli::rivi(const LantalajiTietue& pohja, bool kaikki) const
{
    // Only what was changed is taken from the texts: a figure shown and left as
    // it was keeps every digit it was stored with.
    LantalajiTietue r = pohja;
    // With kaikki every text is taken, which a new type needs because it has no loaded texts to
    // compare with.
    const auto muuttui = [&](const QString& uusi, const QString& vanha) { return kaikki || uusi != vanha; };
    if (muuttui(kentat.nimi, ladatut_.nimi))
        r.nimi = kentat.nimi.left(NimenPituus);
    float* pitoisuudet[] = {&r.NPit, &r.PPit, &r.KPit, &r.KokonaisN};
    for (int i = 0; i < 4; ++i) {
        if (muuttui(kentat.pitoisuus[i], ladatut_.pitoisuus[i]))
            *pitoisuudet[i] = sarakkeeseen(kentat.pitoisuus[i]);
    }
    // Copied without comparing, since a flag loses nothing on its way through the fields.
    r.pitOnKgPerTonni = kentat.kgPerTonni;
    if (muuttui(kentat.tilPaino, ladatut_.tilPaino))
        r.kgM3 = sarakkeeseen(kentat.tilPaino);
    // Decimals are cut and the value is held within qint16: "85,9" is stored as 85.
    if (muuttui(kentat.pHyvaksikaytto, ladatut_.pHyvaksikaytto))
        r.PnHyvaksikayttoPros = qint16(std::clamp(common::Int(arvo(kentat.pHyvaksikaytto)), 0.0, 32767.0));
    if (muuttui(kentat.kaPros, ladatut_.kaPros))
        r.kaPros = sarakkeeseen(kentat.kaPros);
    r.txtPaivamaara = kentat.naytteenPvm.left(PaivamaaranPituus);
    return r;
}

// Accepted only while browsing, so methods that end an edit must set tila_ back to Selaus before
// calling this.
bool MuutaLantaMalli::Valitse(int rivi)
{
    if (tila_ != Tila::Selaus || rivi < 0 || rivi >= lista_.size())
        return false;
    // Moving off the shown type stores what its fields changed.
    tallennaNaytetty();
    valittu_ = rivi;
    // Emptied before the read: if that fails, no type counts as shown and later calls cannot store
    // the old fields under the new selection.
    rivi_.reset();
    LantalajiTietue laji;
    if (!basTIEDOSTOT::LueLantalaji(polku_, lista_[rivi].keyLantalaji, laji))
        return false;
    rivi_ = laji;
    // Setting both to the same texts marks the type as unchanged, so merely browsing past it
    // writes nothing.
    kentat = ladatut_ = kentatRivista(laji);
    // Records the dry matter that the loaded weight belongs to, for the comparison in
    // PoistuKuivaAineesta.
    painonKuivaAine_ = kentat.kaPros;
    std::tie(taulukonN_, taulukonP_) = Taulukkoarvot(laji.nimi);
    return true;
}

bool MuutaLantaMalli::Muuta()
{
    if (tila_ != Tila::Selaus || !rivi_)
        return false;
    // Asked when the edit begins, so a type in use never reaches Muutos.
    if (bas10Versio::OnkoLantalajiKaytossa(polku_, rivi_->keyLantalaji)) {
        common::show("Tätä lantanimikettä on käytetty suunnitelmassa. "
                     "Koska tietojen muuttaminen voisi aiheuttaa ristiriidan kirjanpidon ja suunnitelmien välille, "
                     "sitä ei sallita. \r\n\r\n"
                     "Jos muutos on välttämätön, poista lanta ensin kaikilta suunnitelluilta lohkoilta.\r\n\r\n"
                     "Näytteen päivämäärä on muutettavissa erillisellä painikkeella.",
                     common::Icon::Information);
        return false;
    }
    tila_ = Tila::Muutos;
    return true;
}

bool MuutaLantaMalli::Lisaa()
{
    if (tila_ != Tila::Selaus)
        return false;
    // Has to come before rivi_ is emptied, since without a record there is nothing to store the
    // changes to.
    tallennaNaytetty();
    rivi_.reset();
    tila_ = Tila::Lisays;
    kentat = {};
    kentat.kgPerTonni = false;
    kentat.tilPaino = "1000";
    kentat.pHyvaksikaytto = QString::number(YmparistotuenPHyvaksikaytto);
    ladatut_ = {};
    // With no dry matter recorded, the first valid one replaces the preset weight of 1000.
    painonKuivaAine_.reset();
    return true;
}

bool MuutaLantaMalli::kentatKelpaavat() const
{
    // The order matters: the text must be a number before its size and sign are looked at.
    const auto positiivinen = [](const QString& t) { return onLuku(t) && mahtuuSarakkeeseen(t) && arvo(t) > 0; };
    if (kentat.nimi.trimmed().isEmpty())
        return false;
    if (!std::all_of(kentat.pitoisuus.cbegin(), kentat.pitoisuus.cend(), positiivinen))
        return false;
    // Only positive, storable figures are required here; the narrower ranges are checked when a
    // box is left. The P share needs no size check because rivi() limits it.
    return positiivinen(kentat.tilPaino) && positiivinen(kentat.kaPros) && arvo(kentat.pHyvaksikaytto) > 0;
}

bool MuutaLantaMalli::Hyvaksy()
{
    if (tila_ == Tila::Selaus)
        return false;
    if (!kentatKelpaavat()) {
        common::show("Kaikissa kentissä on oltava hyväksyttävä arvo. Päivitä kentät tai paina Hylkää-painiketta.");
        return false;
    }
    // Only the whole part is compared, so "85,4" passes without the question while "40" asks. Any
    // answer but yes keeps the edit open.
    if (common::Int(arvo(kentat.pHyvaksikaytto)) != YmparistotuenPHyvaksikaytto &&
        common::ask("Ymp. tuen mukainen P:n hyväksikäyttö on " + QString::number(YmparistotuenPHyvaksikaytto) +
                        "%, turkiseläinten lannalla 40%. \n\nOnko antamasi luku oikein?",
                    common::Icon::Question, common::Buttons::YesNoDefaultNo, common::Answer::No) != common::Answer::Yes)
        return false;

    // A locked name is put back to the loaded one, whatever the field holds.
    if (!nimiMuutettavissa())
        kentat.nimi = ladatut_.nimi;
    // Cut to the stored length, or the search below would miss a longer name. It is also copied
    // now because reading the list again overwrites kentat.
    const QString nimi = kentat.nimi.left(NimenPituus);
    const Tila oli = tila_;
    // Set before the list is read again, as Valitse refuses every other state.
    tila_ = Tila::Selaus;
    bool tallennettu = false;
    if (oli == Tila::Muutos) {
        tallennettu = tallennaNaytetty();
        // Runs after a failed write as well: the fields then return to what the file holds, and
        // the failed change is not tried again.
        taytaLista();
    } else {
        LantalajiTietue uusi;
        uusi = rivi(uusi, true);
        tallennettu = basTIEDOSTOT::LisaaLantalaji(polku_, uusi, seuraavaAvain_);
        if (tallennettu)
            taytaLista();
        else
            Valitse(0);
    }
    // The stored type comes up again, by its name.
    const auto loytyi = std::find_if(lista_.cbegin(), lista_.cend(),
                                     [&](const basTIEDOSTOT::LantalajinNimi& n) { return n.nimi == nimi; });
    if (loytyi != lista_.cend())
        Valitse(int(loytyi - lista_.cbegin()));
    return tallennettu;
}

// Ends an edit or an addition without writing. After an edit the loaded texts return; after an
// addition they are empty, so the first type is shown instead.
void MuutaLantaMalli::Hylkaa()
{
    const Tila oli = tila_;
    tila_ = Tila::Selaus;
    if (oli == Tila::Muutos) {
        kentat = ladatut_;
        painonKuivaAine_ = ladatut_.kaPros;
    } else if (oli == Tila::Lisays) {
        kentat = ladatut_;
        painonKuivaAine_ = ladatut_.kaPros;
        Valitse(0);
    }
}

bool MuutaLantaMalli::Poista()
{
    if (tila_ != Tila::Selaus || !rivi_)
        return false;
    const qint32 avain = rivi_->keyLantalaji;
    if (bas10Versio::OnkoLantalajiKaytossa(polku_, avain)) {
        common::show("Koska tätä lantanimikettä on käytetty suunnitelmassa, sitä ei voi poistaa.",
                     common::Icon::Information);
        return false;
    }
    // Keeps at least one type in the list.
    if (lista_.size() == 1) {
        common::show("Viimeistä lantalajia ei voi poistaa.");
        return false;
    }
    if (onToimitettu(avain)) {
        common::show("Listan alkuperäisiä lantanimiä ei voi poistaa.", common::Icon::Information);
        return false;
    }
    if (common::ask("Haluakot poistaa listasta valitun lantalajin?", common::Icon::Question,
                    common::Buttons::YesNoDefaultNo, common::Answer::No) != common::Answer::Yes)
        return false;
    // What the fields held goes with the row.
    rivi_.reset();
    const bool poistettu = basTIEDOSTOT::PoistaLantalaji(polku_, avain);
    // The list is read first in the expression, so it is refreshed even when the removal failed.
    return taytaLista() && poistettu;
}

// Changes only the field. While browsing, the date is written the next time the shown type is
// stored, by Valitse, Lisaa or Sulje. This way does not go through Muuta, so it also works for a
// type in use. An empty answer changes nothing, but one of blanks clears the date.
bool MuutaLantaMalli::KorjaaPvm(const QString& vastaus)
{
    if (vastaus.isEmpty() || (tila_ == Tila::Selaus && !rivi_))
        return false;
    kentat.naytteenPvm = vastaus.trimmed().left(PaivamaaranPituus);
    return true;
}

bool MuutaLantaMalli::Sulje()
{
    // An unfinished edit or addition is dropped without a question and nothing is written; only
    // changes made while browsing are stored.
    if (tila_ != Tila::Selaus) {
        tila_ = Tila::Selaus;
        kentat = ladatut_;
        painonKuivaAine_ = ladatut_.kaPros;
        return true;
    }
    return tallennaNaytetty();
}

// Returns the index of the box that needs correcting, or nothing when the user may go on. That box
// need not be the one being left.
std::optional<int> MuutaLantaMalli::PoistuPitoisuudesta(int pitoisuus)
{
    if (pitoisuus < LiukoinenN || pitoisuus > KokonaisN)
        return std::nullopt;
    const QString& teksti = kentat.pitoisuus[pitoisuus];
    if (teksti.trimmed().isEmpty())
        return std::nullopt;
    if (!onLuku(teksti)) {
        common::beep();
        return pitoisuus;
    }
    // Compared only once both nitrogen boxes hold numbers. Soluble 3 with total 2 brings up the
    // question, and unless the answer is yes the total N box is returned, also when the soluble
    // one was left.
    if (pitoisuus == LiukoinenN || pitoisuus == KokonaisN) {
        const QString& liukoinen = kentat.pitoisuus[LiukoinenN];
        const QString& kokonais = kentat.pitoisuus[KokonaisN];
        if (onLuku(liukoinen) && onLuku(kokonais) && arvo(kokonais) < arvo(liukoinen) &&
            common::ask("Lannan kokonaistyppi ei voi olla pienempi kuin liukoinen typpi. "
                        "Hyväksytkö kuitenkin antamasi luvut?",
                        common::Icon::Question, common::Buttons::YesNoDefaultNo,
                        common::Answer::No) != common::Answer::Yes)
            return KokonaisN;
    }
    const double a = arvo(teksti);
    // The upper limit depends on the unit: 28 passes per tonne but is refused per cubic metre.
    if (kentat.kgPerTonni && (a <= 0 || a > 30)) {
        common::show("Lannan ravinnepitoisuuden on oltava välillä >0 ja <30 kg/t.");
        return pitoisuus;
    }
    if (!kentat.kgPerTonni && (a <= 0 || a > 25)) {
        common::show("Lannan ravinnepitoisuuden on oltava  >0  ja <25 kg/m3.");
        return pitoisuus;
    }
    return std::nullopt;
}

bool MuutaLantaMalli::PoistuTilavuuspainosta()
{
    if (!onLuku(kentat.tilPaino)) {
        common::beep();
        return false;
    }
    const double a = arvo(kentat.tilPaino);
    // Both limits are themselves accepted.
    if (a < 300 || a > 1200) {
        common::show("Lannan tilavuuspainon on oltava välillä 300 - 1200 kg/m3.");
        return false;
    }
    return true;
}

bool MuutaLantaMalli::PoistuKuivaAineesta()
{
    const double a = arvo(kentat.kaPros);
    if (!onLuku(kentat.kaPros) || a < 0.5 || a > 45) {
        common::beep();
        common::show("Kuiva-aineprosentin on oltava välillä  0,5- 45 %");
        return false;
    }
    // The volume weight follows a dry matter the user gave: passing through
    // the box leaves the weight the type has, or one typed since.
    if (!painonKuivaAine_ || kentat.kaPros != *painonKuivaAine_) {
        kentat.tilPaino = QString::number(TilavuuspainoKuivaAineesta(a));
        painonKuivaAine_ = kentat.kaPros;
    }
    return true;
}

std::pair<QString, QString> MuutaLantaMalli::Taulukkoarvot(const QString& nimi)
{
    for (const Taulukkorivi& r : Taulukkoarvot2007) {
        // Only an exact name matches; a renamed or user-added type normally shows question marks
        // instead of figures.
        if (nimi == QString::fromUtf8(r.nimi))
            return {QString::fromUtf8(r.n), QString::fromUtf8(r.p)};
    }
    return {"?", "?"};
}

int MuutaLantaMalli::TilavuuspainoKuivaAineesta(double kuivaAine)
{
    // Each whole per cent above 15 takes 30 kg off 1000. A dry matter of 20,4 rounds to 20 and
    // gives 850; 10 would give 1150 and is held to 1000, and 40 would give 250 and is raised to
    // 400.
    const double tilavuuspaino = 1000 - (common::Int(kuivaAine + 0.5) - 15) * 30;
    return int(std::clamp(tilavuuspaino, 400.0, 1000.0));
}
