/*
 * Turns a parcel's soil values into a liming plan. A chosen crop sets the target pH, a new target
 * resets the lime type, and Laske then proposes a type and works out the tonnes per hectare, from
 * which the total and the estimated pH follow. The private setters run the same handler as a
 * user's edit would, so one change cascades through the fields. Two flags steer the cascade:
 * hiljaa_ stops the handlers while fields are being filled, and kayttajanMuutos_ decides whether a
 * new amount may rewrite the total. Hyvaksy checks the figures before it writes the record.
 */
#include "soil/KalkinValintaMalli.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "common/Syottosaanto.h"
#include "soil/basKALKKI.h"

using common::Val;

// The place in this list is the crop's code: ValitseKasvi picks the target class by it,
// TarkistaSuurinKertaannos takes 1 for potato, and Hyvaksy stores it in the record. A new order
// here would have to be followed in all three.
const QStringList& KalkinValintaMalli::kasvit()
{
    static const QStringList nimet{"Vilja, nurmi ym.", "Ruokaperuna", "Sokerijuurikas"};
    return nimet;
}

// The lime type goes back to -1 because a place in the old list means nothing in the new one. The
// earlier silent state is put back at the end instead of being switched off, so a caller that was
// silent stays silent.
void KalkinValintaMalli::Lataa(const QString& yhteinenTietokanta, const QList<KalkkilajiTietue>& sisaanrakennetut)
{
    const bool hiljaaEnnen = hiljaa_;
    hiljaa_ = true;
    kasvi_ = -1;
    txtTavoitepH.clear();
    txtTha = "0";
    txtYhteensa = "0";
    txtArvioituPH = " ?";
    lblNayteNro.clear();
    lajit_ = basKALKKI::KalkkilajitValintaan(yhteinenTietokanta, sisaanrakennetut);
    kalkkilaji_ = -1;
    hiljaa_ = hiljaaEnnen;
}

// When the values cannot be shown, the crop, the target and the amounts keep what they held, and
// the silence is lifted all the same.
bool KalkinValintaMalli::Avaa(const LohkoTietue& lohko)
{
    hiljaa_ = true;
    lblNimi = lohko.Lohko.trimmed();
    lblPala = common::Format(lohko.Pala, "0.00", u'.');
    nayte_ = Kalkitusnayte::lohkosta(lohko);
    paikka_ = 0;
    lblNayteNro.clear();
    // This has to come before NaytaCaMgSuhde: it may replace a missing pH value by one estimated
    // from the class, and the label copies that value.
    TarkistaPH();
    const bool naytetty = NaytaCaMgSuhde();
    if (naytetty) {
        // The lime type stays as the user left it last time.
        kasvi_ = -1;
        txtTavoitepH.clear();
        txtTha.clear();
        txtArvioituPH = " ?";
        txtYhteensa.clear();
        lblNayteNro.clear();
    }
    hiljaa_ = false;
    kohdistus_ = Kohdistus::Hyvaksy;
    return naytetty;
}

void KalkinValintaMalli::TarkistaPH()
{
    const QString luokka = nayte_.pH.trimmed();
    const double arvo = Val(nayte_.pHarvo);
    // A value of 0 counts as missing. With the class "-" there is nothing to estimate from either,
    // so the method leaves without a message.
    if (arvo == 0) {
        if (luokka == "-")
            return;
        common::show("pH:n lukuarvo puuttuu. Ohjelma arvioi pH- arvon luokan puoliväliin.", common::Icon::Warning);
        float ala = 0;
        float yla = 0;
        // The middle of the class is rounded to one decimal, halves up: limits 5.9 and 6.4 give
        // 6.15, then 61.5 + 0.5 = 62 and so 6.2. If the limits cannot be found the value stays 0,
        // and LaskeKalkkimaara later tells that the pH is missing.
        if (basKALKKI::PHvaliLuokasta(nayte_.pH, nayte_.Maalaji, nayte_.Multavuus, ala, yla))
            nayte_.pHarvo = common::Str(common::CSng(common::Int((double(ala) + yla) / 2 * 10 + 0.5) / 10));
        return;
    }
    QString paatelty;
    if (!basKALKKI::PaatteleMaanPHLeima(paatelty, float(arvo), nayte_.Maalaji, nayte_.Multavuus)) {
        common::show("Ohjelma ei pysty tarkastamaan pH-arvoa. Viljavuustiedot ovat mahdollisesti väärin.",
                     common::Icon::Warning);
        return;
    }
    // The sample keeps its class; the computations use the value.
    if (paatelty.trimmed() != luokka)
        common::show("pH:n viljavuusluokka ei ole uuden (-94) luokituksen mukainen.\nOikea luokka on '" + paatelty +
                         "'.\nOhjelma käyttää laskennassa pH:n lukuarvoa.",
                     common::Icon::Warning);
}

