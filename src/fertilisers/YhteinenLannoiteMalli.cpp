/*
 * Plans one fertiliser for a group of parcels. Lines move from kaikki_ to suunniteltavat_,
 * HaeLannoite averages the group's needs, runs the choice dialog and keeps the answer as label
 * texts, and SiirraValmiisiin reads those texts back into one element of suunnitelma_ per parcel.
 * The planned lines and the fertiliser totals are rebuilt from suunnitelma_, which is the only
 * place to change a plan. Avaa saves the allowed flags that Sulje puts back, so the two belong
 * together as a pair.
 */
#include "fertilisers/YhteinenLannoiteMalli.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "common/Vapaatlista.h"
#include "fertilisers/LANNOITA.h"
#include "fertilisers/Pikasuunnitelma.h"
#include "fertilisers/Varastolaskenta.h"
#include "plandb/Naytteet.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "state/GLOBAL.h"

#include <algorithm>
#include <exception>
#include <tuple>
#include <utility>

namespace {

bool onAvain(const QList<LohkolistanRivi>& lista, qint32 avain)
{
    return std::any_of(lista.begin(), lista.end(), [avain](const LohkolistanRivi& r) { return r.keyLohko == avain; });
}

void poistaAvaimet(QList<LohkolistanRivi>& lista, const QList<qint32>& avaimet)
{
    lista.removeIf([&](const LohkolistanRivi& r) { return avaimet.contains(r.keyLohko); });
}

// A command that fails half-way tells it in the program-error box; what it
// already changed stays as it was at the failure.
template <typename Komento> void suojattu(const QString& konteksti, Komento komento)
{
    // A return inside the command ends only the command: the caller goes on after suojattu, also
    // after a failure. Overflow has its own handler to keep its own number, while other standard
    // exceptions are shown as number 5.
    try {
        komento();
    } catch (const common::NumberOverflow&) {
        PERUS::NaytaVirheilmoitus(konteksti, "Ylivuoto", common::NumberOverflow::number);
    } catch (const std::exception& virhe) {
        PERUS::NaytaVirheilmoitus(konteksti, QString::fromUtf8(virhe.what()), 5);
    }
}

// While the choice dialog is open its "Käytetyt" and "Varastot" count the other
// parcels only, as they do from a crop form: the parcels planned here are left
// out. The plan's own used and left figures are put back afterwards.
class MuidenLohkojenKaytto {
public:
    MuidenLohkojenKaytto(LannoiteTaulukkoTyyppi& lannoitteet, const QList<LohkolistanRivi>& suunniteltavat)
        : lannoitteet_(lannoitteet)
    {
        // Saved by position, since the destructor puts the figures back by index.
        for (const LannoiteTietue& l : std::as_const(lannoitteet_))
            entiset_ << std::pair{l.kaytetty, l.varasto};
        QList<qint32> lohkot;
        for (const LohkolistanRivi& r : suunniteltavat)
            lohkot << r.keyLohko;
        const GLOBAL::State& s = GLOBAL::state();
        LANNOITA::PaivitaMuidenLohkojenVarastot(
            lannoitteet_, s.SuunnitelmaHakemisto,
            {s.ViljaYhteenveto, s.NurmiYhteenveto, s.MuutYhteenveto, s.MarjaYhteenveto}, lohkot);
    }
    ~MuidenLohkojenKaytto()
    {
        // The shorter length is used, so that an array resized while the dialog was open is not
        // read or written past its end.
        const qsizetype n = std::min(lannoitteet_.size(), entiset_.size());
        for (qsizetype j = 0; j < n; ++j)
            std::tie(lannoitteet_[j].kaytetty, lannoitteet_[j].varasto) = entiset_[j];
    }
    // A copy would put the figures back a second time from its own destructor.
    MuidenLohkojenKaytto(const MuidenLohkojenKaytto&) = delete;
    MuidenLohkojenKaytto& operator=(const MuidenLohkojenKaytto&) = delete;

private:
    LannoiteTaulukkoTyyppi& lannoitteet_;
    QList<std::pair<float, float>> entiset_;
};

// While the choice dialog is open it names and prices what is planned here:
// the current parcel's record, which the dialog reads for its title and its
// cost per parcel, holds the parcels to plan as one (the one parcel's name, or
// their number) with their whole area. The plan window's parcel comes back
// afterwards.
class SuunniteltavatLohkona {
public:
    // lohko_ is declared before entinen_, so the reference is bound before the old record is
    // copied through it. Swapping the two members would copy through an unbound reference.
    explicit SuunniteltavatLohkona(const QList<LohkoTietue>& suunniteltavat)
        : lohko_(GLOBAL::state().LohkoTietue), entinen_(lohko_)
    {
        common::SumOfSingles ala;
        for (const LohkoTietue& l : suunniteltavat)
            ala.add(l.Pala);
        // One parcel gives its own list name; three give "3 lohkoa".
        if (suunniteltavat.size() == 1) {
            const LohkoTietue& l = suunniteltavat.first();
            lohko_.Lohko = lohkolista::VapaatListanNimi(l.sNumeroListassa, l.Lohko, l.kasvuLohTunnus);
        } else {
            lohko_.Lohko = QString("%1 lohkoa").arg(suunniteltavat.size());
        }
        lohko_.Pala = float(ala.value());
    }
    // The whole record comes back, not only the name and area, so whatever else was changed in it
    // meanwhile is undone too.
    ~SuunniteltavatLohkona() { lohko_ = entinen_; }
    SuunniteltavatLohkona(const SuunniteltavatLohkona&) = delete;
    SuunniteltavatLohkona& operator=(const SuunniteltavatLohkona&) = delete;

private:
    LohkoTietue& lohko_;
    const LohkoTietue entinen_;
};

} // namespace