// CaMgSuhde throws for a ratio too large for single precision. The pH label is already renewed by
// then, while the ratio label keeps its former text.
bool KalkinValintaMalli::NaytaCaMgSuhde()
{
    try {
        lblpHArvo = Val(nayte_.pHarvo) == 0 ? QString("-") : nayte_.pHarvo;
        lblCaPerMg = Kalkitusnayte::CaMgSuhde(nayte_.CaPit, nayte_.MgPit);
        return true;
    } catch (const common::NumberOverflow& virhe) {
        return PERUS::NaytaVirheilmoitus("Kalkitus", virhe.what(), common::NumberOverflow::number,
                                         QString("Kalkituksen lähtötiedot ovat väärin."));
    }
}

void KalkinValintaMalli::ValitseKasvi(int kasvi)
{
    if (hiljaa_ || kasvi < 0 || kasvi >= kasvit().size())
        return;
    kayttajanMuutos_ = true;
    kasvi_ = kasvi;
    // In the order of kasvit(): cereals and grass aim at "Hyvä", potato at "Tyydyttävä", sugar
    // beet at "Korkea". The target is the lower limit of that class for this soil.
    static const QString tavoiteluokat[] = {"Hyvä", "Tyydyttävä", "Korkea"};
    float ala = 0;
    float yla = 0;
    if (basKALKKI::PHvaliLuokasta(tavoiteluokat[kasvi], nayte_.Maalaji, nayte_.Multavuus, ala, yla)) {
        // A changed target resets the lime type and the amount through tavoiteMuuttui, so Laske
        // must come after it or its proposal would be wiped out. With an unchanged target the
        // reset is skipped and Laske still computes anew.
        asetaTavoite(common::Str(ala));
        Laske();
        return;
    }
    common::show("Puutteellisten lähtöarvojen takia ei tavoite-pH:ta voida laskea", common::Icon::Warning);
    asetaTavoite({});
    txtArvioituPH = " ?";
}

void KalkinValintaMalli::MuutaTavoite(const QString& teksti)
{
    txtTavoitepH = teksti;
    tavoiteMuuttui();
}

void KalkinValintaMalli::asetaTavoite(const QString& teksti)
{
    if (teksti != txtTavoitepH)
        MuutaTavoite(teksti);
}

// An amount belongs to the target it was worked out for. Place 0 as the lime type makes
// kalkkilajiValittu set the amount to 0 and the estimate to a question mark.
void KalkinValintaMalli::tavoiteMuuttui()
{
    if (hiljaa_)
        return;
    kayttajanMuutos_ = true;
    asetaKalkkilaji(0);
    lblEiKalkitusta = Val(lblpHArvo) >= Val(txtTavoitepH);
}

// The type comes before the amount, which is multiplied by the type's coefficient. When no amount
// can be worked out, the type drops to place 0 too.
void KalkinValintaMalli::Laske()
{
    if (hiljaa_)
        return;
    ehdotaKalkkilaji();
    if (LaskeKalkkimaara())
        txtArvioituPH = kalkkilaji_ > 0 ? arvio() : QString(" ?");
    else
        asetaKalkkilaji(0);
}

// An empty list gives -1 here and a list of one gives place 0; the calculations treat both as no
// lime type.
void KalkinValintaMalli::ehdotaKalkkilaji()
{
    const bool hiljaaEnnen = hiljaa_;
    // Without the silence the selection handler would work out the amount here and the caller once
    // more, and the question about a small amount could come twice.
    hiljaa_ = true;
    const double ca = Val(nayte_.CaPit);
    const double mg = Val(nayte_.MgPit);
    int paikka = 0;
    // With both contents known their ratio decides: Ca 1000 and Mg 200 give 5 and place 1, Ca 2000
    // and Mg 200 give 10 and place 2. Otherwise the magnesium class decides, its three low classes
    // leading to place 2.
    if (ca != 0 && mg != 0) {
        paikka = ca / mg < 8 ? 1 : 2;
    } else {
        const QString luokka = nayte_.Mg.trimmed();
        paikka = luokka == "Välttävä" || luokka == "Huononlainen" || luokka == "Huono" ? 2 : 1;
    }
    // A short table of the user's types may lack the proposed place.
    asetaKalkkilaji(std::min(paikka, int(lajit_.size()) - 1));
    hiljaa_ = hiljaaEnnen;
}

// True means that a need was found, even if no lime type is chosen and the amount is left as it
// was. False means that the amount was set to 0, or that the handlers are silent.
bool KalkinValintaMalli::LaskeKalkkimaara()
{
    lblEiKalkitusta = false;
    if (hiljaa_)
        return false;
    const double pH = Val(lblpHArvo);
    const double tavoite = Val(txtTavoitepH);
    if (pH > 0 && tavoite > 0 && pH < tavoite) {
        // The rise is the difference made single, not the difference of two singles:
        // 6.4 - 5.8 stays 0.6 and does not fall to 0.5999999.
        const qint16 tarve = basKALKKI::LaskeKalkitusmaara(common::CSng(tavoite - pH), nayte_.Maalaji, nayte_.Multavuus,
                                                           nayte_.MaalEtuliite);
        // Here -1 is a sign and not a tonnage, so it must not reach the multiplication below.
        if (tarve == -1) {
            asetaMaara("0");
            return false;
        }
        if (kalkkilaji_ > 0) {
            // Rounded to whole tonnes, halves up: a need of 5 with the coefficient 1.5 is 7.5 and
            // becomes 8. A need of 3 with the coefficient 1 stays under 4 and brings up the
            // question; No keeps the 3.
            double maara = common::Int(tarve * double(kerroin()) + 0.5);
            if (maara < 4 &&
                common::ask("Laskennallinen kalkintarve on alle 4 t/ha. Levityksen kannalta se on liian "
                            "pieni määrä. Korjataanko 4 tonniin?",
                            common::Icon::Question, common::Buttons::YesNo, common::Answer::No) == common::Answer::Yes)
                maara = 4;
            asetaMaara(common::Str(maara));
        } else {
            common::show("Valitse ensin kalkkilaji listasta.", common::Icon::Warning);
        }
        return true;
    }
    // A pH of 6.5 against a target of 6.2 needs no lime and sets the mark without a message, while
    // a pH or a target of 0 is told to the user.
    if (pH == 0)
        common::show("Kalkitusmäärää ei voida laskea, pH- arvo puuttuu.", common::Icon::Warning);
    else if (tavoite != 0)
        lblEiKalkitusta = true;
    else
        common::show("Kalkitusmäärää ei voida laskea, tavoite- pH on 0.", common::Icon::Warning);
    asetaMaara("0");
    return false;
}

void KalkinValintaMalli::ValitseKalkkilaji(int paikka)
{
    asetaKalkkilaji(paikka);
}

// A place beyond the list becomes -1, which keeps later indexing within lajit_. Unlike the text
// setters, this runs the handler even for an unchanged place, so the amount is worked out afresh.
void KalkinValintaMalli::asetaKalkkilaji(int paikka)
{
    kalkkilaji_ = paikka < int(lajit_.size()) ? paikka : -1;
    kalkkilajiValittu();
}

void KalkinValintaMalli::kalkkilajiValittu()
{
    if (hiljaa_)
        return;
    kayttajanMuutos_ = true;
    // The type is tested first, so without one LaskeKalkkimaara is not run and shows none of its
    // messages.
    if (kalkkilaji_ <= 0 || !LaskeKalkkimaara()) {
        asetaMaara("0");
        txtArvioituPH = " ?";
    } else {
        txtArvioituPH = arvio();
    }
}