// Callbacks left empty get a stand-by here, so they can be called without a test. kohdistaLohkoon,
// valittuLohko and avaaKierto get none and must be tested before each call. The stand-by for
// onkoSuunnitelmia counts every parcel as planned. The three references are kept, so what they
// refer to must outlive this object.
YhteinenLannoiteMalli::YhteinenLannoiteMalli(LannoiteTaulukkoTyyppi& lannoitteet, LannoitustarveTietue& tarve,
                                             qint16& lomakeHyvaksytty, Ymparisto ymparisto)
    : lannoitteet_(lannoitteet), tarve_(tarve), lomakeHyvaksytty_(lomakeHyvaksytty), ymparisto_(std::move(ymparisto))
{
    if (!ymparisto_.lohkorivit)
        ymparisto_.lohkorivit = [] { return QList<LohkolistanRivi>{}; };
    if (!ymparisto_.onkoSuunnitelmia)
        ymparisto_.onkoSuunnitelmia = [](qint32) { return true; };
    if (!ymparisto_.valitseLannoite)
        ymparisto_.valitseLannoite = [] {};
    if (!ymparisto_.lueNaytteet) {
        // The path is copied into the function, which therefore does not depend on this object's
        // address.
        ymparisto_.lueNaytteet = [polku = ymparisto_.polku](qint32 avain, clsColLohkonNaytteet& naytteet) {
            return basTIEDOSTOT::LueLohkonNaytteet(polku, avain, naytteet);
        };
    }
    if (!ymparisto_.lueLohko) {
        ymparisto_.lueLohko = [polku = ymparisto_.polku](qint32 avain, LohkoTietue& lohko) {
            return basTIEDOSTOT::LueLohko(polku, avain, lohko);
        };
    }
}

// All or nothing: one unreadable parcel gives no list at all, so neither the average nor the
// planned lines are made from part of the group.
std::optional<QList<LohkoTietue>> YhteinenLannoiteMalli::suunniteltavienTietueet()
{
    QList<LohkoTietue> lohkot;
    for (const LohkolistanRivi& rivi : std::as_const(suunniteltavat_)) {
        LohkoTietue lohko;
        if (!ymparisto_.lueLohko(rivi.keyLohko, lohko))
            return std::nullopt;
        // The key comes from the list line, so the record carries it whatever the reader filled
        // in.
        lohko.keyLohko = rivi.keyLohko;
        lohkot << lohko;
    }
    return lohkot;
}

void YhteinenLannoiteMalli::Avaa()
{
    suunnitelma_.clear();
    laskuri_ = 0;
    suunniteltavat_.clear();
    suunnitellut_.clear();
    summarivit_.clear();
    lblLannoite_.clear();
    lblLannoitenimi_.clear();
    lblLannoitteenIndeksi_.clear();
    lblKgHa_.clear();
    lblLannoitus_.clear();
    // Taken before the user can restrict the choice, because Sulje writes exactly this string back
    // into the flags.
    sallitut_ = LANNOITA::MuodostaLannoitevalintajono(lannoitteet_);
    tulostettu_ = false;
    LueLista();
}