void KalkinValintaMalli::MuutaMaara(const QString& teksti)
{
    txtTha = teksti;
    maaraMuuttui();
}

// The handler runs for a changed text alone, so writing the same amount again leaves a total typed
// by the user in place.
void KalkinValintaMalli::asetaMaara(const QString& teksti)
{
    if (teksti != txtTha)
        MuutaMaara(teksti);
}

void KalkinValintaMalli::maaraMuuttui()
{
    // Until the user has chosen something, an amount written by the program
    // leaves the total as it is.
    if (hiljaa_ || !kayttajanMuutos_)
        return;
    // Whole tonnes, halves up: 8 t/ha on 2.35 ha is 18.8 t and becomes 19.
    txtYhteensa = common::Str(common::Int(Val(txtTha) * Val(lblPala) + 0.5));
    PoistuMaarasta();
}

void KalkinValintaMalli::PoistuMaarasta()
{
    txtArvioituPH = Val(txtTha) != 0 && kalkkilaji_ > 0 ? arvio() : QString(" ?");
}

void KalkinValintaMalli::PoistuYhteensa()
{
    const double pala = Val(lblPala);
    // An area of 0 gives 0 instead of a division by zero. A total of 20 t on 2.35 ha is 8.51 and
    // becomes 9 t/ha.
    const double maara = pala > 0 ? common::Int(Val(txtYhteensa) / pala + 0.5) : 0;
    // The amount follows the total, not the other way round.
    kayttajanMuutos_ = false;
    // With the flag down maaraMuuttui returns before it touches the total. Otherwise 9 t/ha on
    // 2.35 ha would turn the typed 20 t into 21.
    asetaMaara(common::Str(maara));
    kayttajanMuutos_ = true;
}

bool KalkinValintaMalli::VaihdaNayte(const clsColLohkonNaytteet& naytteet)
{
    const int n = naytteet.naytteidenLkm();
    if (n == 0)
        return false;
    // Avaa leaves the position at 0, so the first step shows sample 1. A parcel with one sample
    // gets the message and then that sample again.
    paikka_ = Kalkitusnayte::seuraavaPaikka(paikka_, n);
    if (n == 1)
        common::show("Lohkolla on vain yksi näyte.", common::Icon::Information);
    const auto nayte = naytteet.LueNayteIndeksilla(paikka_);
    if (!nayte)
        return false;
    nayte_ = Kalkitusnayte::naytteesta(*nayte);
    lblNayteNro = common::Format(paikka_, "0") + "/" + common::Format(n, "0");
    TarkistaPH();
    if (!NaytaCaMgSuhde())
        return false;
    // The target outlives the change of sample. The type is proposed silently and then handled as
    // a choice; unlike in Laske, it stays selected even when this sample turns out to need no
    // lime.
    if (Val(txtTavoitepH) > 0) {
        ehdotaKalkkilaji();
        kalkkilajiValittu();
    } else {
        asetaKalkkilaji(0);
    }
    return true;
}

bool KalkinValintaMalli::TarkistaSuurinKertaannos()
{
    if (kalkkilaji_ <= 0) {
        common::show("Koska annettu kalkkilaji ei ole valittu listasta, ei suurinta kalkitusmäärä ei pystytä "
                     "tarkistamaan.",
                     common::Icon::Warning);
        return true;
    }
    const bool peruna = kasvi_ == 1;
    // The limit is 9 t/ha, or 6 for potato, times the type's coefficient: 1.2 gives 10.8 and so
    // 11, or 7.2 and so 7 for potato.
    const qint16 suurin = common::CInt(double(kerroin()) * (peruna ? 6 : 9));
    if (Val(txtTha) <= suurin)
        return true;
    const QString teksti = QString(peruna ? "Perunalla suurin" : "Suurin") + " suositeltu kerta-annos on " +
                           common::Str(suurin) + " t/ha.\nMäärä on nyt " + txtTha.trimmed() +
                           " t/ha.\nAsetetaanko kalkkimääräksi " + common::Str(suurin) + " t/ha? ";
    // No would accept the amount as it is; unanswered, the form stays with it unaccepted.
    switch (common::ask(teksti, common::Icon::Question, common::Buttons::YesNoCancel, common::Answer::Cancel)) {
    case common::Answer::Yes:
        // The lowered amount rewrites the total as well. False holds back the acceptance, so the
        // user sees the new figures and accepts once more.
        asetaMaara(common::Str(suurin));
        kohdistus_ = Kohdistus::Hyvaksy;
        return false;
    case common::Answer::No:
        return true;
    default:
        kohdistus_ = Kohdistus::Maara;
        return false;
    }
}