void YhteinenLannoiteMalli::Sulje()
{
    suunnitelma_.clear();
    // A restriction made here lasts only while the quick plan is open.
    LANNOITA::AsetaLannoitevalinnat(sallitut_, lannoitteet_);
}

YhteinenLannoiteMalli::Sulkeminen YhteinenLannoiteMalli::KysySulkeminen()
{
    // Asked only when planned lines exist that have not been printed since the last ones were
    // added.
    if (tulostettu_ || suunnitellut_.isEmpty())
        return Sulkeminen::Suljetaan;
    // Unanswered, the window closes without printing: the quick plan is not kept anyway.
    switch (common::ask("Pikasuunnitelmaa ei voida tallentaa, ja se on tulostamatta. Haluatko tulostaa suunnitelman?",
                        common::Icon::Warning, common::Buttons::YesNoCancel, common::Answer::No)) {
    case common::Answer::Yes:
        return Sulkeminen::Tulostetaan;
    case common::Answer::No:
        return Sulkeminen::Suljetaan;
    // Cancel ends up here and keeps the window open.
    default:
        return Sulkeminen::Pysytaan;
    }
}

// The group is left as it is, so a parcel already in suunniteltavat_ can turn up here again; that
// is why Lisaa asks about duplicates.
void YhteinenLannoiteMalli::LueLista()
{
    kaikki_.clear();
    kaikkiValittu_ = -1;
    suojattu("Muodosta lohkolista", [this] {
        const QList<LohkolistanRivi> rivit = ymparisto_.lohkorivit();
        for (const LohkolistanRivi& rivi : rivit) {
            if (chkVainSuunnittelemattomat && ymparisto_.onkoSuunnitelmia(rivi.keyLohko))
                continue;
            kaikki_ << rivi;
        }
    });
    // Reached after a failed read too. Lines read before the failure stay, and then this message
    // is not shown.
    if (kaikki_.isEmpty())
        common::show("Lista on tyhjä. Muuta ruudun \"Lue vain suunnittelemattomat\" arvoa.", common::Icon::Information);
}

void YhteinenLannoiteMalli::Lisaa(const QList<int>& valitut)
{
    QList<int> rivit;
    for (int rivi : valitut) {
        if (rivi >= 0 && rivi < kaikki_.size())
            rivit << rivi;
    }
    if (rivit.isEmpty()) {
        common::show("Valitse lohkolistasta lohko(t)", common::Icon::Information);
        return;
    }
    // Sorting gives list order and makes equal rows neighbours for unique: the selection 4, 2, 4
    // becomes 2, 4.
    std::sort(rivit.begin(), rivit.end());
    rivit.erase(std::unique(rivit.begin(), rivit.end()), rivit.end());
    QList<qint32> siirretyt;
    int viimeinen = -1;
    suojattu("Siirrä lohko", [&] {
        // kaikki_ is not shortened until the loop is over, since removing a line here would shift
        // the remaining row numbers and break the reference to the current line.
        for (int rivi : rivit) {
            const LohkolistanRivi& lohko = kaikki_.at(rivi);
            // The question comes only for a key already in the group. No stops the whole move, so
            // the rows after this one are not tried.
            if (onAvain(suunniteltavat_, lohko.keyLohko) &&
                common::ask("Lohko " + lohko.teksti + " on jo ennestään listassa. Siirrätkö sen silti?",
                            common::Icon::Warning, common::Buttons::YesNoDefaultNo,
                            common::Answer::No) == common::Answer::No) {
                // The parcels moved so far still leave the list, so that none
                // stands in both lists.
                poistaSiirretyt(siirretyt, viimeinen);
                siirretyt.clear();
                return;
            }
            suunniteltavat_ << lohko;
            siirretyt << lohko.keyLohko;
            viimeinen = rivi;
        }
        poistaSiirretyt(siirretyt, viimeinen);
        // An emptied label lets the next crop choice fill it in. A move stopped by No keeps the
        // label.
        txtKasvi.clear();
    });
}

// Removes by key, so other lines of the same parcel leave too. The selection stays at the row
// number of the last one moved, limited to the list: with rows 1 and 4 of five moved, three are
// left and min(4, 2) selects row 2.
void YhteinenLannoiteMalli::poistaSiirretyt(const QList<qint32>& avaimet, int viimeinen)
{
    if (avaimet.isEmpty())
        return;
    poistaAvaimet(kaikki_, avaimet);
    kaikkiValittu_ = kaikki_.isEmpty() ? -1 : std::min<int>(viimeinen, int(kaikki_.size()) - 1);
}