// The boxes stand in the order of the texts in luvutKelpaavat, which pairs the two by index.
const std::array<KalkinValintaMalli::Lukuruutu, 3>& KalkinValintaMalli::Lukuruudut()
{
    static const std::array<Lukuruutu, 3> ruudut{{
        {"Tavoite-pH", common::desimaali(3, 10), Kohdistus::Tavoite},
        {"t/ha", common::kokonaisluku(2, 80), Kohdistus::Maara},
        // Four digits, as the limit says: 8 t/ha on 150 ha is 1200 t.
        {"Lohkolle yhteensä, t", common::kokonaisluku(4, 9999), Kohdistus::Yhteensa},
    }};
    return ruudut;
}

bool KalkinValintaMalli::luvutKelpaavat()
{
    // The program writes its figures with the blank of a positive number; the
    // figure is what follows it.
    const std::array<const QString*, 3> tekstit{&txtTavoitepH, &txtTha, &txtYhteensa};
    for (std::size_t i = 0; i < tekstit.size(); ++i) {
        const Lukuruutu& ruutu = Lukuruudut()[i];
        // True means that the figure was refused and the user told. The first refusal ends the
        // check, so the focus goes to the box the message is about.
        if (common::ilmoitaVika(ruutu.otsikko, tekstit[i]->trimmed(), ruutu.saanto)) {
            kohdistus_ = ruutu.kohdistus;
            return false;
        }
    }
    return true;
}

// The record is written after the last check, so a refusal leaves it untouched. A total of 0 skips
// the dose limit and asks instead whether the parcel goes into the plan.
bool KalkinValintaMalli::Hyvaksy(KalkitusTietue& tietue)
{
    kohdistus_ = Kohdistus::Ei;
    if (!luvutKelpaavat())
        return false;
    if (Val(txtYhteensa) != 0) {
        if (!TarkistaSuurinKertaannos())
            return false;
    } else if (common::ask("Lohkon kalkkimäärä on nolla. Siirretäänkö lohko suunnitelmaan?", common::Icon::Question,
                           common::Buttons::YesNo, common::Answer::No) != common::Answer::Yes) {
        kohdistus_ = Kohdistus::Yhteensa;
        return false;
    }
    // Without a crop the record gets -1 and an empty name.
    tietue.kasvi = qint16(kasvi_);
    tietue.txtKasvi = kasvi_ >= 0 ? kasvit()[kasvi_] : QString();
    tietue.tavoitePh = common::CSng(Val(txtTavoitepH));
    tietue.txtKalkkilaji = kalkkilaji_ >= 0 ? lajit_[kalkkilaji_].nimi : QString();
    tietue.tHa = common::CSng(Val(txtTha));
    tietue.yhteensa = common::CSng(Val(txtYhteensa));
    return true;
}

// Reads the texts as they stand in the fields, so a typed amount counts just like a computed one.
QString KalkinValintaMalli::arvio() const
{
    return basKALKKI::ArvioiPHKalkituksenJalkeen(float(Val(lblpHArvo)), float(Val(txtTha)), kerroin(), nayte_.Maalaji,
                                                 nayte_.Multavuus, nayte_.MaalEtuliite);
}

// The range test also keeps -1, the sign for no selection, from being used as an index.
float KalkinValintaMalli::kerroin() const
{
    return kalkkilaji_ >= 0 && kalkkilaji_ < lajit_.size() ? lajit_[kalkkilaji_].kerroin : 0;
}