int YhteinenLannoiteMalli::valittuRivi(const QList<LohkolistanRivi>& lista, int valittu)
{
    if (lista.isEmpty()) {
        common::show("Lista on tyhjä.", common::Icon::Information);
        return -1;
    }
    // The only line is taken whatever is selected, even when nothing is.
    if (lista.size() == 1)
        return 0;
    if (valittu < 0 || valittu >= lista.size()) {
        common::show("Valitse haluamasi rivi listasta", common::Icon::Information);
        return -1;
    }
    return valittu;
}

void YhteinenLannoiteMalli::Poista(int valittu)
{
    const int rivi = valittuRivi(suunniteltavat_, valittu);
    if (rivi < 0)
        return;
    // A copy, because the line is needed while its list is being changed.
    const LohkolistanRivi lohko = suunniteltavat_.at(rivi);
    // The parcel returns to the end of the list, not to its old place, and only if a new reading
    // has not already brought it back.
    if (!onAvain(kaikki_, lohko.keyLohko))
        kaikki_ << lohko;
    poistaAvaimet(suunniteltavat_, {lohko.keyLohko});
    // With the label empty, SiirraValmiisiin demands a new fetch, so a fertiliser chosen for the
    // former group is not given to the next one.
    if (suunniteltavat_.isEmpty())
        lblLannoite_.clear();
}

void YhteinenLannoiteMalli::TyhjennaSuunniteltavat()
{
    // Unlike Poista, this does not put the parcels back into kaikki_; LueLista has to read them
    // again.
    if (common::ask("Tyhjennetäänkö suunniteltavien lista?", common::Icon::Question, common::Buttons::YesNo,
                    common::Answer::No) != common::Answer::No)
        suunniteltavat_.clear();
}

void YhteinenLannoiteMalli::ValitseLohko(int rivi)
{
    if (rivi < 0 || rivi >= kaikki_.size())
        return;
    const qint32 avain = kaikki_.at(rivi).keyLohko;
    if (avain > 0 && ymparisto_.kohdistaLohkoon)
        ymparisto_.kohdistaLohkoon(avain);
}

void YhteinenLannoiteMalli::Kierto()
{
    // Key 0 means no choice: the loop is then skipped and the message is shown.
    const qint32 avain = ymparisto_.valittuLohko ? ymparisto_.valittuLohko() : 0;
    for (int i = 0; avain != 0 && i < kaikki_.size(); ++i) {
        if (kaikki_.at(i).keyLohko == avain) {
            kaikkiValittu_ = i;
            // Must come before avaaKierto, which works on the plan window's current parcel.
            ValitseLohko(i);
            if (ymparisto_.avaaKierto)
                ymparisto_.avaaKierto();
            return;
        }
    }
    common::show("Valitse lohko listasta", common::Icon::Information);
}

void YhteinenLannoiteMalli::ValitseKasvilaji(int indeksi)
{
    const QStringList& lajit = Pikasuunnitelma::Kasvilajit();
    if (indeksi < 0 || indeksi >= lajit.size())
        return;
    cmbKasvilaji = indeksi;
    // A label the user typed is kept.
    if (txtKasvi.isEmpty() || lajit.contains(txtKasvi))
        txtKasvi = lajit.at(indeksi);
}

int YhteinenLannoiteMalli::MuutaN(int arvo)
{
    // A value of 170 becomes 150 and -5 becomes 0. The box and the returned value are the same
    // number, which keeps the box and the scroll bar in step.
    const int n = std::clamp(arvo, 0, 150);
    txtNTarve = QString::number(n);
    return n;
}

// Forms the request in tarve_, lets the dialog answer in the same record and turns an accepted
// answer into the label texts. Until the dialog is accepted the labels keep the former fetch.
void YhteinenLannoiteMalli::HaeLannoite()
{
    if (suunniteltavat_.isEmpty()) {
        common::show("Listassa ei ole suunniteltavia lohkoja", common::Icon::Information);
        return;
    }
    if (cmbKasvilaji < 0) {
        common::show("Valitse ensin pudotuslistasta suunniteltavien lohkojen viljelykasvi.", common::Icon::Information);
        return;
    }
    // Zero is a valid need only when written exactly as "0"; other text that gives 0 is taken as
    // missing.
    if (common::Val(txtNTarve) == 0 && txtNTarve != "0") {
        common::show("Anna ensin keskimääräinen typen tarve.", common::Icon::Information);
        return;
    }
    suojattu("Hae lannoite", [this] {
        // The parcels' own records give their areas; one that cannot be read
        // stops the fetch, told.
        const auto tietueet = suunniteltavienTietueet();
        if (!tietueet)
            return;
        Pikasuunnitelma::Painotus painotus;
        for (const LohkoTietue& lohko : *tietueet) {
            const double ala = common::SingleAsShown(lohko.Pala);
            clsColLohkonNaytteet naytteet;
            // The reader has told why; the parcel is left out of the average.
            if (!ymparisto_.lueNaytteet(lohko.keyLohko, naytteet))
                continue;
            // Samples are numbered from 1. Each is added with the whole area of its parcel, so a 2
            // ha parcel with three samples goes in three times with 2 ha.
            for (int i = 1; i <= naytteet.naytteidenLkm(); ++i) {
                const auto tarpeet = Pikasuunnitelma::NaytteenTarpeet(cmbKasvilaji, *naytteet.LueNayteIndeksilla(i));
                // A need of -1 means that none was found. It ends the whole fetch, before tarve_
                // has been touched, instead of pulling the average down.
                if (tarpeet.p == -1 || tarpeet.k == -1) {
                    common::show("Näytteen P- tai K- tarvetta ei pystytty hakemaan", common::Icon::Information);
                    return;
                }
                painotus.Lisaa(ala, tarpeet);
            }
        }
        // No sample at all leaves nothing to divide by, so this is told as the division error
        // before P() and K() are asked.
        if (painotus.tyhja()) {
            PERUS::NaytaVirheilmoitus("Hae lannoite", "Jako nollalla", 11);
            return;
        }
        // A fresh record, so nothing from an earlier request or answer is left in it.
        tarve_ = LannoitustarveTietue{};
        tarve_.kasvityyppi = QString("vilja").leftJustified(12);
        tarve_.tarveN = float(common::Val(txtNTarve));
        tarve_.tarveP = float(painotus.P());
        tarve_.tarveK = float(painotus.K());
        // Cleared first, so an acceptance left from an earlier dialog is not taken for this one;
        // -1 is the accepted value.
        lomakeHyvaksytty_ = 0;
        {
            // The braces limit both substitutions to the dialog. They are undone before the answer
            // is read, and also when the dialog throws, since the destructors run before suojattu
            // handles it.
            const MuidenLohkojenKaytto kaytto(lannoitteet_, suunniteltavat_);
            const SuunniteltavatLohkona lohkona(*tietueet);
            ymparisto_.valitseLannoite();
        }
        if (lomakeHyvaksytty_ != -1)
            return;
        // The answer reuses the request's fields: tarveN now holds the fertiliser's index in
        // lannoitteet_ and tarveP the amount in kg/ha, no longer needs of N and P.
        const int indeksi = int(tarve_.tarveN);
        if (indeksi < 0 || indeksi >= lannoitteet_.size()) {
            PERUS::NaytaVirheilmoitus("Hae lannoite", "Indeksi alueen ulkopuolella", 9);
            return;
        }
        const LannoiteTietue& lannoite = lannoitteet_.at(indeksi);
        const float maara = tarve_.tarveP;
        lblLannoitteenIndeksi_ = QString::number(indeksi);
        lblKgHa_ = QString::number(maara);
        lblLannoitenimi_ = lannoite.nimi.trimmed() + " " + lannoite.NPK.trimmed();
        lblLannoite_ = lannoite.nimi.trimmed() + "  " + lannoite.NPK.trimmed() + "," + common::Str(maara) + " kg/ha";
    });
}

void YhteinenLannoiteMalli::SiirraValmiisiin(bool tyhjennaSuunniteltavat)
{
    if (lblLannoite_.isEmpty()) {
        common::show("Hae ensin lannoite.", common::Icon::Information);
        return;
    }
    suojattu("Siirra lohkot valmiit listaan", [&] {
        const QStringList& lajit = Pikasuunnitelma::Kasvilajit();
        // The label in the box goes first, then the chosen crop's name, and without either the
        // crop stays empty.
        const QString kasvi = !txtKasvi.isEmpty() ? txtKasvi : cmbKasvilaji >= 0 ? lajit.at(cmbKasvilaji) : QString();
        // The label texts are where the fetched choice is kept, so index and amount are turned
        // back into whole numbers here, once for the whole group.
        const qint32 indeksi = common::CLng(common::Val(lblLannoitteenIndeksi_));
        const qint32 kgHa = common::CLng(common::Val(lblKgHa_));
        // Every record is read before the first element is made, so a failed read adds nothing to
        // the plan.
        const auto tietueet = suunniteltavienTietueet();
        if (!tietueet)
            return;
        for (const LohkoTietue& lohko : *tietueet) {
            clsYhteinenLannoite e;
            // The parcel as its list line names it, without the crop label,
            // made from the record whatever its name holds.
            e.sLohkonNimi =
                lohkolista::VapaatListanRivi(lohko.sNumeroListassa, lohko.Lohko, lohko.kasvuLohTunnus, lohko.Pala)
                    .trimmed();
            e.lLohkonAvain = lohko.keyLohko;
            e.dLohkonAla = common::SingleAsShown(lohko.Pala);
            e.sKasvi = kasvi;
            e.sLannoite = lblLannoitenimi_;
            e.lLannoitteenIndeksi = indeksi;
            e.dLannoitettaKgHa = kgHa;
            // The counter only grows until Avaa resets it, so a key is not used twice: after "1a",
            // "2a" and "3a", removing "2a" makes the next one "4a".
            ++laskuri_;
            e.sAvainJoukossa = QString::number(laskuri_) + "a";
            suunnitelma_ << e;
        }
        rakennaSuunnitellut();
        // When the group is kept, the same parcels can be given another fertiliser as well.
        if (tyhjennaSuunniteltavat)
            suunniteltavat_.clear();
        // The new lines are not on any earlier printout, so closing has to ask again.
        tulostettu_ = false;
    });
}

void YhteinenLannoiteMalli::rakennaSuunnitellut()
{
    suunnitellut_.clear();
    // The text described a chosen row, and row numbers may no longer match after the rebuild.
    lblLannoitus_.clear();
    summarivit_.clear();
    suojattu("Siirrä lohko suunnitelluista", [this] {
        // In these lines keyLohko holds the element's number and not the parcel's key: "7a" gives
        // 7. ValitseSuunniteltu and PoistaSuunnitelluista add the "a" again to find the element.
        for (const clsYhteinenLannoite& e : std::as_const(suunnitelma_))
            suunnitellut_ << LohkolistanRivi{e.sLohkonNimi + " [" + e.sKasvi + "]",
                                             qint32(common::Val(e.sAvainJoukossa))};
        for (const clsYhteinenLannoite& summa : Pikasuunnitelma::Lannoitesummat(suunnitelma_))
            summarivit_ << Pikasuunnitelma::SummanRivi(summa);
    });
}

void YhteinenLannoiteMalli::ValitseSuunniteltu(int rivi)
{
    if (rivi < 0 || rivi >= suunnitellut_.size())
        return;
    const QString avain = QString::number(suunnitellut_.at(rivi).keyLohko) + "a";
    for (const clsYhteinenLannoite& e : std::as_const(suunnitelma_)) {
        if (e.sAvainJoukossa == avain)
            lblLannoitus_ = e.sLannoite + " " + QString::number(e.dLannoitettaKgHa) + " kg/ha";
    }
}

void YhteinenLannoiteMalli::PoistaSuunnitelluista(int valittu)
{
    const int rivi = valittuRivi(suunnitellut_, valittu);
    if (rivi < 0)
        return;
    const QString avain = QString::number(suunnitellut_.at(rivi).keyLohko) + "a";
    const auto e = std::find_if(suunnitelma_.begin(), suunnitelma_.end(),
                                [&](const clsYhteinenLannoite& x) { return x.sAvainJoukossa == avain; });
    if (e == suunnitelma_.end())
        return;
    // Made before the erase, which ends the life of the element behind e. The parcel goes back to
    // the group, not to kaikki_.
    suunniteltavat_ << LohkolistanRivi{e->sLohkonNimi, e->lLohkonAvain};
    suunnitelma_.erase(e);
    rakennaSuunnitellut();
}

QList<Tulosterivi4> YhteinenLannoiteMalli::Tulosterivit() const
{
    return Pikasuunnitelma::Tulosterivit(suunnitelma_, summarivit_);
}

bool YhteinenLannoiteMalli::Tulosta()
{
    if (suunnitellut_.isEmpty()) {
        common::show("Tulostettavia rivejä ei ole.", common::Icon::Information);
        return false;
    }
    // Writing the rows does not count as printing; tulostettu_ changes only when Tulostettu is
    // called after the report.
    return basTIEDOSTOT::TallennaYhteenveto4(ymparisto_.polku, Tulosterivit());
}
